// The program driver's state: the streams, the per-file flags and the resource
// high-water marks, and the file-name helpers.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/streams.h"

extern FILE* project_stream;  // project file being written, or null
extern bool reading_project;  // the current file argument is a project file
extern unsigned files_started;

void process_file(const char* name);
void redirect_output(const char* name);
const char* with_default_ext(const char* name, const char* ext);
const char* with_new_ext(const char* name, const char* ext);
bool ends_with_nocase(const char* s, const char* suffix);
void run_global_checks();
void print_resource_stats();
