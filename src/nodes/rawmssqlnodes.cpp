// Raw grammar nodes of SQL Server table sources and clauses, VALUES rows and
// the XMLQUERY argument part.
#include "nodes/rawmssqlnodes.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {
// Turns SQL Server clause nodes back into plain text, pretty text and XML, and walks them for
// visitors. Some nodes describe their parts once in a function that TLzEmitter runs for the text
// and the walk alike; others write the text and the walk separately, so a part added to one must
// be added to the other in the same source order. Each Iterate here works inside WalkFrame and
// puts its children between PreVisit and PostVisit. Lists share one convention: the separator
// between two items is kept on the later item. The COMPUTE nodes also take part in layout, handing
// their expressions the keyword they follow.
TLz_DummyNode* MssqlDummy(TLzVisitedAbs* item) { return NodeCast<TLz_DummyNode>(item); }
// Item i answers for the separator between i - 1 and i, so callers skip item 0. The result is nil
// when the item is no node or has no separator; the text builders then write a literal comma
// instead.
TSourceToken* MssqlSeparatorOf(TLzVisitedAbs* item) {
  TLz_Node* node = AsNode(item);
  return node ? node->SeparatorToken() : nullptr;
}
// A nil list counts as empty, so a loop bounded by this count never reaches GetItem on a nil list.
int32_t MssqlCountOf(TLz_List* list) { return list ? list->Count() : 0; }
}  // namespace

// ---- TLz_MsSQLContainFreeTableRef ----------------------------------------------------

namespace {
// The one description of the argument order: GetAsText, GetPrettyText and Iterate all run it, so
// printing and visiting cannot drift apart. A part added here shows up in all three.
void FullTextParts(TLzEmitter& E, TLz_MsSQLContainFreeTableRef& r) {
  E.Part(r.FunctionToken).Part(r.LeftParen).Part(r.TableName).Part(r.Comma1).Part(r.ColumnPart);
  E.Part(r.Comma2).Part(r.SearchCondition);
  // Comma3 goes out only together with the language part, and Comma4 below only with TopNToken, so
  // leaving out an optional argument leaves no stray comma. The two slots are handed over one by
  // one; a walk therefore reaches them without visiting the LanguagePart node itself.
  if (r.LanguagePart != nullptr) {
    E.Part(r.Comma3).Part(r.LanguagePart->Slot(1)).Part(r.LanguagePart->Slot(2));
  }
  if (r.TopNToken != nullptr) E.Part(r.Comma4).Part(r.TopNToken);
  E.Part(r.RightParen);
}
}  // namespace

WideString TLz_MsSQLContainFreeTableRef::GetAsText() {
  return TLzEmitter::TextOf(false, FullTextParts, *this);
}
WideString TLz_MsSQLContainFreeTableRef::GetPrettyText() {
  return TLzEmitter::TextOf(true, FullTextParts, *this);
}

void TLz_MsSQLContainFreeTableRef::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, FullTextParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MssqlPivotClause ------------------------------------------------------------

WideString TLz_MssqlPivotClause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(BodyLeftParen);
  // The blank before each part is for plain text only. With parts A and B after the parenthesis,
  // plain text reads "( A B" and pretty text "(AB". A nil part is skipped together with its blank.
  for (TLz_Node* head : {AggregateFunction, ValueColumn}) {
    if (head == nullptr) continue;
    if (!Pretty) text.Lit(u" ");
    text.Glue(head);
  }
  // FOR starts a line of its own.
  text.NewLine();
  if (Pretty) text.Lit(u" ");
  text.Glue(ForToken);
  text.Lit(u" ").Glue(PivotColumn).Lit(u" ").Glue(InToken).Lit(u" ").Glue(ListLeftParen);
  // The IN list comes from the pretty-text helper in both modes, so a change to that helper shows
  // in the plain text of the clause too.
  text.Lit(u" ").Lit(GetTokenOrNodeListPrettyText(InList, false));
  text.Lit(u" ").Glue(ListRightParen).Lit(u" ").Glue(BodyRightParen);
  return text.Text;
}

