// The cross-check against bison, run as a black box: the grammar goes out as
// bison input (WriteBison), bison writes its automaton as XML with every
// reduction listed per lookahead (-Dlr.default-reduction=accepting) and
// without dropping the states that conflict resolution made unreachable
// (-Dlr.keep-unreachable-state=true: we keep them too), and the two automata
// must agree state for state: same states (matched by kernel
// items; bison has one more, its final state after shifting $end, where we
// accept instead), and per state the same action on every terminal after
// conflict resolution, the same gotos, the same conflict counts. Our table
// entries and default reductions must follow from those actions.
//
// bison is required: CI installs it (scripts/install-deps). Without it the
// test fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "lalrgen_test_util.h"

namespace lz::lalrgen::test {
namespace bison_crosscheck_test {

// ---- A small XML reader, enough for bison's report -----------------------------

// An element; names, attribute values and text point into the document text
// (escapes are resolved on access), which keeps a report of tens of
// megabytes cheap to read.
struct TXml {
  std::string_view Name;
  std::vector<std::pair<std::string_view, std::string_view>> Attrs;
  std::vector<TXml> Children;
  std::string_view RawText;

  // Looks only at direct children and returns the first with that name, or null. Most callers
  // below dereference the result directly, so they rely on bison writing that element.
  const TXml* Child(std::string_view name) const {
    for (const TXml& c : Children) {
      if (c.Name == name) return &c;
    }
    return nullptr;
  }
  // Keeps document order, which the rule matching depends on. The pointers go into Children, so
  // they hold only while the tree is left unchanged.
  std::vector<const TXml*> All(std::string_view name) const {
    std::vector<const TXml*> out;
    for (const TXml& c : Children) {
      if (c.Name == name) out.push_back(&c);
    }
    return out;
  }
  // A missing attribute gives an empty string, so a caller that passes the result to std::stoi
  // gets an exception instead of a made-up number.
  std::string Attr(std::string_view name) const;
  std::string Text() const;
};

// Turns XML escapes back into characters. For "a&lt;b" the '&' is at 1 and the ';' at 4, so e is
// "lt", '<' is appended and i jumps to 4; the loop's increment then goes on with 'b'. A named
// entity outside the five known ones adds nothing.
std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    size_t semi = s.find(';', i);
    std::string_view e = s.substr(i + 1, semi - i - 1);
    if (e == "lt")
      out += '<';
    else if (e == "gt")
      out += '>';
    else if (e == "amp")
      out += '&';
    else if (e == "quot")
      out += '"';
    else if (e == "apos")
      out += '\'';
    else if (!e.empty() && e[0] == '#')
      out += static_cast<char>(std::stoi(std::string(e.substr(1))));
    i = semi;
  }
  return out;
}

std::string TXml::Attr(std::string_view name) const {
  for (const auto& [n, v] : Attrs) {
    if (n == name) return Unescape(v);
  }
  return {};
}

std::string TXml::Text() const { return Unescape(RawText); }

