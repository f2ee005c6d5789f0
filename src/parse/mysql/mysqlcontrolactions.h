// Builders of the MySQL grammar's control-statement actions
// (mysqlcontrol.y): the IF, CASE and loop nodes of mysqlcontrolnodes.h.
// The ELSE part of a branch is the shared ElsePart (parse/sqlbuilders.h).
// Included by the generated parser source only.
#pragma once

#include "nodes/dummynode.h"
#include "parse/grammaractions.h"
#include "parse/mysql/mysqlcontrolnodes.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/lzexprnodes.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

inline TLz_Node* IfStmt(P_* P, TSourceToken* If, TLz_Node* Condition, TSourceToken* Then,
                        TLz_List* Statements, TLz_List* ElseIfs, TLz_Node* Else, TSourceToken* End,
                        TSourceToken* EndIf) {
  auto* i = P->NewNode<_TMySQLIfStmt>();
  i->IfKeyword = If;
  i->Condition = Condition;
  i->ThenKeyword = Then;
  i->Statements = Statements;
  i->ElseIfList = ElseIfs;
  i->ElsePart = Else != nullptr ? KindCast<TLz_DummyNode>(Else) : nullptr;
  i->EndKeyword = End;
  i->EndIfKeyword = EndIf;
  return i;
}

inline TLz_Node* ElseIf(P_* P, TSourceToken* ElseIfWord, TLz_Node* Condition, TSourceToken* Then,
                        TLz_List* Statements) {
  auto* e = P->NewNode<_TMySQLElseIf>();
  e->ElseIfKeyword = ElseIfWord;
  e->Condition = Condition;
  e->ThenKeyword = Then;
  e->Statements = Statements;
  return e;
}

// CASE [operand] WHEN ... [ELSE ...] END, and IF or CASE as written.
inline TLz_Node* CaseStmt(P_* P, TSourceToken* Case, TLz_Node* Operand, TLz_List* Whens,
                          TLz_Node* Else, TSourceToken* End, TSourceToken* EndWord) {
  auto* c = P->NewNode<_TMysqlCaseStmt>();
  c->CaseKeyword = Case;
  c->InputExpr = Operand;
  c->WhenList = Whens;
  c->ElsePart = Else != nullptr ? KindCast<TLz_DummyNode>(Else) : nullptr;
  c->EndKeyword = End;
  c->EndIfKeyword = EndWord;
  return c;
}

// A branch of a CASE statement: a WHEN item with no result, its words
// WHEN (0) and THEN (1), its statement nodes in Statements.
inline TLz_Node* CaseStmtWhen(P_* P, TSourceToken* When, TLz_Node* Condition, TSourceToken* Then,
                              TLz_List* Statements) {
  auto* w = P->NewNode<TLzCaseWhen>();
  w->SetConditionExpr(Expr(Condition));
  w->SetResultExpr(nullptr);
  w->Statements = Statements;
  Kws(w, When, Then);
  return w;
}

inline TLz_Node* LoopStmt(P_* P, TSourceToken* Label, TSourceToken* Loop, TLz_List* Statements,
                          TSourceToken* End, TSourceToken* EndLoop, TSourceToken* EndLabel) {
  auto* l = P->NewNode<_TMySQLLoopStmt>();
  l->BeginLabel = Label;
  l->LoopKeyword = Loop;
  l->Statements = Statements;
  l->EndKeyword = End;
  l->EndLoopKeyword = EndLoop;
  l->EndLabel = EndLabel;
  return l;
}

inline TLz_Node* RepeatStmt(P_* P, TSourceToken* Label, TSourceToken* Repeat,
                            TLz_List* Statements, TSourceToken* Until, TLz_Node* Condition,
                            TSourceToken* End, TSourceToken* EndRepeat, TSourceToken* EndLabel) {
  auto* r = P->NewNode<_TMySQLRepeatStmt>();
  r->BeginLabel = Label;
  r->RepeatKeyword = Repeat;
  r->Statements = Statements;
  r->UntilKeyword = Until;
  r->Condition = Condition;
  r->EndKeyword = End;
  r->EndRepeatKeyword = EndRepeat;
  r->EndLabel = EndLabel;
  return r;
}

inline TLz_Node* WhileStmt(P_* P, TSourceToken* Label, TSourceToken* While, TLz_Node* Condition,
                           TSourceToken* Do, TLz_List* Statements, TSourceToken* End,
                           TSourceToken* EndWhile, TSourceToken* EndLabel) {
  auto* w = P->NewNode<_TMySQLWhileStmt>();
  w->BeginLabel = Label;
  w->WhileKeyword = While;
  w->Condition = Condition;
  w->DoKeyword = Do;
  w->Statements = Statements;
  w->EndKeyword = End;
  w->EndWhileKeyword = EndWhile;
  w->EndLabel = EndLabel;
  return w;
}

}  // namespace lz::mysqlgrammar
