/*
 * Writes constraints and REFERENCES clauses back as plain text, formatted text or a visitor walk,
 * and links the names in them to tables, columns and indexes. Each of the two has one Compose that
 * lists its parts in order, and the mode of the TLzEmitter decides which of the three results
 * comes out, so a change of order there changes all three. Analyze is a separate step that fills
 * AttrList or ConstraintColumns from the parsed ColumnList. FOREIGN KEY and REFERENCES fall back
 * to ColumnList while those are empty; the other kinds take their columns from AttrList alone.
 */
#include "statementstructure/lzconstraint.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// A nil node reads as an empty slot, so Compose can ask for words of MatchNode or ActionNode
// without testing the node first.
TLzVisitedAbs* SlotOf(TLz_DummyNode* D, int32_t N) { return D ? D->Slot(N) : nullptr; }

// Slot1 + " " + Slot2 + " " + Slot3 of a dummy node.
void ThreeWords(TLzEmitter& E, TLz_DummyNode* D) {
  // The two blanks are unconditional: an empty slot 2 leaves two blanks in a row, and a nil node
  // still yields two blanks.
  E.Item(SlotOf(D, 1)).Blank().Item(SlotOf(D, 2)).Blank().Item(SlotOf(D, 3));
}

// The columns of a formatted constraint or REFERENCES clause, each after
// its separator and a blank; a separator whose comment ends its line needs
// no blank.
template <class List>
WideString PrettyColumns(List* Columns) {
  WideString text;
  for (int32_t i = 0; i < Columns->Count(); ++i) {
    auto* item = Columns->GetItem(i);
    // A separator is stored on the column that follows it, so the one between items 0 and 1 is
    // read from item 1. A column without such a token gets a plain comma.
    if (i > 0) {
      text += item->SeparatorToken() != nullptr ? item->SeparatorToken()->GetTextWithComments()
                                                : WideString(u",");
      if (!text.empty() && text.back() != u'\n') text += u' ';
    }
    text += item->GetPrettyText();
  }
  return text;
}

}  // namespace

// ---- constraint columns -----------------------------------------------------------------

void TLzConstraintColumn::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (Column) Column->Iterate(Visitor);
    if (TrailingToken) TrailingToken->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

// Without a Column the text is empty, or a blank and the trailing word.
WideString TLzConstraintColumn::GetAsText() {
  WideString text = Column ? Column->GetAsText() : WideString();
  if (TrailingToken) text += u" " + TrailingToken->GetTokenText();
  return text;
}

WideString TLzConstraintColumn::GetPrettyText() {
  WideString text = Column ? Column->GetPrettyText() : WideString();
  if (TrailingToken) text += u" " + TrailingToken->GetTextWithComments();
  return text;
}

void TLzConstraintColumnList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      GetItem(i)->Iterate(Visitor);
      // The separator belongs to the next item but is visited right after the current one, which
      // keeps the walk in source order. The last column has no successor to ask.
      if (i + 1 < Count() && GetItem(i + 1)->SeparatorToken())
        GetItem(i + 1)->SeparatorToken()->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// Separator tokens are not consulted here: two columns a and b give "a,b" whatever stood between
// them in the script.
WideString TLzConstraintColumnList::GetAsText() {
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    if (i > 0) text += u",";
    text += GetItem(i)->GetAsText();
  }
  return text;
}

WideString TLzConstraintColumnList::GetPrettyText() { return PrettyColumns(this); }

// ---- references clause -------------------------------------------------------------------

TLzConstraintRefClause::TLzConstraintRefClause(TLzComponent* AOwner) : TLz_Node(AOwner) {}

// The list is built with OwnsItems false, so it does not own its columns; Analyze creates them
// with this clause as their AOwner.
TLzConstraintRefClause::~TLzConstraintRefClause() { ConstraintColumns.Clear(); }

