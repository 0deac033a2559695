// Expression typing: the three type tables and the typing of operators, primaries,
// function references and assignments. Folding of constant integer operations is in
// folding.cpp.
#include "typing/typing.h"

#include <cstdio>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/options.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/intrinsics.h"
#include "symtab/symtab.h"

// ---- type tables ----
// Rows: left operand (or assignment target); columns: right operand (or value).
// Order of both: undf intg real dble cplx logl char holl dcpx (type_table_index).
// Double complex (code 14) combines with every numeric type into double complex.
constexpr int8_t Z = T_DCPX;

// Arithmetic operators + - * / ** and the unary signs (which use the diagonal).
const int8_t arith_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE] = {
    /*        undf intg real dble cplx logl char holl dcpx */
    /* undf */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* intg */ {0, 1, 2, 3, 4, 0, 0, 0, Z},
    /* real */ {0, 2, 2, 3, 4, 0, 0, 0, Z},
    /* dble */ {0, 3, 3, 3, 0, 0, 0, 0, Z},
    /* cplx */ {0, 4, 4, 0, 4, 0, 0, 0, Z},
    /* logl */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* char */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* holl */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* dcpx */ {0, Z, Z, Z, Z, 0, 0, 0, Z},
};

// Relational operators .EQ. .NE. .LT. .LE. .GT. .GE. (an ordering comparison of a
// double complex operand is refused before the table is read).
const int8_t rel_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE] = {
    /*        undf intg real dble cplx logl char holl dcpx */
    /* undf */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* intg */ {0, 5, 5, 5, 5, 0, 0, -5, 5},
    /* real */ {0, 5, 5, 5, 5, 0, 0, 0, 5},
    /* dble */ {0, 5, 5, 5, 0, 0, 0, 0, 5},
    /* cplx */ {0, 5, 5, 0, 5, 0, 0, 0, 5},
    /* logl */ {0, 0, 0, 0, 0, -5, 0, -5, 0},
    /* char */ {0, 0, 0, 0, 0, 0, 5, 0, 0},
    /* holl */ {0, -5, 0, 0, 0, -5, 0, -5, 0},
    /* dcpx */ {0, 5, 5, 5, 5, 0, 0, 0, 5},
};

