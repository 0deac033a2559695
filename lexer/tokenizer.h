// The tokenizer: turns the reader's character stream into tokens for the parser,
// and the mode flags the parser sets to tell it where in a statement it stands.
#pragma once
#include <cstdint>

#include "base/token.h"

// ---- flags set by the parser, read here (0 or 1) ----
extern int in_format;       // inside a FORMAT statement: E10.3 is an edit descriptor
extern int complex_ok;      // a complex constant may begin at the next "("
extern int label_expected;  // the next number is a statement label or a length
// ---- flags set by the parser, read and cleared here at every end of statement ----
extern int implicit_letters;  // inside the letter list of IMPLICIT: letters come singly
extern int in_implicit;       // inside an IMPLICIT statement (read by keyword_lookup)
// ---- kept here ----
extern int last_token_class;  // token_class of the token returned before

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

// Looks ahead in the reader's newest line from the position of peek_char. kind is
// tok_relational (is the "." under curr_char the start of a dotted operator?) or
// tok_complex_const (does a complex constant start at the "(" under curr_char?).
bool lookahead_is(int kind);
