#include "nodes/nodevisitors.h"
#include "nodes/layoutcontexts.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace lz {

namespace {

WideString ElementName(const TLzVisitedAbs* obj, int32_t depth) {
  const std::string_view cls = obj->ClassName();
  return WideString(cls.begin(), cls.end()) + u"_" + Utf8ToWide(std::to_string(depth));
}
}  // namespace

// ---- TLzAsTextVisitor ------------------------------------------------------------------

int32_t TLzAsTextVisitor::Run() {
  if (Root == nullptr) return 0;
  Text.clear();
  Root->Iterate(this);
  return 0;
}

bool TLzAsTextVisitor::Accepts() { return Emitting && AsToken(Current) != nullptr; }

void TLzAsTextVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* node = AsNode(Obj);
  if (node == nullptr) return;
  bool emit = Top() ? Top()->EmitTokens() : true;
  if (!node->GetReplacementText().empty() || node->WritesOwnText()) emit = false;
  node->SetEmitTokens(emit);
  Emitting = emit;
  FStack.push_back(node);
}

void TLzAsTextVisitor::Visit(TLzVisitedAbs* Obj) {
  Current = Obj;
  if (Accepts() && Top() != nullptr) {
    Top()->AppendTokenText(static_cast<TSourceToken*>(Obj), Text);
  }
}

void TLzAsTextVisitor::PostVisit(TLzVisitedAbs* Obj) {
  auto* node = AsNode(Obj);
  if (node == nullptr || FStack.empty()) return;
  FStack.pop_back();
  Emitting = Top() ? Top()->EmitTokens() : true;
  if (!Emitting) return;
  // Only the outermost of nested suppressed regions writes its text.
  if (node->WritesOwnText()) {
    Text += u" " + node->GetAsText() + u" ";
  } else if (!node->GetReplacementText().empty()) {
    if (!Text.empty()) Text += u" ";
    Text += node->GetReplacementText();
  }
}

// ---- TLzGetTokenVisitor ----------------------------------------------------------------

int32_t TLzGetTokenVisitor::Run() {
  Token = nullptr;
  if (Node == nullptr) return 0;
  if (Node->HasSearchableTokens()) Node->Iterate(this);
  return 0;
}

bool TLzGetTokenVisitor::Accepts() { return AsToken(Current) != nullptr; }

void TLzGetTokenVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = AsToken(Obj);
  if (token == nullptr || token->OwnerList == nullptr) return;
  if (Token == nullptr) {
    Token = token;
    if (Mode == 1) Continue = false;
  } else if (Mode == 2 && token->IsSolid()) {
    Token = token;
  }
}

// ---- TLzTokenBoundsVisitor ------------------------------------------------------------

[[gnu::noinline]] void TLzTokenBoundsVisitor::TOpenStack::Grow() {
  // A walker serves the statements of a run, whose trees nest this deep or
  // little more: room for them at once rather than by doubling from one.
  constexpr size_t kFirstDepth = 32;
  const size_t depth = size();
  const size_t unstarted = FBase != nullptr ? static_cast<size_t>(Unstarted - FBase) : 1;
  FItems.resize(std::max(kFirstDepth + 1, 2 * FItems.size()));
  FBase = FItems.data();
  FTop = FBase + depth;
  FLast = FBase + (FItems.size() - 1);
  Unstarted = FBase + unstarted;
}

int32_t TLzTokenBoundsVisitor::Run() {
  // The walk neither opens nor closes the edit log: where the bounds go is
  // read once, not for every node.
  FContexts = TheLayoutEditLogOpen ? TheLayoutContexts : nullptr;
  FOpen.clear();
  FLastClosed = {};
  if (Root != nullptr && Root->HasSearchableTokens()) Root->Iterate(this);
  return 0;
}

