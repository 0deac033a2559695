// Program unit boundaries and parser services: the per-file parser reset, the
// closing of units (with the missing-END repair), the end-of-unit sequence, the
// pooled list builder and the trace of argument and variable lists.
#pragma once
#include "base/token.h"

// Per-file parser initialisation, called before each yyparse.
void reset_parser_for_file();
// Closes a unit left open. token is the header keyword that follows, or null at the
// end of the file (messages are then placed at the reader's current line).
void check_missing_end(const Token* token);
// The end-of-unit sequence: exports, dumps, reports and clears the local tables.
// token is the END statement (or the header keyword), or null.
void end_module(const Token* token);
// Pushes a pooled copy of token in front of the list whose first element is first
// (null for an empty list) and returns the new first element. Lists therefore hold
// their elements in reverse source order. Exhausting the pool ends the run.
Token* push_list_token(Token* first, const Token& token);
// The grammar-switch traces of the list whose elements start at list.next_in_list.
void trace_arglist(const char* label, const Token& list);
void trace_varlist(const char* label, const Token& list);
