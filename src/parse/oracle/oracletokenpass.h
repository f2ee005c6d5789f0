// The Oracle tokenizing pass: SQL*Plus command lines and "/" lines, and the
// keywords whose code depends on their neighbour (INNER without JOIN is a
// name; NOT DEFERRABLE; FOR before ALL or DIRECT_LOAD).
#pragma once

#include "oracletokencodes.h"
#include "parse/lztokenpass.h"

namespace lz {

// The SQL*Plus command words, recognised at the start of a line.
bool IsSqlPlusCommandWord(WideStringView Text);

class TOracleTokenPass final : public TLzTokenPass {
 public:
  using TLzTokenPass::TLzTokenPass;
  static constexpr bool kSeesListedTokens = true;
  void Token(TSourceToken* t);
  void Finish();
  // Whether the pass keeps no token it read for a later one: a reader that
  // does not keep the whole list may let go of the tokens read so far.
  bool HoldsNoToken() const { return prevCandidate == nullptr && !slashPending; }

 private:
  // The token before Index is a line break whose text does not end in a blank.
  bool PrevSpaceEndsNonBlank(int32_t Index) const;

  bool inSqlPlus = false, atLineStart = true, slashPending = false, semicolonSeen = false,
       continuation = false;
  TSourceToken* slashToken = nullptr;
  // INNER or NOT, decided by the token after it.
  TSourceToken* prevCandidate = nullptr;
};

// Inline: the tokenizer calls it for every token of the script. The output
// check of the pretty print (format/outputcheck.cpp) follows the rules here
// that change how the lexer goes on: the two change together.
inline void TOracleTokenPass::Token(TSourceToken* t) {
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

}  // namespace lz
