// The Oracle tokenizing pass: SQL*Plus command lines and "/" lines, and the
// keywords whose code depends on their neighbour (INNER without JOIN is a
// name; NOT DEFERRABLE; FOR before ALL or DIRECT_LOAD).
#pragma once

#include "oracletokencodes.h"
#include "parse/lztokenpass.h"

namespace lz {

// The SQL*Plus command words, recognised at the start of a line.
bool IsSqlPlusCommandWord(WideStringView Text);

// The SQL*Plus line state of an Oracle script: whether a line is a command,
// carried on by a "-" at its end, and whether a "/" stands alone where a
// statement may end. The tokenizing pass and the pretty print's output check
// both follow it, so that the output is read as the input was.
//
// Inside a PL/SQL unit SQL*Plus reads no command: from the words that open a
// unit at a statement's start (DECLARE, BEGIN, a label, CREATE [OR REPLACE]
// FUNCTION, PROCEDURE, PACKAGE, TRIGGER or TYPE, ...) up to a "/" or a "."
// alone on a line, every line is the unit's text, whatever word it starts
// with. So a literal that opens on such a line runs on over its end.
struct TSqlPlusLines {
  bool InSqlPlus = false, AtLineStart = true, SlashPending = false, SemicolonSeen = false,
       Continuation = false;
  bool InUnit = false;
  // Before a statement's first solid token; UnitWords, how far the words
  // that may open a unit have been read after it (CREATE [OR REPLACE],
  // EXECUTE).
  bool StatementStart = true;
  uint8_t UnitWords = 0;
  // A "." at a line's start inside a unit, which ends the unit if its line
  // holds nothing else.
  bool DotPending = false;

  // Inside a line of SQL with no command, no line end after a ";" or "/",
  // no "-" at a command's end and no statement's first words: there a blank,
  // a line break or a comment changes nothing, and a solid token only when
  // it is a ";" or a "/" (or, inside a unit, a ".").
  bool MidLine() const {
    return !InSqlPlus && !AtLineStart && !SlashPending && !SemicolonSeen && !Continuation &&
           !StatementStart && UnitWords == 0 && !DotPending;
  }

  // At a line break: whether it carries a command on to the next line.
  bool LineBreak() {
    bool carried = false;
    if (InSqlPlus) {
      InSqlPlus = false;
      AtLineStart = true;
      // A line ending in "-" carries the command on.
      if (Continuation) {
        InSqlPlus = true;
        AtLineStart = false;
        carried = true;
      } else {
        StatementStart = true;
      }
    }
    if (SemicolonSeen || SlashPending) AtLineStart = true;
    // A "/" or "." line ends a unit, whatever its structure, and a statement.
    if (SlashPending || DotPending) {
      AtLineStart = StatementStart = true;
      InUnit = DotPending = false;
      UnitWords = 0;
    }
    return carried;
  }

  // At a comment: a "." line holds nothing else.
  void Comment() { DotPending = false; }

  static constexpr uint8_t kSlash = 1, kCommandWord = 2;
  // At a token other than a blank, line break or comment: what it begins
  // (kSlash, kCommandWord). AfterNonBlankBreak, whether the line break
  // before it does not end in a blank, is asked only of a "/" that is not at
  // a line start; AfterBreak, whether a line break is right before it, only
  // of a "." inside a unit.
  template <class TAfterNonBlankBreak, class TAfterBreak>
  uint8_t Solid(WideStringView Text, TTokenType Type, bool Detect,
                TAfterNonBlankBreak AfterNonBlankBreak, TAfterBreak AfterBreak) {
    Continuation = SemicolonSeen = SlashPending = DotPending = false;
    uint8_t found = 0;
    if (InSqlPlus) {
      if (Text == u"-") Continuation = true;
    } else {
      if (Type == ttSemicolon) SemicolonSeen = true;
      if (Text == u"/" && (AtLineStart || AfterNonBlankBreak())) {
        SlashPending = true;
        found |= kSlash;
      }
      if (InUnit) {
        if (Text == u"." && AfterBreak()) DotPending = true;
      } else if (AtLineStart && Detect && IsSqlPlusCommandWord(Text)) {
        InSqlPlus = true;
        StatementStart = false;
        UnitWords = 0;
        found |= kCommandWord;
      } else if (Type == ttSemicolon) {
        StatementStart = true;
        UnitWords = 0;
      } else if (StatementStart || UnitWords != 0) {
        StatementWord(Text);
      }
    }
    AtLineStart = false;
    return found;
  }

