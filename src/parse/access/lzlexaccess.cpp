#include "parse/access/lzlexaccess.h"

#include <iterator>

#include "accesslextables.h"

namespace lz {

namespace {

// clang-format off
constexpr TLexKeyword kKeywords[] = {
#define LZ_ACCESS_KEYWORD(word, code, kind) {u"" word, code, kind},
#include "parse/access/accesskeywords.def"
};
// clang-format on
static_assert(std::size(kKeywords) == 124);

using namespace AccessLexConditions;

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  keep = n;
  code = kTcOperator;
  if (n == 1) {
    if (TLzLexerMsaccess::IsSeparatorChar(t[0]) || t[0] == u'@') code = t[0];
    return;
  }
  const WideChar a = t[static_cast<size_t>(n - 2)], b = t[static_cast<size_t>(n - 1)];
  if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos && (b == u':' || b == u'@')) {
    // A colon or at sign that follows starts a bind or SQL variable.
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

// Names and date literals (#1/2/2000#) may start inside a run.
const TOperatorRunRules TLzLexerMsaccess::kOperatorRules = {
    u"~!@#^&|`?$%", u"#$@:", u"#$@-/:", u"#", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> AccessKeywords() { return kKeywords; }

TLzLexerMsaccess::TLzLexerMsaccess(TLzComponent* AOwner) : TLzDialectLexer(AOwner) {}

int32_t TLzLexerMsaccess::yylex() { return ScanWith(AccessLexTables()); }

bool TLzLexerMsaccess::LookupKeyword(WideStringView Text, int32_t& Packed) {
  size_t i = 0;
  if (!SearchKeywordTable(kKeywords, Text, i)) return false;
  Packed = kKeywords[i].Code * 1000 + kKeywords[i].Kind;
  return true;
}

bool TLzLexerMsaccess::IsOperatorChar(WideChar Ch) {
  return WideStringView(u"~!@#^&|`?$%").find(Ch) != WideStringView::npos;
}

bool TLzLexerMsaccess::IsSeparatorChar(WideChar Ch) {
  return WideStringView(u",()[].;$:+-*/%^<>=").find(Ch) != WideStringView::npos;
}

int32_t TLzLexerMsaccess::OpenLiteralCode(int32_t State) const {
  switch (State) {
    case XCOMMENT:
      return kTcBlockComment;
    case XSTRING:
      return kTcString;
    case XQUOTED:
    case XBRACKET:
      return kTcIdentifier;
    default:
      return 0;
  }
}

int32_t TLzLexerMsaccess::DoneState() const { return XNORMAL; }

int32_t TLzLexerMsaccess::GetNextToken(TSourceToken* Token) {
  int32_t kind = 0;
  int32_t code = ScanInto(Token, kind);
  if (code == 0) return 0;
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
      Token->TokenType = ttBindVar;
      Token->LexClass = 2;
      break;
    case kTcSqlVar:
      Token->TokenType = ttSqlVar;
      Token->LexClass = 2;
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      break;
    case kTcOperator:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      if (TokenText == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
      } else if (TokenText == u"<<") {
        code = kTcShiftLeft;
      } else if (TokenText == u">>") {
        code = kTcShiftRight;
      } else if (TokenText == u":=") {
        code = 268;
      } else if (TokenText == u"..") {
        code = 269;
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
      break;
    case kTcIdentifier:
      if (TokenText.starts_with(u"\"")) {
        Token->TokenType = ttQuotedIdentifier;
      } else if (TokenText.starts_with(u"[")) {
        Token->TokenType = ttBracketIdentifier;
      } else if (InWordList1(TokenText)) {
        Token->TokenType = ttKeyword;
      } else {
        Token->TokenType = ttIdentifier;
      }
      Token->LexClass = 5;
      break;
    default:
      if (code < 255) {
        Token->SetTokenText(WideStringView(TokenText).substr(0, 1));
        Token->TokenType = CharTokenType(TokenText.empty() ? 0 : TokenText[0]);
        Token->LexClass = 6;
        break;
      }
      // Keywords and stray characters.
      Token->TokenType = kind == 11 ? ttIdentifier : ttKeyword;
      if (kind == 13) code = kTcIdentifier;
      if (Token->TokenType == ttKeyword && InWordList2(TokenText)) {
        Token->TokenType = ttIdentifier;
      } else if (Token->TokenType != ttKeyword && InWordList1(TokenText)) {
        Token->TokenType = ttKeyword;
      }
      Token->LexClass = 1;
      break;
  }
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
