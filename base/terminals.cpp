// Names of the named terminal codes, from the terminal list.
#include "base/terminals.h"

namespace {
// name, indexed by code - FIRST_NAMED_TOKEN
constexpr const char* named_terminals[] = {
#define X(name, code) #name,
    TERMINAL_LIST(X)
#undef X
};
static_assert(sizeof named_terminals / sizeof named_terminals[0] ==
                  LAST_NAMED_TOKEN - FIRST_NAMED_TOKEN + 1,
              "one name per named terminal code");
// The names are indexed by code, so the list must run in code order without gaps.
constexpr bool codes_consecutive() {
  constexpr int codes[] = {
#define X(name, code) code,
      TERMINAL_LIST(X)
#undef X
  };
  for (int i = 0; i < static_cast<int>(sizeof codes / sizeof codes[0]); ++i)
    if (codes[i] != FIRST_NAMED_TOKEN + i) return false;
  return true;
}
static_assert(codes_consecutive(), "named terminals listed in code order");
}  // namespace

const char* terminal_name(int code) {
  if (code < FIRST_NAMED_TOKEN || code > LAST_NAMED_TOKEN) return nullptr;
  return named_terminals[code - FIRST_NAMED_TOKEN];
}
