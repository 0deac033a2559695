// The intrinsic function table, its hash index, and the check of a reference's
// arguments against the table.
//
// The index holds row numbers in one-byte cells (INTRINS_EMPTY for a free cell),
// placed by linear probing from the name's plain_hash; the row order below is
// therefore part of the index layout and must not change.
#include "symtab/intrinsics.h"

#include <cstring>
#include <iterator>

#include "base/diagnostics.h"

namespace {

// Argument-type masks: bit t for type code t.
constexpr uint16_t I = 1u << T_INTG;
constexpr uint16_t R = 1u << T_REAL;
constexpr uint16_t D = 1u << T_DBLE;
constexpr uint16_t C = 1u << T_CPLX;
constexpr uint16_t S = 1u << T_CHAR;
constexpr int16_t ONE_TWO = I_ONE_OR_TWO;
constexpr int16_t TWO_UP = I_TWO_OR_MORE;

}  // namespace

// ---- intrinsic tables ----
const IntrinsicEntry intrinsic_table[] = {
    // name      num_args  arg_types    result_type
    /*  0 */ {"INT", 1, I | R | D | C, T_INTG},
    {"IFIX", 1, R, T_INTG},
    {"IDINT", 1, D, T_INTG},
    {"REAL", 1, I | R | D | C, T_REAL},
    {"FLOAT", 1, I, T_REAL},
    /*  5 */ {"SNGL", 1, D, T_REAL},
    {"DBLE", 1, I | R | D | C, T_DBLE},
    {"CMPLX", ONE_TWO, I | R | D | C, T_CPLX},
    {"ICHAR", 1, S, T_INTG},
    {"CHAR", 1, I, T_CHAR},
    /* 10 */ {"AINT", 1, R | D, T_GENR},
    {"DINT", 1, D, T_DBLE},
    {"ANINT", 1, R | D, T_GENR},
    {"DNINT", 1, D, T_DBLE},
    {"NINT", 1, R | D, T_INTG},
    /* 15 */ {"IDNINT", 1, D, T_INTG},
    {"ABS", 1, I | R | D | C, T_GENR},
    {"IABS", 1, I, T_INTG},
    {"DABS", 1, D, T_DBLE},
    {"CABS", 1, C, T_REAL},
    /* 20 */ {"MOD", 2, I | R | D, T_GENR},
    {"AMOD", 2, R, T_REAL},
    {"DMOD", 2, D, T_DBLE},
    {"SIGN", 2, I | R | D, T_GENR},
    {"ISIGN", 2, I, T_INTG},
    /* 25 */ {"DSIGN", 2, D, T_DBLE},
    {"DIM", 2, I | R | D, T_GENR},
    {"IDIM", 2, I, T_INTG},
    {"DDIM", 2, D, T_DBLE},
    {"DPROD", 2, R, T_DBLE},
    /* 30 */ {"MAX", TWO_UP, I | R | D, T_GENR},
    {"MAX0", TWO_UP, I, T_INTG},
    {"AMAX1", TWO_UP, R, T_REAL},
    {"DMAX1", TWO_UP, D, T_DBLE},
    {"AMAX0", TWO_UP, I, T_REAL},
    /* 35 */ {"MAX1", TWO_UP, R, T_INTG},
    {"MIN", TWO_UP, I | R | D, T_GENR},
    {"MIN0", TWO_UP, I, T_INTG},
    {"AMIN1", TWO_UP, R, T_REAL},
    {"DMIN1", TWO_UP, D, T_DBLE},
    /* 40 */ {"AMIN0", TWO_UP, I, T_REAL},
    {"MIN1", TWO_UP, R, T_INTG},
    {"LEN", 1, S, T_INTG},
    {"INDEX", 2, S, T_INTG},
    {"AIMAG", 1, C, T_REAL},
    /* 45 */ {"CONJG", 1, C, T_CPLX},
    {"SQRT", 1, R | D | C, T_GENR},
    {"DSQRT", 1, D, T_DBLE},
    {"CSQRT", 1, C, T_CPLX},
    {"EXP", 1, R | D | C, T_GENR},
    /* 50 */ {"DEXP", 1, D, T_DBLE},
    {"CEXP", 1, C, T_CPLX},
    {"LOG", 1, R | D | C, T_GENR},
    {"ALOG", 1, R, T_REAL},
    {"DLOG", 1, D, T_DBLE},
    /* 55 */ {"CLOG", 1, C, T_CPLX},
    {"LOG10", 1, R | D, T_GENR},
    {"ALOG10", 1, R, T_REAL},
    {"DLOG10", 1, D, T_DBLE},
    {"SIN", 1, R | D | C, T_GENR},
    /* 60 */ {"DSIN", 1, D, T_DBLE},
    {"CSIN", 1, C, T_CPLX},
    {"COS", 1, R | D | C, T_GENR},
    {"DCOS", 1, D, T_DBLE},
    {"CCOS", 1, C, T_CPLX},
    /* 65 */ {"TAN", 1, R | D, T_GENR},
    {"DTAN", 1, D, T_DBLE},
    {"ASIN", 1, R | D, T_GENR},
    {"DASIN", 1, D, T_DBLE},
    {"ACOS", 1, R | D, T_GENR},
    /* 70 */ {"DACOS", 1, D, T_DBLE},
    {"ATAN", 1, R | D, T_GENR},
    {"DATAN", 1, D, T_DBLE},
    {"ATAN2", 2, R | D, T_GENR},
    {"DATAN2", 2, D, T_DBLE},
    /* 75 */ {"SINH", 1, R | D, T_GENR},
    {"DSINH", 1, D, T_DBLE},
    {"COSH", 1, R | D, T_GENR},
    {"DCOSH", 1, D, T_DBLE},
    {"TANH", 1, R | D, T_GENR},
    /* 80 */ {"DTANH", 1, D, T_DBLE},
    {"LGE", 2, S, T_LOGL},
    {"LGT", 2, S, T_LOGL},
    {"LLE", 2, S, T_LOGL},
    {"LLT", 2, S, T_LOGL},
};
static_assert(std::size(intrinsic_table) == NUM_INTRINSICS,
              "the intrinsic table has one row per Fortran 77 intrinsic function");

