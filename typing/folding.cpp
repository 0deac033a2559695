// Folding of constant integer expressions in 16-bit two's complement, so that the
// values of PARAMETERs and array bounds are known; the value of a constant operand.
//
// Every operation wraps modulo 65536 as the 16-bit int_val of a Token does. The two
// quotients the arithmetic cannot give (a division by 0, and 1 divided by a power
// that is 0) report "division by zero attempted" and yield 0; -32768 / -1, whose
// quotient does not fit, yields 0 without a message. Nothing here ever traps.
#include <cstdio>

#include "base/diagnostics.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/symtab.h"
#include "typing/typing.h"

static int16_t wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// b to the power e, e >= 0 (as a 32-bit count, so that -(-32768) is 32768).
static int16_t power16(int16_t b, int32_t e) {
  if (e == 0) return 1;
  if (e == 1) return b;
  int16_t h = power16(b, e / 2);
  int16_t r = wrap16(int32_t{h} * h);
  if (e % 2 != 0) r = wrap16(int32_t{r} * b);
  return r;
}

bool int_pow_divides_by_zero(int16_t base, int16_t exponent) {
  return exponent < 0 && power16(base, -int32_t{exponent}) == 0;
}

int16_t int_pow(int16_t base, int16_t exponent) {
  if (exponent >= 0) return power16(base, exponent);
  int16_t p = power16(base, -int32_t{exponent});
  if (p == 0) return 0;
  return wrap16(1 / int32_t{p});  // truncation: 0 unless the power is 1 or -1
}

static int16_t fold_divide(int16_t a, int16_t b, const Token& right) {
  if (b == 0) {
    emit(MSG_DIVISION_BY_ZERO, right.line_no, right.col_no);
    return 0;
  }
  if (a == INT16_MIN && b == -1) return 0;
  return wrap16(int32_t{a} / b);
}

static int16_t fold_power(int16_t a, int16_t b, const Token& right) {
  if (int_pow_divides_by_zero(a, b)) {
    emit(MSG_DIVISION_BY_ZERO, right.line_no, right.col_no);
    return 0;
  }
  return int_pow(a, b);
}

void fold_binary(const Token& left, const Token& op, const Token& right, Token& result) {
  int16_t a = const_int_value(left), b = const_int_value(right);
  int16_t v;
  switch (op.token_class) {
    case '*': v = wrap16(int32_t{a} * b); break;
    case '+': v = wrap16(int32_t{a} + b); break;
    case '-': v = wrap16(int32_t{a} - b); break;
    case '/': v = fold_divide(a, b, right); break;
    case tok_AND: v = static_cast<int16_t>(a & b); break;
    case tok_OR: v = static_cast<int16_t>(a | b); break;
    case tok_EQV: v = static_cast<int16_t>(~(a ^ b)); break;
    case tok_NEQV: v = static_cast<int16_t>(a ^ b); break;
    case tok_exponent: v = fold_power(a, b, right); break;
    default:
      fprintf(stderr, "Oops--invalid int expr operator");
      v = 0;
      break;
  }
  result.value.int_val = v;
}

void fold_unary(const Token& op, const Token& operand, Token& result) {
  int16_t v = const_int_value(operand);
  switch (op.token_class) {
    case '+': break;
    case '-': v = wrap16(-int32_t{v}); break;
    case tok_NOT: v = static_cast<int16_t>(~v); break;
    default:
      fprintf(stderr, "Oops--invalid int expr operator");
      v = 0;
      break;
  }
  result.value.int_val = v;
}
