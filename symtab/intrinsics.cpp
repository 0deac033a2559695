// The intrinsic function table, its hash index, and the check of a reference's
// arguments against the table.
//
// The index holds row numbers in one-byte cells (INTRINS_EMPTY for a free cell),
// placed by linear probing from the name's plain_hash; the row order below is
// therefore part of the index layout and must not change.
#include "symtab/intrinsics.h"

#include <cstring>
#include <string>
#include <iterator>

#include "base/diagnostics.h"
#include "base/options.h"

namespace {

// Argument-type masks: bit t for type code t.
constexpr uint16_t I = 1u << T_INTG;
constexpr uint16_t R = 1u << T_REAL;
constexpr uint16_t D = 1u << T_DBLE;
constexpr uint16_t C = 1u << T_CPLX;
constexpr uint16_t S = 1u << T_CHAR;
constexpr uint16_t Z = 1u << T_DCPX;
constexpr int16_t ONE_TWO = I_ONE_OR_TWO;
constexpr int16_t TWO_UP = I_TWO_OR_MORE;
constexpr bool STD = false, EXT = true;

}  // namespace

// ---- intrinsic tables ----
constexpr IntrinsicEntry intrinsic_table[] = {
    // name      num_args  arg_types    result_type  result_of_dcpx  nonstandard
    /*  0 */ {"INT", 1, I | R | D | C | Z, T_INTG, T_INTG, STD},
    {"IFIX", 1, R, T_INTG, T_UNDF, STD},
    {"IDINT", 1, D, T_INTG, T_UNDF, STD},
    {"REAL", 1, I | R | D | C | Z, T_REAL, T_REAL, STD},
    {"FLOAT", 1, I, T_REAL, T_UNDF, STD},
    /*  5 */ {"SNGL", 1, D, T_REAL, T_UNDF, STD},
    {"DBLE", 1, I | R | D | C | Z, T_DBLE, T_DBLE, STD},
    {"CMPLX", ONE_TWO, I | R | D | C | Z, T_CPLX, T_CPLX, STD},
    {"ICHAR", 1, S, T_INTG, T_UNDF, STD},
    {"CHAR", 1, I, T_CHAR, T_UNDF, STD},
    /* 10 */ {"AINT", 1, R | D, T_GENR, T_UNDF, STD},
    {"DINT", 1, D, T_DBLE, T_UNDF, STD},
    {"ANINT", 1, R | D, T_GENR, T_UNDF, STD},
    {"DNINT", 1, D, T_DBLE, T_UNDF, STD},
    {"NINT", 1, R | D, T_INTG, T_UNDF, STD},
    /* 15 */ {"IDNINT", 1, D, T_INTG, T_UNDF, STD},
    {"ABS", 1, I | R | D | C | Z, T_GENR, T_DBLE, STD},
    {"IABS", 1, I, T_INTG, T_UNDF, STD},
    {"DABS", 1, D, T_DBLE, T_UNDF, STD},
    {"CABS", 1, C, T_REAL, T_UNDF, STD},
    /* 20 */ {"MOD", 2, I | R | D, T_GENR, T_UNDF, STD},
    {"AMOD", 2, R, T_REAL, T_UNDF, STD},
    {"DMOD", 2, D, T_DBLE, T_UNDF, STD},
    {"SIGN", 2, I | R | D, T_GENR, T_UNDF, STD},
    {"ISIGN", 2, I, T_INTG, T_UNDF, STD},
    /* 25 */ {"DSIGN", 2, D, T_DBLE, T_UNDF, STD},
    {"DIM", 2, I | R | D, T_GENR, T_UNDF, STD},
    {"IDIM", 2, I, T_INTG, T_UNDF, STD},
    {"DDIM", 2, D, T_DBLE, T_UNDF, STD},
    {"DPROD", 2, R, T_DBLE, T_UNDF, STD},
    /* 30 */ {"MAX", TWO_UP, I | R | D, T_GENR, T_UNDF, STD},
    {"MAX0", TWO_UP, I, T_INTG, T_UNDF, STD},
    {"AMAX1", TWO_UP, R, T_REAL, T_UNDF, STD},
    {"DMAX1", TWO_UP, D, T_DBLE, T_UNDF, STD},
    {"AMAX0", TWO_UP, I, T_REAL, T_UNDF, STD},
    /* 35 */ {"MAX1", TWO_UP, R, T_INTG, T_UNDF, STD},
    {"MIN", TWO_UP, I | R | D, T_GENR, T_UNDF, STD},
    {"MIN0", TWO_UP, I, T_INTG, T_UNDF, STD},
    {"AMIN1", TWO_UP, R, T_REAL, T_UNDF, STD},
    {"DMIN1", TWO_UP, D, T_DBLE, T_UNDF, STD},
    /* 40 */ {"AMIN0", TWO_UP, I, T_REAL, T_UNDF, STD},
    {"MIN1", TWO_UP, R, T_INTG, T_UNDF, STD},
    {"LEN", 1, S, T_INTG, T_UNDF, STD},
    {"INDEX", 2, S, T_INTG, T_UNDF, STD},
    {"AIMAG", 1, C | Z, T_REAL, T_DBLE, STD},
    /* 45 */ {"CONJG", 1, C | Z, T_CPLX, T_DCPX, STD},
    {"SQRT", 1, R | D | C | Z, T_GENR, T_DCPX, STD},
    {"DSQRT", 1, D, T_DBLE, T_UNDF, STD},
    {"CSQRT", 1, C, T_CPLX, T_UNDF, STD},
    {"EXP", 1, R | D | C | Z, T_GENR, T_DCPX, STD},
    /* 50 */ {"DEXP", 1, D, T_DBLE, T_UNDF, STD},
    {"CEXP", 1, C, T_CPLX, T_UNDF, STD},
    {"LOG", 1, R | D | C | Z, T_GENR, T_DCPX, STD},
    {"ALOG", 1, R, T_REAL, T_UNDF, STD},
    {"DLOG", 1, D, T_DBLE, T_UNDF, STD},
    /* 55 */ {"CLOG", 1, C, T_CPLX, T_UNDF, STD},
    {"LOG10", 1, R | D, T_GENR, T_UNDF, STD},
    {"ALOG10", 1, R, T_REAL, T_UNDF, STD},
    {"DLOG10", 1, D, T_DBLE, T_UNDF, STD},
    {"SIN", 1, R | D | C | Z, T_GENR, T_DCPX, STD},
    /* 60 */ {"DSIN", 1, D, T_DBLE, T_UNDF, STD},
    {"CSIN", 1, C, T_CPLX, T_UNDF, STD},
    {"COS", 1, R | D | C | Z, T_GENR, T_DCPX, STD},
    {"DCOS", 1, D, T_DBLE, T_UNDF, STD},
    {"CCOS", 1, C, T_CPLX, T_UNDF, STD},
    /* 65 */ {"TAN", 1, R | D, T_GENR, T_UNDF, STD},
    {"DTAN", 1, D, T_DBLE, T_UNDF, STD},
    {"ASIN", 1, R | D, T_GENR, T_UNDF, STD},
    {"DASIN", 1, D, T_DBLE, T_UNDF, STD},
    {"ACOS", 1, R | D, T_GENR, T_UNDF, STD},
    /* 70 */ {"DACOS", 1, D, T_DBLE, T_UNDF, STD},
    {"ATAN", 1, R | D, T_GENR, T_UNDF, STD},
    {"DATAN", 1, D, T_DBLE, T_UNDF, STD},
    {"ATAN2", 2, R | D, T_GENR, T_UNDF, STD},
    {"DATAN2", 2, D, T_DBLE, T_UNDF, STD},
    /* 75 */ {"SINH", 1, R | D, T_GENR, T_UNDF, STD},
    {"DSINH", 1, D, T_DBLE, T_UNDF, STD},
    {"COSH", 1, R | D, T_GENR, T_UNDF, STD},
    {"DCOSH", 1, D, T_DBLE, T_UNDF, STD},
    {"TANH", 1, R | D, T_GENR, T_UNDF, STD},
    /* 80 */ {"DTANH", 1, D, T_DBLE, T_UNDF, STD},
    {"LGE", 2, S, T_LOGL, T_UNDF, STD},
    {"LGT", 2, S, T_LOGL, T_UNDF, STD},
    {"LLE", 2, S, T_LOGL, T_UNDF, STD},
    {"LLT", 2, S, T_LOGL, T_UNDF, STD},
    // Double complex: common extensions, after the standard rows so that those keep
    // their places in the index.
    /* 85 */ {"DCMPLX", ONE_TWO, I | R | D | C | Z, T_DCPX, T_DCPX, EXT},
    {"DCONJG", 1, Z, T_DCPX, T_DCPX, EXT},
    {"DIMAG", 1, Z, T_DBLE, T_DBLE, EXT},
    {"DREAL", 1, Z, T_DBLE, T_DBLE, EXT},
    {"CDABS", 1, Z, T_DBLE, T_DBLE, EXT},
    /* 90 */ {"CDSQRT", 1, Z, T_DCPX, T_DCPX, EXT},
    {"CDEXP", 1, Z, T_DCPX, T_DCPX, EXT},
    {"CDLOG", 1, Z, T_DCPX, T_DCPX, EXT},
    {"CDSIN", 1, Z, T_DCPX, T_DCPX, EXT},
    {"CDCOS", 1, Z, T_DCPX, T_DCPX, EXT},
    /* 95 */ {"ZABS", 1, Z, T_DBLE, T_DBLE, EXT},
    {"ZSQRT", 1, Z, T_DCPX, T_DCPX, EXT},
    {"ZEXP", 1, Z, T_DCPX, T_DCPX, EXT},
    {"ZLOG", 1, Z, T_DCPX, T_DCPX, EXT},
    {"ZSIN", 1, Z, T_DCPX, T_DCPX, EXT},
    /* 100 */ {"ZCOS", 1, Z, T_DCPX, T_DCPX, EXT},
};
static_assert(std::size(intrinsic_table) == NUM_INTRINSICS,
              "the intrinsic table has one row per intrinsic function");

