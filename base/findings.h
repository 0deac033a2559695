// The finding sink: every message of the report is also a finding with an
// identifier, a severity, a place and, for whole-program findings, the other places
// the report names. The text report is unaffected; the gcc and sarif formats write
// the findings instead of it. The sink also keeps the worst severity of the run for
// the fail-on exit status, and reads the long options that choose these.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/messages.h"

enum OutputFormat : uint8_t {
  FORMAT_TEXT = 0,   // the report as always
  FORMAT_GCC = 1,    // FILE:LINE:COL: error: TEXT [ID]
  FORMAT_SARIF = 2,  // one SARIF 2.1.0 log
};

enum FailOn : uint8_t {
  FAIL_NONE = 0,     // exit status 0 whatever was found
  FAIL_ERROR = 1,    // status 2 after an error
  FAIL_WARNING = 2,  // status 2 after an error or a warning
};

constexpr unsigned FINDING_NO_LINE = 0;  // the finding names no line
constexpr int FINDING_TEXT_SIZE = 1024;  // characters kept of a finding's text
constexpr int FINDING_PLACES = 64;       // places kept of one finding, its own first
constexpr int EXIT_FINDINGS = 2;         // exit status when fail-on is met

// One place named by a finding: the first is the finding's own, the others are notes.
// No member initialisers: the places of the sink's pending finding are set before
// they are read, and a constructor that set 64 of them would touch every page of
// the sink at start-up (the static sink is zero already). FindingPlace{} is zero.
struct FindingPlace {
  const char* file;              // null when the finding names no file
  unsigned line;                 // FINDING_NO_LINE when none
  unsigned col;                  // 0 when none; tab stops at 9, 17, ... as in the text report
  unsigned char_col;             // the same column counted in characters (a tab is one), 0 when none
  char text[FINDING_TEXT_SIZE];  // the note's text; for the first place, its description
};
static_assert(FINDING_NO_LINE == 0, "a zero place names no line");

// How the run reports a finding, decided once: when its text report is about to be
// printed, or when it closes.
struct FindingFate {
  bool decided = false;      // the fields below hold
  bool enabled = false;      // its kind is reported in this run
  int suppression = -1;      // index in sup.list of the comment that covers it, or -1
  bool in_baseline = false;  // the baseline held it
};

// The finding being gathered: complete when the next one starts or output moves on.
struct Finding {
  bool open = false;  // a finding is being gathered
  MessageId id{};
  FindingSeverity severity = FSEV_NONE;
  char text[FINDING_TEXT_SIZE];   // set when it opens; no initialiser, as in FindingPlace
  bool invocation_first = false;  // an argument-list finding: the other list is its own place
  size_t head_len = 0;            // length of the text before its own place's description
  const char* head_sep = ": ";    // what stands between that text and the description
  int place_count = 0;            // places kept
  int places_dropped = 0;         // places past FINDING_PLACES, counted only
  FindingFate fate;
  bool located = false;         // a located message, whose text names no program unit
  std::string unit;             // located: the program unit it was found in
  std::string held;             // its text report lines, printed when it closes if it is new
  unsigned heading_serial = 0;  // the heading of positions that those lines come under, or 0
  FindingPlace places[FINDING_PLACES];
};

// ---- settings of the run (the sink's state is in base/finding_sink.h) ----
extern OutputFormat output_format;  // --format
extern FailOn fail_on;              // --fail-on
extern FILE* findings_stream;       // where the gcc lines and the log go: standard output

// Puts the sink back to its start-of-run state (the settings too).
void findings_reset();

// Standard output for the findings, and the null sink that takes the text report in
// the gcc and sarif formats (null in the text format).
FILE* open_report_sink();

// Names the program unit that the located messages found from now on belong to.
void finding_set_unit(const char* name);
// A located message of row id, with its printed text, at column col (char_col in
// characters, for SARIF); it belongs to the unit named last.
void finding_begin_located(MessageId id, const char* file, unsigned line, unsigned col,
                           unsigned char_col, const char* text);
// A syntax error found at the end of a statement: the text report places it where the
// reader stands (column 1 of the next line); the finding names the statement's last line.
void finding_move_to_statement_end(unsigned line);
// A finding of a known kind, at a place or (file null) at none.
[[gnu::format(printf, 4, 5)]] void finding_begin(MessageId id, const char* file, unsigned line,
                                                 const char* format, ...);
// A whole-program finding: its first place, given by finding_add_place, becomes its
// own and adds its description to the text (after ": ", or after a blank when the
// text ends with a colon); later places become notes.
[[gnu::format(printf, 2, 3)]] void finding_begin_global(MessageId id, const char* format, ...);
// Marks the pending whole-program finding as one that compares a reference list with
// another: its places are given reference first, as the report prints them, and it
// closes placed at the other list (the invocation a user edits), with the reference
// as its note.
void finding_compare_lists();
[[gnu::format(printf, 3, 4)]] void finding_add_place(const char* file, unsigned line,
                                                     const char* format, ...);
// An input that cannot be read (a file word, an INCLUDE, a project file), at file and
// line (FINDING_NO_LINE for none): in SARIF a notification of the run, which then
// does not count as successful; in the gcc format a line; for --fail-on an error.
void finding_input_failure(MessageId id, const char* file, unsigned line, const char* name);
// Prints row id's text with name on stream, between before and after.
void print_row(FILE* stream, const char* before, MessageId id, const char* name, const char* after);
// A fatal failure (id its row, text its message) while reading at place (a null file
// when nothing was being read): in the gcc format a "fatal error" line, in SARIF a
// notification at that place; then the run's findings end as a failed run.
void finding_fatal_failure(MessageId id, const FindingPlace& place, const char* text);
// A continuation of the text, after one blank.
void finding_append(const char* text);
// Decides now how the pending finding is reported (its text must be complete) and
// whether it is new: of an enabled kind, not suppressed, not held by the baseline. The
// text report prints only new findings.
bool finding_is_new();
// The text report lines of the pending whole-program finding: they are printed when
// it closes, and only if it is new. A finding of a list of positions comes under a
// heading, numbered by serial and printed before the first of its findings that is new.
void finding_hold_text(const char* text);
void finding_hold_heading(unsigned serial, const char* heading);
// Closes the pending finding, if any, and writes it in the chosen format.
void findings_flush();
// Ends the run's findings: closes the pending one and, in the sarif format, writes
// the log. A failed run (a fatal failure) says so in the log, with its message.
void findings_finish_run(bool successful, const char* failure_text);
// The identity of a finding that survives edits elsewhere in its file: a hash of its
// identifier, its own file, for a located message the program unit it was found in,
// and its text; not of its line or column.
uint64_t finding_fingerprint(const Finding& f);
// The finding of a suppression comment that covered nothing, in the text report and
// in the chosen format.
void report_unused_suppression(const char* file, unsigned line, const char* what,
                               const char* note);
// The exit status of a complete run under the fail-on setting.
int findings_exit_status();

// A row's description: its text with white space runs taken as one blank and none
// at either end.
std::string message_description(MessageId id);
// Writes the SARIF log of findings written so far (the sarif format keeps them).
void write_sarif_log(FILE* stream, bool successful, const char* failure_text);
