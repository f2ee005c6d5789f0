#include "parse/mysql/lzlexmysql.h"

#include <iterator>

#include "mysqllextables.h"

namespace lz {

namespace {

// clang-format off
constexpr TLexKeyword kKeywords[] = {
#define LZ_MYSQL_KEYWORD(word, code, kind) {u"" word, code, kind},
#include "parse/mysql/mysqlkeywords.def"
};
// clang-format on
static_assert(std::size(kKeywords) == 341);

using namespace MysqlLexConditions;

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  keep = n;
  code = kTcOperator;
  if (n == 1) {
    if (TLzLexerMySQL::IsSeparatorChar(t[0]) || t[0] == u'@') code = t[0];
    return;
  }
  const WideChar a = t[static_cast<size_t>(n - 2)], b = t[static_cast<size_t>(n - 1)];
  if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos && (b == u':' || b == u'@')) {
    // A colon or at sign that follows starts the next token (=:x, =@v).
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

const TOperatorRunRules TLzLexerMySQL::kOperatorRules = {
    u"~!@#^&|?$%`", u"#$@?", u"#$@:", u"", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> MysqlKeywords() { return kKeywords; }

TLzLexerMySQL::TLzLexerMySQL(TLzComponent* AOwner) : TLzDialectLexer(AOwner) {}

int32_t TLzLexerMySQL::yylex() { return ScanWith(MysqlLexTables()); }

bool TLzLexerMySQL::LookupKeyword(WideStringView Text, int32_t& Packed) {
  size_t i = 0;
  if (!SearchKeywordTable(kKeywords, Text, i)) return false;
  Packed = kKeywords[i].Code * 1000 + kKeywords[i].Kind;
  return true;
}

bool TLzLexerMySQL::IsOperatorChar(WideChar Ch) {
  return WideStringView(u"~!@#^&|?$%`").find(Ch) != WideStringView::npos;
}

bool TLzLexerMySQL::IsSeparatorChar(WideChar Ch) {
  return WideStringView(u",()[].;$:+-*/%^<>=").find(Ch) != WideStringView::npos;
}

int32_t TLzLexerMySQL::OpenLiteralCode(int32_t State) const {
  switch (State) {
    case XCOMMENT:
      return kTcBlockComment;
    case XSTRING:
      return kTcString;
    case XQUOTED:
    case XBRACKET:
    case XBACK:
      return kTcIdentifier;
    default:
      return 0;
  }
}

int32_t TLzLexerMySQL::DoneState() const { return INITIAL; }

int32_t TLzLexerMySQL::GetNextToken(TSourceToken* Token) {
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
    case kTcSqlVar:
      Token->TokenType = ttSqlVar;
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      break;
    case kTcOperator:
      Token->TokenType = ttOperator;
      if (TokenText == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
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
      Token->TokenType = TokenText.starts_with(u"\"")  ? ttQuotedIdentifier
                         : TokenText.starts_with(u"[") ? ttBracketIdentifier
                                                       : ttIdentifier;
      break;
    default:
      if (code < 255) {
        Token->SetTokenText(WideStringView(TokenText).substr(0, 1));
        Token->TokenType = CharTokenType(TokenText.empty() ? 0 : TokenText[0]);
        break;
      }
      // Keywords, labels and stray characters.
      Token->TokenType = kind == 11 ? ttIdentifier : ttKeyword;
      if (kind == 13) code = kTcIdentifier;
      break;
  }
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
