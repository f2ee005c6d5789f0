// Builds the index of a table set (lalrindex.h): by the parser generator,
// which writes it beside the tables, and by the parse driver for tables that
// come without one. Standard library only.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "parse/lalrindex.h"
#include "parse/parsetables.h"

namespace lz {

// An index with its own arrays.
struct TLalrIndexStore {
  std::vector<int16_t> TerminalColumn;
  int32_t TerminalColumns = 0;
  std::vector<int32_t> Lead, ActionBase;
  std::vector<TLalrTablesIndex::TEntry> Actions, Gotos;
  std::vector<uint32_t> Rules;
  TLalrTablesIndex View() const {
    return {TerminalColumn, TerminalColumns, Lead, ActionBase, Actions, Gotos, Rules};
  }
};

namespace lalrindex {

// The index of the slot a step names (kParseValueSlots); kSlotMask when no
// slot has that name.
inline uint8_t SlotIndex(const char* Name) {
  if (Name == nullptr) return TLalrTablesIndex::kSlotMask;
  for (size_t i = 0; i < std::size(kParseValueSlots); ++i) {
    if (kParseValueSlots[i] == Name) return static_cast<uint8_t>(i);
  }
  return TLalrTablesIndex::kSlotMask;
}

inline uint8_t StepOfRule(const TParseRule& Rule) {
  switch (Rule.ValueStep) {
    case TParseValueStep::Keep:
      return TLalrTablesIndex::kKeepValue;
    case TParseValueStep::CopyTop:
      return TLalrTablesIndex::kCopyTop;
    case TParseValueStep::CopySlot:
    case TParseValueStep::ClearSlot: {
      const uint8_t slot = SlotIndex(Rule.Slot);
      if (slot == TLalrTablesIndex::kSlotMask) {
        return TLalrTablesIndex::kCallAction;  // not a slot of ours: the action knows
      }
      return static_cast<uint8_t>((Rule.ValueStep == TParseValueStep::CopySlot
                                       ? TLalrTablesIndex::kCopySlot
                                       : TLalrTablesIndex::kClearSlot) |
                                  slot);
    }
    case TParseValueStep::Action:
    case TParseValueStep::ActionKeepsTop:
      break;
  }
  return TLalrTablesIndex::kCallAction;
}

// StepOfRule where a rule without an action passes its last symbol's value
// up whole, or gives nil when it has none.
inline uint8_t StepPassingTopUp(const TParseRule& Rule) {
  if (Rule.ValueStep != TParseValueStep::Keep) return StepOfRule(Rule);
  return Rule.Length > 0 ? TLalrTablesIndex::kCopyTop : TLalrTablesIndex::kClearValue;
}

using TPackedRow = std::vector<std::pair<int32_t, int16_t>>;  // column, value; by column

// Rows gathered in record order become rows by column in which the first
// record of a column stands, as a search through the records finds it; then
// the records that answer nothing are dropped. A row is spread over a line of
// Width slots and read back in order, which costs less than sorting it.
template <class TNone>
inline void KeepFirstRecords(std::vector<TPackedRow>& Rows, int32_t Width, TNone None) {
  std::vector<int16_t> value(static_cast<size_t>(Width));
  std::vector<int32_t> filledBy(static_cast<size_t>(Width), -1);
  for (int32_t r = 0; r < static_cast<int32_t>(Rows.size()); ++r) {
    TPackedRow& row = Rows[static_cast<size_t>(r)];
    if (row.empty()) continue;
    int32_t low = Width, high = -1;
    for (const auto& [column, v] : row) {
      const auto at = static_cast<size_t>(column);
      if (filledBy[at] == r) continue;
      filledBy[at] = r;
      value[at] = v;
      low = std::min(low, column);
      high = std::max(high, column);
    }
    row.clear();
    for (int32_t c = low; c <= high; ++c) {
      const auto at = static_cast<size_t>(c);
      if (filledBy[at] == r && !None(value[at])) row.emplace_back(c, value[at]);
    }
  }
}

// Gives each state (by its row in ByState) the number of the first state's
// row like it, and answers the distinct rows in that numbering. States are
// numbered in 16 bits (shift actions are), so are the rows.
inline std::vector<TPackedRow> ShareRows(std::vector<TPackedRow>&& ByState, std::vector<int16_t>& RowOf) {
  std::vector<TPackedRow> rows;
  std::map<TPackedRow, int16_t> numbers;
  RowOf.resize(ByState.size());
  for (size_t s = 0; s < ByState.size(); ++s) {
    const auto [at, added] =
        numbers.try_emplace(std::move(ByState[s]), static_cast<int16_t>(rows.size()));
    if (added) rows.push_back(at->first);
    RowOf[s] = at->second;
  }
  return rows;
}

// Lays the rows into Into and answers each row's offset, no two rows at the
// same one, so that an entry's check is its row's offset (its low 16 bits:
// a row's columns span far less than 2^16 slots). The rows go in their
// order, each at the lowest offset at which all its columns are free. Action
// rows numbered by the first state that has them follow the generator's
// order of states, and goto rows the grammar's order of nonterminals, in
// which what a statement's parse reads lies near together: laid out in that
// order, a parse reads fewer cache lines of the tables than when the fullest
// rows go first and the sparse ones fill the gaps, which packs the rows some
// percent tighter. Any offset plus any column below Width stays within Into.
inline std::vector<int32_t> PackRows(const std::vector<TPackedRow>& Rows, int32_t Width,
                              std::vector<TLalrTablesIndex::TEntry>& Into) {
  std::vector<int32_t> base(Rows.size(), 0);
  // A bit per slot, set when used, and one per offset, set when a row lies
  // there, with a word to spare beyond any offset tried plus any column.
  std::vector<uint64_t> used(static_cast<size_t>(Width) / 64 + 2, 0), taken(used.size(), 0);
  // The 64 bits from Bit on, the first in the lowest bit.
  const auto bitsFrom = [](const std::vector<uint64_t>& Bits, size_t Bit) -> uint64_t {
    const size_t word = Bit / 64, bit = Bit % 64;
    return (Bits[word] >> bit) | ((Bits[word + 1] << 1) << (63 - bit));
  };
  size_t firstFreeWord = 0;
  for (size_t r = 0; r < Rows.size(); ++r) {
    const TPackedRow& row = Rows[r];
    while (used[firstFreeWord] == ~uint64_t{0}) ++firstFreeWord;
    const auto first = row.empty() ? size_t{0} : static_cast<size_t>(row.front().first);
    // 64 offsets at a time: bit k of blocked is set when offset at + k puts
    // one of the row's columns on a used slot, is another row's, or would
    // give the check of a free slot.
    size_t at = firstFreeWord * 64 > first ? firstFreeWord * 64 - first : 0;
    while (true) {
      // Room for the 64 offsets from at.
      const size_t words = (at + 64 + static_cast<size_t>(Width)) / 64 + 2;
      if (used.size() < words) {
        used.resize(words, 0);
        taken.resize(words, 0);
      }
      uint64_t blocked = bitsFrom(taken, at);
      const size_t toFreeCheck = (0xffff - at % 0x10000) % 0x10000;
      if (toFreeCheck < 64) blocked |= uint64_t{1} << toFreeCheck;
      for (const auto& [column, value] : row) {
        blocked |= bitsFrom(used, at + static_cast<size_t>(column));
        if (blocked == ~uint64_t{0}) break;
      }
      if (blocked != ~uint64_t{0}) {
        at += static_cast<size_t>(std::countr_one(blocked));
        break;
      }
      at += 64;
    }
    taken[at / 64] |= uint64_t{1} << (at % 64);
    if (!row.empty()) {
      const size_t end = at + static_cast<size_t>(row.back().first) + 1;
      if (Into.size() < end) Into.resize(end);
    }
    for (const auto& [column, value] : row) {
      const size_t slot = at + static_cast<size_t>(column);
      used[slot / 64] |= uint64_t{1} << (slot % 64);
      Into[slot].Check = TLalrTablesIndex::CheckOf(at);
      Into[slot].Value = value;
    }
    base[r] = static_cast<int32_t>(at);
  }
  int32_t highest = 0;
  for (const int32_t b : base) highest = std::max(highest, b);
  Into.resize(std::max(Into.size(), static_cast<size_t>(highest) + static_cast<size_t>(Width)));
  Into.shrink_to_fit();
  return base;
}

// Whether the loop takes a reduction by Rule in a state that reduces
// without a lookahead by writing the state on top alone: a rule of one
// symbol that passes its value up.
inline bool PassesUp(const TParseRule& Rule) {
  return Rule.Length == 1 && (StepOfRule(Rule) &
                              (TLalrTablesIndex::kKeepValue | TLalrTablesIndex::kCopyTop |
                               TLalrTablesIndex::kCopySlot)) != 0;
}

using TGotosByState = std::vector<std::vector<std::pair<int32_t, int16_t>>>;  // code, target

// The gotos by state, each state's target followed past the states that
// only pass their value up without reading a lookahead: the goto of
// nonterminal X from state B to such a state, reducing by A: X, goes to
// where the goto of A from B goes. The loop would push that state and write
// the other over it at once, with the value left as it was; a state it
// passes over reads no lookahead, so none is ever the state of an error.
// Answers the gotos as the records give them when Skip is false.
inline TGotosByState GotosByState(const TParseTables& t, bool Skip) {
  TGotosByState byState(static_cast<size_t>(t.StateCount));
  for (int32_t s = 0; s < t.StateCount; ++s) {
    for (int32_t i = t.GotoLow[s]; i <= t.GotoHigh[s]; ++i) {
      const TParseGoto& g = t.Gotos[static_cast<size_t>(i)];
      if (g.Nonterminal >= 0) continue;
      byState[static_cast<size_t>(s)].emplace_back(g.Nonterminal, g.NextState);
    }
  }
  if (!Skip) return byState;
  const auto gotoOf = [&](int32_t State, int32_t Nonterminal) -> int32_t {
    for (const auto& [n, next] : byState[static_cast<size_t>(State)]) {
      if (n == Nonterminal) return next;  // the first record, as the index keeps
    }
    return -1;
  };
  TGotosByState skipped = byState;
  for (int32_t s = 0; s < t.StateCount; ++s) {
    for (auto& [nonterminal, next] : skipped[static_cast<size_t>(s)]) {
      // A chain of such states is as long as a chain of rules of one
      // symbol; the bound only keeps a faulty table from looping.
      for (int32_t step = 0; next >= 0 && step < t.StateCount; ++step) {
        const int32_t reduce = t.DefaultAction[static_cast<size_t>(next)];
        if (reduce >= 0) break;
        const TParseRule& rule = t.Rules[static_cast<size_t>(-reduce - 1)];
        if (!PassesUp(rule)) break;
        const int32_t to = gotoOf(s, rule.LhsSymbol);
        if (to < 0) break;
        next = static_cast<int16_t>(to);
      }
    }
  }
  return skipped;
}

// The state a shift from State to Target goes on to, past a Target that
// only passes the token's value up without reading a lookahead: most words
// and literals are shifted into a state that reduces them at once to a
// name or a literal. The state below is State, so the goto that reduction
// takes is known here (followed on as GotosByState does). The loop then
// pushes that state with the token's value, a reduction fewer, and the
// entry it asks the caches for is that state's.
inline int16_t ShiftTarget(const TParseTables& t, const TGotosByState& Gotos, int32_t State,
                    int16_t Target) {
  const int32_t reduce = t.DefaultAction[static_cast<size_t>(Target)];
  if (reduce >= 0) return Target;
  const TParseRule& rule = t.Rules[static_cast<size_t>(-reduce - 1)];
  if (!PassesUp(rule)) return Target;
  for (const auto& [nonterminal, next] : Gotos[static_cast<size_t>(State)]) {
    if (nonterminal == rule.LhsSymbol) return next >= 0 ? next : Target;
  }
  return Target;
}

// ShiftTarget for the shifts of shared action rows (Rows, the row of each
// state in RowOf), where every state that shares the row goes on to the
// same state: a row split for the others would make the tables larger than
// the fewer steps pay for.
inline void SkipShiftTargets(const TParseTables& t, const TGotosByState& Gotos,
                      const std::vector<int16_t>& RowOf, std::vector<TPackedRow>& Rows) {
  std::vector<std::vector<int32_t>> statesOf(Rows.size());
  for (int32_t s = 0; s < t.StateCount; ++s) {
    statesOf[static_cast<size_t>(RowOf[static_cast<size_t>(s)])].push_back(s);
  }
  for (size_t r = 0; r < Rows.size(); ++r) {
    for (auto& [column, action] : Rows[r]) {
      if (action <= 0) continue;
      int16_t to = -1;
      for (const int32_t s : statesOf[r]) {
        const int16_t target = ShiftTarget(t, Gotos, s, action);
        if (to >= 0 && target != to) {
          to = -1;
          break;
        }
        to = target;
      }
      if (to >= 0) action = to;
    }
  }
}

}  // namespace lalrindex

// The index of tables t, for a loop that passes over the states that only
// pass a value up (SkipPassUpStates) and takes a rule without an action as
// passing its last symbol's value up (PassTopUp). Throws std::length_error
// when the gotos do not fit the rule records' 16 bits.
inline void BuildLalrIndex(const TParseTables& t, bool SkipPassUpStates, bool PassTopUp,
                           TLalrIndexStore& d) {
  using namespace lalrindex;
  int32_t highestCode = 0, deepest = 0;
  for (const TParseAction& a : t.Actions) highestCode = std::max(highestCode, a.Symbol);
  for (const TParseGoto& g : t.Gotos) deepest = std::max(deepest, -g.Nonterminal);
  // A rule's left side is looked up after its reduction: its row exists.
  for (const TParseRule& r : t.Rules) deepest = std::max(deepest, -r.LhsSymbol);
  d.TerminalColumn.assign(static_cast<size_t>(highestCode) + 1, -1);
  for (const TParseAction& a : t.Actions) {
    if (a.Symbol < 0) continue;
    int16_t& column = d.TerminalColumn[static_cast<size_t>(a.Symbol)];
    if (column < 0) column = static_cast<int16_t>(d.TerminalColumns++);
  }
  for (int16_t& column : d.TerminalColumn) {
    if (column < 0) column = static_cast<int16_t>(d.TerminalColumns);
  }
  const auto states = static_cast<size_t>(t.StateCount);
  std::vector<TPackedRow> actions(states), gotos(static_cast<size_t>(deepest));
  const auto gotosByState = GotosByState(t, SkipPassUpStates);
  for (int32_t s = 0; s < t.StateCount; ++s) {
    for (int32_t i = t.ActionLow[s]; i <= t.ActionHigh[s]; ++i) {
      const TParseAction& a = t.Actions[static_cast<size_t>(i)];
      if (a.Symbol < 0) continue;
      actions[static_cast<size_t>(s)].emplace_back(
          d.TerminalColumn[static_cast<size_t>(a.Symbol)], a.Action);
    }
  }
  for (int32_t s = 0; s < t.StateCount; ++s) {
    for (const auto& [nonterminal, next] : gotosByState[static_cast<size_t>(s)]) {
      gotos[static_cast<size_t>(-nonterminal - 1)].emplace_back(s, next);
    }
  }
  // An action of INT16_MIN and a negative goto have always meant none.
  KeepFirstRecords(actions, d.TerminalColumns, [](int16_t a) { return a == INT16_MIN; });
  KeepFirstRecords(gotos, t.StateCount, [](int16_t next) { return next < 0; });
  std::vector<int16_t> actionRow;
  std::vector<TPackedRow> actionRows = ShareRows(std::move(actions), actionRow);
  if (SkipPassUpStates) SkipShiftTargets(t, gotosByState, actionRow, actionRows);
  // One column more than the map gives: the one of the codes no action takes.
  const std::vector<int32_t> actionBase = PackRows(actionRows, d.TerminalColumns + 1, d.Actions);
  // Each row's most frequent state (the lowest of equals) is its default,
  // in column 0 before the states'.
  std::vector<int32_t> times(static_cast<size_t>(t.StateCount), 0);
  for (TPackedRow& entries : gotos) {
    int16_t best = 0;
    for (const auto& [state, next] : entries) {
      const int32_t n = ++times[static_cast<size_t>(next)];
      const int32_t bestTimes = times[static_cast<size_t>(best)];
      if (n > bestTimes || (n == bestTimes && next < best)) best = next;
    }
    for (const auto& [state, next] : entries) times[static_cast<size_t>(next)] = 0;
    std::erase_if(entries, [best](const auto& entry) { return entry.second == best; });
    for (auto& [column, next] : entries) ++column;
    entries.insert(entries.begin(), {0, best});
  }
  const std::vector<int32_t> gotoBase = PackRows(gotos, t.StateCount + 1, d.Gotos);
  // The rule record holds a row's offset in 16 bits.
  if (d.Gotos.size() > UINT16_MAX) throw std::length_error("LALR goto table too large");
  d.Rules.reserve(t.Rules.size());
  for (const TParseRule& r : t.Rules) {
    const auto row = static_cast<size_t>(-r.LhsSymbol - 1);
    uint8_t step = PassTopUp ? StepPassingTopUp(r) : StepOfRule(r);
    if (PassesUp(r) && step != TLalrTablesIndex::kClearValue) step |= TLalrTablesIndex::kPassUp;
    if (r.ValueStep == TParseValueStep::ActionKeepsTop && r.Length == 1) {
      step = TLalrTablesIndex::kActionKeepsTop;
    }
    d.Rules.push_back(TLalrTablesIndex::RuleRecord(static_cast<uint32_t>(gotoBase[row]),
                                                   static_cast<uint32_t>(r.Length), step));
  }
  // The loop reaches them from the end by the reduction's action, -rule.
  std::reverse(d.Rules.begin(), d.Rules.end());
  d.Lead.resize(states);
  d.ActionBase.resize(states);
  for (size_t s = 0; s < states; ++s) {
    d.ActionBase[s] = actionBase[static_cast<size_t>(actionRow[s])];
    d.Lead[s] = t.DefaultAction[s] != 0 ? t.DefaultAction[s] : d.ActionBase[s];
  }
  // What follows each entry, now that every state's lead and every rule's
  // record is known; a free slot's Next is never read.
  for (TLalrTablesIndex::TEntry& e : d.Actions) {
    if (e.Check != -1) {
      e.Next = TLalrTablesIndex::NextOf(d.Lead.data(), d.Rules.data() + d.Rules.size(), e.Value);
    }
  }
  for (TLalrTablesIndex::TEntry& e : d.Gotos) {
    if (e.Check != -1) e.Next = static_cast<uint32_t>(d.Lead[static_cast<size_t>(e.Value)]);
  }
}


}  // namespace lz
