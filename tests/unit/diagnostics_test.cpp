// The message printer and the per-file summary, driven with the reader's two held
// lines set by hand: the echo and caret rules for every column kind, the labels and
// the counts of each routine, the include-file note, and the summary lines.
#include "base/diagnostics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "base/options.h"
#include "lexer/reader.h"
#include "symtab/symtab.h"
#include "tests/unit/capture.h"

namespace {

// Every test here changes reader and option globals; they are put back afterwards so
// that the tests of other files see the state they expect.
class Diagnostics : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_rd = rd, saved_src = src;
    saved_list = list, saved_port = portability, saved_wordy = wordy;
  }
  void TearDown() override {
    rd = saved_rd, src = saved_src;
    list = saved_list, portability = saved_port, wordy = saved_wordy;
    counts.error_count = 0, counts.warning_count = 0;
  }
  ReadPosition saved_rd;
  HeldLines saved_src;
  bool saved_wordy;
  int16_t saved_list, saved_port;
};

// Six blanks come first, so X stands in column 7, the column that several cases point at.
char newest[] = "      X = 1";
char previous[] = "      Y = 2";

// Line 4 is the previous line and line 5 the newest; neither has been printed.
void hold_two_lines() {
  src.line_buf = newest;
  src.prev_buf = previous;
  rd.next_line = 5;
  src.prev_line_no = 4;
  rd.line_shown = false;
  src.prev_shown = false;
  src.stmt_line = 4;
  src.include_depth = 0;
  counts.error_count = 0;
  counts.warning_count = 0;
}

struct MessageCase {
  const char* what;
  MessageId id;
  unsigned line, col;
  int16_t listing;
  int depth;
  unsigned errors, warnings;
};

// An echo is the line number right-aligned in seven places, one blank, then the source line. Those
// eight leading characters are the 8 in the caret counts below.
const std::string echo4 = "\n      4       Y = 2";
const std::string echo5 = "\n      5       X = 1";

// A caret line: a newline, then `blanks` blanks, then the caret.
std::string caret(size_t blanks) {
  std::string s(1, '\n');
  s.append(blanks, ' ');
  s.push_back('^');
  return s;
}

TEST_F(Diagnostics, MessageShapes) {
  const std::string c7 = caret(8 + 6);
  const std::string c1 = caret(8);
  const std::string all[] = {
      echo5 + c7 + "\nError near line 5 col 7: syntax error",
      echo5 + c1 + "\nWarning near line 5 col 1: Possible division by zero",
      echo5 + "\nWarning near line 5: Module contains no executable statements",
      echo5 + c7 + "\nWarning near line 5 col 7: Nonstandard syntax",
      "\nWarning near line 3 col 4: hollerith constant may not be portable",
      echo4 + "\nError near line 4: No path to this statement",
      c7 + "\nError near line 3 col 7: trailing comma",
      echo5 + c7 + "\nError near line 5 col 7 file common.inc: Illegal character",
  };
  const MessageCase cases[] = {
      {"caret under column 7", MSG_SYNTAX_ERROR, 5, 7, 0, 0, 1, 0},
      {"column 1: eight blanks, then the caret", MSG_POSSIBLE_DIVISION, 5, 1, 0, 0, 0, 1},
      {"column 999: echo, no caret", MSG_NO_EXECUTABLE, 5, NO_COLUMN, 0, 0, 0, 1},
      {"nonstandard text", MSG_NONSTANDARD, 5, 7, 0, 0, 0, 1},
      {"a line no longer held: no echo, no caret", MSG_HOLLERITH, 3, 4, 0, 0, 0, 1},
      {"column 0 names the statement's last line", MSG_NO_PATH, 9, END_OF_STMT, 0, 0, 1, 0},
      {"listing on: the caret always", MSG_TRAILING_COMMA, 3, 7, 1, 0, 1, 0},
      {"inside an include file", MSG_ILLEGAL_CHAR, 5, 7, 0, 1, 1, 0},
  };
  int k = 0;
  for (const MessageCase& c : cases) {
    hold_two_lines();
    list = c.listing;
    src.include_depth = c.depth;
    src.current_file_name = "common.inc";
    std::string got = captured([&] { emit(c.id, c.line, c.col); });
    EXPECT_EQ(got, all[k]) << c.what;
    EXPECT_EQ(counts.error_count, c.errors) << c.what;
    EXPECT_EQ(counts.warning_count, c.warnings) << c.what;
    ++k;
  }
}

