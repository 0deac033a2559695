// Expression typing: the operator and assignment type tables, the typing of every
// primary, operation and assignment, 16-bit folding of constant integer expressions,
// and the integer-quotient warnings.
#pragma once
#include <cstdint>

#include "base/codes.h"
#include "base/expr_value.h"
#include "base/options.h"
#include "base/token.h"
#include "symtab/symtab.h"

// The type tables have one row and one column per computational type: the codes
// undf intg real dble cplx logl char holl in their own places, then dcpx.
constexpr int TYPE_TABLE_SIZE = 9;
constexpr int type_table_index(int type) { return type == T_DCPX ? 8 : type; }

// Signed 8-bit type tables indexed [left or target][right or value] by
// type_table_index. An entry is a type code: 0 is a mismatch; a negative entry is a
// combination allowed as an extension, its result type the absolute value.
extern const int8_t arith_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE];
extern const int8_t rel_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE];
extern const int8_t assign_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE];

// Each writes the type, flags and (when folded) the value into result; the other
// fields of result are left as they were (the engine presets them to the first
// right-side symbol, which gives the value its position).
void type_binary(const Token& left, const Token& op, const Token& right, Token& result);
void type_unary(const Token& op, const Token& operand, Token& result);
void type_assignment(const Token& target, const Token& equals, const Token& value);

// The value of a name as a primary: its slot, its class and type, and the flags its
// entry gives it (an entry is made for a name that has none). Inline: the parser
// types every name of every expression this way.
[[gnu::cold]] void trace_primary(int slot, const Token& result);  // -grammar
inline void type_name_primary(const Token& name, Token& result) {
  int slot = name.value.int_val;
  const LocalEntry* e = ensure_local(name);
  int16_t flags = EXPR_NAME;
  if (e->class_ == C_VAR) {
    flags |= e->par ? EXPR_CONST : EXPR_LVALUE;
    if (e->ary) flags |= EXPR_ARRAY;
    if (e->s || e->com || e->par || e->arg) flags |= EXPR_SET;
    if (e->asg) flags |= EXPR_ASSIGNED;
    if (e->ubs) flags |= EXPR_USED_BEFORE_SET;
  } else if (e->class_ == C_STMTFUN) {
    flags |= EXPR_STMT_FUN;
  }
  result.value.int_val = static_cast<int16_t>(slot);
  result.token_class = static_cast<int16_t>(make_type_byte(e->class_, effective_type(e)));
  result.token_subclass = flags;
  if (grammar) trace_primary(slot, result);
}
void type_func_result(const Token& name, const Token& args, Token& result);

// Folding of an operation whose result is a constant INTEGER: stores the 16-bit value
// in result.value.int_val (0 after "division by zero attempted").
void fold_binary(const Token& left, const Token& op, const Token& right, Token& result);
void fold_unary(const Token& op, const Token& operand, Token& result);

// Integer power in 16-bit two's complement. A negative exponent divides 1 by the
// power; when that power is 0 (a zero base, or one that wraps to 0) the result is 0
// and int_pow_divides_by_zero tells the caller, who reports it.
int16_t int_pow(int16_t base, int16_t exponent);
bool int_pow_divides_by_zero(int16_t base, int16_t exponent);
