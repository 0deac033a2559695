// The parse engine: the classic table-driven LALR(1) driver over the tables that
// tools/lalr_gen builds from parser/fortran77.grammar (each step reads the dense
// action and goto tables derived from the packed ones; error recovery and the
// -yydebug gotos read the packed ones), with yacc's error
// recovery through the grammar's one error production (statement_body: error EOS).
//
// The engine holds the lookahead as its column of yydact, the column YYDNONE while
// none has been read, so that each step is one load: in that column a state that
// acts without a lookahead has its action, every other state YYDREAD. A reduction
// reads its production's left side, length and action (owner above 0) from one word,
// yyreduce; the actions are cases of one switch, YYACTION_LIST's.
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
//
// Also unless -yydebug is on, a state that reduces without a lookahead by a production
// of one symbol or more is folded: the shift or goto that enters it names that
// production (YYFOLD plus it, in yyenter and in the gotos and chain rows), and the
// engine reduces at once instead of pushing the state, reading its action and popping
// it again. The reduction is the one the state would have made before reading
// anything, with the same slots, so the actions, the reads and the errors stay where
// they were; the push it replaces is checked, so an overflow comes where it came.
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
#include "parser/expr_cases.h"
#include "parser/stmt_cases.h"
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

// Reads the lookahead; the tokenizer's end of file becomes end of input (0). Returns
// its column of yydact, which stands for yychar in the engine until it is shifted
// (YYDNONE while yychar is -1).
// A code within the grammar's range passes one unsigned test; end of file (below 0)
// and the codes above it are told apart after it.
[[gnu::always_inline]] inline int read_lookahead() {
  int code = yylex();
  if (static_cast<unsigned>(code) > YYMAXCODE) {
    yychar = code < 0 ? 0 : code;
    return code < 0 ? yytindex[0] : YYNTERMINALS;
  }
  yychar = code;
  return yytindex[code];
}

// What the tables decide in state for the lookahead of column (YYDNONE for none yet):
// below 0 reduce by minus that production, 0 error, YYDREAD read the lookahead first,
// YYDACCEPT accept, any other value shift to that state.
int dense_action(int state, int column) { return yydact[state * YYDCOLUMNS + column]; }

// Runs the action of a production, which builds $$ in place in the slot of $1, in the
// action file that the grammar names for it: one case per production, whose call of
// that file's switch with a constant production leaves that switch's case alone, so
// that all the actions are one jump table. Only a production with an action comes
// here (its yyreduce word says so), so the table is read without a range test.
[[gnu::always_inline]] inline void run_action(int rule, Token* rhs) {
  switch (rule) {
#define ACTION_CASE(production, action_switch) \
  case production: \
    action_switch(production, rhs, *rhs); \
    break;
    YYACTION_LIST(ACTION_CASE)
#undef ACTION_CASE
    default:
      __builtin_unreachable();
  }
}

// The goto on nonterminal left from state s, as the automaton has it.
int plain_goto(int s, int left) {
  int j = yypgo[left] + s + 1;
  return (j < YYLAST && yychk[yyact[j]] == -left) ? yyact[j] : yyact[yypgo[left]];
}

// The skip tables of one path: those that keep every action, and (without -grammar)
// the quiet ones, which skip the {trace} productions too and mark a state reached
// through one by adding YYQTRACE. Both name a folded state as YYFOLD plus its
// production, in enter as in the gotos and chain rows.
template <bool quiet>
struct SkipTables {
  static constexpr const int16_t* enter = quiet ? yyqenter : yyenter;
  static constexpr const int16_t* dgoto = quiet ? yyqdgoto : yydgoto;
  static constexpr const int16_t* chain = quiet ? yyqchain : yychain;
};

// The goto on left from s after the unit reductions that need no lookahead, or,
// below 0, the chain row of a goto whose state reduces by a unit production for
// every lookahead it does not shift.
template <bool quiet>
int retargeted_goto(int s, int left) {
  return SkipTables<quiet>::dgoto[s * YYNNONTERM + left];
}

