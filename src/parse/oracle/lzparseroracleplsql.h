// The Oracle PL/SQL parser: the LALR(1) driver over the tables generated
// from the PL/SQL grammar (plsql.y). Its actions make the PL/SQL statement
// objects (plsqlnodes.h), which belong to the statement being parsed. A
// syntax error is never offered to the token-error hook: the loop first ends
// what a ";" would end, then reports once per run of errors and goes on
// through the grammar's error productions, which keep the skipped tokens in
// a TLzPlsql_DummyStmt. The SQL statements inside a unit are not parsed
// here: their tokens are captured raw for the SQL parser.
#pragma once

#include <cstdint>
#include <span>

#include "parse/lzlalrparser.h"
#include "parse/lzyacclib.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "parse/oracle/plsqlnodes.h"
#include "parse/parsetables.h"

namespace lz {

using oracleplsqlYYSType = TLzYYSType;

class TLzPlsql_DummyStmt;

class TLzParserOraclePlsql : public TLzLalrParser {
  LZ_CLASS(TLzParserOraclePlsql)
 public:
  explicit TLzParserOraclePlsql(TLzComponent* AOwner = nullptr);

  static bool GetTokenName(int32_t Code, WideString& Name);
  static std::span<const TRWord> TokenNames();
  static const TLalrLoopRules& PlsqlLoopRules();

  int32_t yyparse() override;
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();
  // At the end of the input the report names the end token: empty text,
  // line and column -1.
  void ReportSyntaxError(int32_t State, int32_t Lookahead,
                         const WideString* Expected = nullptr) override;

  // A statement object of class T for an action, owned by the statement
  // being parsed (by this parser while none is bound).
  template <class T>
  T* NewPlsqlStatement() {
    auto* made = new T(Vendor);
    AdoptStatement(made);
    return made;
  }
  // The raw capture of an embedded SQL statement whose keyword Into already
  // holds: the tokens up to and including the first ";" (blanks and
  // comments too), or up to the ")" that closes more than was opened, or the
  // end. Its rule must be reduced without a lookahead read.
  using TLzLalrParser::CollectRawTokens;
  void CollectRawTokens(TCustomSqlStatement* Into);
  // An embedded statement of class T that starts with Keyword, captured.
  template <class T>
  T* CaptureSql(TSourceToken* Keyword) {
    auto* made = new T(Vendor);
    AdoptStatement(made);
    made->SourceTokens->Add(Keyword);
    CollectRawTokens(made);
    return made;
  }
  // The action of the error productions: the rest of a broken statement or
  // declaration up to its ";", kept with the tokens before the error.
  TLzPlsql_DummyStmt* SkipBrokenStatement();
  // A statement or declaration ended: the next one starts after it.
  void EndOfStatement() { StatementStartIndex = LastTokenIndex + 1; }

  // The token code that stops the parse; here a syntax error.
  static constexpr int32_t kAbortTokenCode = TLzParserOracleSql::kAbortTokenCode;
  // The first token of the statement or declaration being read.
  int32_t StatementStartIndex = 0;

 private:
  void AdoptStatement(TCustomSqlStatement* Made);
};

}  // namespace lz
