#include "parse/oracle/oracletokenpass.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/lztext.h"

namespace lz {

namespace {

constexpr std::array<WideStringView, 76> kSqlPlusCommandWords = {
    u"ACC",      u"ACCEPT",    u"A",        u"APPEND",    u"ATTRIBUTE", u"BRE",        u"BREAK",
    u"BTI",      u"BTITLE",    u"C",        u"CHANGE",    u"CL",        u"CLEAR",      u"COL",
    u"COLUMN",   u"COMP",      u"COMPUTE",  u"CONN",      u"CONNECT",   u"COPY",       u"DEF",
    u"DEFINE",   u"DEL",       u"DESC",     u"DESCRIBE",  u"DISC",      u"DISCONNECT", u"ED",
    u"EDIT",     u"EXEC",      u"EXIT",     u"QUIT",      u"GET",       u"HELP",       u"HO",
    u"HOST",     u"I",         u"INPUT",    u"L",         u"LIST",      u"PASSW",      u"PASSWORD",
    u"PAU",      u"PAUSE",     u"PRI",      u"PRINT",     u"PROMPT",    u"REM",        u"REMARK",
    u"REPF",     u"REPFOOTER", u"REPH",     u"REPHEADER", u"R",         u"RUN",        u"SAV",
    u"SAVE",     u"SET",       u"SHO",      u"SHOW",      u"SPO",       u"SPOOL",      u"STA",
    u"START",    u"STORE",     u"TIMI",     u"TIMING",    u"TTI",       u"TTITLE",     u"UNDEF",
    u"UNDEFINE", u"VAR",       u"VARIABLE", u"WHENEVER",  u"@",         u"@@",
};
static_assert(std::ranges::max(kSqlPlusCommandWords, {}, &WideStringView::size).size() == 10);

// By the first character (ASCII, upper case) of a command word, the lengths
// the words that start with it have (bit N: length N). Every line start
// asks, and most of them begin a statement no command word is as long as:
// the table turns those away before a word is compared.
struct TCommandWordLengths {
  uint16_t ByFirst[128];
};
constexpr TCommandWordLengths MakeCommandWordLengths() {
  TCommandWordLengths t{};
  for (WideStringView word : kSqlPlusCommandWords) {
    t.ByFirst[word[0]] = static_cast<uint16_t>(t.ByFirst[word[0]] | (1u << word.size()));
  }
  return t;
}
constexpr TCommandWordLengths kCommandWordLengths = MakeCommandWordLengths();

constexpr char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

}  // namespace

bool TOracleTokenPass::PrevSpaceEndsNonBlank(int32_t Index) const {
  const TSourceTokenList& list = *Ctx.List;
  if (Index <= 0 || Index > list.Count() - 1) return false;
  const TSourceToken* before = list.GetToken(Index - 1);
  return before->TokenType == ttLineBreak && !before->TokenText.empty() &&
         before->TokenText.back() != u' ';
}

bool TOracleTokenPass::PrevIsLineBreak(int32_t Index) const {
  const TSourceTokenList& list = *Ctx.List;
  if (Index <= 0 || Index > list.Count() - 1) return false;
  return list.GetToken(Index - 1)->TokenType == ttLineBreak;
}

namespace {

// Text is Word (upper case ASCII) in any case.
bool IsWord(WideStringView Text, WideStringView Word) {
  if (Text.size() != Word.size()) return false;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (AsciiUpper(Text[i]) != Word[i]) return false;
  }
  return true;
}

// The words after CREATE [OR REPLACE] that open a unit, as the statement
// starts have them.
bool IsCreatedUnitWord(WideStringView Text) {
  return IsWord(Text, u"PROCEDURE") || IsWord(Text, u"FUNCTION") || IsWord(Text, u"PACKAGE") ||
         IsWord(Text, u"TRIGGER") || IsWord(Text, u"TYPE");
}

enum : uint8_t { kAfterCreate = 1, kAfterOr, kAfterReplace, kAfterExecute };

}  // namespace

