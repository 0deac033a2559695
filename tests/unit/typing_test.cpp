// The type tables and the typing of operators, assignments, primaries and function
// references: result types, flag bits, messages (captured from the output stream)
// and the use and set marks left on names.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "base/terminals.h"
#include "parser/units.h"
#include "symtab/declarations.h"
#include "symtab/intrinsics.h"
#include "symtab/symtab.h"
#include "typing/typing.h"
#include "tests/unit/capture.h"

namespace {

// Builds an expression value by hand: the type byte goes in token_class and the EXPR_ flags in
// token_subclass, the places where the typing routines read them.
Token at(int type, int16_t flags, uint16_t line, uint8_t col) {
  Token t{};
  t.token_class = static_cast<int16_t>(type);
  t.token_subclass = flags;
  t.line_no = line;
  t.col_no = col;
  return t;
}

Token op_token(int code, uint8_t col) { return at(code, 0, 5, col); }

// The tables row by row, each row written as its nine entries; rows and columns in
// the order undf intg real dble cplx logl char holl dcpx.
std::string row_text(const int8_t (&table)[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE], int row) {
  // The array reference in the signature fixes both dimensions, so a table of another size does
  // not compile. to_string prints the int8_t entries as numbers, where a stream would print
  // characters.
  std::string s;
  for (int c = 0; c < TYPE_TABLE_SIZE; c++) {
    if (c > 0) s += ' ';
    s += std::to_string(table[row][c]);
  }
  return s;
}

// Turns a table index back into a type code. The two differ: T_DCPX has code 14 in the entries but
// index 8, so a type must go through type_table_index before it selects a row or column.
const int table_types[TYPE_TABLE_SIZE] = {T_UNDF, T_INTG, T_REAL, T_DBLE, T_CPLX,
                                          T_LOGL, T_CHAR, T_HOLL, T_DCPX};

TEST(TypeTables, IndexOfEachComputationalType) {
  for (int i = 0; i < TYPE_TABLE_SIZE; i++) EXPECT_EQ(type_table_index(table_types[i]), i);
}

TEST(TypeTables, Arithmetic) {
  // An entry is the type code of the result, and 0 means there is none. Real with dble gives 3,
  // dble; dble with cplx gives 0 in both orders, which is the mismatch that D*C reports below.
  const char* want[TYPE_TABLE_SIZE] = {
      "0 0 0 0 0 0 0 0 0", "0 1 2 3 4 0 0 0 14", "0 2 2 3 4 0 0 0 14",
      "0 3 3 3 0 0 0 0 14", "0 4 4 0 4 0 0 0 14", "0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", "0 14 14 14 14 0 0 0 14"};
  for (int r = 0; r < TYPE_TABLE_SIZE; r++)
    EXPECT_EQ(row_text(arith_type_table, r), want[r]) << type_name[table_types[r]];
}

TEST(TypeTables, Relational) {
  // Valid pairs give 5, logical. A negative entry is the same result with a warning: integer
  // against hollerith is -5, so I .EQ. 2HAB below is logical and draws the nonstandard message.
  const char* want[TYPE_TABLE_SIZE] = {
      "0 0 0 0 0 0 0 0 0", "0 5 5 5 5 0 0 -5 5", "0 5 5 5 5 0 0 0 5",
      "0 5 5 5 0 0 0 0 5", "0 5 5 0 5 0 0 0 5", "0 0 0 0 0 -5 0 -5 0",
      "0 0 0 0 0 0 5 0 0", "0 -5 0 0 0 -5 0 -5 0", "0 5 5 5 5 0 0 0 5"};
  for (int r = 0; r < TYPE_TABLE_SIZE; r++)
    EXPECT_EQ(row_text(rel_type_table, r), want[r]) << type_name[table_types[r]];
}

TEST(TypeTables, Assignment) {
  // The row is the target and the column the value, so the table is not symmetric. A numeric
  // target keeps its own type: row intg has 1 under real, dble and cplx. Negative entries again
  // warn, as for a hollerith value assigned to an integer. The hollerith row is zero throughout.
  const char* want[TYPE_TABLE_SIZE] = {
      "0 0 0 0 0 0 0 0 0", "0 1 1 1 1 0 0 -1 1", "0 2 2 2 2 0 0 0 2",
      "0 3 3 3 3 0 0 0 3", "0 4 4 4 4 0 0 0 4", "0 0 0 0 0 5 0 -5 0",
      "0 0 0 0 0 0 6 0 0", "0 0 0 0 0 0 0 0 0", "0 14 14 14 14 0 0 0 14"};
  for (int r = 0; r < TYPE_TABLE_SIZE; r++)
    EXPECT_EQ(row_text(assign_type_table, r), want[r]) << type_name[table_types[r]];
}

// The tests place the left operand in column 7, the operator in 9 and the right operand in 11, so
// the column in a message tells which of the three it was reported at.
const std::string MISMATCH = "\nError near line 5 col 9: type mismatch in expression";
const std::string NONSTD = "\nWarning near line 5 col 9: nonstandard type combination in expression";
const std::string QUOT_REAL = "\nWarning near line 5 col 9: integer quotient expr converted to real";
const std::string QUOT_EXP = "\nWarning near line 5 col 9: integer quotient expr used in exponent";
const std::string NONCOMP_L = "\nError near line 5 col 7: noncomputational primary in expression";
const std::string NONCOMP_R = "\nError near line 5 col 11: noncomputational primary in expression";

TEST(TypeBinary, ResultsFlagsAndMessages) {
  // Q marks an integer value that comes from a division and may have lost a fraction. It stays
  // through further integer arithmetic, but mixing with a real warns and drops it. K survives only
  // if both operands have it: 2.0*3.0 is constant and 2.0*X is not.
  const int16_t K = EXPR_CONST, Q = EXPR_INT_QUOTIENT;
  // l and r are the operand types, lf and rf their flags. want_out is the complete output, so an
  // empty string also checks that nothing is printed. For the operator **, the Q of the right
  // operand warns and is not passed on, while that of the left one is: (I/J)**(K/L) keeps Q and
  // K**(I/J) does not.
  struct Case {
    const char* what;
    int l;
    int16_t lf;
    int op;
    int r;
    int16_t rf;
    int want_type;
    int16_t want_flags;
    std::string want_out;
  } const cases[] = {
      {"I+X", T_INTG, 0, '+', T_REAL, 0, T_REAL, 0, ""},
      {"D*C", T_DBLE, 0, '*', T_CPLX, 0, T_UNDF, 0, MISMATCH},
      {"L+1", T_LOGL, 0, '+', T_INTG, 0, T_UNDF, 0, MISMATCH},
      {"undefined operand is silent", T_UNDF, 0, '+', T_LOGL, 0, T_UNDF, 0, ""},
      {"I/J", T_INTG, 0, '/', T_INTG, 0, T_INTG, Q, ""},
      {"(I/J)*2.0", T_INTG, Q, '*', T_REAL, 0, T_REAL, 0, QUOT_REAL},
      {"(I/J)*2", T_INTG, Q, '*', T_INTG, 0, T_INTG, Q, ""},
      {"X**(I/J)", T_REAL, 0, tok_exponent, T_INTG, Q, T_REAL, 0, QUOT_EXP},
      {"K**(I/J)", T_INTG, 0, tok_exponent, T_INTG, Q, T_INTG, 0, QUOT_EXP},
      {"(I/J)**(K/L)", T_INTG, Q, tok_exponent, T_INTG, Q, T_INTG, Q, QUOT_EXP},
      {"(I/J)**2", T_INTG, Q, tok_exponent, T_INTG, 0, T_INTG, Q, ""},
      {"(I/J) .LT. X", T_INTG, Q, tok_relational, T_REAL, 0, T_LOGL, 0, QUOT_REAL},
      {"(I/J) .EQ. 2", T_INTG, Q, tok_relational, T_INTG, 0, T_LOGL, 0, ""},
      {"L .EQ. M, logical", T_LOGL, 0, tok_relational, T_LOGL, 0, T_LOGL, 0, NONSTD},
      {"C .EQ. D, character", T_CHAR, 0, tok_relational, T_CHAR, 0, T_LOGL, 0, ""},
      {"I .EQ. 2HAB", T_INTG, 0, tok_relational, T_HOLL, K, T_LOGL, 0, NONSTD},
      {"L .AND. M", T_LOGL, 0, tok_AND, T_LOGL, 0, T_LOGL, 0, ""},
      {"I .OR. J", T_INTG, 0, tok_OR, T_INTG, 0, T_INTG, 0, NONSTD},
      {"L .NEQV. 1", T_LOGL, 0, tok_NEQV, T_INTG, 0, T_UNDF, 0, MISMATCH},
      {"'A'//'B'", T_CHAR, K, tok_concatenate, T_CHAR, K, T_CHAR, K, ""},
      {"'A'//1", T_CHAR, K, tok_concatenate, T_INTG, K, T_UNDF, K, MISMATCH},
      {"2.0*3.0", T_REAL, K, '*', T_REAL, K, T_REAL, K, ""},
      {"2.0*X", T_REAL, K, '*', T_REAL, 0, T_REAL, 0, ""},
      {"S+1, S a subroutine", make_type_byte(C_SUBPROG, T_SUBR), 0, '+', T_INTG, 0, T_UNDF, 0,
       NONCOMP_L},
      {"1+label", T_INTG, 0, '+', make_type_byte(C_LABEL, T_LABL), 0, T_UNDF, 0, NONCOMP_R},
      {"S**(I/J): the exponent still warns", make_type_byte(C_SUBPROG, T_SUBR), 0, tok_exponent,
       T_INTG, Q, T_UNDF, 0, NONCOMP_L + QUOT_EXP},
      {"(I/J)*S: no real result, no warning", T_INTG, Q, '*', make_type_byte(C_SUBPROG, T_SUBR), 0,
       T_UNDF, 0, NONCOMP_R},
  };
  for (const Case& c : cases) {
    Token left = at(c.l, c.lf, 5, 7), op = op_token(c.op, 9), right = at(c.r, c.rf, 5, 11);
    // The result starts as a copy of the left operand. type_binary replaces its class and flags
    // and leaves the line and column alone, which the last two checks of the loop rely on.
    Token result = left;
    std::string out = captured([&] { type_binary(left, op, right, result); });
    EXPECT_EQ(result.token_class, c.want_type) << c.what;
    EXPECT_EQ(result.token_subclass, c.want_flags) << c.what;
    // Where two messages are expected their order counts: a noncomputational operand is reported
    // before the quotient in the exponent.
    EXPECT_EQ(out, c.want_out) << c.what;
    EXPECT_EQ(result.line_no, 5) << c.what;
    EXPECT_EQ(result.col_no, 7) << c.what << ": the value keeps the left operand's position";
  }
}

TEST(TypeBinary, UnknownOperatorKeepsLeftType) {
  Token left = at(T_REAL, 0, 5, 7), op = op_token(':', 9), right = at(T_REAL, 0, 5, 11);
  // With an operator the routine does not know, the class already in result stays, so the left
  // type comes from this copy.
  Token result = left;
  std::string out = captured([&] { type_binary(left, op, right, result); });
  EXPECT_EQ(out, "\nError near line 5 col 9: oops--operator unknown: type not propagated");
  EXPECT_EQ(result.token_class, T_REAL);
}

TEST(TypeUnary, ResultsFlagsAndMessages) {
  // Flags behave differently under a sign: constancy and the quotient mark pass through, but
  // EXPR_LITERAL is dropped, since a signed 2.0 is no longer a bare literal. An undefined operand
  // gives an undefined result without a second message.
  struct Case {
    const char* what;
    int op;
    int t;
    int16_t flags;
    int want_type;
    int16_t want_flags;
    std::string want_out;
  } const cases[] = {
      {"-X", '-', T_REAL, 0, T_REAL, 0, ""},
      {"-(I/J) keeps the quotient", '-', T_INTG, EXPR_INT_QUOTIENT, T_INTG, EXPR_INT_QUOTIENT, ""},
      {"+2.0 keeps constancy", '+', T_REAL, EXPR_CONST | EXPR_LITERAL, T_REAL, EXPR_CONST, ""},
      {"-L", '-', T_LOGL, 0, T_UNDF, 0, MISMATCH},
      {"-C", '-', T_CHAR, 0, T_UNDF, 0, MISMATCH},
      {".NOT. L", tok_NOT, T_LOGL, 0, T_LOGL, 0, ""},
      {".NOT. I", tok_NOT, T_INTG, 0, T_INTG, 0,
       "\nWarning near line 5 col 9: nonstandard type usage in expression"},
      {".NOT. X", tok_NOT, T_REAL, 0, T_UNDF, 0, MISMATCH},
      {"-undf is silent", '-', T_UNDF, 0, T_UNDF, 0, ""},
      {"-label", '-', make_type_byte(C_LABEL, T_LABL), 0, T_UNDF, 0,
       "\nError near line 5 col 11: noncomputational primary in expression"},
      {"unknown operator", '*', T_REAL, 0, T_REAL, 0,
       "\nError near line 5 col 9: oops: unary operator type not propagated"},
  };
  for (const Case& c : cases) {
    Token op = op_token(c.op, 9), operand = at(c.t, c.flags, 5, 11);
    // The result starts as the operator token, whose class is an operator code. Even the unknown
    // operator row expects T_REAL, so the operand's type has to be written over that code in the
    // error case too.
    Token result = op;
    std::string out = captured([&] { type_unary(op, operand, result); });
    EXPECT_EQ(result.token_class, c.want_type) << c.what;
    EXPECT_EQ(result.token_subclass, c.want_flags) << c.what;
    EXPECT_EQ(out, c.want_out) << c.what;
  }
}

// A fresh local variable named text, typed type, as the parser's name value.
Token variable(const char* text, int type, uint8_t col) {
  // Goes the same way as a name in an expression: find the slot, make the local entry, type it,
  // then let type_name_primary build the value with its flags.
  Token name{};
  name.token_class = tok_identifier;
  name.value.int_val = static_cast<int16_t>(slot_for_name(text));
  name.line_no = 5;
  name.col_no = col;
  LocalEntry* e = ensure_local(name);
  // Set before type_name_primary runs, because that routine derives the value's class and flags
  // from the entry.
  e->type = static_cast<uint8_t>(type);
  Token value = name;
  // Run inside captured so that whatever is printed here stays out of the output the calling test
  // compares.
  std::string out = captured([&] { type_name_primary(name, value); });
  value.line_no = 5;
  value.col_no = col;
  return value;
}

// Works for values that carry a name, whose int_val is an index into hashtab. It reads the entry
// as it is now, so marks set after the value was made are seen.
const LocalEntry* entry_of(const Token& t) { return hashtab[t.value.int_val].loc; }

// Drops names and local entries together; tokens made before this call must not be passed to
// entry_of afterwards.
void fresh_tables() {
  reset_global_names();
  reset_local_tables();
}

TEST(TypeAssignment, MessagesAndMarks) {
  const std::string AT = "\nWarning near line 5 col 9: ";
  // A warning comes when the value's type is wider than the target's, as in D = C, and none the
  // other way, as in C = D. I = I/J is silent because the quotient stays an integer, while X = I/J
  // converts it.
  struct Case {
    const char* what;
    int target, value;
    int16_t value_flags;
    std::string want_out;
  } const cases[] = {
      {"I = X", T_INTG, T_REAL, 0, AT + "real truncated to intg"},
      {"X = D", T_REAL, T_DBLE, 0, AT + "dble truncated to real"},
      {"D = C", T_DBLE, T_CPLX, 0, AT + "cplx truncated to dble"},
      {"I = C", T_INTG, T_CPLX, 0, AT + "cplx truncated to intg"},
      {"X = I", T_REAL, T_INTG, 0, ""},
      {"C = D", T_CPLX, T_DBLE, 0, ""},
      {"L = 1", T_LOGL, T_INTG, 0, "\nError near line 5 col 9: type mismatch in assignment statement"},
      {"I = 2HAB", T_INTG, T_HOLL, EXPR_CONST,
       AT + "nonstandard type combination in assignment statement"},
      {"L = 2HAB", T_LOGL, T_HOLL, EXPR_CONST,
       AT + "nonstandard type combination in assignment statement"},
      {"S = 'A'", T_CHAR, T_CHAR, EXPR_CONST, ""},
      {"X = I/J", T_REAL, T_INTG, EXPR_INT_QUOTIENT, AT + "integer quotient expr converted to real"},
      {"I = I/J", T_INTG, T_INTG, EXPR_INT_QUOTIENT, ""},
      {"X = undf", T_REAL, T_UNDF, 0, ""},
      {"X = label", T_REAL, make_type_byte(C_LABEL, T_LABL), 0,
       "\nError near line 5 col 11: noncomputational primary in expression"},
  };
  for (const Case& c : cases) {
    // Each case uses the name T again. Without fresh tables the set mark left by one case would
    // satisfy the check in the next.
    fresh_tables();
    Token target = variable("T", c.target, 7);
    Token equals = op_token('=', 9);
    // A plain value without EXPR_NAME, so the target is the one name whose marks this test
    // touches.
    Token value = at(c.value, c.value_flags, 5, 11);
    std::string out = captured([&] { type_assignment(target, equals, value); });
    EXPECT_EQ(out, c.want_out) << c.what;
    EXPECT_TRUE(entry_of(target)->s) << c.what << ": the target is set even after a mismatch";
  }
}

TEST(TypeAssignment, ValueNameIsUsed) {
  fresh_tables();
  Token target = variable("A", T_REAL, 7);
  Token value = variable("B", T_REAL, 11);
  Token equals = op_token('=', 9);
  std::string out = captured([&] { type_assignment(target, equals, value); });
  EXPECT_EQ(out, "");
  // Using B sets u, and since B has no s mark at that moment, ubs is set with it. The target gets
  // s and must not get u: being assigned to is not a use.
  EXPECT_TRUE(entry_of(value)->u);
  EXPECT_TRUE(entry_of(value)->ubs) << "B was never set";
  EXPECT_TRUE(entry_of(target)->s);
  EXPECT_FALSE(entry_of(target)->u);
}

TEST(TypeBinary, NamesAreUsed) {
  fresh_tables();
  Token a = variable("A", T_REAL, 7), b = variable("B", T_REAL, 11);
  // Copied from a, so result holds a's EXPR_NAME at first and the last check has something to
  // detect.
  Token result = a;
  captured([&] { type_binary(a, op_token('+', 9), b, result); });
  EXPECT_TRUE(entry_of(a)->u);
  EXPECT_TRUE(entry_of(b)->u);
  // A+B is no longer a name, so the flag must be gone from the result even though both operands
  // had it.
  EXPECT_EQ(result.token_subclass & EXPR_NAME, 0);
}

TEST(TypeNamePrimary, FlagBitsFromTheEntry) {
  fresh_tables();
  // mark sets bits on the entry before the call; the lambdas capture nothing and so convert to a
  // function pointer. An undefined type is filled in from the first letter: X is real and N an
  // integer. A parameter (par) is constant and no lvalue. Arguments (arg) and common variables
  // (com) count as set without an s bit. For a statement function or subprogram the class is
  // packed into the type byte, and SUB has no EXPR_SET even with s on.
  struct Case {
    const char* name;
    int type, cls;
    void (*mark)(LocalEntry*);
    int want_class;
    int16_t want_flags;
  } const cases[] = {
      {"X", T_UNDF, C_VAR, [](LocalEntry*) {}, T_REAL, EXPR_NAME | EXPR_LVALUE},
      {"N", T_UNDF, C_VAR, [](LocalEntry*) {}, T_INTG, EXPR_NAME | EXPR_LVALUE},
      {"D", T_DBLE, C_VAR, [](LocalEntry* e) { e->s = e->asg = 1; }, T_DBLE,
       EXPR_NAME | EXPR_LVALUE | EXPR_SET | EXPR_ASSIGNED},
      {"P", T_INTG, C_VAR, [](LocalEntry* e) { e->par = e->s = 1; }, T_INTG,
       EXPR_NAME | EXPR_CONST | EXPR_SET},
      {"ARR", T_UNDF, C_VAR, [](LocalEntry* e) { e->ary = e->arg = 1; }, T_REAL,
       EXPR_NAME | EXPR_LVALUE | EXPR_ARRAY | EXPR_SET},
      {"C", T_CHAR, C_VAR, [](LocalEntry* e) { e->com = e->ubs = 1; }, T_CHAR,
       EXPR_NAME | EXPR_LVALUE | EXPR_SET | EXPR_USED_BEFORE_SET},
      {"SF", T_UNDF, C_STMTFUN, [](LocalEntry*) {}, make_type_byte(C_STMTFUN, T_REAL),
       EXPR_NAME | EXPR_STMT_FUN},
      {"SUB", T_UNDF, C_SUBPROG, [](LocalEntry* e) { e->s = 1; },
       make_type_byte(C_SUBPROG, T_SUBR), EXPR_NAME},
  };
  for (const Case& c : cases) {
    Token name{};
    name.token_class = tok_identifier;
    name.value.int_val = static_cast<int16_t>(slot_for_name(c.name));
    LocalEntry* e = ensure_local(name);
    e->type = static_cast<uint8_t>(c.type);
    e->class_ = static_cast<uint8_t>(c.cls);
    c.mark(e);
    // Starts empty, unlike in variable(), so the class, flags and slot checked below must all come
    // from type_name_primary.
    Token value{};
    std::string out = captured([&] { type_name_primary(name, value); });
    EXPECT_EQ(out, "") << c.name;
    EXPECT_EQ(value.token_class, c.want_class) << c.name;
    EXPECT_EQ(value.token_subclass, c.want_flags) << c.name;
    EXPECT_EQ(value.value.int_val, name.value.int_val) << c.name;
  }
}

TEST(TypeNamePrimary, GrammarTrace) {
  fresh_tables();
  Token name{};
  name.value.int_val = static_cast<int16_t>(slot_for_name("ARR"));
  // The type is left undefined, so ARR becomes real from its first letter. That is the class 2 in
  // the trace; 0x13 has three bits on, for a name, an lvalue and an array.
  ensure_local(name)->ary = 1;
  int16_t saved = grammar;
  grammar = 1;
  Token value{};
  std::string out = captured([&] { type_name_primary(name, value); });
  // grammar is a global switch, put back before the check so that later tests print no trace.
  grammar = saved;
  EXPECT_EQ(out, "\nprimary ARR: class=0x2 subclass=0x13");
}

// The value of name(args) where the arguments are values of the given types.
int func_result(const char* text, std::initializer_list<int> arg_types) {
  // Sets up the entry as an invoked function would have it. A text found in the intrinsic table is
  // marked int_ and linked to its row; any other name is left as a user function, typed by its
  // name.
  Token name{};
  name.value.int_val = static_cast<int16_t>(slot_for_name(text));
  LocalEntry* e = ensure_local(name);
  e->class_ = C_SUBPROG;
  e->invf = 1;
  if (const IntrinsicEntry* row = lookup_intrinsic(text)) {
    e->int_ = 1;
    e->info.intrins_info = row;
  }
  Token list{};
  // Each value is pushed on the front, so for {T_INTG, T_REAL} the head of the list is the real
  // one. list itself is just a holder for the head and stays without a list for no arguments.
  for (int t : arg_types) list.next_in_list = push_list_token(list.next_in_list, at(t, 0, 5, 9));
  Token result = name;
  type_func_result(name, list, result);
  // A function's value is neither a name nor an lvalue nor constant, so no flag may remain.
  EXPECT_EQ(result.token_subclass, 0) << text;
  return result.token_class;
}

TEST(TypeFuncResult, IntrinsicGenericAndUserFunctions) {
  // Has to run before func_result, which looks each name up among the intrinsics.
  build_intrinsic_index();
  fresh_tables();
  EXPECT_EQ(func_result("SQRT", {T_DBLE}), T_DBLE);
  // ABS follows the type of its argument except for complex, where the absolute value is real; the
  // next line shows the integer case.
  EXPECT_EQ(func_result("ABS", {T_CPLX}), T_REAL);
  EXPECT_EQ(func_result("ABS", {T_INTG}), T_INTG);
  EXPECT_EQ(func_result("MAX", {T_INTG, T_INTG}), T_INTG);
  // The list stands in reverse order: its head is the last argument written.
  EXPECT_EQ(func_result("MAX", {T_INTG, T_REAL}), T_REAL);
  // NINT and CMPLX have a result type of their own, different from that of their arguments.
  EXPECT_EQ(func_result("NINT", {T_REAL}), T_INTG);
  EXPECT_EQ(func_result("CMPLX", {T_REAL, T_REAL}), T_CPLX);
  // With no argument there is nothing to take the type of MOD from, so the result is undefined.
  EXPECT_EQ(func_result("MOD", {}), T_UNDF);
  // Neither KOUNT nor F is given a type, so the first letter decides: K makes an integer and F a
  // real, although both arguments are real.
  EXPECT_EQ(func_result("KOUNT", {T_REAL}), T_INTG);
  EXPECT_EQ(func_result("F", {T_REAL}), T_REAL);
}

}  // namespace
