// The base of the MySQL statement nodes, the roots the procedural statement
// classes read (mysqlsqlstatement.h): routines, body statements, control
// statements.
#pragma once

#include "nodes/nodekinds.h"
#include "nodes/u_nodes.h"

namespace lz {

// Never built as it stands: each subclass sets its own kind after this
// constructor. Its walk is the node's alone; the statement that reads the
// node walks its tokens and parts.
class _TMySQLCustomStmt : public TLz_Node {
  LZ_CLASS(_TMySQLCustomStmt)
 public:
  explicit _TMySQLCustomStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMySQLCustomStmt;
  }
};

}  // namespace lz
