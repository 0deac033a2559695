// The finding sink: the identifier table, the text of each located message matched to
// its identifier, the places of the gcc lines for every column kind and for included
// files, whole-program findings with their notes, a SARIF log checked for the
// properties that SARIF 2.1.0 requires, the long options and the fail-on status.
#include "base/findings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "base/rule_texts.h"
#include "lexer/reader.h"
#include "symtab/symtab.h"

namespace {

std::string read_all(FILE* stream) {
  std::string text;
  fflush(stream);
  rewind(stream);
  for (int c; (c = fgetc(stream)) != EOF;) text += (char)c;
  return text;
}

// Each test starts from a reset sink whose output and report go to scratch files; the
// reader and counter globals that the messages read are put back afterwards.
class Findings : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_output = output_stream, saved_file = current_file_name, saved_depth = include_depth;
    saved_stmt = stmt_line, saved_shown = line_shown, saved_prev_shown = prev_shown;
    findings_reset();
    findings_stream = tmpfile();
    output_stream = tmpfile();
    include_depth = 0;
    current_file_name = "main.f";
    line_shown = prev_shown = true;  // no echo: the report is not what is tested here
  }
  void TearDown() override {
    pending.open = false;
    fclose(findings_stream);
    fclose(output_stream);
    findings_reset();
    output_stream = saved_output, current_file_name = saved_file, include_depth = saved_depth;
    stmt_line = saved_stmt, line_shown = saved_shown, prev_shown = saved_prev_shown;
    error_count = warning_count = 0;
  }
  std::string findings_written() {
    findings_flush();
    return read_all(findings_stream);
  }
  FILE* saved_output;
  const char* saved_file;
  int saved_depth;
  unsigned saved_stmt;
  bool saved_shown, saved_prev_shown;
};

TEST(MessageTable, IdentifiersAreUniqueLowerCaseWords) {
  std::set<std::string> seen;
  for (const MessageRow& row : message_rows) {
    std::string id = row.ident;
    EXPECT_TRUE(seen.insert(id).second) << "duplicate identifier " << id;
    for (char c : id) {
      EXPECT_TRUE(islower((unsigned char)c) || isdigit((unsigned char)c) || c == '-') << id;
    }
    EXPECT_NE(row.text[0], '\0') << id;
    EXPECT_TRUE(row.severity == FSEV_ERROR || row.severity == FSEV_WARNING) << id;
  }
}

struct TextCase {
  const char* text;  // as the message and its continuations compose it
  MessageId want;
};

TEST(MessageTable, EveryLocatedMessageHasItsIdentifier) {
  const TextCase cases[] = {
      {"syntax error", MSG_SYNTAX_ERROR},
      {"Nonstandard syntax", MSG_NONSTANDARD},
      {"Nonstandard syntax : inline comment", MSG_INLINE_COMMENT},
      {"Nonstandard syntax : characters past 72 columns", MSG_PAST_72},
      {"Nonstandard syntax : parentheses required", MSG_NONSTANDARD_PARENS},
      {"Nonstandard syntax : unrecognized keyword BLKSZ --\n  Korvane may process incorrectly",
       MSG_CONTROL_NONSTANDARD},
      {"Unrecognized keyword BLKSZ --\n  Korvane may process incorrectly", MSG_CONTROL_UNKNOWN},
      {"Zero-length string not allowed\n", MSG_ZERO_STRING},
      {"Statement out of order.", MSG_STATEMENT_ORDER},
      {"statement out of order", MSG_STMT_FUN_ORDER},
      {"missing END statement inserted at end of file", MSG_MISSING_END},
      {"missing END statement inserted prior to statement", MSG_MISSING_END},
      {"No path to this statement", MSG_NO_PATH},
      {"Symbol redeclared:  X", MSG_REDECLARED},
      {"Cannot declare same subprogram both intrinsic and external: SIN", MSG_INTRINSIC_EXTERNAL},
      {"Declared type  logl  is invalid for intrinsic function:  ABS", MSG_INTRINSIC_TYPE},
      {"Unknown intrinsic function:  FOO \nTreated as if user-defined", MSG_UNKNOWN_INTRINSIC},
      {"array A referenced with wrong no. of subscripts", MSG_SUBSCRIPTS},
      {"intrinsic function used with wrong number of arguments:  MOD", MSG_INTRINSIC_ARG_COUNT},
      {"type mismatch in expression", MSG_MISMATCH_EXPR},
      {"type mismatch in assignment statement", MSG_MISMATCH_ASSIGN},
      {"nonstandard type combination in assignment statement", MSG_NONSTD_COMBINATION_ASSIGN},
      {"real truncated to intg", MSG_TRUNCATION},
      {"F not set when RETURN encountered", MSG_VALUE_NOT_SET},
      {"division by zero attempted", MSG_DIVISION_BY_ZERO},
      {"Oops! include files nested too deep", MSG_INCLUDE_DEPTH},
      {"a text that no row describes", MSG_OTHER},
  };
  for (const TextCase& c : cases) {
    char text[FINDING_TEXT_SIZE];
    snprintf(text, sizeof text, "%s", c.text);
    // The sink compares the text with its white space runs taken as one blank.
    std::string squeezed;
    for (const char* p = text; *p; p++)
      if (!isspace((unsigned char)*p)) squeezed += *p;
      else if (!squeezed.empty() && squeezed.back() != ' ') squeezed += ' ';
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    MessageId got = message_id_for_text(squeezed.c_str());
    EXPECT_EQ(got, c.want) << c.text << ": got " << message_rows[got].ident << ", want "
                           << message_rows[c.want].ident;
  }
}

