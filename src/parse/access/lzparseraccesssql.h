// The MS Access SQL parser: the LALR(1) driver over the tables generated
// from the Access grammar (accesssql.y, accessexpr.y, accessddl.y), with the
// Access token names of the error report and the rules of its loop: the
// plain loop, bind variables read as names, no "..." after the names.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzlalrparser.h"
#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

using accessYYSType = TLzYYSType;

class TLzParserMsaccessSql : public TLzLalrParser {
  LZ_CLASS(TLzParserMsaccessSql)
 public:
  explicit TLzParserMsaccessSql(TLzComponent* AOwner = nullptr);

  static bool GetTokenName(int32_t Code, WideString& Name);
  static std::span<const TRWord> TokenNames();
  static const TLalrLoopRules& AccessLoopRules();

  // The generated actions of the Access grammar.
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

  // A code no Access token carries: a token handler that gives a token this
  // code makes it a syntax error there, without the token-error hook.
  static constexpr int32_t kErrorTokenCode = 632;

 protected:
  // Over a grammar's tables (a test grammar's), which must stay for the
  // rest of the run.
  TLzParserMsaccessSql(const TParseTables& Tables, TLzComponent* AOwner);
};

}  // namespace lz
