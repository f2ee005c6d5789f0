// The SELECT statement printer: a set operation, a VALUES row list, or a
// query whose clause keywords are padded to a keyword column.
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/pptext.h"
#include "format/stmtprinters.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

WideString SelectTok(TSourceToken* t) { return t != nullptr ? t->GetTextWithComments() : WideString(); }

// Keyword Index of a clause node, or Fallback when a tree built in code
// lacks it.
WideString SelectWord(TLz_Node* Node, int32_t Index, WideStringView Fallback) {
  TSourceToken* t = KeywordAt(Node, Index);
  return t != nullptr ? t->GetTextWithComments() : WideString(Fallback);
}

// Neither empty nor the single blank that removes a clause.
bool Present(const WideString& Text) { return !Text.empty() && Text != u" "; }

// A statement with something of its own to parse: its tokens or a text. A
// subquery has neither; parsing it would only drop what its analysis made.
bool HasSelectInput(TCustomSqlStatement* s) {
  if (s->SourceTokens != nullptr && s->SourceTokens->Count() > 0) return true;
  for (char16_t c : s->SqlText) {
    if (c > u' ') return true;
  }
  return false;
}

WideStringView SetOperatorWord(uint8_t Op) {
  switch (Op) {
    case soUnion:
    case soUnionAll:
      return u"union";
    case soMinus:
      return u"minus";
    case soIntersect:
    case soIntersectAll:
      return u"intersect";
    default:
      return u"except";
  }
}

class TSelectComposer {
 public:
  explicit TSelectComposer(TSelectSqlStatement* S) : s(S), raw(S->RawSelect()) {
    // The parenthesis counts are read where the tokens are: the raw node.
    P = raw != nullptr ? raw->OuterParenCount : S->ParenCount;
    I = raw != nullptr ? raw->InnerParenCount : S->InnerParenCount;
    M = P + I;
    // A locking clause after a parenthesised query leaves its parentheses
    // in the keywords but out of the counts: they close before the clause,
    // as the inner ones do.
    int32_t opening = 0;
    while (raw != nullptr && opening < KeywordCount(raw) &&
           KeywordAt(raw, opening)->GetTokenText().View() == u"(") {
      ++opening;
    }
    if (opening > M && KeywordCount(raw) > 2 * opening) {
      I += opening - M;
      M = opening;
    }
  }

  // The set operation with its left operand's text already printed: Left
  // is taken over when nothing comes before it, so a chain of set
  // operations is printed without copying its text once per link.
  WideString SetOperation(WideString&& Left);
  WideString Values();
  WideString Query();

 private:
  // kw[From] .. kw[From + Count - 1] of the raw node.
  void Parens(int32_t From, int32_t Count, WideStringView Fallback) {
    for (int32_t i = 0; i < Count; ++i) t.Add(SelectWord(raw, From + i, Fallback));
  }
  void OpeningParens() { Parens(0, M, u"("); }
  void InnerClosingParens() {
    if (innerClosed) return;
    innerClosed = true;
    Parens(M, I, u")");
  }
  void OuterClosingParens() {
    if (P > 0) Parens(M + I, P, u")");
  }
  void Delimiter() {
    if (s->DelimiterToken != nullptr) t.Add(SelectTok(s->DelimiterToken));
  }
  // The WITH clause on the lines before the query.
  void WithClause() {
    if (s->WithClause != nullptr) t.Add(s->WithClause->GetPrettyText()).Break();
  }
  // The keyword padded to the keyword column.
  WideString Pad(const WideString& Keyword) const {
    return PadText(K, Keyword, FmtOpt()->KeywordAlign() == 0);
  }
  // A trailing clause on a line of its own at the parenthesis margin.
  void Trailing(const WideString& Text, bool Shift) {
    if (!Present(Text)) return;
    InnerClosingParens();
    t.Break().Blanks(P);
    if (Shift) {
      t.Fix(Text, P);
    } else {
      t.Add(Text);
    }
  }