// Before build_intrinsic_index runs the cells are zero, which reads as row 0 and not as free, so
// the index must be built before the first lookup.
uint8_t intrinsic_index[INTRINS_HASHSZ];  // row number per cell, INTRINS_EMPTY when free

// The index is laid out at compile time, each row by the probe the lookup follows
// (plain_hash of its whole name), in table order; a run copies it.
struct IntrinsicLayout {
  uint8_t cells[INTRINS_HASHSZ];
  uint32_t clashes;  // probes that met a cell in use
};

static constexpr IntrinsicLayout lay_out_intrinsics() {
  IntrinsicLayout layout{};
  for (uint8_t& cell : layout.cells) cell = INTRINS_EMPTY;
  for (int row = 0; row < NUM_INTRINSICS; row++) {
    const char* name = intrinsic_table[row].name;
    uint32_t h = hash_chars(name, std::char_traits<char>::length(name));
    while (layout.cells[h % INTRINS_HASHSZ] != INTRINS_EMPTY) {
      h = next_probe(h);
      layout.clashes++;
    }
    layout.cells[h % INTRINS_HASHSZ] = static_cast<uint8_t>(row);
  }
  return layout;
}
static constexpr IntrinsicLayout intrinsic_layout = lay_out_intrinsics();

uint32_t build_intrinsic_index() {
  std::memcpy(intrinsic_index, intrinsic_layout.cells, sizeof intrinsic_index);
  return intrinsic_layout.clashes;
}