TEST(MessageTable, PatternMatching) {
  struct Case { const char* pattern; const char* text; bool want; };
  const Case cases[] = {
      {"a %s b", "a x y b", true},
      {"a %s b", "a b", false},  // the blanks around an empty text are one blank
      {"%s truncated to %s", "real truncated to intg", true},
      {"line %u file %s", "line 12 file a.f", true},
      {"line %u file %s", "line x file a.f", false},
      {"at %d", "at -3", true},
      {"exact", "exact and more", false},
      {"two  blanks", "two blanks", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(message_text_matches(c.pattern, c.text), c.want) << c.pattern << " / " << c.text;
}

TEST_F(Findings, GccLinesForEveryColumnKind) {
  output_format = FORMAT_GCC;
  stmt_line = 8;
  emit_error(5, 7, "syntax error");
  emit_warning(6, NO_COLUMN, "Module contains no executable statements");
  emit_warning(9, END_OF_STMT, "at the end");
  emit_nonportable(3, 4, "hollerith constant may not be portable");
  emit_nonstandard(4, 25);
  emit_tail(": inline comment");
  include_depth = 1;
  current_file_name = "common.inc";
  emit_error(2, 10, "Illegal character");
  EXPECT_EQ(findings_written(),
            "main.f:5:7: error: syntax error [syntax-error]\n"
            "main.f:6: warning: Module contains no executable statements [no-executable-statements]\n"
            "main.f:8: warning: at the end [other]\n"
            "main.f:3:4: warning: hollerith constant may not be portable [nonportable-hollerith]\n"
            "main.f:4:25: warning: Nonstandard syntax : inline comment [nonstandard-inline-comment]\n"
            "common.inc:2:10: error: Illegal character [illegal-character]\n");
}

TEST_F(Findings, ContinuationsCompleteAFindingUntilTheNextStarts) {
  output_format = FORMAT_GCC;
  emit_warning(7, 9, "real");
  EXPECT_EQ(read_all(findings_stream), "") << "still open for its continuations";
  emit_tail("truncated to");
  emit_tail("intg");
  emit_error(8, 1, "syntax error");
  EXPECT_EQ(read_all(findings_stream), "main.f:7:9: warning: real truncated to intg [type-truncation]\n");
}

TEST_F(Findings, WholeProgramFindingHasNotesAtTheOtherPlaces) {
  output_format = FORMAT_GCC;
  finding_begin_global(MSG_ARG_COUNT, "Subprogram %s: varying number of arguments", "S");
  finding_add_place("s.f", 5, "Defined with %d arguments in module %s", 3, "S");
  finding_add_place("p.f", 2, "Invoked with %d arguments in module %s", 2, "P");
  finding_begin_global(MSG_NEVER_INVOKED, "Subprogram %s never invoked", "T");
  finding_add_report_place("\n\tdefined in module %s line %u file %s", "T", "t.f", 1);
  finding_begin_global(MSG_COMMON_UNDEFINED, "Common block %s never defined", "C");
  EXPECT_EQ(findings_written(),
            "s.f:5: warning: Subprogram S: varying number of arguments: Defined with 3 arguments"
            " in module S [arg-count]\n"
            "p.f:2: note: Invoked with 2 arguments in module P\n"
            "t.f:1: warning: Subprogram T never invoked: defined in module T [never-invoked]\n"
            "korvane: warning: Common block C never defined [common-never-defined]\n");
}

TEST_F(Findings, TextFormatWritesNothingButKeepsTheWorstSeverity) {
  emit_warning(1, 1, "Possible division by zero");
  findings_flush();
  EXPECT_EQ(worst_severity, FSEV_WARNING);
  emit_error(2, 1, "syntax error");
  EXPECT_EQ(findings_written(), "");
  EXPECT_EQ(worst_severity, FSEV_ERROR);
}

TEST_F(Findings, FailOnExitStatus) {
  struct Case { FailOn fail; FindingSeverity worst; int want; };
  const Case cases[] = {
      {FAIL_NONE, FSEV_ERROR, 0},       {FAIL_ERROR, FSEV_NONE, 0},
      {FAIL_ERROR, FSEV_WARNING, 0},    {FAIL_ERROR, FSEV_ERROR, 2},
      {FAIL_WARNING, FSEV_NONE, 0},     {FAIL_WARNING, FSEV_WARNING, 2},
      {FAIL_WARNING, FSEV_ERROR, 2},
  };
  for (const Case& c : cases) {
    fail_on = c.fail;
    worst_severity = c.worst;
    EXPECT_EQ(findings_exit_status(), c.want) << (int)c.fail << " " << (int)c.worst;
  }
}

// Each row: the words, the outcome, and the format and fail-on that follow. The
// first bad word refuses the whole run, whatever came before it.
TEST_F(Findings, LongOptionsAreStrict) {
  struct Case {
    std::vector<std::string> words;
    LongOptionsOutcome want;
    OutputFormat format;
    FailOn fail;
  };
  const Case cases[] = {
      {{"--format=sarif", "--fail-on=warning"}, LONG_RUN, FORMAT_SARIF, FAIL_WARNING},
      {{"--format=gcc", "--format=text"}, LONG_RUN, FORMAT_TEXT, FAIL_NONE},
      {{"-list", "a.f", "/nolist"}, LONG_RUN, FORMAT_TEXT, FAIL_NONE},
      {{"--format=xml"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--format=sarif", "--fail-on=errors"}, LONG_REFUSED, FORMAT_SARIF, FAIL_NONE},
      {{"--fail-on"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--format="}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--formats=sarif"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--frobnicate"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--help=yes"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--max-results=-1"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--stdin-name="}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--format=gcc", "--disable=arg-*,nosuch"}, LONG_REFUSED, FORMAT_GCC, FAIL_NONE},
      {{"--disable="}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--enable"}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--baseline="}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--write-baseline="}, LONG_REFUSED, FORMAT_TEXT, FAIL_NONE},
      {{"--error=arg-*", "--warning=arg-count", "--fail-on=error"}, LONG_RUN, FORMAT_TEXT,
       FAIL_ERROR},
  };
  FILE* saved_stderr = stderr;
  FILE* saved_findings = findings_stream;  // the fixture's, which a reset replaces
  for (const Case& c : cases) {
    findings_reset();
    findings_stream = saved_findings;
    long_options_reset();
    std::vector<const char*> words;
    for (const std::string& w : c.words) words.push_back(w.c_str());
    stderr = tmpfile();  // the refusals' messages are the end-to-end cases' concern
    LongOptionsOutcome got = read_long_options(words);
    fclose(stderr);
    stderr = saved_stderr;
    EXPECT_EQ(got, c.want) << c.words[0];
    EXPECT_EQ(output_format, c.format) << c.words[0];
    EXPECT_EQ(fail_on, c.fail) << c.words[0];
  }
  long_options_reset();
}

// True when a text still holds a message placeholder ("%s", "%u", "%d").
bool has_placeholder(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); i++)
    if (text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'u' || text[i + 1] == 'd'))
      return true;
  return false;
}

void expect_plain_text(const nlohmann::json& message, const std::string& what) {
  ASSERT_TRUE(message.is_object() && message.contains("text")) << what;
  ASSERT_TRUE(message["text"].is_string()) << what;
  std::string text = message["text"].get<std::string>();
  EXPECT_FALSE(text.empty()) << what;
  EXPECT_FALSE(has_placeholder(text)) << what << ": " << text;
}

// A location as code-scanning services need it: a file URI and, when there is a
// region, a first line and column from 1.
void expect_location(const nlohmann::json& place, const std::string& what) {
  const nlohmann::json& physical = place["physicalLocation"];
  ASSERT_TRUE(physical["artifactLocation"]["uri"].is_string()) << what;
  EXPECT_FALSE(physical["artifactLocation"]["uri"].get<std::string>().empty()) << what;
  if (!physical.contains("region")) return;
  ASSERT_TRUE(physical["region"]["startLine"].is_number_integer()) << what;
  EXPECT_GE(physical["region"]["startLine"].get<int>(), 1) << what;
  if (physical["region"].contains("startColumn")) {
    EXPECT_GE(physical["region"]["startColumn"].get<int>(), 1) << what;
  }
}

void expect_sarif_rules(const nlohmann::json& driver, std::set<std::string>& rule_ids) {
  ASSERT_TRUE(driver["rules"].is_array());
  ASSERT_EQ(driver["rules"].size(), (size_t)NUM_MESSAGE_IDS);
  for (const nlohmann::json& rule : driver["rules"]) {
    ASSERT_TRUE(rule["id"].is_string());
    std::string id = rule["id"].get<std::string>();
    EXPECT_TRUE(rule_ids.insert(id).second) << "rule " << id << " twice";
    EXPECT_TRUE(rule["name"].is_string()) << id;
    expect_plain_text(rule["shortDescription"], id + " shortDescription");
    expect_plain_text(rule["fullDescription"], id + " fullDescription");
    expect_plain_text(rule["help"], id + " help");
    std::string level = rule["defaultConfiguration"]["level"].get<std::string>();
    EXPECT_TRUE(level == "error" || level == "warning") << id;
  }
}

void expect_sarif_result(const nlohmann::json& driver, const nlohmann::json& result,
                         std::set<std::string>& identities) {
  ASSERT_TRUE(result["ruleId"].is_string());
  std::string id = result["ruleId"].get<std::string>();
  int index = result["ruleIndex"].get<int>();
  EXPECT_EQ(driver["rules"][index]["id"], result["ruleId"]);
  std::string level = result["level"].get<std::string>();
  EXPECT_TRUE(level == "error" || level == "warning" || level == "note") << level;
  ASSERT_TRUE(result["message"]["text"].is_string()) << id;
  // Every result has a place: a service that reads the log refuses one without.
  ASSERT_TRUE(result.contains("locations") && result["locations"].is_array()) << id;
  ASSERT_GE(result["locations"].size(), 1u) << id;
  for (const nlohmann::json& place : result["locations"]) expect_location(place, id);
  std::set<int> related_ids;
  if (result.contains("relatedLocations"))
    for (const nlohmann::json& place : result["relatedLocations"]) {
      expect_location(place, id + " related");
      EXPECT_TRUE(related_ids.insert(place["id"].get<int>()).second) << id;
      EXPECT_TRUE(place["message"]["text"].is_string()) << id;
    }
  // The fingerprints tell every result of a run apart.
  ASSERT_TRUE(result["partialFingerprints"].is_object()) << id;
  ASSERT_FALSE(result["partialFingerprints"].empty()) << id;
  for (const auto& [key, value] : result["partialFingerprints"].items()) {
    ASSERT_TRUE(value.is_string()) << key;
    EXPECT_TRUE(identities.insert(key + value.get<std::string>()).second) << id << " " << value;
  }
}

void expect_sarif_invocation(const nlohmann::json& driver, const nlohmann::json& invocation) {
  ASSERT_TRUE(invocation["executionSuccessful"].is_boolean());
  if (!invocation.contains("toolExecutionNotifications")) return;
  for (const nlohmann::json& note : invocation["toolExecutionNotifications"]) {
    std::string level = note["level"].get<std::string>();
    EXPECT_TRUE(level == "error" || level == "warning" || level == "note") << level;
    EXPECT_TRUE(note["message"]["text"].is_string());
    if (note.contains("locations"))
      for (const nlohmann::json& place : note["locations"]) expect_location(place, "notification");
    if (note.contains("associatedRule")) {
      EXPECT_EQ(driver["rules"][note["associatedRule"]["index"].get<int>()]["id"],
                note["associatedRule"]["id"]);
    }
  }
}

// The properties that a SARIF 2.1.0 log must have, and those that code-scanning
// services and the usual SARIF checkers ask for: a tool with a version and an
// information URI; rules with plain-word descriptions and help; results each with a
// location and fingerprints; columns counted in characters.
void expect_sarif_structure(const nlohmann::json& log) {
  ASSERT_TRUE(log.is_object());
  EXPECT_EQ(log.value("version", ""), "2.1.0");
  ASSERT_TRUE(log.contains("$schema") && log["$schema"].is_string());
  ASSERT_TRUE(log.contains("runs") && log["runs"].is_array());
  ASSERT_EQ(log["runs"].size(), 1u);
  const nlohmann::json& run = log["runs"][0];
  const nlohmann::json& driver = run["tool"]["driver"];
  EXPECT_EQ(driver.value("name", ""), "KORVANE");
  EXPECT_TRUE(driver["version"].is_string());
  ASSERT_TRUE(driver["informationUri"].is_string());
  EXPECT_NE(driver["informationUri"].get<std::string>().find("://"), std::string::npos);
  EXPECT_EQ(run.value("columnKind", ""), "unicodeCodePoints");
  std::set<std::string> rule_ids;
  expect_sarif_rules(driver, rule_ids);
  ASSERT_TRUE(run["invocations"].is_array());
  ASSERT_EQ(run["invocations"].size(), 1u);
  expect_sarif_invocation(driver, run["invocations"][0]);
  ASSERT_TRUE(run["results"].is_array());
  std::set<std::string> identities;
  for (const nlohmann::json& result : run["results"]) expect_sarif_result(driver, result, identities);
}

TEST_F(Findings, SarifLogHasTheRequiredProperties) {
  output_format = FORMAT_SARIF;
  current_file_name = "dir with blank/main.f";
  emit_error(5, 7, "syntax error");
  emit_warning(6, NO_COLUMN, "Module contains no executable statements");
  finding_begin_global(MSG_ARG_TYPE, "Subprogram %s: argument data type mismatch at position %d", "S", 2);
  finding_add_place("s.f", 5, "Dummy type %s in module %s", "real", "S");
  finding_add_place("p.f", 2, "Actual type %s in module %s", "intg", "P");
  finding_begin_global(MSG_COMMON_UNDEFINED, "Common block %s never defined", "C");
  findings_finish_run(true, nullptr);
  nlohmann::json log = nlohmann::json::parse(read_all(findings_stream));
  expect_sarif_structure(log);
  const nlohmann::json& results = log["runs"][0]["results"];
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0]["ruleId"], "syntax-error");
  EXPECT_EQ(results[0]["level"], "error");
  const nlohmann::json& where = results[0]["locations"][0]["physicalLocation"];
  EXPECT_EQ(where["artifactLocation"]["uri"], "dir%20with%20blank/main.f");
  EXPECT_EQ(where["region"]["startLine"], 5);
  EXPECT_EQ(where["region"]["startColumn"], 7);
  EXPECT_FALSE(results[1]["locations"][0]["physicalLocation"]["region"].contains("startColumn"));
  EXPECT_EQ(results[2]["relatedLocations"].size(), 1u);
  EXPECT_EQ(results[2]["relatedLocations"][0]["message"]["text"], "Actual type intg in module P");
  // A finding without a place of its own is placed at line 1 of the file read last.
  const nlohmann::json& fallback = results[3]["locations"][0]["physicalLocation"];
  EXPECT_EQ(fallback["region"]["startLine"], 1);
  EXPECT_EQ(log["runs"][0]["invocations"][0]["executionSuccessful"], true);
}

