// The finding sink and its writers: the pending finding, gathered from a message and
// its continuations or from a whole-program check and its places; the gcc lines,
// written as each finding closes; the SARIF log, kept until the run ends; the long
// options; and the fail-on exit status.
#include "base/findings.h"
#include "base/finding_sink.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/baseline.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "base/rule_texts.h"
#include "base/rules.h"
#include "base/source.h"
#include "base/streams.h"
#include "base/suppressions.h"
#include "base/version.h"

#ifndef KORVANE_INFORMATION_URI
#define KORVANE_INFORMATION_URI "https://korvane.invalid/"
#endif

// ---- settings and state of the run ----
OutputFormat output_format = FORMAT_TEXT;  // --format
FailOn fail_on = FAIL_NONE;                // --fail-on
FILE* findings_stream = stdout;            // gcc lines and the SARIF log
LARGE_TABLE FindingSink sink;

void findings_reset() {
  output_format = FORMAT_TEXT;
  fail_on = FAIL_NONE;
  findings_stream = stdout;
  sink = FindingSink{};
  rules_reset();
  suppressions_reset();
  baseline_reset();
}

FILE* open_report_sink() {
  if (output_format == FORMAT_TEXT) return nullptr;
  // Findings go out line by line, so that a log taking both streams keeps their order.
  setvbuf(stdout, nullptr, _IOLBF, 0);
  FILE* null_sink = fopen("/dev/null", "w");
  if (null_sink == nullptr) FATAL(MSG_FATAL_OUTPUT, FATAL_PARAGRAPH, "/dev/null");
  return null_sink;
}

// ---- gathering ----

// Copies as much of from as fits a text field, after what it holds from index used.
static void put_text(char* to, size_t used, const char* from) {
  if (from == nullptr) from = "";
  while (*from != '\0' && used + 1 < static_cast<size_t>(FINDING_TEXT_SIZE)) to[used++] = *from++;
  to[used] = '\0';
}

static void copy_text(char* to, const char* from) { put_text(to, 0, from); }

static void append_text(char* to, const char* separator, const char* text) {
  put_text(to, strlen(to), separator);
  put_text(to, strlen(to), text);
}

static void open_finding(MessageId id, FindingSeverity severity, const char* text) {
  findings_flush();
  sink.pending.open = true;
  sink.pending.invocation_first = false;
  sink.pending.head_len = 0;
  sink.pending.head_sep = ": ";
  sink.pending.id = id;
  sink.pending.severity = severity;
  copy_text(sink.pending.text, text);
  sink.pending.place_count = 0;
  sink.pending.places_dropped = 0;
  sink.pending.fate.decided = false;
  sink.pending.located = false;
  sink.pending.unit.clear();
  sink.pending.held.clear();
  sink.pending.heading_serial = 0;
}

void finding_hold_text(const char* text) {
  if (sink.pending.open) sink.pending.held += text;
  else fputs(text, output_stream);
}

void finding_hold_heading(unsigned serial, const char* heading) {
  sink.pending.heading_serial = serial;
  sink.heading_waiting = heading;
}

// The held report lines of the finding that closes: printed when it is new.
static void release_held_text(bool is_new) {
  if (is_new && sink.pending.heading_serial != 0 && sink.pending.heading_serial != sink.heading_printed) {
    fputs(sink.heading_waiting.c_str(), output_stream);
    sink.heading_printed = sink.pending.heading_serial;
  }
  if (is_new) fputs(sink.pending.held.c_str(), output_stream);
  sink.pending.held.clear();
}

static void set_own_place(const char* file, unsigned line, unsigned col) {
  sink.pending.places[0].file = file;
  sink.pending.places[0].line = line;
  sink.pending.places[0].col = col;
  sink.pending.places[0].char_col = col;
  sink.pending.places[0].text[0] = '\0';
  sink.pending.place_count = 1;
}

void finding_set_unit(const char* name) { sink.message_unit = name != nullptr ? name : ""; }

void finding_begin_located(MessageId id, const char* file, unsigned line, unsigned col,
                           unsigned char_col, const char* text) {
  open_finding(id, message_rows[id].severity, text);
  sink.pending.located = true;
  sink.pending.unit = sink.message_unit;
  set_own_place(file, line, col);
  sink.pending.places[0].char_col = char_col;
}

void finding_move_to_statement_end(unsigned line) {
  if (!sink.pending.open || sink.pending.place_count == 0) return;
  sink.pending.places[0].line = line;
  sink.pending.places[0].col = 0;
  sink.pending.places[0].char_col = 0;
}

