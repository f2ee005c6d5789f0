// Raw grammar nodes.
#include "nodes/u_parsenodes.h"

#include <typeinfo>

#include "base/lzbasevisitor.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {

// A part that may be a list (an INTO target) or a node.
void WalkPart(TLz_Node* Part, TLzVisitorAbs* Visitor) {
  if (auto* list = NodeCast<TLz_List>(Part)) {
    IterateNodeList(list, Visitor, true);
  } else {
    Walk(Part, Visitor);
  }
}

// A clause node's keyword tokens from From on.
void WalkKeywords(TLz_Node* Clause, int32_t From, TLzVisitorAbs* Visitor) {
  for (int32_t i = From; i < KeywordCount(Clause); ++i) Walk(KeywordAt(Clause, i), Visitor);
}

// A clause the grammar keeps as its words and one part (FROM, WHERE, INTO,
// HAVING, ORDER BY): the words, then the part. A part without its clause
// node (a query built by hand) is walked alone.
void WalkClause(TLz_Node* Clause, TLz_Node* Part, TLzVisitorAbs* Visitor) {
  WalkKeywords(Clause, 0, Visitor);
  WalkPart(Part, Visitor);
}

// Whether token A stands before token B in their script.
bool Precedes(const TSourceToken* A, const TSourceToken* B) {
  return A != nullptr && B != nullptr && A->OwnerList != nullptr && A->OwnerList == B->OwnerList &&
         A->PosInList < B->PosInList;
}

// A clause that is a general-purpose node walks its slots; any other its
// own walk.
void WalkOption(TLz_Node* Option, TLzVisitorAbs* Visitor) {
  if (auto* dummy = NodeCast<TLz_DummyNode>(Option)) {
    dummy->IterateSlots(Visitor);
  } else {
    Walk(Option, Visitor);
  }
}

// The body of a query block, SELECT to HAVING.
void WalkBlock(TLz_SelectStmt* S, TLzVisitorAbs* Visitor) {
  if (S->ValueClause() != nullptr) {
    Walk(S->ValueClause(), Visitor);
    return;
  }
  Walk(S->SelectToken != nullptr ? S->SelectToken : S->SelectKeyword(), Visitor);
  Walk(S->MySQLSelectOptions(), Visitor);
  Walk(S->DistinctClause, Visitor);
  Walk(S->TopClause(), Visitor);
  IterateNodeList(S->SelectList, Visitor, true);
  WalkClause(S->IntoClause(), S->IntoTarget(), Visitor);
  if (S->FromClause != nullptr || S->FromList != nullptr) {
    WalkClause(S->FromClause, S->FromList, Visitor);
  }
  WalkClause(S->WhereClause, S->WhereCondition, Visitor);
  Walk(S->HierarchicalClause(), Visitor);
  const auto groupBy = [&] {
    // GROUP and BY, the items, then any words that trail them.
    Walk(KeywordAt(S->GroupByClause, 0), Visitor);
    Walk(KeywordAt(S->GroupByClause, 1), Visitor);
    IterateNodeList(S->GroupByList, Visitor, true);
    WalkKeywords(S->GroupByClause, 2, Visitor);
  };
  const auto having = [&] { WalkClause(S->HavingClause, S->HavingCondition, Visitor); };
  if (Precedes(KeywordAt(S->HavingClause, 0), KeywordAt(S->GroupByClause, 0))) {
    having();
    groupBy();
  } else {
    groupBy();
    having();
  }
}

// What follows the body: the closing parentheses, and between the inner
// and the outer ones the clauses that trail the block. WITH READ ONLY or
// WITH CHECK OPTION stands before the parenthesis written after it.
void WalkTail(TLz_SelectStmt* S, TLzVisitorAbs* Visitor) {
  const int32_t n = S->ParenthesisCount();
  TLz_Node* restriction = S->SubqueryRestriction();
  const auto closing = [&](int32_t From, int32_t Count) {
    for (int32_t i = From; i < From + Count; ++i) {
      TSourceToken* paren = KeywordAt(S, i);
      if (restriction != nullptr && Precedes(KeywordAt(restriction, 0), paren)) {
        WalkKeywords(restriction, 0, Visitor);
        restriction = nullptr;
      }
      Walk(paren, Visitor);
    }
  };
  closing(n, S->InnerParenCount);
  if (S->OrderByClause != nullptr || S->OrderByList != nullptr) {
    Walk(KeywordAt(S->OrderByClause, 0), Visitor);
    Walk(KeywordAt(S->OrderByClause, 1), Visitor);
    IterateNodeList(S->OrderByList, Visitor, true);
  }
  if (S->Db2OptionList() != nullptr) {
    for (int32_t i = 0; i < S->Db2OptionList()->Count(); ++i) {
      WalkOption(AsNode(S->Db2OptionList()->GetItem(i)), Visitor);
    }
  } else {
    Walk(S->ForUpdateClause(), Visitor);
    WalkOption(S->FetchFirstClause(), Visitor);
    WalkOption(S->OptimizeForClause(), Visitor);
    WalkOption(S->IsolationClause(), Visitor);
  }
  Walk(S->LimitClause(), Visitor);
  Walk(S->ForClause(), Visitor);
  Walk(S->ComputeClause(), Visitor);
  Walk(S->OptionClause(), Visitor);
  closing(n + S->InnerParenCount, S->OuterParenCount);
  if (restriction != nullptr) WalkKeywords(restriction, 0, Visitor);
}

// WITH and the opening parentheses.
void WalkHead(TLz_SelectStmt* S, TLzVisitorAbs* Visitor) {
  Walk(S->WithToken2(), Visitor);
  Walk(S->WithToken, Visitor);
  IterateNodeList(S->WithList, Visitor, true);
  for (int32_t i = 0; i < S->ParenthesisCount(); ++i) Walk(KeywordAt(S, i), Visitor);
}

}  // namespace

// The parts in source order, so that the walk meets every token the query
// was parsed from and the text made of it is the query as written. A chain
// of set operations nests to the left, one node per link: it is walked
// without recursion.
void TLz_SelectStmt::Iterate(TLzVisitorAbs* Visitor) {
  const auto rest = [&](TLz_SelectStmt* S) {
    Walk(S->SetOperatorToken, Visitor);
    Walk(S->AllToken, Visitor);
    Walk(S->RightQuery, Visitor);
    WalkTail(S, Visitor);
  };
  WalkLeftChain(
      this, Visitor,
      [&](TLz_SelectStmt* S, bool Enter) {
        if (Enter) return S->EnterWalk(Visitor);
        S->LeaveWalk(Visitor);
        return true;
      },
      [&](TLz_SelectStmt* S) { WalkHead(S, Visitor); },
      [](TLz_SelectStmt* S) -> TLz_SelectStmt* {
        if (S->SetOperator == soNone) return nullptr;
        auto* left = dynamic_cast<TLz_SelectStmt*>(S->LeftQuery);
        return left != nullptr && typeid(*left) == typeid(TLz_SelectStmt) ? left : nullptr;
      },
      [&](TLz_SelectStmt* S) {
        if (S->SetOperator == soNone) {
          WalkBlock(S, Visitor);
          WalkTail(S, Visitor);
        } else {
          Walk(S->LeftQuery, Visitor);
          rest(S);
        }
      },
      rest);
}

}  // namespace lz
