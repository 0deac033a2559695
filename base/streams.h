// The report stream and the opening of input files.
#pragma once
#include <cstdio>

extern FILE* output_stream;  // every report line, message and listing line

// Opens a file for reading; null for a folder, as for a missing file.
FILE* open_for_reading(const char* name);

// A temporary output file not yet complete, removed when the run ends fatally; null
// when none.
extern const char* failure_cleanup_file;
