// The symbol tables: hash values and probing, the two ends of the name space, the
// capacity failures, the per-module reset and implicit typing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/options.h"
#include "symtab/symtab.h"

namespace {

// A fresh run: no globals, empty name space, default implicit types.
void fresh_tables() {
  sixchar = 0;
  // The count of globals goes to zero before reset_local_tables runs, because that reset enters
  // every global still counted back into the hash table. In the other order names from the
  // previous test would survive.
  glob_symtab_top = 0;
  reset_global_names();
  reset_local_tables();
}

// The tables are process-wide, so each test both starts from and leaves behind an empty state.
// TearDown also undoes sixchar when a test fails an ASSERT before restoring it.
class SymtabTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh_tables(); }
  void TearDown() override { fresh_tables(); }
};

TEST_F(SymtabTest, HashValuesOfKnownNames) {
  if (!CLASSIC_CAPACITIES) GTEST_SKIP() << "quotes the classic hash table size";
  // A name is packed four characters to a word, the first in the high byte, with zeros after a
  // short name. X gives 0x58000000, and that modulo 798 is 46; ABC gives 0x41424300, which lands
  // in slot 780.
  struct Case {
    const char* name;
    uint32_t slot;
  } cases[] = {
      {"ABC", 780},
      {"X", 46},
      {"ABCD", 0x41424344u % 798},
      // Groups of four are XORed: ABCDE is ABCD ^ E000.
      {"ABCDE", (0x41424344u ^ 0x45000000u) % 798},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_hash(c.name) % HASHSZ, c.slot) << "name " << c.name;
    // With sixchar off both hashes must agree, even for the five-letter name; they part only when
    // the setting is on.
    EXPECT_EQ(plain_hash(c.name) % HASHSZ, c.slot) << "name " << c.name;
  }
  EXPECT_EQ(slot_for_name("ABC"), 780);
  EXPECT_EQ(slot_for_name("X"), 46);
  // Probing steps the full 32-bit hash, not the slot number, and lets it wrap. With 798 slots,
  // 0xFFFFFFFF is slot 423 and its successor is slot 0, not 424, so any code that repeats the
  // probing has to carry the unreduced hash along.
  EXPECT_EQ(next_probe(0xFFFFFFFFu), 0u);
}

TEST_F(SymtabTest, SlotForNameFindsAndCreates) {
  int a = slot_for_name("ALPHA");
  EXPECT_STREQ(hashtab[a].name, "ALPHA");
  EXPECT_EQ(hashtab[a].loc, nullptr);
  EXPECT_EQ(hashtab[a].glob, nullptr);
  EXPECT_EQ(hashtab[a].Cloc, nullptr);
  EXPECT_EQ(hashtab[a].Cglob, nullptr);
  uint32_t used = loc_str_top;
  // Five letters and the terminator, counted from an empty local end.
  EXPECT_EQ(used, 6u);
  EXPECT_EQ(slot_for_name("ALPHA"), a);
  EXPECT_EQ(loc_str_top, used) << "a known name is not stored again";
  EXPECT_EQ(lookup_slot("ALPHA"), a);
  // lookup_slot reports an unknown name as -1, where slot_for_name would enter it.
  EXPECT_EQ(lookup_slot("BETA"), -1);
  EXPECT_STREQ(slot_name(a), "ALPHA");
}

