// The held source lines and the echo of a held line.
#include "base/source.h"

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/streams.h"

static char line_space[2][LINEBUF_ROOM];  // the two buffers behind src.line_buf and src.prev_buf

ReadPosition rd;
HeldLines src{.line_buf = line_space[0], .prev_buf = line_space[1]};

void reset_line_buffers() {
  src.line_buf = line_space[0];
  src.prev_buf = line_space[1];
}
InputBeingRead input_being_read;  // what a fatal failure names

bool show_source_line(unsigned n) {
  if (!src.prev_shown && (n == src.prev_line_no || (list && n > src.prev_line_no))) {
    print_listing_line(output_stream, src.prev_buf, src.prev_line_no);
    src.prev_shown = true;
  }
  if (n >= rd.next_line && !rd.line_shown) {
    print_listing_line(output_stream, src.line_buf, rd.next_line);
    rd.line_shown = true;
  }
  return list || (n == src.prev_line_no && src.prev_shown) || (n == rd.next_line && rd.line_shown);
}

unsigned character_column(unsigned n, unsigned col) {
  const char* text = n == rd.next_line ? src.line_buf : n == src.prev_line_no ? src.prev_buf
                                                                              : nullptr;
  if (text == nullptr) return col;
  unsigned display = 1, chars = 1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (; *p != '\0' && display < col; p++) {
    display = *p == '\t' ? 8 * ((display - 1) / 8 + 1) + 1 : display + 1;
    if ((p[1] & 0xC0) != 0x80) chars++;  // the next byte begins a character
  }
  return chars + (col - display);  // past the end of the text, one column a character
}
