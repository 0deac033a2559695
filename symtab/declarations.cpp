// Declarations and references of names: creating and updating local entries from
// the parser's reductions, the usage flags the module reports read, the occurrence
// records of subprograms and common blocks, and the declaration errors.
//
// Routines marked "ring" act on the named entry's whole EQUIVALENCE ring: the entry
// and every entry reached through equiv_next until it comes round again.
#include "symtab/declarations.h"

#include <cstdio>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/terminals.h"
#include "symtab/intrinsics.h"
#include "base/expr_value.h"

// ---- declaration state ----
bool equivalence_in_progress = false;  // inside an EQUIVALENCE statement

// ---- helpers ----
static const HashSlot& slot_of(const Token& token) { return hashtab[token.value.int_val]; }
static const char* name_of(const Token& token) { return slot_of(token).name; }

// A message at the token that names the symbol.
static void error_naming(const Token& at, MessageId id, const Token& name) {
  emit(id, at.line_no, at.col_no, name_of(name));
}

static void ensure_global_subprog(const Token& name) {
  int slot = name.value.int_val;
  if (hashtab[slot].glob == nullptr) add_global_entry(slot, T_UNDF, C_SUBPROG)->info.arglist = nullptr;
}

// Pushes an occurrence without a list (an EXTERNAL declaration or a passing).
static void push_flag_header(LocalEntry* entry, const Token& name, bool ext, bool arg) {
  OccurrenceRecord* header = new_list_header(name);
  header->ext = ext;
  header->arg = arg;
  header->next = entry->info.toks;
  entry->info.toks = header;
}

// Type of the program unit: the stored type of its name's entry; a main program
// while no unit is open.
static int unit_type(int current_module) {
  if (current_module < 0 || current_module >= HASHSZ) return T_PROG;
  const LocalEntry* entry = hashtab[current_module].loc;
  return entry != nullptr ? static_cast<int>(entry->type) : static_cast<int>(T_PROG);
}

static bool in_ring(const LocalEntry* start, const LocalEntry* sought) {
  const LocalEntry* e = start;
  do {
    if (e == sought) return true;
    e = e->equiv_next;
  } while (e != start);
  return false;
}

static void ring_set_com(LocalEntry* start) {
  LocalEntry* e = start;
  do {
    e->com = 1;
    e = e->equiv_next;
  } while (e != start);
}

static void ring_set_s(LocalEntry* start) {
  LocalEntry* e = start;
  do {
    e->s = 1;
    e = e->equiv_next;
  } while (e != start);
}

// ---- program units ----
void decl_module(int type, const Token& name, const Token* dummy_list) {
  int slot = name.value.int_val;
  GlobalEntry* global = hashtab[slot].glob;
  if (global == nullptr) {
    add_global_entry(slot, type, C_SUBPROG)->info.arglist = nullptr;
  } else {
    global->type = static_cast<uint8_t>(type & 0xF);
    global->class_ = C_SUBPROG;
  }
  // The unit's own name is a variable of the unit (a function's result).
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) entry = add_local_entry(slot, type, C_VAR);
  // An ENTRY named like an intrinsic referenced before makes the name a user
  // subprogram, as a reference to one would; its info, the intrinsic's row even
  // where the name is the unit's own, starts the entry's chain afresh.
  if (entry->int_) {
    if (entry->dex) error_naming(name, MSG_INTRINSIC_EXTERNAL, name);
    entry->int_ = 0;
    entry->ext = 1;
    entry->info.toks = nullptr;
  }
  if (!entry->ent) {
    entry->info.toks = nullptr;
    entry->ary = 0;  // a shape went with the info
  }
  add_occurrence(entry, name, dummy_list);
  entry->ent = 1;
  if (library) entry->lbmd = 1;
  if (type == T_PROG) entry->u = 1;
}

int mark_current_module(const Token& name) {
  ensure_local(name)->cumd = 1;
  return name.value.int_val;
}

void decl_entry(const Token& name, const Token* dummy_list, int current_module) {
  switch (unit_type(current_module)) {
    case T_SUBR:
      decl_module(T_SUBR, name, dummy_list);
      break;
    case T_COMM:
    case T_PROG:
    case T_DATA:
      emit(MSG_ENTRY_HERE, name.line_no, NO_COLUMN);
      break;
    default:  // a function, typed or not
      decl_module(T_UNDF, name, dummy_list);
      break;
  }
}

void decl_dummy(const Token& name) { ensure_local(name)->arg = 1; }

