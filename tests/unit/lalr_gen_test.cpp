// The table generator on tiny grammars: its messages for bad grammars and undeclared
// conflicts, its warning for a production never reduced, and that it leaves an
// unchanged output file untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// One folder per process: the test programs of both capacity sets may run at once.
const std::string work_dir =
    std::string(::testing::TempDir()) + "lalr_gen_test_" + std::to_string(getpid());
// ... removed when the test program ends.
const struct RemoveWorkDir {
  // work_dir is defined earlier in this file, so it is destroyed after this object and the path is
  // still valid here.
  ~RemoveWorkDir() { std::filesystem::remove_all(work_dir); }
} remove_work_dir;

// status is the exit code, or -1 when the command did not exit normally, which matches neither the
// 0 nor the 1 the tests expect.
struct GenRun {
  int status;
  std::string err;
};

// Writes the grammar as bad.grammar and runs the generator on it.
GenRun generate(const std::string& grammar) {
  // Does nothing when the folder exists, so the output of earlier runs stays in place; the test
  // for untouched files depends on that.
  std::system(("mkdir -p " + work_dir).c_str());
  // The unnamed stream closes at the end of this statement, so the grammar is fully written before
  // the generator starts.
  std::ofstream(work_dir + "/bad.grammar") << grammar;
  // The arguments are the grammar and the output folder. The redirection empties the stderr file
  // on each run, so err holds the messages of one run only.
  std::string command = std::string(KORVANE_LALR_GEN) + " " + work_dir + "/bad.grammar " + work_dir +
                        " 2>" + work_dir + "/stderr";
  int status = std::system(command.c_str());
  std::ifstream in(work_dir + "/stderr");
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

const char* const header =
    "%start e\n"
    "%token \"+\" 43\n"
    "%token id 257\n"
    "%nonterm e t\n";

TEST(LalrGen, ReportsBadGrammars) {
  struct Case {
    std::string grammar;
    std::string want;  // the whole first line of standard error
  } cases[] = {
      {std::string(header) + "%%\n1 e : t\n2 t : id\n3 t : x\n",
       "bad.grammar:8: undeclared symbol x"},
      {std::string(header) + "%%\n1 e : t\n3 t : id\n",
       "bad.grammar:7: productions must be numbered 1, 2, ... without gaps; expected 2"},
      {std::string(header) + "%%\n1 u : t\n",
       "bad.grammar:6: left side is not a declared nonterminal: u"},
      {std::string(header) + "%%\n1 e : t  {action}\n2 t : id\n",
       "bad.grammar:6: an action is {stmt}, {expr} or {trace}, not {action}"},
      {std::string(header) + "%%\n1 e : t\n2 t : id  {trace}\n",
       "bad.grammar:7: a {trace} rule's right side must be one nonterminal"},
      {std::string(header) + "%%\n1 e : e \"+\" t  {trace}\n2 e : t\n3 t : id\n",
       "bad.grammar:6: a {trace} rule's right side must be one nonterminal"},
      {std::string(header) + "%token id2 257\n%%\n1 e : t\n2 t : id\n",
       "bad.grammar:5: terminal code used twice: 257"},
      {std::string(header) + "%token \"-\" 44\n%%\n1 e : t\n2 t : id\n",
       "bad.grammar:5: a quoted character must have its own code: \"-\""},
      {std::string(header) + "%prec x\n%%\n1 e : t\n2 t : id\n",
       "bad.grammar:5: unknown declaration %prec"},
      {std::string(header) + "%%\n1 e : t\n",
       "bad.grammar:6: nonterminal without productions: t"},
      {std::string(header) + "1 e : t\n",
       "bad.grammar:5: unknown declaration 1"},
      {"%token id 257\n%nonterm e\n%%\n1 e : id\n", "bad.grammar:3: no %start declaration"},
      {std::string(header) + "%resolve 1 \"+\" reduce\n%%\n1 e : t\n2 t : id\n",
       "bad.grammar:5: declared resolution matches no conflict: production 1 on \"+\""},
  };
  for (const Case& c : cases) {
    GenRun r = generate(c.grammar);
    EXPECT_EQ(r.status, 1) << c.want;
    // Only the first line is compared, so later messages are free to change; without a newline the
    // whole text is taken.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.want);
  }
}

// After e + e, a further + can be shifted or can end production 1. State numbers are left out of
// the expected text, as they may change with the way states are numbered.
TEST(LalrGen, UndeclaredConflictsFailNamingStateLookaheadAndProductions) {
  GenRun r = generate(std::string(header) + "%%\n1 e : e \"+\" e\n2 e : t\n3 t : id\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("bad.grammar:6: shift/reduce conflict in state "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" on \"+\": shift to state "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("or reduce by production 1 (e: e + e)"), std::string::npos) << r.err;

  // At the end of input an id can become e directly or t first, so productions 2 and 3 compete
  // without any shift.
  r = generate(std::string(header) + "%%\n1 e : t\n2 e : id\n3 t : id\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("reduce/reduce conflict in state "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("on $end: production 2 (e: id) or production 3 (t: id)"), std::string::npos)
      << r.err;
}

// The same ambiguous grammar as above passes once the conflict is declared, but the report must
// still list it.
TEST(LalrGen, DeclaredResolutionSettlesTheConflict) {
  GenRun r = generate(std::string(header) + "%resolve 1 \"+\" error\n%%\n1 e : e \"+\" e\n2 e : t\n3 t : id\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The report has this fixed name even though the input is bad.grammar.
  std::ifstream report(work_dir + "/fortran77.output");
  std::stringstream text;
  text << report.rdbuf();
  EXPECT_NE(text.str().find("resolved as error"), std::string::npos);
  EXPECT_NE(text.str().find("1 shift/reduce conflicts, resolved as the grammar declares"),
            std::string::npos);
}

TEST(LalrGen, WarnsAboutAProductionNeverReduced) {
  GenRun r = generate(std::string(header) + "%nonterm u\n%%\n1 e : t\n2 t : id\n3 u : id \"+\"\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "bad.grammar:9: warning: production 3 (u: id +) is never reduced\n");
}

// The default action line of the state whose first kernel item is item.
std::string default_line_of(const std::string& report, const std::string& item) {
  // The leading tab and the blanks with the parenthesis enclose the item, so a longer item that
  // contains the same text does not match.
  size_t at = report.find("\t" + item + "    (");
  if (at == std::string::npos) return "";
  // Searches onward from the item, so the line found is the first default action after it.
  at = report.find("\t.  ", at);
  return report.substr(at, report.find('\n', at) - at);
}

// Production 4 varies while the rest stays fixed. Without an action its state is skipped, with
// {stmt} it is folded, and with {trace} it depends on -grammar. The state for e : t can also shift
// "*", so it is skipped only when it does not shift.
TEST(LalrGen, MarksTheStatesSkippedOrFolded) {
  const std::string tokens =
      "%start e\n%token \"+\" 43\n%token \"*\" 42\n%token \"(\" 40\n%token \")\" 41\n"
      "%token id 257\n%nonterm e t f p\n%%\n1 e : e \"+\" t  {stmt}\n2 e : t\n"
      "3 t : t \"*\" f  {stmt}\n";
  struct Case {
    std::string rules;
    const char* item;
    const char* want;  // the end of the state's action line, "" for no mark
  } cases[] = {
      {"4 t : f\n", "t : f _", "(no lookahead read)    (skipped: unit)"},
      {"4 t : f\n", "f : p _", "(no lookahead read)    (skipped: unit)"},
      {"4 t : f\n", "p : id _", "(no lookahead read)    (skipped: unit)"},
      {"4 t : f\n", "e : t _", "reduce 2    (skipped when not shifting: unit)"},
      {"4 t : f  {stmt}\n", "t : f _", "reduce 4    (no lookahead read)    (folded)"},
      {"4 t : f  {stmt}\n", "f : p _", "(no lookahead read)    (skipped: unit)"},
      {"4 t : f  {trace}\n", "t : f _",
       "reduce 4    (no lookahead read)    (skipped without -grammar: trace)    (folded with -grammar)"},
      {"4 t : f  {trace}\n", "f : p _", "(no lookahead read)    (skipped: unit)"},
      {"4 t : f\n", "p : \"(\" e \")\" _", "reduce 7    (no lookahead read)    (folded)"},
  };
  for (const Case& c : cases) {
    // The varying rule is always number 4, so productions 5 to 7 keep their numbers and "reduce 7"
    // always means the parenthesized form.
    std::string grammar = tokens + c.rules + "5 f : p\n6 p : id\n7 p : \"(\" e \")\"  {stmt}\n";
    GenRun r = generate(grammar);
    // Stops here on failure, since the report in the folder could be the one from the previous
    // case.
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream report(work_dir + "/fortran77.output");
    std::stringstream text;
    text << report.rdbuf();
    std::string last = default_line_of(text.str(), c.item);
    // Must come before the subtraction below, which would wrap around on a line shorter than the
    // expected ending.
    ASSERT_GE(last.size(), std::strlen(c.want)) << c.item << ": " << last;
    EXPECT_EQ(last.substr(last.size() - std::strlen(c.want)), c.want) << c.item << ": " << last;
    // The ending alone would also match a line with a skip mark further left, so its absence is
    // tested separately.
    if (std::string(c.want).find("skipped") == std::string::npos) {
      EXPECT_EQ(last.find("skipped"), std::string::npos) << c.item << ": " << last;
    }
  }
}

// Nanoseconds tell apart two writes within the same second; -1 means the file could not be
// examined.
long modified_ns(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return -1;
  return st.st_mtim.tv_sec * 1000000000L + st.st_mtim.tv_nsec;
}

// Generates once, sets the files' times back, then generates the same grammar again: the old time
// must survive. A changed grammar must then replace it.
TEST(LalrGen, LeavesUnchangedOutputsUntouched) {
  std::string grammar = std::string(header) + "%%\n1 e : t\n2 t : id\n";
  ASSERT_EQ(generate(grammar).status, 0);
  long before = modified_ns(work_dir + "/parse_tables.cpp");
  ASSERT_GE(before, 0);
  // A date far in the past makes any rewrite visible, however coarse the file system's clock. One
  // command stamps both files, so their times are equal.
  std::system(("touch -d '2000-01-01' " + work_dir + "/parse_tables.cpp " + work_dir +
               "/parse_tables.h")
                  .c_str());
  // Read back rather than computed, since touch takes the date in local time.
  long old_time = modified_ns(work_dir + "/parse_tables.cpp");
  ASSERT_EQ(generate(grammar).status, 0);
  EXPECT_EQ(modified_ns(work_dir + "/parse_tables.cpp"), old_time);
  // The .cpp file was just shown to keep its old time, so equal times prove the header was not
  // rewritten either.
  EXPECT_EQ(modified_ns(work_dir + "/parse_tables.h"), modified_ns(work_dir + "/parse_tables.cpp"));
  // A third production changes the tables, which shows that the check for unchanged output does
  // not block a needed write.
  ASSERT_EQ(generate(grammar + "3 t : \"+\"\n").status, 0);
  EXPECT_NE(modified_ns(work_dir + "/parse_tables.cpp"), old_time);
}

}  // namespace

namespace {
// The named terminals (codes from 256) become the X-macro list, in code order,
// whatever the order of their %token lines; character terminals are left out.
TEST(LalrGen, WritesTheNamedTerminalsInCodeOrder) {
  // later (258) is declared before id (257), so copying the declaration order would fail.
  GenRun run = generate(
      "%start e\n%token \"+\" 43\n%token later 258\n%token id 257\n%nonterm e t\n"
      "%%\n1 e : t \"+\" later\n2 t : id\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream in(work_dir + "/terminal_list.h");
  std::stringstream text;
  text << in.rdbuf();
  std::string got = text.str();
  // Drops whatever precedes the macro; from there to the end of the file the match is exact,
  // including the last entry without a backslash.
  std::string list = got.substr(got.find("#define"));
  EXPECT_EQ(list, "#define TERMINAL_LIST(X) \\\n  X(id, 257) \\\n  X(later, 258)\n");
}
}  // namespace
