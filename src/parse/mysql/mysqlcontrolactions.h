// Builders of the MySQL grammar's control-statement actions
// (mysqlcontrol.y): the CASE nodes of mysqlcontrolnodes.h; IF and the loops
// are the shared builders' (parse/controlbuilders.h). The ELSE part of a
// branch is the shared ElsePart (parse/sqlbuilders.h).
// Included by the generated parser source only.
#pragma once

#include "nodes/dummynode.h"
#include "parse/controlbuilders.h"
#include "parse/grammaractions.h"
#include "parse/mysql/mysqlcontrolnodes.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/lzexprnodes.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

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

}  // namespace lz::mysqlgrammar
