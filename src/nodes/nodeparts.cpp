// A node's parts as text and XML.
#include "nodes/nodeparts.h"

namespace lz {

WideString ItemText(TLzVisitedAbs* Item, bool Pretty) {
  if (auto* token = AsToken(Item)) return ItemText(token, Pretty);
  return ItemText(AsNode(Item), Pretty);
}

WideString ItemXml(TLzVisitedAbs* Item) {
  if (auto* token = AsToken(Item)) return token->GetAsXml();
  if (auto* node = AsNode(Item)) return node->GetAsXml();
  return WideString();
}

}  // namespace lz
