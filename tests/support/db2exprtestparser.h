// Test fixture: a parser over the DB2 grammar's expressions, names, data
// types and column definitions alone (db2exprtest.y with db2expr.y,
// db2names.y and db2columns.y),
// generated at build time as the dialect grammar is, so that they can be
// tested before the statements that hold them. The plain loop: a token
// reaches the grammar with the code the lexer gave it (a host variable
// stays one).
#pragma once

#include <span>

#include "parse/lzlalrparser.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& Db2ExprTestParseTables();
}

namespace lz::test {

class TDb2ExprTestParser : public TLzLalrParser {
  LZ_CLASS(TDb2ExprTestParser)
 public:
  explicit TDb2ExprTestParser(TLzComponent* AOwner = nullptr)
      : TLzLalrParser(Db2ExprTestParseTables(), Names(), Rules(), AOwner) {
    Vendor = DbVDB2;
  }
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

 private:
  static std::span<const TRWord> Names() {
    static const TRWord kNames[] = {{u"Identifier", 264}, {u"(", 40}, {u")", 41}};
    return kNames;
  }
  static const TLalrLoopRules& Rules() {
    static const TLalrLoopRules kRules;
    return kRules;
  }
};

}  // namespace lz::test
