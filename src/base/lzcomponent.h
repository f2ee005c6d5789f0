// The owner tree every library object hangs in, and the visited side of the
// visitor protocol.
//
// An owner frees its children with itself, the last added first; a child
// freed on its own leaves its owner's list. Objects made without an owner
// (tokens of a script, grammar-built nodes, statements, lexers, parsers) are
// freed by whoever holds them. Non-owning references are plain pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/widestr.h"

namespace lz {

class TLzComponent;
class TLzVisitorAbs;

// A class reference: the run-time class name and its virtual constructor.
// Used where the system makes "an object of that class" (node factories,
// statement tables); Create is null for abstract classes.
struct TLzComponentClass {
  std::string_view Name;
  TLzComponent* (*Create)(TLzComponent* AOwner);
};

namespace detail {
template <class T>
TLzComponent* CreateOfClass(TLzComponent* AOwner) {
  return new T(AOwner);
}
template <class T>
constexpr TLzComponentClass MakeClassRef() {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TLzComponent*>) {
    return {T::StaticClassName(), &CreateOfClass<T>};
  } else {
    return {T::StaticClassName(), nullptr};
  }
}
}  // namespace detail

template <class T>
const TLzComponentClass& ClassRef() {
  static constexpr TLzComponentClass ref = detail::MakeClassRef<T>();
  return ref;
}

