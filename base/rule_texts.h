// The rules of the SARIF log in plain words: a title and one sentence for each
// identifier of the message table, whose texts hold placeholders for names and
// numbers.
#pragma once
#include "base/messages.h"

struct RuleText {
  MessageId id;
  const char* title;        // the rule's short description
  const char* description;  // its full description, one sentence
};

// The plain-word texts of a rule; null for a row that has none.
const RuleText* rule_text(MessageId id);
