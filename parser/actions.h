// The semantic actions run by the parse engine at each reduction. rhs points at the
// value of the first right-side symbol (rhs[k-1] is symbol k); result is the value of
// the left side, built in place: it is rhs[0] itself, so an action (or a helper) that
// still needs a part of $1 after it has written that part of $$ reads it first or
// works on a copy.
//
// The two switches are defined inline in parser/stmt_cases.h and parser/expr_cases.h,
// which only the engine includes: each action then runs as a case of the engine's own
// dispatch, without a call, the register saves around it and the switch's entry and
// return (some thirty instructions for an action that often does one store).
#pragma once
#include "base/token.h"

// Each returns false when it has no case for the production.
inline bool statement_action(int rule, Token* rhs, Token& result);
inline bool expression_action(int rule, Token* rhs, Token& result);
