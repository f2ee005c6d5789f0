// The reading steps and text helpers the DML statements share, and the
// dialect hook table.
#include "statementstructure/dmlshared.h"

#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// Turns parsed clauses of data-changing statements into model objects, and turns those back into
// text, XML, visitor walks and layout. The Read functions come first: they fill the statement or
// its TLzUpdateDeleteClauses from parse nodes, and the text, walk and layout helpers then work
// from what was stored. Lists share one writer that takes its placement options from FmtOpt() at
// call time. Where a WHERE condition or nested query rebuilds to nothing, its source text is
// written instead and an analysis error is recorded. The hook table is one object shared by the
// whole process.
TLzDmlDialectHooks& DmlDialectHooks() {
  // Built on the first call and kept until the program ends, so a hook set through the returned
  // reference is seen by every later caller.
  static TLzDmlDialectHooks hooks;
  return hooks;
}

namespace dml {

// Only a part with a line break, or any part when UseTab is on, goes through AppendHanging. Other
// parts are appended directly, and Line is left untouched on that path.
void AppendIndented(WideString& Text, WideStringView Part, TLastLine& Line) {
  if (Part.find_first_of(u"\r\n") != WideStringView::npos || FmtOpt()->UseTab) {
    AppendHanging(Text, Part, Line);
    return;
  }
  // One line: only its trailing blanks go, as the re-indenting does where
  // the part ends in code.
  size_t end = Part.size();
  while (end > 0 && (Part[end - 1] == u' ' || Part[end - 1] < 10)) --end;
  // The cut drops blanks and characters below 10, which includes the tab; a line feed cannot occur
  // here. "a, b" followed by a blank and a tab is appended as "a, b", and a part of blanks alone
  // adds nothing.
  Text.append(Part.substr(0, end));
}

// With WithComments the token's text comes with its comments, otherwise bare. An item without a
// separator token, such as one added by code, still gets a comma, so the list stays readable as
// SQL.
WideString SeparatorOf(TLz_Node* Item, bool WithComments) {
  TSourceToken* s = Item != nullptr ? Item->SeparatorToken() : nullptr;
  if (s == nullptr) return u",";
  return WithComments ? s->GetTextWithComments() : WideString(s->GetTokenText().View());
}

namespace {

// Writes N items with N - 1 separators between them. ItemAt must return a node for every index
// below N, as the result is used without a null check.
template <class Count, class Item>
WideString ListText(int32_t N, Item&& ItemAt, const TListStyle& Style) {
  WideString text;
  TLastLine line;
  const uint8_t lfComma = FmtOpt()->LfComma;
  for (int32_t i = 0; i < N; ++i) {
    TLz_Node* item = ItemAt(i);
    const WideString part = Style.Pretty ? item->GetPrettyText() : item->GetAsText();
    if (Style.Indented) {
      AppendIndented(text, part, line);
    } else {
      text += part;
    }
    // Leaving here after the last item keeps the lookup of item i + 1 below within the list.
    if (i + 1 == N) break;
    // A separator belongs to the item that follows it: the comma between items 0 and 1 is read
    // from item 1.
    const WideString separator = SeparatorOf(ItemAt(i + 1), Style.CommentedSeparator);
    if (Style.Placed) {
      // An unknown list option writes no separator; an unknown comma option
      // of a stacked list writes it on the line.
      if (!AppendListSeparator(text, separator, Style.ListOption, lfComma) &&
          Style.ListOption == kListStacked) {
        text += separator;
      }
    } else {
      text += separator;
    }
  }
  return text;
}

}  // namespace

WideString FieldListText(TLzFieldList* List, const TListStyle& Style) {
  if (List == nullptr) return {};
  return ListText<int32_t>(
      List->Count(), [&](int32_t i) -> TLz_Node* { return List->GetField(i); }, Style);
}

WideString JoinListText(TLzJoinList* List, const TListStyle& Style) {
  if (List == nullptr) return {};
  return ListText<int32_t>(
      List->GetCount(), [&](int32_t i) -> TLz_Node* { return List->GetJoin(i); }, Style);
}

// A non-empty override is returned unchanged, even for formatted output and even when it is a
// single blank, which is how a caller drops the clause.
WideString FromListText(WideStringView Override, TLzJoinList* List, bool Pretty) {
  if (!Override.empty()) return WideString(Override);
  TListStyle style;
  style.Pretty = Pretty;
  style.CommentedSeparator = Pretty;
  style.ListOption = FmtOpt()->FromListOption();
  return JoinListText(List, style);
}

WideString OrderByListText(TLzOrderByList* List, bool Pretty) {
  if (List == nullptr) return {};
  TListStyle style;
  style.Pretty = Pretty;
  // Items are appended as they come, with no re-indenting and no trimming, and the comments of
  // separators are kept in plain text as well as in formatted text.
  style.Indented = false;
  style.CommentedSeparator = true;
  style.ListOption = FmtOpt()->OrderByListOption();
  return ListText<int32_t>(
      List->GetCount(), [&](int32_t i) -> TLz_Node* { return List->GetOrderBy(i); }, style);
}

namespace {

bool StartsWith(WideStringView Text, WideStringView Prefix) {
  return Text.size() >= Prefix.size() && Text.substr(0, Prefix.size()) == Prefix;
}

}  // namespace

void ReadOracleHint(TCustomSqlStatement* S, TSourceToken* Keyword) {
  if (Keyword == nullptr) return;
  TSourceToken* t = Keyword->GetSolidNeighbour(1, true);
  if (t == nullptr) return;
  const WideStringView text = t->GetTokenText();
  const bool isHint = (t->TokenType == ttBlockComment && StartsWith(text, u"/*+")) ||
                      (t->TokenType == ttLineComment && StartsWith(text, u"--+"));
  if (!isHint) return;
  t->DbObjType = dotOracleHint;
  S->SetOracleHint(text);
}

void ReadWhere(TCustomSqlStatement* S, TLz_Node* Condition, TLz_Node* Clause) {
  // Both tokens are cleared before anything else, so a statement read again without CURRENT OF
  // does not keep those of the earlier reading.
  S->SetCurrentKeywordToken(nullptr);
  S->SetOfKeywordToken(nullptr);
  S->SetWhereCondition(Condition);
  if (Condition == nullptr) return;
  auto* condition = NodeCast<TLzCustomExpression>(Condition);
  // Three keywords can only be WHERE, CURRENT and OF, at indexes 0, 1 and 2; an ordinary WHERE has
  // fewer and its condition is analysed.
  if (KeywordCount(Clause) == 3) {
    // WHERE CURRENT OF: the condition is a cursor name, no column.
    S->SetCurrentKeywordToken(KeywordAt(Clause, 1));
    S->SetOfKeywordToken(KeywordAt(Clause, 2));
  } else if (condition != nullptr) {
    condition->Analyze(S, 4, true, nullptr);
  }
}

// Returns null when the clause has no item list, which later text, walk and layout steps take as
// no ORDER BY. Entries that are not TLz_SortGroupBy nodes are skipped, so the model list can be
// shorter than the parsed one.
TLzOrderByList* ReadOrderBy(TCustomSqlStatement* S, TLz_Node* Clause) {
  auto* clause = NodeCast<TLz_DummyNode>(Clause);
  TLz_List* items = clause != nullptr ? clause->List1() : nullptr;
  if (items == nullptr) return nullptr;
  auto* list = S->NewModelList<TLzOrderByList>();
  for (int32_t i = 0; i < items->Count(); ++i) {
    auto* source = NodeCast<TLz_SortGroupBy>(items->GetItem(i));
    if (source == nullptr) continue;
    auto* item = S->NewModelObject<TLzOrderBy>();
    item->SourceNode = source;
    // SeparatorOf later asks the model item, not the parse node, so the token has to be carried
    // over.
    item->SetSeparatorToken(source->SeparatorToken());
    item->Form = source->Form;
    TLz_Node* key = source->SortKey;
    // A subquery key becomes a nested select with key kind 2, any other key an expression with
    // kind 1. A missing key leaves the kind as the new object has it.
    if (key != nullptr && key->NodeKind == nkSelectStmt) {
      item->SetSubquery(NewNestedSelect(S, key, item, 5));
      item->SetKeyKind(2);
    } else if (key != nullptr) {
      item->SetExpression(key);
      item->SetKeyKind(1);
      if (auto* e = NodeCast<TLzCustomExpression>(key)) e->Analyze(S, 5, true, nullptr);
    }
    // Without a direction word, or with one other than these two, the sort order is not set, so an
    // implicit order stays distinguishable from a written ASC.
    if (TSourceToken* direction = source->DirectionToken) {
      const WideStringView word = direction->GetTokenText();
      if (SameTextInvariant(word, u"asc")) item->SetSortOrder(1);
      if (SameTextInvariant(word, u"desc")) item->SetSortOrder(2);
    }
    list->Add(item);
  }
  return list;
}

// A join expression is built as a whole, while a lone table reference is wrapped in a join of kind
// 1, so callers handle both as TLzJoin. Conditions are analysed last, once the join and its tables
// exist.
TLzJoin* ReadJoin(TCustomSqlStatement* S, TLz_Node* Item) {
  if (Item == nullptr) return nullptr;
  TLzJoin* join = nullptr;
  if (Item->NodeKind == nkJoinExpr) {
    join = BuildJoinFromFromItem(S, Item, nullptr, true);
  } else if (Item->NodeKind == nkTableRef) {
    TLzTable* table = BuildTableFromReference(S, Item);
    join = S->NewModelObject<TLzJoin>();
    join->SourceNode = Item;
    join->SetTable(table);
    join->SetKind(1);
    // The table points back at its join; a reference that gave no table still yields a join, with
    // a null table.
    if (table != nullptr) table->SetJoin(join);
  }
  if (join == nullptr) return nullptr;
  join->SetSeparatorToken(Item->SeparatorToken());
  join->AnalyzeConditions(S);
  return join;
}

// In UPDATE t SET ... FROM tab t, the target t is an unpaired table token and tab is paired with
// alias t. The names match, so the target and its sub-tokens become alias tokens, are added to the
// sub-tokens of the FROM alias, and the target leaves the list. Only tab remains as a table.
void MergeTargetAliases(TCustomSqlStatement* S) {
  // A token pairs with another one only: most statements name one table, and
  // asking for their list would make it.
  if (S->TableTokenCount() < 2) return;
  TSourceTokenList* tokens = S->GetTableTokens();
  const int32_t count = tokens->Count();
  bool merged = false;
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* t = tokens->GetToken(i);
    // A token that already has its own alias is a table in its own right and is never merged.
    if (t->DbObjType != dotTable || t->Links().PairedToken != nullptr) continue;
    const WideStringView name = t->GetTokenText();
    for (int32_t j = 0; j < count; ++j) {
      TSourceToken* u = tokens->GetToken(j);
      // Merged tokens are no longer dotTable, so they cannot serve as the match for a later token.
      if (u == t || u->DbObjType != dotTable) continue;
      TSourceToken* alias = u->Links().PairedToken;
      if (alias == nullptr || !SameWideText(alias->GetTokenText(), name)) continue;
      t->DbObjType = dotTableAlias;
      TSubTokenList* aliasSubs = alias->GetSubTokens();
      const TSubTokens subs = t->Links().SubTokens;
      for (int32_t k = 0; k < subs.Count(); ++k) {
        subs.GetToken(k)->DbObjType = dotTableAlias;
        aliasSubs->Add(subs.GetToken(k));
      }
      aliasSubs->Add(t);
      // Marks the token for the removal loop below. Deleting it here would shift the indexes both
      // loops rely on and make count stale.
      t->SetSavedTokenCode(1);
      merged = true;
      break;
    }
  }
  if (!merged) return;
  // Runs backwards because a deletion moves only later entries: after deleting index 2, indexes 1
  // and 0 still name the tokens not yet checked.
  for (int32_t i = tokens->Count() - 1; i >= 0; --i) {
    if (tokens->GetToken(i)->SavedTokenCode() == 1) tokens->Delete(i);
  }
}