TSourceToken* TLzConstraintRefClause::GetReferencesToken() {
  if (ReferencesToken) return ReferencesToken;
  // The made token is kept, so repeated calls return the same pointer. ReferencesToken itself
  // stays nil, and a source token set later still takes precedence.
  if (!FOwnReferences) {
    FOwnReferences = std::make_unique<TSourceToken>(nullptr);
    FOwnReferences->SetTokenText(u"references");
  }
  return FOwnReferences.get();
}

// Before analysis the referenced columns are the parsed list: an unanalysed
// clause keeps its columns in its text.
void TLzConstraintRefClause::Compose(TLzEmitter& E, bool ColumnsFromParse) {
  E.Tok(GetReferencesToken()).Blank().Node(ReferencedTable);
  if (E.Walking()) {
    // The walk takes both parentheses from the keyword tokens of ColumnsNode, so without that node
    // no column is visited here. The text branches below depend only on the column lists.
    if (ColumnsNode && ColumnsNode->List1()) {
      E.Tok(KeywordAt(ColumnsNode, 0));
      // After analysis a visitor meets the TLzConstraintColumn nodes; before it, the parsed items.
      if (ConstraintColumns.Count() > 0) {
        E.Node(&ConstraintColumns);
      } else {
        IterateNodeList(ColumnList, E.Visitor, true);
      }
      E.Tok(KeywordAt(ColumnsNode, 1));
    }
  } else if (ConstraintColumns.Count() > 0) {
    E.Lit(u"(")
        .Lit(E.IsPretty() ? ConstraintColumns.GetPrettyText() : ConstraintColumns.GetAsText())
        .Lit(u")");
  } else if (ColumnsFromParse && ColumnList && ColumnList->Count() > 0) {
    // A parsed item may be a node or a bare token. Both text modes use the item's plain text and
    // differ only in the separator: a and b give "(a,b)" plain and "(a, b)" formatted.
    WideString cols;
    for (int32_t i = 0; i < ColumnList->Count(); ++i) {
      if (i > 0) cols += E.IsPretty() ? u", " : u",";
      if (auto* n = AsNode(ColumnList->GetItem(i))) {
        cols += n->GetAsText();
      } else if (auto* t = AsToken(ColumnList->GetItem(i))) {
        cols += t->GetTokenText().View();
      }
    }
    E.Lit(u"(").Lit(cols).Lit(u")");
  }
  // The kinds decide, not the nodes: with a kind outside 1 to 3 the words are left out even if
  // MatchNode or ActionNode is set.
  const bool match = MatchKind >= 1 && MatchKind <= 3;
  const bool actions = ActionClauseKind >= 1 && ActionClauseKind <= 3;
  auto writeMatch = [&] {
    if (match) E.Blank().Item(SlotOf(MatchNode, 1)).Blank().Item(SlotOf(MatchNode, 2));
  };
  // MATCH stands where the script wrote it: the grammars that read both
  // read it in one order only, before the actions (DB2) or after them
  // (MySQL).
  const auto* matchWord = AsToken(SlotOf(MatchNode, 1));
  // Positions in the token list settle the order. With the first action word at 12 and MATCH at
  // 18, 18 > 12 puts MATCH last; if either word is not a token, MATCH goes first.
  const auto* actionWord = AsToken(SlotOf(ActionNode, 1));
  const bool matchLast = match && actions && matchWord != nullptr && actionWord != nullptr &&
                         matchWord->PosInList > actionWord->PosInList;
  if (!matchLast) writeMatch();
  // Slots 1 to 4 are written for kinds 1 to 3, slots 5 to 8 for kind 3 only. BItem drops an empty
  // slot together with its blank, so a shorter action leaves no gap.
  if (actions) {
    for (int32_t s = 1; s <= 3; ++s) E.BItem(SlotOf(ActionNode, s));
    E.BItem(SlotOf(ActionNode, 4));
    if (ActionClauseKind == 3) {
      for (int32_t s = 5; s <= 7; ++s) E.BItem(SlotOf(ActionNode, s));
      E.BItem(SlotOf(ActionNode, 8));
    }
  }
  if (matchLast) writeMatch();
  E.BNode(TrailingNode);
}

