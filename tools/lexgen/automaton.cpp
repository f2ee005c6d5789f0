// From rules to the runtime's tables: a Thompson NFA per rule, the subset
// construction over compressed character classes, Moore minimisation of every
// state but the entry states, and the table layout.
//
// Marks and matches. The runtime records a rule's token length (its mark)
// whenever it enters a state that marks the rule, and pushes the rule on its
// match stack in a state that matches it; the rule finally taken is the one
// pushed last, cut back to its mark. A plain rule is marked and matched in the
// same states, so its mark is the length it matched at. A rule with trailing
// context r/s is marked where r is complete and matched where r/s is, and the
// token is r: the runtime gives back s.

#include <algorithm>
#include <map>
#include <queue>
#include <unordered_map>
#include <utility>

#include "lexgen.h"

namespace lz::lexgen {
namespace {

struct TNfaNode {
  int SetIndex = -1;  // the classes of the character edge; -1: none
  int Target = -1;
  std::vector<int> Epsilon;
  int Accept = 0;  // rule number matched here
  int Mark = 0;    // rule number whose token ends here

  bool Important() const { return SetIndex >= 0 || Accept != 0 || Mark != 0; }
};

class TNfa {
 public:
  struct TFragment {
    int Start, End;
  };

  TFragment Build(const TRegex& re) {
    switch (re.Kind) {
      case TRegex::Empty: {
        int s = NewNode(), e = NewNode();
        nodes_[s].Epsilon.push_back(e);
        return {s, e};
      }
      case TRegex::Set: {
        int s = NewNode(), e = NewNode();
        nodes_[s].SetIndex = SetIndex(re.Classes);
        nodes_[s].Target = e;
        return {s, e};
      }
      case TRegex::Concat: {
        TFragment whole = Build(*re.Items[0]);
        for (size_t i = 1; i < re.Items.size(); ++i) whole = Join(whole, Build(*re.Items[i]));
        return whole;
      }
      case TRegex::Alt: {
        int s = NewNode(), e = NewNode();
        for (const auto& item : re.Items) {
          TFragment f = Build(*item);
          nodes_[s].Epsilon.push_back(f.Start);
          nodes_[f.End].Epsilon.push_back(e);
        }
        return {s, e};
      }
      case TRegex::Repeat:
        return BuildRepeat(*re.Items[0], re.Min, re.Max);
    }
    return {};
  }

  int NewNode() {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  TNfaNode& Node(int i) { return nodes_[i]; }
  const std::vector<TNfaNode>& Nodes() const { return nodes_; }
  const std::vector<TClassSet>& Sets() const { return sets_; }

 private:
  TFragment Join(TFragment a, TFragment b) {
    nodes_[a.End].Epsilon.push_back(b.Start);
    return {a.Start, b.End};
  }

  TFragment BuildRepeat(const TRegex& item, int min, int max) {
    int s = NewNode();
    TFragment whole{s, s};
    for (int i = 0; i < min; ++i) whole = Join(whole, Build(item));
    if (max < 0) {
      int loopStart = NewNode(), loopEnd = NewNode();
      TFragment body = Build(item);
      nodes_[loopStart].Epsilon = {body.Start, loopEnd};
      nodes_[body.End].Epsilon.push_back(loopStart);
      whole = Join(whole, {loopStart, loopEnd});
    } else {
      // (item (item (...)?)?)? nested, so each optional copy needs the one before.
      int e = NewNode();
      for (int i = min; i < max; ++i) {
        TFragment copy = Build(item);
        nodes_[whole.End].Epsilon.push_back(e);
        whole = Join(whole, copy);
      }
      nodes_[whole.End].Epsilon.push_back(e);
      whole.End = e;
    }
    return whole;
  }

  int SetIndex(const TClassSet& classes) {
    auto [it, added] = setIndex_.emplace(classes, static_cast<int>(sets_.size()));
    if (added) sets_.push_back(classes);
    return it->second;
  }

  std::vector<TNfaNode> nodes_;
  std::vector<TClassSet> sets_;
  std::unordered_map<TClassSet, int> setIndex_;
};

struct TDfaState {
  std::vector<int> Nfa;   // important NFA nodes, sorted
  std::vector<int> Next;  // by class group; -1: no transition
  std::vector<int> Marks, Matches;
};

// The subset construction. Classes that every NFA edge treats alike form one
// group, and the DFA steps over groups: far fewer than 256 in practice.
class TDfaBuilder {
 public:
  explicit TDfaBuilder(const TNfa& nfa) : nfa_(nfa), stamp_(nfa.Nodes().size(), 0) {
    GroupClasses();
  }

