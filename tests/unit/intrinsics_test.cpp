// The intrinsic function table, its hash index, and the argument checks of a
// reference (messages captured from the output stream).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "symtab/intrinsics.h"
#include "tests/unit/capture.h"

namespace {

// Checks the intrinsic table row by row, then the hash index built over it, then the messages and
// result types of references that use both. Lookups go through the index, so each test or helper
// that looks up a name calls build_intrinsic_index first and does not depend on test order.
// run_check builds an argument chain by hand and returns the captured text, which is compared
// whole, including the order of the messages. Several tests pin rows by number, so moving a row in
// the table breaks them.
TEST(IntrinsicTable, NamesAreUniqueUpperCaseAndRowsAreWellFormed) {
  std::set<std::string> seen;
  for (int row = 0; row < NUM_INTRINSICS; row++) {
    const IntrinsicEntry& e = intrinsic_table[row];
    EXPECT_TRUE(seen.insert(e.name).second) << "duplicate " << e.name;
    for (const char* p = e.name; *p; p++)
      EXPECT_TRUE((*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) << e.name;
    // A positive num_args is an exact count; the two named codes stand for ranges and must not be
    // compared as counts.
    EXPECT_TRUE(e.num_args > 0 || e.num_args == I_ONE_OR_TWO || e.num_args == I_TWO_OR_MORE)
        << e.name;
    EXPECT_NE(e.arg_types, 0) << e.name;
    // arg_types has one bit per type, at the position of the type's number. Clearing the permitted
    // bits must leave nothing, so a row that accepted a logical or a label would fail here.
    EXPECT_EQ(e.arg_types & ~((1u << T_INTG) | (1u << T_REAL) | (1u << T_DBLE) |
                              (1u << T_CPLX) | (1u << T_CHAR) | (1u << T_DCPX)),
              0u)
        << e.name << ": arguments are numeric or character";
    EXPECT_TRUE(e.result_type == T_GENR || e.result_type == T_DCPX ||
                (e.result_type >= T_INTG && e.result_type <= T_CHAR))
        << e.name;
    // A row takes a double complex argument exactly when it names the result of one.
    bool takes_dcpx = (e.arg_types >> T_DCPX) & 1;
    EXPECT_EQ(takes_dcpx, e.dcpx_result != T_UNDF) << e.name;
    if (takes_dcpx) {
      EXPECT_TRUE(e.dcpx_result == T_INTG || e.dcpx_result == T_REAL || e.dcpx_result == T_DBLE ||
                  e.dcpx_result == T_CPLX || e.dcpx_result == T_DCPX)
          << e.name;
    }
    // The standard rows come first, the extensions after them.
    EXPECT_EQ(e.nonstandard, row >= 85) << e.name;
  }
}

// A few rows whose shape matters to the checks elsewhere.
TEST(IntrinsicTable, SelectedRows) {
  struct Want {
    int row;
    const char* name;
    int num_args;
    // A mask such as 0x401E has bits 1 to 4 and 14 set. SQRT has 0x401C, without bit 1 for
    // integers, which is why SQRT(2) is rejected further down.
    unsigned arg_types;
    int result;
    // T_UNDF where the row takes no double complex argument, as for CSQRT, whose mask is 0x10
    // alone.
    int dcpx_result;
  } const wants[] = {
      {0, "INT", 1, 0x401E, T_INTG, T_INTG},
      {7, "CMPLX", -1, 0x401E, T_CPLX, T_CPLX},
      {9, "CHAR", 1, 0x02, T_CHAR, T_UNDF},
      {16, "ABS", 1, 0x401E, T_GENR, T_DBLE},
      {30, "MAX", -2, 0x0E, T_GENR, T_UNDF},
      {43, "INDEX", 2, 0x40, T_INTG, T_UNDF},
      {44, "AIMAG", 1, 0x4010, T_REAL, T_DBLE},
      {45, "CONJG", 1, 0x4010, T_CPLX, T_DCPX},
      {46, "SQRT", 1, 0x401C, T_GENR, T_DCPX},
      {48, "CSQRT", 1, 0x10, T_CPLX, T_UNDF},
      {73, "ATAN2", 2, 0x0C, T_GENR, T_UNDF},
      {84, "LLT", 2, 0x40, T_LOGL, T_UNDF},
      {85, "DCMPLX", -1, 0x401E, T_DCPX, T_DCPX},
      {87, "DIMAG", 1, 0x4000, T_DBLE, T_DBLE},
      {100, "ZCOS", 1, 0x4000, T_DCPX, T_DCPX},
  };
  for (const Want& w : wants) {
    const IntrinsicEntry& e = intrinsic_table[w.row];
    EXPECT_STREQ(e.name, w.name) << "row " << w.row;
    EXPECT_EQ(e.num_args, w.num_args) << w.name;
    EXPECT_EQ(e.arg_types, w.arg_types) << w.name;
    EXPECT_EQ(e.result_type, w.result) << w.name;
    EXPECT_EQ(e.dcpx_result, w.dcpx_result) << w.name;
  }
}

TEST(IntrinsicIndex, ClashCountIsFixedByTheTable) {
  EXPECT_EQ(build_intrinsic_index(), 15u);
  // The second build must not count cells left by the first as clashes.
  EXPECT_EQ(build_intrinsic_index(), 15u) << "rebuilding gives the same layout";
  int filled = 0;
  for (uint8_t cell : intrinsic_index) {
    // The empty marker is not a row number, so it is set aside before the range check.
    if (cell != INTRINS_EMPTY) {
      EXPECT_LT(cell, NUM_INTRINSICS);
      filled++;
    }
  }
  EXPECT_EQ(filled, NUM_INTRINSICS);
  // INT sits in its home cell: the first row meets no clash.
  EXPECT_EQ(intrinsic_index[plain_hash("INT") % INTRINS_HASHSZ], 0);
}

TEST(IntrinsicIndex, LookupFindsEveryRowAndNothingElse) {
  build_intrinsic_index();
  // Compares addresses, not names, so a lookup that lands on another row fails.
  for (int row = 0; row < NUM_INTRINSICS; row++)
    EXPECT_EQ(lookup_intrinsic(intrinsic_table[row].name), &intrinsic_table[row])
        << intrinsic_table[row].name;
  // Near misses: a name cut short, a name with extra characters, and lower case, which is not
  // folded to upper.
  for (const char* name : {"FOO", "SQRTX", "SQR", "MAX2", "ALOG1", "sqrt", "", "DATAN22"})
    EXPECT_EQ(lookup_intrinsic(name), nullptr) << name;
  // Names are compared in full whatever the six-character switch says.
  int16_t saved = sixchar;
  sixchar = 1;
  EXPECT_EQ(lookup_intrinsic("ALOG10"), &intrinsic_table[57]);
  EXPECT_EQ(lookup_intrinsic("DATAN2"), &intrinsic_table[74]);
  EXPECT_EQ(lookup_intrinsic("DATAN2X"), nullptr);
  sixchar = saved;
}

// Runs check_intrinsic_call with arguments of the given types (source order; the
// list is chained in reverse, as the parser builds it) and returns the output.
// Argument k (from 1, source order) is at line 30 + k, the list at line 30, the
// name at line 20, all in column 7.
std::string run_check(const char* name, std::vector<int> types, bool missing_list = false) {
  build_intrinsic_index();
  // Sized once before the loop: the chain holds pointers to these elements, and growing the vector
  // could move them.
  std::vector<Token> args(types.size());
  Token* head = nullptr;
  for (size_t i = 0; i < types.size(); i++) {
    args[i] = Token{};
    args[i].token_class = static_cast<int16_t>(types[i]);
    args[i].line_no = static_cast<uint16_t>(31 + i);
    args[i].col_no = 7;
    args[i].next_in_list = head;
    head = &args[i];
  }
  Token name_token{};
  name_token.line_no = 20;
  name_token.col_no = 7;
  Token list_token{};
  list_token.next_in_list = head;
  list_token.line_no = 30;
  list_token.col_no = 7;
  return captured([&] {
    check_intrinsic_call(name_token, missing_list ? nullptr : &list_token, lookup_intrinsic(name));
  });
}

const std::string COUNT = ": intrinsic function used with wrong number of arguments:  ";
const std::string BADTYPE = ": illegal argument data type for intrinsic function";
const std::string DIFFER = ": intrinsic function argument data types differ";

std::string err(int line, const std::string& text) {
  return "\nError near line " + std::to_string(line) + " col 7" + text;
}

TEST(IntrinsicCall, MessagesForCountsAndTypes) {
  struct Case {
    const char* what;
    const char* name;
    // Each entry is a whole token_class: the type is in the low four bits and the class above
    // them.
    std::vector<int> types;
    bool missing;
    std::string want;
  } const cases[] = {
      {"SQRT(X)", "SQRT", {T_REAL}, false, ""},
      {"SQRT(2)", "SQRT", {T_INTG}, false, err(31, BADTYPE)},
      {"MAX(1, 2.0): chain head is 2.0", "MAX", {T_INTG, T_REAL}, false, err(31, DIFFER)},
      {"MAX(1)", "MAX", {T_INTG}, false, err(30, COUNT + "MAX")},
      {"MAX(1,2,3)", "MAX", {T_INTG, T_INTG, T_INTG}, false, ""},
      {"CMPLX(X)", "CMPLX", {T_REAL}, false, ""},
      {"CMPLX(X, Y)", "CMPLX", {T_REAL, T_REAL}, false, ""},
      {"CMPLX()", "CMPLX", {}, false, err(20, COUNT + "CMPLX")},
      {"CMPLX(X, Y, Z)", "CMPLX", {T_REAL, T_REAL, T_REAL}, false, err(30, COUNT + "CMPLX")},
      {"INTRINSIC SIN; CALL SIN", "SIN", {}, true, err(20, COUNT + "SIN")},
      {"MOD('A', 1): both errors on one argument", "MOD", {T_CHAR, T_INTG}, false, err(31, BADTYPE) + err(31, DIFFER)},
      {"LLT(L, 'A')", "LLT", {T_LOGL, T_CHAR}, false, err(31, BADTYPE) + err(31, DIFFER)},
      {"MOD(1, 'A')", "MOD", {T_INTG, T_CHAR}, false, err(32, BADTYPE) + err(31, DIFFER)},
      {"a name's class bits are ignored", "ABS", {(C_SUBPROG << 4) | T_DBLE}, false, ""},
      {"a label argument", "INT", {(C_LABEL << 4) | T_LABL}, false, err(31, BADTYPE)},
      {"SQRT(Z), Z double complex", "SQRT", {T_DCPX}, false, ""},
      {"CSQRT(Z): the specific takes COMPLEX only", "CSQRT", {T_DCPX}, false, err(31, BADTYPE)},
      {"DIMAG(C), C complex", "DIMAG", {T_CPLX}, false, err(31, BADTYPE)},
      {"DCMPLX(1D0, 2.0): chain head is 2.0", "DCMPLX", {T_DBLE, T_REAL}, false, err(31, DIFFER)},
      {"DCMPLX(X, Y, Z)", "DCMPLX", {T_REAL, T_REAL, T_REAL}, false, err(30, COUNT + "DCMPLX")},
      {"MAX(Z, Z)", "MAX", {T_DCPX, T_DCPX}, false, err(32, BADTYPE) + err(31, BADTYPE)},
  };
  for (const Case& c : cases) EXPECT_EQ(run_check(c.name, c.types, c.missing), c.want) << c.what;
}

// The type of a reference by its row and first argument.
TEST(IntrinsicCall, ResultTypes) {
  // A generic row mostly follows its argument, so SQRT of a double is double, but ABS of a complex
  // is real. For a double complex argument the answer is the row's dcpx_result: AIMAG turns from
  // real to double. A type of 0 passes through a generic row as 0.
  struct Case {
    const char* name;
    int first;  // token_class of the first argument
    int want;
  } const cases[] = {
      {"ABS", T_CPLX, T_REAL},
      {"ABS", T_DCPX, T_DBLE},
      {"ABS", T_INTG, T_INTG},
      {"AIMAG", T_CPLX, T_REAL},
      {"AIMAG", T_DCPX, T_DBLE},
      {"DBLE", T_DCPX, T_DBLE},
      {"REAL", T_DCPX, T_REAL},
      {"INT", T_DCPX, T_INTG},
      {"CMPLX", T_DCPX, T_CPLX},
      {"CONJG", T_CPLX, T_CPLX},
      {"CONJG", T_DCPX, T_DCPX},
      {"SQRT", T_DCPX, T_DCPX},
      {"LOG", T_DCPX, T_DCPX},
      {"SQRT", T_DBLE, T_DBLE},
      {"DCMPLX", T_DBLE, T_DCPX},
      {"DCMPLX", T_DCPX, T_DCPX},
      {"DREAL", T_DCPX, T_DBLE},
      {"CDABS", T_DCPX, T_DBLE},
      {"ZEXP", T_DCPX, T_DCPX},
      {"MAX", T_DBLE, T_DBLE},
      {"SQRT", 0, 0},
  };
  build_intrinsic_index();
  for (const Case& c : cases)
    EXPECT_EQ(intrinsic_result_type(lookup_intrinsic(c.name), c.first), c.want)
        << c.name << " of " << type_name[c.first];
}

}  // namespace
