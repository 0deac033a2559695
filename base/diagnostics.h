// Located messages (echo, caret, label, position, text), their per-file counts and
// the per-file summary lines.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/messages.h"

constexpr unsigned NO_COLUMN = 999;  // the message concerns a whole statement
constexpr unsigned END_OF_STMT = 0;  // the message is at the end of the statement

// The counts of the file being checked, for its summary lines.
struct FileCounts {
  uint16_t error_count = 0;    // errors, whatever their cause
  uint16_t warning_count = 0;  // warnings, nonstandard and nonportable usage
};
extern FileCounts counts;

// A located message: row id's text, each "%s" filled by the next of a and b, with
// the echo of its line, the caret at col (or NO_COLUMN, END_OF_STMT), the label of
// its severity ("Error", "Warning") and the position; counted, and a finding.
void emit(MessageId id, unsigned line, unsigned col, const char* a = nullptr,
          const char* b = nullptr);
// The same about a place read earlier, perhaps in another file (char_col is col
// counted in characters, a tab and a UTF-8 sequence as one): the line is echoed only
// while the reader still holds it, and a file other than the one being read is named.
void emit_in_file(MessageId id, const char* file, unsigned line, unsigned col,
                  unsigned char_col, const char* a = nullptr);
void print_listing_line(FILE* stream, const char* text, unsigned line);
void report_file_summary(const char* name);

// How a failure's message stands on standard error around its row's text; each
// failure keeps the lines it has always had.
enum FatalLayout : uint8_t {
  FATAL_PARAGRAPH,  // a newline, the text, a newline
  FATAL_LINE,       // the text and a newline
  FATAL_BARE,       // the text alone
  FATAL_OOPS,       // "Oops: ", the text, a newline
};

// Prints a checker failure on standard error, after a line naming the input being
// read, and ends the run with status 1. id is the failure's row in the message table
// and text is that row's text (FATAL passes it).
[[noreturn, gnu::format(printf, 3, 4)]] void fatal(MessageId id, FatalLayout layout,
                                                   const char* text, ...);
// FATAL(MSG_FATAL_OUTPUT, FATAL_PARAGRAPH, name): row code's failure, its arguments
// checked against the row's text by the compiler.
#define FATAL(code, layout, ...) fatal(code, layout, message_text_##code __VA_OPT__(, ) __VA_ARGS__)
