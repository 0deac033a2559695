// The control-list tables and the check of one keyword=value item: its messages
// (captured from the output stream) and the use or set marks left on the variable.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "base/diagnostics.h"
#include "driver/driver.h"
#include "base/options.h"
#include "base/terminals.h"
#include "symtab/io_control.h"
#include "symtab/symtab.h"
#include "typing/typing.h"
#include "tests/unit/capture.h"

namespace {

// The eight control-list statements have one bit each, from READ 0x01 to REWIND 0x80, which
// together make 0xFF. The other codes give 0, a mask that shares no bit with a row's allowed_in.
TEST(IoTables, StatementMasks) {
  struct Want {
    int code;
    unsigned mask;
  } const wants[] = {{tok_READ, 0x01}, {tok_WRITE, 0x02}, {tok_OPEN, 0x04}, {tok_CLOSE, 0x08}, {tok_INQUIRE, 0x10}, {tok_BACKSPACE, 0x20}, {tok_ENDFILE, 0x40}, {tok_REWIND, 0x80}, {tok_PRINT, 0}, {tok_ACCEPT, 0}, {tok_identifier, 0}};
  for (const Want& w : wants) EXPECT_EQ(io_statement_mask(w.code), w.mask) << w.code;
}

// The rows stand in table order, and allowed is a sum of the statement masks above: FILE has 0x14
// = 0x04 + 0x10, so OPEN and INQUIRE take it.
TEST(IoTables, KeywordRowsInLookupOrder) {
  struct Want {
    const char* name;
    unsigned allowed, types, flags;
  } const wants[] = {
      {"END", 0x01, 0x2000, 1},
      {"ERR", 0xFF, 0x2000, 1},
      {"FILE", 0x14, 0x40, 1},
      {"UNIT", 0xFF, 0x43, 1},
      {"STATUS", 0x0C, 0x40, 1},
      {"ACCESS", 0x14, 0x40, 5},
      {"BLANK", 0x14, 0x40, 5},
      {"DIRECT", 0x10, 0x40, 4},
      {"EXIST", 0x10, 0x20, 4},
      {"FMT", 0x03, 0x2041, 1},
      {"FORM", 0x14, 0x40, 5},
      {"FORMATTED", 0x10, 0x40, 4},
      {"IOSTAT", 0xFF, 0x02, 6},
      {"NAMED", 0x10, 0x20, 4},
      {"NEXTREC", 0x10, 0x02, 4},
      {"NUMBER", 0x10, 0x02, 4},
      {"OPENED", 0x10, 0x20, 4},
      {"REC", 0x03, 0x02, 1},
      {"RECL", 0x14, 0x02, 5},
      {"SEQUENTIAL", 0x10, 0x40, 4},
      {"UNFORMATTED", 0x10, 0x40, 4},
      {"NAME", 0x10, 0x40, 4},
  };
  // A keyword added to or dropped from the table stops the build until wants follows; the check
  // also keeps wants[i] in range in the loop below.
  static_assert(std::size(wants) == NUM_IO_KEYWORDS);
  for (int i = 0; i < NUM_IO_KEYWORDS; i++) {
    const Want& w = wants[i];
    const IoKeyword* row = lookup_io_keyword(w.name);
    // The address is compared, so a row that moved fails even when its contents are right.
    EXPECT_EQ(row, &io_keywords[i]) << w.name;
    EXPECT_EQ(row->allowed_in, w.allowed) << w.name;
    EXPECT_EQ(row->arg_types, w.types) << w.name;
    EXPECT_EQ(row->flags, w.flags) << w.name;
  }
  // A longer name, a prefix and a lower-case spelling must all miss: names match whole and in
  // upper case. A miss gives the row just past the named ones, not a null pointer.
  for (const char* other : {"SHARED", "NAMES", "UNI", "fmt", ""}) {
    const IoKeyword* row = lookup_io_keyword(other);
    EXPECT_EQ(row, &io_keywords[NUM_IO_KEYWORDS]) << other;
    EXPECT_EQ(row->name, nullptr);
    EXPECT_EQ(row->allowed_in, 0xFF);
    // With every statement and type bit set, an unknown keyword passes the tests for context and
    // type; the OPEN SHARED=V row below thus expects only the warning.
    EXPECT_EQ(row->arg_types, 0xFFFF);
    EXPECT_EQ(row->flags, 13);
  }
}

// Kinds of control value.
enum ValueKind {
  // The one kind backed by a variable, so the one kind with marks to read back.
  NAME,
  LITERAL,
  // Lacks EXPR_LITERAL: FMT takes the literal 100 but refuses the integer constant 2*50.
  CONSTANT,
  STAR
};

// The rows are filled by position, so a new field changes the meaning of each initializer. For
// kinds other than NAME, used and set must be 0, since run_item reads no marks for them.
struct Item {
  const char* what;
  int stmt;
  const char* keyword;
  ValueKind kind;
  int type;  // token_class of the value (type, and class bits for a name)
  int16_t f77_switch;
  std::string want;  // messages
  int used, set;     // marks left on the variable V (names only)
};

// The zeros stand when the value is no name.
struct Result {
  std::string out;
  int used = 0, set = 0, asg = 0;
};

// The keyword is at line 10 col 9, the value at line 10 col 16.
Result run_item(const Item& item) {
  // Every name item uses the same variable V, so both tables are reset first; marks or a type from
  // an earlier row must not reach this one.
  reset_global_names();
  reset_local_tables();
  Token keyword{};
  keyword.token_class = tok_identifier;
  keyword.value.int_val = static_cast<int16_t>(slot_for_name(item.keyword));
  keyword.line_no = 10;
  keyword.col_no = 9;
  Token value{};
  value.line_no = 10;
  value.col_no = 16;
  // A star is its own character code; other values carry the row's type, which for a function name
  // includes class bits.
  value.token_class = static_cast<int16_t>(item.kind == STAR ? '*' : item.type);
  if (item.kind == NAME) {
    value.value.int_val = static_cast<int16_t>(slot_for_name("V"));
    // Makes the local entry that the marks are read from after the check; the name's slot and
    // token_class are filled in before the call.
    ensure_local(value);
    value.token_subclass = EXPR_NAME;
  } else if (item.kind == LITERAL) {
    value.token_subclass = EXPR_CONST | EXPR_LITERAL;
  } else if (item.kind == CONSTANT) {
    value.token_subclass = EXPR_CONST;
  }
  // f77 is global and selects the wording of the unknown-keyword warning, so it is put back after
  // the call for the tests that follow.
  int16_t saved_f77 = f77;
  f77 = item.f77_switch;
  Result r;
  r.out = captured([&] { check_io_item(keyword, value, item.stmt); });
  f77 = saved_f77;
  // Other kinds leave the value's slot number at 0, which does not stand for V, so no entry is
  // looked up for them.
  if (item.kind == NAME) {
    const LocalEntry* e = hashtab[value.value.int_val].loc;
    r.used = e->u;
    r.set = e->s;
    r.asg = e->asg;
  }
  return r;
}

// Each message begins with its own newline, so expected texts can be joined, as in ILLEGAL +
// BADTYPE. Column 9 blames the keyword, column 16 the value.
const std::string ILLEGAL = "\nError near line 10 col 9: keyword illegal in this context";
const std::string BADTYPE = "\nError near line 10 col 16: control specifier is incorrect type";
const std::string NOVAR = "\nError near line 10 col 16: variable required";
const std::string UNKNOWN =
    "\nWarning near line 10 col 9: Unrecognized keyword SHARED --\n  Korvane may process "
    "incorrectly";
const std::string UNKNOWN_F77 =
    "\nWarning near line 10 col 9: Nonstandard syntax : unrecognized keyword SHARED --\n  "
    "Korvane may process incorrectly";
// The class sits above the four type bits, so this is an integer that is also a subprogram name.
const int SUBPROG_INTG = (C_SUBPROG << 4) | T_INTG;

// READ END=100 passes because 0x01 & 0x01 is not zero; for WRITE, 0x02 & 0x01 is 0 and the keyword
// is illegal. Direction decides the mark: a character UNIT=V is set by WRITE but used by READ, and
// ACCESS=V is used by OPEN but set by INQUIRE.
TEST(IoItem, MessagesAndMarks) {
  const Item items[] = {
      {"READ END=100", tok_READ, "END", LITERAL, T_INTG, 0, "", 0, 0},
      {"WRITE END=100", tok_WRITE, "END", LITERAL, T_INTG, 0, ILLEGAL, 0, 0},
      {"READ ERR=N, N not a label", tok_READ, "ERR", NAME, T_INTG, 0, BADTYPE, 1, 0},
      {"CLOSE ERR=20", tok_CLOSE, "ERR", LITERAL, T_INTG, 0, "", 0, 0},
      {"READ FMT=*", tok_READ, "FMT", STAR, 0, 0, "", 0, 0},
      {"WRITE FMT='(I5)'", tok_WRITE, "FMT", CONSTANT, T_CHAR, 0, "", 0, 0},
      {"READ FMT=100", tok_READ, "FMT", LITERAL, T_INTG, 0, "", 0, 0},
      {"READ FMT=V, V integer", tok_READ, "FMT", NAME, T_INTG, 0, BADTYPE, 1, 0},
      {"READ FMT=2*50, not a literal", tok_READ, "FMT", CONSTANT, T_INTG, 0, BADTYPE, 0, 0},
      {"READ IOSTAT=5", tok_READ, "IOSTAT", LITERAL, T_INTG, 0, NOVAR, 0, 0},
      {"READ IOSTAT=V", tok_READ, "IOSTAT", NAME, T_INTG, 0, "", 0, 1},
      {"INQUIRE IOSTAT=V", tok_INQUIRE, "IOSTAT", NAME, T_INTG, 0, "", 0, 1},
      {"INQUIRE EXIST=V", tok_INQUIRE, "EXIST", NAME, T_LOGL, 0, "", 0, 1},
      {"INQUIRE ACCESS=V", tok_INQUIRE, "ACCESS", NAME, T_CHAR, 0, "", 0, 1},
      {"OPEN ACCESS=V", tok_OPEN, "ACCESS", NAME, T_CHAR, 0, "", 1, 0},
      {"OPEN EXIST=V", tok_OPEN, "EXIST", NAME, T_LOGL, 0, ILLEGAL, 0, 0},
      {"OPEN RECL='A': illegal type, still used", tok_OPEN, "RECL", CONSTANT, T_CHAR, 0,
       BADTYPE, 0, 0},
      {"WRITE UNIT=V, internal file", tok_WRITE, "UNIT", NAME, T_CHAR, 0, "", 0, 1},
      {"READ UNIT=V, internal file", tok_READ, "UNIT", NAME, T_CHAR, 0, "", 1, 0},
      {"WRITE UNIT=V, V integer", tok_WRITE, "UNIT", NAME, T_INTG, 0, "", 1, 0},
      {"WRITE UNIT='AB'", tok_WRITE, "UNIT", CONSTANT, T_CHAR, 0, NOVAR, 0, 0},
      {"REWIND UNIT=*", tok_REWIND, "UNIT", STAR, 0, 0, "", 0, 0},
      {"BACKSPACE UNIT=2.5", tok_BACKSPACE, "UNIT", LITERAL, T_REAL, 0, BADTYPE, 0, 0},
      {"UNIT=F, a function name", tok_READ, "UNIT", NAME, SUBPROG_INTG, 0, BADTYPE, 1, 0},
      {"OPEN REC=V", tok_OPEN, "REC", NAME, T_INTG, 0, ILLEGAL, 1, 0},
      {"INQUIRE FMT=V: illegal, still not set", tok_INQUIRE, "FMT", NAME, T_REAL, 0,
       ILLEGAL + BADTYPE, 1, 0},
      {"OPEN SHARED=V", tok_OPEN, "SHARED", NAME, T_REAL, 0, UNKNOWN, 1, 0},
      {"OPEN SHARED=V with f77", tok_OPEN, "SHARED", NAME, T_REAL, 1, UNKNOWN_F77, 1, 0},
      {"INQUIRE SHARED=V", tok_INQUIRE, "SHARED", NAME, T_LOGL, 0, UNKNOWN, 0, 1},
      {"INQUIRE SHARED=1", tok_INQUIRE, "SHARED", LITERAL, T_INTG, 0, UNKNOWN + NOVAR, 0, 0},
      {"PRINT is no control-list statement", tok_PRINT, "UNIT", NAME, T_INTG, 0,
       "\nOops -- 315 is not an i/o statement class", 0, 0},
  };
  for (const Item& item : items) {
    Result r = run_item(item);
    // The whole output is compared, so a row that expects no message fails on any text.
    EXPECT_EQ(r.out, item.want) << item.what;
    EXPECT_EQ(r.used, item.used) << item.what << ": used";
    EXPECT_EQ(r.set, item.set) << item.what << ": set";
    // The table has no column for asg: it must equal set in every row.
    EXPECT_EQ(r.asg, item.set) << item.what << ": assigned goes with set";
  }
}

// Only the position is filled in, and the message must point at the item itself.
TEST(IoItem, BareNameItem) {
  Token name{};
  name.line_no = 4;
  name.col_no = 20;
  std::string out = captured([&] { bad_io_item(name); });
  EXPECT_EQ(out, "\nError near line 4 col 20: Illegal control-list item");
}

}  // namespace