void check_return(int current_module, const Token& stmt) {
  int type = unit_type(current_module);
  if (type == T_SUBR) return;
  if (type == T_PROG || type == T_DATA) {
    if (stmt.token_class == tok_RETURN)
      emit(MSG_RETURN_HERE, stmt.line_no, stmt.col_no);
    return;
  }
  // A function: its name and its ENTRY names must have been given a value.
  for (uint32_t i = 0; i < loc_symtab_top; i++) {
    const LocalEntry* entry = &loc_symtab[i];
    if (entry->class_ == C_VAR && entry->ent && !entry->s) {
      emit(MSG_VALUE_NOT_SET, stmt.line_no, stmt.col_no, entry->name);
    }
  }
}

// ---- types and dimensions ----
// A specific fits its result type, and one that takes double complex the result
// type of that too (DOUBLE COMPLEX CONJG, DOUBLE PRECISION AIMAG).
static bool type_fits_intrinsic(int type, const IntrinsicEntry* row) {
  if (row->dcpx_result != T_UNDF && row->dcpx_result == type) return true;
  if (row->result_type != T_GENR) return row->result_type == type;
  return (row->arg_types >> type) & 1;
}

void decl_type(const Token& name, int type) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    add_local_entry(slot, type, C_VAR);
    return;
  }
  if (entry->int_ && entry->info.intrins_info != nullptr &&
      !type_fits_intrinsic(type, entry->info.intrins_info)) {
    emit(MSG_INTRINSIC_TYPE, name.line_no, name.col_no,
         type >= 0 && type < NUM_TYPES ? type_name[type] : "", entry->name);
  }
  if (entry->type != T_UNDF)
    error_naming(name, MSG_REDECLARED, name);
  else
    entry->type = static_cast<uint8_t>(type & 0xF);
}

void decl_dims(const Token& name, const Token& dims) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  // A unit's own name keeps its definitions in info, where a shape would go.
  if (entry != nullptr && (entry->class_ != C_VAR || entry->ent)) {
    error_naming(name, MSG_CANNOT_DIMENSION, name);
    return;
  }
  if (entry == nullptr) entry = add_local_entry(slot, T_UNDF, C_VAR);
  entry->ary = 1;
  // An element named in EQUIVALENCE is no declarator.
  if (equivalence_in_progress) return;
  if (entry->info.dim_word != 0) {
    emit(MSG_REDIMENSIONED, name.line_no, name.col_no);
    return;
  }
  // The parser carries the element count at full width beside its 16-bit product.
  uint32_t count = dims.value.count_val;
  uint32_t ndims = static_cast<uint16_t>(dims.token_class);
  entry->info.dim_word = make_dim_word(ndims, count);
}

bool set_implicit_range(int type, int first, int last) {
  if (last < first) return false;
  for (int letter = first; letter <= last; letter++)
    if (letter >= 'A' && letter <= 'Z') implicit_type[letter - 'A'] = type;
  return true;
}

// ---- common and equivalence ----
void decl_common_block(const Token& block, const Token* var_list) {
  int slot = block.value.int_val;
  if (hashtab[slot].Cglob == nullptr)
    add_global_entry(slot, T_COMM, C_COMMON)->info.comlist = nullptr;
  LocalEntry* entry = hashtab[slot].Cloc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_COMM, C_COMMON);
    entry->info.toks = nullptr;
  }
  if (var_list != nullptr) add_occurrence(entry, block, var_list);
  entry->s = 1;
  entry->u = 1;
}

void decl_in_common(const Token& name) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_UNDF, C_VAR);
  } else if (entry->com) {
    emit(MSG_COMMON_TWICE, name.line_no, name.col_no);
  } else if (entry->ent || entry->par || entry->arg || entry->ext || entry->int_) {
    emit(MSG_COMMON_ITEM, name.line_no, name.col_no);
  }
  ring_set_com(entry);
}

void decl_equivalence(const Token& first, const Token& other) {
  LocalEntry* a = ensure_local(first);
  LocalEntry* b = ensure_local(other);
  if (a == b || a->par || a->ent || a->arg || a->ext || b->par || b->ent || b->arg || b->ext) {
    emit(MSG_EQUIVALENCE, first.line_no, first.col_no);
    return;
  }
  // Exchanging the links joins two rings, but splits one: entries already
  // equivalenced (an item repeated in two groups) are left as they are.
  if (!in_ring(a, b)) {
    LocalEntry* next = a->equiv_next;
    a->equiv_next = b->equiv_next;
    b->equiv_next = next;
  }
  if (a->com || b->com) ring_set_com(a);
}

// ---- external and intrinsic ----
// Makes the name's entry a subprogram, keeping its type.
static LocalEntry* make_subprog(const Token& name) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_UNDF, C_SUBPROG);
    entry->info.toks = nullptr;
    return entry;
  }
  // A variable's shape goes with its info: no longer an array.
  if (entry->class_ == C_VAR) {
    entry->info.toks = nullptr;
    entry->ary = 0;
  }
  entry->class_ = C_SUBPROG;
  return entry;
}

