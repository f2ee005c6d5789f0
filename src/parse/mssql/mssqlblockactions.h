// Builders the actions of the SQL Server grammar's blocks and control flow
// (mssqlblock.y) share. Included by the generated parser source only.
#pragma once

#include "nodes/names.h"
#include "nodes/u_nodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"

namespace lz::mssqlgrammar {

using namespace lz::grammar;

// A block; Word is TRY or CATCH after BEGIN, EndWord the same word after
// END.
inline _TMssqlBlock* Block(TLzCustomParser* P, TSourceToken* Begin, TSourceToken* Word,
                           TSourceToken* Semicolon, TLz_List* Body, TSourceToken* End,
                           TSourceToken* EndWord, bool Catch) {
  auto* b = P->NewNode<_TMssqlBlock>();
  b->BeginKeyword = Begin;
  b->EndKeyword = End;
  b->Statements = Body;
  if (Word == nullptr) {
    b->BeginSemicolon = Semicolon;
  } else {
    b->TryCatchSemicolon = Semicolon;
    (Catch ? b->BeginCatchKeyword : b->BeginTryKeyword) = Word;
    (Catch ? b->EndCatchKeyword : b->EndTryKeyword) = EndWord;
  }
  return b;
}

// IF or WHILE. The ";" read after the last branch ends the IF, not the
// branch: it moves from the branch's node to the IF's.
inline _TMssqlIfElse* IfElse(TLzCustomParser* P, TSourceToken* Word, TLz_Node* Condition,
                             TLz_Node* UpdateTest, TLz_Node* Then, TSourceToken* Else,
                             TLz_Node* ElseBranch, bool IsWhile) {
  auto* n = P->NewNode<_TMssqlIfElse>();
  n->Condition = static_cast<TLzCustomExpression*>(Condition);
  n->UpdateCondition = static_cast<TLzCustomExpression*>(UpdateTest);
  n->ThenStmt = KindCast<_TMssqlStmt>(Then);
  n->ElseStmt = ElseBranch != nullptr ? KindCast<_TMssqlStmt>(ElseBranch) : nullptr;
  n->IsWhile = IsWhile;
  n->HasElse = Else != nullptr;
  Kws(n, Word, Else);
  _TMssqlStmt* last = n->ElseStmt != nullptr ? n->ElseStmt : n->ThenStmt;
  if (last != nullptr) {
    n->StmtTerminator = last->StmtNodeTerminator();
    last->SetStmtTerminator(nullptr);
  }
  return n;
}

// UPDATE ( column ): a call of UPDATE over the column's name.
inline TLzCustomExpression* UpdateCall(TLzCustomParser* P, TSourceToken* Word, TSourceToken* L,
                                       TSourceToken* Column, TSourceToken* R) {
  auto* c = P->NewNode<TLz_FuncCall>();
  c->SetFuncNameAttr(P->NewAttr(Word));
  c->LeftParen = L;
  c->Args = P->NewList(P->NewAttrExpr(Column), true);
  c->RightParen = R;
  return P->NewExpression(Expr_FuncCall, nullptr, c, nullptr);
}
inline TLzCustomExpression* NotUpdate(TLzCustomParser* P, TSourceToken* Not, TLz_Node* Test) {
  return P->NewExpression(Expr_NOT, Not, nullptr, Test);
}

// CONTINUE, BREAK, a label and GOTO: the node of the kind's statement.
inline _TMssqlDummyStmt* FlowStmt(TLzCustomParser* P, TLzNodeKind Kind, TSourceToken* Word,
                                  TSourceToken* Label = nullptr) {
  auto* d = P->NewNode<_TMssqlDummyStmt>();
  d->NodeKind = Kind;
  d->LabelNameToken = Label;
  Kw(d, Word);
  return d;
}

inline _TMssqlReturn* ReturnStmt(TLzCustomParser* P, TSourceToken* Word, TLz_Node* Value) {
  auto* r = P->NewNode<_TMssqlReturn>();
  r->ReturnExpr = static_cast<TLzCustomExpression*>(Value);
  Kw(r, Word);
  return r;
}
inline _TMssqlGo* GoStmt(TLzCustomParser* P, TSourceToken* Word) {
  auto* g = P->NewNode<_TMssqlGo>();
  Kw(g, Word);
  return g;
}
inline _TMssqlUse* UseStmt(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Database) {
  auto* u = P->NewNode<_TMssqlUse>();
  u->DatabaseToken = Database;
  Kw(u, Word);
  return u;
}
inline _TMssqlPrint* PrintStmt(TLzCustomParser* P, TSourceToken* Word, TLz_List* Values) {
  auto* p = P->NewNode<_TMssqlPrint>();
  p->ValueList = Values;
  Kw(p, Word);
  return p;
}

}  // namespace lz::mssqlgrammar
