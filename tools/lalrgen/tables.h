// Conflict resolution the way yacc settles it, and the parse tables in the
// layout of the parser runtime (src/parse/parsetables.h), held in standard
// containers so that tests can drive them without the generated C++.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lalrgen/grammar.h"
#include "lalrgen/lalr.h"

namespace lz::lalrgen {

// What a state does on one terminal once conflicts are settled.
struct TDecision {
  enum TKind : uint8_t { Shift, Reduce, Accept, Error };
  int Terminal = 0;  // symbol index
  TKind Kind = Shift;
  int Value = 0;  // Shift: target state; Reduce: rule; otherwise 0
};

// A choice precedence did not settle. Shift (or accept) wins over any
// reduction, the lowest rule over the other reductions. When %nonassoc made
// the token an error here but reductions by rules without precedence remain,
// the error stands and those reductions still count as reduce/reduce
// conflicts among themselves (as yacc counts them).
struct TConflict {
  int State = 0;
  int Terminal = 0;
  bool ShiftWins = false;  // a shift or accept competed (shift/reduce)
  bool ErrorWins = false;  // %nonassoc made the token an error
  int ShiftTarget = -1;    // the shift's target; -1 for accept
  // The competing reductions, ascending; Rules[0] wins unless a shift or the
  // error does.
  std::vector<int> Rules;
};

struct TResolvedState {
  std::vector<TDecision> Decisions;  // by ascending terminal
  // > 0: the state's one and only action is a reduction by this rule, taken
  // without reading a lookahead.
  int DefaultRule = 0;
};

struct TResolution {
  std::vector<TResolvedState> States;
  std::vector<TConflict> Conflicts;  // by state, then terminal
  // Counted as yacc counts them: one shift/reduce conflict per state and
  // token where a shift beat reductions; per state and token, one
  // reduce/reduce conflict for each reduction beyond the first.
  int ShiftReduce = 0;
  int ReduceReduce = 0;
  int ResolvedByPrecedence = 0;  // (state, token, rule) choices settled by precedence
};

TResolution Resolve(const TGrammar& g, const TAutomaton& a);

// The runtime's table layout with 0-based record indexes. Action > 0 shift
// to that state, < 0 reduce by rule -Action, 0 accept. A state's entries:
// shifts by ascending symbol code (the accept entry, on code 0, sorts
// first), then reductions grouped by ascending rule, each group by ascending
// symbol code. A state with a default reduction has no entries.
struct TTableAction {
  int32_t Symbol;
  int32_t Action;
  bool operator==(const TTableAction&) const = default;
};
struct TTableGoto {
  int32_t Nonterminal;
  int32_t NextState;
  bool operator==(const TTableGoto&) const = default;
};
// An action that is no more than one of these steps on $$ is marked in the
// rule table, so that the driver takes the step without calling it (the
// action stays in RuleAction). Matched on the action's text, $$ and $n
// replaced. ActionKeepsTop: an action of a rule of one symbol that writes
// no value but $$ (and $$ only slot by slot, or as a whole from the top):
// the generated case writes each slot of $$ it names back into the value on
// top, which is where the driver's push would put $$, so that the driver
// need not push it when $$ started as that value.
enum class TValueStep { Action, Keep, CopyTop, CopySlot, ClearSlot, ActionKeepsTop };
struct TTableRule {
  int32_t Length;
  int32_t LhsSymbol;
  TValueStep Step = TValueStep::Action;
  std::string Slot;  // for the slot steps
  // For ActionKeepsTop: the slots of $$ the action names, in text order.
  std::vector<std::string> KeptSlots;
};

struct TTables {
  int32_t StateCount = 0;
  int32_t RuleCount = 0;
  std::vector<TTableAction> Actions;
  std::vector<int32_t> ActionLow, ActionHigh;
  std::vector<TTableGoto> Gotos;
  std::vector<int32_t> GotoLow, GotoHigh;
  std::vector<int32_t> DefaultAction;  // -rule or 0
  std::vector<TTableRule> Rules;       // Rules[r - 1] is rule r
};

// The step of a rule's action: "{ yyval = yyvs[yysp]; }", "{ yyval.s = yyvs[yysp].s; }"
// or "{ yyval.s = nullptr; }" (blanks aside); Keep without an action.
TValueStep ValueStepOf(const TRule& Rule, std::string& Slot);

// Whether Rule's action may write $$ in place of the value on top
// (ActionKeepsTop), with the slots of $$ it names; false for any action
// that writes a value of the stack, takes $$ whole (but from the top) or
// the address of a value, or may leave its case before the end.
bool KeepsTopInPlace(const TRule& Rule, std::vector<std::string>& Slots);

TTables MakeTables(const TGrammar& g, const TAutomaton& a, const TResolution& res);

}  // namespace lz::lalrgen
