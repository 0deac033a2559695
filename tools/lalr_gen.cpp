// lalr_gen: the build-time LALR(1) table generator. Usage: lalr_gen GRAMMAR OUTDIR.
// Reads the grammar file (layout described at its top) and writes OUTDIR/parse_tables.h,
// OUTDIR/parse_tables.cpp, the terminal codes OUTDIR/terminal_list.h and the readable
// report OUTDIR/fortran77.output. An output
// whose new text equals the old one is left untouched, so nothing rebuilds needlessly.
//
// The tables are the classic packed yacc tables, all int16_t:
//   yyact   shift targets and goto targets, packed; YYLAST is its length
//   yypact  per state, the base of its shifts in yyact (YYFLAG, -1000: no shifts, so
//           the engine reduces without reading a lookahead)
//   yychk   per state, the symbol that enters it: terminal code, or minus the
//           nonterminal number; -1000 for state 0
//   yydef   per state, the default reduction, 0 for error, -2 for "see yyexca"
//   yyexca  groups (-1, state) (terminal, action)... (-2, default); action -1 accepts,
//           0 is an error, above 0 reduces
//   yypgo   per nonterminal, the base of its gotos: yyact[yypgo[N]] is the default
//           goto, yyact[yypgo[N] + s + 1] the goto from state s when its yychk is -N
//   yyr1    per production, its left-side nonterminal
//   yyr2    per production, 2 * right-side length, plus 1 when it has an action
//   yyowner per production, the action file with its case: 0 none, 1 the statement
//           actions ({stmt} in the grammar), 2 the expression actions ({expr})
// Derived from those, for the engine to jump over action-free unit reductions (a
// production A : X of one symbol and no action, mostly the expression precedence
// chain), and checked against them here:
//   yyunit  per state whose default reduction is such a production and who has no
//           exception group: A when the state has no shifts (it reduces without a
//           lookahead, whatever comes), -A when it has (it reduces for every
//           lookahead it does not shift); 0 for every other state
//   yysact, yyschk, yyspgo  the retargeted gotos, packed like the gotos: the state
//           that a goto on N from state s ends in once the states with yyunit above
//           0 that follow have reduced, yysact[yyspgo[N] + s + 1] when
//           yyschk[yyspgo[N] + s + 1] is s, else the default yysact[yyspgo[N]];
//           YYSLAST is their length
// Derived from the packed tables as well, so that each engine step is one load:
//   yytindex  per code 0..YYMAXCODE (the largest terminal code), its column in yydact (YYNTERMINALS for a code
//           that is no terminal of the grammar)
//   yydact  per state and column, what the packed tables decide for that lookahead:
//           below 0 reduce by minus that production (the default reduction or the
//           exception group's), 0 error, YYDACCEPT accept, else shift to that state;
//           the last column, YYDNONE, stands for no lookahead read yet: what a state
//           that acts on its default alone does (no shifts, no exception group), and
//           YYDREAD in every other state, which must read the lookahead first
//   yyreduce per production, what a reduction reads in one load: the left side,
//           plus 256 times the right side's length, plus 4096 times yyowner
//   yydgoto per state s and nonterminal N, yydgoto[s * YYNNONTERM + N], the retargeted
//           goto as yysact and yyschk give it; when that state reduces by an
//           action-free unit production for every lookahead it does not shift (yyunit
//           below 0), -1 - R instead, R a row of yychain
//   yychain rows of YYDCOLUMNS: per column of yydact, the state where the unit
//           reductions from that goto end for that lookahead; in column YYDNONE the
//           goto's own state (pushed when the stack is too full to read a lookahead)
// Derived last, so that the engine reduces where it enters a state that reduces
// without a lookahead by a production of one symbol or more (a folded state) instead
// of pushing it, reading its action and popping it again:
//   yyenter, yyqenter  per state, what the engine reads on entering it by a shift:
//           yyunit's (yyqunit's) value, for a folded state YYFOLD plus its
//           production, for any other that reads its lookahead first YYENTERREADS,
//           else 0
//   the values of yydgoto, yychain, yyqdgoto and yyqchain that name a folded state
//           hold YYFOLD plus its production instead (not one marked with YYQTRACE)
// The int16_t tables are the members of one record, yytables, so that the engine
// addresses them all from one base; each keeps its name as a reference to its member.
//
// A shift slot yyact[base + t] can only be mistaken for another state's shift when
// two states share a base, and goto slots hold states entered by nonterminals, which
// never match a terminal; so packing only needs free slots and distinct shift bases
// (states with identical shift rows share theirs).
#include <algorithm>
#include <cctype>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- generator limits (the "used/limit" lines of the report) ----
constexpr int MAX_TERMINALS = 256;  // width of the lookahead sets
constexpr int MAX_NONTERMINALS = 1000;
constexpr int MAX_PRODUCTIONS = 2000;
constexpr int MAX_STATES = 5000;
constexpr int TABLE_LIMIT = 32767;  // every table value is read as int16_t
constexpr int NTBASE = 10000;       // symbols at or above are nonterminals
constexpr int YYFLAG = -1000;

using LookSet = std::bitset<MAX_TERMINALS + 1>;  // the extra bit is the propagation mark
constexpr int PROPAGATE = MAX_TERMINALS;

struct Terminal {
  std::string name;  // as written: tok_identifier, EOS, "("
  int code;
};
struct Production {
  int lhs;               // nonterminal index
  std::vector<int> rhs;  // terminal index, or NTBASE + nonterminal index
  bool action;
  int line;
  int owner = 0;       // the action file that has its case: 1 statement, 2 expression
  bool trace = false;  // {trace}: the action only writes the -grammar trace
};
struct Resolution {
  int rule;
  int terminal;
  bool to_error;  // error entry; otherwise reduce
  int line;
  bool used;
};
struct State {
  std::vector<int> kernel;         // item numbers
  std::vector<LookSet> kernel_la;  // lookaheads of the kernel items
  std::map<int, int> go;           // symbol -> next state
  int access;                      // symbol that enters the state, -1 for state 0
  bool accepts;                    // $accept : start . $end (the state after $end
                                   // is kept, as in the classic construction, but
                                   // is never entered: the engine accepts instead)
};
// One entry of a state's final action row, per terminal.
enum ActKind : uint8_t {
  A_NONE,
  A_SHIFT,
  A_REDUCE,
  A_ERROR,
  A_ACCEPT
};
struct Act {
  ActKind kind;
  int value;
};
struct Packed {
  std::vector<int> act;  // yyact
  std::vector<bool> used;
};

// ---- the grammar ----
std::string grammar_name;               // file name used in messages
std::vector<Terminal> terminals;        // index 0 is end of input
std::vector<std::string> nonterminals;  // index 0 is $accept
std::vector<Production> prods;          // index 0 is $accept : start $end
std::vector<Resolution> resolutions;
std::map<std::string, int> symbol_index;  // name -> terminal index or NTBASE + index
std::string start_name;                   // from %start
int start_line = 0;
int start_symbol = -1;
int error_count = 0;

// ---- derived sets and the automaton ----
std::vector<bool> nullable;
std::vector<LookSet> first;
std::vector<std::vector<int>> prods_of;  // per nonterminal
std::vector<int> item_base;              // first item number of each production
std::vector<int> item_prod, item_dot;
std::vector<State> states;
std::vector<std::vector<Act>> actions;        // per state, per terminal
std::vector<std::vector<std::string>> notes;  // per state, resolved conflicts
std::vector<bool> reduced;                    // per production

void grammar_error(int line, const char* text, const std::string& arg = "") {
  std::fprintf(stderr, "%s:%d: %s%s\n", grammar_name.c_str(), line, text, arg.c_str());
  ++error_count;
}

bool is_nonterminal(int sym) { return sym >= NTBASE; }

const std::string& symbol_name(int sym) {
  return is_nonterminal(sym) ? nonterminals[sym - NTBASE] : terminals[sym].name;
}

// ---- reading the grammar file ----

// Splits a line into words; "#" outside a quoted character starts a comment.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    size_t j = i;
    if (line[i] == '"') {
      j = line.find('"', i + 1);
      j = (j == std::string::npos) ? line.size() : j + 1;
    } else {
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    }
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

bool parse_int(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000) return false;
  value = static_cast<int>(v);
  return true;
}

