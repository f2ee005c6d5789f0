// ORDER BY, GROUP BY, WITH, FOR UPDATE and TOP: texts, XML and walks.
#include "statementstructure/lzclauses.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// The returned pointer is the token's only owner, so the object that stores it also decides when
// it is freed.
std::unique_ptr<TSourceToken> OwnToken(const char16_t* Text) {
  auto t = std::make_unique<TSourceToken>(nullptr);
  t->SetTokenText(Text);
  return t;
}

// A null token gives an empty string, so callers can join optional words without testing each one.
// The blanks they add between the words stay.
WideString Plain(TSourceToken* Token) {
  return Token ? WideString(Token->GetTokenText().View()) : WideString();
}

}  // namespace

// ---- ORDER BY ----------------------------------------------------------------------------------

TLzOrderBy::TLzOrderBy(TLzComponent* AOwner) : TLz_Node(AOwner) {}

TLzOrderBy::~TLzOrderBy() = default;

// The token is made at the first call and the same one is handed out afterwards. The item keeps
// ownership, so callers must not free it.
TSourceToken* TLzOrderBy::GetAscToken() {
  if (!FAsc) {
    // Has to come before the item owns anything: an arena item is otherwise freed with its blocks
    // and no destructor run, and the token would leak.
    KeepForDestroy();
    FAsc = OwnToken(u"asc");
  }
  return FAsc.get();
}

TSourceToken* TLzOrderBy::GetDescToken() {
  if (!FDesc) {
    KeepForDestroy();
    FDesc = OwnToken(u"desc");
  }
  return FDesc.get();
}

// Asking for the node creates it. Compose therefore tests the field itself, so that printing an
// item without extra words does not make one.
TLz_DummyNode* TLzOrderBy::GetExtraTokens() {
  if (!FExtraTokens) {
    KeepForDestroy();
    FExtraTokens = std::make_unique<TLz_DummyNode>(nullptr);
  }
  return FExtraTokens.get();
}

// Serves plain text, pretty text and the visitor walk alike, with the emitter's mode choosing
// between them. The order of the calls here is thus both the order of the words and the order in
// which a visitor meets the tokens and nodes, and a change to it affects all three.
void TLzOrderBy::Compose(TLzEmitter& E) {
  if (Form == 2) {
    // Plain text spells the words out in lower case, whatever the source wrote. The other two
    // modes need the real tokens.
    if (E.Mode == TLzEmitter::Plain) {
      E.Lit(u"order of ").Node(Designator);
    } else {
      E.Tok(OrderToken).Blank().Tok(OfToken).Blank().Node(Designator);
    }
    return;
  }
  if (Form == 3) {
    if (E.Mode == TLzEmitter::Plain) {
      E.Lit(u"input ").Tok(SequenceToken);
    } else {
      E.Tok(InputToken).Blank().Tok(SequenceToken);
    }
    return;
  }
  // Without a key nothing is written, not even a sort direction.
  if (KeyKind == 0) return;
  if (KeyKind == 2) {
    E.Node(Subquery);
  } else {
    E.Node(Expression);
  }
  // An item read from source reuses the tokens of its raw node, while one with no source node
  // makes its own. A source node of another kind matches neither branch, so only the key is
  // written.
  if (auto* source = NodeCast<TLz_SortGroupBy>(SourceNode)) {
    // SortOrder only decides whether the direction is written. The word itself is the source
    // token, in its original spelling.
    if (SortOrder == 1 || SortOrder == 2) E.BTok(source->DirectionToken);
    // USING and its operator: no sort order of its own, written as it stands.
    if (source->UsingOperatorToken != nullptr) {
      E.BTok(source->DirectionToken).BTok(source->UsingOperatorToken);
    }
    // Both words come from the raw node by position, so NULLS LAST gives index 0 and then index 1.
    // GetAsXml reads just index 1.
    if (source->NullsOrder > 0 && source->NullsOrder != kNoValue && source->NullsNode) {
      E.BTok(KeywordAt(source->NullsNode, 0)).BTok(KeywordAt(source->NullsNode, 1));
    }
  } else if (SourceNode == nullptr) {
    // The token is made here if it does not exist yet, so even reading the text of an item built
    // in code can allocate.
    if (SortOrder == 1) E.BTok(GetAscToken());
    if (SortOrder == 2) E.BTok(GetDescToken());
    if (FExtraTokens) {
      for (int32_t i = 0; i < KeywordCount(FExtraTokens.get()); ++i)
        E.BTok(KeywordAt(FExtraTokens.get(), i));
    }
  }
}

