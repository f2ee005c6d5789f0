/*
 * Settles what each state does on each terminal, then flattens the decisions into the action and
 * goto arrays of the parse tables. Resolve comes first, and MakeTables reads its decisions by
 * state number, so both must be given the same grammar and automaton. MakeTables also sorts rules
 * by what their action text does to the value. That is judged from the text alone, after $$ and $n
 * have been replaced, and text that fits no known form stays a plain action.
 */
#include "lalrgen/tables.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "parse/lalrindex.h"

namespace lz::lalrgen {

namespace {

// Settles one state. Precedence first, rule by rule in ascending order as
// yacc does: a reduction that wins removes the shift, so later reductions on
// the same token meet only reductions. What remains is a conflict.
void ResolveState(const TGrammar& g, const TAutomaton& a, int s, TResolution& res) {
  const TLrState& st = a.States[s];
  const int nt = g.TerminalCount;
  std::vector<int> shift(nt, -1);  // target; -2 for accept
  for (const auto& [sym, target] : st.Transitions) {
    if (sym < nt) shift[sym] = target;
  }
  // Accepting takes the place of a shift on $end, so a reduction on $end in this state counts as a
  // shift/reduce conflict.
  if (s == a.AcceptState) shift[0] = -2;
  // A copy, because the precedence pass deletes bits while the automaton keeps its full
  // lookaheads.
  std::vector<TTerminalSet> la = st.Lookaheads;
  std::vector<char> error(nt, 0);

  for (size_t k = 0; k < st.Reductions.size(); ++k) {
    const TRule& rule = g.Rules[st.Reductions[k]];
    if (rule.Prec == 0) continue;
    for (int t = 0; t < nt; ++t) {
      // Precedence decides only when both the rule and the token have a level; otherwise the clash
      // is left for the conflict list.
      if (!la[k].Test(t) || shift[t] == -1 || g.Symbols[t].Prec == 0) continue;
      const TSymbol& tok = g.Symbols[t];
      ++res.ResolvedByPrecedence;
      // With + at level 1 and * at level 2, a + rule facing * loses its reduction, and a * rule
      // facing + removes the shift. At equal levels Right keeps the shift and Left the reduction.
      if (tok.Prec > rule.Prec || (tok.Prec == rule.Prec && tok.Assoc == TAssoc::Right)) {
        la[k].Reset(t);
      } else if (tok.Prec < rule.Prec || tok.Assoc == TAssoc::Left) {
        shift[t] = -1;
      } else {  // %nonassoc: neither; the token is a syntax error here
        la[k].Reset(t);
        shift[t] = -1;
        error[t] = 1;
      }
    }
  }

  TResolvedState out;
  std::vector<int> reds;
  for (int t = 0; t < nt; ++t) {
    reds.clear();
    for (size_t k = 0; k < st.Reductions.size(); ++k) {
      if (la[k].Test(t)) reds.push_back(static_cast<int>(k));
    }
    if (error[t]) {
      out.Decisions.push_back({t, TDecision::Error, 0});
      // A token made an error can still have reductions left from later rules. The error wins over
      // them, and only two or more are recorded as a conflict.
      if (reds.size() < 2) continue;
    } else if (shift[t] != -1) {
      out.Decisions.push_back(shift[t] == -2 ? TDecision{t, TDecision::Accept, 0}
                                             : TDecision{t, TDecision::Shift, shift[t]});
    } else if (!reds.empty()) {
      // Reductions are ascending by rule, so the first one left is the rule that comes earliest in
      // the grammar.
      out.Decisions.push_back({t, TDecision::Reduce, st.Reductions[reds[0]]});
    }
    if (reds.empty() || (reds.size() == 1 && shift[t] == -1)) continue;
    TConflict c;
    c.State = s;
    c.Terminal = t;
    c.ShiftWins = shift[t] != -1;
    c.ErrorWins = error[t] != 0;
    c.ShiftTarget = shift[t] >= 0 ? shift[t] : -1;
    for (int k : reds) c.Rules.push_back(st.Reductions[k]);
    // One shift against three reductions counts as one shift/reduce and two reduce/reduce
    // conflicts.
    res.ShiftReduce += c.ShiftWins ? 1 : 0;
    res.ReduceReduce += static_cast<int>(c.Rules.size()) - 1;
    res.Conflicts.push_back(std::move(c));
  }

  // A default reduction only where nothing but one rule is possible: no
  // shift, no accept, no token made an error by %nonassoc.
  int rule = 0;
  // A state without decisions gets no default. Zero can mean no rule seen yet, because rule 0 does
  // not become a complete item.
  bool single = !out.Decisions.empty();
  for (const TDecision& d : out.Decisions) {
    if (d.Kind != TDecision::Reduce || (rule != 0 && d.Value != rule)) {
      single = false;
      break;
    }
    rule = d.Value;
  }
  if (single) out.DefaultRule = rule;
  res.States.push_back(std::move(out));
}

}  // namespace

TResolution Resolve(const TGrammar& g, const TAutomaton& a) {
  TResolution res;
  res.States.reserve(a.States.size());
  for (int s = 0; s < static_cast<int>(a.States.size()); ++s) ResolveState(g, a, s, res);
  return res;
}

// Blanks are dropped and the rest must match exactly: "{ yyval.a = yyvs[yysp].a; }" gives CopySlot
// with Slot "a", while a different slot on the right gives Action. Slot stays empty except for
// CopySlot and ClearSlot.
TValueStep ValueStepOf(const TRule& Rule, std::string& Slot) {
  Slot.clear();
  if (!Rule.HasAction) return TValueStep::Keep;
  std::string text;
  for (const char c : Rule.Action) {
    if (!std::isspace(static_cast<unsigned char>(c))) text += c;
  }
  if (text == "{yyval=yyvs[yysp];}") return TValueStep::CopyTop;
  // "{yyval." slot "=" rest, where rest names the same slot again.
  const std::string open = "{yyval.";
  if (text.compare(0, open.size(), open) != 0) return TValueStep::Action;
  size_t end = open.size();
  while (end < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
    ++end;
  }
  const std::string slot = text.substr(open.size(), end - open.size());
  if (slot.empty() || std::isdigit(static_cast<unsigned char>(slot[0]))) return TValueStep::Action;
  const std::string rest = text.substr(end);
  TValueStep step = TValueStep::Action;
  if (rest == "=yyvs[yysp]." + slot + ";}") step = TValueStep::CopySlot;
  if (rest == "=nullptr;}") step = TValueStep::ClearSlot;
  if (step != TValueStep::Action) Slot = slot;
  return step;
}

// Scans the action word by word and gives up at the first use it cannot follow. Slots gathers each
// yyval slot named, read or written, once; it may be partly filled when the result is false, so
// the result must be checked first.
bool KeepsTopInPlace(const TRule& Rule, std::vector<std::string>& Slots) {
  Slots.clear();
  if (!Rule.HasAction || Rule.Rhs.size() != 1) return false;
  const std::string& text = Rule.Action;
  const auto isWord = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  const auto skipBlanks = [&](size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
  };
  // The last character before At that is not a blank, 0 at the start.
  const auto before = [&](size_t at) {
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) --at;
    return at > 0 ? text[at - 1] : '\0';
  };
  // The word at At and the index past it.
  const auto wordAt = [&](size_t at) {
    size_t end = at;
    while (end < text.size() && isWord(text[end])) ++end;
    return std::pair{std::string_view(text).substr(at, end - at), end};
  };
  // Whether an assignment (not a comparison) follows at At.
  const auto assignedAt = [&](size_t at) {
    at = skipBlanks(at);
    if (at >= text.size()) return false;
    // A second = makes it a comparison, which only reads.
    if (text[at] == '=') return at + 1 >= text.size() || text[at + 1] != '=';
    // Compound assignments.
    return at + 1 < text.size() && text[at + 1] == '=' && std::string_view("+-*/%&|^").find(text[at]) != std::string_view::npos;
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Names inside a literal are not uses. A backslash skips two characters, so an escaped quote
    // does not end the literal.
    if (c == '"' || c == '\'') {
      // A literal, passed over.
      ++i;
      while (i < text.size() && text[i] != c && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      const size_t end = text[i + 1] == '/' ? text.find('\n', i) : text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + (text[i + 1] == '/' ? 1 : 2);
      continue;
    }
    if (!isWord(c) || (i > 0 && isWord(text[i - 1]))) {
      ++i;
      continue;
    }
    const auto [word, end] = wordAt(i);
    // These words can leave the action's normal flow, so the text after them may not run.
    if (word == "return" || word == "break" || word == "goto" || word == "continue") return false;
    if (word == "yyval") {
      // Through an address the value could be written where this scan cannot see it. The test also
      // stops at &&, which merely refuses more actions.
      if (before(i) == '&') return false;
      size_t at = skipBlanks(end);
      if (at < text.size() && text[at] == '.') {
        const auto [slot, past] = wordAt(skipBlanks(at + 1));
        if (std::find(std::begin(kParseValueSlots), std::end(kParseValueSlots), slot) ==
            std::end(kParseValueSlots)) {
          return false;
        }
        if (std::find(Slots.begin(), Slots.end(), slot) == Slots.end()) Slots.emplace_back(slot);
        i = past;
        continue;
      }
      // $$ whole: only a copy of the top, which leaves the two equal.
      const std::string_view rest = std::string_view(text).substr(at);
      std::string squeezed;
      for (const char r : rest) {
        if (r == ';') break;
        if (!std::isspace(static_cast<unsigned char>(r))) squeezed += r;
      }
      if (squeezed != "=yyvs[yysp]") return false;
      // Without a semicolon find gives npos, which ends the scan.
      i = text.find(';', at);
      continue;
    }
    if (word == "yyvs") {
      if (before(i) == '&') return false;
      // The index is not examined: each yyvs element is held to the same rule, that one of its
      // slots may be read but not assigned.
      size_t at = text.find(']', end);
      if (at == std::string::npos) return false;
      at = skipBlanks(at + 1);
      // A value taken whole may be handed on to be written.
      if (at >= text.size() || text[at] != '.') return false;
      at = wordAt(skipBlanks(at + 1)).second;
      if (assignedAt(at)) return false;
      i = at;
      continue;
    }
    i = end;
  }
  return true;
}

// Low and High are inclusive bounds, so an empty range has High one below Low: with 5 entries
// already present, a state adding none gets 5 and 4.
TTables MakeTables(const TGrammar& g, const TAutomaton& a, const TResolution& res) {
  TTables t;
  t.StateCount = static_cast<int32_t>(a.States.size());
  t.RuleCount = g.RuleCount();
  std::vector<const TDecision*> reductions;
  for (int s = 0; s < t.StateCount; ++s) {
    const TResolvedState& rs = res.States[s];
    t.ActionLow.push_back(static_cast<int32_t>(t.Actions.size()));
    t.DefaultAction.push_back(-rs.DefaultRule);
    // A state with a default reduction writes no action entries; its rule is found in
    // DefaultAction alone.
    if (rs.DefaultRule == 0) {
      reductions.clear();
      for (const TDecision& d : rs.Decisions) {
        // The sign tells the kinds apart: a shift is its target, accept is 0, a reduction is minus
        // the rule. Zero is free because no transition leads to state 0. Error decisions write no
        // entry.
        if (d.Kind == TDecision::Shift) t.Actions.push_back({g.Symbols[d.Terminal].Code, d.Value});
        if (d.Kind == TDecision::Accept) t.Actions.push_back({g.Symbols[d.Terminal].Code, 0});
        if (d.Kind == TDecision::Reduce) reductions.push_back(&d);
      }
      // Reductions follow the shifts, grouped by rule, and the stable sort keeps code order within
      // a group. Rule 7 on the first token, 3 on the second and 7 on the fourth come out as
      // second, first, fourth.
      std::stable_sort(reductions.begin(), reductions.end(),
                       [](const TDecision* x, const TDecision* y) { return x->Value < y->Value; });
      for (const TDecision* d : reductions)
        t.Actions.push_back({g.Symbols[d->Terminal].Code, -d->Value});
    }
    t.ActionHigh.push_back(static_cast<int32_t>(t.Actions.size()) - 1);

    t.GotoLow.push_back(static_cast<int32_t>(t.Gotos.size()));
    for (const auto& [sym, target] : a.States[s].Transitions) {
      if (sym >= g.TerminalCount) t.Gotos.push_back({g.Symbols[sym].Code, target});
    }
    t.GotoHigh.push_back(static_cast<int32_t>(t.Gotos.size()) - 1);
  }
  // Rule 0 gets no entry, so rule r is stored at Rules[r - 1].
  for (int r = 1; r <= t.RuleCount; ++r) {
    const TRule& rule = g.Rules[r];
    TTableRule& made =
        t.Rules.emplace_back(static_cast<int32_t>(rule.Rhs.size()), g.Symbols[rule.Lhs].Code);
    made.Step = ValueStepOf(rule, made.Slot);
    // Only plain actions are tested further; the exact copies and clears already have a step of
    // their own.
    if (made.Step == TValueStep::Action && KeepsTopInPlace(rule, made.KeptSlots)) {
      made.Step = TValueStep::ActionKeepsTop;
    }
  }
  return t;
}

}  // namespace lz::lalrgen
