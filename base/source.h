// The source lines held for the echo and the caret of messages, and the names of the
// files being read. The reader fills them; the diagnostics and the tables read them,
// so they sit here, below every stage.
#pragma once
#include <cstdint>

#include "base/capacity.h"

constexpr int LINEBUFSZ = MAXLINELEN + 1;  // 132 characters of text and a terminator

// ---- the two line buffers (they swap roles) ----
extern char* line_buf;          // newest line read, NUL-terminated
extern char* prev_buf;          // the line before it
extern unsigned next_line;      // number of the newest line read (the one in line_buf)
extern unsigned prev_line_no;   // number of the line in prev_buf
extern bool line_shown;         // line_buf has been printed already
extern bool prev_shown;         // prev_buf has been printed already
void reset_line_buffers();      // each buffer back in its first role

extern unsigned stmt_line;      // last non-comment line fully delivered (end of statement)
extern int include_depth;       // files open through INCLUDE (0..MAX_INCLUDE_DEPTH)
extern unsigned tab_count;      // tabs delivered outside strings in the current file

extern const char* current_file_name;  // file being read (an include file while one is open)
extern const char* top_file_name;      // file named on the command line

// The input a fatal failure interrupts, which its first line names: a source (at
// current_file_name, line next_line), a project file (at its name and the line its
// reader has reached), or none (start-up, the closing checks).
enum InputKind : uint8_t { INPUT_NONE, INPUT_SOURCE, INPUT_PROJECT };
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