// A replacement text wins outright, and Compose is then not run.
WideString TLzOrderBy::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  Compose(e);
  return e.Text;
}

WideString TLzOrderBy::GetPrettyText() {
  TLzEmitter e(TLzEmitter::Pretty);
  Compose(e);
  return e.Text;
}

void TLzOrderBy::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // In this mode the emitter carries the visitor, and the text it holds is not used.
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// Both attributes are written even when they have no value, as empty strings. A parsed key with
// DESC NULLS LAST gets sortorder desc and sortnull in the source's spelling of LAST.
WideString TLzOrderBy::GetAsXml() {
  auto* source = NodeCast<TLz_SortGroupBy>(SourceNode);
  WideString sortOrder, sortNull;
  if (source && (SortOrder == 1 || SortOrder == 2)) sortOrder = SortOrder == 1 ? u"asc" : u"desc";
  if (source && source->NullsOrder > 0 && source->NullsOrder != kNoValue && source->NullsNode)
    sortNull = Plain(KeywordAt(source->NullsNode, 1));
  WideString xml =
      u"<orderbyitem sortorder=\"" + sortOrder + u"\" sortnull=\"" + XmlEscape(sortNull) + u"\">";
  EnsureLineBreakInPlace(xml);
  if (Form == 1) {
    if (KeyKind == 1 && Expression) xml += Expression->GetAsXml();
    if (KeyKind == 2 && Subquery) xml += Subquery->GetAsXml();
  } else if (Form == 2) {
    // The words and the designator are joined first and escaped once, as the designator's text may
    // hold characters that XML reserves.
    xml += XmlEscape(Plain(OrderToken) + u" " + Plain(OfToken) + u" " +
                     (Designator ? Designator->GetAsText() : WideString()));
  } else if (Form == 3) {
    xml += XmlEscape(Plain(InputToken) + u" " + Plain(SequenceToken));
  }
  return xml + u"</orderbyitem>";
}

// Only nodes are placed here. INPUT SEQUENCE consists of tokens alone, so for that form key stays
// null and nothing is laid out.
void TLzOrderBy::LayoutChildren() {
  TLz_Node* key = nullptr;
  if (Form == 1) {
    if (KeyKind == 1) key = Expression;
    if (KeyKind == 2) key = Subquery;
  } else if (Form == 2) {
    key = Designator;
  }
  if (key != nullptr) key->Layout(this, false, 0, 0, nullptr, 0);
}

TLzOrderBy* TLzOrderByList::GetOrderBy(int32_t Index) const { return FItems.Get(Index); }

