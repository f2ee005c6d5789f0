// The DB2 tokenizing pass: the isolation clause WITH RR / RS / CS / UR, echo
// command lines and the comment that holds script options.
#pragma once

#include "base/lztext.h"
#include "db2tokencodes.h"
#include "parse/lztokenpass.h"

namespace lz {

class TDb2TokenPass final : public TLzTokenPass {
 public:
  using TLzTokenPass::TLzTokenPass;
  static constexpr bool kSeesListedTokens = false;
  void Token(TSourceToken* t);
  void Finish() {}

 private:
  bool inEcho = false, atLineStart = true;
};

// Inline: the tokenizer calls it for every token of the script.
inline void TDb2TokenPass::Token(TSourceToken* t) {
  if (t->TokenType == ttLineComment) {
    if (t->TokenText.find(u"ScriptOptions") != WideString::npos) {
      t->TokenCode = db2::TK_SCRIPT_OPTIONS;
      t->TokenType = ttIdentifier;
    }
    if (inEcho) t->SqlPlusLine = true;
    return;
  }
  if (t->TokenType == ttLineBreak) {
    inEcho = false;
    atLineStart = true;
    return;
  }
  if (CodeInList(static_cast<uint16_t>(t->TokenCode),
                 {db2::TK_RR, db2::TK_RS, db2::TK_CS, db2::TK_UR})) {
    TSourceToken* before = Ctx.List->GetSolidToken(t->PosInList, -1, false);
    if (before != nullptr && before->TokenCode == db2::TK_WITH) {
      before->TokenCode = db2::TK_WITH_ISOLATION;
    } else {
      t->TokenCode = kTcIdentifier;
      t->TokenType = ttIdentifier;
    }
  }
  if (inEcho) {
    t->SqlPlusLine = true;
  } else if (atLineStart && t->TokenText.size() == 4 &&  // lower case keeps the length
             LowerCaseW(t->TokenText) == u"echo") {
    t->TokenCode = kTcSqlPlusCommand;
    if (t->TokenText != u"/") t->TokenType = ttSqlPlusCommand;
    t->SqlPlusLine = true;
    inEcho = true;
  }
  atLineStart = false;
}

}  // namespace lz
