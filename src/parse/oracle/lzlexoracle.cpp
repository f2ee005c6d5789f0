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

void DecideOperator(WideStringView t, int32_t& keep, int32_t& code) {
  const auto n = static_cast<int32_t>(t.size());
  keep = n;
  code = kTcOperator;
  if (n == 1 && (TLzLexerOracle::IsSeparatorChar(t[0]) || t[0] == u'@')) {
    code = t[0];
    return;
  }
  if (n >= 2) {
    const WideChar a = t[static_cast<size_t>(n - 2)], b = t[static_cast<size_t>(n - 1)];
    if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos &&
        (b == u'.' || b == u':' || b == u'&')) {
      keep = n - 1;
      code = keep == 1 ? t[0] : kTcOperator;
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

TLzLexerOracle::TLzLexerOracle(TLzComponent* AOwner) : TLzDialectLexer(AOwner) {}

int32_t TLzLexerOracle::yylex() { return ScanWith(OracleLexTables()); }

namespace {

// The halving search: the entry whose word equals Text when both are folded
// to upper case, or -1.
int32_t SearchKeyword(WideStringView Text) {
  size_t lo = 0, hi = std::size(kKeywords);
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const int c = CompareTextInvariant(Text, kKeywords[mid].Word);
    if (c == 0) return static_cast<int32_t>(mid);
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return -1;
}

// The same answers for plain ASCII texts, which nearly every word of a script
// is, by hashing their upper case: every keyword is ASCII, and an ASCII text
// folds to a keyword exactly when its ASCII upper case is that keyword's.
class TKeywordHash {
 public:
  static constexpr size_t kLongest = 32;

  TKeywordHash() {
    FSlots.fill(-1);
    for (const TOracleKeyword& k : kKeywords) {
      char16_t upper[kLongest];
      if (!Upper(k.Word, upper)) {
        FUsable = false;
        return;
      }
      const WideStringView word(upper, k.Word.size());
      size_t i = Hash(word) & kMask;
      while (FSlots[i] >= 0 && Word(FSlots[i]) != word) i = (i + 1) & kMask;
      // The entry the search answers for this word, should two entries fold alike.
      FSlots[i] = static_cast<int16_t>(SearchKeyword(k.Word));
    }
  }

  // The entry for Text, -1 for none; false when Text is not for the hash.
  bool Find(WideStringView Text, int32_t& Entry) const {
    char16_t upper[kLongest];
    if (!FUsable || !Upper(Text, upper)) return false;
    const WideStringView word(upper, Text.size());
    for (size_t i = Hash(word) & kMask;; i = (i + 1) & kMask) {
      if (FSlots[i] < 0 || Word(FSlots[i]) == word) {
        Entry = FSlots[i];
        return true;
      }
    }
  }

 private:
  static constexpr size_t kSlots = 2048;  // a power of two, well above the table's size
  static constexpr size_t kMask = kSlots - 1;
  static_assert(std::size(kKeywords) * 2 < kSlots);

  // The ASCII upper case of Text into Out; false when Text is too long or not ASCII.
  static bool Upper(WideStringView Text, char16_t* Out) {
    if (Text.size() > kLongest) return false;
    for (size_t i = 0; i < Text.size(); ++i) {
      const char16_t c = Text[i];
      if (c > 0x7F) return false;
      Out[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    }
    return true;
  }
  static size_t Hash(WideStringView Word) {
    uint32_t h = 2166136261u;
    for (char16_t c : Word) h = (h ^ c) * 16777619u;
    return h;
  }
  // The upper case of an entry's word (the hash holds entries whose word is ASCII).
  WideStringView Word(int16_t Entry) const {
    return FUpperWords[static_cast<size_t>(Entry)];
  }

  std::array<int16_t, kSlots> FSlots{};
  bool FUsable = true;
  std::array<WideString, std::size(kKeywords)> FUpperWords = [] {
    std::array<WideString, std::size(kKeywords)> words;
    for (size_t i = 0; i < words.size(); ++i) {
      for (char16_t c : kKeywords[i].Word) {
        words[i] += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
      }
    }
    return words;
  }();
};

}  // namespace

bool TLzLexerOracle::LookupKeyword(WideStringView Text, int32_t& Packed) {
  try {
    static const TKeywordHash hash;
    int32_t entry = -1;
    if (!hash.Find(Text, entry)) entry = SearchKeyword(Text);
    if (entry < 0) return false;
    Packed = kKeywords[static_cast<size_t>(entry)].Code * 1000 + kKeywords[static_cast<size_t>(entry)].Kind;
    return true;
  } catch (...) {
  }
  return false;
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

int32_t TLzLexerOracle::GetNextToken(TSourceToken* Token) {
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
      Token->SetRawText(TokenText);
      Token->SetTokenText(ReplaceTextW(TokenText, u"\r\n", u"", kReplaceAll));
      Token->TokenType = ttBindVar;
      Token->LexClass = 2;
      break;
    case kTcConcat:
      Token->TokenType = ttConcat;
      Token->LexClass = 6;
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
        Token->TokenType = ttShiftLeft;
      } else if (TokenText == u">>") {
        code = kTcShiftRight;
        Token->TokenType = ttShiftRight;
      } else if (TokenText == u":=") {
        code = oracle::TK_ASSIGN_TOKEN;
      } else if (TokenText == u"..") {
        code = oracle::TK_DOUBLE_DOT_TOKEN;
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
      } else if (InWordList1(TokenText)) {
        Token->TokenType = ttKeyword;
      } else {
        Token->TokenType = ttIdentifier;
      }
      Token->LexClass = 5;
      break;
    default:
      if (code <= 254) {
        Token->SetTokenText(WideStringView(TokenText).substr(0, 1));
        Token->TokenType = CharTokenType(TokenText.empty() ? 0 : TokenText[0], true);
        Token->LexClass = 6;
        break;
      }
      // Keywords and the other codes.
      Token->TokenType = kind > 0 ? static_cast<TTokenType>(kind) : ttKeyword;
      if (kind == ttKeywordAsIdentifier) {
        Token->TokenType = ttKeyword;
        code = kTcIdentifier;
      }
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
