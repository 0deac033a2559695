// The suppression comments of the run: their scanner, the statements they cover,
// the look-up for a finding and the report of those that covered nothing.
#include "base/suppressions.h"

#include <cctype>
#include <cstring>

#include "base/findings.h"
#include "base/rules.h"

SuppressionState sup;

void suppressions_reset() { sup = SuppressionState{}; }

// Skips blanks and tabs.
static const char* skip_space(const char* p) {
  while (*p == ' ' || *p == '\t') p++;
  return p;
}

// Matches word (upper case) at p in any case; returns the character after it or null.
static const char* match_word(const char* p, const char* word) {
  for (; *word != '\0'; p++, word++)
    if (toupper(static_cast<unsigned char>(*p)) != *word) return nullptr;
  return p;
}

// The text of a comment line after its marker: "C", "c" or "*" in column 1, or "!"
// after blanks.
static const char* comment_body(const char* text) {
  if (text[0] == 'C' || text[0] == 'c' || text[0] == '*') return text + 1;
  const char* p = text + strspn(text, " \t\r\n\v\f");
  return *p == '!' ? p + 1 : nullptr;
}

// The reason after "--": its blanks at either end dropped.
static std::string reason_text(const char* p) {
  p = skip_space(p);
  std::string reason = p;
  while (!reason.empty() && isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
  return reason;
}

// The identifier list: names of letters, digits, "-" and a final "*", separated by
// commas and blanks, up to "--" or the end of the line.
static void read_patterns(const char* p, std::vector<std::string>& patterns, const char*& rest) {
  for (;;) {
    p = skip_space(p);
    if (*p == ',') {
      p++;
      continue;
    }
    if (*p == '\0' || (p[0] == '-' && p[1] == '-')) break;
    std::string name;
    while (isalnum(static_cast<unsigned char>(*p)) || *p == '-' || *p == '*') {
      if (p[0] == '-' && p[1] == '-') break;
      name += static_cast<char>(tolower(static_cast<unsigned char>(*p++)));
    }
    if (name.empty()) break;  // anything else ends the list
    patterns.push_back(name);
  }
  rest = p;
}

// A suppression comment reads "KORVANE: IGNORE ..." or "KORVANE: IGNORE-FILE ...",
// in any case, with blanks allowed around the colon.
void scan_suppression_comment(const char* file, unsigned line, const char* text) {
  const char* p = comment_body(text);
  if (p == nullptr || (p = match_word(skip_space(p), "KORVANE")) == nullptr) return;
  p = skip_space(p);
  if (*p != ':') return;
  p = skip_space(p + 1);
  if ((p = match_word(p, "IGNORE")) == nullptr) return;
  bool whole_file = false;
  if (const char* after = match_word(p, "-FILE")) {
    whole_file = true;
    p = after;
  }
  if (*p != '\0' && *p != ' ' && *p != '\t') return;
  std::vector<std::string> patterns;
  const char* rest;
  read_patterns(p, patterns, rest);
  std::string reason = rest[0] == '-' && rest[1] == '-' ? reason_text(rest + 2) : "";
  if (patterns.empty()) patterns.push_back("");  // reported as naming nothing
  for (const std::string& pattern : patterns) {
    if (!whole_file) sup.waiting.push_back(sup.list.size());
    sup.list.push_back({file, line, whole_file, pattern, reason, 0, 0, false});
  }
}

void suppression_comments_take_statement(const char* file, unsigned line) {
  // The statement before this one is complete; the comments waiting in this file
  // take this one.
  sup.growing.clear();
  size_t kept = 0;
  for (size_t i : sup.waiting) {
    Suppression& s = sup.list[i];
    if (s.file == file) {
      s.first_line = s.last_line = line;
      sup.growing.push_back(i);
    } else {
      sup.waiting[kept++] = i;
    }
  }
  sup.waiting.resize(kept);
}

void suppression_statement_continues(const char* file, unsigned line) {
  for (size_t i : sup.growing)
    if (sup.list[i].file == file) sup.list[i].last_line = line;
}

int suppression_covering(MessageId id, const char* file, unsigned line) {
  if (file == nullptr || rule_is_fixed(id)) return -1;
  int found = -1;
  for (size_t i = 0; i < sup.list.size(); i++) {
    Suppression& s = sup.list[i];
    if (s.file != file || !rule_pattern_matches(s.pattern.c_str(), message_rows[id].ident)) continue;
    if (!s.whole_file && (s.first_line == 0 || line < s.first_line || line > s.last_line)) continue;
    s.used = true;
    if (found < 0) found = static_cast<int>(i);
  }
  return found;
}

// True when the pattern names some kind that is reported in this run.
static bool names_enabled_rule(const std::string& pattern) {
  for (int i = 0; i < NUM_MESSAGE_IDS; i++)
    if (rules.enabled[i] && rule_pattern_matches(pattern.c_str(), message_rows[i].ident)) return true;
  return false;
}

void report_unused_suppressions() {
  for (const Suppression& s : sup.list) {
    if (s.used) continue;
    const char* what = s.pattern.empty() ? "no identifier" : s.pattern.c_str();
    const char* note = "";
    if (!s.pattern.empty() && !rule_pattern_known(s.pattern.c_str()))
      note = " (no such identifier)";
    else if (!s.pattern.empty() && !names_enabled_rule(s.pattern))
      continue;  // the kinds it names are disabled: nothing to suppress
    report_unused_suppression(s.file.c_str(), s.comment_line, what, note);
  }
}
