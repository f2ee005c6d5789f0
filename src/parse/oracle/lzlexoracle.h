// The Oracle lexer (read by the Oracle SQL and PL/SQL grammars): its keyword
// table, the rule actions of lzlexoracle.l, and the turning of a scan result
// into a source token.
#pragma once

#include <cstdint>
#include <span>

#include "base/lzbasetype.h"
#include "base/lztext.h"
#include "oraclelextables.h"
#include "oracletokencodes.h"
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
  friend class TCustomZelkorSqlParser;
  // GetNextToken inline, for the component's tokenizing loop, which runs it
  // for every token of a script; GetNextToken itself makes the same token.
  // Only for a lexer of this very class, whose yylex it makes inline too,
  // and only for the component (its friend), which calls it only where the
  // lexer shares its input (SharesInputForLoop(), asked once for the loop,
  // so that no token tests it again); a lexer that copies its input makes
  // the same tokens through GetNextToken. Tables is OracleLexTables(), which
  // the loop asks for once. Scanned(Token, code) sees each token the lexer's
  // own scan made: a token read in place holds no line break, while one of
  // the scan (a comment, a string, a line break) may.
  int32_t FillToken(TSourceToken* Token, const TLexTables& Tables) {
    return FillToken(Token, Tables, [](TSourceToken*, int32_t) {});
  }
  template <class TScanned>
  int32_t FillToken(TSourceToken* Token, const TLexTables& Tables, const TScanned& Scanned) {
    int32_t kind = 0;
    // Most tokens are the direct scan's, strings on one line or signs
    // that start no longer token: read in place, they need no copy of
    // their text in the lexer.
    size_t n = 0;
    if (const WideChar* p = InPlaceAhead<true>(kDirectRules, n)) {
      // A line break ends nearly every line of a script: read in place too.
      if ((kDirectUnits.Chars[p[0]] & TDirectScanRules::kBreak) != 0) {
        Token->TokenCode = kTcLineBreak;
        const WideStringView text = BreaksInPlace(kDirectRules, Token);
        return NextToken<true>(Token, kTcLineBreak, kind, text);
      }
      int32_t raw = 0;
      bool name = false;
      // The script ends with a character 0 (see InPlaceAhead), so the
      // runs need not count what is left of the line.
      const size_t length =
          lex_detail::DirectLength<true>(kDirectRules, p, n, raw, name, &kDirectUnits);
      if (length != 0) {
        int32_t code = UnpackTokenCode(raw);
        kind = UnpackTokenSubCode(raw);
        if (name && !FKeywords->LookupCode<true>(WideStringView(p, length), code, kind)) {
          code = kTcIdentifier;
          kind = -1;
        }
        const WideStringView text = TakeInPlace(Token, length);
        return NextToken<true>(Token, code, kind, text);
      }
      // Answered in locals of their own, which the call out of line takes
      // by address: the direct scan's stay in registers.
      int32_t signRaw = 0;
      bool string = false;
      if (const size_t sign = StringOrSignAt(p, n, signRaw, string); sign != 0) {
        // The condition after a literal.
        if (string) SetStartState(OracleLexConditions::XDONE);
        int32_t code = 0;
        const WideStringView text = TakeInPlace(Token, sign, signRaw, code, kind);
        return NextToken<true>(Token, code, kind, text);
      }
    }
    const int32_t raw = ScanWith(Tables, &kDirectRules);
    const int32_t code = NextToken(Token, TakeScan<true>(Token, kind, raw), kind, TokenText);
    Scanned(Token, code);
    return code;
  }

  // TextTokenAt beyond what the direct scan takes, at P[0] of the N
  // characters P[0 .. N) in sight: a string that ends there with a character
  // after it, or a "(", "<" or ">" that starts no longer token there.
  static size_t StringOrSignAt(const WideChar* P, size_t N, int32_t& Code, bool& String);
  void OperatorRun();
  // A nested opening or a run of operator characters inside a comment.
  void CommentRun();
  // Ends a string or quoted name at a line end inside a SQL*Plus command line.
  void EndLiteralAtLineEnd(int32_t Code);
  // The run of text inside a string or quoted name (rules 11 and 17).
  void LiteralRun(int32_t CodeInSqlPlus);

  static const TOperatorRunRules kOperatorRules;

  // GetNextToken's work after the scan, which gave Token its code and
  // answered the keyword kind, Text the scan's text: FillToken scans inline,
  // GetNextToken through ScanInto. The kind is read where it is, only by the
  // tokens that take it. InPlace: Token already refers to Text in the
  // script, as a one-character token is to, read there by FillToken, which
  // takes only names and strings on one line to codes of names and strings:
  // their texts are marked as plain tokens (TTokenText::IsPlainToken) for
  // the check of formatted output, which reads by TextScanRules(), the
  // rules of that scan but for the keyword search.
  template <bool InPlace = false>
  int32_t NextToken(TSourceToken* Token, int32_t code, const int32_t& kind, WideStringView Text);

  // What yylex lets the direct scan take, and its classes by unit for
  // FillToken.
  static const TDirectScanRules kDirectRules;
  static const lex_detail::TUnitClasses kDirectUnits;
  // LookupKeyword's table, held for FillToken, which searches it inline.
  const TKeywordHash* FKeywords;
};

