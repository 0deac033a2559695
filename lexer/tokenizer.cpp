// The tokenizer: scans labels, words, numbers, strings, Hollerith constants, dotted
// operators, edit descriptors, IMPLICIT letters and punctuation from the reader's
// character stream, and prints the token trace under the tokens switch.
#include "lexer/char_class.h"
#include "lexer/tokenizer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/findings.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "parser/engine.h"
#include "base/terminals.h"
#include "symtab/symtab.h"

// ---- flags shared with the parser ----
LexerModes lx;

constexpr int WORD_BUF = MAXIDSIZE + 1;         // a word and its terminator
constexpr int DOTTED_KEEP = 7;                  // letters kept of a dotted word
constexpr int STRING_BUF = MAX_STRING_LEN + 2;  // a string, its terminator and a spare

static bool is_digit(int c) { return has_class(c, CC_DIGIT); }
static bool is_letter(int c) { return has_class(c, CC_LETTER); }
static int to_upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// legal_chars: the characters a token may start with (white space, EOS and end of
// input aside). Everything else, bytes of 128 and more included, is illegal.
static bool is_legal_char(int c) { return has_class(c, CC_LEGAL); }

static void skip_white() { advance_over_white(); }

// ---- dotted operators and logical constants ----
struct DottedOp {
  const char* text;
  int16_t token_class;
  int16_t token_subclass;
};

// text      token              subclass      (searched in this order)
static const DottedOp dotted_ops[] = {
    {"FALSE", tok_logical_const, 0},
    {"TRUE", tok_logical_const, 1},
    {"EQ", tok_relational, 0},
    {"NE", tok_relational, 1},
    {"LE", tok_relational, 2},
    {"LT", tok_relational, 3},
    {"GE", tok_relational, 4},
    /* 7 */ {"GT", tok_relational, 5},
    {"AND", tok_AND, 0},
    {"OR", tok_OR, 0},
    {"EQV", tok_EQV, 0},
    {"NEQV", tok_NEQV, 0},
    {"NOT", tok_NOT, 0},
};
static_assert(sizeof(dotted_ops) / sizeof(dotted_ops[0]) == 13, "13 dotted words");

// ---- look-ahead in the text of the newest line ----
// The "%c" trace of see_a_number: each character looked at, once. It goes to standard
// output itself, except where standard output carries machine-readable findings.
static int see_char(const char* text, int i) {
  if (debug && i > lx.see_shown && text[i] != '\0') {
    fprintf(output_format == FORMAT_TEXT ? stdout : output_stream, "%c", text[i]);
    lx.see_shown = i;
  }
  return static_cast<unsigned char>(text[i]);
}

static int see_skip_white(const char* text, int i) {
  while (is_white(see_char(text, i))) i++;
  return i;
}

// A run of digits, white space allowed after each; counts the digits into seen.
static int see_digits(const char* text, int i, int& seen) {
  while (is_digit(see_char(text, i))) {
    seen++;
    i = see_skip_white(text, i + 1);
  }
  return i;
}

// Recognises [sign] digits [. digits] [exponent] with Fortran's insignificant
// blanks (none inside the exponent).
int see_a_number(const char* text, int start) {
  if (debug) fprintf(output_stream, "\nsee_a_number: ");
  lx.see_shown = start - 1;
  int seen = 0;
  int i = see_skip_white(text, start);
  if (see_char(text, i) == '+' || see_char(text, i) == '-') i = see_skip_white(text, i + 1);
  i = see_digits(text, i, seen);
  if (see_char(text, i) == '.') i = see_digits(text, see_skip_white(text, i + 1), seen);
  if (seen == 0) return -1;
  int c = to_upper(see_char(text, i));
  if (c != 'E' && c != 'D') return i;
  i++;
  if (see_char(text, i) == '+' || see_char(text, i) == '-') i++;
  if (!is_digit(see_char(text, i))) return -1;
  while (is_digit(see_char(text, i))) i++;
  return i;
}

