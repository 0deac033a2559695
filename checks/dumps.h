// Debug dumps of the hash table and of the global symbol table with its argument
// and common lists, asked for by the debugging switches.
#pragma once
#include "symtab/symtab.h"

void dump_tables();
void dump_arg_list(const ArgList* list);
void dump_common_list(const CommonList* list);
