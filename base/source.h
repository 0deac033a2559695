// The source lines held for the echo and the caret of messages, and the names of the
// files being read. The reader fills them; the diagnostics and the tables read them,
// so they sit here, below every stage.
#pragma once
#include <cstdint>

#include "base/capacity.h"
#include "base/terminals.h"

constexpr int LINEBUFSZ = MAXLINELEN + 1;  // 132 characters of text and a terminator
// The room behind src.line_buf and src.prev_buf: LINEBUFSZ rounded up to 16 bytes, so
// that the reader may look at a line 16 bytes at a time up to its terminator, and one
// block more, so that the tokenizer may read 16 bytes from any character of a line.
constexpr int LINEBUF_ROOM = (LINEBUFSZ + 15) / 16 * 16 + 16;

// The reader's position: the character the tokenizer looks at, the one after it, and
// the newest line read. An INCLUDE saves the record whole and restores it after the
// included file; each file read starts from a fresh one.
struct ReadPosition {
  int16_t curr_char = EOS;  // current character
  unsigned curr_line = 0;   // its line (within the file being read)
  unsigned curr_col = 0;    // its column (tab stops at 9, 17, ...), 0 for EOS
  int16_t peek_char = EOS;  // the character after curr_char
  unsigned next_col = 0;    // column of peek_char
  unsigned next_line = 0;   // number of the newest line read (the one in line_buf)
  int peek_index = -1;      // index of peek_char in line_buf (-1: before column 1)
  bool line_shown = true;   // line_buf has been printed already
};
extern ReadPosition rd;

// The lines held for the echo and the listing, and the files being read. The two
// line buffers swap roles; reset_line_buffers puts each back in its first one.
struct HeldLines {
  char* line_buf = nullptr;                 // newest line read, NUL-terminated
  char* prev_buf = nullptr;                 // the line before it
  unsigned prev_line_no = 0;                // number of the line in prev_buf
  bool prev_shown = true;                   // prev_buf has been printed already
  unsigned stmt_line = 0;                   // last non-comment line fully delivered (end of statement)
  int include_depth = 0;                    // files open through INCLUDE (0..MAX_INCLUDE_DEPTH)
  unsigned tab_count = 0;                   // tabs delivered outside strings in the current file
  const char* current_file_name = nullptr;  // file being read (an include file while one is open)
  const char* top_file_name = nullptr;      // file named on the command line
};
extern HeldLines src;
void reset_line_buffers();

// The input a fatal failure interrupts, which its first line names: a source (at
// src.current_file_name, line rd.next_line), a project file (at its name and the line its
// reader has reached), or none (start-up, the closing checks).
enum InputKind : uint8_t {
  INPUT_NONE,
  INPUT_SOURCE,
  INPUT_PROJECT
};
struct InputBeingRead {
  InputKind kind = INPUT_NONE;
  const char* project_name = nullptr;  // the project file, for INPUT_PROJECT
  unsigned project_line = 0;           // its line being read, counted from 1
};
extern InputBeingRead input_being_read;

// Prints line n if it is held and not yet printed; tells whether it is shown.
bool show_source_line(unsigned n);
// The column col of line n (tab stops at 9, 17, ...) counted in characters, a tab and
// a UTF-8 sequence as one; col itself when the line is no longer held.
unsigned character_column(unsigned n, unsigned col);
