// The Oracle-only clause nodes outside DDL: texts and walks from one part
// order each.
#include "parse/oracle/oracleelement.h"

#include "nodes/nodeparts.h"
#include "statementstructure/ddlstatements.h"

namespace lz {

// Composes the text of Oracle-only clause nodes, walks them with a visitor and lays out their
// sub-nodes. The flashback and PX_GRANULE clauses each list their parts in one function, which
// TLzEmitter runs both for text and for the walk. The KEEP and REFERENCING clauses loop over
// lists, so their Text and Iterate each spell out the order and must be changed together. Analysis
// enters through a free function that hands the statement to the clause's own virtual Analyze.
void AnalyzeOracleClause(TLz_Node* Clause, TCustomSqlStatement* Statement) {
  // A null Clause or a node of another class fails the cast and is left alone; the result of
  // Analyze is not passed on.
  if (auto* clause = dynamic_cast<_TOracleElement*>(Clause)) clause->Analyze(Statement);
}

namespace {

// The flashback parts in text order: the VERSIONS form, then the AS OF form.
void FlashbackParts(TLzEmitter& E, TLz_FlashbackClause* C) {
  // VersionsToken selects this form, AsToken the next. Both forms use ScnToken, TimestampToken and
  // FirstExpression, so those fields alone don't tell which form was written.
  if (C->VersionsToken != nullptr) {
    E.Part(C->VersionsToken)
        .Part(C->BetweenToken)
        .Part(C->ScnToken)
        .Part(C->TimestampToken)
        .Part(C->MinValueToken)
        .Part(C->FirstExpression)
        .Part(C->AndToken)
        .Part(C->MaxValueToken)
        .Part(C->SecondExpression);
  }
  if (C->AsToken != nullptr) {
    E.Part(C->AsToken)
        .Part(C->OfToken)
        .Part(C->ScnToken)
        .Part(C->TimestampToken)
        .Part(C->FirstExpression);
  }
}

void PxGranuleParts(TLzEmitter& E, TLz_PxGranuleClause* C) {
  // The order here is both text order and visiting order, so a new part belongs at its place in
  // the clause.
  E.Part(C->PxGranuleToken)
      .Glue(C->LeftParenToken)
      .Glue(C->Expression)
      .Glue(C->FirstCommaToken)
      .Part(C->FirstNameToken)
      .Glue(C->SecondCommaToken)
      .Part(C->SecondNameToken)
      .Glue(C->RightParenToken);
}

}  // namespace

WideString TLz_FlashbackClause::Text(bool Pretty) {
  return TLzEmitter::TextOf(Pretty, FlashbackParts, this);
}

void TLz_FlashbackClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, FlashbackParts, this);
    Visitor->PostVisit(this);
  });
}

WideString TLz_PxGranuleClause::Text(bool Pretty) {
  return TLzEmitter::TextOf(Pretty, PxGranuleParts, this);
}

void TLz_PxGranuleClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, PxGranuleParts, this);
    Visitor->PostVisit(this);
  });
}

void TLz_PxGranuleClause::LayoutChildren() {
  if (Expression != nullptr) Expression->Layout(this, false, 0, 0, PxGranuleToken, 0);
}

TLz_List* TLz_KeepDenseRankClause::SortItems() const {
  // The cast is unchecked: Node5 must be null or a TLz_List.
  return OrderBy == nullptr ? nullptr : static_cast<TLz_List*>(OrderBy->Node5);
}

WideString TLz_KeepDenseRankClause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Part(KeepToken).Part(LeftParenToken).Part(DenseRankToken).Part(FirstLastToken);
  if (OrderBy != nullptr) {
    text.Part(KeywordAt(OrderBy, 0)).Part(KeywordAt(OrderBy, 1));
    if (TLz_List* items = SortItems()) {
      for (int32_t i = 0; i < items->Count(); ++i) {
        // A separator is looked up from the item that follows it, so with three items only items 1
        // and 2 are asked for one.
        if (i > 0) {
          // A later item without its comma still gets one in the text.
          TSourceToken* comma = ItemSeparator(items->GetItem(i));
          if (comma != nullptr) {
            text.Glue(comma);
          } else {
            text.Lit(u",");
          }
        }
        text.Part(items->GetItem(i));
      }
    }
  }
  text.Part(RightParenToken);
  return text.Text;
}

void TLz_KeepDenseRankClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(KeepToken, Visitor);
    Walk(LeftParenToken, Visitor);
    Walk(DenseRankToken, Visitor);
    Walk(FirstLastToken, Visitor);
    if (OrderBy != nullptr) {
      Walk(KeywordAt(OrderBy, 0), Visitor);
      Walk(KeywordAt(OrderBy, 1), Visitor);
      if (TLz_List* items = SortItems()) {
        for (int32_t i = 0; i < items->Count(); ++i) {
          // Only separators that exist as tokens can be visited; the comma that Text makes up has
          // no token behind it.
          if (i > 0) Walk(ItemSeparator(items->GetItem(i)), Visitor);
          Walk(items->GetItem(i), Visitor);
        }
      }
    }
    Walk(RightParenToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_KeepDenseRankClause::LayoutChildren() {
  TLz_List* items = SortItems();
  // Covers both a missing OrderBy and one without a sort list.
  if (items == nullptr) return;
  for (int32_t i = 0; i < items->Count(); ++i) {
    // Entries that AsNode does not yield as a node are passed over.
    if (TLz_Node* item = AsNode(items->GetItem(i))) item->Layout(this, false, 0, 0, KeepToken, 0);
  }
}

WideString TLz_OracleReferencingClause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Part(ReferencingToken);
  if (Items != nullptr) {
    for (int32_t i = 0; i < Items->Count(); ++i) {
      auto* item = NodeCast<TLz_DummyNode>(Items->GetItem(i));
      if (item == nullptr) continue;
      // For OLD AS o NEW n, the first item gives OLD, AS, o and the second NEW, n with no AS; no
      // separator goes between items.
      text.Part(item->Slot(1)).Part(item->Slot(2)).Part(item->Node1);
    }
  }
  return text.Text;
}

void TLz_OracleReferencingClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ReferencingToken, Visitor);
    if (Items != nullptr) {
      for (int32_t i = 0; i < Items->Count(); ++i) {
        auto* item = NodeCast<TLz_DummyNode>(Items->GetItem(i));
        // The same test as in Text, so an item left out of the text is not visited either.
        if (item == nullptr) continue;
        Walk(item->Slot(1), Visitor);
        Walk(item->Slot(2), Visitor);
        Walk(item->Node1, Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

void TLz_OracleReferencingClause::LayoutChildren() {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    auto* item = NodeCast<TLz_DummyNode>(Items->GetItem(i));
    // Just the name is laid out; the words in the slots are tokens, not nodes.
    if (item != nullptr && item->Node1 != nullptr)
      item->Node1->Layout(this, false, 0, 0, nullptr, 0);
  }
}

}  // namespace lz