TEST_F(SymtabTest, CollidingNamesProbeToTheNextSlot) {
  if (!CLASSIC_CAPACITIES) GTEST_SKIP() << "quotes the classic hash table size";
  // Find a two-letter name whose home slot is that of X.
  std::string first = "X", second;
  uint32_t home = name_hash("X") % HASHSZ;
  // With 798 slots the search stops at EL: 0x454C0000 modulo 798 is 46, the same as X. The
  // emptiness test in both loop conditions ends them together at the first hit.
  for (char c1 = 'A'; c1 <= 'Z' && second.empty(); c1++)
    for (char c2 = 'A'; c2 <= 'Z' && second.empty(); c2++) {
      char name[3] = {c1, c2, 0};
      if (name_hash(name) % HASHSZ == home) second = name;
    }
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(slot_for_name(first.c_str()), static_cast<int>(home));
  EXPECT_EQ(slot_for_name(second.c_str()), static_cast<int>((home + 1) % HASHSZ));
  // The second name must not have displaced the first: X is still found at its home slot.
  EXPECT_EQ(slot_for_name(first.c_str()), static_cast<int>(home));
}

TEST_F(SymtabTest, SixcharHashesAlikeButKeepsNamesApart) {
  sixchar = 1;
  // The two names agree in their first six characters, so under sixchar name_hash cannot tell them
  // apart, while plain_hash ignores the setting.
  EXPECT_EQ(name_hash("ABCDEFGH"), name_hash("ABCDEFXY"));
  EXPECT_NE(plain_hash("ABCDEFGH"), plain_hash("ABCDEFXY"));
  int a = slot_for_name("ABCDEFGH");
  int b = slot_for_name("ABCDEFXY");
  EXPECT_NE(a, b);
  // Slots are matched on the whole name, so the second name is a collision and not a hit. It goes
  // exactly one further because the table is otherwise empty.
  EXPECT_EQ(static_cast<uint32_t>(b), (static_cast<uint32_t>(a) + 1) % HASHSZ);
  sixchar = 0;
  EXPECT_NE(name_hash("ABCDEFGH"), name_hash("ABCDEFXY"));
}

TEST_F(SymtabTest, VariableAndCommonBlockShareOneSlot) {
  int slot = slot_for_name("BLK");
  // The class passed in picks the pointer that is set: C_COMMON entries hang on Cloc and Cglob,
  // the others on loc and glob. That is how one name can be a variable and a common block at once.
  LocalEntry* var = add_local_entry(slot, T_UNDF, C_VAR);
  LocalEntry* block = add_local_entry(slot, T_COMM, C_COMMON);
  EXPECT_EQ(hashtab[slot].loc, var);
  EXPECT_EQ(hashtab[slot].Cloc, block);
  EXPECT_NE(var, block);
  // The addresses are compared, not the text: a local entry shares the slot's string, unlike the
  // global entry below.
  EXPECT_EQ(var->name, hashtab[slot].name);
  // A new entry is linked to itself, a ring of one, so a walk along equiv_next ends where it began
  // and not at a null.
  EXPECT_EQ(var->equiv_next, var);
  GlobalEntry* gblock = add_global_entry(slot, T_COMM, C_COMMON);
  EXPECT_EQ(hashtab[slot].Cglob, gblock);
  EXPECT_EQ(hashtab[slot].glob, nullptr);
  EXPECT_STREQ(gblock->name, "BLK");
  EXPECT_NE(gblock->name, hashtab[slot].name) << "a global keeps its own copy";
  // Global names grow down from the top of strspace; BLK and its terminator take the last four
  // bytes.
  EXPECT_EQ(gblock->name, &strspace[STRSPACESZ - 4]);
}

TEST_F(SymtabTest, NameSpaceEndsMayMeet) {
  // All but 10 characters of local names and 10 of global: exactly full.
  constexpr uint32_t meet = STRSPACESZ - 10;
  // One character less than the target, since the terminator is stored too. The nine letters of
  // the global name likewise fill ten bytes.
  std::string local(meet - 1, 'L');
  store_local_name(local.c_str());
  store_global_name("GGGGGGGGG");
  EXPECT_EQ(loc_str_top, meet);
  EXPECT_EQ(glob_str_top, meet);
  EXPECT_STREQ(&strspace[meet], "GGGGGGGGG");
  // Even an empty name needs a byte for its terminator, so it fails when the ends have met.
  // EXPECT_EXIT runs the call in a child process, so the exit leaves the tables here as they were
  // for the next check.
  EXPECT_EXIT(store_local_name(""), ::testing::ExitedWithCode(1), "\noops: out of stringspace\n");
  EXPECT_EXIT(store_global_name(""), ::testing::ExitedWithCode(1),
              "\noops: out of global stringspace.\n");
}

