// TEMPORARY stand-in for the procedural node base until the frame is merged.
#pragma once
#include "nodes/u_nodes.h"
#include "nodes/nodekinds.h"
namespace lz {
class _TMySQLCustomStmt : public TLz_Node {
  LZ_CLASS(_TMySQLCustomStmt)
 public:
  explicit _TMySQLCustomStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMySQLCustomStmt;
  }
  TSourceToken* SemicolonToken = nullptr;
};
}  // namespace lz
