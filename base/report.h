// Report lines that are also findings: each helper prints its line on output_stream
// and puts the same text or place into the finding being gathered, so that every
// format is written once. Whole-program checks open their finding with a row of the
// message table, add text and places, and cut a long list of positions short with
// "etc..."; module reports print a row as a heading and record one finding per name.
#pragma once
#include <cstddef>

#include "base/findings.h"
#include "base/messages.h"

// Positions reported per check and pair of lists before "etc..." cuts it short.
constexpr int MAX_REPORTED_POSITIONS = 3;

// Prints row id's text with the arguments and opens a whole-program finding of it.
void report_begin(MessageId id, ...);
// Prints more of the line and adds it to the finding's text.
[[gnu::format(printf, 1, 2)]] void report_text(const char* format, ...);
// Prints the formatted lead and then "in module M line L file F"; the finding gets
// the place, described by the lead and "in module M" (the first place completes the
// finding's text, the later ones are its notes).
[[gnu::format(printf, 4, 5)]] void report_place(const char* file, unsigned line,
                                                const char* module, const char* format, ...);

// A check whose mismatches are listed by position under one heading (row id with the
// name): the heading before the first, "etc..." after MAX_REPORTED_POSITIONS.
struct PositionReport {
  MessageId id;
  const char* name;
  int reported = 0;                      // positions reported so far
  char heading[FINDING_TEXT_SIZE] = "";  // the heading as printed
  unsigned serial = 0;                   // tells this list's heading from the others
};
// Before each position: prints the heading (first time) and the formatted position
// line, and opens the position's finding with both. False (after printing "etc...")
// when the list has been cut short; the check then ends.
[[gnu::format(printf, 2, 3)]] bool report_position(PositionReport& report, const char* format, ...);

// Prints row id's text with the arguments as a heading and keeps what was printed
// in out, for the findings that quote it.
void report_heading(char* out, size_t size, MessageId id, ...);
// The same text in out, not printed: a heading printed only once a finding under it
// is known to be new.
void report_heading_text(char* out, size_t size, MessageId id, ...);
