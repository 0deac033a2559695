// Debug dumps of the identifier hash table and of the global symbol table with the
// argument and common lists hanging from it, made at the end of every module after
// the module's lists have reached the global table.
#include "checks/dumps.h"

#include <cstdio>

#include "base/streams.h"
#include "base/options.h"

// Prints tables as text to output_stream without changing them. dump_tables is the entry: the
// debugging switches decide whether the hash table, the global table, both or only a notice is
// written. The global dump prints one row per entry and hands the lists chained to subprograms and
// common blocks to dump_arg_list and dump_common_list. Symbols are shown by their table index, so
// a number in the hash dump can be looked up in the global rows.
static const char* text_or_empty(const char* text) { return text != nullptr ? text : ""; }

// Lists read from project files may carry any four-bit type.
static const char* printed_type(int type_byte) {
  int type = type_of_byte(type_byte);
  // A type number from NUM_TYPES up to 15 prints as an empty string instead of being used as an
  // index into type_name.
  return type < NUM_TYPES ? type_name[type] : "";
}

static void dump_hashtable() {
  fprintf(output_stream, "\n\nContents of hashtable\n");
  for (int i = 0; i < HASHSZ; ++i) {
    const HashSlot& slot = hashtab[i];
    if (slot.name == nullptr) continue;
    fprintf(output_stream, "\n%4d %s", i, slot.name);
    // Subtracting the start of the table turns the slot's pointer into an index; glob and Cglob
    // give the number that starts the row in the global dump.
    if (slot.loc != nullptr) fprintf(output_stream, " loc %d", static_cast<int>(slot.loc - loc_symtab));
    if (slot.glob != nullptr)
      fprintf(output_stream, " glob %d", static_cast<int>(slot.glob - glob_symtab));
    if (slot.Cloc != nullptr)
      fprintf(output_stream, " Cloc %d", static_cast<int>(slot.Cloc - loc_symtab));
    if (slot.Cglob != nullptr)
      fprintf(output_stream, " Cglob %d", static_cast<int>(slot.Cglob - glob_symtab));
  }
}

static void dump_global_entry(int i) {
  const GlobalEntry& g = glob_symtab[i];
  // Class and type are packed back into one byte and printed in hex; the flags follow in the order
  // of the column heading.
  fprintf(output_stream, "\n%4d %s 0x%x %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", i, g.name,
          static_cast<unsigned>(make_type_byte(g.class_, g.type)), g.u, g.s, g.asg, g.ubs, g.cumd,
          g.lbmd, g.ary, g.com, g.ent, g.par, g.arg, g.ext, g.int_, g.invf, g.dex);
  // The class decides which list of info is read, so the test must come before either walk.
  if (g.class_ == C_SUBPROG)
    for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next) dump_arg_list(a);
  else if (g.class_ == C_COMMON)
    for (const CommonList* c = g.info.comlist; c != nullptr; c = c->next) dump_common_list(c);
}

static void dump_global_table() {
  fprintf(output_stream, "\n\nContents of global symbol table");
  fprintf(output_stream, "\n i name type u s asg ubs cumd lbmd ary com ent par arg ext int invf dex");
  for (uint32_t i = 0; i < glob_symtab_top; ++i) dump_global_entry(static_cast<int>(i));
}

void dump_tables() {
  // This switch wins over the other two: with local set, neither table is printed.
  if (local) {
    fprintf(output_stream, "\n Debugging of local symbol table disabled");
    return;
  }
  if (hashtable) dump_hashtable();
  if (global) dump_global_table();
}

void dump_arg_list(const ArgList* list) {
  // The cast keeps the low 16 bits of the line number, so a stored -1 would print as 65535.
  fprintf(output_stream, "\nArg array ref in module %s file %s line %u:",
          list->module != nullptr ? list->module->name : "", text_or_empty(list->file),
          static_cast<unsigned>(static_cast<uint16_t>(list->line)));
  fprintf(output_stream, "\n\tdef%d call%d ext%d arg%d", list->def, list->call, list->ext, list->arg);
  // An EXTERNAL declaration or a passing of the name carries no arguments.
  if (list->ext || list->arg || list->numargs <= 0 || list->args == nullptr) {
    fprintf(output_stream, "\n(Empty)");
    return;
  }
  for (int k = 0; k < list->numargs; ++k) {
    const ArgEntry& a = list->args[k];
    fprintf(output_stream, "\n\t%d %s: lv%d st%d as%d ub%d ar%d ae%d ex%d", k + 1,
            printed_type(a.type), a.lv, a.st, a.as, a.ub, a.ar, a.ae, a.ex);
    if (a.ar)
      fprintf(output_stream, "(%ld,%ld)", static_cast<long>(array_dims(a.dim_word)),
              static_cast<long>(array_size(a.dim_word)));
    fprintf(output_stream, ", ");
  }
}

void dump_common_list(const CommonList* list) {
  fprintf(output_stream, "\n\t");
  if (list->numvars <= 0 || list->vars == nullptr) {
    fprintf(output_stream, "(Empty)");
    return;
  }
  for (int k = 0; k < list->numvars; ++k) {
    const CommonEntry& v = list->vars[k];
    fprintf(output_stream, "%s", printed_type(v.type));
    // A zero dim_word means no suffix; one dimension of 10 elements prints as ":1D(10)".
    if (v.dim_word != 0)
      fprintf(output_stream, ":%ldD(%ld)", static_cast<long>(array_dims(v.dim_word)),
              static_cast<long>(array_size(v.dim_word)));
    fprintf(output_stream, ", ");
  }
}
