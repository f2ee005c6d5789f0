// The MySQL SQL parser: the LALR(1) driver over the tables generated from
// the MySQL grammar, with the MySQL token names of the error report and the
// loop it shares with the DB2 parser (TLzFirstErrorParser). A bind variable
// reaches the grammar as a name: the MySQL grammar has no place for one of
// its own.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzfirsterrorparser.h"
#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

using mysqlYYSType = TLzYYSType;

class TLzParserMySQLSql : public TLzFirstErrorParser {
  LZ_CLASS(TLzParserMySQLSql)
 public:
  explicit TLzParserMySQLSql(TLzComponent* AOwner = nullptr);

  static bool GetTokenName(int32_t Code, WideString& Name);
  static std::span<const TRWord> TokenNames();
  static const TLalrLoopRules& MySQLLoopRules();

  // The generated actions of the MySQL grammar.
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

  // Keeps a statement as its tokens from its first word First, which may
  // lie before the last word read (ALTER of ALTER FUNCTION): the words and
  // blanks between them are kept as written.
  void CollectStatementTokens(TLz_Node* Node, TSourceToken* First);

  // A code no MySQL token carries: a token handler that gives a token this
  // code makes it a syntax error there, without the token-error hook.
  static constexpr int32_t kErrorTokenCode = 1044;

 protected:
  // Over a grammar's tables (a test grammar's), which must stay for the
  // rest of the run.
  TLzParserMySQLSql(const TParseTables& Tables, std::span<const TRWord> Names,
                    TLzComponent* AOwner);

  // The statements kept as their tokens (SET, SHOW, CALL, ...).
  bool CollectsRawTokensOf(int32_t NodeKind) const override;
};

}  // namespace lz
