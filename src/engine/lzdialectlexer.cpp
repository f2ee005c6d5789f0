/*
 * Helpers for the rules of a dialect's lexer: keyword lookup, literals collected over several
 * matches, and runs of operator characters cut into tokens. A literal starts with OpenLiteral,
 * grows through the run methods and leaves as one token through CloseLiteral, CommentRun or, at
 * the end of the script, FlushOpenConstruct. The start state tells whether a literal is open, and
 * the literal buffer holds its text until TokenText takes it over.
 */
#include "engine/lzdialectlexer.h"

#include <algorithm>

namespace lz {

// Binary search, so the table must be sorted in the order of CompareTextInvariant. Index is
// written only on a hit; an exception counts as a miss.
bool SearchKeywordTable(std::span<const TLexKeyword> Table, WideStringView Text, size_t& Index) {
  try {
    size_t lo = 0, hi = Table.size();
    while (lo < hi) {
      const size_t mid = lo + (hi - lo) / 2;
      const int c = CompareTextInvariant(Text, Table[mid].Word);
      if (c == 0) {
        Index = mid;
        return true;
      }
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
  } catch (...) {
  }
  return false;
}

// Gives all but the first N characters back to the input; TokenText must then be read again to
// match.
void TLzDialectLexer::Keep(int32_t N) {
  yyless(N);
  TokenText = GetTokenText();
}

WideChar TLzDialectLexer::PeekChar() {
  const WideChar c = GetChar();
  UngetChar(c);
  return c;
}

void TLzDialectLexer::OpenLiteral(int32_t State) {
  SetStartState(State);
  ClearLiteral();
  AppendLiteral(TokenText);
}

void TLzDialectLexer::CloseLiteral(int32_t Code) {
  // The closing text must join the buffer before TokenText is overwritten with the whole literal.
  AppendLiteral(TokenText);
  SetStartState(DoneState());
  TokenText = GetLiteral();
  ClearLiteral();
  ReturnToken(Code);
}

// Inside a literal, takes only the start of a match and leaves the rest to be scanned again. Of
// leading dashes the last goes back: "---x" keeps two, "--x" one; other text keeps one character.
bool TLzDialectLexer::HandOnToLiteral() {
  if (!InLiteral()) return false;
  size_t count = 1;
  if (TokenText.starts_with(u"--")) {
    const size_t dashes = TokenText.find_first_not_of(u'-');
    count = (dashes == WideString::npos ? TokenText.size() : dashes) - 1;
  }
  Keep(static_cast<int32_t>(std::max<size_t>(count, 1)));
  AppendLiteral(TokenText);
  return true;
}

void TLzDialectLexer::LiteralRun() {
  AppendLiteral(TokenText);
  if (PeekChar() == u'\n') AppendLiteral(WideString(1, GetChar()));
}

// Takes a backslash together with the character after it, so that an escaped quote is not seen as
// the string's end.
void TLzDialectLexer::StringRun(bool EscapesQuote) {
  AppendLiteral(TokenText);
  const WideChar next = PeekChar();
  if (next == u'\n') {
    AppendLiteral(WideString(1, GetChar()));
  } else if (next == u'\\') {
    AppendLiteral(WideString(1, GetChar()));
    const WideChar escaped = GetChar();
    // A 0 (the end of the input, or a character 0 that joins the literal on
    // its own) and, where it does not escape, a quote go back.
    if (escaped == 0 || (escaped == u'\'' && !EscapesQuote)) {
      UngetChar(escaped);
    } else {
      AppendLiteral(WideString(1, escaped));
    }
  }
}

void TLzDialectLexer::CommentRun(const TOperatorRunRules& Rules) {
  const TCommentRun run =
      ScanCommentRun(TokenText, PeekChar(), Rules, CommentDepth, !SplitRunsAtOnce);
  Keep(run.Consumed);
  AppendLiteral(TokenText);
  if (run.Ends) {
    SetStartState(DoneState());
    TokenText = GetLiteral();
    ClearLiteral();
    // The tokens found behind the comment's end are queued with their lengths and codes already
    // settled.
    for (const TRunToken& t : run.Rest) QueueDecidedToken(t.Length, t.Code);
    ReturnToken(kTcBlockComment);
  }
}

void TLzDialectLexer::OperatorRun(const TOperatorRunRules& Rules) {
  const std::vector<TRunToken> tokens =
      SplitOperatorRun(TokenText, PeekChar(), Rules, !SplitRunsAtOnce);
  // A run split into lengths 2 and 1 keeps two characters for this token and queues the third. The
  // split must yield at least one token.
  Keep(tokens.front().Length);
  for (size_t i = 1; i < tokens.size(); ++i) QueueDecidedToken(tokens[i].Length, tokens[i].Code);
  ReturnToken(tokens.front().Code);
}

bool TLzDialectLexer::FlushOpenConstruct() {
  // The script ended inside a comment, string or quoted name: what was read
  // becomes its token, so that nothing of the text is lost.
  const int32_t code = OpenLiteralCode(GetStartState());
  if (code == 0) return false;
  // The state is reset even when the buffer is empty and no token results.
  SetStartState(DoneState());
  if (LiteralBuffer.empty()) return false;
  TokenText = GetLiteral();
  ClearLiteral();
  ReturnToken(code);
  return true;
}

bool TLzDialectLexer::AbsorbStrayChar(WideChar Ch) {
  if (!InLiteral()) return false;
  AppendLiteral(WideString(1, Ch));
  return true;
}

TTokenType TLzDialectLexer::CharTokenType(WideChar Ch) {
  switch (Ch) {
    case u'$':
      return ttDollar;
    case u'(':
      return ttLeftParen;
    case u')':
      return ttRightParen;
    case u'*':
      return ttAsterisk;
    case u'+':
      return ttPlus;
    case u',':
      return ttComma;
    case u'-':
      return ttMinus;
    case u'.':
      return ttPeriod;
    case u'/':
      return ttSlash;
    case u':':
      return ttColon;
    case u';':
      return ttSemicolon;
    case u'<':
      return ttLess;
    case u'=':
      return ttEqual;
    case u'>':
      return ttGreater;
    case u'@':
      return ttAt;
    case u'[':
      return ttLeftBracket;
    case u']':
      return ttRightBracket;
    case u'^':
      return ttCaret;
    // Characters without a case of their own, such as %, share this type.
    default:
      return ttSymbol;
  }
}

}  // namespace lz
