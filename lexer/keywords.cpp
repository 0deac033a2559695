// Keyword recognition: the keyword table, its hash, and the context rules that
// decide whether a scanned word is a keyword at this point of the statement.
#include "lexer/char_class.h"
#include "lexer/keywords.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "base/terminals.h"
#include "symtab/symtab.h"

// ---- keyword recognition state ----
int16_t keyword_hash[KEYHASHSZ];  // row of keyword_table per slot, -1 when empty

// The context values are octal: 01 start of statement, 02 not before "(" or "=",
// 020 head complete, 040 type name; 04 and 010 show only in the trace.
// name             code              context
constexpr KeywordEntry keyword_table[NUM_KEYWORDS] = {
    /*  0 */ {"ASSIGN", tok_ASSIGN, 023},
    {"ACCEPT", tok_ACCEPT, 021},
    {"BACKSPACE", tok_BACKSPACE, 021},
    {"BLOCK", tok_BLOCK, 013},
    {"CALL", tok_CALL, 023},
    /*  5 */ {"CHARACTER", tok_CHARACTER, 071},
    {"CLOSE", tok_CLOSE, 025},
    {"COMMON", tok_COMMON, 033},
    {"COMPLEX", tok_COMPLEX, 071},
    {"CONTINUE", tok_CONTINUE, 023},
    /* 10 */ {"DATA", tok_DATA, 031},
    {"DIMENSION", tok_DIMENSION, 033},
    {"DO", tok_DO, 013},
    {"DOUBLE", tok_DOUBLE, 013},
    {"DOWHILE", tok_DOWHILE, 031},
    /* 15 */ {"ELSE", tok_ELSE, 013},
    {"ELSEIF", tok_ELSEIF, 031},
    {"END", tok_END, 013},
    {"ENDDO", tok_ENDDO, 033},
    {"ENDFILE", tok_ENDFILE, 021},
    /* 20 */ {"ENDIF", tok_ENDIF, 033},
    {"ENTRY", tok_ENTRY, 033},
    {"EQUIVALENCE", tok_EQUIVALENCE, 035},
    {"EXTERNAL", tok_EXTERNAL, 033},
    {"FORMAT", tok_FORMAT, 035},
    /* 25 */ {"FUNCTION", tok_FUNCTION, 032},
    {"GOTO", tok_GOTO, 021},
    {"GO", tok_GO, 03},
    {"IF", tok_IF, 031},
    {"IMPLICIT", tok_IMPLICIT, 013},
    /* 30 */ {"INCLUDE", tok_INCLUDE, 033},
    {"INQUIRE", tok_INQUIRE, 021},
    {"INTEGER", tok_INTEGER, 071},
    {"INTRINSIC", tok_INTRINSIC, 033},
    {"LOGICAL", tok_LOGICAL, 071},
    /* 35 */ {"OPEN", tok_OPEN, 025},
    {"PARAMETER", tok_PARAMETER, 035},
    {"PAUSE", tok_PAUSE, 023},
    {"PRECISION", tok_PRECISION, 071},
    {"PRINT", tok_PRINT, 021},
    /* 40 */ {"PROGRAM", tok_PROGRAM, 033},
    {"READ", tok_READ, 021},
    {"REAL", tok_REAL, 071},
    {"RETURN", tok_RETURN, 021},
    {"REWIND", tok_REWIND, 021},
    /* 45 */ {"SAVE", tok_SAVE, 033},
    {"STOP", tok_STOP, 023},
    {"SUBROUTINE", tok_SUBROUTINE, 033},
    {"TO", tok_TO, 030},
    {"THEN", tok_THEN, 023},
    /* 50 */ {"TYPE", tok_TYPE, 021},
    {"WHILE", tok_WHILE, 031},
    {"WRITE", tok_WRITE, 025},
};
static_assert(sizeof(keyword_table) / sizeof(keyword_table[0]) == 53,
              "the keyword table holds 53 keywords");

// The remainder is always in 0 to KEYHASHSZ - 1, so callers index the slots with it unchecked.
int keyword_slot(const char* word) { return static_cast<int>(plain_hash(word) % KEYHASHSZ); }

