// The finding sink: the message table, the words and descriptions of its rows, the places of the gcc lines for every column kind and for included
// files, whole-program findings with their notes, a SARIF log checked for the
// properties that SARIF 2.1.0 requires, the long options and the fail-on status.
#include "base/findings.h"
#include "base/finding_sink.h"
#include "base/rules.h"
#include "base/suppressions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/diagnostics.h"
#include "base/report.h"
#include "driver/driver.h"
#include "base/options.h"
#include "base/rule_texts.h"
#include "lexer/reader.h"
#include "symtab/symtab.h"
#include "tests/unit/capture.h"

namespace {

// Each test starts from a reset sink whose output and report go to scratch files; the
// reader and counter globals that the messages read are put back afterwards.
class Findings : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_output = output_stream, saved_rd = rd, saved_src = src;
    findings_reset();
    findings_stream = tmpfile();
    output_stream = tmpfile();
    src.include_depth = 0;
    src.current_file_name = "main.f";
    rd.line_shown = src.prev_shown = true;  // no echo: the report is not what is tested here
  }
  void TearDown() override {
    sink.pending.open = false;
    fclose(findings_stream);
    fclose(output_stream);
    findings_reset();
    output_stream = saved_output, rd = saved_rd, src = saved_src;
    counts.error_count = counts.warning_count = 0;
  }
  std::string findings_written() {
    findings_flush();
    return read_all(findings_stream);
  }
  FILE* saved_output;
  ReadPosition saved_rd;
  HeldLines saved_src;
};

TEST(MessageTable, IdentifiersAreUniqueLowerCaseWords) {
  std::set<std::string> seen;
  for (const MessageRow& row : message_rows) {
    std::string id = row.ident;
    // insert reports false when the identifier is already in the set. The identifiers also serve
    // as SARIF rule ids, where two rows with one name could not be told apart.
    EXPECT_TRUE(seen.insert(id).second) << "duplicate identifier " << id;
    for (char c : id) {
      // The casts matter because islower and isdigit take the values of unsigned char or EOF,
      // while a plain char may be negative.
      EXPECT_TRUE(islower((unsigned char)c) || isdigit((unsigned char)c) || c == '-') << id;
    }
    EXPECT_NE(row.text[0], '\0') << id;
    EXPECT_TRUE(row.severity == FSEV_ERROR || row.severity == FSEV_WARNING) << id;
  }
}

// Located rows are printed with words for their "%s" conversions (at most two, and
// no other conversion); report rows are printed with printf, so only %s, %u and %d.
TEST(MessageTable, ConversionsAreThoseTheirPrintersFill) {
  for (int i = 0; i < NUM_MESSAGE_IDS; i++) {
    const MessageRow& row = message_rows[i];
    bool located = i < MSG_FILE_TABS;
    int words = 0;
    for (const char* p = row.text; *p != '\0'; p++) {
      if (*p != '%') continue;
      char c = p[1];
      EXPECT_TRUE(c == 's' || (!located && (c == 'u' || c == 'd'))) << row.ident << ": %" << c;
      words += c == 's';
      p++;
    }
    if (located) {
      EXPECT_LE(words, 2) << row.ident;
    }
  }
}

// A description is the text with its white space runs taken as one blank.
TEST(MessageTable, DescriptionsAreTheTextsWithTheirBlanksSqueezed) {
  struct Case {
    MessageId id;
    const char* want;
  };
  const Case cases[] = {
      {MSG_SYNTAX_ERROR, "syntax error"},
      {MSG_UNKNOWN_INTRINSIC, "Unknown intrinsic function: %s Treated as if user-defined"},
      {MSG_ZERO_STRING, "Zero-length string not allowed"},
      {MSG_ARG_TYPE, "Subprogram %s: argument data type mismatch"},
      {MSG_COMMON_MIXED,
       "Common block %s line %u module %s has mixed character and non-character"
       " variables (may not be portable)"},
      {MSG_UNUSED, "Variables declared but never referenced in module %s:"},
  };
  for (const Case& c : cases) EXPECT_EQ(message_description(c.id), c.want) << message_rows[c.id].ident;
}

