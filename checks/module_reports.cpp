// Module reports: printed at the end of every module while its local table is still
// intact, in a fixed order of sections, each under its own switches. Every list of
// names is gathered from the local table in index order and then sorted by name.
#include "checks/module_reports.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/findings.h"
#include "base/options.h"
#include "base/report.h"
#include "base/rules.h"
#include "symtab/labels.h"

// Turns the local symbol table of one module into a printed report and matching findings.
// report_module drives it: it settles the file and line that the module's findings will carry,
// then runs the sections, which filter the table into a SymbolList, sort it and print it. The
// printing functions return how many "*" marks they wrote, and these counts travel on so that the
// note on implicit types appears only when a mark was printed. The local table and the hash table
// must still describe the module during the whole run.
static constexpr int LINE_WIDTH = 78;  // name lists wrap before passing this width

// The place of the module's findings: the file and line of its first statement.
ReportPlace rp;

// Storage sizes for the common-block layout check.
static int storage_size(int type) { return (type >= 0 && type < NUM_TYPES) ? type_size[type] : 0; }

// An entry beyond the capacity is dropped without notice. A pass over the local table adds a
// symbol at most once, so such a list fits.
static void add_symbol(SymbolList& list, LocalEntry* entry) {
  if (list.count < LOCSYMTABSZ) list.sym[list.count++] = entry;
}

// ---- name lists ----------------------------------------------------------------

// Names sort by their first eight characters packed into one number, and only names
// that agree there are compared further; the position in the list breaks ties, so the
// order is that of a stable sort by name.
struct NameKey {
  uint64_t prefix;  // the first eight characters, the first in the top byte, NUL-padded
  int position;     // index in the list before sorting
  LocalEntry* entry;
};

static uint64_t name_prefix(const char* name) {
  uint64_t prefix = 0;
  int i = 0;
  for (; i < 8 && name[i] != '\0'; ++i) prefix = prefix << 8 | static_cast<unsigned char>(name[i]);
  return prefix << (8 * (8 - i));
}

static bool key_before(const NameKey& a, const NameKey& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix;
  if ((a.prefix & 0xFF) != 0) {  // both names go on past eight characters
    int c = std::strcmp(a.entry->name + 8, b.entry->name + 8);
    if (c != 0) return c < 0;
  }
  return a.position < b.position;
}

void sort_by_name(SymbolList& list) {
  LARGE_TABLE static NameKey keys[LOCSYMTABSZ];
  for (int i = 0; i < list.count; ++i) keys[i] = {name_prefix(list.sym[i]->name), i, list.sym[i]};
  std::sort(keys, keys + list.count, key_before);
  for (int i = 0; i < list.count; ++i) list.sym[i] = keys[i].entry;
}

// Keeps the running width of a wrapped list line: writes the line break when the
// next item would pass the width.
static void wrap_for_item(int& width, const char* name) {
  int len = static_cast<int>(std::strlen(name));
  // An item is the name, padded to at least 10 columns, plus the 9 columns that callers write
  // after it. Names of up to 10 characters take 19 columns, so four fill 76 and the fifth would
  // reach 95 and starts a new line. A caller that changes its 9-column suffix must change this sum
  // too.
  int item = (len > 10 ? len : 10) + 9;
  if (width + item > LINE_WIDTH) {
    fprintf(output_stream, "\n");
    // The item about to be printed already counts toward the new line, so the width restarts at
    // its size and not at 0.
    width = item;
  } else {
    width += item;
  }
}

// T_UNDF in the entry itself means that no type was given, even though effective_type still finds
// one to print. The count goes up through the reference, so the caller can total the marks.
static const char* undeclared_mark(const LocalEntry* entry, int& stars) {
  if (entry->type != T_UNDF) return "";
  ++stars;
  return "*";
}

int print_name_list(const SymbolList& list, bool with_types) {
  int stars = 0;
  int width = 0;
  fprintf(output_stream, "\n");
  for (int i = 0; i < list.count; ++i) {
    const LocalEntry* entry = list.sym[i];
    wrap_for_item(width, entry->name);
    fprintf(output_stream, "%10s", entry->name);
    // The blanks take the same 9 columns as the typed suffixes and keep the names aligned.
    if (!with_types) {
      fprintf(output_stream, "         ");
    } else if (entry->int_) {
      fprintf(output_stream, ": intrns ");
    } else {
      const char* mark = undeclared_mark(entry, stars);
      // An empty mark still fills one column through "%1s", so marked and unmarked items are
      // equally wide. Intrinsics take the branch above and add no mark.
      fprintf(output_stream, ": %4s%1s  ", type_name[effective_type(entry)], mark);
    }
  }
  fprintf(output_stream, "\n");
  return stars;
}

