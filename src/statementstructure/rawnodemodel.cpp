// The operations of raw grammar nodes that need the statement model: the
// analyses that bind a node's names to a statement, the bindings a table
// built from a reference asks of its full-text, pivot and VALUES parts, and
// the table value constructor, whose text, walk and layout are those of the
// field lists it builds. They are declared with the nodes; the node layer's
// headers never include a statement header.
#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// ---- analyses -------------------------------------------------------------------------

void TLz_SortGroupBy::AnalyzeSortKey(TCustomSqlStatement* Statement, uint8_t Location) {
  if (Form != 1) return;
  if (auto* key = NodeCast<TLzCustomExpression>(SortKey)) {
    key->Analyze(Statement, Location, true, nullptr);
  }
}

void TLz_ValueClause::AnalyzeRows(TCustomSqlStatement* Statement) {
  if (RowList == nullptr) return;
  for (int32_t i = 0; i < RowList->Count(); ++i) {
    if (auto* row = NodeCast<TLzCustomExpression>(RowList->GetItem(i))) {
      row->Analyze(Statement, 11, true, nullptr);
    }
  }
}

// ---- full-text table ------------------------------------------------------------------

namespace {

// The name of a column expression (Expr_Attr over a name), or nil.
TLz_Attr* ColumnName(TLzVisitedAbs* Item) {
  auto* e = NodeCast<TLzCustomExpression>(Item);
  if (e == nullptr || e->OpType != Expr_Attr) return nullptr;
  return NodeCast<TLz_Attr>(e->LeftOperand);
}

}  // namespace

void TLz_MsSQLContainFreeTableRef::BindTableAndColumns(TCustomSqlStatement* Statement,
                                                       TLzTable* Table) {
  if (Statement == nullptr || TableName == nullptr) return;
  TableName->Analyze(Statement, Table, 8);
  TSourceToken* tableToken = TableName->GetLastToken();
  auto link = [&](TLz_Attr* column) {
    if (column == nullptr) return;
    TSourceToken* token = column->GetLastToken();
    if (token == nullptr) return;
    token->DbObjType = dotField;
    column->InitSyntaxForm();
    token->MutableLinks().Location = 13;
    LinkFieldToken(Statement, column, token, tableToken, true);
  };
  auto* columns = NodeCast<TLzCustomExpression>(ColumnPart);
  if (columns == nullptr) return;
  if (columns->OpType == Expr_Attr) {
    link(ColumnName(columns));
  } else if (columns->OpType == Expr_Parenthesis) {
    if (auto* list = NodeCast<TLz_List>(columns->LeftOperand)) {
      for (int32_t i = 0; i < list->Count(); ++i) link(ColumnName(list->GetItem(i)));
    }
  }
}

// ---- pivot ------------------------------------------------------------------------------

namespace {

// The name a pivot part names: a name node, or an expression over one.
TLz_Attr* PivotName(TLz_Node* Node) {
  if (auto* attr = NodeCast<TLz_Attr>(Node)) return attr;
  auto* e = NodeCast<TLzCustomExpression>(Node);
  return e != nullptr ? NodeCast<TLz_Attr>(e->LeftOperand) : nullptr;
}

// Types the name's last token as a column of the table the pivot follows
// and reports it once through the top-level statement's OnField.
void BindPivotName(TCustomSqlStatement* Statement, TLzTable* Table, TLz_Attr* Name) {
  TSourceToken* token = Name != nullptr ? Name->GetLastToken() : nullptr;
  if (token == nullptr) return;
  token->DbObjType = dotField;
  bool linked = false;
  if (Table != nullptr && Table->Kind == kTableSubquery && Table->Subquery() != nullptr) {
    TSourceToken* column = Table->Subquery()->FindResultColumn(token->GetTokenText(), false);
    TSourceToken* qualifier = column != nullptr ? column->Links().QualifierToken : nullptr;
    if (qualifier != nullptr) {
      token->MutableLinks().Location = 8;
      LinkFieldToken(Statement, Table, token, qualifier, true);
      linked = true;
    }
  } else if (Table != nullptr && Table->Kind == kTableName) {
    token->MutableLinks().Location = 8;
    TSourceToken* tableToken = Table->NameAttr ? Table->NameAttr->GetLastToken() : nullptr;
    LinkFieldToken(Statement, Table, token, tableToken, false);
    linked = true;
  }
  // Linking has reported the column already.
  if (linked) return;
  TCustomSqlStatement* top = Statement->GetTopLevelStatement();
  if (top != nullptr && top->Events().OnField) top->Events().OnField(Name, token, Statement);
}

}  // namespace

