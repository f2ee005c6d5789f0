// The visitors over a bare subtree, which the node base itself runs: the
// text regenerator, the first/last token finder and the parse-tree XML
// writer. A visitor is created, given its inputs, run (Run answers 0), read
// and destroyed; missing inputs make Run do nothing.
#pragma once

#include <vector>

#include "base/lzbasevisitor.h"
#include "nodes/u_nodes.h"

namespace lz {

class TLzLayoutContexts;

// Rebuilds the plain text of a subtree from its tokens. A node with a
// replacement text, and a node that writes its own text, suppress the tokens
// below them and write their text when they are left.
class TLzAsTextVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzAsTextVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  bool Accepts() override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  bool Emitting = true;
  TLz_Node* Root = nullptr;
  WideString Text;

 private:
  TLz_Node* Top() const { return FStack.empty() ? nullptr : FStack.back(); }
  std::vector<TLz_Node*> FStack;
};

// Finds the first token (mode 1) or the last solid token (mode 2) below a node.
class TLzGetTokenVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzGetTokenVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }
  TLzGetTokenVisitor() { VisitsTokensOnly = true; }

  int32_t Run();
  bool Accepts() override;
  void Visit(TLzVisitedAbs* Obj) override;

  TLz_Node* Node = nullptr;
  int32_t Mode = 1;
  TSourceToken* Token = nullptr;
};

// Fills the first and last token of every node below a root, as
// TLzGetTokenVisitor would find them node by node, in one walk: asking each
// node of a deep tree for its own would walk the tree once per level.
class TLzTokenBoundsVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzTokenBoundsVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }
  TLzTokenBoundsVisitor() { VisitsTokensOnly = true; }

  int32_t Run();
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;
  void VisitLeaf(TLzVisitedAbs* Obj, TLzVisitedAbs* const* Tokens, int32_t Count) override;
  void VisitWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Part) override;
  void VisitWrapperOfWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Inner,
                             TLzVisitedAbs* Part) override;
  void VisitWrapperPair(TLzVisitedAbs* Obj, TLzVisitedAbs* Left, TLzVisitedAbs* LeftPart,
                        TLzVisitedAbs* Token, TLzVisitedAbs* Right,
                        TLzVisitedAbs* RightPart) override;

  TLz_Node* Root = nullptr;

 private:
  struct TOpen {
    TLzVisitedAbs* Object;
    TLz_Node* Node;           // nil for objects that are not nodes
    TSourceToken* First;      // the first token below it so far
    TSourceToken* LastSolid;  // the last solid token below it so far
  };
  // PreVisit's path for a token, a full stack, or an object that may take
  // over the bounds of the one left before it.
  void PreVisitOther(TLzVisitedAbs* Obj);
  // Enters an object.
  void Open(TLzVisitedAbs* Obj);
  // Visit's record of a token that has an owner.
  void Record(TSourceToken* Token);
  // Hands First to every object entered since the last token as its first.
  void StartOpen(TSourceToken* First);
  // Leaves the object entered last, keeping its bounds.
  void CloseLast();
  // Leaves Obj, entered before the last one, and every one entered after it.
  void CloseUpTo(TLzVisitedAbs* Obj);
  // The record in the layout contexts of the bounds of an object left.
  void KeepBounds(const TOpen& Closed);
  // KeepBounds of a node that is no statement, and with NoteClosed.
  void KeepPartBounds(const TOpen& Closed);
  void KeepPart(const TOpen& Closed);
  // What both keep of a node that answers every search.
  void KeepSearchedBounds(const TOpen& Closed);
  // KeepBounds of a statement.
  void KeepStatementBounds(const TOpen& Closed);
  // What the leaf steps note of the object left besides its bounds.
  void NoteClosed(const TOpen& Closed);
  // Whether Node takes over the bounds of the object left before it.
  bool TakesLastClosed(TLz_Node* Node) const;
  // The bounds of Leaf from its Count words, as its walk finds them.
  TOpen LeafBounds(TLz_Node* Leaf, TLzVisitedAbs* const* Words, int32_t Count);
  // What PreVisit, the walk of Leaf's Count words and PostVisit would
  // record, without entering Leaf; Wrapper, and Outer around it, when not
  // nil, are entered before Leaf and left after it, so that their bounds
  // are Leaf's.
  void KeepLeaf(TLz_Node* Leaf, TLzVisitedAbs* const* Words, int32_t Count, TLz_Node* Wrapper,
                TLz_Node* Outer);
  // Whether Wrapper and Leaf, a name or a constant, are kept in one step
  // (KeepLeaf), with Outer when not nil.
  bool KeepWrappedLeaf(TLz_Node* Wrapper, TLzVisitedAbs* Leaf, TLz_Node* Outer);
  // VisitWrapperPair's general step, for a pair its common step does not
  // take: after an object a part may take the bounds of, with the contexts
  // closed, with other operands or words, or nodes outside the table by
  // address.
  [[gnu::noinline]] void VisitWrapperPairOther(TLzVisitedAbs* Obj, TLzVisitedAbs* Left,
                                               TLzVisitedAbs* LeftPart, TLzVisitedAbs* Token,
                                               TLzVisitedAbs* Right, TLzVisitedAbs* RightPart);
  // A stack whose push, made for nearly every node, neither grows it nor
  // calls: a call on any path made PreVisit save the registers it uses.
  // Kept by pointers over a record that stands below the first one, so
  // that the top, read for nearly every token and node, is one load and
  // is there even when nothing was entered (what is written to it then
  // is never read).
  class TOpenStack {
   public:
    bool empty() const { return FTop == FBase; }
    size_t size() const { return static_cast<size_t>(FTop - FBase); }
    bool full() const { return FTop == FLast; }
    TOpen& back() { return *FTop; }
    TOpen& operator[](size_t Index) { return FBase[Index + 1]; }
    // Only when not full.
    void push_back(const TOpen& Open) { *++FTop = Open; }
    void pop_back() { --FTop; }
    void clear() {
      if (FBase == nullptr) Grow();
      FTop = FBase;
      Unstarted = FBase + 1;
    }
    void Grow();
    // The first object entered that has seen no token yet: those from it
    // up to the top, so that a token is handed to each object once.
    TOpen* Unstarted = nullptr;

   private:
    std::vector<TOpen> FItems;
    TOpen* FBase = nullptr;
    TOpen* FTop = nullptr;
    TOpen* FLast = nullptr;
  };
  // Objects entered and not yet left.
  TOpenStack FOpen;
  // The object left last, while no token followed it: a part walked ahead
  // of the object entered next. Only a PostVisit notes one; what a leaf
  // step leaves is never such a part (NoteClosed).
  TOpen FLastClosed{};
  // The layout contexts that keep the bounds while the edit log is open;
  // nil while it is closed, when the nodes' format parts keep them.
  TLzLayoutContexts* FContexts = nullptr;
};

// An XML dump of a parse tree: an element per object named after its class
// and depth, the escaped token texts inside.
class TLzParseTree2XMLVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzParseTree2XMLVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  TLz_Node* Root = nullptr;
  WideString Xml;

 private:
  // The object below the root whose own XML was written: its parts are in
  // that XML already and are not walked again.
  TLzVisitedAbs* FOwnXmlObject = nullptr;
};

}  // namespace lz
