// The base of the MySQL statement nodes, the roots the procedural statement
// classes read (mysqlsqlstatement.h): routines, body statements, control
// statements.
#pragma once

#include "nodes/nodekinds.h"
#include "nodes/u_nodes.h"

namespace lz {

// Never built as it stands: each subclass sets its own kind after this
// constructor. Its walk is the node's alone; the statement that reads the
// node walks its tokens and parts. A body statement keeps the ";" after it
// (SemicolonToken).
class _TMySQLCustomStmt : public TLz_StatementNode {
  LZ_CLASS(_TMySQLCustomStmt)
 public:
  explicit _TMySQLCustomStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkMySQLCustomStmt;
  }
};

}  // namespace lz