void decl_external(const Token& name) {
  LocalEntry* entry = make_subprog(name);
  if (entry->int_) {
    error_naming(name, MSG_INTRINSIC_EXTERNAL, name);
  } else {
    entry->ext = 1;
    if (!entry->arg) {  // a dummy procedure has no global of its own
      ensure_global_subprog(name);
      push_flag_header(entry, name, true, false);
    }
  }
  entry->dex = 1;
}

void decl_intrinsic(const Token& name) {
  LocalEntry* entry = make_subprog(name);
  if (entry->ext) {
    error_naming(name, MSG_INTRINSIC_EXTERNAL, name);
    entry->dex = 1;
    return;
  }
  const IntrinsicEntry* row = lookup_intrinsic(name_of(name));
  if (row == nullptr) {
    emit(MSG_UNKNOWN_INTRINSIC, name.line_no, name.col_no, name_of(name));
    decl_external(name);
    return;
  }
  warn_nonstandard_intrinsic(name, row);
  entry->int_ = 1;
  entry->info.intrins_info = row;
  entry->dex = 1;
}

// ---- named constants ----
void decl_parameter(const Token& name, const Token& value) {
  LocalEntry* entry = ensure_local(name);
  entry->s = 1;
  entry->par = 1;
  if (src.include_depth > 0) entry->from_include = 1;
  // The value goes where a variable keeps nothing else; the info of a unit name
  // or of an intrinsic holds a pointer that must survive this error.
  bool info_free = entry->class_ == C_VAR && !entry->ent && !entry->int_;
  if (effective_type(entry) == T_INTG) {
    int16_t v = const_int_value(value);
    if (info_free) {
      entry->info.dim_word = 0;
      entry->info.int_value = v;
    }
  }
}

void note_param_use(const Token& name) {
  LocalEntry* entry = ensure_local(name);
  if (!entry->par) {
    emit(MSG_PARAMETER_REQUIRED, name.line_no, name.col_no);
    entry->par = 1;  // once per name
  }
  if (!entry->s) entry->ubs = 1;
  entry->u = 1;
}

// ---- statement functions ----
void decl_stmt_fun(const Token& name, Token* dummy_list) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_UNDF, C_STMTFUN);
    entry->info.toks = nullptr;
  } else if (entry->class_ == C_VAR) {
    entry->info.toks = nullptr;
  } else if (entry->int_) {
    // The definition takes the name from the intrinsic, as it would had it come
    // first; info held the intrinsic's row and starts the definition's chain afresh.
    // A name declared INTRINSIC cannot also be a statement function.
    if (entry->dex) error_naming(name, MSG_INTRINSIC_EXTERNAL, name);
    entry->int_ = 0;
    entry->info.toks = nullptr;
    entry->class_ = C_STMTFUN;
  }
  add_occurrence(entry, name, dummy_list);
  // Dummies in source order, so that calls can be matched position by position.
  entry->info.toks->tokens = reverse_list(entry->info.toks->tokens);
  if (dummy_list != nullptr) dummy_list->next_in_list = entry->info.toks->tokens;
  if (entry->class_ == C_VAR) entry->class_ = C_STMTFUN;
  entry->ext = 1;
}

void check_stmt_fun_call(LocalEntry* entry, const Token& name, Token* arg_list) {
  const Token* dummy = entry->info.toks != nullptr ? entry->info.toks->tokens : nullptr;
  Token* actual = nullptr;
  if (arg_list != nullptr) {
    actual = reverse_list(arg_list->next_in_list);
    arg_list->next_in_list = actual;
  }
  if (count_list(dummy) != count_list(actual))
    emit(MSG_STMT_FUN_ARG_COUNT, name.line_no, name.col_no);
  for (; dummy != nullptr && actual != nullptr;
       dummy = dummy->next_in_list, actual = actual->next_in_list) {
    if (dummy->token_class != actual->token_class)
      emit(MSG_STMT_FUN_ARG_TYPE, actual->line_no, actual->col_no);
  }
}

void forget_use_before_set(const Token& /*target*/) {
  for (uint32_t i = 0; i < loc_symtab_top; i++)
    if (loc_symtab[i].class_ == C_VAR && !loc_symtab[i].par) loc_symtab[i].ubs = 0;
}

// ---- uses and sets ----
void note_implied_do_var(const Token& name) {
  note_set(name);
  note_use(name);
  ensure_local(name)->ubs = 0;
}

// ASSIGN and assigned GO TO need an integer variable.
static LocalEntry* check_integer_var(const Token& name) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) return add_local_entry(slot, T_UNDF, C_VAR);
  if (effective_type(entry) != T_INTG) error_naming(name, MSG_NOT_INTEGER_VAR, name);
  return entry;
}

