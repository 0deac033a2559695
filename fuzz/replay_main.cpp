// Runs a fuzz target once on every file of the folders (or files) named on the command
// line, without fuzzing: the regression inputs of the fuzz targets run this way as
// ordinary tests, under the sanitizers in the sanitizer build. The program's report
// goes to /dev/null; a crash or a sanitizer report fails the test.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static std::vector<std::string> input_files(const std::string& path) {
  std::vector<std::string> files;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return files;
  if (!S_ISDIR(st.st_mode)) return {path};
  if (DIR* dir = opendir(path.c_str())) {
    while (dirent* e = readdir(dir))
      if (e->d_name[0] != '.') files.push_back(path + "/" + e->d_name);
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

static bool read_all(const std::string& name, std::vector<uint8_t>& bytes) {
  FILE* f = fopen(name.c_str(), "rb");
  if (f == nullptr) return false;
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back((uint8_t)c);
  fclose(f);
  return true;
}

int main(int argc, char** argv) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++)
    for (const std::string& f : input_files(argv[i])) files.push_back(f);
  // Resolve the names before the harness moves into its scratch folder.
  for (std::string& f : files)
    if (char* full = realpath(f.c_str(), nullptr)) {
      f = full;
      free(full);
    }
  LLVMFuzzerInitialize(&argc, &argv);
  if (freopen("/dev/null", "w", stdout) == nullptr) return 2;
  int count = 0;
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes;
    if (!read_all(f, bytes)) {
      fprintf(stderr, "cannot read %s\n", f.c_str());
      return 1;
    }
    fprintf(stderr, "replaying %s\n", f.c_str());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    count++;
  }
  fprintf(stderr, "%d inputs replayed\n", count);
  return count > 0 ? 0 : 1;
}