bool valid_name(const std::string& word) {
  if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_'))
    return false;
  for (char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

void declare_token(const std::vector<std::string>& w, int line) {
  int code = 0;
  if (w.size() != 3 || !parse_int(w[2], code)) {
    grammar_error(line, "expected %token NAME CODE");
    return;
  }
  const std::string& name = w[1];
  bool quoted = name.size() == 3 && name[0] == '"' && name[2] == '"';
  if (!quoted && !valid_name(name)) return grammar_error(line, "bad terminal name ", name);
  if (quoted && code != static_cast<unsigned char>(name[1]))
    return grammar_error(line, "a quoted character must have its own code: ", name);
  if (code <= 0 || code > TABLE_LIMIT) return grammar_error(line, "bad terminal code ", w[2]);
  if (symbol_index.count(name)) return grammar_error(line, "symbol declared twice: ", name);
  for (const Terminal& t : terminals)
    if (t.code == code) return grammar_error(line, "terminal code used twice: ", w[2]);
  if (static_cast<int>(terminals.size()) >= MAX_TERMINALS)
    return grammar_error(line, "too many terminals");
  symbol_index[name] = static_cast<int>(terminals.size());
  terminals.push_back({name, code});
}

void declare_nonterminals(const std::vector<std::string>& w, int line) {
  for (size_t i = 1; i < w.size(); ++i) {
    if (!valid_name(w[i])) {
      grammar_error(line, "bad nonterminal name ", w[i]);
      continue;
    }
    if (symbol_index.count(w[i])) {
      grammar_error(line, "symbol declared twice: ", w[i]);
      continue;
    }
    if (static_cast<int>(nonterminals.size()) >= MAX_NONTERMINALS)
      return grammar_error(line, "too many nonterminals");
    symbol_index[w[i]] = NTBASE + static_cast<int>(nonterminals.size());
    nonterminals.push_back(w[i]);
  }
}

void declare_resolution(const std::vector<std::string>& w, int line) {
  int rule = 0;
  if (w.size() != 4 || !parse_int(w[1], rule) || (w[3] != "reduce" && w[3] != "error"))
    return grammar_error(line, "expected %resolve RULE TERMINAL reduce|error");
  auto it = symbol_index.find(w[2]);
  if (it == symbol_index.end() || is_nonterminal(it->second))
    return grammar_error(line, "not a declared terminal: ", w[2]);
  resolutions.push_back({rule, it->second, w[3] == "error", line, false});
}

void read_declaration(const std::vector<std::string>& w, int line) {
  if (w[0] == "%token") return declare_token(w, line);
  if (w[0] == "%nonterm") return declare_nonterminals(w, line);
  if (w[0] == "%resolve") return declare_resolution(w, line);
  if (w[0] == "%start") {
    if (w.size() != 2) return grammar_error(line, "expected %start NAME");
    if (!start_name.empty()) return grammar_error(line, "second %start");
    start_name = w[1];  // looked up once the nonterminals are known
    start_line = line;
    return;
  }
  grammar_error(line, "unknown declaration ", w[0]);
}

void read_production(const std::vector<std::string>& w, int line) {
  int number = 0;
  if (!parse_int(w[0], number)) return grammar_error(line, "expected a production number: ", w[0]);
  if (number != static_cast<int>(prods.size()))
    return grammar_error(line, "productions must be numbered 1, 2, ... without gaps; expected ",
                         std::to_string(prods.size()));
  if (w.size() < 3 || w[2] != ":") return grammar_error(line, "expected NUMBER LEFT : RIGHT ...");
  Production p{0, {}, false, line};
  auto left = symbol_index.find(w[1]);
  if (left == symbol_index.end() || !is_nonterminal(left->second))
    return grammar_error(line, "left side is not a declared nonterminal: ", w[1]);
  p.lhs = left->second - NTBASE;
  size_t end = w.size();
  // An action names the file whose switch has its case; a trace action's is in the
  // expression actions.
  if (w.back() == "{stmt}" || w.back() == "{expr}" || w.back() == "{trace}") {
    p.action = true;
    p.owner = w.back() == "{stmt}" ? 1 : 2;
    p.trace = w.back() == "{trace}";
    --end;
  } else if (w.back().front() == '{') {
    return grammar_error(line, "an action is {stmt}, {expr} or {trace}, not ", w.back());
  }
  for (size_t i = 3; i < end; ++i) {
    if (w[i] == "%empty") {
      if (end != 4) grammar_error(line, "%empty must stand alone");
      continue;
    }
    auto it = symbol_index.find(w[i]);
    if (it == symbol_index.end() || w[i][0] == '%')
      grammar_error(line, "undeclared symbol ", w[i]);
    else
      p.rhs.push_back(it->second);
  }
  if (end == 3) grammar_error(line, "empty right side must be written %empty");
  // Only a goto enters the state that reduces it, so only a goto's skip passes it.
  if (p.trace && (p.rhs.size() != 1 || !is_nonterminal(p.rhs[0])))
    grammar_error(line, "a {trace} rule's right side must be one nonterminal");
  if (static_cast<int>(prods.size()) >= MAX_PRODUCTIONS) return grammar_error(line, "too many productions");
  prods.push_back(p);
}

// Resolves %start once every nonterminal is declared; adds production 0.
void finish_start(int last_line) {
  if (start_name.empty()) return grammar_error(last_line, "no %start declaration");
  auto it = symbol_index.find(start_name);
  if (it == symbol_index.end() || !is_nonterminal(it->second))
    return grammar_error(start_line, "start symbol is not a declared nonterminal: ", start_name);
  start_symbol = it->second;
  prods[0] = Production{0, {start_symbol, 0}, false, start_line};
}

bool read_grammar(const char* path) {
  FILE* f = std::fopen(path, "r");
  if (!f) {
    std::fprintf(stderr, "lalr_gen: cannot open %s\n", path);
    return false;
  }
  terminals.push_back({"$end", 0});
  nonterminals.push_back("$accept");
  symbol_index["$accept"] = NTBASE;
  prods.push_back({0, {}, false, 0});  // production 0, filled in by finish_start
  bool in_rules = false;
  int line = 0;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, f)) {
    ++line;
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> w = split_words(text);
    if (w.empty()) continue;
    if (w[0] == "%%" && w.size() == 1) {
      if (in_rules) grammar_error(line, "second %%");
      in_rules = true;
      finish_start(line);
    } else if (in_rules) {
      read_production(w, line);
    } else {
      read_declaration(w, line);
    }
  }
  std::fclose(f);
  if (!in_rules) grammar_error(line, "missing %% before the productions");
  if (prods.size() < 2) grammar_error(line, "no productions");
  return error_count == 0;
}

// Every nonterminal needs a production; every resolution a real production.
void check_grammar() {
  std::vector<bool> has(nonterminals.size(), false);
  for (const Production& p : prods) has[p.lhs] = true;
  for (size_t n = 1; n < nonterminals.size(); ++n)
    if (!has[n]) grammar_error(prods.back().line, "nonterminal without productions: ", nonterminals[n]);
  for (const Resolution& r : resolutions)
    if (r.rule < 1 || r.rule >= static_cast<int>(prods.size()))
      grammar_error(r.line, "no such production: ", std::to_string(r.rule));
}

// ---- nullable and FIRST ----

void compute_first() {
  size_t nn = nonterminals.size();
  nullable.assign(nn, false);
  first.assign(nn, LookSet());
  prods_of.assign(nn, {});
  for (size_t p = 0; p < prods.size(); ++p) prods_of[prods[p].lhs].push_back(static_cast<int>(p));
  for (bool changed = true; changed;) {
    changed = false;
    for (const Production& p : prods) {
      LookSet add;
      bool all_nullable = true;
      for (int sym : p.rhs) {
        if (!is_nonterminal(sym)) {
          add.set(sym);
          all_nullable = false;
          break;
        }
        add |= first[sym - NTBASE];
        if (!nullable[sym - NTBASE]) {
          all_nullable = false;
          break;
        }
      }
      if ((first[p.lhs] | add) != first[p.lhs]) {
        first[p.lhs] |= add;
        changed = true;
      }
      if (all_nullable && !nullable[p.lhs]) {
        nullable[p.lhs] = true;
        changed = true;
      }
    }
  }
}

// FIRST of the symbols of production p from position pos on; sets all_nullable.
LookSet first_of_rest(int p, size_t pos, bool& all_nullable) {
  LookSet out;
  all_nullable = true;
  const std::vector<int>& rhs = prods[p].rhs;
  for (size_t i = pos; i < rhs.size(); ++i) {
    if (!is_nonterminal(rhs[i])) {
      out.set(rhs[i]);
      all_nullable = false;
      return out;
    }
    out |= first[rhs[i] - NTBASE];
    if (!nullable[rhs[i] - NTBASE]) {
      all_nullable = false;
      return out;
    }
  }
  return out;
}

// ---- items and the LR(0) automaton ----

void number_items() {
  for (size_t p = 0; p < prods.size(); ++p) {
    item_base.push_back(static_cast<int>(item_prod.size()));
    for (size_t d = 0; d <= prods[p].rhs.size(); ++d) {
      item_prod.push_back(static_cast<int>(p));
      item_dot.push_back(static_cast<int>(d));
    }
  }
}

// The symbol after the dot of an item, or -1 when the item is complete.
int after_dot(int item) {
  const Production& p = prods[item_prod[item]];
  return item_dot[item] < static_cast<int>(p.rhs.size()) ? p.rhs[item_dot[item]] : -1;
}

// LR(1) closure of a set of items with lookahead sets: items -> lookaheads, in the
// order the items were added (kernel first).
struct Closure {
  std::vector<int> items;
  std::vector<LookSet> la;
};

Closure closure(const std::vector<int>& kernel, const std::vector<LookSet>& kernel_la) {
  static std::vector<int> slot;  // item -> index in the closure, or -1
  slot.assign(item_prod.size(), -1);
  Closure c{kernel, kernel_la};
  for (size_t i = 0; i < kernel.size(); ++i) slot[kernel[i]] = static_cast<int>(i);
  std::vector<int> work;
  for (size_t i = 0; i < kernel.size(); ++i) work.push_back(static_cast<int>(i));
  while (!work.empty()) {
    int at = work.back();
    work.pop_back();
    int sym = after_dot(c.items[at]);
    if (sym < 0 || !is_nonterminal(sym)) continue;
    bool all_nullable = false;
    LookSet add = first_of_rest(item_prod[c.items[at]], item_dot[c.items[at]] + 1, all_nullable);
    if (all_nullable) add |= c.la[at];
    for (int p : prods_of[sym - NTBASE]) {
      int item = item_base[p];
      if (slot[item] < 0) {
        slot[item] = static_cast<int>(c.items.size());
        c.items.push_back(item);
        c.la.push_back(add);
        work.push_back(slot[item]);
      } else if ((c.la[slot[item]] | add) != c.la[slot[item]]) {
        c.la[slot[item]] |= add;
        work.push_back(slot[item]);
      }
    }
  }
  return c;
}