  TSelectSqlStatement* s;
  TLz_SelectStmt* raw;
  int32_t P = 0, I = 0, M = 0;
  int32_t K = 6;
  bool innerClosed = false;
  TPPText t;
};

WideString TSelectComposer::SetOperation(WideString&& Left) {
  WithClause();
  OpeningParens();
  if (t.Empty() && M == 0 && !FmtOpt()->UseTab) {
    // Fix(Left, 0) on an empty text: Left without its trailing blanks.
    t.Text = std::move(Left);
    size_t e = t.Text.size();
    while (e > 0 && (t.Text[e - 1] == u' ' || t.Text[e - 1] < 10)) --e;
    t.Text.resize(e);
  } else {
    t.Fix(Left, M);
  }
  t.Break().Blanks(M);
  if (raw != nullptr && raw->SetOperatorToken != nullptr) {
    t.Add(SelectTok(raw->SetOperatorToken));
  } else {
    t.Add(SetOperatorWord(s->SetOperator));
  }
  t.Blank();
  if (raw != nullptr && raw->AllToken != nullptr) {
    t.Add(SelectTok(raw->AllToken));
  } else if (raw == nullptr && (s->SetOperator == soUnionAll || s->SetOperator == soIntersectAll ||
                                s->SetOperator == soExceptAll)) {
    t.Add(u"all");
  }
  t.Break().Blanks(M).Fix(StatementPrettyText(s->RightStmt), M);
  InnerClosingParens();
  // The keywords of a removed ORDER BY go with it: alone they would not parse.
  const WideString orderBy = s->GetOrderByText();
  if (Present(orderBy)) {
    TLz_Node* clause = raw != nullptr ? raw->OrderByClause : nullptr;
    t.Break().Blanks(P).Add(SelectWord(clause, 0, u"order")).Blank().Add(SelectWord(clause, 1, u"by")).Blank();
    t.Fix(orderBy, P + 9);
  }
  const WideString limit = s->GetLimitText();
  if (Present(limit)) {
    const WideString k = SelectWord(raw != nullptr ? raw->LimitClause() : nullptr, 0, u"limit");
    t.Break().Blanks(P).Add(k).Blank().Fix(limit, LastLineLength(k) + P + 1);
  }
  if (Present(s->GetComputeText())) t.Break().Blanks(P).Fix(s->GetComputePrettyText(), P);
  Trailing(s->GetForUpdateText(), false);
  Trailing(s->GetForClauseText(), false);
  Trailing(s->GetFetchFirstText(), true);
  Trailing(s->GetOptionClauseText(), false);
  OuterClosingParens();
  Delimiter();
  return std::move(t.Text);
}

WideString TSelectComposer::Values() {
  WithClause();
  s->SetLeftMargin(M);
  OpeningParens();
  t.Add(static_cast<TLz_Node*>(s->ValueClause)->GetPrettyText());
  InnerClosingParens();
  OuterClosingParens();
  Delimiter();
  return std::move(t.Text);
}

