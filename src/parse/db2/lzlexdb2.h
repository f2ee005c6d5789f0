// The DB2 lexer: its keyword table, the rule actions of lzlexdb2.l, and
// the turning of a scan result into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzdialectlexer.h"

namespace lz {

// The keyword table, sorted for the halving search.
std::span<const TLexKeyword> Db2Keywords();

class TLzLexerdb2 : public TLzDialectLexer {
  LZ_CLASS(TLzLexerdb2)
 public:
  explicit TLzLexerdb2(TLzComponent* AOwner = nullptr);

  // A line continuation reads with the line break's code but is no blank.
  static constexpr bool kBlankCodesAreBlankTypes = false;

  int32_t yylex() override;
  int32_t GetNextToken(TSourceToken* Token) override;
  // GetNextToken for the component's tokenizing loop over the script the
  // lexer shares with the token list (SharesInputForLoop), each token new
  // from that list: one call, no copy of the direct scan's texts.
  int32_t FillToken(TSourceToken* Token);
  // FillToken, Scanned seeing each token of the automaton's scan.
  int32_t FillToken(TSourceToken* Token, const TScannedHook& Scanned);

  // True when Text is a keyword; Packed := code * 1000 + kind. The DB2
  // statement splitter asks it too.
  static bool LookupKeyword(WideStringView Text, int32_t& Packed);

  // The rule actions (generated from lzlexdb2.l).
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
};

}  // namespace lz