// (a, b) with two numbers: is a complex constant starting at the "(" in rd.curr_char?
static bool complex_follows(const char* text, int pos) {
  int i = see_a_number(text, pos);
  if (i < 0) return false;
  i = see_skip_white(text, i);
  if (text[i] != ',') return false;
  i = see_a_number(text, i + 1);
  if (i < 0) return false;
  i = see_skip_white(text, i);
  return text[i] == ')';
}

// Does the "." in rd.curr_char begin a dotted operator (1.EQ.2) rather than a fraction
// (1.E5, 1.D0, 1.5)?
static bool relational_follows(const char* text, int pos) {
  int c = to_upper(static_cast<unsigned char>(text[pos]));
  if (!is_letter(c) || c == 'D') return false;
  if (c != 'E') return true;
  return to_upper(static_cast<unsigned char>(text[pos + 1])) == 'Q';
}

bool lookahead_is(int kind) {
  if (linebreak && rd.curr_line != rd.next_line) return false;
  int pos = rd.peek_index;
  const char* text = src.line_buf;
  // rd.peek_char may be a mark of the reader (EOS, end of file, line feed) rather than
  // a character of the text; no number or operator starts there.
  if (pos < 0 || rd.peek_char <= 0 || rd.peek_char == EOS ||
      static_cast<unsigned char>(text[pos]) != rd.peek_char)
    return false;
  if (kind == tok_relational) return relational_follows(text, pos);
  return complex_follows(text, pos);
}

// ---- the token being scanned ----
// It is built in place in yylval, which nothing else reads while a token is scanned.
static Token& tok = yylval;

static void trace_number(const Token& t) {
  if (!tokens) return;
  if (t.token_class == tok_integer_const)
    fprintf(output_stream, "\nInteger const:\t\t%d", t.value.int_val);
  else if (t.token_class == tok_real_const)
    fprintf(output_stream, "\nReal const:\t\t%g", t.value.dbl_val);
  else if (t.token_class == tok_double_const)
    fprintf(output_stream, "\nDouble const:\t\t%lg", t.value.dbl_val);
}

static void trace_illegal() {
  if (tokens) fprintf(output_stream, "\nILLEGAL TOKEN");
}

// label: digits in columns 1-5; a blank between digits starts another label.
[[gnu::noinline]] static void scan_label() {
  uint32_t value = 0;
  while (is_digit(rd.curr_char) && rd.curr_col < 6) {
    value = value * 10 + static_cast<uint32_t>(rd.curr_char - '0');
    advance_char();
  }
  tok.token_class = tok_label;
  tok.token_subclass = static_cast<int16_t>(static_cast<uint16_t>(value));
  tok.label_val = value;
  if (tokens) fprintf(output_stream, "\nLabel:\t\t\t%d", tok.token_subclass);
}

// letter: one letter of an IMPLICIT letter list.
[[gnu::noinline]] static void scan_letter() {
  tok.token_class = tok_letter;
  tok.token_subclass = static_cast<int16_t>(to_upper(rd.curr_char));
  advance_char();
  if (tokens) fprintf(output_stream, "\nLetter:\t\t\t%c", tok.token_subclass);
}

// One move inside a Hollerith constant, after telling the reader how many of its
// characters follow the one it lands on (after: how many follow rd.curr_char). A line
// feed is no character of the constant.
static void advance_in_hollerith(long after) {
  long left = rd.peek_char == LINE_FEED ? after : after - 1;
  reader.hollerith_left = left > 0 ? left : 0;
  advance_char();
}

// Hollerith: nH followed by n characters; continuation line feeds do not count.
static void scan_hollerith(Token& t, long count) {
  lx.initialflag = 0;
  reader.in_string = true;
  while (count > 0 && rd.curr_char != EOS && rd.curr_char != END_OF_INPUT) {
    if (rd.curr_char != '\n') count--;
    advance_in_hollerith(count);
  }
  reader.in_string = false;
  reader.hollerith_left = -1;
  t.token_class = tok_hollerith;
  t.value.ptr_val = "Not stored";
  if (tokens) fprintf(output_stream, "\nHollerith:\t\t%s", t.value.ptr_val);
}

