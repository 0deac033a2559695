// Statement-level actions: statement classification and order, unreachable
// statements, program-unit headers, END and RETURN, IMPLICIT, COMMON, EQUIVALENCE,
// the type statements and the other declaration statements, the lexer modes the
// statements switch, and the nonstandard statement forms.
//
// Every case runs when its production is reduced. Because the engine reduces without
// a lookahead at the end of a statement, the end-of-statement cases (5, 6, 9 to 15)
// run before the first token of the next statement is read, while lx.stmt_head still
// describes the statement just parsed.
//
// Included by the engine only (parser/actions.h says why), so that what is static
// here belongs to the engine's translation unit.
#pragma once
#include "parser/stmt_actions.h"

#include <cstring>

#include "base/diagnostics.h"
#include "base/findings.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/actions.h"
#include "parser/engine.h"
#include "base/terminals.h"
#include "parser/units.h"
#include "symtab/declarations.h"
#include "symtab/labels.h"
#include "symtab/symtab.h"
#include "typing/typing.h"

// Name under which a BLOCK DATA unit without a name is entered in the tables.
static const char* const UNNAMED_BLOCK_DATA = "%DATA";

static void nonstandard_at(const Token& t) {
  if (f77) emit(MSG_NONSTANDARD, t.line_no, t.col_no);
}

static void order_error(const Token& stmt) {
  emit(MSG_STATEMENT_ORDER, stmt.line_no, NO_COLUMN);
}

// The state becomes at least `state`; a higher state stays.
static void order_at_least(int16_t state) {
  if (unit.order_state < state) unit.order_state = state;
}

// A declaration statement allowed up to order state `limit`.
static void order_checked(const Token& stmt, int16_t limit, int16_t state) {
  if (unit.order_state > limit)
    order_error(stmt);
  else
    order_at_least(state);
}

static void count_executable() {
  unit.order_state = ORDER_EXEC;
  unit.exec_count += 1;
  unit.stmt_executable = true;
}

// A statement met while no unit is open belongs to the default main program.
static void open_default_main(Token& value) {
  make_name_token(value, DEFAULT_MAIN);
  decl_module(T_PROG, value, nullptr);
  unit.current_module = static_cast<int16_t>(mark_current_module(value));
  unit.module_kind = T_PROG;
}

static void declare_unit(int type, const Token& name, const Token* dummies) {
  finding_set_unit(slot_name(name.value.int_val));
  decl_module(type, name, dummies);
  unit.current_module = static_cast<int16_t>(mark_current_module(name));
}

// FUNCTION name without parentheses: nonstandard, placed just after the name.
static void function_without_parens(int type, const Token& name) {
  if (f77) {
    unsigned col = name.col_no + std::strlen(slot_name(name.value.int_val));
    emit(MSG_NONSTANDARD_PARENS, name.line_no, col);
  }
  declare_unit(type, name, nullptr);
}

static void function_with_dummies(int type, const Token& name, const Token& dummies) {
  declare_unit(type, name, &dummies);
  if (grammar) trace_arglist("function stmt", dummies);
}

static void entry_point(const Token& name, const Token* dummies) {
  decl_entry(name, dummies, unit.current_module);
  if (dummies && grammar) trace_arglist("entry stmt", *dummies);
}

static void note_condition(const Token& condition) {
  if (condition.token_subclass & EXPR_NAME) note_use(condition);
}

// The parenthesised condition of IF and ELSE IF: what follows it may be a keyword.
static void condition_closed(const Token& condition) {
  note_condition(condition);
  lx.complex_ok = 0;
  lx.initialflag = 1;
}

// ---- IMPLICIT ----
static void implicit_with_specs(const Token& keyword) {
  lx.in_implicit = 0;
  if (unit.implicit_none)
    emit(MSG_IMPLICIT_NONE_CONFLICT, keyword.line_no, keyword.col_no);
  else
    unit.implicit_seen = true;
}

static void implicit_single_name(const Token& keyword, const Token& name) {
  lx.in_implicit = 0;
  if (std::strcmp(slot_name(name.value.int_val), "NONE") != 0) {
    emit(MSG_UNKNOWN_KEYWORD, name.line_no, name.col_no);
  } else if (unit.implicit_seen) {
    emit(MSG_IMPLICIT_CONFLICT, keyword.line_no, keyword.col_no);
  } else {
    nonstandard_at(name);
    unit.implicit_none = true;
  }
}

