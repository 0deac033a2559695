// Rule selection from the long options, and identifier patterns.
#include "base/rules.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

// The kinds whose finding is not reported unless --enable names it. A program without
// label faults keeps its classic report, so the list of unused labels is asked for.
static constexpr std::array<MessageId, 1> default_off{MSG_UNUSED_LABEL};

// Every kind on with its own severity, except those off by default.
static constexpr RuleSelection fresh_rules() {
  RuleSelection fresh{};
  for (int i = 0; i < NUM_MESSAGE_IDS; i++) {
    fresh.enabled[i] = true;
    fresh.severity[i] = FSEV_NONE;
  }
  for (MessageId id : default_off) fresh.enabled[id] = false;
  return fresh;
}

// Built at compile time, so that the selection holds before anything resets it (a
// fresh process, a unit test that checks messages).
constinit RuleSelection rules = fresh_rules();

// A syntax or lexical error or a statement out of order leaves the parser in a state
// that the following messages depend on, so hiding it would hide their cause; an
// input that cannot be read must never let a run pass in silence.
static constexpr MessageId fixed_rules[] = {
    MSG_SYNTAX_ERROR,
    MSG_PARSER_STACK,
    MSG_BAD_REAL,
    MSG_ZERO_HOLLERITH,
    MSG_INTEGER_EXPECTED,
    MSG_UNCLOSED_STRING,
    MSG_BAD_DOTTED,
    MSG_UNKNOWN_DOTTED,
    MSG_ILLEGAL_CHAR,
    MSG_INCLUDE_DEPTH,
    MSG_STATEMENT_ORDER,
    MSG_STMT_FUN_ORDER,
    MSG_MISSING_END,
    MSG_FILE_NOT_FOUND,
    MSG_INCLUDE_NOT_FOUND,
    MSG_PROJECT_UNREADABLE,
};

void rules_reset() { rules = fresh_rules(); }

bool rule_on_by_default(MessageId id) {
  for (MessageId off : default_off)
    if (off == id) return false;
  return true;
}

bool rule_is_fixed(MessageId id) {
  for (MessageId f : fixed_rules)
    if (f == id) return true;
  return false;
}

bool rule_pattern_matches(const char* pattern, const char* ident) {
  size_t n = strlen(pattern);
  if (n > 0 && pattern[n - 1] == '*') return strncmp(pattern, ident, n - 1) == 0;
  return strcmp(pattern, ident) == 0;
}

bool rule_pattern_known(const char* pattern) {
  for (const MessageRow& row : message_rows)
    if (rule_pattern_matches(pattern, row.ident)) return true;
  return false;
}

static const char* const action_verbs[4] = {"disabled", "enabled", "made an error",
                                            "made a warning"};

static void apply_rule(RuleAction action, MessageId id) {
  switch (action) {
    case RULE_DISABLE: rules.enabled[id] = false; break;
    case RULE_ENABLE: rules.enabled[id] = true; break;
    case RULE_ERROR: rules.severity[id] = FSEV_ERROR; break;
    case RULE_WARNING: rules.severity[id] = FSEV_WARNING; break;
  }
}

// One pattern: every identifier it names, except the fixed ones. Those are passed over
// quietly by a "*" pattern and with a message when named by their identifier.
static void apply_pattern(RuleAction action, const char* pattern) {
  bool enabling = action == RULE_ENABLE || action == RULE_ERROR;
  for (int i = 0; i < NUM_MESSAGE_IDS; i++) {
    MessageId id = static_cast<MessageId>(i);
    if (!rule_pattern_matches(pattern, message_rows[i].ident)) continue;
    if (rule_is_fixed(id) && !enabling) {
      if (strcmp(pattern, message_rows[i].ident) == 0)
        fprintf(stderr,
                "korvane: %s cannot be %s: syntax, lexical and statement-order errors and"
                " inputs that cannot be read are always reported as errors\n",
                message_rows[i].ident, action_verbs[action]);
      continue;
    }
    apply_rule(action, id);
  }
}

bool apply_rule_list(RuleAction action, const char* given, const char* list) {
  // Every pattern is checked before any is applied, so a usage error changes nothing.
  std::string all = list;
  for (size_t start = 0; start <= all.size();) {
    size_t end = all.find(',', start);
    if (end == std::string::npos) end = all.size();
    std::string pattern = all.substr(start, end - start);
    if (!rule_pattern_known(pattern.c_str())) {
      fprintf(stderr, "korvane: %s=%s: unknown identifier \"%s\" (the README lists them)\n",
              given, list, pattern.c_str());
      return false;
    }
    start = end + 1;
  }
  for (size_t start = 0; start <= all.size();) {
    size_t end = all.find(',', start);
    if (end == std::string::npos) end = all.size();
    apply_pattern(action, all.substr(start, end - start).c_str());
    start = end + 1;
  }
  return true;
}
