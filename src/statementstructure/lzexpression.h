// Expressions: an operator kind with its token and up to two operands.
#pragma once

#include "nodes/u_nodes.h"

namespace lz {

class TLzCustomExpression : public TLz_Node {
  LZ_CLASS(TLzCustomExpression)
 public:
  explicit TLzCustomExpression(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 56; }
  // Left operand, operator token, right operand.
  void Iterate(TLzVisitorAbs* Visitor) override;

  TLzOpType OpType = Expr_Unknown;
  TSourceToken* OperatorToken = nullptr;
  TLz_Node* LeftOperand = nullptr;
  TLz_Node* RightOperand = nullptr;
};

// An Expr_Comma chain over a list of expressions, each link's operator token
// the separator of the item after it; one item gives that item, an empty or
// nil list nil. The links are made with Owner as their owner.
TLzCustomExpression* MakeCommaExprFromExprs(TLzComponent* Owner, TLz_List* List);

}  // namespace lz
