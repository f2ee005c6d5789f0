#include "parse/lzcomponent.h"

#include <algorithm>
#include <string>

#include "platform/lzerrors.h"

namespace lz {

namespace {

// Destroying a child runs inside its owner's destructor, so an owner chain
// nests destructor calls. Beyond this nesting the children are handed to the
// outermost destructor instead, which frees them in the same order without
// growing the stack: a chain of any length can be freed.
constexpr int kMaxDestroyNesting = 256;
thread_local int gDestroyNesting = 0;
thread_local std::vector<TLzComponent*>* gDeferred = nullptr;

}  // namespace

TLzComponent::TLzComponent(TLzComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertChild(this);
}

TLzComponent::~TLzComponent() {
  MarkDestroying();

  std::vector<TLzComponent*> deferred;
  const bool outermost = gDeferred == nullptr;
  if (outermost) gDeferred = &deferred;
  ++gDestroyNesting;

  if (gDestroyNesting < kMaxDestroyNesting) {
    // Last added first; each child is detached before it is destroyed, so
    // its own destructor does not come back to this list.
    while (FChildren) {
      TLzComponent* child = FChildren->back();
      RemoveChild(child);
      delete child;
    }
  } else if (FChildren) {
    // The deferred list is worked from its end: pushing in the order of
    // addition keeps "last added first".
    std::unique_ptr<std::vector<TLzComponent*>> children = std::move(FChildren);
    for (TLzComponent* child : *children) {
      child->FOwner = nullptr;
      gDeferred->push_back(child);
    }
  }

  --gDestroyNesting;
  if (outermost) {
    while (!deferred.empty()) {
      TLzComponent* child = deferred.back();
      deferred.pop_back();
      delete child;
    }
    gDeferred = nullptr;
  }

  if (FOwner != nullptr) FOwner->RemoveChild(this);
}

TLzComponent* TLzComponent::Child(int Index) const {
  CheckListIndex(Index, ChildCount());
  return (*FChildren)[static_cast<size_t>(Index)];
}

void TLzComponent::InsertChild(TLzComponent* AChild) {
  if (!FChildren) FChildren = std::make_unique<std::vector<TLzComponent*>>();
  FChildren->push_back(AChild);
  AChild->FOwner = this;
}

void TLzComponent::RemoveChild(TLzComponent* AChild) {
  AChild->FOwner = nullptr;
  if (!FChildren) return;
  // Children usually leave in the reverse order of their arrival.
  auto it = std::find(FChildren->rbegin(), FChildren->rend(), AChild);
  if (it != FChildren->rend()) FChildren->erase(std::next(it).base());
  if (FChildren->empty()) FChildren.reset();
}

void TLzComponent::MarkDestroying() {
  // Depth first over the subtree, on an explicit stack; a component that
  // already carries the flag has its subtree marked and stops the descent.
  if (Destroying()) return;
  if (!FChildren) {
    // Most objects own nothing: no walk, no stack.
    FState |= kDestroying;
    return;
  }
  std::vector<TLzComponent*> stack{this};
  while (!stack.empty()) {
    TLzComponent* c = stack.back();
    stack.pop_back();
    c->FState |= kDestroying;
    if (!c->FChildren) continue;
    for (TLzComponent* child : *c->FChildren) {
      if (!child->Destroying()) stack.push_back(child);
    }
  }
}

bool TLzVisitedAbs::EnterWalk(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  if (!Visitor->Continue) return false;
  ++Visitor->Depth;
  return true;
}

void TLzVisitedAbs::LeaveWalk(TLzVisitorAbs* Visitor) { --Visitor->Depth; }

void TLzVisitedAbs::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Visitor->Visit(this);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
