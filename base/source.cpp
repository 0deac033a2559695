// The held source lines and the echo of a held line.
#include "base/source.h"

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/streams.h"

static char line_space[2][LINEBUFSZ];  // the two buffers behind line_buf and prev_buf
char* line_buf = line_space[0];        // newest line
char* prev_buf = line_space[1];        // line before it
unsigned next_line = 0;                // newest line read
unsigned prev_line_no = 0;             // number of the line in prev_buf
bool line_shown = true;                // line_buf printed already
bool prev_shown = true;                // prev_buf printed already

void reset_line_buffers() {
  line_buf = line_space[0];
  prev_buf = line_space[1];
}

unsigned stmt_line = 0;  // last non-comment line completed
int include_depth = 0;   // files open through INCLUDE
unsigned tab_count = 0;  // tabs outside strings in this file argument

const char* current_file_name = nullptr;  // file being read, an include file while one is open
const char* top_file_name = nullptr;      // file named on the command line
InputBeingRead input_being_read;          // what a fatal failure names

bool show_source_line(unsigned n) {
  if (!prev_shown && (n == prev_line_no || (list && n > prev_line_no))) {
    print_listing_line(output_stream, prev_buf, prev_line_no);
    prev_shown = true;
  }
  if (n >= next_line && !line_shown) {
    print_listing_line(output_stream, line_buf, next_line);
    line_shown = true;
  }
  return list || (n == prev_line_no && prev_shown) || (n == next_line && line_shown);
}

unsigned character_column(unsigned n, unsigned col) {
  const char* text = n == next_line ? line_buf : n == prev_line_no ? prev_buf : nullptr;
  if (text == nullptr) return col;
  unsigned display = 1, chars = 1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (; *p != '\0' && display < col; p++) {
    display = *p == '\t' ? 8 * ((display - 1) / 8 + 1) + 1 : display + 1;
    if ((p[1] & 0xC0) != 0x80) chars++;  // the next byte begins a character
  }
  return chars + (col - display);  // past the end of the text, one column a character
}
