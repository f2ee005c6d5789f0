#include "parse/db2/lzlexdb2.h"

#include <iterator>

#include "db2lextables.h"

namespace lz {

namespace {

// clang-format off
constexpr TLexKeyword kKeywords[] = {
#define LZ_DB2_KEYWORD(word, code, kind) {u"" word, code, kind},
#include "parse/db2/db2keywords.def"
};
// clang-format on
static_assert(std::size(kKeywords) == 553);

using namespace Db2LexConditions;

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  keep = n;
  code = kTcOperator;
  if (n == 1) {
    if (TLzLexerdb2::IsSeparatorChar(t[0]) || t[0] == u'@') code = t[0];
    return;
  }
  const WideChar a = t[static_cast<size_t>(n - 2)], b = t[static_cast<size_t>(n - 1)];
  if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos &&
      (b == u'&' || b == u':' || b == u'?')) {
    // =:hv is "=" and a host variable.
    keep = n - 1;
    code = n == 2 ? t[0] : kTcOperator;
  } else if (t == u".*") {
    keep = 1;
    code = u'.';
  } else if (t[0] == u'@') {
    keep = 1;
    code = u'@';
  } else if (n > 2 && t[0] == u'|' && t[1] == u'|') {
    keep = 2;
  }
}

}  // namespace

const TOperatorRunRules TLzLexerdb2::kOperatorRules = {
    u"~!@#^&|?$%`", u"#$:&", u"#$-:", u"", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> Db2Keywords() { return kKeywords; }

TLzLexerdb2::TLzLexerdb2(TLzComponent* AOwner) : TLzDialectLexer(AOwner) {}

int32_t TLzLexerdb2::yylex() { return ScanWith(Db2LexTables()); }

bool TLzLexerdb2::LookupKeyword(WideStringView Text, int32_t& Packed) {
  size_t i = 0;
  if (!SearchKeywordTable(kKeywords, Text, i)) return false;
  Packed = kKeywords[i].Code * 1000 + kKeywords[i].Kind;
  return true;
}

bool TLzLexerdb2::IsOperatorChar(WideChar Ch) {
  return WideStringView(u"~!@#^&|?$%`").find(Ch) != WideStringView::npos;
}

bool TLzLexerdb2::IsSeparatorChar(WideChar Ch) {
  return WideStringView(u",()[].;$:+-*/%^<>=").find(Ch) != WideStringView::npos;
}

int32_t TLzLexerdb2::OpenLiteralCode(int32_t State) const {
  switch (State) {
    case XCOMMENT:
      return kTcBlockComment;
    case XSTRING:
      return kTcString;
    case XQUOTED:
      return kTcIdentifier;
    default:
      return 0;
  }
}

int32_t TLzLexerdb2::DoneState() const { return XCODE; }

int32_t TLzLexerdb2::GetNextToken(TSourceToken* Token) {
  int32_t kind = 0;
  int32_t code = ScanInto(Token, kind);
  if (code == 0) return 0;
  switch (code) {
    case kTcLineComment:
      Token->TokenType = ttLineComment;
      break;
    case kTcBlockComment:
      Token->TokenType = ttBlockComment;
      break;
    case kTcWhiteSpace:
      Token->TokenType = ttWhiteSpace;
      break;
    case kTcLineBreak:
      Token->TokenType = ttLineBreak;
      break;
    case kTcBindVar:
      Token->TokenType = ttBindVar;
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      break;
    case kTcOperator:
      Token->TokenType = ttOperator;
      if (TokenText == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
        Token->TokenType = ttParameterMarker;
      } else if (TokenText == u"->") {
        code = kTcArrow;
        Token->TokenType = ttArrow;
      } else if (TokenText == u":=") {
        code = 268;
      } else if (TokenText == u"..") {
        code = 269;
      }
      break;
    case kTcNumber:
    case kTcInteger:
      Token->TokenType = ttNumber;
      break;
    case kTcString:
      Token->TokenType = ttString;
      break;
    case kTcIdentifier:
      Token->TokenType = TokenText.starts_with(u"\"") ? ttQuotedIdentifier : ttIdentifier;
      break;
    default:
      if (code < 255) {
        const WideChar c = TokenText.empty() ? 0 : TokenText[0];
        Token->SetTokenText(WideStringView(TokenText).substr(0, 1));
        Token->TokenType = CharTokenType(c);
        if (c == u'@' && DelimiterChar == u'@') {
          // The statement delimiter of DB2 scripts.
          code = u';';
          Token->TokenType = ttSemicolon;
        } else if (c == u'\\') {
          // A line continuation reads as a line break; the source keeps the
          // backslash.
          code = kTcLineBreak;
          Token->TokenType = ttLineContinuation;
          Token->SetRawText(Token->TokenText);
          Token->SetTokenText(LineBreak);
        }
        break;
      }
      // Keywords, labels, outer-join marks and stray characters.
      Token->TokenType = kind == 11 ? ttIdentifier : ttKeyword;
      if (kind == 13) code = kTcIdentifier;
      break;
  }
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