// Made inline in PostVisit and the leaf steps: one of them runs for every node.
[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::KeepSearchedBounds(const TOpen& Closed) {
  if (Closed.First != nullptr) {
    KeepTokenBounds(FContexts, Closed.Node, Closed.First,
                    Closed.LastSolid != nullptr ? Closed.LastSolid : Closed.First);
  }
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::KeepBounds(const TOpen& Closed) {
  if (Closed.Node == nullptr) return;
  if (Closed.Node->ObjectShape() == TLzVisitedAbs::TObjectShape::Statement) [[unlikely]] {
    KeepStatementBounds(Closed);
    return;
  }
  KeepSearchedBounds(Closed);
}

// Apart from KeepBounds: a statement, one a tree or a few, asks a call, and
// lies outside its arena's table by address (the walk's root has a slot of
// its own), which the several nodes' step took the way round to.
[[gnu::noinline]] void TLzTokenBoundsVisitor::KeepStatementBounds(const TOpen& Closed) {
  // A node that answers no search keeps no bounds, as its own search gives
  // none; only a statement may answer none.
  if (!Closed.Node->HasSearchableTokens() || Closed.First == nullptr) return;
  TSourceToken* const last = Closed.LastSolid != nullptr ? Closed.LastSolid : Closed.First;
  if (FContexts == nullptr) {
    KeepTokenBounds(nullptr, Closed.Node, Closed.First, last);
    return;
  }
  TLzLayoutContext& c = FContexts->Make(Closed.Node);
  c.StartToken = Closed.First;
  c.EndToken = last;
}

// KeepBounds of a node that is no statement, and so answers every search:
// its shape is not read. The leaf steps keep only such nodes (names,
// constants, aliases, and the expressions, tables and fields that wrap them).
[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::KeepPartBounds(const TOpen& Closed) {
  assert(Closed.Node != nullptr &&
         Closed.Node->ObjectShape() != TLzVisitedAbs::TObjectShape::Statement);
  KeepSearchedBounds(Closed);
}

// The object a leaf step left (a name, a constant, an alias, or a wrapper,
// field or pair of them) is the last closed, and its last solid token is
// the last of the object it stood in so far. No object takes over the
// bounds of such an object (only a statement takes those of its WITH
// clause), so it is noted as none: the next PreVisit then takes its common
// path, and the step writes one field where the record took four.
[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::NoteClosed(const TOpen& Closed) {
  FLastClosed.Object = nullptr;
  if (Closed.LastSolid != nullptr) FOpen.back().LastSolid = Closed.LastSolid;
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::KeepPart(const TOpen& Closed) {
  KeepPartBounds(Closed);
  NoteClosed(Closed);
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::CloseLast() {
  // The record left becomes the last closed at once, and is kept from
  // there: a copy of it aside cost a store and a load of each field.
  FLastClosed = FOpen.back();
  FOpen.pop_back();
  KeepBounds(FLastClosed);
  if (FLastClosed.LastSolid != nullptr) {
    FOpen.back().LastSolid = FLastClosed.LastSolid;
  }
}

[[gnu::always_inline]] inline bool TLzTokenBoundsVisitor::TakesLastClosed(TLz_Node* Node) const {
  return FLastClosed.Object != nullptr && FLastClosed.Object == Node->WalkedAheadOfItself();
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::Open(TLzVisitedAbs* Obj) {
  auto* node = AsNode(Obj);
  TOpen open{Obj, node, nullptr, nullptr};
  if (node != nullptr && TakesLastClosed(node)) {
    open.First = FLastClosed.First;
    open.LastSolid = FLastClosed.LastSolid;
  }
  if (FOpen.full()) FOpen.Grow();
  FOpen.push_back(open);
}

void TLzTokenBoundsVisitor::PreVisit(TLzVisitedAbs* Obj) {
  // Nearly always a node, with room on the stack, after a token: it takes
  // over nothing, and is pushed without a call.
  auto* node = AsNode(Obj);
  if (node != nullptr && FLastClosed.Object == nullptr && !FOpen.full()) [[likely]] {
    FOpen.push_back({Obj, node, nullptr, nullptr});
    return;
  }
  PreVisitOther(Obj);
}

[[gnu::noinline]] void TLzTokenBoundsVisitor::PreVisitOther(TLzVisitedAbs* Obj) {
  if (AsToken(Obj) != nullptr) return;
  Open(Obj);
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::StartOpen(TSourceToken* First) {
  TOpen* const top = &FOpen.back();
  if (FOpen.Unstarted > top) return;
  for (TOpen* open = FOpen.Unstarted; open <= top; ++open) {
    if (open->First == nullptr) open->First = First;
  }
  FOpen.Unstarted = top + 1;
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::Record(TSourceToken* Token) {
  // Only the object is read before a later close writes the whole record.
  FLastClosed.Object = nullptr;
  StartOpen(Token);
  // The last solid token is handed up when an object is left.
  if (Token->IsSolid()) FOpen.back().LastSolid = Token;
}

void TLzTokenBoundsVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  auto* token = AsToken(Obj);
  if (token == nullptr || token->OwnerList == nullptr) return;
  Record(token);
}

void TLzTokenBoundsVisitor::PostVisit(TLzVisitedAbs* Obj) {
  // Nearly always the object left is the one entered last; a token is never
  // entered, and so never matches.
  if (!FOpen.empty() && FOpen.back().Object == Obj) [[likely]] {
    CloseLast();
    FOpen.Unstarted = std::min(FOpen.Unstarted, &FOpen.back() + 1);
  } else {
    CloseUpTo(Obj);
  }
}

// Apart from PostVisit's common path, which it made save the registers it
// uses.
[[gnu::noinline]] void TLzTokenBoundsVisitor::CloseUpTo(TLzVisitedAbs* Obj) {
  if (AsToken(Obj) != nullptr) return;
  // An object whose walk failed gets no PostVisit: it is closed with the
  // first enclosing one that does.
  size_t at = FOpen.size();
  while (at > 0 && FOpen[at - 1].Object != Obj) --at;
  if (at == 0) return;
  while (FOpen.size() >= at) CloseLast();
  FOpen.Unstarted = std::min(FOpen.Unstarted, &FOpen.back() + 1);
}

// Whether the leaf steps keep an entry for Leaf, a name or a constant under
// a wrapper (whose bounds are the leaf's): the layout lays out the wrapper
// of a constant and never the constant alone, so its entry would go unread.
// A bound asked for anyway is searched, with the same answer.
[[gnu::always_inline]] inline bool IsKeptLeaf(const TLz_Node* Leaf) {
  return Leaf->NodeKind != nkConst;
}

[[gnu::always_inline]] inline TLzTokenBoundsVisitor::TOpen TLzTokenBoundsVisitor::LeafBounds(
    TLz_Node* Leaf, TLzVisitedAbs* const* Words, int32_t Count) {
  TOpen leaf{Leaf, Leaf, nullptr, nullptr};
  // Nearly every leaf is one word of the script: its bounds without the
  // loop's set-up.
  if (Count == 1) [[likely]] {
    if (auto* token = AsToken(Words[0])) {
      Current = token;
      if (token->OwnerList != nullptr) {
        leaf.First = token;
        if (token->IsSolid()) leaf.LastSolid = token;
      }
    }
    return leaf;
  }
  for (int32_t i = 0; i < Count; ++i) {
    auto* token = AsToken(Words[i]);
    if (token == nullptr) continue;
    Current = token;
    if (token->OwnerList == nullptr) continue;
    if (leaf.First == nullptr) leaf.First = token;
    if (token->IsSolid()) leaf.LastSolid = token;
  }
  return leaf;
}

[[gnu::always_inline]] inline void TLzTokenBoundsVisitor::KeepLeaf(TLz_Node* Leaf,
                                                                   TLzVisitedAbs* const* Words,
                                                                   int32_t Count, TLz_Node* Wrapper,
                                                                   TLz_Node* Outer) {
  const TOpen leaf = LeafBounds(Leaf, Words, Count);
  if (leaf.First != nullptr) {
    StartOpen(leaf.First);
    // Nearly always: the nodes share the leaf's bounds, kept in one step.
    if (Wrapper != nullptr && FContexts != nullptr) [[likely]] {
      TSourceToken* const first = leaf.First;
      TSourceToken* const last = leaf.LastSolid != nullptr ? leaf.LastSolid : first;
      TLz_Node* const top = Outer != nullptr ? Outer : Wrapper;
      if (!IsKeptLeaf(Leaf)) {
        if (Outer == nullptr) {
          FContexts->KeepBounds({Wrapper}, {first}, {last});
        } else {
          FContexts->KeepBounds({Wrapper, Outer}, {first, first}, {last, last});
        }
      } else if (Outer != nullptr) [[likely]] {
        // A field of a name is laid out as the field and its name: the
        // expression between them is walked and never asked.
        FContexts->KeepBounds({Leaf, Outer}, {first, first}, {last, last});
      } else {
        FContexts->KeepBounds({Leaf, Wrapper}, {first, first}, {last, last});
      }
      NoteClosed({top, top, first, leaf.LastSolid});
      return;
    }
  }
  if (Wrapper == nullptr) {
    KeepPart(leaf);
    return;
  }
  KeepPartBounds(leaf);
  if (Outer == nullptr) {
    KeepPart({Wrapper, Wrapper, leaf.First, leaf.LastSolid});
    return;
  }
  KeepPartBounds({Wrapper, Wrapper, leaf.First, leaf.LastSolid});
  KeepPart({Outer, Outer, leaf.First, leaf.LastSolid});
}

void TLzTokenBoundsVisitor::VisitLeaf(TLzVisitedAbs* Obj, TLzVisitedAbs* const* Tokens,
                                      int32_t Count) {
  auto* node = AsNode(Obj);
  // Only a statement takes over the bounds of the object left before it,
  // and no statement takes a leaf step.
  if (node == nullptr) {
    TLzVisitorAbs::VisitLeaf(Obj, Tokens, Count);
    return;
  }
  KeepLeaf(node, Tokens, Count, nullptr, nullptr);
}

namespace {

constexpr int32_t kMostLeafWords = std::max(TLz_Attr::kMostLeafWords, TLz_Const::kMostLeafWords);

// The words of a name or a constant that its walk hands to VisitLeaf, as
// LeafWords gives them; -1 for any other part. Both classes are final, so
// their walk is theirs. Inline in each leaf step, with the words of both.
[[gnu::always_inline]] inline int32_t WrappedLeafWords(TLz_Node* Part, TLzVisitedAbs** Words) {
  if (auto* attr = NodeCast<TLz_Attr>(Part)) return attr->LeafWords(Words);
  if (auto* constant = NodeCast<TLz_Const>(Part)) return constant->LeafWords(Words);
  return -1;
}

}  // namespace

[[gnu::always_inline]] inline bool TLzTokenBoundsVisitor::KeepWrappedLeaf(TLz_Node* Wrapper,
                                                                          TLzVisitedAbs* Leaf,
                                                                          TLz_Node* Outer) {
  // The part's own walk would only hand its words to VisitLeaf.
  TLzVisitedAbs* words[kMostLeafWords];
  auto* part = AsNode(Leaf);
  if (part == nullptr) return false;
  const int32_t count = WrappedLeafWords(part, words);
  if (count < 0) return false;
  KeepLeaf(part, words, count, Wrapper, Outer);
  return true;
}

void TLzTokenBoundsVisitor::VisitWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Part) {
  auto* node = AsNode(Obj);
  if (node != nullptr && KeepWrappedLeaf(node, Part, nullptr)) return;
  TLzTokenBoundsVisitor::PreVisit(Obj);
  Part->Iterate(this);
  TLzTokenBoundsVisitor::PostVisit(Obj);
}

void TLzTokenBoundsVisitor::VisitWrapperOfWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Inner,
                                                  TLzVisitedAbs* Part) {
  auto* node = AsNode(Obj);
  auto* inner = AsNode(Inner);
  if (node != nullptr && inner != nullptr && KeepWrappedLeaf(inner, Part, node)) {
    return;
  }
  TLzTokenBoundsVisitor::PreVisit(Obj);
  Inner->Iterate(this);
  TLzTokenBoundsVisitor::PostVisit(Obj);
}

namespace {

// Word as a token of the script, nil for anything else.
[[gnu::always_inline]] inline TSourceToken* ScriptWord(TLzVisitedAbs* Word) {
  auto* token = AsToken(Word);
  return token != nullptr && token->OwnerList != nullptr ? token : nullptr;
}

// What LeafBounds finds of a leaf's words, and the last of them that is a
// token (the walk's current object after them).
struct TLeafWordBounds {
  TSourceToken* First = nullptr;
  TSourceToken* LastSolid = nullptr;
  TSourceToken* LastWord = nullptr;
};

// The bounds of a name or a constant from its words, as LeafBounds finds
// them; false for any other part, and for a leaf with no word of the
// script. A constant's word is read in place, as LeafWords would read it,
// so that nothing it is handed goes through memory.
[[gnu::always_inline]] inline bool ScriptLeafBounds(TLz_Node* Part, TLeafWordBounds& Bounds) {
  TLzVisitedAbs* words[kMostLeafWords];
  TLzVisitedAbs* word;
  if (auto* attr = NodeCast<TLz_Attr>(Part)) {
    const int32_t count = attr->LeafWords(words);
    if (count != 1) [[unlikely]] {
      if (count < 0) return false;
      for (int32_t i = 0; i < count; ++i) {
        auto* token = AsToken(words[i]);
        if (token == nullptr) continue;
        Bounds.LastWord = token;
        if (token->OwnerList == nullptr) continue;
        if (Bounds.First == nullptr) Bounds.First = token;
        if (token->IsSolid()) Bounds.LastSolid = token;
      }
      return Bounds.First != nullptr;
    }
    word = words[0];
  } else if (auto* constant = NodeCast<TLz_Const>(Part)) {
    if (TLz_Const::ShapeOf(constant->ConstKind) != TLz_Const::TShape::OneToken &&
        constant->ConstKind != TLz_Const::kFirstWordStandsKind) {
      return false;
    }
    // LeafWords' word of such a constant.
    if (const TLzKeywordView keywords = constant->KeywordTokens();
        keywords != nullptr && keywords->Count() > 0) {
      word = keywords->First();
    } else {
      word = constant->ValueToken;
    }
  } else {
    return false;
  }
  TSourceToken* const token = ScriptWord(word);
  if (token == nullptr) return false;
  Bounds.First = token;
  Bounds.LastWord = token;
  if (token->IsSolid()) Bounds.LastSolid = token;
  return true;
}

}  // namespace

// Flattened: the constant's keywords were read through a call otherwise,
// whose spills cost more than the read.
[[gnu::flatten]] void TLzTokenBoundsVisitor::VisitWrapperPair(
    TLzVisitedAbs* Obj, TLzVisitedAbs* Left, TLzVisitedAbs* LeftPart, TLzVisitedAbs* Token,
    TLzVisitedAbs* Right, TLzVisitedAbs* RightPart) {
  // Nearly always names and constants after a token, around an operator of
  // the script, all in the statement's arena: the five are kept in one step
  // from the leaves' bounds, without the general step's word arrays, its
  // records of the leaves and the arrays it hands on for the table by hash.
  // Each object is tested once: AsNode's answers were tested for nil again.
  const auto isNode = [](TLzVisitedAbs* Object) { return Object != nullptr && Object->IsNode(); };
  TSourceToken* const token = ScriptWord(Token);
  TLeafWordBounds leftBounds;
  TLeafWordBounds rightBounds;
  if (FLastClosed.Object != nullptr || FContexts == nullptr || token == nullptr || !isNode(Obj) ||
      !isNode(Left) || !isNode(Right) || !isNode(LeftPart) || !isNode(RightPart) ||
      !ScriptLeafBounds(static_cast<TLz_Node*>(LeftPart), leftBounds) ||
      !ScriptLeafBounds(static_cast<TLz_Node*>(RightPart), rightBounds)) [[unlikely]] {
    VisitWrapperPairOther(Obj, Left, LeftPart, Token, Right, RightPart);
    return;
  }
  auto* const node = static_cast<TLz_Node*>(Obj);
  auto* const left = static_cast<TLz_Node*>(Left);
  auto* const right = static_cast<TLz_Node*>(Right);
  auto* const leftLeaf = static_cast<TLz_Node*>(LeftPart);
  auto* const rightLeaf = static_cast<TLz_Node*>(RightPart);
  TSourceToken* const first = leftBounds.First;
  TSourceToken* lastSolid = rightBounds.LastSolid;
  if (lastSolid == nullptr) lastSolid = token->IsSolid() ? token : leftBounds.LastSolid;
  TSourceToken* const last = lastSolid != nullptr ? lastSolid : first;
  TSourceToken* const leftLast = leftBounds.LastSolid != nullptr ? leftBounds.LastSolid : first;
  TSourceToken* const rightFirst = rightBounds.First;
  TSourceToken* const rightLast =
      rightBounds.LastSolid != nullptr ? rightBounds.LastSolid : rightFirst;
  // A constant keeps no entry (IsKeptLeaf); a name on the left of a
  // constant is the commonest pair. When a node lies outside the table by
  // address (nearly never) nothing is kept here, and the general step
  // keeps all.
  const bool keepLeft = IsKeptLeaf(leftLeaf);
  const bool keepRight = IsKeptLeaf(rightLeaf);
  bool kept;
  if (keepLeft && !keepRight) [[likely]] {
    kept = FContexts->KeepCoveredBounds({leftLeaf, left, right, node},
                                        {first, first, rightFirst, first},
                                        {leftLast, leftLast, rightLast, last});
  } else if (keepLeft) {
    kept = FContexts->KeepCoveredBounds({leftLeaf, left, rightLeaf, right, node},
                                        {first, first, rightFirst, rightFirst, first},
                                        {leftLast, leftLast, rightLast, rightLast, last});
  } else if (keepRight) {
    kept = FContexts->KeepCoveredBounds({left, rightLeaf, right, node},
                                        {first, rightFirst, rightFirst, first},
                                        {leftLast, rightLast, rightLast, last});
  } else {
    kept = FContexts->KeepCoveredBounds({left, right, node}, {first, rightFirst, first},
                                        {leftLast, rightLast, last});
  }
  if (!kept) [[unlikely]] {
    VisitWrapperPairOther(Obj, Left, LeftPart, Token, Right, RightPart);
    return;
  }
  Current = rightBounds.LastWord;
  StartOpen(first);
  // The last closed is none already, as NoteClosed would note it.
  if (lastSolid != nullptr) FOpen.back().LastSolid = lastSolid;
}

[[gnu::noinline]] void TLzTokenBoundsVisitor::VisitWrapperPairOther(
    TLzVisitedAbs* Obj, TLzVisitedAbs* Left, TLzVisitedAbs* LeftPart, TLzVisitedAbs* Token,
    TLzVisitedAbs* Right, TLzVisitedAbs* RightPart) {
  // Nearly always after a token, and with an operator of the script: then
  // no part takes over the bounds of one left before it, and the five are
  // kept from the operands' words and the operator in one step.
  auto* node = AsNode(Obj);
  auto* left = AsNode(Left);
  auto* right = AsNode(Right);
  auto* leftLeaf = AsNode(LeftPart);
  auto* rightLeaf = AsNode(RightPart);
  auto* token = AsToken(Token);
  TLzVisitedAbs* leftWords[kMostLeafWords];
  TLzVisitedAbs* rightWords[kMostLeafWords];
  int32_t leftCount = -1;
  int32_t rightCount = -1;
  if (FLastClosed.Object == nullptr && node != nullptr && left != nullptr && right != nullptr &&
      leftLeaf != nullptr && rightLeaf != nullptr && token != nullptr &&
      token->OwnerList != nullptr) [[likely]] {
    leftCount = WrappedLeafWords(leftLeaf, leftWords);
    if (leftCount >= 0) rightCount = WrappedLeafWords(rightLeaf, rightWords);
  }
  if (rightCount >= 0) [[likely]] {
    const TOpen leftBounds = LeafBounds(leftLeaf, leftWords, leftCount);
    Current = token;
    const TOpen rightBounds = LeafBounds(rightLeaf, rightWords, rightCount);
    TSourceToken* first = leftBounds.First != nullptr ? leftBounds.First : token;
    TSourceToken* lastSolid = rightBounds.LastSolid;
    if (lastSolid == nullptr) lastSolid = token->IsSolid() ? token : leftBounds.LastSolid;
    StartOpen(first);
    if (FContexts != nullptr && leftBounds.First != nullptr && rightBounds.First != nullptr)
        [[likely]] {
      TSourceToken* const leftFirst = leftBounds.First;
      TSourceToken* const leftLast =
          leftBounds.LastSolid != nullptr ? leftBounds.LastSolid : leftFirst;
      TSourceToken* const rightFirst = rightBounds.First;
      TSourceToken* const rightLast =
          rightBounds.LastSolid != nullptr ? rightBounds.LastSolid : rightFirst;
      TSourceToken* const last = lastSolid != nullptr ? lastSolid : first;
      // A constant keeps no entry (IsKeptLeaf); a name on the left of a
      // constant is the commonest pair.
      const bool keepLeft = IsKeptLeaf(leftLeaf);
      const bool keepRight = IsKeptLeaf(rightLeaf);
      if (keepLeft && !keepRight) [[likely]] {
        FContexts->KeepBounds({leftLeaf, left, right, node},
                              {leftFirst, leftFirst, rightFirst, first},
                              {leftLast, leftLast, rightLast, last});
      } else if (keepLeft) {
        FContexts->KeepBounds({leftLeaf, left, rightLeaf, right, node},
                              {leftFirst, leftFirst, rightFirst, rightFirst, first},
                              {leftLast, leftLast, rightLast, rightLast, last});
      } else if (keepRight) {
        FContexts->KeepBounds({left, rightLeaf, right, node},
                              {leftFirst, rightFirst, rightFirst, first},
                              {leftLast, rightLast, rightLast, last});
      } else {
        FContexts->KeepBounds({left, right, node}, {leftFirst, rightFirst, first},
                              {leftLast, rightLast, last});
      }
      NoteClosed({Obj, node, first, lastSolid});
      return;
    }
    KeepPartBounds(leftBounds);
    KeepPartBounds({left, left, leftBounds.First, leftBounds.LastSolid});
    KeepPartBounds(rightBounds);
    KeepPartBounds({right, right, rightBounds.First, rightBounds.LastSolid});
    KeepPart({Obj, node, first, lastSolid});
    return;
  }
  // The walk of each part less its frame: this walk never stops early, and
  // reads no depth.
  TLzTokenBoundsVisitor::PreVisit(Obj);
  TLzTokenBoundsVisitor::VisitWrapper(Left, LeftPart);
  TLzTokenBoundsVisitor::Visit(Token);
  TLzTokenBoundsVisitor::VisitWrapper(Right, RightPart);
  TLzTokenBoundsVisitor::PostVisit(Obj);
}

// ---- TLzParseTree2XMLVisitor -----------------------------------------------------------

int32_t TLzParseTree2XMLVisitor::Run() {
  if (Root == nullptr) return 0;
  if (Root->HasOwnXml()) {
    Xml = Root->GetAsXml();
  } else {
    Root->Iterate(this);
  }
  return 0;
}

void TLzParseTree2XMLVisitor::PreVisit(TLzVisitedAbs* Obj) {
  auto* node = AsNode(Obj);
  if (node != nullptr && node->HasOwnXml()) {
    Xml += WideString(LineBreak) + node->GetAsXml();
    // Its children would repeat what its XML holds; they are passed over
    // until its PostVisit, which the walk still makes.
    FOwnXmlObject = Obj;
    Continue = false;
  } else {
    Xml += WideString(LineBreak) + u"<" + ElementName(Obj, Depth) + u">";
  }
}

void TLzParseTree2XMLVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (auto* token = AsToken(Obj)) Xml += u" " + token->GetXmlText();
}

void TLzParseTree2XMLVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (Obj == FOwnXmlObject) {
    FOwnXmlObject = nullptr;
    Continue = true;
    return;
  }
  auto* node = AsNode(Obj);
  if (node != nullptr && node->HasOwnXml()) return;
  Xml += WideString(LineBreak) + u"</" + ElementName(Obj, Depth) + u">";
}

}  // namespace lz
