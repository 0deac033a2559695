// Report lines printed and recorded as findings with one format each.
#include "base/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/streams.h"

static void print_row(char* out, size_t size, MessageId id, va_list args) {
  vsnprintf(out, size, message_rows[id].text, args);
  fputs(out, output_stream);
}

void report_begin(MessageId id, ...) {
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, id);
  print_row(text, sizeof text, id, args);
  va_end(args);
  finding_begin_global(id, "%s", text);
}

void report_heading(char* out, size_t size, MessageId id, ...) {
  va_list args;
  va_start(args, id);
  print_row(out, size, id, args);
  va_end(args);
}

void report_text(const char* format, ...) {
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  fputs(text, output_stream);
  finding_append(text);
}

void report_place(const char* file, unsigned line, const char* module, const char* format, ...) {
  char lead[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(lead, sizeof lead, format, args);
  va_end(args);
  fprintf(output_stream, "%sin module %s line %u file %s", lead, module, line, file);
  finding_add_place(file, line, "%sin module %s", lead, module);
}

bool report_position(PositionReport& report, const char* format, ...) {
  if (report.reported == MAX_REPORTED_POSITIONS) {
    fprintf(output_stream, "\n etc...");
    ++report.reported;
    return false;
  }
  if (report.reported > MAX_REPORTED_POSITIONS) return false;
  if (report.reported == 0)
    report_heading(report.heading, sizeof report.heading, report.id, report.name);
  ++report.reported;
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  fputs(text, output_stream);
  finding_begin_global(report.id, "%s%s", report.heading, text);
  return true;
}