// A replacement text stands for the whole clause, so nothing is composed once it is set.
WideString TLzConstraintRefClause::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  Compose(e, true);
  return e.Text;
}

WideString TLzConstraintRefClause::GetFormattedText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Pretty);
  Compose(e, true);
  return e.Text;
}

// The walk does not look at the replacement text: visitors still get the clause's own tokens and
// nodes.
void TLzConstraintRefClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e, true);
    Visitor->PostVisit(this);
  });
}

// The table is resolved before the columns because unqualified columns are linked to its last
// token. ConstraintColumns is emptied and rebuilt on each run, so a second analysis does not list
// a column twice.
void TLzConstraintRefClause::Analyze(TLz_Node* /*Node*/, TCustomSqlStatement* Statement,
                                     uint8_t /*Location*/) {
  if (Statement == nullptr) return;
  TSourceToken* tableToken = nullptr;
  if (ReferencedTable) {
    tableToken = ReferencedTable->GetLastToken();
    if (tableToken) tableToken->MutableLinks().Location = 60;
    ReferencedTable->Analyze(Statement, this, 60);
    // Read again after the table's analysis, so that the columns link to whichever token is last
    // by then.
    tableToken = ReferencedTable->GetLastToken();
  }
  ConstraintColumns.Clear();
  if (ColumnList == nullptr) return;
  for (int32_t i = 0; i < ColumnList->Count(); ++i) {
    TLz_Attr* a = KindCast<TLz_Attr>(ColumnList->GetItem(i));
    // Items that are not a TLz_Attr are passed over, so ConstraintColumns can be shorter than
    // ColumnList. If it ends up empty, Compose writes the parsed list instead.
    if (a == nullptr) continue;
    auto* column = new TLzConstraintColumn(this);
    column->Column = a;
    // In a qualified name t.a, relname is t and part 0 is a: t is marked as a table and hung under
    // the referenced table's token, and a is marked as a field linked to t. A bare a has no parts,
    // so relname is itself the field and is linked to the referenced table.
    if (a->PartCount() > 0) {
      if (a->relname) {
        a->relname->DbObjType = dotTable;
        if (tableToken) tableToken->GetSubTokens()->Add(a->relname);
      }
      TSourceToken* part = a->Part(0);
      if (part) {
        part->DbObjType = dotField;
        LinkFieldToken(Statement, this, part, a->relname, true);
      }
    } else if (a->relname) {
      a->relname->DbObjType = dotField;
      LinkFieldToken(Statement, this, a->relname, tableToken, true);
    }
    // Carried over because PrettyColumns and the list's walk look for the separator on the new
    // column, not on the attribute.
    column->SetSeparatorToken(a->SeparatorToken());
    ConstraintColumns.Add(column);
  }
}

// ---- constraint -----------------------------------------------------------------------------

TLzConstraint::TLzConstraint(TLzComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkConstraint; }

TLzConstraint::~TLzConstraint() = default;

// Returns a reference to the field, so assigning to the result sets the constraint's word. A value
// without a field, such as wWordCount, throws.
TSourceToken*& TLzConstraint::WordField(TWord Word) {
  switch (Word) {
    case wConstraint:
      return ConstraintToken;
    case wName:
      return NameToken;
    case wNot:
      return NotToken;
    case wNull:
      return NullToken;
    case wUnique:
      return UniqueToken;
    case wPrimary:
      return PrimaryToken;
    case wKey:
      return KeyToken;
    case wCheck:
      return CheckToken;
    case wLeftParen:
      return LeftParenToken;
    case wRightParen:
      return RightParenToken;
    case wDefault:
      return DefaultToken;
    case wReferences:
      return ReferencesToken;
    case wIdentity:
      return IdentityToken;
    case wCollate:
      return CollateToken;
    case wIndex:
      return IndexToken;
    case wAutoIncrement:
      return AutoIncrementToken;
    case wForeign:
      return ForeignToken;
    default:
      break;
  }
  throw EAssertionFailed("constraint word out of range");
}