// Parses text, which must outlive the result.
TXml ParseXml(std::string_view text) {
  TXml root;
  // The path of elements not yet closed, the innermost last. The root is a nameless holder for the
  // top-level elements, which is why callers fetch the report element as its child.
  std::vector<TXml*> open = {&root};
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      size_t lt = text.find('<', i);
      if (lt == std::string_view::npos) lt = text.size();
      // Only text before the first child element is kept; whitespace between children would
      // otherwise overwrite it. An element such as a symbol, with text and no children, gets its
      // whole text.
      if (open.back()->Children.empty()) open.back()->RawText = text.substr(i, lt - i);
      i = lt;
      continue;
    }
    if (text.compare(i, 4, "<!--") == 0) {
      i = text.find("-->", i) + 3;
      continue;
    }
    if (text.compare(i, 2, "<?") == 0) {
      i = text.find("?>", i) + 2;
      continue;
    }
    // The first '>' is taken as the end of the tag, which requires that attribute values hold that
    // character escaped.
    size_t gt = text.find('>', i);
    if (text[i + 1] == '/') {
      open.pop_back();
      i = gt + 1;
      continue;
    }
    bool selfClosing = text[gt - 1] == '/';
    // Cuts off the brackets and a closing slash. For "<empty/>" at i = 0, gt is 7 and the slash is
    // at 6, so the length is 7 - 0 - 1 - 1 = 5, giving "empty".
    std::string_view tag = text.substr(i + 1, gt - i - 1 - (selfClosing ? 1 : 0));
    TXml node;
    size_t p = tag.find_first_of(" \t\n");
    node.Name = tag.substr(0, p);
    // Each round reads one name="value" pair and leaves p just behind its closing quote. A tag
    // without blanks has p at npos and skips the loop, and trailing blanks end it because no '='
    // follows.
    while (p != std::string_view::npos) {
      size_t eq = tag.find('=', p);
      if (eq == std::string_view::npos) break;
      size_t nameStart = tag.find_first_not_of(" \t\n", p);
      size_t q1 = tag.find('"', eq);
      size_t q2 = tag.find('"', q1 + 1);
      node.Attrs.emplace_back(tag.substr(nameStart, eq - nameStart),
                              tag.substr(q1 + 1, q2 - q1 - 1));
      p = q2 + 1 < tag.size() ? q2 + 1 : std::string_view::npos;
    }
    open.back()->Children.push_back(std::move(node));
    // The pointer goes into the parent's vector. It stays valid because a sibling can be added,
    // and the vector reallocated, only after this element's end tag has popped it from the stack.
    if (!selfClosing) open.push_back(&open.back()->Children.back());
    i = gt + 1;
  }
  return root;
}

// ---- Running bison ---------------------------------------------------------------

