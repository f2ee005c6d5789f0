#include "parse/lzlalrparser.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/lztext.h"
#include "platform/worklease.h"

namespace lz {

// The actions and gotos of a table set, so that the parse loop reads each in
// one step; the tables keep their records for the error report. Each state
// holds a symbol at most once, and few of all symbols: a matrix by state and
// symbol would be mostly empty and far larger than the caches. Instead the
// states whose actions are alike share one row, and every row is laid into
// one array at an offset of its own (no two rows share one) where its
// entries fall on free slots, each entry carrying its row's offset to tell it
// from the entries of the rows laid over it. The action of a state and a
// token is then the entry at the row's offset plus the token's column (by a
// map from token codes), when its check is the row's offset. The gotos are
// laid out the same way with a row per nonterminal and a column per state,
// holding only the states that do not go to the row's default, which stands
// in a column of its own. With them, the first name of each token code of
// the dialect's name table, looked up by the code (an error report asks for
// every symbol of its state). Made once per table set, name table and way of
// taking the gotos and shared by every parser over them, found by their
// addresses.
//
// The loop goes from entry to entry: an entry that leads to a state holds
// what the loop reads of that state (its lead), and a reduction's entry the
// rule's record, so that neither is a load of its own on the loop's chain
// from one lookahead to the next.
struct TLalrTablesIndex {
  // Check, value and what follows side by side: a lookup reads one cache
  // line. States and rules are numbered in 16 bits (the generator sees to
  // it).
  struct alignas(8) TEntry {
    // The low 16 bits of the offset of the row whose entry it is; -1: a free
    // slot (no row lies at an offset with those bits).
    int16_t Check = -1;
    int16_t Value = 0;
    // A shift's or goto's target state's lead; a reduction's rule record.
    uint32_t Next = 0;
  };
  static int16_t CheckOf(size_t Offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(Offset));
  }
  // By token code; codes no action takes map to a column no row fills.
  std::vector<int16_t> TerminalColumn;
  int32_t TerminalColumns = 0;
  // What the loop reads of a state, by state: -rule when it reduces without
  // a lookahead (DefaultAction), else the offset of its actions.
  std::vector<int32_t> Lead;
  // The offset of each state's actions, those that reduce without a
  // lookahead too (FindAction).
  std::vector<int32_t> ActionBase;
  std::vector<TEntry> Actions;
  // A nonterminal mostly goes to one state whatever the state below it: a
  // goto row keeps that state as its default, in column 0, and lays out only
  // the states that go elsewhere, each in the column after its number, so
  // that the gotos take a few KB and stay in the cache (half the
  // nonterminals need no entry but the default).
  std::vector<TEntry> Gotos;
  // What a reduction reads, by rule - 1, in one record: its left side's goto
  // row's offset in the low 16 bits, the length in the next 8 and the step
  // on $$ the loop takes itself instead of calling the action (a good third
  // of the reductions only pass a value up) in the high 8.
  static constexpr uint32_t RuleRecord(uint32_t GotoBase, uint32_t Length, uint8_t Step) {
    return GotoBase | Length << 16 | static_cast<uint32_t>(Step) << 24;
  }
  static uint32_t GotoBaseOf(uint32_t Rule) { return Rule & 0xffff; }
  static uint32_t LengthOf(uint32_t Rule) { return (Rule >> 16) & 0xff; }
  static uint8_t StepOf(uint32_t Rule) { return static_cast<uint8_t>(Rule >> 24); }
  // What an action's entry leads to: a shift's target state's lead, a
  // reduction's rule record; nothing for the accept.
  static uint32_t NextOf(const int32_t* Leads, const uint32_t* Rules, int32_t Action) {
    if (Action > 0) return static_cast<uint32_t>(Leads[Action]);
    if (Action < 0) return Rules[-Action - 1];
    return 0;
  }
  // Steps: the action runs; none; $$ = the value on top; or, with the slot's
  // index in the low bits, one slot of $$ copied from the top or cleared.
  // kPassUp is added to the step of a rule of one symbol that leaves $$ as
  // the value on top whenever $$ was that value before (keep, copy of the
  // top or of one of its slots): two rules in five the queries reduce. Its
  // reduction pops the value and pushes it back, so the loop only writes the
  // new state over the old one.
  static constexpr uint8_t kCallAction = 0, kKeepValue = 0x08, kCopyTop = 0x10, kCopySlot = 0x20,
                           kClearSlot = 0x40, kPassUp = 0x80, kSlotMask = 0x07;
  // Every slot cleared: a slot step with the slot no value has.
  static constexpr uint8_t kClearValue = kClearSlot | kSlotMask;
  // The value record's slots by name, as a grammar's actions write them.
  static uint8_t SlotIndex(const char* Name);
  static uint8_t StepOf(const TParseRule& Rule);
  // StepOf where a rule without an action passes its last symbol's value up
  // whole, or gives nil when it has none.
  static uint8_t StepPassingTopUp(const TParseRule& Rule) {
    if (Rule.ValueStep != TParseValueStep::Keep) return StepOf(Rule);
    return Rule.Length > 0 ? kCopyTop : kClearValue;
  }
  std::vector<uint32_t> Rules;
  std::vector<int16_t> FirstName;  // by token code; -1: no name
};

uint8_t TLalrTablesIndex::SlotIndex(const char* Name) {
  struct TSlot {
    std::string_view Name;
    size_t Offset;
  };
  static constexpr TSlot kSlots[] = {
      {"name", offsetof(TLzYYSType, name)}, {"option", offsetof(TLzYYSType, option)},
      {"node", offsetof(TLzYYSType, node)}, {"type", offsetof(TLzYYSType, type)},
      {"list", offsetof(TLzYYSType, list)}, {"token", offsetof(TLzYYSType, token)},
  };
  static_assert(sizeof(TLzYYSType) == std::size(kSlots) * sizeof(void*));
  for (const TSlot& slot : kSlots) {
    if (Name != nullptr && slot.Name == Name) {
      return static_cast<uint8_t>(slot.Offset / sizeof(void*));
    }
  }
  return kSlotMask;
}