// The own word is returned without being stored in the field. Code that tests NotToken or KeyToken
// directly can therefore still tell that the script had no such word.
TSourceToken* TLzConstraint::GetWord(TWord Word) {
  TSourceToken* field = WordField(Word);
  if (field) return field;
  // Indexed by TWord, so entries must stay in enum order: wNot is 2 and entry 2 is "not". The
  // entries for wConstraint and wName are empty, and "default " has a blank of its own besides the
  // one Compose adds.
  static constexpr const char16_t* kTexts[wWordCount] = {
      u"",         u"",        u"not",      u"null",
      u"unique",   u"primary", u"key",      u"check",
      u"(",        u")",       u"default ", u"references",
      u"identity", u"collate", u"index",    u"auto_increment",
      u"foreign"};
  auto& own = FOwnWords[Word];
  if (!own) {
    own = std::make_unique<TSourceToken>(nullptr);
    own->SetTokenText(kTexts[Word]);
  }
  return own.get();
}

// The result is not nil, so callers test Count() to learn whether there are columns.
TLz_AttrList* TLzConstraint::GetAttrList() {
  if (!AttrList) AttrList = std::make_unique<TLz_AttrList>(false);
  return AttrList.get();
}

void TLzConstraint::ComposeIndexOptions(TLzEmitter& E) {
  TLz_DummyNode* d = IndexOptionsNode;
  if (d == nullptr) return;
  E.Blank().Item(d->Slot(1));
  // IntValue1 selects the layout: 1 is a run of words in slots 1 to 4, 2 is a list between the
  // words of slots 2 and 3. For other values just slot 1 is written.
  if (d->IntValue1 == 1) {
    E.BItem(d->Slot(2)).BItem(d->Slot(3)).BItem(d->Slot(4));
  } else if (d->IntValue1 == 2) {
    E.BItem(d->Slot(2));
    TLz_List* list = d->List1();
    // In both text modes the list part is the formatted list text, also inside plain output.
    if (E.Walking()) {
      IterateNodesWithSeparators(list, E.Visitor);
    } else {
      E.Blank().Lit(GetListPrettyText(list));
    }
    E.BItem(d->Slot(3));
  }
}

// The words are spread over a chain of dummy nodes: d leads to e through Node1, and e leads to f
// and g through its Node1 and Node2. The order of the statements is the order of the words.
void TLzConstraint::ComposeNestedWords(TLzEmitter& E) {
  TLz_DummyNode* d = NestedOptionNode;
  if (d == nullptr) return;
  E.Item(d->Slot(1));
  for (int32_t s = 2; s <= 5; ++s) E.BItem(d->Slot(s));
  // Slot 7 depends on slot 6 and is not written without it.
  if (d->Slot(6)) E.BItem(d->Slot(6)).BItem(d->Slot(7));
  auto* e = NodeCast<TLz_DummyNode>(d->Node1);
  // Both f and g hang off e, so the words end here when e is missing.
  if (e == nullptr) return;
  for (int32_t s = 1; s <= 7; ++s) E.BItem(e->Slot(s));
  if (auto* f = NodeCast<TLz_DummyNode>(e->Node1)) {
    E.BItem(f->Slot(1));
    // Slot 2 opens this group: without it slots 3 to 6 are not written either.
    if (f->Slot(2)) {
      for (int32_t s = 2; s <= 5; ++s) E.BItem(f->Slot(s));
      E.BItem(f->Slot(6));
    }
  }
  if (auto* g = NodeCast<TLz_DummyNode>(e->Node2)) {
    for (int32_t s = 1; s <= 5; ++s) E.BItem(g->Slot(s));
  }
}

