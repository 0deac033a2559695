// The control lists of the I/O statements: which keywords exist, in which
// statements each may appear, which value types it accepts, and whether its value
// is read or set.
#pragma once
#include <cstdint>

#include "base/token.h"

// One statement kind: the token code of its keyword and its one-bit mask.
struct IoStatementKind {
  int16_t stmt_code;  // tok_READ ... tok_REWIND
  uint16_t mask;      // 0x01 READ ... 0x80 REWIND
};

// Flag bits of an IoKeyword.
constexpr uint8_t IO_USED = 0x1;          // the value is read
constexpr uint8_t IO_SET = 0x2;           // the value is set (must be a variable)
constexpr uint8_t IO_SET_INQUIRE = 0x4;   // the value is set in an INQUIRE statement
constexpr uint8_t IO_UNRECOGNISED = 0x8;  // not a keyword (the sentinel row)

struct IoKeyword {
  const char* name;     // keyword text; nullptr in the sentinel row
  uint16_t allowed_in;  // statement masks in which the keyword may appear
  uint16_t arg_types;   // bit t for type code t; bit 0 an asterisk, bit 13 a label
  uint8_t flags;        // IO_USED, IO_SET, IO_SET_INQUIRE, IO_UNRECOGNISED
};

constexpr int NUM_IO_STATEMENTS = 8;
constexpr int NUM_IO_KEYWORDS = 22;  // not counting the sentinel

// ---- control-list tables ----
extern const IoStatementKind io_statement_kinds[];  // the eight I/O statements
extern const IoKeyword io_keywords[];               // the keywords, then the sentinel

// The statement mask of an I/O statement's token code, or 0 for any other code.
uint16_t io_statement_mask(int stmt_code);
// The row of a keyword (full comparison, table order), or the sentinel row.
const IoKeyword* lookup_io_keyword(const char* name);
// Checks one keyword=value item of the control list of the statement whose keyword
// has token code stmt_code, and marks the value's variable used or set.
void check_io_item(const Token& keyword_token, const Token& value_token, int stmt_code);
// A control-list item that is a bare name where keyword=value is required.
void bad_io_item(const Token& token);