WideString TLz_MssqlPivotClause::GetAsXml() {
  // Only the operands go into the XML: the parentheses, FOR and IN are left out, unlike in the
  // text and the walk.
  WideString xml = u"<pivotclause>";
  if (AggregateFunction) xml += u" " + AggregateFunction->GetAsXml();
  if (ValueColumn) xml += u" " + ValueColumn->GetAsXml();
  xml += u" " + ItemXml(PivotColumn);
  xml += u" <sourcetokenlist>" + GetTokenOrNodeListXml(InList) + u"</sourcetokenlist>";
  return xml + u" </pivotclause>";
}

void TLz_MssqlPivotClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(BodyLeftParen, Visitor);
    Walk(AggregateFunction, Visitor);
    Walk(ValueColumn, Visitor);
    Walk(ForToken, Visitor);
    Walk(PivotColumn, Visitor);
    Walk(InToken, Visitor);
    Walk(ListLeftParen, Visitor);
    IterateTokenOrNodeList(InList, Visitor);
    Walk(ListRightParen, Visitor);
    Walk(BodyRightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MssqlPivotTable -------------------------------------------------------------

WideString TLz_MssqlPivotTable::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(PivotToken).NewLine().Glue(PivotClause).Part(AliasClause);
  // The alias's text carries the blanks after it: the script's last line
  // break when the table ends the script.
  return TrimTrailingWhitespace(text.Text);
}

WideString TLz_MssqlPivotTable::GetAsXml() {
  // The pivottype attribute is the text of the keyword token itself, escaped, and is empty when
  // PivotToken is nil.
  const WideString kind = PivotToken ? WideString(PivotToken->GetTokenText().View()) : WideString();
  WideString xml = u"<pivottable pivottype=\"" + XmlEscape(kind) + u"\">";
  AppendOnNewLine(xml, ItemXml(PivotClause));
  if (AliasClause) xml += AliasClause->GetAsXml();
  xml += u"</pivottable>";
  return xml;
}

