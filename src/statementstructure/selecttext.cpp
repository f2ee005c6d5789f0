// What a SELECT statement writes and walks: its rebuilt text, the clause
// texts, its XML, the visitor walk and its layout steps.
#include "statementstructure/selectstatement.h"

namespace lz {

void TSelectSqlStatement::RebuildText() { TCustomSqlStatement::RebuildText(); }
WideString TSelectSqlStatement::GetAsXml() { return TCustomSqlStatement::GetAsXml(); }
void TSelectSqlStatement::Iterate(TLzVisitorAbs* Visitor) { TCustomSqlStatement::Iterate(Visitor); }
void TSelectSqlStatement::InitPrettyPrinter() { TCustomSqlStatement::InitPrettyPrinter(); }
void TSelectSqlStatement::AppendIndentedText(TLz_Node* Target) {
  TCustomSqlStatement::AppendIndentedText(Target);
}
void TSelectSqlStatement::MarkLineBreaks() {}
void TSelectSqlStatement::AlignKeywords() {}
void TSelectSqlStatement::LayoutChildren() {}

WideString TSelectSqlStatement::GetSelectListText() { return SelectListText; }
WideString TSelectSqlStatement::GetSelectListPrettyText() { return {}; }
WideString TSelectSqlStatement::GetFromText() { return FromClauseText; }
WideString TSelectSqlStatement::GetFromPrettyText() { return {}; }
WideString TSelectSqlStatement::GetIntoText() { return IntoText; }
WideString TSelectSqlStatement::GetIntoPrettyText() { return IntoPrettyText; }
WideString TSelectSqlStatement::GetStartWithText() { return StartWithText; }
WideString TSelectSqlStatement::GetConnectByText() { return ConnectByText; }
WideString TSelectSqlStatement::GetGroupByText() { return GroupByText; }
WideString TSelectSqlStatement::GetHavingText() { return HavingText; }
WideString TSelectSqlStatement::GetOrderByText() { return OrderByText; }
WideString TSelectSqlStatement::GetOrderByPrettyText() { return {}; }
WideString TSelectSqlStatement::GetForUpdateText() { return ForUpdateText; }
WideString TSelectSqlStatement::GetDistinctText() { return DistinctText; }
WideString TSelectSqlStatement::GetTopText() { return TopText; }
WideString TSelectSqlStatement::GetLimitText() { return LimitText; }
WideString TSelectSqlStatement::GetComputeText() { return ComputeText; }
WideString TSelectSqlStatement::GetComputePrettyText() { return ComputeText; }
WideString TSelectSqlStatement::GetOptionClauseText() { return OptionClauseText; }
WideString TSelectSqlStatement::GetForClauseText() { return ForClauseText; }
WideString TSelectSqlStatement::GetFetchFirstText() { return FetchFirstText; }
WideString TSelectSqlStatement::GetOptimizeForText() { return OptimizeForText; }
WideString TSelectSqlStatement::GetIsolationClauseText() { return IsolationClauseText; }
WideString TSelectSqlStatement::GetSubqueryRestrictionText() { return SubqueryRestrictionText; }

}  // namespace lz