void build_lr0() {
  std::map<std::vector<int>, int> known;
  states.push_back({{item_base[0]}, {}, {}, -1, false});
  known[states[0].kernel] = 0;
  for (size_t s = 0; s < states.size(); ++s) {
    std::vector<LookSet> none(states[s].kernel.size());
    Closure c = closure(states[s].kernel, none);
    std::vector<int> order;                // symbols in order of first appearance
    std::map<int, std::vector<int>> next;  // symbol -> advanced items
    for (int item : c.items) {
      int sym = after_dot(item);
      if (sym < 0) continue;
      if (sym == 0) states[s].accepts = true;  // on $end the engine accepts, never shifts
      if (!next.count(sym)) order.push_back(sym);
      next[sym].push_back(item + 1);
    }
    for (int sym : order) {
      std::vector<int> kernel = next[sym];
      std::sort(kernel.begin(), kernel.end());
      auto it = known.find(kernel);
      int target;
      if (it != known.end()) {
        target = it->second;
      } else {
        target = static_cast<int>(states.size());
        known[kernel] = target;
        states.push_back({kernel, {}, {}, sym, false});
      }
      states[s].go[sym] = target;
    }
  }
}

// ---- LALR(1) lookaheads, by spontaneous generation and propagation ----

int kernel_position(const State& st, int item) {
  auto it = std::lower_bound(st.kernel.begin(), st.kernel.end(), item);
  return static_cast<int>(it - st.kernel.begin());
}

void compute_lookaheads() {
  for (State& st : states) st.kernel_la.assign(st.kernel.size(), LookSet());
  struct Link {
    int from_state, from_pos, to_state, to_pos;
  };
  std::vector<Link> links;
  for (size_t s = 0; s < states.size(); ++s) {
    for (size_t k = 0; k < states[s].kernel.size(); ++k) {
      LookSet mark;
      mark.set(PROPAGATE);
      Closure c = closure({states[s].kernel[k]}, {mark});
      for (size_t i = 0; i < c.items.size(); ++i) {
        int sym = after_dot(c.items[i]);
        if (sym <= 0) continue;  // complete, or $end
        int t = states[s].go[sym];
        int pos = kernel_position(states[t], c.items[i] + 1);
        LookSet spont = c.la[i];
        spont.reset(PROPAGATE);
        states[t].kernel_la[pos] |= spont;
        if (c.la[i].test(PROPAGATE))
          links.push_back({static_cast<int>(s), static_cast<int>(k), t, pos});
      }
    }
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (const Link& l : links) {
      LookSet& to = states[l.to_state].kernel_la[l.to_pos];
      LookSet merged = to | states[l.from_state].kernel_la[l.from_pos];
      if (merged != to) {
        to = merged;
        changed = true;
      }
    }
  }
}

// ---- actions and conflicts ----

std::string quoted_rule(int p);

std::string terminal_label(int t) { return terminals[t].name; }

Resolution* find_resolution(int rule, int terminal) {
  for (Resolution& r : resolutions)
    if (r.rule == rule && r.terminal == terminal) return &r;
  return nullptr;
}

// Settles shift/reduce on terminal t between a shift and reduction p.
void settle_shift_reduce(int s, int t, int p, std::vector<Act>& row) {
  Resolution* r = find_resolution(p, t);
  int target = row[t].value;
  if (!r) {
    std::fprintf(stderr,
                 "%s:%d: shift/reduce conflict in state %d on %s: shift to state %d or reduce by "
                 "production %d (%s)\n",
                 grammar_name.c_str(), prods[p].line, s, terminal_label(t).c_str(), target, p,
                 quoted_rule(p).c_str());
    ++error_count;
    return;
  }
  r->used = true;
  row[t] = r->to_error ? Act{A_ERROR, 0} : Act{A_REDUCE, p};
  notes[s].push_back("shift/reduce conflict on " + terminal_label(t) + " (shift " +
                     std::to_string(target) + ", reduce " + std::to_string(p) + ") resolved as " +
                     (r->to_error ? "error" : "reduce " + std::to_string(p)));
}

void add_reduction(int s, int t, int p, std::vector<Act>& row) {
  if (row[t].kind == A_NONE) {
    row[t] = {A_REDUCE, p};
    return;
  }
  if (row[t].kind == A_SHIFT) return settle_shift_reduce(s, t, p, row);
  if (row[t].kind == A_REDUCE && row[t].value != p) {
    int q = row[t].value;
    std::fprintf(stderr,
                 "%s:%d: reduce/reduce conflict in state %d on %s: production %d (%s) or "
                 "production %d (%s)\n",
                 grammar_name.c_str(), prods[p].line, s, terminal_label(t).c_str(), q,
                 quoted_rule(q).c_str(), p, quoted_rule(p).c_str());
    ++error_count;
  }
}

void build_actions() {
  size_t nt = terminals.size();
  actions.assign(states.size(), std::vector<Act>(nt, Act{A_NONE, 0}));
  notes.assign(states.size(), {});
  reduced.assign(prods.size(), false);
  for (size_t s = 0; s < states.size(); ++s) {
    std::vector<Act>& row = actions[s];
    for (auto [sym, target] : states[s].go)
      if (sym > 0 && !is_nonterminal(sym)) row[sym] = {A_SHIFT, target};
    if (states[s].accepts) row[0] = {A_ACCEPT, 0};
    Closure c = closure(states[s].kernel, states[s].kernel_la);
    for (size_t i = 0; i < c.items.size(); ++i) {
      if (after_dot(c.items[i]) >= 0) continue;
      int p = item_prod[c.items[i]];
      for (size_t t = 0; t < nt; ++t)
        if (c.la[i].test(t)) add_reduction(static_cast<int>(s), static_cast<int>(t), p, row);
    }
    for (const Act& a : row)
      if (a.kind == A_REDUCE) reduced[a.value] = true;
  }
  for (const Resolution& r : resolutions)
    if (!r.used)
      grammar_error(r.line, "declared resolution matches no conflict: production ",
                    std::to_string(r.rule) + " on " + terminal_label(r.terminal));
  for (size_t p = 1; p < prods.size(); ++p)
    if (!reduced[p])
      std::fprintf(stderr, "%s:%d: warning: production %zu (%s) is never reduced\n",
                   grammar_name.c_str(), prods[p].line, p, quoted_rule(static_cast<int>(p)).c_str());
}

// ---- the table encoding ----

std::vector<int> yypact, yychk, yydef, yyexca, yypgo, yyr1, yyr2, yyowner;
Packed packed;
std::vector<int> default_reduction;  // per state, before the exception list

// The most frequent reduction of a state (lowest production on a tie), or 0.
int most_frequent_reduction(const std::vector<Act>& row) {
  std::map<int, int> count;
  for (const Act& a : row)
    if (a.kind == A_REDUCE) ++count[a.value];
  int best = 0, best_count = 0;
  for (auto [p, n] : count)
    if (n > best_count) {
      best = p;
      best_count = n;
    }
  return best;
}

void encode_defaults() {
  yydef.assign(states.size(), 0);
  default_reduction.assign(states.size(), 0);
  for (size_t s = 0; s < states.size(); ++s) {
    const std::vector<Act>& row = actions[s];
    int d = most_frequent_reduction(row);
    default_reduction[s] = d;
    std::vector<std::pair<int, int>> pairs;  // (terminal code, action)
    for (size_t t = 0; t < row.size(); ++t) {
      const Act& a = row[t];
      if (a.kind == A_ACCEPT) pairs.push_back({terminals[t].code, -1});
      else if (a.kind == A_REDUCE && a.value != d) pairs.push_back({terminals[t].code, a.value});
      else if (a.kind == A_ERROR && d != 0) pairs.push_back({terminals[t].code, 0});
    }
    if (pairs.empty()) {
      yydef[s] = d;
      continue;
    }
    std::sort(pairs.begin(), pairs.end());
    yydef[s] = -2;
    yyexca.push_back(-1);
    yyexca.push_back(static_cast<int>(s));
    for (auto [code, action] : pairs) {
      yyexca.push_back(code);
      yyexca.push_back(action);
    }
    yyexca.push_back(-2);
    yyexca.push_back(d);
  }
}

bool slots_free(int base, const std::vector<std::pair<int, int>>& entries) {
  for (auto [offset, value] : entries) {
    int at = base + offset;
    if (at < 0) return false;
    if (at < static_cast<int>(packed.used.size()) && packed.used[at]) return false;
  }
  return true;
}

void fill_slots(int base, const std::vector<std::pair<int, int>>& entries) {
  for (auto [offset, value] : entries) {
    size_t at = static_cast<size_t>(base + offset);
    if (at >= packed.used.size()) {
      packed.used.resize(at + 1, false);
      packed.act.resize(at + 1, 0);
    }
    packed.used[at] = true;
    packed.act[at] = value;
  }
}

