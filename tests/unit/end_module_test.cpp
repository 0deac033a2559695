// End of module, module reports and dumps, driven on hand-made local tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "checks/dumps.h"
#include "checks/module_reports.h"
#include "driver/driver.h"
#include "base/options.h"
#include "symtab/end_module.h"
#include "symtab/symtab.h"
#include "typing/typing.h"
#include "tests/unit/capture.h"

namespace {

// Each test fills the local and global tables by hand, runs one of the end-of-module routines and
// compares the lists or the printed text. There is no parser run, so flags such as u, s or asg
// that a test needs are set directly on the entries.
class EndModule : public ::testing::Test {
 protected:
  // Tokens of the lists: pooled tokens are only handed out by the parser, so the
  // tests keep their own.
  std::vector<Token> tokens = std::vector<Token>(64);
  // Index of the next unused token. The test framework makes a new fixture object for each test,
  // so it starts at 0 every time. The vector is never resized, which keeps the handed-out pointers
  // valid, and a test may take at most 64 tokens, list tokens included.
  int used = 0;

  // The tables and options are globals and there is no TearDown, so each test depends on this
  // reset. Setting global to 0 matters because one test below turns it on.
  void SetUp() override {
    reset_global_names();
    reset_local_tables();
    set_input_file_name("prog.f");
    global = 0;
  }

  int slot(const char* name) { return slot_for_name(name); }

  // Leaving the type at T_UNDF stands for a name without a declaration; the routines then have to
  // work out its type themselves.
  LocalEntry* var(const char* name, int type = T_UNDF) {
    return add_local_entry(slot(name), type, C_VAR);
  }

  // A value token as the expression actions deliver it.
  Token* value(int slot_index, int type_byte, int flags) {
    Token* t = &tokens[used++];
    *t = Token{};
    t->value.int_val = static_cast<int16_t>(slot_index);
    t->token_class = static_cast<int16_t>(type_byte);
    t->token_subclass = static_cast<int16_t>(flags);
    return t;
  }

  // Links the items, given in source order, into a reverse-order list.
  static Token* list_of(std::vector<Token*> items) {
    // Each item is put in front of the ones before it: for a, b, c the head is c, followed by b
    // and a. No items give a null list.
    Token* head = nullptr;
    for (Token* t : items) {
      t->next_in_list = head;
      head = t;
    }
    return head;
  }

  // A list token whose next_in_list is the list, as the parser passes it.
  Token* list_token(Token* head) {
    Token* t = value(0, 0, 0);
    t->next_in_list = head;
    return t;
  }

  // Returned by value, so an occurrence's name does not use up a token of the fixture's store.
  Token name_at(int slot_index, int line) {
    Token t{};
    t.value.int_val = static_cast<int16_t>(slot_index);
    t.line_no = static_cast<uint16_t>(line);
    return t;
  }

  // Opens module S as a subroutine with no dummy arguments.
  int open_subroutine(const char* name) {
    int s = slot(name);
    add_global_entry(s, T_SUBR, C_SUBPROG);
    LocalEntry* e = add_local_entry(s, T_SUBR, C_VAR);
    e->ent = 1;
    add_occurrence(e, name_at(s, 1), nullptr);
    return s;
  }

