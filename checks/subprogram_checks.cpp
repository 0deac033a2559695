// Whole-program checks of subprograms: definitions counted, subprograms never
// defined or never invoked, inconsistent types, and argument lists that disagree
// with the definition in number, data type, arrayness or usage.
#include "checks/subprogram_checks.h"

#include <cstdio>
#include <initializer_list>

#include "base/streams.h"
#include "base/findings.h"
#include "base/options.h"
#include "symtab/symtab.h"

// Positions reported per check and pair of lists before "etc..." cuts it short.
constexpr int MAX_REPORTED_POSITIONS = 3;

static const char* module_name(const ArgList* a) { return a->module ? a->module->name : "(none)"; }

// The place description that ends every message naming a list.
static void print_place(const ArgList* a) {
  fprintf(output_stream, "in module %s line %u file %s", module_name(a),
          (unsigned)(uint16_t)a->line, a->file);
}

static const char* def_or_invoked(const ArgList* a) { return a->def ? "Defined" : "Invoked"; }

static unsigned line_of(const ArgList* a) { return (unsigned)(uint16_t)a->line; }

static void check_arg_count(const char* name, const ArgList* ref, const ArgList* other) {
  if (ref->numargs == other->numargs) return;
  fprintf(output_stream, "\nSubprogram %s: varying number of arguments:", name);
  finding_begin_comparison(MSG_ARG_COUNT, "Subprogram %s: varying number of arguments", name);
  for (const ArgList* a : {ref, other}) {
    fprintf(output_stream, "\n\t%s with %d argument%s ", def_or_invoked(a), a->numargs,
            a->numargs == 1 ? "" : "s");
    print_place(a);
    finding_add_place(a->file, line_of(a), "%s with %d argument%s in module %s", def_or_invoked(a),
                      a->numargs, a->numargs == 1 ? "" : "s", module_name(a));
  }
}

static bool is_int_or_logical(int type) { return type == T_INTG || type == T_LOGL; }

// Hollerith constants may stand for INTEGER or LOGICAL arguments either way round.
static bool arg_types_agree(const ArgEntry& r, const ArgEntry& o) {
  if (r.type == o.type) return true;
  int rt = type_of_byte(r.type), ot = type_of_byte(o.type);
  if (rt == T_HOLL && is_int_or_logical(ot)) return true;
  return ot == T_HOLL && is_int_or_logical(rt) && class_of_byte(r.type) == class_of_byte(o.type);
}

// Writes the header before the first report and "etc..." at the fourth; returns false
// once the check has been cut short.
static bool start_report(int& reported, const char* header, const char* name) {
  if (reported == MAX_REPORTED_POSITIONS) {
    fprintf(output_stream, "\n etc...");
    ++reported;
    return false;
  }
  if (reported == 0) fprintf(output_stream, header, name);
  ++reported;
  return true;
}

static void check_arg_types(const char* name, const ArgList* ref, const ArgList* other, int n) {
  int reported = 0;
  for (int i = 0; i < n; i++) {
    const ArgEntry& r = ref->args[i];
    const ArgEntry& o = other->args[i];
    if (arg_types_agree(r, o)) continue;
    if (!start_report(reported, "\nSubprogram %s:  argument data type mismatch", name)) return;
    fprintf(output_stream, "\n  at position %d:", i + 1);
    finding_begin_comparison(MSG_ARG_TYPE, "Subprogram %s: argument data type mismatch at position %d",
                         name, i + 1);
    for (const ArgList* a : {ref, other}) {
      const ArgEntry& e = a->args[i];
      fprintf(output_stream, "\n\t%s %s %s ", a->def ? "Dummy type" : "Actual type",
              type_name[type_of_byte(e.type)], class_name[class_of_byte(e.type)]);
      print_place(a);
      finding_add_place(a->file, line_of(a), "%s %s %s in module %s",
                        a->def ? "Dummy type" : "Actual type", type_name[type_of_byte(e.type)],
                        class_name[class_of_byte(e.type)], module_name(a));
    }
    if (ref->def && class_of_byte(r.type) == C_SUBPROG && class_of_byte(o.type) != C_SUBPROG &&
        type_of_byte(r.type) != T_SUBR && !r.ex) {
      fprintf(output_stream, "\n\t(possibly it is an array which was not declared)");
      finding_append("(possibly it is an array which was not declared)");
    }
  }
}