// The low 16 bits of a non-negative whole number held exactly in a double.
static int16_t low_16_bits(double whole) {
  // Below 2^64 the conversion to an integer is exact and keeps the same low bits.
  if (whole < 18446744073709551616.0) return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(whole)));
  return static_cast<int16_t>(static_cast<uint16_t>(std::fmod(whole, 65536.0)));
}

// The exponent digits after E or D: [sign] digits, no blanks; 0 when malformed.
static int scan_exponent() {
  int sign = 1;
  if (rd.curr_char == '+' || rd.curr_char == '-') {
    if (rd.curr_char == '-') sign = -1;
    advance_char();
  }
  if (!is_digit(rd.curr_char)) {
    yyerror(MSG_BAD_REAL);
    return 0;
  }
  int exponent = 0;
  while (is_digit(rd.curr_char)) {
    if (exponent < 100000) exponent = exponent * 10 + (rd.curr_char - '0');
    advance_char();
  }
  return sign * exponent;
}

// The largest Hollerith count taken at its value.
constexpr double MAX_HOLLERITH_COUNT = 1e9;

static long hollerith_count(double count) {
  return count > MAX_HOLLERITH_COUNT ? static_cast<long>(MAX_HOLLERITH_COUNT) : static_cast<long>(count);
}

// One move within the digits of a number. When they are a count whose H comes next,
// the characters after the H are the constant's: the reader learns it before it
// reaches them (count_so_far: the count if the H follows).
static void advance_in_digits(bool may_count, double count_so_far) {
  if (may_count && !lx.label_expected && to_upper(rd.peek_char) == 'H')
    reader.hollerith_left = hollerith_count(count_so_far);
  advance_char();
}

// Digits with blanks between them, appended to mantissa; returns how many. The
// digits of an integer part may be the count of a Hollerith constant.
[[gnu::always_inline]] static inline int scan_digit_run(double& mantissa, bool integer_part) {
  int digits = 0;
  while (is_digit(rd.curr_char)) {
    mantissa = mantissa * 10.0 + (rd.curr_char - '0');
    digits++;
    advance_in_digits(integer_part, mantissa);
    while (is_white(rd.curr_char)) advance_in_digits(integer_part, mantissa);
  }
  return digits;
}

// After the count of nH: a count of 0 makes an illegal token.
static void scan_hollerith_after_count(Token& t, double count) {
  if (count == 0.0) {
    reader.hollerith_left = -1;
    advance_char();
    yyerror(MSG_ZERO_HOLLERITH);
    t.token_class = tok_illegal;
    trace_illegal();
    return;
  }
  long n = hollerith_count(count);
  advance_in_hollerith(n);
  scan_hollerith(t, n);
}

