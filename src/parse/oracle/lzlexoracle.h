// The Oracle lexer (read by the Oracle SQL and PL/SQL grammars): its keyword
// table, the rule actions of lzlexoracle.l, and the turning of a scan result
// into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "parse/lzdialectlexer.h"
#include "parse/lzlexlib.h"
#include "parse/lzoperatorrun.h"

namespace lz {

using TOracleKeyword = TLexKeyword;

// The keyword table, sorted for LookupKeyword's halving search.
std::span<const TOracleKeyword> OracleKeywords();

class TLzLexerOracle : public TLzDialectLexer {
  LZ_CLASS(TLzLexerOracle)
 public:
  explicit TLzLexerOracle(TLzComponent* AOwner = nullptr);

  int32_t yylex() override;
  // Scans as yylex does, but a name the direct scan takes comes back as a
  // name whatever word it is: a reader that compares the texts of tokens
  // only (the check of formatted output) has no use for the keyword search.
  int32_t ScanText();
  // Passes over a run of blanks that ScanText would scan next (see
  // SkipBlankRun); answers its last character, 0 when there is none.
  WideChar SkipBlanks();
  // What ScanText lets the direct scan take, for DirectTokenAt.
  static const TDirectScanRules& TextScanRules();
  // For a reader that holds the stream's text whole (see DirectTokenAt): the
  // token ScanText makes at Text[At] where DirectScanAhead(TextScanRules())
  // holds, found in place, with its length and code; 0 when the lexer is to
  // scan it. Beside what the direct scan takes, that is a string on one line
  // (String is then set: the lexer goes on in the condition after a
  // literal), and a "(", "<" or ">" that starts no longer token.
  static size_t TextTokenAt(WideStringView Text, size_t At, int32_t& Code, bool& String);
  // ContinueAt, after tokens that TextTokenAt found, a string among them
  // when AfterString.
  void ContinueAfterText(size_t Offset, WideChar LastChar, bool AfterString);
  int32_t GetNextToken(TSourceToken* Token) override;

  // True when Text is a keyword; Packed := code * 1000 + kind.
  static bool LookupKeyword(WideStringView Text, int32_t& Packed);
  static bool IsSeparatorChar(WideChar Ch);

  // The rule actions (generated from lzlexoracle.l).
  void yyaction(int32_t yyrule);

 protected:
  void RuleAction(int32_t Rule) override { yyaction(Rule); }
  // A comment, string or quoted name open at the end of the input; in a
  // SQL*Plus command line an open name ends as a string, as it does at the
  // line end.
  int32_t OpenLiteralCode(int32_t State) const override;
  int32_t DoneState() const override;

 private:
  void OperatorRun();
  // A nested opening or a run of operator characters inside a comment.
  void CommentRun();
  // Ends a string or quoted name at a line end inside a SQL*Plus command line.
  void EndLiteralAtLineEnd(int32_t Code);
  // The run of text inside a string or quoted name (rules 11 and 17).
  void LiteralRun(int32_t CodeInSqlPlus);

  static const TOperatorRunRules kOperatorRules;
};

}  // namespace lz
