/*
 * Supplies the step-by-step walks a visitor gets unless it overrides them: PreVisit, each part's
 * own Iterate, then PostVisit.
 */
#include "base/lzbasevisitor.h"

#include "base/lzcomponent.h"

namespace lz {

// Out of line so that TLzComponent is complete where OwnedObjects is freed.
TLzVisitorAbs::~TLzVisitorAbs() = default;

void TLzVisitorAbs::VisitLeaf(TLzVisitedAbs* Obj, TLzVisitedAbs* const* Tokens, int32_t Count) {
  PreVisit(Obj);
  // Clearing Continue midway needs no test here, as the remaining Iterate calls return at once.
  for (int32_t i = 0; i < Count; ++i) {
    if (Tokens[i] != nullptr) Tokens[i]->Iterate(this);
  }
  PostVisit(Obj);
}

void TLzVisitorAbs::VisitWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Part) {
  PreVisit(Obj);
  Part->Iterate(this);
  PostVisit(Obj);
}

void TLzVisitorAbs::VisitWrapperOfWrapper(TLzVisitedAbs* Obj, TLzVisitedAbs* Inner,
                                          TLzVisitedAbs* /*Part*/) {
  PreVisit(Obj);
  // Inner's walk reaches the unnamed part, so iterating that here too would visit it twice.
  Inner->Iterate(this);
  PostVisit(Obj);
}

void TLzVisitorAbs::VisitWrapperPair(TLzVisitedAbs* Obj, TLzVisitedAbs* Left,
                                     TLzVisitedAbs* /*LeftPart*/, TLzVisitedAbs* Token,
                                     TLzVisitedAbs* Right, TLzVisitedAbs* /*RightPart*/) {
  PreVisit(Obj);
  // For a + b the walks run a, +, b.
  Left->Iterate(this);
  Token->Iterate(this);
  Right->Iterate(this);
  PostVisit(Obj);
}

}  // namespace lz
