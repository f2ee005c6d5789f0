// The visitor walk's steps of an expression, read from its kind's
// description.
#include "statementstructure/lzexprparts.h"

#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "statementstructure/exprstate.h"

namespace lz {

using namespace expr_detail;

namespace {

// Adds at most Limit words and fewer when the expression has fewer. With a count of 0 the token
// list is not touched.
void AddKeywords(const TLz_Node* E, int32_t Limit, std::vector<TLzVisitedAbs*>& Steps) {
  const int32_t count = KeywordCount(E);
  for (int32_t i = 0; i < count && i < Limit; ++i) Steps.push_back(E->KeywordTokens()->GetToken(i));
}

// Each item of List, each but the last followed by the next one's separator.
void AddSeparated(TLz_List* List, std::vector<TLzVisitedAbs*>& Steps) {
  const int32_t count = List->Count();
  for (int32_t i = 0; i < count; ++i) {
    Steps.push_back(List->GetItem(i));
    if (i + 1 < count) {
      // The separator is stored on the following item, so it is fetched from there to stand
      // between the two: a.b gives a, the dot, b.
      if (auto* next = AsNode(List->GetItem(i + 1))) {
        Steps.push_back(next->SeparatorToken());
      }
    }
  }
}

// Two items give eleven steps: the opening token, four entries for the first item, the separator,
// four for the second and the closing token. Absent slots are added as nil. If the left operand
// has another shape, nothing is added.
void AddTypeList(TLzCustomExpression* E, std::vector<TLzVisitedAbs*>& Steps) {
  auto* shape = NodeCast<TLz_DummyNode>(E->LeftOperand);
  if (shape == nullptr) return;
  Steps.push_back(shape->Slot(1));
  auto* items = NodeCast<TLz_List>(shape->Node5);
  // Without an item list the opening and closing tokens are still added.
  const int32_t count = items != nullptr ? items->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    auto* item = NodeCast<TLz_DummyNode>(items->GetItem(i));
    if (item == nullptr) continue;
    Steps.push_back(item->Slot(1));
    Steps.push_back(item->Slot(2));
    Steps.push_back(item->Slot(3));
    Steps.push_back(item->Node1);
    if (i + 1 < count) {
      if (auto* next = AsNode(items->GetItem(i + 1))) {
        Steps.push_back(next->SeparatorToken());
      }
    }
  }
  Steps.push_back(shape->Slot(2));
}

}  // namespace

// Appends to Steps without clearing it. For a = b the description gives the left operand, the
// operator and the right operand, with a quantifier between the last two only when there is one.
void ExprWalkSteps(TLzCustomExpression* E, std::vector<TLzVisitedAbs*>& Steps) {
  const TExprForm& form = ExprFormOf(E->OpType);
  for (uint8_t i = 0; i < form.Count; ++i) {
    switch (form.Parts[i].Part) {
      case TExprPart::Left:
        Steps.push_back(E->LeftOperand);
        break;
      case TExprPart::Right:
        Steps.push_back(E->RightOperand());
        break;
      case TExprPart::Operator:
        Steps.push_back(E->OperatorToken());
        break;
      case TExprPart::SecondOperator:
        Steps.push_back(E->SecondOperatorToken());
        break;
      case TExprPart::Words:
        AddKeywords(E, KeywordCount(E), Steps);
        break;
      case TExprPart::Quantifier:
        if (E->HasQuantifier()) Steps.push_back(E->QuantifierToken());
        break;
      case TExprPart::LeftParen:
        Steps.push_back(E->LeftParenToken());
        break;
      case TExprPart::RightParen:
        Steps.push_back(E->RightParenToken());
        break;
      case TExprPart::MemberDot:
        // The dot hangs on the operator token, which is why that token is tested before its
        // separator is read.
        if (E->OperatorToken() != nullptr)
          Steps.push_back(E->OperatorToken()->Extra().SeparatorToken);
        break;
      case TExprPart::CommaChain:
        // A chain a, b, c gives a, comma, b, comma, c; the closing element arrives with a nil Link
        // and so adds no comma.
        ForEachCommaLink(E, [&](TLz_Node* Element, TLzCustomExpression* Link) {
          Steps.push_back(Element);
          if (Link != nullptr) Steps.push_back(Link->OperatorToken());
        });
        break;
      case TExprPart::Members:
        if (auto* list = NodeCast<TLz_List>(E->LeftOperand)) AddSeparated(list, Steps);
        break;
      case TExprPart::OpenWord:
        // Exactly two keyword tokens act as an opening and closing pair. With any other count the
        // operator token opens and CloseWord adds nothing.
        Steps.push_back(KeywordCount(E) == 2 ? KeywordAt(E, 0) : E->OperatorToken());
        break;
      case TExprPart::CloseWord:
        if (KeywordCount(E) == 2) Steps.push_back(KeywordAt(E, 1));
        break;
      case TExprPart::LiteralWords:
        // A literal with six keyword tokens would still contribute only tokens 0 to 3.
        AddKeywords(E, 4, Steps);
        break;
      case TExprPart::TypeList:
        AddTypeList(E, Steps);
        break;
    }
  }
}

}  // namespace lz
