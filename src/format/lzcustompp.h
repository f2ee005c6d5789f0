// The printer base: a node's formatted text is composed by the printer
// attached to it, created with the node as owner and freed with it.
#pragma once

#include "nodes/u_nodes.h"

namespace lz {

class TCustomPP : public TLzComponent {
  LZ_CLASS(TCustomPP)
 public:
  explicit TCustomPP(TLz_Node* AOwner) : TLzComponent(AOwner) {}
  virtual WideString GetPrettyText() = 0;

  // The node the printer composes the text of.
  TLz_Node* Node() const { return dynamic_cast<TLz_Node*>(Owner()); }
  int32_t Value = 0;
};

}  // namespace lz
