// The general-purpose node: its bounds, slot text and slot walk.
#include "nodes/dummynode.h"

#include <cstring>
#include <new>

#include "base/lzbasevisitor.h"
#include "nodes/nodeparts.h"
#include "platform/lzerrors.h"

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

TLz_DummyNode::~TLz_DummyNode() {
  // Text1 comes from plain new even when the node lives in an arena, so it is deleted before the
  // arena test, and while FRare can still be read.
  if (FRare != nullptr) delete FRare->Text1;
  // Slots and rare parts in an arena go with its blocks.
  if (Arena() == nullptr) {
    ::operator delete(FSlots);
    delete FRare;
  }
}

TLz_DummyNode::TRareParts& TLz_DummyNode::Rare() {
  return MakeNodePart(Arena(), FRare);
}

void TLz_DummyNode::SetText1(WideStringView Text) {
  TRareParts& rare = Rare();
  // A string already made is assigned to in place, so the node owns at most one and has been
  // recorded for destruction once.
  if (rare.Text1 != nullptr) {
    *rare.Text1 = WideString(Text);
    return;
  }
  // Recorded first: the text made below is then freed with the node.
  KeepForDestroy();
  rare.Text1 = new WideString(Text);
}

// Never shrinks: a Count within the present room returns at once, so callers may ask for the slot
// they need without testing first.
void TLz_DummyNode::GrowSlots(int32_t Count) {
  const uintptr_t had = FSlots != nullptr ? FSlots[0].Count : 0;
  if (static_cast<uintptr_t>(Count) <= had) return;
  // One word more than the slots, as word 0 holds the count: 3 slots take 4 words.
  const size_t size = sizeof(TSlotWord) * static_cast<size_t>(Count + 1);
  const size_t old = sizeof(TSlotWord) * static_cast<size_t>(had + 1);
  TSlotWord* grown;
  if (TLzNodeArena* arena = Arena()) {
    grown = static_cast<TSlotWord*>(FSlots == nullptr
                                        ? arena->AllocateBytes(size, alignof(TSlotWord))
                                        : arena->GrowBytes(FSlots, old, size, alignof(TSlotWord)));
  } else {
    grown = static_cast<TSlotWord*>(::operator new(size));
    // The copy brings the old count along in word 0; it is overwritten below.
    if (FSlots != nullptr) std::memcpy(grown, FSlots, old);
    ::operator delete(FSlots);
  }
  // Slots new to the array must read as unset: growing from 2 to 5 clears 3, 4 and 5.
  for (uintptr_t n = had + 1; n <= static_cast<uintptr_t>(Count); ++n) grown[n].Item = nullptr;
  grown[0].Count = static_cast<uintptr_t>(Count);
  FSlots = grown;
}

void TLz_DummyNode::SetSlot(int32_t N, TLzVisitedAbs* Item) {
  // The check takes a zero-based index, so N 1..8 is tested as 0..7, before anything is allocated.
  CheckListIndex(N - 1, kSlotCount);
  if (Item == nullptr && Slot(N) == nullptr) return;  // clearing an unset slot makes nothing
  GrowSlots(N);
  FSlots[N].Item = Item;
}

void TLz_DummyNode::SetSlots(TLzVisitedAbs* S1, TLzVisitedAbs* S2, TLzVisitedAbs* S3,
                             TLzVisitedAbs* S4, TLzVisitedAbs* S5, TLzVisitedAbs* S6,
                             TLzVisitedAbs* S7, TLzVisitedAbs* S8) {
  TLzVisitedAbs* const items[kSlotCount] = {S1, S2, S3, S4, S5, S6, S7, S8};
  // Trailing nils take no room, but inner ones do: with only S1 and S3 given, last is 3 and slot 2
  // is stored as nil.
  int32_t last = kSlotCount;
  while (last > 0 && items[last - 1] == nullptr) --last;
  // Every slot is written: those past the last one given are cleared.
  if (FSlots != nullptr) {
    for (uintptr_t n = 1; n <= FSlots[0].Count; ++n) FSlots[n].Item = nullptr;
  }
  if (last == 0) return;
  GrowSlots(last);
  for (int32_t n = 1; n <= last; ++n) FSlots[n].Item = items[n - 1];
}

TSourceToken* TLz_DummyNode::StartToken() {
  if (TLzVisitedAbs* first = Slot(1)) {
    // A set Slot1 decides alone: if its node has no start token, the result is nil and the keyword
    // tokens are not tried.
    if (auto* token = AsTokenItem(first)) return token;
    if (auto* node = AsNodeItem(first)) return node->StartToken();
  }
  if (KeywordTokens() != nullptr && KeywordTokens()->Count() > 0) {
    return KeywordTokens()->GetToken(0);
  }
  if (Node1 != nullptr) return Node1->StartToken();
  return nullptr;
}

TSourceToken* TLz_DummyNode::EndToken() {
  // Slots and Node1 are not consulted here, so a node without keyword tokens has no end token even
  // when StartToken finds one.
  if (KeywordTokens() == nullptr || KeywordTokens()->Count() == 0) return nullptr;
  return KeywordTokens()->GetToken(KeywordTokens()->Count() - 1);
}

WideString TLz_DummyNode::GetSlotsText() {
  WideString text;
  // Slot answers nil past the stored count, so running to 8 is fine for a shorter or absent array.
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
    // Only slots are walked; Node1, Node2, Node5 and the rare nodes are left out.
    for (int32_t n = 1; n <= 8; ++n) {
      if (TLzVisitedAbs* slot = Slot(n)) slot->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