// A row's "%s" conversions take the words in order, and its text is printed exactly,
// blanks and line breaks included.
TEST_F(Diagnostics, WordsFillTheRowText) {
  struct Case {
    MessageId id;
    const char* a;
    const char* b;
    const char* want;
  };
  const Case cases[] = {
      {MSG_INLINE_COMMENT, nullptr, nullptr, "Nonstandard syntax : inline comment"},
      {MSG_TRUNCATION, "real", "intg", "real truncated to intg"},
      {MSG_INTRINSIC_TYPE, "logl", "ABS", "Declared type  logl  is invalid for intrinsic function:  ABS"},
      {MSG_UNKNOWN_INTRINSIC, "FOO", nullptr, "Unknown intrinsic function:  FOO \nTreated as if user-defined"},
      {MSG_CONTROL_UNKNOWN, "BLKSZ", nullptr, "Unrecognized keyword BLKSZ --\n  Korvane may process incorrectly"},
      {MSG_MISSING_END, "at end of file", nullptr, "missing END statement inserted at end of file"},
      {MSG_ZERO_STRING, nullptr, nullptr, "Zero-length string not allowed\n"},
      {MSG_REDECLARED, nullptr, nullptr, "Symbol redeclared:  "},  // a missing word is empty
  };
  for (const Case& c : cases) {
    hold_two_lines();
    rd.line_shown = src.prev_shown = true;
    std::string got = captured([&] { emit(c.id, 5, 25, c.a, c.b); });
    const char* label = message_rows[c.id].severity == FSEV_ERROR ? "Error" : "Warning";
    EXPECT_EQ(got, caret(8 + 24) + "\n" + label + " near line 5 col 25: " + c.want)
        << message_rows[c.id].ident;
  }
}

struct SummaryCase {
  const char* what;
  bool wordy_on;
  int16_t portable;
  unsigned tabs;
  uint16_t errors, warnings;
  const char* want;
};

TEST_F(Diagnostics, FileSummary) {
  const SummaryCase cases[] = {
      {"quiet and clean: nothing", false, 0, 0, 0, 0, ""},
      {"wordy and clean: the zero line, plural", true, 0, 0, 0, 0,
       "\n\n 0 syntax errors detected in file f.f\n"},
      {"one error: singular", false, 0, 0, 1, 0, "\n 1 syntax error detected in file f.f"},
      {"two warnings: plural", false, 0, 0, 0, 2, "\n 2 warnings issued in file f.f"},
      {"tabs without portability: not counted", false, 0, 3, 0, 0, ""},
      {"tabs with portability count as a warning", false, 1, 3, 0, 0,
       "\n Warning: file contains tabs.  May not be portable.\n\n 1 warning issued in file f.f"},
      {"wordy, errors and warnings", true, 0, 0, 2, 1,
       "\n\n 2 syntax errors detected in file f.f\n 1 warning issued in file f.f\n"},
  };
  for (const SummaryCase& c : cases) {
    wordy = c.wordy_on;
    portability = c.portable;
    src.tab_count = c.tabs;
    counts.error_count = c.errors;
    counts.warning_count = c.warnings;
    std::string got = captured([] { report_file_summary("f.f"); });
    EXPECT_EQ(got, c.want) << c.what;
    EXPECT_EQ(counts.error_count, 0u) << c.what;
    EXPECT_EQ(counts.warning_count, 0u) << c.what;
  }
}

}  // namespace

// A failure prints its row's text in its layout on standard error, and nothing on
// standard error before it when no input is being read.
TEST(Fatal, LayoutsFrameTheRowText) {
  EXPECT_EXIT(FATAL(MSG_FATAL_OUTPUT, FATAL_PARAGRAPH, "x.prj"), ::testing::ExitedWithCode(1),
              "^\nCannot open x\\.prj for output\n$");
  EXPECT_EXIT(FATAL(MSG_FATAL_TOKEN_SPACE, FATAL_LINE, 12u), ::testing::ExitedWithCode(1),
              "^Out of token space at line 12\n$");
  EXPECT_EXIT(FATAL(MSG_FATAL_MEMORY, FATAL_BARE, "token list"), ::testing::ExitedWithCode(1),
              "^Out of space for token list$");
  EXPECT_EXIT(FATAL(MSG_FATAL_MEMORY, FATAL_OOPS, "common list"), ::testing::ExitedWithCode(1),
              "^Oops: Out of space for common list\n$");
}
