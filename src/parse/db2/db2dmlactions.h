// Builders of the DB2 grammar's data-change actions (db2dml.y): INSERT,
// UPDATE and DELETE with their INCLUDE columns and isolation clause, the
// targets they write to, the FINAL/NEW/OLD TABLE reference over them, and
// MERGE with its WHEN items and their SIGNAL action.
// They make the standard raw nodes the shared statement classes read.
// Included by the generated parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/db2/db2stmtnodes.h"
#include "parse/sqlbuilders.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// A data-change target or source: a name or a query, with its alias.
inline TLz_TableRef* DmlTarget(P_* P, TLz_Node* Source, TLz_Node* Alias) {
  return TableRef(P, Source, Alias);
}

// name ( columns ): the INSERT target's column list.
inline TLz_TableRef* WithColumns(TLz_TableRef* T, TSourceToken* L, TLz_List* Columns,
                                 TSourceToken* R) {
  T->SetColumnParens(L, R);
  T->ColumnList = Columns;
  T->NoParenListFlag = 0;
  return T;
}

// A parenthesised list after a name and its alias (or after an UPDATE or
// DELETE target's name): the table's list in parentheses, the parentheses
// its keyword tokens.
inline TLz_TableRef* WithParenList(TLz_TableRef* T, TSourceToken* L, TLz_List* Items,
                                   TSourceToken* R) {
  T->Rare().HintList = Items;
  T->HintsWithWith = false;
  Kws(T, L, R);
  return T;
}

// The source of INSERT: VALUES rows (their word the carrier's keyword) or a
// query.
inline TLz_DummyNode* InsertSource(P_* P, TSourceToken* Values, TLz_List* Rows, TLz_Node* Query) {
  auto* d = P->NewNode<TLz_DummyNode>();
  Kw(d, Values);
  d->SetList1(Rows);
  d->Node1 = Query;
  return d;
}

// WITH UR after INSERT ... query: the query's option list ends with it
// (its rules read it first); it isolates the statement, so it moves there.
inline TLz_Node* TakeIsolation(TLz_SelectStmt* Query) {
  if (Query == nullptr || Query->RareIfMade() == nullptr) return nullptr;
  TLz_List* options = Query->Rare().Db2OptionList;
  TLz_Node* isolation = Query->Rare().IsolationClause;
  if (options == nullptr || isolation == nullptr || options->Count() == 0 ||
      AsNode(options->GetItem(options->Count() - 1)) != isolation) {
    return nullptr;
  }
  options->Delete(options->Count() - 1);
  Query->Rare().IsolationClause = nullptr;
  AttachDb2SelectOptions(Query, options->Count() > 0 ? options : nullptr);
  isolation->SetTag(0);
  return isolation;
}

// The source's parts move to the statement, so that nothing is reachable
// twice; the source keeps its word.
inline TLz_Node* Insert(P_* P, TSourceToken* InsertWord, TSourceToken* Into, TLz_TableRef* Target,
                        TLz_Node* Include, TLz_Node* Source, TLz_Node* Isolation) {
  auto* i = P->NewNode<TLz_InsertStmt>();
  auto* s = KindCast<TLz_DummyNode>(Source);
  Kws(i, InsertWord, Into);
  i->TargetTable = Target;
  i->ValuesNode = s;
  i->ValueRows = s->List1();
  if (s->Node1 != nullptr) i->Query = KindCast<TLz_SelectStmt>(s->Node1);
  s->Node1 = s->Node5 = nullptr;
  if (Isolation == nullptr) Isolation = TakeIsolation(i->Query);
  if (Include != nullptr) i->IncludeClause = lz_cast<TLz_IncludeColumns>(Include);
  if (Isolation != nullptr) i->IsolationClause = KindCast<TLz_DummyNode>(Isolation);
  return i;
}

// INCLUDE ( name type, ... ).
inline TLz_Node* Include(P_* P, TSourceToken* Word, TSourceToken* L, TLz_List* Columns,
                         TSourceToken* R) {
  auto* c = P->NewNode<TLz_IncludeColumns>();
  c->IncludeToken = Word;
  c->LeftParen = L;
  c->ColumnList = Columns;
  c->RightParen = R;
  return c;
}

inline TLz_Node* IncludeColumn(P_* P, TSourceToken* Name, TLz_Node* Type) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Name);
  d->Node1 = Type;
  return d;
}

// The WHERE part's condition and carrier, and the isolation clause, that
// UPDATE and DELETE share.
template <class TStmt>
void SetDmlTail(TStmt* S, TLz_Node* Include, TLz_Node* Where, TLz_Node* Isolation) {
  if (Include != nullptr) S->IncludeClause = lz_cast<TLz_IncludeColumns>(Include);
  if (Where != nullptr) {
    S->WhereClause = Where;
    S->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
  }
  if (Isolation != nullptr) S->IsolationClause = KindCast<TLz_DummyNode>(Isolation);
}