// number: digits [. digits] [E|D exponent], blanks insignificant outside the
// exponent; nH starts a Hollerith constant; in label mode only the integer part.
static void scan_number_into(Token& t) {
  lx.initialflag = 0;
  double mantissa = 0.0;  // all digits, integer part and fraction, as one number
  int digits = scan_digit_run(mantissa, true);
  t.token_class = tok_integer_const;
  t.label_val = mantissa < 4294967295.0 ? static_cast<uint32_t>(mantissa) : UINT32_MAX;
  if (lx.label_expected) {
    if (digits == 0) {
      yyerror(MSG_INTEGER_EXPECTED);
      advance_char();
    }
    t.value.int_val = low_16_bits(mantissa);
    trace_number(t);
    return;
  }
  if (to_upper(rd.curr_char) == 'H') {
    scan_hollerith_after_count(t, mantissa);
    return;
  }
  double whole = mantissa;
  int fraction_digits = 0;
  // Only a letter after the "." may begin an operator: the look-ahead is for those.
  if (rd.curr_char == '.' && !(is_letter(rd.peek_char) && lookahead_is(tok_relational))) {
    t.token_class = tok_real_const;
    advance_char();
    skip_white();
    fraction_digits = scan_digit_run(mantissa, false);
  }
  int exponent = 0;
  int letter = to_upper(rd.curr_char);
  // In FORMAT, 2E10.3 is a repeat count followed by an edit descriptor.
  if ((letter == 'E' || letter == 'D') && !(t.token_class == tok_integer_const && lx.in_format)) {
    t.token_class = letter == 'E' ? tok_real_const : tok_double_const;
    advance_char();
    exponent = scan_exponent();
  }
  if (t.token_class == tok_integer_const)
    t.value.int_val = low_16_bits(whole);
  else
    t.value.dbl_val = tokens ? mantissa * std::pow(10.0, exponent - fraction_digits) : 0.0;
  trace_number(t);
}

// word: letters, digits and "_", at most 31 kept; an edit descriptor such as F10.2
// inside FORMAT; otherwise a keyword or an identifier. The kept word, in upper case
// and padded with zeros to a multiple of four, is hashed as plain_hash and name_hash
// hash it: its groups of four characters, each read first character in the top
// byte, xored together.
struct WordScan {
  // The kept word; past it, room for a whole run of the line, copied before the word
  // is cut to MAXIDSIZE, and for the zeros that pad it for the hash.
  char text[MAXIDSIZE + LINEBUFSZ + KEYWORD_PADDED];
};
// The word's length is a local of scan_word rather than a field beside the text: a
// store into the text may alias any field, which would be reloaded after each one.

static bool is_word_char(int c) { return has_class(c, CC_WORD); }

// Copies the word characters that begin text, at most count of them, to out in
// upper case; returns how many there were.
static int copy_word_run(char* out, const char* text, int count) {
  int k = 0;
  for (; k < count; k++) {
    unsigned char c = static_cast<unsigned char>(text[k]);
    if ((char_tables.cls[c] & CC_WORD) == 0) break;
    out[k] = char_tables.upper[c];
  }
  return k;
}

// Four characters of the word as one group, the first in the top byte.
static uint32_t word_group(const char* text) {
  uint32_t group;
  std::memcpy(&group, text, sizeof group);
  if constexpr (std::endian::native == std::endian::little) group = __builtin_bswap32(group);
  return group;
}

// The hash of the first n characters of the kept word (the rest of it is zero).
static uint32_t word_hash(const WordScan& w, int n) {
  uint32_t h = 0;
  for (int i = 0; i < n; i += 4) h ^= word_group(&w.text[i]);
  return h;
}

// The hash of the first six characters, as name_hash takes them under -sixchar.
static uint32_t six_char_hash(const WordScan& w) {
  return word_group(&w.text[0]) ^ (word_group(&w.text[4]) & 0xFFFF0000u);
}

// The word that begins at rd.curr_char, as far as it lies in the line's fast zone,
// read straight from src.line_buf into text; moves past it at once when the
// character after it lies in the zone too (rd.curr_char then follows the word), else
// to its last character there. Returns how many characters it copied.
static int scan_fast_word(char* text) {
  text[0] = char_tables.upper[rd.curr_char & 0xFF];
  int run = fast_run();
  if (run <= 0) {
    advance_char();
    return 1;
  }
  int k = copy_word_run(text + 1, &src.line_buf[rd.peek_index], run);
  if (k < run) {
    advance_fast(k + 1);
    return k + 1;
  }
  advance_fast(k);
  advance_char();
  return k + 1;
}

