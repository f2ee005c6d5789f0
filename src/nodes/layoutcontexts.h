// The table of layout contexts a statement's layout keeps by node while the
// edit log is open (TLzLayoutContext): kept by the node base, and read by the
// layout driver for every node it lays out, which asks inline.
#pragma once

#include "nodes/generationtable.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"

namespace lz {

// The layout contexts of the nodes laid out while the edit log is open, by
// node, emptied when the log opens or closes, as the other records of a
// layout are.
class TLzLayoutContexts {
 public:
  TLzLayoutContext& Make(const TLz_Node* Node) {
    // Making may move every entry: the one made is the only one known.
    TLzLayoutContext& c = FTable.Make(Node);
    FLastNode = Node;
    FLast = &c;
    return c;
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
  // each, whose entries are made in one batch. The walk keeps bounds alone,
  // nearly always in entries it makes: a new one is written whole, once.
  template <size_t N>
  [[gnu::always_inline]] void KeepBounds(const TLz_Node* const (&Nodes)[N],
                                         TSourceToken* const (&First)[N],
                                         TSourceToken* const (&Last)[N]) {
    {
      decltype(FTable)::TBatch batch(FTable, N);
#pragma GCC unroll 8
      for (size_t k = 0; k < N; ++k) {
        TSourceToken* const first = First[k];
        TSourceToken* const last = Last[k];
        TLzLayoutContext made;
        made.StartToken = first;
        made.EndToken = last;
        batch.Keep(Nodes[k], made, [first, last](TLzLayoutContext& c) {
          c.StartToken = first;
          c.EndToken = last;
        });
      }
    }
    // The entries may have moved: none is remembered as the last found.
    FLastNode = nullptr;
    FLast = nullptr;
  }
  // A node's steps ask for their own node's entry several times in a row
  // (its bounds, its parent, its flags): the last entry found is kept.
  TLzLayoutContext* Find(const TLz_Node* Node) {
    if (Node == FLastNode) return FLast;
    TLzLayoutContext* c = FTable.Find(Node);
    if (c != nullptr) {
      FLastNode = Node;
      FLast = c;
    }
    return c;
  }
  // A large statement's table is not kept for the small ones after it.
  void Reset() {
    FTable.Reset(65536);
    FLastNode = nullptr;
    FLast = nullptr;
    FLevelNode = nullptr;
  }

 private:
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