void TLz_MssqlPivotTable::BindPivotColumns(TCustomSqlStatement* Statement, TLzTable* Table) {
  if (Statement == nullptr || PivotClause == nullptr) return;
  auto* call = NodeCast<TLz_FuncCall>(PivotClause->AggregateFunction);
  if (call == nullptr) return;
  call->Analyze(Statement, nullptr, 36);
  if (call->Args != nullptr && call->Args->Count() > 0) {
    BindPivotName(Statement, Table, PivotName(AsNode(call->Args->GetItem(0))));
  }
  BindPivotName(Statement, Table, PivotName(PivotClause->PivotColumn));
}

// ---- table value constructor --------------------------------------------------------

namespace {

TLzFieldList* FieldListAt(TLz_List* Lists, int32_t Index) {
  return lz_cast<TLzFieldList>(AsNode(Lists->GetItem(Index)));
}

WideString PlainTokenText(const TSourceToken* Token) {
  return Token != nullptr ? WideString(Token->GetTokenText().View()) : WideString();
}

}  // namespace

void TLz_TableValueConstructor::ClearFieldLists() {
  if (FieldLists == nullptr) return;
  for (int32_t i = 0; i < FieldLists->Count(); ++i) {
    TLzFieldList* list = FieldListAt(FieldLists, i);
    // The fields are this node's; the lists only refer to them.
    for (int32_t k = 0; k < list->Count(); ++k) delete list->GetField(k);
    delete list;
  }
  FieldLists->Clear();
}

void TLz_TableValueConstructor::BuildRowFieldLists(TCustomSqlStatement* Statement) {
  // A statement analysed again over the same tree builds the rows again:
  // they replace the earlier ones instead of being written twice.
  ClearFieldLists();
  if (Statement == nullptr || RowList == nullptr) return;
  for (int32_t r = 0; r < RowList->Count(); ++r) {
    auto* row = NodeCast<TLz_RowValueExpressionListNode>(RowList->GetItem(r));
    if (row == nullptr) continue;
    auto* fields = new TLzFieldList(false);
    if (TLz_List* values = row->ValueList) {
      for (int32_t i = 0; i < values->Count(); ++i) {
        auto* item = NodeCast<TLz_ResTarget>(values->GetItem(i));
        if (item == nullptr) continue;
        auto* field = new TLzField(this);
        field->SourceNode = item;
        field->SetSeparatorToken(item->SeparatorToken());
        if (item->AliasFlag()) field->SetAliasWithAs(true);
        BuildFieldFromSelectItem(Statement, item->Value, field);
        fields->Add(field);
      }
      if (Statement->DbVendor == DbVMssql && values->GetKeywordTokens()->Count() == 1) {
        fields->TrailingToken = values->GetKeywordTokens()->GetToken(0);
      }
    }
    fields->SetSeparatorToken(row->SeparatorToken());
    fields->RowToken1 = row->LeftParen;
    fields->RowToken2 = row->RightParen;
    FieldLists->Add(fields);
  }
}

WideString TLz_TableValueConstructor::GetAsText() {
  // DB2 rows may stand without parentheses; the other dialects always have them.
  const bool parenthesise = DbVendor != DbVDB2;
  WideString text = PlainTokenText(LeftParen) + PlainTokenText(ValuesToken);
  for (int32_t r = 0; r < FieldLists->Count(); ++r) {
    TLzFieldList* fields = FieldListAt(FieldLists, r);
    if (r > 0) text += u',';
    if (fields->RowToken1 != nullptr) {
      text += PlainTokenText(fields->RowToken1);
    } else if (parenthesise) {
      text += u'(';
    }
    for (int32_t i = 0; i < fields->Count(); ++i) {
      if (i > 0) text += u',';
      text += fields->GetField(i)->GetAsText();
    }
    if (fields->RowToken2 != nullptr) {
      text += PlainTokenText(fields->RowToken2);
    } else if (parenthesise) {
      text += u')';
    }
  }
  return text + PlainTokenText(RightParen);
}

void TLz_TableValueConstructor::Iterate(TLzVisitorAbs* Visitor) {
  if (Visitor == nullptr) return;
  auto walk = [&](TLzVisitedAbs* item) {
    if (item != nullptr) item->Iterate(Visitor);
  };
  walk(LeftParen);
  walk(ValuesToken);
  for (int32_t r = 0; r < FieldLists->Count(); ++r) {
    TLzFieldList* fields = FieldListAt(FieldLists, r);
    if (r > 0) walk(fields->SeparatorToken());
    walk(fields->RowToken1);
    fields->Iterate(Visitor);
    walk(fields->RowToken2);
  }
  walk(RightParen);
}

