// Raw grammar nodes of the DB2 CREATE TABLE and ALTER TABLE parts.
#include "nodes/rawdb2nodes.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/rawnodetext.h"

namespace lz {

using raw::AsNode;
using raw::TPartSeq;
using raw::TPartText;
using raw::Walk;

namespace {
TLz_DummyNode* AsDummy(TLzVisitedAbs* item) { return dynamic_cast<TLz_DummyNode*>(item); }

TSourceToken* SeparatorOf(TLzVisitedAbs* item) {
  TLz_Node* node = AsNode(item);
  return node ? node->SeparatorToken : nullptr;
}

WideString SeparatorText(TLzVisitedAbs* item, bool pretty) {
  TSourceToken* separator = SeparatorOf(item);
  return separator ? raw::ItemText(separator, pretty) : WideString(u",");
}

int32_t CountOf(TLz_List* list) { return list ? list->Count() : 0; }

}  // namespace

// ---- TLz_Db2SequenceKeySpec ----------------------------------------------------------

namespace {
TPartSeq KeyParts(TLz_Db2SequenceKeySpec& k) {
  TPartSeq parts;
  parts.Add(k.ColumnToken).Add(k.StartingToken).Add(k.FromToken).Add(k.StartingConstant);
  parts.Add(k.EndingToken).Add(k.AtToken).Add(k.EndingConstant);
  return parts;
}
}  // namespace

WideString TLz_Db2SequenceKeySpec::GetAsText() { return KeyParts(*this).Text(false); }
WideString TLz_Db2SequenceKeySpec::GetPrettyText() { return KeyParts(*this).Text(true); }

void TLz_Db2SequenceKeySpec::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    KeyParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2OrganizeBy ---------------------------------------------------------------

WideString TLz_Db2OrganizeBy::Text(bool Pretty) {
  TPartText text(Pretty);
  text.Part(OrganizeToken).Part(ByToken);
  if (DimensionNode != nullptr) {
    text.Part(DimensionsToken).Part(LeftParen).Lit(u" ");
    if (Pretty) {
      text.Indented(DimensionNode->GetPrettyText(), 0);
    } else {
      text.Glue(DimensionNode);
    }
    return text.Part(RightParen).Text;
  }
  text.Part(KeyToken).Part(SequenceToken).Part(LeftParen).Lit(u" ");
  // One key per line, under the first.
  WideString keys;
  const int32_t count = CountOf(KeyList);
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) keys = EnsureLineBreak(keys);
    keys += raw::ItemText(KeyList->GetItem(i), Pretty);
    if (i + 1 < count) keys += SeparatorText(KeyList->GetItem(i + 1), Pretty);
  }
  text.Indented(keys, 0).Part(RightParen);
  if (OverflowKeyword != nullptr) {
    if (Pretty) {
      text.NewLine().Glue(OverflowKeyword);
    } else {
      text.Part(OverflowKeyword);
    }
    text.Part(OverflowToken);
  }
  return text.Text;
}

