// The intrinsic functions of Fortran 77 and the common double complex extensions: one
// row per function with its argument count, accepted argument types and result type,
// a small hash index over the names, and the check of a reference against its row.
#pragma once
#include <cstdint>

#include "base/token.h"
#include "base/capacity.h"
#include "symtab/symtab.h"

// num_args codes other than an exact positive count.
constexpr int16_t I_ONE_OR_TWO = -1;   // one or two arguments
constexpr int16_t I_TWO_OR_MORE = -2;  // two or more arguments

struct IntrinsicEntry {
  const char* name;      // upper-case name
  int16_t num_args;      // n > 0 exactly n; I_ONE_OR_TWO; I_TWO_OR_MORE
  uint16_t arg_types;    // bit t set when an argument of type code t is accepted
  uint16_t result_type;  // type code of the result; T_GENR: the type of the arguments
  uint16_t dcpx_result;  // result type for a double complex argument; T_UNDF if none is taken
  bool nonstandard;      // an extension name, warned of under -f77
};

constexpr int NUM_INTRINSICS = 101;
constexpr uint8_t INTRINS_EMPTY = 255;  // an empty cell of the hash index
// Row numbers are stored in one-byte cells, 255 marking an empty one, and the
// index must keep a free cell so that a probe always ends.
static_assert(NUM_INTRINSICS < INTRINS_EMPTY && NUM_INTRINSICS < INTRINS_HASHSZ,
              "intrinsic row numbers must fit a byte cell of the index");

// ---- intrinsic tables ----
extern const IntrinsicEntry intrinsic_table[];   // the rows, in fixed order
extern uint8_t intrinsic_index[INTRINS_HASHSZ];  // row number per cell, or INTRINS_EMPTY

// Fills the hash index; returns the number of clashes met while filling it.
uint32_t build_intrinsic_index();
// The row of an intrinsic function name, or nullptr when the name is not intrinsic.
const IntrinsicEntry* lookup_intrinsic(const char* name);
// Under -f77, the nonstandard warning at name when row is an extension.
void warn_nonstandard_intrinsic(const Token& name, const IntrinsicEntry* row);
// The type of a reference to row whose first actual argument has the token_class
// first_arg_class (0 when there is none): the row's result type, that of a double
// complex argument for a row that takes one, or for a generic the argument's type
// (REAL for ABS of COMPLEX).
int intrinsic_result_type(const IntrinsicEntry* row, int first_arg_class);
// Checks the actual arguments of a reference against the row: their number and
// their types, after the nonstandard warning of an extension. list_token is the argument-list value (its next_in_list chain holds
// the arguments), or nullptr for a reference without a list; the count message is
// put at the list, or at name_token when the list is empty or missing.
void check_intrinsic_call(const Token& name_token, const Token* list_token,
                          const IntrinsicEntry* row);