// A row to place in yyact: (offset, value) entries; shift rows need a base of their own.
struct Row {
  bool shift;
  int owner;  // state, or nonterminal index
  std::vector<std::pair<int, int>> entries;
};

// A nonterminal's goto row from its (state, target) pairs: the most frequent target
// as the default in slot 0 (the lowest such target on a tie), then (state + 1,
// target) for each state that goes elsewhere.
std::vector<std::pair<int, int>> goto_row(const std::vector<std::pair<int, int>>& gotos) {
  std::map<int, int> count;  // target -> number of states going there
  for (auto [s, target] : gotos) ++count[target];
  int def = 0, best = 0;
  for (auto [target, c] : count)
    if (c > best) {
      def = target;
      best = c;
    }
  std::vector<std::pair<int, int>> entries = {{0, def}};
  for (auto [s, target] : gotos)
    if (target != def) entries.push_back({s + 1, target});
  return entries;
}

std::vector<Row> collect_rows() {
  std::vector<Row> rows;
  for (size_t s = 0; s < states.size(); ++s) {
    Row r{true, static_cast<int>(s), {}};
    for (size_t t = 0; t < terminals.size(); ++t)
      if (actions[s][t].kind == A_SHIFT) r.entries.push_back({terminals[t].code, actions[s][t].value});
    if (!r.entries.empty()) rows.push_back(r);
  }
  for (size_t n = 1; n < nonterminals.size(); ++n) {
    std::vector<std::pair<int, int>> gotos;
    for (size_t s = 0; s < states.size(); ++s) {
      auto it = states[s].go.find(NTBASE + static_cast<int>(n));
      if (it != states[s].go.end()) gotos.push_back({static_cast<int>(s), it->second});
    }
    if (!gotos.empty()) rows.push_back(Row{false, static_cast<int>(n), goto_row(gotos)});
  }
  return rows;
}

void pack_tables() {
  yypact.assign(states.size(), YYFLAG);
  yypgo.assign(nonterminals.size(), 0);
  std::vector<Row> rows = collect_rows();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.entries.size() > b.entries.size(); });
  std::map<std::vector<std::pair<int, int>>, int> shift_base;  // identical rows share
  std::vector<bool> base_taken;
  for (const Row& r : rows) {
    if (r.shift) {
      auto same = shift_base.find(r.entries);
      if (same != shift_base.end()) {
        yypact[r.owner] = same->second;
        continue;
      }
    }
    int base = r.shift ? -r.entries.front().first : 0;
    for (;; ++base) {
      if (r.shift && base >= 0 && base < static_cast<int>(base_taken.size()) && base_taken[base]) continue;
      if (r.shift && base < 0 && std::count(yypact.begin(), yypact.end(), base)) continue;
      if (slots_free(base, r.entries)) break;
    }
    fill_slots(base, r.entries);
    if (r.shift) {
      yypact[r.owner] = base;
      shift_base[r.entries] = base;
      if (base >= 0) {
        if (base >= static_cast<int>(base_taken.size())) base_taken.resize(base + 1, false);
        base_taken[base] = true;
      }
    } else {
      yypgo[r.owner] = base;
    }
  }
}

void encode_tables() {
  encode_defaults();
  pack_tables();
  yychk.assign(states.size(), 0);
  for (size_t s = 0; s < states.size(); ++s) {
    int a = states[s].access;
    yychk[s] = a < 0 ? YYFLAG : is_nonterminal(a) ? -(a - NTBASE)
                                                  : terminals[a].code;
  }
  for (const Production& p : prods) {
    yyr1.push_back(p.lhs);
    yyr2.push_back(static_cast<int>(p.rhs.size()) * 2 + (p.action ? 1 : 0));
    yyowner.push_back(p.owner);
  }
}

// ---- the unit-reduction skips, derived from the encoded tables ----

std::vector<int> yyunit, yysact, yyschk, yyspgo;

// The left side of the action-free unit production state s reduces by as its only
// default (no exception group), or 0; the value of yyunit without its sign.
int unit_left(int s) {
  int r = yydef[s];
  if (r <= 0 || yyr2[r] != 2) return 0;  // one symbol, no action
  return yyr1[r];
}

// The goto of the LALR(1) automaton, or -1.
int automaton_goto(int s, int left) {
  auto it = states[s].go.find(NTBASE + left);
  return it == states[s].go.end() ? -1 : it->second;
}

// Where a goto on left from s ends after the reductions that need no lookahead.
int retargeted_goto(int s, int left) {
  int t = automaton_goto(s, left);
  for (size_t steps = 0; t >= 0 && yyunit[t] > 0; ++steps) {
    if (steps > nonterminals.size()) {
      std::fprintf(stderr, "lalr_gen: the unit productions from state %d on %s form a cycle\n", s,
                   nonterminals[left].c_str());
      ++error_count;
      return t;
    }
    t = automaton_goto(s, yyunit[t]);
  }
  if (t < 0) {
    std::fprintf(stderr, "lalr_gen: state %d has no goto on %s after a unit reduction\n", s,
                 nonterminals[left].c_str());
    ++error_count;
  }
  return t;
}

// Packs the retargeted gotos, one row per nonterminal with a base of its own; a slot
// holds its state in yyschk, the default slot and the free ones -1.
void pack_retargeted_gotos() {
  yyspgo.assign(nonterminals.size(), 0);
  std::vector<bool> used, base_taken;
  for (size_t n = 1; n < nonterminals.size(); ++n) {
    std::vector<std::pair<int, int>> gotos;  // (state, retargeted goto)
    for (size_t s = 0; s < states.size(); ++s)
      if (automaton_goto(static_cast<int>(s), static_cast<int>(n)) >= 0)
        gotos.push_back({static_cast<int>(s), retargeted_goto(static_cast<int>(s), static_cast<int>(n))});
    if (gotos.empty()) continue;
    std::vector<std::pair<int, int>> entries = goto_row(gotos);
    int base = 0;
    for (;; ++base) {
      if (base < static_cast<int>(base_taken.size()) && base_taken[base]) continue;
      bool free = true;
      for (auto [offset, value] : entries)
        if (base + offset < static_cast<int>(used.size()) && used[base + offset]) free = false;
      if (free) break;
    }
    for (auto [offset, value] : entries) {
      size_t at = static_cast<size_t>(base + offset);
      if (at >= used.size()) {
        used.resize(at + 1, false);
        yysact.resize(at + 1, 0);
        yyschk.resize(at + 1, -1);
      }
      used[at] = true;
      yysact[at] = value;
      yyschk[at] = offset == 0 ? -1 : offset - 1;
    }
    if (base >= static_cast<int>(base_taken.size())) base_taken.resize(base + 1, false);
    base_taken[base] = true;
    yyspgo[n] = base;
  }
}

// Reads every goto back from the packed tables, as the engine does: the plain ones
// must give the automaton's goto, the retargeted ones the end of the unit chain.
bool check_unit_skips() {
  bool ok = true;
  int last = static_cast<int>(yysact.size());
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nonterminals.size(); ++n) {
      int want = automaton_goto(static_cast<int>(s), static_cast<int>(n));
      if (want < 0) continue;
      int j = yypgo[n] + static_cast<int>(s) + 1;
      int plain = j < static_cast<int>(packed.act.size()) && yychk[packed.act[j]] == -static_cast<int>(n)
                      ? packed.act[j]
                      : packed.act[yypgo[n]];
      int k = yyspgo[n] + static_cast<int>(s) + 1;
      int skip = k < last && yyschk[k] == static_cast<int>(s) ? yysact[k] : yysact[yyspgo[n]];
      int chain = want;
      while (yyunit[chain] > 0) chain = automaton_goto(static_cast<int>(s), yyunit[chain]);
      if (plain != want || skip != chain) {
        std::fprintf(stderr, "lalr_gen: state %zu, goto on %s: packed %d, retargeted %d; want %d, %d\n",
                     s, nonterminals[n].c_str(), plain, skip, want, chain);
        ok = false;
      }
    }
  return ok;
}

// ---- the dense tables, derived from the packed ones ----

// Above every state, so that one test on the sign tells a reduction from the rest.
constexpr int DENSE_ACCEPT = 32766;
constexpr int DENSE_READ = 32767;  // column YYDNONE of a state that reads its lookahead
static_assert(MAX_STATES < DENSE_ACCEPT, "a shift target must stay below the two marks");
std::vector<int> yytindex, yydact, yydgoto, yyreduce;
int max_code = 0;  // the largest terminal code

// What the packed tables decide in state s for lookahead code c, read as the engine
// read them before the dense tables: a shift when the slot holds a state entered by
// c, else the default reduction or the one the exception group pairs with c.
int packed_action(int s, int c) {
  int n = yypact[s] + c;
  if (yypact[s] > YYFLAG && n >= 0 && n < static_cast<int>(packed.act.size()) && yychk[packed.act[n]] == c)
    return packed.act[n];
  int d = yydef[s];
  if (d == -2) {
    size_t i = 0;
    while (i + 1 < yyexca.size() && !(yyexca[i] == -1 && yyexca[i + 1] == s)) i += 2;
    for (i += 2; i + 1 < yyexca.size() && yyexca[i] >= 0 && yyexca[i] != c; i += 2) {}
    d = i + 1 < yyexca.size() ? yyexca[i + 1] : 0;
  }
  return d == -1 ? DENSE_ACCEPT : -d;
}

