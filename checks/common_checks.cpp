// Whole-program checks of common blocks: every module's declaration of a block is
// compared with the one that has the most variables, by storage words (settings 1
// and 2) or variable by variable (setting 3).
#include "checks/common_checks.h"

#include <cstdio>
#include <initializer_list>

#include "base/streams.h"
#include "base/findings.h"
#include "base/options.h"
#include "symtab/symtab.h"

// Reports per check and pair of declarations before "etc..." cuts it short.
constexpr int MAX_REPORTED_POSITIONS = 3;

static const char* module_name(const CommonList* c) { return c->module ? c->module->name : "(none)"; }

// One line whose format ends with the place description "in module %s line %u file %s".
static void print_at(const char* format, const CommonList* c) {
  fprintf(output_stream, format, module_name(c), (unsigned)(uint16_t)c->line, c->file);
}

static unsigned line_of(const CommonList* c) { return (unsigned)(uint16_t)c->line; }

static long length_in_words(const CommonList* c) {
  long words = 0;
  for (int i = 0; i < c->numvars; i++) words += (long)array_size(c->vars[i].dim_word);
  return words;
}

// Walks both storage sequences word by word and reports the first type difference.
static void compare_storage(const char* name, const CommonList* r, const CommonList* d) {
  if (common == 2) {
    long rw = length_in_words(r), dw = length_in_words(d);
    if (rw != dw) {
      fprintf(output_stream, "\nCommon block %s: varying length:", name);
      finding_begin_global(MSG_COMMON_LENGTH, "Common block %s: varying length", name);
      for (const CommonList* c : {r, d}) {
        long w = c == r ? rw : dw;
        fprintf(output_stream, "\n\tDeclared with %ld word%s ", w, w == 1 ? "" : "s");
        print_at("in module %s line %u file %s", c);
        finding_add_place(c->file, line_of(c), "Declared with %ld word%s in module %s", w,
                          w == 1 ? "" : "s", module_name(c));
      }
    }
  }
  int ri = 0, di = 0;
  long rleft = 0, dleft = 0, word = 1;
  int rtype = T_UNDF, dtype = T_UNDF;
  for (;;) {
    if (rleft == 0) {
      if (ri >= r->numvars) return;
      rtype = r->vars[ri].type;
      rleft = (long)array_size(r->vars[ri++].dim_word);
      continue;  // an entry of no words takes the next one at once
    }
    if (dleft == 0) {
      if (di >= d->numvars) return;
      dtype = d->vars[di].type;
      dleft = (long)array_size(d->vars[di++].dim_word);
      continue;
    }
    if (rtype != dtype) {
      fprintf(output_stream, "\nCommon block %s: data type mismatch", name);
      finding_begin_global(MSG_COMMON_TYPE, "Common block %s: data type mismatch", name);
      for (const CommonList* c : {r, d}) {
        fprintf(output_stream, "\n\tWord %ld is type %s ", word,
                type_name[type_of_byte(c == r ? rtype : dtype)]);
        print_at("in module %s line %u file %s", c);
        finding_add_place(c->file, line_of(c), "Word %ld is type %s in module %s", word,
                          type_name[type_of_byte(c == r ? rtype : dtype)], module_name(c));
      }
      return;
    }
    long step = rleft < dleft ? rleft : dleft;
    rleft -= step;
    dleft -= step;
    word += step;
  }
}

static void compare_variable_types(const char* name, const CommonList* r, const CommonList* d, int n) {
  int reported = 0;
  for (int i = 0; i < n; i++) {
    if (r->vars[i].type == d->vars[i].type) continue;
    if (reported == MAX_REPORTED_POSITIONS) {
      fprintf(output_stream, "\n etc...");
      return;
    }
    if (reported++ == 0) fprintf(output_stream, "\nCommon block %s: data type mismatch", name);
    fprintf(output_stream, "\n  at position %d:", i + 1);
    finding_begin_global(MSG_COMMON_TYPE, "Common block %s: data type mismatch at position %d", name,
                         i + 1);
    for (const CommonList* c : {r, d}) {
      fprintf(output_stream, "\n\tVariable declared type %s ", type_name[type_of_byte(c->vars[i].type)]);
      print_at("in module %s line %u file %s", c);
      finding_add_place(c->file, line_of(c), "Variable declared type %s in module %s",
                        type_name[type_of_byte(c->vars[i].type)], module_name(c));
    }
  }
}