TEST_F(SymtabTest, NameSpaceOverflowFromEitherEnd) {
  // With its terminator this name fills STRSPACESZ - 1 bytes. One byte stays free, and the name A
  // needs two.
  std::string big(STRSPACESZ - 2, 'N');
  store_local_name(big.c_str());  // all but one character
  EXPECT_EXIT(store_global_name("A"), ::testing::ExitedWithCode(1),
              "oops: out of global stringspace");
  fresh_tables();
  store_global_name(big.c_str());
  EXPECT_EQ(glob_str_top, 1u);
  EXPECT_EXIT(store_local_name("A"), ::testing::ExitedWithCode(1), "oops: out of stringspace");
}

TEST_F(SymtabTest, EntryTablesOverflow) {
  int slot = slot_for_name("V");
  // Adding to the same slot again still uses up a new record each time, so one name is enough to
  // fill the table.
  for (int i = 0; i < LOCSYMTABSZ; i++) add_local_entry(slot, T_UNDF, C_VAR);
  EXPECT_EXIT(add_local_entry(slot, T_UNDF, C_VAR), ::testing::ExitedWithCode(1),
              "\nOops! out of space in local symbol table.\n");
  for (int i = 0; i < GLOBSYMTABSZ; i++) add_global_entry(slot, T_UNDF, C_SUBPROG);
  EXPECT_EXIT(add_global_entry(slot, T_UNDF, C_SUBPROG), ::testing::ExitedWithCode(1),
              "\nOops! out of space in global symbol table.\n");
}

TEST_F(SymtabTest, ResetKeepsOnlyGlobalNames) {
  int sub = slot_for_name("SUBA");
  int blk = slot_for_name("BLK");
  slot_for_name("LOCALV");
  add_local_entry(sub, T_UNDF, C_VAR);
  add_global_entry(sub, T_SUBR, C_SUBPROG);
  add_global_entry(blk, T_COMM, C_COMMON);
  // Moves the pool top off zero, so that the check after the reset has something to prove.
  take_pool_token();
  implicit_type[0] = T_LOGL;
  reset_local_tables();

  EXPECT_EQ(loc_symtab_top, 0u);
  EXPECT_EQ(loc_str_top, 0u);
  EXPECT_EQ(token_pool_top, 0u);
  EXPECT_EQ(implicit_type[0], T_REAL);
  EXPECT_EQ(lookup_slot("LOCALV"), -1);
  int s2 = lookup_slot("SUBA");
  ASSERT_GE(s2, 0);
  EXPECT_EQ(hashtab[s2].glob, &glob_symtab[0]);
  EXPECT_EQ(hashtab[s2].loc, nullptr);
  // The slot's name first pointed into the local end of strspace, which the reset hands out again.
  // It has to be moved to the global's own copy, or the next local name stored would overwrite it.
  EXPECT_EQ(hashtab[s2].name, glob_symtab[0].name) << "the slot names the global's text";
  EXPECT_GE(hashtab[s2].name, &strspace[glob_str_top]);
  int b2 = lookup_slot("BLK");
  ASSERT_GE(b2, 0);
  EXPECT_EQ(hashtab[b2].Cglob, &glob_symtab[1]);
  EXPECT_EQ(hashtab[b2].glob, nullptr);
  // A name in both roles: one slot holds both globals.
  int both = slot_for_name("BOTH");
  add_global_entry(both, T_SUBR, C_SUBPROG);
  add_global_entry(both, T_COMM, C_COMMON);
  reset_local_tables();
  int b3 = lookup_slot("BOTH");
  ASSERT_GE(b3, 0);
  // SUBA and BLK took records 0 and 1, so the two roles of BOTH are records 2 and 3.
  EXPECT_EQ(hashtab[b3].glob, &glob_symtab[2]);
  EXPECT_EQ(hashtab[b3].Cglob, &glob_symtab[3]);
}

