// Reading project files back into the global symbol table: any number of file
// sections, each merged as if its source file had been parsed. A project file is
// outside input, so every value is checked before it is stored; anything that does
// not fit the format ends the run with the read error.
#include "project/project_reader.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/source.h"
#include "symtab/symtab.h"

constexpr int MAX_WORD = 127;   // characters of a name or file name
constexpr int MAX_KEYWORD = 5;  // characters of a list keyword
constexpr int NUM_LIST_FLAGS = 4;
constexpr int NUM_SYMBOL_FLAGS = 8;

ProjectReaderState pr;

[[noreturn]] static void read_error() {
  FATAL(MSG_FATAL_PROJECT_READ, FATAL_LINE,
        static_cast<int>(input_being_read.project_line));
}

static void skip_line() {
  int c;
  while ((c = getc(pr.in)) != '\n')
    if (c == EOF) read_error();
  ++input_being_read.project_line;
}

static int skip_space() {
  int c;
  while ((c = getc(pr.in)) != EOF && isspace(c)) {
  }
  return c;
}

// Matches a keyword after any white space. A mismatch is not reported here: matching
// stops, and the next conversion fails on what is left.
static void match_keyword(const char* keyword) {
  while (*keyword == ' ') keyword++;
  int c = skip_space();
  for (const char* k = keyword; *k; k++) {
    if (c != static_cast<unsigned char>(*k)) {
      if (c != EOF) ungetc(c, pr.in);
      return;
    }
    c = getc(pr.in);
  }
  if (c != EOF) ungetc(c, pr.in);
}

// A word of at most `limit` characters up to white space; false at end of file.
static bool read_word(char* buffer, int limit) {
  int c = skip_space();
  if (c == EOF) return false;
  int n = 0;
  while (c != EOF && !isspace(c) && n < limit) {
    buffer[n++] = static_cast<char>(c);
    c = getc(pr.in);
  }
  if (c != EOF) ungetc(c, pr.in);
  buffer[n] = '\0';
  return true;
}

static void read_name(char* buffer) {
  if (!read_word(buffer, MAX_WORD)) read_error();
}

// A signed 16-bit decimal number; anything else is a read error.
static int16_t read_number() {
  int c = skip_space();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = getc(pr.in);
  }
  if (!isdigit(c)) read_error();
  long value = 0;
  while (isdigit(c)) {
    value = value * 10 + (c - '0');
    if (value > 32768) read_error();
    c = getc(pr.in);
  }
  if (c != EOF) ungetc(c, pr.in);
  if (negative) value = -value;
  if (value > INT16_MAX) read_error();
  return static_cast<int16_t>(value);
}

static int16_t read_field(const char* keyword) {
  match_keyword(keyword);
  return read_number();
}

static int read_count(const char* keyword) {
  int16_t n = read_field(keyword);
  if (n < 0) read_error();
  return n;
}

static int read_code(const char* keyword, int limit) {
  int16_t n = read_field(keyword);
  if (n < 0 || n >= limit) read_error();
  return n;
}

static void read_flags(int16_t* values, int count) {
  match_keyword(" flags");
  for (int i = 0; i < count; i++) values[i] = read_number();
}

// The section's top file name, the remembered include name, or a new copy.
static const char* shared_file_name(const char* text) {
  if (strcmp(text, pr.section_file) == 0) return pr.section_file;
  if (strcmp(text, pr.last_file) != 0) pr.last_file = strdup(text);
  if (pr.last_file == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_OOPS, "argument list");
  return pr.last_file;
}

static GlobalEntry* subprogram_symbol(const char* name, int type) {
  int slot = slot_for_name(name);
  if (hashtab[slot].glob == nullptr) return add_global_entry(slot, type, C_SUBPROG);
  return hashtab[slot].glob;
}

static uint32_t read_shape() {
  int dims = read_code(" dims", 16);
  uint16_t size = static_cast<uint16_t>(read_field(" size"));
  return make_dim_word(static_cast<uint32_t>(dims), size);
}

static void read_args(ArgList* a) {
  for (int k = 1; k <= a->numargs; k++) {
    if (read_field(" arg") != k) read_error();
    int cls = read_code(" class", NUM_CLASSES);
    int type = read_code(" type", NUM_TYPES);
    ArgEntry& e = a->args[k - 1];
    e.dim_word = read_shape();
    e.type = static_cast<uint8_t>(make_type_byte(cls, type));
    int16_t f[NUM_SYMBOL_FLAGS];
    read_flags(f, NUM_SYMBOL_FLAGS);
    e.lv = f[0] & 1, e.st = f[1] & 1, e.as = f[2] & 1, e.ub = f[3] & 1;
    e.ar = f[4] & 1, e.ae = f[5] & 1, e.ex = f[6] & 1;
    skip_line();
  }
}

// The " module NAME file NAME line N" fields that place a list or a declaration.
static int16_t read_place(char* module, char* file) {
  match_keyword(" module");
  read_name(module);
  match_keyword(" file");
  read_name(file);
  return read_field(" line");
}

