#include "parse/mysql/lzlexmysql.h"

#include <iterator>

#include "mysqllextables.h"
#include "mysqltokencodes.h"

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
  DecideOperatorBySigns(t, keep, code, u":@");
}

}  // namespace

const TOperatorRunRules TLzLexerMySQL::kOperatorRules = {
    u"~!@#^&|?$%`", u"#$@?", u"#$@:", u"", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> MysqlKeywords() { return kKeywords; }

namespace {
// Names take "$" and "@"; a colon makes a label; "#" is left to the tables
// wherever it stands; a lone N or X may open a string.
constexpr TDirectScanRules kDirect = MakeDirectScanRules(u"$@", u":#", u"NnXx", 1u << (INITIAL / 2),
                                                         false, &TLzLexerMySQL::LookupKeyword);
}  // namespace

int32_t TLzLexerMySQL::yylex() { return ScanWith(MysqlLexTables(), &kDirect); }

namespace {
const TKeywordHash& KeywordHash() {
  static const TKeywordHash hash(kKeywords);
  return hash;
}
}  // namespace

TLzLexerMySQL::TLzLexerMySQL(TLzComponent* AOwner)
    : TLzDialectLexer(AOwner), FKeywords(&KeywordHash()) {}

bool TLzLexerMySQL::LookupKeyword(WideStringView Text, int32_t& Packed) {
  return KeywordHash().LookupPacked(Text, Packed);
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

namespace {
constexpr TOperatorCode kOperators[] = {
    {u":=", mysql::TK_ASSIGN_TOKEN, ttOperator},
    {u"..", mysql::TK_DOUBLE_DOT_TOKEN, ttOperator},
};
constexpr TDialectTokenRules kRules = {false, false, u"\"[", ttOperator, kOperators};
}  // namespace

int32_t TLzLexerMySQL::GetNextToken(TSourceToken* Token) {
  return NextClassifiedToken(Token, kRules);
}

// Flattened: the scan of a token and its classifying are one frame.
[[gnu::flatten]] int32_t TLzLexerMySQL::FillToken(TSourceToken* Token) {
  return FillClassified(Token, kRules, kDirect, *FKeywords);
}

}  // namespace lz
