// Whole-program checks of subprograms: definitions counted, subprograms never
// defined or never invoked, inconsistent types, and argument lists that disagree
// with the definition in number, data type, arrayness or usage.
#include "checks/subprogram_checks.h"

#include <cstdio>
#include <initializer_list>

#include "base/options.h"
#include "base/report.h"
#include "symtab/symtab.h"

// Compares the argument lists chained to each subprogram of the global table and reports where
// they disagree. check_subprograms drives the work: choose_reference picks one list and counts the
// definitions, and the later checks measure the other lists against that choice. A mismatch first
// opens a report, through report_begin or report_position, and place_of then adds a line for each
// side. The checks of arrayness and usage read the reference as the dummy side, so they run only
// when it is a definition.
static const char* module_name(const ArgList* a) { return a->module ? a->module->name : "(none)"; }

static const char* def_or_invoked(const ArgList* a) { return a->def ? "Defined" : "Invoked"; }

static unsigned line_of(const ArgList* a) { return static_cast<unsigned>(static_cast<uint16_t>(a->line)); }

// A report line about list a: the formatted lead, then where the list stands.
template <typename... Args>
static void place_of(const ArgList* a, const char* format, Args... args) {
  report_place(a->file, line_of(a), module_name(a), format, args...);
}

static void check_arg_count(const char* name, const ArgList* ref, const ArgList* other) {
  // Equal counts return before a report is opened. With 1 argument against 3, the reference's line
  // comes first and the suffix gives "1 argument" and "3 arguments".
  if (ref->numargs == other->numargs) return;
  report_begin(MSG_ARG_COUNT, name);
  finding_compare_lists();
  for (const ArgList* a : {ref, other})
    place_of(a, "\n\t%s with %d argument%s ", def_or_invoked(a), a->numargs,
             a->numargs == 1 ? "" : "s");
}

static bool is_int_or_logical(int type) { return type == T_INTG || type == T_LOGL; }

// Hollerith constants may stand for INTEGER or LOGICAL arguments either way round.
static bool arg_types_agree(const ArgEntry& r, const ArgEntry& o) {
  // The whole byte is compared, so equal data types with different classes still go on to the
  // Hollerith tests.
  if (r.type == o.type) return true;
  int rt = type_of_byte(r.type), ot = type_of_byte(o.type);
  if (rt == T_HOLL && is_int_or_logical(ot)) return true;
  // With the Hollerith constant in the second list the classes must match as well; with it in the
  // first list the class is not looked at.
  return ot == T_HOLL && is_int_or_logical(rt) && class_of_byte(r.type) == class_of_byte(o.type);
}

// The caller passes as n the smaller of the two counts, which keeps the index inside both argument
// arrays.
static void check_arg_types(const char* name, const ArgList* ref, const ArgList* other, int n) {
  PositionReport report{MSG_ARG_TYPE, name};
  for (int i = 0; i < n; i++) {
    const ArgEntry& r = ref->args[i];
    const ArgEntry& o = other->args[i];
    if (arg_types_agree(r, o)) continue;
    // Positions are reported from 1, and a false return ends this check for the pair of lists.
    if (!report_position(report, "\n  at position %d:", i + 1)) return;
    finding_compare_lists();
    for (const ArgList* a : {ref, other}) {
      const ArgEntry& e = a->args[i];
      place_of(a, "\n\t%s %s %s ", a->def ? "Dummy type" : "Actual type",
               type_name[type_of_byte(e.type)], class_name[class_of_byte(e.type)]);
    }
    // A dummy that the definition uses like a function, while the caller passes something else, is
    // typically an array without a DIMENSION: X(I) then reads as a function reference. A
    // subroutine type or a set ex flag rules that out, so the hint is withheld.
    if (ref->def && class_of_byte(r.type) == C_SUBPROG && class_of_byte(o.type) != C_SUBPROG &&
        type_of_byte(r.type) != T_SUBR && !r.ex)
      report_text("\n\t(possibly it is an array which was not declared)");
  }
}

