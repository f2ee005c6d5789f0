// Tables: building from raw table references, texts, XML and walk.
#include <array>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz {

bool IsMssqlTableHintName(WideStringView Text) {
  static constexpr std::array<std::u16string_view, 21> kHints = {u"FASTFIRSTROW",
                                                                 u"HOLDLOCK",
                                                                 u"NOLOCK",
                                                                 u"NOWAIT",
                                                                 u"PAGLOCK",
                                                                 u"READCOMMITTED",
                                                                 u"READCOMMITTEDLOCK",
                                                                 u"READPAST",
                                                                 u"READUNCOMMITTED",
                                                                 u"REPEATABLEREAD",
                                                                 u"ROWLOCK",
                                                                 u"SERIALIZABLE",
                                                                 u"TABLOCK",
                                                                 u"TABLOCKX",
                                                                 u"UPDLOCK",
                                                                 u"XLOCK",
                                                                 u"KEEPIDENTITY",
                                                                 u"KEEPDEFAULTS",
                                                                 u"IGNORE_CONSTRAINTS",
                                                                 u"IGNORE_TRIGGERS",
                                                                 u"INDEX"};
  const WideString upper = UpperCaseW(Text);
  for (std::u16string_view hint : kHints) {
    if (WideStringView(upper).starts_with(hint)) return true;
  }
  return false;
}

TLzTable::~TLzTable() = default;

TLzFieldList* TLzTable::GetColumnDefinitions() {
  if (!FColumnDefinitions) FColumnDefinitions = std::make_unique<TLzFieldList>(false);
  return FColumnDefinitions.get();
}

TLzConstraintList* TLzTable::GetTableConstraints() {
  if (!FTableConstraints) FTableConstraints = std::make_unique<TLzConstraintList>(false);
  return FTableConstraints.get();
}

void TLzTable::Reset() {
  SetAliasWithAs(false);
  TableWrapper = false;
  NameText.clear();
  AliasText.clear();
  PrefixText.clear();
  Kind = 0;
  HintList = nullptr;
  HintsWithKeyword = true;
  if (FTableConstraints) FTableConstraints->Clear();
  if (FColumnDefinitions) FColumnDefinitions->Clear();
}

void TLzTable::SetAliasWithAs(bool WithAs) {
  if (AliasClause) AliasClause->WithAs = WithAs;
}

WideString TLzTable::GetAliasText() {
  if (AliasText == u" ") return {};
  if (!AliasText.empty()) return AliasText;
  if (AliasClause) return TrimText(AliasClause->GetAsText());
  return {};
}

WideString TLzTable::GetHintsText() { return HintList ? GetListText(HintList) : WideString(); }

// The name, expression, call or query as written (plain or formatted).
WideString TLzTable::CoreText(bool Pretty) {
  switch (Kind) {
    case kTableName:
      return ItemText(NameAttr, Pretty);
    case kTableFunction:
      return ItemText(FunctionCall, Pretty);
    case kTableExpression:
      return ItemText(Expression, Pretty);
    case kTableSubquery:
      return ItemText(Subquery, Pretty);
    case kTableDataChange: {
      WideString text = ItemText(KeywordAt(DataChangeRef, 0)) + u" " +
                        ItemText(KeywordAt(DataChangeRef, 1)) +
                        ItemText(KeywordAt(DataChangeRef, 2));
      text += u" " + ItemText(DataChangeStatement, Pretty) + u" " +
              ItemText(KeywordAt(DataChangeRef, 3));
      return text;
    }
    case kTableFullText:
      return ItemText(ContainFreeRef, Pretty);
    case kTableOpenRowset:
      return ItemText(OpenRowset, Pretty);
    case kTableOpenXml:
      return ItemText(OpenXml, Pretty);
    case kTableValues:
      return ItemText(ValuesTable, Pretty);
    default:
      return {};
  }
}