std::vector<int> yychain;
int chain_rows = 0;

// Where the unit reductions that start in state t, entered by a goto from below,
// end for the lookahead of column c, reading the dense tables (yydgoto before the
// chains are folded into it); -1 when they go round in a cycle.
int chain_end(int below, int t, int c, int columns) {
  for (size_t steps = 0; yyunit[t] < 0; ++steps) {
    if (steps > nonterminals.size()) return -1;
    if (yydact[t * columns + c] > 0) break;
    t = yydgoto[below * nonterminals.size() - yyunit[t]];
  }
  return t;
}

// The number of row in table, a list of chain rows that rows indexes: an equal row
// already there, or row appended as a new one.
int chain_row(std::map<std::vector<int>, int>& rows, std::vector<int>& table, const std::vector<int>& row) {
  auto it = rows.find(row);
  if (it != rows.end()) return it->second;
  int r = static_cast<int>(rows.size());
  rows.emplace(row, r);
  table.insert(table.end(), row.begin(), row.end());
  return r;
}

// Folds the lookahead-dependent unit chains into yydgoto, one row per distinct chain
// outcome (rows shared).
void derive_chains(int columns) {
  int none = columns - 1;
  std::map<std::vector<int>, int> rows;
  std::vector<int> folded = yydgoto;
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nonterminals.size(); ++n) {
      int t = yydgoto[s * nonterminals.size() + n];
      if (t < 0 || yyunit[t] >= 0) continue;
      std::vector<int> row(columns);
      for (int c = 0; c < none; ++c) {
        row[c] = chain_end(static_cast<int>(s), t, c, columns);
        if (row[c] < 0) {
          std::fprintf(stderr, "lalr_gen: the unit productions from state %zu on %s form a cycle\n", s,
                       nonterminals[n].c_str());
          ++error_count;
          return;
        }
      }
      row[none] = t;
      folded[s * nonterminals.size() + n] = -1 - chain_row(rows, yychain, row);
    }
  yydgoto = folded;
  chain_rows = static_cast<int>(rows.size());
}

// A state that acts on its default alone, without reading a lookahead: no shifts and
// no exception group.
bool reduces_without_lookahead(size_t s) { return yypact[s] == YYFLAG && yydef[s] != -2; }

void derive_dense_tables() {
  int columns = static_cast<int>(terminals.size()) + 2;  // the terminals, any other code, none yet
  int none = columns - 1;
  for (const Terminal& t : terminals) {
    if (t.code < 0 || t.code > TABLE_LIMIT - 1) {
      std::fprintf(stderr, "lalr_gen: terminal %s has code %d, outside 0..%d\n", t.name.c_str(), t.code,
                   TABLE_LIMIT - 1);
      ++error_count;
      return;
    }
    max_code = std::max(max_code, t.code);
  }
  yytindex.assign(max_code + 1, static_cast<int>(terminals.size()));
  for (size_t t = 0; t < terminals.size(); ++t) yytindex[terminals[t].code] = static_cast<int>(t);
  // A code that is no terminal: no state shifts it, and no exception group names it.
  int other = -1;
  for (int c = 0; c <= max_code && other < 0; ++c)
    if (yytindex[c] == static_cast<int>(terminals.size())) other = c;
  yydact.assign(states.size() * columns, 0);
  for (size_t s = 0; s < states.size(); ++s) {
    for (size_t t = 0; t < terminals.size(); ++t)
      yydact[s * columns + t] = packed_action(static_cast<int>(s), terminals[t].code);
    yydact[s * columns + terminals.size()] = other < 0 ? 0 : packed_action(static_cast<int>(s), other);
    yydact[s * columns + none] = reduces_without_lookahead(s) ? -yydef[s] : DENSE_READ;
  }
  for (size_t p = 0; p < prods.size(); ++p) {
    if (yyr1[p] > 255 || prods[p].rhs.size() > 15) {
      std::fprintf(stderr, "lalr_gen: production %zu does not fit yyreduce (left side %d, length %zu)\n", p, yyr1[p],
                   prods[p].rhs.size());
      ++error_count;
    }
    yyreduce.push_back(yyr1[p] + static_cast<int>(prods[p].rhs.size()) * 256 + yyowner[p] * 4096);
  }
  int last = static_cast<int>(yysact.size());
  yydgoto.assign(states.size() * nonterminals.size(), 0);
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nonterminals.size(); ++n) {
      int k = yyspgo[n] + static_cast<int>(s) + 1;
      yydgoto[s * nonterminals.size() + n] =
          k < last && yyschk[k] == static_cast<int>(s) ? yysact[k] : yysact[yyspgo[n]];
    }
  derive_chains(columns);
}

// The dense actions must agree with the automaton wherever it shifts, reduces or
// accepts (its errors may have become default reductions, as in the packed tables),
// and a shift never leads back to the start state, whose code stands for none.
bool check_dense_tables() {
  bool ok = true;
  size_t columns = terminals.size() + 2, none = columns - 1;
  for (size_t s = 0; s < states.size(); ++s) {
    int v = yydact[s * columns + none];
    if (reduces_without_lookahead(s) ? v != -yydef[s] || v == DENSE_READ : v != DENSE_READ) {
      std::fprintf(stderr, "lalr_gen: state %zu: dense action %d without a lookahead disagrees with the packed tables\n",
                   s, v);
      ok = false;
    }
    for (size_t t = 0; t < terminals.size(); ++t) {
      const Act& a = actions[s][t];
      int v = yydact[s * columns + t];
      bool agree = a.kind == A_SHIFT    ? v == a.value && v > 0 && v < DENSE_ACCEPT
                   : a.kind == A_REDUCE ? v == -a.value
                   : a.kind == A_ACCEPT ? v == DENSE_ACCEPT
                                        : v <= 0;
      if (!agree) {
        std::fprintf(stderr, "lalr_gen: state %zu, lookahead %s: dense action %d disagrees with the automaton\n", s,
                     terminals[t].name.c_str(), v);
        ok = false;
      }
    }
  }
  for (size_t p = 0; p < prods.size(); ++p) {
    int r = yyreduce[p];
    if (r % 256 != yyr1[p] || r / 256 % 16 != yyr2[p] / 2 || r / 4096 != yyowner[p]) {
      std::fprintf(stderr, "lalr_gen: production %zu: yyreduce %d disagrees with yyr1, yyr2 and yyowner\n", p, r);
      ok = false;
    }
  }
  // Each folded chain must end where the automaton's own gotos and shifts lead.
  size_t width = columns;
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nonterminals.size(); ++n) {
      int g = yydgoto[s * nonterminals.size() + n];
      if (g >= 0 || automaton_goto(static_cast<int>(s), static_cast<int>(n)) < 0) continue;
      for (size_t c = 0; c < columns; ++c) {
        int t = automaton_goto(static_cast<int>(s), static_cast<int>(n));
        if (c == none) {  // the goto's state once the reductions that need no lookahead are done
          while (t >= 0 && yyunit[t] > 0) t = automaton_goto(static_cast<int>(s), yyunit[t]);
          if (yychain[(-1 - g) * width + c] != t) {
            std::fprintf(stderr, "lalr_gen: state %zu, goto on %s: chain row names state %d, not the goto's %d\n", s,
                         nonterminals[n].c_str(), yychain[(-1 - g) * width + c], t);
            ok = false;
          }
          continue;
        }
        for (size_t steps = 0; t >= 0 && yyunit[t] != 0 && steps <= nonterminals.size(); ++steps) {
          if (yyunit[t] < 0 && c < terminals.size() && actions[t][c].kind == A_SHIFT) break;
          t = automaton_goto(static_cast<int>(s), yyunit[t] > 0 ? yyunit[t] : -yyunit[t]);
        }
        if (yychain[(-1 - g) * width + c] != t) {
          std::fprintf(stderr, "lalr_gen: state %zu, goto on %s, column %zu: chain ends in %d, the automaton in %d\n",
                       s, nonterminals[n].c_str(), c, yychain[(-1 - g) * width + c], t);
          ok = false;
        }
      }
    }
  return ok;
}

// ---- the quiet skips, for runs without -grammar ----

// Added to a state that the quiet skips reach through a {trace} production, whose
// action would have built the value of the slot that state is pushed into.
constexpr int QUIET_TRACE = 16384;
static_assert(MAX_STATES < QUIET_TRACE, "a state must stay below the trace mark");
std::vector<int> yyqunit, yyqdgoto, yyqchain, yytrace;
int quiet_chain_rows = 0;

// A production that the quiet skips pass: one symbol, and no action or a trace one.
bool quiet_unit(int r) { return r > 0 && prods[r].rhs.size() == 1 && (!prods[r].action || prods[r].trace); }

// Where the quiet unit reductions that start in state t, entered by a goto from
// below, end: for the lookahead of column c, or (c below 0) at the first state that
// would read one; trace is set when they pass a {trace} production, and -1 returned
// when they go round in a cycle.
int quiet_end(int below, int t, int c, int columns, bool& trace) {
  for (size_t steps = 0; t >= 0 && yyqunit[t] != 0; ++steps) {
    if (steps > nonterminals.size()) return -1;
    int left = yyqunit[t];
    if (left < 0) {
      if (c < 0) break;
      int v = yydact[t * columns + c];
      if (v > 0 && v < DENSE_ACCEPT) break;  // shifts it
      left = -left;
    }
    trace = trace || prods[yydef[t]].trace;
    t = automaton_goto(below, left);
  }
  return t;
}

