// The fuzz targets' shared machinery (see harness.h). The program keeps all its state
// in globals and ends fatal conditions with exit(1); the fuzz build links with
// --wrap=exit so that such an exit jumps back here instead of ending the fuzzer.
#include "fuzz/harness.h"

#include <dirent.h>
#include <setjmp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "base/diagnostics.h"
#include "base/finding_sink.h"
#include "driver/driver.h"
#include "base/options.h"
#include "checks/module_reports.h"
#include "project/project_reader.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/engine.h"
#include "parser/expr_actions.h"
#include "parser/stmt_actions.h"
#include "symtab/declarations.h"
#include "symtab/intrinsics.h"
#include "symtab/labels.h"
#include "symtab/symtab.h"

// ---- exit interception ----
static jmp_buf exit_jump;        // where a fatal exit returns to
static bool exit_armed = false;  // a run is in progress
static int exit_status = 0;      // status the run passed to exit

extern "C" [[noreturn]] void __real_exit(int status);
extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (!exit_armed) __real_exit(status);
  exit_status = status;
  longjmp(exit_jump, 1);
}

// ---- the snapshot of the program's globals ----
struct SavedGlobal {
  void* address;
  size_t size;
  std::vector<unsigned char> bytes;
};
static std::vector<SavedGlobal> saved;  // taken once, before the first run
// The records that hold strings or containers, copied by assignment instead.
static FindingSink saved_sink;

// Only records of plain bytes may be saved as bytes.
#define SAVE(var) \
  do { \
    static_assert(std::is_trivially_copyable_v<std::remove_cvref_t<decltype(var)>>, \
                  #var " holds more than bytes: save it by assignment"); \
    saved.push_back(SavedGlobal{(void*)&(var), sizeof(var), {}}); \
  } while (0)

static void list_globals() {
  // Settings (the environment and the words of the previous run changed them).
  SAVE(declare);
  SAVE(division);
  SAVE(extern_);
  SAVE(f77);
  SAVE(library);
  SAVE(linebreak);
  SAVE(list);
  SAVE(portability);
  SAVE(project);
  SAVE(symtab);
  SAVE(sixchar);
  SAVE(usage);
  SAVE(verbose);
  SAVE(debug);
  SAVE(global);
  SAVE(grammar);
  SAVE(yydebug);
  SAVE(hashtable);
  SAVE(local);
  SAVE(resources);
  SAVE(tokens);
  SAVE(columns);
  SAVE(common);
  SAVE(novice);
  SAVE(output);
  // Driver and diagnostics.
  SAVE(output_stream);
  SAVE(run);
  SAVE(wordy);
  SAVE(output_pending);
  SAVE(marks);
  SAVE(counts);
  // Tables.
  SAVE(hashtab);
  SAVE(loc_symtab);
  SAVE(glob_symtab);
  SAVE(loc_symtab_top);
  SAVE(glob_symtab_top);
  SAVE(strspace);
  SAVE(loc_str_top);
  SAVE(glob_str_top);
  SAVE(token_pool);
  SAVE(token_pool_top);
  SAVE(implicit_type);
  SAVE(keyword_hash);
  SAVE(intrinsic_index);
  // Reader, tokenizer, keywords, parser.
  SAVE(rd);
  SAVE(src);
  SAVE(reader);
  SAVE(lx);
  SAVE(unit);
  SAVE(yychar);
  SAVE(yylval);
  SAVE(yyval);
  SAVE(yyerrflag);
  SAVE(control_item_count);
  SAVE(equivalence_in_progress);
  SAVE(slot_log);
  SAVE(rp);
  SAVE(pr);
  SAVE(lt);
  SAVE(lb);
}

static void take_snapshot() {
  list_globals();
  for (SavedGlobal& g : saved) {
    g.bytes.resize(g.size);
    memcpy(g.bytes.data(), g.address, g.size);
  }
  saved_sink = sink;
}

static void restore_snapshot() {
  for (SavedGlobal& g : saved) memcpy(g.address, g.bytes.data(), g.size);
  sink = saved_sink;
}

// ---- the scratch folder ----
static void remove_created_files();
static char scratch[64];           // the folder the runs work in
static char home_dir[4096] = "/";  // the working directory of the fuzzer itself

static const char fixture_source[] =
    "      SUBROUTINE S(A,N)\n      REAL A(N)\n      A(1) = N\n      END\n";
static const char fixture_project[] =
    "file s.f\n entries 1\n entry S class 1 type 9 flags 0 1 0 0 0 0 0 0\n"
    " defn\n module S file s.f line 1 class 1 type 9 flags 1 0 0 0\n args 2\n"
    " arg 1 class 0 type 2 dims 1 size 0 flags 1 1 0 0 1 0 0 0\n"
    " arg 2 class 0 type 1 dims 0 size 1 flags 1 0 0 0 0 0 0 0\n end\n\n"
    " externals 0\n\n comblocks 0\n\n";

static bool is_fixture(const char* name) {
  return strcmp(name, "s.f") == 0 || strcmp(name, "s.prj") == 0 ||
         strcmp(name, "stdin.f") == 0 || strcmp(name, "sub") == 0;
}

void harness_write_file(const char* name, const uint8_t* data, size_t size) {
  std::string path = std::string(scratch) + "/" + name;
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) __real_exit(2);
  if (size > 0) fwrite(data, 1, size, f);
  fclose(f);
}

