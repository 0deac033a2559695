// The parse engine: the classic table-driven LALR(1) driver over the tables that
// tools/lalr_gen builds from parser/fortran77.grammar (each step reads the dense
// action and goto tables derived from the packed ones; error recovery and the
// -yydebug gotos read the packed ones), with yacc's error
// recovery through the grammar's one error production (statement_body: error EOS).
//
// The state stack and the value stack grow together: value_stack[i] is the value of
// the symbol by which state_stack[i] was entered. Both tops are the index top, which
// starts one place below the bottom. The value stack has one slot more than the state
// stack, so that the value an empty production copies (the slot above the top) exists
// even when the state stack is full.
//
// Values are written into their slot where they arise: a shift copies the token to
// the slot above the top, and a reduction leaves $$ in the slot of $1, which is the
// one its left side is pushed into. An action builds $$ in place there, starting from
// $1 (for an empty rule, from what the slot above the top holds), so a reduction
// costs no copy of a value. yyval, the value of the last action, is kept as the slot
// that action built; it is copied out only before a shift overwrites that slot and
// when the parse ends (the next parse starts its bottom value from it).
//
// Unless -yydebug is on, the engine jumps over the states that only reduce by an
// action-free unit production (A : X, the expression precedence chain), through the
// generator's retargeted gotos and its yyunit table. Such a state runs no action and
// can detect no error, so what is observable stays as it was: the same actions in
// the same order, the lookahead read at the same moment (a state that reduces
// without it is jumped over without reading it; one that shifts reads it exactly
// where the state would have been entered), and the same stack at every error. The
// state jumped to is pushed at the depth where the skipped one would have been, so a
// stack overflow comes at the same point too.
#include "parser/engine.h"

#include <array>
#include <cstdint>

#include "base/diagnostics.h"
#include "base/findings.h"
#include "base/options.h"
#include "base/source.h"
#include "lexer/reader.h"
#include "parse_tables.h"
#include "parser/actions.h"
#include "base/terminals.h"
#include "base/capacity.h"

// ---- engine variables ----
int yychar = -1;    // lookahead terminal code, -1 when none
Token yylval;       // filled by yylex
Token yyval;        // value of the symbol about to be pushed
int yyerrflag = 0;  // 3 right after an error, down by one per shift

namespace {

std::array<int16_t, YYMAXDEPTH> state_stack;    // parser states
std::array<Token, YYMAXDEPTH + 1> value_stack;  // one value beside each state

// The column of yydact for the lookahead, set with yychar whenever one is read.
int yycolumn = 0;

// Reads the lookahead; the tokenizer's end of file becomes end of input (0).
void read_lookahead() {
  yychar = yylex();
  if (yychar < 0) yychar = 0;
  unsigned code = static_cast<unsigned>(yychar);
  yycolumn = code <= YYMAXCODE ? yytindex[code] : YYNTERMINALS;
}

// What the tables decide in state for the lookahead (read already): above 0 shift to
// that state, 0 error, YYDACCEPT accept, below 0 reduce by minus that production.
int dense_action(int state) { return yydact[state * YYDCOLUMNS + yycolumn]; }

// Runs the action of production rule, which builds $$ in place in the slot of $1, in
// the action file that the grammar names for it ({stmt} or {expr}, yyowner 1 or 2).
void run_action(int rule, Token* rhs) {
  if (yyowner[rule] == 1)
    statement_action(rule, rhs, *rhs);
  else
    expression_action(rule, rhs, *rhs);
}

// The value stack slot that yyval stands for (the one the last action built), or -1
// when yyval holds its value itself.
int yyval_slot = -1;

// Copies the value of the last action into yyval.
void settle_yyval() {
  if (yyval_slot >= 0) yyval = value_stack[yyval_slot];
  yyval_slot = -1;
}

// The goto on nonterminal left from state s, as the automaton has it.
int plain_goto(int s, int left) {
  int j = yypgo[left] + s + 1;
  return (j < YYLAST && yychk[yyact[j]] == -left) ? yyact[j] : yyact[yypgo[left]];
}

// The goto on left from s after the unit reductions that need no lookahead, or,
// below 0, the yychain row of a goto whose state reduces by a unit production for
// every lookahead it does not shift.
int retargeted_goto(int s, int left) { return yydgoto[s * YYNNONTERM + left]; }

// The state to push at index top + 1 for a retargeted goto g: its state, or for a
// chain the state where its unit reductions end for the lookahead. The lookahead is
// read where the goto's state would have read it on being entered, unless that push
// would overflow the stack (then that state is pushed, and the overflow reported).
int chain_state(int g, int top) {
  if (g >= 0) return g;
  const int16_t* row = &yychain[(-1 - g) * YYCHAINCOLUMNS];
  if (yychar < 0) {
    if (top + 1 >= YYMAXDEPTH) return row[YYDCOLUMNS];
    read_lookahead();
  }
  return row[yycolumn];
}

// The state to push at index top + 1 in place of state, just entered by a shift
// from state below: state itself, or where the unit reductions that start there end.
// A state that reduces without a lookahead is left at once; one with shifts reads
// the lookahead where it would have read it on being entered (when the push would
// not overflow) and is left when it does not shift that lookahead.
int skip_unit_states(int state, int below, int top) {
  int left = yyunit[state];
  if (left < 0) {
    if (yychar < 0) {
      if (top + 1 >= YYMAXDEPTH) return state;
      read_lookahead();
    }
    if (dense_action(state) > 0) return state;
    left = -left;
  }
  return chain_state(retargeted_goto(below, left), top);
}

}  // namespace

