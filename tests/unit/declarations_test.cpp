// Declarations and references: the flags each routine leaves, the EQUIVALENCE rings,
// the occurrence records, and the messages with their positions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/intrinsics.h"
#include "symtab/symtab.h"
#include "typing/typing.h"

namespace {

// Drives the declaration and reference routines with hand-built tokens, then checks the entries
// they leave and the messages they print. A name gets a hash slot from slot_for_name, a routine
// adds or changes the entries behind that slot, and the test reads them back through the slot.
// Messages go to a memory stream put in place of output_stream; output() hands over the text so
// far and opens a new stream, so a check sees just what came since the last one. Tables, options
// and streams are globals, which is why SetUp empties them before each test and TearDown puts the
// stream back.
class DeclTest : public ::testing::Test {
 protected:
  // Set by open_memstream through their addresses; current only after a flush or close of the
  // stream. The buffer is the fixture's to free.
  char* text = nullptr;
  size_t size = 0;
  FILE* saved = nullptr;

  void SetUp() override {
    // Set before the tables are reset, because the reset compares sixchar with the value the table
    // was settled under, and name_hash cuts names to six characters when it is on.
    sixchar = 0;
    library = 0;
    // The count drops to 0 first. reset_global_names then marks the settled globals as -1, which
    // makes reset_local_tables rebuild the hash table, and with the count at 0 the rebuild enters
    // no global of an earlier test.
    glob_symtab_top = 0;
    reset_global_names();
    reset_local_tables();
    equivalence_in_progress = false;
    src.include_depth = 0;
    // No source is held: messages print no echo and no caret.
    rd.line_shown = src.prev_shown = true;
    // These two numbers lie far above the token lines used here, 1 to 9, so neither can match one.
    rd.next_line = 60000;
    src.prev_line_no = 59999;
    build_intrinsic_index();
    saved = output_stream;
    output_stream = open_memstream(&text, &size);
    counts.error_count = counts.warning_count = 0;
  }
  void TearDown() override {
    // The close brings the text pointer up to date, so it has to come before the free.
    std::fclose(output_stream);
    output_stream = saved;
    std::free(text);
  }
  // Everything printed since the last call.
  std::string output() {
    // Without the flush, text and size could still be those of an earlier moment.
    std::fflush(output_stream);
    // Copied before the buffer is freed below; the size is given because it is the stream's own
    // count.
    std::string got(text, size);
    std::fclose(output_stream);
    std::free(text);
    text = nullptr;
    output_stream = open_memstream(&text, &size);
    return got;
  }
  static Token name(const char* n, uint16_t line = 1, uint8_t col = 7) {
    Token t{};
    // The token carries the hash slot, not the text. A reset may clear that slot, so tokens are
    // made anew after reset_local_tables.
    t.value.int_val = static_cast<int16_t>(slot_for_name(n));
    t.token_class = tok_identifier;
    t.line_no = line;
    t.col_no = col;
    return t;
  }
  // An expression value for a bare name, as the parser builds it.
  static Token value_of(const char* n, uint16_t line = 1, uint8_t col = 7) {
    Token t = name(n, line, col);
    LocalEntry* e = ensure_local(t);
    // The type sits in the low four bits and the class above them: type 2 with class 3 gives 2 +
    // 16 * 3 = 50. The entry must exist first, since both are read from it.
    t.token_class = static_cast<int16_t>(effective_type(e) + 16 * e->class_);
    t.token_subclass = EXPR_NAME;
    return t;
  }
  // Looks at the variable side of the slot; common blocks hang on Cloc and are read from hashtab
  // directly. A null result means the name has no such entry.
  static LocalEntry* entry(const char* n) { return hashtab[slot_for_name(n)].loc; }
  // The element count is stored twice. token_subclass keeps 16 bits, so 40000 turns into -25536
  // and 90000 into 24464 there, while count_val holds the full number.
  static Token dims(int ndims, int count) {
    Token t{};
    t.token_class = static_cast<int16_t>(ndims);
    t.token_subclass = static_cast<int16_t>(count);
    t.value.count_val = static_cast<uint32_t>(count);
    return t;
  }
  // A list Token whose elements are items, given in source order; like the parser's
  // lists, the chain holds them in reverse order.
  static Token list_of(std::initializer_list<Token*> items) {
    Token list{};
    for (Token* item : items) {
      // Each item goes in at the head, so a, b, c are chained as c, b, a. The items are linked,
      // not copied: they must outlive the list, and putting one in a second list changes its link
      // in the first.
      item->next_in_list = list.next_in_list;
      list.next_in_list = item;
    }
    return list;
  }
  // Counts the entries of an EQUIVALENCE ring. A lone entry points to itself, as add_local_entry
  // leaves it, and counts 1. The bound of 1000 ends the walk if a damaged ring does not come back
  // to e.
  static int ring_size(const LocalEntry* e) {
    int n = 0;
    const LocalEntry* p = e;
    do {
      n++;
      p = p->equiv_next;
    } while (p != e && n < 1000);
    return n;
  }
};

TEST_F(DeclTest, TypeStatements) {
  Token x1 = name("X", 2), x2 = name("X", 3, 15);
  decl_type(x1, T_INTG);
  EXPECT_EQ(output(), "");
  // Both tokens share the slot of X but have their own positions; the message takes the second
  // one's, and the first type stands.
  decl_type(x2, T_REAL);
  EXPECT_EQ(output(), "\nError near line 3 col 15: Symbol redeclared:  X");
  EXPECT_EQ(entry("X")->type, T_INTG);
  EXPECT_EQ(counts.error_count, 1);

  // A fitting generic type draws no warning; the type is then stored.
  Token sq = name("SQRT", 4);
  decl_intrinsic(sq);
  decl_type(sq, T_REAL);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(entry("SQRT")->type, T_REAL);
  Token ab = name("ABS", 5);
  decl_intrinsic(ab);
  // LOGICAL does not fit ABS, and that is a warning, where a redeclared symbol is an error.
  decl_type(ab, T_LOGL);
  EXPECT_EQ(output(),
            "\nWarning near line 5 col 7: Declared type  logl  is invalid for intrinsic "
            "function:  ABS");
  Token ix = name("IFIX", 6);
  decl_intrinsic(ix);
  decl_type(ix, T_INTG);
  EXPECT_EQ(output(), "");
}

TEST_F(DeclTest, Dimensions) {
  Token a = name("A", 2);
  decl_dims(a, dims(2, 50));
  EXPECT_TRUE(entry("A")->ary);
  // The low four bits hold the number of dimensions and the rest the element count, here 50 * 16 +
  // 2 = 802.
  EXPECT_EQ(entry("A")->info.dim_word, 50u * 16 + 2);
  decl_dims(a, dims(1, 10));
  EXPECT_EQ(output(), "\nError near line 2 col 7: Array redimensioned");
  EXPECT_EQ(entry("A")->info.dim_word, 50u * 16 + 2);
  // An element named in EQUIVALENCE neither redimensions nor complains.
  equivalence_in_progress = true;
  decl_dims(a, dims(1, 3));
  EXPECT_EQ(output(), "");
  EXPECT_EQ(entry("A")->info.dim_word, 50u * 16 + 2);
  equivalence_in_progress = false;
  // Counts past 32767 keep their value.
  Token big = name("BIG");
  decl_dims(big, dims(1, 40000));
  EXPECT_EQ(entry("BIG")->info.dim_word, 40000u * 16 + 1);
  // and so do counts past 65535, which the 16-bit product alone would wrap.
  Token huge = name("HUGE");
  decl_dims(huge, dims(2, 90000));
  EXPECT_EQ(entry("HUGE")->info.dim_word, 90000u * 16 + 2);
  // A subprogram cannot be dimensioned.
  Token f = name("F", 4, 20);
  decl_external(f);
  decl_dims(f, dims(1, 5));
  EXPECT_EQ(output(), "\nError near line 4 col 20: Entity cannot be dimensioned:  F");
  EXPECT_FALSE(entry("F")->ary);
}

TEST_F(DeclTest, CommonAndEquivalence) {
  Token blk = name("B", 1, 14);
  Token a = value_of("A", 1, 17);
  decl_in_common(a);
  Token list = list_of({&a});
  decl_common_block(blk, &list);
  // A slot keeps blocks (Cloc, Cglob) apart from variables (loc, glob), so B can be the name of a
  // block here and of a variable further down.
  LocalEntry* block = hashtab[blk.value.int_val].Cloc;
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->s && block->u);
  EXPECT_EQ(block->type, T_COMM);
  ASSERT_NE(block->info.toks, nullptr);
  // The record points at the caller's own token, so the tokens of a list must live as long as the
  // entry is read.
  EXPECT_EQ(block->info.toks->tokens, &a);
  EXPECT_NE(hashtab[blk.value.int_val].Cglob, nullptr);
  EXPECT_EQ(hashtab[blk.value.int_val].loc, nullptr) << "the block name is no variable";

