// Expression, operand, list and I/O actions of the parser: the values of expressions
// (their flag bits are those of typing/typing.h, EXPR_NAME ... EXPR_COMMA), the
// required-expression checks, array declarators, dummy and actual argument lists,
// COMMON variable lists, control lists and I/O lists, DATA, and the complex-constant
// and label modes of the lexer.
//
// A list value is a Token whose next_in_list points at the first element of a
// TokenList taken from the token pool; elements stand in reverse source order.
#pragma once
#include <cstdint>

#include "base/token.h"
#include "typing/typing.h"

// ---- expression-level parser variables ----
extern int16_t control_item_count;  // control-list items reduced in the current I/O statement
