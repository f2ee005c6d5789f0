// Test fixture: hand-built expression trees, the shapes the grammars give
// (a name or constant wrapped in its own expression, operators with their
// tokens, right-nested comma chains), so that expressions can be tested
// before any grammar exists.
#pragma once

#include <string_view>
#include <vector>

#include "nodes/names.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "support/nametree.h"

namespace lz::test {

class ExprTree : public NameTree {
 public:
  TLzCustomExpression* Expr(TLzOpType kind, TLz_Node* left, TSourceToken* op, TLz_Node* right) {
    auto* e = Node<TLzCustomExpression>();
    e->OpType = kind;
    e->LeftOperand = left;
    e->OperatorToken = op;
    e->RightOperand = right;
    if (left != nullptr) {
      left->ParentNode = e;
      left->ParentSide = 1;
    }
    if (right != nullptr) {
      right->ParentNode = e;
      right->ParentSide = 2;
    }
    return e;
  }

  // A blank between tokens, so that source ranges read as written.
  void Blank() { Token(u" ", ttWhiteSpace); }

  TLzCustomExpression* Col(std::u16string_view name) {
    return Expr(Expr_Attr, Name(name), nullptr, nullptr);
  }

  TLzCustomExpression* Num(std::u16string_view text) {
    auto* c = Node<TLz_Const>();
    c->ValueToken = Token(text, text.starts_with(u"'") ? ttString : ttNumber);
    c->GetKeywordTokens()->Add(c->ValueToken);
    return Expr(Expr_Const, c, nullptr, nullptr);
  }

  TSourceToken* Op(std::u16string_view text) {
    TTokenType type = ttKeyword;
    if (text == u"+") type = ttPlus;
    if (text == u"-") type = ttMinus;
    if (text == u"=") type = ttEqual;
    if (text == u",") type = ttComma;
    return Token(text, type);
  }

  // Left, then the operator token, then right, in token order when the
  // operands are made by the callbacks.
  template <class L, class R>
  TLzCustomExpression* Bin(TLzOpType kind, L left, std::u16string_view op, R right) {
    TLz_Node* l = left();
    Blank();
    TSourceToken* t = Op(op);
    Blank();
    TLz_Node* r = right();
    return Expr(kind, l, t, r);
  }

  // a AND b AND c ... as the grammars nest it: to the left.
  TLzCustomExpression* AndChain(const std::vector<std::u16string>& names) {
    TLzCustomExpression* e = Col(names[0]);
    for (size_t i = 1; i < names.size(); ++i) {
      Blank();
      TSourceToken* op = Op(u"AND");
      Blank();
      e = Expr(Expr_AND, e, op, Col(names[i]));
    }
    return e;
  }

  // x1, x2, ... as a right-nested comma chain, each link's operator its comma.
  TLzCustomExpression* CommaChain(int count) {
    std::vector<TLz_Node*> items;
    std::vector<TSourceToken*> commas{nullptr};
    for (int i = 1; i <= count; ++i) {
      if (i > 1) commas.push_back(Op(u","));
      items.push_back(Col(u"x" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10))));
    }
    TLz_Node* tail = items.back();
    for (int i = count - 2; i >= 0; --i) {
      tail = Expr(Expr_Comma, items[static_cast<size_t>(i)], commas[static_cast<size_t>(i) + 1], tail);
    }
    return static_cast<TLzCustomExpression*>(tail);
  }
};

}  // namespace lz::test
