#include "parse/access/accessstatements.h"

#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// ---- TRANSFORM -----------------------------------------------------------------------------

TAccessTransform::TAccessTransform(TDbVendor Vendor)
    : TMssqlStatement(Vendor, sstAccessTransform) {}

TAccessTransform::~TAccessTransform() { ClearAnalysis(); }

void TAccessTransform::ClearAnalysis() {
  // The tables listed are the query's, which go with it.
  GetTables()->Clear();
  FreePart(AggregateField);
  FreePart(SelectStatement);
}

int32_t TAccessTransform::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TAccessTransform*>(Root);
  // The query first: the aggregate and the pivot are computed over its rows,
  // so the columns they name are its tables' columns, and the statement
  // lists those tables (without owning them) for the names to be found in.
  if (node->Query != nullptr) {
    SelectStatement = AnalyzedQuery(node->Query);
    TLzTableList* tables = SelectStatement->GetTables();
    for (int32_t i = 0; i < tables->Count(); ++i) GetTables()->Add(tables->GetItem(i));
  }
  if (auto* item = NodeCast<TLz_ResTarget>(node->AggregateItem)) {
    AggregateField = std::make_unique<TLzField>(nullptr);
    TLzField* field = AggregateField.get();
    field->SourceNode = item;
    field->AliasClause = NodeCast<TLz_AliasClause>(item->AliasClause);
    BuildFieldFromSelectItem(this, item->Value, field);
  }
  if (auto* pivot = NodeCast<TLzCustomExpression>(node->PivotExpr)) {
    pivot->Analyze(this, 0, true, nullptr);
  }
  return 0;
}

void TAccessTransform::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TAccessTransform*>(Root);
  // A part the analysis did not get to (it failed on the way) is written
  // as parsed: no text is lost.
  TLz_Node* aggregate = AggregateField ? AggregateField.get() : node->AggregateItem;
  TLz_Node* query = SelectStatement ? SelectStatement.get() : node->Query;
  // The item and the expression keep their later lines under their first.
  E.Tok(node->TransformToken).Inline(aggregate);
  E.NewLine().Node(query);
  E.NewLine().Tok(node->PivotToken).Inline(node->PivotExpr);
}

void TAccessTransform::MarkLineBreaks() {
  if (_TAccessTransform* node = TransformNode()) dml::BreakAt(node->PivotToken, 0);
}

void TAccessTransform::LayoutChildren() {
  if (TransformNode() == nullptr || !SelectStatement) return;
  dml::LayoutChild(SelectStatement.get(), this, true, 0, nullptr);
}

// ---- PARAMETERS ----------------------------------------------------------------------------

void TAccessParameters::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TAccessParameters*>(Root);
  E.Tok(node->ParametersToken);
  TLz_List* parameters = node->ParameterList;
  const int32_t count = parameters != nullptr ? parameters->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLzVisitedAbs* parameter = parameters->GetItem(i);
    if (i > 0) {
      if (TSourceToken* comma = ItemSeparator(parameter)) {
        E.Tok(comma);
      } else {
        E.Lit(u",");
      }
    }
    E.BItem(parameter);
  }
}

}  // namespace lz
