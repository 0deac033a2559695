// Folding of constant integer expressions: 16-bit two's complement arithmetic, the
// integer power, the quotients that cannot be computed, and the value of a constant
// operand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/driver.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/symtab.h"
#include "typing/typing.h"
#include "tests/unit/capture.h"

namespace {

// Checks the folding of constant integers by calling int_pow, type_binary, type_unary and
// const_int_value directly on tokens built by hand, with no parsing. int_const makes a literal
// operand, and fold passes two of them through type_binary and returns the value, the flags and
// the captured text. Expected messages contain the line and column set on those tokens, so
// positions and message strings must change together.
TEST(IntPow, SixteenBitPowers) {
  struct Case {
    int16_t b, e, want;
    // True when the power in the denominator is 0 in 16 bits: 2**16 wraps to 0, so 2**-16 divides
    // by zero, while 2**-1 is 1/2, cut to 0. Both give the value 0, so only this flag tells them
    // apart. Positive powers wrap too: 3**11 = 177147, less 3 * 65536, is -19461.
    bool divides_by_zero;
  } const cases[] = {
      {2, 10, 1024, false},
      {3, 0, 1, false},
      {0, 0, 1, false},
      {7, 1, 7, false},
      {-2, 3, -8, false},
      {2, 15, -32768, false},
      {2, 16, 0, false},
      {3, 11, -19461, false},
      {2, -1, 0, false},
      {1, -3, 1, false},
      {-1, -3, -1, false},
      {-1, -4, 1, false},
      {-1, -32768, 1, false},
      {5, -2, 0, false},
      {0, -1, 0, true},
      {0, -32768, 0, true},
      {2, -16, 0, true},
      {256, -2, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int_pow(c.b, c.e), c.want) << c.b << "**" << c.e;
    EXPECT_EQ(int_pow_divides_by_zero(c.b, c.e), c.divides_by_zero) << c.b << "**" << c.e;
  }
}

Token int_const(int16_t v, uint8_t col) {
  Token t{};
  t.token_class = T_INTG;
  t.token_subclass = EXPR_CONST | EXPR_LITERAL;
  t.value.int_val = v;
  t.line_no = 3;
  t.col_no = col;
  return t;
}

struct Folded {
  int16_t value;
  int16_t flags;
  std::string out;
};

Folded fold(int16_t a, int op, int16_t b) {
  // Columns 7, 9 and 11 mark the left operand, the operator and the right operand: a zero divisor
  // is reported at 11, a nonstandard bitwise use at 9.
  Token left = int_const(a, 7), right = int_const(b, 11), oper{};
  oper.token_class = static_cast<int16_t>(op);
  oper.line_no = 3;
  oper.col_no = 9;
  Token result = left;
  std::string out = captured([&] { type_binary(left, oper, right, result); });
  EXPECT_EQ(result.token_class, T_INTG);
  return {result.value.int_val, result.token_subclass, out};
}

const std::string DIV0 = "\nError near line 3 col 11: division by zero attempted";
const std::string BITWISE = "\nWarning near line 3 col 9: nonstandard type combination in expression";

TEST(FoldBinary, ArithmeticAndBitwise) {
  // 300 * 300 = 90000 wraps to 90000 - 65536 = 24464, and quotients are cut towards zero, so -7 /
  // 2 is -3. -32768 / -1 would be 32768, which does not fit; the expected result is 0 with no
  // message. EQV is the complement of NEQV: 12 and 10 give 6, hence -7.
  struct Case {
    int16_t a;
    int op;
    int16_t b, want;
    std::string out;
  } const cases[] = {
      {2, '+', 3, 5, ""},
      {32767, '+', 1, -32768, ""},
      {-32768, '-', 1, 32767, ""},
      {300, '*', 300, 24464, ""},
      {7, '/', 2, 3, ""},
      {-7, '/', 2, -3, ""},
      {7, '/', -2, -3, ""},
      {7, '/', 0, 0, DIV0},
      {-32768, '/', -1, 0, ""},
      {2, tok_exponent, 10, 1024, ""},
      {2, tok_exponent, -1, 0, ""},
      {0, tok_exponent, -2, 0, DIV0},
      {12, tok_AND, 10, 8, BITWISE},
      {12, tok_OR, 10, 14, BITWISE},
      {12, tok_NEQV, 10, 6, BITWISE},
      {12, tok_EQV, 10, -7, BITWISE},
  };
  for (const Case& c : cases) {
    Folded f = fold(c.a, c.op, c.b);
    EXPECT_EQ(f.value, c.want) << c.a << " op " << c.op << " " << c.b;
    EXPECT_EQ(f.out, c.out) << c.a << " op " << c.op << " " << c.b;
    // Masked, since a quotient also carries EXPR_INT_QUOTIENT. The constant flag must survive even
    // a division by zero.
    EXPECT_EQ(f.flags & EXPR_CONST, EXPR_CONST);
  }
}

TEST(FoldBinary, NestedParameterValue) {
  // 2**10 - 1
  Folded pow = fold(2, tok_exponent, 10);
  Token left = int_const(0, 7);
  left.value.int_val = pow.value;
  left.token_subclass = pow.flags;
  Token one = int_const(1, 13), minus{};
  minus.token_class = '-';
  Token result = left;
  type_binary(left, minus, one, result);
  EXPECT_EQ(result.value.int_val, 1023);
  EXPECT_EQ(const_int_value(result), 1023);
}

TEST(FoldBinary, QuotientFlagFollowsDivision) {
  // Compared exactly: the result starts as a copy of the left literal, so folding has to drop
  // EXPR_LITERAL.
  EXPECT_EQ(fold(7, '/', 2).flags, EXPR_CONST | EXPR_INT_QUOTIENT);
  EXPECT_EQ(fold(7, '*', 2).flags, EXPR_CONST);
}

TEST(FoldUnary, SignsAndNot) {
  struct Case {
    int op;
    int16_t v, want;
  } const cases[] = {
      {'-', 5, -5},
      {'-', -32768, -32768},
      {'+', 9, 9},
      {tok_NOT, 0, -1},
      {tok_NOT, 5, -6},
  };
  for (const Case& c : cases) {
    Token operand = int_const(c.v, 8), oper{};
    oper.token_class = static_cast<int16_t>(c.op);
    // The result starts from the operator token, whose flags are 0, so EXPR_CONST can only come
    // from type_unary.
    Token result = oper;
    captured([&] { type_unary(oper, operand, result); });
    EXPECT_EQ(result.value.int_val, c.want) << c.op << " " << c.v;
    EXPECT_EQ(result.token_subclass, EXPR_CONST) << c.op << " " << c.v;
  }
}

TEST(ConstIntValue, OperandKinds) {
  reset_global_names();
  reset_local_tables();
  // A named constant N = 12, and a variable V.
  Token n{};
  // For a name, the token's integer is its slot, not its value; the 12 has to come from the local
  // entry, which par marks as a parameter.
  n.value.int_val = static_cast<int16_t>(slot_for_name("N"));
  LocalEntry* ne = ensure_local(n);
  ne->par = 1;
  ne->info.int_value = 12;
  n.token_class = T_INTG;
  n.token_subclass = EXPR_NAME | EXPR_CONST;
  Token v{};
  v.value.int_val = static_cast<int16_t>(slot_for_name("V"));
  ensure_local(v);
  v.token_class = T_INTG;
  v.line_no = 2;
  v.col_no = 14;
  v.token_subclass = EXPR_NAME | EXPR_LVALUE;
  Token forged = v;  // claims to be a constant name without being a parameter
  forged.token_subclass = EXPR_NAME | EXPR_CONST;
  Token real = int_const(0, 9);
  real.token_class = T_REAL;
  real.value.dbl_val = 2.5;
  Token holl = int_const(0, 9);
  holl.token_class = T_HOLL;
  holl.value.ptr_val = "Not stored";

  const std::string REQUIRED = "\nError near line 2 col 14: constant expression required";
  std::string out;
  // The value is checked inside the lambda because captured hands back only the text.
  out = captured([&] { EXPECT_EQ(const_int_value(n), 12); });
  EXPECT_EQ(out, "");
  out = captured([&] { EXPECT_EQ(const_int_value(int_const(-4, 9)), -4); });
  EXPECT_EQ(out, "");
  out = captured([&] { EXPECT_EQ(const_int_value(v), 0); });
  EXPECT_EQ(out, REQUIRED);
  out = captured([&] { EXPECT_EQ(const_int_value(forged), 0); });
  EXPECT_EQ(out, REQUIRED);
  // Constants of other types hold no integer: they count as 0, without a message.
  out = captured([&] { EXPECT_EQ(const_int_value(real), 0); });
  EXPECT_EQ(out, "");
  out = captured([&] { EXPECT_EQ(const_int_value(holl), 0); });
  EXPECT_EQ(out, "");
}

}  // namespace