void fill_keyword_hash(const KeywordEntry* rows, int count, int16_t* slots) {
  // Row 0 is a real keyword, so an empty slot needs -1 rather than zero.
  for (int s = 0; s < KEYHASHSZ; s++) slots[s] = -1;
  for (int row = 0; row < count; row++) {
    int s = keyword_slot(rows[row].name);
    // There is no probing to a second slot: a clash stops the program, naming the newcomer first
    // and then the row that already holds the slot.
    if (slots[s] >= 0)
      FATAL(MSG_FATAL_KEYWORD_CLASH, FATAL_LINE, rows[row].name, rows[slots[s]].name);
    slots[s] = static_cast<int16_t>(row);
  }
}

void init_keyword_hash() { fill_keyword_hash(keyword_table, NUM_KEYWORDS, keyword_hash); }

// The reader's marks EOS (127) and end of input (-1) fall outside both ranges, so a word that ends
// its statement is not taken to be followed by a name.
static bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// keyword_texts: each keyword as two 8-byte groups, built at compile time.
constexpr uint64_t text_group(const char* name, int from) {
  // The character at from + i lands in byte i, counted from the lowest: "GO" gives 0x4F47, G being
  // 0x47 and O 0x4F. keyword_row swaps its loads on big-endian machines to match this order.
  uint64_t g = 0;
  bool ended = false;
  for (int i = 0; i < 8; i++) {
    // Once the terminator is met name is not read again, since the bytes after it lie outside the
    // literal.
    char c = ended ? '\0' : name[from + i];
    if (c == '\0') ended = true;
    g |= static_cast<uint64_t>(static_cast<unsigned char>(c)) << (8 * i);
  }
  return g;
}

constexpr int name_length(const char* name) { return static_cast<int>(std::char_traits<char>::length(name)); }

constexpr std::array<KeywordText, NUM_KEYWORDS> make_keyword_texts() {
  std::array<KeywordText, NUM_KEYWORDS> t{};
  for (int r = 0; r < NUM_KEYWORDS; r++) {
    const char* name = keyword_table[r].name;
    // The second group may be read only if index 8 is still inside the literal. CONTINUE, with 8
    // letters, has its terminator there and gets hi = 0; CALL would be read out of bounds, so its
    // hi is set to 0 directly.
    t[r] = {text_group(name, 0), name_length(name) < 8 ? 0 : text_group(name, 8)};
  }
  return t;
}
// The extern declaration in the header gives this table external linkage, which the inline
// keyword_row needs in other source files; constexpr alone would keep it local to this one.
constexpr std::array<KeywordText, NUM_KEYWORDS> keyword_texts = make_keyword_texts();

// keyword_index, built at compile time with the first multiplier (from the golden
// ratio's, by steps of two) under which no two keywords share a cell.
constexpr bool index_is_perfect(uint32_t mult) {
  bool taken[KEYWORD_INDEX_SIZE] = {};
  for (const KeywordEntry& kw : keyword_table) {
    // The same computation as keyword_index_cell, but with the multiplier on trial. The two must
    // stay alike, or the multiplier proved here would not be free of clashes in the real index.
    int cell = static_cast<int>((hash_chars(kw.name, static_cast<size_t>(name_length(kw.name))) * mult) >> 24);
    if (taken[cell]) return false;
    taken[cell] = true;
  }
  return true;
}

constexpr uint32_t first_perfect_multiplier() {
  // The start is odd and steps of two keep it odd. The search ends 37 steps on, at 0x9E3779FB.
  uint32_t mult = 0x9E3779B1u;
  while (!index_is_perfect(mult)) mult += 2;
  return mult;
}
// Adding or renaming a keyword can move the first clash-free multiplier; the build then stops here
// until the constant in the header is brought into line.
static_assert(KEYWORD_INDEX_MULT == first_perfect_multiplier(),
              "KEYWORD_INDEX_MULT must be first_perfect_multiplier() for the keyword table");

constexpr std::array<int8_t, KEYWORD_INDEX_SIZE> make_keyword_index() {
  std::array<int8_t, KEYWORD_INDEX_SIZE> index{};
  for (int8_t& cell : index) cell = -1;
  for (int row = 0; row < NUM_KEYWORDS; row++) {
    const char* name = keyword_table[row].name;
    // No test for an occupied cell is needed, because the assertion on KEYWORD_INDEX_MULT has
    // already shown that the cells are distinct.
    index[static_cast<size_t>(keyword_index_cell(hash_chars(name, static_cast<size_t>(name_length(name)))))] =
        static_cast<int8_t>(row);
  }
  return index;
}
constexpr std::array<int8_t, KEYWORD_INDEX_SIZE> keyword_index = make_keyword_index();
static_assert(NUM_KEYWORDS <= INT8_MAX, "a keyword row fits a cell of keyword_index");

