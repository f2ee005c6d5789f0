// The automaton tables of a dialect lexer, as the scanner generator (tools/lexgen)
// writes them from the dialect's rules file. States are numbered from 0; state c
// (c = 0, 2, 4, ...: the start conditions) is entered when not at a line start
// and state c + 1 at a line start. Indexes into the three record tables are
// 0-based; a state whose low index is above its high index has no entries.
#pragma once

#include <cstdint>
#include <span>

namespace lz {

// One transition: the set of character classes it takes (class c is bit
// c % 8 of byte c / 8; a UTF-16 unit up to U+00FF is its own class, every unit
// above is class 255, class 0 is the end of input) and the state it leads to.
struct TLexTransition {
  uint8_t Classes[32];
  int32_t NextState;

  constexpr bool Has(uint8_t cls) const { return (Classes[cls >> 3] >> (cls & 7)) & 1; }
};

struct TLexTables {
  int32_t RuleCount;  // rules are numbered 1..RuleCount
  int32_t StateCount;
  std::span<const int32_t> MarkRules;                      // rule numbers
  std::span<const int32_t> MatchRules;                     // rule numbers, ascending within a state
  std::span<const TLexTransition> Transitions;             // sets of one state do not overlap
  std::span<const int32_t> MarkLow, MarkHigh;              // by state
  std::span<const int32_t> MatchLow, MatchHigh;            // by state
  std::span<const int32_t> TransitionLow, TransitionHigh;  // by state
};

}  // namespace lz