TEST_F(Findings, FailedRunSaysSoInTheLog) {
  output_format = FORMAT_SARIF;
  findings_finish_run(false, "\nOut of space for file name\n");
  nlohmann::json log = nlohmann::json::parse(read_all(findings_stream));
  expect_sarif_structure(log);
  const nlohmann::json& invocation = log["runs"][0]["invocations"][0];
  EXPECT_EQ(invocation["executionSuccessful"], false);
  EXPECT_EQ(invocation["toolExecutionNotifications"][0]["message"]["text"],
            "Out of space for file name");
}

TEST_F(Findings, TextsThatAreNotUtf8StillMakeALog) {
  output_format = FORMAT_SARIF;
  current_file_name = "caf\xe9.f";
  emit_error(1, 1, "syntax error");
  findings_finish_run(true, nullptr);
  nlohmann::json log = nlohmann::json::parse(read_all(findings_stream));
  expect_sarif_structure(log);
  EXPECT_EQ(log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
            "caf%E9.f");
}

TEST_F(Findings, MessageAndFailureTextsThatAreNotUtf8StillMakeALog) {
  output_format = FORMAT_SARIF;
  // Names read back from a project file may hold any bytes; they reach the texts.
  finding_begin_global(MSG_NEVER_INVOKED, "Subprogram %s never invoked", "SU\xff" "A");
  finding_add_place("s\xfe.f", 1, "defined in module %s", "SU\xff" "A");
  findings_finish_run(false, "\nbad byte \xfd in a failure\n");
  nlohmann::json log = nlohmann::json::parse(read_all(findings_stream));
  expect_sarif_structure(log);
  const nlohmann::json& result = log["runs"][0]["results"][0];
  EXPECT_EQ(result["message"]["text"], "Subprogram SU\uFFFDA never invoked: defined in module SU\uFFFDA");
  EXPECT_EQ(result["locations"][0]["physicalLocation"]["artifactLocation"]["uri"], "s%FE.f");
  EXPECT_EQ(log["runs"][0]["invocations"][0]["toolExecutionNotifications"][0]["message"]["text"],
            "bad byte \uFFFD in a failure");
}

}  // namespace

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Every SARIF log that an end-to-end case expects, and so every log that those runs
// write, has the properties that code-scanning services check.
TEST(SarifCases, EveryExpectedLogHasTheCodeScanningProperties) {
  namespace fs = std::filesystem;
  int logs = 0;
  for (const fs::directory_entry& area : fs::directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "tests/cases")) {
    if (!area.is_directory()) continue;
    for (const fs::directory_entry& c : fs::directory_iterator(area.path())) {
      fs::path expected = c.path() / "expected.out";
      if (!fs::exists(expected)) continue;
      std::string text = read_file(expected);
      if (text.empty() || text[0] != '{') continue;
      SCOPED_TRACE(c.path().string());
      expect_sarif_structure(nlohmann::json::parse(text));
      ++logs;
    }
  }
  EXPECT_GE(logs, 6);
}

// Every identifier has its plain-word title and description for the SARIF rules.
TEST(RuleTexts, EveryIdentifierHasATitleAndADescription) {
  for (int i = 0; i < NUM_MESSAGE_IDS; i++) {
    const RuleText* texts = rule_text(static_cast<MessageId>(i));
    ASSERT_NE(texts, nullptr) << message_rows[i].ident << " has no row in base/rule_texts.cpp";
    EXPECT_FALSE(has_placeholder(texts->title)) << message_rows[i].ident;
    EXPECT_FALSE(has_placeholder(texts->description)) << message_rows[i].ident;
  }
}
