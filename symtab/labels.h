// Statement labels, DO loops and block IFs of the module being read: the label table
// that records where each label is defined and referenced and which DO loops and IF
// blocks were open there, and the checks made over it at the end of the module.
#pragma once
#include <array>
#include <cstdint>

#include "base/token.h"
#include "base/capacity.h"

// What a statement is, as far as labels and blocks are concerned. The kinds up to
// LS_LOGICAL_IF neither open nor close a block.
enum LabelStmtKind : uint8_t {
  LS_NONE,     // not classified yet
  LS_EXEC,     // an executable statement that may end a DO loop
  LS_NONEXEC,  // a header or declaration statement, DATA, ENTRY, a statement function
  LS_FORMAT,
  LS_GOTO,  // unconditional or assigned GO TO
  LS_ARITH_IF,
  LS_STOP,
  LS_RETURN,
  LS_LOGICAL_IF,
  LS_BLOCK_IF,
  LS_ELSE_IF,
  LS_ELSE,
  LS_END_IF,
  LS_DO,
  LS_END_DO,
  LS_END,
  LS_LOST,  // lost to a syntax error: what it was is not known
};

// How a reference uses its label.
enum LabelUse : uint8_t {
  LU_PENDING,  // read in label mode; the end of the statement decides
  LU_BRANCH,   // GO TO, arithmetic IF, alternate return, ERR=, END=
  LU_FORMAT,   // the format of an I/O statement
  LU_DO,       // the terminal statement of a DO loop
  LU_ASSIGN,   // ASSIGN label TO variable: a branch target or a format
  LU_LOST,     // in a statement lost to a syntax error: counts as a reference only
};

enum LabelRowType : uint8_t {
  LR_DEF,    // a statement label
  LR_REF,    // a reference to a label
  LR_BLOCK,  // a DO loop or an IF, ELSE IF or ELSE block, from its opening statement
  LR_NOTE,   // a nesting fault found while the module was read, reported at its end
};

enum LabelBlockKind : uint8_t {
  LB_IF,
  LB_DO,
  LB_DO_LABELLED
};

// Flag bits of a row.
constexpr uint8_t LF_DUPLICATE = 0x1;      // DEF: the label was defined before
constexpr uint8_t LF_REFERENCED = 0x2;     // DEF: referenced somewhere in the module
constexpr uint8_t LF_ENDS_LATER_DO = 0x4;  // DEF: a later DO names it as its terminal
constexpr uint8_t LF_UNCLOSED = 0x8;       // BLOCK: still open at the end of the module

// One row of the label table. Rows are appended in source order.
struct LabelRow {
  const char* file;  // the file the place is in
  uint32_t line;
  uint8_t col;       // DEF, REF: the label's column; statements are placed by line only
  uint8_t char_col;  // col counted in characters, a tab as one
  uint8_t type;      // LabelRowType
  uint8_t kind;      // DEF: LabelStmtKind; REF: LabelUse; BLOCK: LabelBlockKind; NOTE: MessageId
  uint8_t flags;     // LF_...
  uint32_t label;    // DEF, REF, labelled DO: the label; NOTE: the statement kind it names
  int32_t block;     // DEF, REF: the innermost block open there, -1 for none; BLOCK: the
                     // block it lies in
};

// The table of the current module. Rows beyond row_count, and the entries of
// first_definition for labels it does not define, are unused. In the large
// capacities the table is about 1.6 MB, so emptying it for the next module clears
// only what the module used instead of assigning a fresh record.
struct LabelTable {
  int32_t row_count = 0;  // rows used
  std::array<LabelRow, LABTABSZ> rows{};
  // The first definition row of each label, plus one; 0 for a label not defined.
  std::array<int32_t, MAX_LABEL + 1> first_definition{};
  // The blocks open at the current statement, outermost first (lb.open_count of them).
  std::array<int32_t, LABTABSZ> open_blocks{};
};
extern LabelTable lt;

struct LabelState {
  int32_t open_count = 0;           // entries of lt.open_blocks in use
  int32_t statement_first_row = 0;  // the first row made by the statement being read
  LabelStmtKind kind = LS_NONE;     // what the statement being read is
  bool lost_statement = false;      // the module lost a statement to a syntax error
  bool nesting_fault = false;       // a block fault was found in the module
};
extern LabelState lb;

// ---- hooks of the statement actions ----
// The statement being read is of this kind; a later call wins, so that a logical IF
// is classified after the statement it holds.
inline void label_statement_kind(LabelStmtKind kind) { lb.kind = kind; }
// The same unless the statement has been classified already.
inline void label_statement_default(LabelStmtKind kind) {
  if (lb.kind == LS_NONE) lb.kind = kind;
}
// A label read in label mode (GO TO, arithmetic IF, DO, ASSIGN, alternate return).
void label_reference(const Token& label);
// The labels of the statement so far are those of an ASSIGN.
void label_references_assigned();
// An integer literal used as a label by an I/O statement: a format or, for ERR= and
// END=, a branch target.
void label_io_reference(const Token& value, LabelUse use);
// The end of a statement with a label, a label reference or a block: label is its
// label token (null when it has none), stmt the value of its first keyword or token,
// which places whole-statement messages.
void label_statement_settle(const Token* label, const Token& stmt);
// The end of every statement. Most statements have no label, refer to none and open
// or close no block; they only reset the kind.
inline void label_statement_end(const Token* label, const Token& stmt) {
  if (label == nullptr && lb.kind <= LS_LOGICAL_IF && lt.row_count == lb.statement_first_row)
    lb.kind = LS_NONE;
  else
    label_statement_settle(label, stmt);
}

// Reports the label and block faults of the module and marks the referenced labels.
// Called at the module's end, before its report.
void check_labels();
// True when the row is a label's first definition and nothing references it (valid
// after check_labels).
bool label_unreferenced(int32_t row);
// Empties the table for the next module.
void reset_label_table();
