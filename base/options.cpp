// The option tables (switches, numeric settings, string settings), the option
// globals they point at, and the routines that set them from the environment and
// from command-line words.
#include "base/options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/streams.h"
#include "base/capacity.h"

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
  while (isspace((unsigned char)*p)) p++;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!isdigit((unsigned char)*p)) return -1;
  long value = 0;
  while (isdigit((unsigned char)*p)) {
    // Anything this large is clamped anyway; stop growing before it can overflow.
    if (value < 1000000) value = value * 10 + (*p - '0');
    p++;
  }
  if (negative) value = -value;
  if (value < min || value > max) {
    value = value < min ? min : max;
    fprintf(stderr, "\nSetting: %s", name);
    fprintf(stderr, " outside limits %d to %d", min, max);
    fprintf(stderr, ": set to %d\n", (int)value);
  }
  *variable = (int16_t)value;
  return 0;
}

void make_env_name(char* buffer, const char* name) {
  strcpy(buffer, "KORVANE_");
  char* out = buffer + strlen(buffer);
  for (const char* p = name; *p; p++) *out++ = (char)toupper((unsigned char)*p);
  *out = '\0';
}

void read_env_settings() {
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
