// The INSERT statement: its analysis, rebuilt text, XML, walk and layout.
#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "sqltokencodes.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace dml;

namespace {

// The vendors whose VALUES is a list of rows.
bool HasRowLists(TDbVendor Vendor) {
  // These three keep their rows in ValueRows, every other vendor its one row in ValueFields.
  // Analysis, rebuilt text, XML, walk and layout all ask this function, so a change here switches
  // the model they read together. A vendor added here also needs row nodes that ReadValueRows can
  // read.
  return Vendor == DbVMssql || Vendor == DbVMysql || Vendor == DbVDB2;
}

// INSERT is keyword 0 of the raw node; Iterate takes keyword 1 as INTO when the statement has it.
TSourceToken* InsertKeyword(TLz_InsertStmt* Raw) { return KeywordAt(Raw, 0); }

// A DB2 row: the elements of a parenthesised comma chain, else the one
// expression.
void ReadDb2Row(TInsertSqlStatement* S, TLz_Node* Row, TLzFieldList* List) {
  // A DB2 row comes as an expression of one of three shapes: 5 is bare, (5) is a parenthesis
  // around one operand, and (1, 2, 3) is a parenthesis around a comma chain.
  auto* e = NodeCast<TLzCustomExpression>(Row);
  auto add = [&](TLz_Node* Element) {
    if (Element != nullptr) List->Add(FieldFromItem(S, Element, false));
  };
  // A bare row leaves RowToken1 and RowToken2 unset, and GetValueRowsText then writes a DB2 row
  // without parentheses.
  if (e == nullptr || e->OpType != Expr_Parenthesis) {
    add(Row);
    return;
  }
  // The separator kept on a row is the one before it: the walk and the pretty text write it ahead
  // of the row, and for the first row not at all.
  List->SetSeparatorToken(e->SeparatorToken());
  List->RowToken1 = e->LeftParenToken();
  List->RowToken2 = e->RightParenToken();
  auto* inner = NodeCast<TLzCustomExpression>(e->LeftOperand);
  // With one element, as in (5), the operand is the only field. A doubled parenthesis also ends
  // here, since its operand is a parenthesis and not a comma, and stays whole as one field.
  if (inner == nullptr || inner->OpType != Expr_Comma) {
    add(e->LeftOperand);
    return;
  }
  // The chain leans to the right: (1, 2, 3) is a comma of 1 and a comma of 2 and 3. The loop adds
  // 1, steps right, adds 2, finds that 3 is no comma and adds it last, so the fields keep their
  // written order.
  TLzCustomExpression* chain = inner;
  while (true) {
    add(chain->LeftOperand);
    auto* right = NodeCast<TLzCustomExpression>(chain->RightOperand());
    if (right == nullptr || right->OpType != Expr_Comma) {
      add(chain->RightOperand());
      break;
    }
    chain = right;
  }
}

void ReadValueRows(TInsertSqlStatement* S, TLz_InsertStmt* Raw) {
  // Without a row list ValueRows stays empty, which RebuildText writes as an empty pair of
  // parentheses after VALUES.
  if (Raw->ValueRows == nullptr) return;
  for (int32_t i = 0; i < Raw->ValueRows->Count(); ++i) {
    auto* row = AsNode(Raw->ValueRows->GetItem(i));
    if (row == nullptr) continue;
    // The list does not own its fields, while ValueRows owns the list. It is handed over before it
    // is filled, so an exception while reading the items does not leak it, and a row whose items
    // can't be read still counts as a row.
    auto* list = new TLzFieldList(false);
    S->ValueRows.Add(list);
    if (S->DbVendor == DbVDB2) {
      ReadDb2Row(S, row, list);
      continue;
    }
    auto* source = NodeCast<TLz_RowValueExpressionListNode>(row);
    if (source == nullptr) continue;
    list->SetSeparatorToken(source->SeparatorToken());
    list->RowToken1 = source->LeftParen;
    list->RowToken2 = source->RightParen;
    TLz_List* items = source->ValueList;
    if (items == nullptr) continue;
    // On SQL Server a single keyword on the item list is kept as the row's trailing token; with
    // none or several nothing is kept.
    if (S->DbVendor == DbVMssql && KeywordCount(items) == 1)
      list->TrailingToken = KeywordAt(items, 0);
    list->Reserve(items->Count());
    for (int32_t k = 0; k < items->Count(); ++k) {
      if (auto* item = AsNode(items->GetItem(k))) list->Add(FieldFromItem(S, item, false));
    }
  }
}

}  // namespace

