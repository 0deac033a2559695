// Suppression comments: a comment line "KORVANE: IGNORE ID[,ID...] -- reason" covers
// the findings of the next statement, "KORVANE: IGNORE-FILE ID[,...]" those of the
// whole file. The reader hands over comment lines and the lines that start and
// continue statements; the finding sink asks whether a finding is covered.
#pragma once
#include <string>
#include <vector>

#include "base/messages.h"

// One identifier (or "*" pattern) of one suppression comment.
struct Suppression {
  std::string file;       // file holding the comment
  unsigned comment_line;  // line of the comment
  bool whole_file;        // IGNORE-FILE
  std::string pattern;    // the identifier or pattern, in lower case
  std::string reason;     // text after "--", may be empty
  unsigned first_line;    // first line of the statement covered; 0 until it is read
  unsigned last_line;     // its last line (continuations)
  bool used;              // it covered a finding
};

struct SuppressionState {
  std::vector<Suppression> list;  // every suppression of the run, in reading order
  std::vector<size_t> waiting;    // entries whose statement has not started yet
  std::vector<size_t> growing;    // entries covering the statement being read
};
extern SuppressionState sup;

void suppressions_reset();
// A comment line of file at line; records a suppression if the line is one.
void scan_suppression_comment(const char* file, unsigned line, const char* text);
// An initial line of a statement, and a continuation line.
void suppression_comments_take_statement(const char* file, unsigned line);
// Inline: the reader calls it at every statement, and most statements of most files
// have no suppression comment waiting or growing.
inline void suppression_statement_starts(const char* file, unsigned line) {
  if (!sup.waiting.empty() || !sup.growing.empty()) suppression_comments_take_statement(file, line);
}
void suppression_statement_continues(const char* file, unsigned line);
// The index in sup.list of the suppression covering a finding of kind id placed at
// file and line (file null: none), marked used; -1 when none covers it. The kinds
// that cannot be disabled cannot be suppressed either.
int suppression_covering(MessageId id, const char* file, unsigned line);
// Every suppression that covered nothing is itself a finding (unused-suppression),
// unless each kind it names is disabled.
void report_unused_suppressions();