// ---- COMMON ----
// A list value carries the comma bit and the position of its last item.
static void common_first_item(const Token& item, Token& result) {
  result = item;
  result.next_in_list = push_list_token(nullptr, item);
}

static void common_next_item(const Token& list, const Token& item, Token& result) {
  if (!(list.token_subclass & EXPR_COMMA)) emit(MSG_MISSING_COMMA, list.line_no, list.col_no);
  Token* first = push_list_token(list.next_in_list, item);
  result = item;
  result.next_in_list = first;
}

static void common_variable(const Token& item, Token& result) {
  decl_in_common(item);
  type_name_primary(item, result);
}

static void check_trailing_comma(const Token& last_list) {
  if (last_list.token_subclass & EXPR_COMMA)
    emit(MSG_TRAILING_COMMA, last_list.line_no, last_list.col_no);
}

// Blank common is recorded under "%BLANK", at the position of the COMMON keyword.
static void blank_common(Token& stmt, const Token& list) {
  make_name_token(stmt, "%BLANK");
  decl_common_block(stmt, &list);
  if (grammar) trace_varlist("blank common", list);
}

static void labelled_common(const Token& block, const Token& list, Token& result) {
  decl_common_block(block, &list);
  if (grammar) trace_varlist("labeled common", list);
  result = list;
}

// ---- types ----
static void type_keyword(int16_t type) {
  unit.declared_type = type;
  lx.label_expected = 1;
}

// REAL*8 means DOUBLE PRECISION and COMPLEX*16 DOUBLE COMPLEX; every other length
// keeps the keyword's type.
static void type_length(const Token& length) {
  if (unit.declared_type == T_REAL && length.value.int_val == 8) unit.declared_type = T_DBLE;
  if (unit.declared_type == T_CPLX && length.value.int_val == 16) unit.declared_type = T_DCPX;
  nonstandard_at(length);
}

// The statement that ended in an error counts as executable and resynchronises the
// lexer modes that the broken statement may have left on.
static void error_statement(Token& result) {
  unit.stmt_executable = true;
  if (unit.order_state == ORDER_NONE) unit.order_state = ORDER_HEADER;
  lx.complex_ok = 0;
  lx.in_format = 0;
  lx.label_expected = 0;
  equivalence_in_progress = false;
  result.line_no = static_cast<uint32_t>(src.stmt_line);
  yyerrflag = 0;
  label_statement_kind(LS_LOST);
  // A header lost to a syntax error opened no unit: its name names none.
  if (unit.current_module == -1) finding_set_unit(DEFAULT_MAIN);
}

// The value of END is its label's when it has one.
static void end_statement(Token& result) {
  label_statement_kind(LS_END);
  label_statement_end(result.token_class == tok_label ? &result : nullptr, result);
  if (unit.current_module == -1) open_default_main(result);
  // Falling off the end of a function counts as a return.
  if (unit.prev_head != tok_RETURN) check_return(unit.current_module, result);
  end_module(&result);
  unit.no_path = false;
  unit.is_transfer = false;
  unit.prev_head = static_cast<int16_t>(lx.stmt_head);
}

