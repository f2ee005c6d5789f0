#include "parse/oracle/oracletokenpass.h"

#include <algorithm>
#include <array>

#include "oracletokencodes.h"
#include "parse/lztext.h"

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

class TOracleTokenPass final : public TLzTokenPass {
 public:
  using TLzTokenPass::TLzTokenPass;
  bool SeesListedTokens() const override { return true; }
  void Token(TSourceToken* t) override;
  void Finish() override;

 private:
  // The token before Index is a line break whose text does not end in a blank.
  bool PrevSpaceEndsNonBlank(int32_t Index) const;

  bool inSqlPlus = false, atLineStart = true, slashPending = false, semicolonSeen = false,
       continuation = false;
  TSourceToken* slashToken = nullptr;
  // INNER or NOT, decided by the token after it.
  TSourceToken* prevCandidate = nullptr;
};

bool TOracleTokenPass::PrevSpaceEndsNonBlank(int32_t Index) const {
  const TSourceTokenList& list = *Ctx.List;
  if (Index <= 0 || Index > list.Count() - 1) return false;
  const TSourceToken* before = list.GetToken(Index - 1);
  return before->TokenType == ttLineBreak && !before->TokenText.empty() &&
         before->TokenText.back() != u' ';
}

void TOracleTokenPass::Token(TSourceToken* t) {
  if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment ||
      t->TokenType == ttWhiteSpace) {
    if (inSqlPlus) t->SqlPlusLine = true;
    return;
  }
  if (t->TokenType == ttLineBreak) {
    if (inSqlPlus) {
      inSqlPlus = false;
      atLineStart = true;
      // A line ending in "-" carries the command on.
      if (continuation) {
        inSqlPlus = true;
        atLineStart = false;
        t->SqlPlusLine = true;
      }
    }
    if (semicolonSeen) atLineStart = true;
    if (slashPending) {
      atLineStart = true;
      slashToken->TokenCode = kTcSqlPlusCommand;
    }
    Ctx.Lexer->InSqlPlusCmd = inSqlPlus;
    return;
  }
  continuation = semicolonSeen = slashPending = false;
  if (inSqlPlus) {
    t->SqlPlusLine = true;
    if (t->TokenText == u"-") continuation = true;
  } else {
    if (t->TokenType == ttSemicolon) semicolonSeen = true;
    if (t->TokenText == u"/" && (atLineStart || PrevSpaceEndsNonBlank(t->PosInList))) {
      slashToken = t;
      slashPending = true;
    }
    if (atLineStart && *Ctx.DetectSqlPlusCmds && IsSqlPlusCommandWord(t->TokenText)) {
      t->TokenCode = kTcSqlPlusCommand;
      if (t->TokenText != u"/") t->TokenType = ttSqlPlusCommand;
      inSqlPlus = true;
      Ctx.Lexer->InSqlPlusCmd = 1;
    }
  }
  atLineStart = false;
  if (prevCandidate != nullptr) {
    if (prevCandidate->TokenCode == oracle::TK_INNER && t->TokenCode != oracle::TK_JOIN)
      prevCandidate->TokenCode = kTcIdentifier;
    if (prevCandidate->TokenCode == oracle::TK_NOT && t->TokenCode == oracle::TK_DEFERRABLE)
      prevCandidate->TokenCode = oracle::TK_NOT_DEFERRABLE;
  }
  prevCandidate = t->TokenCode == oracle::TK_INNER || t->TokenCode == oracle::TK_NOT ? t : nullptr;
  if (t->TokenCode == oracle::TK_DIRECT_LOAD || t->TokenCode == oracle::TK_ALL) {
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

}  // namespace

bool IsSqlPlusCommandWord(WideStringView Text) {
  // Every line start asks: a text no word is as long as is no command word,
  // and case mapping keeps the length.
  constexpr size_t kLongestWord = 10;
  if (Text.empty() || Text.size() > kLongestWord) return false;
  const WideString upper = UpperCaseW(Text);
  for (WideStringView word : kSqlPlusCommandWords) {
    if (word.size() == upper.size() && CompareTextInvariant(upper, word) == 0) return true;
  }
  return false;
}

std::unique_ptr<TLzTokenPass> NewOracleTokenPass(const TLzTokenPassContext& Context) {
  return std::make_unique<TOracleTokenPass>(Context);
}

}  // namespace lz