TInsertSqlStatement::TInsertSqlStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstInsert;
}

TInsertSqlStatement::~TInsertSqlStatement() = default;

TLzFieldList* TInsertSqlStatement::SetFields() {
  // Even a read makes the list, so code that only wants to empty it tests FSetFields first, as
  // Analyze does.
  if (FSetFields == nullptr) FSetFields = NewModelList<TLzFieldList>();
  return FSetFields;
}

TLz_InsertStmt* TInsertSqlStatement::RawInsert() const {
  // The kind is tested before the static cast. Null means no tree or a root of another kind, and
  // callers test for it before they use the raw node.
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkInsertStmt
             ? static_cast<TLz_InsertStmt*>(ParseTreeRoot)
             : nullptr;
}

void TInsertSqlStatement::ResetAnalysis() {
  WithClause = nullptr;
  ValueKind = ivkNone;
  // ValueRows owns its row lists, so they go with this call; ValueFields owns nothing and only
  // forgets its items.
  ValueRows.Clear();
  ValueFields->Clear();
  // In the model arena, which a parse clears.
  FSetFields = nullptr;
  TCustomSqlStatement::ResetAnalysis();
}

int32_t TInsertSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  TLz_InsertStmt* raw = RawInsert();
  // Leaves before anything is changed, so a statement without a raw INSERT node keeps its present
  // model.
  if (raw == nullptr) return -1;
  SetOwnstmt(Parent);
  try {
    // Analyze may run again on the same statement, and the lists below are appended to, so they
    // start empty or the old items would appear twice.
    ValueKind = ivkNone;
    ValueRows.Clear();
    ValueFields->Clear();
    if (FSetFields != nullptr) FSetFields->Clear();
    GetFields()->Clear();
    GetTables()->Clear();
    // Only the pointer is dropped here; the query itself belongs to the child statements.
    Query = nullptr;
    SetExecStatement(nullptr);
    if (raw->WithList != nullptr) AnalyzeWithClause(raw->WithList, raw->WithToken, raw->WithToken2);
    // The hint is read from the INSERT keyword, and RebuildText puts it back right after that
    // word.
    if (DbVendor == DbVOracle) ReadOracleHint(this, InsertKeyword(raw));
    SetTopClause(nullptr);
    if (raw->TopClause != nullptr) {
      // A node of another class casts to null, which the assert catches before Analyze is called
      // on it.
      SetTopClause(dynamic_cast<TLzTopClause*>(raw->TopClause));
      LZ_ASSERT(TopClause() != nullptr, "TOP clause expected");
      TopClause()->Analyze(this);
    }
    // The cast of a null node is null, so an absent clause also clears the one an earlier analysis
    // stored. The two setters below clear theirs the same way.
    SetReturningClause(dynamic_cast<TLzReturningClause*>(raw->ReturningClause));
    SetIncludeClause(raw->IncludeClause);
    SetIsolationClause(raw->IsolationClause);
    IntoPresent = raw->IntoFlag;

    TargetTable = BuildTableFromReference(this, raw->TargetTable);
    // The grammar hangs the column list on the table reference, so both the reference and the
    // table built from it are needed to read the columns.
    if (TargetTable != nullptr && raw->TargetTable != nullptr) {
      TLz_TableRef* ref = raw->TargetTable;
      // The opening parenthesis must go in before the closing one: the walk and the line breaks
      // take keyword token 0 as the opening and 1 as the closing parenthesis of the column list.
      if (ref->ColumnLeftParen() != nullptr)
        TargetTable->GetKeywordTokens()->Add(ref->ColumnLeftParen());
      if (ref->ColumnList != nullptr) {
        // Sized once, as the select list's fields are.
        GetFields()->Reserve(GetFields()->Count() + ref->ColumnList->Count());
        for (int32_t i = 0; i < ref->ColumnList->Count(); ++i) {
          if (auto* column = AsNode(ref->ColumnList->GetItem(i)))
            GetFields()->Add(FieldFromItem(this, column, false));
        }
      }
      if (ref->ColumnRightParen() != nullptr)
        TargetTable->GetKeywordTokens()->Add(ref->ColumnRightParen());
    }

    // The clause is stored even when no hook is registered, so the rebuilt text and the walk still
    // write it from its node.
    SetOutputClause(raw->OutputClause);
    if (OutputClause() != nullptr && DmlDialectHooks().AnalyzeOutputClause != nullptr)
      DmlDialectHooks().AnalyzeOutputClause(OutputClause(), this);

    // The sources are tested in a fixed order and the first one present decides ValueKind. VALUES
    // is the last branch, so it also stands for a raw node with none of the others.
    if (raw->Query != nullptr) {
      auto* query = new TSelectSqlStatement(DbVendor);
      // The child list takes the query before it is analysed, so an exception leaves it with an
      // owner. The tree and the column events are set before Analyze because that call reads the
      // one and may need the other.
      AddChildStatement(query);
      query->ParseTreeRoot = raw->Query;
      query->InheritColumnEvents(this);
      Query = query;
      // Its own failure shows in its text, not here.
      query->Analyze(this);
      ValueKind = ivkQuery;
    } else if (raw->ExecuteNode != nullptr) {
      // Without a hook ExecStatement stays null while ValueKind still says ivkExecute; text, XML
      // and walk use the raw EXECUTE node and do not depend on the hook.
      if (DmlDialectHooks().AnalyzeInsertExecute != nullptr)
        SetExecStatement(DmlDialectHooks().AnalyzeInsertExecute(raw->ExecuteNode, this));
      ValueKind = ivkExecute;
    } else if (raw->DefaultValues != 0) {
      ValueKind = ivkDefaultValues;
    } else if (raw->TableFunctionSource != nullptr) {
      ValueKind = ivkTableFunction;
    } else if (raw->NameSource != nullptr) {
      ValueKind = ivkName;
    } else if (raw->SetList != nullptr) {
      ValueKind = ivkSetList;
      // Sized once rather than grown by doubling.
      SetFields()->Reserve(raw->SetList->Count());
      // The items here are assignments such as a = 1, for which FieldFromItem gets true; columns
      // and values pass false.
      for (int32_t i = 0; i < raw->SetList->Count(); ++i) {
        if (auto* item = AsNode(raw->SetList->GetItem(i)))
          SetFields()->Add(FieldFromItem(this, item, true));
      }
    } else {
      ValueKind = ivkValues;
      // Exactly one of the two models is filled, and the other stays empty from the clearing
      // above. LayoutChildren relies on this when it goes through both.
      if (HasRowLists(DbVendor)) {
        ReadValueRows(this, raw);
      } else if (raw->ValuesList != nullptr) {
        ValueFields->Reserve(raw->ValuesList->Count());
        for (int32_t i = 0; i < raw->ValuesList->Count(); ++i) {
          if (auto* item = AsNode(raw->ValuesList->GetItem(i)))
            ValueFields->Add(FieldFromItem(this, item, false));
        }
      }
    }
    // Reached only when every step succeeded, since an exception skips it. The three override
    // texts are cleared so that they do not hide the newly read model; a caller who wants to set
    // them must do so after Analyze.
    Parsed = true;
    ValuesText().clear();
    ColumnListText().clear();
    ReturningClauseText().clear();
    return 0;
  } catch (const std::exception&) {
    // Standard exceptions end here as a result code and do not reach the caller. What was read
    // before the failure stays in the model.
    return -1;
  }
}

