#include "base/lzcomponent.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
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
  // Most objects (the tokens of a script among them) have no children: they
  // leave their owner and are done.
  if (ChildCount() == 0) {
    FState |= kDestroying;
    if (FOwner != nullptr) FOwner->RemoveChild(this);
    return;
  }
  MarkDestroying();

  std::vector<TLzComponent*> deferred;
  const bool outermost = gDeferred == nullptr;
  if (outermost) gDeferred = &deferred;
  ++gDestroyNesting;

  if (gDestroyNesting < kMaxDestroyNesting) {
    // Last added first; each child is detached before it is destroyed, so
    // its own destructor does not come back to this list.
    while (ChildCount() > 0) {
      TLzComponent* child = FExtra->Children.back();
      RemoveChild(child);
      delete child;
    }
  } else if (ChildCount() > 0) {
    // The deferred list is worked from its end: pushing in the order of
    // addition keeps "last added first".
    std::vector<TLzComponent*> children = std::move(FExtra->Children);
    FExtra->Children.clear();
    for (TLzComponent* child : children) {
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
  return FExtra->Children[static_cast<size_t>(Index)];
}

WideString TLzComponent::GetName() const { return FExtra ? FExtra->Name : WideString(); }

void TLzComponent::SetName(WideStringView AName) {
  if (AName.empty() && !FExtra) return;
  if (!FExtra) {
    FExtra = std::make_unique<TExtra>();
    ComponentExtraMade();
  }
  FExtra->Name = WideString(AName);
  DropExtraWhenEmpty();
}

void TLzComponent::DropExtraWhenEmpty() {
  if (FExtra && FExtra->Children.empty() && FExtra->Name.empty()) FExtra.reset();
}

void TLzComponent::InsertChild(TLzComponent* AChild) {
  if (!FExtra) {
    FExtra = std::make_unique<TExtra>();
    ComponentExtraMade();
  }
  FExtra->Children.push_back(AChild);
  AChild->FOwner = this;
}

void TLzComponent::RemoveChild(TLzComponent* AChild) {
  AChild->FOwner = nullptr;
  if (ChildCount() == 0) return;
  // Children usually leave in the reverse order of their arrival.
  std::vector<TLzComponent*>& children = FExtra->Children;
  auto it = std::find(children.rbegin(), children.rend(), AChild);
  if (it != children.rend()) children.erase(std::next(it).base());
  DropExtraWhenEmpty();
}

void TLzComponent::MarkDestroying() {
  // Depth first over the subtree, on an explicit stack; a component that
  // already carries the flag has its subtree marked and stops the descent.
  if (Destroying()) return;
  if (ChildCount() == 0) {
    FState |= kDestroying;
    return;
  }
  // A small tree is marked without a heap block.
  std::array<std::byte, 512> buffer;
  std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
  std::pmr::vector<TLzComponent*> stack(&memory);
  stack.reserve(32);
  stack.push_back(this);
  while (!stack.empty()) {
    TLzComponent* c = stack.back();
    stack.pop_back();
    c->FState |= kDestroying;
    if (c->ChildCount() == 0) continue;
    for (TLzComponent* child : c->FExtra->Children) {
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