WideString TSelectComposer::Query() {
  const TLzFmtOpt& opt = *FmtOpt();
  const bool right = opt.KeywordAlign() == 1;
  const int32_t indent = opt.IndentSize();
  // GROUP BY and ORDER BY widen a left-aligned keyword column.
  TLzGroupBy* groupBy = s->GroupBy;
  if (groupBy != nullptr && !right) K = groupBy->ModifierToken != nullptr ? 12 : 8;
  if (s->OrderByList != nullptr && s->OrderByList->GetCount() > 0 && !right) K = 8;

  WithClause();
  s->SetLeftMargin(M);
  const int32_t lm = M;
  OpeningParens();
  TSourceToken* select = raw != nullptr ? KeywordAt(raw, 2 * M) : nullptr;
  t.Add(Pad(select != nullptr ? select->GetTextWithComments() : WideString(u"select"))).Blank();

  const WideString distinct = s->GetDistinctText();
  if (!distinct.empty()) {
    if (opt.SelectItemInNewLine()) {
      t.Break().Indent().Fix(distinct, indent);
    } else {
      t.Add(distinct).Blank();
    }
  }
  if (TLz_Node* options = s->Clauses().SelectOptions) {
    // The select options always stand on a line of their own.
    if (opt.SelectItemInNewLine()) {
      t.Break().Indent().Fix(options->GetPrettyText(), indent);
    } else {
      t.Break().Blanks(indent).Add(options->GetPrettyText()).Blank();
    }
  }
  const WideString top = s->GetTopText();
  if (Present(top)) t.Hang(s->TopClause != nullptr ? s->TopClause->GetPrettyText() : top).Blank();
  const WideString columns = s->GetSelectListPrettyText();
  if (opt.SelectItemInNewLine()) {
    t.Break().Indent().Fix(columns, indent);
  } else if (!s->OracleHint().empty()) {
    t.Break().Blanks(7).Fix(columns, 7);
  } else {
    t.Hang(columns);
  }

  const WideString into = s->GetIntoPrettyText();
  if (Present(into)) {
    TLz_Node* clause = raw != nullptr ? raw->IntoClause() : nullptr;
    WideString k = SelectWord(clause, 0, u"into");
    if (s->BulkCollect) {
      k += u' ';
      k += SelectWord(clause, 1, u"collect");
      k += u' ';
      k += SelectWord(clause, 2, u"into");
    }
    t.Break().Blanks(M).Add(Pad(k)).Blank().Fix(into, M + K + 1);
  }
  if (Present(s->GetFromText())) {
    t.Break().Blanks(lm).Add(Pad(SelectWord(raw != nullptr ? raw->FromClause : nullptr, 0, u"from")));
    t.Blank();
    if (opt.FromClauseInNewLine()) {
      t.Break().Indent().Fix(s->GetFromPrettyText(), indent);
    } else {
      t.Fix(s->GetFromPrettyText(), lm + K + 1);
    }
  }
  if (s->HasWhereCondition()) {
    int32_t shift = 0;
    TLzCustomExpression* condition = AsExpression(s->WhereCondition);
    if (opt.AndOrUnderWhere != 0 && condition != nullptr &&
        (condition->OpType == Expr_AND || condition->OpType == Expr_OR)) {
      // The AND and OR lines under the WHERE keyword.
      shift = right ? 4 : K + 1;
    }
    t.Break().Blanks(lm).Add(Pad(SelectWord(raw != nullptr ? raw->WhereClause : nullptr, 0, u"where")));
    t.Blank().Fix(s->GetWhereClausePrettyText(), lm + K + 1 - shift);
  }
  if (raw != nullptr && raw->HierarchicalClause() != nullptr) {
    t.Break().Blanks(lm).Fix(raw->HierarchicalClause()->GetPrettyText(), lm);
  }
  if (Present(s->GetGroupByText()) && groupBy != nullptr) {
    const WideString items = groupBy->GetItemsPrettyText();
    WideString by = SelectTok(groupBy->ByToken);
    if (groupBy->ModifierToken != nullptr) {
      by += u' ';
      by += SelectTok(groupBy->ModifierToken);
    }
    t.Break().Blanks(lm);
    if (right) {
      by += u' ';
      by += items;
      t.Add(Pad(SelectTok(groupBy->GroupToken))).Blank().Fix(by, K + lm + 1);
    } else {
      t.Add(Pad(SelectTok(groupBy->GroupToken) + u" " + by)).Blank().Fix(items, K + lm + 1);
    }
    if (groupBy->SuffixToken1 != nullptr) {
      t.Blank().Add(SelectTok(groupBy->SuffixToken1)).Blank().Add(SelectTok(groupBy->SuffixToken2));
    }
  }
  const WideString having = s->GetHavingText();
  if (Present(having)) {
    t.Break().Blanks(lm).Add(Pad(SelectWord(raw != nullptr ? raw->HavingClause : nullptr, 0, u"having")));
    t.Blank().Fix(having, lm + K + 1);
  }
  if (Present(s->GetOrderByText())) {
    InnerClosingParens();
    TLz_Node* clause = raw != nullptr ? raw->OrderByClause : nullptr;
    const WideString order = SelectWord(clause, 0, u"order");
    const WideString by = SelectWord(clause, 1, u"by");
    const WideString items = s->GetOrderByPrettyText();
    t.Break().Blanks(P);
    if (right) {
      t.Add(Pad(order)).Blank().Fix(by + u" " + items, K + P + 1);
    } else {
      t.Add(Pad(order + u" " + by)).Blank().Fix(items, K + P + 1);
    }
  }
  const WideString limit = s->GetLimitText();
  if (Present(limit)) {
    InnerClosingParens();
    t.Break().Blanks(lm).Add(
        Pad(SelectWord(raw != nullptr ? raw->LimitClause() : nullptr, 0, u"limit")));
    t.Blank().Fix(limit, lm + K + 1);
  }
  if (Present(s->GetComputeText())) Trailing(s->GetComputePrettyText(), true);
  Trailing(s->GetFetchFirstText(), true);
  Trailing(s->GetForUpdateText(), true);
  Trailing(s->GetForClauseText(), true);
  Trailing(s->GetOptionClauseText(), true);
  Trailing(s->GetOptimizeForText(), true);
  Trailing(s->GetIsolationClauseText(), true);
  Trailing(s->GetSubqueryRestrictionText(), true);
  // Parentheses around the body close where it ends, even without a clause
  // after them.
  InnerClosingParens();
  OuterClosingParens();
  Delimiter();
  return std::move(t.Text);
}

