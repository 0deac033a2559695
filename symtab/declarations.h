// Declarations and references of names: the routines through which the parser's
// reductions create and update local symbol entries, keep the usage flags, record
// each occurrence of a subprogram or common block, and report declaration errors.
//
// Every Token passed here names a symbol through its int_val (the HashSlot index),
// whether it is the lexer's identifier token or an expression value built from it.
// List Tokens (dummy lists, argument lists, variable lists, subscript lists) carry
// the list in their next_in_list; a missing list is passed as nullptr.
#pragma once
#include "base/token.h"
#include "symtab/symtab.h"

// Set by the parser from the start to the end of an EQUIVALENCE statement, so that
// the array elements named there neither dimension nor redimension their arrays.
extern bool equivalence_in_progress;

// ---- program units ----
// PROGRAM (T_PROG), FUNCTION (its type or T_UNDF), SUBROUTINE (T_SUBR), BLOCK DATA
// (T_DATA); ENTRY goes through decl_entry.
void decl_module(int type, const Token& name, const Token* dummy_list);
// Sets cumd on the module name's local entry; returns its slot index.
int mark_current_module(const Token& name);
void decl_entry(const Token& name, const Token* dummy_list, int current_module);
void decl_dummy(const Token& name);
// At every RETURN (stmt is the RETURN token) and at END (the END statement's value).
void check_return(int current_module, const Token& stmt);

// ---- declaration statements ----
void decl_type(const Token& name, int type);
// dims: token_class = number of dimensions, token_subclass = element count.
void decl_dims(const Token& name, const Token& dims);
void decl_common_block(const Token& block, const Token* var_list);
void decl_in_common(const Token& name);
void decl_external(const Token& name);
void decl_intrinsic(const Token& name);
void decl_parameter(const Token& name, const Token& value);
void decl_equivalence(const Token& first, const Token& other);
// first and last are letter character codes.
// Gives the letters first..last the implicit type; false (and no change) when the
// range is out of alphabetical order.
bool set_implicit_range(int type, int first, int last);
// The dummy list is reversed in place to source order; dummy_list->next_in_list
// is updated to the new head.
void decl_stmt_fun(const Token& name, Token* dummy_list);

// ---- references ----
// A use of the name: it and the names equivalenced with it are used, and used
// before set where not set. Inline, as note_set: expressions use and set names
// tens of thousands of times a run.
inline void ring_use(LocalEntry* start) {
  LocalEntry* e = start;
  do {
    if (!e->s) e->ubs = 1;
    e->u = 1;
    e = e->equiv_next;
  } while (e != start);
}
inline void note_use(const Token& name) { ring_use(ensure_local(name)); }
// A set of the name: it and the names equivalenced with it are set and assigned.
inline void note_set(const Token& name) {
  LocalEntry* start = ensure_local(name);
  LocalEntry* e = start;
  do {
    e->s = 1;
    e->asg = 1;
    e = e->equiv_next;
  } while (e != start);
}
void note_implied_do_var(const Token& name);
void note_param_use(const Token& name);
void note_assign_target(const Token& name);
void note_goto_var(const Token& name);
void note_func_ref(const Token& name, Token* arg_list);
void note_call(const Token& name, Token* arg_list);
void note_passed_name(const Token& name);
void note_func_arg(const Token& name);
void check_subscript_count(const Token& name, const Token* subscript_list);
// The actual list is reversed in place to source order (arg_list->next_in_list
// is updated to the new head).
void check_stmt_fun_call(LocalEntry* entry, const Token& name, Token* arg_list);
void forget_use_before_set(const Token& target);

// Value of a constant integer expression; "constant expression required" and 0 for
// a value that is not constant; 0 for a constant that is not of type INTEGER.
int16_t const_int_value(const Token& value);