void TLzOrderByList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < GetCount(); ++i) {
      TLzOrderBy* item = GetOrderBy(i);
      // A comma is stored on the item after it, so the first item's separator is not visited. The
      // alternative separator is used only when the item has no regular one.
      if (i > 0) {
        TSourceToken* sep =
            item->SeparatorToken() ? item->SeparatorToken() : item->GetAltSeparatorToken();
        if (sep) sep->Iterate(Visitor);
      }
      item->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

WideString TLzOrderByList::GetAsXml() {
  WideString xml = u"<orderbyclause>";
  for (int32_t i = 0; i < GetCount(); ++i) AppendOnNewLine(xml, GetOrderBy(i)->GetAsXml());
  return xml + u"</orderbyclause>";
}

namespace {

// A stacked list with the comma at the start of a line moves the items after
// the first right by the width the comma takes there.
int32_t LaterItemShift(uint8_t ListOption) {
  return TLz_Node::ListItemShift(ListOption != 0, FmtOpt()->ColumnListLfComma);
}

}  // namespace

void TLzOrderByList::MarkLineBreaks() {
  const TLzFmtOpt& opt = *FmtOpt();
  // Starts at 1 because item i holds the comma between i - 1 and i.
  for (int32_t i = 1; i < GetCount(); ++i)
    SetSeparatorLineBreak(GetOrderBy(i)->SeparatorToken(), opt.OrderByListOption(),
                          opt.ColumnListLfComma, 0);
}

void TLzOrderByList::LayoutChildren() {
  const int32_t shift = LaterItemShift(FmtOpt()->OrderByListOption());
  for (int32_t i = 0; i < GetCount(); ++i)
    GetOrderBy(i)->Layout(this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
}

// ---- GROUP BY -----------------------------------------------------------------------------------

void TLzGroupByItem::AnalyzeExpression(TCustomSqlStatement* Statement) {
  // An expression of any other node type is left unanalysed.
  if (auto* e = NodeCast<TLzCustomExpression>(Expression)) e->Analyze(Statement, 7, true, nullptr);
}

WideString TLzGroupByItem::GetAsText() {
  TLzEmitter e(TLzEmitter::Plain);
  e.Node(Expression);
  // An alias (MySQL) as its words: its node's own plain text runs on over
  // the blanks after it.
  if (auto* alias = NodeCast<TLz_AliasClause>(SecondNode)) {
    e.Blank();
    if (alias->WithAs()) e.Tok(alias->GetAsToken()).Blank();
    e.Lit(alias->GetAliasText());
  } else {
    e.BNode(SecondNode);
  }
  e.BTok(TrailingToken);
  return e.Text;
}

WideString TLzGroupByItem::GetPrettyText() {
  TLzEmitter e(TLzEmitter::Pretty);
  e.Node(Expression).BNode(SecondNode).BTok(TrailingToken);
  return e.Text;
}

void TLzGroupByItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    // No blanks are asked for here, since a walk visits tokens and nodes and needs no spacing.
    e.Node(Expression).Node(SecondNode).Tok(TrailingToken);
    Visitor->PostVisit(this);
  });
}

void TLzGroupByItem::LayoutChildren() {
  if (Expression != nullptr) Expression->Layout(this, false, 0, 0, nullptr, 0);
}

void TLzGroupBy::AnalyzeItems(TCustomSqlStatement* Statement) {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    if (auto* item = NodeCast<TLzGroupByItem>(Items->GetItem(i)))
      item->AnalyzeExpression(Statement);
  }
}

// Builds the list for both the plain and the pretty text, which differ in how items and commas are
// rendered. No list at all gives an empty string.
WideString TLzGroupBy::ItemsText(bool Pretty) {
  WideString text;
  if (Items == nullptr) return text;
  const uint8_t listOption = FmtOpt()->GroupByListOption();
  // Declared outside the loop because each AppendHanging call gets the same object, which carries
  // the state of the last line from one item to the next.
  TLastLine line;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    auto* item = AsNode(Items->GetItem(i));
    if (item == nullptr) continue;
    if (i > 0) {
      WideString sep = u",";
      if (item->SeparatorToken()) {
        // Pretty text keeps the comments attached to the comma, and plain text takes the bare
        // token. An item without a separator token gets a plain comma.
        sep = Pretty ? item->SeparatorToken()->GetTextWithComments()
                     : WideString(item->SeparatorToken()->GetTokenText().View());
      }
      // A false result means the separator has not been added yet, so it is appended directly.
      if (!AppendListSeparator(text, sep, listOption, FmtOpt()->LfComma)) text += sep;
    }
    AppendHanging(text, Pretty ? item->GetPrettyText() : item->GetAsText(), line);
  }
  return text;
}