void RecordUnrebuilt(TCustomSqlStatement* S, TLz_Node* Part) {
  TSourceToken* at = Part != nullptr ? Part->StartToken() : nullptr;
  const WideStringView word = at != nullptr ? at->GetTokenText().View() : WideStringView();
  const int32_t line = at != nullptr ? at->LineNo : 0;
  const int32_t column = at != nullptr ? at->ColumnNo : 0;
  // A text is rebuilt as often as it is asked for; the loss is one error.
  TCustomSqlStatement* top = S->GetTopLevelStatement();
  // Errors are numbered from 1, hence the inclusive bound. Type, line and column together identify
  // a loss already recorded.
  for (int32_t k = 1; k <= top->GetErrorCount(); ++k) {
    const TSyntaxError& e = top->SyntaxError(k);
    if (e.ErrorType == kSyntaxErrorAnalysis && e.Line == line && e.Column == column) return;
  }
  S->AddSyntaxError(kSyntaxErrorAnalysis, u"part cannot be rebuilt, written as in the source", word,
                    line, column);
}

// Text made only of blanks counts as nothing written and is replaced; any other text is kept and
// no error is recorded.
void FallBackToSource(TCustomSqlStatement* S, TLz_Node* Part, WideString& Text) {
  if (Part == nullptr || !TrimChar(Text, u' ').empty()) return;
  Text = expr_detail::SourceText(Part);
  RecordUnrebuilt(S, Part);
}

