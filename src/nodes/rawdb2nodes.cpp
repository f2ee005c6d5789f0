// Raw grammar nodes of the DB2 CREATE TABLE and ALTER TABLE parts.
#include "nodes/rawdb2nodes.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {
// Turns the tokens and subnodes of DB2 table clauses back into SQL, compact or pretty, and shows
// them to visitors in the order of the text. Clauses with a plain layout list their parts once, in
// a function that TextOf runs for the text and WalkOf for the walk. Clauses with line breaks or
// blanks of their own write Text and Iterate by hand, and there a change to one needs the same
// change in the other. A separator is stored on the item that follows it, so the list loops ask
// item i + 1 for what comes after item i.
TLz_DummyNode* Db2Dummy(TLzVisitedAbs* item) { return NodeCast<TLz_DummyNode>(item); }

// Null when the item is no node or has no separator token. Walks use this result as it is; only
// the text goes on to replace a null with a comma.
TSourceToken* Db2SeparatorOf(TLzVisitedAbs* item) {
  TLz_Node* node = AsNode(item);
  return node ? node->SeparatorToken() : nullptr;
}

// The comma made up here exists in the text alone, so the text can hold a separator that the walk
// does not meet.
WideString Db2SeparatorText(TLzVisitedAbs* item, bool pretty) {
  TSourceToken* separator = Db2SeparatorOf(item);
  return separator ? ItemText(separator, pretty) : WideString(u",");
}

// Lets the loops treat a missing list as an empty one.
int32_t CountOf(TLz_List* list) { return list ? list->Count() : 0; }

}  // namespace

// ---- TLz_Db2SequenceKeySpec ----------------------------------------------------------

namespace {
void KeyParts(TLzEmitter& E, TLz_Db2SequenceKeySpec& k) {
  // Neither boundary is tested for: unset fields are handed to the emitter as they are. With all
  // of them set the order reads c STARTING FROM 1 ENDING AT 9.
  E.Part(k.ColumnToken).Part(k.StartingToken).Part(k.FromToken).Part(k.StartingConstant);
  E.Part(k.EndingToken).Part(k.AtToken).Part(k.EndingConstant);
}
}  // namespace

WideString TLz_Db2SequenceKeySpec::GetAsText() {
  return TLzEmitter::TextOf(false, KeyParts, *this);
}
WideString TLz_Db2SequenceKeySpec::GetPrettyText() {
  return TLzEmitter::TextOf(true, KeyParts, *this);
}

void TLz_Db2SequenceKeySpec::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, KeyParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2OrganizeBy ---------------------------------------------------------------

WideString TLz_Db2OrganizeBy::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Part(OrganizeToken).Part(ByToken);
  // DimensionNode picks the form. When it is set the method returns early, and KeyList and the
  // overflow part are not read.
  if (DimensionNode != nullptr) {
    text.Part(DimensionsToken).Part(LeftParen).Lit(u" ");
    if (Pretty) {
      // The pretty text of the node can span lines, so it is indented from the column where it
      // starts.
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
    // The separator was added at the end of the round before, so the break falls after it: keys a
    // and b give "a," on one line and "b" on the next. The break is made in the compact text too.
    if (i > 0) EnsureLineBreakInPlace(keys);
    keys += ItemText(KeyList->GetItem(i), Pretty);
    if (i + 1 < count) keys += Db2SeparatorText(KeyList->GetItem(i + 1), Pretty);
  }
  text.Indented(keys, 0).Part(RightParen);
  // OverflowToken is written only together with its keyword. The pretty text starts a new line for
  // the pair, while the compact text carries on after the parenthesis.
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
    // The same test as in Text, so the visitor meets just the parts of the form that is printed.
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
        // The separator is visited between the two keys it divides. A missing one is passed on as
        // null, with no comma in its place.
        if (i + 1 < count) Walk(Db2SeparatorOf(KeyList->GetItem(i + 1)), Visitor);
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
void TablespaceParts(TLzEmitter& E, TLz_Db2InTablespace& t) {
  E.Part(t.InToken).Part(t.TablespaceName);
  // The tablespace name decides, not the keywords: INDEX IN without a name is left out of both
  // text and walk. The long tablespace below follows the same rule.
  if (t.IndexTablespaceName != nullptr) {
    E.Part(t.IndexToken).Part(t.IndexInToken).Part(t.IndexTablespaceName);
  }
  if (t.LongTablespaceName != nullptr) {
    E.Part(t.LongToken).Part(t.LongInToken).Part(t.LongTablespaceName);
  }
}
}  // namespace

WideString TLz_Db2InTablespace::GetAsText() {
  return TLzEmitter::TextOf(false, TablespaceParts, *this);
}
WideString TLz_Db2InTablespace::GetPrettyText() {
  return TLzEmitter::TextOf(true, TablespaceParts, *this);
}

