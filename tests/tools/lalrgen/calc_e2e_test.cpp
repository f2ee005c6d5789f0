// calc.y went through lz_parse_tables() at build time: its tables and its
// RuleAction are compiled into this test. The parse loop below is the
// runtime's: stacks from index 1, a default reduction taken without reading,
// yyval not cleared before an action.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "calc_parser.h"
#include "calctestparsetables.h"

namespace lz::lalrgen::test {

bool TCalcParser::Parse(const std::vector<TCalcToken>& tokens) {
  const TParseTables& t = Tables_;
  std::vector<int32_t> states = {0};
  yyvs.assign(1, {});
  yyval = {};
  int32_t state = 0;
  int32_t lookahead = -1;
  TCalcValue lexValue;
  size_t next = 0;
  int sp = 0;
  while (true) {
    ++sp;  // push
    states.resize(sp + 1);
    yyvs.resize(sp + 1);
    states[sp] = state;
    yyvs[sp] = yyval;
    while (true) {
      int32_t action = t.DefaultAction[state];
      if (action == 0) {
        if (lookahead < 0) {
          const TCalcToken& tok = next < tokens.size() ? tokens[next++] : TCalcToken{0, {}};
          lookahead = tok.Code;
          lexValue = tok.Value;
        }
        bool found = false;
        for (int32_t i = t.ActionLow[state]; i <= t.ActionHigh[state]; ++i) {
          if (t.Actions[i].Symbol == lookahead) {
            action = t.Actions[i].Action;
            found = true;
            break;
          }
        }
        if (!found) return false;
        if (action == 0) return true;
        if (action > 0) {  // shift
          state = action;
          lookahead = -1;
          yyval = lexValue;
          break;
        }
      }
      int32_t rule = -action;
      Reductions.push_back(rule);
      yysp = sp;
      RuleAction(rule);
      sp -= t.Rules[rule - 1].Length;
      int32_t from = states[sp];
      for (int32_t i = t.GotoLow[from]; i <= t.GotoHigh[from]; ++i) {
        if (t.Gotos[i].Nonterminal == t.Rules[rule - 1].LhsSymbol) state = t.Gotos[i].NextState;
      }
      break;
    }
  }
}

namespace calc_e2e_test {

std::vector<TCalcToken> Lex(const std::string& text) {
  std::vector<TCalcToken> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    if (std::isdigit(static_cast<unsigned char>(w[0]))) {
      out.push_back({300, {std::stol(w), w}});
    } else if (w == "let") {
      out.push_back({302, {0, w}});
    } else if (std::isalpha(static_cast<unsigned char>(w[0]))) {
      out.push_back({301, {0, w}});
    } else {
      out.push_back({static_cast<unsigned char>(w[0]), {0, w}});
    }
  }
  return out;
}

struct TCalcCase {
  std::string Input;
  bool Accepted;
  std::vector<long> Results;
};

TEST(LalrgenEndToEnd, GeneratedActionsRunOverGeneratedTables) {
  const std::vector<TCalcCase> cases = {
      {"", true, {}},
      {"1 + 2 * 3 ;", true, {7}},
      {"7 - 2 - 1 ; 8 / 2 / 2 ;", true, {4, 2}},
      {"- 2 * 3 ; - ( 2 + 3 ) ;", true, {-6, -5}},
      {"let x = 4 ; x * x - 1 ; ( x + 1 ) * - 2 ;", true, {15, -10}},
      {"# 7 ; 1 ; # 12 ;", true, {70, 1, 120}},
      {"1 + ;", false, {}},
      {"1 + 2", false, {}},
      {"( 1 ;", false, {}},
  };
  for (const TCalcCase& c : cases) {
    TCalcParser parser(CalcTestParseTables());
    EXPECT_EQ(parser.Parse(Lex(c.Input)), c.Accepted) << c.Input;
    if (c.Accepted) {
      EXPECT_EQ(parser.Results, c.Results) << c.Input;
    }
  }
}

TEST(LalrgenEndToEnd, TablesMatchTheGrammar) {
  const TParseTables& t = CalcTestParseTables();
  EXPECT_EQ(t.RuleCount, 14);
  EXPECT_EQ(t.Rules.size(), 14u);
  EXPECT_EQ(t.ActionLow.size(), static_cast<size_t>(t.StateCount));
  EXPECT_EQ(t.DefaultAction.size(), static_cast<size_t>(t.StateCount));
  // input: %empty is rule 1 of the start symbol (-2); scaled is rule 6.
  EXPECT_EQ(t.Rules[0].Length, 0);
  EXPECT_EQ(t.Rules[0].LhsSymbol, -2);
  EXPECT_EQ(t.Rules[5].Length, 0);
  // The epilogue was copied: Scale() is defined there, with the prologue's
  // constant.
  EXPECT_EQ(TCalcParser::Scale(), 10);
  // Reductions in order for one line: NUM (rule 13) is reduced by default
  // before ';' is read, then expr ';' (rule 3) and input line (rule 2).
  TCalcParser parser(t);
  ASSERT_TRUE(parser.Parse(Lex("5 ;")));
  EXPECT_EQ(parser.Reductions, (std::vector<int32_t>{1, 13, 3, 2}));
}

}  // namespace calc_e2e_test
}  // namespace lz::lalrgen::test
