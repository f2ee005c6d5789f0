// Tables: building from raw table references, texts, XML and walk.
#include <array>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "platform/widestr.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// Turns raw table references of a statement into TLzTable objects and writes those back as plain
// text, formatted text, XML and visitor walks. BuildTableFromReference copies the reference's
// clauses, picks a Kind from the referenced node, analyses that source, fires the statement's
// table event and registers the table. Kind then selects the core part in each writer, and the
// surrounding clauses follow in an order that partly depends on DbVendor. Uncommon clauses live in
// a separate record of rare parts, so a plain named table carries none and can be walked by a
// shortcut. Parentheses and hint words are read by position from the source reference's keyword
// tokens, so code that adds such tokens must keep that order.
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
    // Only the beginning has to match, so a hint with an argument is found too: "index(a)" becomes
    // "INDEX(A)" and starts with INDEX. Names that extend a shorter entry, such as TABLOCKX,
    // already match at that entry.
    if (WideStringView(upper).starts_with(hint)) return true;
  }
  return false;
}

const TLzTable::TRareParts& TLzTable::NoParts() {
  // One constant empty record is shared by the tables that have no rare parts; being const, it
  // cannot be filled by mistake through this reference.
  static const TRareParts none;
  return none;
}

TLzTable::~TLzTable() = default;
// Defined here, where the list classes are complete: the unique_ptr members need the full type to
// delete what they hold.
TLzTable::TRareParts::TRareParts() = default;
TLzTable::TRareParts::~TRareParts() = default;

TLzFieldList* TLzTable::GetColumnDefinitions() {
  // Asking for the list goes through MutableParts, so even a read gives the table a rare record
  // and Iterate no longer takes its shortcut for a bare name. The list is created on the first
  // call and the same one is returned afterwards.
  std::unique_ptr<TLzFieldList>& list = MutableParts().ColumnDefinitions;
  if (!list) list = std::make_unique<TLzFieldList>(false);
  return list.get();
}

TLzConstraintList* TLzTable::GetTableConstraints() {
  std::unique_ptr<TLzConstraintList>& list = MutableParts().TableConstraints;
  if (!list) list = std::make_unique<TLzConstraintList>(false);
  return list.get();
}

void TLzTable::Reset() {
  SetAliasWithAs(false);
  TableWrapper = false;
  NameText().clear();
  AliasText().clear();
  PrefixText().clear();
  Kind = 0;
  // Parts are reset only if they exist, so Reset does not create them. The two lists are emptied
  // in place, which keeps pointers handed out by their getters valid.
  if (FParts) {
    FParts->HintList = nullptr;
    FParts->HintsWithKeyword = true;
    if (FParts->TableConstraints) FParts->TableConstraints->Clear();
    if (FParts->ColumnDefinitions) FParts->ColumnDefinitions->Clear();
  }
}

TSourceToken* TLzTable::SourceParen(bool Right) const {
  // A table built without a source reference has no parentheses to give, and the answer is null.
  const auto* ref = NodeCast<TLz_TableRef>(SourceNode);
  if (ref == nullptr) return nullptr;
  return Right ? ref->RightParen : ref->LeftParen;
}

void TLzTable::SetAliasWithAs(bool WithAs) {
  // The AS setting is kept in the alias clause alone; without a clause the call has no effect.
  if (AliasClause) AliasClause->SetWithAs(WithAs);
}

WideString TLzTable::GetAliasText() {
  // A single blank is a marker for "no alias" and hides even an alias clause from the source.
  // Otherwise a text set on the table comes before the clause, whose own text is trimmed of the
  // layout around it.
  if (AliasText() == u" ") return {};
  if (!AliasText().empty()) return AliasText();
  if (AliasClause) return TrimText(AliasClause->GetAsText());
  return {};
}