WideString TLzTable::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString text;
  if (NameText.empty()) {
    if (Kind == kTableName || Kind == kTableFunction) {
      text = CoreText(false);
    } else {
      text = GetTableName();
    }
  } else {
    text = PrefixText.empty() ? NameText : PrefixText + u"." + NameText;
  }
  if (OnlyToken) text = ItemText(OnlyToken) + u"(" + text + u")";
  if (TableWrapper) text = u"Table (" + text + u")";
  auto blankThen = [&](const WideString& part) {
    if (!part.empty()) text += u" " + part;
  };
  if (DbVendor == DbVOracle) {
    blankThen(ItemText(OracleClause, false));
    blankThen(ItemText(SampleClause, false));
  }
  blankThen(ItemText(FlashbackClause, false));
  if (!GetAliasName().empty()) blankThen(GetAliasText());
  if (DbVendor == DbVMssql) blankThen(ItemText(SampleClause, false));
  if (ExtraClauses) {
    for (int32_t i = 0; i < ExtraClauses->Count(); ++i)
      blankThen(ItemText(AsNode(ExtraClauses->GetItem(i)), false));
  }
  blankThen(ItemText(PivotTable, false));
  const WideString hints = GetHintsText();
  if (!hints.empty() && hints != u" ") {
    text += HintsWithKeyword ? u" with(" + hints + u")" : u" (" + hints + u")";
  }
  if (DbVendor == DbVDB2) blankThen(ItemText(SampleClause, false));
  if (LeftParenToken) text = u"( " + text + u" )";
  return text;
}

WideString TLzTable::GetPrettyText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLz_Node* ref = SourceNode;
  auto* tref = NodeCast<TLz_TableRef>(ref);
  TLzEmitter e(TLzEmitter::Pretty);
  if (OnlyToken) e.Tok(OnlyToken).Blank().Tok(tref ? tref->LeftParen : nullptr);
  if (TableWrapper && tref) e.Tok(tref->TableToken).Tok(tref->TableLeftParen);
  switch (Kind) {
    case kTableExpression:
      e.Indented(Expression);
      break;
    case kTableSubquery:
      e.Indented(Subquery);
      break;
    case kTableDataChange:
      e.Tok(KeywordAt(DataChangeRef, 0))
          .Blank()
          .Tok(KeywordAt(DataChangeRef, 1))
          .Tok(KeywordAt(DataChangeRef, 2))
          .Blank()
          .Indented(DataChangeStatement, 1)
          .Blank()
          .Tok(KeywordAt(DataChangeRef, 3));
      break;
    default:
      e.Lit(CoreText(true));
      break;
  }
  if (OnlyToken && tref) e.Tok(tref->RightParen);
  if (TableWrapper && tref) e.Tok(tref->TableRightParen);
  if (DbVendor == DbVOracle) e.BNode(OracleClause).BNode(SampleClause);
  e.BNode(FlashbackClause).BNode(AliasClause);
  if (DbVendor == DbVMssql) e.BNode(SampleClause);
  if (ExtraClauses) {
    for (int32_t i = 0; i < ExtraClauses->Count(); ++i) e.BNode(AsNode(ExtraClauses->GetItem(i)));
  }
  if (PivotTable) {
    e.Text = EnsureLineBreak(e.Text);
    e.Node(PivotTable);
  }
  if (HintList) {
    if (HintsWithKeyword) e.BTok(KeywordAt(ref, 2));
    e.BTok(KeywordAt(ref, 0)).Lit(GetListPrettyText(HintList)).Tok(KeywordAt(ref, 1));
  }
  if (DbVendor == DbVDB2) e.BNode(SampleClause);
  if (LeftParenToken) {
    e.Text = LeftParenToken->GetTextWithComments() + u" " + e.Text + u" " +
             (RightParenToken ? RightParenToken->GetTextWithComments() : WideString(u")"));
  }
  return e.Text;
}

