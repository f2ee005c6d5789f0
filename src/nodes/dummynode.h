// The general-purpose node of the grammars: small constructs (option
// clauses, prefixes, codes handed upwards) keep their pieces in numbered
// slots whose meaning each grammar rule decides; other nodes read them by
// position.
#pragma once

#include <cstdint>

#include "nodes/u_nodes.h"

namespace lz {

class TLz_DummyNode : public TLz_Node {
  LZ_CLASS(TLz_DummyNode)
 public:
  explicit TLz_DummyNode(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 52; }

  // Slot1, else the first keyword token, else Node1's start token.
  TSourceToken* StartToken() override;
  // The last keyword token.
  TSourceToken* EndToken() override;

  void SetSlots(TLzVisitedAbs* S1, TLzVisitedAbs* S2 = nullptr, TLzVisitedAbs* S3 = nullptr,
                TLzVisitedAbs* S4 = nullptr, TLzVisitedAbs* S5 = nullptr,
                TLzVisitedAbs* S6 = nullptr, TLzVisitedAbs* S7 = nullptr,
                TLzVisitedAbs* S8 = nullptr);
  // Slot N (1..8).
  TLzVisitedAbs* Slot(int32_t N) const;
  // The set slots with comments, each after the first one blank apart.
  WideString GetSlotsText();
  // The node and its set slots in order.
  void IterateSlots(TLzVisitorAbs* Visitor);

  int32_t IntValue1 = kNoValue;
  int32_t IntValue2 = kNoValue;
  int32_t IntValue3 = kNoValue;
  int32_t IntValue4 = kNoValue;
  WideString Text1;
  WideString Text2;
  TLz_Node* Node1 = nullptr;
  TLz_Node* Node2 = nullptr;
  TLz_Node* Node3 = nullptr;
  TLz_Node* Node4 = nullptr;
  TLz_Node* Node5 = nullptr;
  TLz_Node* Node6 = nullptr;
  // Tokens or nodes.
  TLzVisitedAbs* Slot1 = nullptr;
  TLzVisitedAbs* Slot2 = nullptr;
  TLzVisitedAbs* Slot3 = nullptr;
  TLzVisitedAbs* Slot4 = nullptr;
  TLzVisitedAbs* Slot5 = nullptr;
  TLzVisitedAbs* Slot6 = nullptr;
  TLzVisitedAbs* Slot7 = nullptr;
  TLzVisitedAbs* Slot8 = nullptr;
};

}  // namespace lz