int print_variable_table(const SymbolList& list) {
  int stars = 0;
  fprintf(output_stream, "\n ");
  for (int h = 0; h < 4; ++h) fprintf(output_stream, "%5sName Type Dims", "");
  for (int i = 0; i < list.count; ++i) {
    const LocalEntry* entry = list.sym[i];
    // Indexes 0, 4, 8 and so on begin a new line, which matches the four headings above.
    fprintf(output_stream, (i % 4 == 0) ? "\n" : " ");
    const char* mark = undeclared_mark(entry, stars);
    fprintf(output_stream, "%10s", entry->name);
    fprintf(output_stream, " %4s%1s", type_name[effective_type(entry)], mark);
    // info is read as a dim_word for arrays alone; in a common block's entry the same field is
    // read as a list pointer.
    if (entry->ary) fprintf(output_stream, " %ld", static_cast<long>(array_dims(entry->info.dim_word)));
    else fprintf(output_stream, "  ");
  }
  fprintf(output_stream, "\n");
  return stars;
}

// A report line of row id about the module, and its finding at the module's place;
// the line is printed when the finding is new (not disabled, suppressed or in the
// baseline), as are all the lines below.
static void report_module_line(MessageId id, const char* module_name) {
  char text[FINDING_TEXT_SIZE];
  report_heading_text(text, sizeof text, id, module_name);
  finding_begin(id, rp.report_file, rp.report_line, "%s", text);
  if (finding_is_new()) fputs(text, output_stream);
}

// ---- usage lists ---------------------------------------------------------------

static bool qualifies_for_usage(const LocalEntry* e, int u, int s, int ubs) {
  // Other modules can set or use a common variable, so this module's flags alone do not show a
  // mistake.
  if (e->com) return false;
  bool unreferenced = (u == 0 && s == 0 && ubs == 0);
  bool set_not_used = (u == 0 && s == 1 && ubs == 0);
  // A dummy argument is listed only when it is never referenced, because the caller may supply its
  // value or use the result.
  if (e->arg && !unreferenced) return false;
  // An entry name that is set carries a result back to the caller, and an include file may bring
  // in parameters that this module does not need. Neither is worth a warning for being set and not
  // used.
  if ((e->ent || (e->par && e->from_include)) && set_not_used) return false;
  // All three flags must match exactly. The four calls in report_variables ask for different
  // combinations, so a variable appears in at most one list; one that is used and set with ubs
  // clear appears in none.
  return e->u == u && e->s == s && e->ubs == ubs;
}

// ubs is not needed to choose the message, since the calls with u equal to 1 also ask for ubs
// equal to 1.
static MessageId usage_list_id(int u, int s) {
  if (u == 0) return s == 0 ? MSG_UNUSED : MSG_SET_UNUSED;
  return s == 0 ? MSG_USED_BEFORE_SET : MSG_MAY_BE_USED_BEFORE_SET;
}

void print_usage_list(const SymbolList& list, int u, int s, int ubs, const char* module_name) {
  char heading[FINDING_TEXT_SIZE] = "";
  int written = 0;
  bool dummy_seen = false;
  int width = 0;
  for (int i = 0; i < list.count; ++i) {
    const LocalEntry* entry = list.sym[i];
    if (!qualifies_for_usage(entry, u, s, ubs)) continue;
    if (heading[0] == '\0')
      report_heading_text(heading, sizeof heading, usage_list_id(u, s), module_name);
    finding_begin(usage_list_id(u, s), rp.report_file, rp.report_line, "%s %s%s", heading, entry->name,
                  entry->arg ? " (dummy argument)" : "");
    if (!finding_is_new()) continue;
    if (written++ == 0) fputs(heading, output_stream);
    wrap_for_item(width, entry->name);
    if (entry->arg) dummy_seen = true;
    fprintf(output_stream, "%10s", entry->name);
    fprintf(output_stream, "%-9s", entry->arg ? "*" : "");
  }
  if (dummy_seen) fprintf(output_stream, "\n  * Dummy argument");
  if (written > 0) fprintf(output_stream, "\n");
}

