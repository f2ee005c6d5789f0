// Test helper: an expression tree as text, to compare the grouping a grammar
// gives with the one expected.
#pragma once

#include <string>

#include "nodetext.h"
#include "nodes/u_nodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzexpression.h"

namespace lz::test {

inline std::string TokenShape(TSourceToken* token) { return TokenText(token); }

// A name or a constant as its text, an operator as (kind token left right)
// with "-" for what it has not, a list as [items].
inline std::string ExprShape(TLz_Node* node) {
  if (node == nullptr) return "-";
  if (auto* list = dynamic_cast<TLz_List*>(node)) {
    std::string text = "[";
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (i > 0) text += ' ';
      auto* item = AsNode(list->GetItem(i));
      text += item != nullptr ? ExprShape(item) : TokenShape(AsToken(list->GetItem(i)));
    }
    return text + "]";
  }
  auto* e = dynamic_cast<TLzCustomExpression*>(node);
  if (e == nullptr || e->OpType == Expr_Attr || e->OpType == Expr_Const ||
      e->OpType == Expr_Case) {
    return WideToUtf8(node->GetAsText());
  }
  std::string kind = WideToUtf8(WideString(OpTypeNames[e->OpType])).substr(5);  // without "Expr_"
  return "(" + kind + " " + TokenShape(e->OperatorToken()) + " " + ExprShape(e->LeftOperand) +
         " " + ExprShape(e->RightOperand()) + ")";
}

}  // namespace lz::test
