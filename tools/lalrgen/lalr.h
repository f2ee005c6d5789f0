// The LR(0) automaton of a grammar and its LALR(1) lookaheads, computed with
// DeRemer and Pennello's relations (reads, includes, lookback) and their
// digraph algorithm.
#pragma once

#include <cstdint>
#include <vector>

#include "lalrgen/grammar.h"

namespace lz::lalrgen {

// A set of terminals, one bit per terminal index.
class TTerminalSet {
 public:
  TTerminalSet() = default;
  explicit TTerminalSet(int size) : Words_((size + 63) / 64, 0) {}
  bool Test(int t) const { return (Words_[t >> 6] >> (t & 63)) & 1; }
  void Set(int t) { Words_[t >> 6] |= uint64_t{1} << (t & 63); }
  void Reset(int t) { Words_[t >> 6] &= ~(uint64_t{1} << (t & 63)); }
  bool Any() const;
  const std::vector<uint64_t>& Words() const { return Words_; }
  std::vector<uint64_t>& Words() { return Words_; }

 private:
  std::vector<uint64_t> Words_;
};

// An item is a rule with a dot position; items are numbered so that the
// items of one rule are consecutive (first item: dot before the first symbol).
struct TItems {
  std::vector<int> RuleStart;  // by rule: the number of its first item
  std::vector<int> Rule;       // by item
  std::vector<int> Dot;        // by item
  std::vector<int> Next;       // by item: the symbol after the dot, -1 at the end
};

struct TLrState {
  std::vector<int> Kernel;  // items, ascending
  int AccessSymbol = -1;    // the symbol every transition into the state reads
  // Transitions by ascending symbol index (terminals first, by code).
  std::vector<std::pair<int, int>> Transitions;  // (symbol, target state)
  std::vector<int> Reductions;                   // rules of the complete items, ascending
  std::vector<TTerminalSet> Lookaheads;          // by reduction
  // Returns the target of the transition on symbol, or -1.
  int Goto(int symbol) const;
};

struct TAutomaton {
  TItems Items;
  std::vector<TLrState> States;
  // The state reached from state 0 by the start symbol; it accepts on $end.
  // The yacc final state (after shifting $end) is not built: the tables
  // accept in this state instead.
  int AcceptState = -1;
  std::vector<char> Nullable;  // by symbol
};

TAutomaton BuildAutomaton(const TGrammar& g);

// Closure of a state's kernel, ascending items (kernel included).
std::vector<int> Closure(const TGrammar& g, const TAutomaton& a, int state);

}  // namespace lz::lalrgen
