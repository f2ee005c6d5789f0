// Inside the DML statement units: the reading steps and text helpers the
// INSERT, UPDATE, DELETE and MERGE statements share.
#pragma once

#include <cstdint>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "statementstructure/dmlstatements.h"

namespace lz {

class TLzFieldList;
class TLzJoinList;
class TLz_List;

namespace dml {

// A clause text that is written: one blank is how a caller drops a clause.
inline bool Present(WideStringView Text) { return !Text.empty() && Text != u" "; }
// A clause getter's text: the caller's override when one was set, else the
// clause's own text (nothing for an absent clause).
inline WideString OverrideOr(WideStringView Override, TLz_Node* Clause, bool Pretty) {
  if (!Override.empty()) return WideString(Override);
  if (Clause == nullptr) return WideString();
  return Pretty ? Clause->GetPrettyText() : Clause->GetAsText();
}

// Part continued under the column where Text's last line ends (Line tracks
// it: AppendHanging), a part of one line with its trailing blanks trimmed.
void AppendIndented(WideString& Text, WideStringView Part, TLastLine& Line);
inline void AppendIndented(WideString& Text, WideStringView Part) {
  TLastLine line;
  AppendIndented(Text, Part, line);
}
// The separator written before an item: its own token, else ",".
WideString SeparatorOf(TLz_Node* Item, bool WithComments);
inline WideStringView PlainTextOf(const TSourceToken* Token) {
  return Token != nullptr ? Token->GetTokenText().View() : WideStringView();
}

// How a list of a statement is written.
struct TListStyle {
  bool Pretty = false;   // formatted item texts
  bool Indented = true;  // items re-indented under the last line
  bool CommentedSeparator = false;
  bool Placed = true;  // separators placed by ListOption and LfComma
  uint8_t ListOption = 1;
};
WideString FieldListText(TLzFieldList* List, const TListStyle& Style);
WideString JoinListText(TLzJoinList* List, const TListStyle& Style);
WideString OrderByListText(TLzOrderByList* List, bool Pretty);
// A FROM or target list by the FROM list option, the override when one was
// set; formatted with the comments before its separators.
WideString FromListText(WideStringView Override, TLzJoinList* List, bool Pretty);

// The optimizer hint in the comment right after Keyword (Oracle): typed and
// stored on the statement.
void ReadOracleHint(TCustomSqlStatement* S, TSourceToken* Keyword);
// WHERE or WHERE CURRENT OF.
void ReadWhere(TCustomSqlStatement* S, TLz_Node* Condition, TLz_Node* Clause);
// The ORDER BY items of an UPDATE or DELETE; nil without an item list.
TLzOrderByList* ReadOrderBy(TCustomSqlStatement* S, TLz_Node* Clause);
// A table reference or a join expression of a FROM or target list as a join
// of the statement; nil for other items.
TLzJoin* ReadJoin(TCustomSqlStatement* S, TLz_Node* Item);
// A target written as a table's alias elsewhere in the statement (UPDATE t
// SET ... FROM tab t) becomes that alias: its tokens are filed under the
// alias and leave TableTokens.
void MergeTargetAliases(TCustomSqlStatement* S);
// A field made from a VALUES, SET or column-list item.
TLzField* FieldFromItem(TCustomSqlStatement* S, TLz_Node* Item, bool FireEvent);

// The text of a part that was not dropped (Override is not one blank) and
// yet wrote nothing: its source text, and an analysis error on the
// statement, so that the loss shows.
void FallBackToSource(TCustomSqlStatement* S, TLz_Node* Part, WideString& Text);
// Records the analysis error of a part written as its source.
void RecordUnrebuilt(TCustomSqlStatement* S, TLz_Node* Part);
// The WHERE text of a statement with the fallback above.
WideString WhereText(TCustomSqlStatement* S);
// A nested query's rebuilt text with the fallback above.
WideString QueryText(TCustomSqlStatement* S, TSelectSqlStatement* Query);

inline void WalkItem(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  if (Item != nullptr) Item->Iterate(Visitor);
}
void WalkKeywords(TLz_Node* Node, int32_t From, int32_t Count, TLzVisitorAbs* Visitor);
// The TOP clause of an UPDATE or DELETE, analysed; nil without one.
void ReadTopClause(TCustomSqlStatement* S, TLzUpdateDeleteClauses* C, TLz_Node* Top);
// The clauses after the WHERE condition of an UPDATE or DELETE node (Raw is
// a TLz_UpdateStmt or TLz_DeleteStmt): RETURNING, isolation, LIMIT, ORDER BY
// (read into the model) and OPTION.
template <class Raw>
void ReadTrailingClauses(TCustomSqlStatement* S, TLzUpdateDeleteClauses* C, Raw* R) {
  C->SetReturningClause(dynamic_cast<TLzReturningClause*>(R->ReturningClause));
  C->SetIsolationClause(R->IsolationClause);
  C->SetLimitClause(R->LimitClause);
  C->SetOrderByList(R->OrderByClause != nullptr ? ReadOrderBy(S, R->OrderByClause) : nullptr);
  C->SetOptionClause(R->OptionClause);
}
// Their walk: the isolation clause's words, RETURNING, ORDER BY with the
// words of OrderByClause, LIMIT with its word, OPTION.
void WalkTrailingClauses(TLzUpdateDeleteClauses* C, TLz_DummyNode* Isolation,
                         TLz_Node* OrderByClause, TLz_SelectLimitClause* Limit,
                         TLzVisitorAbs* Visitor);
// Their layout under the statement: RETURNING, the isolation clause,
// ORDER BY with the first word of OrderByClause, LIMIT, OPTION.
void LayoutTrailingClauses(TLzUpdateDeleteClauses* C, TLz_Node* Statement, TLz_DummyNode* Isolation,
                           TLz_Node* OrderByClause);
// Their XML: isolation, RETURNING, ORDER BY, LIMIT.
WideString TrailingClausesXml(TLzUpdateDeleteClauses* C, TLz_DummyNode* Isolation,
                              TLz_SelectLimitClause* Limit);

// A line break before the token, Indent blanks in front of it.
void BreakAt(TSourceToken* Token, int32_t Indent);
inline TSourceToken* FirstTokenOf(TLz_Node* Node) {
  return Node != nullptr ? Node->StartToken() : nullptr;
}
inline void LayoutChild(TLz_Node* Child, TLz_Node* Parent, bool NewLine, int32_t Indent,
                        TSourceToken* Offset, int32_t Context = 0, int32_t Shift = 0) {
  if (Child != nullptr) Child->Layout(Parent, NewLine, Indent, Shift, Offset, Context);
}
// WITH token, level token, joined by one blank.
WideString IsolationText(TLz_DummyNode* Clause);
WideString IsolationXml(TLz_DummyNode* Clause);

}  // namespace dml
}  // namespace lz
