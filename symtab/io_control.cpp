// The control-list rules of the I/O statements: the statement masks, the keyword
// table, and the check of one keyword=value item.
#include "symtab/io_control.h"

#include <cstring>
#include <iterator>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/options.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/symtab.h"
#include "base/expr_value.h"

namespace {

// Statement masks.
constexpr uint16_t S_READ = 0x01, S_WRITE = 0x02, S_OPEN = 0x04, S_CLOSE = 0x08,
                   S_INQUIRE = 0x10, S_BACKSPACE = 0x20, S_ENDFILE = 0x40, S_REWIND = 0x80,
                   S_ALL = 0xFF;
// Value-type masks: bit t for type code t; the T_UNDF bit stands for an asterisk and
// the T_LABL bit for a statement label.
constexpr uint16_t V_STAR = 1u << T_UNDF, V_INTG = 1u << T_INTG, V_LOGL = 1u << T_LOGL,
                   V_CHAR = 1u << T_CHAR, V_LABL = 1u << T_LABL, V_ANY = 0xFFFF;
constexpr uint8_t USED = IO_USED, SET = IO_SET, INQ = IO_SET_INQUIRE;

}  // namespace

// ---- control-list tables ----
const IoStatementKind io_statement_kinds[] = {
    // statement     mask
    {tok_READ, S_READ},
    {tok_WRITE, S_WRITE},
    {tok_OPEN, S_OPEN},
    {tok_CLOSE, S_CLOSE},
    {tok_INQUIRE, S_INQUIRE},
    {tok_BACKSPACE, S_BACKSPACE},
    {tok_ENDFILE, S_ENDFILE},
    {tok_REWIND, S_REWIND},
};
static_assert(std::size(io_statement_kinds) == NUM_IO_STATEMENTS, "eight I/O statements");

// Scanned in this order; the last row catches every other name.
const IoKeyword io_keywords[] = {
    // name           allowed_in           arg_types                   flags
    /*  0 */ {"END", S_READ, V_LABL, USED},
    {"ERR", S_ALL, V_LABL, USED},
    {"FILE", S_OPEN | S_INQUIRE, V_CHAR, USED},
    {"UNIT", S_ALL, V_STAR | V_INTG | V_CHAR, USED},
    {"STATUS", S_OPEN | S_CLOSE, V_CHAR, USED},
    /*  5 */ {"ACCESS", S_OPEN | S_INQUIRE, V_CHAR, USED | INQ},
    {"BLANK", S_OPEN | S_INQUIRE, V_CHAR, USED | INQ},
    {"DIRECT", S_INQUIRE, V_CHAR, INQ},
    {"EXIST", S_INQUIRE, V_LOGL, INQ},
    {"FMT", S_READ | S_WRITE, V_STAR | V_CHAR | V_LABL, USED},
    /* 10 */ {"FORM", S_OPEN | S_INQUIRE, V_CHAR, USED | INQ},
    {"FORMATTED", S_INQUIRE, V_CHAR, INQ},
    {"IOSTAT", S_ALL, V_INTG, SET | INQ},
    {"NAMED", S_INQUIRE, V_LOGL, INQ},
    {"NEXTREC", S_INQUIRE, V_INTG, INQ},
    /* 15 */ {"NUMBER", S_INQUIRE, V_INTG, INQ},
    {"OPENED", S_INQUIRE, V_LOGL, INQ},
    {"REC", S_READ | S_WRITE, V_INTG, USED},
    {"RECL", S_OPEN | S_INQUIRE, V_INTG, USED | INQ},
    {"SEQUENTIAL", S_INQUIRE, V_CHAR, INQ},
    /* 20 */ {"UNFORMATTED", S_INQUIRE, V_CHAR, INQ},
    {"NAME", S_INQUIRE, V_CHAR, INQ},
    /* sentinel */ {nullptr, S_ALL, V_ANY, USED | INQ | IO_UNRECOGNISED},
};
static_assert(std::size(io_keywords) == NUM_IO_KEYWORDS + 1,
              "the control-list keywords and the sentinel");

uint16_t io_statement_mask(int stmt_code) {
  for (const IoStatementKind& kind : io_statement_kinds)
    if (kind.stmt_code == stmt_code) return kind.mask;
  return 0;
}

const IoKeyword* lookup_io_keyword(const char* name) {
  const IoKeyword* row = io_keywords;
  while (row->name != nullptr && std::strcmp(row->name, name) != 0) row++;
  return row;
}

// The value-type bit of a control value: the asterisk bit for "*", else the bit of
// its token_class read as a type code (a name's class bits put it outside the mask).
static uint16_t value_type_bit(const Token& value) {
  if (value.token_class == '*') return V_STAR;
  if (value.token_class < 0 || value.token_class > 15) return 0;
  return static_cast<uint16_t>(1u << value.token_class);
}

static void warn_unrecognised(const Token& keyword, const char* name) {
  emit(f77 ? MSG_CONTROL_NONSTANDARD : MSG_CONTROL_UNKNOWN, keyword.line_no, keyword.col_no, name);
}

// Marks the value's variable as the item's keyword and statement require.
static void note_io_value(const IoKeyword* row, const Token& value, uint16_t mask,
                          uint16_t vbit) {
  bool used = (row->flags & IO_USED) != 0;
  bool set = (row->flags & IO_SET) != 0;
  bool internal_file = mask == S_WRITE && vbit == V_CHAR && row->name != nullptr &&
                       std::strcmp(row->name, "UNIT") == 0;
  if (internal_file || (mask == S_INQUIRE && (row->flags & IO_SET_INQUIRE) != 0)) {
    used = false;
    set = true;
  }
  bool bare_name = (value.token_subclass & EXPR_NAME) != 0;
  if (used && bare_name) note_use(value);
  if (set) {
    if (bare_name)
      note_set(value);
    else
      emit(MSG_VARIABLE_REQUIRED, value.line_no, value.col_no);
  }
}

void check_io_item(const Token& keyword_token, const Token& value_token, int stmt_code) {
  uint16_t mask = io_statement_mask(stmt_code);
  if (mask == 0) {
    fprintf(output_stream, "\nOops -- %d is not an i/o statement class", stmt_code);
    return;
  }
  uint16_t vbit = value_type_bit(value_token);
  const char* name = slot_name(keyword_token.value.int_val);
  const IoKeyword* row = lookup_io_keyword(name);
  if (row->flags & IO_UNRECOGNISED) warn_unrecognised(keyword_token, name);
  // An integer literal where a label is accepted is the label.
  if ((row->arg_types & V_LABL) && vbit == V_INTG && (value_token.token_subclass & EXPR_LITERAL))
    vbit = V_LABL;
  if ((row->allowed_in & mask) == 0)
    emit(MSG_CONTROL_KEYWORD, keyword_token.line_no, keyword_token.col_no);
  if ((row->arg_types & vbit) == 0)
    emit(MSG_CONTROL_TYPE, value_token.line_no, value_token.col_no);
  note_io_value(row, value_token, mask, vbit);
}

void bad_io_item(const Token& token) {
  emit(MSG_CONTROL_ITEM, token.line_no, token.col_no);
}