// The skip tables again, with every {trace} production skipped as an action-free
// unit production: yyqunit as yyunit, yyqdgoto as yydgoto and yyqchain as yychain,
// each state with QUIET_TRACE added when its skip passes a {trace} production.
void derive_quiet_skips() {
  int columns = static_cast<int>(terminals.size()) + 2, none = columns - 1;
  yyqunit.assign(states.size(), 0);
  for (size_t s = 0; s < states.size(); ++s) {
    int r = yydef[s], left = quiet_unit(r) ? prods[r].lhs : 0;
    yyqunit[s] = yypact[s] == YYFLAG ? left : -left;
  }
  for (const Production& p : prods) yytrace.push_back(p.trace ? 1 : 0);
  size_t nn = nonterminals.size();
  yyqdgoto.assign(states.size() * nn, 0);
  std::map<std::vector<int>, int> rows;
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nn; ++n) {
      int t = automaton_goto(static_cast<int>(s), static_cast<int>(n));
      if (t < 0) continue;
      bool trace = false;
      t = quiet_end(static_cast<int>(s), t, -1, columns, trace);
      std::vector<int> row(columns);
      for (int c = 0; c < none && t >= 0 && yyqunit[t] < 0; ++c) {
        bool passes = trace;
        int e = quiet_end(static_cast<int>(s), t, c, columns, passes);
        row[c] = e < 0 ? -1 : e + (passes ? QUIET_TRACE : 0);
      }
      if (t < 0 || std::count(row.begin(), row.end(), -1)) {
        std::fprintf(stderr, "lalr_gen: the quiet unit productions from state %zu on %s form a cycle\n", s,
                     nonterminals[n].c_str());
        ++error_count;
        return;
      }
      int value = t + (trace ? QUIET_TRACE : 0);
      if (yyqunit[t] >= 0) {
        yyqdgoto[s * nn + n] = value;
        continue;
      }
      row[none] = value;
      yyqdgoto[s * nn + n] = -1 - chain_row(rows, yyqchain, row);
    }
  quiet_chain_rows = static_cast<int>(rows.size());
}

// Reads every quiet goto back, per column, and follows the automaton's gotos and
// shifts hop by hop: the state must be where the quiet unit reductions end, marked
// when they pass a {trace} production.
bool check_quiet_skips() {
  bool ok = true;
  size_t columns = terminals.size() + 2, none = columns - 1, nn = nonterminals.size();
  for (size_t s = 0; s < states.size(); ++s)
    for (size_t n = 1; n < nn; ++n) {
      int start = automaton_goto(static_cast<int>(s), static_cast<int>(n));
      if (start < 0) continue;
      int g = yyqdgoto[s * nn + n];
      for (size_t c = 0; c < columns; ++c) {
        int t = start;
        bool trace = false;
        for (size_t steps = 0; t >= 0 && yyqunit[t] != 0 && steps <= nn; ++steps) {
          if (yyqunit[t] < 0 && (c == none || (c < terminals.size() && actions[t][c].kind == A_SHIFT))) break;
          trace = trace || prods[default_reduction[t]].trace;
          t = automaton_goto(static_cast<int>(s), std::abs(yyqunit[t]));
        }
        int want = t + (trace ? QUIET_TRACE : 0);
        int got = g >= 0 ? g : yyqchain[(-1 - g) * columns + c];
        if (got != want) {
          std::fprintf(stderr, "lalr_gen: state %zu, quiet goto on %s, column %zu: %d, the automaton %d\n", s,
                       nonterminals[n].c_str(), c, got, want);
          ok = false;
        }
      }
    }
  return ok;
}

void derive_unit_skips() {
  yyunit.assign(states.size(), 0);
  for (size_t s = 0; s < states.size(); ++s) {
    int left = unit_left(static_cast<int>(s));
    yyunit[s] = yypact[s] == YYFLAG ? left : -left;
  }
  pack_retargeted_gotos();
}

// ---- folded states, for the engine to reduce where it enters them ----

// A state that reduces without a lookahead by a production of one symbol or more that
// the skips do not pass (it runs an action, or its right side is longer) is folded:
// the shift or goto that enters it names its production as FOLD_MARK plus that
// production, and the engine reduces at once instead of pushing the state, reading
// its action and popping it again. An empty production's state stays, since its
// reduction's goto is taken from that state itself.
constexpr int FOLD_MARK = 8192;
static_assert(FOLD_MARK > MAX_STATES && FOLD_MARK + MAX_PRODUCTIONS <= QUIET_TRACE,
              "a fold mark must stay between the states and the trace mark");
static_assert(FOLD_MARK > 255, "a fold mark must stay above every left side in yyenter");
// The entry value of a state that reads its lookahead first and is not skipped: the
// engine then reads it as it pushes the state, instead of first finding YYDREAD.
constexpr int ENTER_READS = QUIET_TRACE - 1;
static_assert(FOLD_MARK + MAX_PRODUCTIONS <= ENTER_READS, "the read mark must stay above the fold marks");
std::vector<int> yyenter, yyqenter;

// The production by which state t, entered where the skips whose unit table is unit
// stop, is folded, or 0.
int fold_production(int t, const std::vector<int>& unit) {
  if (t < 0 || !reduces_without_lookahead(t) || unit[t] != 0) return 0;
  int p = yydef[t];
  return p > 0 && !prods[p].rhs.empty() ? p : 0;
}

// A state of a goto or chain table as the engine reads it: the fold mark of a folded
// state, else the value itself (a chain row, or a state marked with QUIET_TRACE, whose
// trace slot the engine settles on the way in, so it is not folded).
int folded_entry(int v, const std::vector<int>& unit) {
  int p = v >= 0 && v < QUIET_TRACE ? fold_production(v, unit) : 0;
  return p > 0 ? FOLD_MARK + p : v;
}

// What the engine reads for a state just entered by a shift: its unit table's value,
// the fold mark of a folded state, ENTER_READS for any other that reads a lookahead
// first, 0 for the rest (a marker's empty production, or an error without a read).
std::vector<int> entry_table(const std::vector<int>& unit) {
  std::vector<int> enter(states.size());
  for (size_t s = 0; s < states.size(); ++s) enter[s] = folded_entry(static_cast<int>(s), unit);
  for (size_t s = 0; s < states.size(); ++s) {
    if (enter[s] < FOLD_MARK) enter[s] = unit[s];
    if (enter[s] == 0 && !reduces_without_lookahead(s)) enter[s] = ENTER_READS;
  }
  return enter;
}

std::vector<int> unfolded_dgoto, unfolded_chain, unfolded_qdgoto, unfolded_qchain;

void derive_folds() {
  unfolded_dgoto = yydgoto, unfolded_chain = yychain, unfolded_qdgoto = yyqdgoto, unfolded_qchain = yyqchain;
  for (int& v : yydgoto) v = folded_entry(v, yyunit);
  for (int& v : yychain) v = folded_entry(v, yyunit);
  for (int& v : yyqdgoto) v = folded_entry(v, yyqunit);
  for (int& v : yyqchain) v = folded_entry(v, yyqunit);
  yyenter = entry_table(yyunit);
  yyqenter = entry_table(yyqunit);
}

// Every fold mark must name the one action of the state it replaces, read from the
// packed tables (no shifts, no exception group, a default reduction of one symbol or
// more that the skips do not pass); every other value is the one it replaces.
bool check_fold_table(const char* table, const std::vector<int>& got, const std::vector<int>& plain,
                      const std::vector<int>& unit, int& folds) {
  bool ok = true;
  for (size_t i = 0; i < got.size(); ++i) {
    int t = plain[i], p = got[i] - FOLD_MARK;
    bool folded = p > 0 && p < static_cast<int>(prods.size());
    bool want_fold = t >= 0 && t < static_cast<int>(states.size()) && yypact[t] == YYFLAG && yydef[t] > 0 &&
                     !prods[yydef[t]].rhs.empty() && unit[t] == 0;
    if (folded ? !want_fold || yydef[t] != p || yydact[t * (terminals.size() + 2) + terminals.size() + 1] != -p
               : got[i] != t || want_fold) {
      std::fprintf(stderr, "lalr_gen: %s[%zu] holds %d for state %d, which %s\n", table, i, got[i], t,
                   want_fold ? "reduces without a lookahead" : "is not folded");
      ok = false;
    }
    folds += folded;
  }
  return ok;
}

int fold_marks = 0;  // for the report

