// Terminal codes exchanged between the tokenizer and the parser. Codes below 256
// are the characters themselves; the named tokens follow from 256 (the engine's
// error token).
#pragma once

constexpr int EOS = 127;  // end of statement

// The named terminals, name and code, come from the %token lines of the grammar: the
// table generator writes them as TERMINAL_LIST into the build folder.
#include "terminal_list.h"

enum TerminalCode : int {
#define X(name, code) name = code,
  TERMINAL_LIST(X)
#undef X
};

constexpr int FIRST_NAMED_TOKEN = 256;
constexpr int LAST_NAMED_TOKEN = 329;
static_assert(tok_illegal == LAST_NAMED_TOKEN && tok_WRITE == 328,
              "terminal list must run without gaps up to tok_illegal");

// Name of a named token ("tok_identifier"), or nullptr for a code outside 256..329.
const char* terminal_name(int code);
