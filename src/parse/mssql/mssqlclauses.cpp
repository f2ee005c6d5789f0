// The SQL Server FOR clauses and the OPENROWSET and OPENXML table sources:
// texts, XML, walks and the layout steps that need no component. The layout
// of OPENROWSET's query is in format/mssqlclauselayout.cpp.
#include "parse/mssql/mssqlclauses.h"

#include <algorithm>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "platform/widestr.h"

namespace lz {

namespace {
// List items hold the comma that stands before them; an entry that is no node gives nil.
TSourceToken* SeparatorOf(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  return node != nullptr ? node->SeparatorToken() : nullptr;
}
// A nil list counts as empty, which lets the loops below run without a test of their own.
int32_t CountOf(TLz_List* List) { return List != nullptr ? List->Count() : 0; }
}  // namespace

// ---- FOR BROWSE / FOR XML ---------------------------------------------------------------

void _TMssqlForXmlClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(RawToken, Visitor);
    Walk(AutoToken, Visitor);
    Walk(ExplicitToken, Visitor);
    Walk(PathToken, Visitor);
    // The element name is visited only together with its parentheses, as in RAW ('row').
    if (LeftParenToken != nullptr) {
      Walk(LeftParenToken, Visitor);
      Walk(ElementNameToken, Visitor);
      Walk(RightParenToken, Visitor);
    }
    const int32_t count = CountOf(DirectiveList);
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* item = DirectiveList->GetItem(i);
      // The first directive's separator is visited too, unlike in a plain list: in FOR XML AUTO,
      // ELEMENTS the comma already stands before the first directive.
      Walk(SeparatorOf(item), Visitor);
      // An entry of another node kind contributes only its separator to the walk.
      if (auto* directive = NodeCast<TLz_DummyNode>(AsNode(item))) {
        for (int32_t slot = 1; slot <= 4; ++slot) Walk(directive->Slot(slot), Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

// Whitespace after the last word is cut off, so it does not become part of the clause's text.
WideString _TMssqlForClause::GetAsText() { return TrimTrailingWhitespace(_TMssqlElement::GetAsText()); }

void _TMssqlForClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ForToken, Visitor);
    Walk(BrowseToken, Visitor);
    Walk(XmlToken, Visitor);
    Walk(XmlClause, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- OPENROWSET -------------------------------------------------------------------------

namespace {

// The parts in the order they are written and walked; Blank marks the two
// places the plain text keeps a blank.
template <class F>
void OpenRowSetParts(TMssqlOpenRowSet& R, F&& Part) {
  // A blank is reported as a nil item with the flag set, so a callback has to test the flag before
  // it touches the item.
  auto blank = [&] { Part(nullptr, true); };
  auto part = [&](TLzVisitedAbs* Item) {
    // Nil parts are dropped here, which guarantees callbacks a non-nil item whenever the flag is
    // false.
    if (Item != nullptr) Part(Item, false);
  };
  part(R.OpenRowSetToken);
  part(R.LeftParenToken);
  if (R.ProviderNameToken != nullptr) {
    part(R.ProviderNameToken);
    part(R.ProviderCommaToken);
    // The data source, user and password form one group, 'srv';'user';'pwd', closed by its own
    // comma; without a data source the whole group is passed over. The provider string, object
    // name and query after it are each reported only if present.
    if (R.DataSourceToken != nullptr) {
      part(R.DataSourceToken);
      part(R.FirstSemicolonToken);
      part(R.UserIdToken);
      part(R.SecondSemicolonToken);
      part(R.PasswordToken);
      part(R.CredentialsCommaToken);
    }
    part(R.ProviderStringToken);
    part(R.ProviderStringCommaToken);
    part(R.ObjectName);
    part(R.QueryToken);
  }
  if (R.BulkToken != nullptr) {
    part(R.BulkToken);
    // Parts are otherwise joined directly, so this blank is what parts BULK from the file: BULK
    // 'd.txt' and not BULK'd.txt'.
    blank();
    part(R.DataFileToken);
    part(R.DataFileCommaToken);
    if (R.FormatFileToken != nullptr) {
      part(R.FormatFileToken);
      part(R.FormatFileEqualsToken);
      part(R.FormatFileNameToken);
      blank();
      const int32_t count = CountOf(R.BulkOptionList);
      for (int32_t i = 0; i < count; ++i) {
        TLzVisitedAbs* item = R.BulkOptionList->GetItem(i);
        // The separator is taken for the first option as well, since it follows the format file's
        // name and not an opening parenthesis.
        part(SeparatorOf(item));
        if (auto* option = NodeCast<TLz_DummyNode>(AsNode(item))) {
          part(option->Slot(1));
          part(option->Slot(2));
          part(option->Slot(3));
        }
      }
    }
    part(R.SingleLobToken);
  }
  part(R.RightParenToken);
}

}  // namespace

WideString TMssqlOpenRowSet::Text(bool Pretty) {
  WideString text;
  // Both forms of the text are built from the same part list; Pretty only changes how each item
  // renders itself, and the blanks are added in either case.
  OpenRowSetParts(*this, [&](TLzVisitedAbs* Item, bool Blank) {
    if (Blank) {
      text += u' ';
    } else {
      text += ItemText(Item, Pretty);
    }
  });
  return text;
}

WideString TMssqlOpenRowSet::GetAsXml() {
  WideString xml = u"<openrowset>";
  xml += LineBreak;
  xml += LineBreak;
  // The text is escaped because a query or string in it may hold characters such as < and & that
  // would break the markup.
  xml += XmlEscape(GetAsText());
  xml += LineBreak;
  xml += u"</openrowset>";
  return xml;
}

void TMssqlOpenRowSet::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    OpenRowSetParts(*this, [&](TLzVisitedAbs* Item, bool Blank) {
      // Blanks exist only in the text; they carry a nil item, so calling Iterate on one would
      // dereference nil.
      if (!Blank) Item->Iterate(Visitor);
    });
    Visitor->PostVisit(this);
  });
}