void TLz_MssqlPivotTable::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(PivotToken, Visitor);
    Walk(PivotClause, Visitor);
    Walk(AliasClause, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CreateIndexOption -----------------------------------------------------------

namespace {
// The parts that are set, each after the first on a line of its own.
template <class PartText>
WideString IndexOptionText(TLz_CreateIndexOption& o, PartText partText) {
  // Serves text, pretty text and XML alike; partText decides which form of a part is taken. With
  // no INCLUDE part but WITH and ON set, the result is the WITH text, a line break and the ON
  // text: first stays true until something is written, so a missing leading part leaves no empty
  // line. The order here is also the order of Iterate.
  WideString text;
  bool first = true;
  // The casts give the braced list a single element type; pointers to different part classes would
  // not let the loop deduce one.
  for (TLz_Node* part : {static_cast<TLz_Node*>(o.IncludePart), static_cast<TLz_Node*>(o.WithPart),
                         static_cast<TLz_Node*>(o.OnPart)}) {
    if (part == nullptr) continue;
    if (!first) EnsureLineBreakInPlace(text);
    text += partText(part);
    first = false;
  }
  return text;
}
}  // namespace

WideString TLz_CreateIndexOption::GetAsText() {
  return IndexOptionText(*this, [](TLz_Node* p) { return p->GetAsText(); });
}
WideString TLz_CreateIndexOption::GetPrettyText() {
  return IndexOptionText(*this, [](TLz_Node* p) { return p->GetPrettyText(); });
}
WideString TLz_CreateIndexOption::GetAsXml() {
  return IndexOptionText(*this, [](TLz_Node* p) { return p->GetAsXml(); });
}

void TLz_CreateIndexOption::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(IncludePart, Visitor);
    Walk(WithPart, Visitor);
    Walk(OnPart, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CreateIndexOption_On --------------------------------------------------------

WideString TLz_CreateIndexOption_On::Text(bool Pretty) {
  // Three forms are tried in a fixed order: a filegroup name, then a single keyword, then a scheme
  // with its column list. The first one set wins and the others are ignored. GetAsXml and Iterate
  // repeat the same chain, so a new form has to go into all three at the same place.
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(OnToken).Lit(u" ");
  if (FilegroupName != nullptr) {
    text.Glue(FilegroupName);
  } else if (KeywordToken != nullptr) {
    text.Glue(KeywordToken);
  } else {
    text.Glue(SchemeName).Glue(LeftParen);
    text.Lit(Pretty ? GetExprListPrettyText(ColumnList) : GetListCommaText(ColumnList));
    text.Glue(RightParen);
  }
  return text.Text;
}

WideString TLz_CreateIndexOption_On::GetAsXml() {
  WideString xml = ItemXml(OnToken) + u" ";
  if (FilegroupName != nullptr) {
    xml += FilegroupName->GetAsXml();
  } else if (KeywordToken != nullptr) {
    xml += KeywordToken->GetAsXml();
  } else {
    xml += ItemXml(SchemeName) + ItemXml(LeftParen) + GetTokenOrNodeListXml(ColumnList) +
           ItemXml(RightParen);
  }
  return xml;
}

void TLz_CreateIndexOption_On::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(OnToken, Visitor);
    if (FilegroupName != nullptr) {
      Walk(FilegroupName, Visitor);
    } else if (KeywordToken != nullptr) {
      Walk(KeywordToken, Visitor);
    } else {
      Walk(SchemeName, Visitor);
      Walk(LeftParen, Visitor);
      iterateexprlist(ColumnList, Visitor);
      Walk(RightParen, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CreateIndexOption_With ------------------------------------------------------

namespace {
// The options, each after the first on a line after the separator; an
// option's slots with or without blanks between them.
WideString WithOptionsText(TLz_List* options, bool pretty) {
  // For two options with the slots A, =, 1 and B, =, 2, plain text gives "A=1," and "B=2" on two
  // lines, pretty text "A = 1," and "B = 2".
  WideString text;
  for (int32_t i = 0; i < MssqlCountOf(options); ++i) {
    TLzVisitedAbs* item = options->GetItem(i);
    if (i > 0) {
      // The comma is read from the item about to be written but lands at the end of the line
      // before it, ahead of the line break.
      TSourceToken* separator = MssqlSeparatorOf(item);
      text += separator ? ItemText(separator, pretty) : WideString(u",");
      EnsureLineBreakInPlace(text);
    }
    if (TLz_DummyNode* option = MssqlDummy(item)) {
      // A new emitter for each option keeps the blanks that Part sets between the slots of that
      // option. An item that is no dummy node adds nothing here beyond its separator.
      TLzEmitter slots = TLzEmitter::ForText(pretty);
      if (pretty) {
        slots.Part(option->Slot(1)).Part(option->Slot(2)).Part(option->Slot(3));
      } else {
        slots.Glue(option->Slot(1)).Glue(option->Slot(2)).Glue(option->Slot(3));
      }
      text += slots.Text;
    }
  }
  return text;
}
}  // namespace

WideString TLz_CreateIndexOption_With::GetAsText() {
  TLzEmitter text = TLzEmitter::ForText(false);
  text.Glue(WithToken).Lit(u" ").Glue(LeftParen).Lit(WithOptionsText(OptionList, false));
  // Plain text sets a blank before the closing parenthesis, and only when there is one, so an
  // unclosed list does not end in a blank. Pretty text writes no such blank.
  if (RightParen != nullptr) text.Lit(u" ").Glue(RightParen);
  return text.Text;
}

WideString TLz_CreateIndexOption_With::GetPrettyText() {
  TLzEmitter text = TLzEmitter::ForText(true);
  text.Glue(WithToken).Lit(u" ").Glue(LeftParen);
  text.Indented(WithOptionsText(OptionList, true), 0);
  return text.Glue(RightParen).Text;
}

WideString TLz_CreateIndexOption_With::GetAsXml() {
  WideString xml = ItemXml(WithToken) + u" " + ItemXml(LeftParen);
  for (int32_t i = 0; i < MssqlCountOf(OptionList); ++i) {
    TLzVisitedAbs* item = OptionList->GetItem(i);
    // Separators appear in the XML only as the tokens found on the items; no literal comma stands
    // in for a missing one as it does in the text.
    if (i > 0) xml += ItemXml(MssqlSeparatorOf(item));
    if (TLz_DummyNode* option = MssqlDummy(item)) {
      xml += ItemXml(option->Slot(1)) + ItemXml(option->Slot(2)) + ItemXml(option->Slot(3));
    }
  }
  if (RightParen != nullptr) xml += u" " + RightParen->GetAsXml();
  return xml;
}

void TLz_CreateIndexOption_With::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(WithToken, Visitor);
    Walk(LeftParen, Visitor);
    // The walk keeps source order by visiting the separator found on an item before that item's
    // slots. The slots are visited directly, so a visitor gets no call for the dummy node that
    // groups them.
    for (int32_t i = 0; i < MssqlCountOf(OptionList); ++i) {
      TLzVisitedAbs* item = OptionList->GetItem(i);
      if (i > 0) Walk(MssqlSeparatorOf(item), Visitor);
      if (TLz_DummyNode* option = MssqlDummy(item)) {
        Walk(option->Slot(1), Visitor);
        Walk(option->Slot(2), Visitor);
        Walk(option->Slot(3), Visitor);
      }
    }
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CreateIndexOption_Include ---------------------------------------------------

WideString TLz_CreateIndexOption_Include::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  text.Glue(IncludeToken).Lit(u" ").Glue(LeftParen);
  // The column list has one helper for each mode, while the keyword and parentheses follow the
  // emitter's own mode.
  text.Lit(Pretty ? GetExprListPrettyText(ColumnList) : GetExprListText(ColumnList));
  return text.Glue(RightParen).Text;
}

WideString TLz_CreateIndexOption_Include::GetAsXml() {
  return ItemXml(IncludeToken) + u" " + ItemXml(LeftParen) + GetTokenOrNodeListXml(ColumnList) +
         ItemXml(RightParen);
}

void TLz_CreateIndexOption_Include::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(IncludeToken, Visitor);
    Walk(LeftParen, Visitor);
    iterateexprlist(ColumnList, Visitor);
    Walk(RightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CreateViewAttribute ---------------------------------------------------------

WideString TLz_CreateViewAttribute::GetAsText() {
  return ItemText(WithToken, false) + u" " + GetNameListText(AttributeList);
}

WideString TLz_CreateViewAttribute::GetPrettyText() {
  return ItemText(WithToken, true) + u" " + GetTokenOrNodeListPrettyText(AttributeList, false);
}

WideString TLz_CreateViewAttribute::GetAsXml() {
  return ItemXml(WithToken) + u" " + GetTokenOrNodeListXml(AttributeList);
}

void TLz_CreateViewAttribute::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(WithToken, Visitor);
    iteratenamelist(AttributeList, Visitor, true);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MssqlOnFileGroupClause ------------------------------------------------------

namespace {
// Form decides which fields count; fields belonging to another form are ignored even when set.
// Form 4 has no ON and consists of its keyword and value. With any other number, the initial 0 of
// an unset form included, the text is empty and the walk visits nothing between PreVisit and
// PostVisit.
void FileGroupParts(TLzEmitter& E, TLz_MssqlOnFileGroupClause& c) {
  switch (c.Form) {
    case 1:
      E.Part(c.OnToken).Part(c.FilegroupNode);
      break;
    case 2:
      E.Part(c.OnToken).Part(c.FilegroupToken);
      break;
    case 3:
      // Glue holds the parentheses tight to the scheme and the column: scheme ps with column c
      // gives "ON ps(c)", where Part would treat them as separate words.
      E.Part(c.OnToken).Part(c.SchemeNode).Glue(c.LeftParen).Glue(c.ColumnNode);
      E.Glue(c.RightParen);
      break;
    case 4:
      E.Part(c.Form4Keyword).Part(c.Form4Value);
      break;
    default:
      break;
  }
}
}  // namespace

WideString TLz_MssqlOnFileGroupClause::GetAsText() {
  // Replacement text, when set, stands for the whole clause, but in plain text only: GetPrettyText
  // and Iterate still work from the parts.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return TLzEmitter::TextOf(false, FileGroupParts, *this);
}

WideString TLz_MssqlOnFileGroupClause::GetPrettyText() {
  return TLzEmitter::TextOf(true, FileGroupParts, *this);
}

void TLz_MssqlOnFileGroupClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, FileGroupParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MssqlExecParam --------------------------------------------------------------

WideString TLz_MssqlExecParam::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  // The equals sign depends on the name: without NameToken it is neither written nor walked.
  if (NameToken != nullptr) text.Glue(NameToken).Lit(u" ").Glue(EqualToken);
  // The blank separates the value from "name =", so it is written only when there is something
  // before it. A parameter named @a with value 1 gives "@a = 1"; one passed by position gives "1"
  // with no leading blank.
  if (!text.Text.empty()) text.Lit(u" ");
  if (Value != nullptr) {
    if (Pretty) {
      text.Indented(Value->GetPrettyText(), 0);
    } else {
      text.Glue(Value);
    }
  }
  return text.Part(OutputToken).Text;
}

void TLz_MssqlExecParam::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (NameToken != nullptr) {
      Walk(NameToken, Visitor);
      Walk(EqualToken, Visitor);
    }
    Walk(Value, Visitor);
    Walk(OutputToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// Registers the equals sign with the layout parent, which gathers these tokens from its parameters
// so that they can be aligned together. Nothing is registered for a parameter passed by position,
// when the options turn alignment off or ExecParamListOption is 1, or when the node has no layout
// parent.
void TLz_MssqlExecParam::AfterLayout() {
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.ExecParamListOption == 1 || EqualToken == nullptr || !opt.AlignExecParams) return;
  TLz_Node* parent = GetLayoutParent();
  if (parent != nullptr) parent->AddToAlign(EqualToken);
}

// ---- TLz_TableValueConstructor -------------------------------------------------------

TLz_TableValueConstructor::TLz_TableValueConstructor(TLzComponent* AOwner)
    : TLz_Node(AOwner), FieldLists(new TLz_List(this)) {
  NodeKind = nkTableValueConstructor;
}

// The node owns the items of FieldLists and deletes them here, so an item put into the list must
// not be deleted elsewhere. The list itself is not deleted here; it was created with this node as
// its owner. Clear drops the dead pointers, so that nothing handling the list later can reach a
// deleted item.
TLz_TableValueConstructor::~TLz_TableValueConstructor() {
  if (FieldLists == nullptr) return;
  for (int32_t i = 0; i < FieldLists->Count(); ++i) delete FieldLists->GetItem(i);
  FieldLists->Clear();
}

// ---- TLz_XmlQueryParam ---------------------------------------------------------------

namespace {
// PassingToken guards the whole passing part: without it ByToken, ValueToken and PassedExpr are
// neither printed nor visited, even if set. Within it, ValueToken goes out only along with
// ByToken.
void XmlQueryParts(TLzEmitter& E, TLz_XmlQueryParam& p) {
  E.Part(p.XQueryString);
  if (p.PassingToken != nullptr) {
    E.Part(p.PassingToken);
    if (p.ByToken != nullptr) E.Part(p.ByToken).Part(p.ValueToken);
    E.Part(p.PassedExpr);
  }
  E.Part(p.ReturningToken).Part(p.ContentToken);
}
}  // namespace

WideString TLz_XmlQueryParam::GetAsText() {
  return TLzEmitter::TextOf(false, XmlQueryParts, *this);
}
WideString TLz_XmlQueryParam::GetPrettyText() {
  return TLzEmitter::TextOf(true, XmlQueryParts, *this);
}

void TLz_XmlQueryParam::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, XmlQueryParts, *this);
    Visitor->PostVisit(this);
  });
}