namespace {
// Hints are written one blank apart, the comma of the next one after the
// blank: NOLOCK ,INDEX (a ); hints written without commas stay blank-apart.
WideString HintListText(TLz_List* Hints, bool Pretty) {
  WideString text;
  const int32_t count = Hints != nullptr ? Hints->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* item = Hints->GetItem(i);
    if (i > 0) {
      text += u" ";
      // The separator belongs to the hint that follows it, so it is written after the blank and
      // directly before that hint.
      if (TLz_Node* node = AsNode(item)) text += ItemText(node->SeparatorToken(), Pretty);
    }
    text += ItemText(item, Pretty);
  }
  return text;
}
}  // namespace

// Form 1 marks hints copied from the reference's own hint list. Hints read from a call, as in t
// (nolock), have form 2 and are always written in parentheses.
bool TLzTable::UnbracketedHints() const {
  // Hints written after the name without parentheses (MySQL's index
  // hints, each its own words) are written back so.
  return Parts().HintForm == 1 && !Parts().HintsWithKeyword && KeywordAt(SourceNode, 0) == nullptr;
}

WideString TLzTable::GetHintsText() { return HintListText(Parts().HintList, false); }
WideString TLzTable::GetHintsPrettyText() { return HintListText(Parts().HintList, true); }

// The name, expression, call or query as written (plain or formatted).
WideString TLzTable::CoreText(bool Pretty) {
  switch (Kind) {
    case kTableName:
      return ItemText(NameAttr, Pretty);
    case kTableFunction:
      return ItemText(FunctionCall(), Pretty);
    case kTableExpression:
      return ItemText(Expression(), Pretty);
    case kTableSubquery:
      return ItemText(Subquery(), Pretty);
    case kTableDataChange: {
      // Keywords 0 to 3 of the reference are the leading word, TABLE and the two parentheses, so
      // the result reads like "FINAL TABLE( insert ... )", with no blank between TABLE and its
      // parenthesis.
      WideString text = ItemText(KeywordAt(Parts().DataChangeRef, 0)) + u" " +
                        ItemText(KeywordAt(Parts().DataChangeRef, 1)) +
                        ItemText(KeywordAt(Parts().DataChangeRef, 2));
      text += u" " + ItemText(Parts().DataChangeStatement, Pretty) + u" " +
              ItemText(KeywordAt(Parts().DataChangeRef, 3));
      return text;
    }
    case kTableFullText:
      return ItemText(Parts().ContainFreeRef, Pretty);
    case kTableOpenRowset:
      return ItemText(Parts().OpenRowset, Pretty);
    case kTableOpenXml:
      return ItemText(Parts().OpenXml, Pretty);
    case kTableValues:
      return ItemText(Parts().ValuesTable, Pretty);
    default:
      return {};
  }
}