// Assignment: target type down, value type across.
const int8_t assign_type_table[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE] = {
    /*        undf intg real dble cplx logl char holl dcpx */
    /* undf */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* intg */ {0, 1, 1, 1, 1, 0, 0, -1, 1},
    /* real */ {0, 2, 2, 2, 2, 0, 0, 0, 2},
    /* dble */ {0, 3, 3, 3, 3, 0, 0, 0, 3},
    /* cplx */ {0, 4, 4, 4, 4, 0, 0, 0, 4},
    /* logl */ {0, 0, 0, 0, 0, 5, 0, -5, 0},
    /* char */ {0, 0, 0, 0, 0, 0, 6, 0, 0},
    /* holl */ {0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* dcpx */ {0, Z, Z, Z, Z, 0, 0, 0, Z},
};

// The entry of table for the type codes l and r (both computational).
static int table_entry(const int8_t (&table)[TYPE_TABLE_SIZE][TYPE_TABLE_SIZE], int l, int r) {
  return table[type_table_index(l)][type_table_index(r)];
}

// The subclass of a tok_relational operator: 0 .EQ., 1 .NE., then the orderings
// .LE. .LT. .GE. .GT.
constexpr int16_t REL_FIRST_ORDERING = 2;

static int value_type(const Token& t) { return t.token_class & 0xF; }
static bool has(const Token& t, int16_t bit) { return (t.token_subclass & bit) != 0; }
static bool is_real_kind(int type) {
  return type == T_REAL || type == T_DBLE || type == T_CPLX || type == T_DCPX;
}

// The fixed rule of .AND. .OR. .EQV. .NEQV. (and of .NOT. with l == r).
static int logical_op_type(int l, int r) {
  if (l == T_LOGL && r == T_LOGL) return T_LOGL;
  if (l == T_INTG && r == T_INTG) return -T_INTG;  // bitwise use of integers: an extension
  return 0;
}

// The type of a binary operation by its operator: the raw table result (possibly
// negative), or the left type after an unknown operator has been reported.
static int binary_table_type(const Token& op, int l, int r) {
  switch (op.token_class) {
    case '+':
    case '-':
    case '*':
    case '/':
    case tok_exponent:
      return table_entry(arith_type_table, l, r);
    case tok_relational:
      // Double complex values are equal or not, but not ordered.
      if (op.token_subclass >= REL_FIRST_ORDERING && (l == T_DCPX || r == T_DCPX)) return 0;
      return table_entry(rel_type_table, l, r);
    case tok_AND:
    case tok_OR:
    case tok_EQV:
    case tok_NEQV:
      return logical_op_type(l, r);
    case tok_concatenate:
      return (l == T_CHAR && r == T_CHAR) ? T_CHAR : 0;
    default:
      emit(MSG_OPERATOR_UNKNOWN, op.line_no, op.col_no);
      return l;
  }
}

// The integer-quotient warnings of a binary operation.
static void check_int_quotient(const Token& left, const Token& op, const Token& right,
                               int l, int r, Token& result) {
  if (!has(left, EXPR_INT_QUOTIENT) && !has(right, EXPR_INT_QUOTIENT)) return;
  int t = value_type(result);
  // A comparison: the type compared in (a LOGICAL result means both types are computational).
  if (t == T_LOGL) t = table_entry(arith_type_table, l, r);
  if (op.token_class == tok_exponent && has(right, EXPR_INT_QUOTIENT)) {
    emit(MSG_QUOTIENT_EXPONENT, op.line_no, op.col_no);
    if (!has(left, EXPR_INT_QUOTIENT)) result.token_subclass &= ~EXPR_INT_QUOTIENT;
  } else if (is_real_kind(t)) {
    emit(MSG_QUOTIENT_REAL, op.line_no, op.col_no);
  }
}

void type_binary(const Token& left_in, const Token& op_in, const Token& right_in, Token& result) {
  // Copies, so that result may be one of the operands.
  const Token left = left_in, op = op_in, right = right_in;
  int l = value_type(left), r = value_type(right);
  int type = 0;
  if (!is_computational(l)) {
    emit(MSG_NONCOMPUTATIONAL, left.line_no, left.col_no);
  } else if (!is_computational(r)) {
    emit(MSG_NONCOMPUTATIONAL, right.line_no, right.col_no);
  } else {
    type = binary_table_type(op, l, r);
    // An undefined operand has been reported already, so it silences the check.
    if (l != T_UNDF && r != T_UNDF) {
      if (type == 0) {
        emit(MSG_MISMATCH_EXPR, op.line_no, op.col_no);
      } else if (type < 0) {
        emit(MSG_NONSTD_COMBINATION_EXPR, op.line_no, op.col_no);
      }
    }
    if (type < 0) type = -type;
  }
  result.token_class = static_cast<int16_t>(type);
  result.token_subclass = (has(left, EXPR_CONST) && has(right, EXPR_CONST)) ? EXPR_CONST : 0;
  if (type == T_INTG && (op.token_class == '/' || has(left, EXPR_INT_QUOTIENT) ||
                         has(right, EXPR_INT_QUOTIENT)))
    result.token_subclass |= EXPR_INT_QUOTIENT;
  // Also after a noncomputational operand: an exponent quotient is still worth a word.
  check_int_quotient(left, op, right, l, r, result);
  if (has(left, EXPR_NAME)) note_use(left);
  if (has(right, EXPR_NAME)) note_use(right);
  if (has(result, EXPR_CONST) && type == T_INTG) fold_binary(left, op, right, result);
}

// The type of a unary operation and its messages.
static int unary_type(const Token& op, int t) {
  int type;
  switch (op.token_class) {
    case '+':
    case '-':
      type = table_entry(arith_type_table, t, t);
      break;
    case tok_NOT:
      type = logical_op_type(t, t);
      break;
    default:
      emit(MSG_UNARY_UNKNOWN, op.line_no, op.col_no);
      type = t;
      break;
  }
  if (t != T_UNDF) {
    if (type == 0) {
      emit(MSG_MISMATCH_EXPR, op.line_no, op.col_no);
    } else if (type < 0) {
      emit(MSG_NONSTD_USAGE_EXPR, op.line_no, op.col_no);
    }
  }
  return type < 0 ? -type : type;
}

void type_unary(const Token& op_in, const Token& operand_in, Token& result) {
  const Token op = op_in, operand = operand_in;
  int t = value_type(operand);
  int type = 0;
  if (!is_computational(t)) {
    emit(MSG_NONCOMPUTATIONAL, operand.line_no, operand.col_no);
  } else {
    type = unary_type(op, t);
  }
  result.token_class = static_cast<int16_t>(type);
  result.token_subclass = operand.token_subclass & EXPR_CONST;
  if (type == T_INTG) result.token_subclass |= operand.token_subclass & EXPR_INT_QUOTIENT;
  if (has(operand, EXPR_NAME)) note_use(operand);
  if (has(result, EXPR_CONST) && type == T_INTG) fold_unary(op, operand, result);
}

// The type an assignment gives its target: the table entry and its messages.
static int assignment_type(const Token& equals, int t, int v) {
  int type = table_entry(assign_type_table, t, v);
  if (t == T_UNDF || v == T_UNDF) return type < 0 ? -type : type;
  if (type == 0) {
    emit(MSG_MISMATCH_ASSIGN, equals.line_no, equals.col_no);
  } else if (type < 0) {
    emit(MSG_NONSTD_COMBINATION_ASSIGN, equals.line_no, equals.col_no);
    type = -type;
  } else if (type < v) {
    // A narrower numeric target: the value's type, then the target's.
    emit(MSG_TRUNCATION, equals.line_no, equals.col_no, type_name[v], type_name[type]);
  }
  return type;
}

void type_assignment(const Token& target, const Token& equals, const Token& value) {
  int t = value_type(target), v = value_type(value);
  int type = 0;
  if (!is_computational(t)) {
    emit(MSG_NONCOMPUTATIONAL, target.line_no, target.col_no);
  } else if (!is_computational(v)) {
    emit(MSG_NONCOMPUTATIONAL, value.line_no, value.col_no);
  } else {
    type = assignment_type(equals, t, v);
    if (has(value, EXPR_INT_QUOTIENT) && is_real_kind(type))
      emit(MSG_QUOTIENT_REAL, equals.line_no, equals.col_no);
  }
  if (has(value, EXPR_NAME)) note_use(value);
  note_set(target);
}

void trace_primary(int slot, const Token& result) {
  fprintf(output_stream, "\nprimary %s: class=0x%x subclass=0x%x", slot_name(slot),
          static_cast<unsigned>(result.token_class), static_cast<unsigned>(result.token_subclass));
}

void type_func_result(const Token& name, const Token& args, Token& result) {
  const LocalEntry* e = hashtab[name.value.int_val].loc;
  int type = T_UNDF;
  if (e != nullptr && e->int_ && e->info.intrins_info != nullptr) {
    // The first actual argument is the head of the chain.
    int first = args.next_in_list != nullptr ? args.next_in_list->token_class : 0;
    type = intrinsic_result_type(e->info.intrins_info, first);
  } else if (e != nullptr) {
    type = effective_type(e);
  }
  result.token_class = static_cast<int16_t>(type);
  result.token_subclass = 0;
}
