// The option tables (switches, numeric settings, string settings), the option
// globals they point at, and the routines that set them from the environment and
// from command-line words.
#include "base/options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "base/capacity.h"
#include "base/diagnostics.h"
#include "base/baseline.h"
#include "base/findings.h"
#include "base/rules.h"
#include "base/streams.h"
#include "base/version.h"

// ---- switches ----
int16_t declare = 0;      // list identifiers of undeclared type
int16_t division = 0;     // warn of possible division by zero
int16_t extern_ = 1;      // report subprograms invoked but never defined
int16_t f77 = 0;          // warn of nonstandard constructs
int16_t library = 0;      // units read now are library units
int16_t linebreak = 1;    // a continuation line acts as a blank
int16_t list = 0;         // program listing
int16_t portability = 0;  // portability warnings
int16_t project = 0;      // write project files
int16_t symtab = 0;       // symbol table of each module
int16_t sixchar = 0;      // names significant in six characters
int16_t usage = 1;        // set/used checks
int16_t verbose = 1;      // headings and file messages
int16_t debug = 0;        // include and lookahead traces
int16_t global = 0;       // global symbol table dump
int16_t grammar = 0;      // parser traces
int16_t yydebug = 0;      // accepted and listed, read by nothing
int16_t hashtable = 0;    // hash table dump
int16_t local = 0;        // local symbol table dump
int16_t resources = 0;    // resource statistics
int16_t tokens = 0;       // token trace
// ---- numeric settings ----
int16_t columns = 72;  // characters of a line processed
int16_t common = 3;    // strictness of the common block check
int16_t novice = 1;    // detail of some messages
// ---- string settings ----
const char* output = nullptr;  // listing file name
// ---- long options ----
const char* stdin_name = "std_input";             // name of standard input
const char* include_dirs[MAX_INCLUDE_DIRS] = {};  // INCLUDE folders after the usual two
int include_dir_count = 0;
long max_results = NO_MAX_RESULTS;          // results written at most
static bool include_dirs_from_env = false;  // the folders came from the environment
static bool help_asked = false;             // --help seen
static bool version_asked = false;          // --version seen

bool wordy = false;           // verbose, list or symtab
bool output_pending = false;  // the output setting changed since the last redirection

struct SwitchOption {
  const char* name;
  int16_t* variable;
  const char* explanation;
};
struct SettingOption {
  const char* name;
  int16_t* variable;
  int16_t min, max;
  const char* explanation;
};
struct StringOption {
  const char* name;
  const char** variable;
  const char* explanation;
};

// name, variable, explanation (the order of the listing and of the searches)
static const SwitchOption switches[] = {
    {"declare", &declare, "list undeclared variables"},
    {"division", &division, "catch possible div by 0"},
    {"extern", &extern_, "check if externals defined"},
    {"f77", &f77, "warn of nonstandard constructs"},
    {"library", &library, "treat next files as library"},
    /* 5 */ {"linebreak", &linebreak, "treat linebreaks as space"},
    {"list", &list, "print program listing"},
    {"portability", &portability, "check portability"},
    {"project", &project, "create project file"},
    {"symtab", &symtab, "print symbol table info"},
    /* 10 */ {"sixchar", &sixchar, "catch nonunique names"},
    {"usage", &usage, "check var set/used status"},
    {"verbose", &verbose, "verbose output"},
    {"debug", &debug, "debug latest code"},
    {"global", &global, "debug global symtab info"},
    /* 15 */ {"grammar", &grammar, "debug printout in parser"},
    {"yydebug", &yydebug, "debug via yydebug"},
    {"hashtable", &hashtable, "debug printout of hashtable"},
    {"local", &local, "debug local symtab info"},
    {"resources", &resources, "debug info on resources"},
    /* 20 */ {"tokens", &tokens, "debug printout in lexer"},
};
static_assert(sizeof switches / sizeof switches[0] == 21);

// name, variable, min, max, explanation
static const SettingOption settings[] = {
    {"columns", &columns, 1, MAXLINELEN, "max line length processed"},
    {"common", &common, 0, 3, "common check: 0=none, 3=strict"},
    {"novice", &novice, 1, 5, "novice level: 1=green, 5=wizard"},
};
static_assert(sizeof settings / sizeof settings[0] == 3);

