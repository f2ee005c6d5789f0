// Builders the actions of the dialect grammars that make the standard raw
// nodes share: expressions, calls, data types, and the query, FROM and join
// nodes the shared statement classes read. Beside the smallest ones
// (grammaractions.h); included by the generated parser sources only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/isofbuilders.h"
#include "parse/lzyacclib.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"

namespace lz::grammar {

using P_ = TLzCustomParser;

// ---- expressions, calls and data types
inline TLzCustomExpression* Expr(TLz_Node* Node) { return KindCast<TLzCustomExpression>(Node); }

// Parentheses around an expression or a list.
inline TLzCustomExpression* Paren(P_* P, TLz_Node* Inner, TSourceToken* Left,
                                  TSourceToken* Right) {
  TLzCustomExpression* e = P->NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  e->SetLeftParenToken(Left);
  e->SetRightParenToken(Right);
  return e;
}

// ANY, SOME or ALL: the kind (a TLzQuantifier) and the word.
inline TLz_DummyNode* Quantifier(P_* P, TLzQuantifier Kind, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetSlot(1, Word);
  return d;
}

// A comparison, with its quantifier when given.
inline TLzCustomExpression* Quantified(P_* P, TSourceToken* Op, TLz_Node* Left, TLz_Node* Right,
                                       TLz_Node* Quant) {
  TLzCustomExpression* e = P->NewExpression(Expr_Comparison, Op, Left, Right);
  if (Quant != nullptr) {
    auto* q = KindCast<TLz_DummyNode>(Quant);
    e->QuantifierKind = static_cast<uint8_t>(q->IntValue1);
    e->SetQuantifierToken(SlotToken(q, 1));
  }
  return e;
}

inline TLzCustomExpression* Subquery(P_* P, TLz_Node* Query) {
  return P->NewExpression(Expr_subquery, nullptr, Query, nullptr);
}

// The operator kind of a binary or unary form with its keywords.
inline TLzCustomExpression* KwExpr(P_* P, TLzOpType Op, TSourceToken* Token, TLz_Node* Left,
                                   TLz_Node* Right, TSourceToken* Kw1, TSourceToken* Kw2,
                                   TSourceToken* Kw3 = nullptr) {
  TLzCustomExpression* e = P->NewExpression(Op, Token, Left, Right);
  Kws(e, Kw1, Kw2, Kw3);
  return e;
}

inline TLz_Const* Const(P_* P, uint16_t Kind, TSourceToken* Value) { return MakeConst(P, Kind, Value); }

// ---- function calls
inline TLz_FuncCall* Call(P_* P, TLz_Attr* Name, TSourceToken* L, TLz_List* Args, TSourceToken* R,
                          TLz_Node* Over) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(Name);
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  c->AnalyticPart = static_cast<TLz_AnalyticFunction*>(Over);
  return c;
}

// A call with its prefix inside the parentheses: "*", DISTINCT or ALL.
inline TLz_FuncCall* PrefixedCall(P_* P, TLz_Attr* Name, TSourceToken* L, TSourceToken* Prefix,
                                  TLz_List* Args, TSourceToken* R, TLz_Node* Over,
                                  uint8_t TLz_FuncCall::*Flag) {
  TLz_FuncCall* c = Call(P, Name, L, Args, R, Over);
  c->*Flag = 1;
  c->QuantifierToken = Prefix;
  return c;
}

// ---- data types
inline TLz_TypeName* TypeName(P_* P, uint8_t Code, TSourceToken* Word1,
                              TSourceToken* Word2 = nullptr) {
  auto* t = P->NewNode<TLz_TypeName>();
  t->TypeCode = Code;
  t->SetTypeNameToken(Word1);
  if (Word2 != nullptr) t->SetTypeNameToken2(Word2);
  return t;
}

// ( n ), ( MAX ) or ( p , s ).
inline TLz_TypeName* Length(TLz_TypeName* T, TSourceToken* L, TSourceToken* N,
                            TSourceToken* Comma, TSourceToken* S, TSourceToken* R) {
  T->LeftParen = L;
  T->LengthToken = N;
  if (Comma != nullptr) {
    T->SetAltSeparatorToken(Comma);
    T->ScaleToken = S;
  }
  T->RightParen = R;
  return T;
}

// One array bound: the number, or none for "[]". Made with the statement's
// other nodes, which own it.
inline TLzValue* ArrayBound(P_* P, TSourceToken* Token) {
  auto* value = P->NewNode<TLzValue>();
  value->NodeKind = nkValue;
  value->SetToken(Token);
  return value;
}

