// The SQL Server lexer (also the generic vendor's): its keyword and
// system-variable tables, the rule actions of lzlexmssql.l, and the turning
// of a scan result into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzdialectlexer.h"

namespace lz {

// The tables, sorted for the halving search.
std::span<const TLexKeyword> MssqlKeywords();
std::span<const TLexKeyword> MssqlSystemVariables();

class TLzLexerMssql : public TLzDialectLexer {
  LZ_CLASS(TLzLexerMssql)
 public:
  explicit TLzLexerMssql(TLzComponent* AOwner = nullptr);

  int32_t yylex() override;
  int32_t GetNextToken(TSourceToken* Token) override;
  // GetNextToken for the component's tokenizing loop over the script the
  // lexer shares with the token list (SharesInputForLoop), each token new
  // from that list: one call, no copy of the direct scan's texts.
  int32_t FillToken(TSourceToken* Token);
  // FillToken, Scanned seeing each token of the automaton's scan.
  int32_t FillToken(TSourceToken* Token, const TScannedHook& Scanned);

  // True when Text is a keyword; Packed := code * 1000 + kind.
  static bool LookupKeyword(WideStringView Text, int32_t& Packed);
  // True when Text is @@ and the name of a system variable; Code := its code.
  static bool LookupSystemVariable(WideStringView Text, int32_t& Code);

  // The rule actions (generated from lzlexmssql.l).
  void yyaction(int32_t yyrule);

 protected:
  void RuleAction(int32_t Rule) override { yyaction(Rule); }
  int32_t OpenLiteralCode(int32_t State) const override;
  int32_t DoneState() const override;
  int32_t ClassifyChar(TSourceToken* Token, WideChar Ch, int32_t Code) override;

 private:
  static const TOperatorRunRules kOperatorRules;
  // LookupKeyword's table, held for FillToken, which searches it inline.
  const TKeywordHash* FKeywords;
  // A name: its keyword code or an identifier.
  void Word();
};

}  // namespace lz