void TLz_Db2InTablespace::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, TablespaceParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2CreateTablePartition -----------------------------------------------------

WideString TLz_Db2CreateTablePartition::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  // A null PartitioningToken stands for the form of a single keyword. KeyToken, ColumnList and the
  // USING part are then not read.
  if (PartitioningToken == nullptr) return text.Glue(SingleKeyword).Text;
  text.Part(PartitioningToken).Part(KeyToken).Part(LeftParen);
  // The columns stay on one line in both modes, since their text is asked for without the pretty
  // layout.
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
      // HashingToken depends on UsingToken here as it does in Text.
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
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Part(OptionsToken).Part(LeftParen).Lit(u" ");
  WideString options;
  const int32_t count = CountOf(OptionList);
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = OptionList->GetItem(i);
    if (TLz_DummyNode* option = Db2Dummy(item)) {
      if (Pretty) {
        // Each option gets an emitter of its own that starts empty, so the spacing of its parts
        // does not depend on the options already gathered.
        options += TLzEmitter(TLzEmitter::Pretty)
                       .Part(option->Slot(1))
                       .Part(option->Slot(2))
                       .Part(option->Slot(3))
                       .Text;
      } else {
        // Without an action keyword the name still follows a blank.
        options += ItemText(option->Slot(1), false) + u" " + ItemText(option->Slot(2), false);
        // The value is optional, and its blank comes only with it. Slots ADD, a and 'x' give ADD a
        // 'x'; without the third they give ADD a.
        if (option->Slot(3) != nullptr) options += u" " + ItemText(option->Slot(3), false);
      }
    }
    if (i + 1 < count) {
      options += Db2SeparatorText(OptionList->GetItem(i + 1), Pretty);
      // Every option but the last is followed by a break, in the compact text as well, so the
      // options stand one per line in both modes.
      EnsureLineBreakInPlace(options);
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
      // An item that is no dummy node is passed over, but the separator after it is still visited,
      // as it is still written in Text.
      if (TLz_DummyNode* option = Db2Dummy(OptionList->GetItem(i))) {
        Walk(option->Slot(1), Visitor);
        Walk(option->Slot(2), Visitor);
        Walk(option->Slot(3), Visitor);
      }
      if (i + 1 < count) Walk(Db2SeparatorOf(OptionList->GetItem(i + 1)), Visitor);
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2GeneratedColumnSpec ------------------------------------------------------

namespace {
void GeneratedParts(TLzEmitter& E, TLz_Db2GeneratedColumnSpec& g) {
  // Form says which fields count; those of the other forms are ignored even when set. A value
  // other than 1, 2 or 3 emits nothing.
  switch (g.Form) {
    case 1:
      E.Part(g.WithToken).Part(g.DefaultToken).Part(g.DefaultValue);
      break;
    case 2: {
      E.Part(g.GeneratedToken).Part(g.AlwaysToken);
      // DefaultToken also serves form 1. In this form it is written only behind BY.
      if (g.ByToken != nullptr) E.Part(g.ByToken).Part(g.DefaultToken);
      E.Part(g.AsToken).Part(g.IdentityToken);
      // This leaves the switch, so without an option list neither parenthesis is emitted, even if
      // the tokens are set.
      if (g.IdentityOptions == nullptr) break;
      E.Part(g.LeftParen);
      for (int32_t i = 0; i < g.IdentityOptions->Count(); ++i) {
        TLzVisitedAbs* item = g.IdentityOptions->GetItem(i);
        if (TLz_DummyNode* option = Db2Dummy(item)) {
          E.Part(option->Slot(1)).Part(option->Slot(2)).Part(option->Slot(3));
        }
        if (i + 1 < g.IdentityOptions->Count()) {
          // The token itself is emitted, without the comma fallback of the other lists: this
          // function also drives the walk, which needs a real token. Options without separator
          // tokens therefore follow each other with no comma.
          E.Glue(Db2SeparatorOf(g.IdentityOptions->GetItem(i + 1)));
        }
      }
      E.Part(g.RightParen);
      break;
    }
    case 3:
      E.Part(g.GeneratedToken).Part(g.AlwaysToken).Part(g.AsToken).Part(g.LeftParen);
      E.Part(g.AfterParenToken).Part(g.GenerationExpr).Part(g.RightParen);
      break;
    default:
      break;
  }
}
}  // namespace

WideString TLz_Db2GeneratedColumnSpec::GetAsText() {
  return TLzEmitter::TextOf(false, GeneratedParts, *this);
}
WideString TLz_Db2GeneratedColumnSpec::GetPrettyText() {
  return TLzEmitter::TextOf(true, GeneratedParts, *this);
}

void TLz_Db2GeneratedColumnSpec::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, GeneratedParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2MaterializedQueryTableOptions --------------------------------------------

namespace {
void QueryTableParts(TLzEmitter& E, TLz_Db2MaterializedQueryTableOptions& m) {
  // Keyword3 ends form 1 but begins form 2, which does not read Keyword1 and Keyword2. Any other
  // value of Form emits nothing.
  if (m.Form == 1) {
    E.Part(m.Keyword1).Part(m.Keyword2).Part(m.Keyword3);
  } else if (m.Form == 2) {
    E.Part(m.Keyword3).Part(m.Token2).Part(m.Token3).Part(m.Token4).Part(m.Token5);
    // The order is fixed here: the optimization part comes first and the maintenance part second,
    // and either may be missing.
    for (TLz_DummyNode* part : {m.QueryOptimizationPart, m.MaintenancePart}) {
      if (part != nullptr) E.Part(part->Slot(1)).Part(part->Slot(2)).Part(part->Slot(3));
    }
  }
}
}  // namespace

WideString TLz_Db2MaterializedQueryTableOptions::GetAsText() {
  return TLzEmitter::TextOf(false, QueryTableParts, *this);
}
WideString TLz_Db2MaterializedQueryTableOptions::GetPrettyText() {
  return TLzEmitter::TextOf(true, QueryTableParts, *this);
}

void TLz_Db2MaterializedQueryTableOptions::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, QueryTableParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_Db2CheckConstraintAttributes ------------------------------------------------

WideString TLz_Db2CheckConstraintAttributes::Text(bool Pretty) {
  // The blanks are this clause's own: its printers expect them as they are.
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  // The flag is there because this group ends the text in order 2 but comes first in order 1. NOT
  // has its own test, so ENFORCED can stand alone.
  auto enforced = [&](bool blankAfterEnforced) {
    if (NotToken) text.Glue(NotToken).Lit(u" ");
    if (EnforcedToken) {
      text.Glue(EnforcedToken);
      if (blankAfterEnforced) text.Lit(u" ");
    }
  };
  // Order 1 gives NOT ENFORCED ENABLE QUERY OPTIMIZATION. Without the enable part the text ends in
  // the blank after ENFORCED. An Order other than 1 or 2 gives an empty text.
  if (Order == 1) {
    enforced(true);
    if (EnableToken) {
      text.Glue(EnableToken).Lit(u" ").Glue(QueryToken).Lit(u" ").Glue(OptimizationToken);
    }
  } else if (Order == 2) {
    if (EnableToken) {
      // Two blanks stand between these words, where order 1 has one. Do not even them out.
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
    // EnableToken stands for all three words, as in Text: without it the other two are not
    // visited.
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
void AlterationParts(TLzEmitter& E, TLz_Db2ColumnAlteration& a) {
  // The forms share the numbered fields, so what is read depends on Form: t6, t7 and t16, for one,
  // each occur in two forms. Setting a field that the current form does not list has no effect on
  // text or walk.
  switch (a.Form) {
    case 1:
      E.Part(a.t1).Part(a.t2).Part(a.t3).Part(a.t4).Part(a.t5);
      // t10 is emitted only behind t8 or t9; on its own it is left out.
      if (a.t8 != nullptr) E.Part(a.t8).Part(a.t10);
      if (a.t9 != nullptr) E.Part(a.t9).Part(a.t10);
      E.Part(a.t11).Part(a.t6).Part(a.t16).Part(a.t7);
      break;
    case 2:
      E.Part(a.t1).Part(a.t2).Part(a.Node);
      break;
    case 3:
      // Text repeats this sequence for the pretty layout, so a change of order here has to be made
      // there too.
      E.Part(a.t1).Part(a.t2).Part(a.t12).Part(a.t13).Part(a.t6).Part(a.Expression).Part(a.t7);
      break;
    case 4:
      E.Part(a.t1).Part(a.t2).Part(a.t14).Part(a.t15).Part(a.t16);
      break;
    case 5:
      E.Part(a.t1).Part(a.t17);
      // t20 depends on t18, while t19 is handed over in either case.
      if (a.t18 != nullptr) E.Part(a.t18).Part(a.t20);
      E.Part(a.t19);
      break;
    default:
      break;
  }
}
}  // namespace

WideString TLz_Db2ColumnAlteration::Text(bool Pretty) {
  // Only the pretty text of form 3 leaves the shared function, because that function has no step
  // for indenting the expression. The compact text and the walk still go through AlterationParts.
  if (Form == 3 && Pretty) {
    // The expression goes on under the column where it starts.
    TLzEmitter text = TLzEmitter::ForText(true);
    text.Part(t1).Part(t2).Part(t12).Part(t13).Part(t6);
    // The blank comes before Indented, so the expression's later lines align with its first
    // character and not with the blank.
    if (Expression != nullptr) text.Lit(u" ").Indented(Expression->GetPrettyText(), 0);
    return text.Part(t7).Text;
  }
  return TLzEmitter::TextOf(Pretty, AlterationParts, *this);
}

void TLz_Db2ColumnAlteration::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, AlterationParts, *this);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