// name, variable, explanation
static const StringOption strsettings[] = {
    {"output", &output, "output file name"},
};

// True when the three characters of word from pos equal the first three of name;
// a shorter remainder never matches.
static bool option_matches(const char* word, size_t pos, const char* name) {
  if (strlen(word) < pos + OPT_SIGNIFICANT) return false;
  return strncmp(word + pos, name, OPT_SIGNIFICANT) == 0;
}

bool names_an_option(const char* word) {
  for (const SwitchOption& sw : switches)
    if (option_matches(word, 1, sw.name) ||
        (strncmp(word + 1, "no", 2) == 0 && option_matches(word, 3, sw.name)))
      return true;
  for (const SettingOption& st : settings)
    if (option_matches(word, 1, st.name)) return true;
  for (const StringOption& so : strsettings)
    if (option_matches(word, 1, so.name)) return true;
  return false;
}

void parse_option_word(const char* word) {
  // An option word between file words may draw a message on standard error; the report
  // of the files before it goes out first.
  fflush(output_stream);
  for (const SwitchOption& sw : switches)
    if (option_matches(word, 1, sw.name)) {
      *sw.variable = 1;
      return;
    }
  if (strncmp(word + 1, "no", 2) == 0)
    for (const SwitchOption& sw : switches)
      if (option_matches(word, 3, sw.name)) {
        *sw.variable = 0;
        return;
      }
  for (const SettingOption& st : settings)
    if (option_matches(word, 1, st.name)) {
      const char* eq = strchr(word + OPT_SIGNIFICANT + 1, '=');
      const char* value = eq ? eq + 1 : "";
      if (set_numeric_setting(value, st.variable, st.name, st.min, st.max) != 0)
        fprintf(stderr, "Setting garbled: %s: ignored\n", word);
      return;
    }
  for (const StringOption& so : strsettings)
    if (option_matches(word, 1, so.name)) {
      const char* eq = strchr(word + OPT_SIGNIFICANT + 1, '=');
      if (eq == nullptr) {
        fprintf(stderr, "String setting missing: %s: ignored\n", word);
      } else {
        *so.variable = eq + 1;
        if (so.variable == &output) output_pending = true;
      }
      return;
    }
  fprintf(stderr, "\nUnknown commandline switch: %s\n", word);
}

// Decimal integer after optional white space and sign; characters after it ignored.
int set_numeric_setting(const char* value_text, int16_t* variable, const char* name, int min,
                        int max) {
  const char* p = value_text;
  while (isspace(static_cast<unsigned char>(*p))) p++;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!isdigit(static_cast<unsigned char>(*p))) return -1;
  long value = 0;
  while (isdigit(static_cast<unsigned char>(*p))) {
    // Anything this large is clamped anyway; stop growing before it can overflow.
    if (value < 1000000) value = value * 10 + (*p - '0');
    p++;
  }
  if (negative) value = -value;
  if (value < min || value > max) {
    value = value < min ? min : max;
    fprintf(stderr, "\nSetting: %s", name);
    fprintf(stderr, " outside limits %d to %d", min, max);
    fprintf(stderr, ": set to %d\n", static_cast<int>(value));
  }
  *variable = static_cast<int16_t>(value);
  return 0;
}

void make_env_name(char* buffer, const char* name) {
  strcpy(buffer, "KORVANE_");
  char* out = buffer + strlen(buffer);
  for (const char* p = name; *p; p++) *out++ = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  *out = '\0';
}

// Whether any variable of the environment begins with KORVANE_: one pass over it,
// where looking up every option's name would pass over it once a name (most runs,
// such as those of a build, set none).
static bool any_korvane_variable() {
  for (char** v = environ; v != nullptr && *v != nullptr; v++)
    if ((*v)[0] == 'K' && strncmp(*v, "KORVANE_", 8) == 0) return true;
  return false;
}

