// Fuzz target: Fortran source text through the whole program (reader, tokenizer,
// parser, actions, tables, module reports, project writer, global checks). The first
// two bytes choose the switches; the rest is the source file.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness_init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words;
  if (size >= 2) {
    harness_add_switches(words, data[0]);
    static const char* const more[8] = {"-project", "-noverbose", "-tokens", "-grammar",
                                        "-debug", "-resources", "-hashtable", "-columns=132"};
    for (int i = 0; i < 8; i++)
      if (data[1] & (1u << i)) words.push_back(more[i]);
    data += 2;
    size -= 2;
  }
  harness_write_file("in.f", data, size);
  words.push_back("in.f");
  harness_run(words);
  return 0;
}