WideString TLzGroupBy::GetItemsText() { return ItemsText(false); }
WideString TLzGroupBy::GetItemsPrettyText() { return ItemsText(true); }

WideString TLzGroupBy::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString text = u"group by";
  if (ModifierToken) text += u" " + Plain(ModifierToken);
  text += u" " + GetItemsText();
  // The first suffix token stands for the pair: the second is written only when the first is
  // present.
  if (SuffixToken1) text += u" " + Plain(SuffixToken1) + u" " + Plain(SuffixToken2);
  return text;
}

WideString TLzGroupBy::GetPrettyText() {
  TLzEmitter e(TLzEmitter::Pretty);
  e.Tok(GroupToken).Blank().Tok(ByToken).BTok(ModifierToken);
  // Measured before the blank is written, hence the added 1. With just "group by", 8 wide, the
  // indent is 9, and later lines of the list start under the first item.
  const int32_t indent = e.Column() + 1;
  e.Blank();
  e.Text += IndentText(GetItemsPrettyText(), indent);
  if (SuffixToken1) e.BTok(SuffixToken1).Blank().Tok(SuffixToken2);
  return e.Text;
}

void TLzGroupBy::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    e.Tok(GroupToken).Tok(ByToken).Tok(ModifierToken);
    if (Items) {
      for (int32_t i = 0; i < Items->Count(); ++i) {
        e.Item(Items->GetItem(i));
        // Looks ahead because the comma after this item belongs to the next one.
        if (i + 1 < Items->Count()) {
          if (auto* next = AsNode(Items->GetItem(i + 1))) e.Tok(next->SeparatorToken());
        }
      }
    }
    if (SuffixToken1) e.Tok(SuffixToken1).Tok(SuffixToken2);
    Visitor->PostVisit(this);
  });
}

void TLzGroupBy::MarkLineBreaks() {
  if (Items == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  for (int32_t i = 1; i < Items->Count(); ++i) {
    if (auto* item = AsNode(Items->GetItem(i)))
      SetSeparatorLineBreak(item->SeparatorToken(), opt.GroupByListOption(), opt.ColumnListLfComma,
                            0);
  }
}

void TLzGroupBy::LayoutChildren() {
  if (Items == nullptr) return;
  const int32_t shift = LaterItemShift(FmtOpt()->GroupByListOption());
  TLz_Node* first = nullptr;
  TLz_Node* last = nullptr;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    auto* item = AsNode(Items->GetItem(i));
    if (item == nullptr) continue;
    // The test is on first and not on the index, so the first real item stays unshifted even if
    // entries before it were skipped.
    item->Layout(this, false, 0, first == nullptr ? 0 : shift, nullptr, 0);
    if (first == nullptr) first = item;
    last = item;
  }
  if (first == nullptr) return;
  // The items are laid out by now, which matters because the indent below is applied to the tokens
  // from the first item to the last and may depend on the first one's column.
  TSourceToken* start = first->StartToken();
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.GroupByClauseInNewLine != 0) {
    IndentTokens(start, last->EndToken(), true, opt.IndentSize(), 0, true);
  } else {
    // Later lines line up with the first item: if it starts at column 9, they are indented by 9.
    IndentTokens(start, last->EndToken(), false, 0, TokenColumn(start, false), true);
  }
}

// ---- WITH
// ----------------------------------------------------------------------------------------

WideString TLzCTE::GetAsText() {
  WideString items;
  for (int32_t i = 0; i < Items.Count(); ++i) {
    if (i > 0) {
      items += u',';
      EnsureLineBreakInPlace(items);
    }
    items += Items.Get(i)->GetAsText();
  }
  // The indents are the widths of the leading words with their blank: 6 for ";with " and 5 for
  // "with ". Later lines thus start under the first item's name.
  return SemicolonToken ? u";with " + IndentText(items, 6) : u"with " + IndentText(items, 5);
}

