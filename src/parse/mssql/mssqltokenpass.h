// The SQL Server tokenizing pass: ";" inside OPENROWSET (...) and after
// BEGIN, BEGIN TRY, BEGIN CATCH; GO that is a name; LOCK TABLE; the words of
// a table constraint before its column list; the WITH of WITH CHECK OPTION,
// which after a view's FROM table would otherwise open its hints.
#pragma once

#include "base/lztext.h"
#include "mssqltokencodes.h"
#include "parse/lztokenpass.h"

namespace lz {

class TMssqlTokenPass final : public TLzTokenPass {
 public:
  using TLzTokenPass::TLzTokenPass;
  static constexpr bool kSeesListedTokens = false;
  void Token(TSourceToken* t);
  void Finish() {}

 private:
  bool inOpenRowset = false;
  int32_t parenDepth = 0;
  // PRIMARY, FOREIGN or UNIQUE, and how many solid tokens may still come
  // before the "(" of its column list.
  TSourceToken* pendingWord = nullptr;
  int32_t countdown = 0;
};

// Inline: the tokenizer calls it for every token of the script. One switch
// on the code: a one-character sign's code is that character, and its text
// is that character alone, so that no text is compared.
inline void TMssqlTokenPass::Token(TSourceToken* t) {
  const int32_t code = t->TokenCode;
  switch (code) {
    case mssql::TK_OPENROWSET:
      inOpenRowset = true;
      parenDepth = 0;
      return;
    case u'(':
      // PRIMARY KEY, FOREIGN KEY and UNIQUE that open a column list.
      if (countdown > 0 && pendingWord != nullptr) {
        const int32_t pending = pendingWord->TokenCode;
        const int32_t newCode = pending == mssql::TK_PRIMARY   ? mssql::TK_PRIMARY_KEY_COLUMNS
                                : pending == mssql::TK_FOREIGN ? mssql::TK_FOREIGN_KEY_COLUMNS
                                : pending == mssql::TK_UNIQUE  ? mssql::TK_UNIQUE_COLUMNS
                                                               : 0;
        if (newCode != 0) {
          pendingWord->TokenCode = newCode;
          TSourceToken* constraint = Ctx.List->GetSolidToken(pendingWord->PosInList, -2, false);
          if (constraint != nullptr && constraint->TokenCode == mssql::TK_CONSTRAINT)
            constraint->TokenCode = mssql::TK_TABLE_CONSTRAINT;
        }
      }
      pendingWord = nullptr;
      countdown = 0;
      if (inOpenRowset) ++parenDepth;
      return;
    case u')':
      if (inOpenRowset) {
        if (parenDepth > 0) --parenDepth;
        if (parenDepth == 0) inOpenRowset = false;
      }
      return;
    case u'.': {
      TSourceToken* before = PrevSolid(t);
      if (before != nullptr && before->TokenCode == mssql::TK_GO) {
        before->TokenCode = kTcIdentifier;
        before->TokenType = ttIdentifier;
      }
      return;
    }
    case mssql::TK_OPTION: {
      TSourceToken* check = PrevSolid(t);
      TSourceToken* with =
          check != nullptr && check->TokenCode == mssql::TK_CHECK ? PrevSolid(check) : nullptr;
      if (with != nullptr && with->TokenCode == mssql::TK_WITH)
        with->TokenCode = mssql::TK_WITH_CHECK_OPTION;
      return;
    }
    case mssql::TK_TABLE: {
      TSourceToken* before = PrevSolid(t);
      if (before != nullptr && before->TokenCode == mssql::TK_LOCK)
        before->TokenCode = mssql::TK_LOCK_TABLE;
      return;
    }
    case mssql::TK_GO: {
      TSourceToken* before = PrevSolid(t);
      if (before != nullptr && before->LineNo == t->LineNo) {
        t->TokenCode = kTcIdentifier;
        t->TokenType = ttIdentifier;
      } else {
        inOpenRowset = false;
        parenDepth = 0;
        pendingWord = nullptr;
        countdown = 0;
      }
      return;
    }
    case mssql::TK_PRIMARY:
    case mssql::TK_FOREIGN:
      countdown = 2;
      pendingWord = t;
      return;
    case mssql::TK_UNIQUE:
      countdown = 1;
      pendingWord = t;
      return;
    default:
      break;
  }
  if (t->TokenType == ttSemicolon) {
    if (inOpenRowset) {
      t->TokenType = ttInnerSemicolon;
    } else {
      TSourceToken* before = PrevSolid(t);
      bool afterBegin = before != nullptr && before->TokenCode == mssql::TK_BEGIN;
      if (before != nullptr &&
          (before->TokenCode == mssql::TK_TRY || before->TokenCode == mssql::TK_CATCH)) {
        TSourceToken* beforeThat = PrevSolid(before);
        afterBegin = beforeThat != nullptr && beforeThat->TokenCode == mssql::TK_BEGIN;
      }
      if (afterBegin) {
        t->TokenCode = mssql::TK_BEGIN_SEMICOLON;
        t->TokenType = ttBeginSemicolon;
      }
    }
  } else if (countdown > 0 && t->IsSolid()) {
    if (CompareTextInvariant(t->TokenText, u"clustered") != 0 &&
        CompareTextInvariant(t->TokenText, u"nonclustered") != 0) {
      --countdown;
    }
  }
}

}  // namespace lz