WideString TLzTable::GetAsXml() {
  WideString body;
  const WideString alias = ItemXml(AliasClause);
  switch (Kind) {
    case kTableName:
      body = u"<simpletable>" + ItemXml(NameAttr) + alias + ItemXml(OracleClause) +
             ItemXml(SampleClause);
      if (HintList) body += u"<queryhint>" + XmlEscape(GetHintsText()) + u"</queryhint>";
      body += u"</simpletable>";
      break;
    case kTableExpression:
      if (TableWrapper) body = u"<tabledtable>" + ItemXml(Expression) + alias + u"</tabledtable>";
      break;
    case kTableFunction:
      body = ItemXml(FunctionCall);
      if (AliasClause) {
        body += LineBreak;
        body += alias;
      }
      break;
    case kTableSubquery: {
      const char16_t* tag = TableWrapper ? u"tabledtable" : u"subquerytable";
      body = u"<" + WideString(tag) + u">" + ItemXml(Subquery) + alias + u"</" + tag + u">";
      break;
    }
    case kTableDataChange:
      body = u"<datachangetable>" + XmlEscape(ItemText(KeywordAt(DataChangeRef, 0))) +
             XmlEscape(ItemText(KeywordAt(DataChangeRef, 1))) +
             XmlEscape(ItemText(KeywordAt(DataChangeRef, 2))) + ItemXml(DataChangeStatement) +
             XmlEscape(ItemText(KeywordAt(DataChangeRef, 3))) + u"</datachangetable>" + alias;
      break;
    case kTableFullText:
      body = u"<containfreetable>" + ItemXml(ContainFreeRef) + u"</containfreetable>";
      break;
    case kTableOpenRowset:
      body = ItemXml(OpenRowset);
      break;
    case kTableOpenXml:
      body = u"<openxml>" + ItemXml(OpenXml) + u"</openxml>";
      break;
    default:
      break;
  }
  return u"<lztable>" + body + u"</lztable>";
}

void TLzTable::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLz_Node* ref = SourceNode;
    auto* tref = NodeCast<TLz_TableRef>(ref);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    e.Tok(LeftParenToken);
    if (OnlyToken) e.Tok(OnlyToken).Tok(tref ? tref->LeftParen : nullptr);
    if (TableWrapper && tref) e.Tok(tref->TableToken).Tok(tref->TableLeftParen);
    switch (Kind) {
      case kTableName:
        e.Node(NameAttr);
        break;
      case kTableExpression:
        e.Node(Expression);
        break;
      case kTableFunction:
        e.Node(FunctionCall);
        break;
      case kTableSubquery:
        e.Node(Subquery);
        break;
      case kTableDataChange:
        e.Tok(KeywordAt(DataChangeRef, 0))
            .Tok(KeywordAt(DataChangeRef, 1))
            .Tok(KeywordAt(DataChangeRef, 2))
            .Node(DataChangeStatement)
            .Tok(KeywordAt(DataChangeRef, 3));
        break;
      case kTableFullText:
        e.Node(ContainFreeRef);
        break;
      case kTableOpenRowset:
        e.Node(OpenRowset);
        break;
      case kTableOpenXml:
        e.Node(OpenXml);
        break;
      case kTableValues:
        e.Node(ValuesTable);
        break;
      default:
        break;
    }
    if (OnlyToken && tref) e.Tok(tref->RightParen);
    if (TableWrapper && tref) e.Tok(tref->TableRightParen);
    if (DbVendor == DbVOracle) e.Node(OracleClause).Node(SampleClause);
    e.Node(FlashbackClause).Node(AliasClause);
    if (DbVendor == DbVMssql) e.Node(SampleClause);
    if (ExtraClauses) {
      for (int32_t i = 0; i < ExtraClauses->Count(); ++i) e.Node(AsNode(ExtraClauses->GetItem(i)));
    }
    e.Node(PivotTable);
    if (HintList) {
      if (HintsWithKeyword) e.Tok(KeywordAt(ref, 2));
      e.Tok(KeywordAt(ref, 0));
      IterateNodeList(HintList, Visitor, true);
      e.Tok(KeywordAt(ref, 1));
    }
    if (DbVendor == DbVDB2) e.Node(SampleClause);
    e.Tok(RightParenToken);
    Visitor->PostVisit(this);
  });
}