WideString TLzTable::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString text;
  // A name set on the table replaces the source's name, with the prefix in front when there is
  // one: prefix dbo and name t give "dbo.t". Without a set name, only names and functions are
  // written from their source node; the other kinds use GetTableName.
  if (NameText().empty()) {
    if (Kind == kTableName || Kind == kTableFunction) {
      text = CoreText(false);
    } else {
      text = GetTableName();
    }
  } else {
    text = PrefixText().empty() ? NameText().str() : PrefixText().str() + u"." + NameText().str();
  }
  // The wrappers are added from the inside out, and before the alias, which stays outside them: t
  // becomes "ONLY(t)" and then "Table (ONLY(t))".
  if (Parts().OnlyToken) text = ItemText(Parts().OnlyToken) + u"(" + text + u")";
  if (TableWrapper) text = u"Table (" + text + u")";
  auto blankThen = [&](const WideString& part) {
    if (!part.empty()) text += u" " + part;
  };
  // The sample clause has a different place in each dialect: before the flashback clause and alias
  // for Oracle, after the alias and target arguments for SQL Server, after the hints for DB2.
  // GetPrettyText and Iterate follow the same three places, so a change here belongs there too.
  if (DbVendor == DbVOracle) {
    blankThen(ItemText(Parts().OracleClause, false));
    blankThen(ItemText(Parts().SampleClause, false));
  }
  blankThen(ItemText(Parts().FlashbackClause, false));
  if (!GetAliasName().empty()) blankThen(GetAliasText());
  if (Parts().TargetArgs) {
    // The parentheses of the arguments are keywords 0 and 1 of the source reference, the positions
    // that the parentheses of a hint list also use.
    text += u" " + ItemText(KeywordAt(SourceNode, 0)) + GetExprListText(Parts().TargetArgs) +
            ItemText(KeywordAt(SourceNode, 1));
  }
  if (DbVendor == DbVMssql) blankThen(ItemText(Parts().SampleClause, false));
  if (Parts().ExtraClauses) {
    for (int32_t i = 0; i < Parts().ExtraClauses->Count(); ++i)
      blankThen(ItemText(AsNode(Parts().ExtraClauses->GetItem(i)), false));
  }
  blankThen(ItemText(Parts().PivotTable, false));
  const WideString hints = GetHintsText();
  if (!hints.empty() && hints != u" ") {
    if (UnbracketedHints()) {
      text += u" " + hints;
    } else {
      // The brackets and the word "with" are written as fixed text here, while GetPrettyText takes
      // them from the source tokens.
      text += Parts().HintsWithKeyword ? u" with(" + hints + u")" : u" (" + hints + u")";
    }
  }
  if (DbVendor == DbVDB2) blankThen(ItemText(Parts().SampleClause, false));
  // These parentheses enclose the whole reference, alias and hints included, so they must be added
  // last: t with alias a gives "( t a )".
  if (LeftParenToken()) text = u"( " + text + u" )";
  return text;
}

WideString TLzTable::GetPrettyText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLz_Node* ref = SourceNode;
  auto* tref = NodeCast<TLz_TableRef>(ref);
  TLzEmitter e(TLzEmitter::Pretty);
  // With ONLY, the reference's own parentheses belong to that word, so they are written here and
  // after the core, not around the whole table.
  if (Parts().OnlyToken) e.Tok(Parts().OnlyToken).Blank().Tok(tref ? tref->LeftParen : nullptr);
  if (TableWrapper && tref) e.Tok(tref->TableToken()).Tok(tref->TableLeftParen());
  // Expressions, queries and data changes go to the emitter as nodes so that they can be indented;
  // the other kinds are added as the ready text of CoreText.
  switch (Kind) {
    case kTableExpression:
      e.Indented(Expression());
      break;
    case kTableSubquery:
      e.Indented(Subquery());
      break;
    case kTableDataChange:
      e.Tok(KeywordAt(Parts().DataChangeRef, 0))
          .Blank()
          .Tok(KeywordAt(Parts().DataChangeRef, 1))
          .Tok(KeywordAt(Parts().DataChangeRef, 2))
          .Blank()
          .Indented(Parts().DataChangeStatement, 1)
          .Blank()
          .Tok(KeywordAt(Parts().DataChangeRef, 3));
      break;
    default:
      e.Lit(CoreText(true));
      break;
  }
  if (Parts().OnlyToken && tref) e.Tok(tref->RightParen);
  if (TableWrapper && tref) e.Tok(tref->TableRightParen());
  if (DbVendor == DbVOracle) e.BNode(Parts().OracleClause).BNode(Parts().SampleClause);
  e.BNode(Parts().FlashbackClause).BNode(AliasClause);
  if (Parts().TargetArgs) {
    e.BTok(KeywordAt(ref, 0)).Lit(GetExprListPrettyText(Parts().TargetArgs)).Tok(KeywordAt(ref, 1));
  }
  if (DbVendor == DbVMssql) e.BNode(Parts().SampleClause);
  if (Parts().ExtraClauses) {
    for (int32_t i = 0; i < Parts().ExtraClauses->Count(); ++i)
      e.BNode(AsNode(Parts().ExtraClauses->GetItem(i)));
  }
  if (Parts().PivotTable) {
    // A pivot starts on a new line rather than after a blank, so the text collected so far is
    // given its line break first.
    e.Text = EnsureLineBreak(e.Text);
    e.Node(Parts().PivotTable);
  }
  if (Parts().HintList) {
    if (UnbracketedHints()) {
      e.Blank().Lit(GetHintsPrettyText());
    } else {
      // Keyword 2 of the reference is WITH, and 0 and 1 are the parentheses, so "with (nolock)" is
      // written in the order 2, 0, hints, 1.
      if (Parts().HintsWithKeyword) e.BTok(KeywordAt(ref, 2));
      e.BTok(KeywordAt(ref, 0)).Lit(GetHintsPrettyText()).Tok(KeywordAt(ref, 1));
    }
  }
  if (DbVendor == DbVDB2) e.BNode(Parts().SampleClause);
  // Wraps everything composed above and therefore has to stay the last step. When the source has
  // no closing token, a literal ")" completes the pair.
  if (TSourceToken* left = LeftParenToken()) {
    TSourceToken* right = RightParenToken();
    e.Text = left->GetTextWithComments() + u" " + e.Text + u" " +
             (right ? right->GetTextWithComments() : WideString(u")"));
  }
  return e.Text;
}