  Token ea = name("A", 2, 20), eb = name("B", 2, 22);
  // A is in common already, and joining B to its ring passes the com flag on to B.
  decl_equivalence(ea, eb);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(entry("B")->com) << "equivalenced to something in common";
  EXPECT_EQ(ring_size(entry("A")), 2);
  Token b3 = name("B", 3, 20);
  // B was not listed in a common statement itself; being equivalenced to A is enough for the
  // refusal.
  decl_in_common(b3);
  EXPECT_EQ(output(), "\nError near line 3 col 20: Variable cannot be in two different common blocks");

  Token p = name("IP", 4);
  Token five{};
  five.token_class = T_INTG;
  five.token_subclass = EXPR_CONST | EXPR_LITERAL;
  five.value.int_val = 5;
  decl_parameter(p, five);
  EXPECT_TRUE(entry("IP")->par && entry("IP")->s);
  // For a named constant info holds the value itself.
  EXPECT_EQ(entry("IP")->info.int_value, 5);
  Token p5 = name("IP", 5, 9);
  decl_in_common(p5);
  EXPECT_EQ(output(), "\nError near line 5 col 9: Item cannot be placed in common");
  Token q = name("Q", 6, 30);
  decl_equivalence(q, p5);
  decl_equivalence(q, q);
  EXPECT_EQ(output(),
            "\nError near line 6 col 30: illegal to equivalence these"
            "\nError near line 6 col 30: illegal to equivalence these");
  EXPECT_EQ(ring_size(entry("Q")), 1);
}

