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

void TLzComponent::AttachToOwner(TLzComponent* AOwner) { AOwner->InsertChild(this); }

void TLzComponent::FreeComponentPart() {
  // A class that held the component's part let go of its holder in its own
  // destructor, which ran first (ReleaseHeldPart): the part is on its own.
  if (ChildCount() == 0) {
    FState |= kDestroying;
    if (TLzComponent* owner = Owner()) owner->RemoveChild(this);
    delete TreePart();
    FExtra = nullptr;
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
      TLzComponent* child = TreePart()->Children.back();
      RemoveChild(child);
      delete child;
    }
  } else if (ChildCount() > 0) {
    // The deferred list is worked from its end: pushing in the order of
    // addition keeps "last added first".
    std::vector<TLzComponent*> children = std::move(TreePart()->Children);
    TreePart()->Children.clear();
    for (TLzComponent* child : children) {
      child->TreePart()->Owner = nullptr;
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

  if (TLzComponent* owner = Owner()) owner->RemoveChild(this);
  delete TreePart();
  FExtra = nullptr;
}

void TLzComponent::HoldComponentPartSlow() {
  if ((FState & kPartHeld) != 0) return;
  TLzComponentPart* part = TreePart();
  FState |= kPartHeld;
  FExtra = nullptr;
  if (part != nullptr) {
    // Given an owner while the base was made: the holder takes the part.
    TLzComponentPart** slot = nullptr;
    try {
      slot = MakeHeldPartSlot();
    } catch (...) {
      // The base's destructor, which still runs, leaves the owner.
      FState &= static_cast<uint16_t>(~kPartHeld);
      FExtra = part;
      throw;
    }
    *slot = part;
  }
}

TLzComponentPartHolder* TLzComponent::NewPartHolder() {
  throw Exception("this class keeps no component part of its own");
}

TLzComponentPart** TLzComponent::MakeHeldPartSlot() {
  if (FExtra == nullptr) FExtra = NewPartHolder();
  return &HeldPart()->ComponentPart;
}

TLzComponentPart& TLzComponent::MakeTreePart() {
  if (TLzComponentPart* part = TreePart()) return *part;
  auto* part = new TLzComponentPart();
  if ((FState & kPartHeld) != 0) {
    TLzComponentPart** slot = nullptr;
    try {
      slot = MakeHeldPartSlot();
    } catch (...) {
      delete part;
      throw;
    }
    *slot = part;
  } else {
    FExtra = part;
  }
  ComponentExtraMade();
  return *part;
}

TLzComponent* TLzComponent::Child(int Index) const {
  CheckListIndex(Index, ChildCount());
  return TreePart()->Children[static_cast<size_t>(Index)];
}

WideString TLzComponent::GetName() const {
  const TLzComponentPart* part = TreePart();
  return part != nullptr ? part->Name : WideString();
}

void TLzComponent::SetName(WideStringView AName) {
  if (AName.empty() && TreePart() == nullptr) return;
  MakeTreePart().Name = WideString(AName);
  DropTreePartWhenEmpty();
}

void TLzComponent::DropTreePartWhenEmpty() {
  TLzComponentPart* part = TreePart();
  if (part == nullptr || part->Owner != nullptr || !part->Children.empty() || !part->Name.empty()) {
    return;
  }
  delete part;
  if ((FState & kPartHeld) != 0) {
    *HeldPartSlot() = nullptr;
  } else {
    FExtra = nullptr;
  }
}

void TLzComponent::InsertChild(TLzComponent* AChild) {
  TLzComponentPart& childPart = AChild->MakeTreePart();
  std::vector<TLzComponent*>& children = MakeTreePart().Children;
  // The allocator's smallest block holds three pointers whatever is asked
  // for: the first child takes room for two more, and an owner of a few
  // children (a table's columns) grows its list once or twice, not each time.
  if (children.capacity() == 0) children.reserve(3);
  children.push_back(AChild);
  childPart.Owner = this;
}

void TLzComponent::RemoveChild(TLzComponent* AChild) {
  // A child leaving is either being destroyed (it frees its part itself) or
  // detached by its owner's destructor before it is destroyed.
  if (TLzComponentPart* childPart = AChild->TreePart()) childPart->Owner = nullptr;
  if (ChildCount() == 0) return;
  // Children usually leave in the reverse order of their arrival.
  std::vector<TLzComponent*>& children = TreePart()->Children;
  auto it = std::find(children.rbegin(), children.rend(), AChild);
  if (it != children.rend()) children.erase(std::next(it).base());
  if (!Destroying()) DropTreePartWhenEmpty();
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
    for (TLzComponent* child : c->TreePart()->Children) {
      if (!child->Destroying()) stack.push_back(child);
    }
  }
}

void TLzVisitedAbs::FailNoVisitor() { LZ_FAIL("Visitor unassigned"); }

void TLzVisitedAbs::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Visitor->Visit(this);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