  // An entry state is never shared with any other state, even an equal one.
  int AddEntry(const std::vector<int>& seeds) { return AddState(Closure(seeds)); }

  void Run() {
    std::vector<std::vector<int>> targets(GroupCount());
    for (size_t s = 0; s < states_.size(); ++s) {
      for (auto& t : targets) t.clear();
      for (int n : states_[s].Nfa) {
        const TNfaNode& node = nfa_.Nodes()[n];
        if (node.SetIndex < 0) continue;
        for (int g : setGroups_[node.SetIndex]) targets[g].push_back(node.Target);
      }
      for (int g = 0; g < GroupCount(); ++g) {
        if (targets[g].empty()) continue;
        std::vector<int> set = Closure(targets[g]);
        auto it = known_.find(set);
        int next;
        if (it != known_.end()) {
          next = it->second;
        } else {
          next = AddState(set);
          known_.emplace(std::move(set), next);
        }
        states_[s].Next[g] = next;
      }
    }
  }

  int GroupCount() const { return static_cast<int>(groupClasses_.size()); }
  int GroupOf(int cls) const { return groupOf_[cls]; }
  const TClassSet& GroupClasses(int g) const { return groupClasses_[g]; }
  std::vector<TDfaState>& States() { return states_; }

 private:
  void GroupClasses() {
    groupOf_.assign(256, 0);
    int count = 1;
    for (const TClassSet& set : nfa_.Sets()) {
      std::map<std::pair<int, bool>, int> split;
      for (int c = 0; c < 256; ++c) {
        auto [it, added] = split.emplace(std::make_pair(groupOf_[c], set.test(c)), 0);
        if (added) it->second = static_cast<int>(split.size()) - 1;
        groupOf_[c] = it->second;
      }
      count = static_cast<int>(split.size());
    }
    groupClasses_.assign(count, TClassSet());
    for (int c = 0; c < 256; ++c) groupClasses_[groupOf_[c]].set(c);
    for (const TClassSet& set : nfa_.Sets()) {
      std::vector<int> groups;
      for (int g = 0; g < count; ++g)
        if ((groupClasses_[g] & set).any()) groups.push_back(g);
      setGroups_.push_back(std::move(groups));
    }
  }

  std::vector<int> Closure(const std::vector<int>& seeds) {
    ++stampNow_;
    std::vector<int> stack(seeds), result;
    while (!stack.empty()) {
      int n = stack.back();
      stack.pop_back();
      if (stamp_[n] == stampNow_) continue;
      stamp_[n] = stampNow_;
      const TNfaNode& node = nfa_.Nodes()[n];
      if (node.Important()) result.push_back(n);
      for (int e : node.Epsilon) stack.push_back(e);
    }
    std::sort(result.begin(), result.end());
    return result;
  }