 private:
  // A statement's first solid token, or one after CREATE [OR REPLACE] or
  // EXECUTE: whether a unit opens.
  void StatementWord(WideStringView Text);
};

class TOracleTokenPass final : public TLzTokenPass {
 public:
  using TLzTokenPass::TLzTokenPass;
  static constexpr bool kSeesListedTokens = true;
  void Token(TSourceToken* t);
  void Finish();
  // Whether the pass keeps no token it read for a later one: a reader that
  // does not keep the whole list may let go of the tokens read so far.
  bool HoldsNoToken() const { return prevCandidate == nullptr && !lines.SlashPending; }

 private:
  // Every token but the few that Token's first tests let through. Out of
  // line: inlined, its work for the few tokens of a line's start or end
  // weighs on the token loop's registers for every other token.
  void TokenInContext(TSourceToken* t, TTokenType type);
  // TokenInContext of a solid token. A call of its own: a blank or a line
  // break, a third of that function's tokens, then takes no frame for the
  // registers of a solid token's work. Flattened: a statement's first word
  // asks whether it is a command word and whether it opens a unit, and
  // nearly every such word is turned away by a test or two, less than the
  // calls cost.
  [[gnu::noinline, gnu::flatten]] void SolidInContext(TSourceToken* t);
  // Inside a line of SQL, with no command, no line end after a ";" or "/"
  // and no word waiting for its neighbour: then a blank, a line break or a
  // comment changes nothing, and a solid token only when it is a ";", a "/"
  // or has a code its neighbours decide.
  bool MidLine() const { return lines.MidLine() && prevCandidate == nullptr; }
  // The token before Index is a line break whose text does not end in a blank.
  bool PrevSpaceEndsNonBlank(int32_t Index) const;
  // The token before Index is a line break (which holds the blanks after it).
  bool PrevIsLineBreak(int32_t Index) const;
  // Whether Code is one whose meaning the next or the previous token decides
  // (INNER, NOT, ALL, DIRECT_LOAD): a range and a bit, as the first three lie
  // close together.
  static constexpr int32_t kNearCodesBase = oracle::TK_NOT;
  static constexpr uint64_t kNearCodes = (uint64_t{1} << (oracle::TK_NOT - kNearCodesBase)) |
                                         (uint64_t{1} << (oracle::TK_ALL - kNearCodesBase)) |
                                         (uint64_t{1} << (oracle::TK_INNER - kNearCodesBase));
  static_assert(oracle::TK_ALL - kNearCodesBase < 64 && oracle::TK_INNER - kNearCodesBase < 64);
  static constexpr bool IsContextCode(int32_t Code) {
    const auto at = static_cast<uint32_t>(Code - kNearCodesBase);
    return (at < 64 && ((kNearCodes >> at) & 1) != 0) || Code == oracle::TK_DIRECT_LOAD;
  }

  TSqlPlusLines lines;
  TSourceToken* slashToken = nullptr;
  // INNER or NOT, decided by the token after it.
  TSourceToken* prevCandidate = nullptr;
  // MidLine() as the last token left it: nearly every token of a script
  // comes while it holds, and then takes two tests instead of the whole state.
  bool midLine = false;
};

// Inline: the tokenizer calls it for every token of the script.
inline void TOracleTokenPass::Token(TSourceToken* t) {
  const TTokenType type = t->TokenType;
  if (midLine) [[likely]] {
    if (!IsSolidTokenType(type)) {
      // No command runs on: the lexer is told so at every line break.
      if (type == ttLineBreak) Ctx.Lexer->InSqlPlusCmd = 0;
      return;
    }
    // A "/" (or a "." inside a unit) is one character: the text is read
    // only for such a token.
    if (type != ttSemicolon && !IsContextCode(t->TokenCode) &&
        (t->TokenText.size() != 1 ||
         (t->TokenText[0] != u'/' && (t->TokenText[0] != u'.' || !lines.InUnit))))
      return;
  }
  TokenInContext(t, type);
  midLine = MidLine();
}

}  // namespace lz