// Opens a finding of row id's severity whose text is format filled from args.
static void open_formatted(MessageId id, const char* format, va_list args) {
  char text[FINDING_TEXT_SIZE];
  vsnprintf(text, sizeof text, format, args);
  open_finding(id, message_rows[id].severity, text);
}

void finding_begin(MessageId id, const char* file, unsigned line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  open_formatted(id, format, args);
  va_end(args);
  if (file != nullptr) set_own_place(file, line, 0);
}

void finding_begin_global(MessageId id, const char* format, ...) {
  va_list args;
  va_start(args, format);
  open_formatted(id, format, args);
  va_end(args);
}

void finding_compare_lists() {
  if (sink.pending.open) sink.pending.invocation_first = true;
}

// A blank after a text that ends with a colon (white space aside), else ": ".
static const char* head_separator(const char* text) {
  size_t n = strlen(text);
  while (n > 0 && isspace(static_cast<unsigned char>(text[n - 1]))) n--;
  return n > 0 && text[n - 1] == ':' ? " " : ": ";
}

void finding_add_place(const char* file, unsigned line, const char* format, ...) {
  if (!sink.pending.open) return;
  char description[FINDING_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  vsnprintf(description, sizeof description, format, args);
  va_end(args);
  if (sink.pending.place_count == 0) {
    set_own_place(file, line, 0);
    sink.pending.head_len = strlen(sink.pending.text);
    sink.pending.head_sep = head_separator(sink.pending.text);
    copy_text(sink.pending.places[0].text, description);
    append_text(sink.pending.text, sink.pending.head_sep, description);
  } else if (sink.pending.place_count < FINDING_PLACES) {
    FindingPlace& note = sink.pending.places[sink.pending.place_count++];
    note.file = file;
    note.line = line;
    note.col = 0;
    note.char_col = 0;
    copy_text(note.text, description);
  } else {
    ++sink.pending.places_dropped;
  }
}

void finding_append(const char* text) {
  if (sink.pending.open) append_text(sink.pending.text, " ", text);
}

// ---- white space of texts ----

// Runs of white space become one blank, and none is kept at either end.
static void normalize_space(char* text) {
  char* out = text;
  bool blank = false;
  for (const char* p = text; *p != '\0'; p++) {
    if (isspace(static_cast<unsigned char>(*p))) {
      blank = out != text;
      continue;
    }
    if (blank) *out++ = ' ';
    blank = false;
    *out++ = *p;
  }
  *out = '\0';
}

std::string message_description(MessageId id) {
  char text[FINDING_TEXT_SIZE];
  copy_text(text, message_rows[id].text);
  normalize_space(text);
  return text;
}

// ---- the gcc format ----

static const char* gcc_severity(FindingSeverity s) { return s == FSEV_ERROR ? "error" : "warning"; }

static void write_gcc_place(const FindingPlace& p) {
  if (p.file == nullptr) {
    fprintf(findings_stream, "korvane: ");
    return;
  }
  fprintf(findings_stream, "%s:", p.file);
  if (p.line != FINDING_NO_LINE) fprintf(findings_stream, "%u:", p.line);
  if (p.line != FINDING_NO_LINE && p.col != 0) fprintf(findings_stream, "%u:", p.col);
  fprintf(findings_stream, " ");
}

static void write_gcc_finding(const Finding& f) {
  FindingPlace none{};
  write_gcc_place(f.place_count > 0 ? f.places[0] : none);
  fprintf(findings_stream, "%s: %s [%s]\n", gcc_severity(f.severity), f.text, message_rows[f.id].ident);
  for (int i = 1; i < f.place_count; i++) {
    write_gcc_place(f.places[i]);
    fprintf(findings_stream, "note: %s\n", f.places[i].text);
  }
  if (f.places_dropped > 0) {
    write_gcc_place(f.places[0]);
    fprintf(findings_stream, "note: and %d more places\n", f.places_dropped);
  }
}

// ---- the SARIF format ----

// A file name as a URI reference: characters outside the unreserved set and "/" are
// percent-encoded; an absolute name becomes a file URI.
static std::string file_uri(const char* name) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = name[0] == '/' ? "file://" : "";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != '\0'; p++) {
    if (isalnum(*p) || strchr("-._~/", *p) != nullptr) {
      uri += static_cast<char>(*p);
    } else {
      uri += '%';
      uri += hex[*p >> 4];
      uri += hex[*p & 15];
    }
  }
  return uri;
}

static nlohmann::ordered_json sarif_location(const FindingPlace& p) {
  nlohmann::ordered_json physical = {{"artifactLocation", {{"uri", file_uri(p.file)}}}};
  if (p.line != FINDING_NO_LINE) {
    physical["region"] = {{"startLine", p.line}};
    // SARIF counts columns in characters: a tab is one.
    if (p.char_col != 0) physical["region"]["startColumn"] = p.char_col;
  }
  return {{"physicalLocation", physical}};
}

