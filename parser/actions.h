// The semantic actions run by the parse engine at each reduction. rhs points at the
// value of the first right-side symbol (rhs[k-1] is symbol k); result is the value of
// the left side, which the engine has preset to a copy of rhs[0].
#pragma once
#include "base/token.h"

// Each returns false when it has no case for the production.
bool statement_action(int rule, Token* rhs, Token& result);
bool expression_action(int rule, Token* rhs, Token& result);
