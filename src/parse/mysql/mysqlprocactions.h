// Builders of the actions of mysqlprocstmts.y: the nodes of RETURN,
// DECLARE, OPEN, CLOSE, ITERATE, LEAVE and FETCH (mysqlprocnodes.h). A
// condition value is a carrier of its words (Words, mysqltypeactions.h).
// Included by the generated parser source only.
#pragma once

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"
#include "parse/grammaractions.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "parse/mysql/mysqlprocnodes.h"
#include "parse/mysql/mysqltypeactions.h"
#include "parse/sqlbuilders.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// The expression is stored as the parser built it. TMySQLReturn later lays it out but does not
// analyse it.
inline TLz_Node* ReturnStatement(P_* P, TSourceToken* Return, TLz_Node* Expr) {
  auto* r = P->NewNode<_TMySQLReturn>();
  r->ReturnToken = Return;
  r->Expr = Expr;
  return r;
}

// OPEN, CLOSE, ITERATE or LEAVE and its name.
inline TLz_Node* JumpStatement(P_* P, TSourceToken* Keyword, TSourceToken* Name) {
  auto* j = P->NewNode<_TMysqlOpenCursor>();
  j->KeywordToken = Keyword;
  j->NameToken = Name;
  return j;
}

// The targets stay one list whose later items carry their own commas. For FETCH c INTO a, b the
// Next and From words are null and the list holds a and b, so the node writes the words that are
// there, then the joined list.
inline TLz_Node* FetchStatement(P_* P, TSourceToken* Fetch, TSourceToken* Next,
                                TSourceToken* From, TSourceToken* Cursor, TSourceToken* Into,
                                TLz_List* Targets) {
  auto* f = P->NewNode<_TMysqlFetchCursor>();
  f->FetchToken = Fetch;
  f->NextToken = Next;
  f->FromToken = From;
  f->CursorName = Cursor;
  f->IntoToken = Into;
  f->IntoList = Targets;
  return f;
}

// The first step of all four DECLARE builders. Kind must be one of the kMySQLDeclare constants,
// because both the node's Compose and TMySQLDeclare::AnalyzeRoot branch on it; with the initial 0
// the node would write the word DECLARE and nothing else.
inline _TMysqlDeclare* Declare(P_* P, int32_t Kind, TSourceToken* DeclareWord) {
  auto* d = P->NewNode<_TMysqlDeclare>();
  d->DeclareKind = Kind;
  d->DeclareToken = DeclareWord;
  return d;
}

// For DECLARE a, b INT DEFAULT 0, Names holds a and b, Type is INT and Default is the node
// DefaultClause built, with DEFAULT in its slot and 0 in Node1.
inline TLz_Node* DeclareVariables(P_* P, TSourceToken* DeclareWord, TLz_List* Names,
                                  TLz_Node* Type, TLz_Node* Default) {
  _TMysqlDeclare* d = Declare(P, kMySQLDeclareVariable, DeclareWord);
  d->Names = Names;
  d->DataType = Type;
  // A null default stays null, which makes the node's Compose stop after the data type.
  d->DefaultClause = Default != nullptr ? KindCast<TLz_DummyNode>(Default) : nullptr;
  return d;
}

// DEFAULT in Slot1, the expression in Node1.
inline TLz_Node* DefaultClause(P_* P, TSourceToken* Default, TLz_Node* Expr) {
  TLz_DummyNode* d = Words(P, Default);
  d->Node1 = Expr;
  return d;
}

// The value is a required part of this form, so it is cast without the null test the optional
// default gets.
inline TLz_Node* DeclareCondition(P_* P, TSourceToken* DeclareWord, TSourceToken* Name,
                                  TSourceToken* Condition, TSourceToken* For, TLz_Node* Value) {
  _TMysqlDeclare* d = Declare(P, kMySQLDeclareCondition, DeclareWord);
  d->ConditionName = Name;
  d->ConditionToken = Condition;
  d->ForToken = For;
  d->ConditionValue = KindCast<TLz_DummyNode>(Value);
  return d;
}

// Any statement node is accepted as the query here; whether it really is one is decided in
// TMySQLDeclare::AnalyzeRoot, which records an error otherwise.
inline TLz_Node* DeclareCursor(P_* P, TSourceToken* DeclareWord, TSourceToken* Name,
                               TSourceToken* Cursor, TSourceToken* For, TLz_Node* Query) {
  _TMysqlDeclare* d = Declare(P, kMySQLDeclareCursor, DeclareWord);
  d->CursorName = Name;
  d->CursorToken = Cursor;
  d->ForToken = For;
  d->StatementNode = Query;
  return d;
}

// The statement goes into the same field as a cursor's query, so DeclareKind alone tells the two
// apart. DECLARE EXIT HANDLER FOR NOT FOUND, 1062 gives two values, the second with its comma as
// separator.
inline TLz_Node* DeclareHandler(P_* P, TSourceToken* DeclareWord, TSourceToken* Type,
                                TSourceToken* Handler, TSourceToken* For, TLz_List* Values,
                                TLz_Node* Statement) {
  _TMysqlDeclare* d = Declare(P, kMySQLDeclareHandler, DeclareWord);
  d->HandlerType = Type;
  d->HandlerToken = Handler;
  d->ForToken = For;
  d->ConditionValues = Values;
  d->StatementNode = Statement;
  return d;
}

}  // namespace lz::mysqlgrammar