  LocalEntry* called(const char* name) {
    int s = slot(name);
    // A global entry is added only when the slot has none, but the local entry is added without a
    // check, so call this once per name in a test.
    if (hashtab[s].glob == nullptr) add_global_entry(s, T_UNDF, C_SUBPROG);
    return add_local_entry(s, T_UNDF, C_SUBPROG);
  }
};

TEST_F(EndModule, CallArgumentsKeepSourceOrderAndFlags) {
  LocalEntry* a = var("A", T_REAL);
  a->ary = 1;
  a->info.dim_word = make_dim_word(2, 100);
  var("X", T_REAL);
  int sa = slot("A"), sx = slot("X");
  int real_var = make_type_byte(C_VAR, T_REAL);
  // A appears twice and only the first token has EXPR_ARRAY. The entry is an array in both cases,
  // so the missing flag is what marks the second as an element: ar stays 1 and ae becomes 1.
  Token* head = list_of({value(sa, real_var, EXPR_NAME | EXPR_LVALUE | EXPR_ARRAY),
                         value(sa, real_var, EXPR_NAME | EXPR_LVALUE),
                         value(0, T_INTG, EXPR_CONST | EXPR_LITERAL),
                         value(sx, real_var, EXPR_NAME | EXPR_LVALUE | EXPR_SET | EXPR_USED_BEFORE_SET)});
  ArgList* list = build_call_args(head);
  ASSERT_EQ(list->numargs, 4);
  EXPECT_TRUE(list->call);
  EXPECT_FALSE(list->def || list->ext || list->arg);
  struct Want {
    const char* what;
    uint32_t dim;
    // The constant has a dim word of 0, not DIM_SCALAR, and st is 1 although its token lacks
    // EXPR_SET. For X, st and ub follow the token's EXPR_SET and EXPR_USED_BEFORE_SET.
    int lv, st, ub, ar, ae;
  } want[] = {
      {"whole array", make_dim_word(2, 100), 1, 0, 0, 1, 0},
      {"array element", make_dim_word(2, 100), 1, 0, 0, 1, 1},
      {"constant", 0, 0, 1, 0, 0, 0},
      {"scalar", DIM_SCALAR, 1, 1, 1, 0, 0},
  };
  for (int k = 0; k < 4; ++k) {
    const ArgEntry& got = list->args[k];
    EXPECT_EQ(got.dim_word, want[k].dim) << want[k].what;
    EXPECT_EQ(got.lv, want[k].lv) << want[k].what;
    EXPECT_EQ(got.st, want[k].st) << want[k].what;
    EXPECT_EQ(got.ub, want[k].ub) << want[k].what;
    EXPECT_EQ(got.ar, want[k].ar) << want[k].what;
    EXPECT_EQ(got.ae, want[k].ae) << want[k].what;
  }
  EXPECT_EQ(list->args[2].type, T_INTG);
}

TEST_F(EndModule, BareNameOfSubprogramRecordsScalarShape) {
  LocalEntry* f = called("F");
  OccurrenceRecord fake{};
  f->info.toks = &fake;  // a subprogram's info holds records, never a shape
  ArgList* list = build_call_args(list_of({value(slot("F"), make_type_byte(C_SUBPROG, T_REAL), EXPR_NAME)}));
  ASSERT_EQ(list->numargs, 1);
  EXPECT_EQ(list->args[0].dim_word, DIM_SCALAR);
  EXPECT_EQ(list->args[0].ar, 0);
}

TEST_F(EndModule, DummyArgumentsTakeEntryFlagsAndAlternateReturn) {
  // N has no declared type and its token's type byte is 0, so the expected integer type can come
  // only from the default typing of names that begin with N. The entry's s and asg show up as st
  // and as. The label keeps its own type byte and gets a dim word of 0.
  LocalEntry* n = var("N", T_UNDF);
  n->arg = n->s = n->asg = 1;
  Token* star = value(0, make_type_byte(C_LABEL, T_LABL), 0);
  ArgList* list = build_dummy_args(list_of({value(slot("N"), 0, EXPR_NAME), star}));
  ASSERT_EQ(list->numargs, 2);
  EXPECT_TRUE(list->def);
  EXPECT_EQ(list->args[0].type, make_type_byte(C_VAR, T_INTG));
  EXPECT_EQ(list->args[0].dim_word, DIM_SCALAR);
  EXPECT_TRUE(list->args[0].lv && list->args[0].st && list->args[0].as);
  EXPECT_EQ(list->args[1].type, make_type_byte(C_LABEL, T_LABL));
  EXPECT_EQ(list->args[1].dim_word, 0u);
  EXPECT_FALSE(list->args[1].lv);
}

TEST_F(EndModule, ThreeCallsGiveThreeListsInCallOrder) {
  int s = open_subroutine("S");
  LocalEntry* t = called("T");
  var("X", T_REAL);
  for (int line = 2; line <= 4; ++line) {
    std::vector<Token*> args;
    for (int k = 0; k < line - 1; ++k) args.push_back(value(0, T_INTG, EXPR_CONST));
    add_occurrence(t, name_at(slot("T"), line), list_token(list_of(args)));
  }
  t->u = 1;
  export_module(s);
  const ArgList* a = hashtab[slot("T")].glob->info.arglist;
  for (int line = 2; line <= 4; ++line, a = a->next) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->line, line);
    EXPECT_EQ(a->numargs, line - 1);
    EXPECT_EQ(a->module, hashtab[s].glob);
    EXPECT_EQ(a->type, make_type_byte(C_SUBPROG, T_SUBR));
  }
  EXPECT_EQ(a, nullptr);
  EXPECT_TRUE(hashtab[slot("T")].glob->u);
  // The export changes what the local entry's info holds: occurrence records before it, an
  // argument list after it.
  EXPECT_EQ(t->info.arglist->line, 2);  // the oldest occurrence
  EXPECT_EQ(has_use_in_file(hashtab[slot("T")].glob->info.arglist), 1);
  EXPECT_EQ(has_def_in_file(hashtab[s].glob->info.arglist), 1);
  EXPECT_EQ(has_def_in_file(hashtab[slot("T")].glob->info.arglist), 0);
}

