// The user's switches and settings: one global per option, named after it, and the
// routines that set them from the environment and from command-line words.
#pragma once
#include <cstdint>
#include <vector>

// ---- switches (0 = no, 1 = yes) ----
extern int16_t declare, division, extern_, f77, library, linebreak, list, portability,
    project, symtab, sixchar, usage, verbose, debug, global, grammar, yydebug, hashtable,
    local, resources, tokens;
// ---- numeric settings ----
extern int16_t columns, common, novice;
// ---- string settings (null = no value) ----
extern const char* output;

extern bool wordy;           // verbose, list or symtab is on
extern bool output_pending;  // the output setting got a value not yet acted on

// ---- long options: "--NAME" or "--NAME=VALUE", for the whole run ----
constexpr int EXIT_USAGE = 64;                      // exit status of a bad long option or value
constexpr int MAX_INCLUDE_DIRS = 64;                // --include-dir folders kept
constexpr long NO_MAX_RESULTS = -1;                 // --max-results not given
extern const char* stdin_name;                      // --stdin-name: the name of standard input
extern const char* include_dirs[MAX_INCLUDE_DIRS];  // --include-dir, in order
extern int include_dir_count;
extern long max_results;  // --max-results, or NO_MAX_RESULTS

// What the long options ask of the run.
enum LongOptionsOutcome : uint8_t {
  LONG_RUN = 0,      // go on with the run
  LONG_DONE = 1,     // --help or --version wrote its text: exit 0
  LONG_REFUSED = 2,  // a bad option or value: its message is out, exit EXIT_USAGE
};
// Puts the long options back to their defaults.
void long_options_reset();
// Reads the long options from the environment (KORVANE_FORMAT, ...) and then from the
// words that begin with "--", which win; the first bad one refuses the run.
LongOptionsOutcome read_long_options(const std::vector<const char*>& words);

void read_env_settings();
void parse_option_word(const char* word);
// True when an option word (its first character aside) names a switch or setting.
bool names_an_option(const char* word);
int set_numeric_setting(const char* value_text, int16_t* variable, const char* name, int min,
                        int max);
void make_env_name(char* buffer, const char* name);
void print_option_help();
