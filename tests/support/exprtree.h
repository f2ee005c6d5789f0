// Test fixture: hand-built expression trees, the shapes the grammars give
// (a name or constant wrapped in its own expression, operators with their
// tokens, right-nested comma chains), so that expressions can be tested
// before any grammar exists.
#pragma once

#include <string_view>
#include <vector>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "support/nametree.h"

namespace lz::test {

// An operand that reports who reads it: its name is its text and its
// formatted text, a walk visits it as one object, and its analysis appends
// the name to Analysed. It answers HasOwnForm, so the expression around it
// asks it as a whole instead of opening it.
class ProbeOperand : public TLzCustomExpression {
 public:
  ProbeOperand() { SetClassMark(kOwnFormMark, true); }
  bool HasOwnForm() const override { return true; }
  WideString GetAsText() override { return WideString(Name); }
  WideString GetPrettyText() override { return WideString(Name); }
  void Iterate(TLzVisitorAbs* Visitor) override { Visitor->Visit(this); }
  void Analyze(TCustomSqlStatement*, uint8_t, bool, TLzCustomExpression*) override {
    if (Analysed != nullptr) Analysed->push_back(Name);
  }

  std::u16string Name;
  std::vector<std::u16string>* Analysed = nullptr;
};

class ExprTree : public NameTree {
 public:
  TLzCustomExpression* Expr(TLzOpType kind, TLz_Node* left, TSourceToken* op, TLz_Node* right) {
    auto* e = Node<TLzCustomExpression>();
    e->OpType = kind;
    e->LeftOperand = left;
    e->SetOperatorToken(op);
    e->SetRightOperand(right);
    // As the grammar links them: each operand keeps its expression.
    if (left != nullptr) {
      left->SetParentNode(e);
      left->ParentSide = 1;
    }
    if (right != nullptr) {
      right->SetParentNode(e);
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

  ProbeOperand* Probe(std::u16string_view name, std::vector<std::u16string>* analysed) {
    auto* p = Node<ProbeOperand>();
    p->Name = name;
    p->Analysed = analysed;
    probes.emplace_back(name);
    return p;
  }

  // An expression of the kind with every part it can hold filled: probes
  // p1, p2, ... (in source order) for its operands, and tokens for its
  // operator, second operator, keywords and quantifier. A comma chain holds
  // three elements, or two and a trailing comma when endsInComma.
  TLzCustomExpression* SampleOfKind(TLzOpType kind, std::vector<std::u16string>* analysed,
                                    bool endsInComma = false) {
    int next = 0;
    auto probe = [&]() -> TLz_Node* {
      return Probe(u"p" + std::u16string(1, static_cast<char16_t>(u'1' + next++)), analysed);
    };
    TLzCustomExpression* e = nullptr;
    switch (kind) {
      case Expr_Comma: {
        TLz_Node* first = probe();
        TSourceToken* comma1 = Op(u",");
        TLz_Node* second = probe();
        TSourceToken* comma2 = Op(u",");
        TLz_Node* last = endsInComma ? nullptr : probe();
        return Expr(Expr_Comma, first, comma1, Expr(Expr_Comma, second, comma2, last));
      }
      case Expr_func_exprs: {
        TLz_List* members = List();
        for (int i = 0; i < 2; ++i) {
          TLz_Node* member = probe();
          if (i > 0) member->SetSeparatorToken(Token(u"."));
          members->Add(member);
        }
        TSourceToken* open = Op(u"(");
        e = Expr(kind, members, open, probe());
        break;
      }
      case Expr_isoftype_list: {
        auto* shape = Node<TLz_DummyNode>();
        shape->SetSlot(1, Token(u"("));
        TLz_List* items = List();
        for (int i = 0; i < 2; ++i) {
          auto* item = Node<TLz_DummyNode>();
          if (i > 0) item->SetSeparatorToken(Op(u","));
          item->SetSlot(1, Token(u"ONLY", ttKeyword));
          item->Node1 = probe();
          items->Add(item);
        }
        shape->Node5 = items;
        shape->SetSlot(2, Token(u")"));
        return Expr(kind, shape, nullptr, nullptr);
      }
      default: {
        TLz_Node* left = probe();
        TSourceToken* op = Op(u"OP");
        e = Expr(kind, left, op, probe());
        e->SetSecondOperatorToken(Token(u"BY", ttKeyword));
        break;
      }
    }
    for (const char16_t* word : {u"K1", u"K2", u"K3", u"K4"}) {
      e->GetKeywordTokens()->Add(Token(word, ttKeyword));
    }
    e->QuantifierKind = 1;
    e->SetQuantifierToken(Token(u"ALL", ttKeyword));
    e->SetLeftParenToken(Token(u"("));
    e->SetRightParenToken(Token(u")"));
    return e;
  }

  // The names of the probes made, in order.
  std::vector<std::u16string> probes;
};

}  // namespace lz::test
