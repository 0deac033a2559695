// End of module: moving a finished module's recorded calls, definitions and common
// declarations from its local entries into argument lists and common lists kept on
// the global entries for the whole run.
#pragma once
#include "base/token.h"
#include "symtab/symtab.h"

// Turns the occurrence records of the module whose name is in hash slot `module`
// (-1 when the module has no name entry) into ArgLists and CommonLists.
void export_module(int module);

// Builders; each array is filled in source order from a reverse-order TokenList.
ArgList* build_call_args(Token* list);   // actual arguments, flag call
ArgList* build_dummy_args(Token* list);  // dummy arguments, flag def
ArgList* build_empty_arglist();          // no arguments, no flags
CommonList* build_common_list(Token* list);

// 1 when a list of the current top-level file at the head of the chain is a
// definition (has_def_in_file) or a call or passing (has_use_in_file).
int has_def_in_file(const ArgList* chain);
int has_use_in_file(const ArgList* chain);
