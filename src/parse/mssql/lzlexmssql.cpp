#include "parse/mssql/lzlexmssql.h"

#include <iterator>

#include "mssqllextables.h"
#include "mssqltokencodes.h"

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

namespace {
// Names take "#", "$" and "@"; a colon makes a label, a semicolon may end a
// numbered procedure name, a lone N may open a string.
constexpr TDirectScanRules kDirect =
    MakeDirectScanRules(u"#$@", u":;", u"Nn", (1u << (INITIAL / 2)) | (1u << (XCODE / 2)), false,
                        &TLzLexerMssql::LookupKeyword);
}  // namespace

int32_t TLzLexerMssql::yylex() { return ScanWith(MssqlLexTables(), &kDirect); }

namespace {
const TKeywordHash& KeywordHash() {
  static const TKeywordHash hash(kKeywords);
  return hash;
}
}  // namespace

TLzLexerMssql::TLzLexerMssql(TLzComponent* AOwner)
    : TLzDialectLexer(AOwner), FKeywords(&KeywordHash()) {}

bool TLzLexerMssql::LookupKeyword(WideStringView Text, int32_t& Packed) {
  return KeywordHash().LookupPacked(Text, Packed);
}

bool TLzLexerMssql::LookupSystemVariable(WideStringView Text, int32_t& Code) {
  if (Text.size() <= 2 || Text[0] != u'@' || Text[1] != u'@') return false;
  size_t i = 0;
  if (!SearchKeywordTable(kSystemVariables, Text.substr(2), i)) return false;
  Code = kSystemVariables[i].Code;
  return true;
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

namespace {
constexpr TOperatorCode kOperators[] = {
    {u"<<", kTcShiftLeft, ttShiftLeft},
    {u">>", kTcShiftRight, ttShiftRight},
    {u":=", mssql::TK_ASSIGN_TOKEN, ttOperator},
    {u"*=", mssql::TK_LEFT_OUTER_EQ, ttOperator},
    {u"=*", mssql::TK_RIGHT_OUTER_EQ, ttOperator},
};
constexpr TDialectTokenRules kRules = {true, true, u"\"[{", ttOperator, kOperators};
}  // namespace

int32_t TLzLexerMssql::GetNextToken(TSourceToken* Token) {
  return NextClassifiedToken(Token, kRules);
}

namespace {

// The classes of lzlexmssql.l: OPS and IDCHAR (every unit above U+00FF is
// of the class of U+00FF there).
constexpr bool IsOpsChar(WideChar c) {
  return c < 0x80 && WideStringView(u"!#$%&*+-./:<=>?@^`|").find(c) != WideStringView::npos;
}
constexpr bool IsIdChar(WideChar c) {
  return c >= 0x80 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= u'0' && c <= u'9') || c == u'_' || c == u'#' || c == u'$' || c == u'@';
}

// The variables, strings and bracketed names of a batch, which the direct
// scan leaves to the automaton, read in place where the automaton's rules
// give the same token: a variable longer than the run of operator
// characters at its "@" (which the earlier rule would take); a string or
// bracketed name that closes on its line, with no doubled closing
// character, backslash or character 0 inside and the character after it in
// sight. A literal leaves the condition its close returns to.
struct TMssqlInPlace {
  size_t operator()(const WideChar* P, size_t N, int32_t& Raw, int32_t& State) const {
    const WideChar first = P[0];
    if (first == u'@') {
      size_t ops = 1;
      while (ops < N && IsOpsChar(P[ops])) ++ops;
      size_t k = 1;
      while (k < N && IsIdChar(P[k])) ++k;
      if (k >= N || ops >= N || k <= ops) return 0;
      int32_t code = 0;
      Raw = TLzLexerMssql::LookupSystemVariable(WideStringView(P, k), code) ? code : kTcSqlVar;
      return k;
    }
    if (first != u'\'' && first != u'[') return 0;
    const size_t length = LiteralOnItsLine(P, N, first == u'[' ? u']' : first);
    if (length == 0) return 0;
    Raw = first == u'\'' ? kTcString : kTcIdentifier;
    State = XCODE;
    return length;
  }
};

}  // namespace

// kDirect's classes by unit, for the reads in place.
constinit const lex_detail::TUnitClasses kDirectUnits = lex_detail::MakeUnitClasses(kDirect);

// Flattened: the scan of a token and its classifying are one frame.
[[gnu::flatten]] int32_t TLzLexerMssql::FillToken(TSourceToken* Token) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TMssqlInPlace{});
}

[[gnu::flatten]] int32_t TLzLexerMssql::FillToken(TSourceToken* Token,
                                                  const TScannedHook& Scanned) {
  return FillClassified(Token, kRules, kDirect, kDirectUnits, *FKeywords, TMssqlInPlace{}, Scanned);
}

int32_t TLzLexerMssql::ClassifyChar(TSourceToken* Token, WideChar Ch, int32_t Code) {
  // "&", "|" and "~" are bit operators here.
  Token->TokenType = CharTokenType(Ch, true);
  return Code;
}

}  // namespace lz
