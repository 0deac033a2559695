// The semantic actions run by the parse engine at each reduction. rhs points at the
// value of the first right-side symbol (rhs[k-1] is symbol k); result is the value of
// the left side, built in place: it is rhs[0] itself, so an action (or a helper) that
// still needs a part of $1 after it has written that part of $$ reads it first or
// works on a copy.
#pragma once
#include "base/token.h"

// Each returns false when it has no case for the production.
bool statement_action(int rule, Token* rhs, Token& result);
bool expression_action(int rule, Token* rhs, Token& result);