WideString WhereText(TCustomSqlStatement* S) {
  WideString text = S->GetWhereClauseText();
  // The fallback is skipped when the caller set an override or removed the condition, since an
  // empty text is then intended.
  if (S->WhereClauseText().empty() && S->WhereCondition != nullptr &&
      !TLzCustomExpression::RemovedByCaller(S->WhereCondition)) {
    // "current of" alone: the cursor name is missing.
    const bool cursorOnly = S->CurrentKeywordToken() != nullptr && text == u"current of ";
    // "current of " is not blank, so FallBackToSource would leave it alone. Clearing it first lets
    // the cursor name come from the source: for cursor c1 the text goes from "" to "c1" and then
    // to "current of c1".
    if (cursorOnly) text.clear();
    FallBackToSource(S, S->WhereCondition, text);
    if (cursorOnly && !text.empty()) text = u"current of " + text;
  }
  return text;
}

// A parsed query is reported only when its rebuilt text is blank. An unparsed one is reported in
// every case, even if it has text, with the error placed at the start of its parse tree root.
WideString QueryText(TCustomSqlStatement* S, TSelectSqlStatement* Query) {
  if (Query == nullptr) return {};
  WideString text = Query->GetAsText();
  if (Query->Parsed) {
    FallBackToSource(S, Query, text);
  } else {
    // Its analysis failed: the text is its source.
    if (TrimChar(text, u' ').empty()) text = expr_detail::SourceText(Query);
    RecordUnrebuilt(S, Query->GetParseTreeRoot());
  }
  return text;
}