static void read_list(GlobalEntry* subprogram) {
  char module[MAX_WORD + 1], file[MAX_WORD + 1];
  skip_line();
  int16_t line = read_place(module, file);
  int cls = read_code(" class", NUM_CLASSES);
  int type = read_code(" type", NUM_TYPES);
  int16_t f[NUM_LIST_FLAGS];
  read_flags(f, NUM_LIST_FLAGS);
  skip_line();
  GlobalEntry* mod = subprogram_symbol(module, T_UNDF);
  int numargs = 0;
  if (f[0] != 0 || f[1] != 0) {
    numargs = read_count(" args");
    skip_line();
  }
  ArgList* a = (ArgList*)table_calloc(1, sizeof(ArgList));
  ArgEntry* args = numargs ? static_cast<ArgEntry*>(table_calloc(static_cast<size_t>(numargs), sizeof(ArgEntry))) : nullptr;
  if (a == nullptr || (numargs && args == nullptr)) FATAL(MSG_FATAL_MEMORY, FATAL_OOPS, "argument list");
  a->type = static_cast<uint8_t>(make_type_byte(cls, type));
  a->numargs = static_cast<int16_t>(numargs);
  a->args = args;
  a->module = mod;
  a->topfile = pr.section_file;
  a->file = shared_file_name(file);
  a->line = line;
  a->def = f[0] & 1, a->call = f[1] & 1, a->ext = f[2] & 1, a->arg = f[3] & 1;
  a->next = subprogram->info.arglist;
  subprogram->info.arglist = a;
  read_args(a);
}

static void read_subprogram_section(bool entries) {
  char name[MAX_WORD + 1], keyword[MAX_KEYWORD + 1];
  match_keyword(entries ? " entry" : " external");
  read_name(name);
  read_field(" class");
  int type = read_code(" type", NUM_TYPES);
  int16_t f[NUM_SYMBOL_FLAGS];
  read_flags(f, NUM_SYMBOL_FLAGS);
  skip_line();
  GlobalEntry* g = subprogram_symbol(name, type);
  // Common blocks live in another role of the slot; a subprogram symbol is always one.
  if (entries && library) g->lbmd = 1;
  if (f[0]) g->u = 1;
  if (f[1]) g->s = 1;
  if (f[2]) g->invf = 1;
  if (f[3]) g->dex = 1;
  for (;;) {
    if (!read_word(keyword, MAX_KEYWORD)) read_error();
    if (strcmp(keyword, entries ? "defn" : "call") == 0) {
      read_list(g);
    } else if (strcmp(keyword, "end") == 0) {
      skip_line();
      return;
    } else {
      read_error();
    }
  }
}

static void read_common_section() {
  char block[MAX_WORD + 1], module[MAX_WORD + 1], file[MAX_WORD + 1];
  match_keyword(" block");
  read_name(block);
  read_code(" class", NUM_CLASSES);
  int type = read_code(" type", NUM_TYPES);
  skip_line();
  int16_t line = read_place(module, file);
  int16_t flags = read_field(" flags");
  skip_line();
  int numvars = read_count(" vars");
  skip_line();
  int slot = slot_for_name(block);
  // The block is entered as a common block whatever class the file claims, so that
  // no later reader mistakes its declarations for argument lists.
  GlobalEntry* g = hashtab[slot].Cglob ? hashtab[slot].Cglob : add_global_entry(slot, type, C_COMMON);
  CommonList* c = (CommonList*)table_calloc(1, sizeof(CommonList));
  CommonEntry* vars = numvars ? static_cast<CommonEntry*>(table_calloc(static_cast<size_t>(numvars), sizeof(CommonEntry))) : nullptr;
  if (c == nullptr || (numvars && vars == nullptr)) FATAL(MSG_FATAL_MEMORY, FATAL_OOPS, "common list");
  c->numvars = static_cast<int16_t>(numvars);
  c->flags = flags;
  c->line = line;
  c->vars = vars;
  int mslot = slot_for_name(module);
  if (hashtab[mslot].glob == nullptr) {
    fprintf(stderr, "\nWarning-- something's bogus in project file\n");
    add_global_entry(mslot, T_UNDF, C_SUBPROG);
  }
  c->module = hashtab[mslot].glob;
  c->topfile = pr.section_file;
  c->file = shared_file_name(file);
  c->next = g->info.comlist;
  g->info.comlist = c;
  for (int k = 1; k <= numvars; k++) {
    if (read_field(" var") != k) read_error();
    int cls = read_code(" class", NUM_CLASSES);
    int vtype = read_code(" type", NUM_TYPES);
    vars[k - 1].dim_word = read_shape();
    vars[k - 1].type = static_cast<uint8_t>(make_type_byte(cls, vtype));
    skip_line();
  }
}

// Reads the "file" line that opens a section; false at the end of the file.
static bool read_section_header() {
  char name[MAX_WORD + 1];
  // The "file" keyword stands at the very start of its line.
  for (const char* k = "file"; *k; k++) {
    int c = getc(pr.in);
    if (c == EOF) return false;
    if (c != static_cast<unsigned char>(*k)) read_error();
  }
  if (!read_word(name, MAX_WORD)) return false;
  pr.section_file = strdup(name);
  if (pr.section_file == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_OOPS, "argument list");
  skip_line();
  return true;
}

void read_project_file(FILE* stream) {
  pr.in = stream;
  input_being_read.project_line = 1;
  while (read_section_header()) {
    int entries = read_count(" entries");
    skip_line();
    for (int i = 0; i < entries; i++) read_subprogram_section(true);
    skip_line();
    int externals = read_count(" externals");
    skip_line();
    for (int i = 0; i < externals; i++) read_subprogram_section(false);
    skip_line();
    int blocks = read_count(" comblocks");
    skip_line();
    for (int i = 0; i < blocks; i++) read_common_section();
    skip_line();
  }
  reset_local_tables();
}