// ---- _TMssqlTableHintItem --------------------------------------------------------------

WideString _TMssqlTableHintItem::Text(bool Pretty) {
  // The test comes before Pretty is looked at, so here replacement text overrides both modes.
  if (!GetReplacementText().empty()) return GetReplacementText();
  // IndexToken takes precedence for the leading word; HintToken is printed only when there is no
  // IndexToken. For INDEX with the list 1, 2 the steps below give "INDEX (1,2 )": a blank before
  // each parenthesis and none around the comma. With an equals sign and a value instead of the
  // list they give "INDEX = 1".
  WideString text = ItemText(IndexToken != nullptr ? IndexToken : HintToken, Pretty);
  if (LeftParenToken != nullptr) {
    text += u" " + ItemText(LeftParenToken, Pretty);
    const int32_t count = MssqlCountOf(IndexList);
    for (int32_t i = 0; i < count; ++i) {
      TLzVisitedAbs* item = IndexList->GetItem(i);
      if (i > 0) {
        TSourceToken* comma = MssqlSeparatorOf(item);
        text += comma != nullptr ? ItemText(comma, Pretty) : WideString(u",");
      }
      text += ItemText(item, Pretty);
    }
    text += u" " + ItemText(RightParenToken, Pretty);
  }
  if (EqualsToken != nullptr) text += u" " + ItemText(EqualsToken, Pretty);
  if (IndexValueToken != nullptr) text += u" " + ItemText(IndexValueToken, Pretty);
  return text;
}

