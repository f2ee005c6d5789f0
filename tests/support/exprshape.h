// Test helper: an expression tree as text, to compare the grouping a grammar
// gives with the one expected.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "nodetext.h"
#include "parsefixture.h"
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

// A fixture for an expression test grammar: the run's result and the root
// read as an expression, a name or the node an expression wraps.
template <class TParser>
class TExprParse : public TParseFixture<TParser> {
 public:
  TExprParse(std::u16string_view text, TDbVendor vendor, bool WithHook)
      : TParseFixture<TParser>(text, vendor) {
    if (WithHook) this->UseDefaultHook();
    result = this->Run();
  }
  bool Failed() const { return result != 0; }
  TLzCustomExpression* Expression() const {
    return dynamic_cast<TLzCustomExpression*>(this->parser.RootNode);
  }
  TLz_Attr* Name() const { return dynamic_cast<TLz_Attr*>(this->parser.RootNode); }
  // The node an Expr_Attr, Expr_Const or Expr_FuncCall wraps.
  template <class T>
  T* Wrapped() const {
    TLzCustomExpression* e = Expression();
    return e != nullptr ? dynamic_cast<T*>(e->LeftOperand) : nullptr;
  }
  int32_t result = -1;
};

// Rows of texts and the trees Tree draws of them; "error" for a text the
// grammar refuses.
struct TTreeRow {
  const char16_t* text;
  const char* tree;
};
template <class TParse>
void ExpectTrees(std::span<const TTreeRow> rows, std::string (*Tree)(TLz_Node*)) {
  for (const TTreeRow& c : rows) {
    TParse p(c.text);
    const std::string got = p.Failed() ? "error" : Tree(p.parser.RootNode);
    EXPECT_EQ(got, c.tree) << WideToUtf8(WideString(c.text));
  }
}

}  // namespace lz::test
