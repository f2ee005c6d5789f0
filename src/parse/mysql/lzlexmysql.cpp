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

namespace {

// The strings and back-quoted names the direct scan leaves to the
// automaton, read in place where its rules give the same token: closed on
// their line, with no doubled closing character, backslash or character 0
// inside, and the character after them in sight. Only their own rules apply
// inside them, and they end in the condition they started in.
struct TMysqlInPlace {
  size_t operator()(const WideChar* P, size_t N, int32_t& Raw, int32_t& /*State*/) const {
    const WideChar close = P[0];
    if (close != u'\'' && close != u'`') return 0;
    const size_t length = LiteralOnItsLine(P, N, close);
    if (length == 0) return 0;
    Raw = close == u'\'' ? kTcString : kTcIdentifier;
    return length;
  }
};

}  // namespace

// kDirect's classes by unit, for the reads in place.
constinit const lex_detail::TUnitClasses kDirectUnits = lex_detail::MakeUnitClasses(kDirect);

// Flattened: the scan of a token and its classifying are one frame.
[[gnu::flatten]] int32_t TLzLexerMySQL::FillToken(TSourceToken* Token) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TMysqlInPlace{});
}

[[gnu::flatten]] int32_t TLzLexerMySQL::FillToken(TSourceToken* Token,
                                                  const TScannedHook& Scanned) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TMysqlInPlace{}, Scanned);
}

}  // namespace lz