// The engine proper; yyparse settles yyval after it.
static int parse_input() {
  int state = 0;                   // current state
  int n = 0;                       // an action of yydact, or a production number
  int top = -1;                    // index of the top of both stacks; a local, so calls do not reload it
  const bool skip = yydebug == 0;  // jump over the unit reductions
  yychar = -1;
  yyerrflag = 0;
  value_stack[0] = yyval;  // the start state's value

push:
  // 1. Push the current state; the value of the symbol that led here is already in
  // the slot above the top.
  if (top + 1 >= YYMAXDEPTH) {
    yyerror(MSG_PARSER_STACK);
    return 1;
  }
  ++top;
  state_stack[top] = static_cast<int16_t>(state);

new_state:
  // 2. The simple-state test: a state without shifts has yypact at or below YYFLAG
  // and, unless it has an exception group (yydef -2), acts on its default alone, so
  // no lookahead is read here. This is what lets markers switch the tokenizer's
  // modes before it forms the next token, and every statement be reduced before the
  // first token of the next one is read.
  // 3. Otherwise the lookahead decides: a shift, or 4. the default reduction or the
  // one the exception group pairs with the lookahead; yydact holds all of them.
  n = yydef[state];
  if (yypact[state] > YYFLAG || n == -2) {
    if (yychar < 0) read_lookahead();
    n = dense_action(state);
    if (n > 0) {
      yychar = -1;
      if (top + 1 == yyval_slot) settle_yyval();
      value_stack[top + 1] = yylval;
      state = n;
      if (yyerrflag > 0) --yyerrflag;
      if (skip && yyunit[state] != 0) state = skip_unit_states(state, state_stack[top], top);
      goto push;
    }
    if (n == YYDACCEPT) return 0;  // end of input after a whole source_text
    n = -n;
  }

  // 5. Syntax error.
  if (n == 0) {
    switch (yyerrflag) {
      case 0:  // a new error
        yyerror(MSG_SYNTAX_ERROR);
        // Found at the end of a statement: the reader already stands on the next line.
        if (yychar == EOS) finding_move_to_statement_end(src.stmt_line);
        [[fallthrough]];
      case 1:
      case 2:  // find the nearest state that can shift the error token
        yyerrflag = 3;
        yyval_slot = -1;
        yyval = value_stack[top];  // the error token's value: that of the last push
        while (top >= 0) {
          n = yypact[state_stack[top]] + error;
          if (n >= 0 && n < YYLAST && yychk[yyact[n]] == error) {
            state = yyact[n];  // shift error
            value_stack[top + 1] = yyval;
            goto push;
          }
          --top;  // that state cannot recover: pop it and its value
        }
        return 1;
      default:  // 3: nothing shifted since the error, so discard the lookahead
        if (yychar == 0) return 1;
        yychar = -1;
        goto new_state;
    }
  }

  // 6. Reduce by production n: pop its right side, take the goto of the left side
  // from the state now on top, then run the action. $$ = $1 holds already: the slot
  // of $1 (for an empty rule, the slot above the top) is the one pushed next.
  {
    int shape = yyr2[n];  // length times two, plus one when the rule has an action
    top -= shape >> 1;
    int left = yyr1[n];
    int below = state_stack[top];
    state = skip ? retargeted_goto(below, left) : plain_goto(below, left);
    if (shape & 1) {
      run_action(n, &value_stack[top + 1]);  // rhs[k-1] is symbol k
      yyval_slot = top + 1;
    }
    // After the action, which may switch the tokenizer's modes before a lookahead is
    // read in the state entered.
    if (state < 0) state = chain_state(state, top);
  }
  goto push;
}

int yyparse() {
  yyval_slot = -1;
  int status = parse_input();
  settle_yyval();
  return status;
}