void TLzConstraint::Compose(TLzEmitter& E) {
  // A constraint without a CONSTRAINT name begins with the two blanks of its
  // empty own words: that is what separates column constraints in a list.
  // The formatted text starts at the constraint's first word instead: its
  // printer puts one blank before it.
  if (E.IsPretty()) {
    for (TWord w : {wConstraint, wName}) {
      TSourceToken* word = GetWord(w);
      if (!word->GetTokenText().View().empty()) E.Tok(word).Blank();
    }
  } else {
    // The walk takes this path too, so for an unnamed constraint a visitor meets two own tokens
    // with empty text.
    E.Tok(GetWord(wConstraint)).Blank().Tok(GetWord(wName)).Blank();
  }
  auto indexType = [&] {
    if (IndexTypeNode) {
      E.Blank();
      ThreeWords(E, IndexTypeNode);
    }
  };
  // Plain text has a blank before ")" in either case; BlankInside governs the other blanks. For
  // one column a, false gives " (a )" plain and " (a)" formatted, while true gives " ( a )" in
  // both.
  auto parenList = [&](bool BlankInside) {
    E.Blank().Tok(GetWord(wLeftParen));
    if (BlankInside) E.Blank();
    if (E.IsPretty()) {
      E.Lit(PrettyColumns(GetAttrList()));
      if (BlankInside) E.Blank();
    } else {
      E.Node(GetAttrList()).Blank();
    }
    E.Tok(GetWord(wRightParen));
  };
  // A kind without a case, such as the initial 0, writes only the name part and TrailingNode.
  switch (ConstraintKind) {
    case 1:
      E.Tok(GetWord(wNot)).Blank().Tok(GetWord(wNull));
      break;
    case 2:
      E.Tok(GetWord(wNull));
      break;
    case 3:
      E.Tok(GetWord(wUnique)).BTok(UniqueKeyToken).BTok(ClusterToken);
      // On a column the constraint applies to that column, so index name, index type and column
      // list are written for a table constraint only.
      if (IsTableConstraint) {
        E.BTok(IndexNameToken);
        indexType();
        parenList(false);
      }
      ComposeIndexOptions(E);
      E.BNode(OnFileGroupClause);
      break;
    case 4:
      E.Tok(GetWord(wPrimary)).Blank().Tok(GetWord(wKey)).BTok(IndexNameToken);
      indexType();
      // The cluster word follows the index name and type here, whereas kind 3 writes it before
      // them.
      E.BTok(ClusterToken);
      if (IsTableConstraint) parenList(true);
      ComposeIndexOptions(E);
      E.BNode(OnFileGroupClause);
      break;
    case 5: {
      E.Tok(GetWord(wForeign)).Blank().Tok(GetWord(wKey)).BTok(IndexNameToken);
      bool withList = GetAttrList()->Count() > 0;
      // Plain text also accepts a list that has no items but whose own text is not empty.
      if (E.Mode == TLzEmitter::Plain && !withList) withList = !GetAttrList()->GetAsText().empty();
      if (withList) {
        parenList(true);
      } else if (ColumnList && ColumnList->Count() > 0) {
        // Not analysed yet: the parsed columns stand in for the analysed ones,
        // so that the text keeps them.
        E.Blank().Tok(GetWord(wLeftParen)).Blank();
        if (E.Walking()) {
          IterateNodeList(ColumnList, E.Visitor, true);
        } else {
          E.Lit(GetListText(ColumnList));
        }
        E.Blank().Tok(GetWord(wRightParen));
      }
      E.BNode(RefClause);
      break;
    }
    case 6:
      E.Tok(GetWord(wCheck))
          .Blank()
          .Tok(GetWord(wLeftParen))
          .Blank()
          .Node(Expression)
          .Blank()
          .Tok(GetWord(wRightParen))
          .BNode(AttributesNode);
      break;
    case 7:
      E.Tok(GetWord(wDefault)).Blank().Node(Expression);
      // The second token decides for this pair and the first token for the suffix pair below; the
      // other token of a pair is not written on its own.
      if (DefaultMiddleToken2) E.BTok(DefaultMiddleToken1).BTok(DefaultMiddleToken2);
      if (DefaultSuffixToken1) E.BTok(DefaultSuffixToken1).Blank().Tok(DefaultSuffixToken2);
      break;
    case 8:
      // The formatted text is empty or ends with the blank after the name.
      if (!E.IsPretty() && !E.Text.empty()) E.Blank();
      // In plain text and in the walk the REFERENCES word comes from the clause's
      // GetReferencesToken, not from the constraint's wReferences.
      E.Node(RefClause);
      break;
    case 9:
    case 11:
      E.Tok(GetWord(ConstraintKind == 9 ? wKey : wIndex)).BTok(IndexNameToken);
      indexType();
      parenList(true);
      break;
    case 10:
      E.Tok(GetWord(wAutoIncrement));
      break;
    case 12:
      E.Tok(AttributeToken).Blank().Tok(AttributeValueToken);
      break;
    case 13:
    case 14:
      E.Tok(ConstraintKind == 13 ? IndexWordToken1 : IndexWordToken2);
      // KEY is optional here, so the field is tested directly; GetWord(wKey) would supply a "key"
      // the script did not have.
      if (KeyToken) E.BTok(KeyToken);
      E.BTok(IndexNameToken);
      parenList(true);
      break;
    case 15:
      E.Tok(GetWord(wIdentity));
      // The seed decides about the whole parenthesis. With own words, seed 1 and increment 10 the
      // text is "identity ( 1 , 10 )"; without a seed it is just "identity".
      if (IdentitySeed) {
        E.Blank().Tok(GetWord(wLeftParen)).Blank().Node(IdentitySeed).Blank();
        if (IdentityCommaToken) {
          E.Tok(IdentityCommaToken);
        } else {
          E.Lit(u",");
        }
        E.Blank().Node(IdentityIncrement).Blank().Tok(GetWord(wRightParen));
      }
      break;
    case 16:
      E.Tok(GetWord(wCollate)).BTok(CollationNameToken);
      break;
    case 17:
      E.Tok(OptionWordToken);
      break;
    case 18:
      // Formatted text drops empty slots with their blanks, while plain text starts with an extra
      // blank and keeps the fixed blanks of ThreeWords.
      if (E.Mode == TLzEmitter::Pretty) {
        E.Item(SlotOf(WordsNodeA, 1)).BItem(SlotOf(WordsNodeA, 2)).BItem(SlotOf(WordsNodeA, 3));
      } else {
        E.Blank();
        ThreeWords(E, WordsNodeA);
      }
      break;
    case 19:
      // Token 3 is written before token 2. A nil token drops out with its blank.
      E.BTok(OptionToken1).BTok(OptionToken3).BTok(OptionToken2).BTok(OptionToken4);
      break;
    case 20:
      ComposeNestedWords(E);
      break;
    case 21:
      E.Node(OptionNode);
      break;
    case 22:
      ThreeWords(E, WordsNodeB);
      break;
    case 23:
      ThreeWords(E, WordsNodeC);
      break;
    case kConstraintDeferrability:
      // NotToken is read directly because GetWord(wNot) would supply "not" and turn DEFERRABLE
      // into its opposite.
      if (NotToken) E.Tok(NotToken).Blank();
      E.Tok(OptionWordToken);
      break;
    default:
      break;
  }
  if (TrailingNode) {
    if (E.Mode == TLzEmitter::Pretty) {
      // Formatted text puts this node on a new line behind 11 blanks. AppendIndentedText gets the
      // same 11, so the two numbers must change together.
      EnsureLineBreakInPlace(E.Text);
      E.Text.append(11, u' ');
      lz::AppendIndentedText(E.Text, TrailingNode->GetPrettyText(), 11);
    } else {
      E.BNode(TrailingNode);
    }
  }
}

