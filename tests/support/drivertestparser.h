// Test fixture: the LALR(1) driver over a small query grammar
// (drivertest.y), generated at build time through the same path as the
// dialect grammars, so that the driver can be tested before a dialect
// grammar is complete. By default it runs the Oracle loop with the Oracle
// token names; a test may give it other loop rules.
#pragma once

#include <cstdint>

#include "parse/lzlalrparser.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& DriverTestParseTables();
}

namespace lz::test {

class TDriverTestParser : public TLzLalrParser {
  LZ_CLASS(TDriverTestParser)
 public:
  explicit TDriverTestParser(TLzComponent* AOwner = nullptr)
      : TDriverTestParser(TLzParserOracleSql::OracleLoopRules(), AOwner) {}
  explicit TDriverTestParser(const TLalrLoopRules& Rules, TLzComponent* AOwner = nullptr)
      : TDriverTestParser(DriverTestParseTables(), Rules, AOwner) {}
  // Over a copy of the grammar's tables (which must stay for the run).
  TDriverTestParser(const TParseTables& Tables, const TLalrLoopRules& Rules,
                    TLzComponent* AOwner = nullptr)
      : TLzLalrParser(Tables, TLzParserOracleSql::TokenNames(), Rules, AOwner) {
    GrammarCode = 1;
    Vendor = DbVOracle;
  }
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();
  // With ClosesStatementBefore: the code of the token that starts a new
  // statement although no ";" came before it.
  int32_t StatementStartCode = -1;

 protected:
  bool ClosesStatementBefore(int32_t Lookahead) override { return Lookahead == StatementStartCode; }
};

}  // namespace lz::test
