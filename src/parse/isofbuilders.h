// The IS [NOT] OF [TYPE] ( types ) test as every grammar builds it, apart
// from the other builders so that the grammars with builders of their own
// take it too.
#pragma once

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "statementstructure/lzexpression.h"

namespace lz::grammar {

// x IS [NOT] OF [TYPE] ( types ) and its other spellings (DYNAMIC TYPE):
// one operator kind whatever the words, which alone tell the forms apart.
// The tested value is on the left, the type list in a carrier on the right
// (its parentheses in Slot1 and Slot2, the items in Node5).
inline TLzCustomExpression* IsOfType(TLzCustomParser* P, TLz_Node* Left, TSourceToken* L,
                                     TLz_List* Types, TSourceToken* R, TSourceToken* W1,
                                     TSourceToken* W2, TSourceToken* W3 = nullptr,
                                     TSourceToken* W4 = nullptr, TSourceToken* W5 = nullptr) {
  auto* list = P->NewNode<TLz_DummyNode>();
  list->SetSlot(1, L);
  list->SetSlot(2, R);
  list->SetList1(Types);
  TLzCustomExpression* e = P->NewExpression(
      Expr_isoftype, nullptr, Left, P->NewExpression(Expr_isoftype_list, nullptr, list, nullptr));
  Kws(e, W1, W2, W3, W4, W5);
  return e;
}
// One type of IS OF: [ONLY] [qualifier .] type, ONLY in Slot1, the
// qualifier and its dot in Slot2 and Slot3, the type in Node1.
inline TLz_DummyNode* IsOfItem(TLzCustomParser* P, TSourceToken* Only, TSourceToken* Qualifier,
                               TSourceToken* Dot, TLz_Node* Type) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlot(1, Only);
  d->SetSlot(2, Qualifier);
  d->SetSlot(3, Dot);
  d->Node1 = Type;
  return d;
}

}  // namespace lz::grammar
