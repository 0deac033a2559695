// The actions of the expression, operand, list and I/O productions: expression
// values and their checks, argument, dummy and subscript lists, array declarators,
// control lists and I/O lists, DATA and PARAMETER values, and the lexer's
// complex-constant and label modes.
//
// A marker production has no right side; its action reaches the symbols already
// parsed before it through negative offsets: rhs[-1] is the symbol just before the
// marker, rhs[-2] the one before that, and so on.
//
// Included by the engine only (parser/actions.h says why), so that what is static
// here belongs to the engine's translation unit.
#pragma once
#include "parser/expr_actions.h"

#include <cstdio>
#include <cstring>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "lexer/tokenizer.h"
#include "parser/actions.h"
#include "parser/stmt_actions.h"
#include "base/terminals.h"
#include "parser/units.h"
#include "symtab/declarations.h"
#include "symtab/io_control.h"
#include "symtab/labels.h"
#include "symtab/symtab.h"
#include "typing/typing.h"

// ---- expression-level parser variables ----
static bool unit_positional = false;  // the I/O statement's first control item has no keyword

static bool names_symbol(const Token& t) { return (t.token_subclass & EXPR_NAME) != 0; }
static int value_type(const Token& t) { return type_of_byte(t.token_class); }

// Notes a value as used when it names a symbol (bit EXPR_NAME); others are left alone.
static void note_use_if_name(const Token& value) {
  if (names_symbol(value)) note_use(value);
}

static void print_expr_trace(const Token& value) {
  fprintf(output_stream, "\nexpr: class=0x%x subclass=0x%x",
          static_cast<unsigned>(static_cast<uint16_t>(value.token_class)),
          static_cast<unsigned>(static_cast<uint16_t>(value.token_subclass)));
}

// ---- lists ----
static void empty_list(Token& result) {
  result.token_class = 0;
  result.token_subclass = 0;
  result.next_in_list = nullptr;
}

// A list of one: the list value keeps the item's position.
static void list_of_one(const Token& item, Token& result) {
  result = item;
  result.next_in_list = push_list_token(nullptr, item);
}

static void list_append(const Token& list, const Token& item, Token& result) {
  Token* first = push_list_token(list.next_in_list, item);
  result = list;
  result.next_in_list = first;
}

static void make_label_value(Token& result) {
  result.token_class = static_cast<int16_t>(make_type_byte(C_LABEL, T_LABL));
  result.token_subclass = 0;
}

// ---- constants ----
static void constant_value(Token& result, int type, int16_t flags) {
  result.token_class = static_cast<int16_t>(type);
  result.token_subclass = flags;
}

static void trace_constant_text(const Token& constant) {
  if (grammar) {
    const char* text = constant.value.ptr_val;
    fprintf(output_stream, "\nproduction: S%s", text != nullptr ? text : "");
  }
}

// ---- subscripted names ----
// An empty list has no position of its own: it takes the name's.
static void place_empty_list(const Token& name, Token& list) {
  if (list.next_in_list == nullptr) {
    list.line_no = name.line_no;
    list.col_no = name.col_no;
  }
}

static void array_element(const Token& name, const Token& list, const char* label,
                          Token& result) {
  check_subscript_count(name, &list);
  if (grammar) trace_arglist(label, list);
  result.token_subclass &= ~EXPR_ARRAY;
}

static void subscripted_ref(const Token& name, Token& list, Token& result) {
  place_empty_list(name, list);
  if (name.token_subclass & EXPR_ARRAY) {
    array_element(name, list, "array", result);
    return;
  }
  note_func_ref(name, &list);
  type_func_result(name, list, result);
  if (grammar) trace_arglist("function", list);
}

static void subscripted_lvalue(const Token& name, Token& list, Token& result) {
  place_empty_list(name, list);
  if (name.token_subclass & EXPR_ARRAY) {
    array_element(name, list, "array lvalue", result);
    return;
  }
  // Not an array: the statement defines a statement function.
  if (unit.order_state > ORDER_DATA) emit(MSG_STMT_FUN_ORDER, name.line_no, NO_COLUMN);
  decl_stmt_fun(name, &list);
  type_name_primary(name, result);
  if (grammar) trace_arglist("stmt function", list);
}

static void expr_list_item(const Token& item) {
  if (names_symbol(item)) note_func_arg(item);
}

// ---- expressions in positions that require a kind ----
static void integer_expr(const Token& e) {
  note_use_if_name(e);
  if (value_type(e) != T_INTG) emit(MSG_EXPR_INTEGER, e.line_no, e.col_no);
}

