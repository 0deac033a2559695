// Fuzz target: option words and environment values. Each line of the input is one
// item: "NAME=VALUE" without a leading "-" or "/" sets the environment variable
// KORVANE_NAME, anything else is a command-line word. A "/" after the first character
// becomes "_", so that output and project files stay inside the scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/harness.h"

static std::string confined(std::string text, size_t from) {
  for (size_t i = from; i < text.size(); i++)
    if (text[i] == '/') text[i] = '_';
  return text;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness_init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text((const char*)data, size);
  std::vector<std::string> words;
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty() || item.find('\0') != std::string::npos) continue;
    size_t eq = item.find('=');
    if (item[0] != '-' && item[0] != '/' && eq != std::string::npos && eq > 0) {
      std::string name = "KORVANE_" + item.substr(0, eq);
      setenv(name.c_str(), confined(item.substr(eq + 1), 0).c_str(), 1);
      names.push_back(name);
    } else {
      words.push_back(confined(item, 1));
    }
  }
  // Without a file word the program would read standard input: the harness gives it
  // a small source there.
  harness_run(words);
  for (const std::string& name : names) unsetenv(name.c_str());
  return 0;
}