void TLzTable::LayoutChildren() {
  TLz_Node* core = nullptr;
  switch (Kind) {
    case kTableName:
      core = NameAttr;
      break;
    case kTableExpression:
      core = Expression;
      break;
    case kTableFunction:
      core = FunctionCall;
      break;
    case kTableSubquery:
      core = Subquery;
      break;
    case kTableDataChange:
      core = DataChangeStatement;
      break;
    case kTableFullText:
      core = ContainFreeRef;
      break;
    case kTableOpenRowset:
      core = OpenRowset;
      break;
    case kTableOpenXml:
      core = OpenXml;
      break;
    case kTableValues:
      core = ValuesTable;
      break;
    default:
      break;
  }
  if (core) core->Layout(this, false, 0, 0, nullptr, 0);
}

// ---- building ------------------------------------------------------------------------------

namespace {

// A nested query of a FROM item or a select item: analysed with the
// statement as parent, owned by it.
TSelectSqlStatement* NewSubquery(TCustomSqlStatement* Statement, TLz_Node* Root, TLz_Node* Parent,
                                 uint8_t Location) {
  auto* sub = new TSelectSqlStatement(Statement->DbVendor);
  Statement->AddChildStatement(sub);
  sub->ParseTreeRoot = Root;
  sub->InheritColumnEvents(Statement);
  sub->ParentLocation = Location;
  sub->ParentNode = Parent;
  sub->Analyze(Statement);
  return sub;
}

// A call in FROM: SQL Server's t (nolock) names a table with hints, an
// INSERT target t (a, b) a table with a column list; anything else is a table
// function.
void BuildTableFromCall(TCustomSqlStatement* Statement, TLzTable* Table, TLz_TableRef* Ref,
                        TLz_Node* Call) {
  auto* call = NodeCast<TLz_FuncCall>(Call);
  struct {
    TLz_Attr* Name;
    TLz_List* Args;
    TSourceToken* LeftParen;
    TSourceToken* RightParen;
  } parts{call ? call->NameAttr : nullptr, call ? call->Args : nullptr,
          call ? call->LeftParen : nullptr, call ? call->RightParen : nullptr};
  const bool read = parts.Name != nullptr;
  auto asName = [&] {
    Table->Kind = kTableName;
    if (TSourceToken* last = parts.Name->GetLastToken()) last->DbObjType = dotUnknown;
    Table->NameAttr = parts.Name;
    parts.Name->Analyze(Statement, Table, 8);
  };
  bool done = false;
  if (read && Statement->DbVendor == DbVMssql && parts.Args && parts.Args->Count() > 0) {
    auto* first = AsNode(parts.Args->GetItem(0));
    auto* firstToken = AsToken(parts.Args->GetItem(0));
    const WideString firstText =
        first ? first->GetAsText()
              : (firstToken ? WideString(firstToken->GetTokenText().View()) : WideString());
    if (IsMssqlTableHintName(firstText)) {
      Table->HintList = parts.Args;
      Table->HintForm = 2;
      Table->HintsWithKeyword = false;
      asName();
      TLzKeywordTokens* keywords = Ref->GetKeywordTokens();
      keywords->Add(parts.LeftParen);
      keywords->Add(parts.RightParen);
      done = true;
    }
  }
  if (read && Statement->SqlStatementType == sstInsert) {
    TSourceToken* last = parts.Name->GetLastToken();
    if (last == nullptr || !SameWideText(last->GetTokenText().View(), u"openquery")) {
      asName();
      Ref->ColumnLeftParen = parts.LeftParen;
      Ref->ColumnRightParen = parts.RightParen;
      Ref->ColumnList = parts.Args;
      done = true;
    }
  }
  if (!done) {
    Table->Kind = kTableFunction;
    Table->FunctionCall = Call;
    if (call) call->Analyze(Statement, nullptr, 8);
  }
}

}  // namespace

