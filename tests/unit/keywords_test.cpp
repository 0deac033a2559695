// Keyword table and hash invariants, the start-up clash check, and the context rules
// that decide whether a word is a keyword.
#include <gtest/gtest.h>

#include <cstring>

#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "base/terminals.h"
#include "symtab/symtab.h"

// Counting occupied slots and then finding each row through its own slot together show that the
// table holds every keyword exactly once and that no two keywords share a slot.
TEST(KeywordHash, EveryKeywordHasItsOwnSlot) {
  init_keyword_hash();
  int used = 0;
  // A negative entry marks an empty slot, so the comparison adds 1 for each occupied one.
  for (int s = 0; s < KEYHASHSZ; s++) used += keyword_hash[s] >= 0;
  EXPECT_EQ(used, NUM_KEYWORDS);
  for (int row = 0; row < NUM_KEYWORDS; row++) {
    const KeywordEntry& kw = keyword_table[row];
    EXPECT_EQ(keyword_hash[keyword_slot(kw.name)], row) << kw.name;
    // Adding 4 skips the prefix "tok_": a terminal named tok_DO is compared as "DO" with the
    // table's spelling.
    EXPECT_STREQ(terminal_name(kw.code) + 4, kw.name) << "row " << row;
  }
}

TEST(KeywordHash, SlotIsPlainHashModulo195) {
  EXPECT_EQ(keyword_slot("DO"), static_cast<int>(plain_hash("DO") % 195));
  EXPECT_EQ(keyword_slot("EQUIVALENCE"), static_cast<int>(plain_hash("EQUIVALENCE") % 195));
}

// The index the tokenizer looks words up by finds each keyword's row from its
// padded text and hash, and no row for words that are not table names.
TEST(KeywordIndex, FindsEveryKeywordAndNoOtherWord) {
  for (int row = 0; row < NUM_KEYWORDS; row++) {
    char padded[KEYWORD_PADDED] = {};
    std::memcpy(padded, keyword_table[row].name, std::strlen(keyword_table[row].name));
    EXPECT_EQ(keyword_row(padded, plain_hash(padded)), row) << keyword_table[row].name;
  }
  for (const char* word : {"DOX", "ENDD", "REALS", "X", "GOTOX", "EQUIVALENCES", "A1", "READ_"}) {
    char padded[KEYWORD_PADDED] = {};
    std::memcpy(padded, word, std::strlen(word));
    EXPECT_EQ(keyword_row(padded, plain_hash(padded)), -1) << word;
  }
}

TEST(KeywordHashDeathTest, ClashEndsTheRunWithStatusOne) {
  // Groups of four characters are combined by exclusive or, so ABCDABCDX hashes
  // like X.
  static const KeywordEntry rows[] = {{"X", tok_DO, 013}, {"ABCDABCDX", tok_END, 013}};
  // A local slot array keeps the deliberate clash away from keyword_hash, which the other tests
  // read.
  int16_t slots[KEYHASHSZ];
  // The exit happens in a child process, so the test program survives it. The message names the
  // row being entered first, then the one already in the slot.
  EXPECT_EXIT(fill_keyword_hash(rows, 2, slots), testing::ExitedWithCode(1),
              "Oops-- Keyword hash clash at ABCDABCDX, X\n");
}

namespace {

struct LookupCase {
  const char* word;
  int initial;       // lx.initialflag before the lookup
  int next;          // rd.curr_char: the character after the word
  int last;          // lx.last_token_class
  int implicit;      // lx.in_implicit
  int want_code;     // keyword code, 0 for an identifier
  int want_initial;  // lx.initialflag after
  int want_head;     // lx.stmt_head after (-1: unchanged)
};

// GO, DOUBLE, END and IMPLICIT leave initialflag at 1, so the word after them can still be taken
// as a keyword; the rows for TO after GO and PRECISION after DOUBLE start from that state. REAL
// before '(' shows the effect of in_implicit: an identifier with 0, the keyword with 1.
const LookupCase lookup_cases[] = {
    // word       init next last            impl code            init head
    {"READ", 1, '=', EOS, 0, 0, 0, tok_identifier},
    {"READ", 1, '(', EOS, 0, tok_READ, 0, tok_READ},
    {"IF", 1, '(', EOS, 0, tok_IF, 0, tok_IF},
    {"REAL", 0, '(', '=', 0, 0, 0, -1},
    {"REAL", 1, 'F', EOS, 0, tok_REAL, 0, tok_REAL},
    {"REAL", 1, '(', EOS, 0, 0, 0, tok_identifier},
    {"REAL", 1, '(', ',', 1, tok_REAL, 0, tok_REAL},
    {"FUNCTION", 0, 'F', tok_REAL, 0, tok_FUNCTION, 0, -1},
    {"FUNCTION", 0, '+', tok_REAL, 0, 0, 0, -1},
    {"DOUBLE", 1, 'P', EOS, 0, tok_DOUBLE, 1, tok_DOUBLE},
    {"PRECISION", 1, 'X', tok_DOUBLE, 0, tok_PRECISION, 0, tok_PRECISION},
    {"PRECISION", 1, '=', EOS, 0, 0, 0, tok_identifier},
    {"PRECISION", 1, 'X', EOS, 0, 0, 0, tok_identifier},
    {"GO", 1, 'T', EOS, 0, tok_GO, 1, tok_GO},
    {"TO", 1, '1', tok_GO, 0, tok_TO, 0, tok_TO},
    {"TO", 0, 'N', tok_integer_const, 0, tok_TO, 0, -1},
    {"TO", 0, EOS, '=', 0, 0, 0, -1},
    {"DIMENSION", 1, '(', EOS, 0, 0, 0, tok_identifier},
    {"DIMENSION", 1, 'A', EOS, 0, tok_DIMENSION, 0, tok_DIMENSION},
    {"GOTO", 1, '1', ')', 0, tok_GOTO, 0, tok_GOTO},
    {"BLOCKDATA", 1, EOS, EOS, 0, 0, 0, tok_identifier},
    {"DOUBLEPRECISION", 1, 'X', EOS, 0, 0, 0, tok_identifier},
    {"END", 1, 'I', EOS, 0, tok_END, 1, tok_END},
    {"END", 1, '=', EOS, 0, 0, 0, tok_identifier},
    {"IMPLICIT", 1, 'R', EOS, 0, tok_IMPLICIT, 1, tok_IMPLICIT},
    {"THEN", 0, EOS, ')', 0, 0, 0, -1},
};

}  // namespace

TEST(KeywordLookup, ContextRules) {
  init_keyword_hash();
  for (const LookupCase& c : lookup_cases) {
    lx.initialflag = c.initial;
    rd.curr_char = static_cast<int16_t>(c.next);
    lx.last_token_class = c.last;
    lx.in_implicit = c.implicit;
    lx.stmt_head = -1;
    int got = keyword_lookup(c.word);
    EXPECT_EQ(got, c.want_code) << c.word << " before '" << static_cast<char>(c.next) << "'";
    EXPECT_EQ(lx.initialflag, c.want_initial) << c.word;
    EXPECT_EQ(lx.stmt_head, c.want_head) << c.word;
  }
  lx.in_implicit = 0;
  lx.last_token_class = EOS;
}
