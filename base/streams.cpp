// The report stream and the opening of input files.
#include "base/streams.h"

#include <stdio_ext.h>
#include <sys/stat.h>

FILE* output_stream = nullptr;               // report lines; standard output until redirected
const char* failure_cleanup_file = nullptr;  // unfinished output to remove on failure

// Opens a file for reading. A folder opens on some systems and then reads as an empty
// file, which would pass for a clean source: it counts as a file that cannot be opened.
FILE* open_for_reading(const char* name) {
  FILE* stream = fopen(name, "r");
  struct stat st;
  if (stream != nullptr && fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    fclose(stream);
    return nullptr;
  }
  // One thread reads each stream: the library need not lock it for every line.
  if (stream != nullptr) __fsetlocking(stream, FSETLOCKING_BYCALLER);
  return stream;
}