#if defined(__SSE2__)
// A word that begins at rd.curr_char, has fewer than 16 characters and ends within
// the line's fast zone (its last character at the zone's last character at the
// latest), read as one 16-byte block of src.line_buf: its characters are told, put
// in upper case and zero-padded in the block, stored into text whole (the padding
// keyword_row and the hash need) and hashed there by folding the block's four groups;
// then moved over as scan_fast_word moves. Returns the word's length, or 0 (nothing
// read nor moved) for any other word.
static int scan_block_word(char* text, uint32_t& hash) {
  int run = fast_run();
  // With a run, rd.curr_char (a letter or "_" here) is the character of src.line_buf
  // before rd.peek_index: it lies on the newest line, where the reader changes none.
  int start = rd.peek_index - 1;
  if (run <= 0) return 0;
  static_assert(MAXLINELEN - 1 + 16 <= LINEBUF_ROOM, "a block read from any character stays in the line's room");
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src.line_buf + start));
  // A letter, in either case, is 'a' to 'z' once bit 5 is set; a byte below the
  // range wraps to a large one, so one unsigned minimum tells each range.
  __m128i letter_off = _mm_sub_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(letter_off, _mm_set1_epi8(25)), letter_off);
  __m128i digit_off = _mm_sub_epi8(v, _mm_set1_epi8('0'));
  __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(digit_off, _mm_set1_epi8(9)), digit_off);
  __m128i word = _mm_or_si128(_mm_or_si128(letter, digit), _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
  int n = std::countr_one(static_cast<unsigned>(_mm_movemask_epi8(word)));
  // The character after the word must have been seen in the block, and the word must
  // lie in the fast zone (block index run + 1 is its last character).
  if (n >= 16 || n > run + 2) return 0;
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i kept = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(n)), index);
  // A lower-case letter has bit 5 set, an upper-case one has not.
  __m128i upper = _mm_xor_si128(v, _mm_and_si128(letter, _mm_and_si128(v, _mm_set1_epi8(0x20))));
  upper = _mm_and_si128(upper, kept);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(text), upper);
  // The xor of the four groups, each group read first character in the top byte.
  __m128i fold = _mm_xor_si128(upper, _mm_shuffle_epi32(upper, 0x4E));
  fold = _mm_xor_si128(fold, _mm_shuffle_epi32(fold, 0xB1));
  uint32_t group = static_cast<uint32_t>(_mm_cvtsi128_si32(fold));
  hash = __builtin_bswap32(group);
  if (n <= run) {
    advance_fast(n);
    return n;
  }
  // The word reaches the end of the fast zone: its last characters are moved over as
  // advance_char moves, which reads on past the line end.
  advance_fast(run);
  advance_char();
  if (n == run + 2) advance_char();
  return n;
}
#endif

// The slot of a word of 16 characters or more, out of line, so that its probe is not
// interleaved with that of the shorter words.
[[gnu::noinline]] static int slot_for_long_word(const char* text, uint32_t hash) {
  return slot_for_hashed_name(text, hash);
}

// A new name read whole from the block, as the end of scan_word names it.
[[gnu::noinline]] static void name_new_word(const char* text, int free_slot) {
  tok.value.int_val = static_cast<int16_t>(name_free_slot(free_slot, text));
}

