// Test fixture: the SQL Server parser over the grammar's names, data types
// and expressions alone (mssqlexprtest.y with mssqlexpr.y), generated at
// build time as the dialect grammar is, so that they can be tested before
// the statements that hold them.
#pragma once

#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& MssqlExprTestParseTables();
}

namespace lz::test {

class TMssqlExprTestParser : public TLzParserMssqlSql {
  LZ_CLASS(TMssqlExprTestParser)
 public:
  explicit TMssqlExprTestParser(TLzComponent* AOwner = nullptr)
      : TLzParserMssqlSql(MssqlExprTestParseTables(), AOwner) {}
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();
};

}  // namespace lz::test