static void print_dims(const char* side, const ArgEntry& e, const ArgList* a) {
  long dims = static_cast<long>(array_dims(e.dim_word));
  place_of(a, "\n\t%s arg %ld dim%s size %ld ", side, dims, dims == 1 ? "" : "s",
           static_cast<long>(array_size(e.dim_word)));
}

// Which arrayness mismatch a position shows, if any.
enum Arrayness {
  ARR_NONE,
  ARR_SCALAR_FOR_ARRAY,
  ARR_ELEMENT_FOR_ARRAY,
  ARR_SHAPE,
  ARR_ARRAY_FOR_SCALAR
};

// The order of the tests matters: an array element has both ar and ae set, so it must be caught
// before the shape comparison. An element passed to a scalar dummy falls through to ARR_NONE.
static Arrayness arrayness_mismatch(const ArgEntry& d, const ArgEntry& a) {
  if (d.ar && !a.ar) return ARR_SCALAR_FOR_ARRAY;
  if (d.ar && a.ar && a.ae) return novice == 1 ? ARR_ELEMENT_FOR_ARRAY : ARR_NONE;
  if (d.ar && a.ar) {
    if (novice != 1) return ARR_NONE;
    uint32_t ds = array_size(d.dim_word), as = array_size(a.dim_word);
    // Sizes count only when both are above 1. One dimension of 10 against one of 20 differs, 1
    // against 20 does not, and one dimension against two differs whatever the sizes.
    bool differ = array_dims(d.dim_word) != array_dims(a.dim_word) || (ds > 1 && as > 1 && ds != as);
    return differ ? ARR_SHAPE : ARR_NONE;
  }
  if (!d.ar && a.ar && !a.ae) return ARR_ARRAY_FOR_SCALAR;
  return ARR_NONE;
}

static void check_arrayness(const char* name, const ArgList* ref, const ArgList* other, int n) {
  PositionReport report{MSG_ARG_ARRAYNESS, name};
  for (int i = 0; i < n; i++) {
    const ArgEntry& d = ref->args[i];
    const ArgEntry& a = other->args[i];
    // Only variables are compared here; a position where the classes differ is left to
    // check_arg_types.
    if (class_of_byte(d.type) != C_VAR || class_of_byte(a.type) != C_VAR) continue;
    if (type_of_byte(d.type) == T_HOLL || type_of_byte(a.type) == T_HOLL) continue;
    Arrayness kind = arrayness_mismatch(d, a);
    if (kind == ARR_NONE) continue;
    if (!report_position(report, "\n  at position %d:", i + 1)) return;
    finding_compare_lists();
    switch (kind) {
      case ARR_SCALAR_FOR_ARRAY:
        place_of(ref, "\n\tDummy arg is array ");
        place_of(other, "\n\tActual arg is scalar ");
        break;
      case ARR_ELEMENT_FOR_ARRAY:
        place_of(ref, "\n\tDummy arg is whole array ");
        place_of(other, "\n\tActual arg is array element ");
        break;
      case ARR_SHAPE:
        print_dims("Dummy", d, ref);
        print_dims("Actual", a, other);
        break;
      case ARR_ARRAY_FOR_SCALAR:
        place_of(ref, "\n\tDummy arg is scalar ");
        place_of(other, "\n\tActual arg is whole array ");
        break;
      case ARR_NONE: break;
    }
  }
}

static void check_arg_usage(const char* name, const ArgList* ref, const ArgList* other, int n) {
  PositionReport report{MSG_ARG_USAGE, name};
  for (int i = 0; i < n; i++) {
    const ArgEntry& d = ref->args[i];
    const ArgEntry& a = other->args[i];
    // The definition's flags are set against the caller's: as with no lv means the subprogram
    // assigns to something that is not assignable, and ub with no st means it reads a value the
    // caller has not set.
    bool modified_vs_expr = d.as && !a.lv;
    bool ubs_vs_unset = d.ub && !a.st;
    if (!modified_vs_expr && !ubs_vs_unset) continue;
    if (!report_position(report, "\n  at position %d:", i + 1)) return;
    finding_compare_lists();
    // One pair of lines is written per position, so when both conditions hold only the
    // modification is reported.
    if (modified_vs_expr) {
      place_of(ref, "\n\tDummy arg is modified ");
      place_of(other, "\n\tActual arg is const or expr ");
    } else {
      place_of(ref, "\n\tDummy arg used before set ");
      place_of(other, "\n\tActual arg not set ");
    }
  }
}