void TLz_TableValueConstructor::MarkLineBreaks() {
  if (FieldLists->Count() < 2) return;
  const int32_t column = TokenColumn(FieldListAt(FieldLists, 0)->RowToken1, false);
  for (int32_t r = 1; r < FieldLists->Count(); ++r) {
    TSourceToken* paren = FieldListAt(FieldLists, r)->RowToken1;
    if (paren == nullptr) continue;
    paren->SetLineBreakBefore(1);
    paren->SetSpaceBefore(column);
  }
}

void TLz_TableValueConstructor::LayoutChildren() {
  for (int32_t r = 0; r < FieldLists->Count(); ++r) {
    FieldListAt(FieldLists, r)->Layout(this, false, 0, 0, nullptr, 72);
  }
}

// ---- SQL Server table hints and COMPUTE -------------------------------------------------

namespace {
// The last name of an expression that is a plain name; nil for anything else.
TSourceToken* NameExpressionLastToken(TLzVisitedAbs* Item) {
  TLzCustomExpression* e = AsExpression(AsNode(Item));
  if (e == nullptr || e->OpType != Expr_Attr) return nullptr;
  auto* attr = NodeCast<TLz_Attr>(e->LeftOperand);
  return attr != nullptr ? attr->GetLastToken() : nullptr;
}
}  // namespace

void _TMssqlTableHintItem::RecordIndexTokens(TCustomSqlStatement* Statement) {
  if (IndexToken == nullptr || Statement == nullptr) return;
  if (EqualsToken != nullptr) {
    // INDEX = 2 names the index by number.
    if (IndexValueToken != nullptr && IndexValueToken->TokenCode == kTcIdentifier)
      Statement->AddIndexToken(this, IndexValueToken, false);
    return;
  }
  const int32_t count = IndexList != nullptr ? IndexList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* name = NameExpressionLastToken(IndexList->GetItem(i));
    if (name != nullptr && name->TokenCode == kTcIdentifier)
      Statement->AddIndexToken(this, name, false);
  }
}

void AnalyzeMssqlTableHints(TCustomSqlStatement* Statement, TLz_List* Hints, uint8_t Form) {
  const int32_t count = Hints != nullptr ? Hints->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLz_Node* item = AsNode(Hints->GetItem(i));
    if (auto* hint = NodeCast<_TMssqlTableHintItem>(item)) {
      hint->RecordIndexTokens(Statement);
      continue;
    }
    // t (nolock, index(a)): the arguments of a call standing for a table.
    if (Form != 2) continue;
    TLzCustomExpression* e = AsExpression(item);
    if (e == nullptr || e->OpType != Expr_FuncCall) continue;
    if (!LowerCaseW(e->GetAsText()).starts_with(u"index")) continue;
    auto* call = NodeCast<TLz_FuncCall>(e->LeftOperand);
    const int32_t args = call != nullptr && call->Args != nullptr ? call->Args->Count() : 0;
    for (int32_t k = 0; k < args; ++k) {
      if (TSourceToken* name = NameExpressionLastToken(call->Args->GetItem(k)))
        Statement->AddIndexToken(e, name, false);
    }
  }
}

int32_t TLz_MssqlComputeClause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t count = ComputeList != nullptr ? ComputeList->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    auto* compute = NodeCast<TLz_MssqlCompute>(AsNode(ComputeList->GetItem(i)));
    if (compute == nullptr) continue;
    const int32_t aggregates = compute->AggregateList ? compute->AggregateList->Count() : 0;
    for (int32_t k = 0; k < aggregates; ++k) {
      auto* aggregate = NodeCast<TLz_DummyNode>(AsNode(compute->AggregateList->GetItem(k)));
      TLzCustomExpression* argument = aggregate ? AsExpression(aggregate->Node1) : nullptr;
      if (argument != nullptr) argument->Analyze(Statement, 9, true, nullptr);
    }
    const int32_t by = compute->ByList ? compute->ByList->Count() : 0;
    for (int32_t k = 0; k < by; ++k) {
      if (TLzCustomExpression* e = AsExpression(AsNode(compute->ByList->GetItem(k))))
        e->Analyze(Statement, 9, true, nullptr);
    }
  }
  return 0;
}

}  // namespace lz
