// The character classes of the reader and the tokenizer, one table for both.
#pragma once
#include <cstdint>
#include <initializer_list>

// ---- character classes ----
// One byte of class bits per character value, so that each test is one load. The
// reader's marks (EOS 127, end of input -1, read as byte 255) have no class, nor has
// any byte of 128 and more.
enum : uint8_t {
  CC_WHITE = 1,     // blank, tab, CR, LF, VT, FF
  CC_DIGIT = 2,     // 0-9
  CC_LETTER = 4,    // A-Z, a-z
  CC_WORD = 8,      // letters, digits and "_": the characters of a word
  CC_LEGAL = 16,    // the characters a token may start with (white space, EOS aside)
  CC_SCANNER = 32,  // those that start a token with a scanner of its own: letters, digits, ' . _
  CC_OPENER = 64,   // punctuation that may open a longer token: * and / (** and //), ( (a complex constant)
};

struct CharTables {
  uint8_t cls[256];
  char upper[256];  // the character in upper case
};

constexpr CharTables make_char_tables() {
  CharTables t{};
  for (int c = 0; c < 256; c++) {
    uint8_t k = 0;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') k |= CC_WHITE;
    if (c >= '0' && c <= '9') k |= CC_DIGIT | CC_WORD | CC_LEGAL;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) k |= CC_LETTER | CC_WORD | CC_LEGAL;
    if (c == '_') k |= CC_WORD;
    for (char p : std::initializer_list<char>{' ', '$', '\'', '(', ')', '*', '+', ',', '-', '.', '/', ':', '=', '_'})
      if (c == p) k |= CC_LEGAL;
    if ((k & CC_WORD) != 0 || c == '\'' || c == '.') k |= CC_SCANNER;
    if (c == '*' || c == '/' || c == '(') k |= CC_OPENER;
    t.cls[c] = k;
    t.upper[c] = static_cast<char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
  }
  return t;
}
inline constexpr CharTables char_tables = make_char_tables();

inline bool has_class(int c, uint8_t k) { return (char_tables.cls[c & 0xFF] & k) != 0; }
// White space for the reader and the tokenizer: blank, tab, CR, LF, VT, FF.
inline bool is_white(int c) { return has_class(c, CC_WHITE); }
