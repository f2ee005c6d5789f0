// Builders of the MySQL grammar's actions for what only MySQL writes (the
// select options and index hints, LIMIT and the locking clauses, the three
// DELETE forms, INSERT ... SET, the statements kept as their tokens); the
// query, join and expression nodes every grammar makes come from
// parse/sqlbuilders.h. Included by the generated parser source only.
#pragma once

#include <cstdint>

#include "mysqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "parse/mysql/mysqlhints.h"
#include "parse/mysql/mysqlprocnodes.h"
#include "parse/sqlbuilders.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// A query block: the standard one, with the select options after SELECT
// [DISTINCT] when written.
inline TLz_Node* SelectBlock(P_* P, TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Options,
                             TLz_List* List, TLz_Node* Into, TLz_Node* From, TLz_Node* Where,
                             TLz_Node* GroupHaving) {
  TLz_Node* s = QueryBlock(P, Select, Distinct, nullptr, List, Into, From, Where, GroupHaving);
  if (Options != nullptr) Query(s)->Rare().MySQLSelectOptions = Options;
  return s;
}

// An alias written as a name: one word is the alias word, as a table's
// alias without AS is; a dotted one keeps its parts.
inline TLz_Node* NamedAlias(P_* P, TSourceToken* As, TLz_List* Parts) {
  if (Parts->Count() == 1) return Alias(P, AsToken(Parts->GetItem(0)), As, nullptr);
  return Alias(P, nullptr, As, Parts);
}

inline TLz_Node* SelectHints(P_* P, TLz_List* Words) {
  auto* h = P->NewNode<_TMySQLSelectHints>();
  h->Options = Words;
  return h;
}

inline TLz_Node* SetOperation(P_* P, TSourceToken* Op, TSourceToken* Quantifier, TLz_Node* Left,
                              TLz_Node* Right) {
  uint8_t code = soUnion;
  if (Op->TokenCode == mysql::TK_INTERSECT) {
    code = soIntersect;
  } else if (Op->TokenCode == mysql::TK_MINUS) {
    code = soMinus;
  } else if (Quantifier != nullptr && Quantifier->TokenCode == mysql::TK_ALL) {
    code = soUnionAll;
  }
  return SetOp(P, code, Op, Quantifier, Left, Right);
}

// The clauses after a query term: ORDER BY (its carrier, or nil), the
// locking clause and LIMIT, each nil when not written. A second ORDER BY,
// locking clause or LIMIT on a parenthesised query is an error: the
// parentheses written so far enclose the body only.
inline TLz_Node* Trailing(TLz_Node* Term, TLz_Node* OrderBy, TLz_Node* Limit, TLz_Node* Lock) {
  TLz_SelectStmt* s = Query(Term);
  AttachSelectOptions(s, List1(OrderBy), Lock, Limit);
  if (OrderBy != nullptr) s->OrderByClause = OrderBy;
  s->InnerParenCount = s->OuterParenCount;
  s->OuterParenCount = 0;
  return s;
}

// LIMIT n, LIMIT offset , n and LIMIT n OFFSET offset.
inline TLz_Node* Limit(P_* P, TSourceToken* LimitWord, TSourceToken* RowCount,
                       TSourceToken* Offset, TSourceToken* Comma, TSourceToken* OffsetWord) {
  auto* l = P->NewNode<TLz_SelectLimitClause>();
  l->LimitToken = LimitWord;
  l->RowCountToken = RowCount;
  l->OffsetToken = Offset;
  l->CommaToken = Comma;
  l->OffsetKeyword = OffsetWord;
  return l;
}

// FOR UPDATE (form 3) or LOCK IN SHARE MODE (form 4).
inline TLz_Node* Locking(P_* P, int32_t Form, TSourceToken* W1, TSourceToken* W2,
                         TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr) {
  auto* f = P->NewNode<TLz_for_update_clause>();
  f->Form = Form;
  Kws(f, W1, W2, W3, W4);
  return f;
}

inline TLz_Node* SortBy(P_* P, TLz_Node* Key, TSourceToken* Direction) {
  return SortItem(P, Key, Direction, nullptr);
}

inline TLz_Node* GroupBy(P_* P, TLz_Node* Expr, TLz_Node* Alias, TSourceToken* Direction) {
  auto* item = static_cast<TLzGroupByItem*>(GroupItem(P, Expr));
  item->SecondNode = Alias;
  item->TrailingToken = Direction;
  return item;
}

// ---- table references and index hints
inline TLz_Node* NamedTable(P_* P, TLz_Attr* Name, TLz_Node* Alias, TLz_List* Hints) {
  TLz_TableRef* t = TableRef(P, Name, Alias);
  if (Hints != nullptr) {
    t->Rare().HintList = Hints;
    t->HintsWithWith = false;
  }
  return t;
}

inline TLz_Node* IndexHint(P_* P, TSourceToken* Action, TSourceToken* Index, TLz_Node* For,
                           TSourceToken* L, TLz_List* Names, TSourceToken* R) {
  auto* h = P->NewNode<_TMySQLIndexHint>();
  h->ActionToken = Action;
  h->IndexToken = Index;
  h->ForClause = For != nullptr ? KindCast<TLz_DummyNode>(For) : nullptr;
  h->LeftParenToken = L;
  h->IndexNames = Names;
  h->RightParenToken = R;
  return h;
}

inline TLz_Node* HintFor(P_* P, TSourceToken* For, TSourceToken* What, TSourceToken* By) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(For, What, By);
  return d;
}

// ( join ) [alias]: the parentheses its keyword tokens.
inline TLz_Node* ParenJoin(P_* P, TSourceToken* L, TLz_Node* Inner, TSourceToken* R,
                           TLz_Node* Alias) {
  auto* j = static_cast<TLz_JoinExpr*>(Join(P, jcParenthesized, Inner, nullptr, nullptr));
  j->DialectPart1 = Alias;
  Kws(j, L, R);
  return j;
}

