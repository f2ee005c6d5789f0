// The LALR(1) tables of a dialect grammar, as the parser generator (tools/lalrgen)
// writes them from the dialect's grammar file. Terminals are token codes (0 the
// end of input, character codes, 256 the error token, the lexer's codes above);
// nonterminals are negative. Rules are numbered from 1 in grammar order; states
// from 0. Indexes into the record tables are 0-based; a state whose low index is
// above its high index has no entries.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "parse/lalrindex.h"

namespace lz {

class TLzLalrParser;

// A rule's action as the parse loop calls it: a plain call through the
// tables, neither a virtual call nor a switch on the rule at every
// reduction. The reduction's action (the rule negated) is passed for a
// parser whose tables bring no actions, whose entries all lead to its
// RuleAction.
using TRuleActionFn = void (*)(TLzLalrParser& Parser, int32_t Action);

// The entry of a rule without an action of its own.
inline void NoRuleAction(TLzLalrParser& /*Parser*/, int32_t /*Action*/) {}

// The entry of rule Rule for a parser of class TParser (a TLzLalrParser):
// its RuleActionOf<Rule>, reached by one jump. None for a class the loop
// does not run.
template <class TParser, int32_t Rule>
constexpr TRuleActionFn RuleActionFnOf() {
  if constexpr (std::is_base_of_v<TLzLalrParser, TParser>) {
    return [](TLzLalrParser& Parser, int32_t) {
      static_cast<TParser&>(Parser).template RuleActionOf<Rule>();
    };
  } else {
    return nullptr;
  }
}

// Action > 0: shift and go to that state; < 0: reduce by rule -Action;
// 0: accept. A state's entries are ordered: shifts by ascending symbol, then
// reductions grouped by ascending rule, each group by ascending symbol.
struct TParseAction {
  int32_t Symbol;
  int16_t Action;
};

struct TParseGoto {
  int32_t Nonterminal;  // negative
  int16_t NextState;
};

// What a rule's reduction does to $$, when it is no more than one step the
// driver can take itself instead of calling the rule's action.
enum class TParseValueStep : uint8_t {
  Action,     // the action runs
  Keep,       // no action: $$ keeps what it holds
  CopyTop,    // $$ = yyvs[yysp], the whole value on top of the stack
  CopySlot,   // $$.Slot = yyvs[yysp].Slot
  ClearSlot,  // $$.Slot = nullptr
  // The action runs; a rule of one symbol whose action, after it ran, has
  // written every slot of $$ it changed into the value on top too, and
  // changed no other value of the stack: when $$ was that value before,
  // the two are still one and nothing needs pushing.
  ActionKeepsTop,
};

struct TParseRule {
  int16_t Length;     // symbols on the right-hand side (at most 255)
  int32_t LhsSymbol;  // negative
  TParseValueStep ValueStep = TParseValueStep::Action;
  // The value record's slot the step names, for the slot steps. A driver
  // that has no such slot runs the action.
  const char* Slot = nullptr;
};

struct TParseTables {
  int32_t StateCount;
  int32_t RuleCount;
  std::span<const TParseAction> Actions;
  std::span<const int32_t> ActionLow, ActionHigh;  // by state
  std::span<const TParseGoto> Gotos;
  std::span<const int32_t> GotoLow, GotoHigh;  // by state
  // By state: -rule when the state reduces without reading a lookahead (its
  // one and only action is that reduction), else 0.
  std::span<const int32_t> DefaultAction;
  std::span<const TParseRule> Rules;  // Rules[r - 1] is rule r
  // The index the generator built beside the tables, if any.
  TPrebuiltLalrIndex Prebuilt = {};
  // By rule from the last (entry RuleCount - r is rule r's, the last one
  // unused): the generated actions of the grammar's class, RuleCount + 1
  // entries, which the loop reaches from the end by the reduction's action
  // (-r) as it stands; empty when the tables bring none, and the loop then
  // calls the parser's RuleAction.
  std::span<const TRuleActionFn> RuleActions = {};
};

}  // namespace lz
