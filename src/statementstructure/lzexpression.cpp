#include "statementstructure/lzexpression.h"

#include "platform/lzerrors.h"
#include "process/lzbasevisitor.h"

namespace lz {

void TLzCustomExpression::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (LeftOperand != nullptr) LeftOperand->Iterate(Visitor);
    if (OperatorToken != nullptr) OperatorToken->Iterate(Visitor);
    if (RightOperand != nullptr) RightOperand->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

TLzCustomExpression* MakeCommaExprFromExprs(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  auto item = [&](int32_t i) { return lz_cast<TLz_Node>(List->GetItem(i)); };
  if (List->Count() == 1) return lz_cast<TLzCustomExpression>(List->GetItem(0));
  auto* head = new TLzCustomExpression(Owner);
  head->OpType = Expr_Comma;
  head->LeftOperand = item(0);
  head->OperatorToken = item(1)->SeparatorToken;
  TLzCustomExpression* link = head;
  for (int32_t i = 1; i < List->Count(); ++i) {
    TLz_Node* node = item(i);
    if (i == List->Count() - 1) {
      link->RightOperand = node;
      link->OperatorToken = node->SeparatorToken;
    } else {
      auto* next = new TLzCustomExpression(Owner);
      next->OpType = Expr_Comma;
      next->LeftOperand = node;
      next->OperatorToken = item(i + 1)->SeparatorToken;
      link->RightOperand = next;
      link = next;
    }
  }
  return head;
}

}  // namespace lz