void TMssqlOpenRowSet::MarkLineBreaks() {
  auto breakBefore = [](TSourceToken* Token, int32_t Column) {
    if (Token == nullptr) return;
    Token->SetLineBreakBefore(1);
    Token->SetSpaceBefore(Column);
  };
  if (ProviderNameToken != nullptr) {
    // The later arguments stand under the provider name: with it at column 11, each starts a line
    // after 11 blanks. The breaks go on the tokens after the commas, so the commas stay at the
    // line ends. User and password get no break and stay on the data source's line.
    const int32_t column = TokenColumn(ProviderNameToken, true);
    breakBefore(DataSourceToken, column);
    breakBefore(ProviderStringToken, column);
    breakBefore(ObjectName != nullptr ? ObjectName->StartToken() : nullptr, column);
    breakBefore(QueryToken, column);
  }
  if (BulkToken != nullptr && FormatFileToken != nullptr) {
    // This break must come before the next measurement, which takes the column FORMATFILE has on
    // its new line. With BULK at column 11 and an indent size of 2, FORMATFILE goes to 11 and the
    // options to 13. The options break before their separators, so their lines begin with the
    // comma.
    breakBefore(FormatFileToken, TokenColumn(BulkToken, true));
    const int32_t column = TokenColumn(FormatFileToken, true) + FmtOpt()->IndentSize();
    const int32_t count = CountOf(BulkOptionList);
    for (int32_t i = 0; i < count; ++i) breakBefore(SeparatorOf(BulkOptionList->GetItem(i)), column);
  }
}

// ---- OPENXML ----------------------------------------------------------------------------

