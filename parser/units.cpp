// Program unit boundaries and parser services. A source file reaches the parser as a
// flat list of statements; these routines, driven by the header and END actions and
// by the reader's end of file, cut it into program units and hand each finished unit
// to the export, dump and report steps.
#include "parser/units.h"

#include "checks/dumps.h"
#include "checks/module_reports.h"
#include "base/diagnostics.h"
#include "base/findings.h"
#include "base/streams.h"
#include "base/options.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/tokenizer.h"
#include "parser/stmt_actions.h"
#include "base/terminals.h"
#include "symtab/declarations.h"
#include "symtab/end_module.h"
#include "symtab/labels.h"
#include "symtab/symtab.h"

void reset_parser_for_file() {
  // The lexer starts as if a statement had just ended, whatever modes a parse
  // abandoned inside a statement (stack overflow) left on.
  lx = LexerModes{.stmt_head = lx.stmt_head, .see_shown = lx.see_shown};
  unit.implicit_seen = false;
  unit.implicit_none = false;
  unit.order_state = ORDER_NONE;
  equivalence_in_progress = false;
  if (unit.current_module == -1) finding_set_unit(DEFAULT_MAIN);
}

void check_missing_end(const Token* token) {
  if (unit.order_state >= ORDER_HEADER) {
    unsigned line = token ? token->line_no : rd.curr_line;
    emit(MSG_MISSING_END, line, NO_COLUMN, token ? "prior to statement" : "at end of file");
    end_module(token);
  }
  unit.order_state = ORDER_HEADER;
}

void end_module(const Token* token) {
  if (unit.current_module != -1) {
    unsigned line = token ? token->line_no : rd.curr_line;
    if (unit.exec_count == 0 && unit.module_kind != T_DATA)
      emit(MSG_NO_EXECUTABLE, line, NO_COLUMN);
    // The listing reaches the unit's last line before the label messages and the
    // unit's reports.
    if (list && token) show_source_line(token->line_no);
    check_labels();
    export_module(unit.current_module);
    dump_tables();
    report_module(unit.current_module, rd.curr_line, unit.implicit_none);
    reset_local_tables();
  }
  unit.exec_count = 0;
  unit.order_state = ORDER_NONE;
  unit.current_module = -1;
  unit.implicit_seen = false;
  unit.implicit_none = false;
  finding_set_unit(DEFAULT_MAIN);
}

Token* push_list_token(Token* first, const Token& token) {
  Token* element = take_pool_token();
  if (!element) FATAL(MSG_FATAL_TOKEN_SPACE, FATAL_LINE, rd.curr_line);
  *element = token;
  element->next_in_list = first;
  return element;
}

static void trace_elements(const Token& list) {
  const Token* element = list.next_in_list;
  if (!element) {
    fprintf(output_stream, "(empty)");
    return;
  }
  for (; element; element = element->next_in_list) {
    int type = type_of_byte(element->token_class);
    fprintf(output_stream, "%s ", type_name[type < NUM_TYPES ? type : T_UNDF]);
    if (element->token_subclass & 0x001) fprintf(output_stream, "(%s) ", slot_name(element->value.int_val));
  }
}

void trace_arglist(const char* label, const Token& list) {
  fprintf(output_stream, "\n%s arglist: ", label);
  trace_elements(list);
}

void trace_varlist(const char* label, const Token& list) {
  fprintf(output_stream, "\n%s varlist: ", label);
  trace_elements(list);
}
