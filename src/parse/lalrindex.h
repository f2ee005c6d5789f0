// The index of a table set, in which the parse loop reads each action and
// goto in one step; the tables keep their records for the error report. Each
// state holds a symbol at most once, and few of all symbols: a matrix by
// state and symbol would be mostly empty and far larger than the caches.
// Instead the states whose actions are alike share one row, and every row is
// laid into one array at an offset of its own (no two rows share one) where
// its entries fall on free slots, each entry carrying its row's offset to
// tell it from the entries of the rows laid over it. The action of a state
// and a token is then the entry at the row's offset plus the token's column
// (by a map from token codes), when its check is the row's offset. The gotos
// are laid out the same way with a row per nonterminal and a column per
// state, holding only the states that do not go to the row's default, which
// stands in a column of its own.
//
// The loop goes from entry to entry: an entry that leads to a state holds
// what the loop reads of that state (its lead), and a reduction's entry the
// rule's record, so that neither is a load of its own on the loop's chain
// from one lookahead to the next.
//
// The parser generator writes the index of its tables beside them, for the
// way of taking the gotos its grammar's parser has (so that no process
// builds it); a parser over tables without one, or that takes the gotos
// another way, builds it once per process (lalrindexbuild.h). Standard
// library only: the generator builds it too.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lz {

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
  static constexpr int16_t CheckOf(size_t Offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(Offset));
  }
  // By token code; codes no action takes map to a column no row fills.
  std::span<const int16_t> TerminalColumn;
  int32_t TerminalColumns = 0;
  // What the loop reads of a state, by state: -rule when it reduces without
  // a lookahead (DefaultAction), else the offset of its actions.
  std::span<const int32_t> Lead;
  // The offset of each state's actions, those that reduce without a
  // lookahead too (FindAction).
  std::span<const int32_t> ActionBase;
  std::span<const TEntry> Actions;
  // A nonterminal mostly goes to one state whatever the state below it: a
  // goto row keeps that state as its default, in column 0, and lays out only
  // the states that go elsewhere, each in the column after its number, so
  // that the gotos take a few KB and stay in the cache (half the
  // nonterminals need no entry but the default).
  std::span<const TEntry> Gotos;
  // What a reduction reads, by rule from the last (entry size - r is rule
  // r's), in one record: its left side's goto row's offset in the low 16
  // bits, the length in the next 8 and the step on $$ the loop takes itself
  // instead of calling the action (a good third of the reductions only pass
  // a value up) in the high 8. From the last, so that the loop reaches a
  // record from the end by the reduction's action (-r) as it stands.
  std::span<const uint32_t> Rules;

  static constexpr uint32_t RuleRecord(uint32_t GotoBase, uint32_t Length, uint8_t Step) {
    return GotoBase | Length << 16 | static_cast<uint32_t>(Step) << 24;
  }
  static constexpr uint32_t GotoBaseOf(uint32_t Rule) { return Rule & 0xffff; }
  static constexpr uint32_t LengthOf(uint32_t Rule) { return (Rule >> 16) & 0xff; }
  static constexpr uint8_t StepOf(uint32_t Rule) { return static_cast<uint8_t>(Rule >> 24); }
  // What an action's entry leads to: a shift's target state's lead, a
  // reduction's rule record; nothing for the accept. RulesEnd is the end of
  // Rules.
  static uint32_t NextOf(const int32_t* Leads, const uint32_t* RulesEnd, int32_t Action) {
    if (Action > 0) return static_cast<uint32_t>(Leads[Action]);
    if (Action < 0) return RulesEnd[Action];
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
  // The action runs and writes what it changes of $$ into the value on top
  // as well (a rule of one symbol): with $$ that value before, only the
  // state on top changes after it. Every other step with kPassUp names a
  // step of its own besides.
  static constexpr uint8_t kActionKeepsTop = kCallAction | kPassUp;
};

// The value record's slots (TLzYYSType) by name, as a grammar's actions
// write them, in the record's order: a slot step holds its index here.
inline constexpr std::string_view kParseValueSlots[] = {"name", "option", "node",
                                                        "type", "list",   "token"};

// A generated index and the way of taking the gotos it was made for.
struct TPrebuiltLalrIndex {
  const TLalrTablesIndex* Index = nullptr;
  // The states that only pass a value up without reading a lookahead are
  // passed over (a loop that does not clear $$ before each reduction).
  bool SkipPassUpStates = true;
  // A rule without an action of its own passes its last symbol's value up.
  bool PassTopUp = false;
};

}  // namespace lz
