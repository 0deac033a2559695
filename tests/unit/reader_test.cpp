// The source line reader driven directly: the character stream it delivers for
// fixed-form layouts, the columns it counts, the listing and echo, the f77 and
// continuation warnings, and INCLUDE nesting.
#include "lexer/reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/finding_sink.h"
#include "base/findings.h"
#include "driver/driver.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "parser/stmt_actions.h"
#include "base/terminals.h"
#include "symtab/symtab.h"

namespace {

// In the recorded streams EOS is '#' and a continuation line feed '~' (neither is
// a Fortran character, so the sources below never contain them).
struct Delivered {
  // Kept as the reader's 16-bit code, not as a char, so chars() can still tell EOS and LINE_FEED
  // from text before it narrows the rest.
  int16_t c;
  unsigned line, col;
};

// The scratch folder of this process, removed when the test program ends.
struct ScratchDir {
  // Empty until scratch_dir() is first called, so a run that writes no file has nothing to remove
  // at exit.
  std::string path;
  ~ScratchDir() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
} scratch;

std::string scratch_dir() {
  if (scratch.path.empty()) {
    // A writable array and not a pointer to a literal, because mkdtemp puts the folder's real name
    // over the six X characters in place.
    char pattern[] = "/tmp/reader_test_XXXXXX";
    scratch.path = mkdtemp(pattern);
  }
  return scratch.path;
}

// Writes the bytes unchanged: binary mode keeps CR LF, and the explicit length keeps an embedded
// NUL from cutting the text. A file of the same name is replaced, which run() needs because each
// call writes main.f anew. Returns the full path.
std::string write_file(const std::string& name, const std::string& text) {
  std::string path = scratch_dir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

// Needs a stream open for both writing and reading, as tmpfile() gives. The rewind also makes the
// switch from writing to reading valid, and the position is left at the end.
std::string read_back(FILE* f) {
  std::string text;
  std::rewind(f);
  // An int, so that a byte of value 255 is not taken for EOF.
  int c;
  while ((c = std::getc(f)) != EOF) text += static_cast<char>(c);
  return text;
}

// Name of the file an "      INCLUDE 'name'" statement asks for, or empty.
std::string include_name(const std::string& stmt) {
  // The match is exact from column 1, with the statement in column 7. The head is 15 characters
  // long, so for inc1.f the name starts at index 15, the closing quote is found at 21, and 6
  // characters are returned. Without a closing quote the result is empty and run() goes on as
  // after an ordinary statement.
  const std::string head = "      INCLUDE '";
  if (stmt.compare(0, head.size(), head) != 0) return "";
  size_t end = stmt.find('\'', head.size());
  return end == std::string::npos ? "" : stmt.substr(head.size(), end - head.size());
}

// The reader, its options and the output stream are globals, so the fixture sets them before each
// test and points the output at a temporary file. A test changes options first, then calls run(),
// then compares chars() or got with the expected stream and output() with the expected messages.
class ReaderTest : public ::testing::Test {
 protected:
  FILE* out = nullptr;
  // Cleared at the start of each run(), so it describes the last source only.
  std::vector<Delivered> got;
  std::vector<std::string> include_names;  // kept alive: src.current_file_name points here

  void SetUp() override {
    list = f77 = debug = 0;
    verbose = 1;
    linebreak = 1;
    columns = 72;
    counts.error_count = counts.warning_count = 0;
    out = std::tmpfile();
    output_stream = out;
    // Growing the vector would move the strings, and a short name stored inside its string object
    // would move with it, leaving the reader's pointer dangling. The names pile up over the runs
    // of one test; the deepest chain here adds 17, well within 64.
    include_names.reserve(64);
  }
  void TearDown() override {
    // Redirected before the close, so the global does not keep pointing at a closed stream.
    output_stream = stdout;
    std::fclose(out);
    // A finding still gathering names a file of this test, which is gone in the next.
    sink.pending.open = false;
  }

  // Reads the source the way the tokenizer does: every character once, strings
  // marked with reader.in_string, and an INCLUDE statement followed at its end.
  void run(const std::string& source) {
    std::string path = write_file("main.f", source);
    reader.input_stream = std::fopen(path.c_str(), "r");
    // The bare name, not the scratch path, is what messages about the main file show. Included
    // files appear with their full path, because that is what begin_include() is given.
    src.current_file_name = "main.f";
    got.clear();
    unit.order_state = 0;  // no program unit open: the end-of-file check stays quiet
    // Stream, file name and order state must be set by now: after this call the loop below takes
    // rd.curr_char as the first character without advancing.
    init_reader();
    std::string stmt;
    // The step limit ends the loop even if the reader should never deliver END_OF_INPUT, so such a
    // failure shows as a wrong stream and not as a hanging test.
    for (int steps = 0; rd.curr_char != END_OF_INPUT && steps < 100000; steps++) {
      // Recorded before any handling, so a position belongs to the character while it is current.
      // END_OF_INPUT ends the loop and is not recorded.
      got.push_back({rd.curr_char, rd.curr_line, rd.curr_col});
      if (rd.curr_char == '\'') {
        if (!reader.in_string) {
          reader.in_string = true;
        } else {
          // As the tokenizer does: a quote next doubles this one, anything else
          // follows the closing quote.
          stmt += '\'';
          // Holds for one advance only, the one that moves onto the second of two quotes. In
          // X='A''!B' the ! right after that pair must still arrive as text and not start a
          // comment.
          reader.quote_doubled = rd.peek_char == '\'';
          // The string is closed before the advance, because the advance already looks further
          // ahead: in X='A'!c the ! must start a comment. With a line feed next, the flag stays
          // set through the advance and is cleared by the test after it.
          if (rd.peek_char != '\'' && rd.peek_char != LINE_FEED) reader.in_string = false;
          advance_char();
          reader.quote_doubled = false;
          if (rd.curr_char != '\'') reader.in_string = false;
          // The advance has already made a new character current. Falling through would add it to
          // stmt and step past it without recording it.
          continue;
        }
      }
      if (rd.curr_char == EOS) {
        // A string left open ends with its statement, so it cannot turn the next statement into
        // string text.
        reader.in_string = false;
        // The include begins only once the first character of the next statement is current, and
        // that character is delivered after the included text. A refused include is therefore
        // reported on the line after the INCLUDE, at column 1.
        advance_char();
        std::string name = include_name(stmt);
        stmt.clear();
        if (!name.empty()) {
          include_names.push_back(scratch_dir() + "/" + name);
          begin_include(include_names.back().c_str(), rd.curr_line);
        }
        continue;
      }
      stmt += static_cast<char>(rd.curr_char);
      advance_char();
    }
    // Must come before the close: it leaves any include still open and puts the main file back
    // into reader.input_stream, the stream closed next.
    finish_reader();
    std::fclose(reader.input_stream);
  }

  // The last run as one string for comparison. Bytes above 127 are narrowed to char and so match
  // escapes such as \xe9 in the expected text.
  std::string chars() const {
    std::string text;
    for (const Delivered& d : got)
      text += d.c == EOS ? '#' : d.c == LINE_FEED ? '~'
                                                  : static_cast<char>(d.c);
    return text;
  }
  std::string output() { return read_back(out); }
};

struct StreamCase {
  const char* name;
  // A std::string and not a char pointer, so that a case can hold a NUL inside its text, with the
  // length given.
  std::string source;
  // Copied to the global linebreak. When on, a continuation line delivers a line feed, shown as ~;
  // when 0 its text is joined directly, without its leading blanks.
  int16_t linebreak_on;
  int16_t column_limit;
  std::string want;
};

// A source with at least one statement ends in ##: the end of the last statement and one more EOS
// before END_OF_INPUT. A source that is empty or all comments delivers nothing.
TEST_F(ReaderTest, DeliversTheStatementTextOfFixedFormLines) {
  const std::string past72 = "      X=1" + std::string(63, ' ') + "ABC\n";
  const std::string long_line = "      X=" + std::string(124, '1') + "23\n";
  const StreamCase cases[] = {
      {"one statement", "      X=1\n", 1, 72, "      X=1##"},
      {"two statements", "      X=1\n      Y=2\n", 1, 72, "      X=1#      Y=2##"},
      {"comment and blank lines dropped", "C hi\n      X=1\n* x\nc y\n\n   \t \n      Y=2\n", 1, 72,
       "      X=1#      Y=2##"},
      {"D in column 1 is text", "D     X=1\n", 1, 72, "D     X=1##"},
      {"continuation gives a line feed", "      X=\n     1 1\n", 1, 72, "      X=~ 1##"},
      {"continuation joined without linebreak", "      AB\n     1  CD\n", 0, 72, "      ABCD##"},
      {"zero in column 6 is a blank", "     0X=1\n", 1, 72, "      X=1##"},
      {"tab then digit is an initial line", "\t1X=1\n", 1, 72, "\t1X=1##"},
      {"text past the column limit dropped", past72, 1, 72, "      X=1" + std::string(63, ' ') + "##"},
      {"short column limit", "      X=12345\n", 1, 10, "      X=12##"},
      {"lines cut to 132 characters", long_line, 1, 132,
       "      X=" + std::string(124, '1') + "##"},
      {"inline comment", "      X=1 ! note\n      Y=2\n", 1, 72, "      X=1 #      Y=2##"},
      {"comment line with leading blanks", "   ! note\n      X=1\n", 1, 72, "      X=1##"},
      {"! inside a string", "      X='A!B'\n", 1, 72, "      X='A!B'##"},
      {"! after the opening quote", "      X='!A'\n", 1, 72, "      X='!A'##"},
      {"! after the closing quote", "      X='A'!c\n", 1, 72, "      X='A'##"},
      {"! after a doubled quote", "      X='A''!B'\n", 1, 72, "      X='A''!B'##"},
      {"! after a closed string and a blank", "      X='A' !c\n", 1, 72, "      X='A' ##"},
      {"CR LF line ends", "      X=1\r\n     1 2\r\n      Y=3\r\n", 1, 72, "      X=1~ 2#      Y=3##"},
      {"last line without a line feed", "      X=1\n      Y=2", 1, 72, "      X=1#      Y=2##"},
      {"last line without a CR LF", "      X=1\r\n      Y=2", 1, 72, "      X=1#      Y=2##"},
      {"Ctrl-Z after the last line end", "      X=1\n\x1a", 1, 72, "      X=1##"},
      {"Ctrl-Z alone on the last line", "      X=1\r\n\x1a\r\n", 1, 72, "      X=1##"},
      {"Ctrl-Z on a line before the last", "      X=1\n\x1a\n      Y=2\n", 1, 72,
       "      X=1#\x1a#      Y=2##"},
      {"empty file", "", 1, 72, ""},
      {"only comments", "C one\nC two\n", 1, 72, ""},
      {"first line a continuation", "     1X=1\n", 1, 72, "~X=1##"},
      {"first line a continuation without linebreak", "     1X=1\n", 0, 72, "X=1##"},
      {"blank continuation at end of file", "      X=1\n     1   \n", 0, 72, "      X=1##"},
      {"NUL ends the text", std::string("      X=1\0Y\n      Z\n", 20), 1, 72, "      X=1#      Z##"},
      {"DEL is not an end of statement", "      X=\x7f\n", 1, 72, "      X=\xff##"},
      {"bytes above 127 kept", "      X=\xe9\n", 1, 72, "      X=\xe9##"},
  };
  for (const StreamCase& c : cases) {
    linebreak = c.linebreak_on;
    columns = c.column_limit;
    run(c.source);
    EXPECT_EQ(chars(), c.want) << c.name;
  }
}

// Tab stops lie eight columns apart, so the character after a tab is in column 9, 17 and so on: a
// tab in column 1 or 4 leads to 9, one in column 9 to 17. An EOS between statements has the next
// statement's line and column 0, and a continuation's line feed has column 6, where its mark
// stands.
TEST_F(ReaderTest, CountsColumnsWithTabStopsAndPlacesEndOfStatement) {
  run("\tX=1\n   \tY\n      78\tZ\n     1 W\n");
  // Each entry: index in the stream, character, line, column.
  struct Want {
    size_t at;
    int16_t c;
    unsigned line, col;
  };
  const Want wants[] = {
      {0, '\t', 1, 1},
      {1, 'X', 1, 9},
      {3, '1', 1, 11},
      {4, EOS, 2, 0},
      {5, ' ', 2, 1},
      {8, '\t', 2, 4},
      {9, 'Y', 2, 9},
      {10, EOS, 3, 0},
      {19, '\t', 3, 9},
      {20, 'Z', 3, 17},
      {21, LINE_FEED, 4, 6},
      {22, ' ', 4, 7},
      {23, 'W', 4, 8},
  };
  for (const Want& w : wants) {
    // Stops the test before a stream that is too short is indexed past its end.
    ASSERT_LT(w.at, got.size());
    EXPECT_EQ(got[w.at].c, w.c) << "at " << w.at;
    EXPECT_EQ(got[w.at].line, w.line) << "at " << w.at;
    EXPECT_EQ(got[w.at].col, w.col) << "at " << w.at;
  }
  EXPECT_EQ(src.tab_count, 3u);
}

// Comment, blank and continuation lines are listed and numbered too. Each entry starts with its
// own line feed, followed by the number in seven places and a blank, so the output does not end in
// a line feed.
TEST_F(ReaderTest, ListingPrintsEveryLineOnceInOrder) {
  list = 1;
  run("C first\n      X=1\n     1 +2\n\n      END\n");
  EXPECT_EQ(output(),
            "\n      1 C first\n      2       X=1\n      3      1 +2\n      4 \n      5       END");
}

TEST_F(ReaderTest, EchoShowsOnlyLinesStillHeld) {
  run("      X=1\n      Y=2\n      Z=3\n");
  // The reader now holds nothing; a message about an old line has no echo.
  EXPECT_FALSE(show_source_line(1));
  EXPECT_EQ(output(), "");
}

struct WarningCase {
  const char* name;
  std::string source;
  int16_t f77_on;
  // The whole output of the run, so an unexpected extra message fails the case as well.
  std::string want;
};

// The echoed line stands behind an 8-character prefix, so the caret for column n follows 8 + n - 1
// blanks: 18 for column 11, 80 for column 73. Two findings on one line share a single echo, but
// each gets its own caret.
TEST_F(ReaderTest, WarnsOfNonstandardLayoutAndOddContinuations) {
  const std::string past72 = "      X=1" + std::string(63, ' ') + "ABC\n";
  const WarningCase cases[] = {
      {"inline comment", "      X=1 ! note\n      Y=2\n", 1,
       "\n      1       X=1 ! note\n                  ^"
       "\nWarning near line 1 col 11: Nonstandard syntax : inline comment"},
      {"inline comment beyond the limit", "      X=1" + std::string(63, ' ') + "!\n      Y=2\n", 1,
       "\n      1       X=1" + std::string(63, ' ') + "!\n" + std::string(8 + 72, ' ') +
           "^\nWarning near line 1 col 73: Nonstandard syntax : inline comment\n" +
           std::string(8 + 72, ' ') +
           "^\nWarning near line 1 col 73: Nonstandard syntax : characters past 72 columns"},
      {"comment line of !", "  ! note\n      X=1\n", 1,
       "\n      1   ! note\n          ^\nWarning near line 1 col 3: Nonstandard syntax : inline comment"},
      {"no inline warning without f77", "      X=1 ! note\n      Y=2\n", 0, ""},
      {"text past 72 columns", past72 + "      Y=2\n      Z=3\n", 1,
       "\n      1       X=1" + std::string(63, ' ') + "ABC\n" + std::string(8 + 72, ' ') +
           "^\nWarning near line 1 col 73: Nonstandard syntax : characters past 72 columns"},
      {"text past 72 on the last line unchecked", "      Y=2\n" + past72, 1, ""},
      {"continuation first", "     1X=1\n", 0,
       "\n      1      1X=1\n             ^"
       "\nWarning near line 1 col 6: Continuation mark found in first statement of file"},
      {"continuation after comment", "      X=\nC note\n     1 1\n", 0,
       "\n      3      1 1\n             ^"
       "\nWarning near line 3 col 6: Continuation follows comment or blank line"},
      {"continuation after blank line", "      X=\n  \t \n     1 1\n", 0,
       "\n      3      1 1\n             ^"
       "\nWarning near line 3 col 6: Continuation follows comment or blank line"},
  };
  for (const WarningCase& c : cases) {
    f77 = c.f77_on;
    // A new stream for each case, since read_back() returns everything written so far and earlier
    // warnings would otherwise be compared again.
    std::FILE* fresh = std::tmpfile();
    output_stream = fresh;
    run(c.source);
    EXPECT_EQ(read_back(fresh), c.want) << c.name;
    output_stream = out;
    std::fclose(fresh);
  }
}

// The included file ends in its own ##, just as a main file does, and only then does the main text
// go on. With list off, the entry is announced but the return is not.
TEST_F(ReaderTest, IncludedTextStandsInPlaceOfTheIncludeLine) {
  write_file("inc1.f", "      Y=2\n");
  run("      INCLUDE 'inc1.f'\n10    X=1\n");
  // The label after the INCLUDE keeps its first digit.
  EXPECT_EQ(chars(), "      INCLUDE 'inc1.f'#      Y=2##10    X=1##");
  EXPECT_EQ(src.include_depth, 0);
  EXPECT_STREQ(src.current_file_name, "main.f");
  EXPECT_EQ(output(), "\nIncluding file " + scratch_dir() + "/inc1.f:");
}

// Line numbers start again at 1 in the included file and go on at 2 in the main file, where they
// were left.
TEST_F(ReaderTest, IncludeListingAndLineNumbers) {
  list = 1;
  write_file("inc2.f", "C in\n      Y=2\n");
  run("      INCLUDE 'inc2.f'\n      X=1\n      END\n");
  EXPECT_EQ(output(), "\n      1       INCLUDE 'inc2.f'\nIncluding file " + scratch_dir() +
                          "/inc2.f:\n      1 C in\n      2       Y=2\nResuming file main.f:"
                          "\n      2       X=1\n      3       END");
  // Y comes from line 2 of the included file, X from line 2 of the main file.
  bool saw_y = false, saw_x = false;
  for (const Delivered& d : got) {
    if (d.c == 'Y') saw_y = d.line == 2 && d.col == 7;
    if (d.c == 'X') saw_x = d.line == 2 && d.col == 7;
  }
  EXPECT_TRUE(saw_y);
  EXPECT_TRUE(saw_x);
}

// The open error goes to stderr and not to output_stream, so it is captured there. The main file
// reads on with no text and no extra EOS put in.
TEST_F(ReaderTest, IncludeThatCannotBeOpenedIsSkipped) {
  ::testing::internal::CaptureStderr();
  run("      INCLUDE 'missing.f'\n      X=1\n");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "\nerror opening include file " + scratch_dir() + "/missing.f\n");
  EXPECT_EQ(chars(), "      INCLUDE 'missing.f'#      X=1##");
}

// The main file opens lvl1.f and each level opens the next, so lvl16.f is at depth 16 and its
// INCLUDE is the one refused. lvl17.f does exist, so the refusal comes from the depth and not from
// a missing file.
TEST_F(ReaderTest, SeventeenthNestedIncludeIsRefused) {
  verbose = 0;
  // A chain of seventeen files, each including the next.
  for (int k = 1; k <= 17; k++)
    write_file("lvl" + std::to_string(k) + ".f",
               "      INCLUDE 'lvl" + std::to_string(k + 1) + ".f'\n      X=1\n");
  run("      INCLUDE 'lvl1.f'\n      Y=2\n");
  std::string text = output();
  const std::string oops = "Oops! include files nested too deep";
  size_t at = text.find(oops);
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_EQ(text.find(oops, at + 1), std::string::npos);
  EXPECT_NE(text.find("\nError near line 2 col 1 file " + scratch_dir() + "/lvl16.f: " + oops),
            std::string::npos)
      << text;
  // Sixteen levels each deliver their X, then the main file its Y.
  std::string stream = chars();
  size_t xs = 0;
  for (size_t i = stream.find("X=1"); i != std::string::npos; i = stream.find("X=1", i + 1)) xs++;
  EXPECT_EQ(xs, 16u);
  // Seven characters: two blanks, Y=2 and the two EOS marks.
  EXPECT_EQ(stream.substr(stream.size() - 7), "  Y=2##");
  EXPECT_EQ(src.include_depth, 0);
}

TEST_F(ReaderTest, IncludeOfAFileBeingReadIsRefused) {
  verbose = 0;
  write_file("self.f", "      INCLUDE 'self.f'\n      X=1\n      INCLUDE 'self.f'\n");
  run("      INCLUDE 'self.f'\n      Y=2\n");
  std::string text = output();
  const std::string oops = "Oops! include files nested too deep";
  // Refused at once, twice, instead of being read again at every depth.
  size_t at = text.find(oops);
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NE(text.find(oops, at + 1), std::string::npos) << text;
  std::string stream = chars();
  size_t xs = 0;
  for (size_t i = stream.find("X=1"); i != std::string::npos; i = stream.find("X=1", i + 1)) xs++;
  // A single X shows that self.f was entered once, from the main file, and that both of its own
  // INCLUDE lines were passed over.
  EXPECT_EQ(xs, 1u);
  EXPECT_EQ(src.include_depth, 0);
}

// The push shows the current character, the blank that starts the statement after the INCLUDE. The
// pop is traced at the end of the main file too, which accounts for the second line with depth 0;
// each gives the last line number of its file.
TEST_F(ReaderTest, DebugTracesIncludeEntryAndExit) {
  debug = 1;
  verbose = 0;
  write_file("inc3.f", "      Y=2\n");
  run("      INCLUDE 'inc3.f'\n      X=1\n");
  EXPECT_EQ(output(),
            "\npush_include_file: curr_char=  (32)"
            "\npop_include_file: line 1 =  depth 1"
            "\npop_include_file: line 2 =  depth 0");
}

// Driven by hand because run() reads to the end of input, while this test must stop with the
// include still open.
TEST_F(ReaderTest, FinishingInsideAnIncludeReturnsToTheFileArgument) {
  write_file("inc4.f", "      Y=2\n      Z=3\n");
  std::string path = write_file("main4.f", "      INCLUDE 'inc4.f'\n      X=1\n");
  // Kept in a local as well, because reader.input_stream changes while the include is open and
  // must be compared with the original afterwards.
  FILE* main_stream = std::fopen(path.c_str(), "r");
  reader.input_stream = main_stream;
  src.current_file_name = "main4.f";
  unit.order_state = 0;
  init_reader();
  while (rd.curr_char != EOS) advance_char();
  advance_char();
  // Has to live until finish_reader() returns, since the reader keeps a pointer to the name while
  // the file is open.
  std::string name = scratch_dir() + "/inc4.f";
  begin_include(name.c_str(), rd.curr_line);
  ASSERT_EQ(src.include_depth, 1);
  advance_char();  // the parse is given up here
  finish_reader();
  EXPECT_EQ(src.include_depth, 0);
  EXPECT_EQ(reader.input_stream, main_stream);
  EXPECT_STREQ(src.current_file_name, "main4.f");
  std::fclose(main_stream);
}

// continuation_index() gives the 0-based place of the mark, 5 for column 6, and 0 when the line is
// no continuation; a 0 or blank in column 6 is no mark. has_text_past_72() counts columns, not
// characters: nine tabs reach column 73, so the tenth character is already past the limit. Blanks
// and tabs out there do not count as text.
TEST(ReaderLines, LayoutHelpers) {
  EXPECT_EQ(continuation_index("     1X"), 5);
  EXPECT_EQ(continuation_index("     0X"), 0);
  EXPECT_EQ(continuation_index("      X"), 0);
  EXPECT_EQ(continuation_index("\t1X"), 0);
  EXPECT_EQ(continuation_index("    "), 0);
  EXPECT_EQ(continuation_index("12345*"), 5);
  EXPECT_FALSE(has_text_past_72(std::string(72, 'X').c_str()));
  EXPECT_TRUE(has_text_past_72((std::string(72, ' ') + "X").c_str()));
  EXPECT_FALSE(has_text_past_72((std::string(72, ' ') + " \t ").c_str()));
  EXPECT_TRUE(has_text_past_72("\t\t\t\t\t\t\t\t\tX"));  // column 73 after nine tabs
}

TEST(ReaderLines, ReadSourceLineCutsAndDropsLineEnds) {
  std::string path = write_file("lines.f", std::string(140, 'A') + "\nB\r\nC\r\r\nD");
  FILE* f = std::fopen(path.c_str(), "r");
  // Room for 132 characters and the terminating NUL. The rest of the 140-character line is
  // dropped, not returned as a line of its own: the next read gives B.
  char buffer[133];
  ASSERT_TRUE(read_source_line(buffer, 133, f));
  EXPECT_EQ(std::string(buffer), std::string(132, 'A'));
  ASSERT_TRUE(read_source_line(buffer, 133, f));
  EXPECT_EQ(std::string(buffer), "B");
  ASSERT_TRUE(read_source_line(buffer, 133, f));
  // Only the one CR directly before the line feed belongs to the line end; an earlier one stays in
  // the text.
  EXPECT_EQ(std::string(buffer), "C\r");
  ASSERT_TRUE(read_source_line(buffer, 133, f));  // the last line, without its line end
  EXPECT_EQ(std::string(buffer), "D");
  EXPECT_FALSE(read_source_line(buffer, 133, f));
  std::fclose(f);
}

// Lines of every length from 0 to 140, ended by LF and by CR LF in turn, over
// several buffers of the stream, so that lines start at every offset of a buffer and
// cross from one into the next: each reads back as its text, cut to 132 characters.
// The file then fills its 4096-byte blocks with short lines and ends in two lines,
// the last without a line end, which the stream's buffer holds among the stale line
// ends of the block before: those do not end it.
TEST(ReaderLines, ReadSourceLineAtEveryLengthAndPlace) {
  std::string text;
  std::vector<std::string> lines;
  // Keeps the file's bytes and the expected lines in step; the line end goes into the file only.
  auto add = [&](const std::string& line, const char* end) {
    lines.push_back(line);
    text += line + end;
  };
  // The size is checked between rounds, so each round runs through all 141 lengths. Adding the
  // round to the parity swaps the line ends, so every length occurs with both LF and CR LF.
  for (int round = 0; text.size() < 40000; round++) {
    for (int length = 0; length <= 140; length++) {
      std::string line;
      // The starting letter shifts with length and round, so lost characters or a mix-up of
      // neighbouring lines show in the comparison.
      for (int i = 0; i < length; i++) line += static_cast<char>('A' + (i + length + round) % 26);
      add(line, (length + round) % 2 == 0 ? "\n" : "\r\n");
    }
  }
  while (text.size() % 4096 != 0) {
    // Full padding lines take 101 bytes with their line feed, and the last takes exactly what is
    // left: with 28 bytes left it is 27 letters and a line feed. With 1 byte left it is an empty
    // line.
    size_t left = 4096 - text.size() % 4096;
    add(std::string(left > 101 ? 100 : left - 1, 'P'), "\n");
  }
  // 1024 lines of 4 bytes fill one whole block, with a line feed at offsets 3, 7, 11, 15 and so
  // on. The last block holds only 13 bytes, its unended line at offsets 4 to 12, so a search
  // running past the valid bytes could meet the old line feed at 15.
  for (int i = 0; i < 1024; i++) add("ABC", "\n");
  add("XYZ", "\n");
  add("XYZXYZXYZ", "");
  std::string path = write_file("lengths.f", text);
  FILE* f = std::fopen(path.c_str(), "r");
  char buffer[LINEBUF_ROOM];
  for (size_t k = 0; k < lines.size(); k++) {
    // Asserted and not just expected, because after one misread line all later ones would be out
    // of step.
    ASSERT_TRUE(read_source_line(buffer, LINEBUFSZ, f)) << "line " << k;
    ASSERT_EQ(std::string(buffer), lines[k].substr(0, 132)) << "line " << k;
  }
  EXPECT_FALSE(read_source_line(buffer, LINEBUFSZ, f));
  std::fclose(f);
}

}  // namespace