// The state to push at index top + 1 for a retargeted goto g: its state, or for a
// chain the state where its unit reductions end for the lookahead. The lookahead is
// read where the goto's state would have read it on being entered, unless that push
// would overflow the stack (then that state, the row's YYDNONE column, is pushed, and
// the overflow reported).
template <bool quiet>
int chain_state(int g, int top, int& column) {
  if (g >= 0) return g;
  const int16_t* row = &SkipTables<quiet>::chain[(-1 - g) * YYCHAINCOLUMNS];
  if (column == YYDNONE && top + 1 < YYMAXDEPTH) column = read_lookahead();
  return row[column];
}

// The state to push at index top + 1 in place of state, just entered by a shift
// from state below (so no lookahead is read yet): state itself, or where the unit
// reductions that start there end. A state that reduces without a lookahead is left
// at once; one with shifts reads the lookahead where it would have read it on being
// entered (when the push would not overflow) and is left when it does not shift that
// lookahead.
template <bool quiet>
int skip_unit_states(int state, int below, int top, int& column) {
  int left = SkipTables<quiet>::enter[state];
  if (left < 0) {
    if (top + 1 >= YYMAXDEPTH) return static_cast<int>(state);
    column = read_lookahead();
    if (dense_action(state, column) > 0) return static_cast<int>(state);
    left = -left;
  }
  return chain_state<quiet>(retargeted_goto<quiet>(below, left), top, column);
}

// The ways through the tables: every step (-yydebug), jumping over the action-free
// unit reductions, and jumping over the {trace} ones as well (without -grammar,
// where their action does nothing).
enum class Path {
  every_step,
  skip_units,
  skip_quiet
};

// g++'s setting that keeps a switch one jump table; clang has no such attribute.
#if defined(__clang__)
#define ONE_JUMP_TABLE_PER_SWITCH
#else
#define ONE_JUMP_TABLE_PER_SWITCH [[gnu::optimize("no-bit-tests")]]
#endif

}  // namespace

// The engine proper, one copy for each path; it returns with yyval settled. The
// actions are part of it, compiled to one jump table: the groups of productions
// whose cases do the same (the binary operators, the markers) would otherwise be
// tested as bit sets, which splits the table into a tree of comparisons.
template <Path path>
ONE_JUMP_TABLE_PER_SWITCH static int parse_input() {
  constexpr bool skip = path != Path::every_step;
  constexpr bool quiet = path == Path::skip_quiet;
  int state = 0;         // current state
  int n = 0;             // an action of yydact, or a production number
  int top = -1;          // index of the top of both stacks; a local, so calls do not reload it
  int column = YYDNONE;  // the lookahead's column of yydact, YYDNONE while yychar is -1
  int yyval_slot = -1;   // the value stack slot that yyval stands for (the one
                         // the last action built), or -1 when yyval holds its value
  int status = 0;
  yychar = -1;
  yyerrflag = 0;
  value_stack[0] = yyval;  // the start state's value

push:
  // 1. Push the current state; the value of the symbol that led here is already in
  // the slot above the top.
  if (top + 1 >= YYMAXDEPTH) {
    yyerror(MSG_PARSER_STACK);
    status = 1;
    goto done;
  }
  ++top;
  state_stack[top] = static_cast<int16_t>(state);
  goto new_state;

push_and_read:
  // A state just shifted to that reads its lookahead first: read it as it is pushed
  // (after the push, which may overflow), instead of first finding YYDREAD.
  if (top + 1 >= YYMAXDEPTH) goto push;
  ++top;
  state_stack[top] = static_cast<int16_t>(state);
  column = read_lookahead();

new_state:
  // 2. The simple-state test: a state without shifts and without an exception group
  // acts on its default alone, so no lookahead is read here: its YYDNONE column holds
  // that action, every other state's YYDREAD. This is what lets markers switch the
  // tokenizer's modes before it forms the next token, and every statement be reduced
  // before the first token of the next one is read.
  // 3. Otherwise the lookahead decides: a shift, or 4. the default reduction or the
  // one the exception group pairs with the lookahead; yydact holds all of them.
  // YYDREAD is tested after a shift and a reduction, so that those two, the most
  // frequent, pass fewer tests; it is no state, no production and no accept.
  n = dense_action(state, column);
decide:
  if (static_cast<unsigned>(n - 1) < YYDACCEPT - 1) {  // a shift: 0 < n < YYDACCEPT
    yychar = -1;
    column = YYDNONE;
    if (top + 1 == yyval_slot) {  // the shift overwrites the slot yyval stands for
      yyval = value_stack[yyval_slot];
      yyval_slot = -1;
    }
    value_stack[top + 1] = yylval;
    state = n;
    if (yyerrflag > 0) --yyerrflag;
    if (skip) {
      int enter = SkipTables<quiet>::enter[state];
      if (enter != 0) {
        if (enter >= YYFOLD) {
          if (enter == YYENTERREADS) goto push_and_read;
          state = enter;
          goto marked;
        }
        state = skip_unit_states<quiet>(state, state_stack[top], top, column);
        if (state >= YYFOLD) goto marked;
      }
    }
    goto push;
  }

  if (n < 0) {
    n = -n;
    goto reduce;
  }
  if (n == YYDREAD) {
    column = read_lookahead();
    n = dense_action(state, column);
    goto decide;
  }
  if (n == YYDACCEPT) goto done;  // end of input after a whole source_text

  // 5. Syntax error.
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
      status = 1;
      goto done;
    default:  // 3: nothing shifted since the error, so discard the lookahead
      if (yychar == 0) {
        status = 1;
        goto done;
      }
      yychar = -1;
      column = YYDNONE;
      goto new_state;
  }

