// Test fixture: a parser over the MySQL grammar's expressions, primaries,
// calls, names and literals alone (mysqlexprtest.y with mysqlexpr.y and
// mysqlnames.y), generated at build time as the dialect grammar is, so that
// they can be tested before the statements that hold them. The loop reads
// a bind variable as a name, as the MySQL parser's does.
#pragma once

#include <span>

#include "parse/lzlalrparser.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& MySQLExprTestParseTables();
std::span<const TRWord> MySQLExprTestTokenNames();
}

namespace lz::test {

class TMySQLExprTestParser : public TLzLalrParser {
  LZ_CLASS(TMySQLExprTestParser)
 public:
  explicit TMySQLExprTestParser(TLzComponent* AOwner = nullptr)
      : TLzLalrParser(MySQLExprTestParseTables(), MySQLExprTestTokenNames(), Rules(), AOwner) {
    Vendor = DbVMysql;
  }
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

 private:
  static const TLalrLoopRules& Rules() {
    static const TLalrLoopRules kRules = [] {
      TLalrLoopRules r;
      r.BindVariablesAsNames = true;
      return r;
    }();
    return kRules;
  }
};

}  // namespace lz::test