static void compare_variable_shapes(const char* name, const CommonList* r, const CommonList* d, int n) {
  bool header_done = false;
  int reported = 0;
  for (int i = 0; i < n; i++) {
    uint32_t rd = r->vars[i].dim_word, dd = d->vars[i].dim_word;
    if (rd == dd) continue;
    if (!header_done) {
      fprintf(output_stream, "\nCommon block %s: array dimen/size mismatch", name);
      header_done = true;
    }
    for (int kind = 0; kind < 2; kind++) {
      bool differs = kind == 0 ? array_dims(rd) != array_dims(dd) : array_size(rd) != array_size(dd);
      if (!differs) continue;
      if (reported++ == MAX_REPORTED_POSITIONS) {
        fprintf(output_stream, "\n etc...");
        return;
      }
      fprintf(output_stream, "\nat position %d:", i + 1);
      finding_begin_global(MSG_COMMON_SHAPE, "Common block %s: array dimen/size mismatch at position %d",
                           name, i + 1);
      for (const CommonList* c : {r, d}) {
        uint32_t w = c->vars[i].dim_word;
        if (kind == 0)
          fprintf(output_stream, "\n\tDeclared with %ld dimension%s ", (long)array_dims(w),
                  array_dims(w) == 1 ? "" : "s");
        else
          fprintf(output_stream, "\n\tDeclared with size %ld ", (long)array_size(w));
        print_at("in module %s line %u file %s", c);
        if (kind == 0)
          finding_add_place(c->file, line_of(c), "Declared with %ld dimension%s in module %s",
                            (long)array_dims(w), array_dims(w) == 1 ? "" : "s", module_name(c));
        else
          finding_add_place(c->file, line_of(c), "Declared with size %ld in module %s",
                            (long)array_size(w), module_name(c));
      }
    }
  }
}

static void compare_variables(const char* name, const CommonList* r, const CommonList* d) {
  if (r->numvars != d->numvars) {
    fprintf(output_stream, "\nCommon block %s: varying length:", name);
    finding_begin_global(MSG_COMMON_LENGTH, "Common block %s: varying length", name);
    for (const CommonList* c : {r, d}) {
      fprintf(output_stream, "\n\tDeclared with %d variable%s ", c->numvars, c->numvars == 1 ? "" : "s");
      print_at("in module %s line %u file %s", c);
      finding_add_place(c->file, line_of(c), "Declared with %d variable%s in module %s", c->numvars,
                        c->numvars == 1 ? "" : "s", module_name(c));
    }
  }
  int n = r->numvars < d->numvars ? r->numvars : d->numvars;
  compare_variable_types(name, r, d, n);
  compare_variable_shapes(name, r, d, n);
}

void check_common_blocks() {
  findings_flush();
  if (common == 0) return;
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    if (g.class_ != C_COMMON) continue;
    if (g.info.comlist == nullptr) {
      fprintf(output_stream, "\nCommon block %s never defined", g.name);
      finding_begin_global(MSG_COMMON_UNDEFINED, "Common block %s never defined", g.name);
      continue;
    }
    // The reference has the most variables; among equals, the last in the chain.
    const CommonList* ref = g.info.comlist;
    for (const CommonList* c = g.info.comlist; c != nullptr; c = c->next)
      if (c->numvars >= ref->numvars) ref = c;
    for (const CommonList* c = g.info.comlist; c != nullptr; c = c->next) {
      if (c == ref) continue;
      if (common == 3)
        compare_variables(g.name, ref, c);
      else
        compare_storage(g.name, ref, c);
    }
  }
}