// Matching is exact, so the name must already be in upper case. The result points into the static
// table and is never to be freed.
const IntrinsicEntry* lookup_intrinsic(const char* name) {
  for (uint32_t h = plain_hash(name);; h = next_probe(h)) {
    uint8_t row = intrinsic_index[h % INTRINS_HASHSZ];
    // Rows are never removed, so a free cell on the probe path proves the name absent. This test
    // must precede the comparison, because 255 is not a valid row number.
    if (row == INTRINS_EMPTY) return nullptr;
    if (std::strcmp(intrinsic_table[row].name, name) == 0) return &intrinsic_table[row];
  }
}

// Whether count arguments satisfy a num_args code.
static bool arg_count_fits(int16_t num_args, int count) {
  if (num_args > 0) return count == num_args;
  if (num_args == I_ONE_OR_TWO) return count == 1 || count == 2;
  // Only I_TWO_OR_MORE is left here, as no row has a count of zero.
  return count >= 2;
}

void warn_nonstandard_intrinsic(const Token& name, const IntrinsicEntry* row) {
  if (f77 && row->nonstandard) emit(MSG_NONSTANDARD, name.line_no, name.col_no);
}

int intrinsic_result_type(const IntrinsicEntry* row, int first_arg_class) {
  if (type_of_byte(first_arg_class) == T_DCPX && row->dcpx_result != T_UNDF) return row->dcpx_result;
  if (row->result_type != T_GENR) return row->result_type;
  // A generic takes the type of its first actual argument; ABS of COMPLEX is REAL.
  if (first_arg_class == T_CPLX && std::strcmp(row->name, "ABS") == 0) return T_REAL;
  return first_arg_class;
}

void check_intrinsic_call(const Token& name_token, const Token* list_token,
                          const IntrinsicEntry* row) {
  const Token* args = list_token != nullptr ? list_token->next_in_list : nullptr;
  warn_nonstandard_intrinsic(name_token, row);
  if (!arg_count_fits(row->num_args, count_list(args))) {
    // An empty or missing list has no position of its own: report at the name.
    const Token& at = args != nullptr ? *list_token : name_token;
    emit(MSG_INTRINSIC_ARG_COUNT, at.line_no, at.col_no, row->name);
  }
  int first_type = args != nullptr ? type_of_byte(args->token_class) : 0;
  for (const Token* arg = args; arg != nullptr; arg = arg->next_in_list) {
    int t = type_of_byte(arg->token_class);
    if (((row->arg_types >> t) & 1) == 0)
      emit(MSG_INTRINSIC_ARG_TYPE, arg->line_no, arg->col_no);
    if (t != first_type)
      emit(MSG_INTRINSIC_ARGS_DIFFER, arg->line_no, arg->col_no);
  }
}
