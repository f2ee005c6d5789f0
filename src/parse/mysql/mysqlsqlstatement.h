// TEMPORARY stand-in for the MySQL statement base and body factories until
// the frame is merged.
#pragma once
#include "parse/db2/db2sqlstatement.h"
namespace lz {
class TCustomMySQLStmt : public TCustomDb2Stmt {
  LZ_CLASS(TCustomMySQLStmt)
 protected:
  using TCustomDb2Stmt::TCustomDb2Stmt;
};
void AddMySQLStatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List);
void ClearMySQLStatements(TCustomSqlStatement* Parent, TLzStatementList* List);
}  // namespace lz