// scan_word after the word's first characters have been read (block of them from the
// line's block, hash their hash; none, 0, when the block path did not take the word).
[[gnu::noinline]] static void finish_word(WordScan& w, int block, uint32_t hash) {
  int n = block;
  if (block == 0) {
    n = scan_fast_word(w.text);
    if (n > MAXIDSIZE) n = MAXIDSIZE;
  }
  while (is_word_char(rd.curr_char)) {
    if (n < MAXIDSIZE) w.text[n++] = char_tables.upper[rd.curr_char & 0xFF];
    // The rest of the word that lies in the line's fast zone is read straight from
    // src.line_buf and moved over at once.
    if (is_word_char(rd.peek_char)) {
      int run = fast_run();
      int k = run > 0 ? copy_word_run(&w.text[n], &src.line_buf[rd.peek_index], run) : 0;
      n = n + k < MAXIDSIZE ? n + k : MAXIDSIZE;
      if (k > 0) advance_fast(k);
    }
    advance_char();
  }
  if (lx.in_format && rd.curr_char == '.' && is_digit(rd.peek_char)) {
    do {
      if (n < MAXIDSIZE) w.text[n++] = static_cast<char>(rd.curr_char);
      advance_char();
    } while (is_digit(rd.curr_char));
    w.text[n] = '\0';
    tok.token_class = tok_edit_descriptor;
    if (tokens) fprintf(output_stream, "\nEdit descriptor:\t%s", w.text);
    return;
  }
  // The terminator, the padding of the last group and that of the keyword comparison,
  // unless the block holds the whole word already, padded and hashed.
  if (n != block) {
    std::memset(&w.text[n], 0, KEYWORD_PADDED);
    hash = word_hash(w, n);
  }
  int row = keyword_row(w.text, hash);
  int code = 0;
  // Most words are no table word: they are identifiers without a call.
  if (row >= 0) {
    code = keyword_lookup_row(row);
  } else {
    if (lx.initialflag) lx.stmt_head = tok_identifier;
    lx.initialflag = 0;
  }
  if (code != 0) {
    tok.token_class = static_cast<int16_t>(code);
    if (tokens) fprintf(output_stream, "\nKeyword:\t\ttok_%s", w.text);
    return;
  }
  tok.token_class = tok_identifier;
  uint32_t name_hash = sixchar && n > 6 ? six_char_hash(w) : hash;
  // The word is zero-padded to 16 bytes here, whichever way it was read.
  tok.value.int_val = static_cast<int16_t>(n < KEYWORD_PADDED ? slot_for_padded_word(w.text, n, name_hash)
                                                              : slot_for_long_word(w.text, name_hash));
  // The messages of a header from its name on, dummy arguments included, belong to
  // the unit it begins, though the parser declares the unit only at its end.
  if (lx.unit_name_next) {
    lx.unit_name_next = 0;
    finding_set_unit(slot_name(tok.value.int_val));
  }
  if (tokens) fprintf(output_stream, "\nIdentifier:\t\t%s", w.text);
}

static void scan_word() {
  WordScan w;
  uint32_t hash = 0;
  int block = 0;
#if defined(__SSE2__)
  block = scan_block_word(w.text, hash);
  // Most words are identifiers read whole from the block, with no edit descriptor
  // after them, no trace to print, no unit to name and no six-character hash: they
  // are finished here, with few registers to save.
  if (block > 0 && !is_word_char(rd.curr_char) && !lx.in_format && !tokens && !lx.unit_name_next && !sixchar &&
      keyword_row(w.text, hash) < 0) {
    if (lx.initialflag) lx.stmt_head = tok_identifier;
    lx.initialflag = 0;
    tok.token_class = tok_identifier;
    int slot = probe_padded_word(w.text, block, hash);
    if (slot >= 0)
      tok.value.int_val = static_cast<int16_t>(slot);
    else
      name_new_word(w.text, -1 - slot);
    return;
  }
#endif
  finish_word(w, block, hash);
}

// string: 'text' with '' standing for one quote; at most 200 characters kept.
[[gnu::noinline]] static void scan_string() {
  char text[STRING_BUF];
  int n = 0;
  lx.initialflag = 0;
  reader.in_string = true;
  advance_char();
  for (;;) {
    while (rd.curr_char == '\n') advance_char();
    if (rd.curr_char == EOS || rd.curr_char == END_OF_INPUT) {
      yyerror(MSG_UNCLOSED_STRING);
      break;
    }
    if (rd.curr_char == '\'') {
      // A second quote next doubles this one; anything else (a line feed aside)
      // follows the closing quote, outside the string.
      reader.quote_doubled = rd.peek_char == '\'';
      if (rd.peek_char != '\'' && rd.peek_char != LINE_FEED) reader.in_string = false;
      advance_char();
      reader.quote_doubled = false;
      while (rd.curr_char == '\n') advance_char();
      if (rd.curr_char != '\'') break;
    }
    if (n < MAX_STRING_LEN) text[n++] = static_cast<char>(rd.curr_char);
    advance_char();
  }
  reader.in_string = false;
  text[n] = '\0';
  tok.token_class = tok_string;
  char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
  if (copy == nullptr)
    fprintf(stderr, "Out of space at line %u\n", static_cast<unsigned>(rd.curr_line));
  else
    std::memcpy(copy, text, static_cast<size_t>(n) + 1);
  tok.value.ptr_val = copy;
  if (n == 0) emit(MSG_ZERO_STRING, rd.curr_line, rd.curr_col);
  if (tokens) fprintf(output_stream, "\nString:\t\t\t%s", copy != nullptr ? copy : "");
}

