// Writing one file section of a project file: the subprograms the current source file
// defines or references, with their argument lists, and the common blocks it declares.
#include "project/project_writer.h"

#include "symtab/end_module.h"
#include "symtab/symtab.h"

static const char* module_name(const GlobalEntry* module) { return module ? module->name : "(none)"; }

static void write_arg(FILE* out, int k, const ArgEntry& a) {
  int cls = class_of_byte(a.type), type = type_of_byte(a.type);
  // Only variables of computational type carry a shape in the file.
  bool shaped = cls == C_VAR && is_computational(type);
  fprintf(out, " arg %d class %d type %d dims %d size %d flags %d %d %d %d %d %d %d 0\n", k, cls,
          type, shaped ? static_cast<int>(array_dims(a.dim_word)) : 0,
          shaped ? static_cast<int>(static_cast<int16_t>(array_size(a.dim_word) & 0xFFFF)) : 0, a.lv, a.st, a.as, a.ub,
          a.ar, a.ae, a.ex);
}

static void write_list(FILE* out, const ArgList* a) {
  fprintf(out, a->def ? " defn\n" : " call\n");
  fprintf(out, " module %s file %s line %d class %d type %d flags %d %d %d %d\n",
          module_name(a->module), a->file, static_cast<int>(a->line), class_of_byte(a->type),
          type_of_byte(a->type), a->def, a->call, a->ext, a->arg);
  if (a->def || a->call) fprintf(out, " args %d\n", static_cast<int>(a->numargs));
  for (int k = 0; k < a->numargs; k++) write_arg(out, k + 1, a->args[k]);
}

// One subprogram section: the lists of the current file's leading run that are
// definitions (wanted_def) or that are not.
static void write_subprogram(FILE* out, const GlobalEntry& g, bool wanted_def) {
  fprintf(out, " %s %s class %d type %d flags %d %d %d %d %d 0 0 0\n",
          wanted_def ? "entry" : "external", g.name, static_cast<int>(g.class_), static_cast<int>(g.type), g.u, g.s, g.invf,
          g.dex, g.lbmd);
  for (const ArgList* a = g.info.arglist; a != nullptr && a->topfile == src.top_file_name; a = a->next)
    if (static_cast<bool>(a->def) == wanted_def) write_list(out, a);
  fprintf(out, " end\n");
}

static void write_common_block(FILE* out, const GlobalEntry& g) {
  const CommonList* c = g.info.comlist;
  fprintf(out, " block %s class %d type %d\n", g.name, static_cast<int>(g.class_), static_cast<int>(g.type));
  fprintf(out, " module %s file %s line %d flags %d\n", module_name(c->module), c->file,
          static_cast<int>(c->line), static_cast<int>(c->flags));
  fprintf(out, " vars %d\n", static_cast<int>(c->numvars));
  for (int k = 0; k < c->numvars; k++) {
    const CommonEntry& e = c->vars[k];
    fprintf(out, " var %d class %d type %d dims %d size %d\n", k + 1, class_of_byte(e.type),
            type_of_byte(e.type), static_cast<int>(array_dims(e.dim_word)),
            static_cast<int>(static_cast<int16_t>(array_size(e.dim_word) & 0xFFFF)));
  }
}

void write_project_file(FILE* stream) {
  if (stream == nullptr) return;
  fprintf(stream, "file %s\n", src.top_file_name);

  // Subprograms defined here, and those only referenced here, in index order.
  int defined[GLOBSYMTABSZ], referenced[GLOBSYMTABSZ];
  int n_defined = 0, n_referenced = 0;
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    if (g.class_ != C_SUBPROG || g.info.arglist == nullptr) continue;
    if (has_def_in_file(g.info.arglist))
      defined[n_defined++] = static_cast<int>(i);
    else if (has_use_in_file(g.info.arglist))
      referenced[n_referenced++] = static_cast<int>(i);
  }
  fprintf(stream, " entries %d\n", n_defined);
  for (int k = 0; k < n_defined; k++) write_subprogram(stream, glob_symtab[defined[k]], true);
  fprintf(stream, "\n");
  fprintf(stream, " externals %d\n", n_referenced);
  for (int k = 0; k < n_referenced; k++) write_subprogram(stream, glob_symtab[referenced[k]], false);
  fprintf(stream, "\n");

  // Common blocks whose newest declaration was made in this file.
  int blocks[GLOBSYMTABSZ];
  int n_blocks = 0;
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    if (g.class_ == C_COMMON && g.info.comlist != nullptr && g.info.comlist->topfile == src.top_file_name)
      blocks[n_blocks++] = static_cast<int>(i);
  }
  fprintf(stream, " comblocks %d\n", n_blocks);
  for (int k = 0; k < n_blocks; k++) write_common_block(stream, glob_symtab[blocks[k]]);
  fprintf(stream, "\n");
}
