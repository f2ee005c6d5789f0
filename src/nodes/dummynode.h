// The general-purpose node of the grammars: small constructs (option
// clauses, prefixes, codes handed upwards) keep their pieces in numbered
// slots whose meaning each grammar rule decides; other nodes read them by
// position.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"

namespace lz {

// Codes a rule leaves in IntValue1 for the rule or the model that reads the
// node; each family belongs to one construct.
//
// INTO clause of a query block (the target list in List1): INTO or BULK
// COLLECT INTO. An absent clause has no node.
enum TLzIntoForm : int32_t { kIntoPlain = 1, kIntoBulkCollect = 2 };
// NULLS FIRST / NULLS LAST of a sort item, copied to TLz_SortGroupBy::NullsOrder.
enum TLzNullsOrder : int32_t { kNullsNone = 0, kNullsFirst = 1, kNullsLast = 2 };
// WITH READ ONLY / WITH CHECK OPTION after a subquery or a view's query.
enum TLzSubqueryRestriction : int32_t { kRestrictReadOnly = 1, kRestrictCheckOption = 2 };
// The OUTER word after FULL, LEFT or RIGHT (the word itself in Slot1).
enum TLzOuterWord : int32_t { kOuterAbsent = 0, kOuterWritten = 1 };

class TLz_DummyNode : public TLz_Node {
  LZ_CLASS(TLz_DummyNode)
  LZ_ARENA_PLAIN(TLz_DummyNode)
 public:
  explicit TLz_DummyNode(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkDummy; }
  ~TLz_DummyNode() override;
  TLz_DummyNode(const TLz_DummyNode&) = delete;
  TLz_DummyNode& operator=(const TLz_DummyNode&) = delete;

  // Slot1, else the first keyword token, else Node1's start token.
  TSourceToken* StartToken() override;
  // The last keyword token.
  TSourceToken* EndToken() override;

  void SetSlots(TLzVisitedAbs* S1, TLzVisitedAbs* S2 = nullptr, TLzVisitedAbs* S3 = nullptr,
                TLzVisitedAbs* S4 = nullptr, TLzVisitedAbs* S5 = nullptr,
                TLzVisitedAbs* S6 = nullptr, TLzVisitedAbs* S7 = nullptr,
                TLzVisitedAbs* S8 = nullptr);
  // Slot N (1..8); nil when unset or N is out of range.
  TLzVisitedAbs* Slot(int32_t N) const {
    return N >= 1 && FSlots != nullptr && static_cast<uintptr_t>(N) <= FSlots[0].Count
               ? FSlots[N].Item
               : nullptr;
  }
  // Sets slot N (1..8); N out of range raises EListError.
  void SetSlot(int32_t N, TLzVisitedAbs* Item);
  // The set slots with comments, each after the first one blank apart.
  WideString GetSlotsText();
  // The node and its set slots in order.
  void IterateSlots(TLzVisitorAbs* Visitor);

  // The construct's list (FROM, INTO targets, GROUP BY, ORDER BY, IS OF
  // types, referenced columns ...). The node has no list field: the list
  // stands in Node5. Nil when the construct has no list or was left empty.
  TLz_List* List1() const { return NodeCast<TLz_List>(Node5); }
  void SetList1(TLz_List* List) { Node5 = List; }

  // Codes and numbers the rule hands on: one of the families above, a join
  // code (TLzJoinCode), a quantifier (TLzQuantifier), an object kind
  // (TLzDbObjType), a type code, a WAIT value, a precision. kNoValue when the
  // rule set none.
  int32_t IntValue1 = kNoValue;
  // Child nodes: Node1 the construct's main node (a condition, an
  // expression, a name, a nested part), Node2 a second one (HAVING beside
  // GROUP BY); Node5 the list (List1). Nil when unset.
  TLz_Node* Node1 = nullptr;
  TLz_Node* Node2 = nullptr;
  TLz_Node* Node5 = nullptr;

  // What fewer constructs have, held apart and made on first write (a
  // write of the unset value makes nothing): more numbers (IntValue2 the
  // scale, an interval's precision), more child nodes (Node6 a second list)
  // and a word's text kept for comparison (NOWAIT or WAIT of a locking
  // clause, a view's constraint name). kNoValue, nil or empty while unset.
  int32_t IntValue2() const { return FRare ? FRare->IntValue2 : kNoValue; }
  int32_t IntValue3() const { return FRare ? FRare->IntValue3 : kNoValue; }
  int32_t IntValue4() const { return FRare ? FRare->IntValue4 : kNoValue; }
  void SetIntValue2(int32_t Value) {
    SetNodePartField(Arena(), FRare, &TRareParts::IntValue2, Value, kNoValue);
  }
  void SetIntValue3(int32_t Value) {
    SetNodePartField(Arena(), FRare, &TRareParts::IntValue3, Value, kNoValue);
  }
  void SetIntValue4(int32_t Value) {
    SetNodePartField(Arena(), FRare, &TRareParts::IntValue4, Value, kNoValue);
  }
  TLz_Node* Node3() const { return FRare ? FRare->Node3 : nullptr; }
  TLz_Node* Node4() const { return FRare ? FRare->Node4 : nullptr; }
  TLz_Node* Node6() const { return FRare ? FRare->Node6 : nullptr; }
  void SetNode3(TLz_Node* Node) { SetNodePartField(Arena(), FRare, &TRareParts::Node3, Node); }
  void SetNode4(TLz_Node* Node) { SetNodePartField(Arena(), FRare, &TRareParts::Node4, Node); }
  void SetNode6(TLz_Node* Node) { SetNodePartField(Arena(), FRare, &TRareParts::Node6, Node); }
  WideStringView Text1() const {
    return FRare != nullptr && FRare->Text1 != nullptr ? WideStringView(*FRare->Text1)
                                                       : WideStringView();
  }
  void SetText1(WideStringView Text);

 private:
  // The construct's words (tokens, or nodes standing for words) in slots
  // 1..8, in the order the rule placed them, read by position (GetSlotsText,
  // IterateSlots, StartToken); nil where the construct has no such word.
  // Many nodes of this class (the query clauses) have none, so the slots up
  // to the last one set are held apart: in the node's arena, or on the heap
  // for a node of its own. The first word holds their count.
  union TSlotWord {
    uintptr_t Count;
    TLzVisitedAbs* Item;
  };
  static constexpr int32_t kSlotCount = 8;
  // Room for slots 1..Count, the ones set so far kept.
  void GrowSlots(int32_t Count);

  struct TRareParts {
    int32_t IntValue2 = kNoValue;
    int32_t IntValue3 = kNoValue;
    int32_t IntValue4 = kNoValue;
    TLz_Node* Node3 = nullptr;
    TLz_Node* Node4 = nullptr;
    TLz_Node* Node6 = nullptr;
    // Owned: its node then runs its destructor.
    WideString* Text1 = nullptr;
  };
  // Made on first call: in the node's arena when it has one.
  TRareParts& Rare();

  TSlotWord* FSlots = nullptr;
  TRareParts* FRare = nullptr;
};

}  // namespace lz