TEST_F(EndModule, ExternalThenPassedGivesTwoEmptyListsAndCopiesFlags) {
  int s = open_subroutine("S");
  LocalEntry* f = called("F");
  add_occurrence(f, name_at(slot("F"), 2), nullptr);
  f->info.toks->ext = 1;
  add_occurrence(f, name_at(slot("F"), 3), nullptr);
  f->info.toks->arg = 1;
  f->ext = f->dex = f->invf = 1;
  global = 1;
  // Capturing starts before the export because the expected line is printed while export_module
  // runs. Both used counts are 0 since nothing sets u on F.
  Capture out;
  export_module(s);
  const GlobalEntry* g = hashtab[slot("F")].glob;
  const ArgList* first = g->info.arglist;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->next, nullptr);
  EXPECT_TRUE(first->ext && !first->arg && first->numargs == 0);
  EXPECT_TRUE(first->next->arg && !first->next->ext && first->next->numargs == 0);
  EXPECT_TRUE(g->dex);
  EXPECT_TRUE(g->invf);
  EXPECT_FALSE(g->u);
  EXPECT_EQ(has_use_in_file(first), 1);  // the passing counts, the declaration alone not
  EXPECT_EQ(out.text(), "\nmodule F local used=0 global used=0");
}

TEST_F(EndModule, CommonStatementsJoinInSourceOrder) {
  int s = open_subroutine("S");
  int b = slot("B");
  add_global_entry(b, T_COMM, C_COMMON);
  LocalEntry* block = add_local_entry(b, T_COMM, C_COMMON);
  var("X", T_REAL);
  var("Y", T_INTG);
  LocalEntry* z = var("Z", T_DBLE);
  z->ary = 1;
  z->info.dim_word = make_dim_word(1, 5);
  add_occurrence(block, name_at(b, 2), list_token(list_of({value(slot("X"), 0, 0), value(slot("Y"), 0, 0)})));
  add_occurrence(block, name_at(b, 5), list_token(list_of({value(slot("Z"), 0, 0)})));
  export_module(s);
  const CommonList* c = hashtab[b].Cglob->info.comlist;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->next, nullptr);
  EXPECT_EQ(block->info.comlist, c);
  ASSERT_EQ(c->numvars, 3);
  EXPECT_EQ(c->line, 5);
  EXPECT_EQ(c->vars[0].type, T_REAL);
  EXPECT_EQ(c->vars[1].type, T_INTG);
  EXPECT_EQ(c->vars[2].type, T_DBLE);
  EXPECT_EQ(c->vars[0].dim_word, DIM_SCALAR);
  EXPECT_EQ(c->vars[2].dim_word, make_dim_word(1, 5));
  Capture out;
  dump_common_list(c);
  // Each variable is dumped as its type, number of dimensions and size: make_dim_word(1, 5) reads
  // 1D(5), and a scalar reads 0D(1).
  EXPECT_EQ(out.text(), "\n\treal:0D(1), intg:0D(1), dble:1D(5), ");
}

TEST_F(EndModule, NamesSortLikeAStableSortByName) {
  // Names that agree in eight characters and more, names shorter than eight, a
  // prefix of another, and one name twice (a variable and a common block).
  const char* texts[] = {"ZETA", "ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGHIA", "A",
                         "ABCDEFGHI", "B1", "ABCDEFGHJ", "AB", "ABCDEFG",
                         "ZETA", "ABCDEFGHIJK", "Y"};
  SymbolList names{};
  for (size_t i = 0; i < std::size(texts); ++i) {
    // The second ZETA is a common block so that the two entries can be told apart afterwards.
    int cls = i == 10 ? C_COMMON : C_VAR;
    names.sym[names.count++] = add_local_entry(slot(texts[i]), T_UNDF, cls);
  }
  // The expected order is copied out before sort_by_name rearranges the list in place. Entries are
  // compared by pointer, so swapping the two ZETAs would fail the test.
  std::vector<LocalEntry*> want(names.sym, names.sym + names.count);
  std::stable_sort(want.begin(), want.end(), [](const LocalEntry* a, const LocalEntry* b) {
    return std::strcmp(a->name, b->name) < 0;
  });
  sort_by_name(names);
  std::vector<LocalEntry*> got(names.sym, names.sym + names.count);
  EXPECT_EQ(got, want);
  EXPECT_STREQ(got.front()->name, "A");
  EXPECT_EQ(got[got.size() - 2]->class_, C_VAR) << "the first ZETA stays first";
}