WideString TLzTable::GetAsXml() {
  WideString body;
  // Made once ahead of the switch because several kinds place it differently: inside the element
  // for names and subqueries, after it for functions and data changes.
  const WideString alias = ItemXml(AliasClause);
  switch (Kind) {
    case kTableName:
      body = u"<simpletable>" + ItemXml(NameAttr) + alias + ItemXml(Parts().OracleClause) +
             ItemXml(Parts().SampleClause);
      if (Parts().HintList) body += u"<queryhint>" + XmlEscape(GetHintsText()) + u"</queryhint>";
      body += u"</simpletable>";
      break;
    case kTableExpression:
      if (TableWrapper) body = u"<tabledtable>" + ItemXml(Expression()) + alias + u"</tabledtable>";
      break;
    case kTableFunction:
      body = ItemXml(FunctionCall());
      if (AliasClause) {
        body += LineBreak;
        body += alias;
      }
      break;
    case kTableSubquery: {
      // The same tag variable opens and closes the element, so the pair cannot drift apart when
      // the wrapper changes its name.
      const char16_t* tag = TableWrapper ? u"tabledtable" : u"subquerytable";
      body = u"<" + WideString(tag) + u">" + ItemXml(Subquery()) + alias + u"</" + tag + u">";
      break;
    }
    case kTableDataChange:
      body = u"<datachangetable>" + XmlEscape(ItemText(KeywordAt(Parts().DataChangeRef, 0))) +
             XmlEscape(ItemText(KeywordAt(Parts().DataChangeRef, 1))) +
             XmlEscape(ItemText(KeywordAt(Parts().DataChangeRef, 2))) +
             ItemXml(Parts().DataChangeStatement) +
             XmlEscape(ItemText(KeywordAt(Parts().DataChangeRef, 3))) + u"</datachangetable>" +
             alias;
      break;
    case kTableFullText:
      body = u"<containfreetable>" + ItemXml(Parts().ContainFreeRef) + u"</containfreetable>";
      break;
    case kTableOpenRowset:
      body = ItemXml(Parts().OpenRowset);
      break;
    case kTableOpenXml:
      body = u"<openxml>" + ItemXml(Parts().OpenXml) + u"</openxml>";
      break;
    default:
      break;
  }
  return u"<lztable>" + body + u"</lztable>";
}

