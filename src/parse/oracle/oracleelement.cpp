// The Oracle-only clause nodes outside DDL: texts and walks from one part
// order each.
#include "parse/oracle/oracleelement.h"

#include "nodes/rawnodetext.h"

namespace lz {

using raw::TPartSeq;

namespace {

// The flashback parts in text order: the VERSIONS form, then the AS OF form.
TPartSeq FlashbackParts(TLz_FlashbackClause* C) {
  TPartSeq parts;
  if (C->VersionsToken != nullptr) {
    parts.Add(C->VersionsToken)
        .Add(C->BetweenToken)
        .Add(C->ScnToken)
        .Add(C->TimestampToken)
        .Add(C->MinValueToken)
        .Add(C->FirstExpression)
        .Add(C->AndToken)
        .Add(C->MaxValueToken)
        .Add(C->SecondExpression);
  }
  if (C->AsToken != nullptr) {
    parts.Add(C->AsToken).Add(C->OfToken).Add(C->ScnToken).Add(C->TimestampToken).Add(C->FirstExpression);
  }
  return parts;
}

TPartSeq PxGranuleParts(TLz_PxGranuleClause* C) {
  TPartSeq parts;
  parts.Add(C->PxGranuleToken)
      .Glue(C->LeftParenToken)
      .Glue(C->Expression)
      .Glue(C->FirstCommaToken)
      .Add(C->FirstNameToken)
      .Glue(C->SecondCommaToken)
      .Add(C->SecondNameToken)
      .Glue(C->RightParenToken);
  return parts;
}

TSourceToken* ItemSeparator(TLzVisitedAbs* Item) {
  if (auto* node = raw::AsNode(Item)) return node->SeparatorToken;
  if (auto* token = raw::AsToken(Item)) return token->Extra().SeparatorToken;
  return nullptr;
}

}  // namespace

WideString TLz_FlashbackClause::Text(bool Pretty) { return FlashbackParts(this).Text(Pretty); }

void TLz_FlashbackClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    FlashbackParts(this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

WideString TLz_PxGranuleClause::Text(bool Pretty) { return PxGranuleParts(this).Text(Pretty); }

void TLz_PxGranuleClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    PxGranuleParts(this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_PxGranuleClause::LayoutChildren() {
  if (Expression != nullptr) Expression->Layout(this, false, 0, 0, PxGranuleToken, 0);
}

TLz_List* TLz_KeepDenseRankClause::SortItems() const {
  return OrderBy == nullptr ? nullptr : static_cast<TLz_List*>(OrderBy->Node5);
}

WideString TLz_KeepDenseRankClause::Text(bool Pretty) {
  raw::TPartText text(Pretty);
  text.Part(KeepToken).Part(LeftParenToken).Part(DenseRankToken).Part(FirstLastToken);
  if (OrderBy != nullptr) {
    text.Part(raw::KeywordAt(OrderBy, 0)).Part(raw::KeywordAt(OrderBy, 1));
    if (TLz_List* items = SortItems()) {
      for (int32_t i = 0; i < items->Count(); ++i) {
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
    raw::Walk(KeepToken, Visitor);
    raw::Walk(LeftParenToken, Visitor);
    raw::Walk(DenseRankToken, Visitor);
    raw::Walk(FirstLastToken, Visitor);
    if (OrderBy != nullptr) {
      raw::Walk(raw::KeywordAt(OrderBy, 0), Visitor);
      raw::Walk(raw::KeywordAt(OrderBy, 1), Visitor);
      if (TLz_List* items = SortItems()) {
        for (int32_t i = 0; i < items->Count(); ++i) {
          if (i > 0) raw::Walk(ItemSeparator(items->GetItem(i)), Visitor);
          raw::Walk(items->GetItem(i), Visitor);
        }
      }
    }
    raw::Walk(RightParenToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_KeepDenseRankClause::LayoutChildren() {
  TLz_List* items = SortItems();
  if (items == nullptr) return;
  for (int32_t i = 0; i < items->Count(); ++i) {
    if (TLz_Node* item = raw::AsNode(items->GetItem(i)))
      item->Layout(this, false, 0, 0, KeepToken, 0);
  }
}

WideString TLz_OracleReferencingClause::Text(bool Pretty) {
  raw::TPartText text(Pretty);
  text.Part(ReferencingToken);
  if (Items != nullptr) {
    for (int32_t i = 0; i < Items->Count(); ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(Items->GetItem(i));
      if (item == nullptr) continue;
      text.Part(item->Slot1).Part(item->Slot2).Part(item->Node1);
    }
  }
  return text.Text;
}

void TLz_OracleReferencingClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    raw::Walk(ReferencingToken, Visitor);
    if (Items != nullptr) {
      for (int32_t i = 0; i < Items->Count(); ++i) {
        auto* item = dynamic_cast<TLz_DummyNode*>(Items->GetItem(i));
        if (item == nullptr) continue;
        raw::Walk(item->Slot1, Visitor);
        raw::Walk(item->Slot2, Visitor);
        raw::Walk(item->Node1, Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

void TLz_OracleReferencingClause::LayoutChildren() {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Items->GetItem(i));
    if (item != nullptr && item->Node1 != nullptr)
      item->Node1->Layout(this, false, 0, 0, nullptr, 0);
  }
}

}  // namespace lz