WideString _TMssqlSchemaDeclarationItem::Text(bool Pretty) {
  // Name and type are trimmed before padding, so blanks around them do not count against the
  // widths. With NameWidth 6, the name id is filled up to 6 characters and one blank follows,
  // which puts each type at column 7. The widths are set by TMssqlOpenXml::GetPrettyText before it
  // asks for the item's text.
  const WideString name(TrimmedView(ItemText(ColumnNameToken, Pretty)));
  const WideString type(TrimmedView(ItemText(DataType, Pretty)));
  WideString text = PadText(NameWidth, name, true) + u" ";
  if (ColumnPatternToken == nullptr) {
    // Nothing follows the type: padding it would only leave blanks behind.
    text += type;
  } else {
    text += PadText(TypeWidth, type, true) + u" " + ItemText(ColumnPatternToken, Pretty);
  }
  return text;
}

void _TMssqlSchemaDeclarationItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ColumnNameToken, Visitor);
    Walk(DataType, Visitor);
    Walk(ColumnPatternToken, Visitor);
    Visitor->PostVisit(this);
  });
}

void _TMssqlSchemaDeclarationItem::AfterLayout() {
  // The type's first token is handed to the layout parent for alignment only under list option 0,
  // the same condition TMssqlOpenXml::AlignColumns tests; the two have to change together.
  if (FmtOpt()->ItemListOption() != 0 || DataType == nullptr) return;
  TLz_Node* parent = GetLayoutParent();
  TSourceToken* first = DataType->StartToken();
  if (parent != nullptr && first != nullptr) parent->AddToAlign(first);
}

WideString TMssqlOpenXml::GetPrettyText() {
  auto tok = [](TSourceToken* Token) { return ItemText(Token, true); };
  WideString head = tok(OpenXmlToken) + u" " + tok(LeftParenToken) + tok(DocHandleToken) +
                    tok(FirstCommaToken) + u" " + tok(RowPatternToken);
  // The flags argument is optional and is recognised by the comma before it.
  if (SecondCommaToken != nullptr) head += tok(SecondCommaToken) + u" " + tok(FlagsToken);
  head += tok(RightParenToken);
  if (WithToken == nullptr) return head;
  WideString with = u"   " + tok(WithToken) + u" " + tok(WithLeftParenToken);
  WideString items;
  const int32_t count = CountOf(SchemaDeclarationList);
  if (count > 0) {
    // Two passes are needed: an item pads itself by the widest name and type of the whole list, so
    // both maxima must be stored in the items before the first one is rendered. For columns id and
    // amount the name width is 6.
    int32_t nameWidth = 0;
    int32_t typeWidth = 0;
    for (int32_t i = 0; i < count; ++i) {
      auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(
          AsNode(SchemaDeclarationList->GetItem(i)));
      if (item == nullptr) continue;
      nameWidth =
          std::max(nameWidth, LastLineLength(TrimmedView(ItemText(item->ColumnNameToken, false))));
      typeWidth = std::max(typeWidth, LastLineLength(TrimmedView(ItemText(item->DataType, false))));
    }
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* entry = SchemaDeclarationList->GetItem(i);
      if (auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(AsNode(entry))) {
        item->NameWidth = nameWidth;
        item->TypeWidth = typeWidth;
      }
      items += ItemText(entry, true);
      if (i + 1 < count) {
        // The comma held by the next item is written at the end of this line, and then the break
        // follows.
        items += ItemText(SeparatorOf(SchemaDeclarationList->GetItem(i + 1)), true);
        EnsureLineBreakInPlace(items);
      }
    }
  } else {
    // Without column declarations WITH names a table whose columns are used instead.
    items = ItemText(TableName, true);
  }
  // The opening "   WITH (" is 9 characters wide when written so, and the items are indented by
  // that width to put later ones under the first.
  with += IndentText(items, LastLineLength(with)) + tok(WithRightParenToken);
  return EnsureLineBreak(head) + with;
}