// Names whose home slot is that of X, so that they collide with it and each other.
std::vector<std::string> names_at_home_of_x(size_t count) {
  // X itself counts towards the requested number. The result can be shorter than asked if the
  // names run out, so callers check its size.
  std::vector<std::string> found = {"X"};
  uint32_t home = name_hash("X") % HASHSZ;
  // Names of three letters, then four: a large table needs the longer ones.
  for (int length = 3; length <= 4 && found.size() < count; length++)
    for (long k = 0, total = length == 3 ? 26L * 26 * 26 : 26L * 26 * 26 * 26;
         k < total && found.size() < count; k++) {
      char name[5] = {};
      // Writes k in base 26 from the last letter backwards: for length 3, k = 28 gives C, then B,
      // then A, which is ABC.
      for (long i = length - 1, rest = k; i >= 0; i--, rest /= 26) name[i] = char('A' + rest % 26);
      if (name_hash(name) % HASHSZ == home) found.push_back(name);
    }
  return found;
}

// After a reset the table holds what entering the globals alone into an empty table,
// in the order of the global table, gives: every other slot free.
void expect_globals_alone(const char* when) {
  // A model of the table, built independently by replaying the probing, which is then compared
  // slot by slot with the real one.
  std::vector<const char*> want(HASHSZ, nullptr);
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    uint32_t h = name_hash(glob_symtab[i].name);
    // An equal name ends the probing as well as a free slot does, because a subprogram and a
    // common block of the same name are two global records in one slot.
    while (want[h % HASHSZ] != nullptr && std::strcmp(want[h % HASHSZ], glob_symtab[i].name) != 0)
      h = next_probe(h);
    want[h % HASHSZ] = glob_symtab[i].name;
  }
  for (int slot = 0; slot < HASHSZ; slot++) {
    const HashSlot& got = hashtab[slot];
    if (want[slot] == nullptr) {
      EXPECT_EQ(got.name, nullptr) << when << ": slot " << slot;
      continue;
    }
    ASSERT_NE(got.name, nullptr) << when << ": slot " << slot << " should hold " << want[slot];
    EXPECT_STREQ(got.name, want[slot]) << when << ": slot " << slot;
    EXPECT_EQ(got.loc, nullptr) << when << ": slot " << slot;
    EXPECT_EQ(got.Cloc, nullptr) << when << ": slot " << slot;
    // Either pointer may be null, but one that is set must belong to the name in this slot.
    for (const GlobalEntry* g : {got.glob, got.Cglob}) {
      if (g != nullptr) {
        EXPECT_STREQ(g->name, want[slot]) << when << ": slot " << slot;
      }
    }
  }
  // The records of the slots named since the last reset are given back: the pool
  // holds one record for each slot of a global, however many modules went before.
  uint32_t held = 0;
  for (const char* name : want) held += name != nullptr;
  EXPECT_EQ(hashtab.records_used, held) << when;
}

