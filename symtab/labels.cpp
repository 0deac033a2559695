// The label table of the module being read and its checks. Every label definition,
// label reference and opening of a DO loop or IF block is a row, appended in source
// order; each definition and reference names the innermost block open where it
// stands, and each block the block it lies in, so that the rows form the module's
// tree of blocks. A nesting fault is a row of its own when it is found. At the end of
// the module one pass over the rows, in source order, reports what they show.
//
// A statement lost to a syntax error may have opened or closed a block, so in a
// module that lost one the block faults are not reported; the label faults still
// are, and a lost statement's label counts as defined.
#include "symtab/labels.h"

#include <array>
#include <cstdio>

#include "base/diagnostics.h"
#include "base/messages.h"
#include "base/source.h"
#include "base/capacity.h"
#include "symtab/symtab.h"

LARGE_TABLE LabelTable lt;
LabelState lb;

namespace {

int32_t new_row(LabelRowType type, uint8_t kind, const char* file, uint32_t line, uint8_t col) {
  if (lt.row_count >= LABTABSZ)
    FATAL(MSG_FATAL_LABEL_TABLE, FATAL_PARAGRAPH);
  LabelRow& row = lt.rows[lt.row_count];
  uint8_t char_col = col > 0 ? static_cast<uint8_t>(character_column(line, col)) : 0;
  row = LabelRow{file, line, col, char_col, type, kind, 0, 0, -1};
  return lt.row_count++;
}

int32_t innermost_block() { return lb.open_count > 0 ? lt.open_blocks[lb.open_count - 1] : -1; }

int32_t definition_of(uint32_t label) {
  return label <= MAX_LABEL ? lt.first_definition[label] - 1 : -1;
}

void note_fault(MessageId id, const Token& stmt, LabelStmtKind kind) {
  int32_t r = new_row(LR_NOTE, id, src.current_file_name, stmt.line_no, 0);
  lt.rows[r].label = kind;
  // A loop ending on a statement it may not end on still nests.
  if (id != MSG_DO_TERMINAL_KIND) lb.nesting_fault = true;
}

void define_label(const Token& label, int32_t block) {
  int32_t r = new_row(LR_DEF, lb.kind, src.current_file_name, label.line_no, label.col_no);
  lt.rows[r].label = label.label_val;
  lt.rows[r].block = block;
  if (label.label_val > MAX_LABEL) return;
  if (lt.first_definition[label.label_val] != 0)
    lt.rows[r].flags |= LF_DUPLICATE;
  else
    lt.first_definition[label.label_val] = r + 1;
}

void open_block(LabelBlockKind kind, const Token& stmt, uint32_t label) {
  int32_t r = new_row(LR_BLOCK, kind, src.current_file_name, stmt.line_no, 0);
  lt.rows[r].label = label;
  lt.rows[r].block = innermost_block();
  lt.open_blocks[lb.open_count++] = r;
}

bool is_labelled_do(int32_t r, uint32_t label) {
  return lt.rows[r].kind == LB_DO_LABELLED && lt.rows[r].label == label;
}

// The innermost open block of the kind, -1 when none is open.
int find_open(LabelBlockKind kind) {
  for (int i = lb.open_count - 1; i >= 0; --i)
    if (lt.rows[lt.open_blocks[i]].kind == kind) return i;
  return -1;
}

// Takes entry i off the open blocks; the blocks opened after it stay open.
void remove_open(int i) {
  for (int k = i + 1; k < lb.open_count; ++k) lt.open_blocks[k - 1] = lt.open_blocks[k];
  --lb.open_count;
}

// The fault of closing the block of entry i while blocks above it stay open. The
// loops that the statement's own label ends are left to close_loops, which says why
// the statement cannot end them.
void check_closed_innermost(int i, const Token* label, const Token& stmt) {
  bool inside = false;
  bool if_involved = lt.rows[lt.open_blocks[i]].kind == LB_IF;
  for (int k = i + 1; k < lb.open_count; ++k) {
    int32_t r = lt.open_blocks[k];
    if (label && is_labelled_do(r, label->label_val)) continue;
    inside = true;
    if (lt.rows[r].kind == LB_IF) if_involved = true;
  }
  if (inside) note_fault(if_involved ? MSG_DO_IF_OVERLAP : MSG_DO_OVERLAP, stmt, lb.kind);
}

// Fortran 77 does not let a DO loop end on these.
bool may_end_do_loop(LabelStmtKind kind) {
  switch (kind) {
    case LS_NONE:
    case LS_EXEC:
    case LS_LOGICAL_IF:
    case LS_END_DO:
    case LS_LOST:
      return true;
    default:
      return false;
  }
}

// The labelled statement ends every open DO loop that names its label: they all
// close, whatever was opened inside them.
void close_loops(uint32_t label, const Token& stmt) {
  int lowest = 0;
  while (lowest < lb.open_count && !is_labelled_do(lt.open_blocks[lowest], label)) ++lowest;
  if (lowest == lb.open_count) return;
  if (!may_end_do_loop(lb.kind)) note_fault(MSG_DO_TERMINAL_KIND, stmt, lb.kind);
  bool if_inside = false, do_inside = false;
  int kept = lowest;
  for (int i = lowest; i < lb.open_count; ++i) {
    int32_t r = lt.open_blocks[i];
    if (is_labelled_do(r, label)) continue;
    if (lt.rows[r].kind == LB_IF) if_inside = true;
    else do_inside = true;
    lt.open_blocks[kept++] = r;
  }
  lb.open_count = kept;
  if (if_inside) note_fault(MSG_DO_IF_OVERLAP, stmt, lb.kind);
  else if (do_inside) note_fault(MSG_DO_OVERLAP, stmt, lb.kind);
}

// DO: a labelled loop whose label is already defined can never close.
void open_do_loop(const Token& stmt) {
  int32_t terminal = -1;
  for (int32_t r = lb.statement_first_row; r < lt.row_count; ++r)
    if (lt.rows[r].type == LR_REF && lt.rows[r].kind == LU_DO) terminal = r;
  if (terminal < 0) {
    open_block(LB_DO, stmt, 0);
    return;
  }
  uint32_t label = lt.rows[terminal].label;
  int32_t def = definition_of(label);
  if (def >= 0)
    lt.rows[def].flags |= LF_ENDS_LATER_DO;
  else
    open_block(LB_DO_LABELLED, stmt, label);
}

// ELSE IF, ELSE and END IF. Their labels stand outside the IF blocks.
void continue_if(const Token* label, const Token& stmt) {
  int i = find_open(LB_IF);
  int32_t outside = i >= 0 ? lt.rows[lt.open_blocks[i]].block : innermost_block();
  if (label) define_label(*label, outside);
  if (i < 0) {
    note_fault(MSG_NO_BLOCK_IF, stmt, lb.kind);
    return;
  }
  check_closed_innermost(i, label, stmt);
  if (lb.kind == LS_END_IF) {
    remove_open(i);
    return;
  }
  // The next block of the same IF lies beside the one that ends here.
  int32_t r = new_row(LR_BLOCK, LB_IF, src.current_file_name, stmt.line_no, 0);
  lt.rows[r].block = outside;
  lt.open_blocks[i] = r;
}

// END DO, labelled with the label of a DO loop, ends that loop as any other
// statement would; otherwise it ends the innermost DO loop without a label.
void end_do(const Token* label, const Token& stmt) {
  if (label) {
    define_label(*label, innermost_block());
    for (int i = 0; i < lb.open_count; ++i)
      if (is_labelled_do(lt.open_blocks[i], label->label_val)) return;
  }
  int i = find_open(LB_DO);
  if (i < 0) {
    note_fault(MSG_NO_DO_LOOP, stmt, lb.kind);
    return;
  }
  check_closed_innermost(i, label, stmt);
  remove_open(i);
}

// The statement's references in label mode become what the statement makes them.
void settle_references() {
  for (int32_t r = lb.statement_first_row; r < lt.row_count; ++r) {
    LabelRow& row = lt.rows[r];
    if (row.type != LR_REF) continue;
    if (lb.kind == LS_LOST)
      row.kind = LU_LOST;
    else if (row.kind == LU_PENDING)
      row.kind = lb.kind == LS_DO ? LU_DO : LU_BRANCH;
  }
}

void add_reference(const Token& label, LabelUse use) {
  int32_t r = new_row(LR_REF, use, src.current_file_name, label.line_no, label.col_no);
  lt.rows[r].label = label.label_val;
  lt.rows[r].block = innermost_block();
}

// ---- the checks at the end of the module ----

// A message of row id about a row's label, at the label.
void report_label(MessageId id, const LabelRow& row) {
  char number[16];
  snprintf(number, sizeof number, "%u", static_cast<unsigned>(row.label));
  emit_in_file(id, row.file, row.line, row.col, row.char_col, number);
}

// A message about a whole statement, with the words that fill its text.
void report_statement(MessageId id, const LabelRow& row, const char* words = nullptr) {
  emit_in_file(id, row.file, row.line, NO_COLUMN, 0, words);
}

bool block_contains(int32_t outer, int32_t block) {
  for (int32_t b = block; b >= 0; b = lt.rows[b].block)
    if (b == outer) return true;
  return false;
}

// The outermost block that holds the target but not the branch, -1 when none does.
int32_t block_entered(const LabelRow& branch, const LabelRow& target) {
  int32_t entered = -1;
  for (int32_t b = target.block; b >= 0 && !block_contains(b, branch.block);
       b = lt.rows[b].block)
    entered = b;
  return entered;
}

const char* statement_words(uint32_t kind) {
  switch (kind) {
    case LS_GOTO: return "a GO TO statement";
    case LS_ARITH_IF: return "an arithmetic IF statement";
    case LS_STOP: return "a STOP statement";
    case LS_RETURN: return "a RETURN statement";
    case LS_BLOCK_IF: return "a block IF statement";
    case LS_ELSE_IF: return "an ELSE IF statement";
    case LS_ELSE: return "an ELSE statement";
    case LS_END_IF: return "an END IF statement";
    case LS_DO: return "a DO statement";
    case LS_END: return "an END statement";
    case LS_FORMAT: return "a FORMAT statement";
    default: return "a nonexecutable statement";
  }
}

const char* keyword_words(uint32_t kind) {
  switch (kind) {
    case LS_ELSE_IF: return "ELSE IF";
    case LS_ELSE: return "ELSE";
    default: return "END IF";
  }
}

void check_reference(const LabelRow& ref, bool branches) {
  if (ref.kind == LU_LOST) return;
  int32_t def = definition_of(ref.label);
  if (def < 0) {
    report_label(MSG_LABEL_UNDEFINED, ref);  // "Label %s not defined"
    return;
  }
  const LabelRow& target = lt.rows[def];
  if (ref.kind == LU_BRANCH) {
    if (target.kind == LS_FORMAT) {
      report_label(MSG_FORMAT_BRANCH, ref);
    } else if (branches) {
      int32_t entered = block_entered(ref, target);
      if (entered >= 0)
        report_label(lt.rows[entered].kind == LB_IF ? MSG_BRANCH_INTO_IF : MSG_BRANCH_INTO_DO,
                     ref);
    }
  } else if (ref.kind == LU_FORMAT && target.kind != LS_FORMAT && target.kind != LS_LOST) {
    report_label(MSG_NOT_FORMAT, ref);
  }
}

void check_definition(const LabelRow& def, bool blocks) {
  if (def.flags & LF_DUPLICATE) report_label(MSG_LABEL_TWICE, def);
  if (blocks && (def.flags & LF_ENDS_LATER_DO)) report_label(MSG_DO_TERMINAL_BEFORE, def);
}

void check_block(const LabelRow& block) {
  if (!(block.flags & LF_UNCLOSED)) return;
  // A labelled loop left open ends on a label never defined, reported at the DO.
  if (block.kind == LB_IF)
    report_statement(MSG_IF_UNCLOSED, block);
  else if (block.kind == LB_DO)
    report_statement(MSG_DO_UNCLOSED, block);
}

void check_note(const LabelRow& note) {
  MessageId id = static_cast<MessageId>(note.kind);
  if (id == MSG_DO_TERMINAL_KIND)
    report_statement(id, note, statement_words(note.label));
  else if (id == MSG_NO_BLOCK_IF)
    report_statement(id, note, keyword_words(note.label));
  else
    report_statement(id, note);
}

}  // namespace

