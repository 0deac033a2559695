// Expression typing: the operator and assignment type tables, the typing of every
// primary, operation and assignment, 16-bit folding of constant integer expressions,
// and the integer-quotient warnings.
//
// An expression value is a Token: token_class holds the type code in its low four bits
// (and, for a bare name, the class code in the next four); token_subclass holds the
// flag bits below; int_val is the slot index of a bare name or the folded value of a
// constant integer expression.
#pragma once
#include <cstdint>

#include "lexer/token.h"

// ---- flag bits of expression values (token_subclass) ----
constexpr int16_t EXPR_NAME = 0x001;           // a bare name; int_val is its HashSlot index
constexpr int16_t EXPR_LVALUE = 0x002;         // a variable that may be assigned (not a named constant)
constexpr int16_t EXPR_CONST = 0x004;          // a literal, named constant, or operation on constants
constexpr int16_t EXPR_LITERAL = 0x008;        // a numeric literal (an integer one may be a label)
constexpr int16_t EXPR_ARRAY = 0x010;          // a whole array: an array name without subscripts
constexpr int16_t EXPR_INT_QUOTIENT = 0x020;   // INTEGER and containing an integer division
constexpr int16_t EXPR_STMT_FUN = 0x040;       // a statement function name
constexpr int16_t EXPR_SET = 0x080;            // set, in common, a named constant or a dummy
constexpr int16_t EXPR_ASSIGNED = 0x100;       // the variable is assigned (asg)
constexpr int16_t EXPR_USED_BEFORE_SET = 0x200;  // the variable was used before set (ubs)
constexpr int16_t EXPR_COMMA = 0x400;          // a COMMON list item followed by a comma

// Type codes 0..7 are computational; every code above is not.
constexpr int LAST_COMPUTATIONAL_TYPE = 7;

// Signed 8-bit type tables indexed [left or target][right or value], in the order
// undf intg real dble cplx logl char holl. 0 is a mismatch; a negative entry is a
// combination allowed as an extension, its result type the absolute value.
extern const int8_t arith_type_table[8][8];
extern const int8_t rel_type_table[8][8];
extern const int8_t assign_type_table[8][8];

// Each writes the type, flags and (when folded) the value into result; the other
// fields of result are left as they were (the engine presets them to the first
// right-side symbol, which gives the value its position).
void type_binary(const Token& left, const Token& op, const Token& right, Token& result);
void type_unary(const Token& op, const Token& operand, Token& result);
void type_assignment(const Token& target, const Token& equals, const Token& value);
void type_name_primary(const Token& name, Token& result);
void type_func_result(const Token& name, const Token& args, Token& result);

// Folding of an operation whose result is a constant INTEGER: stores the 16-bit value
// in result.value.int_val (0 after "division by zero attempted").
void fold_binary(const Token& left, const Token& op, const Token& right, Token& result);
void fold_unary(const Token& op, const Token& operand, Token& result);

// Value of a constant integer expression; "constant expression required" and 0 for
// a value that is not constant; 0 for a constant that is not of type INTEGER.
int16_t const_int_value(const Token& value);
// Integer power in 16-bit two's complement. A negative exponent divides 1 by the
// power; when that power is 0 (a zero base, or one that wraps to 0) the result is 0
// and int_pow_divides_by_zero tells the caller, who reports it.
int16_t int_pow(int16_t base, int16_t exponent);
bool int_pow_divides_by_zero(int16_t base, int16_t exponent);