// ---- clause texts --------------------------------------------------------------------------

WideString TInsertSqlStatement::GetTargetTableText() {
  return OverrideOr(TargetTableText(), TargetTable, false);
}

WideString TInsertSqlStatement::GetColumnListText() {
  if (!ColumnListText().empty()) return ColumnListText();
  TListStyle style;
  style.Placed = false;
  return FieldListText(GetFields(), style);
}

WideString TInsertSqlStatement::GetValuesText() {
  // This one override stands for the text of the nested query or of the single row, whichever the
  // statement has. Row lists have their own, ValueRowsText.
  if (!ValuesText().empty()) return ValuesText();
  if (ValueKind == ivkQuery) return QueryText(this, Query);
  TListStyle style;
  style.Indented = false;
  style.Placed = false;
  return FieldListText(ValueFields.get(), style);
}

WideString TInsertSqlStatement::GetValuesPrettyText() {
  if (!ValuesText().empty()) return ValuesText();
  if (ValueKind == ivkQuery) return Query != nullptr ? Query->GetPrettyText() : WideString();
  TListStyle style;
  style.Pretty = true;
  style.CommentedSeparator = true;
  style.ListOption = FmtOpt()->InsertColumnListOption();
  return FieldListText(ValueFields.get(), style);
}

WideString TInsertSqlStatement::GetValueRowsText() {
  if (!ValueRowsText().empty()) return ValueRowsText();
  // DB2 allows rows without parentheses, so they are written only where the source had them: rows
  // 1 and 2 give 1,2. For other vendors missing tokens are made up, so rows built by hand with 1,
  // 2 and with 3 give (1,2),(3).
  const bool db2 = DbVendor == DbVDB2;
  TListStyle style;
  style.Indented = false;
  style.Placed = false;
  WideString text;
  for (int32_t i = 0; i < ValueRows.Count(); ++i) {
    TLzFieldList* row = ValueRows.Get(i);
    if (i > 0) text += u',';
    if (row->RowToken1 != nullptr) {
      text += PlainTextOf(row->RowToken1);
    } else if (!db2) {
      text += u'(';
    }
    WideString items;
    for (int32_t k = 0; k < row->Count(); ++k) {
      if (k > 0) items += u',';
      items += row->GetField(k)->GetAsText();
    }
    text += items;
    if (row->RowToken2 != nullptr) {
      text += PlainTextOf(row->RowToken2);
    } else if (!db2) {
      text += u')';
    }
  }
  return text;
}