void label_reference(const Token& label) { add_reference(label, LU_PENDING); }

void label_references_assigned() {
  for (int32_t r = lb.statement_first_row; r < lt.row_count; ++r)
    if (lt.rows[r].type == LR_REF && lt.rows[r].kind == LU_PENDING)
      lt.rows[r].kind = LU_ASSIGN;
}

void label_io_reference(const Token& value, LabelUse use) { add_reference(value, use); }

void label_statement_settle(const Token* label, const Token& stmt) {
  settle_references();
  if (lb.kind == LS_LOST) lb.lost_statement = true;
  switch (lb.kind) {
    case LS_BLOCK_IF:
    case LS_DO:
      // An opening statement stands outside the block it opens.
      if (label) {
        define_label(*label, innermost_block());
        close_loops(label->label_val, stmt);
      }
      if (lb.kind == LS_DO)
        open_do_loop(stmt);
      else
        open_block(LB_IF, stmt, 0);
      break;
    case LS_ELSE_IF:
    case LS_ELSE:
    case LS_END_IF:
      continue_if(label, stmt);
      if (label) close_loops(label->label_val, stmt);
      break;
    case LS_END_DO:
      end_do(label, stmt);
      if (label) close_loops(label->label_val, stmt);
      break;
    default:
      if (label) {
        define_label(*label, innermost_block());
        close_loops(label->label_val, stmt);
      }
  }
  lb.kind = LS_NONE;
  lb.statement_first_row = lt.row_count;
}