[[gnu::always_inline]] inline bool statement_action(int rule, Token* rhs, Token& result) {
  switch (rule) {
    // ---- end of every statement ----
    case 5: /* statement: ordinary_statement */
      if (unit.current_module == -1) open_default_main(result);
      unit.prev_head = static_cast<int16_t>(lx.stmt_head);
      lx.label_expected = 0;
      break;
    case 6: /* statement: end_statement */
      end_statement(result);
      break;
    case 9: /* ordinary_statement: tok_label statement_body */
      if (unit.stmt_executable) unit.no_path = unit.is_transfer;
      label_statement_end(&rhs[0], rhs[1]);
      break;
    case 10: /* ordinary_statement: statement_body */
      label_statement_end(nullptr, rhs[0]);
      if (unit.stmt_executable) {
        if (unit.no_path) emit(MSG_NO_PATH, rhs[0].line_no, NO_COLUMN);
        unit.no_path = unit.is_transfer;
      }
      break;
    case 11: /* statement_body: header_statement */
      unit.exec_count = 0;
      unit.stmt_executable = false;
      label_statement_kind(LS_NONEXEC);
      break;
    case 12: /* statement_body: nonexecutable_statement */
      unit.stmt_executable = false;
      label_statement_default(LS_NONEXEC);
      break;
    case 13: /* statement_body: executable_statement */
      if ((rhs[0].token_subclass & EXPR_STMT_FUN) && unit.order_state <= ORDER_DATA) {
        unit.order_state = ORDER_DATA;  // a statement-function definition
        unit.stmt_executable = false;
        label_statement_kind(LS_NONEXEC);
      } else {
        count_executable();
        label_statement_default(LS_EXEC);
      }
      break;
    case 14: /* statement_body: control_statement */
      count_executable();
      break;
    case 15: /* statement_body: error EOS */
      error_statement(result);
      break;

    // ---- kinds of header ----
    case 16: /* header_statement: program_stmt */
      unit.module_kind = T_PROG;
      break;
    case 17: /* header_statement: function_stmt */
    case 18: /* header_statement: subroutine_stmt */
      unit.module_kind = T_SUBR;
      break;
    case 19: /* header_statement: block_data_stmt */
      // BLOCK DATA without a name declared nothing; it still needs an entry so that
      // the unit is not taken for a main program.
      if (unit.current_module == -1) {
        make_name_token(result, UNNAMED_BLOCK_DATA);
        declare_unit(T_DATA, result, nullptr);
      }
      unit.module_kind = T_DATA;
      break;

    case 23: /* include_line: tok_INCLUDE tok_string EOS */
      nonstandard_at(rhs[0]);
      begin_include(rhs[1].value.ptr_val, rhs[0].line_no);
      break;

    // ---- statement order of the nonexecutable statements ----
    case 24: /* nonexecutable_statement: entry_stmt */
      order_at_least(ORDER_IMPLICIT);
      unit.no_path = false;
      unit.is_transfer = false;
      break;
    case 25: /* nonexecutable_statement: format_stmt */
      order_at_least(ORDER_IMPLICIT);
      label_statement_kind(LS_FORMAT);
      break;
    case 26: /* nonexecutable_statement: parameter_stmt */
      order_checked(rhs[0], ORDER_SPEC, ORDER_IMPLICIT);
      break;
    case 27: /* nonexecutable_statement: implicit_stmt */
      order_checked(rhs[0], ORDER_IMPLICIT, ORDER_IMPLICIT);
      break;
    case 28: /* nonexecutable_statement: data_stmt */
      order_at_least(ORDER_DATA);
      break;
    case 29: /* nonexecutable_statement: dimension_stmt */
    case 30: /* nonexecutable_statement: equivalence_stmt */
    case 31: /* nonexecutable_statement: common_stmt */
    case 32: /* nonexecutable_statement: type_stmt */
    case 33: /* nonexecutable_statement: external_stmt */
    case 34: /* nonexecutable_statement: intrinsic_stmt */
    case 35: /* nonexecutable_statement: save_stmt */
      order_checked(rhs[0], ORDER_SPEC, ORDER_SPEC);
      break;

    // ---- transfers of control ----
    case 38: /* executable_statement: unconditional_goto */
    case 40: /* executable_statement: assigned_goto */
      unit.is_transfer = true;
      label_statement_kind(LS_GOTO);
      break;
    case 41: /* executable_statement: arithmetic_if_stmt */
      unit.is_transfer = true;
      label_statement_kind(LS_ARITH_IF);
      break;
    case 43: /* executable_statement: stop_stmt */
      unit.is_transfer = true;
      label_statement_kind(LS_STOP);
      break;
    case 57: /* executable_statement: return_stmt */
      unit.is_transfer = true;
      label_statement_kind(LS_RETURN);
      break;
    case 37: /* executable_statement: assign_stmt */
      unit.is_transfer = false;
      label_references_assigned();
      break;
    case 36: /* executable_statement: assignment_stmt */
    case 39: /* executable_statement: computed_goto */
    case 42: /* executable_statement: continue_stmt */
    case 44: /* executable_statement: pause_stmt */
    case 45: /* executable_statement: read_stmt */
    case 46: /* executable_statement: accept_stmt */
    case 47: /* executable_statement: write_stmt */
    case 48: /* executable_statement: print_stmt */
    case 49: /* executable_statement: type_io_stmt */
    case 50: /* executable_statement: rewind_stmt */
    case 51: /* executable_statement: backspace_stmt */
    case 52: /* executable_statement: endfile_stmt */
    case 53: /* executable_statement: open_stmt */
    case 54: /* executable_statement: close_stmt */
    case 55: /* executable_statement: inquire_stmt */
    case 56: /* executable_statement: call_stmt */
      unit.is_transfer = false;
      break;
    case 58: /* control_statement: logical_if_stmt */
      unit.is_transfer = false;
      label_statement_kind(LS_LOGICAL_IF);
      break;
    case 59: /* control_statement: block_if_stmt */
      unit.is_transfer = false;
      label_statement_kind(LS_BLOCK_IF);
      break;
    case 63: /* control_statement: do_stmt */
      unit.is_transfer = false;
      label_statement_kind(LS_DO);
      break;
    case 64: /* control_statement: end_do_stmt */
      unit.is_transfer = false;
      label_statement_kind(LS_END_DO);
      break;
    case 60: /* control_statement: else_if_stmt */
    case 61: /* control_statement: else_stmt */
    case 62: /* control_statement: end_if_stmt */
      // The start of another branch can always be reached.
      unit.is_transfer = false;
      unit.no_path = false;
      label_statement_kind(rule == 60 ? LS_ELSE_IF : rule == 61 ? LS_ELSE
                                                                : LS_END_IF);
      break;

    // ---- program unit headers ----
    // A header's keyword is reduced before its name is read, so that the tokenizer
    // names the unit of the messages with that name (lx.unit_name_next).
    case 65:                        /* program_start: (empty) */
      check_missing_end(&rhs[-1]);  // the PROGRAM keyword
      lx.unit_name_next = 1;
      break;
    case 66: /* program_stmt: tok_PROGRAM program_start symbolic_name EOS */
      declare_unit(T_PROG, rhs[2], nullptr);
      break;
    case 67: /* entry_stmt: tok_ENTRY symbolic_name EOS */
      entry_point(rhs[1], nullptr);
      break;
    case 68: /* entry_stmt: tok_ENTRY symbolic_name "(" dummy_args ")" EOS */
      entry_point(rhs[1], &rhs[3]);
      break;
    case 70: /* function_header: typed_function_start symbolic_name EOS */
      function_without_parens(unit.declared_type, rhs[1]);
      break;
    case 71: /* function_header: typed_function_start symbolic_name "(" dummy_args ")" EOS */
      function_with_dummies(unit.declared_type, rhs[1], rhs[3]);
      break;
    case 72: /* function_header: function_start symbolic_name EOS */
      function_without_parens(T_UNDF, rhs[1]);
      break;
    case 73: /* function_header: function_start symbolic_name "(" dummy_args ")" EOS */
      function_with_dummies(T_UNDF, rhs[1], rhs[3]);
      break;
    case 74: /* typed_function_start: type_spec tok_FUNCTION */
      check_missing_end(&rhs[1]);
      lx.unit_name_next = 1;
      break;
    case 75: /* function_start: tok_FUNCTION */
    case 82: /* subroutine_start: tok_SUBROUTINE */
    case 91: /* block_data_start: tok_BLOCK tok_DATA */
      check_missing_end(&rhs[0]);
      lx.unit_name_next = 1;
      break;
    case 80: /* subroutine_header: subroutine_start symbolic_name EOS */
      declare_unit(T_SUBR, rhs[1], nullptr);
      break;
    case 81: /* subroutine_header: subroutine_start symbolic_name "(" dummy_args ")" EOS */
      declare_unit(T_SUBR, rhs[1], &rhs[3]);
      if (grammar) trace_arglist("subroutine stmt", rhs[3]);
      break;
    case 90: /* block_data_stmt: block_data_start symbolic_name EOS */
      declare_unit(T_DATA, rhs[1], nullptr);
      break;

    // ---- EQUIVALENCE ----
    case 102: /* equivalence_begin: (empty) */
      equivalence_in_progress = true;
      break;
    case 103: /* equivalence_stmt: tok_EQUIVALENCE equivalence_begin equivalence_set_list EOS */
      equivalence_in_progress = false;
      break;
    case 106: /* equivalence_list: equivalence_item "," equivalence_item */
    case 107: /* equivalence_list: equivalence_list "," equivalence_item */
      // The list's value stays its first item, with which every other is paired.
      decl_equivalence(rhs[0], rhs[2]);
      break;
    case 108: /* equivalence_item: symbolic_name */
    case 109: /* equivalence_item: equiv_element */
    case 110: /* equivalence_item: equiv_substring */
      ensure_local(rhs[0]);
      break;

    // ---- COMMON ----
    case 114: /* common_stmt: tok_COMMON common_var_list EOS */
      blank_common(result, rhs[1]);
      check_trailing_comma(rhs[1]);
      break;
    case 115: /* common_stmt: tok_COMMON common_block_list EOS */
      check_trailing_comma(rhs[1]);
      break;
    case 116: /* common_stmt: tok_COMMON common_var_list common_block_list EOS */
      blank_common(result, rhs[1]);
      check_trailing_comma(rhs[2]);
      break;
    case 117: /* common_block_list: common_block */
      result = rhs[0];
      break;
    case 118: /* common_block_list: common_block_list common_block */
      result = rhs[1];
      break;
    case 119: /* common_block: common_block_name common_var_list */
      labelled_common(rhs[0], rhs[1], result);
      break;
    case 120: /* common_block_name: "/" symbolic_name "/" */
      result = rhs[1];
      break;
    case 121: /* common_block_name: "/" "/" */
    case 122: /* common_block_name: tok_concatenate */
      make_name_token(result, "%BLANK");
      break;
    case 123: /* common_var_list: common_item */
      common_first_item(rhs[0], result);
      break;
    case 124: /* common_var_list: common_var_list common_item */
      common_next_item(rhs[0], rhs[1], result);
      break;
    case 125: /* common_item: common_var */
      result.token_subclass &= ~EXPR_COMMA;
      break;
    case 126: /* common_item: common_var "," */
      result.token_subclass |= EXPR_COMMA;
      break;
    case 127: /* common_var: symbolic_name */
    case 128: /* common_var: array_declarator */
      common_variable(rhs[0], result);
      break;

    // ---- type keywords and type statements ----
    case 134: /* nonchar_type_spec: type_keyword "*" unsigned_int */
      type_length(rhs[2]);
      break;
    case 136: /* type_keyword: tok_INTEGER */
      type_keyword(T_INTG);
      break;
    case 137: /* type_keyword: tok_REAL */
      type_keyword(T_REAL);
      break;
    case 138: /* type_keyword: tok_COMPLEX */
      type_keyword(T_CPLX);
      break;
    case 139: /* type_keyword: tok_LOGICAL */
      type_keyword(T_LOGL);
      break;
    case 140: /* double_precision: tok_DOUBLE tok_PRECISION */
      unit.declared_type = T_DBLE;
      break;
    case 415: /* double_complex: tok_DOUBLE tok_COMPLEX */
      unit.declared_type = T_DCPX;
      nonstandard_at(rhs[0]);
      break;
    case 141: /* character_keyword: tok_CHARACTER */
      type_keyword(T_CHAR);
      break;
    case 142: /* character_with_len: character_keyword "*" char_length */
      unit.declared_type = T_CHAR;
      break;
    case 145: /* nonchar_decl_item: symbolic_name */
    case 146: /* nonchar_decl_item: array_declarator */
    case 149: /* char_decl_item: symbolic_name */
    case 150: /* char_decl_item: symbolic_name "*" char_length */
    case 151: /* char_decl_item: array_declarator */
    case 152: /* char_decl_item: array_declarator "*" char_length */
      decl_type(rhs[0], unit.declared_type);
      break;

    // ---- IMPLICIT ----
    case 153: /* implicit_keyword: tok_IMPLICIT */
      lx.in_implicit = 1;
      break;
    case 154: /* implicit_stmt: implicit_keyword implicit_spec_list EOS */
      implicit_with_specs(rhs[0]);
      break;
    case 155: /* implicit_stmt: implicit_keyword tok_identifier EOS */
      implicit_single_name(rhs[0], rhs[1]);
      break;
    case 157:              /* implicit_spec_sep: (empty) */
      lx.initialflag = 1;  // so that the next type keyword is recognised
      break;
    case 159: /* letters_begin: (empty) */
      lx.implicit_letters = 1;
      break;
    case 160: /* implicit_spec: type_spec "(" letters_begin letter_range_list ")" */
      lx.implicit_letters = 0;
      break;
    case 163: /* letter_range: tok_letter */
      set_implicit_range(unit.declared_type, rhs[0].token_subclass, rhs[0].token_subclass);
      break;
    case 164: /* letter_range: tok_letter "-" tok_letter */
      if (!set_implicit_range(unit.declared_type, rhs[0].token_subclass, rhs[2].token_subclass))
        yyerror(MSG_IMPLICIT_RANGE);
      break;

    // ---- other declaration statements ----
    case 172: /* parameter_assign: symbolic_name param_value_begin "=" parameter_value */
      decl_parameter(rhs[0], rhs[3]);
      lx.complex_ok = 0;
      break;
    case 174: /* external_name_list: symbolic_name */
      decl_external(rhs[0]);
      break;
    case 175: /* external_name_list: external_name_list "," symbolic_name */
      decl_external(rhs[2]);
      break;
    case 177: /* intrinsic_name_list: symbolic_name */
      decl_intrinsic(rhs[0]);
      break;
    case 178: /* intrinsic_name_list: intrinsic_name_list "," symbolic_name */
      decl_intrinsic(rhs[2]);
      break;
    case 183: /* save_item: symbolic_name */
      ensure_local(rhs[0]);
      break;
    case 184: /* save_item: "/" symbolic_name "/" */
      decl_common_block(rhs[1], nullptr);
      break;

    // ---- executable statements ----
    case 213: /* assignment_stmt: lvalue "=" assign_rhs_begin expression assign_rhs_end EOS */
      // A statement function defined among the declarations: the uses recorded
      // while its definition was read are not uses before set.
      if ((rhs[0].token_subclass & EXPR_STMT_FUN) && unit.order_state <= ORDER_DATA)
        forget_use_before_set(rhs[0]);
      break;
    case 217: /* assign_stmt: tok_ASSIGN label_mode_on label_ref tok_TO variable_name EOS */
      note_assign_target(rhs[4]);
      break;
    case 221: /* assigned_goto: goto_keyword symbolic_name EOS */
    case 222: /* assigned_goto: goto_keyword symbolic_name "(" label_ref_list ")" EOS */
    case 223: /* assigned_goto: goto_keyword symbolic_name "," "(" label_ref_list ")" EOS */
      note_goto_var(rhs[1]);
      break;
    case 232: /* if_clause: tok_IF "(" if_cond_begin expression ")" */
      condition_closed(rhs[3]);
      break;
    case 235:                     /* elseif_cond_end: (empty) */
      condition_closed(rhs[-2]);  // below the ")" lies the condition
      break;
    case 240: /* do_stmt: do_head variable_name "=" do_range EOS */
      note_set(rhs[1]);
      note_use(rhs[1]);
      break;
    case 242: /* do_stmt: do_head tok_WHILE "(" while_cond_begin expression ")" EOS */
      note_condition(rhs[4]);
      lx.complex_ok = 0;
      break;
    case 244: /* do_stmt: tok_DOWHILE "(" dowhile_cond_begin expression ")" EOS */
      note_condition(rhs[3]);
      lx.complex_ok = 0;
      nonstandard_at(rhs[0]);
      break;
    case 247: /* do_head: tok_DO label_mode_on */
      nonstandard_at(rhs[0]);
      lx.label_expected = 0;
      break;
    case 250: /* end_do_stmt: tok_END tok_DO EOS */
      nonstandard_at(rhs[1]);
      break;
    case 251: /* end_do_stmt: tok_ENDDO EOS */
    case 271: /* accept_stmt: tok_ACCEPT format_id EOS */
    case 272: /* accept_stmt: tok_ACCEPT format_id "," io_list EOS */
    case 277: /* type_io_stmt: tok_TYPE format_id EOS */
    case 280: /* type_io_stmt: tok_TYPE format_id "," type_list_begin io_list type_list_end EOS */
      nonstandard_at(rhs[0]);
      break;

    // ---- FORMAT ----
    case 314: /* format_begin: (empty) */
      lx.in_format = 1;
      break;
    case 315: /* format_stmt: tok_FORMAT format_begin "(" format_spec_list ")" EOS */
      lx.in_format = 0;
      break;
    case 330: /* format_literal_item: dollar_descriptor */
      nonstandard_at(rhs[0]);
      break;

    // ---- RETURN ----
    case 346: /* return_stmt: tok_RETURN EOS */
    case 347: /* return_stmt: tok_RETURN integer_expr EOS */
      check_return(unit.current_module, rhs[0]);
      break;

    default:
      return false;
  }
  return true;
}