// Gives a class its run-time name and class reference. Class names are data
// in this system: they appear in XML element names and in error texts.
#define LZ_CLASS(Self)                                                           \
 public:                                                                         \
  static constexpr std::string_view StaticClassName() noexcept { return #Self; } \
  std::string_view ClassName() const noexcept override { return #Self; }         \
  const ::lz::TLzComponentClass& ClassType() const override { return ::lz::ClassRef<Self>(); }

// What most objects never have: an owner, children and a name. Millions of
// tokens and nodes are made without any of them, so they share one pointer
// to this part, made with the first of them.
struct TLzComponentPart {
  TLzComponent* Owner = nullptr;
  std::vector<TLzComponent*> Children;
  WideString Name;
};

// The first field of a part of a derived class's own, made on first use,
// that the component's part hangs from (nodes): the object then pays for
// one pointer for both. A class may keep the part elsewhere in its own part
// instead (HeldPartSlot).
struct TLzComponentPartHolder {
  TLzComponentPart* ComponentPart = nullptr;
};

class TLzComponent {
 public:
  explicit TLzComponent(TLzComponent* AOwner = nullptr) {
    if (AOwner != nullptr) AttachToOwner(AOwner);
  }
  // Most objects (the tokens and nodes of a script among them) have no part
  // at all: their destruction is the test alone, with no call.
  virtual ~TLzComponent() {
    if (FExtra != nullptr) FreeComponentPart();
  }
  TLzComponent(const TLzComponent&) = delete;
  TLzComponent& operator=(const TLzComponent&) = delete;

  static constexpr std::string_view StaticClassName() noexcept { return "TLzComponent"; }
  virtual std::string_view ClassName() const noexcept { return StaticClassName(); }
  virtual const TLzComponentClass& ClassType() const { return ClassRef<TLzComponent>(); }

  virtual WideString GetName() const;
  void SetName(WideStringView AName);

  // Whether the object is a statement (TLzVisitedAbs::TObjectShape): the
  // holders of child objects ask it of each, where a run-time type query
  // compared class names through the whole hierarchy.
  bool HasStatementShape() const { return ShapeCode() == kStatementShapeCode; }

  TLzComponent* Owner() const {
    const TLzComponentPart* part = TreePart();
    return part != nullptr ? part->Owner : nullptr;
  }
  int ChildCount() const {
    const TLzComponentPart* part = TreePart();
    return part != nullptr ? static_cast<int>(part->Children.size()) : 0;
  }
  TLzComponent* Child(int Index) const;
  // True once the destruction of this object or of one of its owners began.
  bool Destroying() const { return (FState & kDestroying) != 0; }
  // Made in the bulk storage of the object that holds it (a script's token
  // list), not by new: its holder runs the destructor and keeps the memory.
  bool InPool() const { return (FState & kInPool) != 0; }

 protected:
  // Made in bulk storage, without an owner, by a class that holds the
  // component's part (HoldComponentPart): the whole state is known at once
  // and written in one store, where a token list makes millions of them.
  struct TPooledHeld {};
  TLzComponent(TPooledHeld, uint8_t Shape, uint16_t ClassMarks)
      : FState(static_cast<uint16_t>(kInPool | kPartHeld | (Shape << kShapeShift) | ClassMarks)) {}
  void MarkInPool() { FState |= kInPool; }
  // Whether an owner, children or a name were given: storage of the
  // object's own, outside any bulk storage that holds it.
  bool HasComponentExtra() const { return TreePart() != nullptr; }
  // Called once the object was first given an owner, children or a name: an
  // object made in bulk storage that frees it without its destructor learns
  // here that it needs one after all. An owner given to the constructor
  // makes the part before the derived class exists: its maker asks
  // HasComponentExtra once the object is made.
  virtual void ComponentExtraMade() {}
  // What a visited object is (TLzVisitedAbs::TObjectShape), kept among the
  // state bits: it costs no room in the millions of tokens and nodes.
  uint8_t ShapeCode() const { return static_cast<uint8_t>((FState & kShapeMask) >> kShapeShift); }
  void SetShapeCode(uint8_t Code) {
    FState = static_cast<uint16_t>((FState & ~kShapeMask) | (Code << kShapeShift));
  }
  // State bits a derived class gives a meaning of its own, where a field
  // would cost the millions of tokens room.
  static constexpr uint16_t kClassMarkA = 32;
  static constexpr uint16_t kClassMarkB = 64;
  static constexpr uint16_t kClassMarkC = 128;
  static constexpr uint16_t kClassMarkD = 256;
  static constexpr uint16_t kClassMarkE = 512;
  static constexpr uint16_t kClassMarkF = 1024;
  static constexpr uint16_t kClassMarkG = 4096;
  static constexpr uint16_t kClassMarkH = 8192;
  static constexpr uint16_t kClassMarkI = 16384;
  static constexpr uint16_t kClassMarkJ = 32768;
  // TLzVisitedAbs::EmitTokens, clear while the tokens are copied.
  static constexpr uint16_t kEmitTokensOff = 2048;
  bool ClassMark(uint16_t Mark) const { return (FState & Mark) != 0; }
  void SetClassMark(uint16_t Mark, bool On) {
    FState = static_cast<uint16_t>(On ? (FState | Mark) : (FState & ~Mark));
  }

  // ---- a class that keeps the component's part in a part of its own ----------------
  // Said once, in the constructor, before anything else is given: from then
  // on the one pointer is nil or the class's holder (HeldPart), made by
  // NewPartHolder when the component's part is first needed.
  void HoldComponentPart() {
    if (FExtra == nullptr) {
      FState |= kPartHeld;
      return;
    }
    HoldComponentPartSlow();
  }
  TLzComponentPartHolder* HeldPart() const { return static_cast<TLzComponentPartHolder*>(FExtra); }
  // Hangs a holder made by the class in place; only while none is.
  void SetHeldPart(TLzComponentPartHolder* Holder) { FExtra = Holder; }
  // The same for a class whose part keeps the component's part elsewhere
  // (HeldPartSlot), or has no room for it.
  void* HeldStorage() const { return FExtra; }
  void SetHeldStorage(void* Part) { FExtra = Part; }
  virtual TLzComponentPartHolder* NewPartHolder();
  // Where the held part keeps the component's part, asked only while one is
  // held: its first field (TLzComponentPartHolder), unless the class keeps
  // the part in a larger part of its own, as a token does, whose small part
  // (the links a fifth of a script's tokens get) then spares the pointer.
  // Nil where the part held has no room for it.
  virtual TLzComponentPart** HeldPartSlot() const { return &HeldPart()->ComponentPart; }
  // The slot a component's part being made goes to, what holds it made
  // where there is none yet (NewPartHolder, unless the class says otherwise).
  virtual TLzComponentPart** MakeHeldPartSlot();
  // Called by the class's destructor before it frees its holder: the
  // component's part stands on its own again for the base's destructor.
  void ReleaseHeldPart() {
    if ((FState & kPartHeld) == 0) return;
    FState &= static_cast<uint16_t>(~kPartHeld);
    if (FExtra == nullptr) return;
    TLzComponentPart** slot = HeldPartSlot();
    FExtra = slot != nullptr ? *slot : nullptr;
  }

 private:
  static constexpr uint16_t kDestroying = 1;
  static constexpr uint16_t kInPool = 2;
  static constexpr int kShapeShift = 2;
  static constexpr uint16_t kShapeMask = 3 << kShapeShift;
  static constexpr uint16_t kPartHeld = 16;
  static constexpr uint8_t kStatementShapeCode = 3;
  friend class TLzVisitedAbs;

  TLzComponentPart* TreePart() const {
    if ((FState & kPartHeld) == 0) return static_cast<TLzComponentPart*>(FExtra);
    if (FExtra == nullptr) return nullptr;
    TLzComponentPart** slot = HeldPartSlot();
    return slot != nullptr ? *slot : nullptr;
  }
  TLzComponentPart& MakeTreePart();
  void HoldComponentPartSlow();
  void AttachToOwner(TLzComponent* AOwner);
  void InsertChild(TLzComponent* AChild);
  void RemoveChild(TLzComponent* AChild);
  void MarkDestroying();
  void DropTreePartWhenEmpty();
  // The destructor's work for an object with a part: its children, its
  // owner's list, the part.
  void FreeComponentPart();

  // Nil, a TLzComponentPart, or (kPartHeld) the derived class's holder.
  void* FExtra = nullptr;
  uint16_t FState = 0;
};

// An object a visitor can walk.
//
// Every Iterate in the system follows one convention: an exception raised
// while an object walks itself or its children is caught in that object's
// Iterate, the rest of that object's walk is abandoned, and the walk of its
// parent goes on with the next child. A walk as a whole never fails.
class TLzVisitedAbs : public TLzComponent {
  LZ_CLASS(TLzVisitedAbs)
 public:
  explicit TLzVisitedAbs(TLzComponent* AOwner = nullptr) : TLzComponent(AOwner) {}

  // The base walk, used as it stands by tokens and childless nodes:
  // PreVisit, Visit, PostVisit with the object itself.
  virtual void Iterate(TLzVisitorAbs* Visitor);

  // The text regenerator keeps here whether the tokens below are copied: a
  // state bit, where a field cost every token and node a byte (a node's
  // small fields then fill the word the base leaves).
  bool EmitTokens() const { return !ClassMark(kEmitTokensOff); }
  void SetEmitTokens(bool On) { SetClassMark(kEmitTokensOff, !On); }

  // What the object is, so that the paths run for every item of a tree can
  // tell a token from a node without a run-time type query.
  enum class TObjectShape : uint8_t { Other, Token, Node, Statement };
  static_assert(static_cast<uint8_t>(TObjectShape::Statement) == kStatementShapeCode);
  TObjectShape ObjectShape() const { return static_cast<TObjectShape>(ShapeCode()); }
  bool IsToken() const { return ObjectShape() == TObjectShape::Token; }
  // A statement is a node too.
  bool IsNode() const { return ObjectShape() >= TObjectShape::Node; }

 protected:
  TLzVisitedAbs(TLzComponent* AOwner, TObjectShape AShape) : TLzComponent(AOwner) {
    SetShapeCode(static_cast<uint8_t>(AShape));
  }
  TLzVisitedAbs(TPooledHeld Tag, TObjectShape AShape, uint16_t ClassMarks)
      : TLzComponent(Tag, static_cast<uint8_t>(AShape), ClassMarks) {}
  // A node class whose objects are statements says so in its constructor.
  void MarkStatement() { SetShapeCode(static_cast<uint8_t>(TObjectShape::Statement)); }

  // The frame around the object-specific part of a walk: the visitor check,
  // the Continue test, the depth bookkeeping and the failure convention.
  // Classes with children call it with a body that brackets their children's
  // Iterate between Visitor->PreVisit(this) and Visitor->PostVisit(this).
  template <class Body>
  void WalkFrame(TLzVisitorAbs* Visitor, Body&& body);

  // The non-template half of WalkFrame; returns false when the walk must not
  // start (Continue is off). Inline: every object of every walk passes it.
  inline bool EnterWalk(TLzVisitorAbs* Visitor);
  inline void LeaveWalk(TLzVisitorAbs* Visitor);

 private:
  [[noreturn, gnu::cold]] static void FailNoVisitor();
};

}  // namespace lz

// WalkFrame needs the visitor's definition.
#include "base/lzbasevisitor.h"

namespace lz {

bool TLzVisitedAbs::EnterWalk(TLzVisitorAbs* Visitor) {
  if (Visitor == nullptr) [[unlikely]]
    FailNoVisitor();
  if (!Visitor->Continue) return false;
  ++Visitor->Depth;
  return true;
}

void TLzVisitedAbs::LeaveWalk(TLzVisitorAbs* Visitor) { --Visitor->Depth; }

template <class Body>
void TLzVisitedAbs::WalkFrame(TLzVisitorAbs* Visitor, Body&& body) {
  if (!EnterWalk(Visitor)) return;
  try {
    body();
  } catch (...) {
    // Abandon this object's walk only; the parent's walk goes on.
  }
  LeaveWalk(Visitor);
}

}  // namespace lz