void check_labels() {
  for (int i = 0; i < lb.open_count; ++i) lt.rows[lt.open_blocks[i]].flags |= LF_UNCLOSED;
  for (int32_t r = 0; r < lt.row_count; ++r) {
    if (lt.rows[r].type != LR_REF) continue;
    int32_t def = definition_of(lt.rows[r].label);
    if (def >= 0) lt.rows[def].flags |= LF_REFERENCED;
  }
  bool blocks = !lb.lost_statement;
  // Once the blocks are known to be misnested, which block holds a statement is a
  // guess, and so would be a branch into one.
  bool branches = blocks && !lb.nesting_fault && lb.open_count == 0;
  for (int32_t r = 0; r < lt.row_count; ++r) {
    const LabelRow& row = lt.rows[r];
    switch (row.type) {
      case LR_DEF: check_definition(row, blocks); break;
      case LR_REF: check_reference(row, branches); break;
      case LR_BLOCK:
        if (blocks) check_block(row);
        break;
      default:
        if (blocks) check_note(row);
    }
  }
}

bool label_unreferenced(int32_t row) {
  const LabelRow& r = lt.rows[row];
  return r.type == LR_DEF && !(r.flags & (LF_DUPLICATE | LF_REFERENCED));
}

void reset_label_table() {
  for (int32_t r = 0; r < lt.row_count; ++r)
    if (lt.rows[r].type == LR_DEF && lt.rows[r].label <= MAX_LABEL)
      lt.first_definition[lt.rows[r].label] = 0;
  lt.row_count = 0;
  lb = LabelState{};
}
