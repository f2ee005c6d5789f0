#include "parse/mssql/lzlexmssql.h"

#include <iterator>

#include "mssqllextables.h"

namespace lz {

namespace {

// clang-format off
constexpr TLexKeyword kKeywords[] = {
#define LZ_MSSQL_KEYWORD(word, code, kind) {u"" word, code, kind},
#include "parse/mssql/mssqlkeywords.def"
};
constexpr TLexKeyword kSystemVariables[] = {
#define LZ_MSSQL_SYSVAR(word, code, kind) {u"" word, code, kind},
#include "parse/mssql/mssqlsysvars.def"
};
// clang-format on
static_assert(std::size(kKeywords) == 398);
static_assert(std::size(kSystemVariables) == 32);

using namespace MssqlLexConditions;

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  const auto at = [&](int32_t i) { return t[static_cast<size_t>(i)]; };
  keep = n;
  code = kTcOperator;
  if (n == 1) {
    if (TLzLexerMssql::IsSeparatorChar(t[0]) || t[0] == u'@') code = t[0];
    return;
  }
  const WideChar a = at(n - 2), b = at(n - 1);
  if (a == u'.') {
    keep = 1;
    code = t[0];
  } else if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos &&
             (b == u':' || b == u'.')) {
    // A colon or point that follows starts the next token (=:x, =.5).
    keep = n - 1;
    code = n == 2 ? t[0] : kTcOperator;
  } else if (b == u'@') {
    // An at sign, or two, that end the run start a variable.
    if (n == 2) {
      keep = 1;
      code = t[0];
    } else if (a == u'@') {
      keep = n - 2;
      code = n == 3 ? t[0] : kTcOperator;
    } else {
      keep = n - 1;
    }
  } else if (n > 2 && t[0] == u'|' && t[1] == u'|') {
    keep = 2;
  } else if (t[0] == u'.' && (t[1] == u'*' || t[1] == u'#')) {
    keep = 1;
    code = u'.';
  } else if (n == 2 && t[0] == u'=' && t[1] != u'*') {
    keep = 1;
    code = u'=';
  }
}

}  // namespace

const TOperatorRunRules TLzLexerMssql::kOperatorRules = {
    u"~!@#^&|`?$%", u"#$@", u"#$@:", u"", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> MssqlKeywords() { return kKeywords; }
std::span<const TLexKeyword> MssqlSystemVariables() { return kSystemVariables; }

TLzLexerMssql::TLzLexerMssql(TLzComponent* AOwner) : TLzDialectLexer(AOwner) {}

int32_t TLzLexerMssql::yylex() { return ScanWith(MssqlLexTables()); }

bool TLzLexerMssql::LookupKeyword(WideStringView Text, int32_t& Packed) {
  size_t i = 0;
  if (!SearchKeywordTable(kKeywords, Text, i)) return false;
  Packed = kKeywords[i].Code * 1000 + kKeywords[i].Kind;
  return true;
}

bool TLzLexerMssql::LookupSystemVariable(WideStringView Text, int32_t& Code) {
  if (Text.size() <= 2 || Text[0] != u'@' || Text[1] != u'@') return false;
  size_t i = 0;
  if (!SearchKeywordTable(kSystemVariables, Text.substr(2), i)) return false;
  Code = kSystemVariables[i].Code;
  return true;
}

bool TLzLexerMssql::IsOperatorChar(WideChar Ch) {
  return WideStringView(u"~!@#^&|`?$%").find(Ch) != WideStringView::npos;
}

bool TLzLexerMssql::IsSeparatorChar(WideChar Ch) {
  return WideStringView(u",()[].;$:+-*/%^<>=").find(Ch) != WideStringView::npos;
}

int32_t TLzLexerMssql::OpenLiteralCode(int32_t State) const {
  switch (State) {
    case XCOMMENT:
      return kTcBlockComment;
    case XSTRING:
      return kTcString;
    case XQUOTED:
    case XBRACKET:
    case XBRACE:
      return kTcIdentifier;
    default:
      return 0;
  }
}

int32_t TLzLexerMssql::DoneState() const { return XCODE; }

void TLzLexerMssql::Word() {
  int32_t packed = 0;
  ReturnToken(LookupKeyword(TokenText, packed) ? packed : kTcIdentifier);
}

int32_t TLzLexerMssql::GetNextToken(TSourceToken* Token) {
  int32_t kind = 0;
  int32_t code = ScanInto(Token, kind);
  if (code == 0) return 0;
  switch (code) {
    case kTcBlockComment:
      Token->TokenType = ttBlockComment;
      Token->LexClass = 3;
      Token->CommentKind = 5;
      break;
    case kTcLineComment:
      Token->TokenType = ttLineComment;
      Token->LexClass = 3;
      Token->CommentKind = 6;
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
      } else if (TokenText.starts_with(u"{")) {
        Token->TokenType = ttBraceIdentifier;
      } else if (InWordList1(TokenText)) {
        Token->TokenType = ttKeyword;
      } else {
        Token->TokenType = ttIdentifier;
      }
      Token->LexClass = 5;
      break;
    case kTcOperator:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      if (TokenText == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
      } else if (TokenText == u"<<") {
        code = kTcShiftLeft;
        Token->TokenType = ttShiftLeft;
      } else if (TokenText == u">>") {
        code = kTcShiftRight;
        Token->TokenType = ttShiftRight;
      } else if (TokenText == u":=") {
        code = 268;
      } else if (TokenText == u"*=") {
        code = 277;
      } else if (TokenText == u"=*") {
        code = 278;
      }
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      Token->LexClass = 6;
      break;
    default:
      if (code < 255) {
        const WideChar c = TokenText.empty() ? 0 : TokenText[0];
        Token->SetTokenText(WideStringView(TokenText).substr(0, 1));
        Token->TokenType =
            c == u'~' || c == u'&' || c == u'|' ? ttBitOperator : CharTokenType(c);
        Token->LexClass = 6;
        break;
      }
      // Keywords, system variables, labels and stray characters.
      Token->TokenType = kind == 11 ? ttIdentifier : ttKeyword;
      if (kind == 13) code = kTcIdentifier;
      if (Token->TokenType == ttKeyword && InWordList2(TokenText)) {
        Token->TokenType = ttIdentifier;
      } else if (kind == 11 && InWordList1(TokenText)) {
        Token->TokenType = ttKeyword;
      }
      Token->LexClass = 1;
      break;
  }
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
