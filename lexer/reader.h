// Source line reader: turns the physical lines of a fixed-form file (and of the
// files it INCLUDEs) into one character stream with one character of lookahead,
// tracks line and column, prints the program listing and echoes lines for messages.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/messages.h"
#include "base/source.h"
#include "base/terminals.h"

// Character values delivered in curr_char / peek_char, besides ordinary characters
// 1..126 and bytes of 128 and more: EOS (127, base/terminals.h) ends a statement,
// END_OF_INPUT ends the input, LINE_FEED marks a continuation in linebreak mode.
constexpr int16_t END_OF_INPUT = -1;
constexpr int16_t LINE_FEED = 10;

extern FILE* input_stream;  // the file being read (an included one while it is open)

// ---- the character the tokenizer looks at, and the one after it ----
extern int16_t curr_char;   // current character
extern unsigned curr_line;  // its line (within the file being read)
extern unsigned curr_col;   // its column (tab stops at 9, 17, ...), 0 for EOS
extern int16_t peek_char;   // the character after curr_char
extern unsigned next_col;   // column of peek_char
extern int peek_index;      // index of peek_char in line_buf (-1: before column 1)

// ---- the kind of the two held lines (base/source.h holds the lines) ----
extern bool line_is_comment;    // the newest line is a comment or blank line
extern bool prev_is_comment;    // the line read before it was

extern unsigned lines_read;     // non-comment lines read in the current file
extern bool eof_eos_pending;    // one extra EOS is still owed at end of file
// What the tokenizer tells the reader before each move inside a constant, so that a
// "!" there is taken as text rather than as the start of an inline comment.
extern bool in_string;          // inside a quoted string (cleared before its closing quote is left)
extern bool quote_doubled;      // the move lands on the second quote of a doubled one
extern long hollerith_left;     // Hollerith characters after the one the move lands on; -1 outside

// White space for the reader and the tokenizer: blank, tab, CR, LF, VT, FF.
inline bool reader_white_space(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// An error at the character the tokenizer is looking at.
void yyerror(MessageId id);

void init_reader();          // before each file argument
void reset_reader();         // start reading a file (also an included one)
void advance_char();         // move one character on (the fast path is inline, below)
void finish_reader();        // after yyparse: missing END check, listing flush
// After an INCLUDE statement of the given line has been read: finds the file and reads it.
void begin_include(const char* name, unsigned line);
bool push_include_file(const char* name, FILE* stream);
bool pop_include_file();

// Line helpers (capacity includes the terminator: at most capacity-1 characters kept).
bool read_source_line(char* buffer, int capacity, FILE* stream);
bool is_comment_line(const char* text);
int continuation_index(const char* text);
bool has_text_past_72(const char* text);

// ---- the fast path of advance_char ----
extern int fast_end;          // end of line_buf's fast zone: plain characters before it
extern bool skipping_blanks;  // blanks after a continuation mark are being dropped
void advance_char_careful();  // advance_char for every other case

// The tokenizer moves on one character at a time, most of them plain ones of the
// line's fast zone; for those only the position moves, without a call. Leaving an
// EOS behind (which sets initialflag) takes the careful path too.
inline void advance_char() {
  int next = peek_index + 1;
  if (next >= fast_end || skipping_blanks || curr_char == EOS) {
    advance_char_careful();
    return;
  }
  curr_char = peek_char;
  curr_col = next_col;
  curr_line = next_line;
  next_col += 1;
  peek_index = next;
  peek_char = static_cast<unsigned char>(line_buf[next]);
}

// How many characters from peek_char on advance_char would deliver in a row on its
// fast path, so that the tokenizer may read them straight from line_buf.
inline int fast_run() {
  if (skipping_blanks || curr_char == EOS || peek_index < 0 ||
      static_cast<unsigned char>(line_buf[peek_index]) != peek_char)
    return 0;
  return fast_end - 1 - peek_index;
}

// Moves count characters on at once, as count calls of advance_char would (count at
// most fast_run()).
inline void advance_fast(int count) {
  peek_index += count;
  curr_char = static_cast<unsigned char>(line_buf[peek_index - 1]);
  peek_char = static_cast<unsigned char>(line_buf[peek_index]);
  curr_col = next_col + static_cast<unsigned>(count) - 1;
  next_col += static_cast<unsigned>(count);
  curr_line = next_line;
}
