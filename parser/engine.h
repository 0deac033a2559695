// The table-driven LALR(1) parse engine and the variables it shares with the
// tokenizer (which fills yylval) and the actions (which build yyval and reset
// yyerrflag when a statement has been recovered).
#pragma once
#include "base/token.h"

// ---- engine variables ----
extern int yychar;     // lookahead terminal code, -1 when none has been read
extern Token yylval;   // the token just read; yylex fills it before returning
extern Token yyval;    // value being built for the symbol about to be pushed
extern int yyerrflag;  // error-recovery counter, 0 to 3

// Parses one source file: 0 when the input was accepted, 1 when parsing was
// abandoned (stack overflow, or end of input while discarding after an error).
int yyparse();

// Declared by the tokenizer as well; the engine pulls one token at a time from it.
int yylex();