static void do_bound(const Token& e) {
  note_use_if_name(e);
  int t = value_type(e);
  if (t != T_INTG && t != T_REAL && t != T_DBLE)
    emit(MSG_EXPR_NUMERIC, e.line_no, e.col_no);
}

static void int_const_expr(const Token& e) {
  note_use_if_name(e);
  if ((e.token_subclass & EXPR_CONST) == 0)
    emit(MSG_CONSTANT_EXPECTED, e.line_no, e.col_no);
  else if (value_type(e) != T_INTG)
    emit(MSG_INTEGER_EXPR_EXPECTED, e.line_no, e.col_no);
}

// The bound's value goes into int_val, so the value no longer names a symbol.
static void dim_bound(Token& result) {
  note_use_if_name(result);
  int16_t bound = 0;
  if (value_type(result) != T_INTG)
    emit(MSG_INTEGER_DIMENSION, result.line_no, result.col_no);
  else if (result.token_subclass & EXPR_CONST)
    bound = const_int_value(result);
  result.value.int_val = bound;
  result.token_subclass &= ~EXPR_NAME;
}

// Arithmetic (double complex included), character or logical.
static bool is_parameter_kind(int t) { return (t >= T_INTG && t <= T_CHAR) || t == T_DCPX; }

static void parameter_value(const Token& e) {
  int t = value_type(e);
  if ((e.token_subclass & EXPR_CONST) == 0)
    emit(MSG_CONSTANT_EXPECTED, e.line_no, e.col_no);
  else if (!is_parameter_kind(t))
    emit(MSG_EXPR_KIND, e.line_no, e.col_no);
}

// ---- array declarators ----
// Extents and the product of extents are 16-bit, kept modulo 65536. The product is
// also carried at full width (up to what the 28-bit count of a shape holds), so that
// arrays of more than 65535 elements keep their true size.
static int16_t wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
constexpr uint64_t MAX_ELEMENT_COUNT = (uint64_t{1} << 28) - 1;

// result may be extent itself.
static void first_dimension(const Token& extent, Token& result) {
  uint32_t count = static_cast<uint16_t>(extent.token_subclass);
  result.token_class = 1;
  result.value.count_val = count;
}

// result may be list itself: a copy is read.
static void more_dimensions(const Token& list_in, const Token& extent, Token& result) {
  const Token list = list_in;
  result.token_class = static_cast<int16_t>(list.token_class + 1);
  // Unsigned, so that two large extents wrap instead of overflowing a signed product.
  uint32_t product = uint32_t{static_cast<uint16_t>(list.token_subclass)} *
                     static_cast<uint16_t>(extent.token_subclass);
  result.token_subclass = static_cast<int16_t>(static_cast<uint16_t>(product));
  uint64_t count = uint64_t{list.value.count_val} * static_cast<uint16_t>(extent.token_subclass);
  result.value.count_val = static_cast<uint32_t>(count < MAX_ELEMENT_COUNT ? count : MAX_ELEMENT_COUNT);
}

// ---- I/O ----
// An integer literal where a label may stand: FMT=10, ERR=20, READ (5, 10), PRINT 10.
static bool is_label_literal(const Token& value) {
  return value.token_class == T_INTG && (value.token_subclass & EXPR_LITERAL);
}

static void keyword_label(const Token& keyword, const Token& value) {
  if (control_item_count == 0) unit_positional = false;
  if (!is_label_literal(value)) return;
  const char* name = slot_name(keyword.value.int_val);
  if (std::strcmp(name, "FMT") == 0)
    label_io_reference(value, LU_FORMAT);
  else if (std::strcmp(name, "ERR") == 0 || std::strcmp(name, "END") == 0)
    label_io_reference(value, LU_BRANCH);
}

// In READ and WRITE, an item without a keyword after a unit without one is the format.
static void positional_label(const Token& item) {
  if (control_item_count == 0) unit_positional = true;
  else if (control_item_count == 1 && unit_positional && is_label_literal(item) &&
           (lx.stmt_head == tok_READ || lx.stmt_head == tok_WRITE))
    label_io_reference(item, LU_FORMAT);
}

static void positional_control_item(const Token& item) {
  if (item.token_class == '*') return;
  // The first item of a WRITE naming a CHARACTER variable is an internal file.
  if (lx.stmt_head == tok_WRITE && control_item_count == 0 && names_symbol(item) &&
      value_type(item) == T_CHAR)
    note_set(item);
  note_use_if_name(item);
}

