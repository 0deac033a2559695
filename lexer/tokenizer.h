// The tokenizer: turns the reader's character stream into tokens for the parser,
// and the mode flags the parser sets to tell it where in a statement it stands.
#pragma once
#include <cstdint>

#include "base/terminals.h"
#include "base/token.h"

// The lexer's modes: flags the parser sets to tell the tokenizer where in a statement
// it stands, and what the tokenizer keeps from one token to the next. A file starts
// from a fresh record (the statement head word carries over).
struct LexerModes {
  // ---- set by the parser, read here (0 or 1) ----
  int in_format = 0;       // inside a FORMAT statement: E10.3 is an edit descriptor
  int complex_ok = 0;      // a complex constant may begin at the next "("
  int label_expected = 0;  // the next number is a statement label or a length
  // ---- set by the parser, read and cleared here at every end of statement ----
  int implicit_letters = 0;  // inside the letter list of IMPLICIT: letters come singly
  int in_implicit = 0;       // inside an IMPLICIT statement (read by keyword_lookup)
  int unit_name_next = 0;    // a header keyword was read: the next name names the unit
  // ---- kept here ----
  int last_token_class = EOS;  // token_class of the token returned before
  int initialflag = 1;         // the next word starts a statement (0 or 1)
  int stmt_head = 0;           // code of the word last decided at statement start
  int see_shown = -1;          // last index of the line shown by the look-ahead trace
};
extern LexerModes lx;

// token_subclass of a tok_complex_const with a DOUBLE PRECISION part (1.0D0, 0.0D0):
// a double complex constant. Other complex constants have 0.
constexpr int16_t COMPLEX_DOUBLE_PARTS = 1;

// Scans the next token, leaves it whole in yylval and returns its token_class
// (-1 at end of input).
int yylex();

// Fills token as an identifier for a fixed name ("%MAIN", "%BLANK"): claims a hash
// slot that refers to the text itself. Only token_class and int_val change.
void make_name_token(Token& token, const char* name);

// Index in text just after a number beginning at start (blanks allowed as in
// Fortran), or -1 when no number stands there.
int see_a_number(const char* text, int start);

// Looks ahead in the reader's newest line from the position of rd.peek_char. kind is
// tok_relational (is the "." under rd.curr_char the start of a dotted operator?) or
// tok_complex_const (does a complex constant start at the "(" under rd.curr_char?).
bool lookahead_is(int kind);
