// The program: start-up, the left-to-right walk over the command-line words (option
// words change the settings for the files that follow), and the closing checks.
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/stat.h>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "driver/project_output.h"
#include "base/findings.h"
#include "base/options.h"
#include "base/source.h"
#include "base/suppressions.h"
#include "driver/option_files.h"
#include "lexer/reader.h"
#include "lexer/keywords.h"
#include "project/project_reader.h"
#include "symtab/intrinsics.h"
#include "symtab/symtab.h"
#include "base/version.h"

static void print_banner() {
  fprintf(output_stream, "%s%s%s", wordy ? "\n" : "", KORVANE_VERSION_LINE,
          wordy ? "\n" : "");
}

static void compute_wordy() { wordy = verbose || list || symtab; }

// A file word that cannot be opened: reported on standard error and, for --fail-on
// and the machine-readable formats, as an input that was not read.
static const char* refuse_file(const char* name) {
  fflush(output_stream);
  print_row(stderr, "", MSG_FILE_NOT_FOUND, name, "\n");  // for a project file too
  MessageId id = ends_with_nocase(name, ".prj") ? MSG_PROJECT_UNREADABLE : MSG_FILE_NOT_FOUND;
  finding_input_failure(id, name, FINDING_NO_LINE, name);
  return nullptr;
}

// Opens the file of one file argument on reader.input_stream; returns the name to record,
// or null when the argument is skipped.
static const char* open_file_argument(const char* word) {
  const char* source_name = with_default_ext(word, ".for");
  const char* project_name = with_new_ext(word, ".prj");
  if (project) {
    if (ends_with_nocase(source_name, ".prj")) {
      fflush(output_stream);
      fprintf(stderr, "Input from %s disallowed in project mode\n", source_name);
      return nullptr;
    }
    reader.input_stream = open_for_reading(source_name);
    if (reader.input_stream == nullptr) return refuse_file(source_name);
    run.reading_project = false;
    return source_name;
  }
  if (source_name != word && (reader.input_stream = open_for_reading(project_name)) != nullptr) {
    run.reading_project = true;
    return project_name;
  }
  reader.input_stream = open_for_reading(source_name);
  if (reader.input_stream == nullptr) return refuse_file(source_name);
  run.reading_project = ends_with_nocase(source_name, ".prj");
  return source_name;
}

static void process_file_argument(const char* word) {
  compute_wordy();
  if (output_pending) redirect_output(output);
  if (run.files_started == 0) print_banner();
  ++run.files_started;
  if (strcmp(word, "?") == 0) {
    print_option_help();
    return;
  }
  const char* name = open_file_argument(word);
  if (name == nullptr) return;
  if (verbose || !run.reading_project) fprintf(output_stream, "\nFile %s:%s", name, wordy ? "\n" : "");
  if (project) begin_project_output(with_new_ext(word, ".prj"));
  if (run.reading_project) {
    input_being_read = InputBeingRead{INPUT_PROJECT, name};
    read_project_file(reader.input_stream);
    input_being_read = InputBeingRead{};
  } else
    process_file(name);
  fclose(reader.input_stream);
  reader.input_stream = nullptr;
}

static void process_standard_input() {
  compute_wordy();
  print_banner();
  if (output_pending) redirect_output(output);
  if (project) begin_project_output("korvane.prj");
  reader.input_stream = stdin;
  process_file(stdin_name);
}

// A word that begins with "/" is an absolute path when it names a file or folder
// that exists (as given, or with the default extension or ".prj" added), or when it
// names no option and has a "/" further on: a path to a file that is missing, which
// must be reported rather than taken for an unknown switch (after which standard
// input would be read). Any other such word is a classic option word.
static bool is_absolute_file_word(const char* word) {
  struct stat st;
  if (word[0] != '/') return false;
  if (stat(word, &st) == 0) return true;
  const char* source_name = with_default_ext(word, ".for");
  if (source_name != word &&
      (stat(source_name, &st) == 0 || stat(with_new_ext(word, ".prj"), &st) == 0))
    return true;
  return !names_an_option(word) && strchr(word + 1, '/') != nullptr;
}

int main(int argc, char** argv) {
  // The sink, the rule selection, the suppressions and the baseline start in their
  // start-of-run records as static data; rebuilding them here would clear and copy the
  // 66 KB of the pending finding at every start-up.
  long_options_reset();
  // Option files are read in place first; then the long options, which hold for the
  // whole run wherever they stand, are read before any other word; a bad one stops
  // the run before any file is read.
  std::vector<const char*> words;
  if (!expand_option_files(argc, argv, words)) return EXIT_USAGE;
  LongOptionsOutcome outcome = read_long_options(words);
  if (outcome == LONG_DONE) return 0;
  if (outcome == LONG_REFUSED) return EXIT_USAGE;
  // In the gcc and sarif formats the findings take standard output, and the text
  // report goes to a null sink unless the output setting names a listing file.
  FILE* report_sink = open_report_sink();
  output_stream = report_sink != nullptr ? report_sink : stdout;
  run.project_stream = nullptr;
  counts.error_count = 0;
  counts.warning_count = 0;
  read_env_settings();
  init_keyword_hash();
  marks.intrinsic_clashes = build_intrinsic_index();
  reset_global_names();
  reset_local_tables();

  for (const char* word : words) {
    if (strncmp(word, "--", 2) == 0) continue;
    if (word[0] == '-' || (word[0] == '/' && !is_absolute_file_word(word)))
      parse_option_word(word);
    else
      process_file_argument(word);
  }
  if (run.files_started == 0) process_standard_input();

  run_global_checks();
  report_unused_suppressions();
  fprintf(output_stream, "\n");
  if (resources) print_resource_stats();
  findings_finish_run(true, nullptr);
  if (report_sink != nullptr && report_sink != output_stream) fclose(report_sink);
  return findings_exit_status();
}