// dotted word: .letters. looked up among the operators and logical constants.
[[gnu::noinline]] static void scan_dotted() {
  char text[DOTTED_KEEP + 1];
  int n = 0;
  lx.initialflag = 0;
  advance_char();
  while (is_letter(rd.curr_char)) {
    if (n < DOTTED_KEEP) text[n++] = static_cast<char>(to_upper(rd.curr_char));
    advance_char();
  }
  text[n] = '\0';
  if (rd.curr_char == '.')
    advance_char();
  else
    yyerror(MSG_BAD_DOTTED);
  for (const DottedOp& op : dotted_ops) {
    if (std::strcmp(op.text, text) == 0) {
      tok.token_class = op.token_class;
      tok.token_subclass = op.token_subclass;
      tok.value.ptr_val = op.text;
      if (tokens) fprintf(output_stream, "\nDotted keyword:\t\t%s", op.text);
      return;
    }
  }
  yyerror(MSG_UNKNOWN_DOTTED);
  tok.token_class = tok_illegal;
  trace_illegal();
}

// An optional sign before a part of a complex constant: -1 for "-", else 1.
static int scan_complex_sign() {
  int sign = 1;
  if (rd.curr_char == '+' || rd.curr_char == '-') {
    if (rd.curr_char == '-') sign = -1;
    advance_char();
    skip_white();
  }
  if (tokens && sign < 0) fprintf(output_stream, " -");
  return sign;
}

// complex constant: ( [sign] number , [sign] number ), found by look-ahead first.
[[gnu::noinline]] static void scan_complex() {
  lx.initialflag = 0;
  advance_char();
  skip_white();
  if (tokens) fprintf(output_stream, "\nComplex const:(");
  int sign = scan_complex_sign();
  uint32_t line = tok.line_no;
  uint8_t col = tok.col_no;
  scan_number_into(tok);
  bool double_part = tok.token_class == tok_double_const;
  double real = tok.token_class == tok_integer_const ? tok.value.int_val : tok.value.dbl_val;
  tok.value.dbl_val = real * sign;
  tok.token_class = tok_complex_const;
  tok.line_no = line;
  tok.col_no = col;
  skip_white();
  advance_char();
  skip_white();
  if (tokens) fprintf(output_stream, "\n,");
  scan_complex_sign();
  Token imaginary = tok;
  scan_number_into(imaginary);
  if (double_part || imaginary.token_class == tok_double_const)
    tok.token_subclass = COMPLEX_DOUBLE_PARTS;
  skip_white();
  advance_char();
  if (tokens) fprintf(output_stream, "\n)");
}

// The move past the EOS in rd.curr_char, as advance_char makes it, without its call
// when the first character of the new line lies in the line's fast zone.
static void advance_past_eos() {
  // An EOS left with reader.fast_limit 1 was moved onto inline from the line before:
  // rd.peek_char is then the first character of the newest line, plain, at index 0.
  // Any other EOS takes the careful path, which makes the same move.
  if (reader.fast_limit != 1 || reader.fast_end <= 1) {
    advance_char_careful();
    return;
  }
  int next = 1;
  lx.initialflag = 1;
  rd.curr_char = rd.peek_char;
  rd.curr_col = rd.next_col;
  rd.next_col += 1;
  rd.peek_index = next;
  rd.peek_char = static_cast<unsigned char>(src.line_buf[next]);
  // The character reached is a plain one: the inline path holds from here.
  reader.fast_limit = reader.fast_end;
}

