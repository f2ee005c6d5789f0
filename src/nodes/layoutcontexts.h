// The table of layout contexts a statement's layout keeps by node while the
// edit log is open (TLzLayoutContext): kept by the node base, and read by the
// layout driver for every node it lays out, which asks inline.
#pragma once

#include "nodes/generationtable.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lz {

// The layout contexts of the nodes laid out while the edit log is open, by
// node, emptied when the log opens or closes, as the other records of a
// layout are.
class TLzLayoutContexts {
 public:
  // Keeps the entries of the nodes that lie among Arena's blocks by address
  // from now on, in a table without keys or probes: a statement's layout
  // finds nearly every entry it keeps several times, and most of its nodes
  // were made in its arena. Only right after Reset, before any entry is
  // made; the table is the statement's until the next Reset.
  // Root, the statement laid out, made apart from its arena, takes a slot
  // of that table too.
  void Cover(const TLzNodeArena& Arena, const TLz_Node* Root);

  TLzLayoutContext& Make(const TLz_Node* Node) {
    if (uintptr_t at; Covers(Node, at)) [[likely]] {
      TLzLayoutContext& d = SlotAt(at);
      if (d.Stamp != FStamp) {
        d = TLzLayoutContext{};
        d.Stamp = FStamp;
      }
      return d;
    }
    return MakeOutside(Node);
  }
  // Make for the layout's entry of a node entered, whose depth and flags
  // are written next: a level read from it is void. The bounds walk, which
  // makes an entry for every node and writes only bounds, keeps no check.
  TLzLayoutContext& MakeLevel(const TLz_Node* Node) {
    if (Node == FLevelNode) FLevelNode = nullptr;
    return Make(Node);
  }
  // The depth and flags of Parent's entry, false when it has none. A node's
  // children are entered one after the other, each making entries of its own
  // in between, and each searched the table again for its parent's: the
  // level read last is kept by value, as entries move when the table grows.
  [[gnu::always_inline]] bool ReadLevel(const TLz_Node* Parent, int32_t& Depth,
                                        TLzLayoutFlags& Flags) {
    if (Parent != FLevelNode) {
      const TLzLayoutContext* c = Find(Parent);
      if (c == nullptr) return false;
      FLevelNode = Parent;
      FLevelDepth = c->Depth;
      FLevelFlags = c->Flags;
    }
    Depth = FLevelDepth;
    Flags = FLevelFlags;
    return true;
  }
  // Keeps the first and last tokens of N nodes, as KeepTokenBounds does for
  // each. The walk keeps bounds alone, nearly always in entries it makes: a
  // new one is written whole, once.
  template <size_t N>
  [[gnu::always_inline]] void KeepBounds(const TLz_Node* const (&Nodes)[N],
                                         TSourceToken* const (&First)[N],
                                         TSourceToken* const (&Last)[N]) {
    if (KeepCoveredBounds(Nodes, First, Last)) [[likely]] {
      return;
    }
    // Handed on by value, built only on this path: arrays passed by
    // reference were written out on the common path too.
    std::array<const TLz_Node*, N> nodes;
    std::array<TSourceToken*, N> first;
    std::array<TSourceToken*, N> last;
    for (size_t k = 0; k < N; ++k) {
      nodes[k] = Nodes[k];
      first[k] = First[k];
      last[k] = Last[k];
    }
    KeepBoundsInTable(nodes, first, last);
  }
  // KeepBounds of N nodes that all lie in the table by address; false, with
  // nothing kept, when one does not. For a caller that has a way of its own
  // for those, and so writes out no arrays for the table's way.
  template <size_t N>
  [[gnu::always_inline]] bool KeepCoveredBounds(const TLz_Node* const (&Nodes)[N],
                                                TSourceToken* const (&First)[N],
                                                TSourceToken* const (&Last)[N]) {
    uintptr_t at[N];
    bool direct = true;
#pragma GCC unroll 8
    for (size_t k = 0; k < N; ++k) direct = Covers(Nodes[k], at[k]) && direct;
    if (!direct) [[unlikely]] {
      return false;
    }
#pragma GCC unroll 8
    for (size_t k = 0; k < N; ++k) {
      TLzLayoutContext& c = SlotAt(at[k]);
      if (c.Stamp != FStamp) [[likely]] {
        TLzLayoutContext made;
        made.Stamp = FStamp;
        made.StartToken = First[k];
        made.EndToken = Last[k];
        c = made;
      } else {
        c.StartToken = First[k];
        c.EndToken = Last[k];
      }
    }
    return true;
  }
  // A node's steps ask for their own node's entry several times in a row
  // (its bounds, its parent, its flags): the last entry found in the table
  // by hash is kept.
  TLzLayoutContext* Find(const TLz_Node* Node) {
    if (uintptr_t at; Covers(Node, at)) [[likely]] {
      TLzLayoutContext& d = SlotAt(at);
      return d.Stamp == FStamp ? &d : nullptr;
    }
    // The statement laid out, made apart from its arena, is asked for
    // several times too: inline as well, without the call to the hash.
    if (Node == FRoot && Node != nullptr) return FRootSlot->Stamp == FStamp ? FRootSlot : nullptr;
    return FindOutside(Node);
  }
  // A large statement's table is not kept for the small ones after it.
  void Reset() {
    FTable.Reset(kKeptTableSlots);
    FLastNode = nullptr;
    FLast = nullptr;
    FLevelNode = nullptr;
    if (FSpan != 0) ResetDirect();
  }
  // Whether a large statement grew the tables past what Reset keeps: those
  // are let go of as soon as its layout ends, where the small ones wait for
  // the next layout to empty them as it begins.
  bool Large() const {
    return FTable.Capacity() > kKeptTableSlots || FDirectSlots.size() > kKeptDirectSlots;
  }