static void compare_arg_lists(const char* name, const ArgList* ref, const ArgList* other) {
  // With 2 arguments against 3, the count is reported once and the position checks cover the first
  // 2.
  int n = ref->numargs < other->numargs ? ref->numargs : other->numargs;
  check_arg_count(name, ref, other);
  check_arg_types(name, ref, other, n);
  // Types can be compared between two invocations too, but the next two checks need a real dummy
  // side.
  if (ref->def) check_arrayness(name, ref, other, n);
  if (usage && ref->def) check_arg_usage(name, ref, other, n);
}

// The reference is the last definition in chain order, else the last invocation or
// passing, else the first list; multiple definitions are reported on the way.
static const ArgList* choose_reference(const GlobalEntry& g, int& defs) {
  // The chain must not be empty, because ref is dereferenced in the loop and by the callers' later
  // checks.
  const ArgList* ref = g.info.arglist;
  defs = 0;
  for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next) {
    if (a->def) {
      // The report opens at the second definition, while ref still holds the first. With three
      // definitions, the second writes the heading, the first one's place and its own, and the
      // third adds only its own place.
      if (extern_ && defs == 1) {
        report_begin(MSG_MULTIPLY_DEFINED, g.name);
        place_of(ref, "\n\t");
      }
      if (extern_ && defs >= 1) place_of(a, "\n\t");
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
    report_begin(MSG_NEVER_DEFINED, g.name);
    if (!g.u) report_text(" nor invoked");
    place_of(ref, "\n\t%s ", ref->ext ? "declared" : "invoked");
    // The array hint needs a reference with arguments and a type other than subroutine; a set dex
    // flag or a novice level above 3 suppresses it.
    if (ref->numargs > 0 && type_of_byte(ref->type) != T_SUBR && !g.dex && novice <= 3)
      report_text("\n\t(possibly it is an array which was not declared)");
  }
  // Unlike the report above, this one does not depend on extern_. Entries of type T_DATA and those
  // with lbmd set are left out.
  if (defs > 0 && !g.u && g.type != T_DATA && !g.lbmd) {
    report_begin(MSG_NEVER_INVOKED, g.name);
    place_of(ref, "\n\tdefined ");
  }
}

static void print_typed_place(const ArgList* a) {
  place_of(a, "\n\t%s type %s ", def_or_invoked(a), type_name[type_of_byte(a->type)]);
}

static void check_type_consistency(const GlobalEntry& g, const ArgList* ref) {
  bool header_done = false;
  for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next) {
    // The comparison is on the whole type byte, and lists from EXTERNAL declarations are passed
    // over.
    if (a == ref || a->ext || a->type == ref->type) continue;
    // The heading and the reference's line wait for the first disagreement, so a consistent
    // subprogram prints nothing; later disagreements add one line each.
    if (!header_done) {
      report_begin(MSG_INCONSISTENT_TYPE, g.name);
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
    // An entry without lists is reported and skipped here, which gives choose_reference the
    // non-empty chain it relies on.
    if (g.info.arglist == nullptr) {
      report_begin(MSG_NO_ARGLISTS, g.name);
      continue;
    }
    int defs;
    const ArgList* ref = choose_reference(g, defs);
    check_defined_and_invoked(g, ref, defs);
    if (ref->def || !ref->ext) check_type_consistency(g, ref);
    // A reference that is only a passing of the name has no arguments to compare. The others are
    // matched against invocations alone, so two definitions of one name are never compared with
    // each other.
    if (ref->def || ref->call)
      for (const ArgList* a = g.info.arglist; a != nullptr; a = a->next)
        if (a != ref && a->call) compare_arg_lists(g.name, ref, a);
  }
}