reduce:
  // 6. Reduce by production n: pop its right side, run the action, then take the
  // goto of the left side from the state now on top (read after the action, which
  // cannot change it, so that the goto is not kept across the action). $$ = $1 holds
  // already: the slot of $1 (for an empty rule, the slot above the top) is the one
  // pushed next.
  {
    int reduce = yyreduce[n];  // left side, length * 256, owner * 4096 (an action)
    top -= (reduce >> 8) & 15;
    if (reduce >= 4096) {
      run_action(n, &value_stack[top + 1]);  // rhs[k-1] is symbol k
      yyval_slot = top + 1;
    }
    int left = reduce & 255;
    int below = state_stack[top];
    state = skip ? retargeted_goto<quiet>(below, left) : plain_goto(below, left);
    // After the action, which may switch the tokenizer's modes before a lookahead is
    // read in the state entered.
    if (skip && static_cast<unsigned>(state) >= YYFOLD) {  // a chain row, or marked
      if (state < 0) {
        state = chain_state<quiet>(state, top, column);
        if (state < YYFOLD) goto push;
      }
      goto marked;
    }
  }
  goto push;

marked:
  if (!quiet || state < YYQTRACE) {
    // A folded state: it would reduce by production state - YYFOLD at once, without a
    // lookahead, so the reduction runs here instead of after pushing it (unless that
    // push overflows); it pops one symbol or more, the one it was entered by among them.
    if (top + 1 >= YYMAXDEPTH) goto push;
    ++top;
    n = state - YYFOLD;
    goto reduce;
  }
  // The quiet skip passed a {trace} production, whose action would have built the
  // slot of the state pushed next, had that push not overflowed.
  state -= YYQTRACE;
  if (top + 1 < YYMAXDEPTH) yyval_slot = top + 1;
  goto push;

done:
  if (yyval_slot >= 0) yyval = value_stack[yyval_slot];
  return status;
}

int yyparse() {
  if (yydebug != 0) return parse_input<Path::every_step>();
  return grammar != 0 ? parse_input<Path::skip_units>() : parse_input<Path::skip_quiet>();
}
