// The DB2 statement base and the factories that make the statement object of
// a nested statement node (a routine body's, a trigger action's) by the
// node's kind: the shared rooted statement (statementstructure/
// rootedstatement.h) over DB2's table of kinds.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "nodes/nodeparts.h"
#include "statementstructure/rootedstatement.h"

namespace lz {

class TLzStatementList;

// The base of the DB2 statement classes: the shared rooted statement.
class TCustomDb2Stmt : public TRootedStatement {
  LZ_CLASS(TCustomDb2Stmt)
 protected:
  TCustomDb2Stmt(TDbVendor Vendor, TSqlStatementType Type) : TRootedStatement(Vendor, Type) {}
};

// The statement object for a nested statement node of Kind, with Vendor: the
// class the node-kind table gives the kind; a kind without a class gives a
// statement that keeps the node's source text.
TCustomSqlStatement* NewDb2StatementForKind(uint16_t Kind, TDbVendor Vendor);

// The factories of rootedstatement.h over the DB2 table of kinds, for
// Parent's vendor.
void AddDb2StatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List);
std::unique_ptr<TCustomSqlStatement> CreateDb2StatementForNode(TCustomSqlStatement* Parent,
                                                               TLz_Node* Node);
// The statements of a body's node list (TLz_List of statement nodes), made
// into List in order.
void AddDb2Statements(TCustomSqlStatement* Parent, TLz_List* Nodes, TLzStatementList* List);

}  // namespace lz