WideString TLzCTE::GetPrettyText() {
  WideString items;
  for (int32_t i = 0; i < Items.Count(); ++i) {
    TCommonTableExpression* item = Items.Get(i);
    if (i > 0) {
      // The comma comes from the item it precedes, with its comments. The line break follows it,
      // so each further item starts a line.
      items += item->SeparatorToken() ? item->SeparatorToken()->GetTextWithComments() : u",";
      EnsureLineBreakInPlace(items);
    }
    items += item->GetPrettyText();
  }
  WideString text;
  if (SemicolonToken) text += SemicolonToken->GetTextWithComments();
  // The fixed word stands in when the clause has no token of its own.
  text += WithToken ? WithToken->GetTextWithComments() : WideString(u"with");
  return text + u" " + IndentText(items, SemicolonToken ? 6 : 5);
}

WideString TLzCTE::GetAsXml() {
  WideString xml = u"<withcteclause>";
  for (int32_t i = 0; i < Items.Count(); ++i) {
    AppendOnNewLine(xml, u"<cteitem>");
    xml += Items.Get(i)->GetAsXml();
    xml += u"</cteitem>";
  }
  return xml + u"</withcteclause>";
}

void TLzCTE::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (SemicolonToken) SemicolonToken->Iterate(Visitor);
    if (WithToken) WithToken->Iterate(Visitor);
    for (int32_t i = 0; i < Items.Count(); ++i) {
      Items.Get(i)->Iterate(Visitor);
      if (i + 1 < Items.Count() && Items.Get(i + 1)->SeparatorToken())
        Items.Get(i + 1)->SeparatorToken()->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

void TLzCTE::LayoutChildren() {
  for (int32_t i = 0; i < Items.Count(); ++i) {
    if (i == 0) {
      Items.Get(i)->Layout(this, false, 0, 0, WithToken, 0);
    } else {
      // 5 is the width of "with " and puts later items under the first, which is placed from the
      // WITH token instead.
      Items.Get(i)->Layout(this, true, 5, 0, nullptr, 0);
    }
  }
}

// ---- FOR UPDATE
// ------------------------------------------------------------------------------------

void TLzForUpdate::Compose(TLzEmitter& E) {
  // All words are read from the source node by position, and Form tells how many lead the clause.
  // FOR UPDATE OF a NOWAIT is form 0: words 0 to 2, then Columns, then the wait words.
  TLz_Node* source = SourceNode;
  auto k = [&](int32_t i) { return KeywordAt(source, i); };
  auto waitWords = [&] {
    auto* raw = NodeCast<TLz_for_update_clause>(source);
    TLz_Node* wait = raw ? raw->WaitNode : nullptr;
    // The words are repeated from the raw wait node. WaitValue is not consulted, so changing it
    // does not alter the text.
    if (WaitMode == 1 || WaitMode == 2) {
      for (int32_t i = 0; i < KeywordCount(wait); ++i) E.BTok(KeywordAt(wait, i));
    }
  };
  switch (Form) {
    case 1:
      E.Tok(k(0)).Blank().Tok(k(1)).Blank().Tok(k(2));
      break;
    case 2:
      E.Tok(k(0)).Blank().Tok(k(1));
      waitWords();
      break;
    case 3:
      E.Tok(k(0)).Blank().Tok(k(1)).Blank().Tok(k(2)).Blank().Tok(k(3));
      break;
    default:
      // Form 0 lands here. Like form 2 it can end in wait words, which forms 1 and 3 do not write.
      E.Tok(k(0)).Blank().Tok(k(1)).Blank().Tok(k(2)).Blank().Indented(Columns);
      waitWords();
      break;
  }
}

void TLzForUpdate::AnalyzeColumns(TCustomSqlStatement* Statement) {
  if (auto* e = NodeCast<TLzCustomExpression>(Columns)) e->Analyze(Statement, 10, true, nullptr);
}

WideString TLzForUpdate::GetPrettyText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  // Without a source node there are no words to write. An object built in code can still supply
  // text through its replacement text, which is checked first.
  if (SourceNode == nullptr) return {};
  TLzEmitter e(TLzEmitter::Pretty);
  Compose(e);
  return e.Text;
}