bool check_folds() {
  std::vector<int> states_in_order(states.size());
  for (size_t s = 0; s < states.size(); ++s) states_in_order[s] = static_cast<int>(s);
  std::vector<int> enter_plain = states_in_order, qenter_plain = states_in_order;
  std::vector<int> enter_got = yyenter, qenter_got = yyqenter;
  bool bad_reads = false;
  for (size_t s = 0; s < states.size(); ++s) {
    // A unit state keeps its unit value; the check of the others reads the state.
    if (yyunit[s] != 0) enter_plain[s] = enter_got[s] = -1;
    if (yyqunit[s] != 0) qenter_plain[s] = qenter_got[s] = -1;
    // The read mark, as 0, must stand exactly where the state's YYDNONE column says
    // read the lookahead first.
    bool reads = yydact[s * (terminals.size() + 2) + terminals.size() + 1] == DENSE_READ;
    for (int* got : {&enter_got[s], &qenter_got[s]}) {
      if ((*got == ENTER_READS) != reads && (*got == 0 || *got == ENTER_READS)) {
        std::fprintf(stderr, "lalr_gen: state %zu: entry value %d, yet it %s\n", s, *got,
                     reads ? "reads its lookahead first" : "acts without a lookahead");
        bad_reads = true;
      }
      if (*got == 0 || *got == ENTER_READS) *got = static_cast<int>(s);
    }
  }
  bool ok = !bad_reads;
  for (size_t s = 0; s < states.size(); ++s)
    if ((yyunit[s] != 0 && yyenter[s] != yyunit[s]) || (yyqunit[s] != 0 && yyqenter[s] != yyqunit[s])) {
      std::fprintf(stderr, "lalr_gen: state %zu: entry value %d, %d disagrees with the unit tables\n", s, yyenter[s],
                   yyqenter[s]);
      ok = false;
    }
  fold_marks = 0;
  ok &= check_fold_table("yyenter", enter_got, enter_plain, yyunit, fold_marks);
  ok &= check_fold_table("yyqenter", qenter_got, qenter_plain, yyqunit, fold_marks);
  ok &= check_fold_table("yydgoto", yydgoto, unfolded_dgoto, yyunit, fold_marks);
  ok &= check_fold_table("yychain", yychain, unfolded_chain, yyunit, fold_marks);
  ok &= check_fold_table("yyqdgoto", yyqdgoto, unfolded_qdgoto, yyqunit, fold_marks);
  ok &= check_fold_table("yyqchain", yyqchain, unfolded_qchain, yyqunit, fold_marks);
  return ok;
}

bool check_fits(const char* table, const std::vector<int>& values) {
  for (int v : values)
    if (v < -32768 || v > 32767) {
      std::fprintf(stderr, "lalr_gen: table %s holds %d, which does not fit 16 bits\n", table, v);
      return false;
    }
  return true;
}

bool check_widths() {
  bool ok = check_fits("yyact", packed.act) & check_fits("yypact", yypact) &
            check_fits("yychk", yychk) & check_fits("yydef", yydef) &
            check_fits("yyexca", yyexca) & check_fits("yypgo", yypgo) &
            check_fits("yyr1", yyr1) & check_fits("yyr2", yyr2) & check_fits("yyunit", yyunit) &
            check_fits("yysact", yysact) & check_fits("yyschk", yyschk) & check_fits("yyspgo", yyspgo) &
            check_fits("yydact", yydact) & check_fits("yydgoto", yydgoto) & check_fits("yychain", yychain) &
            check_fits("yyreduce", yyreduce) & check_fits("yyqunit", yyqunit) & check_fits("yyqdgoto", yyqdgoto) &
            check_fits("yyqchain", yyqchain) & check_fits("yyenter", yyenter) & check_fits("yyqenter", yyqenter);
  if (static_cast<int>(states.size()) > MAX_STATES) {
    std::fprintf(stderr, "lalr_gen: %zu states, more than %d\n", states.size(), MAX_STATES);
    ok = false;
  }
  if (static_cast<int>(packed.act.size()) > TABLE_LIMIT) {
    std::fprintf(stderr, "lalr_gen: yyact needs %zu entries, more than %d\n", packed.act.size(), TABLE_LIMIT);
    ok = false;
  }
  if (static_cast<int>(yysact.size()) > TABLE_LIMIT) {
    std::fprintf(stderr, "lalr_gen: yysact needs %zu entries, more than %d\n", yysact.size(), TABLE_LIMIT);
    ok = false;
  }
  return ok;
}

// ---- writing the outputs ----

// "assignment_stmt: lvalue = assign_rhs_begin expression assign_rhs_end EOS"
std::string rule_text(int p) {
  std::string s = nonterminals[prods[p].lhs] + ":";
  for (int sym : prods[p].rhs) {
    std::string name = symbol_name(sym);
    if (name.size() == 3 && name[0] == '"') name = name.substr(1, 1);
    s += " " + name;
  }
  return s;
}

std::string quoted_rule(int p) { return rule_text(p); }

std::string c_string(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The int16_t tables, in the order of the members of ParseTables: name, size as the
// header writes it, values.
struct TableText {
  const char* name;
  const char* size;
  const std::vector<int>* values;
};
std::vector<TableText> int16_tables() {
  return {{"yyact", "YYLAST", &packed.act},
          {"yypact", "YYNSTATES", &yypact},
          {"yychk", "YYNSTATES", &yychk},
          {"yydef", "YYNSTATES", &yydef},
          {"yyexca", "YYNEXCA", &yyexca},
          {"yypgo", "YYNNONTERM", &yypgo},
          {"yyr1", "YYNPROD", &yyr1},
          {"yyr2", "YYNPROD", &yyr2},
          {"yyowner", "YYNPROD", &yyowner},
          {"yyreduce", "YYNPROD", &yyreduce},
          {"yytrace", "YYNPROD", &yytrace},
          {"yyqunit", "YYNSTATES", &yyqunit},
          {"yyqdgoto", "YYNSTATES * YYNNONTERM", &yyqdgoto},
          {"yyqchain", "YYNQCHAINS * YYCHAINCOLUMNS", &yyqchain},
          {"yyunit", "YYNSTATES", &yyunit},
          {"yyenter", "YYNSTATES", &yyenter},
          {"yyqenter", "YYNSTATES", &yyqenter},
          {"yysact", "YYSLAST", &yysact},
          {"yyschk", "YYSLAST", &yyschk},
          {"yyspgo", "YYNNONTERM", &yyspgo},
          {"yytindex", "YYMAXCODE + 1", &yytindex},
          {"yydact", "YYNSTATES * YYDCOLUMNS", &yydact},
          {"yydgoto", "YYNSTATES * YYNNONTERM", &yydgoto},
          {"yychain", "YYNCHAINS * YYCHAINCOLUMNS", &yychain}};
}

// One member's initializer: ".name = {values},", ten values a line.
void append_array(std::string& out, const char* name, const std::vector<int>& values) {
  out += "  ." + std::string(name) + " = {";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 10 == 0) out += "\n    /* " + std::to_string(i) + " */ ";
    out += std::to_string(values[i]) + ",";
    if (i % 10 != 9 && i + 1 < values.size()) out += " ";
  }
  out += "\n  },\n";
}

std::string header_text() {
  std::string h =
      "// Parse tables generated by tools/lalr_gen from parser/fortran77.grammar; do not edit.\n"
      "// The packed encoding is described at the top of tools/lalr_gen.cpp.\n"
      "#pragma once\n#include <cstdint>\n\n";
  auto constant = [&](const char* name, size_t v, const char* note) {
    h += "constexpr int " + std::string(name) + " = " + std::to_string(v) + ";  // " + note + "\n";
  };
  constant("YYLAST", packed.act.size(), "length of yyact; bounds every index into it");
  constant("YYNSTATES", states.size(), "states of the automaton");
  constant("YYNPROD", prods.size(), "productions, production 0 included");
  constant("YYNNONTERM", nonterminals.size(), "nonterminals, $accept (0) included");
  constant("YYNEXCA", yyexca.size(), "length of the exception list");
  constant("YYNTERMINALS", terminals.size(), "terminals, end of input included");
  constant("YYSLAST", yysact.size(), "length of yysact and yyschk");
  h += "constexpr int YYFLAG = -1000;  // yypact value of a state without shifts\n";
  h += "constexpr int YYDCOLUMNS = YYNTERMINALS + 2;  // columns of yydact: the terminals, any other code, none\n";
  h += "constexpr int YYDNONE = YYNTERMINALS + 1;  // the column of yydact while no lookahead has been read\n";
  h += "constexpr int YYDACCEPT = " + std::to_string(DENSE_ACCEPT) + ";  // yydact value that accepts\n";
  h += "constexpr int YYDREAD = " + std::to_string(DENSE_READ) + ";  // yydact value: read the lookahead first\n";
  h += "constexpr int YYMAXCODE = " + std::to_string(max_code) + ";  // the largest terminal code\n";
  h += "constexpr int YYCHAINCOLUMNS = YYDCOLUMNS;  // a row of yychain: per column, the goto's state in YYDNONE\n";
  h += "constexpr int YYNCHAINS = " + std::to_string(chain_rows) + ";  // rows of yychain\n";
  h += "constexpr int YYQTRACE = " + std::to_string(QUIET_TRACE) +
       ";  // added to a quiet skip's state that passed a {trace} production\n";
  h += "constexpr int YYNQCHAINS = " + std::to_string(quiet_chain_rows) + ";  // rows of yyqchain\n";
  h += "constexpr int YYENTERREADS = " + std::to_string(ENTER_READS) +
       ";  // yyenter value of a state that reads its lookahead first\n";
  h += "constexpr int YYFOLD = " + std::to_string(FOLD_MARK) +
       ";  // plus a production: the state entered reduces by it at once (yyenter, the gotos)\n\n";
  h += "// Nonterminal numbers, as in yyr1 and (negated) in yychk.\nenum NonterminalCode : int {\n";
  for (size_t n = 1; n < nonterminals.size(); ++n)
    h += "  NT_" + nonterminals[n] + " = " + std::to_string(n) + ",\n";
  h += "};\n\n";
  h += "struct GrammarTerminal {\n  const char* name;  // as written in the grammar\n  int16_t code;\n};\n\n";
  // One record, so that code that reads several tables (the engine) addresses them
  // all from one base; each table keeps its name as a reference to its member.
  h += "struct ParseTables {\n";
  for (const TableText& t : int16_tables()) h += "  int16_t " + std::string(t.name) + "[" + t.size + "];\n";
  h += "};\nextern const ParseTables yytables;\n";
  for (const TableText& t : int16_tables())
    h += "inline constexpr const auto& " + std::string(t.name) + " = yytables." + t.name + ";\n";
  // The engine's dispatch: one case per production with an action, each calling the
  // switch of its action file with the production as a constant.
  h += "\n// The productions that run an action, and the switch that has their case.\n#define YYACTION_LIST(X)";
  for (size_t p = 0; p < prods.size(); ++p)
    if (prods[p].action)
      h += " \\\n  X(" + std::to_string(p) + ", " + (prods[p].owner == 1 ? "statement_action" : "expression_action") + ")";
  h += "\n\n";
  h += "extern const char* const yyrule_text[YYNPROD];     // \"assignment_stmt: lvalue = ...\"\n";
  h += "extern const char* const yynonterm_name[YYNNONTERM];\n";
  h += "extern const GrammarTerminal yyterminals[YYNTERMINALS];\n";
  return h;
}

