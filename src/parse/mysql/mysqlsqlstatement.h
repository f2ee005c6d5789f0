// The MySQL procedural statement base and the factories that make the
// statement object of a body's statement node (a routine's, a branch's, a
// loop's, a handler's) by the node's kind: the shared rooted statement
// (statementstructure/rootedstatement.h) over MySQL's table of kinds.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/rootedstatement.h"

namespace lz {

class TLzStatementList;

// The base of the MySQL statement classes that read a node of their own.
class TCustomMySQLStmt : public TRootedStatement {
  LZ_CLASS(TCustomMySQLStmt)
 protected:
  TCustomMySQLStmt(TDbVendor Vendor, TSqlStatementType Type) : TRootedStatement(Vendor, Type) {}
};

// The statement object for a body statement node of Kind, with Vendor: the
// class MySQL's table of kinds gives the kind; a kind without a class gives
// a statement that keeps the node's source text.
TCustomSqlStatement* NewMySQLStatementForKind(uint16_t Kind, TDbVendor Vendor);

// The factories of rootedstatement.h over MySQL's table of kinds; every
// statement made is a MySQL one, whatever Parent's vendor. Each gives the
// statement Node as its root, Parent's four analysis events and the ";"
// the grammar kept on Node (TLz_Node::StatementSemicolon), and analyses it
// with Parent as its parent; a failure is recorded as an analysis error on
// Parent, never swallowed.
//
// Appends the statement to List, which owns it.
void AddMySQLStatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List);
// Appends the statement to List, which does not own it: the caller frees
// it (FreeNestedStatement) before List goes.
void AddMySQLStatementToNodeList(TCustomSqlStatement* Parent, TLz_Node* Node, TLz_List* List);
// Returns the statement, which the caller owns; nil when making it failed.
std::unique_ptr<TCustomSqlStatement> CreateMySQLStatementForNode(TCustomSqlStatement* Parent,
                                                                 TLz_Node* Node);

// The statements of a body's node list (TLz_List of statement nodes), made
// into List in order.
void AddMySQLStatements(TCustomSqlStatement* Parent, TLz_List* Nodes, TLzStatementList* List);

}  // namespace lz
