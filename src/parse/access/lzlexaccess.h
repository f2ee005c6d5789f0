// The MS Access lexer: its keyword table, the rule actions of lzlexaccess.l, and
// the turning of a scan result into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzdialectlexer.h"

namespace lz {

// The keyword table, sorted for the halving search.
std::span<const TLexKeyword> AccessKeywords();

class TLzLexerMsaccess : public TLzDialectLexer {
  LZ_CLASS(TLzLexerMsaccess)
 public:
  explicit TLzLexerMsaccess(TLzComponent* AOwner = nullptr);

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

  // The rule actions (generated from lzlexaccess.l).
  void yyaction(int32_t yyrule);

 protected:
  void RuleAction(int32_t Rule) override { yyaction(Rule); }
  int32_t OpenLiteralCode(int32_t State) const override;
  int32_t DoneState() const override;

 private:
  static const TOperatorRunRules kOperatorRules;
  // LookupKeyword's table, held for FillToken, which searches it inline.
  const TKeywordHash* FKeywords;
};

}  // namespace lz