void TLzTable::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    // A table that is its name alone, without parentheses, alias or any of
    // the rarer parts, only wraps that name.
    if (Kind == kTableName && NameAttr != nullptr && FParts == nullptr && AliasClause == nullptr &&
        !TableWrapper && LeftParenToken() == nullptr && RightParenToken() == nullptr) {
      Visitor->VisitWrapper(this, NameAttr);
      // Leaves only the lambda: control goes back to WalkFrame, and the PreVisit and PostVisit
      // calls below are skipped for this table.
      return;
    }
    Visitor->PreVisit(this);
    TLz_Node* ref = SourceNode;
    auto* tref = NodeCast<TLz_TableRef>(ref);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    // The outer parentheses are the first and last tokens visited, with the clauses between them
    // in the order of the text, so a visitor meets the tokens as they stand in the source.
    e.Tok(LeftParenToken());
    if (Parts().OnlyToken) e.Tok(Parts().OnlyToken).Tok(tref ? tref->LeftParen : nullptr);
    if (TableWrapper && tref) e.Tok(tref->TableToken()).Tok(tref->TableLeftParen());
    switch (Kind) {
      case kTableName:
        e.Node(NameAttr);
        break;
      case kTableExpression:
        e.Node(Expression());
        break;
      case kTableFunction:
        e.Node(FunctionCall());
        break;
      case kTableSubquery:
        e.Node(Subquery());
        break;
      case kTableDataChange:
        e.Tok(KeywordAt(Parts().DataChangeRef, 0))
            .Tok(KeywordAt(Parts().DataChangeRef, 1))
            .Tok(KeywordAt(Parts().DataChangeRef, 2))
            .Node(Parts().DataChangeStatement)
            .Tok(KeywordAt(Parts().DataChangeRef, 3));
        break;
      case kTableFullText:
        e.Node(Parts().ContainFreeRef);
        break;
      case kTableOpenRowset:
        e.Node(Parts().OpenRowset);
        break;
      case kTableOpenXml:
        e.Node(Parts().OpenXml);
        break;
      case kTableValues:
        e.Node(Parts().ValuesTable);
        break;
      default:
        break;
    }
    if (Parts().OnlyToken && tref) e.Tok(tref->RightParen);
    if (TableWrapper && tref) e.Tok(tref->TableRightParen());
    if (DbVendor == DbVOracle) e.Node(Parts().OracleClause).Node(Parts().SampleClause);
    e.Node(Parts().FlashbackClause).Node(AliasClause);
    if (Parts().TargetArgs) {
      e.Tok(KeywordAt(ref, 0));
      IterateNodeList(Parts().TargetArgs, Visitor, true);
      e.Tok(KeywordAt(ref, 1));
    }
    if (DbVendor == DbVMssql) e.Node(Parts().SampleClause);
    if (Parts().ExtraClauses) {
      for (int32_t i = 0; i < Parts().ExtraClauses->Count(); ++i)
        e.Node(AsNode(Parts().ExtraClauses->GetItem(i)));
    }
    e.Node(Parts().PivotTable);
    if (Parts().HintList) {
      // WITH is visited before the opening parenthesis although it sits at position 2 in the
      // keyword list.
      if (Parts().HintsWithKeyword) e.Tok(KeywordAt(ref, 2));
      e.Tok(KeywordAt(ref, 0));
      IterateNodeList(Parts().HintList, Visitor, true);
      e.Tok(KeywordAt(ref, 1));
    }
    if (DbVendor == DbVDB2) e.Node(Parts().SampleClause);
    e.Tok(RightParenToken());
    Visitor->PostVisit(this);
  });
}

