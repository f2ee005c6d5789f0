#include "process/lzvisitors.h"

#include <string>

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

bool IsCommentType(TTokenType t) { return t == ttBlockComment || t == ttLineComment; }

}  // namespace

// ---- TLzGetTextVisitor -----------------------------------------------------------------

int32_t TLzGetTextVisitor::Run() {
  if (Statement == nullptr) return 0;
  Text.clear();
  Statement->Iterate(this);
  const TSqlStatementType type = Statement->SqlStatementType;
  if (Statement->TerminatorToken != nullptr && type != sstMssqlBlock &&
      type != sstMssqlBeginTry && type != sstMssqlBeginCatch) {
    Statement->TerminatorToken->Iterate(this);
  }
  return 0;
}

bool TLzGetTextVisitor::Accepts() {
  auto* token = AsToken(Current);
  return token != nullptr && token->IsSolid();
}

void TLzGetTextVisitor::Append(TSourceToken* Token, bool Numbered) {
  Text += Token->GetTokenText().View();
  if (Numbered) Token->MutableExtra().TextPos = ++TokenCounter;
}

TSourceToken* TLzGetTextVisitor::LastSolidOf(TSourceTokenList* List) {
  if (List != FLastSolidList) {
    FLastSolidList = List;
    FLastSolid = GetLastSolidToken(List, false);
  }
  return FLastSolid;
}

void TLzGetTextVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  auto* token = static_cast<TSourceToken*>(Obj);
  TSourceTokenList* list = token->OwnerList;
  const int32_t p = token->PosInList;
  // A token outside a list (or one its list no longer holds where it says)
  // has no surroundings to take.
  if (list == nullptr || p < 0 || p >= list->Count() || list->GetToken(p) != token) {
    Text += u" ";
    Text += token->GetTokenText().View();
    return;
  }

  // The comment lines above the token: comments count until the line break
  // before them; a solid token first means they trail that token instead.
  int32_t taken = -1;
  int32_t counted = -1;  // earliest comment counted since the last line break
  int32_t i = p - 1;
  for (; i >= 0; --i) {
    const TTokenType t = list->GetToken(i)->TokenType;
    if (t == ttWhiteSpace) continue;
    if (IsCommentType(t)) {
      counted = i;
    } else if (t == ttLineBreak) {
      if (counted >= 0) taken = counted;
      counted = -1;
    } else {
      break;
    }
  }
  if (i < 0 && counted >= 0) taken = counted;
  if (taken >= 0) {
    for (int32_t k = taken; k < p; ++k) {
      TSourceToken* t = list->GetToken(k);
      Append(t, IsCommentType(t->TokenType));
    }
  }

  Append(token, true);

  // What trails the token: the rest of its line up to the line break, or
  // the rest of the script after its last solid token.
  const bool last = token == LastSolidOf(list);
  for (int32_t k = p + 1; k < list->Count(); ++k) {
    TSourceToken* t = list->GetToken(k);
    const TTokenType type = t->TokenType;
    if (IsCommentType(type)) {
      Append(t, true);
    } else if (type == ttWhiteSpace || type == ttLineBreak) {
      Append(t, false);
      if (type == ttLineBreak && !last) break;
    } else if (!last) {
      break;
    }
  }
}

}  // namespace lz
