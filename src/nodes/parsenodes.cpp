// Raw grammar nodes.
#include "nodes/u_parsenodes.h"

#include <typeinfo>
#include <vector>

#include "base/lzbasevisitor.h"
#include "nodes/nodeparts.h"

namespace lz {

// A chain of set operations nests to the left, one node per link: the links
// are walked on an explicit stack, in the order and with the frames a walk
// of each link by itself would have (a failure abandons that link only).
void TLz_SelectStmt::Iterate(TLzVisitorAbs* Visitor) {
  std::vector<TLz_SelectStmt*> chain;
  TLz_SelectStmt* link = this;
  while (link != nullptr) {
    if (!link->EnterWalk(Visitor)) break;
    TLz_SelectStmt* next = nullptr;
    try {
      Visitor->PreVisit(link);
      if (link->SetOperator == soNone) {
        Walk(link->SelectToken, Visitor);
        IterateNodeList(link->SelectList, Visitor, true);
        IterateNodeList(link->FromList, Visitor, true);
        Walk(link->WhereCondition, Visitor);
        Visitor->PostVisit(link);
      } else {
        auto* left = dynamic_cast<TLz_SelectStmt*>(link->LeftQuery);
        if (left != nullptr && typeid(*left) == typeid(TLz_SelectStmt)) {
          next = left;
        } else {
          Walk(link->LeftQuery, Visitor);
          Walk(link->SetOperatorToken, Visitor);
          Walk(link->RightQuery, Visitor);
          Visitor->PostVisit(link);
        }
      }
    } catch (...) {
      next = nullptr;
    }
    if (next == nullptr) {
      link->LeaveWalk(Visitor);
      break;
    }
    chain.push_back(link);
    link = next;
  }
  // The links whose left operand was walked above, innermost first.
  for (size_t i = chain.size(); i > 0; --i) {
    TLz_SelectStmt* open = chain[i - 1];
    try {
      Walk(open->SetOperatorToken, Visitor);
      Walk(open->RightQuery, Visitor);
      Visitor->PostVisit(open);
    } catch (...) {
    }
    open->LeaveWalk(Visitor);
  }
}

}  // namespace lz