WideString TInsertSqlStatement::GetValueRowsPrettyText() {
  WideString text;
  TLastLine line;
  for (int32_t i = 0; i < ValueRows.Count(); ++i) {
    TLzFieldList* row = ValueRows.Get(i);
    // The comma belongs to the row that follows it, so the first row writes none. The break after
    // it puts each further row on a line of its own.
    if (i > 0) {
      text += SeparatorOf(row, true);
      EnsureLineBreakInPlace(text);
    }
    // Parentheses come from the tokens alone here, with their comments; unlike in
    // GetValueRowsText, a row without tokens gets none.
    if (row->RowToken1 != nullptr) text += row->RowToken1->GetTextWithComments();
    AppendIndented(text, row->GetPrettyText(), line);
    if (row->RowToken2 != nullptr) text += row->RowToken2->GetTextWithComments();
  }
  return text;
}

WideString TInsertSqlStatement::GetSetListPrettyText() {
  TListStyle style;
  style.Pretty = true;
  style.CommentedSeparator = true;
  style.ListOption = FmtOpt()->AssignmentListOption();
  // For a statement without a SET list this call makes an empty list.
  return FieldListText(SetFields(), style);
}

WideString TInsertSqlStatement::GetIncludeClauseText() {
  return OverrideOr(IncludeClauseText(), IncludeClause(), false);
}

WideString TInsertSqlStatement::GetIsolationClauseText() {
  if (!IsolationClauseText().empty()) return IsolationClauseText();
  return IsolationText(IsolationClause());
}

WideString TInsertSqlStatement::GetReturningClauseText() {
  return OverrideOr(ReturningClauseText(), ReturningClause(), false);
}

// ---- rebuilt text ---------------------------------------------------------------------------