void read_env_settings() {
  if (!any_korvane_variable()) return;
  char env_name[32];
  for (const SwitchOption& sw : switches) {
    make_env_name(env_name, sw.name);
    const char* value = getenv(env_name);
    if (value != nullptr)
      *sw.variable = (strcmp(value, "0") == 0 || strcmp(value, "NO") == 0) ? 0 : 1;
  }
  for (const SettingOption& st : settings) {
    make_env_name(env_name, st.name);
    const char* value = getenv(env_name);
    if (value != nullptr && set_numeric_setting(value, st.variable, st.name, st.min, st.max) != 0)
      fprintf(stderr, "Env setting garbled: %s=%s: ignored\n", env_name, value);
  }
  for (const StringOption& so : strsettings) {
    make_env_name(env_name, so.name);
    const char* value = getenv(env_name);
    if (value != nullptr) {
      *so.variable = value;
      if (so.variable == &output) output_pending = true;
    }
  }
}

void print_option_help() {
  fflush(output_stream);  // the banner comes before the listing
  fprintf(stderr, "\nCommandline options [default]:");
  for (const SwitchOption& sw : switches) {
    if (!debug && strncmp(sw.explanation, "debug", 5) == 0) continue;
    fprintf(stderr, "\n\t%c[no]%s", '/', sw.name);
    fprintf(stderr, " [%s]", *sw.variable ? "yes" : "no");
    fprintf(stderr, ": %s", sw.explanation);
  }
  for (const StringOption& so : strsettings) {
    fprintf(stderr, "\n\t%c%s=str ", '/', so.name);
    fprintf(stderr, "[%s]", *so.variable ? *so.variable : "NONE");
    fprintf(stderr, ": %s", so.explanation);
  }
  fprintf(stderr, "\nSettings (legal range) [default]:");
  for (const SettingOption& st : settings) {
    fprintf(stderr, "\n\t%c%s=dd ", '/', st.name);
    fprintf(stderr, "(%d to %d) ", st.min, st.max);
    fprintf(stderr, "[%d]", *st.variable);
    fprintf(stderr, ": %s", st.explanation);
  }
  fprintf(stderr, "\n(First %d chars of option name significant)\n", OPT_SIGNIFICANT);
}

// ---- long options ----

enum LongCode : uint8_t {
  LO_FORMAT,
  LO_FAIL_ON,
  LO_STDIN_NAME,
  LO_INCLUDE_DIR,
  LO_MAX_RESULTS,
  LO_DISABLE,
  LO_ENABLE,
  LO_ERROR,
  LO_WARNING,
  LO_BASELINE,
  LO_WRITE_BASELINE,
  LO_UNUSED_LABELS,
  LO_HELP,
  LO_VERSION
};
enum LongKind : uint8_t {
  LK_CHOICE,   // one of the names in the value column, "a|b|c"
  LK_TEXT,     // any text that is not empty
  LK_COUNT,    // a decimal count from 0
  LK_FLAG,     // no value
  LK_CHECKED,  // text that is not empty, checked by its reader, which says what is wrong
};
struct LongOption {
  LongCode code;
  const char* name;  // after "--"
  LongKind kind;
  const char* value;        // the choices, or the value's placeholder in the help text
  const char* explanation;  // the help text
};

// code, name, kind, value, explanation (the order of --help and of the messages)
static const LongOption long_options[] = {
    {LO_FORMAT, "format", LK_CHOICE, "text|gcc|sarif",
     "report as text (the default), as FILE:LINE:COL: lines, or as one SARIF 2.1.0 log"},
    {LO_FAIL_ON, "fail-on", LK_CHOICE, "none|error|warning",
     "exit with status 2 when a finding of that severity or worse is reported"
     " or an input cannot be read"},
    {LO_STDIN_NAME, "stdin-name", LK_TEXT, "NAME",
     "the name under which standard input is checked (default std_input)"},
    {LO_INCLUDE_DIR, "include-dir", LK_TEXT, "DIR",
     "look for INCLUDE files in DIR after the including file's folder and the current one"
     " (repeatable)"},
    {LO_MAX_RESULTS, "max-results", LK_COUNT, "N", "write at most N findings (gcc and sarif)"},
    {LO_DISABLE, "disable", LK_CHECKED, "ID[,ID...]",
     "do not report these findings (\"arg-*\": every identifier beginning arg-)"},
    {LO_ENABLE, "enable", LK_CHECKED, "ID[,ID...]", "report these findings again"},
    {LO_ERROR, "error", LK_CHECKED, "ID[,ID...]", "report these findings as errors"},
    {LO_WARNING, "warning", LK_CHECKED, "ID[,ID...]", "report these findings as warnings"},
    {LO_BASELINE, "baseline", LK_CHECKED, "FILE", "report only findings that FILE does not hold"},
    {LO_WRITE_BASELINE, "write-baseline", LK_TEXT, "FILE", "write the findings of the run to FILE"},
    {LO_UNUSED_LABELS, "unused-labels", LK_FLAG, "",
     "list the labels that nothing references, per module (--enable=unused-label)"},
    {LO_HELP, "help", LK_FLAG, "", "print this text"},
    {LO_VERSION, "version", LK_FLAG, "", "print the version"},
};

