// Textbook grammars: the resolved tables, and parses with the test driver
// that show what the resolution means for real input.
#include <gtest/gtest.h>

#include "lalrgen_test_util.h"

namespace lz::lalrgen::test {
namespace tables_test {

std::vector<TTableAction> Entries(const TTables& t, int state) {
  // ActionHigh is inclusive, hence the + 1. A state without entries has High one below Low, which
  // gives an empty vector.
  return {t.Actions.begin() + t.ActionLow[state], t.Actions.begin() + t.ActionHigh[state] + 1};
}

struct TParseCase {
  std::string Input;
  bool Accepted;
  std::string Tree;  // when accepted
};

// The tree is compared only for inputs that should parse, because Parse leaves it empty on an
// error. The input is added to each failure message to tell the cases apart.
void ExpectParses(const TGeneration& gen, const std::vector<TParseCase>& cases) {
  for (const TParseCase& c : cases) {
    TParseRun run = Parse(gen, c.Input);
    EXPECT_EQ(run.Accepted, c.Accepted) << c.Input;
    if (c.Accepted) {
      EXPECT_EQ(run.Tree, c.Tree) << c.Input;
    }
  }
}

TEST(LalrgenTables, ArithmeticPrecedenceAndAssociativity) {
  TGenerated r = GenerateFile("arith.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  EXPECT_EQ(r.Gen.Resolution.ShiftReduce, 0);
  EXPECT_EQ(r.Gen.Resolution.ReduceReduce, 0);
  EXPECT_GT(r.Gen.Resolution.ResolvedByPrecedence, 0);
  // The brackets show the grouping. Equal levels group to the left, as in NUM / NUM * NUM, while
  // '^' groups to the right; unary minus binds tighter than '^'. Parentheses in the input are
  // shifted words of a rule of length 3, so "( NUM + NUM )" becomes "(( (NUM + NUM) ))": one pair
  // from the tree, one from the input.
  ExpectParses(r.Gen, {
                          {"NUM + NUM * NUM", true, "(NUM + (NUM * NUM))"},
                          {"NUM * NUM + NUM", true, "((NUM * NUM) + NUM)"},
                          {"NUM - NUM - NUM", true, "((NUM - NUM) - NUM)"},
                          {"NUM / NUM * NUM", true, "((NUM / NUM) * NUM)"},
                          {"NUM ^ NUM ^ NUM", true, "(NUM ^ (NUM ^ NUM))"},
                          {"NUM * NUM ^ NUM", true, "(NUM * (NUM ^ NUM))"},
                          {"- NUM ^ NUM", true, "((- NUM) ^ NUM)"},
                          {"- NUM - NUM", true, "((- NUM) - NUM)"},
                          {"( NUM + NUM ) * NUM", true, "((( (NUM + NUM) )) * NUM)"},
                          {"NUM + * NUM", false, ""},
                          {"NUM NUM", false, ""},
                          {"", false, ""},
                      });

  // In the state after expr '+' expr, '+' and '-' reduce (left) and '*',
  // '/', '^' shift (tighter).
  const TGeneration& gen = r.Gen;
  // The first item is complete and the others wait for an operator, so this is the state where
  // precedence has to choose between reducing rule 1 and shifting.
  int s = StateWithKernel(
      gen, {"expr: expr '+' expr .", "expr: expr . '+' expr", "expr: expr . '-' expr",
            "expr: expr . '*' expr", "expr: expr . '/' expr", "expr: expr . '^' expr"});
  ASSERT_GE(s, 0);
  const TTables& t = gen.Tables;
  // Starting at -1 makes a missing entry fail the checks below, since a shift action is a state
  // number above 0.
  int shiftStar = -1, shiftSlash = -1, shiftHat = -1;
  for (const TTableAction& a : Entries(t, s)) {
    if (a.Symbol == '*') shiftStar = a.Action;
    if (a.Symbol == '/') shiftSlash = a.Action;
    if (a.Symbol == '^') shiftHat = a.Action;
    // Symbol 0 is the end of input, and action -1 reduces by rule 1. The loop checks such entries
    // where they occur; it does not demand that they exist.
    if (a.Symbol == '+' || a.Symbol == '-' || a.Symbol == 0 || a.Symbol == ')') {
      EXPECT_EQ(a.Action, -1) << "symbol " << a.Symbol;
    }
  }
  EXPECT_GT(shiftStar, 0);
  EXPECT_GT(shiftSlash, 0);
  EXPECT_GT(shiftHat, 0);
}

TEST(LalrgenTables, DanglingElseShifts) {
  TGenerated r = GenerateFile("dangling_else.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  EXPECT_EQ(gen.Resolution.ShiftReduce, 1);
  EXPECT_EQ(gen.Resolution.ReduceReduce, 0);
  // Has to be an ASSERT, since the next line takes element 0.
  ASSERT_EQ(gen.Resolution.Conflicts.size(), 1u);
  const TConflict& c = gen.Resolution.Conflicts[0];
  EXPECT_EQ(gen.Grammar.Symbols[c.Terminal].Name, "ELSE");
  // The shift wins without a precedence declaration deciding it, so the choice is still counted as
  // a conflict, and Rules names the reduction that lost.
  EXPECT_TRUE(c.ShiftWins);
  EXPECT_EQ(c.Rules, std::vector<int>{1});
  int s = StateWithKernel(gen, {"stmt: IF COND stmt .", "stmt: IF COND stmt . ELSE stmt"});
  EXPECT_EQ(c.State, s);
  // The state shifts ELSE and reduces rule 1 only at the end of input.
  const TTables& t = gen.Tables;
  std::vector<TTableAction> e = Entries(t, s);
  ASSERT_EQ(e.size(), 2u);
  // The shift comes before the reduction although its symbol 302 is larger than 0: entries are not
  // sorted by symbol across the two kinds.
  EXPECT_EQ(e[0].Symbol, 302);
  EXPECT_EQ(e[0].Action, c.ShiftTarget);
  EXPECT_EQ(e[1], (TTableAction{0, -1}));
  EXPECT_EQ(t.DefaultAction[s], 0);

  // An ELSE joins the nearest open IF, so in the first case the inner statement takes it. In the
  // last case the single IF already has its ELSE, and the second one has nowhere to go.
  ExpectParses(gen, {
                        {"IF COND IF COND X ELSE X", true, "(IF COND (IF COND X ELSE X))"},
                        {"IF COND X ELSE IF COND X", true, "(IF COND X ELSE (IF COND X))"},
                        {"IF COND X ELSE X ELSE X", false, ""},
                    });
  EXPECT_NE(WriteReport(gen).find("on ELSE (302): shift to state"), std::string::npos);
}

TEST(LalrgenTables, ReduceReduceGoesToTheLowerRule) {
  TGenerated r = GenerateFile("reduce_reduce.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  EXPECT_EQ(gen.Resolution.ShiftReduce, 0);
  EXPECT_EQ(gen.Resolution.ReduceReduce, 1);
  int s = StateWithKernel(gen, {"a: 'y' .", "b: 'y' ."});
  ASSERT_GE(s, 0);
  // Both rules could reduce on 'x', and the lower number 4 gets it. On 'z' rule 5 has no rival, so
  // it stays in the table, and two different reductions leave the state without a default.
  EXPECT_EQ(Entries(gen.Tables, s), (std::vector<TTableAction>{{'x', -4}, {'z', -5}}));
  EXPECT_EQ(gen.Tables.DefaultAction[s], 0);
  ExpectParses(gen, {{"y x", true, "(y x)"}, {"y z", true, "(y z)"}});
  // The trees cannot tell a from b, because a rule of length 1 passes its value on unchanged. The
  // list of reductions shows which rule was used.
  EXPECT_EQ(Parse(gen, "y x").Reductions, (std::vector<int>{4, 1}));
  EXPECT_EQ(Parse(gen, "y z").Reductions, (std::vector<int>{5, 3}));
}

TEST(LalrgenTables, NonassocMakesTheTokenAnError) {
  TGenerated r = GenerateFile("nonassoc.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  EXPECT_EQ(gen.Resolution.ShiftReduce, 0);
  // The complete item beside "e . '<' e" is where a second '<' would have to be either shifted or
  // reduced.
  int s = StateWithKernel(gen, {"e: e '<' e .", "e: e . '<' e", "e: e . '+' e"});
  ASSERT_GE(s, 0);
  // '+' shifts (tighter); '<' has neither a shift nor a reduction; so the
  // state needs its lookahead and has no default reduction.
  const TTables& t = gen.Tables;
  EXPECT_EQ(t.DefaultAction[s], 0);
  bool shiftPlus = false;
  for (const TTableAction& a : Entries(t, s)) {
    EXPECT_NE(a.Symbol, '<');
    if (a.Symbol == '+') shiftPlus = a.Action > 0;
  }
  EXPECT_TRUE(shiftPlus);
  bool errorEntry = false;
  // A removed action leaves no trace in the table entries, so the decision list is searched for
  // the error recorded on '<'.
  for (const TDecision& d : gen.Resolution.States[s].Decisions) {
    if (d.Kind == TDecision::Error) errorEntry = gen.Grammar.Symbols[d.Terminal].Name == "'<'";
  }
  EXPECT_TRUE(errorEntry);

  ExpectParses(gen, {
                        {"ID < ID + ID", true, "(ID < (ID + ID))"},
                        {"ID + ID < ID", true, "((ID + ID) < ID)"},
                        {"ID < ID < ID", false, ""},
                    });
  // The second '<' is refused in state s itself, before the first comparison is reduced; a default
  // reduction there would have moved the error to a later state.
  TParseRun bad = Parse(gen, "ID < ID < ID");
  EXPECT_EQ(bad.ErrorState, s);
  EXPECT_EQ(bad.ErrorWord, "<");
}

TEST(LalrgenTables, EmptyRuleAloneInAStateIsADefaultReduction) {
  TGenerated r = GenerateFile("empty_rules.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  const TTables& t = gen.Tables;
  // Both states stand before an optional part. After 'a' the empty rule is the sole action, while
  // after 'd' the token 'c' can be shifted as well, which rules out a default reduction.
  int afterA = StateWithKernel(gen, {"s: 'a' . opt_a 'b'"});
  int afterD = StateWithKernel(gen, {"s: 'd' . opt_d 'b'"});
  ASSERT_GE(afterA, 0);
  ASSERT_GE(afterD, 0);
  EXPECT_EQ(t.DefaultAction[afterA], -3);
  EXPECT_GT(t.ActionLow[afterA], t.ActionHigh[afterA]) << "no entries beside a default reduction";
  EXPECT_EQ(t.DefaultAction[afterD], 0);
  // The target of the shift on 'c' is taken from the table itself, because state numbers are not
  // fixed by the test. What is checked is the symbols, their order and the reduction by rule 4 on
  // 'b'.
  EXPECT_EQ(Entries(t, afterD),
            (std::vector<TTableAction>{{'c', Entries(t, afterD)[0].Action}, {'b', -4}}));
  // The "()" in the trees is the value of an empty rule; in "(d c b)" the optional part is the
  // word c, passed on by a rule of length 1.
  ExpectParses(gen, {{"a b", true, "(a () b)"},
                     {"d b", true, "(d () b)"},
                     {"d c b", true, "(d c b)"},
                     {"a c b", false, ""}});
  // The default reduction happens before 'c' is even looked at; the error
  // shows in the state after opt_a.
  TParseRun bad = Parse(gen, "a c b");
  EXPECT_EQ(bad.Reductions, std::vector<int>{3});
}

TEST(LalrgenTables, LalrButNotSlrHasNoConflict) {
  TGenerated r = GenerateFile("lalr_not_slr.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  EXPECT_EQ(gen.Resolution.ShiftReduce, 0);
  EXPECT_EQ(gen.Resolution.ReduceReduce, 0);
  // Having read an l, the parser may go on with '=' or reduce l to r, so a lookahead set that is
  // too wide would show up here as a shift/reduce conflict.
  int s = StateWithKernel(gen, {"s: l . '=' r", "r: l ."});
  ASSERT_GE(s, 0);
  // SLR would reduce r: l on FOLLOW(r), which holds '='; LALR only on $end.
  std::vector<TTableAction> e = Entries(gen.Tables, s);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Symbol, '=');
  EXPECT_GT(e[0].Action, 0);
  // The reduction by rule 5 is entered for the end of input alone, which leaves '=' to the shift.
  EXPECT_EQ(e[1], (TTableAction{0, -5}));
  ExpectParses(gen, {{"* ID = ID", true, "((* ID) = ID)"}, {"* * ID", true, "(* (* ID))"}});
}

TEST(LalrgenTables, Lr1ButNotLalrGivesReduceReduceConflicts) {
  TGenerated r = GenerateFile("lr1_not_lalr.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  EXPECT_EQ(gen.Resolution.ShiftReduce, 0);
  EXPECT_EQ(gen.Resolution.ReduceReduce, 2);
  int s = StateWithKernel(gen, {"e: 'e' .", "f: 'e' ."});
  ASSERT_GE(s, 0) << "LALR merges the two LR(1) states";
  ASSERT_EQ(gen.Resolution.Conflicts.size(), 2u);
  // There are two conflicts because the merged state has two lookahead tokens, and rules 5 and 6
  // compete on both.
  for (const TConflict& c : gen.Resolution.Conflicts) {
    EXPECT_EQ(c.State, s);
    EXPECT_FALSE(c.ShiftWins);
    EXPECT_EQ(c.Rules, (std::vector<int>{5, 6}));
  }
  // Both tokens go to e, the lower rule: so a e d parses, a f d does not.
  EXPECT_EQ(gen.Tables.DefaultAction[s], -5);
  // After the word e the parser reduces by rule 5 whatever follows, so it can go on only where the
  // grammar allows the nonterminal e. The two inputs that would need f end in an error.
  EXPECT_TRUE(Parse(gen, "a e c").Accepted);
  EXPECT_TRUE(Parse(gen, "b e d").Accepted);
  EXPECT_FALSE(Parse(gen, "a e d").Accepted);
  EXPECT_FALSE(Parse(gen, "b e c").Accepted);
  std::string report = WriteReport(gen);
  EXPECT_NE(report.find("dropped: reduce by rule 6 (f: 'e')  [reduce/reduce]"), std::string::npos)
      << report;
}

TEST(LalrgenTables, EntryOrderShiftsThenReductionsByRule) {
  TGenerated r = GenerateFile("entry_order.y");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  int s = StateWithKernel(gen, {"s: 'k' . '('", "s: 'k' . ')'", "s: 'k' . B", "s: 'k' . q ','",
                                "s: 'k' . q D", "s: 'k' . p ';'", "s: 'k' . p C"});
  ASSERT_GE(s, 0);
  std::vector<int32_t> symbols;
  std::vector<int32_t> actions;
  for (const TTableAction& a : Entries(gen.Tables, s)) {
    symbols.push_back(a.Symbol);
    // Shift targets are state numbers that the test does not fix, so they are folded to 1;
    // reductions keep their rule number.
    actions.push_back(a.Action < 0 ? a.Action : 1);
  }
  // The shifts come first, then rule 8 on ',' and 303, then rule 9 on ';' and 302. That 303 stands
  // before ';' shows that the reductions are grouped by rule and not sorted by symbol over the
  // whole state.
  EXPECT_EQ(symbols, (std::vector<int32_t>{'(', ')', 301, ',', 303, ';', 302}));
  EXPECT_EQ(actions, (std::vector<int32_t>{1, 1, 1, -8, -8, -9, -9}));

  // What the runtime makes of it: ';' first because the state reduces on it,
  // then the named symbols in entry order.
  std::vector<std::pair<int32_t, std::string>> names = {{'(', "("}, {')', ")"}, {301, "b"},
                                                        {',', ","}, {302, "c"}, {303, "d"}};
  // The names leave out ';', so it appears once, from the reduction on it. B, D and C show the
  // upper-casing.
  EXPECT_EQ(ExpectedTokensText(gen.Tables, s, names), "; ( ) B , D C ");
  // With no names at all the ";" remains, as it does not depend on the list.
  EXPECT_EQ(ExpectedTokensText(gen.Tables, s, {}), "; ");
  // State 0 has neither a reduction on ';' nor an entry for '(', so nothing is collected.
  EXPECT_EQ(ExpectedTokensText(gen.Tables, 0, {{'(', "("}}), "Unknown");
}

TEST(LalrgenTables, AcceptEntryIsOnEndOfInputInTheStateAfterTheStart) {
  TGenerated r = GenerateText("%token X 300\n%%\nlist : list X | X ;\n");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  int accept = gen.Automaton.AcceptState;
  // Accepting happens in the state reached from state 0 over the start symbol, that is, once a
  // whole list has been reduced.
  EXPECT_EQ(accept, gen.Automaton.States[0].Goto(gen.Grammar.StartSymbol));
  // Accept (action 0 on symbol 0) sorts first among the shifts.
  std::vector<TTableAction> e = Entries(gen.Tables, accept);
  // The shift target of X is compared with itself and so left open; the accept entry, its place
  // and the count of two entries are checked.
  EXPECT_EQ(e, (std::vector<TTableAction>{{0, 0}, {300, e[1].Action}}));
  int accepts = 0;
  // Adds 1 for each entry with action 0, over the states together, so a second accept entry
  // elsewhere would be noticed.
  for (const TTableAction& a : gen.Tables.Actions) accepts += a.Action == 0;
  EXPECT_EQ(accepts, 1);
  // Nonterminal numbering: -1 $accept, -2 the start symbol.
  EXPECT_EQ(gen.Tables.Rules[0].LhsSymbol, -2);
  EXPECT_EQ(gen.Tables.GotoLow[0], 0);
  EXPECT_EQ(gen.Tables.Gotos[0], (TTableGoto{-2, accept}));
}

}  // namespace tables_test
}  // namespace lz::lalrgen::test
