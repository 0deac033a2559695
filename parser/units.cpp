// Program unit boundaries and parser services. A source file reaches the parser as a
// flat list of statements; these routines, driven by the header and END actions and
// by the reader's end of file, cut it into program units and hand each finished unit
// to the export, dump and report steps.
#include "parser/units.h"

#include "checks/dumps.h"
#include "checks/module_reports.h"
#include "base/diagnostics.h"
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
  initialflag = 1;
  in_implicit = 0;
  implicit_letters = 0;
  implicit_seen = false;
  implicit_none = false;
  last_token_class = EOS;  // the lexer starts as if a statement had just ended
  complex_ok = 0;
  order_state = ORDER_NONE;
  // A parse abandoned inside a statement (stack overflow) may leave these modes on;
  // they must not carry into the next file.
  in_format = 0;
  label_expected = 0;
  equivalence_in_progress = false;
}

void check_missing_end(const Token* token) {
  if (order_state >= ORDER_HEADER) {
    unsigned line = token ? token->line_no : curr_line;
    emit(MSG_MISSING_END, line, NO_COLUMN, token ? "prior to statement" : "at end of file");
    end_module(token);
  }
  order_state = ORDER_HEADER;
}

void end_module(const Token* token) {
  if (current_module != -1) {
    unsigned line = token ? token->line_no : curr_line;
    if (exec_count == 0 && module_kind != T_DATA)
      emit(MSG_NO_EXECUTABLE, line, NO_COLUMN);
    // The listing reaches the unit's last line before the label messages and the
    // unit's reports.
    if (list && token) show_source_line(token->line_no);
    check_labels();
    export_module(current_module);
    dump_tables();
    report_module(current_module, curr_line, implicit_none);
    reset_local_tables();
  }
  exec_count = 0;
  order_state = ORDER_NONE;
  current_module = -1;
  implicit_seen = false;
  implicit_none = false;
}

Token* push_list_token(Token* first, const Token& token) {
  Token* element = take_pool_token();
  if (!element) fatal(MSG_FATAL_TOKEN_SPACE, "Out of token space at line %u\n", curr_line);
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
