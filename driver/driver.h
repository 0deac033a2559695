// The program driver's state: the streams, the per-file flags and the resource
// high-water marks, and the file-name helpers.
#pragma once
#include <cstdint>
#include <cstdio>

extern FILE* output_stream;   // every report line, message and listing line
extern FILE* input_stream;    // the file being read
extern FILE* project_stream;  // project file being written, or null
extern bool reading_project;  // the current file argument is a project file
extern bool wordy;            // verbose, list or symtab is on
extern bool output_pending;   // the output setting got a value not yet acted on
extern unsigned files_started;

// Resource high-water marks, printed with the resources switch.
extern uint32_t max_loc_strings;   // largest local name-space use of any module
extern uint32_t max_loc_symtab;    // largest local symbol count of any module
extern uint32_t max_token_space;   // largest token-pool use of any module
extern uint32_t glob_symtab_used;  // global symbols
extern uint32_t glob_strings_used; // global name space
extern uint32_t intrinsic_clashes; // clash count of the intrinsic hash index

void process_file(const char* name);
void redirect_output(const char* name);
FILE* open_for_reading(const char* name);  // null for a folder, as for a missing file
const char* with_default_ext(const char* name, const char* ext);
const char* with_new_ext(const char* name, const char* ext);
bool ends_with_nocase(const char* s, const char* suffix);
void run_global_checks();
void print_resource_stats();