void TLzTable::LayoutChildren() {
  // Each kind has one core node, and only that node is laid out here. A kind without a case, or
  // one whose part is not set, leaves the core null and nothing is done.
  TLz_Node* core = nullptr;
  switch (Kind) {
    case kTableName:
      core = NameAttr;
      break;
    case kTableExpression:
      core = Expression();
      break;
    case kTableFunction:
      core = FunctionCall();
      break;
    case kTableSubquery:
      core = Subquery();
      break;
    case kTableDataChange:
      core = Parts().DataChangeStatement;
      break;
    case kTableFullText:
      core = Parts().ContainFreeRef;
      break;
    case kTableOpenRowset:
      core = Parts().OpenRowset;
      break;
    case kTableOpenXml:
      core = Parts().OpenXml;
      break;
    case kTableValues:
      core = Parts().ValuesTable;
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
  // The new statement is handed to its parent at once, which owns it from then on. Events,
  // location and parent node are set before Analyze so that the analysis already runs with them.
  auto* sub = new TSelectSqlStatement(Statement->DbVendor);
  Statement->AddChildStatement(sub);
  sub->ParseTreeRoot = Root;
  sub->InheritColumnEvents(Statement);
  sub->ParentLocation = Location;
  sub->SetParentNode(Parent);
  sub->Analyze(Statement);
  return sub;
}

// FINAL, NEW or OLD TABLE ( statement ): the data change is a statement of
// its own, a child of the query it feeds.
TCustomSqlStatement* NewDataChangeStatement(TCustomSqlStatement* Statement, TLz_Node* Ref) {
  auto* ref = lz_cast<TLz_DataChangeTableRef>(Ref);
  // Without a statement node, or with one that is not an insert, update or delete, the answer is
  // null, and the table then keeps its data change reference but no statement.
  if (ref->StatementNode == nullptr) return nullptr;
  TCustomSqlStatement* change = nullptr;
  switch (ref->StatementNode->NodeKind) {
    case nkInsertStmt:
      change = new TInsertSqlStatement(Statement->DbVendor);
      break;
    case nkUpdateStmt:
      change = new TUpdateSqlStatement(Statement->DbVendor);
      break;
    case nkDeleteStmt:
      change = new TDeleteSqlStatement(Statement->DbVendor);
      break;
    default:
      return nullptr;
  }
  // The order is that of NewSubquery: attach to the parent, set the root, inherit the events, then
  // analyse.
  Statement->AddChildStatement(change);
  change->ParseTreeRoot = ref->StatementNode;
  change->InheritColumnEvents(Statement);
  // Its own failure shows in its text, not here.
  change->Analyze(Statement);
  return change;
}

// A call in FROM: SQL Server's t (nolock) names a table with hints, an
// INSERT target t (a, b) a table with a column list; anything else is a table
// function.
void BuildTableFromCall(TCustomSqlStatement* Statement, TLzTable* Table, TLz_TableRef* Ref,
                        TLz_Node* Call) {
  // When the node is not a plain call, the parts below stay null, both special readings are
  // skipped, and the node is kept as a table function without being analysed here.
  auto* call = NodeCast<TLz_FuncCall>(Call);
  struct {
    TLz_Attr* Name;
    TLz_List* Args;
    TSourceToken* LeftParen;
    TSourceToken* RightParen;
  } parts{call ? call->NameAttr : nullptr, call ? call->Args : nullptr,
          call ? call->LeftParen : nullptr, call ? call->RightParen : nullptr};
  const bool read = parts.Name != nullptr;
  // Shared by the two cases in which the call is really a table name. The object type on the
  // name's last token is reset before the name is analysed as that of Table.
  auto asName = [&] {
    Table->Kind = kTableName;
    if (TSourceToken* last = parts.Name->GetLastToken()) last->DbObjType = dotUnknown;
    Table->NameAttr = parts.Name;
    parts.Name->Analyze(Statement, Table, 8);
  };
  bool done = false;
  if (read && Statement->DbVendor == DbVMssql && parts.Args && parts.Args->Count() > 0) {
    // An argument may be a node or a bare token, so the text is taken from whichever it is. Only
    // the first argument decides: in t (nolock) it is a hint name, and all the arguments then
    // become the hint list.
    auto* first = AsNode(parts.Args->GetItem(0));
    auto* firstToken = AsToken(parts.Args->GetItem(0));
    const WideString firstText =
        first ? first->GetAsText()
              : (firstToken ? WideString(firstToken->GetTokenText().View()) : WideString());
    if (IsMssqlTableHintName(firstText)) {
      Table->MutableParts().HintList = parts.Args;
      Table->MutableParts().HintForm = 2;
      Table->MutableParts().HintsWithKeyword = false;
      asName();
      AnalyzeMssqlTableHints(Statement, parts.Args, 2);
      TLzKeywordTokensRef keywords = Ref->GetKeywordTokens();
      // The writers look for the hint parentheses at keywords 0 and 1 of the reference, so the
      // call's own pair is added there, the opening one first.
      keywords->Add(parts.LeftParen);
      keywords->Add(parts.RightParen);
      done = true;
    }
  }
  if (read && Statement->SqlStatementType == sstInsert) {
    TSourceToken* last = parts.Name->GetLastToken();
    // In an INSERT, t (a, b) is a table with its columns, but openquery (...) is a real call and
    // stays a function; the comparison is made on the last token of the name. A name without a
    // last token counts as a table.
    if (last == nullptr || !SameWideText(last->GetTokenText().View(), u"openquery")) {
      asName();
      Ref->SetColumnParens(parts.LeftParen, parts.RightParen);
      Ref->ColumnList = parts.Args;
      done = true;
    }
  }
  if (!done) {
    Table->Kind = kTableFunction;
    Table->SetFunctionCall(Call);
    if (call) call->Analyze(Statement, nullptr, 8);
  }
}

}  // namespace