WideString TLzConstraint::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  Compose(e);
  return e.Text;
}

WideString TLzConstraint::GetPrettyText() {
  TLzEmitter e(TLzEmitter::Pretty);
  Compose(e);
  return e.Text;
}

void TLzConstraint::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// Copies the parsed columns into AttrList, which does not own them. An empty ColumnList returns
// before Clear, so a list filled in some other way is kept; otherwise Clear prevents duplicates on
// a second analysis.
void TLzConstraint::SyncAttrList() {
  if (ColumnList == nullptr || ColumnList->Count() == 0) return;
  TLz_AttrList* list = GetAttrList();
  list->Clear();
  for (int32_t i = 0; i < ColumnList->Count(); ++i) {
    if (auto* a = NodeCast<TLz_Attr>(ColumnList->GetItem(i))) list->Add(a);
  }
  list->SetObjectType(dotField);
}

// Statement is used without a test; Analyze has already returned when it is nil. An unnamed index
// registers nothing.
void TLzConstraint::RegisterIndexName(TLz_Node* Node, TCustomSqlStatement* Statement) {
  if (IndexNameToken == nullptr) return;
  IndexNameToken->DbObjType = dotIndex;
  Statement->AddIndexToken(Node, IndexNameToken, true);
}

void TLzConstraint::Analyze(TLz_Node* Node, TCustomSqlStatement* Statement, uint8_t Location) {
  if (Statement == nullptr) return;
  switch (ConstraintKind) {
    case 3:
      if (IsTableConstraint) {
        RegisterIndexName(Node, Statement);
        SyncAttrList();
      }
      break;
    case 4:
      // Compose writes the index name of a primary key for columns and tables alike, so it is
      // registered for both; the column list belongs to a table constraint only.
      RegisterIndexName(Node, Statement);
      if (IsTableConstraint) SyncAttrList();
      break;
    case 5:
      RegisterIndexName(Node, Statement);
      SyncAttrList();
      if (RefClause) RefClause->Analyze(Node, Statement, Location);
      break;
    case 8:
      if (RefClause) RefClause->Analyze(Node, Statement, Location);
      break;
    case 9:
    case 11:
    case 13:
    case 14:
      RegisterIndexName(Node, Statement);
      SyncAttrList();
      break;
    case 16:
      if (CollationNameToken) CollationNameToken->DbObjType = dotField;
      break;
    case 6:
    case 7:
      // CHECK and DEFAULT share this step. A value that is not a TLzCustomExpression is left as it
      // is.
      if (auto* e = NodeCast<TLzCustomExpression>(Expression))
        e->Analyze(Statement, 49, true, nullptr);
      // DEFAULT value FOR column: the column the default is for.
      if (DefaultMiddleToken2) DefaultMiddleToken2->DbObjType = dotField;
      break;
    default:
      break;
  }
}

