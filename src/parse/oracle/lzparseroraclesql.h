// The Oracle SQL parser: the LALR(1) driver over the tables generated from
// the Oracle grammar (oraclesql.y), with the Oracle token names of the error
// report and the rules of the Oracle loop.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzlalrparser.h"
#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

using oracleYYSType = TLzYYSType;

class TLzParserOracleSql : public TLzLalrParser {
  LZ_CLASS(TLzParserOracleSql)
 public:
  explicit TLzParserOracleSql(TLzComponent* AOwner = nullptr);

  // The name the error report gives a token code.
  static bool GetTokenName(int32_t Code, WideString& Name);
  static std::span<const TRWord> TokenNames();
  // The plain loop, stopped by kAbortTokenCode.
  static const TLalrLoopRules& OracleLoopRules();

  // The generated action of rule yyrule.
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

  // A token code that stops the parse (a token handler may set it).
  static constexpr int32_t kAbortTokenCode = 1093;

 protected:
  // A parser over other tables, whose subclass brings their actions.
  TLzParserOracleSql(const TParseTables& Tables, TLzComponent* AOwner);
};

}  // namespace lz
