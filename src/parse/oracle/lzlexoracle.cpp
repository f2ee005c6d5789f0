#include "parse/oracle/lzlexoracle.h"

#include <algorithm>
#include <array>

#include "base/lztext.h"
#include "oraclelextables.h"
#include "oracletokencodes.h"

namespace lz {

namespace {

// clang-format off
constexpr TOracleKeyword kKeywords[] = {
#define LZ_ORACLE_KEYWORD(word, code, kind) {u"" word, code, kind},
#include "parse/oracle/oraclekeywords.def"
};
// clang-format on
static_assert(std::size(kKeywords) == 544);

using namespace OracleLexConditions;

// The texts the comparison rule takes when they stand alone.
bool IsComparison(WideStringView t) {
  return t == u"<=" || t == u"<>" || t == u">=" || t == u"!<" || t == u"!=" || t == u"!>";
}

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  keep = n;
  code = kTcOperator;
  if (n == 1 && (TLzLexerOracle::IsSeparatorChar(t[0]) || t[0] == u'@')) {
    code = t[0];
    return;
  }
  if (n >= 2) {
    // After an operator, what may open a name, a bind variable or a
    // substitution variable ("&" or "&&") is left to the next token.
    const WideChar b = t[static_cast<size_t>(n - 1)];
    const int32_t tail = b == u'&' && n >= 3 && t[static_cast<size_t>(n - 2)] == u'&' ? 2 : 1;
    const WideChar a = t[static_cast<size_t>(n - 1 - tail)];
    if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos &&
        (b == u'.' || b == u':' || b == u'&')) {
      keep = n - tail;
      code = keep == 1 ? t[0] : IsComparison(t.substr(0, 2)) && keep == 2 ? kTcComparison
                                                                          : kTcOperator;
      return;
    }
  }
  if (t == u".*") {
    keep = 1;
    code = u'.';
  } else if (n > 1 && t[0] == u'@') {
    keep = 1;
    code = u'@';
  } else if (t.starts_with(u"||")) {
    keep = 2;
    code = kTcConcat;
  }
}

}  // namespace

// Names (#x, $x) and bind variables (: x, :#x) may start inside a run.
const TOperatorRunRules TLzLexerOracle::kOperatorRules = {
    u"~!@#^&|?$%`", u"#$:&", u"#$", u":", false, TCommentNesting::HintOpening, DecideOperator,
};

std::span<const TOracleKeyword> OracleKeywords() { return kKeywords; }

namespace {
const TKeywordHash& KeywordHash() {
  static const TKeywordHash hash(kKeywords);
  return hash;
}
}  // namespace

TLzLexerOracle::TLzLexerOracle(TLzComponent* AOwner)
    : TLzDialectLexer(AOwner), FKeywords(&KeywordHash()) {}

namespace {
constexpr TDirectScanRules kDirectText =
    OracleDirectRules([](WideStringView, int32_t&) { return false; });
// The output check reads formatted text by these rules that way, and takes
// a lone sign of them by its character alone.
static_assert(BlanksAreControls(kDirectText));
static_assert(LoneSignsStandAlone(kDirectText));
}  // namespace

constinit const lex_detail::TUnitClasses TLzLexerOracle::kDirectUnits =
    lex_detail::MakeUnitClasses(OracleDirectRules(&TLzLexerOracle::LookupKeyword));

int32_t TLzLexerOracle::yylex() { return ScanWith(OracleLexTables(), &kDirectRules); }

int32_t TLzLexerOracle::ScanText() { return ScanWith(OracleLexTables(), &kDirectText); }

WideChar TLzLexerOracle::SkipBlanks() { return SkipBlankRun(kDirectText); }

const TDirectScanRules& TLzLexerOracle::TextScanRules() { return kDirectText; }

size_t TLzLexerOracle::TextTokenAt(WideStringView Text, size_t At, int32_t& Code, bool& String) {
  const size_t direct = DirectTokenAt(kDirectText, Text, At, Code);
  if (direct > 0 || At >= Text.size()) return direct;
  return StringOrSignAt(Text.data() + At, Text.size() - At, Code, String);
}

namespace {
// The characters that end a string's plain run: its quote, and those the
// string loop leaves to the rules.
constexpr std::array<bool, 256> kStringStops = [] {
  std::array<bool, 256> stops{};
  for (const char16_t c : {u'\'', u'\\', u'\r', u'\n', u'\0'}) stops[c] = true;
  return stops;
}();
}  // namespace

