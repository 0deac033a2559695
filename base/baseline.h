// The baseline file: the fingerprints of the findings of an earlier run, read with
// --baseline so that only new findings are reported, and written with
// --write-baseline. One finding a line, "FILE<TAB>ID<TAB>FINGERPRINT<TAB>TEXT", the
// lines sorted; lines beginning with "#" are comments. Two equal findings need two
// lines: the file is a multiset.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct BaselineState {
  const char* read_name = nullptr;          // --baseline, null when none
  const char* write_name = nullptr;         // --write-baseline, null when none
  std::unordered_map<uint64_t, int> known;  // fingerprints read, with their counts
  std::vector<std::string> lines;           // lines to write, unsorted
};
extern BaselineState bl;

void baseline_reset();
// Reads the baseline file named by --baseline. A missing, unreadable or malformed
// file is a usage error: the message goes to standard error and the result is false.
bool baseline_read(const char* name);
// True when the baseline holds one more finding with this fingerprint; takes it.
bool baseline_take(uint64_t fingerprint);
// True when it holds one, without taking it.
bool baseline_holds(uint64_t fingerprint);
// Records a finding for --write-baseline.
void baseline_record(const char* file, const char* ident, uint64_t fingerprint, const char* text);
// Writes the --write-baseline file, sorted, through a temporary file renamed over it.
// A failure is fatal.
void baseline_write();