inline TLz_Node* Update(P_* P, TSourceToken* UpdateWord, TLz_Node* Target, TLz_Node* Include,
                        TSourceToken* Set, TLz_List* Assignments, TLz_Node* Where,
                        TLz_Node* Isolation) {
  auto* u = P->NewNode<TLz_UpdateStmt>();
  Kws(u, UpdateWord, Set);
  u->TargetTable = KindCast<TLz_TableRef>(Target);
  u->SetList = Assignments;
  SetDmlTail(u, Include, Where, Isolation);
  return u;
}

inline TLz_Node* Delete(P_* P, TSourceToken* DeleteWord, TSourceToken* From, TLz_Node* Target,
                        TLz_Node* Include, TLz_List* Assignments, TLz_Node* Where,
                        TLz_Node* Isolation) {
  auto* d = P->NewNode<TLz_DeleteStmt>();
  d->DeleteToken = DeleteWord;
  d->FromToken = From;
  d->TargetTable = KindCast<TLz_TableRef>(Target);
  d->AssignmentList = Assignments;
  SetDmlTail(d, Include, Where, Isolation);
  return d;
}

// column = value.
inline TLz_Node* Assign(P_* P, TLz_Node* Column, TSourceToken* Equal, TLz_Node* Value) {
  return P->NewExpression(Expr_Assign, Equal, Column, Value);
}

// ( columns ) = ( values ) assigns; ( columns ) = ( query ) compares, as
// the query's row is read rather than written.
inline TLz_Node* RowAssign(P_* P, TLzOpType Op, TSourceToken* L, TLz_Node* Columns,
                           TSourceToken* R, TSourceToken* Equal, TLz_Node* Value) {
  return P->NewExpression(Op, Equal, Paren(P, Columns, L, R), Value);
}

// FINAL, NEW or OLD TABLE ( statement ): the four words its keyword tokens,
// in the order the table's text reads them.
inline TLz_Node* DataChange(P_* P, uint8_t Kind, TSourceToken* Timing, TSourceToken* Table,
                            TSourceToken* L, TLz_Node* Statement, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DataChangeTableRef>();
  d->FirstKeyword = Timing;
  d->TableToken = Table;
  d->LeftParen = L;
  d->RightParen = R;
  d->StatementKind = Kind;
  d->StatementNode = Statement;
  Kws(d, Timing, Table, L, R);
  return d;
}

// MERGE INTO target [alias] USING source ON condition WHEN ... [ELSE IGNORE].
inline TLz_Node* Merge(P_* P, TSourceToken* MergeWord, TSourceToken* Into, TLz_Node* Target,
                       TLz_Node* Alias, TSourceToken* Using, TLz_Node* Source, TSourceToken* On,
                       TLz_Node* Condition, TLz_List* Whens, TLz_Node* Else) {
  auto* m = P->NewNode<TLz_MergeStmt>();
  m->MergeToken = MergeWord;
  m->IntoToken = Into;
  m->TargetTable = TableRef(P, Target, Alias);
  m->UsingToken = Using;
  m->SourceTable = NodeCast<TLz_TableRef>(Source);
  m->OnToken = On;
  m->OnCondition = Condition;
  m->Db2WhenList = Whens;
  if (Else != nullptr) m->Db2ElsePart = KindCast<TLz_DummyNode>(Else);
  return m;
}

// WHEN [NOT] MATCHED [AND condition] THEN action or SIGNAL.
inline TLz_Node* MergeWhen(P_* P, TSourceToken* When, TLz_Node* Condition, TSourceToken* Then,
                           TLz_Node* Action, TLz_Node* Signal) {
  auto* w = P->NewNode<TLz_Db2MergeWhenClauseItem>();
  w->WhenToken = When;
  w->MatchCondition = KindCast<TLz_DummyNode>(Condition);
  w->ThenToken = Then;
  if (Action != nullptr) w->Action = KindCast<TLz_DummyNode>(Action);
  if (Signal != nullptr) w->SignalAction = KindCast<_TDb2SignalStatement>(Signal);
  return w;
}

inline TLz_Node* MatchCondition(TLz_DummyNode* Words, TLz_Node* Condition) {
  Words->Node1 = Condition;
  return Words;
}

// UPDATE SET, INSERT ( ) VALUES ( ) or DELETE: the words in the slots, the
// kind in IntValue1.
inline TLz_DummyNode* MergeAction(P_* P, int32_t Kind, TSourceToken* W1, TSourceToken* W2 = nullptr,
                                  TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr,
                                  TSourceToken* W5 = nullptr, TSourceToken* W6 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetSlots(W1, W2, W3, W4, W5, W6);
  return d;
}

// SIGNAL or RESIGNAL SQLSTATE [VALUE] value, or a condition's name, and
// SET MESSAGE_TEXT = expression.
inline TLz_Node* Signal(P_* P, TSourceToken* Word, TSourceToken* Sqlstate, TSourceToken* Value,
                        TSourceToken* State, TSourceToken* Condition, TLz_Node* Message) {
  auto* s = P->NewNode<_TDb2SignalStatement>();
  s->SignalToken = Word;
  s->SqlstateToken = Sqlstate;
  s->ValueToken = Value;
  s->SqlstateValueToken = State;
  s->ConditionNameToken = Condition;
  if (Message != nullptr) s->MessageClause = KindCast<TLz_DummyNode>(Message);
  return s;
}

}  // namespace lz::db2grammar
