// Test helper: an expression tree as text, to compare the grouping a grammar
// gives with the one expected.
#pragma once

#include <gtest/gtest.h>

#include <span>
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

// Rows of quantified comparisons: the quantifier kind and word each gives.
struct TQuantifiedRow {
  const char16_t* text;
  uint8_t kind;
  const char* word;
};
template <class TParse>
void ExpectQuantifiers(std::span<const TQuantifiedRow> rows) {
  for (const TQuantifiedRow& c : rows) {
    TParse p(c.text);
    ASSERT_NE(p.Expression(), nullptr) << WideToUtf8(WideString(c.text));
    EXPECT_EQ(p.Expression()->QuantifierKind, c.kind) << WideToUtf8(WideString(c.text));
    EXPECT_EQ(TokenText(p.Expression()->QuantifierToken()), c.word)
        << WideToUtf8(WideString(c.text));
  }
}

// Rows of predicates: the operator token and the keyword tokens each keeps,
// which its text is written from.
struct TOperatorWordsRow {
  const char16_t* text;
  const char* op;
  const char* words;
};
template <class TParse>
void ExpectOperatorWords(std::span<const TOperatorWordsRow> rows) {
  for (const TOperatorWordsRow& c : rows) {
    TParse p(c.text);
    ASSERT_NE(p.Expression(), nullptr) << WideToUtf8(WideString(c.text));
    EXPECT_EQ(TokenText(p.Expression()->OperatorToken()), c.op) << WideToUtf8(WideString(c.text));
    EXPECT_EQ(KeywordText(p.Expression()), c.words) << WideToUtf8(WideString(c.text));
  }
}

}  // namespace lz::test