void TLz_Db2OrganizeBy::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(OrganizeToken, Visitor);
    Walk(ByToken, Visitor);
    if (DimensionNode != nullptr) {
      Walk(DimensionsToken, Visitor);
      Walk(LeftParen, Visitor);
      Walk(DimensionNode, Visitor);
      Walk(RightParen, Visitor);
    } else {
      Walk(KeyToken, Visitor);
      Walk(SequenceToken, Visitor);
      Walk(LeftParen, Visitor);
      const int32_t count = CountOf(KeyList);
      for (int32_t i = 0; i < count; ++i) {
        Walk(KeyList->GetItem(i), Visitor);
        if (i + 1 < count) Walk(SeparatorOf(KeyList->GetItem(i + 1)), Visitor);
      }
      Walk(RightParen, Visitor);
      if (OverflowKeyword != nullptr) {
        Walk(OverflowKeyword, Visitor);
        Walk(OverflowToken, Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2InTablespace -------------------------------------------------------------

namespace {
TPartSeq TablespaceParts(TLz_Db2InTablespace& t) {
  TPartSeq parts;
  parts.Add(t.InToken).Add(t.TablespaceName);
  if (t.IndexTablespaceName != nullptr) {
    parts.Add(t.IndexToken).Add(t.IndexInToken).Add(t.IndexTablespaceName);
  }
  if (t.LongTablespaceName != nullptr) {
    parts.Add(t.LongToken).Add(t.LongInToken).Add(t.LongTablespaceName);
  }
  return parts;
}
}  // namespace

WideString TLz_Db2InTablespace::GetAsText() { return TablespaceParts(*this).Text(false); }
WideString TLz_Db2InTablespace::GetPrettyText() { return TablespaceParts(*this).Text(true); }

void TLz_Db2InTablespace::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TablespaceParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2CreateTablePartition -----------------------------------------------------

WideString TLz_Db2CreateTablePartition::Text(bool Pretty) {
  TPartText text(Pretty);
  if (PartitioningToken == nullptr) return text.Glue(SingleKeyword).Text;
  text.Part(PartitioningToken).Part(KeyToken).Part(LeftParen);
  text.Lit(u" ").Lit(GetTokenOrNodeListPrettyText(ColumnList, false)).Part(RightParen);
  if (UsingToken != nullptr) text.Part(UsingToken).Part(HashingToken);
  return text.Text;
}

void TLz_Db2CreateTablePartition::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (PartitioningToken == nullptr) {
      Walk(SingleKeyword, Visitor);
    } else {
      Walk(PartitioningToken, Visitor);
      Walk(KeyToken, Visitor);
      Walk(LeftParen, Visitor);
      IterateTokenOrNodeList(ColumnList, Visitor);
      Walk(RightParen, Visitor);
      if (UsingToken != nullptr) {
        Walk(UsingToken, Visitor);
        Walk(HashingToken, Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2CreateTableOptions -------------------------------------------------------

WideString TLz_Db2CreateTableOptions::Text(bool Pretty) {
  TPartText text(Pretty);
  text.Part(OptionsToken).Part(LeftParen).Lit(u" ");
  WideString options;
  const int32_t count = CountOf(OptionList);
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = OptionList->GetItem(i);
    if (TLz_DummyNode* option = AsDummy(item)) {
      if (Pretty) {
        options += TPartSeq().Add(option->Slot1).Add(option->Slot2).Add(option->Slot3).Text(true);
      } else {
        // Without an action keyword the name still follows a blank.
        options += raw::ItemText(option->Slot1, false) + u" " + raw::ItemText(option->Slot2, false);
        if (option->Slot3 != nullptr) options += u" " + raw::ItemText(option->Slot3, false);
      }
    }
    if (i + 1 < count) {
      options = EnsureLineBreak(options + SeparatorText(OptionList->GetItem(i + 1), Pretty));
    }
  }
  return text.Indented(options, 0).Part(RightParen).Text;
}

void TLz_Db2CreateTableOptions::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(OptionsToken, Visitor);
    Walk(LeftParen, Visitor);
    const int32_t count = CountOf(OptionList);
    for (int32_t i = 0; i < count; ++i) {
      if (TLz_DummyNode* option = AsDummy(OptionList->GetItem(i))) {
        Walk(option->Slot1, Visitor);
        Walk(option->Slot2, Visitor);
        Walk(option->Slot3, Visitor);
      }
      if (i + 1 < count) Walk(SeparatorOf(OptionList->GetItem(i + 1)), Visitor);
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2GeneratedColumnSpec ------------------------------------------------------

namespace {
TPartSeq GeneratedParts(TLz_Db2GeneratedColumnSpec& g) {
  TPartSeq parts;
  switch (g.Form) {
    case 1:
      parts.Add(g.WithToken).Add(g.DefaultToken).Add(g.DefaultValue);
      break;
    case 2: {
      parts.Add(g.GeneratedToken).Add(g.AlwaysToken);
      if (g.ByToken != nullptr) parts.Add(g.ByToken).Add(g.DefaultToken);
      parts.Add(g.AsToken).Add(g.IdentityToken);
      if (g.IdentityOptions == nullptr) break;
      parts.Add(g.LeftParen);
      for (int32_t i = 0; i < g.IdentityOptions->Count(); ++i) {
        TLzVisitedAbs* item = g.IdentityOptions->GetItem(i);
        if (TLz_DummyNode* option = AsDummy(item)) {
          parts.Add(option->Slot1).Add(option->Slot2).Add(option->Slot3);
        }
        if (i + 1 < g.IdentityOptions->Count()) {
          parts.Glue(SeparatorOf(g.IdentityOptions->GetItem(i + 1)));
        }
      }
      parts.Add(g.RightParen);
      break;
    }
    case 3:
      parts.Add(g.GeneratedToken).Add(g.AlwaysToken).Add(g.AsToken).Add(g.LeftParen);
      parts.Add(g.AfterParenToken).Add(g.GenerationExpr).Add(g.RightParen);
      break;
    default:
      break;
  }
  return parts;
}
}  // namespace

WideString TLz_Db2GeneratedColumnSpec::GetAsText() { return GeneratedParts(*this).Text(false); }
WideString TLz_Db2GeneratedColumnSpec::GetPrettyText() { return GeneratedParts(*this).Text(true); }

void TLz_Db2GeneratedColumnSpec::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    GeneratedParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2MaterializedQueryTableOptions --------------------------------------------

namespace {
TPartSeq QueryTableParts(TLz_Db2MaterializedQueryTableOptions& m) {
  TPartSeq parts;
  if (m.Form == 1) {
    parts.Add(m.Keyword1).Add(m.Keyword2).Add(m.Keyword3);
  } else if (m.Form == 2) {
    parts.Add(m.Keyword3).Add(m.Token2).Add(m.Token3).Add(m.Token4).Add(m.Token5);
    for (TLz_DummyNode* part : {m.QueryOptimizationPart, m.MaintenancePart}) {
      if (part != nullptr) parts.Add(part->Slot1).Add(part->Slot2).Add(part->Slot3);
    }
  }
  return parts;
}
}  // namespace

WideString TLz_Db2MaterializedQueryTableOptions::GetAsText() {
  return QueryTableParts(*this).Text(false);
}
WideString TLz_Db2MaterializedQueryTableOptions::GetPrettyText() {
  return QueryTableParts(*this).Text(true);
}

void TLz_Db2MaterializedQueryTableOptions::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    QueryTableParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2CheckConstraintAttributes ------------------------------------------------

WideString TLz_Db2CheckConstraintAttributes::Text(bool Pretty) {
  // The blanks are this clause's own: its printers expect them as they are.
  TPartText text(Pretty);
  auto enforced = [&](bool blankAfterEnforced) {
    if (NotToken) text.Glue(NotToken).Lit(u" ");
    if (EnforcedToken) {
      text.Glue(EnforcedToken);
      if (blankAfterEnforced) text.Lit(u" ");
    }
  };
  if (Order == 1) {
    enforced(true);
    if (EnableToken) {
      text.Glue(EnableToken).Lit(u" ").Glue(QueryToken).Lit(u" ").Glue(OptimizationToken);
    }
  } else if (Order == 2) {
    if (EnableToken) {
      text.Glue(EnableToken).Lit(u"  ").Glue(QueryToken).Lit(u"  ").Glue(OptimizationToken);
      text.Lit(u" ");
    }
    enforced(false);
  }
  return text.Text;
}

void TLz_Db2CheckConstraintAttributes::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    auto enforced = [&] {
      Walk(NotToken, Visitor);
      Walk(EnforcedToken, Visitor);
    };
    auto optimization = [&] {
      if (EnableToken == nullptr) return;
      Walk(EnableToken, Visitor);
      Walk(QueryToken, Visitor);
      Walk(OptimizationToken, Visitor);
    };
    if (Order == 1) {
      enforced();
      optimization();
    } else if (Order == 2) {
      optimization();
      enforced();
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2ColumnAlteration ---------------------------------------------------------

namespace {
TPartSeq AlterationParts(TLz_Db2ColumnAlteration& a) {
  TPartSeq parts;
  switch (a.Form) {
    case 1:
      parts.Add(a.t1).Add(a.t2).Add(a.t3).Add(a.t4).Add(a.t5);
      if (a.t8 != nullptr) parts.Add(a.t8).Add(a.t10);
      if (a.t9 != nullptr) parts.Add(a.t9).Add(a.t10);
      parts.Add(a.t11).Add(a.t6).Add(a.t16).Add(a.t7);
      break;
    case 2:
      parts.Add(a.t1).Add(a.t2).Add(a.Node);
      break;
    case 3:
      parts.Add(a.t1).Add(a.t2).Add(a.t12).Add(a.t13).Add(a.t6).Add(a.Expression).Add(a.t7);
      break;
    case 4:
      parts.Add(a.t1).Add(a.t2).Add(a.t14).Add(a.t15).Add(a.t16);
      break;
    case 5:
      parts.Add(a.t1).Add(a.t17);
      if (a.t18 != nullptr) parts.Add(a.t18).Add(a.t20);
      parts.Add(a.t19);
      break;
    default:
      break;
  }
  return parts;
}
}  // namespace

WideString TLz_Db2ColumnAlteration::Text(bool Pretty) {
  if (Form == 3 && Pretty) {
    // The expression goes on under the column where it starts.
    TPartText text(true);
    text.Part(t1).Part(t2).Part(t12).Part(t13).Part(t6);
    if (Expression != nullptr) text.Lit(u" ").Indented(Expression->GetPrettyText(), 0);
    return text.Part(t7).Text;
  }
  return AlterationParts(*this).Text(Pretty);
}

void TLz_Db2ColumnAlteration::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    AlterationParts(*this).Walk(Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