// punctuation: ** and //, a complex constant at "(", any other single character,
// and the end of statement.
static void scan_punctuation() {
  lx.initialflag = 0;
  // Most punctuation is one character: one class bit tells the few that may be more.
  if (has_class(rd.curr_char, CC_OPENER)) {
    if ((rd.curr_char == '*' || rd.curr_char == '/') && rd.peek_char == rd.curr_char) {
      bool star = rd.curr_char == '*';
      tok.token_class = star ? tok_exponent : tok_concatenate;
      advance_char();
      advance_char();
      if (tokens) fprintf(output_stream, star ? "\nPunctuation:\t\t**" : "\nPunctuation:\t\t//");
      return;
    }
    if (rd.curr_char == '(' && lx.complex_ok && lx.last_token_class != tok_identifier &&
        lookahead_is(tok_complex_const)) {
      scan_complex();
      return;
    }
  }
  tok.token_class = static_cast<int16_t>(rd.curr_char);
  if (tokens) {
    if (rd.curr_char == EOS)
      fprintf(output_stream, "\n\t\t\tEOS");
    else
      fprintf(output_stream, "\nPunctuation:\t\t%c", rd.curr_char);
  }
  if (rd.curr_char == EOS)
    advance_past_eos();
  else
    advance_char();
}

// Skips white space and illegal characters; a letter or other non-digit in the
// label field is illegal too.
static void skip_to_token() {
  for (;;) {
    skip_white();
    if (rd.curr_char == EOS || rd.curr_char == END_OF_INPUT) return;
    bool in_label_field = rd.curr_col >= 1 && rd.curr_col <= 5;
    if (is_legal_char(rd.curr_char) && !(in_label_field && !is_digit(rd.curr_char))) return;
    yyerror(MSG_ILLEGAL_CHAR);
    advance_char();
  }
}

static void dispatch_token() {
  int c = rd.curr_char;
  // Punctuation and EOS, the most frequent after words, with one test.
  if (!has_class(c, CC_SCANNER))
    scan_punctuation();
  else if (is_letter(c))  // a letter is never a digit
    lx.implicit_letters ? scan_letter() : scan_word();
  else if (is_digit(c) && rd.curr_col >= 1 && rd.curr_col <= 5)
    scan_label();
  else if (is_digit(c))
    scan_number_into(tok);
  else if (c == '\'')
    scan_string();
  else if (c == '.' && is_digit(rd.peek_char))
    scan_number_into(tok);
  else if (c == '.' && is_letter(rd.peek_char))
    scan_dotted();
  else if (c == '_')
    scan_word();
  else
    scan_punctuation();
}

int yylex() {
  // The whole value is cleared, so that no pointer of an earlier token survives in
  // a token whose value is 0.
  std::memset(&tok.value, 0, sizeof tok.value);
  tok.token_subclass = 0;
  if (rd.curr_char != END_OF_INPUT) skip_to_token();
  tok.line_no = static_cast<uint32_t>(rd.curr_line);
  tok.col_no = static_cast<uint8_t>(rd.curr_col);
  if (rd.curr_char == END_OF_INPUT)
    tok.token_class = END_OF_INPUT;
  else
    dispatch_token();
  if (tok.token_class == EOS) {
    lx.implicit_letters = 0;
    lx.in_implicit = 0;
    lx.unit_name_next = 0;
  }
  lx.last_token_class = tok.token_class;
  return tok.token_class;
}

void make_name_token(Token& token, const char* name) {
  token.token_class = tok_identifier;
  token.value.int_val = static_cast<int16_t>(slot_for_fixed_name(name));
}
