// The general-purpose node: its bounds, slot text and slot walk.
#include "nodes/dummynode.h"

#include "base/lzbasevisitor.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {

TSourceToken* AsTokenItem(TLzVisitedAbs* Item) { return AsToken(Item); }
TLz_Node* AsNodeItem(TLzVisitedAbs* Item) { return AsNode(Item); }

WideString ItemPrettyText(TLzVisitedAbs* Item) {
  if (auto* token = AsTokenItem(Item)) return token->GetTextWithComments();
  if (auto* node = AsNodeItem(Item)) return node->GetPrettyText();
  return {};
}

}  // namespace

TLzVisitedAbs* TLz_DummyNode::Slot(int32_t N) const {
  switch (N) {
    case 1:
      return Slot1;
    case 2:
      return Slot2;
    case 3:
      return Slot3;
    case 4:
      return Slot4;
    case 5:
      return Slot5;
    case 6:
      return Slot6;
    case 7:
      return Slot7;
    case 8:
      return Slot8;
    default:
      return nullptr;
  }
}

void TLz_DummyNode::SetSlots(TLzVisitedAbs* S1, TLzVisitedAbs* S2, TLzVisitedAbs* S3,
                             TLzVisitedAbs* S4, TLzVisitedAbs* S5, TLzVisitedAbs* S6,
                             TLzVisitedAbs* S7, TLzVisitedAbs* S8) {
  Slot1 = S1;
  Slot2 = S2;
  Slot3 = S3;
  Slot4 = S4;
  Slot5 = S5;
  Slot6 = S6;
  Slot7 = S7;
  Slot8 = S8;
}

TSourceToken* TLz_DummyNode::StartToken() {
  if (Slot1 != nullptr) {
    if (auto* token = AsTokenItem(Slot1)) return token;
    if (auto* node = AsNodeItem(Slot1)) return node->StartToken();
  }
  if (KeywordTokens != nullptr && KeywordTokens->Count() > 0) return KeywordTokens->GetToken(0);
  if (Node1 != nullptr) return Node1->StartToken();
  return nullptr;
}

TSourceToken* TLz_DummyNode::EndToken() {
  if (KeywordTokens == nullptr || KeywordTokens->Count() == 0) return nullptr;
  return KeywordTokens->GetToken(KeywordTokens->Count() - 1);
}

WideString TLz_DummyNode::GetSlotsText() {
  WideString text;
  for (int32_t n = 1; n <= 8; ++n) {
    TLzVisitedAbs* slot = Slot(n);
    if (slot == nullptr) continue;
    if (n > 1) text += u' ';
    text += ItemPrettyText(slot);
  }
  return text;
}

void TLz_DummyNode::IterateSlots(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t n = 1; n <= 8; ++n) {
      if (TLzVisitedAbs* slot = Slot(n)) slot->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