void _TMssqlTableHintItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(HintToken, Visitor);
    Walk(IndexToken, Visitor);
    if (LeftParenToken != nullptr) {
      Walk(LeftParenToken, Visitor);
      IterateListWithSeparators(IndexList, Visitor);
      Walk(RightParenToken, Visitor);
    }
    Walk(EqualsToken, Visitor);
    Walk(IndexValueToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_MssqlCompute ------------------------------------------------------------------

TSourceToken* TLz_MssqlCompute::ComputeToken() const { return KeywordAt(this, 0); }
// The keywords are found by position, COMPUTE at 0 and BY at 1, so the order in which they are
// recorded on the node matters. Without a ByList the answer is nil, whatever stands at position 1.
TSourceToken* TLz_MssqlCompute::ByToken() const {
  return ByList != nullptr ? KeywordAt(this, 1) : nullptr;
}

namespace {

// One aggregate: its function name (none for a bare parenthesised
// expression), "(", the argument continued under the column after "(", ")".
WideString ComputeAggregateText(TLz_DummyNode* Aggregate, bool Pretty) {
  if (Aggregate == nullptr) return {};
  const WideString name = ItemText(Aggregate->Slot(1), Pretty);
  // Pretty text takes the recorded parentheses, plain text writes literal ones and so does not
  // depend on any being recorded.
  const WideString open = Pretty ? ItemText(KeywordAt(Aggregate, 0), true) : WideString(u"(");
  const WideString close = Pretty ? ItemText(KeywordAt(Aggregate, 1), true) : WideString(u")");
  // The indent is the width of the last line before the argument: "sum(" is four wide, so further
  // lines of the argument move in by four. Measuring the last line and not the whole string keeps
  // this right when the name or the parenthesis brings a line break with it.
  return name + open +
         IndentText(ItemText(Aggregate->Node1, Pretty), LastLineLength(name + open)) + close;
}

// The items of a list, each continued under the column it starts at; between
// them the next item's comma (Pretty) or a literal comma.
WideString ComputeListText(TLz_List* List, bool Pretty, bool Aggregates) {
  WideString text;
  // Carried from one AppendHanging call to the next, so it has to live outside the loop and belong
  // to this one text.
  TLastLine line;
  const int32_t count = MssqlCountOf(List);
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      TSourceToken* comma = MssqlSeparatorOf(item);
      // Pretty text takes the comma along with the comments attached to it, which a literal comma
      // would lose.
      text += Pretty && comma != nullptr ? comma->GetTextWithComments() : WideString(u",");
    }
    // With Aggregates set, an item that is no dummy node gives an empty part, though the comma
    // before it has already been written.
    const WideString part =
        Aggregates ? ComputeAggregateText(MssqlDummy(item), Pretty) : ItemText(item, Pretty);
    AppendHanging(text, part, line);
  }
  return text;
}

}  // namespace

