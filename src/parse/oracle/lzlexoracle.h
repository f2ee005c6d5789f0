// The Oracle lexer (read by the Oracle SQL and PL/SQL grammars): its keyword
// table, the rule actions of lzlexoracle.l, and the turning of a scan result
// into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzlexlib.h"
#include "parse/lzoperatorrun.h"

namespace lz {

struct TOracleKeyword {
  WideStringView Word;
  uint16_t Code;
  uint8_t Kind;  // 11 non-reserved, 12 reserved, 13 reserved but an identifier to the grammar
};

// The keyword table, sorted for LookupKeyword's halving search.
std::span<const TOracleKeyword> OracleKeywords();

class TLzLexerOracle : public TLzCustomLexer {
  LZ_CLASS(TLzLexerOracle)
 public:
  explicit TLzLexerOracle(TLzComponent* AOwner = nullptr);

  int32_t yylex() override;
  int32_t GetNextToken(TSourceToken* Token) override;

  // True when Text is a keyword; Packed := code * 1000 + kind.
  static bool LookupKeyword(WideStringView Text, int32_t& Packed);
  static bool IsOperatorChar(WideChar Ch);
  static bool IsSeparatorChar(WideChar Ch);

  // The rule actions (generated from lzlexoracle.l).
  void yyaction(int32_t yyrule);

 protected:
  void RuleAction(int32_t Rule) override { yyaction(Rule); }
  bool FlushOpenConstruct() override;
  bool AbsorbStrayChar(WideChar Ch) override;

 private:
  // The text of a comment, string or quoted name assembled over several scans.
  void ClearLiteral() { LiteralBuffer.clear(); }
  void AppendLiteral(WideStringView Text) { LiteralBuffer.append(Text); }
  const WideString& GetLiteral() const { return LiteralBuffer; }
  // Keeps the first N characters of the token and sets TokenText to them.
  void Keep(int32_t N);
  // Inside a comment, quoted name or string, a rule shared by all conditions
  // that ran past what the literal's own rules take: its first character
  // joins the literal and the rest is scanned again (answers false outside
  // those conditions). A run of dashes goes on but for its last dash: the
  // line comment would win again at each of them, reading to the line end
  // every time.
  bool HandOnToLiteral();
  // The next character without taking it (0 at the end of the input).
  WideChar PeekChar();
  void OperatorRun();
  // A nested opening or a run of operator characters inside a comment.
  void CommentRun();
  // Ends a string or quoted name at a line end inside a SQL*Plus command line.
  void EndLiteralAtLineEnd(int32_t Code);
  // The run of text inside a string or quoted name (rules 11 and 17).
  void LiteralRun(int32_t CodeInSqlPlus);

  static const TOperatorRunRules kOperatorRules;
  int32_t CommentDepth = 0;
  WideString LiteralBuffer;
};

}  // namespace lz