// A result needs a location (a code-scanning service refuses a log with one that has
// none): a finding without a place of its own takes its first note's, else line 1 of
// the file read last.
static FindingPlace sarif_own_place(const Finding& f) {
  for (int i = 0; i < f.place_count; i++)
    if (f.places[i].file != nullptr) return {f.places[i].file, f.places[i].line, 0, 0, {}};
  return {src.top_file_name != nullptr ? src.top_file_name : stdin_name, 1, 0, 0, {}};
}

static void keep_sarif_result(const Finding& f, const FindingFate& fate) {
  // Equal findings of one file are told apart by their order.
  uint64_t fingerprint = finding_fingerprint(f);
  int ordinal = ++sink.fingerprints_seen[fingerprint];
  char identity[40];
  snprintf(identity, sizeof identity, "%016llx:%d", (unsigned long long)fingerprint, ordinal);
  FindingPlace own = f.place_count > 0 && f.places[0].file != nullptr ? f.places[0] : sarif_own_place(f);
  nlohmann::ordered_json result = {
      {"ruleId", message_rows[f.id].ident},
      {"ruleIndex", static_cast<int>(f.id)},
      {"level", f.severity == FSEV_ERROR ? "error" : "warning"},
      {"message", {{"text", f.text}}},
      {"locations", nlohmann::ordered_json::array({sarif_location(own)})},
      {"partialFingerprints", {{"korvaneFindingHash/v1", identity}}},
  };
  nlohmann::ordered_json related = nlohmann::ordered_json::array();
  for (int i = 1; i < f.place_count; i++) {
    if (f.places[i].file == nullptr) continue;
    nlohmann::ordered_json place = sarif_location(f.places[i]);
    place["id"] = i;
    place["message"] = {{"text", f.places[i].text}};
    related.push_back(place);
  }
  if (!related.empty()) result["relatedLocations"] = related;
  if (fate.suppression >= 0) {
    nlohmann::ordered_json entry = {{"kind", "inSource"}};
    const std::string& reason = sup.list[static_cast<size_t>(fate.suppression)].reason;
    if (!reason.empty()) entry["justification"] = reason;
    result["suppressions"] = nlohmann::ordered_json::array({entry});
  }
  if (bl.read_name != nullptr) result["baselineState"] = fate.in_baseline ? "unchanged" : "new";
  sink.sarif_results.push_back(result);
}

// A message text in plain words: a name or text placeholder shown as "...", a number
// as "N".
static std::string without_placeholders(const char* text) {
  std::string plain;
  for (const char* p = text; *p != '\0'; p++) {
    if (p[0] == '%' && (p[1] == 's' || p[1] == 'u' || p[1] == 'd')) {
      plain += p[1] == 's' ? "..." : "N";
      p++;
    } else {
      plain += *p;
    }
  }
  return plain;
}

// The identifier with each word capitalised and the hyphens dropped: "SyntaxError".
static std::string rule_name(const char* ident) {
  std::string name;
  for (const char* p = ident; *p != '\0'; p++)
    if (*p != '-') name += (p == ident || p[-1] == '-') ? static_cast<char>(toupper(static_cast<unsigned char>(*p))) : *p;
  // A name must differ from the identifier in more than case.
  if (strchr(ident, '-') == nullptr) name += "Message";
  return name;
}

static nlohmann::ordered_json sarif_rules() {
  nlohmann::ordered_json rules = nlohmann::ordered_json::array();
  for (int i = 0; i < NUM_MESSAGE_IDS; i++) {
    const MessageRow& row = message_rows[i];
    const RuleText* texts = rule_text(static_cast<MessageId>(i));
    std::string message = without_placeholders(message_description(static_cast<MessageId>(i)).c_str());
    std::string title = texts != nullptr ? texts->title : message;
    std::string description = texts != nullptr ? texts->description : message;
    const char* level = row.severity == FSEV_ERROR ? "error" : "warning";
    std::string help = description + " The message reads: \"" + message + "\". Default level: " +
                       level + ".";
    rules.push_back({{"id", row.ident},
                     {"name", rule_name(row.ident)},
                     {"shortDescription", {{"text", title}}},
                     {"fullDescription", {{"text", description}}},
                     {"help", {{"text", help}}},
                     {"defaultConfiguration", {{"level", level}}}});
    // A kind off by default says so, so that a service does not take it for one that
    // never fires.
    if (!rule_on_by_default(static_cast<MessageId>(i)))
      rules.back()["defaultConfiguration"]["enabled"] = false;
  }
  return rules;
}

