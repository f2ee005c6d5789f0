// The Oracle SQL parser: a table-driven LALR(1) parse loop over the tables
// generated from the Oracle grammar (oraclesql.y), with the syntax-error hook
// that may retry a token, the error report that names the expected tokens,
// and the token source of the grammar actions.
#pragma once

#include <cstdint>

#include "parse/lzyacclib.h"
#include "parse/parsetables.h"

namespace lz {

using oracleYYSType = TLzYYSType;
struct TDenseParseTables;

class TLzParserOracleSql : public TLzCustomParser {
  LZ_CLASS(TLzParserOracleSql)
 public:
  explicit TLzParserOracleSql(TLzComponent* AOwner = nullptr);

  // 0 when the statement was accepted; 1 otherwise, also when there is
  // nothing to parse. Failures are recorded through OnError.
  int32_t yyparse() override;
  // The next token's code for the grammar, its token in yylval's token slot;
  // 0 at the end of the tokens.
  int32_t yylex(bool SkipTrivia) override;

  bool FindAction(int32_t State, int32_t Symbol, int32_t& Action) const;
  bool FindGoto(int32_t State, int32_t Nonterminal, int32_t& NextState) const;
  // The name the error report gives a token code.
  static bool GetTokenName(int32_t Code, WideString& Name);
  virtual bool GetSecondaryTokenName(int32_t Code, WideString& Name);
  // ";" first when the state reduces on it, then up to 20 upper-cased names
  // in table order, each followed by a blank, "..." when more were left
  // out; "Unknown" when the state expects nothing that has a name.
  WideString ExpectedTokensText(int32_t State, int32_t Lookahead);
  // Expected: the text of ExpectedTokensText for State, when it is at hand.
  void ReportSyntaxError(int32_t State, int32_t Lookahead, const WideString* Expected = nullptr);
  void yyerror(WideStringView Message) { ErrorMessage = WideString(Message); }
  // Takes the significant tokens that follow into Into, up to and with a
  // ";", or up to (without) the ")" that closes more than was opened, which
  // the grammar reads next. For actions that keep a clause as raw tokens.
  void CollectRawTokens(TSourceTokenList* Into);

  // The generated action of rule yyrule.
  virtual void RuleAction(int32_t yyrule);

  // The deepest nesting of the parse stacks.
  static constexpr int32_t kMaxStackDepth = 1048;
  // A token code that stops the parse (a token handler may set it).
  static constexpr int32_t kAbortTokenCode = 1093;

  oracleYYSType yylval;
  // For the generated actions: $$, the value stack and the stack index of
  // the rule's last symbol.
  oracleYYSType yyval;
  oracleYYSType* yyvs = nullptr;
  int32_t yysp = 0;

 protected:
  // A parser over other tables, whose subclass brings their actions.
  TLzParserOracleSql(const TParseTables& Tables, TLzComponent* AOwner);

 private:
  enum class TLastAction : uint8_t { None, Shift, Reduce };

  // The end-of-input token: made once per token list, appended to it.
  TSourceToken* EndToken();
  // Records a parse that stopped without a syntax error to report.
  int32_t Fail(WideStringView Message);

  const TParseTables& FTables;
  // The tables as matrices by state and symbol (shared).
  const TDenseParseTables* FDense = nullptr;
};

}  // namespace lz