inline TLz_Node* WordJoin(P_* P, uint8_t Code, TLz_Node* Left, TSourceToken* W1,
                          TSourceToken* W2, TLz_Node* Right) {
  TLz_Node* j = Join(P, Code, Left, Right, nullptr);
  Kws(j, W1, W2);
  return j;
}

// ---- INSERT, UPDATE, DELETE
// The target: a name, its alias, and ( columns ) when written (the columns
// nil for "( )").
inline TLz_TableRef* InsertTarget(P_* P, TLz_Attr* Name, TLz_Node* Alias, TSourceToken* L,
                                  TLz_List* Columns, TSourceToken* R) {
  TLz_TableRef* t = TableRef(P, Name, Alias);
  if (L != nullptr) {
    t->SetColumnParens(L, R);
    t->ColumnList = Columns;
    t->NoParenListFlag = 0;
  }
  return t;
}

// The source of an INSERT: the VALUES rows (List1), a query (Node1), or
// SET and its assignments (Slot1, Node2 a carrier of the list); its words
// (VALUES, and the parentheses of VALUES ( )) are its keyword tokens.
inline TLz_Node* InsertSource(P_* P, TLz_List* Rows, TLz_Node* Query, TSourceToken* W1,
                              TSourceToken* W2 = nullptr, TSourceToken* W3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetList1(Rows);
  d->Node1 = Query;
  Kws(d, W1, W2, W3);
  return d;
}
inline TLz_Node* InsertSet(P_* P, TSourceToken* Set, TLz_List* Assignments) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlot(1, Set);
  d->Node2 = ListCarrier(P, nullptr, Assignments, nullptr);
  return d;
}

// The source's parts move to the statement node, so that nothing is
// reachable twice; the source keeps the words.
inline TLz_Node* Insert(P_* P, TSourceToken* InsertWord, TSourceToken* Into, TLz_Node* Target,
                        TLz_Node* Source) {
  auto* i = P->NewNode<TLz_InsertStmt>();
  Kws(i, InsertWord, Into);
  i->IntoFlag = Into != nullptr;
  i->TargetTable = KindCast<TLz_TableRef>(Target);
  auto* s = KindCast<TLz_DummyNode>(Source);
  if (TSourceToken* set = SlotToken(s, 1)) {
    i->SetToken = set;
    i->SetList = List1(s->Node2);
    return i;
  }
  i->ValuesNode = s;
  i->ValueRows = s->List1();
  if (s->Node1 != nullptr) i->Query = KindCast<TLz_SelectStmt>(s->Node1);
  s->Node5 = s->Node1 = nullptr;
  return i;
}

inline TLz_Node* ValuesRow(P_* P, TSourceToken* L, TLz_List* Items, TSourceToken* R) {
  auto* r = P->NewNode<TLz_RowValueExpressionListNode>();
  r->LeftParen = L;
  r->ValueList = Items;
  r->RightParen = R;
  return r;
}

inline TLz_Node* Assign(P_* P, TLz_Attr* Column, TSourceToken* Equal, TLz_Node* Value) {
  TLzCustomExpression* e = P->NewExpression(Expr_Assign, Equal, Column, Value);
  Kw(e, Equal);
  return e;
}

// ( expr ) op subquery, or ( a, b ) op subquery.
inline TLz_Node* RowAssign(P_* P, TSourceToken* L, TLz_Node* Row, TSourceToken* R,
                           TSourceToken* Op, TLz_Node* Query) {
  return P->NewExpression(Expr_Comparison, Op, Paren(P, Row, L, R), Subquery(P, Query));
}

inline TLz_Node* Update(P_* P, TSourceToken* UpdateWord, TLz_List* Targets, TSourceToken* Set,
                        TLz_List* Assignments, TLz_Node* Where, TLz_Node* OrderBy,
                        TLz_Node* LimitClause) {
  auto* u = P->NewNode<TLz_UpdateStmt>();
  Kws(u, UpdateWord, Set);
  u->TargetTableList = Targets;
  u->SetList = Assignments;
  if (Where != nullptr) {
    u->WhereClause = Where;
    u->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
  }
  u->OrderByClause = OrderBy;
  u->LimitClause = LimitClause != nullptr ? KindCast<TLz_SelectLimitClause>(LimitClause) : nullptr;
  return u;
}

// DELETE FROM targets [USING sources] or DELETE targets FROM sources: the
// tables deleted from, and those the rows are found in (nil in the first
// form).
inline TLz_Node* Delete(P_* P, TSourceToken* DeleteWord, TSourceToken* From, TLz_List* Targets,
                        TSourceToken* Using, TLz_List* Sources, TLz_Node* Where,
                        TLz_Node* OrderBy, TLz_Node* LimitClause) {
  auto* d = P->NewNode<TLz_DeleteStmt>();
  d->DeleteToken = DeleteWord;
  d->FromToken = From;
  d->UsingToken = Using;
  d->TargetTableList = Targets;
  d->JoinList = Sources;
  if (Where != nullptr) {
    d->WhereClause = Where;
    d->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
  }
  d->OrderByClause = OrderBy;
  d->LimitClause = LimitClause != nullptr ? KindCast<TLz_SelectLimitClause>(LimitClause) : nullptr;
  return d;
}

// A statement kept as its tokens, from its first word to the ";".
inline TLz_Node* RawStatement(TLzParserMySQLSql* P, TSourceToken* First) {
  auto* d = P->NewNode<_TMysqlSet>();
  P->CollectStatementTokens(d, First);
  return d;
}

}  // namespace lz::mysqlgrammar