// The left operand of a set operation when this printer prints it as a set
// operation too, readied as its own printing would ready it; null otherwise.
TSelectSqlStatement* LeftSetOperation(TSelectSqlStatement* S) {
  auto* left = dynamic_cast<TSelectSqlStatement*>(S->LeftStmt);
  if (left == nullptr || dynamic_cast<TSelectSqlStatementPP*>(left->GetPrettyPrinter()) == nullptr) {
    return nullptr;
  }
  if (!left->Parsed && HasSelectInput(left)) ParseStatement(left, nullptr, false);
  if (!left->Parsed || !IsSetOperation(left->SetOperator)) return nullptr;
  left->Format().WithComments = true;
  return left;
}

// A chain of set operations nests to the left, one statement per link: it
// is printed from its innermost link outwards in a loop, each link's text
// the left operand of the next.
WideString SetOperationText(TSelectSqlStatement* S) {
  std::vector<TSelectSqlStatement*> chain{S};
  while (TSelectSqlStatement* left = LeftSetOperation(chain.back())) chain.push_back(left);
  WideString text = StatementPrettyText(chain.back()->LeftStmt);
  for (size_t i = chain.size(); i > 0; --i) {
    text = TSelectComposer(chain[i - 1]).SetOperation(std::move(text));
  }
  return text;
}

}  // namespace

WideString TSelectSqlStatementPP::GetPrettyText() {
  auto* s = dynamic_cast<TSelectSqlStatement*>(Owner());
  if (s == nullptr) return WrongOwnerText(TSelectSqlStatement::StaticClassName(), Owner());
  if (!s->Parsed && HasSelectInput(s)) ParseStatement(s, nullptr, false);
  if (!s->Parsed) return {};
  s->Format().WithComments = true;
  if (IsSetOperation(s->SetOperator)) {
    // The flag stays set after a set operation.
    return SetOperationText(s);
  }
  TSelectComposer composer(s);
  WideString text;
  if (s->ValueClause != nullptr) {
    text = composer.Values();
  } else {
    text = composer.Query();
  }
  s->Format().WithComments = false;
  return text;
}

}  // namespace lz
