// Located messages (echo, caret, label, position, text), their per-file counts and
// the per-file summary lines.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr unsigned NO_COLUMN = 999;  // the message concerns a whole statement
constexpr unsigned END_OF_STMT = 0;  // the message is at the end of the statement

extern uint16_t error_count;    // errors in the current file
extern uint16_t warning_count;  // warnings in the current file

void emit_error(unsigned line, unsigned col, const char* text);
void emit_warning(unsigned line, unsigned col, const char* text);
void emit_nonstandard(unsigned line, unsigned col);
void emit_nonportable(unsigned line, unsigned col, const char* text);
void emit_tail(const char* text);
void emit_message(unsigned line, unsigned col, const char* text, const char* label);
void print_listing_line(FILE* stream, const char* text, unsigned line);
void report_file_summary(const char* name);

// Prints a checker failure on standard error and ends the run with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);