void TMssqlOpenXml::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(OpenXmlToken, Visitor);
    Walk(LeftParenToken, Visitor);
    Walk(DocHandleToken, Visitor);
    Walk(FirstCommaToken, Visitor);
    Walk(RowPatternToken, Visitor);
    if (SecondCommaToken != nullptr) {
      Walk(SecondCommaToken, Visitor);
      Walk(FlagsToken, Visitor);
    }
    Walk(RightParenToken, Visitor);
    if (WithToken != nullptr) {
      Walk(WithToken, Visitor);
      Walk(WithLeftParenToken, Visitor);
      const int32_t count = CountOf(SchemaDeclarationList);
      for (int32_t i = 0; i < count; ++i) {
        TLzVisitedAbs* item = SchemaDeclarationList->GetItem(i);
        // The first item follows the parenthesis directly, so only later ones have their separator
        // visited.
        if (i > 0) Walk(SeparatorOf(item), Visitor);
        Walk(item, Visitor);
      }
      // The table name is visited only when the list is empty, the same choice GetPrettyText
      // makes.
      if (count == 0) Walk(TableName, Visitor);
      Walk(WithRightParenToken, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

void TMssqlOpenXml::MarkLineBreaks() {
  if (WithToken == nullptr) return;
  WithToken->SetLineBreakBefore(1);
  // The 3 blanks match the ones GetPrettyText writes before WITH; changing one alone would make
  // the two layouts differ.
  WithToken->SetSpaceBefore(3);
  const int32_t count = CountOf(SchemaDeclarationList);
  // Starts at the second item, as the first has no comma to break at; the options decide on which
  // side of the comma the line breaks.
  for (int32_t i = 1; i < count; ++i) {
    SetSeparatorLineBreak(SeparatorOf(SchemaDeclarationList->GetItem(i)),
                          FmtOpt()->ItemListOption(), FmtOpt()->ItemListLfComma, 0);
  }
}

void TMssqlOpenXml::LayoutChildren() {
  if (WithToken == nullptr) return;
  const int32_t count = CountOf(SchemaDeclarationList);
  if (count == 0) {
    if (TableName != nullptr) TableName->Layout(this, false, 0, 0, nullptr, 0);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (TLz_Node* item = AsNode(SchemaDeclarationList->GetItem(i)))
      item->Layout(this, false, 0, 0, nullptr, 0);
  }
  // The shift covers one token range, from the first item's start to the last item's end, after
  // the items have been laid out on their own. If either end has no token, the items stay as they
  // were laid out.
  TLz_Node* first = AsNode(SchemaDeclarationList->GetItem(0));
  TLz_Node* last = AsNode(SchemaDeclarationList->GetItem(count - 1));
  TSourceToken* start = first != nullptr ? first->StartToken() : nullptr;
  TSourceToken* end = last != nullptr ? last->EndToken() : nullptr;
  if (start == nullptr || end == nullptr) return;
  // Later items stand under the first one.
  IndentTokens(start, end, false, 0, TokenColumn(start, true), true);
}

void TMssqlOpenXml::AlignColumns() {
  TLz_Node::AlignColumns();
  const int32_t count = CountOf(SchemaDeclarationList);
  // Besides list option 0, this step needs the align option to be exactly 1, and a list to work
  // on.
  if (FmtOpt()->ItemListOption() != 0 || FmtOpt()->AlignListItems != 1 || count == 0) return;
  for (int32_t i = 0; i < count; ++i) {
    auto* item =
        dynamic_cast<_TMssqlSchemaDeclarationItem*>(AsNode(SchemaDeclarationList->GetItem(i)));
    // An item without a name or a type has nothing to line up and is skipped, without stopping the
    // others.
    if (item == nullptr || item->ColumnNameToken == nullptr || item->DataType == nullptr) continue;
    TSourceToken* type = item->DataType->StartToken();
    if (type == nullptr) continue;
    AlignNameToType(item->ColumnNameToken, type);
  }
}

}  // namespace lz