// The four usage lists of the variables in vars, sorted by name or in table order.
// One pass puts each variable in the list it qualifies for (at most one: the lists
// differ in the used, set and used-before-set bits), and each list is sorted on its
// own: the order of a stable sort, kept by a sublist, is that of the whole list
// sorted, so only the few names that are listed are sorted.
static void print_usage_lists(const SymbolList& vars, const char* module_name) {
  static constexpr int kinds[4][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}};  // u, s, ubs
  static constexpr int kind_of_bits[8] = {0, -1, 1, -1, -1, 2, -1, 3};              // u s ubs as a number
  // One list and a byte a variable rather than four lists: a process per file
  // would touch a page of each.
  LARGE_TABLE static int8_t kind_of[LOCSYMTABSZ];
  LARGE_TABLE static SymbolList listed;
  int counts[4] = {};
  for (int i = 0; i < vars.count; ++i) {
    const LocalEntry* e = vars.sym[i];
    int k = kind_of_bits[e->u << 2 | e->s << 1 | e->ubs];
    if (k >= 0 && !qualifies_for_usage(e, kinds[k][0], kinds[k][1], kinds[k][2])) k = -1;
    kind_of[i] = static_cast<int8_t>(k);
    if (k >= 0) ++counts[k];
  }
  for (int k = 0; k < 4; ++k) {
    if (counts[k] == 0) continue;
    listed.count = 0;
    for (int i = 0; i < vars.count; ++i)
      if (kind_of[i] == k) listed.sym[listed.count++] = vars.sym[i];
    sort_by_name(listed);
    print_usage_list(listed, kinds[k][0], kinds[k][1], kinds[k][2], module_name);
  }
}

// ---- portability of common blocks ----------------------------------------------

static void check_block_layout(const LocalEntry* block) {
  const CommonList* list = block->info.comlist;
  if (list == nullptr || list->numvars <= 0 || list->vars == nullptr) return;
  unsigned line = static_cast<uint16_t>(list->line);
  const char* module_name = (list->module != nullptr) ? list->module->name : "";
  bool seen_char = false, seen_other = false;
  int prev_size = storage_size(type_of_byte(list->vars[0].type));
  for (int i = 0; i < list->numvars; ++i) {
    int type = type_of_byte(list->vars[i].type);
    int size = storage_size(type);
    if (type == T_CHAR) seen_char = true;
    else seen_other = true;
    // The finding holds the COMMON statement's line as its place, so its text names
    // the block and the module without the line.
    if (seen_char && seen_other) {
      begin_report_finding(MSG_COMMON_MIXED, list->file, line, block->name, module_name);
      char heading[FINDING_TEXT_SIZE];
      if (finding_is_new())
        report_heading(heading, sizeof heading, MSG_COMMON_MIXED, block->name, line, module_name);
      return;
    }
    if (size > prev_size) {
      begin_report_finding(MSG_COMMON_ALIGNMENT, list->file, line, block->name, module_name);
      char heading[FINDING_TEXT_SIZE];
      if (finding_is_new())
        report_heading(heading, sizeof heading, MSG_COMMON_ALIGNMENT, block->name, line, module_name);
      return;
    }
    prev_size = size;
  }
}

// The list must hold common block entries and nothing else, because check_block_layout reads info
// as a common list without testing the class.
void warn_common_layout(const SymbolList& list) {
  for (int i = 0; i < list.count; ++i) check_block_layout(list.sym[i]);
}

// ---- names not unique in six characters ----------------------------------------

// Names that agree in their first six characters share a probe sequence when the
// hash uses only six, so the search stops at the sequence's first free slot.
static bool has_six_char_twin(const LocalEntry* entry) {
  // Blocks and other symbols hang from separate pointers in a slot, so a block is compared with
  // blocks and a variable is never a twin of a block.
  bool is_block = entry->class_ == C_COMMON;
  uint32_t h = name_hash(entry->name);
  // The limit on probes ends the search even when the table has no free slot.
  for (int probes = 0; probes < HASHSZ; ++probes, h = next_probe(h)) {
    const HashSlot& slot = hashtab[h % HASHSZ];
    if (slot.name == nullptr) return false;
    const LocalEntry* other = is_block ? slot.Cloc : slot.loc;
    // A slot with no local symbol of this kind is passed over and does not end the search, because
    // names further along the sequence may still be twins.
    if (other == nullptr || other == entry) continue;
    // ABCDEFG and ABCDEFH are twins. ABCDE and ABCDEF are not, since the comparison meets the end
    // of the shorter name within the six characters.
    if (std::strcmp(other->name, entry->name) != 0 && std::strncmp(other->name, entry->name, 6) == 0)
      return true;
  }
  return false;
}

