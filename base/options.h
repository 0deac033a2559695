// The user's switches and settings: one global per option, named after it, and the
// routines that set them from the environment and from command-line words.
#pragma once
#include <cstdint>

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

void read_env_settings();
void parse_option_word(const char* word);
int set_numeric_setting(const char* value_text, int16_t* variable, const char* name, int min,
                        int max);
void make_env_name(char* buffer, const char* name);
void print_option_help();