uint8_t TLalrTablesIndex::StepOf(const TParseRule& Rule) {
  switch (Rule.ValueStep) {
    case TParseValueStep::Keep:
      return kKeepValue;
    case TParseValueStep::CopyTop:
      return kCopyTop;
    case TParseValueStep::CopySlot:
    case TParseValueStep::ClearSlot: {
      const uint8_t slot = SlotIndex(Rule.Slot);
      if (slot == kSlotMask) return kCallAction;  // not a slot of ours: the action knows
      return static_cast<uint8_t>(
          (Rule.ValueStep == TParseValueStep::CopySlot ? kCopySlot : kClearSlot) | slot);
    }
    case TParseValueStep::Action:
      break;
  }
  return kCallAction;
}

namespace {

using TPackedRow = std::vector<std::pair<int32_t, int16_t>>;  // column, value; by column

// Rows gathered in record order become rows by column in which the first
// record of a column stands, as a search through the records finds it; then
// the records that answer nothing are dropped. A row is spread over a line of
// Width slots and read back in order, which costs less than sorting it.
template <class TNone>
void KeepFirstRecords(std::vector<TPackedRow>& Rows, int32_t Width, TNone None) {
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
std::vector<TPackedRow> ShareRows(std::vector<TPackedRow>&& ByState, std::vector<int16_t>& RowOf) {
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
std::vector<int32_t> PackRows(const std::vector<TPackedRow>& Rows, int32_t Width,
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
bool PassesUp(const TParseRule& Rule) {
  return Rule.Length == 1 && (TLalrTablesIndex::StepOf(Rule) &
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
TGotosByState GotosByState(const TParseTables& t, bool Skip) {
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
int16_t ShiftTarget(const TParseTables& t, const TGotosByState& Gotos, int32_t State,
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
void SkipShiftTargets(const TParseTables& t, const TGotosByState& Gotos,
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

void IndexTables(const TParseTables& t, bool SkipPassUpStates, bool PassTopUp,
                 TLalrTablesIndex& d) {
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
    uint8_t step = PassTopUp ? TLalrTablesIndex::StepPassingTopUp(r) : TLalrTablesIndex::StepOf(r);
    if (PassesUp(r) && step != TLalrTablesIndex::kClearValue) step |= TLalrTablesIndex::kPassUp;
    d.Rules.push_back(TLalrTablesIndex::RuleRecord(static_cast<uint32_t>(gotoBase[row]),
                                                   static_cast<uint32_t>(r.Length), step));
  }
  d.Lead.resize(states);
  d.ActionBase.resize(states);
  for (size_t s = 0; s < states; ++s) {
    d.ActionBase[s] = actionBase[static_cast<size_t>(actionRow[s])];
    d.Lead[s] = t.DefaultAction[s] != 0 ? t.DefaultAction[s] : d.ActionBase[s];
  }
  // What follows each entry, now that every state's lead and every rule's
  // record is known; a free slot's Next is never read.
  for (TLalrTablesIndex::TEntry& e : d.Actions) {
    if (e.Check != -1) e.Next = TLalrTablesIndex::NextOf(d.Lead.data(), d.Rules.data(), e.Value);
  }
  for (TLalrTablesIndex::TEntry& e : d.Gotos) {
    if (e.Check != -1) e.Next = static_cast<uint32_t>(d.Lead[static_cast<size_t>(e.Value)]);
  }
}

void IndexNames(std::span<const TRWord> names, TLalrTablesIndex& d) {
  int32_t highest = 0;
  for (const TRWord& w : names) highest = std::max<int32_t>(highest, w.Code);
  d.FirstName.assign(static_cast<size_t>(highest) + 1, -1);
  for (size_t i = names.size(); i-- > 0;) {
    d.FirstName[static_cast<size_t>(names[i].Code)] = static_cast<int16_t>(i);
  }
}

const TLalrTablesIndex& TablesIndex(const TParseTables& t, std::span<const TRWord> names,
                                    bool SkipPassUpStates, bool PassTopUp) {
  using TKey = std::tuple<const void*, const void*, bool, bool>;
  static std::mutex lock;
  static std::map<TKey, std::unique_ptr<TLalrTablesIndex>> made;
  const std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<TLalrTablesIndex>& slot =
      made[{t.Actions.data(), names.data(), SkipPassUpStates, PassTopUp}];
  if (slot) return *slot;
  auto d = std::make_unique<TLalrTablesIndex>();
  IndexTables(t, SkipPassUpStates, PassTopUp, *d);
  IndexNames(names, *d);
  slot = std::move(d);
  return *slot;
}

// The parse stacks, lent from parse to parse on a thread (TWorkLease): every
// statement of a script parses once with a parser of its own, and a parse
// that starts inside another (an action that parses) gets stacks of its own.
// The loop writes over what an earlier parse left.
struct TParseStacks {
  std::vector<int32_t> States = std::vector<int32_t>(64);
  std::vector<TLzYYSType> Values = std::vector<TLzYYSType>(64);
  // Stacks grown by a deep parse are not kept.
  bool Recycle() const { return States.size() <= 256; }
};
using TStacksLease = TWorkLease<TParseStacks>;

// Doubles the stacks; the loop's push limit for them. Out of the loop: a
// deep nesting is rare and the loop's variables keep their registers.
[[gnu::cold, gnu::noinline]] int32_t GrowStacks(TParseStacks& Stacks, int32_t MaxDepth) {
  Stacks.States.resize(Stacks.States.size() * 2);
  Stacks.Values.resize(Stacks.Values.size() * 2);
  return std::min(static_cast<int32_t>(Stacks.States.size()), MaxDepth + 1);
}

}  // namespace

TLzLalrParser::TLzLalrParser(const TParseTables& Tables, std::span<const TRWord> TokenNames,
                             const TLalrLoopRules& Rules, TLzComponent* AOwner)
    : TLzCustomParser(AOwner),
      FTables(Tables),
      FTokenNames(TokenNames),
      FRules(Rules),
      FPlain(Rules.Plain()) {
  // A loop that clears $$ before each reduction takes every reduction's
  // step: it may pass over no state.
  FIndex = &TablesIndex(Tables, TokenNames, !Rules.ClearNodeAndTokenBeforeAction,
                        Rules.RulesWithoutActionPassTopUp);
}

inline int32_t TLzLalrParser::NextCode(bool SkipTrivia, bool BindVariablesAsNames) {
  // The run's step first: a cursor is only ever taken on a list, and one
  // taken on another list than the one in hand (or on none) fails there.
  TSourceToken* token = FetchNextTokenInRun(SkipTrivia);
  if (token == nullptr) {
    if (SourceTokenList == nullptr) return 0;
    token = FetchNextToken(SkipTrivia);
    if (token == nullptr) return 0;
  }
  if (token->TokenCode == 0) return 0;
  if (BindVariablesAsNames && token->TokenCode == kTcBindVar) token->TokenCode = kTcIdentifier;
  yylval.token = token;
  return token->TokenCode;
}

int32_t TLzLalrParser::yylex(bool SkipTrivia) {
  return NextCode(SkipTrivia, FRules.BindVariablesAsNames);
}

bool TLzLalrParser::FindAction(int32_t State, int32_t Symbol, int32_t& Action) const {
  if (State < 0 || State >= FTables.StateCount || Symbol < 0 ||
      Symbol >= static_cast<int32_t>(FIndex->TerminalColumn.size())) {
    return false;
  }
  const auto base = static_cast<size_t>(FIndex->ActionBase[static_cast<size_t>(State)]);
  const TLalrTablesIndex::TEntry& e =
      FIndex->Actions[base +
                      static_cast<size_t>(FIndex->TerminalColumn[static_cast<size_t>(Symbol)])];
  if (e.Check != TLalrTablesIndex::CheckOf(base)) return false;
  Action = e.Value;
  if (Action > 0) {
    // A shift's entry may lead past the state the records shift to
    // (ShiftTarget): they say which it is.
    for (int32_t i = FTables.ActionLow[State]; i <= FTables.ActionHigh[State]; ++i) {
      if (FTables.Actions[static_cast<size_t>(i)].Symbol == Symbol) {
        Action = FTables.Actions[static_cast<size_t>(i)].Action;
        break;
      }
    }
  }
  return true;
}

bool TLzLalrParser::FindGoto(int32_t State, int32_t Nonterminal, int32_t& NextState) const {
  // The index answers its default for a state that has no goto: the records
  // say whether there is one.
  if (State < 0 || State >= FTables.StateCount || Nonterminal >= 0) return false;
  for (int32_t i = FTables.GotoLow[State]; i <= FTables.GotoHigh[State]; ++i) {
    const TParseGoto& g = FTables.Gotos[static_cast<size_t>(i)];
    if (g.Nonterminal != Nonterminal) continue;
    if (g.NextState < 0) return false;
    NextState = g.NextState;
    return true;
  }
  return false;
}

bool TLzLalrParser::GetTokenName(int32_t Code, WideString& Name) const {
  if (Code < 0 || Code >= static_cast<int32_t>(FIndex->FirstName.size())) return false;
  const int16_t i = FIndex->FirstName[static_cast<size_t>(Code)];
  if (i < 0) return false;
  Name = FTokenNames[static_cast<size_t>(i)].Word;
  return true;
}

bool TLzLalrParser::FirstTokenName(std::span<const TRWord> Names, int32_t Code, WideString& Name) {
  for (const TRWord& w : Names) {
    if (w.Code == Code) {
      Name = w.Word;
      return true;
    }
  }
  return false;
}

bool TLzLalrParser::GetSecondaryTokenName(int32_t /*Code*/, WideString& /*Name*/) { return false; }

WideString TLzLalrParser::ExpectedTokensText(int32_t State, int32_t /*Lookahead*/) {
  // Most statements of a script in another dialect end in a syntax error:
  // the names go straight into the text, upper case, each with a blank.
  WideString text;
  text.reserve(256);
  int32_t count = 0;
  bool more = false;
  const auto append = [&](WideStringView name) {
    const size_t at = text.size();
    text += name;
    for (size_t k = at; k < text.size(); ++k) text[k] = WideCharUpper(text[k]);
    text += u' ';
    ++count;
  };
  int32_t action = 0;
  if (FindAction(State, ';', action) && action < 0) append(u";");
  if (State >= 0 && State < FTables.StateCount) {
    WideString name;
    for (int32_t i = FTables.ActionLow[State]; i <= FTables.ActionHigh[State]; ++i) {
      if (!GetTokenName(FTables.Actions[i].Symbol, name)) continue;
      if (count >= kMaxExpectedNames) {
        more = true;
        break;
      }
      append(name);
    }
    for (int32_t i = FTables.ActionLow[State];
         i <= FTables.ActionHigh[State] && count < kMaxExpectedNames; ++i) {
      WideString secondary;
      if (GetSecondaryTokenName(FTables.Actions[i].Symbol, secondary)) append(secondary);
    }
  }
  if (count == 0) return u"Unknown";
  if (more && FRules.MarkLeftOutNames) text += u"...";
  return text;
}

void TLzLalrParser::ReportSyntaxError(int32_t State, int32_t Lookahead,
                                      const WideString* Expected) {
  if (!OnError) return;
  const WideStringView text = Lookahead == 0            ? WideStringView(u"end of input")
                              : CurrentToken != nullptr ? CurrentToken->GetTokenText()
                                                        : WideStringView();
  const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
  const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
  OnError(kSyntaxErrorExpected,
          Expected != nullptr ? *Expected : ExpectedTokensText(State, Lookahead), text, line,
          column);
}

int32_t TLzLalrParser::Fail(WideStringView Message) {
  yyerror(Message);
  if (OnError) {
    const WideStringView text =
        CurrentToken != nullptr ? CurrentToken->GetTokenText() : WideStringView();
    const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
    const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
    OnError(kSyntaxErrorAbort, Message, text, line, column);
  }
  return 1;
}

bool TLzLalrParser::ActionEndsParse(uint8_t Flag, int32_t& Result) {
  switch (Flag) {
    case 1:
      Result = 0;
      return true;
    case 2:
    case 3:
      Result = 1;
      return true;
    default:
      return false;
  }
}

bool TLzLalrParser::RecoverAtErrorToken(TRecoveryPoint& At) {
  for (; At.Top > 0; --At.Top) {
    int32_t action = 0;
    if (FindAction(At.States[At.Top], kTcError, action) && action > 0) {
      At.State = action;
      Lookahead = -1;  // the token in error is dropped
      return true;
    }
  }
  return false;
}

TSourceToken* TLzLalrParser::EndToken() {
  TSourceTokenList* list = SourceTokenList;
  const int32_t count = list->Count();
  if (!list->OwnsTokens()) {
    // A statement's tokens are a range of the script's, which costs nothing
    // per token as long as nothing is added to it: the end stands one past
    // the list instead of joining it. The end is never shifted, so no node
    // keeps it beyond the parse.
    if (!FEndToken) FEndToken = std::make_unique<TSourceToken>(nullptr);
    TSourceToken* end = FEndToken.get();
    InitToken(end, u"", ttUnknown, 0, 0, -1, -1);
    end->OwnerList = list;
    end->TokenCode = 0;
    end->PosInList = count;
    TokenIndex = count + 1;
    return end;
  }
  if (FRules.OneEndTokenPerList && count > 0) {
    TSourceToken* last = list->GetToken(count - 1);
    if (last->TokenCode == 0) return last;  // appended by an earlier parse
  }
  // A list that owns its tokens makes and frees this one too; else the
  // statement (or the parser) does.
  TSourceToken* end = list->OwnsTokens() ? list->NewToken() : new TSourceToken(PartOwner());
  InitToken(end, u"", ttUnknown, 0, 0, -1, -1);
  end->OwnerList = list;
  end->TokenCode = 0;
  end->PosInList = list->Add(end);
  TokenIndex = list->Count();
  return end;
}

bool TLalrLoopRules::Plain() const {
  return SkipSqlPlusCommands && (StopCode < 0 || StopCodeEffect == TStopCodeEffect::Abort) &&
         !BindVariablesAsNames && !RecoverWithErrorToken && !RecordLastShifted &&
         !ClearNodeAndTokenBeforeAction && !CloseStatementsBeforeLookahead && !RecoverAsYacc;
}

int32_t TLzLalrParser::yyparse() {
  if (TLzCustomParser::yyparse() < 0) return FRules.NothingToParseResult;
  ErrorMessage.clear();
  ErrorFlag = 0;
  StmtStartIndex = 0;
  FirstSkippedToken = nullptr;
  // A word of an earlier parse is not one this parse typed.
  LastShiftTypedKeyword = nullptr;
  return FPlain ? Loop<true>() : Loop<false>();
}

namespace {

// The actions as the loop reads them, their arrays taken once.
struct TActionView {
  explicit TActionView(const TLalrTablesIndex& Index)
      : Columns(Index.TerminalColumn.data()),
        Codes(Index.TerminalColumn.size()),
        Entries(Index.Actions.data()),
        NoColumn(static_cast<size_t>(Index.TerminalColumns)) {}
  const int16_t* Columns;
  size_t Codes;
  const TLalrTablesIndex::TEntry* Entries;
  // The column no row fills, of the codes no action takes.
  size_t NoColumn;
  // The entries of Symbol's column, by the offset of a state's actions; a
  // code beyond the map has none.
  const TLalrTablesIndex::TEntry* ColumnOf(int32_t Symbol) const {
    return Entries + (static_cast<size_t>(Symbol) < Codes
                          ? static_cast<size_t>(Columns[static_cast<size_t>(Symbol)])
                          : NoColumn);
  }
};

// FindAction in the loop, by the state's lead (the offset of its actions),
// which is always one of the tables', and the lookahead's column, taken
// once per token read: a token is looked up in two states on average.
inline bool ActionIn(const TLalrTablesIndex::TEntry* Column, int32_t Lead,
                     TLalrTablesIndex::TEntry& Entry) {
  const TLalrTablesIndex::TEntry e = Column[static_cast<size_t>(Lead)];
  if (e.Check != TLalrTablesIndex::CheckOf(static_cast<size_t>(Lead))) return false;
  Entry = e;
  return true;
}

// A value copied a word at a time. The loop copies values that were just
// written a slot at a time ($$'s by an action): a wider read of a freshly
// written slot and its neighbour cannot be served from the pending writes
// and waits for them to reach the cache, on the loop's path at every push.
// The empty asm keeps the compiler from joining the word copies into wide
// ones again.
inline void CopyValue(TLzYYSType& To, const TLzYYSType& From) {
  static_assert(sizeof(TLzYYSType) == 6 * sizeof(void*), "a slot left out");
  TLz_Attr* name = From.name;
  TLz_Node* option = From.option;
  TLz_Node* node = From.node;
  TLz_Node* type = From.type;
  TLz_List* list = From.list;
  TSourceToken* token = From.token;
  asm("" : "+r"(name), "+r"(option), "+r"(node), "+r"(type), "+r"(list), "+r"(token));
  To.name = name;
  To.option = option;
  To.node = node;
  To.type = type;
  To.list = list;
  To.token = token;
}

// A shifted token's value, into two places. The read writes yylval's token
// slot alone, and the loop clears the others at its start: they are written
// nil rather than read back at every shift.
inline void PushTokenValue(TLzYYSType& To, TLzYYSType& AlsoTo, TSourceToken* Token) {
  To = TLzYYSType{};
  To.token = Token;
  AlsoTo = TLzYYSType{};
  AlsoTo.token = Token;
}

// The step a rule's action would take on $$, taken by the loop; Top is the
// value of the rule's last symbol.
inline void TakeValueStep(uint8_t Step, TLzYYSType& Value, const TLzYYSType& Top) {
  if ((Step & TLalrTablesIndex::kCopyTop) != 0) {
    CopyValue(Value, Top);
    return;
  }
  if ((Step & (TLalrTablesIndex::kCopySlot | TLalrTablesIndex::kClearSlot)) == 0) return;
  if ((Step & TLalrTablesIndex::kSlotMask) == TLalrTablesIndex::kSlotMask) {
    Value = TLzYYSType{};
    return;
  }
  const size_t at = (Step & TLalrTablesIndex::kSlotMask) * sizeof(void*);
  auto* slot = reinterpret_cast<unsigned char*>(&Value) + at;
  if ((Step & TLalrTablesIndex::kCopySlot) != 0) {
    std::memcpy(slot, reinterpret_cast<const unsigned char*>(&Top) + at, sizeof(void*));
  } else {
    std::memset(slot, 0, sizeof(void*));
  }
}

}  // namespace

// What the loop keeps for a syntax error: the point the last shift or
// reduction is undone to, the hook's count and the token it changed, the
// state of error recovery.
struct TLzLalrParser::TErrorTrail {
  TLastAction LastAction = TLastAction::None;
  // With error recovery a run of syntax errors is reported once: until the
  // next shift of a token, no further report.
  bool ReportErrors = true;
  // Error productions that go on at the end of the input without ending the
  // parse would recover there for ever: the second time, the parse fails.
  bool RecoveredAtEnd = false;
  int32_t HookCount = 0;
  // Before the first shift an undo returns to the start.
  int32_t SavedState = 0;
  int32_t SavedTop = 1;
  TLzYYSType SavedValue;
  // Where SavedValue still stands on the value stack instead, -1 when it
  // is in SavedValue: a shift from a state whose push left $$ as the value
  // on top finds it there, and it stays until a push over that entry, which
  // copies it first. Most shifts are followed by no push there.
  int32_t SavedAt = -1;
  // The token the hook changed for a retry, as it was: when the retry fails
  // on it again before anything is shifted, it gets back what it was, so
  // that a keyword the grammar could not take either way stays a keyword.
  TSourceToken* RetriedToken = nullptr;
  int32_t RetriedCode = 0;
  int32_t RetriedSaved = 0;
  TTokenType RetriedType = ttUnknown;
  // The first of the last run of keywords the hook gave the grammar as
  // names, one right after the other: where the parse would have failed
  // without them, the state it failed in and the word as it was. A parse
  // that fails on the token right after the run was not helped by them,
  // only carried one word further: the error stands at the first keyword.
  struct TKeywordRetry {
    TSourceToken* Token = nullptr;
    int32_t State = 0;
    int32_t Code = 0;
    int32_t Saved = 0;
    TTokenType Type = ttUnknown;
  } FirstRetry;
  // The index of the run's last keyword in the token list.
  int32_t RetryRunEnd = -1;
};

struct TLzLalrParser::TErrorStep {
  enum TNext : uint8_t {
    GoOn,    // in State with Top, reading the lookahead when it was dropped
    Push,    // State and $$ pushed at Top + 1
    Take,    // Action taken on the lookahead
    Finish,  // the parse ends with Action
  };
  int32_t State;
  int32_t Top;
  int32_t Action;
  TNext Next;
};

bool TLzLalrParser::OnlyTriviaBetween(int32_t From, int32_t To) const {
  if (From < 0 || To > SourceTokenList->Count()) return false;
  for (int32_t i = From + 1; i < To; ++i) {
    const int32_t code = SourceTokenList->GetToken(i)->TokenCode;
    if (code != kTcBlockComment && code != kTcLineComment && code != kTcWhiteSpace &&
        code != kTcLineBreak && !(code == kTcSqlPlusCommand && FRules.SkipSqlPlusCommands)) {
      return false;
    }
  }
  return true;
}

void TLzLalrParser::NoteKeywordRetry(int32_t State, TErrorTrail& Trail) {
  TSourceToken* token = Trail.RetriedToken;
  // The hook read the lookahead again as another word: a keyword retry.
  if (token->TokenCode == Trail.RetriedCode) return;
  const int32_t at = TokenIndex - 1;
  if (at < 0 || at >= SourceTokenList->Count() || SourceTokenList->GetToken(at) != token) return;
  if (Trail.FirstRetry.Token == nullptr || !OnlyTriviaBetween(Trail.RetryRunEnd, at)) {
    Trail.FirstRetry = {token, State, Trail.RetriedCode, Trail.RetriedSaved, Trail.RetriedType};
  }
  Trail.RetryRunEnd = at;
}

bool TLzLalrParser::ReportAtFirstRetry(TErrorTrail& Trail) {
  TErrorTrail::TKeywordRetry& first = Trail.FirstRetry;
  if (first.Token == nullptr) return false;
  // The token in error is the lookahead just read, or the end of the input,
  // which stands one past the list's last token.
  const int32_t at = TokenIndex - 1;
  const bool inList = at >= 0 && at < SourceTokenList->Count() &&
                      SourceTokenList->GetToken(at) == yylval.token;
  const bool atEnd = Lookahead == 0 && at >= SourceTokenList->Count() - 1;
  if (!(inList || atEnd)) return false;
  // Right after the run; or its last keyword, which failed as a name too,
  // when a keyword before it was read as a name as well.
  const bool next = at > Trail.RetryRunEnd &&
                    OnlyTriviaBetween(Trail.RetryRunEnd, std::min(at, SourceTokenList->Count()));
  const bool lastOfRun = at == Trail.RetryRunEnd && first.Token != yylval.token;
  if (!next && !lastOfRun) return false;
  // The keyword was no name after all: it is the keyword it was.
  TSourceToken* token = first.Token;
  token->TokenCode = first.Code;
  token->SetSavedTokenCode(first.Saved);
  token->TokenType = first.Type;
  CurrentToken = token;
  first.Token = nullptr;
  ReportSyntaxError(first.State, first.Code);
  return true;
}

TLzLalrParser::TErrorStep TLzLalrParser::SyntaxError(int32_t State, int32_t Top,
                                                     int32_t* States, TLzYYSType* Values,
                                                     TErrorTrail& Trail) {
  // The undo and the recovery below read and rewrite the stacks: the saved
  // value is taken off them first.
  if (Trail.SavedAt >= 0) {
    Trail.SavedValue = Values[Trail.SavedAt];
    Trail.SavedAt = -1;
  }
  uint8_t retry = 0;
  int32_t stepBack = 0;
  uint8_t backToPrevState = 0;
  // The expected tokens depend on the state alone: the report below reuses
  // what the hook was given.
  WideString expected;
  bool haveExpected = false;
  const bool hookAllowed =
      FRules.OfferTokenErrorHook &&
      !(Lookahead == FRules.StopCode &&
        FRules.StopCodeEffect == TStopCodeEffect::SyntaxErrorWithoutHook);
  if (hookAllowed && OnParserTokenError && Trail.HookCount < 1) {
    PushedBackToken = nullptr;
    ++Trail.HookCount;
    expected = ExpectedTokensText(State, Lookahead);
    haveExpected = true;
    if (TSourceToken* token = yylval.token) {
      Trail.RetriedToken = token;
      Trail.RetriedCode = token->TokenCode;
      Trail.RetriedSaved = token->SavedTokenCode();
      Trail.RetriedType = token->TokenType;
    }
    try {
      OnParserTokenError(this, yylval.token, Vendor, expected, retry, stepBack, backToPrevState);
    } catch (...) {
      retry = 0;
    }
  }
  // Something to read again: tokens after the error, or those the hook
  // steps back over, which the end of the input has before it.
  const bool tokensLeft = TokenIndex - std::max(stepBack, 0) < SourceTokenList->Count();
  if (retry == 1 && (PushedBackToken != nullptr || Lookahead != 0 || tokensLeft)) {
    if (Trail.RetriedToken != nullptr && backToPrevState == 0 && PushedBackToken == nullptr) {
      NoteKeywordRetry(State, Trail);
    }
    TokenIndex = std::clamp(TokenIndex - stepBack, 0, SourceTokenList->Count());
    Lookahead = -1;
    if (backToPrevState != 0 && Trail.LastAction == TLastAction::Reduce) {
      yyval = Trail.SavedValue;
      Trail.LastAction = TLastAction::None;
      return {Trail.SavedState, Trail.SavedTop - 1, 0, TErrorStep::Push};
    }
    if (backToPrevState != 0 && Trail.LastAction == TLastAction::Shift) {
      State = Trail.SavedState;
      --Top;
    }
    if (backToPrevState != 0) Trail.LastAction = TLastAction::None;
    return {State, Top, 0, TErrorStep::GoOn};
  }
  if (Trail.RetriedToken != nullptr && Trail.RetriedToken == yylval.token) {
    Trail.RetriedToken->TokenCode = Trail.RetriedCode;
    Trail.RetriedToken->SetSavedTokenCode(Trail.RetriedSaved);
    Trail.RetriedToken->TokenType = Trail.RetriedType;
    Lookahead = Trail.RetriedCode;
  }
  if (FRules.RecoverAsYacc) return YaccRecovery(State, Top, States, Values, Trail);
  int32_t onSemicolon = 0;
  if (FRules.ReduceOnSemicolonBeforeRecovery && FindAction(State, ';', onSemicolon) &&
      onSemicolon < 0) {
    return {State, Top, onSemicolon, TErrorStep::Take};  // the lookahead is tried again after it
  }
  if (Trail.ReportErrors && !ReportAtFirstRetry(Trail)) {
    ReportSyntaxError(State, Lookahead, haveExpected ? &expected : nullptr);
  }
  if (FPlain || !FRules.RecoverWithErrorToken || (Trail.RecoveredAtEnd && Lookahead == 0)) {
    return {State, Top, 1, TErrorStep::Finish};
  }
  Trail.ReportErrors = false;
  Trail.RecoveredAtEnd = Lookahead == 0;
  TRecoveryPoint at{States, Values, Top, State};
  if (!RecoverAtErrorToken(at)) return {State, Top, at.FailResult, TErrorStep::Finish};
  // The error token's value is what $$ holds.
  Trail.LastAction = TLastAction::None;
  return {at.State, at.Top, 0, at.Push ? TErrorStep::Push : TErrorStep::GoOn};
}

TLzLalrParser::TErrorStep TLzLalrParser::YaccRecovery(int32_t State, int32_t Top,
                                                      int32_t* States, TLzYYSType* Values,
                                                      TErrorTrail& Trail) {
  if (ErrorFlag < 3) {
    ErrorFlag = 3;
    TRecoveryPoint at{States, Values, Top, State};
    if (!RecoverAtErrorToken(at)) return {State, Top, at.FailResult, TErrorStep::Finish};
    Trail.LastAction = TLastAction::None;
    return {at.State, at.Top, 0, at.Push ? TErrorStep::Push : TErrorStep::GoOn};
  }
  // Fewer than three tokens shifted since the last error: this token is
  // dropped rather than taken as a new error of its own.
  if (Lookahead == 0) return {State, Top, RecoveryReachedEnd(), TErrorStep::Finish};
  if (yylval.token != nullptr) yylval.token->TokenStatus = kTokenDroppedByRecovery;
  LastTokenIndex = TokenIndex - 1;
  Lookahead = -1;
  return {State, Top, 0, TErrorStep::GoOn};
}

template <bool kPlain>
[[gnu::hot]] int32_t TLzLalrParser::Loop() {
  const TLalrTablesIndex& index = *FIndex;
  // The rules read per token, folded away in the plain loop.
  const bool skipSqlPlus = kPlain || FRules.SkipSqlPlusCommands;
  const bool bindAsNames = !kPlain && FRules.BindVariablesAsNames;
  const bool closeStatements = !kPlain && FRules.CloseStatementsBeforeLookahead;
  const bool recordLastShifted = !kPlain && FRules.RecordLastShifted;
  const bool typeShiftedKeywords = FRules.TypeShiftedKeywords;
  const bool clearValue = !kPlain && FRules.ClearNodeAndTokenBeforeAction;
  const bool yaccRecovery = !kPlain && FRules.RecoverAsYacc;
  // A stop code read that does not end the parse is a syntax error.
  const bool stopCodeIsError = !kPlain && FRules.StopCodeEffect != TStopCodeEffect::Abort;

  // The tables as plain arrays: the loop reads them at every step.
  const TActionView actionView(index);
  const int32_t* const leads = index.Lead.data();
  const uint32_t* const rules = index.Rules.data();
  const TLalrTablesIndex::TEntry* const gotos = index.Gotos.data();

  // The stacks, used from index 1 and grown with the nesting; the actions
  // reach the values through yyvs, which must not outlive them.
  TStacksLease lease;
  // Their entries, taken again whenever they grow.
  int32_t* stateStack = (*lease).States.data();
  TLzYYSType* valueStack = (*lease).Values.data();
  // A push at or beyond this either overflows or grows the stacks: one test
  // per push for both.
  int32_t pushLimit =
      std::min(static_cast<int32_t>((*lease).States.size()), kMaxStackDepth + 1);
  struct TValueStackGuard {
    TLzYYSType*& Stack;
    ~TValueStackGuard() { Stack = nullptr; }
  } guard{yyvs};
  int32_t state = 0;
  int32_t lead = leads[0];
  // The entries of the lookahead's column, while there is a lookahead.
  const TLalrTablesIndex::TEntry* column = actionView.Entries + actionView.NoColumn;
  int32_t sp = 0;
  Lookahead = -1;
  yyval = TLzYYSType{};
  yylval = TLzYYSType{};
  TErrorTrail trail;

  // kPassUp while the value on top of the stack is yyval, as every push
  // leaves it; 0 after a step that may have parted them (the hook's retry or
  // undo, a recovery without a push), or when yyval is cleared before each
  // reduction: then a reduction of a rule that passes its value up takes
  // the full step.
  const uint8_t passUp = clearValue ? 0 : TLalrTablesIndex::kPassUp;
  uint8_t topIsValue = passUp;

  // Reads the next token the grammar sees into Lookahead and yylval; false
  // on the stop code that ends the parse.
  const auto readLookahead = [&]() -> bool {
    int32_t code = 0;
    do {
      code = NextCode(true, bindAsNames);
    } while (code == kTcBlockComment || code == kTcLineComment || code == kTcWhiteSpace ||
             code == kTcLineBreak || (code == kTcSqlPlusCommand && skipSqlPlus));
    if (code <= 0) [[unlikely]] {
      code = 0;
      yylval.token = EndToken();
    }
    Lookahead = code;
    CurrentToken = yylval.token;
    // Read from the rules here rather than held through the loop: the
    // loop's own variables keep their registers.
    return Lookahead != FRules.StopCode || stopCodeIsError;
  };

  // Each turn of the outer loop pushes the state and yyval; the inner loop
  // takes the steps up to the next push after a reduction that writes a
  // value. A shift pushes the token's value itself, read once for the stack
  // and yyval; a reduction that passes its value up only changes the state
  // on top. Both go on in the inner loop.
  while (true) {
    ++sp;
    if (sp >= pushLimit) [[unlikely]] {
      if (sp > kMaxStackDepth) return StackOverflow();
      pushLimit = GrowStacks(*lease, kMaxStackDepth);
      stateStack = (*lease).States.data();
      valueStack = (*lease).Values.data();
    }
    if (sp == trail.SavedAt) {
      CopyValue(trail.SavedValue, valueStack[sp]);
      trail.SavedAt = -1;
    }
    stateStack[sp] = state;
    CopyValue(valueStack[sp], yyval);
    topIsValue = passUp;

    while (true) {
      // A reduction without a lookahead while negative; else a shift, a
      // reduction or the accept by the lookahead's entry, whose Next is then
      // the shift's target state's lead or the reduction's rule record.
      int32_t action = lead;
      uint32_t next = 0;
      if (lead >= 0) {
        if (Lookahead < 0) {
          if (!readLookahead()) return Fail(u"yyparse aborted");
          column = actionView.ColumnOf(Lookahead);
        }
        int32_t onSemicolon = 0;
        TLalrTablesIndex::TEntry entry;
        if (closeStatements && ClosesStatementBefore(Lookahead) &&
            FindAction(state, ';', onSemicolon) && onSemicolon < 0) {
          action = onSemicolon;  // the lookahead stays for the next state
          next = TLalrTablesIndex::NextOf(leads, rules, action);
        } else if (!(stopCodeIsError && Lookahead == FRules.StopCode) &&
                   ActionIn(column, lead, entry)) [[likely]] {
          action = entry.Value;
          next = entry.Next;
        } else {
          // A syntax error. What follows may leave yyval and the value on
          // top apart.
          topIsValue = 0;
          const TErrorStep step = SyntaxError(state, sp, stateStack, valueStack, trail);
          // The hook's retry may give the lookahead back changed.
          if (Lookahead >= 0) column = actionView.ColumnOf(Lookahead);
          state = step.State;
          sp = step.Top;
          if (step.Next == TErrorStep::Finish) return step.Action;
          lead = leads[state];
          if (step.Next == TErrorStep::Push) break;
          if (step.Next == TErrorStep::GoOn) continue;
          action = step.Action;
          next = TLalrTablesIndex::NextOf(leads, rules, action);
        }
        if (action == 0) return 0;  // accepted
        if (action > 0) {
          trail.SavedState = state;
          trail.LastAction = TLastAction::Shift;
          trail.SavedTop = sp;
          if (topIsValue != 0) {
            trail.SavedAt = sp;
          } else {
            CopyValue(trail.SavedValue, yyval);
            trail.SavedAt = -1;
          }
          state = action;
          lead = static_cast<int32_t>(next);
          // Nearly every shifted word is a name or a reserved word: the
          // test reads the token just read, and the lookahead's code, which
          // is the token's, from it too.
          if (TSourceToken* const token = yylval.token;
              typeShiftedKeywords && token->TokenType == ttIdentifier &&
              token->TokenCode != kTcIdentifier && Lookahead != kTcError) [[unlikely]] {
            token->TokenType = ttKeyword;
            LastShiftTypedKeyword = token;
          }
          if (yaccRecovery && ErrorFlag > 0 && Lookahead != kTcError) {
            StmtStartIndex = TokenIndex - 1;
            --ErrorFlag;
          }
          Lookahead = -1;
          if constexpr (!kPlain) {
            trail.ReportErrors = true;
            trail.RecoveredAtEnd = false;
          }
          if (recordLastShifted) LastTokenIndex = TokenIndex - 1;
          // The hook is offered once until a shift, and only the hook sets
          // the retried token: with no count there is none to forget.
          if (trail.HookCount > 0) {
            --trail.HookCount;
            trail.RetriedToken = nullptr;
          }
          ++sp;
          if (sp >= pushLimit) [[unlikely]] {
            if (sp > kMaxStackDepth) return StackOverflow();
            pushLimit = GrowStacks(*lease, kMaxStackDepth);
            stateStack = (*lease).States.data();
            valueStack = (*lease).Values.data();
          }
          // What the shift drops: a read that ever fills another slot must
          // copy yylval whole again.
          assert(yylval.name == nullptr && yylval.option == nullptr && yylval.node == nullptr &&
                 yylval.type == nullptr && yylval.list == nullptr);
          TSourceToken* const shifted = yylval.token;
          // A state that reads a lookahead reads it now, before the push,
          // and asks for its entry while the push is written: the entries of
          // a state are spread over a table too big for the cache, and a
          // lookup right after the read would wait for memory at nearly
          // every token.
          if (lead >= 0) {
            if (!readLookahead()) return Fail(u"yyparse aborted");
            column = actionView.ColumnOf(Lookahead);
            __builtin_prefetch(column + lead);
          }
          stateStack[sp] = state;
          PushTokenValue(yyval, valueStack[sp], shifted);
          topIsValue = passUp;
          continue;
        }
      } else {
        next = TLalrTablesIndex::NextOf(leads, rules, action);
      }

      const int32_t rule = -action;
      const uint8_t ruleStep = TLalrTablesIndex::StepOf(next);
      trail.LastAction = TLastAction::Reduce;
      // The goto of a reduction's own nonterminal from a state of the stack,
      // or the row's default in its column 0: the grammar's tables guarantee
      // both are in range. A branch, not a select: the default, the more
      // frequent, then goes on without waiting for the state's own entry.
      const auto goTo = [&](int32_t Below) {
        const uint32_t base = TLalrTablesIndex::GotoBaseOf(next);
        const TLalrTablesIndex::TEntry& to = gotos[base + 1 + static_cast<size_t>(Below)];
        if (__builtin_expect(to.Check != TLalrTablesIndex::CheckOf(base), 1)) {
          state = gotos[base].Value;
          lead = static_cast<int32_t>(gotos[base].Next);
        } else {
          state = to.Value;
          lead = static_cast<int32_t>(to.Next);
        }
      };
      if ((ruleStep & topIsValue) != 0) {
        // Its value stays where it is: only the state on top changes.
        goTo(stateStack[sp - 1]);
        stateStack[sp] = state;
        continue;
      }
      if (clearValue) {
        yyval.node = nullptr;
        yyval.token = nullptr;
      }
      if (ruleStep == TLalrTablesIndex::kCallAction) {
        ActionFlag = 0;
        yyvs = valueStack;
        yysp = sp;
        RuleAction(rule);
        sp -= static_cast<int32_t>(TLalrTablesIndex::LengthOf(next));
        goTo(stateStack[sp]);
        if (ActionFlag != 0) {
          int32_t result = 0;
          if (ActionEndsParse(ActionFlag, result)) return result;
        }
        break;  // push
      }
      TakeValueStep(ruleStep, yyval, valueStack[sp]);
      sp -= static_cast<int32_t>(TLalrTablesIndex::LengthOf(next));
      goTo(stateStack[sp]);
      break;  // push
    }
  }
}

void TLzLalrParser::CollectRawTokens(TSourceTokenList* Into, const TRawTokenRules& Rules) {
  int32_t depth = 0;
  while (yylex(!Rules.TakeTrivia) != 0) {
    TSourceToken* token = yylval.token;
    if (token->TokenType == ttLeftParen) ++depth;
    if (token->TokenType == ttRightParen) --depth;
    const bool semicolon = token->TokenType == ttSemicolon;
    if ((depth < 0 && Rules.CloseParenEnds) || (semicolon && !Rules.TakeSemicolon)) {
      // The token that ends the clause is the grammar's.
      TokenIndex = TokenIndex - 1;
      LastTokenIndex = TokenIndex - 1;
      return;
    }
    Into->Add(token);
    if (semicolon) return;
  }
}

}  // namespace lz