TEST_F(DeclTest, RepeatedEquivalenceKeepsTheRing) {
  Token x = name("X"), y = name("Y"), z = name("Z");
  decl_equivalence(x, y);
  // Y now links to Z and Z to X, so the ring runs X, Y, Z and back. Swapping the links of Z and X
  // after this would leave X pointing at itself and Y and Z as a pair.
  decl_equivalence(y, z);
  EXPECT_EQ(ring_size(entry("X")), 3);
  // X and Z already share the ring: exchanging their links would split it.
  decl_equivalence(z, x);
  decl_equivalence(x, y);
  EXPECT_EQ(ring_size(entry("X")), 3);
  EXPECT_EQ(ring_size(entry("Y")), 3);
  // Setting Y marks the whole ring as set, since its names share storage. The use of Z comes
  // afterwards, so X does not count as used before set.
  note_set(y);
  EXPECT_TRUE(entry("X")->s && entry("Z")->s && entry("Z")->asg);
  note_use(z);
  EXPECT_TRUE(entry("X")->u && entry("Y")->u);
  EXPECT_FALSE(entry("X")->ubs);
}

TEST_F(DeclTest, ExternalAndIntrinsic) {
  Token f = name("F", 2, 18);
  decl_external(f);
  LocalEntry* e = entry("F");
  EXPECT_EQ(e->class_, C_SUBPROG);
  EXPECT_TRUE(e->ext && e->dex);
  ASSERT_NE(e->info.toks, nullptr);
  // The record itself is flagged as coming from EXTERNAL, besides the flag on the entry.
  EXPECT_TRUE(e->info.toks->ext);
  EXPECT_NE(hashtab[f.value.int_val].glob, nullptr);
  Token f3 = name("F", 3, 18);
  // The first declaration wins in either order: F stays external here, and SIN stays intrinsic
  // below.
  decl_intrinsic(f3);
  EXPECT_EQ(output(),
            "\nError near line 3 col 18: Cannot declare same subprogram both intrinsic and "
            "external: F");

  Token sn = name("SIN", 4, 19);
  decl_intrinsic(sn);
  EXPECT_TRUE(entry("SIN")->int_ && entry("SIN")->dex);
  EXPECT_EQ(entry("SIN")->info.intrins_info, lookup_intrinsic("SIN"));
  Token sn5 = name("SIN", 5, 18);
  decl_external(sn5);
  EXPECT_EQ(output(),
            "\nError near line 5 col 18: Cannot declare same subprogram both intrinsic and "
            "external: SIN");
  EXPECT_FALSE(entry("SIN")->ext);

  Token foo = name("FOO", 6, 19);
  // An unknown intrinsic falls back to an external subprogram, so it gets the ext and dex flags
  // and a global entry, and int_ stays clear.
  decl_intrinsic(foo);
  EXPECT_EQ(output(),
            "\nWarning near line 6 col 19: Unknown intrinsic function:  FOO \nTreated as if "
            "user-defined");
  EXPECT_TRUE(entry("FOO")->ext && entry("FOO")->dex);
  EXPECT_FALSE(entry("FOO")->int_);
  EXPECT_NE(hashtab[foo.value.int_val].glob, nullptr);

  // A dummy procedure has no global entry of its own.
  Token d = name("DPROC");
  // Must come before decl_external, which has to see that the name is a dummy: the actual
  // procedure is the caller's choice.
  decl_dummy(d);
  decl_external(d);
  EXPECT_EQ(hashtab[d.value.int_val].glob, nullptr);
  EXPECT_EQ(entry("DPROC")->info.toks, nullptr);
}

