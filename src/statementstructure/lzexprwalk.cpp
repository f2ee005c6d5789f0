// The expression as a binary tree: leaf test, the three traversals, the
// flattening of AND/OR terms and of one operator level, and the XML.
//
// Every operation starts from a clean state and keeps its marks on its own
// stack, never on the nodes: a traversal after another one (stopped, or of
// another kind) or after BuildOperandList reads nothing left behind, and
// running an operation twice gives the same result twice.
#include <cstdint>

#include "base/lztext.h"
#include "platform/lzerrors.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprparts.h"

namespace lz {

using namespace expr_detail;

// A node counts as a leaf when neither operand is an expression, so a comparison of two bare names
// is one leaf while a sum with one nested expression is not. The null test must come first, since
// the assertion reads NodeKind. A false answer also tells the callers that Node is a non-null
// expression, which the static_casts in LeftOf and RightOf rely on.
bool TLzCustomExpression::IsLeafNode(TLz_Node* Node) {
  if (Node == nullptr) return true;
  LZ_ASSERT(Node->NodeKind != nkList, "list can not in expression");
  TLzCustomExpression* e = AsExpression(Node);
  if (e == nullptr || e->OpType == Expr_Case) return true;
  return AsExpression(e->LeftOperand) == nullptr && AsExpression(e->RightOperand()) == nullptr;
}

namespace {

struct TWalkEntry {
  TLz_Node* Node;
  uint8_t Mark;  // 1 left side entered, 2 right side entered
};

TLz_Node* LeftOf(TLz_Node* Node) { return static_cast<TLzCustomExpression*>(Node)->LeftOperand; }
TLz_Node* RightOf(TLz_Node* Node) {
  return static_cast<TLzCustomExpression*>(Node)->RightOperand();
}

// PreOrderTraverse asks this after the callback has run and again before the right side, so a
// callback can clear WalkChildren on the node it is given to skip both sides. The other two
// traversals do not read the flag.
bool Descends(TLz_Node* Node) {
  return !TLzCustomExpression::IsLeafNode(Node) &&
         static_cast<TLzCustomExpression*>(Node)->WalkChildren;
}

// An empty callback counts as one that answers true, so the walk runs on to its end. The second
// argument tells the callback whether the node is a leaf.
bool Call(const TLzExprWalkCallback& Callback, TLz_Node* Node) {
  return !Callback || Callback(Node, TLzCustomExpression::IsLeafNode(Node));
}

}  // namespace

void TLzCustomExpression::PreOrderTraverse(const TLzExprWalkCallback& Callback) {
  if (IsLeaf()) {
    Call(Callback, this);
    return;
  }
  // A null entry stands for a side with nothing to visit, and it stops the inner loop. For A with
  // leaf operands B and C: A is called and B pushed, B is called and a null pushed, the null goes,
  // B is swapped for its empty right side, then A for C. The order is A, B, C.
  std::vector<TLz_Node*> stack{this};
  while (!stack.empty()) {
    for (TLz_Node* top = stack.back(); top != nullptr; top = stack.back()) {
      if (!Call(Callback, top)) return;
      stack.push_back(Descends(top) ? LeftOf(top) : nullptr);
    }
    stack.pop_back();
    if (!stack.empty()) {
      TLz_Node* node = stack.back();
      stack.pop_back();
      stack.push_back(Descends(node) ? RightOf(node) : nullptr);
    }
  }
}

void TLzCustomExpression::InOrderTraverse(const TLzExprWalkCallback& Callback) {
  if (IsLeaf()) {
    Call(Callback, this);
    return;
  }
  std::vector<TLz_Node*> stack{this};
  while (!stack.empty()) {
    for (TLz_Node* top = stack.back(); top != nullptr; top = stack.back()) {
      stack.push_back(IsLeafNode(top) ? nullptr : LeftOf(top));
    }
    stack.pop_back();
    if (!stack.empty()) {
      // The left side is finished once its null has been popped, so the node is called here,
      // between its sides. It leaves the stack before its right side goes on, because nothing more
      // is needed from it.
      TLz_Node* node = stack.back();
      stack.pop_back();
      if (!Call(Callback, node)) return;
      stack.push_back(IsLeafNode(node) ? nullptr : RightOf(node));
    }
  }
}

void TLzCustomExpression::PostOrderTraverse(const TLzExprWalkCallback& Callback) {
  if (IsLeaf()) {
    Call(Callback, this);
    return;
  }
  std::vector<TWalkEntry> stack{{this, 0}};
  while (!stack.empty()) {
    for (TLz_Node* top = stack.back().Node; top != nullptr; top = stack.back().Node) {
      stack.back().Mark = 1;
      stack.push_back({IsLeafNode(top) ? nullptr : LeftOf(top), 0});
    }
    stack.pop_back();
    // Mark 2 means that the right side is finished too. One null can end several right sides at
    // once, as at the end of a + (b + c), so the loop calls the whole run of finished parents from
    // the inside out.
    while (!stack.empty() && stack.back().Mark == 2) {
      TLz_Node* node = stack.back().Node;
      stack.pop_back();
      if (!Call(Callback, node)) return;
    }
    if (!stack.empty()) {
      TWalkEntry& top = stack.back();
      top.Mark = 2;
      // The node is copied out before the push, because push_back may move the vector's storage
      // and leave the reference top dangling.
      TLz_Node* node = top.Node;
      stack.push_back({IsLeafNode(node) ? nullptr : RightOf(node), 0});
    }
  }
}

// Entry i of the operators is the one that follows term i. For a AND b OR c the terms are a, b, c
// and the operators AND, OR, one fewer than the terms. A single term leaves the one Expr_Unknown
// entry in place. A parenthesized group has an operator type of its own and so stays one term.
void TLzCustomExpression::FlattenLogicalTerms() {
  std::vector<TLz_Node*>& terms = GetTermList();
  terms.clear();
  std::vector<TLzOpType>& operators = GetTermOperators();
  operators.assign(1, Expr_Unknown);
  // In order over the AND/OR nodes: left side, the operator, right side.
  std::vector<TLzCustomExpression*> stack;
  TLz_Node* current = this;
  while (true) {
    TLzCustomExpression* e = AsExpression(current);
    LZ_ASSERT(e != nullptr, "an AND/OR operand must be an expression");
    if (e->OpType == Expr_AND || e->OpType == Expr_OR) {
      stack.push_back(e);
      current = e->LeftOperand;
      continue;
    }
    terms.push_back(e);
    if (stack.empty()) break;
    TLzCustomExpression* joint = stack.back();
    stack.pop_back();
    operators.resize(terms.size());
    operators.back() = joint->OpType;
    current = joint->RightOperand();
  }
}

namespace {

bool SameLogicalOp(TLzOpType a, TLzOpType b) {
  auto logical = [](TLzOpType t) { return t == Expr_AND || t == Expr_OR; };
  return a == b || (logical(a) && logical(b));
}

// A null operand is left out of the list. With SetMark false the node keeps whatever
// OperandOperator it had, which is not the same as marking it Expr_Unknown.
void ListOperand(TLz_List* List, TLz_Node* Node, TLzOpType Mark, bool SetMark) {
  if (Node == nullptr) return;
  if (SetMark) Node->OperandOperator = Mark;
  List->Add(Node);
}

}  // namespace

void TLzCustomExpression::BuildOperandList() {
  TLz_List* list = GetOperandList();
  list->Clear();
  auto mark = [](TLz_Node* n, TLzOpType t) {
    if (n != nullptr) n->OperandOperator = t;
  };
  switch (OpType) {
    case Expr_Like:
    case Expr_NotLike: {
      ListOperand(list, LeftOperand, OpType, true);
      TLzCustomExpression* escape = AsExpression(RightOperand());
      // The escape part hangs under the right operand, so x LIKE p ESCAPE e is listed as x marked
      // with the LIKE type, p marked Expr_Escape, and e without a new mark.
      if (escape != nullptr && escape->OpType == Expr_Escape) {
        mark(escape->LeftOperand, Expr_Escape);
        ListOperand(list, escape->LeftOperand, Expr_Unknown, false);
        ListOperand(list, escape->RightOperand(), Expr_Unknown, false);
      } else {
        ListOperand(list, RightOperand(), Expr_Unknown, false);
      }
      return;
    }
    case Expr_Between:
    case Expr_NotBetween: {
      ListOperand(list, LeftOperand, OpType, true);
      // The two bounds are the operands of the right-hand expression: x BETWEEN 1 AND 5 gives x
      // marked with the operator, 1 marked Expr_AND, and 5. If the right operand is no expression,
      // x alone is listed.
      if (TLzCustomExpression* to = AsExpression(RightOperand())) {
        mark(to->LeftOperand, Expr_AND);
        ListOperand(list, to->LeftOperand, Expr_Unknown, false);
        ListOperand(list, to->RightOperand(), Expr_Unknown, false);
      }
      return;
    }
    case Expr_In:
    case Expr_NotIn:
      ListOperand(list, LeftOperand, OpType, true);
      ListOperand(list, RightOperand(), Expr_Unknown, false);
      return;
    case Expr_Parenthesis:
      ListOperand(list, LeftOperand, Expr_Parenthesis, true);
      return;
    case Expr_Comma:
      // Each element marked with the comma after it; the last is not marked.
      ForEachCommaLink(this, [&](TLz_Node* element, TLzCustomExpression* link) {
        ListOperand(list, element, link != nullptr ? Expr_Comma : Expr_Unknown, link != nullptr);
      });
      return;
    default:
      break;
  }
  if (IsLeaf()) return;
  // The left spine of one operator level (AND and OR count as one), each
  // operand marked with the operator that follows it; a right operand is
  // listed whole.
  std::vector<TWalkEntry> stack{{this, 0}};
  TLzOpType kind = OpType;
  int32_t depth = 0;
  while (!stack.empty()) {
    for (TLz_Node* top = stack.back().Node;
         !IsLeafNode(top) && depth == 0 &&
         SameLogicalOp(static_cast<TLzCustomExpression*>(top)->OpType, kind);
         top = stack.back().Node) {
      kind = static_cast<TLzCustomExpression*>(top)->OpType;
      TLz_Node* left = LeftOf(top);
      stack.push_back({left, static_cast<uint8_t>(left != nullptr ? 1 : 0)});
    }
    const TWalkEntry popped = stack.back();
    stack.pop_back();
    if (popped.Node != nullptr) {
      list->Add(popped.Node);
      if (popped.Mark == 2) --depth;
    }
    if (!stack.empty()) {
      TLz_Node* joint = stack.back().Node;
      mark(popped.Node, static_cast<TLzCustomExpression*>(joint)->OpType);
      stack.pop_back();
      TLz_Node* right = RightOf(joint);
      stack.push_back({right, static_cast<uint8_t>(right != nullptr ? 2 : 0)});
      ++depth;
    }
  }
}

// ---- XML -----------------------------------------------------------------------------------

namespace {

WideString OpeningTag(TLzCustomExpression* e) {
  WideString op = e->OperatorToken() != nullptr ? e->OperatorToken()->GetXmlText() : WideString();
  // The quantifier shares the attribute with the operator, after a blank, so = with ALL gives "=
  // ALL". A quantifier token with empty text adds nothing, not even the blank.
  if (e->HasQuantifier() && e->QuantifierToken() != nullptr &&
      !e->QuantifierToken()->GetTokenText().empty()) {
    op += u' ';
    op += e->QuantifierToken()->GetXmlText();
  }
  WideString tag(u"<expression exprtype=\"");
  tag += OpTypeNames[e->OpType];
  tag += u"\" exproop=\"";
  tag += op;
  tag += u"\">";
  return tag;
}

// A leaf has no element of its own: the left operand's XML stands for it, or the right one's when
// the left is null. A CASE writes itself and a type list gives its plain text. A node that is not
// an expression goes to LZ_FAIL with its text as the message.
WideString LeafXml(TLz_Node* Node) {
  TLzCustomExpression* e = AsExpression(Node);
  if (e == nullptr) {
    const WideString text = Node->GetAsText();
    LZ_FAIL(WideToUtf8(text));
  }
  if (e->OpType == Expr_Case) return e->GetAsXml();
  if (e->OpType == Expr_isoftype_list) return e->GetAsText();
  if (e->LeftOperand != nullptr) return e->LeftOperand->GetAsXml();
  if (e->RightOperand() != nullptr) return e->RightOperand()->GetAsXml();
  return {};
}

}  // namespace

WideString TLzCustomExpression::GetAsXml() {
  // Each inner node is its element around its operands' elements, closed on
  // a line of its own; written in one pass in document order, so that a
  // deep tree costs no more than a flat one.
  if (HasOwnForm()) return TLz_Node::GetAsXml();
  if (IsLeaf()) return LeafXml(this);
  WideString xml;
  std::vector<TWalkEntry> stack{{this, 0}};
  while (!stack.empty()) {
    // Each inner node comes to the top three times: Mark 0 writes the opening tag and pushes the
    // left operand, 1 pushes the right one, 2 writes the closing tag. The mark is set before the
    // push, since the push may invalidate this reference.
    TWalkEntry& top = stack.back();
    TLz_Node* node = top.Node;
    if (IsLeafNode(node)) {
      stack.pop_back();
      if (node != nullptr) xml += LeafXml(node);
      continue;
    }
    auto* e = static_cast<TLzCustomExpression*>(node);
    if (top.Mark == 0) {
      top.Mark = 1;
      xml += OpeningTag(e);
      stack.push_back({e->LeftOperand, 0});
    } else if (top.Mark == 1) {
      top.Mark = 2;
      stack.push_back({e->RightOperand(), 0});
    } else {
      stack.pop_back();
      xml += u"</expression>";
      xml += LineBreak;
    }
  }
  return xml;
}

}  // namespace lz