// Covers indexes From up to, but not including, From + Count; WalkItem passes over a null keyword.
void WalkKeywords(TLz_Node* Node, int32_t From, int32_t Count, TLzVisitorAbs* Visitor) {
  for (int32_t i = From; i < From + Count; ++i) WalkItem(KeywordAt(Node, i), Visitor);
}

void BreakAt(TSourceToken* Token, int32_t Indent) {
  if (Token == nullptr) return;
  Token->SetLineBreakBefore(1);
  Token->SetSpaceBefore(Indent);
}

WideString IsolationText(TLz_DummyNode* Clause) {
  if (Clause == nullptr) return {};
  WideString text = ItemText(Clause->Slot(1));
  text += u' ';
  text += ItemText(Clause->Slot(2));
  return text;
}

WideString IsolationXml(TLz_DummyNode* Clause) {
  if (Clause == nullptr) return {};
  return u"<isolationclause>" + ItemXml(Clause->Slot(1)) + ItemXml(Clause->Slot(2)) +
         u"</isolationclause>";
}

void ReadTopClause(TCustomSqlStatement* S, TLzUpdateDeleteClauses* C, TLz_Node* Top) {
  // Cleared first, so an earlier TOP clause does not survive a reading without one.
  C->SetTopClause(nullptr);
  if (Top == nullptr) return;
  C->SetTopClause(dynamic_cast<TLzTopClause*>(Top));
  // The cast gives null for a node of another type, so this check stands before the clause is
  // dereferenced.
  LZ_ASSERT(C->TopClause() != nullptr, "TOP clause expected");
  C->TopClause()->Analyze(S);
}