TEST_F(Findings, GccLinesForEveryColumnKind) {
  output_format = FORMAT_GCC;
  src.stmt_line = 8;
  emit(MSG_SYNTAX_ERROR, 5, 7);
  emit(MSG_NO_EXECUTABLE, 6, NO_COLUMN);
  emit(MSG_VALUE_NOT_SET, 9, END_OF_STMT, "F");
  emit(MSG_HOLLERITH, 3, 4);
  emit(MSG_INLINE_COMMENT, 4, 25);
  src.include_depth = 1;
  src.current_file_name = "common.inc";
  emit(MSG_ILLEGAL_CHAR, 2, 10);
  EXPECT_EQ(findings_written(),
            "main.f:5:7: error: syntax error [syntax-error]\n"
            "main.f:6: warning: Module contains no executable statements [no-executable-statements]\n"
            "main.f:8: warning: F not set when RETURN encountered [function-value-not-set]\n"
            "main.f:3:4: warning: hollerith constant may not be portable [nonportable-hollerith]\n"
            "main.f:4:25: warning: Nonstandard syntax : inline comment [nonstandard-inline-comment]\n"
            "common.inc:2:10: error: Illegal character [illegal-character]\n");
}

TEST_F(Findings, AFindingIsWrittenWhenTheNextStarts) {
  output_format = FORMAT_GCC;
  emit(MSG_UNKNOWN_INTRINSIC, 7, 9, "FOO");
  EXPECT_EQ(read_all(findings_stream), "") << "still open";
  emit(MSG_SYNTAX_ERROR, 8, 1);
  EXPECT_EQ(read_all(findings_stream),
            "main.f:7:9: warning: Unknown intrinsic function: FOO Treated as if user-defined"
            " [unknown-intrinsic]\n");
}

// The report helpers print each line once and give the finding the same text and
// places: the first place completes the text, the others are notes.
TEST_F(Findings, WholeProgramFindingHasNotesAtTheOtherPlaces) {
  output_format = FORMAT_GCC;
  report_begin(MSG_ARG_COUNT, "S");
  report_place("s.f", 5, "S", "\n\tDefined with %d arguments ", 3);
  report_place("p.f", 2, "P", "\n\tInvoked with %d arguments ", 2);
  report_begin(MSG_NEVER_INVOKED, "T");
  report_place("t.f", 1, "T", "\n\tdefined ");
  report_begin(MSG_COMMON_UNDEFINED, "C");
  findings_flush();  // a finding's report lines are held until it closes
  EXPECT_EQ(read_all(output_stream),
            "\nSubprogram S: varying number of arguments:"
            "\n\tDefined with 3 arguments in module S line 5 file s.f"
            "\n\tInvoked with 2 arguments in module P line 2 file p.f"
            "\nSubprogram T never invoked\n\tdefined in module T line 1 file t.f"
            "\nCommon block C never defined");
  EXPECT_EQ(findings_written(),
            "s.f:5: warning: Subprogram S: varying number of arguments: Defined with 3 arguments"
            " in module S [arg-count]\n"
            "p.f:2: note: Invoked with 2 arguments in module P\n"
            "t.f:1: warning: Subprogram T never invoked: defined in module T [never-invoked]\n"
            "korvane: warning: Common block C never defined [common-never-defined]\n");
}

// Positions under one heading: the heading once, each position a finding that quotes
// it, and "etc..." in place of the fourth.
TEST_F(Findings, PositionsAreCutShortAfterThree) {
  output_format = FORMAT_GCC;
  PositionReport report{MSG_ARG_USAGE, "S"};
  for (int i = 1; i <= 5; i++) {
    if (!report_position(report, "\n  at position %d:", i)) break;
    report_place("s.f", 3, "S", "\n\tDummy arg is modified ");
  }
  findings_flush();
  EXPECT_EQ(read_all(output_stream),
            "\nSubprogram S:  argument usage mismatch"
            "\n  at position 1:\n\tDummy arg is modified in module S line 3 file s.f"
            "\n  at position 2:\n\tDummy arg is modified in module S line 3 file s.f"
            "\n  at position 3:\n\tDummy arg is modified in module S line 3 file s.f"
            "\n etc...");
  EXPECT_EQ(findings_written(),
            "s.f:3: warning: Subprogram S: argument usage mismatch at position 1: Dummy arg is"
            " modified in module S [arg-usage]\n"
            "s.f:3: warning: Subprogram S: argument usage mismatch at position 2: Dummy arg is"
            " modified in module S [arg-usage]\n"
            "s.f:3: warning: Subprogram S: argument usage mismatch at position 3: Dummy arg is"
            " modified in module S [arg-usage]\n");
}