TEST_F(SymtabTest, ResetPlacesGlobalsAsIfEnteredAlone) {
  std::vector<std::string> n = names_at_home_of_x(5);
  ASSERT_EQ(n.size(), 5u);
  // Module 1: a local takes the home slot, so the new global goes one further.
  add_local_entry(slot_for_name(n[0].c_str()), T_UNDF, C_VAR);
  // n[0] holds the home slot, so this global sits one past it until the reset removes the local
  // and lets it move back.
  int g1 = slot_for_name(n[1].c_str());
  add_local_entry(g1, T_SUBR, C_SUBPROG);
  add_global_entry(g1, T_SUBR, C_SUBPROG);
  reset_local_tables();
  expect_globals_alone("after module 1");
  EXPECT_EQ(lookup_slot(n[1].c_str()), static_cast<int>(name_hash("X") % HASHSZ));
  // Module 2: locals on the global's slot and past it, a second global behind them,
  // and the first global used as a common block name as well.
  int again = slot_for_name(n[1].c_str());
  add_local_entry(again, T_UNDF, C_VAR);
  add_local_entry(again, T_COMM, C_COMMON);
  add_global_entry(again, T_COMM, C_COMMON);
  // The two locals take the next two slots and push n[4] three past home. After the reset it must
  // sit directly behind n[1]; left where it was, a lookup would stop at the freed slot before
  // reaching it.
  add_local_entry(slot_for_name(n[2].c_str()), T_UNDF, C_VAR);
  add_local_entry(slot_for_name(n[3].c_str()), T_UNDF, C_VAR);
  add_global_entry(slot_for_name(n[4].c_str()), T_SUBR, C_SUBPROG);
  reset_local_tables();
  expect_globals_alone("after module 2");
  ASSERT_GE(lookup_slot(n[1].c_str()), 0);
  // Record 0 is n[1] as a subprogram and record 1 the same name as a common block, which makes
  // n[4] record 2.
  EXPECT_EQ(hashtab[lookup_slot(n[1].c_str())].Cglob, &glob_symtab[1]);
  EXPECT_EQ(hashtab[lookup_slot(n[4].c_str())].glob, &glob_symtab[2]);
  // A module without globals leaves the layout as it was.
  add_local_entry(slot_for_name("LOCALV"), T_UNDF, C_VAR);
  reset_local_tables();
  expect_globals_alone("after module 3");
  // The hash changes with the six-character setting: the globals are placed again.
  add_global_entry(slot_for_name("LONGNAMEA"), T_SUBR, C_SUBPROG);
  // The setting changes after the name was entered under the full hash, so the reset cannot rely
  // on the positions it already has.
  sixchar = 1;
  reset_local_tables();
  expect_globals_alone("after the six-character setting changed");
  sixchar = 0;
  reset_local_tables();
  expect_globals_alone("after it changed back");
  // A new run empties the table, the slots of the settled globals included.
  add_local_entry(slot_for_name("LOCALW"), T_UNDF, C_VAR);
  fresh_tables();
  expect_globals_alone("after a new run began");
}

TEST_F(SymtabTest, DefaultImplicitTypes) {
  for (char c = 'A'; c <= 'Z'; c++) {
    int want = (c >= 'I' && c <= 'N') ? T_INTG : T_REAL;
    EXPECT_EQ(implicit_type[c - 'A'], want) << "letter " << c;
  }
}

TEST_F(SymtabTest, EffectiveType) {
  struct Case {
    const char* name;
    int type, cls;
    // Matters for a subprogram of undefined type: without invf it counts as a subroutine, with it
    // the first letter decides, so KFUN is integer. A declared type wins in either case, as DFUN
    // shows. The name %MAIN begins with no letter and still has to come out real.
    bool invf;
    int want;
  } cases[] = {
      {"X", T_UNDF, C_VAR, false, T_REAL},
      {"I", T_UNDF, C_VAR, false, T_INTG},
      {"NUM", T_UNDF, C_VAR, false, T_INTG},
      {"ONE", T_UNDF, C_VAR, false, T_REAL},
      {"Q", T_LOGL, C_VAR, false, T_LOGL},
      {"SUB", T_UNDF, C_SUBPROG, false, T_SUBR},
      {"KFUN", T_UNDF, C_SUBPROG, true, T_INTG},
      {"DFUN", T_DBLE, C_SUBPROG, false, T_DBLE},
      {"%MAIN", T_UNDF, C_VAR, false, T_REAL},
      {"SF", T_UNDF, C_STMTFUN, false, T_REAL},
  };
  for (const Case& c : cases) {
    LocalEntry* entry = add_local_entry(slot_for_name(c.name), c.type, c.cls);
    entry->invf = c.invf;
    EXPECT_EQ(effective_type(entry), c.want) << "name " << c.name;
  }
  // The entry for X already exists, so this shows that the type is worked out at each call from
  // the current letter table and not fixed when the entry is made.
  implicit_type['X' - 'A'] = T_CHAR;
  EXPECT_EQ(effective_type(hashtab[lookup_slot("X")].loc), T_CHAR);
  GlobalEntry* g = add_global_entry(slot_for_name("GSUB"), T_UNDF, C_SUBPROG);
  EXPECT_EQ(effective_type(g), T_SUBR);
  g->invf = 1;
  EXPECT_EQ(effective_type(g), T_REAL);
}