static void print_dims(const char* side, const ArgEntry& e, const ArgList* a) {
  long dims = (long)array_dims(e.dim_word);
  fprintf(output_stream, "\n\t%s arg %ld dim%s size %ld ", side, dims, dims == 1 ? "" : "s",
          (long)array_size(e.dim_word));
  print_place(a);
  finding_add_place(a->file, line_of(a), "%s arg %ld dim%s size %ld in module %s", side, dims,
                    dims == 1 ? "" : "s", (long)array_size(e.dim_word), module_name(a));
}

// One line whose format ends with the place description "in module %s line %u file %s".
static void print_at(const char* format, const ArgList* a) {
  fprintf(output_stream, format, module_name(a), (unsigned)(uint16_t)a->line, a->file);
  finding_add_report_place(format, module_name(a), a->file, line_of(a));
}

// Which arrayness mismatch a position shows, if any.
enum Arrayness { ARR_NONE, ARR_SCALAR_FOR_ARRAY, ARR_ELEMENT_FOR_ARRAY, ARR_SHAPE, ARR_ARRAY_FOR_SCALAR };

static Arrayness arrayness_mismatch(const ArgEntry& d, const ArgEntry& a) {
  if (d.ar && !a.ar) return ARR_SCALAR_FOR_ARRAY;
  if (d.ar && a.ar && a.ae) return novice == 1 ? ARR_ELEMENT_FOR_ARRAY : ARR_NONE;
  if (d.ar && a.ar) {
    if (novice != 1) return ARR_NONE;
    uint32_t ds = array_size(d.dim_word), as = array_size(a.dim_word);
    bool differ = array_dims(d.dim_word) != array_dims(a.dim_word) || (ds > 1 && as > 1 && ds != as);
    return differ ? ARR_SHAPE : ARR_NONE;
  }
  if (!d.ar && a.ar && !a.ae) return ARR_ARRAY_FOR_SCALAR;
  return ARR_NONE;
}

static void check_arrayness(const char* name, const ArgList* ref, const ArgList* other, int n) {
  int reported = 0;
  for (int i = 0; i < n; i++) {
    const ArgEntry& d = ref->args[i];
    const ArgEntry& a = other->args[i];
    if (class_of_byte(d.type) != C_VAR || class_of_byte(a.type) != C_VAR) continue;
    if (type_of_byte(d.type) == T_HOLL || type_of_byte(a.type) == T_HOLL) continue;
    Arrayness kind = arrayness_mismatch(d, a);
    if (kind == ARR_NONE) continue;
    if (!start_report(reported, "\nSubprogram %s:  argument arrayness mismatch", name)) return;
    fprintf(output_stream, "\n  at position %d:", i + 1);
    finding_begin_comparison(MSG_ARG_ARRAYNESS, "Subprogram %s: argument arrayness mismatch at position %d",
                         name, i + 1);
    switch (kind) {
      case ARR_SCALAR_FOR_ARRAY: print_at("\n\tDummy arg is array in module %s line %u file %s", ref);
        print_at("\n\tActual arg is scalar in module %s line %u file %s", other); break;
      case ARR_ELEMENT_FOR_ARRAY: print_at("\n\tDummy arg is whole array in module %s line %u file %s", ref);
        print_at("\n\tActual arg is array element in module %s line %u file %s", other); break;
      case ARR_SHAPE:
        print_dims("Dummy", d, ref);
        print_dims("Actual", a, other);
        break;
      case ARR_ARRAY_FOR_SCALAR: print_at("\n\tDummy arg is scalar in module %s line %u file %s", ref);
        print_at("\n\tActual arg is whole array in module %s line %u file %s", other); break;
      case ARR_NONE: break;
    }
  }
}

static void check_arg_usage(const char* name, const ArgList* ref, const ArgList* other, int n) {
  int reported = 0;
  for (int i = 0; i < n; i++) {
    const ArgEntry& d = ref->args[i];
    const ArgEntry& a = other->args[i];
    bool modified_vs_expr = d.as && !a.lv;
    bool ubs_vs_unset = d.ub && !a.st;
    if (!modified_vs_expr && !ubs_vs_unset) continue;
    if (!start_report(reported, "\nSubprogram %s:  argument usage mismatch", name)) return;
    fprintf(output_stream, "\n  at position %d:", i + 1);
    finding_begin_comparison(MSG_ARG_USAGE, "Subprogram %s: argument usage mismatch at position %d",
                         name, i + 1);
    if (modified_vs_expr)
      {
      print_at("\n\tDummy arg is modified in module %s line %u file %s", ref);
      print_at("\n\tActual arg is const or expr in module %s line %u file %s", other);
    }
    else
      {
      print_at("\n\tDummy arg used before set in module %s line %u file %s", ref);
      print_at("\n\tActual arg not set in module %s line %u file %s", other);
    }
  }
}