void TLzForUpdate::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The visitor still gets its PreVisit and PostVisit calls when there is no source node.
    if (SourceNode) {
      TLzEmitter e(TLzEmitter::Walk, Visitor);
      Compose(e);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TOP
// ----------------------------------------------------------------------------------------------

TLzTopClause::TLzTopClause(TLzComponent* AOwner) : TLz_Node(AOwner) {}

// Defined here because the header only forward-declares TSelectSqlStatement, and destroying
// CountSubquery needs the complete type.
TLzTopClause::~TLzTopClause() = default;

// A count that is a query is written from CountSubquery, which Analyze creates. Before that call
// the text and the walk leave it out.
void TLzTopClause::Compose(TLzEmitter& E) {
  E.Tok(TopToken);
  if (CountExpression) {
    E.BTok(LeftParenToken).Blank().Indented(CountExpression).BTok(RightParenToken);
  } else if (CountSubquery) {
    E.BTok(LeftParenToken).Blank().Indented(CountSubquery.get()).BTok(RightParenToken);
  }
  E.BTok(PercentToken);
  // WITH is written only together with TIES, so a WITH token alone has no effect.
  if (TiesToken) E.BTok(WithToken).BTok(TiesToken);
}

WideString TLzTopClause::GetPrettyText() {
  TLzEmitter e(TLzEmitter::Pretty);
  Compose(e);
  return e.Text;
}

WideString TLzTopClause::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  return GetPrettyText();
}

void TLzTopClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// An expression count takes precedence: once it is set, CountQuery is not looked at, whether or
// not the expression could be analysed.
void TLzTopClause::Analyze(TCustomSqlStatement* Statement) {
  if (CountExpression) {
    if (auto* e = NodeCast<TLzCustomExpression>(CountExpression))
      e->Analyze(Statement, 12, true, nullptr);
    return;
  }
  if (CountQuery == nullptr) return;
  // The clause owns this statement. A second call replaces it and frees the earlier one, so
  // pointers to it must not be kept across calls.
  CountSubquery = std::make_unique<TSelectSqlStatement>(DbVendor);
  CountSubquery->ParseTreeRoot = CountQuery;
  // Done before Analyze so that the parent's column events are in place while the query is
  // analysed. Without a parent this step is skipped.
  if (Statement) CountSubquery->InheritColumnEvents(Statement);
  CountSubquery->Analyze(Statement);
}

// Only records what the grammar found. With either argument null, or with an unknown form, the
// clause stays as it was.
void CopyTopCount(TLzTopClause* Clause, TLz_DummyNode* CountNode) {
  if (Clause == nullptr || CountNode == nullptr) return;
  auto* left = AsToken(CountNode->Slot(1));
  auto* right = AsToken(CountNode->Slot(2));
  switch (CountNode->IntValue1) {
    case 1:
      // A plain count has no parentheses, so those two fields are left untouched.
      Clause->CountExpression = CountNode->Node1;
      break;
    case 2:
      Clause->CountExpression = CountNode->Node1;
      Clause->LeftParenToken = left;
      Clause->RightParenToken = right;
      break;
    case 3:
      // Stored as a raw node only. Analyze later turns it into the statement that Compose writes.
      Clause->CountQuery = CountNode->Node1;
      Clause->LeftParenToken = left;
      Clause->RightParenToken = right;
      break;
    default:
      break;
  }
}

}  // namespace lz