// A carrier of a parenthesised list: the list in Node5, the parentheses in
// its keyword tokens.
inline TLz_DummyNode* ListCarrier(P_* P, TSourceToken* L, TLz_List* List, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetList1(List);
  Kws(d, L, R);
  return d;
}
// CASE [input] WHEN ... [ELSE ...] END: the parts with their words.
inline TLz_Node* CaseWhen(P_* P, TSourceToken* When, TLz_Node* Condition, TSourceToken* Then,
                          TLz_Node* Result) {
  auto* w = P->NewNode<TLzCaseWhen>();
  w->SetConditionExpr(Expr(Condition));
  w->SetResultExpr(Expr(Result));
  Kws(w, When, Then);
  return w;
}
inline TLz_DummyNode* ElsePart(P_* P, TSourceToken* Else, TLz_Node* Value) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Value;
  d->SetSlot(1, Else);
  return d;
}
// ELSE and the statement nodes of a branch of a procedural IF or CASE:
// Slot1 ELSE, Node5 the list.
inline TLz_DummyNode* ElsePart(P_* P, TSourceToken* Else, TLz_List* Statements) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Else);
  d->Node5 = Statements;
  return d;
}
inline TLz_Node* CaseExpr(P_* P, TSourceToken* Case, TLz_Node* Input, TLz_List* Whens,
                          TLz_Node* Else, TSourceToken* End) {
  auto* c = P->NewNode<TLzCaseExpression>();
  if (Input != nullptr) c->SetInputExpr(Expr(Input));
  c->WhenList = Whens;
  c->SetDefaultClause(Else != nullptr ? KindCast<TLz_DummyNode>(Else) : nullptr);
  Kws(c, Case, End);
  return c;
}

// ---- queries, FROM and joins
inline TLz_List* List1(TLz_Node* Node) {
  return Node == nullptr ? nullptr : KindCast<TLz_DummyNode>(Node)->List1();
}

inline TLz_SelectStmt* Query(TLz_Node* Node) { return KindCast<TLz_SelectStmt>(Node); }

inline TLz_Node* Enclose(TLz_Node* Q, TSourceToken* L, TSourceToken* R) {
  Query(Q)->EncloseInParentheses(L, R);
  return Q;
}

inline TLz_Node* SetOp(P_* P, uint8_t Code, TSourceToken* Op, TSourceToken* All, TLz_Node* Left,
                TLz_Node* Right) {
  TLz_SelectStmt* s = P->NewSetOpSelect(Code, Op, Left, Right);
  s->AllToken = All;
  return s;
}

inline TLz_Node* QueryBlock(P_* P, TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Top,
                     TLz_List* List, TLz_Node* Into, TLz_Node* From, TLz_Node* Where,
                     TLz_Node* GroupHaving) {
  auto* s = P->NewNode<TLz_SelectStmt>();
  s->SelectToken = Select;
  Kw(s, Select);
  s->DistinctClause = Distinct;
  if (Top != nullptr) s->Rare().TopClause = Top;
  s->SelectList = List;
  if (Into != nullptr) {
    s->Rare().IntoClause = Into;
    s->Rare().IntoTarget = List1(Into);
  }
  if (From != nullptr) {
    s->FromClause = From;
    s->FromList = List1(From);
  }
  if (Where != nullptr) {
    s->WhereClause = Where;
    s->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
  }
  if (GroupHaving != nullptr) {
    auto* g = KindCast<TLz_DummyNode>(GroupHaving);
    if (g->Node1 != nullptr) {
      s->GroupByClause = g->Node1;
      s->GroupByList = List1(g->Node1);
    }
    if (g->Node2 != nullptr) {
      s->HavingClause = g->Node2;
      s->HavingCondition = KindCast<TLz_DummyNode>(g->Node2)->Node1;
    }
  }
  return s;
}

inline TLz_Node* Distinct(P_* P, uint8_t Form, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_SelectDistinct>();
  d->DistinctForm = Form;
  Kw(d, Word);
  return d;
}

inline TLz_Node* TopCount(P_* P, int32_t Form, TLz_Node* Count, TSourceToken* L, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Form;
  d->Node1 = Count;
  if (L != nullptr) d->SetSlots(L, R);
  return d;
}

inline TLz_Node* Top(P_* P, TSourceToken* TopWord, TLz_Node* Count, TSourceToken* Percent,
              TSourceToken* With, TSourceToken* Ties) {
  auto* t = P->NewNode<TLzTopClause>();
  t->TopToken = TopWord;
  CopyTopCount(t, KindCast<TLz_DummyNode>(Count));
  t->PercentToken = Percent;
  t->WithToken = With;
  t->TiesToken = Ties;
  return t;
}

// A clause carrier: its words, and its content as Node1 or as its list.
inline TLz_Node* Carrier(P_* P, TLz_Node* Content, TLz_List* List, TSourceToken* W1,
                  TSourceToken* W2 = nullptr, TSourceToken* W3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Content;
  if (List != nullptr) d->SetList1(List);
  Kws(d, W1, W2, W3);
  return d;
}

inline TLz_Node* SortItem(P_* P, TLz_Node* Key, TSourceToken* Order, TLz_Node* Nulls) {
  auto* s = P->NewNode<TLz_SortGroupBy>();
  s->SortKey = Key;
  s->DirectionToken = Order;
  if (Nulls != nullptr) {
    auto* n = KindCast<TLz_DummyNode>(Nulls);
    s->NullsNode = n;
    s->NullsOrder = n->IntValue1;
  }
  return s;
}