uint8_t intrinsic_index[INTRINS_HASHSZ];  // row number per cell, INTRINS_EMPTY when free

uint32_t build_intrinsic_index() {
  uint32_t clashes = 0;
  std::memset(intrinsic_index, INTRINS_EMPTY, sizeof intrinsic_index);
  for (int row = 0; row < NUM_INTRINSICS; row++) {
    uint32_t h = plain_hash(intrinsic_table[row].name);
    while (intrinsic_index[h % INTRINS_HASHSZ] != INTRINS_EMPTY) {
      h = next_probe(h);
      clashes++;
    }
    intrinsic_index[h % INTRINS_HASHSZ] = static_cast<uint8_t>(row);
  }
  return clashes;
}

const IntrinsicEntry* lookup_intrinsic(const char* name) {
  for (uint32_t h = plain_hash(name);; h = next_probe(h)) {
    uint8_t row = intrinsic_index[h % INTRINS_HASHSZ];
    if (row == INTRINS_EMPTY) return nullptr;
    if (std::strcmp(intrinsic_table[row].name, name) == 0) return &intrinsic_table[row];
  }
}

// Whether count arguments satisfy a num_args code.
static bool arg_count_fits(int16_t num_args, int count) {
  if (num_args > 0) return count == num_args;
  if (num_args == I_ONE_OR_TWO) return count == 1 || count == 2;
  return count >= 2;
}

void check_intrinsic_call(const Token& name_token, const Token* list_token,
                          const IntrinsicEntry* row) {
  const Token* args = list_token != nullptr ? list_token->next_in_list : nullptr;
  if (!arg_count_fits(row->num_args, count_list(args))) {
    // An empty or missing list has no position of its own: report at the name.
    const Token& at = args != nullptr ? *list_token : name_token;
    emit_error(at.line_no, at.col_no, "intrinsic function used with wrong number of arguments: ");
    emit_tail(row->name);
  }
  int first_type = args != nullptr ? type_of_byte(args->token_class) : 0;
  for (const Token* arg = args; arg != nullptr; arg = arg->next_in_list) {
    int t = type_of_byte(arg->token_class);
    if (((row->arg_types >> t) & 1) == 0)
      emit_error(arg->line_no, arg->col_no, "illegal argument data type for intrinsic function");
    if (t != first_type)
      emit_error(arg->line_no, arg->col_no, "intrinsic function argument data types differ");
  }
}
