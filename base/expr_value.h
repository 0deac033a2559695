// The flag bits of an expression value.
//
// An expression value is a Token: token_class holds the type code in its low four bits
// (and, for a bare name, the class code in the next four); token_subclass holds the
// flag bits below; int_val is the slot index of a bare name or the folded value of a
// constant integer expression.
#pragma once
#include <cstdint>

// ---- flag bits of expression values (token_subclass) ----
constexpr int16_t EXPR_NAME = 0x001;             // a bare name; int_val is its HashSlot index
constexpr int16_t EXPR_LVALUE = 0x002;           // a variable that may be assigned (not a named constant)
constexpr int16_t EXPR_CONST = 0x004;            // a literal, named constant, or operation on constants
constexpr int16_t EXPR_LITERAL = 0x008;          // a numeric literal (an integer one may be a label)
constexpr int16_t EXPR_ARRAY = 0x010;            // a whole array: an array name without subscripts
constexpr int16_t EXPR_INT_QUOTIENT = 0x020;     // INTEGER and containing an integer division
constexpr int16_t EXPR_STMT_FUN = 0x040;         // a statement function name
constexpr int16_t EXPR_SET = 0x080;              // set, in common, a named constant or a dummy
constexpr int16_t EXPR_ASSIGNED = 0x100;         // the variable is assigned (asg)
constexpr int16_t EXPR_USED_BEFORE_SET = 0x200;  // the variable was used before set (ubs)
constexpr int16_t EXPR_COMMA = 0x400;            // a COMMON list item followed by a comma