 private:
  // The entries at addresses between FLow and FLow + FSpan, one for each
  // kDirectStep bytes: no node is that small, so that no two share one.
  static constexpr unsigned kDirectShift = 5;
  static constexpr size_t kDirectStep = size_t{1} << kDirectShift;
  static_assert(sizeof(TLz_Node) >= kDirectStep);
  static constexpr size_t kKeptTableSlots = 65536;
  static constexpr size_t kKeptDirectSlots = 4096;
  // Whether Node lies in the table by address, at Offset from its start.
  [[gnu::always_inline]] bool Covers(const TLz_Node* Node, uintptr_t& Offset) const {
    Offset = reinterpret_cast<uintptr_t>(Node) - FLow;
    return Offset < FSpan;
  }
  // The entry, made or not, of the node at Offset in the table.
  [[gnu::always_inline]] TLzLayoutContext& SlotAt(uintptr_t Offset) const {
    return FDirect[Offset >> kDirectShift];
  }
  void ResetDirect();
  // Make and Find of a node outside the table by address. Apart from the
  // paths every node takes, which then save no registers for them.
  [[gnu::noinline]] TLzLayoutContext& MakeOutside(const TLz_Node* Node) {
    if (Node == FRoot && Node != nullptr) {
      if (FRootSlot->Stamp != FStamp) {
        *FRootSlot = TLzLayoutContext{};
        FRootSlot->Stamp = FStamp;
      }
      return *FRootSlot;
    }
    // Making may move every entry: the one made is the only one known.
    TLzLayoutContext& c = FTable.Make(Node);
    FLastNode = Node;
    FLast = &c;
    return c;
  }
  [[gnu::noinline]] TLzLayoutContext* FindOutside(const TLz_Node* Node) {
    if (Node == FRoot && Node != nullptr) return FRootSlot->Stamp == FStamp ? FRootSlot : nullptr;
    if (Node == FLastNode) return FLast;
    TLzLayoutContext* c = FTable.Find(Node);
    if (c != nullptr) {
      FLastNode = Node;
      FLast = c;
    }
    return c;
  }
  // KeepBounds of N nodes of which some lie outside the table by address.
  template <size_t N>
  [[gnu::noinline]] void KeepBoundsInTable(std::array<const TLz_Node*, N> Nodes,
                                           std::array<TSourceToken*, N> First,
                                           std::array<TSourceToken*, N> Last) {
    for (size_t k = 0; k < N; ++k) {
      TLzLayoutContext& c = Make(Nodes[k]);
      c.StartToken = First[k];
      c.EndToken = Last[k];
    }
    // The entries may have moved: none is remembered as the last found.
    FLastNode = nullptr;
    FLast = nullptr;
  }

