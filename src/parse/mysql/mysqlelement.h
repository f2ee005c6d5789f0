// The base of the MySQL clause nodes (select and index hints, the target
// type of CAST and CONVERT).
#pragma once

#include <cstdint>

#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;

// Each subclass sets its own node kind. Its plain text is its formatted
// text, the clause written as its printer lays it out; a clause without a
// printer writes its tokens (its formatted text would ask for the plain
// text again).
class _TMySQLElement : public TLz_Node {
  LZ_CLASS(_TMySQLElement)
 public:
  explicit _TMySQLElement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  WideString GetAsText() override {
    return GetPrettyPrinter() != nullptr ? GetPrettyText() : TLz_Node::GetAsText();
  }
  // Forgets the nodes the node refers to; a clause node refers to none.
  virtual int32_t ClearReferences() { return 0; }
  // Reads the node into Statement; a clause node is read by the statement
  // that holds it, so there is nothing to do here.
  virtual int32_t Analyze(TCustomSqlStatement* /*Statement*/) { return 0; }
};

}  // namespace lz