// Each symbol is tested by itself, so both partners of a clash are listed. They come out in table
// order; the caller sorts them when printing.
int collect_six_char_duplicates(SymbolList& list) {
  list.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i)
    if (has_six_char_twin(&loc_symtab[i])) add_symbol(list, &loc_symtab[i]);
  return list.count;
}

// ---- the sections of the report ------------------------------------------------

static void record_high_water_marks() {
  if (loc_symtab_top > marks.max_loc_symtab) marks.max_loc_symtab = loc_symtab_top;
  if (loc_str_top > marks.max_loc_strings) marks.max_loc_strings = loc_str_top;
  if (token_pool_top > marks.max_token_space) marks.max_token_space = token_pool_top;
  marks.glob_symtab_used = glob_symtab_top;
  marks.glob_strings_used = STRSPACESZ - glob_str_top;
}

// The list is emptied first, so one SymbolList can serve several sections in turn.
static void collect_class(SymbolList& list, int cls) {
  list.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i)
    if (loc_symtab[i].class_ == cls) add_symbol(list, &loc_symtab[i]);
  sort_by_name(list);
}

static void print_implicit_note() {
  fprintf(output_stream, "\n* Variable not declared.");
  fprintf(output_stream, " Type has been implicitly defined.\n");
}

// Sections 1 to 5: the header, entry points, subprograms, statement functions and
// common blocks. Returns the number of "*" marks printed.
static int report_header_sections(const LocalEntry* self, bool is_function) {
  int stars = 0;
  SymbolList names;
  if (symtab) {
    fprintf(output_stream, "\n\nModule %s:", self->name);
    if (is_function) fprintf(output_stream, " func:");
    fprintf(output_stream, " %4s", type_name[effective_type(self)]);
    // The module's own missing type counts as a mark, so it alone can bring on the note printed
    // later.
    if (self->type == T_UNDF) {
      fprintf(output_stream, "*");
      ++stars;
    }
    fprintf(output_stream, "\n");
    names.count = 0;
    for (uint32_t i = 0; i < loc_symtab_top; ++i)
      if (loc_symtab[i].ent) add_symbol(names, &loc_symtab[i]);
    sort_by_name(names);
    if (names.count > 1) {
      fprintf(output_stream, "\nEntry Points\n");
      // The result can be ignored: a list printed without types has no marks.
      print_name_list(names, false);
    }
    collect_class(names, C_SUBPROG);
    if (names.count > 0) {
      fprintf(output_stream, "\nExternal subprograms referenced:\n");
      stars += print_name_list(names, true);
    }
    collect_class(names, C_STMTFUN);
    if (names.count > 0) {
      fprintf(output_stream, "\nStatement functions defined:\n");
      stars += print_name_list(names, true);
    }
  }
  // The layout check needs the block list even when the symbol listing is off, so either switch
  // gathers it.
  if (symtab || portability) {
    collect_class(names, C_COMMON);
    if (symtab && names.count > 0) {
      fprintf(output_stream, "\nCommon blocks referenced:\n");
      print_name_list(names, false);
    }
    if (portability) warn_common_layout(names);
  }
  return stars;
}

// Section 6: the variables table and the usage lists.
static void report_variables(const char* module_name, bool is_function, int stars) {
  SymbolList vars;
  vars.count = 0;
  int modified_args = 0, modified_common = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i) {
    LocalEntry* e = &loc_symtab[i];
    if (e->class_ != C_VAR || (e->ent && !is_function)) continue;
    add_symbol(vars, e);
    if (e->arg && e->s) ++modified_args;
    if (e->com && e->s) ++modified_common;
  }
  if (symtab) {
    sort_by_name(vars);
    if (vars.count > 0) {
      fprintf(output_stream, "\nVariables:\n ");
      stars += print_variable_table(vars);
    }
    if (stars > 0) print_implicit_note();
  }
  if (usage) {
    if (symtab || list) fprintf(output_stream, "\n");
    print_usage_lists(vars, module_name);
    if (is_function && novice <= 4) {
      if (modified_args != 0) report_module_line(MSG_MODIFIES_ARGS, module_name);
      if (modified_common != 0) report_module_line(MSG_MODIFIES_COMMON, module_name);
    }
  }
  if (symtab || list) fprintf(output_stream, "\n");
}

