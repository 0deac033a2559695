// Token streams of small sources read through the reader, the look-ahead routines,
// fixed names, and the exact token trace.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/engine.h"
#include "base/terminals.h"
#include "symtab/symtab.h"

namespace {

// Lexer switches for one source. The tables set them by position, so the field order is part of
// their meaning: {0, 1, 0, 0} turns on format and {0, 0, 0, 1} letters. Reordering the fields
// would silently change the mode of those cases.
struct Modes {
  int complex = 0;
  int format = 0;
  int label = 0;
  int letters = 0;
};

// Everything written on output_stream while the source is tokenized.
std::string captured;

// Reads source (lines of fixed-form text) through the reader and returns every
// token up to the end of input.
std::vector<Token> tokenize(const char* source, Modes modes = {}) {
  // Other tests may leave reader switches on; these would add their own lines.
  debug = list = f77 = 0;
  // The column-limit tests below count on this value: a character in column 72 is read and one in
  // column 73 is not.
  columns = 72;
  FILE* in = std::tmpfile();
  std::fputs(source, in);
  std::rewind(in);
  FILE* out = std::tmpfile();
  FILE* saved = output_stream;
  // Messages and traces go to a temporary file from here on. The old stream is put back before
  // returning, so gtest cases that follow write where they did before.
  output_stream = out;
  init_keyword_hash();
  reset_local_tables();
  // Zeroed per call, so a test can compare the counts with absolute numbers after a single
  // tokenize.
  counts.error_count = counts.warning_count = 0;
  reader.input_stream = in;
  init_reader();
  // Together with the next line this puts the lexer at the start of a statement, whatever state
  // the previous source left it in.
  lx.initialflag = 1;
  lx.last_token_class = EOS;
  lx.complex_ok = modes.complex;
  lx.in_format = modes.format;
  lx.label_expected = modes.label;
  std::vector<Token> got;
  // The bound keeps a lexer that never returns -1 from hanging the run. The result would then lack
  // its END token, and comparisons of whole streams would fail.
  for (int guard = 0; guard < 1000; guard++) {
    // Set again before each yylex call, while the other modes are set once before the loop, so the
    // letter mode holds for each token even if a call changes it.
    lx.implicit_letters = modes.letters;
    int code = yylex();
    // The returned code and the class stored in yylval must agree, also for the -1 at the end of
    // input.
    EXPECT_EQ(code, yylval.token_class);
    // The token is copied before the end test, so the result closes with the -1 token and is not
    // empty even for an empty source.
    got.push_back(yylval);
    if (code == -1) break;
  }
  // The switches are globals. Clearing them keeps a mode of this source from reaching code that
  // calls the lexer without going through this helper.
  lx.complex_ok = lx.in_format = lx.label_expected = lx.implicit_letters = 0;
  // A stream opened for update must be flushed or repositioned between writing and reading, so
  // these two steps come before the fgetc loop.
  std::fflush(out);
  std::rewind(out);
  // The text is replaced on each call, so a test has to look at captured before it tokenizes
  // another source.
  captured.clear();
  // c is an int so that EOF stays distinct from a byte of value 255; the cast comes after the
  // test.
  for (int c; (c = std::fgetc(out)) != EOF;) captured += static_cast<char>(c);
  std::fclose(out);
  output_stream = saved;
  return got;
}

// Joins the token classes with single blanks. The terminal name is tried first; without one, EOS
// and -1 get their own words and what remains is a class that is its own character code, so '+'
// comes out as "+".
std::string classes(const std::vector<Token>& tokens) {
  std::string s;
  for (const Token& t : tokens) {
    const char* name = terminal_name(t.token_class);
    if (!s.empty()) s += ' ';
    if (name != nullptr)
      s += name;
    else if (t.token_class == EOS)
      s += "EOS";
    else if (t.token_class == -1)
      s += "END";
    else
      s += static_cast<char>(t.token_class);
  }
  return s;
}

// One source, the modes it is read in, and the expected output of classes() for its tokens,
// compared as one string.
struct StreamCase {
  const char* source;
  Modes modes;
  const char* want;
};

// The non-empty sources end in two EOS tokens and END, while the empty one gives END alone.
// Several rows mark a boundary: in "1.GT.2" the period belongs to the operator, so 1 is an
// integer, but "1.E5" is a real; "1 000" is one constant, yet "1 0" in the label field is two
// labels; "(1,2)" after a name stays an argument list even with complex constants allowed; and "#"
// leaves no token behind.
const StreamCase stream_cases[] = {
    {"      X = 3HABC\n", {}, "tok_identifier = tok_hollerith EOS EOS END"},
    {"      X = 3 Habc + 1\n", {}, "tok_identifier = tok_hollerith + tok_integer_const EOS EOS END"},
    {"      Y = .5\n", {}, "tok_identifier = tok_real_const EOS EOS END"},
    {"      L = 1.GT.2\n", {}, "tok_identifier = tok_integer_const tok_relational tok_integer_const EOS EOS END"},
    {"      Y = 1.E5 + 1.D0 + 1 000\n", {}, "tok_identifier = tok_real_const + tok_double_const + tok_integer_const EOS EOS END"},
    {"      FORMAT (2E10.3)\n", {0, 1, 0, 0}, "tok_FORMAT ( tok_integer_const tok_edit_descriptor ) EOS EOS END"},
    {"      X = (1.0, -2.0)\n", {1, 0, 0, 0}, "tok_identifier = tok_complex_const EOS EOS END"},
    {"      X = A(1,2)\n", {1, 0, 0, 0}, "tok_identifier = tok_identifier ( tok_integer_const , tok_integer_const ) EOS EOS END"},
    {"      X = (1.0, -2.0)\n", {}, "tok_identifier = ( tok_real_const , - tok_real_const ) EOS EOS END"},
    {"      X = A ** 2 // B\n", {},
     "tok_identifier = tok_identifier tok_exponent tok_integer_const tok_concatenate "
     "tok_identifier EOS EOS END"},
    {"      (A-H, o)\n", {0, 0, 0, 1}, "( tok_letter - tok_letter , tok_letter ) EOS EOS END"},
    {"1 0   CONTINUE\n", {}, "tok_label tok_label tok_CONTINUE EOS EOS END"},
    {"", {}, "END"},
    {"      X = 1 .EQQ. 2\n", {}, "tok_identifier = tok_integer_const tok_illegal tok_integer_const EOS EOS END"},
    {"      X = 0H\n", {}, "tok_identifier = tok_illegal EOS EOS END"},
    // The line feed of a continuation line is not one of the counted characters.
    {"      X = 5HAB\n     1CDE + 1\n", {}, "tok_identifier = tok_hollerith + tok_integer_const EOS EOS END"},
    {"      X = 'A\n     1B'\n", {}, "tok_identifier = tok_string EOS EOS END"},
    {"      X = Y # Z\n", {}, "tok_identifier = tok_identifier tok_identifier EOS EOS END"},
};

}  // namespace