void write_sarif_log(FILE* stream, bool successful, const char* failure_text) {
  nlohmann::ordered_json invocation = {{"executionSuccessful", successful && !sink.input_failed}};
  nlohmann::ordered_json notifications = sink.sarif_notifications;
  if (!successful && failure_text != nullptr) {
    char text[FINDING_TEXT_SIZE];
    copy_text(text, failure_text);
    normalize_space(text);
    notifications.push_back({{"level", "error"}, {"message", {{"text", text}}}});
  }
  if (sink.findings_left_out > 0) {
    char text[FINDING_TEXT_SIZE];
    snprintf(text, sizeof text, "%ld finding%s left out by --max-results=%ld", sink.findings_left_out,
             sink.findings_left_out == 1 ? "" : "s", max_results);
    notifications.push_back({{"level", "warning"}, {"message", {{"text", text}}}});
  }
  if (!notifications.empty()) invocation["toolExecutionNotifications"] = notifications;
  nlohmann::ordered_json log = {
      {"$schema",
       "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json"},
      {"version", "2.1.0"},
      {"runs", nlohmann::ordered_json::array({{
                   {"tool", {{"driver", {{"name", "KORVANE"}, {"version", KORVANE_VERSION}, {"informationUri", KORVANE_INFORMATION_URI}, {"rules", sarif_rules()}}}}},
                   {"invocations", nlohmann::ordered_json::array({invocation})},
                   {"results", sink.sarif_results},
                   {"columnKind", "unicodeCodePoints"},
               }})},
  };
  // Names and texts come from the checked files, which need not be UTF-8.
  std::string text = log.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  fprintf(stream, "%s\n", text.c_str());
}

// ---- inputs that cannot be read ----

// A failure of the tool rather than a finding in the source: a gcc line with the
// given label, or a SARIF notification of the run.
static void report_tool_failure(MessageId id, const FindingPlace& place, const char* text,
                                const char* gcc_label) {
  if (output_format == FORMAT_GCC) {
    write_gcc_place(place);
    fprintf(findings_stream, "%s: %s [%s]\n", gcc_label, text, message_rows[id].ident);
  }
  if (output_format == FORMAT_SARIF) {
    nlohmann::ordered_json notification = {{"level", "error"},
                                           {"message", {{"text", text}}},
                                           // Every identifier is a rule of the log.
                                           {"associatedRule",
                                            {{"id", message_rows[id].ident}, {"index", static_cast<int>(id)}}}};
    if (place.file != nullptr)
      notification["locations"] = nlohmann::ordered_json::array({sarif_location(place)});
    sink.sarif_notifications.push_back(notification);
  }
}

void print_row(FILE* stream, const char* before, MessageId id, const char* name, const char* after) {
  char text[FINDING_TEXT_SIZE];
  snprintf(text, sizeof text, message_rows[id].text, name);
  fprintf(stream, "%s%s%s", before, text, after);
}

void finding_input_failure(MessageId id, const char* file, unsigned line, const char* name) {
  findings_flush();
  sink.input_failed = true;
  sink.worst_severity = FSEV_ERROR;
  char text[FINDING_TEXT_SIZE];
  snprintf(text, sizeof text, message_rows[id].text, name);
  report_tool_failure(id, FindingPlace{file, line, 0, 0, {}}, text, "error");
}

void finding_fatal_failure(MessageId id, const FindingPlace& place, const char* text) {
  findings_flush();
  char line[FINDING_TEXT_SIZE];
  copy_text(line, text);
  normalize_space(line);
  report_tool_failure(id, place, line, "fatal error");
  findings_finish_run(false, nullptr);
}

// ---- closing ----

// A comparison of two argument lists: the other list becomes the finding's own place,
// its description follows the head of the text, and the reference becomes the note.
static void place_at_other_list() {
  if (!sink.pending.invocation_first || sink.pending.place_count != 2) return;
  FindingPlace& own = sink.pending.places[0];
  FindingPlace& other = sink.pending.places[1];
  size_t length = strlen(sink.pending.text);
  size_t own_end = sink.pending.head_len + strlen(sink.pending.head_sep) + strlen(own.text);
  const char* tail = own_end < length ? sink.pending.text + own_end : "";
  char text[3 * FINDING_TEXT_SIZE];  // room for the three parts; the field cuts it
  snprintf(text, sizeof text, "%.*s%s%s%s", static_cast<int>(sink.pending.head_len), sink.pending.text, sink.pending.head_sep,
           other.text, tail);
  copy_text(sink.pending.text, text);
  std::swap(own, other);
}

