// LR(0) states by kernel, then LALR(1) lookaheads after DeRemer and
// Pennello: DR and reads give Read, includes gives Follow, lookback carries
// Follow to the reductions. Sets are flat bit rows so that the largest
// grammars (a few thousand states) take well under a second.
#include "lalrgen/lalr.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace lz::lalrgen {

// Builds the parser automaton of a checked grammar in one fixed sequence: items, nullable symbols,
// left corners, states, lookaheads. Each step reads what the earlier ones left in the builder, so
// the order cannot change. States are numbered in the order their kernels are first met, starting
// from rule 0's first item. Lookups are binary searches, which rest on transitions sorted by
// symbol and reductions sorted by rule. The closure for reports is worked out separately, from the
// finished automaton alone.
bool TTerminalSet::Any() const {
  return std::any_of(Words_.begin(), Words_.end(), [](uint64_t w) { return w != 0; });
}

// Targets are 0 or more, so (symbol, -1) sorts just before a real entry of the same symbol and the
// search lands on it. This needs Transitions sorted.
int TLrState::Goto(int symbol) const {
  auto it = std::lower_bound(Transitions.begin(), Transitions.end(), std::make_pair(symbol, -1));
  return it != Transitions.end() && it->first == symbol ? it->second : -1;
}

namespace {

// The hash depends on element order, as does the map's comparison, so one item set must come in
// one order to be found again. Collisions cost only time, since the map compares whole kernels.
struct TKernelHash {
  size_t operator()(const std::vector<int>& v) const {
    uint64_t h = 1469598103934665603ull;
    for (int x : v) {
      h ^= static_cast<uint64_t>(x) + 0x9e3779b97f4a7c15ull;
      h *= 1099511628211ull;
    }
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// Sets of bits in rows of equal width, one row per node of a relation.
class TBitRows {
 public:
  // The width rounds up to whole words: 64 bits take one word, 65 take two.
  TBitRows(int rows, int bits) : Width_((bits + 63) / 64), Data_(size_t(rows) * Width_, 0) {}
  uint64_t* Row(int r) { return Data_.data() + size_t(r) * Width_; }
  void Set(int r, int bit) { Row(r)[bit >> 6] |= uint64_t{1} << (bit & 63); }
  void Or(int to, int from) {
    uint64_t* a = Row(to);
    const uint64_t* b = Row(from);
    for (int i = 0; i < Width_; ++i) a[i] |= b[i];
  }
  void Copy(int to, int from) { std::copy(Row(from), Row(from) + Width_, Row(to)); }
  int Width() const { return Width_; }

 private:
  int Width_;
  std::vector<uint64_t> Data_;
};

// A relation as adjacency lists in one array (compressed rows).
struct TRelation {
  std::vector<int> Start;  // size nodes + 1
  std::vector<int> Edges;

  // Sorts and thins the caller's pairs in place. The edges of node x are Edges[Start[x]] up to,
  // not including, Edges[Start[x + 1]]. With 3 nodes and the pairs (0,2), (2,1), the counts
  // 0,1,0,1 add up to Start = 0,1,1,2 and Edges = 2,1; node 1 has an empty range.
  static TRelation From(int nodes, std::vector<std::pair<int, int>>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    TRelation r;
    r.Start.assign(nodes + 1, 0);
    for (auto& p : pairs) ++r.Start[p.first + 1];
    for (int i = 0; i < nodes; ++i) r.Start[i + 1] += r.Start[i];
    r.Edges.reserve(pairs.size());
    for (auto& p : pairs) r.Edges.push_back(p.second);
    return r;
  }
};

// The digraph algorithm: F(x) := F(x) ∪ ∪{F(y) | x R y}, one pass, strongly
// connected components sharing one set. Iterative, because the relations of
// a large grammar chain thousands of nodes.
void Digraph(TBitRows& f, const TRelation& rel, int nodes) {
  // A finished node carries the largest mark, so taking the minimum with it changes nothing, while
  // its set is still merged in.
  constexpr int kDone = INT32_MAX;
  std::vector<int> mark(nodes, 0);
  std::vector<int> stack;
  struct TFrame {
    int Node;
    int Edge;
    int Depth;
  };
  std::vector<TFrame> calls;
  for (int root = 0; root < nodes; ++root) {
    if (mark[root] != 0) continue;
    // A node's mark starts as its depth on the stack, counted from 1 because 0 means not visited.
    auto enter = [&](int x) {
      stack.push_back(x);
      int d = static_cast<int>(stack.size());
      mark[x] = d;
      calls.push_back({x, rel.Start[x], d});
    };
    enter(root);
    while (!calls.empty()) {
      TFrame& fr = calls.back();
      int x = fr.Node;
      if (fr.Edge < rel.Start[x + 1]) {
        // The edge position moves on before enter runs: its push_back may reallocate calls and
        // leave fr dangling, so the loop restarts without touching fr again.
        int y = rel.Edges[fr.Edge++];
        if (mark[y] == 0) {
          enter(y);
          continue;
        }
        mark[x] = std::min(mark[x], mark[y]);
        f.Or(x, y);
        continue;
      }
      int depth = fr.Depth;
      calls.pop_back();
      // An unlowered mark means x heads its component, and all nodes above it on the stack belong
      // to it. For the cycle 0 -> 1 -> 0, node 1 gets mark 1 at depth 2 and stays on the stack;
      // node 0 ends with mark 1 at depth 1, pops both and copies its row to node 1.
      if (mark[x] == depth) {
        while (true) {
          int top = stack.back();
          stack.pop_back();
          mark[top] = kDone;
          if (top == x) break;
          f.Copy(top, x);
        }
      }
      // This does for the tree edge what the visited branch does for other edges. It has to wait
      // until x is complete, or the parent would miss part of x's set.
      if (!calls.empty()) {
        int parent = calls.back().Node;
        mark[parent] = std::min(mark[parent], mark[x]);
        f.Or(parent, x);
      }
    }
  }
}

class TBuilder {
 public:
  // Only a reference to the grammar is kept, so it must outlive the builder.
  explicit TBuilder(const TGrammar& g) : G_(g) {}

  TAutomaton Run() {
    NumberItems();
    ComputeNullable();
    ComputeClosureSets();
    BuildStates();
    ComputeLookaheads();
    // A_ is a member, so a plain return would copy it. The move leaves the builder spent: Run is
    // for one call.
    return std::move(A_);
  }

  // No item is added twice: outside state 0 the kernel items have the dot past the first symbol,
  // and state 0's kernel is from rule 0, which RulesOf_ leaves out. Complete items have Next -1,
  // which fails the nonterminal test.
  std::vector<int> ClosureOf(const std::vector<int>& kernel) const {
    const int words = static_cast<int>(LeftCorner_.empty() ? 0 : LeftCorner_[0].size());
    std::vector<uint64_t> nts(words, 0);
    for (int item : kernel) {
      int x = A_.Items.Next[item];
      if (x >= G_.TerminalCount) {
        const std::vector<uint64_t>& lc = LeftCorner_[x - G_.TerminalCount];
        for (int i = 0; i < words; ++i) nts[i] |= lc[i];
      }
    }
    std::vector<int> out = kernel;
    for (int w = 0; w < words; ++w) {
      // Clearing the lowest set bit each round visits only members: 1010 in binary gives 1, then
      // 3.
      for (uint64_t bits = nts[w]; bits; bits &= bits - 1) {
        int nt = w * 64 + std::countr_zero(bits);
        for (int r : RulesOf_[nt]) out.push_back(A_.Items.RuleStart[r]);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // A rule of n symbols takes n + 1 items, so item + 1 is the same rule with the dot one further.
  // Rule 0 with its two symbols takes items 0 to 2, and rule 1 starts at 3.
  void NumberItems() {
    TItems& it = A_.Items;
    for (size_t r = 0; r < G_.Rules.size(); ++r) {
      it.RuleStart.push_back(static_cast<int>(it.Rule.size()));
      const TRule& rule = G_.Rules[r];
      for (size_t d = 0; d <= rule.Rhs.size(); ++d) {
        it.Rule.push_back(static_cast<int>(r));
        it.Dot.push_back(static_cast<int>(d));
        it.Next.push_back(d < rule.Rhs.size() ? rule.Rhs[d] : -1);
      }
    }
  }

  // Repeats until a round adds nothing. An empty right side passes all_of at once, which starts
  // the process; terminals stay 0, so a rule containing one does not pass.
  void ComputeNullable() {
    A_.Nullable.assign(G_.Symbols.size(), 0);
    bool changed = true;
    while (changed) {
      changed = false;
      for (const TRule& r : G_.Rules) {
        if (!r.Useful || A_.Nullable[r.Lhs]) continue;
        if (std::all_of(r.Rhs.begin(), r.Rhs.end(), [&](int s) { return A_.Nullable[s] != 0; })) {
          A_.Nullable[r.Lhs] = 1;
          changed = true;
        }
      }
    }
  }

  // For each nonterminal, the nonterminals whose rules its closure adds:
  // itself and, transitively, the first symbols of its rules.
  void ComputeClosureSets() {
    const int nnt = G_.NonterminalCount();
    const int words = (nnt + 63) / 64;
    RulesOf_.assign(nnt, {});
    for (size_t r = 1; r < G_.Rules.size(); ++r) {
      // Useless rules are left out here, which keeps them out of closures, states and lookaheads
      // alike.
      if (G_.Rules[r].Useful)
        RulesOf_[G_.Rules[r].Lhs - G_.TerminalCount].push_back(static_cast<int>(r));
    }
    LeftCorner_.assign(nnt, std::vector<uint64_t>(words, 0));
    for (int a = 0; a < nnt; ++a) {
      std::vector<int> todo = {a};
      LeftCorner_[a][a >> 6] |= uint64_t{1} << (a & 63);
      while (!todo.empty()) {
        int b = todo.back();
        todo.pop_back();
        for (int r : RulesOf_[b]) {
          const TRule& rule = G_.Rules[r];
          // Only the first symbol is followed, even when it is nullable: a closure looks just at
          // the symbol after the dot, and a nullable one is passed by a goto after its empty
          // reduction.
          if (rule.Rhs.empty() || rule.Rhs[0] < G_.TerminalCount) continue;
          int c = rule.Rhs[0] - G_.TerminalCount;
          uint64_t bit = uint64_t{1} << (c & 63);
          if (LeftCorner_[a][c >> 6] & bit) continue;
          LeftCorner_[a][c >> 6] |= bit;
          todo.push_back(c);
        }
      }
    }
  }

  void BuildStates() {
    std::unordered_map<std::vector<int>, int, TKernelHash> index;
    const int nsym = static_cast<int>(G_.Symbols.size());
    std::vector<std::vector<int>> buckets(nsym);
    std::vector<int> used;
    TLrState first;
    first.Kernel = {A_.Items.RuleStart[0]};
    index.emplace(first.Kernel, 0);
    A_.States.push_back(std::move(first));
    // The list grows while it is walked, so states are reached by index; a reference held across
    // push_back could dangle.
    for (size_t s = 0; s < A_.States.size(); ++s) {
      std::vector<int> closure = ClosureOf(A_.States[s].Kernel);
      std::vector<int> reductions;
      // The closure is ascending and items are numbered rule by rule, so each bucket and the
      // reductions come out ascending too. That gives equal kernels the same vector and lets
      // reductions be searched.
      for (int item : closure) {
        int x = A_.Items.Next[item];
        if (x < 0) {
          reductions.push_back(A_.Items.Rule[item]);
        } else if (x != 0) {  // $end: the accept state accepts instead of shifting
          if (buckets[x].empty()) used.push_back(x);
          buckets[x].push_back(item + 1);
        }
      }
      // Sorting gives the transition order that Goto relies on and makes the numbering of new
      // states repeatable.
      std::sort(used.begin(), used.end());
      std::vector<std::pair<int, int>> transitions;
      for (int x : used) {
        // The key is copied from the bucket, so the bucket can be moved into the new state
        // afterwards. For a known kernel emplace returns the old entry and ignores the number
        // offered.
        auto [it, fresh] = index.emplace(buckets[x], static_cast<int>(A_.States.size()));
        if (fresh) {
          TLrState st;
          st.Kernel = std::move(buckets[x]);
          st.AccessSymbol = x;
          A_.States.push_back(std::move(st));
        }
        transitions.emplace_back(x, it->second);
        buckets[x].clear();
      }
      used.clear();
      A_.States[s].Transitions = std::move(transitions);
      A_.States[s].Reductions = std::move(reductions);
    }
    A_.AcceptState = A_.States[0].Goto(G_.StartSymbol);
  }

  void ComputeLookaheads() {
    const int nstates = static_cast<int>(A_.States.size());
    const int nt = G_.TerminalCount;
    // Number the nonterminal transitions; they follow the terminal ones in
    // each state's sorted transition list.
    std::vector<int> firstGoto(nstates + 1, 0), firstNtPos(nstates, 0);
    std::vector<int> gotoFrom, gotoSym, gotoTo;
    for (int s = 0; s < nstates; ++s) {
      // Gotos are numbered state by state: if state 0 has three, those of state 1 start at 3.
      firstGoto[s] = static_cast<int>(gotoFrom.size());
      const auto& tr = A_.States[s].Transitions;
      auto it = std::lower_bound(tr.begin(), tr.end(), std::make_pair(nt, -1));
      firstNtPos[s] = static_cast<int>(it - tr.begin());
      for (; it != tr.end(); ++it) {
        gotoFrom.push_back(s);
        gotoSym.push_back(it->first);
        gotoTo.push_back(it->second);
      }
    }
    const int ngotos = static_cast<int>(gotoFrom.size());
    firstGoto[nstates] = ngotos;
    // The state must have a transition on the symbol; the result is not checked and would
    // otherwise be the number of another goto.
    auto gotoIndex = [&](int state, int symbol) {
      const auto& tr = A_.States[state].Transitions;
      auto it =
          std::lower_bound(tr.begin() + firstNtPos[state], tr.end(), std::make_pair(symbol, -1));
      return firstGoto[state] + static_cast<int>(it - (tr.begin() + firstNtPos[state]));
    };

    // DR and reads.
    TBitRows f(ngotos, nt);
    std::vector<std::pair<int, int>> pairs;
    for (int g = 0; g < ngotos; ++g) {
      const TLrState& r = A_.States[gotoTo[g]];
      for (int i = 0; i < firstNtPos[gotoTo[g]]; ++i) f.Set(g, r.Transitions[i].first);
      // BuildStates makes no transition on $end, so it cannot be found among the shifts and is set
      // by hand.
      if (gotoFrom[g] == 0 && gotoSym[g] == G_.StartSymbol) f.Set(g, 0);  // $end
      for (size_t i = firstNtPos[gotoTo[g]]; i < r.Transitions.size(); ++i) {
        if (A_.Nullable[r.Transitions[i].first])
          pairs.emplace_back(g, firstGoto[gotoTo[g]] + static_cast<int>(i) - firstNtPos[gotoTo[g]]);
      }
    }
    {
      // Turns the DR rows in f into Read. The includes pass starts from these rows, so the two
      // passes cannot trade places.
      TRelation reads = TRelation::From(ngotos, pairs);
      Digraph(f, reads, ngotos);
    }
    pairs.clear();

    // includes and lookback, walking each rule of B from p' for every goto (p', B).
    std::vector<int> redOffset(nstates + 1, 0);
    for (int s = 0; s < nstates; ++s) {
      redOffset[s + 1] = redOffset[s] + static_cast<int>(A_.States[s].Reductions.size());
    }
    std::vector<std::pair<int, int>> lookback;
    std::vector<int> path;
    for (int g = 0; g < ngotos; ++g) {
      int b = gotoSym[g] - nt;
      for (int r : RulesOf_[b]) {
        const TRule& rule = G_.Rules[r];
        // path[i] is the state before Rhs[i]. Each step exists, because a state with a goto on B
        // has all useful rules of B in its closure.
        path.assign(1, gotoFrom[g]);
        for (int x : rule.Rhs) path.push_back(A_.States[path.back()].Goto(x));
        // From the right, a symbol gets the Follow of B as long as all symbols after it are
        // nullable. For B: a C D with only D nullable, the gotos on D and C include g, and the
        // walk stops at C.
        for (int i = static_cast<int>(rule.Rhs.size()) - 1; i >= 0; --i) {
          int x = rule.Rhs[i];
          if (x >= nt) pairs.emplace_back(gotoIndex(path[i], x), g);
          if (!A_.Nullable[x]) break;
        }
        const TLrState& q = A_.States[path.back()];
        auto it = std::lower_bound(q.Reductions.begin(), q.Reductions.end(), r);
        lookback.emplace_back(redOffset[path.back()] + static_cast<int>(it - q.Reductions.begin()),
                              g);
      }
    }
    {
      TRelation includes = TRelation::From(ngotos, pairs);
      Digraph(f, includes, ngotos);
    }

    // LA(q, A -> w) = union of Follow(p, A) over lookback.
    for (int s = 0; s < nstates; ++s) {
      A_.States[s].Lookaheads.assign(A_.States[s].Reductions.size(), TTerminalSet(nt));
    }
    // Sorted by reduction number, the pairs let state move forward only. States without reductions
    // have equal offsets and are stepped over: with offsets 0, 0, 2, reduction 0 belongs to state
    // 1.
    std::sort(lookback.begin(), lookback.end());
    int state = 0;
    for (const auto& [red, g] : lookback) {
      while (redOffset[state + 1] <= red) ++state;
      std::vector<uint64_t>& words = A_.States[state].Lookaheads[red - redOffset[state]].Words();
      const uint64_t* row = f.Row(g);
      for (int i = 0; i < f.Width(); ++i) words[i] |= row[i];
    }
  }

  const TGrammar& G_;
  TAutomaton A_;
  std::vector<std::vector<int>> RulesOf_;          // by nonterminal (useful rules)
  std::vector<std::vector<uint64_t>> LeftCorner_;  // by nonterminal
};

}  // namespace

TAutomaton BuildAutomaton(const TGrammar& g) { return TBuilder(g).Run(); }

std::vector<int> Closure(const TGrammar& g, const TAutomaton& a, int state) {
  // Recomputed on demand (reports only): kernel plus the initial items of
  // every rule the closure adds.
  std::vector<std::vector<int>> rulesOf(g.Symbols.size());
  for (size_t r = 1; r < g.Rules.size(); ++r) {
    if (g.Rules[r].Useful) rulesOf[g.Rules[r].Lhs].push_back(static_cast<int>(r));
  }
  std::vector<int> out = a.States[state].Kernel;
  // A nonterminal is marked when queued, so left recursion does not queue it again.
  std::vector<char> added(g.Symbols.size(), 0);
  std::vector<int> todo;
  auto add = [&](int x) {
    if (x >= g.TerminalCount && !added[x]) {
      added[x] = 1;
      todo.push_back(x);
    }
  };
  for (int item : out) add(a.Items.Next[item]);
  while (!todo.empty()) {
    int x = todo.back();
    todo.pop_back();
    for (int r : rulesOf[x]) {
      out.push_back(a.Items.RuleStart[r]);
      if (!g.Rules[r].Rhs.empty()) add(g.Rules[r].Rhs[0]);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace lz::lalrgen