// The source is added to the failure text because the rows share a single check.
TEST(Tokenizer, TokenStreams) {
  for (const StreamCase& c : stream_cases)
    EXPECT_EQ(classes(tokenize(c.source, c.modes)), c.want) << c.source;
}

TEST(Tokenizer, ValuesAndSubclasses) {
  // The tokens by index: 0 label, 1 X, 2 "=", 3 the integer 70000, 4 "+", 5 .TRUE., 6 "+", 7 .ne.,
  // 8 "+", 9 .true.
  std::vector<Token> t = tokenize("12345 X = 70000 + .TRUE. + .ne. + .true.\n");
  EXPECT_EQ(t[0].token_subclass, 12345);
  // Integer values are kept in 16 bits: 70000 - 65536 = 4464 is what remains. The error count
  // below shows that this passes without a message.
  EXPECT_EQ(t[3].value.int_val, static_cast<int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(t[5].token_subclass, 1);
  EXPECT_STREQ(t[5].value.ptr_val, "TRUE");
  EXPECT_EQ(t[7].token_class, tok_relational);
  EXPECT_EQ(t[7].token_subclass, 1);
  // The text is stored without its periods and in upper case, although the source has ".ne.".
  EXPECT_STREQ(t[7].value.ptr_val, "NE");
  EXPECT_EQ(t[9].token_class, tok_logical_const);
  EXPECT_EQ(t[9].token_subclass, 1);
  EXPECT_EQ(counts.error_count, 0);
}

TEST(Tokenizer, PositionsOfTokens) {
  // "=" stands in column 9 and the tab in column 10. With tab stops at 1, 9 and 17 the parenthesis
  // lands in column 17, which becomes the position of the whole complex constant.
  std::vector<Token> t = tokenize("      X =\t(1.0, 2.0)\n      END\n", {1, 0, 0, 0});
  EXPECT_EQ(t[0].line_no, 1);
  EXPECT_EQ(t[0].col_no, 7);
  EXPECT_EQ(t[2].token_class, tok_complex_const);
  EXPECT_EQ(t[2].col_no, 17);  // the "(" after the tab
  EXPECT_EQ(t[3].token_class, EOS);
  // The end of a statement has no character of its own in the source and carries column 0.
  EXPECT_EQ(t[3].col_no, 0);
  // The second statement starts at index 4, after X, "=", the constant and EOS, and its line
  // number has moved on.
  EXPECT_EQ(t[4].line_no, 2);
  EXPECT_EQ(t[4].token_class, tok_END);
}

TEST(Tokenizer, LabelModeKeepsTheIntegerValue) {
  // Tokens 0 to 2 are REAL, X and "(", so index 3 is the 10. Expecting a label must not stop the
  // number from arriving in int_val.
  std::vector<Token> t = tokenize("      REAL X(10)\n", {0, 0, 1, 0});
  ASSERT_EQ(t[3].token_class, tok_integer_const);
  EXPECT_EQ(t[3].value.int_val, 10);
}

TEST(Tokenizer, LongIdentifierKeepsThirtyOneCharacters) {
  // The name has 40 letters, A to Z and then A to N. The 31 kept are the alphabet and A to E; the
  // other nine are dropped and "=" still follows as usual.
  std::vector<Token> t = tokenize("      ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN = 1\n");
  ASSERT_EQ(t[0].token_class, tok_identifier);
  EXPECT_STREQ(slot_name(t[0].value.int_val), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE");
}

TEST(Tokenizer, Strings) {
  // The strings are tokens 2, 4 and 6, with the "//" operators between them. A doubled quote
  // stands for one quote, "!" inside quotes starts no comment, and lower case is preserved.
  std::vector<Token> t = tokenize("      S = 'IT''S' // '' // 'a!b'\n");
  EXPECT_STREQ(t[2].value.ptr_val, "IT'S");
  EXPECT_STREQ(t[4].value.ptr_val, "");
  EXPECT_STREQ(t[6].value.ptr_val, "a!b");
  // The empty string still yields a token with an empty text, and its message counts as a warning,
  // not as an error.
  EXPECT_EQ(counts.warning_count, 1);
  EXPECT_NE(captured.find("Zero-length string not allowed\n"), std::string::npos);
}

TEST(Tokenizer, StringKeepsTwoHundredCharacters) {
  // The pieces are 50 + 60 + 66 + 40 = 216 characters over an initial line and three continuation
  // lines. The 66 C's fill columns 7 to 72 exactly; the lines before them are shorter.
  std::string src = "      S = '" + std::string(50, 'A') + "\n     1" + std::string(60, 'B') +
                    "\n     2" + std::string(66, 'C') + "\n     3" + std::string(40, 'D') +
                    "'\n";
  std::vector<Token> t = tokenize(src.c_str());
  ASSERT_EQ(t[2].token_class, tok_string);
  // 50 + 60 + 66 + 24 = 200, so the last 16 D's are cut without an error. The A's are followed
  // directly by the B's: a short line is not filled up with blanks to column 72.
  std::string want = std::string(50, 'A') + std::string(60, 'B') + std::string(66, 'C') +
                     std::string(24, 'D');
  EXPECT_EQ(t[2].value.ptr_val, want);
  EXPECT_EQ(counts.error_count, 0);
}

// A source with one lexical mistake and a part of the message it must produce. The rest of the
// message, such as the position, is not compared.
struct ErrorCase {
  const char* source;
  const char* message;
};

// The two dotted rows differ in the closing period: ".EQ 2" lacks it and is badly formed, while
// ".EQQ." is complete but names no operator. In "1.0E+ 5" the blank after the sign breaks the
// exponent.
const ErrorCase error_cases[] = {
    {"      X = 'ABC\n", "Closing quote missing from string"},
    {"      X = 1.0E+ 5\n", "Badly formed real constant"},
    {"      X = .EQ 2\n", "Badly formed logical/relational operator or constant"},
    {"      X = .EQQ. 2\n", "Unknown logical/relational operator or constant"},
    {"      X = 0HAB\n", "Zero-length hollerith constant"},
    {"D     X = 1\n", "Illegal character"},
    {"      X = Y ; Z\n", "Illegal character"},
};

TEST(Tokenizer, LexicalErrorsAreReportedOnce) {
  for (const ErrorCase& c : error_cases) {
    tokenize(c.source);
    // Exactly one error: scanning has to go on after the mistake without reporting it again or
    // tripping over the rest of the line.
    EXPECT_EQ(counts.error_count, 1) << c.source;
    EXPECT_NE(captured.find(c.message), std::string::npos) << c.source << captured;
  }
}

TEST(Tokenizer, IntegerExpectedInLabelMode) {
  // GO and TO are tokens 0 and 1. The period is reported and still comes back as an integer
  // constant at index 2; the 5 then follows as a constant of its own.
  std::vector<Token> t = tokenize("      GO TO .5\n", {0, 0, 1, 0});
  EXPECT_EQ(counts.error_count, 1);
  EXPECT_NE(captured.find("integer expected"), std::string::npos);
  EXPECT_EQ(t[2].token_class, tok_integer_const);
  EXPECT_EQ(t[3].token_class, tok_integer_const);
  EXPECT_EQ(t[3].value.int_val, 5);
}

TEST(Tokenizer, LettersAreUpperCase) {
  // The parenthesis is token 0 and "-" token 2, so the letters are at 1 and 3, with the character
  // itself in the subclass.
  std::vector<Token> t = tokenize("      (a-h)\n", {0, 0, 0, 1});
  EXPECT_EQ(t[1].token_subclass, 'A');
  EXPECT_EQ(t[3].token_subclass, 'H');
}

TEST(Tokenizer, NameSplitAcrossContinuationWithoutLinebreak) {
  // tokenize does not reset linebreak, so the test saves it and puts it back before the ASSERT,
  // which would leave the function early on failure.
  int16_t saved = linebreak;
  linebreak = 0;
  // ALP ends the first line, the 1 in column 6 marks a continuation, and HA goes on in column 7.
  // With linebreak off the two parts join into one name.
  std::vector<Token> t = tokenize("      ALP\n     1HA = 1\n");
  linebreak = saved;
  ASSERT_EQ(t[0].token_class, tok_identifier);
  EXPECT_STREQ(slot_name(t[0].value.int_val), "ALPHA");
}

TEST(Tokenizer, TokenTrace) {
  // The tokens switch is global, so it is restored right after the one traced source, before
  // anything can fail.
  int16_t saved = tokens;
  tokens = 1;
  tokenize("      REAL X\n      X = 2.5 .GT. 1\n");
  tokens = saved;
  // Compared to the last byte, so a change of wording, tabs or order in the trace shows up here.
  // REAL gives two entries, one from the keyword decision and one for the token itself.
  const char* want =
      "\nkeyword REAL: initialflag=1 context=71, next char=X 130"
      "\nKeyword:\t\ttok_REAL"
      "\nIdentifier:\t\tX"
      "\n\t\t\tEOS"
      "\nIdentifier:\t\tX"
      "\nPunctuation:\t\t="
      "\nReal const:\t\t2.5"
      "\nDotted keyword:\t\tGT"
      "\nInteger const:\t\t1"
      "\n\t\t\tEOS"
      "\n\t\t\tEOS";
  EXPECT_EQ(captured, want);
}

TEST(Tokenizer, ComplexTrace) {
  int16_t saved = tokens;
  tokens = 1;
  std::vector<Token> t = tokenize("      C = (-1, -2.5E1)\n", {1, 0, 0, 0});
  tokens = saved;
  // The token's value holds the real part as a double, with its sign applied, although the source
  // writes the integer 1.
  EXPECT_EQ(t[2].value.dbl_val, -1.0);
  // The parts are traced before the complex token is complete. The minus sign appears with the
  // parenthesis or the comma, and the number after it without a sign; 2.5E1 is printed as 25.
  const char* want =
      "\nIdentifier:\t\tC"
      "\nPunctuation:\t\t="
      "\nComplex const:( -"
      "\nInteger const:\t\t1"
      "\n, -"
      "\nReal const:\t\t25"
      "\n)"
      "\n\t\t\tEOS"
      "\n\t\t\tEOS";
  EXPECT_EQ(captured, want);
}

TEST(Tokenizer, FixedNameTokens) {
  reset_local_tables();
  Token t{};
  t.line_no = 7;
  t.col_no = 9;
  // Only the class and the value are filled in. The line and column set above must survive, since
  // the caller chooses the position.
  make_name_token(t, "%MAIN");
  EXPECT_EQ(t.token_class, tok_identifier);
  EXPECT_STREQ(slot_name(t.value.int_val), "%MAIN");
  EXPECT_EQ(t.line_no, 7);
  EXPECT_EQ(t.col_no, 9);
  Token again{};
  make_name_token(again, "%MAIN");
  // The same text leads to the same slot a second time, so two tokens for a fixed name mean one
  // symbol.
  EXPECT_EQ(again.value.int_val, t.value.int_val);
}

// Words of every length from every column of the statement field, in both cases and
// with digits and "_", followed by the end of the line, by "=", by "(" or cut by the
// column limit: each is one identifier, in upper case, cut at column 72 and then to
// 31 characters, and the token after it is the one that follows in the field.
TEST(Tokenizer, WordsAtEveryColumnAndLength) {
  // Ten characters that mix both cases, digits and "_". The first is a letter, as a name requires,
  // and the word repeats them for longer lengths: length 12 ends in "aB".
  const char* pattern = "aB3_xYz9Qw";
  // What stands after the word and the token expected from it. offset is 1 for " = 1", where a
  // blank comes before "=".
  struct Follow {
    const char* text;
    int offset;  // of the token's character in text
    int token;
  };
  const Follow follows[] = {{"", 0, EOS}, {" = 1", 1, '='}, {"(1)", 0, '('}, {"=1", 0, '='}};
  for (int col = 7; col <= 72; col++) {
    for (int length = 1; length <= 40; length++) {
      for (const Follow& f : follows) {
        std::string word;
        for (int i = 0; i < length; i++) word += pattern[i % 10];
        std::string line = std::string(static_cast<size_t>(col - 1), ' ') + word + f.text + "\n";
        std::vector<Token> t = tokenize(line.c_str());
        std::string want;
        // The column limit is applied before the length limit. A word of 5 at column 70 keeps
        // columns 70 to 72, so "aB3_x" becomes "AB3"; a word of 40 at column 7 lies inside the
        // field and is cut to 31.
        for (int i = 0; i < length && col + i <= 72 && want.size() < 31; i++)
          want += static_cast<char>(std::toupper(static_cast<unsigned char>(word[static_cast<size_t>(i)])));
        // The following token is seen only if its own column is within the field. With col 65 and
        // length 7, "=1" has "=" in column 72 and gives "=", while " = 1" has it in column 73 and
        // gives EOS.
        int next = f.token != EOS && col + length + f.offset <= 72 ? f.token : EOS;
        // The indexes 0 and 1 are used below, so a shorter result has to stop the test here.
        ASSERT_GE(t.size(), 2u) << line;
        ASSERT_EQ(t[0].token_class, tok_identifier) << line;
        EXPECT_STREQ(slot_name(t[0].value.int_val), want.c_str()) << line;
        EXPECT_EQ(t[0].col_no, col) << line;
        EXPECT_EQ(t[1].token_class, next) << line;
        EXPECT_EQ(counts.error_count, 0) << line;
      }
    }
  }
}

// The characters next to the letters and digits in the character set, and bytes above
// 127, end a word.
TEST(Tokenizer, CharactersBesideTheWordRanges) {
  // "@" and "[" enclose A to Z in ASCII, "`" and "{" enclose a to z, and "/" and ":" enclose the
  // digits. The bytes e1 and c1 are "a" and "A" with the top bit set. The literal is split after
  // \xe1 because a hex escape would otherwise take the E0 as further digits.
  std::vector<Token> t = tokenize(
      "      AZ:az/Z9_@Q{B`C[D\xe1"
      "E0\xc1\n");
  EXPECT_EQ(classes(t),
            "tok_identifier : tok_identifier / tok_identifier tok_identifier tok_identifier "
            "tok_identifier tok_identifier tok_identifier EOS EOS END");
  const char* want[] = {"AZ", "AZ", "Z9_", "Q", "B", "C", "D", "E0"};
  // Token indexes of the eight names. Indexes 1 and 3 are left out because ":" and "/" are tokens
  // themselves.
  const int at[] = {0, 2, 4, 5, 6, 7, 8, 9};
  for (int i = 0; i < 8; i++) EXPECT_STREQ(slot_name(t[static_cast<size_t>(at[i])].value.int_val), want[i]) << i;
  // One error each for "@", "{", "`", "[" and the two high bytes; they separate names but yield no
  // token.
  EXPECT_EQ(counts.error_count, 6);
}

// Runs of white space of every length from every column, blanks with a form feed,
// a vertical tab or a carriage return among them, are moved over to the next token,
// unless they reach the column limit.
TEST(Tokenizer, WhiteRunsOfEveryLength) {
  const char others[] = {'\f', '\v', '\r'};
  for (int col = 8; col <= 72; col++) {
    for (int length = 1; length <= 70; length++) {
      std::string run(static_cast<size_t>(length), ' ');
      // The index reduces to col % length and so stays inside the run. With col 10 and length 4
      // the third blank becomes a carriage return: 14 % 4 = 2 and 14 % 3 = 2. Over the loops the
      // odd character takes many places in the run.
      run[static_cast<size_t>((col + length) % length)] = others[(col + length) % 3];
      // A ends in column col - 1, so the run starts in column col and B stands in column col +
      // length.
      std::string line = std::string(static_cast<size_t>(col - 2), ' ') + "A" + run + "B\n";
      std::vector<Token> t = tokenize(line.c_str());
      ASSERT_EQ(t[0].token_class, tok_identifier) << line;
      EXPECT_EQ(t[0].col_no, col - 1) << line;
      // At col 8 a run of 64 puts B in column 72, where it is still read; with 65 it falls in
      // column 73 and the statement ends after A.
      if (col + length <= 72) {
        ASSERT_EQ(t[1].token_class, tok_identifier) << line;
        EXPECT_STREQ(slot_name(t[1].value.int_val), "B") << line;
        EXPECT_EQ(t[1].col_no, col + length) << line;
      } else {
        EXPECT_EQ(t[1].token_class, EOS) << line;
      }
    }
  }
}

// The indentation of a statement, however made, is moved over to its first token.
TEST(Tokenizer, IndentationOfStatements) {
  struct Indented {
    const char* source;
    size_t at;  // index of X among the tokens
    int col;
  };
  // A tab leads to column 9 whether or not blanks precede it, so "   \t  X" has X in 11. The
  // comment line yields no tokens, which leaves X at index 4 after Y, "=", 1 and EOS. In the
  // continuation row X is also the fifth token, but of the same statement.
  const Indented cases[] = {
      {"      X = 1\n", 0, 7},
      {"  10  X = 1\n", 1, 7},
      {"\tX = 1\n", 0, 9},
      {"   \t  X = 1\n", 0, 11},
      {"            X = 1\n", 0, 13},
      {"C comment\n      Y = 1\n          X = 1\n", 4, 11},
      {"      Y = 1\n     1  + X\n", 4, 11},
  };
  for (const Indented& c : cases) {
    std::vector<Token> t = tokenize(c.source);
    ASSERT_GT(t.size(), c.at) << c.source;
    ASSERT_EQ(t[c.at].token_class, tok_identifier) << c.source;
    EXPECT_STREQ(slot_name(t[c.at].value.int_val), "X") << c.source;
    EXPECT_EQ(t[c.at].col_no, c.col) << c.source;
  }
  // X stands in column 73, outside the field. The blank line still closes with EOS, unlike an
  // empty source.
  std::vector<Token> t = tokenize((std::string(72, ' ') + "X\n").c_str());
  EXPECT_EQ(classes(t), "EOS EOS END");
}

// A keyword is told from the same block: at every column, in either case.
TEST(Tokenizer, KeywordsAtEveryColumn) {
  // CONTINUE has 8 letters, so from column 64 it ends in 71 and is never cut. Odd columns use
  // upper case and even ones lower case.
  for (int col = 7; col <= 64; col++) {
    std::string line = std::string(static_cast<size_t>(col - 1), ' ') + (col % 2 ? "CONTINUE" : "continue") + "\n";
    std::vector<Token> t = tokenize(line.c_str());
    EXPECT_EQ(t[0].token_class, tok_CONTINUE) << line;
    EXPECT_EQ(t[1].token_class, EOS) << line;
  }
}

// A scanned word, zero-padded to 16 bytes, is the same as a stored name exactly when
// the texts are equal: for names in the name space of every length up to 15, for the
// first global name (which ends at the very end of the space) and for a fixed name.
TEST(Tokenizer, PaddedWordsCompareAsTheirTexts) {
  glob_symtab_top = 0;
  reset_global_names();
  reset_local_tables();
  // Names here have at most 15 characters, so at least one zero byte follows the text in the 16.
  auto padded = [](const std::string& text) {
    std::string p = text;
    p.resize(16, '\0');
    return p;
  };
  const char* top = store_global_name("TOPX");
  EXPECT_TRUE(same_padded_word(top, padded("TOPX").c_str(), 4));
  EXPECT_FALSE(same_padded_word(top, padded("TOPY").c_str(), 4));
  // A prefix must differ as well as a longer word: the end of the stored name counts in the
  // comparison.
  EXPECT_FALSE(same_padded_word(top, padded("TOP").c_str(), 3));
  EXPECT_FALSE(same_padded_word(top, padded("TOPXX").c_str(), 5));
  // Its storage belongs to this std::string, so the comparison must also work for a pointer that
  // does not lead into the name space.
  std::string fixed = "%MAIN";  // held outside the name space
  EXPECT_TRUE(same_padded_word(fixed.c_str(), padded("%MAIN").c_str(), 5));
  EXPECT_FALSE(same_padded_word(fixed.c_str(), padded("%MAI").c_str(), 4));
  std::string all = "ABCDEFGHIJKLMNOP";
  for (int length = 1; length <= 15; length++) {
    std::string name = all.substr(0, static_cast<size_t>(length));
    const char* stored = store_local_name(name.c_str());
    // What follows the stored name in the space must not count.
    store_local_name("QRSTUVWXYZ");
    EXPECT_TRUE(same_padded_word(stored, padded(name).c_str(), length)) << name;
    // Changes one position at a time, so a difference is found wherever it lies. "Z" does not
    // occur among the first 15 letters, so other is never equal to name by accident.
    for (int i = 0; i < length; i++) {
      std::string other = name;
      other[static_cast<size_t>(i)] = 'Z';
      EXPECT_FALSE(same_padded_word(stored, padded(other).c_str(), length)) << other;
    }
    // name + "Q" would have 16 characters at length 15 and leave no room for a closing zero. The
    // added Q is also the first letter of the name stored next, which catches a comparison that
    // runs on past the end.
    if (length < 15) {
      EXPECT_FALSE(same_padded_word(stored, padded(name + "Q").c_str(), length + 1)) << name;
    }
    if (length > 1) {
      std::string shorter = name.substr(0, static_cast<size_t>(length - 1));
      EXPECT_FALSE(same_padded_word(stored, padded(shorter).c_str(), length - 1)) << name;
      // Dropping the first letter instead of the last gives a text that differs from the stored
      // one in its first byte.
      EXPECT_FALSE(same_padded_word(stored, padded(name.substr(1)).c_str(), length - 1)) << name;
    }
  }
  // Leaves the tables empty again, so the names stored here do not show up in later tests.
  reset_global_names();
  reset_local_tables();
}

// want is the index just past the number and the blanks after it, or -1 if no well-formed number
// begins at start.
struct NumberCase {
  const char* text;
  int start;
  int want;
};

// " - 1 2 . 5 ," gives 11, the index of the comma, because blanks between the sign, the digits and
// the period are passed over. Inside an exponent they are not: "1.5E 10" gives -1. An exponent
// letter needs digits, so "7e" fails too, and "-." fails for want of any digit. "2D0" gives 3, the
// end of the text.
const NumberCase number_cases[] = {
    {"1.0, 2.0)", 0, 3},
    {" - 1 2 . 5 ,", 0, 11},
    {"1.5E+10)", 0, 7},
    {"1.5E 10", 0, -1},
    {"1.EQ.2", 0, -1},
    {".5)", 0, 2},
    {"-.)", 0, -1},
    {"X", 0, -1},
    {"(3,4)", 1, 2},
    {"2D0", 0, 3},
    {"", 0, -1},
    {"7e", 0, -1},
};

TEST(SeeANumber, Table) {
  for (const NumberCase& c : number_cases)
    EXPECT_EQ(see_a_number(c.text, c.start), c.want) << '"' << c.text << '"';
}