static void decide_fate() {
  FindingFate& fate = sink.pending.fate;
  if (fate.decided) return;
  fate = FindingFate{true, rules.enabled[sink.pending.id], -1, false};
  if (!fate.enabled) return;
  if (rules.severity[sink.pending.id] != FSEV_NONE) sink.pending.severity = rules.severity[sink.pending.id];
  const FindingPlace* own = sink.pending.place_count > 0 ? &sink.pending.places[0] : nullptr;
  const char* file = own != nullptr ? own->file : nullptr;
  fate.suppression = suppression_covering(sink.pending.id, file, own != nullptr ? own->line : 0);
  uint64_t fingerprint = finding_fingerprint(sink.pending);
  // A suppressed finding is not written to a baseline, so it takes no entry of one
  // either: that entry belongs to an equal finding that is not suppressed.
  if (bl.read_name != nullptr)
    fate.in_baseline = fate.suppression < 0 ? baseline_take(fingerprint) : baseline_holds(fingerprint);
  if (fate.suppression < 0)
    baseline_record(file, message_rows[sink.pending.id].ident, fingerprint, sink.pending.text);
}

bool finding_is_new() {
  if (!sink.pending.open) return true;
  normalize_space(sink.pending.text);
  decide_fate();
  return sink.pending.fate.enabled && sink.pending.fate.suppression < 0 && !sink.pending.fate.in_baseline;
}

void findings_flush() {
  if (!sink.pending.open) return;
  sink.pending.open = false;
  place_at_other_list();
  normalize_space(sink.pending.text);
  for (int i = 1; i < sink.pending.place_count; i++) normalize_space(sink.pending.places[i].text);
  decide_fate();
  const FindingFate& fate = sink.pending.fate;
  bool is_new = fate.enabled && fate.suppression < 0 && !fate.in_baseline;
  release_held_text(is_new);
  if (!fate.enabled) return;
  if (is_new && sink.pending.severity > sink.worst_severity) sink.worst_severity = sink.pending.severity;
  // Past --max-results a finding still counts for --fail-on, but is not written.
  bool written = output_format == FORMAT_SARIF || (output_format == FORMAT_GCC && is_new);
  if (!written) return;
  if (max_results != NO_MAX_RESULTS && sink.findings_written >= max_results) {
    ++sink.findings_left_out;
    return;
  }
  ++sink.findings_written;
  if (output_format == FORMAT_GCC) write_gcc_finding(sink.pending);
  if (output_format == FORMAT_SARIF) keep_sarif_result(sink.pending, fate);
}

uint64_t finding_fingerprint(const Finding& f) {
  // FNV-1a over the identifier, the file, for a located message its program unit, and
  // the text, each closed by a zero byte; never the line or column. The text of the
  // other findings names their module and the names they are about; without the unit,
  // equal located messages of two units would be one finding.
  uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](const char* text) {
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; p++) {
      hash ^= static_cast<unsigned char>(*p);
      hash *= 1099511628211ull;
    }
    hash ^= 0;
    hash *= 1099511628211ull;
  };
  add(message_rows[f.id].ident);
  add(f.place_count > 0 ? f.places[0].file : nullptr);
  if (f.located) add(f.unit.c_str());
  add(f.text);
  return hash;
}

void report_unused_suppression(const char* file, unsigned line, const char* what,
                               const char* note) {
  char text[FINDING_TEXT_SIZE];
  snprintf(text, sizeof text, message_rows[MSG_UNUSED_SUPPRESSION].text, what);
  append_text(text, "", note);
  finding_begin(MSG_UNUSED_SUPPRESSION, file, line, "%s", text);
  if (finding_is_new()) fprintf(output_stream, "\nWarning near line %u file %s: %s", line, file, text);
  findings_flush();
}

void findings_finish_run(bool successful, const char* failure_text) {
  findings_flush();
  if (successful) baseline_write();
  if (output_format == FORMAT_GCC && sink.findings_left_out > 0)
    fprintf(findings_stream, "korvane: note: %ld finding%s left out by --max-results=%ld\n",
            sink.findings_left_out, sink.findings_left_out == 1 ? "" : "s", max_results);
  if (output_format == FORMAT_SARIF) write_sarif_log(findings_stream, successful, failure_text);
  fflush(findings_stream);
}

int findings_exit_status() {
  if (fail_on == FAIL_ERROR && sink.worst_severity >= FSEV_ERROR) return EXIT_FINDINGS;
  if (fail_on == FAIL_WARNING && sink.worst_severity >= FSEV_WARNING) return EXIT_FINDINGS;
  return 0;
}
