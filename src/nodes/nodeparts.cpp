// A node's parts as text and XML.
#include "nodes/nodeparts.h"

namespace lz {

// The narrowed pointer type selects the inline token or node overload, so this never calls itself;
// anything else arrives as a null node.
WideString ItemText(TLzVisitedAbs* Item, bool Pretty) {
  if (auto* token = AsToken(Item)) return ItemText(token, Pretty);
  return ItemText(AsNode(Item), Pretty);
}

WideString ItemXml(TLzVisitedAbs* Item) {
  if (auto* token = AsToken(Item)) return token->GetAsXml();
  if (auto* node = AsNode(Item)) return node->GetAsXml();
  return WideString();
}

TLzEmitter& TLzEmitter::Stacked(TLz_List* List, bool Separated) {
  if (List == nullptr) return *this;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      // The separator belongs to the later item but goes out before the break: b holding "," after
      // a gives "a,", then b below.
      if (Separated) Glue(ItemSeparator(item));
      NewLine();
    }
    Item(item);
  }
  return *this;
}

TLzEmitter& TLzEmitter::Joined(TLz_List* List) {
  if (List == nullptr) return *this;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      // A walk visits this token before its item, whereas the literal comma reaches text only.
      TSourceToken* separator = ItemSeparator(item);
      if (separator != nullptr) {
        Tok(separator);
      } else {
        Lit(u",");
      }
    }
    Item(item);
  }
  return *this;
}

}  // namespace lz