TSelectSqlStatement* NewNestedSelect(TCustomSqlStatement* Statement, TLz_Node* Root,
                                     TLz_Node* Parent, uint8_t Location) {
  return NewSubquery(Statement, Root, Parent, Location);
}

namespace {

// The clauses few table references have, copied only when the reference
// has rare parts: out of the common path's code.
[[gnu::cold]] [[gnu::noinline]] void CopyRareRefParts(TLzTable* Table, TLz_TableRef* Ref) {
  // The rare record is made only if one of these clauses is present, because its mere existence
  // takes the table off the shortcut in Iterate.
  if (Ref->OracleClause() || Ref->SampleClause() || Ref->FlashbackClause() ||
      Ref->FurtherClauses() || Ref->OnlyToken()) {
    TLzTable::TRareParts& parts = Table->MutableParts();
    parts.OracleClause = Ref->OracleClause();
    parts.SampleClause = Ref->SampleClause();
    parts.FlashbackClause = Ref->FlashbackClause();
    parts.ExtraClauses = Ref->FurtherClauses();
    parts.OnlyToken = Ref->OnlyToken();
  }
  if (Ref->HintList()) {
    Table->MutableParts().HintList = Ref->HintList();
    Table->MutableParts().HintForm = 1;
    // Records whether the source wrote WITH; UnbracketedHints and the writers of text and walk
    // depend on it.
    Table->MutableParts().HintsWithKeyword = Ref->HintsWithWith;
  }
  if (Ref->ArgListFlag != 0 && Ref->TargetArgList()) {
    Table->MutableParts().TargetArgs = Ref->TargetArgList();
  }
}

// The FROM items other than a name, an expression or a query.
[[gnu::cold]] [[gnu::noinline]] void BuildRareTableKind(TCustomSqlStatement* Statement,
                                                        TLzTable* Table, TLz_TableRef* Ref,
                                                        TLz_Node* Item) {
  switch (Item->NodeKind) {
    case nkFuncCall:
      BuildTableFromCall(Statement, Table, Ref, Item);
      break;
    case nkTableValueConstructor:
      Table->Kind = kTableValues;
      Table->MutableParts().ValuesTable = Item;
      if (auto* values = NodeCast<TLz_TableValueConstructor>(Item))
        values->BuildRowFieldLists(Statement);
      break;
    case nkDataChangeTableRef:
      Table->Kind = kTableDataChange;
      Table->MutableParts().DataChangeRef = Item;
      // The inner insert, update or delete is built and analysed right here, before the table is
      // registered with the outer statement.
      Table->MutableParts().DataChangeStatement = NewDataChangeStatement(Statement, Item);
      break;
    case nkMssqlContainsTableRef:
      Table->Kind = kTableFullText;
      Table->MutableParts().ContainFreeRef = Item;
      if (auto* fullText = NodeCast<TLz_MsSQLContainFreeTableRef>(Item))
        fullText->BindTableAndColumns(Statement, Table);
      break;
    case nkMssqlOpenRowSet:
      Table->Kind = kTableOpenRowset;
      Table->MutableParts().OpenRowset = Item;
      break;
    case nkMssqlOpenXml:
      Table->Kind = kTableOpenXml;
      Table->MutableParts().OpenXml = Item;
      break;
    default:
      break;
  }
}

// What the rarer parts bind once the table's source is read: a pivot's
// columns, the index names of SQL Server hints.
[[gnu::cold]] [[gnu::noinline]] void BindRareParts(TCustomSqlStatement* Statement,
                                                   TLzTable* Table, TLz_TableRef* Ref) {
  if (Ref->PivotTable()) {
    Table->MutableParts().PivotTable = Ref->PivotTable();
    // Runs after the table's source has been read, because the pivot's columns are bound against
    // that table.
    Ref->PivotTable()->BindPivotColumns(Statement, Table);
  }
  // Covers hints from the reference's own list; those found in a call were already analysed by
  // BuildTableFromCall.
  if (Ref->HintList()) AnalyzeMssqlTableHints(Statement, Ref->HintList(), 1);
}

}  // namespace

