// Identifier patterns, the rule lists of the long options, the suppression comment
// scanner and the baseline file reader, as tables of cases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/baseline.h"
#include "base/rules.h"
#include "base/suppressions.h"

// Feeds fixed inputs to the pattern matcher, the rule lists, the suppression comments and the
// baseline reader, and compares what comes back. The rules, suppressions and baseline are global
// state, so the tests that change them reset them before use and again at the end. A suppression
// is recorded by a scan, gets its lines from the statement calls that follow, and is then asked
// about a message at a file and line. The baseline cases go through a real file, which is closed
// before it is read.
TEST(RulePatterns, ExactNamesAndPrefixes) {
  struct Case {
    const char* pattern;
    const char* ident;
    bool want;
  };
  const Case cases[] = {
      {"arg-count", "arg-count", true},
      {"arg-count", "arg-counts", false},
      {"arg-*", "arg-count", true},
      {"arg-*", "arg-", true},
      {"arg-*", "common-type", false},
      {"*", "syntax-error", true},
      {"arg", "arg-count", false},
      {"", "arg-count", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rule_pattern_matches(c.pattern, c.ident), c.want) << c.pattern << " " << c.ident;
}

TEST(RuleLists, AppliedInOrderAndCheckedFirst) {
  rules_reset();
  EXPECT_TRUE(apply_rule_list(RULE_DISABLE, "--disable", "arg-*"));
  EXPECT_FALSE(rules.enabled[MSG_ARG_COUNT]);
  // The later list wins for arg-count alone: arg-* had switched off arg-type as well, and that one
  // stays off.
  EXPECT_TRUE(apply_rule_list(RULE_ENABLE, "--enable", "arg-count"));
  EXPECT_TRUE(rules.enabled[MSG_ARG_COUNT]);
  EXPECT_FALSE(rules.enabled[MSG_ARG_TYPE]);
  // One unknown pattern rejects the whole list, so the valid ones before it are not applied.
  EXPECT_FALSE(apply_rule_list(RULE_DISABLE, "--disable", "no-path,nosuch"));
  EXPECT_TRUE(rules.enabled[MSG_NO_PATH]);
  // A trailing comma spoils a list, and so does a prefix that fits no identifier.
  EXPECT_FALSE(apply_rule_list(RULE_DISABLE, "--disable", "no-path,"));
  EXPECT_FALSE(apply_rule_list(RULE_ERROR, "--error", "zz-*"));
  // A "*" pattern passes over the fixed kinds.
  EXPECT_TRUE(apply_rule_list(RULE_DISABLE, "--disable", "*"));
  EXPECT_TRUE(rules.enabled[MSG_SYNTAX_ERROR]);
  EXPECT_TRUE(rules.enabled[MSG_STATEMENT_ORDER]);
  EXPECT_FALSE(rules.enabled[MSG_UNUSED]);
  // Patterns are matched against identifiers, not the names of the constants, so type-* reaches
  // MSG_MISMATCH_ASSIGN. A kind that no severity list has named keeps FSEV_NONE.
  EXPECT_TRUE(apply_rule_list(RULE_WARNING, "--warning", "type-*"));
  EXPECT_EQ(rules.severity[MSG_MISMATCH_ASSIGN], FSEV_WARNING);
  EXPECT_EQ(rules.severity[MSG_SYNTAX_ERROR], FSEV_NONE);
  rules_reset();
}

TEST(SuppressionComments, Forms) {
  struct Case {
    const char* line;
    int count;          // suppressions recorded
    // Expected in lower case whatever the comment's own case; empty when the comment gives no
    // identifier, which still records one suppression.
    const char* first;  // the first pattern
    bool whole_file;
    // The text after the two dashes, without the blanks around it.
    const char* reason;
  };
  // The marker must open the comment and be followed by a colon and a whole keyword: IGNORED, or a
  // trailing remark after a statement, records nothing. Letter case and blanks around the colon do
  // not matter. Two identifiers give two suppressions, so "No-Path, ARG-*" counts 2.
  const Case cases[] = {
      {"C KORVANE: IGNORE no-path", 1, "no-path", false, ""},
      {"c     korvane: ignore No-Path, ARG-* -- read later ", 2, "no-path", false, "read later"},
      {"*KORVANE :IGNORE-FILE arg-count--why", 1, "arg-count", true, "why"},
      {"   ! Korvane: Ignore-File unused-variable,set-but-unused", 2, "unused-variable", true, ""},
      {"C KORVANE: IGNORE", 1, "", false, ""},
      {"C KORVANE: IGNORE -- no identifier", 1, "", false, "no identifier"},
      {"C KORVANE: IGNORED no-path", 0, nullptr, false, nullptr},
      {"C KORVANE IGNORE no-path", 0, nullptr, false, nullptr},
      {"C see KORVANE: IGNORE no-path", 0, nullptr, false, nullptr},
      {"      X = 1 ! KORVANE: IGNORE no-path", 0, nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    suppressions_reset();
    scan_suppression_comment("f.f", 7, c.line);
    // An ASSERT, because the checks below index sup.list[0] and need the element to be there.
    ASSERT_EQ(static_cast<int>(sup.list.size()), c.count) << c.line;
    if (c.count == 0) continue;
    EXPECT_EQ(sup.list[0].pattern, c.first) << c.line;
    EXPECT_EQ(sup.list[0].whole_file, c.whole_file) << c.line;
    EXPECT_EQ(sup.list[0].reason, c.reason) << c.line;
    EXPECT_EQ(sup.list[0].comment_line, 7u);
  }
  suppressions_reset();
}

TEST(SuppressionComments, CoverTheNextStatementOfTheirFile) {
  suppressions_reset();
  scan_suppression_comment("a.f", 3, "C KORVANE: IGNORE no-path");
  suppression_statement_starts("inc.h", 1);  // an included file does not take it
  suppression_statement_starts("a.f", 4);
  suppression_statement_continues("a.f", 5);
  suppression_statement_starts("a.f", 6);
  suppression_statement_continues("a.f", 7);
  // The misses return -1: the comment's own line, the next statement, another file, another rule.
  // They are asked before the hit, since a hit marks the suppression used and the test first
  // checks that misses do not.
  EXPECT_EQ(suppression_covering(MSG_NO_PATH, "a.f", 3), -1);
  EXPECT_EQ(suppression_covering(MSG_NO_PATH, "a.f", 6), -1);
  EXPECT_EQ(suppression_covering(MSG_NO_PATH, "inc.h", 4), -1);
  EXPECT_EQ(suppression_covering(MSG_TRAILING_COMMA, "a.f", 4), -1);
  EXPECT_FALSE(sup.list[0].used);
  EXPECT_EQ(suppression_covering(MSG_NO_PATH, "a.f", 5), 0);
  EXPECT_TRUE(sup.list[0].used);
  suppressions_reset();
}

// A baseline file of one line after the header: read, or refused as malformed.
TEST(BaselineFile, LinesReadOrRefused) {
  struct Case {
    const char* line;
    bool ok;
  };
  // A good line has four fields parted by tabs: a file, a known identifier, sixteen lower-case hex
  // digits and a text that may be empty. The fingerprint 0123456789abcde has fifteen digits and is
  // refused.
  const Case cases[] = {
      {"a.f\tno-path\t0123456789abcdef\tNo path to this statement", true},
      {"a.f\tno-path\t0123456789abcdef\tNo path to this statement\r", true},
      {"a.f\tno-path\t0123456789abcdef\t", true},
      {"# a comment", true},
      {"", true},
      {"a.f\tno-path\t0123456789abcdef", false},
      {"a.f\tno-path\t0123456789ABCDEF\tNo path", false},
      {"a.f\tno-path\t0123456789abcde\tNo path", false},
      {"a.f\tno-such-rule\t0123456789abcdef\tNo path", false},
      {"\tno-path\t0123456789abcdef\tNo path", false},
      {"a.f no-path 0123456789abcdef No path", false},
  };
  // One file per process: the test programs of both capacity sets may run at once.
  std::string name =
      testing::TempDir() + "korvane-baseline-test-" + std::to_string(getpid()) + ".txt";
  for (const Case& c : cases) {
    FILE* f = fopen(name.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "# korvane baseline: file, identifier, fingerprint, text\n%s\n", c.line);
    fclose(f);
    baseline_reset();
    FILE* saved_stderr = stderr;
    stderr = tmpfile();  // the refusal's message is the end-to-end cases' concern
    bool got = baseline_read(name.c_str());
    fclose(stderr);
    // The temporary stream is closed by now, so stderr must be put back before anything else
    // writes to it.
    stderr = saved_stderr;
    EXPECT_EQ(got, c.ok) << c.line;
  }
  // Equal lines count twice.
  FILE* f = fopen(name.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fprintf(f, "a.f\tno-path\t00000000000000ff\tx\na.f\tno-path\t00000000000000ff\tx\n");
  fclose(f);
  baseline_reset();
  ASSERT_TRUE(baseline_read(name.c_str()));
  EXPECT_TRUE(baseline_holds(0xff));
  // A take uses up one of the two equal entries, while baseline_holds uses up none. After the
  // second take both calls answer false for 0xff.
  EXPECT_TRUE(baseline_take(0xff));
  EXPECT_TRUE(baseline_take(0xff));
  EXPECT_FALSE(baseline_take(0xff));
  EXPECT_FALSE(baseline_holds(0xff));
  remove(name.c_str());
  baseline_reset();
}