void TSqlPlusLines::StatementWord(WideStringView Text) {
  const uint8_t after = UnitWords;
  UnitWords = 0;
  StatementStart = false;
  switch (after) {
    case 0:
      // A block (a label too) or a unit without CREATE before it. Nearly
      // every statement starts with another letter than these words.
      switch (Text.empty() ? u'\0' : AsciiUpper(Text[0])) {
        case u'<':
          InUnit = Text == u"<<";
          break;
        case u'B':
          InUnit = IsWord(Text, u"BEGIN");
          break;
        case u'C':
          if (IsWord(Text, u"CREATE")) UnitWords = kAfterCreate;
          break;
        case u'D':
          InUnit = IsWord(Text, u"DECLARE");
          break;
        case u'E':
          if (IsWord(Text, u"EXECUTE")) UnitWords = kAfterExecute;
          break;
        case u'F':
          InUnit = IsWord(Text, u"FUNCTION");
          break;
        case u'P':
          InUnit = IsWord(Text, u"PROCEDURE") || IsWord(Text, u"PACKAGE");
          break;
        default:
          break;
      }
      break;
    case kAfterCreate:
      if (IsWord(Text, u"OR")) {
        UnitWords = kAfterOr;
      } else {
        InUnit = IsCreatedUnitWord(Text);
      }
      break;
    case kAfterOr:
      if (IsWord(Text, u"REPLACE")) UnitWords = kAfterReplace;
      break;
    case kAfterReplace:
      InUnit = IsCreatedUnitWord(Text);
      break;
    case kAfterExecute:
      InUnit = IsWord(Text, u"IMMEDIATE");
      break;
    default:
      break;
  }
}

void TOracleTokenPass::TokenInContext(TSourceToken* t, TTokenType type) {
  if (!IsSolidTokenType(type)) {
    if (type != ttLineBreak) {
      if (lines.InSqlPlus) t->SqlPlusLine = true;
      if (type != ttWhiteSpace) lines.Comment();
      return;
    }
    if (lines.LineBreak()) t->SqlPlusLine = true;
    if (lines.SlashPending) slashToken->TokenCode = kTcSqlPlusCommand;
    Ctx.Lexer->InSqlPlusCmd = lines.InSqlPlus;
    return;
  }
  SolidInContext(t);
}

void TOracleTokenPass::SolidInContext(TSourceToken* t) {
  if (lines.InSqlPlus) t->SqlPlusLine = true;
  const uint8_t found =
      lines.Solid(t->TokenText.View(), t->TokenType, *Ctx.DetectSqlPlusCmds != 0,
                  [&] { return PrevSpaceEndsNonBlank(t->PosInList); },
                  [&] { return PrevIsLineBreak(t->PosInList); });
  if (found & TSqlPlusLines::kSlash) slashToken = t;
  if (found & TSqlPlusLines::kCommandWord) {
    t->TokenCode = kTcSqlPlusCommand;
    if (t->TokenText != u"/") t->TokenType = ttSqlPlusCommand;
    Ctx.Lexer->InSqlPlusCmd = 1;
  }
  const int32_t code = t->TokenCode;
  if (prevCandidate != nullptr) {
    if (prevCandidate->TokenCode == oracle::TK_INNER && code != oracle::TK_JOIN)
      prevCandidate->TokenCode = kTcIdentifier;
    if (prevCandidate->TokenCode == oracle::TK_NOT && code == oracle::TK_DEFERRABLE)
      prevCandidate->TokenCode = oracle::TK_NOT_DEFERRABLE;
    prevCandidate = nullptr;
  }
  // Nearly every token has none of the codes below: one test turns it away.
  if (!IsContextCode(code)) return;
  if (code == oracle::TK_INNER || code == oracle::TK_NOT) prevCandidate = t;
  if (code == oracle::TK_DIRECT_LOAD || code == oracle::TK_ALL) {
    TSourceToken* before = PrevSolid(t);
    if (before != nullptr && before->TokenCode == oracle::TK_FOR)
      before->TokenCode = oracle::TK_FOR_ALL;
  }
}

void TOracleTokenPass::Finish() {
  // INNER at the end of the script is a name.
  if (prevCandidate != nullptr && prevCandidate->TokenCode == oracle::TK_INNER) {
    prevCandidate->TokenCode = kTcIdentifier;
  }
}

bool IsSqlPlusCommandWord(WideStringView Text) {
  // Every line start asks: a text no word is as long as is no command word,
  // and case mapping keeps the length.
  constexpr size_t kLongestWord = 10;
  if (Text.empty() || Text.size() > kLongestWord) return false;
  if (const char16_t first = Text[0]; first < 0x80) {
    if ((kCommandWordLengths.ByFirst[AsciiUpper(first)] & (1u << Text.size())) == 0) return false;
  }
  // Nearly every line starts with a plain ASCII word: upper-cased in place,
  // without a string. Other letters may upper-case to ASCII ones, so they
  // take the general mapping.
  std::array<char16_t, kLongestWord> buffer{};
  bool ascii = true;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c >= 0x80) {
      ascii = false;
      break;
    }
    buffer[i] = AsciiUpper(c);
  }
  if (ascii) {
    const WideStringView upper(buffer.data(), Text.size());
    return std::ranges::find(kSqlPlusCommandWords, upper) != kSqlPlusCommandWords.end();
  }
  const WideString upper = UpperCaseW(Text);
  for (WideStringView word : kSqlPlusCommandWords) {
    if (word.size() == upper.size() && CompareTextInvariant(upper, word) == 0) return true;
  }
  return false;
}

}  // namespace lz