// Isolation and Limit are taken from the parameters and the other clauses from C, so a caller can
// leave those two out by passing null. The visitor meets the clauses in the order of these
// statements.
void WalkTrailingClauses(TLzUpdateDeleteClauses* C, TLz_DummyNode* Isolation,
                         TLz_Node* OrderByClause, TLz_SelectLimitClause* Limit,
                         TLzVisitorAbs* Visitor) {
  if (Isolation != nullptr) {
    WalkItem(Isolation->Slot(1), Visitor);
    WalkItem(Isolation->Slot(2), Visitor);
  }
  WalkItem(C->ReturningClause(), Visitor);
  // The words ORDER and BY are visited only together with a model list; they come from the parse
  // clause, ahead of the items.
  if (C->OrderByList() != nullptr) {
    WalkKeywords(OrderByClause, 0, 2, Visitor);
    C->OrderByList()->Iterate(Visitor);
  }
  if (Limit != nullptr) {
    WalkItem(Limit->LimitToken, Visitor);
    Limit->Iterate(Visitor);
  }
  WalkItem(C->OptionClause(), Visitor);
}

void LayoutTrailingClauses(TLzUpdateDeleteClauses* C, TLz_Node* Statement, TLz_DummyNode* Isolation,
                           TLz_Node* OrderByClause) {
  LayoutChild(C->ReturningClause(), Statement, false, 0, nullptr);
  LayoutChild(Isolation, Statement, false, 0, nullptr);
  if (C->OrderByList() != nullptr)
    LayoutChild(C->OrderByList(), Statement, false, 0, KeywordAt(OrderByClause, 0));
  // The check is needed although LayoutChild accepts null, because LimitToken is read from the
  // clause before that call is made.
  if (C->LimitClause() != nullptr)
    LayoutChild(C->LimitClause(), Statement, false, 0, C->LimitClause()->LimitToken);
  LayoutChild(C->OptionClause(), Statement, false, 0, nullptr);
}

// Absent clauses add nothing, so a statement with none of the four gives an empty string.
WideString TrailingClausesXml(TLzUpdateDeleteClauses* C, TLz_DummyNode* Isolation,
                              TLz_SelectLimitClause* Limit) {
  WideString xml = IsolationXml(Isolation);
  if (C->ReturningClause() != nullptr) xml += C->ReturningClause()->GetAsXml();
  if (C->OrderByList() != nullptr) xml += C->OrderByList()->GetAsXml();
  if (Limit != nullptr) xml += Limit->GetAsXml();
  return xml;
}

}  // namespace dml

// ---- what UPDATE and DELETE share ------------------------------------------------------------

using namespace dml;

TLzUpdateDeleteClauses::TLzUpdateDeleteClauses() = default;

TLzUpdateDeleteClauses::~TLzUpdateDeleteClauses() = default;

WideString TLzUpdateDeleteClauses::GetFromJoinsText() {
  return FromListText(FromJoinsText(), FromJoins.get(), false);
}

WideString TLzUpdateDeleteClauses::GetOrderByText() {
  if (!OrderByText().empty()) return OrderByText();
  return OrderByListText(OrderByList(), false);
}

// Always formats the model list; an override in OrderByText is not consulted here, unlike in
// GetOrderByText.
WideString TLzUpdateDeleteClauses::GetOrderByPrettyText() {
  return OrderByListText(OrderByList(), true);
}

// Passes true, so even this plain getter returns the clause's formatted text when there is no
// override; the OPTION getter does the same, while INCLUDE and RETURNING use the plain text.
WideString TLzUpdateDeleteClauses::GetLimitText() {
  return OverrideOr(LimitText(), LimitClause(), true);
}

WideString TLzUpdateDeleteClauses::GetOptionClauseText() {
  return OverrideOr(OptionClauseText(), OptionClause(), true);
}

WideString TLzUpdateDeleteClauses::GetIncludeClauseText() {
  return OverrideOr(IncludeClauseText(), IncludeClause(), false);
}

WideString TLzUpdateDeleteClauses::GetReturningClauseText() {
  return OverrideOr(ReturningClauseText(), ReturningClause(), false);
}

WideString TLzUpdateDeleteClauses::GetIsolationClauseText() {
  // With neither an override nor a clause, this returns the override text, which is then empty.
  if (!IsolationClauseText().empty() || IsolationClause() == nullptr) return IsolationClauseText();
  return IsolationText(IsolationClause());
}

}  // namespace lz