  TLzLayoutContext* FDirect = nullptr;
  uintptr_t FLow = 0;
  size_t FSpan = 0;  // 0 while no arena is covered
  // The covered statement's own node and its slot, past the others.
  const TLz_Node* FRoot = nullptr;
  TLzLayoutContext* FRootSlot = nullptr;
  // The stamp of the entries made since the last Reset; 0 is that of
  // entries never made.
  uint32_t FStamp = 1;
  std::vector<TLzLayoutContext> FDirectSlots;
  // The nodes outside the table by address.
  TLzGenerationTable<TLz_Node, TLzLayoutContext, 4> FTable;
  const TLz_Node* FLastNode = nullptr;
  TLzLayoutContext* FLast = nullptr;
  // ReadLevel's last answer, for FLevelNode.
  const TLz_Node* FLevelNode = nullptr;
  int32_t FLevelDepth = 0;
  TLzLayoutFlags FLevelFlags;
};

// The thread's table, set when the log first opens: the lookups, several for
// every node laid out, read one plain thread-local pointer.
inline thread_local constinit TLzLayoutContexts* TheLayoutContexts = nullptr;

// Node's entry, made empty when there is none; only while the log is open.
[[gnu::always_inline]] inline TLzLayoutContext& MakeLayoutContext(const TLz_Node* Node) {
  LZ_ASSERT(TheLayoutEditLogOpen && TheLayoutContexts != nullptr,
            "layout contexts are kept only while the edit log is open");
  return TheLayoutContexts->Make(Node);
}

// Node's entry; nil when there is none or the log is closed.
[[gnu::always_inline]] inline TLzLayoutContext* FindLayoutContext(const TLz_Node* Node) {
  return TheLayoutEditLogOpen ? TheLayoutContexts->Find(Node) : nullptr;
}

// The flags Node was laid out under (TLz_Node::HasLayoutFlag), nil for a
// node not laid out. Inline for the list options, which every list asks for
// before each of its steps and which test several flags of one node: each
// test through HasLayoutFlag searched the node's entry again.
[[gnu::always_inline]] inline const TLzLayoutFlags* LayoutFlagsOf(const TLz_Node* Node) {
  if (TheLayoutEditLogOpen) {
    const TLzLayoutContext* c = TheLayoutContexts->Find(Node);
    return c != nullptr ? &c->Flags : nullptr;
  }
  const TLzNodeFormat* format = Node->FormatIfMade();
  return format != nullptr ? &format->LayoutFlags : nullptr;
}

// Keeps Node's first and last token as StartToken and EndToken will answer
// them: in the node's layout context in Contexts, the thread's table while
// the log is open, else (nil) in its format part. Inline for the bounds
// walk, which keeps those of every node of a tree and reads the table once.
[[gnu::always_inline]] inline void KeepTokenBounds(TLzLayoutContexts* Contexts, TLz_Node* Node,
                                                   TSourceToken* First, TSourceToken* Last) {
  if (Contexts != nullptr) {
    Contexts->KeepBounds({Node}, {First}, {Last});
    return;
  }
  TLzNodeFormat& format = Node->Format();
  format.CachedStartToken = First;
  format.CachedEndToken = Last;
}

}  // namespace lz
