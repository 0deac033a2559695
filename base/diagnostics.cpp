// The one printer of located messages, the per-file error and warning counts, the
// listing-line format and the per-file summary.
#include "base/diagnostics.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/streams.h"
#include "base/findings.h"
#include "base/options.h"
#include "base/source.h"

// ---- per-file counts ----
FileCounts counts;

// The finding of a located message: column 999 names no column, and the end of the
// statement names the statement's last line without one.
static void begin_located_finding(MessageId id, unsigned line, unsigned col, const char* text) {
  if (col == NO_COLUMN)
    finding_begin_located(id, src.current_file_name, line, 0, 0, text);
  else if (col == END_OF_STMT)
    finding_begin_located(id, src.current_file_name, src.stmt_line, 0, 0, text);
  else
    finding_begin_located(id, src.current_file_name, line, col, character_column(line, col), text);
}

static void print_located(unsigned line, unsigned col, const char* text, const char* label) {
  if (col == NO_COLUMN) {
    show_source_line(line);
    fprintf(output_stream, "\n%s near line %u", label, line);
  } else if (col != END_OF_STMT) {
    if (show_source_line(line)) {
      // Eight blanks put column 1 under the first text character of a listing line.
      fprintf(output_stream, "\n%8s", "");
      for (unsigned i = 1; i < col; i++) fputc(' ', output_stream);
      fputc('^', output_stream);
    }
    fprintf(output_stream, "\n%s near line %u col %u", label, line, col);
  } else {
    show_source_line(src.stmt_line);
    fprintf(output_stream, "\n%s near line %u", label, static_cast<unsigned>(src.stmt_line));
  }
  if (src.include_depth > 0) fprintf(output_stream, " file %s", src.current_file_name);
  fprintf(output_stream, ": %s", text);
}

// The row's text with its "%s" conversions filled in order (a missing word is empty).
static void fill_text(char* out, size_t size, const char* format, const char* a, const char* b) {
  const char* words[2] = {a != nullptr ? a : "", b != nullptr ? b : ""};
  int next = 0;
  size_t used = 0;
  for (const char* p = format; *p != '\0' && used + 1 < size; p++) {
    if (p[0] == '%' && p[1] == 's') {
      for (const char* w = next < 2 ? words[next] : ""; *w != '\0' && used + 1 < size; w++)
        out[used++] = *w;
      ++next;
      ++p;
    } else {
      out[used++] = *p;
    }
  }
  out[used] = '\0';
}

void emit(MessageId id, unsigned line, unsigned col, const char* a, const char* b) {
  const MessageRow& row = message_rows[id];
  char text[FINDING_TEXT_SIZE];
  fill_text(text, sizeof text, row.text, a, b);
  bool error = row.severity == FSEV_ERROR;
  begin_located_finding(id, line, col, text);
  // A disabled or suppressed message, or one the baseline holds, is neither printed
  // nor counted in the file's summary.
  if (!finding_is_new()) return;
  if (error) ++counts.error_count;
  else ++counts.warning_count;
  print_located(line, col, text, error ? "Error" : "Warning");
}

void emit_in_file(MessageId id, const char* file, unsigned line, unsigned col,
                  unsigned char_col, const char* a) {
  bool same_file = file == src.current_file_name;
  if (same_file && (line == src.prev_line_no || line == rd.next_line)) {
    emit(id, line, col, a);
    return;
  }
  const MessageRow& row = message_rows[id];
  char text[FINDING_TEXT_SIZE];
  fill_text(text, sizeof text, row.text, a, nullptr);
  bool error = row.severity == FSEV_ERROR;
  if (error) ++counts.error_count;
  else ++counts.warning_count;
  bool whole = col == NO_COLUMN;
  finding_begin_located(id, file, line, whole ? 0 : col, whole ? 0 : char_col, text);
  const char* label = error ? "Error" : "Warning";
  if (whole)
    fprintf(output_stream, "\n%s near line %u", label, line);
  else
    fprintf(output_stream, "\n%s near line %u col %u", label, line, col);
  if (!same_file || src.include_depth > 0) fprintf(output_stream, " file %s", file);
  fprintf(output_stream, ": %s", text);
}

void print_listing_line(FILE* stream, const char* text, unsigned line) {
  fprintf(stream, "\n %6u %s", line, text);
}

void report_file_summary(const char* name) {
  findings_flush();
  if (wordy) fprintf(output_stream, "\n");
  if (portability && src.tab_count != 0) {
    finding_begin(MSG_FILE_TABS, name, 1, "%s", message_rows[MSG_FILE_TABS].text);
    if (finding_is_new()) {
      ++counts.warning_count;
      fprintf(output_stream, "\n Warning: %s\n", message_rows[MSG_FILE_TABS].text);
    }
    findings_flush();
  }
  if (wordy || counts.error_count != 0)
    fprintf(output_stream, "\n %u syntax error%s detected in file %s", static_cast<unsigned>(counts.error_count),
            counts.error_count == 1 ? "" : "s", name);
  if (counts.warning_count != 0)
    fprintf(output_stream, "\n %u warning%s issued in file %s", static_cast<unsigned>(counts.warning_count),
            counts.warning_count == 1 ? "" : "s", name);
  if (wordy) fprintf(output_stream, "\n");
  counts = FileCounts{};
}

// The place of the input being read, or none (a null file).
static FindingPlace fatal_place() {
  FindingPlace place{};
  if (input_being_read.kind == INPUT_SOURCE) {
    place.file = src.current_file_name;
    place.line = rd.next_line;
  } else if (input_being_read.kind == INPUT_PROJECT) {
    place.file = input_being_read.project_name;
    place.line = input_being_read.project_line;
  }
  return place;
}

void fatal(MessageId id, FatalLayout layout, const char* text, ...) {
  va_list args;
  va_start(args, text);
  // Room for a name as long as a path may be; the finding keeps FINDING_TEXT_SIZE.
  char body[8192];
  vsnprintf(body, sizeof body, text, args);
  va_end(args);
  static constexpr const char* before[] = {"\n", "", "", "Oops: "};  // by FatalLayout
  static constexpr const char* after[] = {"\n", "\n", "", "\n"};
  char message[sizeof body + 16];
  snprintf(message, sizeof message, "%s%s%s", before[layout], body, after[layout]);
  // The report may sit in a full buffer, and a finding may still be gathering its
  // continuations; both go out first, so that a log taking both streams shows the
  // failure after what led to it.
  findings_flush();
  fflush(output_stream);
  FindingPlace place = fatal_place();
  // A run over many files must say which one it gave up on.
  if (place.file != nullptr) fprintf(stderr, "korvane: fatal error while reading %s\n", place.file);
  fputs(message, stderr);
  // The findings so far still go out, the SARIF log marked as a failed run.
  finding_fatal_failure(id, place, message);
  if (failure_cleanup_file != nullptr) remove(failure_cleanup_file);
  failure_cleanup_file = nullptr;
  std::exit(1);
}