TEST_F(SymtabTest, PoolAndLists) {
  Token* t[3];
  for (Token*& p : t) {
    p = take_pool_token();
    ASSERT_NE(p, nullptr);
    // The list functions run until a null link, so each token is given one before the chain is
    // built.
    p->next_in_list = nullptr;
  }
  t[0]->next_in_list = t[1];
  t[1]->next_in_list = t[2];
  EXPECT_EQ(count_list(t[0]), 3);
  EXPECT_EQ(count_list(nullptr), 0);
  // The same tokens are relinked in place, so t[0] is now the tail and the old head no longer
  // reaches the others.
  Token* head = reverse_list(t[0]);
  EXPECT_EQ(head, t[2]);
  EXPECT_EQ(t[2]->next_in_list, t[1]);
  EXPECT_EQ(t[1]->next_in_list, t[0]);
  EXPECT_EQ(t[0]->next_in_list, nullptr);
  EXPECT_EQ(reverse_list(nullptr), nullptr);
  while (token_pool_top < TOKENSPACESZ) ASSERT_NE(take_pool_token(), nullptr);
  // An exhausted pool returns null and leaves the failure to the caller, unlike the name space and
  // the entry tables, which end the program.
  EXPECT_EQ(take_pool_token(), nullptr);
}

TEST_F(SymtabTest, OccurrenceRecords) {
  set_input_file_name("main.for");
  EXPECT_STREQ(src.top_file_name, "main.for");
  LocalEntry* entry = add_local_entry(slot_for_name("F"), T_UNDF, C_SUBPROG);
  Token name{};
  name.line_no = 12;
  Token list{}, arg{};
  // The list argument is a head whose next_in_list is the first real token; the record keeps a
  // pointer to that token, not a copy.
  list.next_in_list = &arg;
  add_occurrence(entry, name, &list);
  name.line_no = 15;
  add_occurrence(entry, name, nullptr);
  OccurrenceRecord* newest = entry->info.toks;
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->line, 15);
  EXPECT_EQ(newest->tokens, nullptr);
  EXPECT_STREQ(newest->file, "main.for");
  ASSERT_NE(newest->next, nullptr);
  EXPECT_EQ(newest->next->tokens, &arg);
  EXPECT_EQ(newest->next->line, 12);
  EXPECT_EQ(newest->next->next, nullptr);
  EXPECT_FALSE(newest->ext || newest->arg);
}

// Needs no fixture, as it only reads tables indexed by the type and class codes. Their rows must
// stay in step with those codes.
TEST(SymtabCodes, NamesAndSizes) {
  EXPECT_STREQ(type_name[T_UNDF], "undf");
  EXPECT_STREQ(type_name[T_HOLL], "holl");
  EXPECT_STREQ(type_name[T_LABL], "labl");
  EXPECT_EQ(type_size[T_DBLE], 8);
  EXPECT_EQ(type_size[T_CHAR], 1);
  EXPECT_STREQ(class_name[C_VAR], "");
  EXPECT_STREQ(class_name[C_STMTFUN], "stmt fun");
}

}  // namespace
