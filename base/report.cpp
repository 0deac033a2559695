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

// Whole-program findings hold their report lines until they close, when the run knows
// whether they are new (not disabled, suppressed or in the baseline).
void report_begin(MessageId id, ...) {
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, id);
  vsnprintf(text, sizeof text, message_rows[id].text, args);
  va_end(args);
  // The finished text goes in as an argument of "%s", so a percent sign in a name is not read as a
  // format again.
  finding_begin_global(id, "%s", text);
  finding_hold_text(text);
}

// Prints at once instead of holding the line, and leaves the text in out, cut to size, for the
// caller.
void report_heading(char* out, size_t size, MessageId id, ...) {
  va_list args;
  va_start(args, id);
  print_row(out, size, id, args);
  va_end(args);
}

// Formats as report_heading does but prints nothing.
void report_heading_text(char* out, size_t size, MessageId id, ...) {
  va_list args;
  va_start(args, id);
  vsnprintf(out, size, message_rows[id].text, args);
  va_end(args);
}

void report_text(const char* format, ...) {
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  finding_hold_text(text);
  finding_append(text);
}

void report_place(const char* file, unsigned line, const char* module, const char* format, ...) {
  char lead[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(lead, sizeof lead, format, args);
  va_end(args);
  // A full lead still leaves as much room again for the module, line and file.
  char printed[2 * FINDING_TEXT_SIZE];
  snprintf(printed, sizeof printed, "%sin module %s line %u file %s", lead, module, line, file);
  finding_hold_text(printed);
  finding_add_place(file, line, "%sin module %s", lead, module);
}

// With a limit of 3, calls 1 to 3 each begin a finding and return true, the fourth holds only the
// "etc..." line, and later ones do nothing.
bool report_position(PositionReport& report, const char* format, ...) {
  if (report.reported == MAX_REPORTED_POSITIONS) {
    finding_hold_text("\n etc...");
    // Steps past the limit, so that the line is held once.
    ++report.reported;
    return false;
  }
  if (report.reported > MAX_REPORTED_POSITIONS) return false;
  static unsigned serials = 0;  // one per list of positions in the run
  // Later calls reuse this heading and serial, so the caller must keep the same report for the
  // whole list.
  if (report.reported == 0) {
    snprintf(report.heading, sizeof report.heading, message_rows[report.id].text, report.name);
    report.serial = ++serials;
  }
  ++report.reported;
  char text[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // Each position repeats the heading in its own finding, while the held heading carries the
  // serial its list shares.
  finding_begin_global(report.id, "%s%s", report.heading, text);
  finding_hold_heading(report.serial, report.heading);
  finding_hold_text(text);
  return true;
}