std::string source_text() {
  std::string c =
      "// Parse tables generated by tools/lalr_gen from parser/fortran77.grammar; do not edit.\n"
      "#include \"parse_tables.h\"\n\n";
  c += "const ParseTables yytables = {\n";
  for (const TableText& t : int16_tables()) append_array(c, t.name, *t.values);
  c += "};\n\n";
  c += "const char* const yyrule_text[YYNPROD] = {\n";
  for (size_t p = 0; p < prods.size(); ++p)
    c += "  /* " + std::to_string(p) + " */ " + c_string(rule_text(static_cast<int>(p))) + ",\n";
  c += "};\n\nconst char* const yynonterm_name[YYNNONTERM] = {\n";
  for (const std::string& n : nonterminals) c += "  " + c_string(n) + ",\n";
  c += "};\n\nconst GrammarTerminal yyterminals[YYNTERMINALS] = {\n";
  for (const Terminal& t : terminals)
    c += "  {" + c_string(t.name) + ", " + std::to_string(t.code) + "},\n";
  return c + "};\n";
}

std::string item_text(int item, const LookSet* la) {
  int p = item_prod[item];
  std::string s = "\t" + nonterminals[prods[p].lhs] + " :";
  for (size_t i = 0; i <= prods[p].rhs.size(); ++i) {
    if (static_cast<int>(i) == item_dot[item]) s += " _";
    if (i < prods[p].rhs.size()) s += " " + symbol_name(prods[p].rhs[i]);
  }
  if (after_dot(item) < 0) s += "    (" + std::to_string(p) + ")";
  if (la) {
    s += "    [";
    const char* sep = "";
    for (size_t t = 0; t < terminals.size(); ++t)
      if (la->test(t)) {
        s += sep + terminals[t].name;
        sep = " ";
      }
    s += "]";
  }
  return s + "\n";
}

std::string state_report(size_t s) {
  std::string r = "state " + std::to_string(s) + "\n";
  for (const std::string& n : notes[s]) r += "\t" + n + "\n";
  const State& st = states[s];
  for (size_t k = 0; k < st.kernel.size(); ++k)
    r += item_text(st.kernel[k], after_dot(st.kernel[k]) < 0 ? &st.kernel_la[k] : nullptr);
  r += "\n";
  const std::vector<Act>& row = actions[s];
  for (size_t t = 0; t < row.size(); ++t) {
    const std::string& name = terminals[t].name;
    if (row[t].kind == A_SHIFT) r += "\t" + name + "  shift " + std::to_string(row[t].value) + "\n";
    if (row[t].kind == A_ACCEPT) r += "\t" + name + "  accept\n";
    if (row[t].kind == A_ERROR && default_reduction[s] != 0) r += "\t" + name + "  error\n";
    if (row[t].kind == A_REDUCE && row[t].value != default_reduction[s])
      r += "\t" + name + "  reduce " + std::to_string(row[t].value) + "\n";
  }
  r += default_reduction[s] ? "\t.  reduce " + std::to_string(default_reduction[s]) : std::string("\t.  error");
  r += yypact[s] == YYFLAG && yydef[s] > 0 ? "    (no lookahead read)" : "";
  if (yyunit[s] != 0) r += yyunit[s] > 0 ? "    (skipped: unit)" : "    (skipped when not shifting: unit)";
  if (yyunit[s] == 0 && yyqunit[s] != 0) r += "    (skipped without -grammar: trace)";
  auto folded = [](int enter) { return enter >= FOLD_MARK && enter != ENTER_READS; };
  if (folded(yyenter[s])) r += folded(yyqenter[s]) ? "    (folded)" : "    (folded with -grammar)";
  r += "\n\n";
  for (auto [sym, target] : st.go)
    if (is_nonterminal(sym)) r += "\t" + symbol_name(sym) + "  goto " + std::to_string(target) + "\n";
  return r + "\n";
}

std::string report_text() {
  std::string r = "Productions\n\n";
  for (size_t p = 0; p < prods.size(); ++p)
    r += "  " + std::to_string(p) + "  " + rule_text(static_cast<int>(p)) + (prods[p].owner == 1 ? "  {stmt}" : prods[p].trace    ? "  {trace}"
                                                                                                            : prods[p].owner == 2 ? "  {expr}"
                                                                                                                                  : "") +
         "\n";
  r += "\n";
  for (size_t s = 0; s < states.size(); ++s) r += state_report(s);
  size_t resolved = 0;
  for (const auto& n : notes) resolved += n.size();
  size_t items = 0;
  for (const State& st : states) items += st.kernel.size();
  auto used = [&](size_t u, int limit, const char* what) {
    r += std::to_string(u) + "/" + std::to_string(limit) + " " + what + "\n";
  };
  used(terminals.size(), MAX_TERMINALS, "terminals");
  used(nonterminals.size(), MAX_NONTERMINALS, "nonterminals");
  used(prods.size(), MAX_PRODUCTIONS, "grammar rules");
  used(states.size(), MAX_STATES, "states");
  used(items, MAX_STATES * 50, "kernel items");
  used(packed.act.size(), TABLE_LIMIT, "packed action and goto entries (YYLAST)");
  used(yyexca.size(), TABLE_LIMIT, "exception list entries");
  used(yysact.size(), TABLE_LIMIT, "retargeted goto entries (YYSLAST)");
  r += std::to_string(fold_marks) + " table entries name a folded state's production\n";
  r += std::to_string(resolved) + " shift/reduce conflicts, resolved as the grammar declares\n";
  return r;
}

// Writes text to path unless the file already holds exactly that text.
// The named terminals (codes from 256) as the X-macro list that base/terminals.h
// expands, in code order, so that the codes are written once, in the grammar.
std::string terminal_list_text() {
  std::vector<const Terminal*> named;
  for (const Terminal& t : terminals)
    if (t.code >= 256) named.push_back(&t);
  std::sort(named.begin(), named.end(),
            [](const Terminal* a, const Terminal* b) { return a->code < b->code; });
  std::string s =
      "// Generated by lalr_gen from the %token lines of the grammar: the named terminals,\n"
      "// name and code, in code order.\n#pragma once\n\n#define TERMINAL_LIST(X)";
  for (const Terminal* t : named) s += " \\\n  X(" + t->name + ", " + std::to_string(t->code) + ")";
  return s + "\n";
}

bool write_if_changed(const std::string& path, const std::string& text) {
  if (FILE* old = std::fopen(path.c_str(), "rb")) {
    std::string current;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, old)) > 0) current.append(buffer, n);
    std::fclose(old);
    if (current == text) return true;
  }
  std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "lalr_gen: cannot write %s\n", temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "lalr_gen: cannot rename %s to %s\n", temp.c_str(), path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lalr_gen GRAMMAR OUTDIR\n");
    return 1;
  }
  const char* slash = std::strrchr(argv[1], '/');
  grammar_name = slash ? slash + 1 : argv[1];
  if (!read_grammar(argv[1])) return 1;
  check_grammar();
  if (error_count) return 1;
  compute_first();
  number_items();
  build_lr0();
  compute_lookaheads();
  build_actions();
  if (error_count) return 1;
  encode_tables();
  derive_unit_skips();
  if (error_count || !check_unit_skips()) return 1;
  derive_dense_tables();
  if (error_count || !check_dense_tables()) return 1;
  derive_quiet_skips();
  if (error_count || !check_quiet_skips()) return 1;
  derive_folds();
  if (!check_folds() || !check_widths()) return 1;
  std::string dir = argv[2];
  bool ok = write_if_changed(dir + "/parse_tables.h", header_text()) &&
            write_if_changed(dir + "/terminal_list.h", terminal_list_text()) &&
            write_if_changed(dir + "/parse_tables.cpp", source_text()) &&
            write_if_changed(dir + "/fortran77.output", report_text());
  return ok ? 0 : 1;
}