TSelectSqlStatement* NewNestedSelect(TCustomSqlStatement* Statement, TLz_Node* Root,
                                     TLz_Node* Parent, uint8_t Location) {
  return NewSubquery(Statement, Root, Parent, Location);
}

TLzTable* BuildTableFromReference(TCustomSqlStatement* Statement, TLz_Node* Node) {
  auto* ref = NodeCast<TLz_TableRef>(Node);
  if (Statement == nullptr || ref == nullptr || Node->NodeKind != nkTableRef) return nullptr;
  auto* table = new TLzTable(Statement);
  table->SourceNode = ref;
  table->DbVendor = Statement->DbVendor;
  table->OracleClause = ref->OracleClause;
  table->SampleClause = ref->SampleClause;
  table->FlashbackClause = ref->FlashbackClause;
  if (ref->OnlyToken == nullptr) {
    table->LeftParenToken = ref->LeftParen;
    table->RightParenToken = ref->RightParen;
  }
  table->ExtraClauses = ref->FurtherClauses;
  table->OnlyToken = ref->OnlyToken;
  table->AliasClause = NodeCast<TLz_AliasClause>(ref->AliasClause);
  if (ref->HintList) {
    table->HintList = ref->HintList;
    table->HintsWithKeyword = ref->HintsWithWith;
  }
  table->TableWrapper = ref->TableFlag;
  TLz_Node* item = ref->ReferencedNode;
  switch (item ? item->NodeKind : static_cast<int32_t>(nkNone)) {
    case nkAttr:
      table->Kind = kTableName;
      table->NameAttr = NodeCast<TLz_Attr>(item);
      if (table->NameAttr) table->NameAttr->Analyze(Statement, table, 8);
      break;
    case nkExpression:
      table->Kind = kTableExpression;
      table->Expression = item;
      if (auto* e = NodeCast<TLzCustomExpression>(item)) e->Analyze(Statement, 8, true, nullptr);
      break;
    case nkFuncCall:
      BuildTableFromCall(Statement, table, ref, item);
      break;
    case nkTableValueConstructor:
      table->Kind = kTableValues;
      table->ValuesTable = item;
      if (auto* values = NodeCast<TLz_TableValueConstructor>(item))
        values->BuildRowFieldLists(Statement);
      break;
    case nkSelectStmt:
      table->Kind = kTableSubquery;
      table->Subquery = NewSubquery(Statement, item, table, 8);
      break;
    case nkDataChangeTableRef:
      table->Kind = kTableDataChange;
      table->DataChangeRef = item;
      break;
    case nkMssqlContainsTableRef:
      table->Kind = kTableFullText;
      table->ContainFreeRef = item;
      if (auto* fullText = NodeCast<TLz_MsSQLContainFreeTableRef>(item))
        fullText->BindTableAndColumns(Statement, table);
      break;
    case nkMssqlOpenRowSet:
      table->Kind = kTableOpenRowset;
      table->OpenRowset = item;
      break;
    case nkMssqlOpenXml:
      table->Kind = kTableOpenXml;
      table->OpenXml = item;
      break;
    default:
      break;
  }
  table->PivotTable = ref->PivotTable;
  if (ref->PivotTable) ref->PivotTable->BindPivotColumns(Statement, table);
  if (const auto& fire = Statement->Events().OnStatementTable) fire(Statement, Statement, table);
  Statement->GetTables()->Add(table);
  if (table->AliasClause) {
    if (TSourceToken* alias = table->AliasClause->GetAliasToken()) {
      alias->DbObjType = dotTableAlias;
      alias->MutableExtra().Location = 8;
      table->AliasToken = alias;
      Statement->AddTableToken(table, alias, false);
    }
  }
  return table;
}

}  // namespace lz