TEST_F(DeclTest, ProgramUnitsAndReturn) {
  Token f = name("F", 1, 24);
  Token dx = value_of("X", 1, 26);
  Token dl = list_of({&dx});
  decl_module(T_UNDF, f, &dl);
  decl_dummy(dx);
  // Returns the slot of the module's name, the handle that check_return and decl_entry take.
  int module = mark_current_module(f);
  EXPECT_EQ(module, f.value.int_val);
  LocalEntry* e = entry("F");
  EXPECT_TRUE(e->ent && e->cumd);
  // Inside its own body the function name is a variable that receives the result, while the global
  // entry below has class C_SUBPROG.
  EXPECT_EQ(e->class_, C_VAR);
  ASSERT_NE(e->info.toks, nullptr);
  EXPECT_EQ(e->info.toks->tokens, &dx);
  EXPECT_TRUE(entry("X")->arg);
  EXPECT_NE(hashtab[module].glob, nullptr);
  EXPECT_EQ(hashtab[module].glob->class_, C_SUBPROG);

  Token ret{};
  ret.token_class = tok_RETURN;
  ret.line_no = 3;
  ret.col_no = 7;
  check_return(module, ret);
  // The warning is not held back the second time: two RETURN statements give two messages.
  check_return(module, ret);
  EXPECT_EQ(output(),
            "\nWarning near line 3 col 7: F not set when RETURN encountered"
            "\nWarning near line 3 col 7: F not set when RETURN encountered");
  Token g = name("G", 4, 13);
  decl_entry(g, nullptr, module);
  EXPECT_TRUE(entry("G")->ent);
  // With F set, the complaint moves to G: the entry points are checked one by one, and setting F
  // does not count for G.
  note_set(value_of("F"));
  check_return(module, ret);
  EXPECT_EQ(output(), "\nWarning near line 3 col 7: G not set when RETURN encountered");

  // A main program: RETURN is an error, END is not, ENTRY has no column.
  reset_local_tables();
  Token p = name("P");
  decl_module(T_PROG, p, nullptr);
  module = mark_current_module(p);
  EXPECT_TRUE(entry("P")->u);
  check_return(module, ret);
  Token end{};
  end.token_class = tok_END;
  end.line_no = 9;
  check_return(module, end);
  Token en = name("E", 5, 13);
  decl_entry(en, nullptr, module);
  EXPECT_EQ(output(),
            "\nError near line 3 col 7: You cannot have a RETURN statement here!"
            "\nError near line 5: You cannot have an entry statement here");
  // The refused ENTRY leaves no local entry behind.
  EXPECT_EQ(entry("E"), nullptr);
  // With -1 for the module, RETURN is refused just as in a main program.
  check_return(-1, ret);
  EXPECT_EQ(output(), "\nError near line 3 col 7: You cannot have a RETURN statement here!");

  // A subroutine never complains; ENTRY there defines another subroutine.
  reset_local_tables();
  // Turned on before decl_module so that the subroutine gets the lbmd flag; SetUp turns it off
  // again for the next test.
  library = 1;
  Token s = name("S");
  decl_module(T_SUBR, s, nullptr);
  module = mark_current_module(s);
  EXPECT_TRUE(entry("S")->lbmd);
  check_return(module, ret);
  Token se = name("SE");
  decl_entry(se, nullptr, module);
  EXPECT_EQ(entry("SE")->type, T_SUBR);
  EXPECT_EQ(hashtab[se.value.int_val].glob->type, T_SUBR);
  EXPECT_EQ(output(), "");
}

