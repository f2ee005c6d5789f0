// Builders of the DB2 grammar's SQL PL statement actions (db2sqlpl.y): FOR
// and CASE of db2controlnodes.h (IF, WHILE, REPEAT and LOOP are the shared
// builders', parse/controlbuilders.h), and CALL, SET, the cursor
// statements, the transfers and the statements kept as their words of
// db2stmtnodes.h. Included by the generated parser source only.
#pragma once

#include <type_traits>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "parse/controlbuilders.h"
#include "parse/db2/db2controlnodes.h"
#include "parse/db2/db2stmtnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzfirsterrorparser.h"
#include "parse/sqlbuilders.h"

namespace lz::db2grammar {

using namespace lz::grammar;

inline TLz_Node* CallStmt(P_* P, TSourceToken* Call, TLz_Attr* Name, TSourceToken* L,
                          TLz_List* Arguments, TSourceToken* R) {
  auto* c = P->NewNode<_TDb2CallStmt>();
  c->CallToken = Call;
  c->ProcedureName = Name;
  c->LeftParenToken = L;
  c->Arguments = Arguments;
  c->RightParenToken = R;
  return c;
}

// The words of a FOR loop's cursor form; all nil in the plain form.
struct TForCursor {
  TSourceToken* Name = nullptr;
  TSourceToken* Cursor = nullptr;
  TSourceToken* With = nullptr;
  TSourceToken* Hold = nullptr;
  TSourceToken* For = nullptr;
};

inline TLz_Node* ForStmt(P_* P, TSourceToken* Label, TSourceToken* For, TSourceToken* LoopName,
                         TSourceToken* As, const TForCursor& Cursor, TLz_Node* Query,
                         TSourceToken* Do, TLz_List* Body, TSourceToken* End, TSourceToken* EndFor,
                         TSourceToken* EndLabel) {
  auto* f = P->NewNode<_TDb2ForStmt>();
  LoopFrame(f, Label, Body, End, EndLabel);
  f->ForKeyword = For;
  f->LoopName = LoopName;
  f->AsKeyword = As;
  f->CursorName = Cursor.Name;
  f->CursorKeyword = Cursor.Cursor;
  f->WithKeyword = Cursor.With;
  f->HoldKeyword = Cursor.Hold;
  f->CursorForKeyword = Cursor.For;
  f->Query = Query;
  f->DoKeyword = Do;
  f->EndForKeyword = EndFor;
  return f;
}

// ITERATE, LEAVE or GOTO and the label.
template <class T>
TLz_Node* Transfer(P_* P, TSourceToken* Word, TSourceToken* Label) {
  auto* t = P->NewNode<T>();
  if constexpr (std::is_same_v<T, _TDb2IterateStmt>) t->IterateToken = Word;
  if constexpr (std::is_same_v<T, _TDb2LeaveStmt>) t->LeaveToken = Word;
  if constexpr (std::is_same_v<T, _TDb2GotoStmt>) t->GotoToken = Word;
  t->LabelNameToken = Label;
  return t;
}

// Node keeps First and every token after it up to the ";" as its words,
// Before (when set) in front of them.
template <class T>
T* KeepWords(TLzFirstErrorParser* P, T* Node, TSourceToken* Before, TSourceToken* First) {
  P->CollectRawTokens(Node, First);
  if (Before != nullptr) Node->GetKeywordTokens()->Insert(0, Before);
  return Node;
}

// SET INTEGRITY ... or SET CURRENT REFRESH ...: Second, Third and the rest
// up to the ";" kept as the statement's words.
inline TLz_Node* SetKeptWords(TLzFirstErrorParser* P, TSourceToken* Set, TSourceToken* Second,
                              TSourceToken* Third) {
  auto* s = P->NewNode<_TDb2SetVariableStatement>();
  s->SetForm = kDb2SetRawTokens;
  s->SetToken = Set;
  return KeepWords(P, s, Second, Third);
}

inline TLz_Node* CloseStmt(P_* P, TSourceToken* Close, TSourceToken* Cursor, TSourceToken* With,
                           TSourceToken* Release) {
  auto* c = P->NewNode<_TDb2CloseCursorStmt>();
  c->CloseToken = Close;
  c->CursorNameToken = Cursor;
  c->WithToken = With;
  c->ReleaseToken = Release;
  return c;
}

inline TLz_Node* OpenStmt(P_* P, TSourceToken* Open, TSourceToken* Cursor, TSourceToken* Using,
                          TLz_List* Variables, TSourceToken* Descriptor, TSourceToken* Name) {
  auto* o = P->NewNode<_TDb2OpenCursorStmt>();
  o->OpenToken = Open;
  o->CursorNameToken = Cursor;
  o->UsingToken = Using;
  o->UsingVariables = Variables;
  o->DescriptorToken = Descriptor;
  o->DescriptorNameToken = Name;
  return o;
}

// FETCH [FROM] cursor INTO variables (Into set) or USING DESCRIPTOR name.
inline TLz_Node* FetchStmt(P_* P, TSourceToken* Fetch, TSourceToken* From, TSourceToken* Cursor,
                           TSourceToken* Into, TLz_List* Variables, TSourceToken* Using,
                           TSourceToken* Descriptor, TSourceToken* Name) {
  auto* f = P->NewNode<_TDb2FetchCursorStmt>();
  f->FetchToken = Fetch;
  f->FromToken = From;
  f->CursorNameToken = Cursor;
  f->IntoToken = Into;
  f->IntoVariables = Variables;
  f->UsingToken = Using;
  f->DescriptorToken = Descriptor;
  f->DescriptorNameToken = Name;
  return f;
}

inline TLz_Node* CaseStmt(P_* P, TSourceToken* Case, TLz_Node* Body, TSourceToken* End,
                          TSourceToken* EndCase) {
  auto* c = P->NewNode<_TDb2CaseStmt>();
  c->CaseKeyword = Case;
  if (auto* simple = NodeCast<_TDb2SimpleCaseStatementWhenClause>(Body)) {
    c->SimpleCase = simple;
  } else {
    c->SearchedCase = KindCast<_TDb2SearchedCaseStatementWhenClause>(Body);
  }
  c->EndKeyword = End;
  c->EndCaseKeyword = EndCase;
  return c;
}

// The WHEN clauses and ELSE of a CASE statement; with the operand written
// after CASE for the simple form.
template <class T>
TLz_Node* CaseBody(P_* P, TLz_Node* Operand, TLz_List* Whens, TLz_Node* Else) {
  auto* b = P->NewNode<T>();
  if constexpr (std::is_same_v<T, _TDb2SimpleCaseStatementWhenClause>) b->CaseOperand = Operand;
  b->WhenClauses = Whens;
  b->ElseClause = Else != nullptr ? KindCast<TLz_DummyNode>(Else) : nullptr;
  return b;
}

inline TLz_Node* CaseWhen(P_* P, TSourceToken* When, TLz_Node* Condition, TSourceToken* Then,
                          TLz_List* Body) {
  auto* w = P->NewNode<_TDb2CaseStmtWhenClause>();
  w->WhenKeyword = When;
  w->Condition = Condition;
  w->ThenKeyword = Then;
  w->StatementNodes = Body;
  return w;
}

inline TLz_Node* ReturnStmt(P_* P, TSourceToken* Return, TLz_Node* Value, TLz_Node* Query) {
  auto* r = P->NewNode<_TDb2ReturnStmt>();
  r->ReturnToken = Return;
  r->ReturnValue = Value;
  r->ReturnQuery = Query;
  return r;
}

}  // namespace lz::db2grammar
