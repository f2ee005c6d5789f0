// Builders the actions of the SQL Server grammar's DECLARE, SET, cursor,
// EXECUTE, EXECUTE AS and REVERT rules (mssqldecl.y) share. Included by the
// generated parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/u_nodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "parse/mssql/mssqlexpractions.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzfunccall.h"

namespace lz::mssqlgrammar {

using namespace lz::grammar;

// One declared variable of a type, with its initial value when one is
// written. A variable of the type CURSOR is a cursor variable.
inline _TMssql_declare_var* DeclareVar(TLzCustomParser* P, TSourceToken* Name, TSourceToken* As,
                                       TLz_Node* Type, TSourceToken* Assign, TLz_Node* Value) {
  auto* v = P->NewNode<_TMssql_declare_var>();
  v->VarName = Name;
  v->AsKeyword = As;
  v->DataType = Type;
  v->AssignToken = Assign;
  v->DefaultValue = Value;
  const TSourceToken* first = Type != nullptr ? Type->StartToken() : nullptr;
  if (first != nullptr && SameTextInvariant(first->GetTokenText().View(), u"cursor")) {
    v->VarKind = kMssqlCursorVar;
  }
  return v;
}

// A table variable: its column definitions and table constraints.
inline _TMssql_declare_var* DeclareTableVar(TLzCustomParser* P, TSourceToken* Name,
                                            TSourceToken* As, TSourceToken* Table,
                                            TSourceToken* L, TLz_List* Elements,
                                            TSourceToken* R) {
  auto* v = P->NewNode<_TMssql_declare_var>();
  v->VarName = Name;
  v->AsKeyword = As;
  v->VarKind = kMssqlTableVar;
  v->TableKeyword = Table;
  v->LeftParen = L;
  v->TableElements = Elements;
  v->RightParen = R;
  return v;
}

inline _TMssqlDeclare* DeclareVariables(TLzCustomParser* P, TSourceToken* Declare,
                                        TLz_List* Vars) {
  auto* d = P->NewNode<_TMssqlDeclare>();
  d->DeclareKind = kMssqlDeclareVariables;
  d->Variables = Vars;
  Kw(d, Declare);
  return d;
}

// DECLARE name [INSENSITIVE | SCROLL] CURSOR [options] FOR query.
inline _TMssqlDeclare* DeclareCursor(TLzCustomParser* P, TSourceToken* Declare,
                                     TSourceToken* Name, TSourceToken* Option,
                                     TSourceToken* Cursor, TLz_List* Options, TSourceToken* For,
                                     TLz_Node* Query) {
  auto* d = P->NewNode<_TMssqlDeclare>();
  d->DeclareKind = kMssqlDeclareCursor;
  d->CursorName = Name;
  d->CursorOption = Option;
  d->CursorOptions = Options;
  d->CursorQuery = Query;
  Kws(d, Declare, Cursor, For);
  return d;
}

// SET @var [. property] op value.
inline _TMssqlSet* SetVariable(TLzCustomParser* P, TSourceToken* Set, TLz_Attr* Target,
                               TSourceToken* Op, TLz_Node* Value) {
  auto* s = P->NewNode<_TMssqlSet>();
  s->SetKind = kMssqlSetVariable;
  s->SetKeyword = Set;
  s->Target = Target;
  s->AssignOperator = Op;
  s->Value = Value;
  return s;
}

// SET @var = CURSOR [scope] [scroll] [type] [lock] [TYPE_WARNING] FOR query.
inline _TMssqlSet* SetCursor(TLzCustomParser* P, TSourceToken* Set, TLz_Attr* Target,
                             TSourceToken* Op, TSourceToken* Cursor, TSourceToken* Scope,
                             TSourceToken* Scroll, TSourceToken* Type, TSourceToken* Lock,
                             TSourceToken* Warning, TSourceToken* For, TLz_Node* Query) {
  auto* s = P->NewNode<_TMssqlSet>();
  s->SetKind = kMssqlSetCursor;
  s->SetKeyword = Set;
  s->Target = Target;
  s->AssignOperator = Op;
  s->CursorKeyword = Cursor;
  s->CursorScope = Scope;
  s->ScrollOption = Scroll;
  s->CursorTypeOption = Type;
  s->ConcurrencyOption = Lock;
  s->TypeWarningOption = Warning;
  s->ForKeyword = For;
  s->CursorQuery = Query;
  return s;
}

// SET @var.method('text'): a call of the method on the variable.
inline _TMssqlSet* SetMethodCall(TLzCustomParser* P, TSourceToken* Set, TSourceToken* Var,
                                 TSourceToken* Dot, TSourceToken* Method, TSourceToken* L,
                                 TSourceToken* Text, TSourceToken* R) {
  auto* call = P->NewNode<TLz_FuncCall>();
  call->SetFuncNameAttr(Dotted(P, Var, Dot, MemberName(Method)));
  call->LeftParen = L;
  call->Args = P->NewList(P->NewConstExpr(Text, kConstString), true);
  call->RightParen = R;
  auto* s = P->NewNode<_TMssqlSet>();
  s->SetKind = kMssqlSetMethodCall;
  s->SetKeyword = Set;
  s->MethodCall = call;
  return s;
}

// FETCH [orientation] [GLOBAL] cursor [INTO ...]. The variable forms also
// keep the variable among the keywords.
inline _TMssqlFetch* Fetch(TLzCustomParser* P, TSourceToken* FetchWord, TLz_Node* Orientation,
                           TSourceToken* Global, TSourceToken* Name, bool Variable,
                           TLz_Node* Into) {
  auto* f = P->NewNode<_TMssqlFetch>();
  f->Orientation = NodeCast<TLz_DummyNode>(Orientation);
  f->CursorNameToken = Name;
  f->IsGlobal = Global != nullptr;
  f->IntoClause = NodeCast<TLz_DummyNode>(Into);
  Kws(f, FetchWord, Global);
  if (Variable) Kw(f, Name);
  return f;
}

// NEXT FROM, ABSOLUTE n FROM, ...: the orientation's code and its words.
inline TLz_DummyNode* FetchOrientation(TLzCustomParser* P, int32_t Code, TSourceToken* Word,
                                       TSourceToken* Count, TSourceToken* From) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  if (Count != nullptr) d->SetSlots(Count);
  Kws(d, Word, Count, From);
  return d;
}