TEST_F(DeclTest, ImplicitRanges) {
  // Both ends belong to the range: D, E and F change, and G keeps its default, real.
  EXPECT_TRUE(set_implicit_range(T_DBLE, 'D', 'F'));
  EXPECT_EQ(implicit_type['D' - 'A'], T_DBLE);
  EXPECT_EQ(implicit_type['F' - 'A'], T_DBLE);
  EXPECT_EQ(implicit_type['G' - 'A'], T_REAL);
  // A range out of order changes nothing; the statement action reports it.
  EXPECT_FALSE(set_implicit_range(T_REAL, 'Z', 'A'));
  EXPECT_EQ(implicit_type['I' - 'A'], T_INTG);
  EXPECT_EQ(implicit_type['Z' - 'A'], T_REAL);
  EXPECT_EQ(output(), "");
}

TEST_F(DeclTest, StatementFunctions) {
  Token sf = name("SF", 2, 7);
  Token d1 = value_of("A"), d2 = value_of("B"), d3 = value_of("I");
  Token dl = list_of({&d1, &d2, &d3});
  // Turns the chain round in place, which is why dl begins with d1 afterwards although list_of had
  // put d3 at its head.
  decl_stmt_fun(sf, &dl);
  LocalEntry* e = entry("SF");
  EXPECT_EQ(e->class_, C_STMTFUN);
  EXPECT_TRUE(e->ext);
  EXPECT_EQ(dl.next_in_list, &d1) << "the dummies stand in source order";
  EXPECT_EQ(e->info.toks->tokens, &d1);

  Token call = name("SF", 5, 11);
  // Under the default types X is real like dummy A, but K is integer where dummy B is real. The
  // missing third argument shows up in the count error alone.
  Token a1 = value_of("X", 5, 14), a2 = value_of("K", 5, 16);
  Token al = list_of({&a1, &a2});
  note_func_ref(call, &al);
  // One count error at the name, one type error at the second argument only.
  EXPECT_EQ(output(),
            "\nError near line 5 col 11: function invoked with incorrect number of arguments"
            "\nError near line 5 col 16: function argument is of incorrect datatype");
  // The faulty reference still counts as a use and an invocation.
  EXPECT_TRUE(e->u && e->invf);
  // note_func_ref puts the argument chain in source order too.
  EXPECT_EQ(al.next_in_list, &a1);

  note_use(value_of("Y"));
  EXPECT_TRUE(entry("Y")->ubs);
  Token p = name("P");
  Token one{};
  one.token_class = T_INTG;
  one.token_subclass = EXPR_CONST | EXPR_LITERAL;
  one.value.int_val = 1;
  decl_parameter(p, one);
  note_use(value_of("P"));
  // Takes back the ubs mark of Y but leaves u: Y is still used, just no longer reported as used
  // before it was set.
  forget_use_before_set(sf);
  EXPECT_FALSE(entry("Y")->ubs);
  EXPECT_TRUE(entry("Y")->u);
}

