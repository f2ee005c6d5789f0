// The visitor base. A visitor is created, given its root, run (the root's
// Iterate), read and destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lz {

class TLzComponent;
class TLzVisitedAbs;

class TLzVisitorAbs {
 public:
  TLzVisitorAbs() = default;
  virtual ~TLzVisitorAbs();
  TLzVisitorAbs(const TLzVisitorAbs&) = delete;
  TLzVisitorAbs& operator=(const TLzVisitorAbs&) = delete;

  static constexpr std::string_view StaticClassName() noexcept { return "TLzVisitorAbs"; }
  virtual std::string_view ClassName() const noexcept { return StaticClassName(); }

  // Whether Current is an object this visitor handles.
  virtual bool Accepts() { return true; }
  virtual TLzVisitedAbs* GetCurrent() { return Current; }
  virtual void SetCurrent(TLzVisitedAbs* Obj) { Current = Obj; }
  // Reaches tokens and childless objects.
  virtual void Visit(TLzVisitedAbs* Obj) { Current = Obj; }
  // Bracket every object entered.
  virtual void PreVisit(TLzVisitedAbs* /*Obj*/) {}
  virtual void PostVisit(TLzVisitedAbs* /*Obj*/) {}
  // The walk of an object whose parts are the Count tokens given (nil ones
  // stand for none), in order: PreVisit, each token's walk, PostVisit. A
  // visitor that needs no more than the tokens may take them in one step;
  // the leaves of a tree, most of its objects, are walked so.
  virtual void VisitLeaf(TLzVisitedAbs* Obj, TLzVisitedAbs* const* Tokens, int32_t Count);
  // The walk of an object whose one part is Part, not nil: PreVisit, Part's
  // walk, PostVisit. Most expressions only wrap a name or a constant, and a
  // visitor may take the wrapper and its part in one step.
  virtual void VisitWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Part);
  // The walk of an object whose one part is Inner, an object whose walk is
  // VisitWrapper(Inner, Part), none of them nil: PreVisit, Inner's walk,
  // PostVisit. Most fields hold an expression that only wraps a name or a
  // constant, and a visitor may take the three in one step.
  virtual void VisitWrapperOfWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Inner, TLzVisitedAbs* Part);
  // The walk of an object whose parts are Left, Token and Right, none of
  // them nil, where Left's walk is VisitWrapper(Left, LeftPart) and Right's
  // VisitWrapper(Right, RightPart): PreVisit, the walks of the three,
  // PostVisit. Most conditions and sums join a name or a constant to
  // another by one operator, and a visitor may take the five in one step.
  virtual void VisitWrapperPair(TLzVisitedAbs* Obj, TLzVisitedAbs* Left, TLzVisitedAbs* LeftPart,
                                TLzVisitedAbs* Token, TLzVisitedAbs* Right,
                                TLzVisitedAbs* RightPart);

  // While false every Iterate returns at once: a visitor ends a walk by
  // clearing it; objects already entered still get their PostVisit.
  bool Continue = true;
  // Raised on entry to every Iterate, lowered on its exit.
  int32_t Depth = 0;
  // Free for descendants.
  bool Flag = false;
  // Set by a visitor whose PreVisit and PostVisit of a token do nothing and
  // whose Visit of a token neither reads Depth nor throws: a token's walk is
  // then that one Visit. The walks that read every token of a statement
  // spent most of their time on the bracket around it.
  bool VisitsTokensOnly = false;
  TLzVisitedAbs* Current = nullptr;

 protected:
  // Objects a descendant makes during its walk and frees with the visitor.
  std::vector<std::unique_ptr<TLzComponent>> OwnedObjects;
};

}  // namespace lz
