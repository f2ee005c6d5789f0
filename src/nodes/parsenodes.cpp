// Raw grammar nodes.
#include "nodes/u_parsenodes.h"

#include "base/lzbasevisitor.h"
#include "nodes/nodeparts.h"

namespace lz {

void TLz_SelectStmt::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (SetOperator != soNone) {
      Walk(LeftQuery, Visitor);
      Walk(SetOperatorToken, Visitor);
      Walk(RightQuery, Visitor);
    } else {
      Walk(SelectToken, Visitor);
      IterateNodeList(SelectList, Visitor, true);
      IterateNodeList(FromList, Visitor, true);
      Walk(WhereCondition, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
