// The program driver's state: the streams, the per-file flags and the resource
// high-water marks, and the file-name helpers.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/streams.h"

// The state of the run kept by the driver.
struct RunState {
  FILE* project_stream = nullptr;  // project file being written, or null
  bool reading_project = false;    // the current file argument is a project file
  unsigned files_started = 0;      // file arguments reached, "?" included
};
extern RunState run;

void process_file(const char* name);
void redirect_output(const char* name);
const char* with_default_ext(const char* name, const char* ext);
const char* with_new_ext(const char* name, const char* ext);
bool ends_with_nocase(const char* s, const char* suffix);
void run_global_checks();
void print_resource_stats();
