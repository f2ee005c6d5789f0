// Builders of the MySQL grammar's routine actions (mysqlroutines.y): CREATE
// FUNCTION, PROCEDURE and TRIGGER, their parameters, the characteristic,
// BEGIN ... END bodies and the statement lists of bodies. Included by the
// generated parser source only.
#pragma once

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mysql/mysqlroutinenodes.h"
#include "parse/sqlbuilders.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// A statement of a body with the ";" after it, kept on its node: the
// statement object made for the node ends its texts with it. The list takes
// a query node as an item too. A statement that built no node leaves the
// list as it was.
inline TLz_List* BodyItem(P_* P, TLz_List* List, TLz_Node* Item, TSourceToken* Semicolon) {
  if (Item == nullptr) return List;
  KeepSemicolon(Item, Semicolon);
  if (List == nullptr) return P->NewList(Item, false);
  return P->AppendToList(List, Item, false);
}

inline TLz_Node* RoutineParam(P_* P, TSourceToken* Mode, TSourceToken* Name, TLz_Node* Type) {
  auto* p = P->NewNode<TLz_MySQLFuncParam>();
  p->ModeToken = Mode;
  p->NameToken = Name;
  p->DataType = Type;
  return p;
}

// The characteristic's one to three words in slots 1 to 3.
inline TLz_Node* Characteristic(P_* P, TSourceToken* W1, TSourceToken* W2 = nullptr,
                                TSourceToken* W3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(W1, W2, W3);
  return d;
}

inline TLz_Node* Block(P_* P, TSourceToken* Label, TSourceToken* Begin, TLz_List* Statements,
                       TSourceToken* End, TSourceToken* EndLabel) {
  auto* b = P->NewNode<TLz_MySQLBlock>();
  b->BeginLabel = Label;
  b->BeginKeyword = Begin;
  b->Statements = Statements;
  b->EndKeyword = End;
  b->EndLabel = EndLabel;
  return b;
}

// A body is a block or one statement.
inline void SetBody(_TMySQLRoutine* R, TLz_Node* Body) {
  if (Body != nullptr && Body->NodeKind == nkMySQLBlock) {
    R->Block = static_cast<TLz_MySQLBlock*>(Body);
  } else {
    R->BodyStatement = Body;
  }
}

inline void SetHead(_TMySQLParamRoutine* R, TSourceToken* Create, TLz_Attr* Name,
                    TSourceToken* L, TLz_List* Params, TSourceToken* Right,
                    TLz_Node* Characteristic, TLz_Node* Body) {
  R->CreateKeyword = Create;
  R->RoutineName = Name;
  R->LeftParen = L;
  R->Params = Params;
  R->RightParen = Right;
  R->Characteristic = Characteristic != nullptr ? KindCast<TLz_DummyNode>(Characteristic) : nullptr;
  SetBody(R, Body);
}

inline TLz_Node* CreateFunction(P_* P, TSourceToken* Create, TSourceToken* Function,
                                TLz_Attr* Name, TSourceToken* L, TLz_List* Params,
                                TSourceToken* R, TSourceToken* Returns, TLz_Node* Type,
                                TLz_Node* Characteristic, TLz_Node* Body) {
  auto* f = P->NewNode<_TMySQLCreateFunction>();
  f->FunctionKeyword = Function;
  f->ReturnsKeyword = Returns;
  f->ReturnType = Type;
  SetHead(f, Create, Name, L, Params, R, Characteristic, Body);
  return f;
}

inline TLz_Node* CreateProcedure(P_* P, TSourceToken* Create, TSourceToken* Procedure,
                                 TLz_Attr* Name, TSourceToken* L, TLz_List* Params,
                                 TSourceToken* R, TLz_Node* Characteristic, TLz_Node* Body) {
  auto* p = P->NewNode<_TMySQLCreateProcedure>();
  p->ProcedureKeyword = Procedure;
  SetHead(p, Create, Name, L, Params, R, Characteristic, Body);
  return p;
}

inline TLz_Node* CreateTrigger(P_* P, TSourceToken* Create, TSourceToken* Trigger, TLz_Attr* Name,
                               TSourceToken* Time, TSourceToken* Event, TSourceToken* On,
                               TLz_Attr* Table, TSourceToken* For, TSourceToken* Each,
                               TSourceToken* Row, TLz_Node* Body) {
  auto* t = P->NewNode<_TMySQLCreateTrigger>();
  t->CreateKeyword = Create;
  t->TriggerKeyword = Trigger;
  t->TriggerName = Name;
  t->TimeKeyword = Time;
  t->EventKeyword = Event;
  t->OnKeyword = On;
  t->TableName = Table;
  t->ForKeyword = For;
  t->EachKeyword = Each;
  t->RowKeyword = Row;
  SetBody(t, Body);
  return t;
}

}  // namespace lz::mysqlgrammar