// A definition over a name taken for an intrinsic leaves no intrinsic flag beside
// the definition's chain: later references are checked against the definition.
TEST_F(DeclTest, StatementFunctionOverIntrinsic) {
  Token ref = name("CMPLX", 1, 11);
  Token x = value_of("X", 1, 17);
  Token rl = list_of({&x});
  // The reference comes first and makes CMPLX an intrinsic, the state the definition below has to
  // undo.
  note_func_ref(ref, &rl);
  LocalEntry* e = entry("CMPLX");
  ASSERT_TRUE(e->int_);

  Token def = name("CMPLX", 2, 7);
  Token d1 = value_of("A"), d2 = value_of("B");
  Token dl = list_of({&d1, &d2});
  decl_stmt_fun(def, &dl);
  EXPECT_FALSE(e->int_);
  EXPECT_EQ(e->class_, C_STMTFUN);
  EXPECT_EQ(e->info.toks->tokens, &d1);
  EXPECT_EQ(output(), "");

  Token call = name("CMPLX", 3, 11);
  // Empty parentheses, not a missing list: 0 arguments against 2 dummies give the count error.
  Token empty = list_of({});
  note_func_ref(call, &empty);
  EXPECT_EQ(output(),
            "\nError near line 3 col 11: function invoked with incorrect number of arguments");

  // Declared INTRINSIC, the name cannot be defined as well.
  Token decl = name("SIN", 4, 17);
  decl_intrinsic(decl);
  Token sin_def = name("SIN", 5, 7);
  Token d3 = value_of("A");
  Token sl = list_of({&d3});
  decl_stmt_fun(sin_def, &sl);
  EXPECT_EQ(output(),
            "\nError near line 5 col 7: Cannot declare same subprogram both intrinsic and external: SIN");
  // The message does not stop the definition, which replaces the intrinsic declaration all the
  // same.
  EXPECT_FALSE(entry("SIN")->int_);
  EXPECT_EQ(entry("SIN")->class_, C_STMTFUN);
}