inline TLz_DummyNode* FetchInto(TLzCustomParser* P, TSourceToken* Into, TLz_List* Targets) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetList1(Targets);
  Kw(d, Into);
  return d;
}

// OPEN, CLOSE or DEALLOCATE of a cursor (Kind tells which). A DEALLOCATE
// of a variable also keeps the variable among the keywords.
inline _TMssqlDummyStmt* CursorStmt(TLzCustomParser* P, uint16_t Kind, TSourceToken* Word,
                                    TSourceToken* Global, TSourceToken* Cursor,
                                    TSourceToken* Name, bool VariableKeyword) {
  auto* d = P->NewNode<_TMssqlDummyStmt>();
  d->NodeKind = Kind;
  d->NameToken = Name;
  d->IsGlobal = Global != nullptr;
  d->SecondKeywordToken = Cursor;
  Kws(d, Word, Global);
  if (VariableKeyword) Kw(d, Name);
  return d;
}

// The module of EXECUTE: a name, or the variable that holds one.
inline TLz_DummyNode* ExecModule(TLzCustomParser* P, TLz_Node* Name, TSourceToken* Var) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Name;
  if (Var != nullptr) d->SetSlots(Var);
  return d;
}

// EXEC [@status =] module [parameters].
inline _TMssqlExecute* ExecProcedure(TLzCustomParser* P, TSourceToken* Exec,
                                     TSourceToken* Status, TSourceToken* Equals,
                                     TLz_Node* Module, TLz_List* Params) {
  auto* e = P->NewNode<_TMssqlExecute>();
  e->ExecKind = kExecProcedure;
  e->ExecToken = Exec;
  e->ReturnStatusToken = Status;
  e->EqualsToken = Equals;
  e->ModuleNode = NodeCast<TLz_DummyNode>(Module);
  e->ParamList = Params;
  return e;
}

// EXEC ( part + part ... ).
inline _TMssqlExecute* ExecString(TLzCustomParser* P, TSourceToken* Exec, TSourceToken* L,
                                  TLz_List* Parts, TSourceToken* R) {
  auto* e = P->NewNode<_TMssqlExecute>();
  e->ExecKind = kExecString;
  e->ExecToken = Exec;
  e->ParamList = Parts;
  Kws(e, L, R);
  return e;
}

// AS [LOGIN | USER =] 'name' after the module: slots 1 AS, 2 the name, 3
// LOGIN or USER, 4 the "=".
inline TLz_DummyNode* ExecAsContext(TLzCustomParser* P, TSourceToken* As, TSourceToken* Kind,
                                    TSourceToken* Equals, TSourceToken* Name) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(As, Name, Kind, Equals);
  return d;
}
inline _TMssqlExecute* WithAsContext(_TMssqlExecute* E, TLz_Node* Context) {
  if (auto* d = NodeCast<TLz_DummyNode>(Context)) {
    E->AsToken = SlotToken(d, 1);
    E->AsNameToken = SlotToken(d, 2);
    E->AsKindToken = SlotToken(d, 3);
    E->AsEqualsToken = SlotToken(d, 4);
  }
  return E;
}
// AT server: slots 1 AT, 2 the server.
inline TLz_DummyNode* AtServer(TLzCustomParser* P, TSourceToken* At, TSourceToken* Server) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(At, Server);
  return d;
}
inline _TMssqlExecute* WithAtServer(_TMssqlExecute* E, TLz_Node* At) {
  if (auto* d = NodeCast<TLz_DummyNode>(At)) {
    E->AtToken = SlotToken(d, 1);
    E->AtServerToken = SlotToken(d, 2);
  }
  return E;
}
inline _TMssqlExecute* WithRecompile(_TMssqlExecute* E, TSourceToken* With,
                                     TSourceToken* Recompile) {
  E->WithToken = With;
  E->RecompileToken = Recompile;
  return E;
}

// EXECUTE AS principal [= 'name' [WITH NO REVERT | WITH COOKIE INTO @var]].
inline _TMssqlExecuteAs* ExecuteAs(TLzCustomParser* P, TSourceToken* Exec, TSourceToken* As,
                                   TSourceToken* Kind, TSourceToken* Equals, TSourceToken* Name) {
  auto* e = P->NewNode<_TMssqlExecuteAs>();
  e->ExecToken = Exec;
  e->AsToken = As;
  e->PrincipalKindToken = Kind;
  e->EqualsToken = Equals;
  e->PrincipalNameToken = Name;
  return e;
}

inline _TMssqlRevert* Revert(TLzCustomParser* P, TSourceToken* Word, TSourceToken* With,
                             TSourceToken* Cookie, TSourceToken* Equals, TSourceToken* Var) {
  auto* r = P->NewNode<_TMssqlRevert>();
  r->RevertToken = Word;
  r->WithToken = With;
  r->CookieToken = Cookie;
  r->EqualsToken = Equals;
  r->CookieVariableToken = Var;
  return r;
}

}  // namespace lz::mssqlgrammar
