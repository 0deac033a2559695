// Source line reader: turns the physical lines of a fixed-form file (and of the
// files it INCLUDEs) into one character stream with one character of lookahead,
// tracks line and column, prints the program listing and echoes lines for messages.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/messages.h"
#include "lexer/char_class.h"
#include "base/source.h"
#include "base/terminals.h"

// Character values delivered in rd.curr_char / rd.peek_char, besides ordinary characters
// 1..126 and bytes of 128 and more: EOS (127, base/terminals.h) ends a statement,
// END_OF_INPUT ends the input, LINE_FEED marks a continuation in linebreak mode.
constexpr int16_t END_OF_INPUT = -1;
constexpr int16_t LINE_FEED = 10;

// The reader's own state for the file being read (its position and the held lines
// are in base/source.h); reset_reader starts a file from a fresh record.
struct ReaderState {
  FILE* input_stream = nullptr;  // the file being read (an included one while it is open)
  bool line_is_comment = false;  // the newest line is a comment or blank line
  bool prev_is_comment = false;  // the line read before it was
  unsigned lines_read = 0;       // non-comment lines read in the current file
  bool eof_eos_pending = true;   // one extra EOS is still owed at end of file
  // What the tokenizer tells the reader before each move inside a constant, so that
  // a "!" there is taken as text rather than as the start of an inline comment.
  bool in_string = false;        // inside a quoted string (cleared before its closing quote is left)
  bool quote_doubled = false;    // the move lands on the second quote of a doubled one
  long hollerith_left = -1;      // Hollerith characters after the one the move lands on; -1 outside
  bool skipping_blanks = false;  // blanks after a continuation mark are being dropped
  int first_text = -1;           // index of line_buf's first character that is no white space, -1 when not known
  // End of line_buf's fast zone: the index of its first character that needs the
  // careful path of advance_char (end of text, tab, "!", DEL, the column limit, a
  // zero in column 6). Before it every character is plain and stands in column
  // index + 1.
  int fast_end = 0;
  // fast_end while the inline path of advance_char may be taken, else 0: not while
  // blanks are skipped, nor when rd.curr_char is an EOS (leaving it sets
  // lx.initialflag) or lies on an older line than rd.peek_char, except for the one
  // move onto the EOS that opens a new line with a plain first character (then 1).
  // The careful path sets it on every return.
  int fast_limit = 0;
};
extern ReaderState reader;


// An error at the character the tokenizer is looking at.
void yyerror(MessageId id);

void init_reader();    // before each file argument
void reset_reader();   // start reading a file (also an included one)
void advance_char();   // move one character on (the fast path is inline, below)
void finish_reader();  // after yyparse: missing END check, listing flush
// After an INCLUDE statement of the given line has been read: finds the file and reads it.
void begin_include(const char* name, unsigned line);
bool push_include_file(const char* name, FILE* stream);
bool pop_include_file();

// Line helpers (capacity includes the terminator: at most capacity-1 characters kept).
bool read_source_line(char* buffer, int capacity, FILE* stream);
bool is_comment_line(const char* text);  // text in a space of LINEBUF_ROOM bytes
int continuation_index(const char* text);
bool has_text_past_72(const char* text);

// ---- the fast path of advance_char ----
void advance_char_careful();  // advance_char for every other case

// The tokenizer moves on one character at a time, most of them plain ones of the
// line's fast zone; for those only the position moves, without a call.
inline void advance_char() {
  int next = rd.peek_index + 1;
  if (next >= reader.fast_limit) {
    advance_char_careful();
    return;
  }
  rd.curr_char = rd.peek_char;
  rd.curr_col = rd.next_col;
  rd.curr_line = rd.next_line;
  rd.next_col += 1;
  rd.peek_index = next;
  rd.peek_char = static_cast<unsigned char>(src.line_buf[next]);
}

// How many characters from rd.peek_char on advance_char would deliver in a row on its
// fast path, so that the tokenizer may read them straight from src.line_buf (0 or
// less: none). Below reader.fast_limit - 1, rd.peek_char is the character of
// src.line_buf at rd.peek_index (the reader changes only characters outside the fast
// zone, and a fast_limit of 0 makes the count negative), except before column 1,
// where fast_limit 1 lets the EOS that opens a line be left inline.
inline int fast_run() {
  if (rd.peek_index < 0) return 0;
  return reader.fast_limit - 1 - rd.peek_index;
}

// Moves count characters on at once, as count calls of advance_char would (count at
// most fast_run()).
inline void advance_fast(int count) {
  rd.peek_index += count;
  rd.curr_char = static_cast<unsigned char>(src.line_buf[rd.peek_index - 1]);
  rd.peek_char = static_cast<unsigned char>(src.line_buf[rd.peek_index]);
  rd.curr_col = rd.next_col + static_cast<unsigned>(count) - 1;
  rd.next_col += static_cast<unsigned>(count);
}

// Moves over white space as advance_char would one character at a time, the run of
// it that lies in the line's fast zone at once (landing on the character after it
// when that lies in the zone too).
// Moves over the run of white space from rd.peek_char on that lies in the line's fast
// zone at once; true when it landed on the character after the run (rd.curr_char
// then is none), false when the run reaches the end of the zone (out of line, so
// that the callers keep their registers for the single blank most tokens follow).
bool advance_over_white_run();

inline void advance_over_white() {
  while (is_white(rd.curr_char)) {
    if (is_white(rd.peek_char) && advance_over_white_run()) return;
    advance_char();
  }
}