static void compare_arg_lists(const char* name, const ArgList* ref, const ArgList* other) {
  int n = ref->numargs < other->numargs ? ref->numargs : other->numargs;
  check_arg_count(name, ref, other);
  check_arg_types(name, ref, other, n);
  if (ref->def) check_arrayness(name, ref, other, n);
  if (usage && ref->def) check_arg_usage(name, ref, other, n);
}

// The reference is the last definition in chain order, else the last invocation or
// passing, else the first list; multiple definitions are reported on the way.
static const ArgList* choose_reference(const GlobalEntry& g, int& defs) {
  const ArgList* ref = g.info.arglist;
  defs = 0;
  for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next) {
    if (a->def) {
      if (extern_ && defs == 1) {
        fprintf(output_stream, "\nSubprogram %s multiply defined:", g.name);
        finding_begin_global(MSG_MULTIPLY_DEFINED, "Subprogram %s multiply defined", g.name);
        print_at("\n\tin module %s line %u file %s", ref);
      }
      if (extern_ && defs >= 1) {
        print_at("\n\tin module %s line %u file %s", a);
      }
      ++defs;
      ref = a;
    } else if ((a->call || a->arg) && !ref->def) {
      ref = a;
    }
  }
  return ref;
}

static void check_defined_and_invoked(const GlobalEntry& g, const ArgList* ref, int defs) {
  if (defs == 0 && extern_) {
    fprintf(output_stream, "\nSubprogram %s never defined", g.name);
    if (!g.u) fprintf(output_stream, " nor invoked");
    fprintf(output_stream, "\n\t%s ", ref->ext ? "declared" : "invoked");
    print_place(ref);
    finding_begin_global(MSG_NEVER_DEFINED, "Subprogram %s never defined%s", g.name,
                         g.u ? "" : " nor invoked");
    finding_add_place(ref->file, line_of(ref), "%s in module %s", ref->ext ? "declared" : "invoked",
                      module_name(ref));
    if (ref->numargs > 0 && type_of_byte(ref->type) != T_SUBR && !g.dex && novice <= 3) {
      fprintf(output_stream, "\n\t(possibly it is an array which was not declared)");
      finding_append("(possibly it is an array which was not declared)");
    }
  }
  if (defs > 0 && !g.u && g.type != T_DATA && !g.lbmd) {
    fprintf(output_stream, "\nSubprogram %s never invoked", g.name);
    finding_begin_global(MSG_NEVER_INVOKED, "Subprogram %s never invoked", g.name);
    print_at("\n\tdefined in module %s line %u file %s", ref);
  }
}

static void print_typed_place(const ArgList* a) {
  fprintf(output_stream, "\n\t%s type %s ", def_or_invoked(a), type_name[type_of_byte(a->type)]);
  print_place(a);
  finding_add_place(a->file, line_of(a), "%s type %s in module %s", def_or_invoked(a),
                    type_name[type_of_byte(a->type)], module_name(a));
}

static void check_type_consistency(const GlobalEntry& g, const ArgList* ref) {
  bool header_done = false;
  for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next) {
    if (a == ref || a->ext || a->type == ref->type) continue;
    if (!header_done) {
      fprintf(output_stream, "\nSubprogram %s invoked inconsistently:", g.name);
      finding_begin_global(MSG_INCONSISTENT_TYPE, "Subprogram %s invoked inconsistently", g.name);
      print_typed_place(ref);
      header_done = true;
    }
    print_typed_place(a);
  }
}

void check_subprograms() {
  findings_flush();
  for (uint32_t i = 0; i < glob_symtab_top; i++) {
    const GlobalEntry& g = glob_symtab[i];
    if (g.class_ != C_SUBPROG) continue;
    if (g.info.arglist == nullptr) {
      fprintf(output_stream, "\nOops--global symbol %s has no argument lists", g.name);
      finding_begin_global(MSG_NO_ARGLISTS, "Oops--global symbol %s has no argument lists", g.name);
      continue;
    }
    int defs;
    const ArgList* ref = choose_reference(g, defs);
    check_defined_and_invoked(g, ref, defs);
    if (ref->def || !ref->ext) check_type_consistency(g, ref);
    if (ref->def || ref->call)
      for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next)
        if (a != ref && a->call) compare_arg_lists(g.name, ref, a);
  }
}
