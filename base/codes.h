// The type and class codes of symbols and expression values, with their printed
// names and sizes, and the type byte that packs a class and a type.
#pragma once
#include <cstdint>

// ---- type codes --------------------------------------------------------------
// name, printed name, size in bytes
#define TYPE_LIST(X) \
  X(T_UNDF, "undf", 0) \
  X(T_INTG, "intg", 4) \
  X(T_REAL, "real", 4) \
  X(T_DBLE, "dble", 8) \
  X(T_CPLX, "cplx", 8) \
  X(T_LOGL, "logl", 4) \
  X(T_CHAR, "char", 1) \
  X(T_HOLL, "holl", 4) \
  X(T_GENR, "genr", 0) \
  X(T_SUBR, "subr", 0) \
  X(T_COMM, "comm", 0) \
  X(T_PROG, "prog", 0) \
  X(T_DATA, "data", 0) \
  X(T_LABL, "labl", 0) \
  X(T_DCPX, "dcpx", 16)

enum TypeCode : int {
#define X(code, text, size) code,
  TYPE_LIST(X)
#undef X
  NUM_TYPES
};
static_assert(NUM_TYPES == 15 && T_HOLL == 7 && T_LABL == 13 && T_DCPX == 14,
              "type codes are fixed");
static_assert(NUM_TYPES <= 16, "a type code fits the four low bits of a type byte");

// Codes 0 to 7 and double complex (an extension given a code after the others, so
// that the older codes and the project files that hold them keep their meaning) are
// the computational types; every other code is noncomputational.
constexpr bool is_computational(int type) {
  return (type >= T_UNDF && type <= T_HOLL) || type == T_DCPX;
}

extern const char* const type_name[NUM_TYPES];  // "undf" ... "labl", "dcpx"
extern const int type_size[NUM_TYPES];          // bytes per element

// ---- class codes -------------------------------------------------------------
// name, printed name
#define CLASS_LIST(X) \
  X(C_VAR, "") \
  X(C_SUBPROG, "subprog") \
  X(C_COMMON, "common") \
  X(C_STMTFUN, "stmt fun") \
  X(C_LABEL, "label")

enum ClassCode : int {
#define X(code, text) code,
  CLASS_LIST(X)
#undef X
  NUM_CLASSES
};
static_assert(NUM_CLASSES == 5, "class codes are fixed");

extern const char* const class_name[NUM_CLASSES];

// A type byte: class in the high four bits, type in the low four.
constexpr int make_type_byte(int cls, int type) { return (cls << 4) | (type & 0xF); }
constexpr int type_of_byte(int byte) { return byte & 0xF; }
constexpr int class_of_byte(int byte) { return (byte >> 4) & 0xF; }
