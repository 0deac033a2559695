// Invariants of the generated parse tables, checked through an independent reading
// of the packed encoding: sizes, terminal codes, the two declared resolutions, the
// states that reduce without a lookahead, whole sentences parsed and recovered, and
// the dense actions, gotos and unit-chain rows derived from the packed tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "parse_tables.h"
#include "base/terminals.h"
#include "base/capacity.h"

namespace {

// ---- reading the tables ----

bool simple_state(int s) { return yypact[s] <= YYFLAG; }

// Returns the state entered by shifting the code, or -1 if s has no such shift. Rows overlap in
// yyact, so an entry at yypact[s] + code may belong to another state. The entry counts only if
// yychk, which holds the symbol a state is entered by, matches the code for the target found
// there.
int shift_target(int s, int code) {
  if (yypact[s] <= YYFLAG) return -1;
  int n = yypact[s] + code;
  // The offset yypact[s] can be negative while still above YYFLAG, so both ends of the index need
  // checking before yyact is read.
  return n >= 0 && n < YYLAST && yychk[yyact[n]] == code ? yyact[n] : -1;
}

// The exception group of state s as (code, action) pairs, and its default.
bool exception_group(int s, std::vector<std::pair<int, int>>& pairs, int& def) {
  // A group starts with -1 and the state number. Pairs of code and action follow until a negative
  // code, whose partner is the default action. Headers and pairs both take two entries, so a step
  // of 2 keeps the scan aligned.
  for (int i = 0; i + 1 < YYNEXCA; i += 2) {
    if (yyexca[i] != -1 || yyexca[i + 1] != s) continue;
    for (i += 2; yyexca[i] >= 0; i += 2) pairs.push_back({yyexca[i], yyexca[i + 1]});
    def = yyexca[i + 1];
    return true;
  }
  return false;
}

// Every production state s may reduce by, whatever the lookahead.
std::set<int> reductions_of(int s) {
  // A positive yydef entry is a production, 0 is an error and -2 sends the reader to the exception
  // group. Within a group, actions of 0 (error) and -1 (accept) are not reductions and are left
  // out.
  std::set<int> out;
  if (yydef[s] > 0) out.insert(yydef[s]);
  std::vector<std::pair<int, int>> pairs;
  int def = 0;
  if (yydef[s] == -2 && exception_group(s, pairs, def)) {
    if (def > 0) out.insert(def);
    for (auto [code, action] : pairs)
      if (action > 0) out.insert(action);
  }
  return out;
}

// The production by which a state that reduces without a lookahead by one symbol or
// more is folded on a path whose unit table is unit (which passes it otherwise), or 0.
int folded(int t, const int16_t* unit) {
  int d = yydef[t];
  return simple_state(t) && d > 0 && yyr2[d] >= 2 && unit[t] == 0 ? d : 0;
}

// A state as a goto or chain row of that path names it: YYFOLD plus its production
// when it is folded (unless marked with YYQTRACE).
int entered(int v, const int16_t* unit) {
  int p = v >= 0 && v < YYQTRACE ? folded(v, unit) : 0;
  return p > 0 ? YYFOLD + p : v;
}

// Nonterminals appear negated in yychk, so the entry belongs to this row only if its state is
// entered by -left. Otherwise the first entry of the row holds the default target. With
// yypgo[left] = 40 and s = 3, entry 44 is tried first, then entry 40.
int goto_target(int s, int left) {
  int j = yypgo[left] + s + 1;
  return j < YYLAST && yychk[yyact[j]] == -left ? yyact[j] : yyact[yypgo[left]];
}

// ---- a table-driven parse of a token sentence, with error recovery ----

struct Tok {
  int code;
  std::string text;
};

int keyword_code(const std::string& word) {
  std::string name = "tok_" + word;
  for (int i = 0; i < YYNTERMINALS; ++i)
    if (name == yyterminals[i].name) return yyterminals[i].code;
  // The failure is recorded without stopping the test, and tok_illegal lets the parse go on to an
  // ordinary syntax error.
  ADD_FAILURE() << "no keyword " << word;
  return tok_illegal;
}

// Words: @KEY keyword, %N label, ; end of statement, .OP. dotted operators, ** //,
// 'x' string, digits integer, 1.5 real, ? a stray period, ! tok_illegal,
// one punctuation character itself, anything else an identifier.
std::vector<Tok> tokens(const std::string& sentence) {
  static const std::pair<const char*, int> dotted[] = {
      {".LT.", tok_relational}, {".EQ.", tok_relational}, {".AND.", tok_AND}, {".OR.", tok_OR}, {".NOT.", tok_NOT}, {".EQV.", tok_EQV}, {"**", tok_exponent}, {"//", tok_concatenate}};
  std::vector<Tok> out;
  std::istringstream in(sentence);
  std::string w;
  while (in >> w) {
    int code = tok_identifier;
    for (auto [text, c] : dotted)
      if (w == text) code = c;
    if (code != tok_identifier) {
    } else if (w[0] == '@') code = keyword_code(w.substr(1));
    else if (w[0] == '%') code = tok_label;
    else if (w == ";") code = EOS;
    else if (w == "?") code = '.';
    else if (w == "!") code = tok_illegal;
    else if (w[0] == '\'') code = tok_string;
    else if (std::isdigit(static_cast<unsigned char>(w[0])))
      code = w.find('.') != std::string::npos ? tok_real_const : tok_integer_const;
    else if (w.size() == 1 && std::strchr("$()*+,-/:=", w[0])) code = w[0];
    out.push_back({code, w});
  }
  return out;
}

struct Parse {
  bool accepted = false;
  bool overflow = false;
  // Per action, its production (TRACE for a {trace} one, whose runs without -grammar
  // the quiet tables mark instead) and the stack index of the slot it builds.
  std::vector<std::pair<int, int>> built;
  std::vector<int> errors;   // index of the lookahead token at each "syntax error"
  std::vector<int> reduced;  // productions, in order
  std::vector<int> reads;    // number of tokens read before each reduction
  std::string tree;          // the value of source_text, see reduce_text
};

// These numbers are the productions with an operand on both sides of an operator. They follow the
// grammar's numbering and must change with it, or the brackets in the tree go wrong.
bool binary_rule(int p) {
  return (p >= 351 && p <= 352) || p == 354 || p == 356 || p == 360 || (p >= 364 && p <= 365) ||
         (p >= 367 && p <= 368) || p == 370 || p == 372;
}

// Operators and operands are bracketed; everything else is joined with blanks.
std::string reduce_text(int p, const std::vector<std::string>& rhs) {
  if (binary_rule(p)) return "(" + rhs[0] + rhs[1] + rhs[2] + ")";
  if (p == 358 || p == 362 || p == 363) return "(" + rhs[0] + rhs[1] + ")";
  std::string s;
  // Empty right-hand parts, such as those from empty productions, are skipped so that they leave
  // no double blanks.
  for (const std::string& r : rhs)
    if (!r.empty()) s += (s.empty() ? "" : " ") + r;
  return s;
}

int retargeted_goto(int s, int left) {
  int j = yyspgo[left] + s + 1;
  return j < YYSLAST && yyschk[j] == s ? yysact[j] : yysact[yyspgo[left]];
}

constexpr int TRACE = -1;

int column_of(int code) { return code < 0 ? YYDNONE : code <= YYMAXCODE ? yytindex[code]
                                                                        : YYNTERMINALS; }

enum class Path {
  every_step,
  skipping,
  quiet
};

// With skipping, the parse jumps over the states that only reduce by an action-free
// unit production, as the engine does: those that need no lookahead at once, those
// with shifts when the lookahead (read where the state would have read it) does not
// shift there.
// The quiet path reads the quiet tables as the engine does (a marked state records a
// {trace} action building the slot it is pushed into, unless that push overflows; a
// folded state reduces where it is entered, its push checked but nothing pushed
// that the reduction does not pop).
Parse parse(const std::string& sentence, Path path = Path::every_step) {
  std::vector<Tok> input = tokens(sentence);
  Parse out;
  std::vector<int> states;
  std::vector<std::string> values;
  size_t next = 0;
  int lookahead = -1, state = 0, errflag = 0;
  bool skipping = path == Path::skipping, quiet = path == Path::quiet, passed_trace = false;
  int fold = 0;  // the production of the folded state just entered
  std::string value;
  auto read = [&]() { lookahead = next < input.size() ? input[next].code : 0; ++next; };
  auto quiet_goto = [&](int below, int left) {
    int g = yyqdgoto[below * YYNNONTERM + left];
    if (g < 0) {
      if (lookahead < 0 && states.size() < static_cast<size_t>(YYMAXDEPTH)) read();
      g = yyqchain[(-1 - g) * YYCHAINCOLUMNS + column_of(lookahead)];
    }
    passed_trace = g >= YYQTRACE;
    fold = g >= YYFOLD && g < YYQTRACE ? g - YYFOLD : 0;
    state = fold > 0 ? -1 : g % YYQTRACE;
  };
  auto skip_units = [&](int below) {
    for (;;) {
      int left = yyunit[state];
      if (left == 0) return;
      if (left < 0) {
        if (lookahead < 0) {
          if (states.size() >= static_cast<size_t>(YYMAXDEPTH)) return;
          read();
        }
        if (shift_target(state, lookahead) >= 0) return;
        left = -left;
      }
      state = retargeted_goto(below, left);
    }
  };
  for (;;) {
    if (states.size() >= static_cast<size_t>(YYMAXDEPTH)) {
      out.overflow = true;
      return out;
    }
    if (passed_trace) out.built.push_back({TRACE, static_cast<int>(states.size())});
    passed_trace = false;
    states.push_back(state);
    values.push_back(value);
    for (;;) {
      if (fold == 0 && !simple_state(state)) {
        if (lookahead < 0) read();
        int t = shift_target(state, lookahead);
        if (t >= 0) {
          value = next <= input.size() ? input[next - 1].text : "";
          lookahead = -1;
          state = t;
          if (errflag > 0) --errflag;
          if (skipping) skip_units(states.back());
          // The read mark: the lookahead is read as the state is pushed, as here.
          int enter = quiet && yyqenter[state] != YYENTERREADS ? yyqenter[state] : 0;
          if (enter >= YYFOLD) {
            fold = enter - YYFOLD;
            state = -1;
          } else if (enter != 0) {
            int left = enter;
            if (left < 0 && states.size() < static_cast<size_t>(YYMAXDEPTH)) read();
            if (left > 0 || (states.size() < static_cast<size_t>(YYMAXDEPTH) && shift_target(state, lookahead) < 0))
              quiet_goto(states.back(), std::abs(left));
          }
          break;
        }
      }
      int d = fold > 0 ? fold : yydef[state];
      fold = 0;
      if (d == -2) {
        if (lookahead < 0) read();
        std::vector<std::pair<int, int>> pairs;
        exception_group(state, pairs, d);
        for (auto [code, action] : pairs)
          if (code == lookahead) d = action;
        if (d < 0) {
          out.accepted = true;
          out.tree = values.back();
          return out;
        }
      }
      if (d == 0) {
        if (errflag == 0) out.errors.push_back(static_cast<int>(next) - 1);
        if (errflag < 3) {
          errflag = 3;
          while (!states.empty() && shift_target(states.back(), error) < 0) {
            states.pop_back();
            values.pop_back();
          }
          if (states.empty()) return out;
          state = shift_target(states.back(), error);
          break;
        }
        if (lookahead == 0) return out;
        lookahead = -1;
        continue;
      }
      size_t length = yyr2[d] >> 1;
      std::vector<std::string> rhs(values.end() - length, values.end());
      states.resize(states.size() - length);
      values.resize(values.size() - length);
      out.reduced.push_back(d);
      out.reads.push_back(static_cast<int>(next));
      if (d == 15) errflag = 0;  // the statement actions reset the counter here
      value = reduce_text(d, rhs);
      if (yyr2[d] & 1) out.built.push_back({yytrace[d] ? TRACE : d, static_cast<int>(states.size())});
      if (skipping) {
        state = retargeted_goto(states.back(), yyr1[d]);
        skip_units(states.back());
      } else if (quiet) {
        quiet_goto(states.back(), yyr1[d]);
      } else {
        state = goto_target(states.back(), yyr1[d]);
      }
      break;
    }
  }
}

bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// ---- sizes and codes ----

TEST(ParseTables, Sizes) {
  EXPECT_EQ(YYNPROD, 416);
  EXPECT_EQ(YYNNONTERM, 204);
  EXPECT_EQ(YYNSTATES, 737);
  EXPECT_EQ(yychk[0], -1000);
  int eos_states = 0;
  for (int s = 0; s < YYNSTATES; ++s) eos_states += yychk[s] == EOS;
  EXPECT_EQ(eos_states, 82);
}

TEST(ParseTables, ValuesStayInRange) {
  for (int i = 0; i < YYLAST; ++i) ASSERT_TRUE(yyact[i] >= 0 && yyact[i] < YYNSTATES) << i;
  for (int s = 0; s < YYNSTATES; ++s) {
    // YYFLAG itself marks a state without shifts; any other offset must lie above it, or
    // simple_state would misread the state.
    EXPECT_TRUE(yypact[s] == YYFLAG || (yypact[s] > YYFLAG && yypact[s] < YYLAST)) << s;
    EXPECT_TRUE(yydef[s] >= -2 && yydef[s] < YYNPROD) << s;
  }
  for (int n = 1; n < YYNNONTERM; ++n) EXPECT_TRUE(yypgo[n] >= 0 && yypgo[n] < YYLAST) << n;
  for (int p = 0; p < YYNPROD; ++p) EXPECT_TRUE(yyr1[p] >= 0 && yyr1[p] < YYNNONTERM) << p;
}

TEST(ParseTables, TerminalCodesAgreeWithTerminalList) {
  std::set<int> named;
  for (int i = 0; i < YYNTERMINALS; ++i) {
    const GrammarTerminal& t = yyterminals[i];
    if (t.code >= FIRST_NAMED_TOKEN) {
      ASSERT_NE(terminal_name(t.code), nullptr) << t.name;
      EXPECT_STREQ(terminal_name(t.code), t.name);
      named.insert(t.code);
    } else if (t.name[0] == '"') {
      // The name of a quoted character starts with the quote, so the character itself is at index
      // 1.
      EXPECT_EQ(t.code, t.name[1]) << t.name;
    } else if (t.code != 0) {
      EXPECT_STREQ(t.name, "EOS");
      EXPECT_EQ(t.code, EOS);
    }
  }
  // Duplicates collapse in the set, so a full count proves that no code between the first and last
  // named token is missing.
  EXPECT_EQ(named.size(), static_cast<size_t>(LAST_NAMED_TOKEN - FIRST_NAMED_TOKEN + 1));
}

TEST(ParseTables, TraceActionsAreTheTwoTraceOnlyUnitRules) {
  std::vector<int> traced;
  for (int p = 0; p < YYNPROD; ++p)
    if (yytrace[p]) traced.push_back(p);
  EXPECT_EQ(traced, (std::vector<int>{349, 373}));
  for (int p : traced) {
    EXPECT_EQ(yyr2[p], 3) << p;
    EXPECT_EQ(yyowner[p], 2) << p;
  }
}

TEST(ParseTables, RuleTextsAndActionMarks) {
  EXPECT_STREQ(yyrule_text[213], "assignment_stmt: lvalue = assign_rhs_begin expression assign_rhs_end EOS");
  EXPECT_STREQ(yyrule_text[15], "statement_body: error EOS");
  EXPECT_EQ(yyr2[213], 13);
  EXPECT_EQ(yyr2[1], 2);
  EXPECT_EQ(yyr2[412], 1);
  EXPECT_STREQ(yyrule_text[415], "double_complex: tok_DOUBLE tok_COMPLEX");
  EXPECT_EQ(yyr2[415], 5);
  int actions = 0;
  for (int p = 1; p < YYNPROD; ++p) actions += yyr2[p] & 1;
  // Every marked production, and the three positioning statements whose unit is
  // given without parentheses (the unit is noted used).
  EXPECT_EQ(actions, 250);
}

// Markers: nonterminals with one production, and that one empty.
TEST(ParseTables, TwentyNineMarkers) {
  std::vector<int> count(YYNNONTERM, 0), empty(YYNNONTERM, 0);
  for (int p = 1; p < YYNPROD; ++p) {
    ++count[yyr1[p]];
    // A value of 0 or 1 means a right side of length zero, without or with an action.
    empty[yyr1[p]] += yyr2[p] <= 1;
  }
  int markers = 0;
  for (int n = 1; n < YYNNONTERM; ++n) markers += count[n] == 1 && empty[n] == 1;
  EXPECT_EQ(markers, 29);
}

// ---- the declared resolutions and the lookahead-dependent reductions ----

TEST(ParseTables, ExceptionGroups) {
  // In order: accept at the end of input; a second relational operator is an error where
  // production 360 would be reduced; and two places in a DATA statement where '*' chooses between
  // a repeat count and a plain value.
  struct Want {
    int code, action, def;
  } wants[] = {{0, -1, 0}, {tok_relational, 0, 360}, {'*', 201, 203}, {'*', 411, 381}};
  int groups = 0;
  // Headers sit at even positions. The parity test keeps the accept action, also -1 but at an odd
  // position, from being counted as a fifth group.
  for (int i = 0; i < YYNEXCA; ++i) groups += yyexca[i] == -1 && i % 2 == 0;
  EXPECT_EQ(groups, 4);
  for (const Want& w : wants) {
    int found = 0;
    for (int s = 0; s < YYNSTATES; ++s) {
      std::vector<std::pair<int, int>> pairs;
      int def = 0;
      if (yydef[s] != -2 || !exception_group(s, pairs, def)) continue;
      if (pairs.size() == 1 && pairs[0].first == w.code && pairs[0].second == w.action && def == w.def)
        ++found;
    }
    // Four groups in total and one match for each expected entry together mean that the tables
    // contain no other exceptions.
    EXPECT_EQ(found, 1) << "group for code " << w.code << " action " << w.action;
  }
}

TEST(ParseTables, ReportNamesExactlyTheTwoResolutions) {
  std::ifstream in(std::string(KORVANE_GEN_DIR) + "/fortran77.output");
  ASSERT_TRUE(in);
  std::string line;
  std::vector<std::string> resolved;
  while (std::getline(in, line))
    if (line.find("resolved as ") != std::string::npos && line.find("conflict on") != std::string::npos)
      resolved.push_back(line);
  ASSERT_EQ(resolved.size(), 2u);
  EXPECT_NE(resolved[0].find("\")\""), std::string::npos) << resolved[0];
  EXPECT_NE(resolved[0].find("reduce 310"), std::string::npos) << resolved[0];
  EXPECT_NE(resolved[1].find("tok_relational"), std::string::npos) << resolved[1];
  EXPECT_NE(resolved[1].find("as error"), std::string::npos) << resolved[1];
}

// ---- reductions without a lookahead ----

// Production p is reduced somewhere, and everywhere without reading a lookahead.
static void expect_reduced_without_lookahead(int p) {
  int states = 0;
  for (int s = 0; s < YYNSTATES; ++s) {
    if (!reductions_of(s).count(p)) continue;
    ++states;
    EXPECT_TRUE(simple_state(s) && yydef[s] == p) << "production " << p << " in state " << s;
  }
  EXPECT_GT(states, 0) << "production " << p << " never reduced";
}

TEST(ParseTables, MarkersThatSwitchTheLexerReduceWithoutLookahead) {
  const int rules[] = {65, 102, 157, 159, 171, 189, 211, 231, 234, 235, 241, 243, 263, 274, 278,
                       295, 297, 299, 314, 337, 339, 136, 137, 138, 139, 140, 141, 153, 232};
  for (int p : rules) expect_reduced_without_lookahead(p);
}

// A header's keyword switches the tokenizer to name the unit after the next name:
// the keyword's production is reduced before that name is read.
TEST(ParseTables, HeaderKeywordsReduceBeforeTheNameIsRead) {
  for (int p : {65, 74, 75, 82, 91}) expect_reduced_without_lookahead(p);
}

TEST(ParseTables, MarkersThatReadTheirLookaheadFirst) {
  // The opposite case: a state that could reduce by one of these productions must not do so
  // blindly, so a token has been read by the time the marker's action runs.
  for (int p : {190, 212, 259, 261, 275, 279, 335, 83, 391})
    for (int s = 0; s < YYNSTATES; ++s)
      if (reductions_of(s).count(p)) {
        EXPECT_FALSE(simple_state(s) && yydef[s] == p) << p << " " << s;
      }
}

TEST(ParseTables, LabelModeNeedsLookaheadOnlyAfterGotoAndStatementIf) {
  std::vector<int> entered_by;
  // For a state entered by a nonterminal, the negated yychk entry is its number. A list, not a
  // set, is collected, so a second state entered by the same nonterminal would also fail the
  // comparison.
  for (int s = 0; s < YYNSTATES; ++s)
    if (reductions_of(s).count(412) && !simple_state(s)) entered_by.push_back(-yychk[s]);
  std::sort(entered_by.begin(), entered_by.end());
  std::vector<int> want = {NT_goto_keyword, NT_if_clause};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(entered_by, want);
}

TEST(ParseTables, EveryStateAfterEndOfStatementReducesWithoutLookahead) {
  // If such a state needed a lookahead, the first token of the next statement would be read before
  // the actions of the finished one had run.
  for (int s = 0; s < YYNSTATES; ++s)
    if (yychk[s] == EOS) {
      EXPECT_TRUE(simple_state(s) && yydef[s] > 0) << s;
    }
}

// Every statement's actions, up to the statement production, run before the next
// statement's first token is read.
TEST(ParseTables, StatementReducedBeforeNextTokenIsRead) {
  Parse p = parse("X = 1 ; @CONTINUE ;");
  ASSERT_TRUE(p.accepted);
  // reduced and reads grow together, so the position of the first production 5 also finds its
  // token count.
  size_t first_statement = std::find(p.reduced.begin(), p.reduced.end(), 5) - p.reduced.begin();
  ASSERT_LT(first_statement, p.reduced.size());
  EXPECT_EQ(p.reads[first_statement], 4);  // X = 1 EOS, nothing more
}

// ---- sentences ----

TEST(ParseTables, Sentences) {
  struct Case {
    const char* sentence;
    bool accepted;        // parsed without any error
    int error_at;         // token index of the first error, -1 for none
    int must_reduce;      // a production the parse reduces, 0 for no check
    int must_not_reduce;  // a production it never reduces, 0 for no check
  } cases[] = {
      {"", true, -1, 2, 0},
      {";", true, -1, 8, 5},
      {"@PROGRAM P ;", true, -1, 66, 0},
      {"X = A .LT. B .LT. C ;", false, 5, 0, 0},
      {"X = A .LT. B .AND. B .LT. C ;", true, -1, 356, 0},
      {"L = .NOT. .NOT. M ;", false, 3, 0, 0},
      {"X = A + - B ;", false, 4, 0, 0},
      {"X = A * - B ;", false, 4, 0, 0},
      {"X = A ** - B ;", false, 4, 0, 0},
      {"@REWIND 10 ;", true, -1, 307, 308},
      {"@REWIND ( 10 ) ;", true, -1, 308, 380},
      {"@REWIND ( 10 ) + 1 ;", false, 4, 0, 0},
      {"@READ ( 5 , * ) X ;", true, -1, 266, 0},
      {"@BACKSPACE ( N ) ;", true, -1, 302, 380},
      {"@ENDFILE ( N ) ;", true, -1, 305, 380},
      {"@DATA X ( 3 ) / N * 0. / ;", true, -1, 201, 203},
      {"@DATA X / N / ;", true, -1, 203, 201},
      {"@DATA ( A ( I ) , B ( I ) , I = 1 , 2 ) / 4 * 0. / ;", true, -1, 411, 0},
      {"@DATA X / 1 , 2 / ;", true, -1, 381, 411},
      {"@IF ( X ) @IF ( Y ) @GOTO 10 ;", false, 8, 0, 0},
      {"@IF ( X ) @IF ( Y ) 10 , 20 , 30 ;", true, -1, 228, 0},
      {"@IF ( X ) @THEN ; @ELSE @IF ( Y ) @THEN ; @END @IF ;", true, -1, 233, 0},
      {"%10 ;", false, 1, 15, 0},
      {"%10 @INCLUDE 'F' ;", false, 1, 0, 0},
      {"%10 @END ;", true, -1, 21, 0},
      {"@INCLUDE 'F' ;", true, -1, 23, 0},
      {"? ;", false, 0, 15, 0},
      {"! ;", false, 0, 15, 0},
      {"@GO @TO 10 ;", true, -1, 218, 0},
      {"@GOTO ( 10 , 20 ) , I ;", true, -1, 220, 0},
      {"@GOTO K ( 10 , 20 ) ;", true, -1, 222, 0},
      {"@DO %10 I = 1 , N ;", false, 1, 0, 0},
      {"@DO 10 , I = 1 , N ;", true, -1, 246, 0},
      {"@DO @WHILE ( L ) ;", true, -1, 242, 0},
      {"@CHARACTER * 8 , A , B * 4 ;", true, -1, 132, 0},
      {"@IMPLICIT NONE ;", true, -1, 155, 0},
      {"@COMMON / B / X Y , Z ;", true, -1, 124, 0},
      {"@FORMAT ( 1 X , F10.2 , 'A' / ) ;", true, -1, 315, 0},
      {"@CALL S ( * 10 , X ) ;", true, -1, 343, 0},
      {"@CALL S ( X , * 10 ) ;", true, -1, 345, 0},
      {"@STOP 'DONE' ;", true, -1, 258, 0},
      {"@RETURN 1 ;", true, -1, 347, 0},
  };
  for (const Case& c : cases) {
    Parse p = parse(c.sentence);
    EXPECT_EQ(p.accepted && p.errors.empty(), c.accepted) << c.sentence;
    EXPECT_FALSE(p.overflow) << c.sentence;
    if (c.error_at >= 0) {
      ASSERT_FALSE(p.errors.empty()) << c.sentence;
      EXPECT_EQ(p.errors[0], c.error_at) << c.sentence;
      EXPECT_EQ(p.errors.size(), 1u) << c.sentence;
      EXPECT_TRUE(p.accepted) << "recovers to the end: " << c.sentence;
    }
    if (c.must_reduce) {
      EXPECT_TRUE(has(p.reduced, c.must_reduce)) << c.sentence;
    }
    if (c.must_not_reduce) {
      EXPECT_FALSE(has(p.reduced, c.must_not_reduce)) << c.sentence;
    }
  }
}

TEST(ParseTables, OperatorStructure) {
  struct Case {
    const char* sentence;
    const char* want;  // part of the bracketed tree
  } cases[] = {
      {"X = - A ** 2 ;", "(-(A**2))"},
      {"X = A ** B ** C ;", "(A**(B**C))"},
      {"X = A // B // C ;", "((A//B)//C)"},
      {"X = - A * B ;", "(-(A*B))"},
      {"X = A - B - C ;", "((A-B)-C)"},
      {"X = A // B ** C ;", "((A//B)**C)"},
      {"L = .NOT. A .AND. B .OR. C ;", "(((.NOT.A).AND.B).OR.C)"},
  };
  for (const Case& c : cases) {
    Parse p = parse(c.sentence);
    ASSERT_TRUE(p.accepted && p.errors.empty()) << c.sentence;
    // The tree covers the whole statement, including the target and the equals sign, so only the
    // expression part is searched for.
    EXPECT_NE(p.tree.find(c.want), std::string::npos) << c.sentence << " gave " << p.tree;
  }
}

TEST(ParseTables, RecoveryReportsEachBadStatement) {
  Parse p = parse("X = = 1 ; Y = 2 ; Z = ) ; @END ;");
  EXPECT_TRUE(p.accepted);
  // The second equals sign is token 2 and the stray parenthesis is token 11. The correct statement
  // between them adds no error.
  EXPECT_EQ(p.errors, (std::vector<int>{2, 11}));
  // The second and third periods are discarded silently because errflag is still 3. Reducing
  // production 15 at the end of the statement sets it to 0, so the illegal token at index 4 is
  // reported although only one token was shifted since the first error.
  Parse twice = parse("? ? ? ; ! ;");
  EXPECT_EQ(twice.errors, (std::vector<int>{0, 4}));
}

TEST(ParseTables, EndOfInputInsideABadStatementAbandons) {
  // Recovery discards tokens while looking for an end of statement. The input runs out first, so
  // the parse gives up after its single report.
  Parse p = parse("X = = 1");
  EXPECT_FALSE(p.accepted);
  EXPECT_EQ(p.errors.size(), 1u);
}

TEST(ParseTables, DeepNestingOverflowsTheStack) {
  // Each parenthesis takes a stack level: a third more than the depth overflows it,
  // two thirds of it do not.
  const int over = YYMAXDEPTH * 4 / 3, under = YYMAXDEPTH * 2 / 3;
  std::string deep = "X =";
  for (int i = 0; i < over; ++i) deep += " (";
  deep += " 1";
  for (int i = 0; i < over; ++i) deep += " )";
  EXPECT_TRUE(parse(deep + " ;").overflow);
  std::string shallow = "X =";
  for (int i = 0; i < under; ++i) shallow += " (";
  shallow += " 1";
  for (int i = 0; i < under; ++i) shallow += " )";
  Parse p = parse(shallow + " ;");
  EXPECT_TRUE(p.accepted && p.errors.empty());
}

// The reductions that run an action, each with the number of tokens read before it
// (without the {trace} ones, whose action does nothing unless -grammar is on).
std::vector<std::pair<int, int>> action_reductions(const Parse& p, bool with_trace = true) {
  std::vector<std::pair<int, int>> out;
  for (size_t i = 0; i < p.reduced.size(); ++i)
    if ((yyr2[p.reduced[i]] & 1) && (with_trace || !yytrace[p.reduced[i]])) out.push_back({p.reduced[i], p.reads[i]});
  return out;
}

// The slots the actions built, in order, a run of {trace} actions on one slot as one.
std::vector<std::pair<int, int>> slots_built(const Parse& p) {
  std::vector<std::pair<int, int>> out;
  for (auto b : p.built)
    if (out.empty() || b != out.back() || b.first != TRACE) out.push_back(b);
  return out;
}

TEST(ParseTables, UnitStatesAreThoseOfActionFreeUnitDefaults) {
  int skipped = 0;
  for (int s = 0; s < YYNSTATES; ++s) {
    int d = yydef[s];
    bool unit = d > 0 && yyr2[d] == 2;
    int want = !unit ? 0 : simple_state(s) ? yyr1[d]
                                           : -yyr1[d];
    EXPECT_EQ(yyunit[s], want) << "state " << s;
    skipped += want != 0;
  }
  EXPECT_GT(skipped, 20);
}

TEST(ParseTables, SkippingUnitReductionsChangesNothingObservable) {
  std::vector<std::string> sentences = {
      "", ";", "@PROGRAM P ;", "X = A .LT. B .LT. C ;", "X = A .LT. B .AND. B .LT. C ;",
      "L = .NOT. .NOT. M ;", "X = A + - B ;", "X = A ** - B ;", "@REWIND ( 10 ) + 1 ;",
      "@READ ( 5 , * ) X ;", "@DATA ( A ( I ) , B ( I ) , I = 1 , 2 ) / 4 * 0. / ;",
      "@IF ( X ) @IF ( Y ) @GOTO 10 ;", "@IF ( X ) @IF ( Y ) 10 , 20 , 30 ;",
      "@IF ( X ) @THEN ; @ELSE @IF ( Y ) @THEN ; @END @IF ;", "%10 ;", "%10 @END ;", "? ;",
      "@GOTO ( 10 , 20 ) , I ;", "@DO 10 , I = 1 , N ;", "@CHARACTER * 8 , A , B * 4 ;",
      "@COMMON / B / X Y , Z ;", "@FORMAT ( 1 X , F10.2 , 'A' / ) ;", "@CALL S ( * 10 , X ) ;",
      "@STOP 'DONE' ;", "@RETURN 1 ;", "X = - A ** 2 ;", "X = A // B ** C ;",
      "L = .NOT. A .AND. B .OR. C .EQV. D ;", "X = A ( I , J ) + F ( X ( 1 : 2 ) ) * 3 ;",
      "X = = 1 ; Y = 2 ; Z = ) ; @END ;", "? ? ? ; ! ;", "X = = 1", "X = A +",
      "@SUBROUTINE S ( A , B ) ; @REAL A ( 10 ) ; @WRITE ( 6 , 10 ) A ( 1 ) , B ; @END ;"};
  for (int depth : {100, 148, 149, 150, 200}) {
    std::string deep = "X =";
    for (int i = 0; i < depth; ++i) deep += " (";
    deep += " 1";
    for (int i = 0; i < depth; ++i) deep += " )";
    sentences.push_back(deep + " ;");
  }
  for (const std::string& sentence : sentences) {
    Parse plain = parse(sentence), skipping = parse(sentence, Path::skipping);
    EXPECT_EQ(skipping.accepted, plain.accepted) << sentence;
    EXPECT_EQ(skipping.overflow, plain.overflow) << sentence;
    EXPECT_EQ(skipping.errors, plain.errors) << sentence;
    EXPECT_EQ(skipping.tree, plain.tree) << sentence;
    EXPECT_EQ(action_reductions(skipping), action_reductions(plain)) << sentence;
    EXPECT_LE(skipping.reduced.size(), plain.reduced.size()) << sentence;
    // Without -grammar the {trace} actions are skipped too; the slot each would have
    // built (the value yyval stands for) is marked instead.
    Parse quiet = parse(sentence, Path::quiet);
    EXPECT_EQ(quiet.accepted, plain.accepted) << sentence;
    EXPECT_EQ(quiet.overflow, plain.overflow) << sentence;
    EXPECT_EQ(quiet.errors, plain.errors) << sentence;
    EXPECT_EQ(quiet.tree, plain.tree) << sentence;
    EXPECT_EQ(action_reductions(quiet, false), action_reductions(plain, false)) << sentence;
    EXPECT_EQ(slots_built(quiet), slots_built(plain)) << sentence;
    EXPECT_LE(quiet.reduced.size(), skipping.reduced.size()) << sentence;
  }
  // The expression chain is where most of them are.
  Parse chain = parse("X = A ;", Path::skipping);
  EXPECT_LT(chain.reduced.size() + 8, parse("X = A ;").reduced.size());
  Parse quiet = parse("X = A ;", Path::quiet);
  EXPECT_EQ(quiet.reduced.size() + 2, chain.reduced.size());
  EXPECT_EQ(action_reductions(quiet).size() + 2, action_reductions(chain).size());
}

// What the packed tables decide in state s for the lookahead code, in the dense
// encoding: a shift target, YYDACCEPT, or minus the production (0 for an error).
int packed_decision(int s, int code) {
  int target = shift_target(s, code);
  if (target >= 0) return target;
  int action = yydef[s];
  std::vector<std::pair<int, int>> pairs;
  int def = 0;
  if (action == -2 && exception_group(s, pairs, def)) {
    action = def;
    for (auto [c, a] : pairs)
      if (c == code) action = a;
  }
  return action == -1 ? YYDACCEPT : -action;
}

// A code that is no terminal of the grammar, and its column.
int unknown_code() {
  for (int c = 0; c <= YYMAXCODE; ++c)
    if (yytindex[c] == YYNTERMINALS) return c;
  return YYMAXCODE + 1;
}

TEST(ParseTables, DenseActionsAreThoseOfThePackedTables) {
  int shifts = 0;
  for (int s = 0; s < YYNSTATES; ++s) {
    for (const GrammarTerminal& t : yyterminals) {
      ASSERT_LE(t.code, YYMAXCODE);
      int column = yytindex[t.code];
      ASSERT_LT(column, YYNTERMINALS) << t.name;
      int dense = yydact[s * YYDCOLUMNS + column];
      EXPECT_EQ(dense, packed_decision(s, t.code)) << "state " << s << ", " << t.name;
      shifts += dense > 0;
    }
    // Any other code: the column after the terminals, which no state shifts.
    int other = yydact[s * YYDCOLUMNS + YYNTERMINALS];
    EXPECT_LE(other, 0) << "state " << s;
    EXPECT_EQ(other, packed_decision(s, unknown_code())) << "state " << s;
    // No lookahead yet: a state without shifts or exception group reduces by its
    // default (or fails) there; every other one reads the lookahead first.
    int none = yydact[s * YYDCOLUMNS + YYDNONE];
    EXPECT_EQ(none, simple_state(s) && yydef[s] != -2 ? -yydef[s] : YYDREAD) << "state " << s;
  }
  EXPECT_GT(shifts, YYNSTATES);
  EXPECT_GT(YYDACCEPT, YYNSTATES);
  EXPECT_GT(YYDREAD, YYNSTATES);
  EXPECT_NE(YYDACCEPT, YYDREAD);
}

// The engine's action switch has a case for exactly the productions whose reduce
// word names an action file, and reads its jump table without a range test.
TEST(ParseTables, TheActionListHoldsEveryProductionWithAnAction) {
#define LISTED(production, action_switch) production,
  const std::set<int> listed = {YYACTION_LIST(LISTED)};
#undef LISTED
  for (int p = 0; p < YYNPROD; ++p) EXPECT_EQ(listed.count(p) == 1, yyreduce[p] >= 4096) << p;
  EXPECT_GT(listed.size(), 200u);
}

TEST(ParseTables, ReduceWordsHoldLeftSideLengthAndOwner) {
  for (int p = 0; p < YYNPROD; ++p) {
    EXPECT_EQ(yyreduce[p] & 255, yyr1[p]) << p;
    EXPECT_EQ((yyreduce[p] >> 8) & 15, yyr2[p] >> 1) << p;
    EXPECT_EQ(yyreduce[p] >> 12, yyowner[p]) << p;
    EXPECT_EQ(yyowner[p] != 0, (yyr2[p] & 1) != 0) << p;
  }
}

// Where the unit reductions that start in state t, entered by a goto from state
// below, end for the lookahead code, read hop by hop.
int hop_chain(int below, int t, int code) {
  for (int steps = 0; yyunit[t] < 0 && shift_target(t, code) < 0; ++steps) {
    if (steps > YYNNONTERM) return -1;
    t = retargeted_goto(below, -yyunit[t]);
  }
  return t;
}

TEST(ParseTables, DenseGotosAndChainRowsEndWhereTheUnitReductionsEnd) {
  int chains = 0;
  for (int s = 0; s < YYNSTATES; ++s)
    for (int left = 1; left < YYNNONTERM; ++left) {
      int t = retargeted_goto(s, left);
      int g = yydgoto[s * YYNNONTERM + left];
      if (yyunit[t] >= 0) {
        EXPECT_EQ(g, entered(t, yyunit)) << "state " << s << ", " << yynonterm_name[left];
        continue;
      }
      ASSERT_LT(g, 0) << "state " << s << ", " << yynonterm_name[left];
      ASSERT_LT(-1 - g, YYNCHAINS);
      const int16_t* row = &yychain[(-1 - g) * YYCHAINCOLUMNS];
      EXPECT_EQ(row[YYDNONE], t);
      for (const GrammarTerminal& term : yyterminals)
        EXPECT_EQ(row[yytindex[term.code]], entered(hop_chain(s, t, term.code), yyunit))
            << "state " << s << ", " << yynonterm_name[left] << ", " << term.name;
      EXPECT_EQ(row[YYNTERMINALS], entered(hop_chain(s, t, unknown_code()), yyunit));
      ++chains;
    }
  EXPECT_GT(chains, 100);
}

// Where the quiet unit reductions that start at the goto on left from s end for the
// lookahead code (-1: none read yet), read hop by hop from the automaton's gotos and
// shifts, with YYQTRACE added when they pass a {trace} production.
int quiet_hops(int s, int left, int code) {
  int t = goto_target(s, left);
  bool trace = false;
  for (int steps = 0; steps <= YYNNONTERM; ++steps) {
    int d = yydef[t];
    bool unit = d > 0 && (yyr2[d] == 2 || (yyr2[d] == 3 && yytrace[d]));
    if (!unit || (!simple_state(t) && (code < 0 || shift_target(t, code) >= 0))) return t + (trace ? YYQTRACE : 0);
    trace = trace || yytrace[d];
    t = goto_target(s, yyr1[d]);
  }
  return -1;
}

TEST(ParseTables, QuietGotosEndWhereTheQuietUnitReductionsEnd) {
  int checked = 0, marked = 0;
  for (int s = 0; s < YYNSTATES; ++s)
    for (int left = 1; left < YYNNONTERM; ++left) {
      int g = yyqdgoto[s * YYNNONTERM + left];
      if (g == 0) continue;  // no such goto: nothing enters the start state
      const int16_t* row = g < 0 ? &yyqchain[(-1 - g) * YYCHAINCOLUMNS] : nullptr;
      ASSERT_TRUE(g > 0 || -1 - g < YYNQCHAINS);
      auto got = [&](int column) { return row ? row[column] : g; };
      EXPECT_EQ(got(YYDNONE), entered(quiet_hops(s, left, -1), yyqunit))
          << "state " << s << ", " << yynonterm_name[left];
      for (const GrammarTerminal& term : yyterminals)
        EXPECT_EQ(got(yytindex[term.code]), entered(quiet_hops(s, left, term.code), yyqunit))
            << "state " << s << ", " << yynonterm_name[left] << ", " << term.name;
      EXPECT_EQ(got(YYNTERMINALS), entered(quiet_hops(s, left, unknown_code()), yyqunit));
      ++checked;
      marked += got(YYDNONE) >= YYQTRACE;
    }
  EXPECT_GT(checked, 1000);
  EXPECT_GT(marked, 10);
}

// A state entered by a shift reads as its unit value, as its fold mark when it
// reduces without a lookahead by one symbol or more that the path does not pass, and
// as the read mark when it reads its lookahead first (it has shifts or an exception
// group).
TEST(ParseTables, EntryValuesAreTheUnitValuesOrTheFoldMarks) {
  int folds = 0, quiet_folds = 0, trace_states = 0;
  for (int s = 0; s < YYNSTATES; ++s) {
    trace_states += folded(s, yyunit) > 0 && yytrace[yydef[s]];
    bool reads = !simple_state(s) || yydef[s] == -2;
    auto want = [&](const int16_t* unit) {
      if (unit[s] != 0) return static_cast<int>(unit[s]);
      if (folded(s, unit)) return YYFOLD + yydef[s];
      return reads ? YYENTERREADS : 0;
    };
    EXPECT_EQ(yyenter[s], want(yyunit)) << s;
    EXPECT_EQ(yyqenter[s], want(yyqunit)) << s;
    folds += yyenter[s] >= YYFOLD && yyenter[s] != YYENTERREADS;
    quiet_folds += yyqenter[s] >= YYFOLD && yyqenter[s] != YYENTERREADS;
  }
  // The {trace} states are folded with -grammar and skipped without it.
  EXPECT_EQ(folds, quiet_folds + trace_states);
  EXPECT_GT(trace_states, 0);
  EXPECT_GT(quiet_folds, 100);
  // The statement ends: an assignment reduces through its chain up to the list.
  for (int p : {5, 10, 13, 36}) {
    int states_folded = 0;
    for (int s = 0; s < YYNSTATES; ++s) states_folded += folded(s, yyqunit) == p;
    EXPECT_GT(states_folded, 0) << yyrule_text[p];
  }
  EXPECT_GT(YYFOLD, YYNSTATES);
  EXPECT_LE(YYFOLD + YYNPROD, YYENTERREADS);
  EXPECT_LT(YYENTERREADS, YYQTRACE);
}

}  // namespace
