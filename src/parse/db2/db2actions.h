// Builders of the DB2 grammar's actions for the parts of a query only DB2
// writes (FETCH FIRST, the trailing options, VALUES as a query, ORDER OF and
// INPUT SEQUENCE, table functions); the query, join and expression nodes
// every grammar makes come from parse/sqlbuilders.h. Included by the
// generated parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/sqlbuilders.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// A clause kept as its words, in the carrier's slots in source order.
inline TLz_DummyNode* Words(P_* P, TSourceToken* W1, TSourceToken* W2, TSourceToken* W3,
                            TSourceToken* W4 = nullptr, TSourceToken* W5 = nullptr,
                            TSourceToken* W6 = nullptr, TSourceToken* W7 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(W1, W2, W3, W4, W5, W6, W7);
  return d;
}

inline TLz_Node* WithFetchFirst(TLz_Node* Query, TLz_Node* FetchFirst) {
  if (FetchFirst != nullptr) lz::grammar::Query(Query)->Rare().FetchFirstClause = FetchFirst;
  return Query;
}

inline TLz_Node* WithOptions(TLz_Node* Query, TLz_List* Options) {
  AttachDb2SelectOptions(lz::grammar::Query(Query), Options);
  return Query;
}

// VALUES rows as a query of their own.
inline TLz_Node* ValuesQuery(P_* P, TLz_Node* Values) {
  auto* s = P->NewNode<TLz_SelectStmt>();
  s->Rare().ValueClause = Values;
  return s;
}

inline TLz_Node* ValuesClause(P_* P, TSourceToken* Values, TLz_List* Rows, TSourceToken* Into,
                              TLz_List* Targets) {
  auto* v = P->NewNode<TLz_ValueClause>();
  v->ValuesToken = Values;
  v->RowList = Rows;
  v->IntoToken = Into;
  v->IntoList = Targets;
  return v;
}

// A sort key with its direction: ASC, DESC, or USING and its operator.
inline TLz_Node* SortKey(P_* P, TLz_Node* Key, TSourceToken* Direction, TSourceToken* Operator,
                         TLz_Node* Nulls) {
  auto* s = static_cast<TLz_SortGroupBy*>(SortItem(P, Key, Direction, Nulls));
  s->UsingOperatorToken = Operator;
  return s;
}

// ORDER OF name (form 2) or INPUT SEQUENCE (form 3).
inline TLz_Node* SortWords(P_* P, int32_t Form, TSourceToken* W1, TSourceToken* W2,
                           TLz_Node* Designator) {
  auto* s = P->NewNode<TLz_SortGroupBy>();
  s->Form = Form;
  if (Form == 2) {
    s->Form2Token1 = W1;
    s->Form2Token2 = W2;
    s->Designator = Designator;
  } else {
    s->Form3Token1 = W1;
    s->Form3Token2 = W2;
  }
  return s;
}

inline TLz_DummyNode* NullsOrder(P_* P, int32_t Order, TSourceToken* Nulls, TSourceToken* Which) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Order;
  Kws(d, Nulls, Which);
  return d;
}

// ROLLUP ( ... ), CUBE ( ... ) or GROUPING SETS ( ... ).
inline TLz_Node* Grouping(P_* P, TLzOpType Op, TSourceToken* Word, TSourceToken* Second,
                          TSourceToken* L, TLz_List* Items, TSourceToken* R) {
  TLzCustomExpression* e = P->NewExpression(Op, Word, Paren(P, Items, L, R), nullptr);
  if (Second != nullptr) e->SetSecondOperatorToken(Second);
  return e;
}

// FOR UPDATE OF ... [WAIT n] (form 1), FOR READ ONLY and FOR FETCH ONLY (2).
inline TLz_Node* ForUpdate(P_* P, int32_t Form, TSourceToken* W1, TSourceToken* W2,
                           TSourceToken* W3, TLz_List* Columns, TLz_Node* Wait) {
  auto* f = P->NewNode<TLz_for_update_clause>();
  f->Form = Form;
  f->OfList = Columns;
  f->WaitNode = Wait != nullptr ? KindCast<TLz_DummyNode>(Wait) : nullptr;
  Kws(f, W1, W2, W3);
  return f;
}

inline TLz_Node* WaitPart(P_* P, TSourceToken* Wait, TSourceToken* Seconds) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetText1(Wait->GetTokenText().View());
  d->IntValue1 = TokenInt(Seconds);
  Kws(d, Wait, Seconds);
  return d;
}

inline TLz_Node* Cte(P_* P, TLz_Attr* Name, TSourceToken* L, TLz_List* Columns, TSourceToken* R,
                     TSourceToken* As, TLz_Node* Query) {
  auto* c = P->NewNode<TLz_Common_table_expression>();
  c->Name = Name;
  c->LeftParen = L;
  c->ColumnList = Columns;
  c->RightParen = R;
  c->AsToken = As;
  c->Query = lz::grammar::Query(Query);
  return c;
}

inline TLz_Node* WithCtes(TLz_Node* Query, TSourceToken* With, TLz_List* Ctes) {
  TLz_SelectStmt* s = lz::grammar::Query(Query);
  s->WithToken = With;
  s->WithList = Ctes;
  return s;
}

// TABLE ( query or expression ), ONLY ( name ) and OUTER ( name ).
inline TLz_Node* WrappedTable(P_* P, TSourceToken* Word, TSourceToken* L, TLz_Node* Source,
                              TSourceToken* R, TLz_Node* Alias, bool TableFunction) {
  TLz_TableRef* t = TableRef(P, Source, Alias);
  if (TableFunction) {
    t->TableFlag = true;
    t->Rare().TableToken = Word;
    t->Rare().TableLeftParen = L;
    t->Rare().TableRightParen = R;
  } else {
    t->Rare().OnlyToken = Word;
    t->LeftParen = L;
    t->RightParen = R;
  }
  return t;
}

inline TLz_Node* Sampled(TLz_TableRef* Table, TLz_Node* Sample) {
  if (Sample != nullptr) Table->Rare().SampleClause = static_cast<TLz_TableSample*>(Sample);
  return Table;
}

// TABLESAMPLE BERNOULLI or SYSTEM ( size ) [REPEATABLE ( seed )].
inline TLz_Node* Sample(P_* P, TSourceToken* Word, TSourceToken* Method, TSourceToken* L,
                        TLz_Node* Size, TSourceToken* R, TSourceToken* Repeatable,
                        TSourceToken* L2, TLz_Node* Seed, TSourceToken* R2) {
  auto* s = P->NewNode<TLz_TableSample>();
  s->SampleKeyword = Word;
  s->MethodKeyword1 = Method;
  s->LeftParen1 = L;
  s->SampleExpr = Size;
  s->RightParen1 = R;
  s->RepeatableKeyword = Repeatable;
  s->LeftParen2 = L2;
  s->SecondExpr = Seed;
  s->RightParen2 = R2;
  return s;
}

// An alias's column names in parentheses.
inline TLz_Node* ColumnAliases(TLz_AliasClause* Alias, TSourceToken* L, TLz_List* Names,
                               TSourceToken* R) {
  Alias->SetLeftParen(L);
  Alias->SetColumnAliasList(Names);
  Alias->SetRightParen(R);
  return Alias;
}

}  // namespace lz::db2grammar
