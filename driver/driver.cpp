// The driver's state and per-file processing: the streams, the output redirection,
// the file-name helpers, the closing checks and the resource statistics.
#include "driver/driver.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "checks/common_checks.h"
#include "checks/subprogram_checks.h"
#include "base/diagnostics.h"
#include "base/findings.h"
#include "base/options.h"
#include "base/source.h"
#include "lexer/reader.h"
#include "parser/engine.h"
#include "parser/units.h"
#include "driver/project_output.h"
#include "project/project_writer.h"
#include "symtab/symtab.h"

// ---- streams and per-file flags ----
RunState run;

void process_file(const char* name) {
  set_input_file_name(name);
  input_being_read = InputBeingRead{INPUT_SOURCE};
  init_reader();
  reset_parser_for_file();
  yyparse();
  finish_reader();
  input_being_read = InputBeingRead{};
  if (project) {
    // A project file that failed to open was reported; the source is still checked.
    if (run.project_stream != nullptr) {
      write_project_file(run.project_stream);
      commit_project_output();
    }
  }
  report_file_summary(name);
}

void redirect_output(const char* name) {
  output_pending = false;
  if (name == nullptr || name[0] == '\0') return;
  const char* file_name = with_default_ext(name, ".lis");
  FILE* stream = fopen(file_name, "w");
  fflush(output_stream);  // messages on standard error follow the report so far
  if (stream == nullptr) {
    fprintf(stderr, "\nCannot open %s for output\n", file_name);
    return;
  }
  fprintf(stderr, "\nOutput sent to file %s\n", file_name);
  output_stream = stream;
}

// Index of the "." that starts the extension, or -1. The scan runs back from the end
// and stops at the first ".", "/" or "]".
static long extension_start(const char* name) {
  for (long i = static_cast<long>(strlen(name)) - 1; i >= 0; i--) {
    if (name[i] == '.') return i;
    if (name[i] == '/' || name[i] == ']') return -1;
  }
  return -1;
}

static char* new_name(const char* head, size_t head_len, const char* ext) {
  char* s = static_cast<char*>(malloc(head_len + strlen(ext) + 1));
  if (s == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_PARAGRAPH, "file name");
  memcpy(s, head, head_len);
  strcpy(s + head_len, ext);
  return s;
}

const char* with_default_ext(const char* name, const char* ext) {
  if (extension_start(name) >= 0) return name;
  return new_name(name, strlen(name), ext);
}

const char* with_new_ext(const char* name, const char* ext) {
  long dot = extension_start(name);
  return new_name(name, dot >= 0 ? static_cast<size_t>(dot) : strlen(name), ext);
}

bool ends_with_nocase(const char* s, const char* suffix) {
  size_t n = strlen(s), m = strlen(suffix);
  if (n < m) return false;
  for (size_t i = 0; i < m; i++)
    if (tolower(static_cast<unsigned char>(s[n - m + i])) != tolower(static_cast<unsigned char>(suffix[i]))) return false;
  return true;
}

void run_global_checks() {
  check_common_blocks();
  check_subprograms();
  findings_flush();  // the report lines of the last finding are held until it closes
}

void print_resource_stats() {
  // The global table never shrinks, and project files add to it without a module end,
  // so its use is read now rather than at the last module's report.
  marks.glob_symtab_used = glob_symtab_top;
  marks.glob_strings_used = STRSPACESZ - glob_str_top;
  fprintf(output_stream, "\nMax namestring space used = %lu local, %lu global out of %lu chars",
          static_cast<unsigned long>(marks.max_loc_strings), static_cast<unsigned long>(marks.glob_strings_used),
          static_cast<unsigned long>(STRSPACESZ));
  fprintf(output_stream, "\nMax local symbols used =  %lu out of %lu available",
          static_cast<unsigned long>(marks.max_loc_symtab), static_cast<unsigned long>(LOCSYMTABSZ));
  fprintf(output_stream, "\nMax global symbols used = %lu out of %lu available",
          static_cast<unsigned long>(marks.glob_symtab_used), static_cast<unsigned long>(GLOBSYMTABSZ));
  fprintf(output_stream, "\nMax tokenlist space used = %lu out of %lu available",
          static_cast<unsigned long>(marks.max_token_space), static_cast<unsigned long>(TOKENSPACESZ));
  fprintf(output_stream, "\nIdentifier hashtable size = %6lu", static_cast<unsigned long>(HASHSZ));
  fprintf(output_stream, "\nKeyword hashtable size = %6lu", static_cast<unsigned long>(KEYHASHSZ));
  fprintf(output_stream, "\nIntrinsic function hashtable size=%6lu, clash count=%lu",
          static_cast<unsigned long>(INTRINS_HASHSZ), static_cast<unsigned long>(marks.intrinsic_clashes));
  fprintf(output_stream, "\n\n");
}
