// Fuzz target: a project file read back into the global table, then the global checks
// of subprograms and common blocks. The first byte chooses the switches and whether a
// small source file is checked before or after the project file.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness_init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words;
  uint8_t bits = 0;
  if (size >= 1) {
    bits = data[0];
    data += 1;
    size -= 1;
  }
  static const char* const choices[6] = {"-library", "-noextern", "-nousage",
                                         "-novice=5", "-common=1", "-global"};
  for (int i = 0; i < 6; i++)
    if (bits & (1u << i)) words.push_back(choices[i]);
  harness_write_file("in.prj", data, size);
  if (bits & 0x40) words.push_back("s.f");
  words.push_back("in.prj");
  if (bits & 0x80) words.push_back("s");  // s.prj is read in place of the source
  harness_run(words);
  return 0;
}