// A finding that is not new leaves out its report lines; the heading of its list of
// positions goes with the first position that is printed, and a disabled kind prints
// nothing.
TEST_F(Findings, HiddenFindingsLeaveOutTheirReportLines) {
  output_format = FORMAT_GCC;
  scan_suppression_comment("s.f", 2, "C KORVANE: IGNORE arg-usage -- checked by hand");
  suppression_statement_starts("s.f", 3);
  PositionReport report{MSG_ARG_USAGE, "S"};
  for (int i = 1; i <= 2; i++) {
    ASSERT_TRUE(report_position(report, "\n  at position %d:", i));
    report_place("s.f", i == 1 ? 3 : 7, "S", "\n\tDummy arg is modified ");
  }
  apply_rule_list(RULE_DISABLE, "--disable", "never-invoked");
  report_begin(MSG_NEVER_INVOKED, "T");
  report_place("t.f", 1, "T", "\n\tdefined ");
  findings_flush();
  EXPECT_EQ(read_all(output_stream),
            "\nSubprogram S:  argument usage mismatch"
            "\n  at position 2:\n\tDummy arg is modified in module S line 7 file s.f");
  EXPECT_EQ(findings_written(),
            "s.f:7: warning: Subprogram S: argument usage mismatch at position 2: Dummy arg is"
            " modified in module S [arg-usage]\n");
}

TEST_F(Findings, TextFormatWritesNothingButKeepsTheWorstSeverity) {
  emit(MSG_POSSIBLE_DIVISION, 1, 1);
  findings_flush();
  EXPECT_EQ(sink.worst_severity, FSEV_WARNING);
  emit(MSG_SYNTAX_ERROR, 2, 1);
  EXPECT_EQ(findings_written(), "");
  EXPECT_EQ(sink.worst_severity, FSEV_ERROR);
}

TEST_F(Findings, FailOnExitStatus) {
  struct Case {
    FailOn fail;
    FindingSeverity worst;
    int want;
  };
  const Case cases[] = {
      {FAIL_NONE, FSEV_ERROR, 0},
      {FAIL_ERROR, FSEV_NONE, 0},
      {FAIL_ERROR, FSEV_WARNING, 0},
      {FAIL_ERROR, FSEV_ERROR, 2},
      {FAIL_WARNING, FSEV_NONE, 0},
      {FAIL_WARNING, FSEV_WARNING, 2},
      {FAIL_WARNING, FSEV_ERROR, 2},
  };
  for (const Case& c : cases) {
    fail_on = c.fail;
    sink.worst_severity = c.worst;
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
      {{"--error=arg-*", "--warning=arg-count", "--fail-on=error"}, LONG_RUN, FORMAT_TEXT, FAIL_ERROR},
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
    ASSERT_TRUE(rule["name"].is_string()) << id;
    std::string name = rule["name"].get<std::string>();
    EXPECT_FALSE(strcasecmp(name.c_str(), id.c_str()) == 0) << id << ": a name must not be the id";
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
  src.current_file_name = "dir with blank/main.f";
  emit(MSG_SYNTAX_ERROR, 5, 7);
  emit(MSG_NO_EXECUTABLE, 6, NO_COLUMN);
  PositionReport report{MSG_ARG_TYPE, "S"};
  report_position(report, "\n  at position %d:", 2);
  report_place("s.f", 5, "S", "\n\tDummy type %s ", "real");
  report_place("p.f", 2, "P", "\n\tActual type %s ", "intg");
  report_begin(MSG_COMMON_UNDEFINED, "C");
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

// No finding is made here, yet the structure check still wants a results array. The failure text
// loses the newlines at both ends before it becomes a notification.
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
  src.current_file_name = "caf\xe9.f";
  emit(MSG_SYNTAX_ERROR, 1, 1);
  findings_finish_run(true, nullptr);
  nlohmann::json log = nlohmann::json::parse(read_all(findings_stream));
  expect_sarif_structure(log);
  EXPECT_EQ(log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
            "caf%E9.f");
}

TEST_F(Findings, MessageAndFailureTextsThatAreNotUtf8StillMakeALog) {
  output_format = FORMAT_SARIF;
  // Names read back from a project file may hold any bytes; they reach the texts.
  report_begin(MSG_NEVER_INVOKED,
               "SU\xff"
               "A");
  report_place("s\xfe.f", 1,
               "SU\xff"
               "A",
               "\n\tdefined ");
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
      if (!c.is_directory()) continue;
      // expected.out, and expected.NAME.out of a folder's variants.
      for (const fs::directory_entry& f : fs::directory_iterator(c.path())) {
        std::string name = f.path().filename().string();
        if (name.rfind("expected.", 0) != 0 || f.path().extension() != ".out") continue;
        std::string text = read_file(f.path());
        if (text.empty() || text[0] != '{') continue;
        SCOPED_TRACE(f.path().string());
        expect_sarif_structure(nlohmann::json::parse(text));
        ++logs;
      }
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