size_t TLzLexerOracle::StringOrSignAt(const WideChar* P, size_t N, int32_t& Code, bool& String) {
  if (N == 0) return 0;
  switch (P[0]) {
    case u'\'': {
      // Every rule that wins inside a string hands its text on to it, and
      // what could run past its end (a line comment, a bind variable) hands
      // on only its first character: the string is its text up to the quote
      // that no quote follows. A backslash (the string '\'), a line break
      // (the end of a SQL*Plus line), a character 0 and one above U+00FF are
      // left to the rules.
      // Most of a string's characters stop nothing: one look in a table
      // passes over them.
      for (size_t k = 1; k + 1 < N; ++k) {
        const WideChar c = P[k];
        if (c <= 0xFF && !kStringStops[c]) [[likely]]
          continue;
        if (c != u'\'') return 0;
        if (P[k + 1] == u'\'') {
          ++k;
          continue;
        }
        Code = kTcString;
        String = true;
        return k + 1;
      }
      return 0;
    }
    case u'(': {
      // Blanks, line breaks, "+", blanks, line breaks and ")" after it make
      // an outer-join mark.
      size_t k = 1;
      while (k < N && (kDirectText.Chars[lex_detail::CharClass(P[k])] &
                       (TDirectScanRules::kBlank | TDirectScanRules::kBreak)) != 0) {
        ++k;
      }
      if (k >= N || P[k] == u'+') return 0;
      Code = P[0];
      return 1;
    }
    case u'<':
    case u'>': {
      // Spaces may stand inside a comparison; an operator character right
      // after it starts a run.
      size_t k = 1;
      while (k < N && P[k] == u' ') ++k;
      if (k >= N || P[k] == u'=' || (P[0] == u'<' && P[k] == u'>')) return 0;
      if (k == 1 &&
          (kDirectText.Chars[lex_detail::CharClass(P[1])] & TDirectScanRules::kOperator) != 0) {
        return 0;
      }
      Code = P[0];
      return 1;
    }
    default:
      return 0;
  }
}

void TLzLexerOracle::ContinueAfterText(size_t Offset, WideChar LastChar, bool AfterString) {
  ContinueAt(Offset, LastChar);
  if (AfterString) SetStartState(XDONE);
}

LZ_LEXER_HOT bool TLzLexerOracle::LookupKeyword(WideStringView Text, int32_t& Packed) {
  return KeywordHash().LookupPacked(Text, Packed);
}

bool TLzLexerOracle::IsSeparatorChar(WideChar Ch) {
  return WideStringView(u",()[].;$:+-*/%^<>=!").find(Ch) != WideStringView::npos;
}

void TLzLexerOracle::EndLiteralAtLineEnd(int32_t Code) {
  Keep(0);  // the line break is scanned again as a token of its own
  TokenText = GetLiteral();
  SetStartState(XDONE);
  ReturnToken(Code);
}

void TLzLexerOracle::LiteralRun(int32_t CodeInSqlPlus) {
  if (PeekChar() != u'\n') {
    AppendLiteral(TokenText);
    return;
  }
  if (InSqlPlusCmd) {
    // The literal ends before the line break of a SQL*Plus command line.
    if (TokenText.back() == u'\r') Keep(static_cast<int32_t>(TokenText.size()) - 1);
    AppendLiteral(TokenText);
    SetStartState(XDONE);
    TokenText = GetLiteral();
    ReturnToken(CodeInSqlPlus);
    return;
  }
  AppendLiteral(TokenText);
  AppendLiteral(WideString(1, GetChar()));  // the line feed
}

void TLzLexerOracle::CommentRun() {
  const TCommentRun run =
      ScanCommentRun(TokenText, PeekChar(), kOperatorRules, CommentDepth, !SplitRunsAtOnce);
  Keep(run.Consumed);
  AppendLiteral(TokenText);
  if (run.Ends) {
    SetStartState(XDONE);
    TokenText = GetLiteral();
    for (const TRunToken& t : run.Rest) QueueDecidedToken(t.Length, t.Code);
    ReturnToken(kTcBlockComment);
  }
}

void TLzLexerOracle::OperatorRun() {
  const int32_t state = GetStartState();
  if (state == XCOMMENT) {
    CommentRun();
    return;
  }
  if (state == XSTRING) {
    Keep(StringRunKeep(TokenText, !SplitRunsAtOnce));
    AppendLiteral(TokenText);
    return;
  }
  TLzDialectLexer::OperatorRun(kOperatorRules);
}

int32_t TLzLexerOracle::OpenLiteralCode(int32_t State) const {
  switch (State) {
    case XCOMMENT:
      return kTcBlockComment;
    case XQUOTED:
      return InSqlPlusCmd ? kTcString : kTcIdentifier;
    case XSTRING:
      return kTcString;
    default:
      return 0;
  }
}

int32_t TLzLexerOracle::DoneState() const { return XDONE; }

LZ_LEXER_HOT int32_t TLzLexerOracle::GetNextToken(TSourceToken* Token) {
  int32_t kind = 0;
  const int32_t code = ScanInto(Token, kind);
  return NextToken(Token, code, kind, TokenText);
}

}  // namespace lz