  int AddState(std::vector<int> set) {
    TDfaState state;
    for (int n : set) {
      const TNfaNode& node = nfa_.Nodes()[n];
      if (node.Accept) state.Matches.push_back(node.Accept);
      if (node.Mark) state.Marks.push_back(node.Mark);
    }
    for (auto* list : {&state.Marks, &state.Matches}) {
      std::sort(list->begin(), list->end());
      list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    state.Nfa = std::move(set);
    state.Next.assign(GroupCount(), -1);
    states_.push_back(std::move(state));
    return static_cast<int>(states_.size()) - 1;
  }

  const TNfa& nfa_;
  std::vector<int> groupOf_;
  std::vector<TClassSet> groupClasses_;
  std::vector<std::vector<int>> setGroups_;  // by NFA set index
  std::vector<TDfaState> states_;
  std::map<std::vector<int>, int> known_;  // non-entry states by NFA set
  std::vector<unsigned> stamp_;
  unsigned stampNow_ = 0;
};

// The runtime takes as the token the length at which the rule was marked
// last. For r/s that is right only if r cannot be extended to a longer match
// of r by text that starts like s: then the last place r was complete is the
// one place where s begins. Anything else is refused.
void CheckTrailingContext(const TRulesFile& rules, const TRule& rule) {
  TNfa nfa;
  TNfa::TFragment head = nfa.Build(*rule.Head);
  nfa.Node(head.End).Accept = 1;
  TDfaBuilder builder(nfa);
  builder.AddEntry({head.Start});
  builder.Run();
  auto& states = builder.States();

  // States from which r can still be completed.
  std::vector<bool> live(states.size(), false);
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t s = 0; s < states.size(); ++s) {
      if (live[s]) continue;
      bool reaches = !states[s].Matches.empty();
      for (int next : states[s].Next) reaches = reaches || (next >= 0 && live[next]);
      if (reaches) live[s] = changed = true;
    }
  }
  TClassSet first = FirstClasses(*rule.Trail);
  for (const TDfaState& state : states) {
    if (state.Matches.empty()) continue;
    for (int c = 1; c < 256; ++c) {
      if (!first.test(c)) continue;
      int next = state.Next[builder.GroupOf(c)];
      if (next >= 0 && live[next])
        throw EGenError(rules.FileName, rule.Line,
                        "trailing context the runtime cannot split: the text before '/' can go "
                        "on with a character that can also start the text after it");
    }
  }
}

}  // namespace

TTables BuildTables(const TRulesFile& rules) {
  if (static_cast<int>(rules.Rules.size()) > kMaxRules)
    throw EGenError(
        rules.FileName, rules.Rules[kMaxRules].Line,
        "too many rules: the lexer runtime allows at most " + std::to_string(kMaxRules));
  TNfa nfa;
  std::vector<int> ruleStart;
  for (const TRule& rule : rules.Rules) {
    if (rule.Trail) CheckTrailingContext(rules, rule);
    TNfa::TFragment head = nfa.Build(*rule.Head);
    if (rule.Trail) {
      TNfa::TFragment trail = nfa.Build(*rule.Trail);
      nfa.Node(head.End).Mark = rule.Number;
      nfa.Node(head.End).Epsilon.push_back(trail.Start);
      nfa.Node(trail.End).Accept = rule.Number;
    } else {
      nfa.Node(head.End).Accept = rule.Number;
      nfa.Node(head.End).Mark = rule.Number;
    }
    ruleStart.push_back(head.Start);
  }

  // Entry state 2k (condition k, not at a line start) and 2k + 1 (at a line
  // start, where ^ rules join in).
  TDfaBuilder builder(nfa);
  const int conditionCount = static_cast<int>(rules.Conditions.size());
  const int entryCount = 2 * conditionCount;
  for (int k = 0; k < conditionCount; ++k) {
    for (int lineStart = 0; lineStart < 2; ++lineStart) {
      std::vector<int> seeds;
      for (size_t r = 0; r < rules.Rules.size(); ++r) {
        const TRule& rule = rules.Rules[r];
        bool active =
            rule.Conditions.empty() ||
            std::find(rule.Conditions.begin(), rule.Conditions.end(), k) != rule.Conditions.end();
        if (active && (lineStart || !rule.AtLineStart)) seeds.push_back(ruleStart[r]);
      }
      builder.AddEntry(seeds);
    }
  }
  builder.Run();
  std::vector<TDfaState>& dfa = builder.States();
  const int dfaCount = static_cast<int>(dfa.size());
  const int groups = builder.GroupCount();

  // Moore minimisation of the states after the entry states. Blocks start
  // from equal marks and matches and split until every member steps into
  // the same blocks.
  std::vector<int> block(dfaCount, -1);
  int blockCount = 0;
  {
    std::map<std::pair<std::vector<int>, std::vector<int>>, int> initial;
    for (int s = entryCount; s < dfaCount; ++s) {
      auto [it, added] = initial.emplace(std::make_pair(dfa[s].Marks, dfa[s].Matches),
                                         static_cast<int>(initial.size()));
      block[s] = it->second;
    }
    blockCount = static_cast<int>(initial.size());
  }
  for (;;) {
    std::map<std::vector<int>, int> split;
    std::vector<int> refined(dfaCount, -1);
    std::vector<int> signature(groups + 1);
    for (int s = entryCount; s < dfaCount; ++s) {
      signature[0] = block[s];
      for (int g = 0; g < groups; ++g) {
        int next = dfa[s].Next[g];
        signature[g + 1] = next < 0 ? -1 : block[next];
      }
      auto [it, added] = split.emplace(signature, static_cast<int>(split.size()));
      refined[s] = it->second;
    }
    block.swap(refined);
    if (static_cast<int>(split.size()) == blockCount) break;
    blockCount = static_cast<int>(split.size());
  }

  // Final numbering: the entry states first, then the blocks in the order a
  // breadth-first walk from the entry states meets them.
  std::vector<int> blockNumber(blockCount, -1);
  std::vector<int> representative;  // DFA state of each final state
  for (int s = 0; s < entryCount; ++s) representative.push_back(s);
  auto finalOf = [&](int s) { return s < entryCount ? s : blockNumber[block[s]]; };
  for (size_t i = 0; i < representative.size(); ++i) {
    const TDfaState& state = dfa[representative[i]];
    for (int c = 0; c < 256; ++c) {
      int next = state.Next[builder.GroupOf(c)];
      if (next < 0 || next < entryCount || blockNumber[block[next]] >= 0) continue;
      blockNumber[block[next]] = static_cast<int>(representative.size());
      representative.push_back(next);
    }
  }

  TTables tables;
  tables.RuleCount = static_cast<int32_t>(rules.Rules.size());
  tables.StateCount = static_cast<int32_t>(representative.size());
  tables.EntryStateCount = entryCount;
  auto addRange = [](std::vector<int32_t>& list, const std::vector<int>& rulesHere,
                     std::vector<int32_t>& low, std::vector<int32_t>& high) {
    low.push_back(static_cast<int32_t>(list.size()));
    list.insert(list.end(), rulesHere.begin(), rulesHere.end());
    high.push_back(static_cast<int32_t>(list.size()) - 1);
  };
  for (int s : representative) {
    const TDfaState& state = dfa[s];
    addRange(tables.MarkRules, state.Marks, tables.MarkLow, tables.MarkHigh);
    addRange(tables.MatchRules, state.Matches, tables.MatchLow, tables.MatchHigh);
    // One record per next state, in the order of each set's lowest class.
    tables.TransitionLow.push_back(static_cast<int32_t>(tables.Transitions.size()));
    std::map<int, size_t> recordOf;
    for (int c = 0; c < 256; ++c) {
      int next = state.Next[builder.GroupOf(c)];
      if (next < 0) continue;
      auto [it, added] = recordOf.emplace(finalOf(next), tables.Transitions.size());
      if (added) tables.Transitions.push_back({TClassSet(), finalOf(next)});
      tables.Transitions[it->second].Classes.set(c);
    }
    tables.TransitionHigh.push_back(static_cast<int32_t>(tables.Transitions.size()) - 1);
  }
  return tables;
}

}  // namespace lz::lexgen
