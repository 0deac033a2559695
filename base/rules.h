// Rule selection: which kinds of finding are reported and with what severity, as the
// long options --disable, --enable, --error and --warning set them, and the matching
// of identifier patterns ("arg-*") shared with the suppression comments.
#pragma once
#include "base/messages.h"

// The long options that take a list of identifiers, in the order of their words.
enum RuleAction : uint8_t {
  RULE_DISABLE = 0,  // not reported in any format
  RULE_ENABLE = 1,   // reported (also a kind that is off by default)
  RULE_ERROR = 2,    // reported as an error
  RULE_WARNING = 3,  // reported as a warning
};

// The run's selection: one row per identifier.
struct RuleSelection {
  bool enabled[NUM_MESSAGE_IDS];              // reported at all
  FindingSeverity severity[NUM_MESSAGE_IDS];  // FSEV_NONE: as the message is reported
};
extern RuleSelection rules;

// Every kind on with its own severity, except those off by default.
void rules_reset();
// False for the kinds that are not reported unless --enable names them.
bool rule_on_by_default(MessageId id);
// True for the kinds that change how the rest of a file is read (syntax errors,
// lexical errors, statement order): they are always reported as errors.
bool rule_is_fixed(MessageId id);
// True when pattern names the identifier: equal, or, with a trailing "*", a prefix.
bool rule_pattern_matches(const char* pattern, const char* ident);
// True when some identifier matches the pattern.
bool rule_pattern_known(const char* pattern);
// Applies one comma-separated list of patterns, given by the option or variable named
// given ("--disable", "KORVANE_DISABLE"). A pattern that names no identifier is a
// usage error: the message goes to standard error and the result is false.
// A fixed kind named by its identifier draws a message and is left as it is.
bool apply_rule_list(RuleAction action, const char* given, const char* list);
