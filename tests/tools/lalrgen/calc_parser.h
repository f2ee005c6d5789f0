// The parser class of calc.y: the least a class must provide for the
// generated RuleAction (yyval, yyvs, yysp), and a parse loop over the
// generated tables in the runtime's way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "parse/parsetables.h"

namespace lz::lalrgen::test {

struct TCalcValue {
  long Value = 0;
  std::string Text;
};

struct TCalcToken {
  int32_t Code;  // 0 ends the input
  TCalcValue Value;
};

class TCalcParser {
 public:
  explicit TCalcParser(const TParseTables& tables) : Tables_(tables) {}

  // True when the tokens are accepted.
  bool Parse(const std::vector<TCalcToken>& tokens);
  // Generated from calc.y: the action of rule yyrule.
  void RuleAction(int32_t yyrule);
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();
  static long Scale();  // defined in calc.y's last section

  std::vector<long> Results;
  std::map<std::string, long> Vars;
  std::vector<int32_t> Reductions;

 private:
  const TParseTables& Tables_;
  // The generated actions read $n as yyvs[yysp - length + n] and write $$ as
  // yyval; yysp is the stack index of the rule's last symbol.
  TCalcValue yyval;
  std::vector<TCalcValue> yyvs;
  int yysp = 0;
};

}  // namespace lz::lalrgen::test