TEST_F(DeclTest, UsesAndSets) {
  Token n = name("N", 3, 12);
  note_param_use(n);
  // Two uses give one message. N has the par flag afterwards although no PARAMETER statement named
  // it.
  note_param_use(n);
  EXPECT_EQ(output(), "\nError near line 3 col 12: must be a parameter");
  EXPECT_TRUE(entry("N")->par && entry("N")->u && entry("N")->ubs);

  Token k = value_of("K");
  // An implied DO variable is set and used in one step, and the set counts as the earlier, so ubs
  // stays clear.
  note_implied_do_var(k);
  EXPECT_TRUE(entry("K")->s && entry("K")->u && entry("K")->asg);
  EXPECT_FALSE(entry("K")->ubs);

  Token x = value_of("X", 4, 19);
  // X is real by default and draws the error; IV below begins with I, is integer and passes.
  note_assign_target(x);
  Token iv = value_of("IV", 5, 12);
  note_assign_target(iv);
  // IV was given its label before this use, so ubs stays clear. Y below has had none: it draws the
  // type error and is marked ubs as well.
  note_goto_var(iv);
  Token y = value_of("Y", 6, 12);
  note_goto_var(y);
  EXPECT_EQ(output(),
            "\nError near line 4 col 19: Variable must be an integer:  X"
            "\nError near line 6 col 12: Variable must be an integer:  Y");
  EXPECT_TRUE(entry("IV")->s && entry("IV")->u);
  EXPECT_FALSE(entry("IV")->asg || entry("IV")->ubs);
  EXPECT_TRUE(entry("Y")->ubs);
}

TEST_F(DeclTest, CallsAndReferences) {
  set_input_file_name("prog.for");
  // EXTERNAL then CALL: the call empties the untyped entry's occurrences.
  Token f = name("F", 2);
  decl_external(f);
  Token f3 = name("F", 3, 12);
  Token arg = value_of("X", 3, 14);
  Token al = list_of({&arg});
  note_call(f3, &al);
  LocalEntry* e = entry("F");
  EXPECT_EQ(e->type, T_SUBR);
  EXPECT_TRUE(e->u && e->ext);
  EXPECT_FALSE(e->invf);
  ASSERT_NE(e->info.toks, nullptr);
  EXPECT_EQ(e->info.toks->line, 3);
  EXPECT_EQ(e->info.toks->tokens, &arg);
  EXPECT_EQ(e->info.toks->next, nullptr);

  // A function reference to a user function records the list.
  Token g = name("G", 4, 11);
  Token gl = list_of({});
  note_func_ref(g, &gl);
  EXPECT_EQ(entry("G")->class_, C_SUBPROG);
  EXPECT_TRUE(entry("G")->ext && entry("G")->invf && entry("G")->u);
  EXPECT_NE(hashtab[g.value.int_val].glob, nullptr);
  EXPECT_NE(entry("G")->info.toks, nullptr);
  // A null list is recorded with null tokens, and new records go in at the head of the chain, so
  // info.toks is the latest.
  note_func_ref(g, nullptr);
  EXPECT_EQ(entry("G")->info.toks->tokens, nullptr);

  // An intrinsic reference is checked, not recorded.
  Token s = name("SQRT", 5, 11);
  Token sx = value_of("X", 5, 16);
  Token sl = list_of({&sx});
  note_func_ref(s, &sl);
  EXPECT_TRUE(entry("SQRT")->int_);
  EXPECT_EQ(entry("SQRT")->info.intrins_info, lookup_intrinsic("SQRT"));
  // An intrinsic gets no global entry, unlike the user function G above.
  EXPECT_EQ(hashtab[s.value.int_val].glob, nullptr);
  EXPECT_EQ(output(), "");

  // Passing subprogram names: a header with flag arg; variables become set.
  Token gp = value_of("G");
  note_func_arg(gp);
  EXPECT_TRUE(entry("G")->info.toks->arg);
  Token v = value_of("V");
  // An argument of a function counts as a use alone. A passed name, below, also counts as set,
  // because the callee may change it, but asg stays clear since no assignment was seen.
  note_func_arg(v);
  EXPECT_TRUE(entry("V")->u);
  EXPECT_FALSE(entry("V")->s);
  note_passed_name(v);
  EXPECT_TRUE(entry("V")->s);
  EXPECT_FALSE(entry("V")->asg);
}