std::string WorkDir() {
  std::filesystem::path dir = std::filesystem::path(LZ_TEST_WORK_DIR) / "bison-crosscheck";
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct TBisonRun {
  bool Ok = false;
  std::string Failure;
  std::string XmlText;
  // Holds views only: copying a run would leave the copy's tree pointing at the original's
  // XmlText.
  TXml Xml;
  std::string Report;  // bison's .output, for the per-state conflict counts
};

// Fills run in place: its Xml points into its XmlText.
void RunBison(const std::string& bisonInput, const std::string& stem, TBisonRun& run) {
  std::string base = WorkDir() + "/" + stem;
  {
    // The inner scope closes the stream, so the grammar is completely on disk before bison opens
    // it.
    std::ofstream out(base + ".y", std::ios::binary);
    out << bisonInput;
  }
  // The generated parser goes to /dev/null, since only the XML and the text report are compared.
  // The paths stand in single quotes for the shell, so the work directory must not contain that
  // character.
  std::string cmd =
      "bison -Dlr.default-reduction=accepting -Dlr.keep-unreachable-state=true --xml='" + base +
      ".xml' --report=state" + " --report-file='" + base + ".output' -o /dev/null '" + base +
      ".y' 2>'" + base + ".stderr'";
  int rc = std::system(cmd.c_str());
  if (rc != 0) {
    std::string err;
    // The stderr file may be unreadable; the exit status is still worth reporting, so a failed
    // read just leaves err empty.
    try {
      err = ReadText(base + ".stderr");
    } catch (...) {
    }
    run.Failure = "bison failed (exit status " + std::to_string(rc) + "); is it installed? " +
                  "scripts/install-deps installs it.\n" + err;
    return;
  }
  // The text must be in its final place before it is parsed, because the tree refers to this very
  // string.
  run.XmlText = ReadText(base + ".xml");
  run.Xml = ParseXml(run.XmlText);
  run.Report = ReadText(base + ".output");
  run.Ok = true;
}

// ---- Comparing -------------------------------------------------------------------

struct TAction {
  TDecision::TKind Kind;
  // The target state for a shift and the rule for a reduction, both in our numbering once bison's
  // numbers have been mapped; 0 for accept and error in bison's actions. The comparison includes
  // it, so our decisions must hold 0 there too.
  int Value;
  bool operator==(const TAction&) const = default;
};

std::string ActionText(const TAction& a) {
  switch (a.Kind) {
    case TDecision::Shift:
      return "shift " + std::to_string(a.Value);
    case TDecision::Reduce:
      return "reduce " + std::to_string(a.Value);
    case TDecision::Accept:
      return "accept";
    case TDecision::Error:
      return "error";
  }
  return "?";
}

// Returns the differences, empty when the automata agree.
std::vector<std::string> CrossCheck(const TGeneration& gen, const std::string& stem) {
  std::vector<std::string> diffs;
  auto differ = [&](const std::string& d) {
    // One early mismatch can cause thousands more, so the list stops growing at 30. It still
    // cannot be empty once something differs.
    if (diffs.size() < 30) diffs.push_back(d);
  };
  const TGrammar& g = gen.Grammar;
  const TAutomaton& a = gen.Automaton;
  TBisonRun bison;
  RunBison(WriteBison(g), stem, bison);
  // A failed run is returned as a difference, so a missing bison fails the test instead of passing
  // as agreement.
  if (!bison.Ok) return {bison.Failure};
  const TXml* report = bison.Xml.Child("bison-xml-report");
  if (!report) return {"no bison-xml-report element"};
  const TXml* grammar = report->Child("grammar");
  const TXml* automaton = report->Child("automaton");

  // Rules: bison moves useless rules to the end and renumbers; match them by
  // their text, in order.
  std::map<std::string, std::vector<int>> ourRulesByText;
  // Filled from the highest rule down, so that back() is the lowest number left. If rules 2 and 5
  // have the same text the list is {5, 2}: bison's first such rule is paired with 2, its next with
  // 5.
  for (int r = g.RuleCount(); r >= 1; --r) ourRulesByText[g.RuleText(r)].push_back(r);
  // Rule 0 is the added start rule on both sides. It is paired here because the loop below skips
  // it and the kernel of the start state needs it.
  std::map<int, int> ruleMap = {{0, 0}};
  for (const TXml* rule : grammar->Child("rules")->All("rule")) {
    int number = std::stoi(rule->Attr("number"));
    if (number == 0) continue;
    // The text must come out exactly as RuleText spells it, for example "s: 'a' t" or "x: %empty";
    // any difference in spacing would leave the rule unpaired.
    std::string text = rule->Child("lhs")->Text() + ":";
    const TXml* rhs = rule->Child("rhs");
    if (rhs->Child("empty")) text += " %empty";
    for (const TXml* s : rhs->All("symbol")) text += " " + s->Text();
    // An unknown text creates an empty list here, which does no harm: the check for leftover rules
    // below looks only at lists that are not empty.
    std::vector<int>& ours = ourRulesByText[text];
    if (ours.empty()) {
      // Our "x: x" stand-in for a nonterminal declared without rules.
      continue;
    }
    int r = ours.back();
    ours.pop_back();
    ruleMap[number] = r;
    bool uselessThere = rule->Attr("usefulness") == "useless-in-grammar";
    // The two flags have opposite senses, so equal values mean disagreement: true and true says
    // useless in bison but useful here.
    if (uselessThere == g.Rules[r].Useful) {
      differ("rule " + std::to_string(r) + " (" + text + ") useful here: " +
             (g.Rules[r].Useful ? "yes" : "no") + ", in bison: " + rule->Attr("usefulness"));
    }
  }
  // Pairing removed each rule that bison also has, so a number still in a list is a rule bison did
  // not report.
  for (const auto& [text, left] : ourRulesByText) {
    if (!left.empty()) differ("bison lacks rule " + text);
  }

  // Symbols: terminals by code, nonterminals by name.
  std::map<std::string, int> symbol;
  for (const TXml* t : grammar->Child("terminals")->All("terminal")) {
    int32_t code = std::stoi(t->Attr("token-number"));
    // Terminals take the symbol indices below TerminalCount and nonterminals the rest. The map is
    // keyed by bison's spelling of the name, because its transitions and reductions refer to
    // symbols that way.
    for (int s = 0; s < g.TerminalCount; ++s) {
      if (g.Symbols[s].Code == code) symbol[t->Attr("name")] = s;
    }
  }
  for (int s = g.TerminalCount; s < static_cast<int>(g.Symbols.size()); ++s) {
    symbol[g.Symbols[s].Name] = s;
  }
  auto symbolOf = [&](const std::string& name) {
    auto it = symbol.find(name);
    if (it == symbol.end()) {
      differ("unknown bison symbol " + name);
      // -1 is no symbol index. Callers may store an action under it, but the difference is already
      // recorded, so the check fails in any case.
      return -1;
    }
    return it->second;
  };

  // States by kernel.
  std::map<std::vector<std::pair<int, int>>, int> ourByKernel;
  for (size_t s = 0; s < a.States.size(); ++s) {
    std::vector<std::pair<int, int>> k;
    for (int item : a.States[s].Kernel) k.emplace_back(a.Items.Rule[item], a.Items.Dot[item]);
    // Sorting makes the key independent of the order in which either side lists its items; bison's
    // kernels are sorted in the same way below.
    std::sort(k.begin(), k.end());
    ourByKernel[k] = static_cast<int>(s);
  }
  std::vector<const TXml*> states = automaton->All("state");
  std::map<int, int> stateMap;  // bison -> ours; the final state maps to -1
  std::set<int> matched;
  for (const TXml* st : states) {
    int number = std::stoi(st->Attr("number"));
    std::vector<std::pair<int, int>> k;
    for (const TXml* item : st->Child("itemset")->All("item")) {
      int rule = std::stoi(item->Attr("rule-number"));
      int dot = std::stoi(item->Attr("dot"));
      // Drops closure items, which have the dot at 0, and keeps the kernel. Rule 0 is the
      // exception: the start state's kernel is that rule with the dot at 0, and without it the
      // state would have an empty key.
      if (dot > 0 || rule == 0) k.emplace_back(ruleMap.at(rule), dot);
    }
    std::sort(k.begin(), k.end());
    // Rule 0 with the dot behind both of its symbols, the start symbol and $end. We have no such
    // state, so it must not be looked up among ours.
    if (k == std::vector<std::pair<int, int>>{{0, 2}}) {
      stateMap[number] = -1;
      continue;
    }
    auto it = ourByKernel.find(k);
    if (it == ourByKernel.end()) {
      differ("bison state " + std::to_string(number) + " has a kernel we do not have");
      continue;
    }
    stateMap[number] = it->second;
    matched.insert(it->second);
  }
  // Each bison state has to find its kernel among ours, so with equal counts none of ours can be
  // left over either. This catches a state that only we have.
  if (states.size() != a.States.size() + 1) {
    differ("bison has " + std::to_string(states.size()) + " states, we have " +
           std::to_string(a.States.size()) + " (bison counts its final state too)");
  }
  // An unmatched state has no entry in stateMap, and the at() calls below would throw on it.
  // Stopping here reports the real difference instead.
  if (!diffs.empty()) return diffs;

  // Conflict counts per state, from the head of bison's text report:
  // "State 7 conflicts: 1 shift/reduce, 2 reduce/reduce".
  std::map<int, std::pair<int, int>> bisonCounts;
  // Only the part before the grammar listing is scanned. If that heading is absent, find gives
  // npos and the whole report is read; lines of another form are skipped anyway.
  std::istringstream reportLines(bison.Report.substr(0, bison.Report.find("\nGrammar\n")));
  for (std::string line; std::getline(reportLines, line);) {
    std::istringstream words(line);
    std::string state, conflicts;
    int number;
    if (!(words >> state >> number >> conflicts) || state != "State") continue;
    std::pair<int, int>& counts = bisonCounts[stateMap.at(number)];
    // Reads pairs of number and kind. "1 shift/reduce, 2 reduce/reduce" gives 1 with
    // "shift/reduce," and then 2 with "reduce/reduce", so the counts become (1, 2). Testing only
    // the prefix lets the comma pass.
    for (int n; words >> n;) {
      std::string kind;
      words >> kind;
      (kind.rfind("shift/reduce", 0) == 0 ? counts.first : counts.second) = n;
    }
  }
  std::map<int, std::pair<int, int>> ourCounts;
  for (const TConflict& c : gen.Resolution.Conflicts) {
    // Counts as bison does: a winning shift is one shift/reduce conflict however many rules it
    // beats, and each rule beyond the first is one reduce/reduce conflict. A shift that wins over
    // two rules adds 1 and 1; three rules without a shift add 0 and 2.
    ourCounts[c.State].first += c.ShiftWins ? 1 : 0;
    ourCounts[c.State].second += static_cast<int>(c.Rules.size()) - 1;
  }
  for (auto& [s, counts] : ourCounts) {
    if (counts == std::make_pair(0, 0)) continue;
    if (bisonCounts[s] != counts) {
      differ("state " + std::to_string(s) + ": conflicts " + std::to_string(counts.first) + "/" +
             std::to_string(counts.second) + ", bison " + std::to_string(bisonCounts[s].first) +
             "/" + std::to_string(bisonCounts[s].second));
    }
  }
  for (auto& [s, counts] : bisonCounts) {
    if (!ourCounts.count(s))
      differ("bison has conflicts in state " + std::to_string(s) + ", we have none");
  }

  // Actions and gotos per state.
  const TTables& t = gen.Tables;
  for (const TXml* st : states) {
    int s = stateMap.at(std::stoi(st->Attr("number")));
    // Bison's final state has no counterpart here. Leaving it out also keeps its accepting default
    // reduction away from the check below.
    if (s < 0) continue;
    std::string where = "state " + std::to_string(s) + " (bison " + st->Attr("number") + "): ";
    std::map<int, TAction> theirs;
    std::map<int, int> theirGotos;
    const TXml* actions = st->Child("actions");
    for (const TXml* tr : actions->Child("transitions")->All("transition")) {
      int sym = symbolOf(tr->Attr("symbol"));
      int target = stateMap.at(std::stoi(tr->Attr("state")));
      if (tr->Attr("type") == "goto") {
        theirGotos[sym] = target;
      } else if (sym == 0) {
        // Symbol 0 is the end of input. Bison shifts it into its final state, which maps to -1, so
        // the target is dropped and the step is recorded as our accept.
        theirs[sym] = {TDecision::Accept, 0};
      } else {
        theirs[sym] = {TDecision::Shift, target};
      }
    }
    for (const TXml* e : actions->Child("errors")->All("error")) {
      // Bison lists here the tokens that %nonassoc turned into errors. They are kept as actions of
      // their own, so a token that merely has no action does not compare equal to one that was
      // refused on purpose.
      theirs[symbolOf(e->Attr("symbol"))] = {TDecision::Error, 0};
    }
    for (const TXml* r : actions->Child("reductions")->All("reduction")) {
      // Reductions that lost a conflict are listed too, marked as not enabled. Taking them in
      // would overwrite the winning action of that token.
      if (r->Attr("enabled") != "true") continue;
      // The command line limits default reductions to accepting states. One found here would hide
      // the lookaheads that the comparison needs.
      if (r->Attr("symbol") == "$default") {
        differ(where + "bison used a default reduction");
        continue;
      }
      theirs[symbolOf(r->Attr("symbol"))] = {TDecision::Reduce,
                                             ruleMap.at(std::stoi(r->Attr("rule")))};
    }
    std::map<int, TAction> ours;
    for (const TDecision& d : gen.Resolution.States[s].Decisions)
      ours[d.Terminal] = {d.Kind, d.Value};
    // Walks all terminals instead of either map, so an action that exists on one side only is
    // found as well.
    for (int sym = 0; sym < g.TerminalCount; ++sym) {
      auto o = ours.find(sym);
      auto b = theirs.find(sym);
      std::string on = where + "on " + g.Symbols[sym].Name + ": ";
      if (o == ours.end() && b != theirs.end()) differ(on + "none, bison " + ActionText(b->second));
      if (o != ours.end() && b == theirs.end()) differ(on + ActionText(o->second) + ", bison none");
      if (o != ours.end() && b != theirs.end() && !(o->second == b->second)) {
        differ(on + ActionText(o->second) + ", bison " + ActionText(b->second));
      }
    }
    std::map<int, int> ourGotos;
    for (const auto& [sym, target] : a.States[s].Transitions) {
      // Transitions on terminals are left out: whether a shift survives depends on conflict
      // resolution, and the actions above have already compared that.
      if (sym >= g.TerminalCount) ourGotos[sym] = target;
    }
    if (ourGotos != theirGotos) differ(where + "gotos differ");

    // Our table rows follow from bison's actions: a default reduction exactly
    // where they are one rule's reductions and nothing else; otherwise the
    // entries in table order (shifts and accept by code, then reductions by
    // rule, each by code), errors left out.
    std::set<int> rules;
    // Starts false for a state without actions, which then expects default 0 and no entries. An
    // error action also clears it, since a default reduction would swallow the error that
    // %nonassoc asks for.
    bool onlyReductions = !theirs.empty();
    for (const auto& [sym, act] : theirs) {
      if (act.Kind == TDecision::Reduce)
        rules.insert(act.Value);
      else
        onlyReductions = false;
    }
    std::vector<TTableAction> expected;
    int32_t expectedDefault = 0;
    if (onlyReductions && rules.size() == 1) {
      // A state that only reduces by rule 4, on whatever tokens, expects default -4 and an empty
      // row.
      expectedDefault = -*rules.begin();
    } else {
      // The map runs by symbol index, so this gives the order by code only as long as terminals
      // are indexed in ascending code order.
      for (const auto& [sym, act] : theirs) {
        if (act.Kind == TDecision::Shift || act.Kind == TDecision::Accept) {
          // In an entry a positive action is a shift to that state, a negative one a reduction and
          // 0 means accept. In DefaultAction, by contrast, 0 means that there is no default.
          expected.push_back({g.Symbols[sym].Code, act.Kind == TDecision::Shift ? act.Value : 0});
        }
      }
      // Groups by rule before code: reducing by 2 on 'b' and by 5 on 'a' gives the entry for 'b'
      // first, although its code is higher.
      for (int r : rules) {
        for (const auto& [sym, act] : theirs) {
          if (act.Kind == TDecision::Reduce && act.Value == r)
            expected.push_back({g.Symbols[sym].Code, -r});
        }
      }
    }
    if (t.DefaultAction[s] != expectedDefault) {
      differ(where + "default action " + std::to_string(t.DefaultAction[s]) + ", expected " +
             std::to_string(expectedDefault));
    }
    // ActionHigh is inclusive, hence the + 1. A row without entries must have its high bound one
    // below its low bound, which makes this range empty.
    std::vector<TTableAction> entries(t.Actions.begin() + t.ActionLow[s],
                                      t.Actions.begin() + t.ActionHigh[s] + 1);
    if (entries != expected) differ(where + "table entries differ from bison's actions");
  }
  return diffs;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// ---- The grammars --------------------------------------------------------------

struct TCrossCase {
  // Serves as the stem of the work files and as the test's parameter name, so it must be unique
  // and consist of letters, digits and underscores only.
  const char* Name;
  std::vector<std::string> Files;  // relative to the source tree, in reading order
};

// Every grammar of the system belongs here: one line each.
const std::vector<TCrossCase> kGrammars = {
    {"arith", {"tests/tools/lalrgen/grammars/arith.y"}},
    {"dangling_else", {"tests/tools/lalrgen/grammars/dangling_else.y"}},
    {"reduce_reduce", {"tests/tools/lalrgen/grammars/reduce_reduce.y"}},
    {"nonassoc", {"tests/tools/lalrgen/grammars/nonassoc.y"}},
    {"empty_rules", {"tests/tools/lalrgen/grammars/empty_rules.y"}},
    {"lalr_not_slr", {"tests/tools/lalrgen/grammars/lalr_not_slr.y"}},
    {"lr1_not_lalr", {"tests/tools/lalrgen/grammars/lr1_not_lalr.y"}},
    {"entry_order", {"tests/tools/lalrgen/grammars/entry_order.y"}},
    {"useless", {"tests/tools/lalrgen/grammars/useless.y"}},
    {"calc", {"tests/tools/lalrgen/calc.y"}},
    {"oracle_sql", {"src/parse/oracle/oraclesql.y"}},
    {"oracle_plsql", {"src/parse/oracle/plsql.y"}},
    {"mssql_sql",
     {"src/parse/mssql/mssqltokens.y", "src/parse/mssql/mssqlsql.y", "src/parse/mssql/mssqlexpr.y",
      "src/parse/mssql/mssqldml.y", "src/parse/mssql/mssqlblock.y", "src/parse/mssql/mssqlroutine.y",
      "src/parse/mssql/mssqlddl.y", "src/parse/mssql/mssqldecl.y", "src/parse/mssql/mssqlbroker.y",
      "src/parse/mssql/mssqlutil.y"}},
    {"access_sql",
     {"src/parse/access/accesssql.y", "src/parse/access/accessexpr.y",
      "src/parse/access/accessddl.y"}},
    {"db2_sql",
     {"src/parse/db2/db2tokens.y", "src/parse/db2/db2sql.y", "src/parse/db2/db2dml.y",
      "src/parse/db2/db2ddl.y", "src/parse/db2/db2routines.y", "src/parse/db2/db2sqlpl.y",
      "src/parse/db2/db2functions.y",
      "src/parse/db2/db2expr.y", "src/parse/db2/db2names.y", "src/parse/db2/db2columns.y"}},
    {"mysql_sql",
     {"src/parse/mysql/mysqltokens.y", "src/parse/mysql/mysqlsql.y",
      "src/parse/mysql/mysqlddl.y", "src/parse/mysql/mysqlroutines.y",
      "src/parse/mysql/mysqlprocstmts.y", "src/parse/mysql/mysqlcontrol.y",
      "src/parse/mysql/mysqlexpr.y", "src/parse/mysql/mysqlnames.y",
      "src/parse/mysql/mysqltypes.y"}},
    {"driver_test", {"tests/support/drivertest.y"}},
    {"mssql_expr",
     {"src/parse/mssql/mssqltokens.y", "tests/support/mssqlexprtest.y", "src/parse/mssql/mssqlexpr.y"}},
    {"db2_expr",
     {"src/parse/db2/db2tokens.y", "tests/support/db2exprtest.y", "src/parse/db2/db2expr.y",
      "src/parse/db2/db2names.y", "src/parse/db2/db2columns.y"}},
    {"mysql_expr",
     {"src/parse/mysql/mysqltokens.y", "tests/support/mysqlexprtest.y",
      "src/parse/mysql/mysqlexpr.y", "src/parse/mysql/mysqlnames.y",
      "src/parse/mysql/mysqltypes.y"}},
};

class LalrgenBison : public ::testing::TestWithParam<TCrossCase> {};

TEST_P(LalrgenBison, SameAutomatonAsBison) {
  const TCrossCase& c = GetParam();
  std::vector<TSourceText> files;
  for (const std::string& f : c.Files) {
    std::string path = std::string(LZ_SOURCE_DIR) + "/" + f;
    files.push_back({path, ReadText(path)});
  }
  TDiagnostics diag;
  TGeneration gen;
  // Generate also refuses a grammar whose conflict counts differ from its %expect lines, so such a
  // grammar fails here, before bison is run.
  ASSERT_TRUE(Generate(files, gen, diag)) << diag.Text();
  std::vector<std::string> diffs = CrossCheck(gen, c.Name);
  EXPECT_TRUE(diffs.empty()) << Joined(diffs);
}

INSTANTIATE_TEST_SUITE_P(Grammars, LalrgenBison, ::testing::ValuesIn(kGrammars),
                         [](const ::testing::TestParamInfo<TCrossCase>& info) {
                           return std::string(info.param.Name);
                         });

// Random grammars reach what hand-written ones do not: nullable chains,
// several reductions in one state, precedence on some tokens only, %prec,
// %nonassoc next to reduce/reduce conflicts, useless symbols.
std::string RandomGrammar(std::mt19937& rng, int maxNonterminals) {
  // Gives 0 to n - 1; n must be at least 1. The count of nonterminals below calls it with
  // maxNonterminals - 1, so that argument must be at least 2.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int terminals = 2 + pick(5);
  int nonterminals = 2 + pick(maxNonterminals - 1);
  std::vector<std::string> tokens;
  for (int i = 0; i < terminals; ++i)
    tokens.push_back(std::string("'") + static_cast<char>('a' + i) + "'");
  std::string text = "%token T1 300 T2 301\n";
  tokens.push_back("T1");
  tokens.push_back("T2");
  std::vector<std::string> shuffled = tokens;
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  // Shared by all levels, so each token is given a precedence at most once; declaring it twice is
  // an error. Tokens never reached stay without precedence.
  size_t used = 0;
  for (int level = pick(4); level > 0 && used < shuffled.size(); --level) {
    static const char* kAssoc[] = {"%left", "%right", "%nonassoc"};
    text += kAssoc[pick(3)];
    for (int n = 1 + pick(2); n > 0 && used < shuffled.size(); --n) text += " " + shuffled[used++];
    text += "\n";
  }
  text += "%%\n";
  // Each nonterminal gets rules, so a reference to any of them is defined. n0 comes first and,
  // without a %start line, is the start symbol.
  for (int nt = 0; nt < nonterminals; ++nt) {
    text += "n" + std::to_string(nt) + " :";
    int alternatives = 1 + pick(3);
    for (int alt = 0; alt < alternatives; ++alt) {
      if (alt > 0) text += "\n  |";
      int length = pick(5);
      if (length == 0) text += " %empty";
      for (int k = 0; k < length; ++k) {
        // Out of 30 symbols on average 15 are tokens, 1 is the error token and 14 are
        // nonterminals: a 5 becomes error one time in three and otherwise falls through to a
        // nonterminal.
        int r = pick(10);
        if (r < 5) {
          text += " " + tokens[pick(static_cast<int>(tokens.size()))];
        } else if (r == 5 && pick(3) == 0) {
          text += " error";
        } else {
          text += " n" + std::to_string(pick(nonterminals));
        }
      }
      // The token may have no precedence, which draws only a warning, so the grammar stays usable.
      if (pick(8) == 0) text += " %prec " + tokens[pick(static_cast<int>(tokens.size()))];
    }
    text += "\n  ;\n";
  }
  return text;
}

TEST(LalrgenBisonRandom, SameAutomatonAsBisonOnRandomGrammars) {
  struct TSize {
    int Count;
    int MaxNonterminals;
  };
  int checked = 0;
  // The fixed seed repeats the same grammars on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 rng(20240611);
  for (TSize size : {TSize{60, 6}, TSize{15, 25}}) {
    // i advances only for grammars that were read without errors, so the full 60 small and 15
    // larger ones are compared however many are thrown away.
    for (int i = 0; i < size.Count;) {
      std::string text = RandomGrammar(rng, size.MaxNonterminals);
      TDiagnostics diag;
      TGeneration gen;
      // The steps are called one by one because Generate would refuse most grammars with
      // conflicts: the random text declares no %expect, which counts as 0.
      gen.Grammar = ReadGrammar({{"random.y", text}}, diag);
      if (diag.HasErrors()) continue;  // e.g. a start symbol that derives nothing
      ++i;
      gen.Automaton = BuildAutomaton(gen.Grammar);
      gen.Resolution = Resolve(gen.Grammar, gen.Automaton);
      gen.Tables = MakeTables(gen.Grammar, gen.Automaton, gen.Resolution);
      // The running number spans both sizes, so each grammar keeps its own work files, random0 to
      // random74.
      std::vector<std::string> diffs = CrossCheck(gen, "random" + std::to_string(checked++));
      ASSERT_TRUE(diffs.empty()) << text << "\n" << Joined(diffs);
    }
  }
}

}  // namespace bison_crosscheck_test
}  // namespace lz::lalrgen::test