// ---- constraint list -------------------------------------------------------------------------

TLzConstraint* TLzConstraintList::GetItem(int32_t Index) const {
  return lz_cast<TLzConstraint>(static_cast<TLz_Node*>(Items.Get(Index)));
}

// Column constraints need no separator because each unnamed one starts with two blanks: NOT NULL
// and UNIQUE in own words give "  not null  unique". After a table constraint the separator held
// by the next item is added.
WideString TLzConstraintList::GetAsText() {
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    TLzConstraint* c = GetItem(i);
    text += c->GetAsText();
    if (c->IsTableConstraint && i + 1 < Count() && GetItem(i + 1)->SeparatorToken())
      text += GetItem(i + 1)->SeparatorToken()->GetTokenText().View();
  }
  return text;
}

WideString TLzConstraintList::GetPrettyText() {
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    TLzConstraint* c = GetItem(i);
    text += c->GetPrettyText();
    if (c->IsTableConstraint && i + 1 < Count()) {
      // With a separator the next constraint starts on a new line; without one a single blank
      // keeps the two apart.
      if (TSourceToken* sep = GetItem(i + 1)->SeparatorToken()) {
        text += sep->GetTextWithComments();
        EnsureLineBreakInPlace(text);
      } else {
        text += u" ";
      }
    }
  }
  return text;
}

void TLzConstraintList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      TLzConstraint* c = GetItem(i);
      c->Iterate(Visitor);
      // The flag is tested on the constraint before the separator, while the token is held by the
      // one after it, as in GetAsText.
      if (c->IsTableConstraint && i + 1 < Count() && GetItem(i + 1)->SeparatorToken())
        GetItem(i + 1)->SeparatorToken()->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