static void write_text(const char* name, const char* text) {
  harness_write_file(name, (const uint8_t*)text, strlen(text));
}

// Leaves no scratch folder behind when the fuzzer or the replay ends.
static void remove_scratch() {
  if (chdir(scratch) != 0) return;
  remove_created_files();
  unlink("s.f");
  unlink("s.prj");
  unlink("stdin.f");
  rmdir("sub");
  if (chdir(home_dir) == 0) rmdir(scratch);
}

void harness_init() {
  if (getcwd(home_dir, sizeof home_dir) == nullptr) strcpy(home_dir, "/");
  strcpy(scratch, "/tmp/korvane-fuzz-XXXXXX");
  if (mkdtemp(scratch) == nullptr || chdir(scratch) != 0) __real_exit(2);
  write_text("s.f", fixture_source);
  write_text("s.prj", fixture_project);
  write_text("stdin.f", fixture_source);
  mkdir("sub", 0755);  // a folder, for INCLUDE and file words that name one
  take_snapshot();
  atexit(remove_scratch);
  // The fuzzer reads its corpus folders relative to its own working directory.
  if (chdir(home_dir) != 0) __real_exit(2);
}

// The descriptors open now (the fuzzer's own among them).
static std::vector<int> open_descriptors() {
  std::vector<int> fds;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return fds;
  while (dirent* e = readdir(dir))
    if (e->d_name[0] != '.') fds.push_back(atoi(e->d_name));
  closedir(dir);
  return fds;
}

// Closes what a run (fatal exits above all) left open: the streams the program knows,
// then any descriptor opened during the run (include files open at a fatal exit).
static void close_leftovers(const std::vector<int>& before) {
  if (output_stream != nullptr && output_stream != stdout) fclose(output_stream);
  if (reader.input_stream != nullptr && reader.input_stream != stdin) fclose(reader.input_stream);
  if (run.project_stream != nullptr) fclose(run.project_stream);
  output_stream = reader.input_stream = run.project_stream = nullptr;
  for (int fd : open_descriptors()) {
    bool old = false;
    for (int b : before) old = old || b == fd;
    if (!old) close(fd);
  }
  fflush(stdout);
  clearerr(stdout);
}

static void remove_created_files() {
  DIR* dir = opendir(".");
  if (dir == nullptr) return;
  while (dirent* e = readdir(dir)) {
    if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
    if (!is_fixture(e->d_name)) unlink(e->d_name);
  }
  closedir(dir);
}

// Kept apart so that no local of the caller lives across the setjmp.
[[gnu::noinline]] static int run_armed(int argc, char** argv) {
  exit_armed = true;
  if (setjmp(exit_jump) != 0) {
    exit_armed = false;
    return exit_status;
  }
  int status = korvane_main(argc, argv);
  exit_armed = false;
  return status;
}

int harness_run(const std::vector<std::string>& words) {
  std::vector<std::string> storage;
  storage.push_back("korvane");
  storage.insert(storage.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& w : storage) argv.push_back(w.data());
  argv.push_back(nullptr);

  if (chdir(scratch) != 0) __real_exit(2);
  restore_snapshot();
  // The program's main assumes a fresh process; a run in this one
  // puts the whole sink, the rule selection, suppressions and baseline back first.
  findings_reset();
  std::vector<int> before = open_descriptors();
  if (freopen("stdin.f", "r", stdin) == nullptr) __real_exit(2);
  int status = run_armed((int)storage.size(), argv.data());
  close_leftovers(before);
  remove_created_files();
  if (chdir(home_dir) != 0) __real_exit(2);
  return status;
}

void harness_add_switches(std::vector<std::string>& words, uint8_t bits) {
  static const char* const choices[8] = {"-list", "-f77", "-port", "-nolinebreak",
                                         "-sixchar", "-declare", "-symtab", "-division"};
  for (int i = 0; i < 8; i++)
    if (bits & (1u << i)) words.push_back(choices[i]);
}