// keyword_lookup leaves its buffer all zero for a word above this length, so a longer keyword
// would never be recognized.
constexpr bool keywords_fit() {
  for (const KeywordEntry& kw : keyword_table)
    if (name_length(kw.name) > KEYWORD_MAX_LEN) return false;
  return true;
}
static_assert(keywords_fit(), "every keyword fits KEYWORD_MAX_LEN characters");

// Whether the table word of row is a keyword here, rd.curr_char being the next
// significant character. The tests run in a fixed order; the first that applies wins.
static bool keyword_in_context(const KeywordEntry& kw) {
  bool paren_or_eq = rd.curr_char == '(' || rd.curr_char == '=';
  if (!lx.initialflag && (kw.context & CTX_START)) return false;
  // CALL (023) carries both bits, so "CALL = 1" makes it an identifier.
  if ((kw.context & CTX_START) && (kw.context & CTX_NO_PAREN_EQ)) return !paren_or_eq;
  if (kw.context & CTX_TYPE) {
    // PRECISION also has CTX_START, yet passes the first test as a second word because DOUBLE
    // (013) lacks CTX_HEAD_DONE and leaves initialflag set.
    if (kw.code == tok_PRECISION) return lx.last_token_class == tok_DOUBLE;
    // Within IMPLICIT a parenthesis follows the type as a matter of course, as in "IMPLICIT REAL
    // (A-H)", so the next character is not held against it.
    return lx.in_implicit || !paren_or_eq;
  }
  if (kw.code == tok_FUNCTION) return is_letter(rd.curr_char);
  // After GO a label may follow, as in "GO TO 10"; elsewhere, as in "ASSIGN 10 TO K", a name must
  // come next.
  if (kw.code == tok_TO) return lx.last_token_class == tok_GO || is_letter(rd.curr_char);
  // The start words left may stand before a parenthesis, as in "READ (5,*)"; only "=" turns them
  // into identifiers.
  if (kw.context & CTX_START) return rd.curr_char != '=';
  return true;
}

int keyword_lookup(const char* word) {
  size_t n = std::strlen(word);
  char padded[KEYWORD_PADDED] = {};  // left zero for a word too long to be a keyword
  // At most 11 of the 16 bytes are filled, so the rest stay zero as keyword_row requires. An
  // all-zero buffer matches no keyword, whatever cell the hash picks.
  if (n <= KEYWORD_MAX_LEN) std::memcpy(padded, word, n);
  return keyword_lookup_row(keyword_row(padded, plain_hash(word)));
}

int keyword_lookup_row(int row) {
  bool keyword = false;
  if (row >= 0) {
    const KeywordEntry& kw = keyword_table[row];
    // The context tests look at rd.curr_char, so blanks must be passed first. A word outside the
    // table skips this and leaves the reader where it was.
    advance_over_white();
    if (tokens) {
      fprintf(output_stream, "\nkeyword %s: initialflag=%d ", kw.name, lx.initialflag);
      fprintf(output_stream, "context=%o, next char=%c %o", static_cast<unsigned>(kw.context),
              rd.curr_char, static_cast<unsigned>(rd.curr_char));
    }
    keyword = keyword_in_context(kw);
  }
  // This must precede the changes to initialflag below. In DOUBLE PRECISION the flag survives the
  // first word, so the second overwrites the head with its own code.
  if (lx.initialflag) lx.stmt_head = keyword ? keyword_table[row].code : int{tok_identifier};
  if (!keyword) {
    // An identifier also ends the head, so later words of the statement with CTX_START are refused
    // while the flag stays clear.
    lx.initialflag = 0;
    return 0;
  }
  // Without CTX_HEAD_DONE the flag stays set for a second head word: BLOCK (013) lets DATA follow
  // as a keyword.
  if (keyword_table[row].context & CTX_HEAD_DONE) lx.initialflag = 0;
  return keyword_table[row].code;
}