inline TLz_Node* GroupItem(P_* P, TLz_Node* Expr) {
  auto* item = P->NewNode<TLzGroupByItem>();
  item->Expression = Expr;
  return item;
}

inline TLz_Node* GroupHaving(P_* P, TLz_Node* Group, TLz_Node* Having) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Group;
  d->Node2 = Having;
  return d;
}

inline TLz_Node* ResTarget(P_* P, TLz_Node* Value, TLz_Node* Alias) {
  auto* r = P->NewNode<TLz_ResTarget>();
  r->Value = Value;
  r->AliasClause = Alias;
  r->SetAliasFlag(Alias != nullptr);
  return r;
}

inline TLz_AliasClause* Alias(P_* P, TSourceToken* Name, TSourceToken* As, TLz_List* Parts) {
  auto* a = P->NewNode<TLz_AliasClause>();
  a->AliasToken = Name;
  a->AsToken = As;
  a->AliasNameParts = Parts;
  a->SetWithAs(As != nullptr);
  if (Name != nullptr) Name->DbObjType = dotAlias;
  return a;
}

// ---- FROM ----
inline TLz_TableRef* TableRef(P_* P, TLz_Node* Source, TLz_Node* Alias) {
  auto* t = P->NewNode<TLz_TableRef>();
  t->ReferencedNode = Source;
  t->AliasClause = Alias;
  return t;
}

inline TLz_Node* Join(P_* P, uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qualifier) {
  auto* j = P->NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->LeftItem = Left;
  j->RightItem = Right;
  j->Qualifier = Qualifier;
  return j;
}

inline TLz_Node* TypedJoin(P_* P, TLz_Node* Left, TLz_Node* Type, TSourceToken* Hint,
                    TSourceToken* JoinWord, TLz_Node* Right, TLz_Node* Qualifier) {
  auto* type = Type != nullptr ? KindCast<TLz_DummyNode>(Type) : nullptr;
  auto* j = static_cast<TLz_JoinExpr*>(
      Join(P, type != nullptr ? static_cast<uint8_t>(type->IntValue1) : static_cast<uint8_t>(jcInner), Left, Right,
           Qualifier));
  j->JoinTypeNode = type;
  j->HintToken = Hint;
  Kw(j, JoinWord);
  return j;
}

inline TLz_Node* JoinType(P_* P, int32_t Code, TSourceToken* Word, TLz_Node* Outer) {
  auto* d = P->NewNode<TLz_DummyNode>();
  TLzVisitedAbs* outer = nullptr;
  if (Outer != nullptr) {
    auto* o = KindCast<TLz_DummyNode>(Outer);
    if (o->IntValue1 == 1) {
      Code += kJoinOuterStep;
      outer = o->Slot(1);
    }
  }
  d->SetSlots(Word, outer);
  d->IntValue1 = Code;
  return d;
}
// The join qualifiers: USING ( names ) and ON condition.
inline TLz_Node* UsingQualifier(P_* P, TSourceToken* Using, TSourceToken* L, TLz_List* Names,
                                TSourceToken* R) {
  auto* q = P->NewNode<TLz_JoinQual>();
  q->QualKind = 1;
  q->UsingList = Names;
  Kws(q, Using, L, R);
  return q;
}

inline TLz_Node* OnCondition(P_* P, TSourceToken* On, TLz_Node* Condition) {
  auto* q = P->NewNode<TLz_JoinQual>();
  q->QualKind = 2;
  q->OnCondition = Condition;
  Kw(q, On);
  return q;
}

inline TLz_DummyNode* Outer(P_* P, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Word != nullptr ? kOuterWritten : kOuterAbsent;
  if (Word != nullptr) d->SetSlots(Word);
  return d;
}

// The ";" that ends the statement, kept on its node (TLz_StatementNode, a
// query's rare part): the statement made for the node, a body's, writes it
// after its text. A node of another class keeps nothing; every node a body's
// statement rule makes is a statement node.
inline void KeepSemicolon(TLz_Node* Statement, TSourceToken* Semicolon) {
  if (Statement != nullptr) Statement->SetStatementSemicolon(Semicolon);
}

// What follows a query term: the ORDER BY carrier (nil for none) and the
// FOR clause. The parentheses written so far enclose the term only.
inline TLz_Node* OrderQuery(TLz_Node* Term, TLz_Node* OrderBy, TLz_Node* For, bool SetOrderBy) {
  TLz_SelectStmt* s = Query(Term);
  AttachSelectOptions(s, List1(OrderBy), For, nullptr);
  if (SetOrderBy) s->OrderByClause = OrderBy;
  s->InnerParenCount = s->OuterParenCount;
  s->OuterParenCount = 0;
  return s;
}
// A table source's hint list: in parentheses, after WITH when written.
inline TLz_TableRef* Hinted(P_*, TLz_TableRef* T, TSourceToken* With, TSourceToken* L,
                            TLz_List* Hints, TSourceToken* R) {
  T->Rare().HintList = Hints;
  T->HintsWithWith = With != nullptr;
  Kws(T, L, R, With);
  return T;
}

}  // namespace lz::grammar