// Index of value among the names of choices ("a|b|c"), or -1.
static int choice_index(const char* choices, const char* value) {
  size_t n = strlen(value);
  int index = 0;
  for (const char* p = choices;; index++) {
    const char* bar = strchr(p, '|');
    size_t len = bar != nullptr ? static_cast<size_t>(bar - p) : strlen(p);
    if (n > 0 && len == n && strncmp(p, value, n) == 0) return index;
    if (bar == nullptr) return -1;
    p = bar + 1;
  }
}

// A count of at most nine digits, or -1.
static long count_value(const char* value) {
  size_t n = strlen(value);
  if (n == 0 || n > 9 || strspn(value, "0123456789") != n) return -1;
  return strtol(value, nullptr, 10);
}

static void print_long_names() {
  for (const LongOption& lo : long_options)
    fprintf(stderr, "%s--%s", &lo == long_options ? "" : ", ", lo.name);
}

// The message of a value that does not do, where given is the word or the variable.
static void refuse_value(const LongOption& lo, const char* given) {
  fprintf(stderr, "Bad value in %s", given);
  if (lo.kind == LK_CHOICE) {
    fprintf(stderr, " (the values are ");
    for (const char* p = lo.value; *p != '\0'; p++)
      if (*p == '|')
        fputs(", ", stderr);
      else
        fputc(*p, stderr);
    fprintf(stderr, ")\n");
  } else if (lo.kind == LK_COUNT) {
    fprintf(stderr, " (a count from 0: --%s=N)\n", lo.name);
  } else if (lo.kind == LK_TEXT || lo.kind == LK_CHECKED) {
    fprintf(stderr, " (not empty: --%s=%s)\n", lo.name, lo.value);
  } else {
    fprintf(stderr, " (--%s takes no value)\n", lo.name);
  }
}

// How a message names where an option's value came from: "--disable" or, from the
// environment, "KORVANE_DISABLE".
static std::string option_label(const LongOption& lo, bool from_env) {
  if (!from_env) return std::string("--") + lo.name;
  char env_name[40];
  make_env_name(env_name, lo.name);
  for (char* p = env_name; *p != '\0'; p++)
    if (*p == '-') *p = '_';
  return env_name;
}

// Sets one long option from its value; false when the value does not do.
static bool apply_long_option(const LongOption& lo, const char* value, bool from_env) {
  int choice = lo.kind == LK_CHOICE ? choice_index(lo.value, value) : 0;
  long count = lo.kind == LK_COUNT ? count_value(value) : 0;
  bool text = lo.kind == LK_TEXT || lo.kind == LK_CHECKED;
  if (choice < 0 || count < 0 || (text && value[0] == '\0')) return false;
  switch (lo.code) {
    case LO_FORMAT: output_format = static_cast<OutputFormat>(choice); break;
    case LO_FAIL_ON: fail_on = static_cast<FailOn>(choice); break;
    case LO_STDIN_NAME: stdin_name = value; break;
    case LO_INCLUDE_DIR:
      // Folders on the command line replace those of the environment.
      if (include_dirs_from_env && !from_env) include_dir_count = 0;
      include_dirs_from_env = from_env;
      if (include_dir_count == MAX_INCLUDE_DIRS) return false;
      include_dirs[include_dir_count++] = value;
      break;
    case LO_MAX_RESULTS: max_results = count; break;
    case LO_DISABLE: return apply_rule_list(RULE_DISABLE, option_label(lo, from_env).c_str(), value);
    case LO_ENABLE: return apply_rule_list(RULE_ENABLE, option_label(lo, from_env).c_str(), value);
    case LO_ERROR: return apply_rule_list(RULE_ERROR, option_label(lo, from_env).c_str(), value);
    case LO_WARNING: return apply_rule_list(RULE_WARNING, option_label(lo, from_env).c_str(), value);
    case LO_BASELINE: return baseline_read(value);
    case LO_WRITE_BASELINE: bl.write_name = value; break;
    case LO_UNUSED_LABELS: return apply_rule_list(RULE_ENABLE, "--enable", "unused-label");
    case LO_HELP: help_asked = true; break;
    case LO_VERSION: version_asked = true; break;
  }
  return true;
}

