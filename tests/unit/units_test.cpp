// Parser services of the program-unit layer: the pooled list builder and the list
// traces of the grammar switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/driver.h"
#include "lexer/reader.h"
#include "parser/units.h"
#include "symtab/symtab.h"
#include "typing/typing.h"
#include "tests/unit/capture.h"

namespace {

// Checks the token lists that the parser builds from a fixed pool, and the trace text printed from
// them. Tokens made by value_of, zeroed apart from class, subclass and integer value, go through
// push_list_token, which returns the new head; a list hangs from the next_in_list of a header
// token that is not itself an element. The fixture resets the global names and local tables before
// each test, since pool and tables are shared state.
Token value_of(int type, int16_t flags, int16_t int_val) {
  Token t{};
  t.token_class = static_cast<int16_t>(type);
  t.token_subclass = flags;
  t.value.int_val = int_val;
  return t;
}

class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_global_names();
    reset_local_tables();
  }
  void TearDown() override { reset_local_tables(); }
};

TEST_F(Units, PushBuildsCopiesInReverseSourceOrder) {
  Token list{};
  Token first = value_of(T_INTG, 0, 1);
  Token second = value_of(T_REAL, 0, 2);
  list.next_in_list = push_list_token(list.next_in_list, first);
  list.next_in_list = push_list_token(list.next_in_list, second);
  first.value.int_val = 99;  // the list keeps its own copies
  ASSERT_NE(list.next_in_list, nullptr);
  EXPECT_EQ(list.next_in_list->value.int_val, 2);
  ASSERT_NE(list.next_in_list->next_in_list, nullptr);
  EXPECT_EQ(list.next_in_list->next_in_list->value.int_val, 1);
  EXPECT_EQ(list.next_in_list->next_in_list->next_in_list, nullptr);
  // Two pushes give 2 only if the pool was empty when the test began.
  EXPECT_EQ(token_pool_top, 2u);
}

TEST_F(Units, ExhaustedPoolEndsTheRun) {
  Token item = value_of(T_INTG, 0, 0);
  Token* first = nullptr;
  // Exactly TOKENSPACESZ pushes must still succeed; the next one is the first to fail.
  for (int i = 0; i < TOKENSPACESZ; ++i) first = push_list_token(first, item);
  rd.curr_line = 42;
  // The failing push runs in a child process, so its exit with status 1 does not end the test
  // program.
  EXPECT_EXIT(push_list_token(first, item), ::testing::ExitedWithCode(1),
              "^Out of token space at line 42\n$");
}

TEST_F(Units, TracesNameTypesAndSymbols) {
  // The name's slot travels in int_val, and the trace must turn it back into (X).
  int x = slot_for_name("X");
  Token list{};
  // CALL S(X, 2): the constant is pushed last, so it is traced first.
  list.next_in_list = push_list_token(nullptr, value_of(T_REAL, EXPR_NAME | EXPR_LVALUE, static_cast<int16_t>(x)));
  list.next_in_list = push_list_token(list.next_in_list, value_of(T_INTG, EXPR_CONST, 2));
  Token label = value_of(make_type_byte(C_LABEL, T_LABL), 0, 0);
  Token labels{};
  labels.next_in_list = push_list_token(nullptr, label);
  Token empty{};
  struct Case {
    const char* label;
    bool varlist;
    const Token* list;
    const char* want;
  } cases[] = {
      {"call stmt", false, &list, "\ncall stmt arglist: intg real (X) "},
      {"blank common", true, &list, "\nblank common varlist: intg real (X) "},
      {"subroutine stmt", false, &labels, "\nsubroutine stmt arglist: labl "},
      {"function stmt", false, &empty, "\nfunction stmt arglist: (empty)"},
  };
  for (const Case& c : cases) {
    // A new capture per case keeps earlier traces out of the comparison.
    Capture out;
    if (c.varlist)
      trace_varlist(c.label, *c.list);
    else
      trace_arglist(c.label, *c.list);
    EXPECT_EQ(out.text(), c.want) << "label " << c.label;
  }
}

}  // namespace