[[gnu::hot]] TLzTable* BuildTableFromReference(TCustomSqlStatement* Statement, TLz_Node* Node) {
  auto* ref = NodeCast<TLz_TableRef>(Node);
  // Null is a normal answer for a missing statement or another kind of node, so callers test the
  // result before they link it to a join or an item.
  if (Statement == nullptr || ref == nullptr || Node->NodeKind != nkTableRef) return nullptr;
  auto* table = Statement->NewModelObject<TLzTable>();
  table->SourceNode = ref;
  // The parentheses of ONLY ( name ) are its own.
  table->Enclosed = ref->OnlyToken() == nullptr && (ref->LeftParen || ref->RightParen);
  // The text, formatted text and walk choose the place of the sample clause by this value, so it
  // must match the statement's dialect.
  table->DbVendor = Statement->DbVendor;
  // Read once and used twice: the rare clauses are copied before the source is read, and the parts
  // that need the source are bound after it.
  const bool rare = ref->RareIfMade() != nullptr;
  if (rare) [[unlikely]]
    CopyRareRefParts(table, ref);
  table->AliasClause = NodeCast<TLz_AliasClause>(ref->AliasClause);
  table->TableWrapper = ref->TableFlag;
  TLz_Node* item = ref->ReferencedNode;
  // A reference without a node is handled as nkNone: the table keeps its initial Kind but is still
  // announced and registered below.
  switch (item ? item->NodeKind : static_cast<int32_t>(nkNone)) {
    case nkNone:
      break;
    case nkAttr:
      table->Kind = kTableName;
      table->NameAttr = NodeCast<TLz_Attr>(item);
      if (table->NameAttr) table->NameAttr->Analyze(Statement, table, 8);
      break;
    case nkExpression:
      table->Kind = kTableExpression;
      table->SetExpression(item);
      if (auto* e = NodeCast<TLzCustomExpression>(item)) e->Analyze(Statement, 8, true, nullptr);
      break;
    case nkSelectStmt:
      table->Kind = kTableSubquery;
      // The table is passed as the parent node of the query, so the nested statement can be traced
      // back to the FROM item that holds it.
      table->SetSubquery(NewSubquery(Statement, item, table, 8));
      break;
    default:
      BuildRareTableKind(Statement, table, ref, item);
      break;
  }
  if (rare) [[unlikely]]
    BindRareParts(Statement, table, ref);
  // The event fires once the source is analysed but before the table joins the statement's list
  // and before its alias token is linked, so a handler cannot rely on finding either.
  if (const auto& fire = Statement->Events().OnStatementTable) fire(Statement, Statement, table);
  Statement->GetTables()->Add(table);
  if (table->AliasClause) {
    // Only an alias with a token of its own is marked and registered. The token is typed as a
    // table alias and linked to the table before AddTableToken hands both to the statement.
    if (TSourceToken* alias = table->AliasClause->GetAliasToken()) {
      alias->DbObjType = dotTableAlias;
      alias->MutableLinks().Location = 8;
      table->AliasToken = alias;
      Statement->AddTableToken(table, alias, false);
    }
  }
  return table;
}

}  // namespace lz