void TInsertSqlStatement::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr && SourceTokens->Count() > 0) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // Null for a statement built by hand, so the cases below that need the raw node test it and
  // write nothing without it.
  TLz_InsertStmt* raw = RawInsert();
  WideString text = u"insert";
  if (DbVendor == DbVOracle && !OracleHint().empty()) {
    text += u' ';
    text += OracleHint().str();
    text += u' ';
    // A hint that opens with --+ is a line comment. Without the break the rest of the INSERT would
    // be read as part of it.
    if (OracleHint().str().starts_with(u"--+")) text += LineBreak;
  }
  if (TopClause() != nullptr) {
    text += u' ';
    text += TopClause()->GetAsText();
  }
  text += IntoPresent ? u" into " : u" ";
  text += GetTargetTableText();
  const WideString columns = GetColumnListText();
  const TLzKeywordView parens =
      TargetTable != nullptr ? TargetTable->KeywordTokens() : TLzKeywordView();
  // Parsed statements carry the parentheses as tokens, statements built by hand only have columns,
  // so either one calls for them. An empty list written as t () has two tokens and no columns and
  // keeps its parentheses.
  const int32_t parenCount = parens != nullptr ? parens->Count() : 0;
  if (parenCount > 0 || !columns.empty()) text += u'(';
  if (Present(columns)) text += columns;
  if (parenCount > 1 || !columns.empty()) text += u')';
  // SQL Server takes OUTPUT between the column list and the source of the values, so it can't move
  // to the end with RETURNING.
  if (OutputClause() != nullptr) {
    text += LineBreak;
    text += OutputClause()->GetAsText();
  }
  const WideString include = GetIncludeClauseText();
  if (Present(include)) {
    text += LineBreak;
    text += include;
  }
  switch (ValueKind) {
    case ivkQuery: {
      const WideString values = GetValuesText();
      // Only a blank override drops the query. Without an override the text is written whatever it
      // holds.
      if (Present(values) || ValuesText().empty()) {
        text += u' ';
        text += values;
      }
      break;
    }
    case ivkDefaultValues:
      text += u" default values";
      break;
    case ivkExecute:
      // The text comes from the raw node and not from ExecStatement, so a statement that no hook
      // analysed is still written.
      if (raw != nullptr && raw->ExecuteNode != nullptr) {
        text += u' ';
        text += raw->ExecuteNode->GetPrettyText();
      }
      break;
    case ivkTableFunction:
    case ivkName:
      if (raw != nullptr) {
        text += u' ';
        if (raw->SourceKeywordToken != nullptr)
          text += raw->SourceKeywordToken->GetTextWithComments();
        text += u' ';
        TLz_Node* source = ValueKind == ivkName ? raw->NameSource : raw->TableFunctionSource;
        if (source != nullptr) text += source->GetPrettyText();
      }
      break;
    case ivkSetList:
      text += u"  set ";
      text += SetFields()->GetPrettyText();
      break;
    // Takes ivkValues and also ivkNone, so a statement built by hand that never set ValueKind is
    // written with VALUES.
    default:
      if (HasRowLists(DbVendor)) {
        const WideString rows = GetValueRowsText();
        // No rows and a blank override are different cases: the first writes an empty pair of
        // parentheses, the second drops VALUES altogether.
        if (rows.empty()) {
          text += u" values( )";
        } else if (Present(rows)) {
          text += u" values ";
          text += rows;
        }
      } else {
        // The parentheses are added here, so a ValuesText override holds only the items. A
        // ValueRowsText override is written as it stands and has to bring its own.
        text += u" values (";
        text += GetValuesText();
        text += u')';
      }
      break;
  }
  const WideString isolation = GetIsolationClauseText();
  if (Present(isolation)) {
    text += LineBreak;
    text += isolation;
  }
  const WideString returning = GetReturningClauseText();
  if (Present(returning)) {
    text += LineBreak;
    text += returning;
  }
  // WITH is put in front last, once the INSERT text is complete, and ends with a line break so
  // that INSERT starts its own line.
  if (WithClause != nullptr) text = EnsureLineBreak(WithClause->GetAsText()) + text;
  if (DelimiterToken != nullptr) text += PlainTextOf(DelimiterToken);
  RebuiltText() = std::move(text);
}

// ---- XML ------------------------------------------------------------------------------------

WideString TInsertSqlStatement::GetAsXml() {
  if (ParseTreeRoot == nullptr) return TCustomSqlStatement::GetAsXml();
  TLz_InsertStmt* raw = RawInsert();
  WideString xml = u"<insertstmt withinto=\"";
  xml += IntoPresent ? u"true" : u"false";
  xml += u"\">";
  if (WithClause != nullptr) {
    xml = EnsureLineBreak(xml);
    xml += WithClause->GetAsXml();
  }
  if (TargetTable != nullptr) xml += TargetTable->GetAsXml();
  if (GetFields()->Count() > 0) xml += GetFields()->GetAsXml();
  if (IncludeClause() != nullptr) xml += IncludeClause()->GetAsXml();
  // The element is written for every kind, so readers of the XML find it even when it is empty, as
  // for ivkName or for a VALUES without rows.
  xml += u"<insertvalue>";
  switch (ValueKind) {
    case ivkQuery:
      if (Query != nullptr) xml += Query->GetAsXml();
      break;
    case ivkExecute:
      if (raw != nullptr && raw->ExecuteNode != nullptr)
        xml += u"<ivtmssqlexec>" + raw->ExecuteNode->GetAsXml() + u"</ivtmssqlexec>";
      break;
    case ivkTableFunction:
      if (raw != nullptr) {
        xml += u"<ivtoraclefunctable>";
        xml += ItemXml(raw->SourceKeywordToken);
        if (raw->TableFunctionSource != nullptr) xml += raw->TableFunctionSource->GetAsXml();
        xml += u"</ivtoraclefunctable>";
      }
      break;
    case ivkSetList:
      xml += u"<ivtmysqlsetcolumns>";
      if (raw != nullptr) xml += ItemXml(raw->SetToken);
      xml += SetFields()->GetAsXml();
      xml += u"</ivtmysqlsetcolumns>";
      break;
    case ivkDefaultValues:
      xml += u"<ivtmssqldefaultvalues>";
      if (raw != nullptr)
        xml += ItemXml(KeywordAt(raw->ValuesNode, 0)) + ItemXml(KeywordAt(raw->ValuesNode, 1));
      xml += u"</ivtmssqldefaultvalues>";
      break;
    case ivkName:
      break;
    default:
      if (HasRowLists(DbVendor)) {
        if (ValueRows.Count() > 0) {
          xml += u"<multivalues>";
          for (int32_t i = 0; i < ValueRows.Count(); ++i) xml += ValueRows.Get(i)->GetAsXml();
          xml += u"</multivalues>";
        }
      } else {
        xml += u"<singlevalues>" + ValueFields->GetAsXml() + u"</singlevalues>";
      }
      break;
  }
  xml += u"</insertvalue>";
  if (raw != nullptr && raw->IsolationClause != nullptr) xml += IsolationXml(raw->IsolationClause);
  if (ReturningClause() != nullptr) xml += ReturningClause()->GetAsXml();
  xml += u"</insertstmt>";
  return xml;
}

