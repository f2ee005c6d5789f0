// The DB2 SQL parser: the LALR(1) driver over the tables generated from the
// DB2 grammar, with the DB2 token names of the error report and the loop
// it shares with the MySQL parser (TLzFirstErrorParser). A bind variable
// reaches the grammar with its own code: the DB2 grammar reads host
// variables itself.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzfirsterrorparser.h"
#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

using db2YYSType = TLzYYSType;

class TLzParserdb2Sql : public TLzFirstErrorParser {
  LZ_CLASS(TLzParserdb2Sql)
 public:
  explicit TLzParserdb2Sql(TLzComponent* AOwner = nullptr);

  static bool GetTokenName(int32_t Code, WideString& Name);
  static std::span<const TRWord> TokenNames();
  static const TLalrLoopRules& Db2LoopRules();

  // The generated actions of the DB2 grammar.
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

  // A code no DB2 token carries: a token handler that gives a token this
  // code makes it a syntax error there, without the token-error hook.
  static constexpr int32_t kErrorTokenCode = 1176;

 protected:
  // Over a grammar's tables (a test grammar's), which must stay for the
  // rest of the run.
  TLzParserdb2Sql(const TParseTables& Tables, TLzComponent* AOwner);

  // SET statements and the statements kept as their words.
  bool CollectsRawTokensOf(int32_t NodeKind) const override;
};

}  // namespace lz
