// Keyword recognition: Fortran reserves no words, so whether a scanned word is a
// keyword is decided from a table of keywords with context bits, from whether the
// word starts a statement, from the next character and from the previous token.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/capacity.h"

// context bits of a keyword
constexpr uint16_t CTX_START = 01;        // a keyword only at the start of a statement
constexpr uint16_t CTX_NO_PAREN_EQ = 02;  // with CTX_START: not before "(" or "="
constexpr uint16_t CTX_HEAD_DONE = 020;   // the statement head is complete after it
constexpr uint16_t CTX_TYPE = 040;        // a type name

struct KeywordEntry {
  const char* name;  // upper-case text
  int16_t code;      // token code tok_ASSIGN ... tok_WRITE
  uint16_t context;  // CTX_* bits (bits 4 and 8 are carried for the trace only)
};

constexpr int NUM_KEYWORDS = 53;
constexpr int KEYWORD_MAX_LEN = 11;  // EQUIVALENCE
constexpr int KEYWORD_PADDED = 16;   // bytes a word is zero-padded to for keyword_row
extern const KeywordEntry keyword_table[NUM_KEYWORDS];
extern int16_t keyword_hash[KEYHASHSZ];  // row of keyword_table, or -1 when empty


// Builds keyword_hash once at start-up; a clash of two keywords is fatal.
void init_keyword_hash();
// Fills slots (KEYHASHSZ of them) with the row numbers of rows in table order; a
// slot wanted by two rows is fatal. init_keyword_hash applies it to keyword_table.
void fill_keyword_hash(const KeywordEntry* rows, int count, int16_t* slots);
// Slot of word in keyword_hash (plain_hash modulo the slot count).
int keyword_slot(const char* word);
// Called with the upper-case word just scanned and rd.curr_char after it: returns the
// keyword's token code, or 0 when the word is an identifier here. May advance over
// blanks.
int keyword_lookup(const char* word);

// A keyword as two 8-byte groups (the first character in the lowest byte of lo),
// zero-padded, so that a scanned word padded the same way is compared in two loads.
struct KeywordText {
  uint64_t lo, hi;
};
extern const std::array<KeywordText, NUM_KEYWORDS> keyword_texts;

// The index the tokenizer looks a word up by: a cell per value of the top byte of
// plain_hash(word) * KEYWORD_INDEX_MULT, holding the row of the keyword whose cell
// it is, or -1. The multiplier is the first that gives every keyword a cell of its
// own (checked at compile time beside the table), so that a word costs a multiply
// and one load instead of a division by the slot count of keyword_hash.
constexpr uint32_t KEYWORD_INDEX_MULT = 0x9E3779FBu;
constexpr int KEYWORD_INDEX_SIZE = 256;
extern const std::array<int8_t, KEYWORD_INDEX_SIZE> keyword_index;
constexpr int keyword_index_cell(uint32_t hash) { return static_cast<int>((hash * KEYWORD_INDEX_MULT) >> 24); }

// The row of word in the keyword table, or -1 when the word is not a table name.
// word is zero-padded to KEYWORD_PADDED bytes (a longer word is no keyword: leave it
// all zeros) and hash is plain_hash(word).
inline int keyword_row(const char* word, uint32_t hash) {
  int row = keyword_index[static_cast<size_t>(keyword_index_cell(hash))];
  if (row < 0) return -1;
  uint64_t lo, hi;
  std::memcpy(&lo, word, sizeof lo);
  std::memcpy(&hi, word + 8, sizeof hi);
  if constexpr (std::endian::native == std::endian::big) {
    lo = __builtin_bswap64(lo);
    hi = __builtin_bswap64(hi);
  }
  const KeywordText& k = keyword_texts[row];
  return lo == k.lo && hi == k.hi ? row : -1;
}

// keyword_lookup for the row keyword_row found (-1: no table word).
int keyword_lookup_row(int row);