TEST_F(EndModule, NameListWrapsAtSeventyEight) {
  SymbolList names{};
  const char* texts[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "LONGERNAME12"};
  for (const char* t : texts) names.sym[names.count++] = var(t, T_INTG);
  Capture out;
  print_name_list(names, false);
  // A name is right-aligned in 10 columns and followed by 9 blanks, 19 in all. Four items take 76
  // columns and a fifth would reach 95, past 78, so the line breaks after A4 and A8. The
  // 12-character name is printed whole and takes 21.
  std::string blanks(9, ' ');
  std::string item = "        A";
  std::string want = "\n";
  for (int k = 1; k <= 8; ++k) {
    want += item + std::to_string(k) + blanks;
    if (k == 4 || k == 8) want += "\n";
  }
  want += "LONGERNAME12" + blanks + "\n";
  EXPECT_EQ(out.text(), want);
}

TEST_F(EndModule, NameListWithTypesMarksUndeclared) {
  SymbolList names{};
  names.sym[names.count++] = var("K");
  LocalEntry* sq = var("SQRT", T_REAL);
  // int_ takes precedence over the declared type: SQRT is listed as intrns, not real. K, without a
  // declaration, gets its default type and the star.
  sq->int_ = 1;
  names.sym[names.count++] = sq;
  names.sym[names.count++] = var("X", T_DBLE);
  Capture out;
  EXPECT_EQ(print_name_list(names, true), 1);
  EXPECT_EQ(out.text(), "\n         K: intg*        SQRT: intrns          X: dble   \n");
}

TEST_F(EndModule, UsageListMarksDummyArguments) {
  SymbolList names{};
  LocalEntry* u = var("U");
  u->arg = 1;
  LocalEntry* w = var("W");
  w->arg = 1;
  w->u = w->ubs = 1;  // used before set: never listed for a dummy
  names.sym[names.count++] = u;
  names.sym[names.count++] = var("V");
  names.sym[names.count++] = w;
  Capture out;
  print_usage_list(names, 0, 0, 0, "S");
  // This call asks for names used before set. W is the only one with ubs, and as a dummy it is
  // left out, so not even a heading may appear.
  print_usage_list(names, 1, 0, 1, "S");
  EXPECT_EQ(out.text(),
            "\nVariables declared but never referenced in module S:\n"
            "         U*                 V         \n  * Dummy argument\n");
}

TEST_F(EndModule, CommonLayoutWarnings) {
  struct Case {
    int first, second;
    const char* want;
  } cases[] = {
      {T_CHAR, T_INTG,
       "\nCommon block B line 7 module S has mixed\n  character and non-character variables (may not be portable)"},
      {T_INTG, T_DBLE,
       "\nCommon block B line 7 module S has long data type\n  following short data type (may not be portable)"},
      {T_DBLE, T_INTG, ""},
  };
  int s = open_subroutine("S");
  LocalEntry* block = add_local_entry(slot("B"), T_COMM, C_COMMON);
  for (const Case& c : cases) {
    // The list and its entries live for one turn of the loop, so the block's pointer is set again
    // each turn before the check runs. The last case shows that a long type ahead of a short one
    // gives no warning.
    CommonEntry vars[2] = {{DIM_SCALAR, static_cast<uint8_t>(c.first)}, {DIM_SCALAR, static_cast<uint8_t>(c.second)}};
    CommonList list{};
    list.numvars = 2;
    list.vars = vars;
    list.line = 7;
    list.module = hashtab[s].glob;
    block->info.comlist = &list;
    SymbolList blocks{};
    blocks.sym[blocks.count++] = block;
    Capture out;
    warn_common_layout(blocks);
    EXPECT_EQ(out.text(), c.want) << type_name[c.first] << " then " << type_name[c.second];
  }
}

TEST_F(EndModule, ArgListDumpOfExternalDeclaration) {
  int s = open_subroutine("S");
  // Only ext is set here; the zeros expected for def, call and arg are what build_empty_arglist
  // leaves, and with no arguments the dump ends in (Empty).
  ArgList* list = build_empty_arglist();
  list->ext = 1;
  list->module = hashtab[s].glob;
  list->file = "prog.f";
  list->line = 3;
  Capture out;
  dump_arg_list(list);
  EXPECT_EQ(out.text(), "\nArg array ref in module S file prog.f line 3:\n\tdef0 call0 ext1 arg0\n(Empty)");
}

}  // namespace
