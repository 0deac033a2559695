// Whole-program checks of common blocks: every module's declaration of a block is
// compared with the one that has the most variables, by storage words (settings 1
// and 2) or variable by variable (setting 3).
#include "checks/common_checks.h"

#include <cstdio>
#include <initializer_list>

#include "base/options.h"
#include "base/report.h"
#include "symtab/symtab.h"

static const char* module_name(const CommonList* c) { return c->module ? c->module->name : "(none)"; }

static unsigned line_of(const CommonList* c) { return static_cast<unsigned>(static_cast<uint16_t>(c->line)); }

// A report line about declaration c: the formatted lead, then where it stands.
template <typename... Args>
static void place_of(const CommonList* c, const char* format, Args... args) {
  report_place(c->file, line_of(c), module_name(c), format, args...);
}

static long length_in_words(const CommonList* c) {
  long words = 0;
  for (int i = 0; i < c->numvars; i++) words += static_cast<long>(array_size(c->vars[i].dim_word));
  return words;
}

// Walks both storage sequences word by word and reports the first type difference.
static void compare_storage(const char* name, const CommonList* r, const CommonList* d) {
  // Only setting 2 reports unequal lengths. In either case the walk below still runs and compares
  // the words that both declarations have.
  if (common == 2) {
    long rw = length_in_words(r), dw = length_in_words(d);
    if (rw != dw) {
      report_begin(MSG_COMMON_LENGTH, name);
      // The reference goes first, because the first place completes the finding's text and the
      // second becomes its note.
      for (const CommonList* c : {r, d}) {
        long w = c == r ? rw : dw;
        place_of(c, "\n\tDeclared with %ld word%s ", w, w == 1 ? "" : "s");
      }
    }
  }
  // ri and di index the next variable to load, rleft and dleft count the words left in the current
  // one, and word is the position in the block, from 1. With 2 integer words then 3 real ones
  // against 4 integer words, the first step is 2, word becomes 3, the real entry is loaded and the
  // difference is reported at word 3.
  int ri = 0, di = 0;
  long rleft = 0, dleft = 0, word = 1;
  int rtype = T_UNDF, dtype = T_UNDF;
  for (;;) {
    if (rleft == 0) {
      // The walk ends with whichever sequence runs out first. That can be the reference, which is
      // chosen by its number of variables and not by its words.
      if (ri >= r->numvars) return;
      rtype = r->vars[ri].type;
      rleft = static_cast<long>(array_size(r->vars[ri++].dim_word));
      continue;  // an entry of no words takes the next one at once
    }
    if (dleft == 0) {
      if (di >= d->numvars) return;
      dtype = d->vars[di].type;
      dleft = static_cast<long>(array_size(d->vars[di++].dim_word));
      continue;
    }
    if (rtype != dtype) {
      report_begin(MSG_COMMON_TYPE, name);
      for (const CommonList* c : {r, d})
        place_of(c, "\n\tWord %ld is type %s ", word, type_name[type_of_byte(c == r ? rtype : dtype)]);
      return;
    }
    // Each entry has one type throughout, so the walk can jump to the nearer end of the two; at
    // least one count reaches 0 and its next variable is loaded.
    long step = rleft < dleft ? rleft : dleft;
    rleft -= step;
    dleft -= step;
    word += step;
  }
}

static void compare_variable_types(const char* name, const CommonList* r, const CommonList* d, int n) {
  PositionReport report{MSG_COMMON_TYPE, name};
  for (int i = 0; i < n; i++) {
    if (r->vars[i].type == d->vars[i].type) continue;
    if (!report_position(report, "\n  at position %d:", i + 1)) return;
    for (const CommonList* c : {r, d})
      place_of(c, "\n\tVariable declared type %s ", type_name[type_of_byte(c->vars[i].type)]);
  }
}

// Dimensions and size are checked separately, and each difference uses up one of the reported
// positions: a variable that differs in both takes two of the three.
static void compare_variable_shapes(const char* name, const CommonList* r, const CommonList* d, int n) {
  PositionReport report{MSG_COMMON_SHAPE, name};
  for (int i = 0; i < n; i++) {
    uint32_t rd = r->vars[i].dim_word, dd = d->vars[i].dim_word;
    if (rd == dd) continue;
    for (int kind = 0; kind < 2; kind++) {
      bool differs = kind == 0 ? array_dims(rd) != array_dims(dd) : array_size(rd) != array_size(dd);
      if (!differs) continue;
      if (!report_position(report, "\nat position %d:", i + 1)) return;
      for (const CommonList* c : {r, d}) {
        uint32_t w = c->vars[i].dim_word;
        if (kind == 0)
          place_of(c, "\n\tDeclared with %ld dimension%s ", static_cast<long>(array_dims(w)),
                   array_dims(w) == 1 ? "" : "s");
        else
          place_of(c, "\n\tDeclared with size %ld ", static_cast<long>(array_size(w)));
      }
    }
  }
}

static void compare_variables(const char* name, const CommonList* r, const CommonList* d) {
  if (r->numvars != d->numvars) {
    report_begin(MSG_COMMON_LENGTH, name);
    for (const CommonList* c : {r, d})
      place_of(c, "\n\tDeclared with %d variable%s ", c->numvars, c->numvars == 1 ? "" : "s");
  }
  // Only positions present in both lists are compared: 5 variables against 3 gives positions 1 to
  // 3.
  int n = r->numvars < d->numvars ? r->numvars : d->numvars;
  compare_variable_types(name, r, d, n);
  compare_variable_shapes(name, r, d, n);
}

void check_common_blocks() {
  // The flush stands before the test of the setting, so it happens even when the checks are off.
  findings_flush();
  if (common == 0) return;
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    if (g.class_ != C_COMMON) continue;
    if (g.info.comlist == nullptr) {
      report_begin(MSG_COMMON_UNDEFINED, g.name);
      continue;
    }
    // The reference has the most variables; among equals, the last in the chain.
    const CommonList* ref = g.info.comlist;
    for (const CommonList* c = g.info.comlist; c != nullptr; c = c->next)
      if (c->numvars >= ref->numvars) ref = c;
    for (const CommonList* c = g.info.comlist; c != nullptr; c = c->next) {
      // Declarations are compared with the reference only, not with one another, so a block
      // declared once reports nothing here.
      if (c == ref) continue;
      if (common == 3)
        compare_variables(g.name, ref, c);
      else
        compare_storage(g.name, ref, c);
    }
  }
}
