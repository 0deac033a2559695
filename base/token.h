// The Token record: a lexical token, the parser's semantic value of every grammar
// symbol, and the element of every token list.
#pragma once
#include <cstdint>

struct Token {
  union {
    int16_t int_val;      // integer constant value, or hash slot index of an identifier
    double dbl_val;       // real, double or complex (real part) constant value
    const char* ptr_val;  // text of strings, dotted operators, logical constants
    uint32_t count_val;   // element count of an array declarator, at full width
  } value;
  Token* next_in_list;     // link within a token list; not set by the tokenizer
  int16_t token_class;     // token code; in expression values the type and class
  int16_t token_subclass;  // secondary code; in expression values flag bits
  uint32_t line_no;        // line of the token's first character, at full width
  uint8_t col_no;          // column of the token's first character, 0 for EOS
  // The whole value of a label or an integer constant, which int_val keeps only
  // modulo 65536 (labels go up to 99999); it fills what would otherwise be padding.
  uint32_t label_val;
};
static_assert(sizeof(Token) <= 32, "a label value must not make every token larger");
