#include "parse/access/lzlexaccess.h"

#include <iterator>

#include "accesslextables.h"
#include "accesstokencodes.h"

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
  DecideOperatorBySigns(t, keep, code, u":@");
}

}  // namespace

// Names and date literals (#1/2/2000#) may start inside a run.
const TOperatorRunRules TLzLexerMsaccess::kOperatorRules = {
    u"~!@#^&|`?$%", u"#$@:", u"#$@-/:", u"#", true, TCommentNesting::EveryOpening, DecideOperator,
};

std::span<const TLexKeyword> AccessKeywords() { return kKeywords; }

namespace {
// Names take "#", "$" and "@"; a lone N may open a string.
constexpr TDirectScanRules kDirect =
    MakeDirectScanRules(u"#$@", u"", u"Nn", (1u << (INITIAL / 2)) | (1u << (XNORMAL / 2)), false,
                        &TLzLexerMsaccess::LookupKeyword);
}  // namespace

int32_t TLzLexerMsaccess::yylex() { return ScanWith(AccessLexTables(), &kDirect); }

namespace {
const TKeywordHash& KeywordHash() {
  static const TKeywordHash hash(kKeywords);
  return hash;
}
}  // namespace

TLzLexerMsaccess::TLzLexerMsaccess(TLzComponent* AOwner)
    : TLzDialectLexer(AOwner), FKeywords(&KeywordHash()) {}

bool TLzLexerMsaccess::LookupKeyword(WideStringView Text, int32_t& Packed) {
  return KeywordHash().LookupPacked(Text, Packed);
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

namespace {
constexpr TOperatorCode kOperators[] = {
    {u"<<", kTcShiftLeft, ttOperator},
    {u">>", kTcShiftRight, ttOperator},
    {u":=", access::TK_ASSIGN_TOKEN, ttOperator},
    {u"..", access::TK_DOUBLE_DOT_TOKEN, ttOperator},
};
constexpr TDialectTokenRules kRules = {true, true, u"\"[", ttOperator, kOperators};
}  // namespace

int32_t TLzLexerMsaccess::GetNextToken(TSourceToken* Token) {
  return NextClassifiedToken(Token, kRules);
}

namespace {

// The strings and bracketed names the direct scan leaves to the automaton,
// read in place where its rules give the same token: closed on their line,
// a string with no doubled quote, and neither with a backslash or character
// 0 inside, the character after them in sight. A literal leaves the
// condition its close returns to.
struct TAccessInPlace {
  size_t operator()(const WideChar* P, size_t N, int32_t& Raw, int32_t& State) const {
    const WideChar first = P[0];
    if (first != u'\'' && first != u'[') return 0;
    // "''" goes on with the string; "]" ends a name whatever follows.
    const size_t length =
        first == u'[' ? LiteralOnItsLine(P, N, u']', false) : LiteralOnItsLine(P, N, first);
    if (length == 0) return 0;
    Raw = first == u'\'' ? kTcString : kTcIdentifier;
    State = XNORMAL;
    return length;
  }
};

}  // namespace

// kDirect's classes by unit, for the reads in place.
constinit const lex_detail::TUnitClasses kDirectUnits = lex_detail::MakeUnitClasses(kDirect);

// Flattened: the scan of a token and its classifying are one frame.
[[gnu::flatten]] int32_t TLzLexerMsaccess::FillToken(TSourceToken* Token) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TAccessInPlace{});
}

[[gnu::flatten]] int32_t TLzLexerMsaccess::FillToken(TSourceToken* Token,
                                                     const TScannedHook& Scanned) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TAccessInPlace{},
                        Scanned);
}

}  // namespace lz
