#include "parse/db2/lzlexdb2.h"

#include <iterator>

#include "db2lextables.h"
#include "db2tokencodes.h"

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
  DecideOperatorBySigns(t, keep, code, u"&:?");
}

}  // namespace

const TOperatorRunRules TLzLexerdb2::kOperatorRules = {
    u"~!@#^&|?$%`", u"#$:&", u"#$-:", u"", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> Db2Keywords() { return kKeywords; }

namespace {
// Names take "#" and "$"; a dash may go on in a name, a colon makes a label,
// a lone G, N or X may open a string.
constexpr TDirectScanRules kDirect =
    MakeDirectScanRules(u"#$", u"-:", u"GgNnXx", (1u << (INITIAL / 2)) | (1u << (XCODE / 2)), true,
                        &TLzLexerdb2::LookupKeyword);
}  // namespace

int32_t TLzLexerdb2::yylex() { return ScanWith(Db2LexTables(), &kDirect); }

namespace {
const TKeywordHash& KeywordHash() {
  static const TKeywordHash hash(kKeywords);
  return hash;
}
}  // namespace

TLzLexerdb2::TLzLexerdb2(TLzComponent* AOwner)
    : TLzDialectLexer(AOwner), FKeywords(&KeywordHash()) {}

bool TLzLexerdb2::LookupKeyword(WideStringView Text, int32_t& Packed) {
  return KeywordHash().LookupPacked(Text, Packed);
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

namespace {
constexpr TOperatorCode kOperators[] = {
    {u"->", kTcArrow, ttArrow},
    {u":=", db2::TK_ASSIGN_TOKEN, ttOperator},
    {u"..", db2::TK_DOUBLE_DOT_TOKEN, ttOperator},
};
constexpr TDialectTokenRules kRules = {false, false, u"\"", ttParameterMarker, kOperators};
}  // namespace

int32_t TLzLexerdb2::GetNextToken(TSourceToken* Token) {
  return NextClassifiedToken(Token, kRules);
}

namespace {

// The strings the direct scan leaves to the automaton, read in place where
// its rules give the same token: closed on their line, with no doubled
// quote, backslash or character 0 inside, the character after them in
// sight. A string leaves the condition its close returns to.
struct TDb2InPlace {
  size_t operator()(const WideChar* P, size_t N, int32_t& Raw, int32_t& State) const {
    if (P[0] != u'\'') return 0;
    const size_t length = LiteralOnItsLine(P, N, u'\'');
    if (length == 0) return 0;
    Raw = kTcString;
    State = XCODE;
    return length;
  }
};

}  // namespace

// kDirect's classes by unit, for the reads in place.
constinit const lex_detail::TUnitClasses kDirectUnits = lex_detail::MakeUnitClasses(kDirect);

// Flattened: the scan of a token and its classifying are one frame.
[[gnu::flatten]] int32_t TLzLexerdb2::FillToken(TSourceToken* Token) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TDb2InPlace{});
}

[[gnu::flatten]] int32_t TLzLexerdb2::FillToken(TSourceToken* Token, const TScannedHook& Scanned) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TDb2InPlace{}, Scanned);
}

int32_t TLzLexerdb2::ClassifyChar(TSourceToken* Token, WideChar Ch, int32_t Code) {
  if (Ch == u'@' && DelimiterChar == u'@') {
    // The statement delimiter of DB2 scripts.
    Token->TokenType = ttSemicolon;
    return u';';
  }
  if (Ch == u'\\') {
    // A line continuation reads as a line break; the source keeps the
    // backslash.
    Token->TokenType = ttLineContinuation;
    Token->SetRawText(Token->TokenText);
    Token->SetTokenText(LineBreak);
    return kTcLineBreak;
  }
  return TLzDialectLexer::ClassifyChar(Token, Ch, Code);
}

}  // namespace lz