// Leaves in names those whose finding (opened by open_name) is new.
template <typename OpenName>
static void keep_new_names(SymbolList& names, OpenName open_name) {
  int kept = 0;
  for (int i = 0; i < names.count; ++i) {
    open_name(names.sym[i]->name);
    if (finding_is_new()) names.sym[kept++] = names.sym[i];
  }
  names.count = kept;
}

// Prints a heading and the names of a list without types; one finding per name, the
// heading and the name. False when no name is printed.
static bool print_titled_names(SymbolList& names, MessageId id, const char* module_name) {
  if (names.count == 0) return false;
  sort_by_name(names);
  char heading[FINDING_TEXT_SIZE];
  report_heading_text(heading, sizeof heading, id, module_name);
  keep_new_names(names, [&](const char* name) {
    finding_begin(id, rp.report_file, rp.report_line, "%s %s", heading, name);
  });
  if (names.count == 0) return false;
  fputs(heading, output_stream);
  print_name_list(names, false);
  return true;
}

// Section 7: names never given a type. Intrinsics have their own types, and a name
// only declared or passed as external needs none.
static void report_undeclared(const char* module_name) {
  SymbolList names;
  names.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i) {
    LocalEntry* e = &loc_symtab[i];
    if (e->type != T_UNDF || e->int_ || (e->ext && !e->invf)) continue;
    add_symbol(names, e);
  }
  print_titled_names(names, MSG_UNDECLARED, module_name);
}

static bool has_nonstandard_char(const char* name) {
  if (name[0] == '%') return false;  // the checker's own names for main and blank common
  for (const char* c = name; *c != '\0'; ++c) {
    // Anything but an unaccented letter or a digit counts, so LOOP_1 is listed for its underscore.
    // The ranges are spelled out and do not depend on a locale.
    bool letter = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z');
    if (!letter && !(*c >= '0' && *c <= '9')) return true;
  }
  return false;
}

// Sections 8 and 9: names that a standard compiler need not accept.
static void report_nonstandard_names(const char* module_name) {
  SymbolList names;
  names.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i)
    if (std::strlen(loc_symtab[i].name) > 6) add_symbol(names, &loc_symtab[i]);
  if (print_titled_names(names, MSG_LONG_NAME, module_name)) ++counts.warning_count;
  names.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i)
    if (has_nonstandard_char(loc_symtab[i].name)) add_symbol(names, &loc_symtab[i]);
  if (print_titled_names(names, MSG_NAME_CHARS, module_name)) ++counts.warning_count;
}

// Section 11: dummy arguments used like functions, most likely arrays whose
// DIMENSION was forgotten.
static void report_possible_arrays(const char* module_name) {
  SymbolList names;
  names.count = 0;
  for (uint32_t i = 0; i < loc_symtab_top; ++i) {
    LocalEntry* e = &loc_symtab[i];
    if (e->arg && e->ext && e->type != T_SUBR && !e->dex) add_symbol(names, e);
  }
  if (names.count == 0) return;
  sort_by_name(names);
  keep_new_names(names, [&](const char* name) {
    begin_report_finding(MSG_POSSIBLE_ARRAY, rp.report_file, rp.report_line, name, module_name);
  });
  if (names.count == 0) return;
  char heading[FINDING_TEXT_SIZE];
  report_heading(heading, sizeof heading, MSG_POSSIBLE_ARRAY, module_name, names.count == 1 ? "" : "s");
  print_name_list(names, false);
  ++counts.warning_count;
}

// True when entry is the member of its equivalence ring that comes first in the table.
static bool first_of_ring(const LocalEntry* entry) {
  // Entries lie in one array, so comparing addresses compares table positions. Just one member of
  // a ring passes this test, which keeps a ring from being reported once per member.
  for (const LocalEntry* m = entry->equiv_next; m != entry && m != nullptr; m = m->equiv_next)
    if (m < entry) return false;
  return true;
}

static bool ring_mixes_types(const LocalEntry* first, SymbolList& members) {
  members.count = 0;
  bool mixed = false;
  const LocalEntry* m = first;
  // The first member is also the stopping mark, so the test has to come after the body or the ring
  // would seem empty.
  do {
    add_symbol(members, const_cast<LocalEntry*>(m));
    const LocalEntry* next = m->equiv_next;
    // Comparing neighbours is enough: if no neighbours differ, all types are equal. The closing
    // pair, last to first, can be left out because a difference there implies one earlier along
    // the ring.
    if (next != first && effective_type(next) != effective_type(m)) mixed = true;
    m = next;
  } while (m != first && m != nullptr && members.count < LOCSYMTABSZ);
  return mixed;
}