static void io_list_item(const Token& item) {
  if (!names_symbol(item)) return;
  if (lx.stmt_head == tok_READ || lx.stmt_head == tok_ACCEPT) note_set(item);
  else note_use(item);
}

static void binary_operator(Token* rhs, Token& result) {
  type_binary(rhs[0], rhs[1], rhs[2], result);
}

// Division by a divisor that is not constant may divide by zero at run time.
static void divide_operator(Token* rhs, Token& result) {
  type_binary(rhs[0], rhs[1], rhs[2], result);
  if (division && (rhs[2].token_subclass & EXPR_CONST) == 0)
    emit(MSG_POSSIBLE_DIVISION, rhs[1].line_no, rhs[1].col_no);
}

[[gnu::always_inline]] inline bool expression_action(int rule, Token* rhs, Token& result) {
  switch (rule) {
    // ---- dummy-argument lists ----
    case 83: /* dummy_args: (empty) */
      empty_list(result);
      break;
    case 85: /* dummy_arg_list: dummy_arg */
      list_of_one(rhs[0], result);
      break;
    case 86: /* dummy_arg_list: dummy_arg_list "," dummy_arg */
      list_append(rhs[0], rhs[2], result);
      break;
    case 87: /* dummy_arg: symbolic_name */
      decl_dummy(rhs[0]);
      type_name_primary(rhs[0], result);
      break;
    case 88: /* dummy_arg: "*" */
      make_label_value(result);
      break;

    // ---- array declarators ----
    case 95: /* array_declarator: symbolic_name "(" dim_spec_list ")" */
      decl_dims(rhs[0], rhs[2]);
      break;
    case 96: /* dim_spec_list: dim_spec */
      first_dimension(rhs[0], result);
      break;
    case 97: /* dim_spec_list: dim_spec_list "," dim_spec */
      more_dimensions(rhs[0], rhs[2], result);
      break;
    case 98: /* dim_spec: dim_bound */
      result.token_subclass = rhs[0].value.int_val;
      break;
    case 99: /* dim_spec: dim_bound ":" dim_bound */
      result.token_subclass = wrap16(int32_t{rhs[2].value.int_val} - rhs[0].value.int_val + 1);
      break;
    case 100: /* dim_spec: "*" */
    case 101: /* dim_spec: dim_bound ":" "*" */
      result.token_subclass = 0;
      break;

    // ---- PARAMETER and DATA ----
    case 171: /* param_value_begin: (empty) */
      lx.complex_ok = 1;
      break;
    case 189: /* data_values_begin: (empty) */
      lx.complex_ok = 1;
      break;
    case 190: /* data_values_end: (empty) */
      lx.complex_ok = 0;
      break;
    case 194: /* data_target: lvalue */
      note_set(rhs[0]);
      break;
    case 201: /* repeat_count: symbolic_name */
    case 203: /* data_constant: symbolic_name */
      note_param_use(rhs[0]);
      break;
    case 204: /* data_implied_do: "(" data_do_object_list symbolic_name "=" data_do_range ")" */
      note_implied_do_var(rhs[2]);
      break;
    case 209: /* data_do_object: subscripted_lvalue */
      note_set(rhs[0]);
      break;

    // ---- assignment ----
    case 211: /* assign_rhs_begin: (empty) */
      lx.complex_ok = 1;
      break;
    case 212:                                      /* assign_rhs_end: (empty) */
      type_assignment(rhs[-4], rhs[-3], rhs[-1]);  // lvalue "=" assign_rhs_begin expression
      lx.complex_ok = 0;
      break;

    // ---- conditions of IF, ELSE IF, DO WHILE, DOWHILE ----
    case 231: /* if_cond_begin: (empty) */
    case 234: /* elseif_cond_begin: (empty) */
    case 241: /* while_cond_begin: (empty) */
    case 243: /* dowhile_cond_begin: (empty) */
      lx.complex_ok = 1;
      break;

    // ---- STOP, PAUSE ----
    case 257: /* stop_code: symbolic_name */
      note_use(rhs[0]);
      break;

    // ---- WRITE, READ, PRINT, TYPE ----
    case 259: /* write_end: (empty) */
    case 261: /* write_list_end: (empty) */
      lx.complex_ok = 0;
      break;
    case 263: /* write_control_begin: (empty) */
      control_item_count = 0;
      break;
    case 264: /* write_head: tok_WRITE write_control_begin "(" control_list ")" */
      lx.complex_ok = 1;
      break;
    case 270: /* read_keyword: tok_READ */
      control_item_count = 0;
      break;
    case 274: /* print_list_begin: (empty) */
    case 278: /* type_list_begin: (empty) */
      lx.complex_ok = 1;
      break;
    case 275: /* print_list_end: (empty) */
    case 279: /* type_list_end: (empty) */
      lx.complex_ok = 0;
      break;

    // ---- control lists ----
    case 281: /* control_list: control_item */
    case 282: /* control_list: control_list "," control_item */
      control_item_count++;
      break;
    case 283: /* control_item: symbolic_name "=" control_value */
      check_io_item(rhs[0], rhs[2], lx.stmt_head);
      keyword_label(rhs[0], rhs[2]);
      break;
    case 284: /* control_item: control_value */
      positional_control_item(rhs[0]);
      positional_label(rhs[0]);
      break;
    case 285: /* open_control_list: control_value */
      positional_control_item(rhs[0]);
      control_item_count++;
      break;
    case 286: /* open_control_list: symbolic_name "=" control_value */
      check_io_item(rhs[0], rhs[2], lx.stmt_head);
      keyword_label(rhs[0], rhs[2]);
      control_item_count++;
      break;
    case 287: /* open_control_list: open_control_list "," open_control_item */
      control_item_count++;
      break;
    case 288: /* open_control_item: symbolic_name "=" control_value */
      check_io_item(rhs[0], rhs[2], lx.stmt_head);
      keyword_label(rhs[0], rhs[2]);
      break;
    case 289: /* open_control_item: symbolic_name */
      bad_io_item(rhs[0]);
      break;

    // ---- I/O lists ----
    case 292: /* io_item: expression */
      io_list_item(rhs[0]);
      break;
    case 294: /* io_implied_do: "(" io_list "," variable_name "=" do_range ")" */
      note_implied_do_var(rhs[3]);
      break;
    case 295: /* open_begin: (empty) */
    case 297: /* close_begin: (empty) */
    case 299: /* inquire_begin: (empty) */
      control_item_count = 0;
      break;
    // A unit given without parentheses is used as a unit given in a control list is.
    case 301: /* backspace_stmt: backspace_keyword control_value EOS */
    case 304: /* endfile_stmt: endfile_keyword control_value EOS */
    case 307: /* rewind_stmt: rewind_keyword control_value EOS */
      note_use_if_name(rhs[1]);
      break;
    case 303: /* backspace_keyword: tok_BACKSPACE */
    case 306: /* endfile_keyword: tok_ENDFILE */
    case 309: /* rewind_keyword: tok_REWIND */
      control_item_count = 0;
      break;
    case 312: /* format_id: concat_expr */
      note_use_if_name(rhs[0]);
      if (is_label_literal(rhs[0])) label_io_reference(rhs[0], LU_FORMAT);
      break;

    // ---- CALL ----
    case 335:                       /* call_noargs_end: (empty) */
      note_call(rhs[-1], nullptr);  // call_head
      lx.complex_ok = 0;
      break;
    case 337:                       /* call_emptyargs_end: (empty) */
      note_call(rhs[-3], nullptr);  // call_head "(" ")"
      lx.complex_ok = 0;
      break;
    case 339:                        /* call_args_end: (empty) */
      note_call(rhs[-4], &rhs[-2]);  // call_head "(" actual_arg_list ")"
      if (grammar) trace_arglist("call stmt", rhs[-2]);
      lx.complex_ok = 0;
      break;
    case 341: /* call_head: tok_CALL symbolic_name */
      lx.complex_ok = 1;
      result = rhs[1];
      break;
    case 342: /* actual_arg_list: expression */
      if (names_symbol(rhs[0])) {
        note_passed_name(rhs[0]);
        note_use(rhs[0]);
      }
      list_of_one(rhs[0], result);
      break;
    case 343: /* actual_arg_list: "*" label_mode_on label_ref */
      list_of_one(rhs[2], result);
      break;
    case 344: /* actual_arg_list: actual_arg_list "," expression */
      if (names_symbol(rhs[2])) {
        note_passed_name(rhs[2]);
        note_use(rhs[2]);
      }
      list_append(rhs[0], rhs[2], result);
      break;
    case 345: /* actual_arg_list: actual_arg_list "," "*" label_mode_on label_ref */
      list_append(rhs[0], rhs[4], result);
      break;

    // ---- expressions ----
    case 348: /* parameter_value: expression */
      parameter_value(rhs[0]);
      break;
    case 349: /* expression: eqv_expr */
      if (grammar) print_expr_trace(result);
      break;
    case 351: /* eqv_expr: expression tok_EQV or_expr */
    case 352: /* eqv_expr: expression tok_NEQV or_expr */
    case 354: /* or_expr: or_expr tok_OR and_expr */
    case 356: /* and_expr: and_expr tok_AND not_expr */
    case 360: /* relational_expr: relational_expr tok_relational relational_expr */
    case 364: /* arith_expr: arith_expr "+" term */
    case 365: /* arith_expr: arith_expr "-" term */
    case 368: /* term: term "*" factor */
    case 370: /* factor: concat_expr tok_exponent factor */
    case 372: /* concat_expr: concat_expr tok_concatenate primary */
      binary_operator(rhs, result);
      break;
    case 367: /* term: term "/" factor */
      divide_operator(rhs, result);
      break;
    case 358: /* not_expr: tok_NOT relational_expr */
    case 362: /* arith_expr: "-" term */
    case 363: /* arith_expr: "+" term */
      type_unary(rhs[0], rhs[1], result);
      break;

    // ---- primaries ----
    case 373: /* primary: variable_name */
      if (grammar) fprintf(output_stream, "\nproduction: S%s", slot_name(rhs[0].value.int_val));
      break;
    case 376: /* primary: numeric_constant */
      result.token_subclass |= EXPR_CONST | EXPR_LITERAL;
      break;
    case 377: /* primary: tok_string */
      constant_value(result, T_CHAR, EXPR_CONST);
      trace_constant_text(rhs[0]);
      break;
    case 378: /* primary: tok_hollerith */
      constant_value(result, T_HOLL, EXPR_CONST);
      if (portability)
        emit(MSG_HOLLERITH, rhs[0].line_no, rhs[0].col_no);
      trace_constant_text(rhs[0]);
      break;
    case 379: /* primary: tok_logical_const */
      constant_value(result, T_LOGL, EXPR_CONST);
      trace_constant_text(rhs[0]);
      break;
    case 380: /* primary: "(" expression ")" */
      result = rhs[1];
      break;
    case 381: /* numeric_constant: tok_integer_const */
      constant_value(result, T_INTG, 0);
      break;
    case 382: /* numeric_constant: tok_real_const */
      constant_value(result, T_REAL, 0);
      break;
    case 383: /* numeric_constant: tok_double_const */
      constant_value(result, T_DBLE, 0);
      break;
    case 384: /* numeric_constant: tok_complex_const */
      constant_value(result, rhs[0].token_subclass == COMPLEX_DOUBLE_PARTS ? T_DCPX : T_CPLX, 0);
      break;

    // ---- positions requiring a kind of expression ----
    case 385: /* integer_expr: arith_expr */
      integer_expr(rhs[0]);
      break;
    case 386: /* do_bound: arith_expr */
      do_bound(rhs[0]);
      break;
    case 387: /* int_const_expr: arith_expr */
      int_const_expr(rhs[0]);
      break;
    case 388: /* dim_bound: arith_expr */
      dim_bound(result);
      break;

    // ---- subscripted names ----
    case 389: /* subscripted_lvalue: variable_name "(" expr_list_opt ")" */
      subscripted_lvalue(rhs[0], rhs[2], result);
      break;
    case 390: /* subscripted_ref: variable_name "(" expr_list_opt ")" */
      subscripted_ref(rhs[0], rhs[2], result);
      break;
    case 391: /* expr_list_opt: (empty) */
      empty_list(result);
      break;
    case 393: /* expr_list: expression */
      expr_list_item(rhs[0]);
      list_of_one(rhs[0], result);
      break;
    case 394: /* expr_list: expr_list "," expression */
      expr_list_item(rhs[2]);
      list_append(rhs[0], rhs[2], result);
      break;
    case 400: /* substring_spec: "(" arith_expr ":" ")" */
      note_use_if_name(rhs[1]);
      break;
    case 401: /* substring_spec: "(" ":" arith_expr ")" */
      note_use_if_name(rhs[2]);
      break;
    case 402: /* substring_spec: "(" arith_expr ":" arith_expr ")" */
      note_use_if_name(rhs[1]);
      note_use_if_name(rhs[3]);
      break;
    case 403: /* variable_name: symbolic_name */
      ensure_local(rhs[0]);
      type_name_primary(rhs[0], result);
      break;

    // ---- labels ----
    case 412: /* label_mode_on: (empty) */
      lx.label_expected = 1;
      break;
    case 413: /* label_ref: tok_integer_const */
      lx.label_expected = 0;
      make_label_value(result);
      label_reference(rhs[0]);
      break;

    default:
      return false;
  }
  return true;
}