WideString TLz_MssqlCompute::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString text;
  if (AggregateList != nullptr) text = ComputeListText(AggregateList, false, true);
  if (ByList != nullptr) {
    const WideString by = ComputeListText(ByList, false, false);
    // Either list may be missing. Aggregate sum(a) with BY column c gives "compute sum(a) by c";
    // with no aggregates the result is "compute by c", without a doubled blank. Plain text writes
    // both keywords in lower case whatever the source had.
    text = text.empty() ? u"by " + by : text + u" by " + by;
  }
  // Continuation lines stand under the first item, seven columns in.
  return u"compute " + IndentText(text, 7);
}

WideString TLz_MssqlCompute::GetPrettyText() {
  WideString text;
  if (AggregateList != nullptr) text = ComputeListText(AggregateList, true, true);
  if (ByList != nullptr) {
    const WideString by = ItemText(ByToken(), true);
    const WideString list = ComputeListText(ByList, true, false);
    text = text.empty() ? by + u" " + list : text + u" " + by + u" " + list;
  }
  const WideString keyword = ItemText(ComputeToken(), true);
  // The added one is the blank after the keyword: COMPUTE is seven wide, so later lines move in by
  // eight and stand under the first item. The keyword is measured as printed, since its text may
  // span lines.
  return keyword + u" " + IndentText(text, LastLineLength(keyword) + 1);
}