// ---- walk -----------------------------------------------------------------------------------

void TInsertSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  // A statement the grammar never parsed keeps its own tokens; one built by
  // hand has none and writes its model.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  TLz_InsertStmt* raw = RawInsert();
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  // Everything is walked in source order, from WITH to the delimiter, between PreVisit and
  // PostVisit. A part moved out of its place would reach the visitor with its tokens out of order.
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkItem(WithClause, Visitor);
    if (raw != nullptr) WalkItem(InsertKeyword(raw), Visitor);
    WalkItem(TopClause(), Visitor);
    if (IntoPresent && raw != nullptr) WalkItem(KeywordAt(raw, 1), Visitor);
    WalkItem(TargetTable, Visitor);
    // The parentheses are kept on the target table but stand around the fields, so they are walked
    // from here, one on each side of the column list.
    const TLzKeywordView parens =
        TargetTable != nullptr ? TargetTable->KeywordTokens() : TLzKeywordView();
    if (parens != nullptr && parens->Count() > 0) WalkItem(parens->GetToken(0), Visitor);
    GetFields()->Iterate(Visitor);
    if (parens != nullptr && parens->Count() > 1) WalkItem(parens->GetToken(1), Visitor);
    WalkItem(OutputClause(), Visitor);
    WalkItem(IncludeClause(), Visitor);
    switch (ValueKind) {
      case ivkValues: {
        TLz_Node* values = raw != nullptr ? raw->ValuesNode : nullptr;
        // For a single row, keywords 0, 1 and 2 of the values node are VALUES and the two
        // parentheses. With row lists each row holds its own pair, and only an empty VALUES has
        // them on the node.
        WalkItem(KeywordAt(values, 0), Visitor);
        if (HasRowLists(DbVendor)) {
          if (ValueRows.Count() == 0) {
            WalkKeywords(values, 1, 2, Visitor);
          }
          for (int32_t i = 0; i < ValueRows.Count(); ++i) {
            TLzFieldList* row = ValueRows.Get(i);
            if (i > 0) WalkItem(row->SeparatorToken(), Visitor);
            WalkItem(row->RowToken1, Visitor);
            row->Iterate(Visitor);
            WalkItem(row->RowToken2, Visitor);
          }
        } else {
          WalkItem(KeywordAt(values, 1), Visitor);
          ValueFields->Iterate(Visitor);
          WalkItem(KeywordAt(values, 2), Visitor);
        }
        break;
      }
      case ivkQuery:
        WalkItem(Query, Visitor);
        break;
      case ivkExecute:
        if (raw != nullptr) WalkItem(raw->ExecuteNode, Visitor);
        break;
      case ivkTableFunction:
      case ivkName:
        if (raw != nullptr) {
          WalkItem(raw->SourceKeywordToken, Visitor);
          WalkItem(ValueKind == ivkName ? raw->NameSource : raw->TableFunctionSource, Visitor);
        }
        break;
      case ivkSetList:
        if (raw != nullptr) WalkItem(raw->SetToken, Visitor);
        SetFields()->Iterate(Visitor);
        break;
      case ivkDefaultValues:
        if (raw != nullptr) WalkKeywords(raw->ValuesNode, 0, 2, Visitor);
        break;
      default:
        break;
    }
    // Slot 1 is WITH and slot 2 the isolation level, walked in that order.
    if (IsolationClause() != nullptr) {
      WalkItem(IsolationClause()->Slot(1), Visitor);
      WalkItem(IsolationClause()->Slot(2), Visitor);
    }
    WalkItem(ReturningClause(), Visitor);
    WalkItem(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- layout ---------------------------------------------------------------------------------

void TInsertSqlStatement::MarkLineBreaks() {
  TLz_InsertStmt* raw = RawInsert();
  if (raw == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const bool newLine = opt.InsertColumnsInNewLine != 0;
  if (WithClause != nullptr && WithClause->EndToken() != nullptr)
    WithClause->EndToken()->SetLineBreakAfter(1);
  const TLzKeywordView parens =
      TargetTable != nullptr ? TargetTable->KeywordTokens() : TLzKeywordView();
  if (parens != nullptr && parens->Count() > 0) {
    TSourceToken* open = parens->GetToken(0);
    // The column list starts a new line under both settings; the option only decides whether the
    // parentheses stand alone on their lines.
    open->SetLineBreakBefore(1);
    if (newLine) {
      open->SetLineBreakAfter(1);
    } else {
      // Without the option the opening parenthesis goes under the start of the table name, and
      // LayoutChildren starts the columns one place further right.
      open->SetSpaceBefore(TokenColumn(TargetTable->StartToken(), false));
      open->SetSpaceAfter(0);
    }
    if (parens->Count() > 1) {
      TSourceToken* close = parens->GetToken(1);
      if (newLine) {
        close->SetLineBreakBefore(1);
        close->SetLineBreakAfter(1);
      } else {
        close->SetLineBreakBefore(0);
        close->SetSpaceBefore(0);
      }
    }
  }
  BreakAt(FirstTokenOf(OutputClause()), 0);
  BreakAt(FirstTokenOf(IncludeClause()), 0);
  switch (ValueKind) {
    case ivkValues: {
      BreakAt(KeywordAt(raw->ValuesNode, 0), 0);
      if (!HasRowLists(DbVendor)) break;
      // Measured once from the first row, which stays beside VALUES. Each later row then opens
      // under that same parenthesis.
      const int32_t firstColumn =
          ValueRows.Count() > 0 ? TokenColumn(ValueRows.Get(0)->RowToken1, false) : 0;
      for (int32_t i = 0; i < ValueRows.Count(); ++i) {
        TLzFieldList* row = ValueRows.Get(i);
        if (newLine) {
          for (TSourceToken* t : {row->RowToken1, row->RowToken2}) {
            // A bare DB2 row has no parentheses to break at.
            if (t == nullptr) continue;
            t->SetLineBreakBefore(1);
            t->SetLineBreakAfter(1);
          }
        } else if (i > 0) {
          BreakAt(row->RowToken1, firstColumn);
        }
      }
      break;
    }
    case ivkQuery:
      // The query's first keyword has to start a line: LayoutChildren lays the query out at the
      // margin and counts on this for its later lines.
      BreakAt(Query != nullptr ? Query->GetFirstToken() : nullptr, 0);
      break;
    case ivkDefaultValues:
      BreakAt(KeywordAt(raw->ValuesNode, 0), 0);
      break;
    case ivkExecute:
      BreakAt(FirstTokenOf(raw->ExecuteNode), 0);
      break;
    case ivkTableFunction:
    case ivkName:
      BreakAt(raw->SourceKeywordToken, 0);
      break;
    case ivkSetList:
      BreakAt(raw->SetToken, 0);
      break;
    default:
      break;
  }
  if (IsolationClause() != nullptr) BreakAt(AsToken(IsolationClause()->Slot(1)), 0);
  BreakAt(FirstTokenOf(ReturningClause()), 0);
}

void TInsertSqlStatement::AlignKeywords() {
  TLz_InsertStmt* raw = RawInsert();
  if (raw == nullptr) return;
  TSourceToken* insert = InsertKeyword(raw);
  TSourceToken* next = insert != nullptr ? insert->GetSolidNeighbour(1, false) : nullptr;
  // INSERT INTO takes 11 characters and INSERT alone 6. Anything between the two words, such as
  // TOP, makes the next token something else and gives 6.
  const int32_t width = next != nullptr && next->TokenCode == sql::TK_INTO ? 11 : 6;
  const bool padAfter = FmtOpt()->KeywordAlign() == 0;
  PadToWidth(FirstTokenOf(OutputClause()), width, padAfter);
  if (ValueKind != ivkValues) return;
  // VALUES has 6 letters, so under INSERT INTO it is padded by 5 to reach 11, and under a lone
  // INSERT it needs none.
  PadToWidth(KeywordAt(raw->ValuesNode, 0), width, padAfter);
  if (!HasRowLists(DbVendor) || FmtOpt()->InsertColumnsInNewLine != 0) return;
  // The first row follows VALUES on its line, so the loop starts at the second. With width 11 the
  // later rows get 12 spaces: the padded keyword and one blank, which is where the first row
  // opens.
  for (int32_t i = 1; i < ValueRows.Count(); ++i) {
    if (TSourceToken* open = ValueRows.Get(i)->RowToken1) open->SetSpaceBefore(width + 1);
  }
}

void TInsertSqlStatement::LayoutChildren() {
  TLz_InsertStmt* raw = RawInsert();
  if (raw == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const bool newLine = opt.InsertColumnsInNewLine != 0;
  TSourceToken* insert = InsertKeyword(raw);
  LayoutChild(WithClause, this, false, 0, nullptr);
  LayoutChild(TopClause(), this, false, 0, insert);
  LayoutChild(TargetTable, this, false, 0, insert);
  if (GetFields()->Count() > 0) {
    if (newLine) {
      LayoutChild(GetFields(), this, true, opt.IndentSize(), nullptr, 69);
    } else {
      // The shift is one more than the column of the table name, just inside the parenthesis that
      // MarkLineBreaks put under that name. Without a target table there is nothing to align with
      // and it is 0.
      const int32_t shift =
          TargetTable != nullptr ? TokenColumn(TargetTable->StartToken(), false) + 1 : 0;
      LayoutChild(GetFields(), this, false, 0, nullptr, 69, shift);
    }
  }
  LayoutChild(OutputClause(), this, false, 0, nullptr);
  LayoutChild(IncludeClause(), this, false, 0, nullptr);
  switch (ValueKind) {
    case ivkValues: {
      TSourceToken* values = KeywordAt(raw->ValuesNode, 0);
      // Row lists hang on the VALUES keyword, while a single row is shifted to just inside its own
      // opening parenthesis. Only one of the two has items after an analysis, so the other part
      // does nothing.
      for (int32_t i = 0; i < ValueRows.Count(); ++i) {
        if (newLine) {
          LayoutChild(ValueRows.Get(i), this, true, opt.IndentSize(), nullptr, 70);
        } else {
          LayoutChild(ValueRows.Get(i), this, false, 0, values, 70);
        }
      }
      if (ValueFields->Count() > 0) {
        if (newLine) {
          LayoutChild(ValueFields.get(), this, true, opt.IndentSize(), nullptr, 70);
        } else {
          TSourceToken* open = KeywordAt(raw->ValuesNode, 1);
          const int32_t shift = open != nullptr ? TokenColumn(open, false) + 1 : 0;
          LayoutChild(ValueFields.get(), this, false, 0, nullptr, 70, shift);
        }
      }
      break;
    }
    case ivkQuery:
      if (opt.InsertSubqueryInNewLine != 0) {
        LayoutChild(Query, this, true, opt.IndentSize(), nullptr);
      } else {
        // At the margin, under INSERT: the query's later lines align with
        // its first keyword only when that keyword starts a line.
        LayoutChild(Query, this, true, 0, nullptr);
      }
      break;
    case ivkExecute:
      // Layout needs the analysed statement and not the raw node, so without a hook the EXECUTE
      // part gets no layout of its own.
      LayoutChild(ExecStatement(), this, false, 0, nullptr);
      break;
    case ivkTableFunction:
      LayoutChild(raw->TableFunctionSource, this, false, 0, nullptr);
      break;
    case ivkSetList:
      LayoutChild(SetFields(), this, false, 0, raw->SetToken);
      break;
    // ivkName ends here: only its leading word gets a line break, in MarkLineBreaks, and the name
    // is left as it is.
    default:
      break;
  }
  LayoutChild(ReturningClause(), this, false, 0, nullptr);
}

}  // namespace lz