TEST_F(DeclTest, IntrinsicNamedInCallsKeepsItsRow) {
  Token sn = name("SIN");
  decl_intrinsic(sn);
  // Passed to a subroutine, then referenced: the row must still be there.
  Token passed = value_of("SIN");
  note_passed_name(passed);
  // Recording an occurrence here, as is done for G in the test above, would put a header where the
  // row is kept.
  EXPECT_EQ(entry("SIN")->info.intrins_info, lookup_intrinsic("SIN"));
  Token ref = name("SIN", 3, 11);
  Token x = value_of("X", 3, 15);
  Token xl = list_of({&x});
  note_func_ref(ref, &xl);
  EXPECT_EQ(entry("SIN")->info.intrins_info, lookup_intrinsic("SIN"));
  // CALL of a name declared INTRINSIC is checked against its row.
  Token c = name("SIN", 4, 12);
  // The name is still intrinsic, so the call makes no global entry for it.
  note_call(c, &xl);
  EXPECT_EQ(entry("SIN")->info.intrins_info, lookup_intrinsic("SIN"));
  EXPECT_EQ(hashtab[c.value.int_val].glob, nullptr);
  // A named constant called as a subroutine leaves no stray occurrence chain.
  Token n = name("N");
  Token three{};
  three.token_class = T_INTG;
  three.token_subclass = EXPR_CONST | EXPR_LITERAL;
  three.value.int_val = 3;
  decl_parameter(n, three);
  Token cn = name("N", 5, 12);
  note_call(cn, nullptr);
  ASSERT_NE(entry("N")->info.toks, nullptr);
  // Before the call info held the value 3. The new record must not link to that as if it were an
  // older record.
  EXPECT_EQ(entry("N")->info.toks->next, nullptr);
}

TEST_F(DeclTest, SubscriptCounts) {
  Token a = name("A");
  decl_dims(a, dims(2, 100));
  Token i = value_of("I"), j = value_of("J");
  Token two = list_of({&i, &j});
  two.line_no = 7;
  two.col_no = 14;
  check_subscript_count(a, &two);
  EXPECT_EQ(output(), "");
  Token one = list_of({&i});
  one.line_no = 8;
  one.col_no = 14;
  check_subscript_count(a, &one);
  EXPECT_EQ(output(), "\nError near line 8 col 14: array A referenced with wrong no. of subscripts");
  // A name the parser never entered: an internal inconsistency, reported and mended.
  Token u = name("UNSEEN");
  ::testing::internal::CaptureStderr();
  // This message goes to stderr, not to output_stream, so it needs its own capture and output()
  // stays empty. The missing entry is made on the way.
  check_subscript_count(u, &one);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nOops -- undeclared variable UNSEEN has dim info");
  EXPECT_NE(entry("UNSEEN"), nullptr);
  EXPECT_EQ(output(), "");
}

TEST_F(DeclTest, SaveOfACommonBlock) {
  Token blk = name("BLK", 2, 14);
  // The null list stands for SAVE: the block gets its entries and flags but no occurrence record.
  decl_common_block(blk, nullptr);
  LocalEntry* block = hashtab[blk.value.int_val].Cloc;
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->class_, C_COMMON);
  EXPECT_TRUE(block->s && block->u);
  EXPECT_EQ(block->info.toks, nullptr) << "SAVE /BLK/ records no declaration";
  EXPECT_NE(hashtab[blk.value.int_val].Cglob, nullptr);
  Token v = value_of("V");
  Token list = list_of({&v});
  decl_common_block(blk, &list);
  decl_common_block(blk, &list);
  ASSERT_NE(block->info.toks, nullptr);
  EXPECT_NE(block->info.toks->next, nullptr);
  // Two calls with a list give two records; the SAVE call added none.
  EXPECT_EQ(block->info.toks->next->next, nullptr);
  // Three calls for the same block share one global entry.
  EXPECT_EQ(glob_symtab_top, 1u);
}

}  // namespace