void TLz_MssqlCompute::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ComputeToken(), Visitor);
    const int32_t aggregates = MssqlCountOf(AggregateList);
    for (int32_t i = 0; i < aggregates; ++i) {
      TLz_DummyNode* aggregate = MssqlDummy(AggregateList->GetItem(i));
      if (aggregate == nullptr) continue;
      Walk(aggregate->Slot(1), Visitor);
      Walk(KeywordAt(aggregate, 0), Visitor);
      Walk(aggregate->Node1, Visitor);
      Walk(KeywordAt(aggregate, 1), Visitor);
      // The comma after item i is kept on item i + 1, so the last item looks for none. With three
      // aggregates the commas come from items 1 and 2. An item skipped above also skips the comma
      // after it.
      if (i + 1 < aggregates) Walk(MssqlSeparatorOf(AggregateList->GetItem(i + 1)), Visitor);
    }
    if (ByList != nullptr) {
      Walk(ByToken(), Visitor);
      const int32_t count = ByList->Count();
      for (int32_t i = 0; i < count; ++i) {
        Walk(ByList->GetItem(i), Visitor);
        if (i + 1 < count) Walk(MssqlSeparatorOf(ByList->GetItem(i + 1)), Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

void TLz_MssqlCompute::LayoutChildren() {
  const int32_t aggregates = MssqlCountOf(AggregateList);
  for (int32_t i = 0; i < aggregates; ++i) {
    TLz_DummyNode* aggregate = MssqlDummy(AggregateList->GetItem(i));
    // The dummy node is passed over and its argument is laid out directly with this node, against
    // the COMPUTE keyword. The BY items below are laid out against BY instead; ByToken is not nil
    // merely for want of a list there, because that loop runs only when ByList has items.
    if (aggregate != nullptr && aggregate->Node1 != nullptr)
      aggregate->Node1->Layout(this, false, 0, 0, ComputeToken(), 0);
  }
  const int32_t count = MssqlCountOf(ByList);
  for (int32_t i = 0; i < count; ++i) {
    if (TLz_Node* item = AsNode(ByList->GetItem(i))) item->Layout(this, false, 0, 0, ByToken(), 0);
  }
}

// ---- TLz_MssqlComputeClause ------------------------------------------------------------

namespace {
WideString ComputeClauseText(TLz_List* List, bool Pretty) {
  WideString text;
  const int32_t count = MssqlCountOf(List);
  for (int32_t i = 0; i < count; ++i) {
    // COMPUTE clauses follow one another with no separator token, so the line break is all that
    // keeps them apart. None is written before the first.
    if (i > 0) EnsureLineBreakInPlace(text);
    text += ItemText(List->GetItem(i), Pretty);
  }
  return text;
}
}  // namespace

WideString TLz_MssqlComputeClause::GetAsText() {
  // Only plain text honours the replacement; the pretty text is still built from the list.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return ComputeClauseText(ComputeList, false);
}

WideString TLz_MssqlComputeClause::GetPrettyText() { return ComputeClauseText(ComputeList, true); }

void TLz_MssqlComputeClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    const int32_t count = MssqlCountOf(ComputeList);
    for (int32_t i = 0; i < count; ++i) Walk(ComputeList->GetItem(i), Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_MssqlComputeClause::MarkLineBreaks() {
  const int32_t count = MssqlCountOf(ComputeList);
  // Starts at 1 because the break before the first COMPUTE is not this node's to set. The break
  // goes on the first token of each later clause, giving the same division into lines as
  // ComputeClauseText; an item with no node or no start token is skipped.
  for (int32_t i = 1; i < count; ++i) {
    TLz_Node* item = AsNode(ComputeList->GetItem(i));
    if (TSourceToken* first = item != nullptr ? item->StartToken() : nullptr)
      first->SetLineBreakBefore(1);
  }
}

void TLz_MssqlComputeClause::LayoutChildren() {
  const int32_t count = MssqlCountOf(ComputeList);
  for (int32_t i = 0; i < count; ++i) {
    // No keyword is passed as anchor here, in contrast to the expressions inside a single COMPUTE,
    // which are laid out against their own keyword.
    if (TLz_Node* item = AsNode(ComputeList->GetItem(i))) item->Layout(this, false, 0, 0, nullptr, 0);
  }
}

}  // namespace lz