// Names take "#" and "$"; a lone N or Q may open a string, K and M are rules of their own.
constexpr TDirectScanRules OracleDirectRules(bool (*Keyword)(WideStringView, int32_t&)) {
  return MakeDirectScanRules(
      u"#$", u"", u"NnQqKM",
      (1u << (OracleLexConditions::INITIAL / 2)) | (1u << (OracleLexConditions::XDONE / 2)), true,
      Keyword);
}

// Here rather than with the lexer's code: the tokenizing loop's in-place
// read then folds what the rules fix (the plain conditions, the comparisons).
inline constinit const TDirectScanRules TLzLexerOracle::kDirectRules =
    OracleDirectRules(&TLzLexerOracle::LookupKeyword);

template <bool InPlace>
inline int32_t TLzLexerOracle::NextToken(TSourceToken* Token, int32_t code, const int32_t& kind,
                                         WideStringView Text) {
  if (code == 0) return 0;
  const auto plain = [&] {
    if constexpr (InPlace) {
      assert(Text == Token->TokenText.View() &&
             (Text[0] == u'\'' ||
              (kDirectRules.Chars[lex_detail::CharClass(Text[0])] & TDirectScanRules::kNameStart)));
      Token->TokenText.MarkPlainToken();
    }
  };
  switch (code) {
    case kTcLineComment:
      Token->TokenType = ttLineComment;
      Token->LexClass = 3;
      Token->CommentKind = 6;
      break;
    case kTcBlockComment:
      Token->TokenType = ttBlockComment;
      Token->LexClass = 3;
      Token->CommentKind = 5;
      break;
    case kTcWhiteSpace:
      Token->TokenType = ttWhiteSpace;
      Token->LexClass = 2;
      break;
    case kTcLineBreak:
      Token->TokenType = ttLineBreak;
      Token->LexClass = 2;
      break;
    case kTcBindVar:
      Token->SetRawText(Text);
      Token->SetTokenText(ReplaceTextW(Text, u"\r\n", u"", kReplaceAll));
      Token->TokenType = ttBindVar;
      Token->LexClass = 2;
      break;
    case kTcConcat:
      Token->TokenType = ttConcat;
      Token->LexClass = 6;
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      break;
    case kTcOperator:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      if (Text == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
      } else if (Text == u"<<") {
        code = kTcShiftLeft;
        Token->TokenType = ttShiftLeft;
      } else if (Text == u">>") {
        code = kTcShiftRight;
        Token->TokenType = ttShiftRight;
      } else if (Text == u":=") {
        code = oracle::TK_ASSIGN_TOKEN;
      } else if (Text == u"..") {
        code = oracle::TK_DOUBLE_DOT_TOKEN;
      }
      break;
    case kTcNumber:
    case kTcInteger:
      Token->TokenType = ttNumber;
      Token->LexClass = 3;
      break;
    case kTcString:
      Token->TokenType = ttString;
      Token->LexClass = 3;
      plain();
      break;
    case kTcIdentifier:
      plain();
      if (Text.starts_with(u"\"")) {
        Token->TokenType = ttQuotedIdentifier;
      } else if (InWordList1(Text)) {
        Token->TokenType = ttKeyword;
      } else {
        Token->TokenType = ttIdentifier;
      }
      Token->LexClass = 5;
      break;
    default:
      if (code <= 254) {
        if (!InPlace || Text.size() != 1) Token->SetTokenText(Text.substr(0, 1));
        Token->TokenType = CharTokenType(Text.empty() ? 0 : Text[0], true);
        Token->LexClass = 6;
        break;
      }
      // Keywords and the other codes.
      plain();
      Token->TokenType = kind > 0 ? static_cast<TTokenType>(kind) : ttKeyword;
      if (kind == ttKeywordAsIdentifier) {
        Token->TokenType = ttKeyword;
        code = kTcIdentifier;
      }
      if (Token->TokenType == ttKeyword && InWordList2(Text)) {
        Token->TokenType = ttIdentifier;
      } else if (Token->TokenType != ttKeyword && InWordList1(Text)) {
        Token->TokenType = ttKeyword;
      }
      Token->LexClass = 1;
      break;
  }
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