// True when a refused value was refused by its reader, which has said why: a value
// of a checked option that is not empty (value null: none given).
static bool checked_own_message(const LongOption& lo, const char* value) {
  return lo.kind == LK_CHECKED && value != nullptr && value[0] != '\0';
}

// One word that begins with "--"; false (after its message) when it is refused.
static bool read_long_word(const char* word) {
  const char* eq = strchr(word, '=');
  size_t name_len = eq != nullptr ? static_cast<size_t>(eq - word - 2) : strlen(word + 2);
  for (const LongOption& lo : long_options) {
    if (strlen(lo.name) != name_len || strncmp(word + 2, lo.name, name_len) != 0) continue;
    bool ok = lo.kind == LK_FLAG ? eq == nullptr
                                 : eq != nullptr && apply_long_option(lo, eq + 1, false);
    if (lo.kind == LK_FLAG && ok) apply_long_option(lo, "", false);
    if (!ok && !checked_own_message(lo, eq != nullptr ? eq + 1 : nullptr)) refuse_value(lo, word);
    return ok;
  }
  fprintf(stderr, "Unknown long option: %s (the long options are ", word);
  print_long_names();
  fprintf(stderr, ")\n");
  return false;
}

// The options with a value from KORVANE_ and the name in capitals, "-" as "_"; a
// folder list is separated by ":".
static bool read_long_env() {
  if (!any_korvane_variable()) return true;
  for (const LongOption& lo : long_options) {
    if (lo.kind == LK_FLAG) continue;
    char env_name[40];
    make_env_name(env_name, lo.name);
    for (char* p = env_name; *p != '\0'; p++)
      if (*p == '-') *p = '_';
    const char* value = getenv(env_name);
    if (value == nullptr) continue;
    bool ok = true;
    if (lo.code == LO_INCLUDE_DIR) {
      for (const char* p = value; ok && *p != '\0';) {
        size_t len = strcspn(p, ":");
        char* dir = static_cast<char*>(malloc(len + 1));
        if (dir == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_PARAGRAPH, "file name");
        memcpy(dir, p, len);
        dir[len] = '\0';
        if (len > 0) ok = apply_long_option(lo, dir, true);
        p += len + (p[len] == ':');
      }
    } else {
      ok = apply_long_option(lo, value, true);
    }
    if (!ok) {
      char given[FINDING_TEXT_SIZE];
      snprintf(given, sizeof given, "%s=%s", env_name, value);
      if (!checked_own_message(lo, value)) refuse_value(lo, given);
      return false;
    }
  }
  return true;
}

static void print_long_help() {
  printf("Usage: korvane [options] [files]\n");
  printf("Options are words beginning with \"-\" or \"/\" (korvane '?' lists them) and these:\n");
  for (const LongOption& lo : long_options) {
    char form[64];
    snprintf(form, sizeof form, "--%s%s%s", lo.name, lo.kind == LK_FLAG ? "" : "=", lo.value);
    printf("  %-29s %s\n", form, lo.explanation);
  }
  printf("  %-29s %s\n", "@FILE", "read further words from FILE, one a line, in its place");
}

void long_options_reset() {
  stdin_name = "std_input";
  include_dir_count = 0;
  max_results = NO_MAX_RESULTS;
  include_dirs_from_env = false;
  help_asked = false;
  version_asked = false;
}

LongOptionsOutcome read_long_options(const std::vector<const char*>& words) {
  if (!read_long_env()) return LONG_REFUSED;
  for (const char* word : words)
    if (strncmp(word, "--", 2) == 0 && !read_long_word(word)) return LONG_REFUSED;
  if (help_asked) print_long_help();
  if (version_asked && !help_asked) printf("%s\n", KORVANE_VERSION_LINE);
  return help_asked || version_asked ? LONG_DONE : LONG_RUN;
}