void note_assign_target(const Token& name) { ring_set_s(check_integer_var(name)); }

void note_goto_var(const Token& name) { ring_use(check_integer_var(name)); }

// ---- subprogram references ----
// A variable referenced as a function becomes a subprogram; a statement function
// stays one.
static LocalEntry* make_subprog_if_var(const Token& name) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_UNDF, C_SUBPROG);
    entry->info.toks = nullptr;
  } else if (entry->class_ == C_VAR) {
    entry->class_ = C_SUBPROG;
    entry->info.toks = nullptr;
  }
  return entry;
}

void note_func_ref(const Token& name, Token* arg_list) {
  LocalEntry* entry = make_subprog_if_var(name);
  if (!entry->ext && !entry->int_) {
    const IntrinsicEntry* row = lookup_intrinsic(entry->name);
    if (row != nullptr) {
      entry->int_ = 1;
      entry->info.intrins_info = row;
    }
  }
  if (entry->int_) {
    check_intrinsic_call(name, arg_list, entry->info.intrins_info);
  } else if (entry->class_ == C_SUBPROG) {
    entry->ext = 1;
    if (!entry->arg) {
      ensure_global_subprog(name);
      add_occurrence(entry, name, arg_list);
    }
  } else if (entry->class_ == C_STMTFUN) {
    entry->ext = 1;
    check_stmt_fun_call(entry, name, arg_list);
  }
  entry->u = 1;
  entry->invf = 1;
}

void note_call(const Token& name, Token* arg_list) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    entry = add_local_entry(slot, T_SUBR, C_SUBPROG);
    entry->info.toks = nullptr;
  }
  // A variable's info holds a shape or a constant, never occurrences (the shape
  // goes with it: no longer an array); an intrinsic's holds its row, which the
  // check below needs.
  if (entry->class_ == C_VAR && !entry->ent) {
    entry->info.toks = nullptr;
    entry->ary = 0;
  }
  if (entry->type == T_UNDF) {
    if (!entry->int_) entry->info.toks = nullptr;
    entry->type = T_SUBR;
  }
  entry->class_ = C_SUBPROG;
  if (entry->int_) {
    check_intrinsic_call(name, arg_list, entry->info.intrins_info);
  } else {
    entry->ext = 1;
    if (!entry->arg) {
      ensure_global_subprog(name);
      add_occurrence(entry, name, arg_list);
    }
  }
  entry->u = 1;
}

void note_passed_name(const Token& name) {
  LocalEntry* entry = hashtab[name.value.int_val].loc;
  // An intrinsic passed as an argument keeps its row and is never exported.
  if (entry != nullptr && entry->class_ == C_SUBPROG && !entry->int_)
    push_flag_header(entry, name, false, true);
  // A variable passed to a subprogram may be modified there.
  ring_set_s(ensure_local(name));
}

void note_func_arg(const Token& name) {
  const LocalEntry* entry = hashtab[name.value.int_val].loc;
  if (entry != nullptr && entry->class_ == C_SUBPROG)
    note_passed_name(name);
  else
    note_use(name);
}

void check_subscript_count(const Token& name, const Token* subscript_list) {
  int slot = name.value.int_val;
  LocalEntry* entry = hashtab[slot].loc;
  if (entry == nullptr) {
    fprintf(stderr, "\nOops -- undeclared variable %s has dim info", hashtab[slot].name);
    add_local_entry(slot, T_UNDF, C_VAR);
    return;
  }
  const Token* subscripts = subscript_list != nullptr ? subscript_list->next_in_list : nullptr;
  if (static_cast<uint32_t>(count_list(subscripts)) != array_dims(entry->info.dim_word)) {
    const Token& at = subscript_list != nullptr ? *subscript_list : name;
    emit(MSG_SUBSCRIPTS, at.line_no, at.col_no, entry->name);
  }
}

// A constant that is not of type INTEGER (a real, logical, character or Hollerith
// constant) holds no integer in its value, so it counts as 0.
int16_t const_int_value(const Token& value) {
  if ((value.token_subclass & EXPR_CONST) == 0) {
    emit(MSG_CONSTANT_REQUIRED, value.line_no, value.col_no);
    return 0;
  }
  bool integer = type_of_byte(value.token_class) == T_INTG;
  if ((value.token_subclass & EXPR_NAME) != 0) {
    const LocalEntry* e = hashtab[value.value.int_val].loc;
    if (e == nullptr || !e->par) {
      emit(MSG_CONSTANT_REQUIRED, value.line_no, value.col_no);
      return 0;
    }
    return integer ? e->info.int_value : 0;
  }
  return integer ? value.value.int_val : 0;
}
