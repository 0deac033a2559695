// Module reports: the per-module symbol summary and the per-module warnings
// (unused and unset variables, undeclared types, nonstandard and clashing names,
// possibly undeclared arrays, common and equivalence portability).
#pragma once
#include <cstdint>

#include "symtab/symtab.h"

// The place of the module's findings: the file and line of its first statement.
struct ReportPlace {
  const char* report_file = nullptr;  // null outside a module's report
  unsigned report_line = 0;
};
extern ReportPlace rp;

// A list of local symbols, at most the whole local table.
struct SymbolList {
  LocalEntry* sym[LOCSYMTABSZ];
  int count;
};

// Prints the report of the module whose name is in hash slot `module` and updates
// the resource high-water marks. line is where the parser stands (the place of the
// findings of a module that defines no name); implicit_none, whether the module
// has IMPLICIT NONE.
void report_module(int module, unsigned line, bool implicit_none);

int print_name_list(const SymbolList& list, bool with_types);  // returns the "*" count
int print_variable_table(const SymbolList& list);              // returns the "*" count
void print_usage_list(const SymbolList& list, int u, int s, int ubs,
                      const char* module_name);
void warn_common_layout(const SymbolList& list);
int collect_six_char_duplicates(SymbolList& list);
void sort_by_name(SymbolList& list);