// Section 12: equivalence rings whose members differ in type.
static void report_mixed_equivalences(const char* module_name) {
  SymbolList members;
  int rings = 0, stars = 0;
  char heading[FINDING_TEXT_SIZE];  // printed once, quoted by the finding of every ring
  for (uint32_t i = 0; i < loc_symtab_top; ++i) {
    const LocalEntry* e = &loc_symtab[i];
    if (e->equiv_next == e || e->equiv_next == nullptr || !first_of_ring(e)) continue;
    if (!ring_mixes_types(e, members)) continue;
    sort_by_name(members);
    report_heading_text(heading, sizeof heading, MSG_MIXED_EQUIVALENCE, module_name);
    finding_begin(MSG_MIXED_EQUIVALENCE, rp.report_file, rp.report_line, "%s", heading);
    for (int k = 0; k < members.count; ++k) finding_append(members.sym[k]->name);
    if (!finding_is_new()) continue;
    fputs(rings++ == 0 ? heading : " and", output_stream);
    stars += print_name_list(members, true);
  }
  if (stars > 0) print_implicit_note();
}

// Section 13, with --unused-labels: the labels that nothing references, in ascending
// order, each of them a finding at its own statement.
static void report_unused_labels(const char* module_name) {
  LARGE_TABLE static int32_t unused[LABTABSZ];
  int count = 0;
  for (int32_t r = 0; r < lt.row_count; ++r)
    if (label_unreferenced(r)) unused[count++] = r;
  if (count == 0) return;
  std::sort(unused, unused + count,
            [](int32_t a, int32_t b) { return lt.rows[a].label < lt.rows[b].label; });
  // Each label's finding is decided first, so that only the new ones are printed.
  char heading[FINDING_TEXT_SIZE];
  report_heading_text(heading, sizeof heading, MSG_UNUSED_LABEL, module_name);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const LabelRow& row = lt.rows[unused[i]];
    finding_begin(MSG_UNUSED_LABEL, row.file, row.line, "%s %u", heading,
                  static_cast<unsigned>(row.label));
    if (finding_is_new()) unused[kept++] = unused[i];
  }
  count = kept;
  if (count == 0) return;
  fputs(heading, output_stream);
  fprintf(output_stream, "\n");
  int width = 0;
  for (int i = 0; i < count; ++i) {
    char text[16];
    snprintf(text, sizeof text, "%u", static_cast<unsigned>(lt.rows[unused[i]].label));
    wrap_for_item(width, text);
    fprintf(output_stream, "%10s         ", text);
  }
  fprintf(output_stream, "\n");
  ++counts.warning_count;
}

// The module's first statement: the newest definition of its name that this module
// exported (a name defined twice has older ones); the line the parser has reached
// when it has none.
static void find_report_place(int module, unsigned line) {
  rp.report_file = src.current_file_name;
  rp.report_line = line;
  const GlobalEntry* glob = hashtab[module].glob;
  if (glob == nullptr || glob->class_ != C_SUBPROG) return;
  for (const ArgList* a = glob->info.arglist; a != nullptr; a = a->next)
    if (a->def && a->module == glob && a->file != nullptr) {
      rp.report_file = a->file;
      rp.report_line = static_cast<uint16_t>(a->line);
      return;
    }
}

void report_module(int module, unsigned line, bool implicit_none) {
  findings_flush();
  record_high_water_marks();
  if (module < 0 || module >= HASHSZ || hashtab[module].loc == nullptr) return;
  find_report_place(module, line);
  const LocalEntry* self = hashtab[module].loc;
  const char* module_name = self->name;
  int type = effective_type(self);
  bool is_function = type != T_SUBR && type != T_COMM && type != T_PROG && type != T_DATA;

  int stars = report_header_sections(self, is_function);
  if (symtab || usage) report_variables(module_name, is_function, stars);
  if (declare || implicit_none) report_undeclared(module_name);
  if (f77) report_nonstandard_names(module_name);
  if (sixchar) {
    SymbolList names;
    collect_six_char_duplicates(names);
    print_titled_names(names, MSG_SIX_CHAR, module_name);
  }
  if (novice <= 2) report_possible_arrays(module_name);
  if (portability) report_mixed_equivalences(module_name);
  if (rules.enabled[MSG_UNUSED_LABEL]) report_unused_labels(module_name);
}
