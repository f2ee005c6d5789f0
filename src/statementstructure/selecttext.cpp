// What a SELECT statement writes and walks: its rebuilt text, the clause
// texts, its XML, the visitor walk and its layout steps; and the same for an
// item of a WITH clause.
//
// Texts are built by appending to one buffer: a script may hold queries of
// thousands of lines, and a rebuilt text is asked for often.
#include "statementstructure/selectstatement.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "db2tokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"

namespace lz {

namespace {

// A clause on a line of its own, after its keyword; nothing when it is
// absent or dropped.
void AppendClause(WideString& Text, WideStringView Keyword, WideStringView Clause) {
  if (!dml::Present(Clause)) return;
  EnsureLineBreakInPlace(Text);
  Text += Keyword;
  Text += Clause;
}

// A count of zero or below adds nothing. The test must come before the cast, because a negative
// count cast to size_t would ask append for an enormous run of characters.
void Repeat(WideString& Text, WideChar Ch, int32_t Count) {
  if (Count > 0) Text.append(static_cast<size_t>(Count), Ch);
}

// The separator between two list items by the list and comma options,
// written on the line where they place none.
void JoinSeparator(WideString& Text, WideStringView Separator, uint8_t ListOption,
                   uint8_t LfComma) {
  // AppendListSeparator answers false when the options place no line break; only then is the
  // separator still missing and written here. Dropping the test would write it twice in the other
  // cases.
  if (!AppendListSeparator(Text, Separator, ListOption, LfComma)) Text += Separator;
}

// A slot's text: a token's (with its comments when asked), a node's plain text.
WideString SlotText(TLzVisitedAbs* Item, bool WithComments) {
  // The token test comes first; a slot that is neither a token nor a node gives an empty text.
  // WithComments matters for tokens only, a node answers with its plain text either way.
  if (auto* t = AsToken(Item)) {
    return WithComments ? t->GetTextWithComments() : WideString(t->GetTokenText().View());
  }
  if (auto* n = AsNode(Item)) return n->GetAsText();
  return {};
}

// Slots From..To of a node, the set ones joined by one blank.
void AppendSlots(WideString& Text, TLz_DummyNode* Node, int32_t From, int32_t To,
                 bool WithComments) {
  // Both bounds are included, and Node must not be null: the getters test the clause before they
  // call.
  for (int32_t k = From; k <= To; ++k) {
    TLzVisitedAbs* item = Node->Slot(k);
    if (item == nullptr) continue;
    // The blank depends on the whole buffer, not on the slots written so far, so Text should come
    // in empty. With slots 1 and 3 set and 2 unset the result is "a b" with one blank, because an
    // unset slot is passed over before the blank is added.
    if (!Text.empty()) Text += u' ';
    Text += SlotText(item, WithComments);
  }
}

// Accepts null, so the walks below can hand over optional clauses and the results of keyword
// lookups without testing each one first.
void WalkItem(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  if (Item != nullptr) Item->Iterate(Visitor);
}

void WalkSlots(TLz_DummyNode* Node, int32_t From, int32_t To, TLzVisitorAbs* Visitor) {
  // Unlike AppendSlots this takes a null node as an absent clause, and its callers rely on that
  // for FETCH FIRST and OPTIMIZE FOR.
  if (Node == nullptr) return;
  for (int32_t k = From; k <= To; ++k) WalkItem(Node->Slot(k), Visitor);
}

// The isolation clause's slots: 1 and 2, and 3 to 7 when 3 is set.
int32_t IsolationLastSlot(TLz_DummyNode* Node) { return Node->Slot(3) != nullptr ? 7 : 2; }

// The DB2 option that stands for an isolation clause.
bool IsIsolationOption(TLz_Node* Option) {
  // The option counts as isolation only when it is a dummy node with the isolation token in slot
  // 1. An option of another kind, or one with no token in that slot, gives false, and the callers
  // then treat a dummy node as OPTIMIZE FOR.
  auto* d = NodeCast<TLz_DummyNode>(Option);
  auto* t = d != nullptr ? AsToken(d->Slot(1)) : nullptr;
  return t != nullptr && t->TokenCode == db2::TK_WITH_ISOLATION;
}

// Codes outside the list, among them those of a query without a set operator, give an empty text
// instead of failing.
const char16_t* SetOperatorWord(uint8_t Code) {
  switch (Code) {
    case soUnion:
      return u"union";
    case soUnionAll:
      return u"union all";
    case soMinus:
      return u"minus";
    case soIntersect:
      return u"intersect";
    case soIntersectAll:
      return u"intersect all";
    case soExcept:
      return u"except";
    case soExceptAll:
      return u"except all";
    default:
      return u"";
  }
}

// The operator's words; ALL after an operator whose code has no ALL form
// (MINUS ALL) is read from the token.
WideString SetOperatorText(TSelectSqlStatement* S) {
  WideString word = SetOperatorWord(S->SetOperator);
  // These three codes already spell ALL in their word. Without this test "union all" would come
  // out as "union all all", since the raw node may carry the ALL token for them too; soMinus with
  // an ALL token gives "minus all".
  const bool codeHasAll =
      S->SetOperator == soUnionAll || S->SetOperator == soIntersectAll || S->SetOperator == soExceptAll;
  const TLz_SelectStmt* raw = S->RawSelect();
  if (!codeHasAll && raw != nullptr && raw->AllToken != nullptr) word += u" all";
  return word;
}

WideString FullSelectOpen(int32_t NestLevel) {
  // A nest level of 2 gives <fullselectstmt nestlevel="2">. Only the opening tag is made here, so
  // each use must be matched by a closing tag that the caller writes.
  return u"<fullselectstmt nestlevel=\"" + Utf8ToWide(std::to_string(NestLevel)) + u"\">";
}

// <tag>text</tag>, the text escaped.
void AppendElement(WideString& Xml, WideStringView Tag, WideStringView Text) {
  Xml += u'<';
  Xml += Tag;
  Xml += u'>';
  Xml += XmlEscape(Text);
  Xml += u"</";
  Xml += Tag;
  Xml += u'>';
}

// <tag>xml</tag>, the XML of a clause object (nothing inside without one).
void AppendNodeElement(WideString& Xml, WideStringView Tag, TLz_Node* Node) {
  Xml += u'<';
  Xml += Tag;
  Xml += u'>';
  // The node's answer is markup already and goes in as it is; escaping it, as AppendElement does
  // with plain text, would turn its tags into text.
  if (Node != nullptr) Xml += Node->GetAsXml();
  Xml += u"</";
  Xml += Tag;
  Xml += u'>';
}

bool WithCommentsOf(const TLz_Node* Node) {
  // Asks for the format record only if there is one, so that a mere question does not create it.
  // No record means that comments were not asked for.
  const TLzNodeFormat* f = Node->FormatIfMade();
  return f != nullptr && f->WithComments;
}

// Whether the hint text ends inside a line comment: then what follows it on
// its line would be commented out.
bool EndsInLineComment(WideStringView Hint) {
  bool inBlock = false;
  // Characters are looked at in pairs. Writing the bound as i + 1 < size keeps an empty hint from
  // wrapping around, which size - 1 would do on an unsigned value.
  for (size_t i = 0; i + 1 < Hint.size(); ++i) {
    if (inBlock) {
      if (Hint[i] == u'*' && Hint[i + 1] == u'/') {
        inBlock = false;
        ++i;
      }
    } else if (Hint[i] == u'/' && Hint[i + 1] == u'*') {
      inBlock = true;
      ++i;
    } else if (Hint[i] == u'-' && Hint[i + 1] == u'-') {
      // "--+ full(t)" has no line break after its dashes and gives true; the same hint with a
      // break at its end gives false, as the comment is closed by then.
      return Hint.find_first_of(u"\r\n", i) == WideStringView::npos;
    }
  }
  return false;
}

// A line break before the token, Indent blanks in front of it.
void BreakAt(TSourceToken* Token, int32_t Indent) {
  // A null token is ignored, which lets the layout steps pass optional clause keywords directly.
  if (Token == nullptr) return;
  Token->SetLineBreakBefore(1);
  Token->SetSpaceBefore(Indent);
}

TSourceToken* FirstTokenOf(TLz_Node* Node) { return Node != nullptr ? Node->StartToken() : nullptr; }

void LayoutChild(TLz_Node* Child, TLz_Node* Parent, bool NewLine, int32_t Indent,
                 TSourceToken* Offset, int32_t Context = 0) {
  // The fixed 0 is the shift argument of Layout. An absent child is skipped, so LayoutChildren can
  // name clauses the query may not have.
  if (Child != nullptr) Child->Layout(Parent, NewLine, Indent, 0, Offset, Context);
}

}  // namespace

// ---- clause getters ------------------------------------------------------------------------

WideString TSelectSqlStatement::GetSelectListText() {
  // A text set by the caller replaces the whole list, and nothing of the field list is read then.
  if (!Texts().SelectListText.empty()) return Texts().SelectListText;
  TLzFieldList* fields = GetFields();
  const uint8_t listOption = FmtOpt()->SelectColumnListOption();
  const uint8_t lfComma = FmtOpt()->LfComma;
  const bool withComments = WithCommentsOf(this);
  WideString text;
  TLastLine line;
  for (int32_t i = 0; i < fields->Count(); ++i) {
    TLzField* field = fields->GetField(i);
    // The flag is carried down to a field when this query asks for comments, and also when the
    // field still has it from an earlier request. In the second case it is set back to false, so a
    // plain text asked for after a commented one does not keep the comments.
    if (withComments || WithCommentsOf(field)) {
      field->Format().WithComments = withComments;
      if (withComments && field->Subquery() != nullptr) {
        field->Subquery()->Format().WithComments = true;
      }
    }
    dml::AppendIndented(text, field->GetAsText(), line);
    if (i + 1 < fields->Count()) JoinSeparator(text, u",", listOption, lfComma);
  }
  // A SQL Server list may end with a comma.
  if (DbVendor == DbVMssql && fields->TrailingToken != nullptr) text += u',';
  return text;
}

// Works from the field list alone: a SelectListText set by the caller is not looked at here,
// unlike in GetSelectListText.
WideString TSelectSqlStatement::GetSelectListPrettyText() {
  TLzFieldList* fields = GetFields();
  const int32_t count = fields->Count();
  const uint8_t listOption = FmtOpt()->SelectColumnListOption();
  const uint8_t lfComma = FmtOpt()->LfComma;
  // Two passes are needed, since the column depends on every item and must be known before the
  // first one is written. Items without an alias do not widen it, though they receive the value
  // too. Expressions of 3 and 8 characters with aliases give column 8 for both.
  if (FmtOpt()->AlignAliasInSelectList() != 0) {
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) {
      TLzField* field = fields->GetField(i);
      if (field->AliasClause != nullptr) width = std::max(width, field->GetExpressionTextLength());
    }
    for (int32_t i = 0; i < count; ++i) fields->GetField(i)->AliasColumn = width;
    // The first item stands where the later ones' commas stand.
    if (count > 1 && listOption == 0) {
      // Continuing with a width of 8: the first item gets 9 when lfComma is 1 and 10 when it is 2,
      // while the others keep 8. A single item has no commas to line up with, so it is left out by
      // the count test.
      if (lfComma == 1) fields->GetField(0)->AliasColumn = width + 1;
      if (lfComma == 2) fields->GetField(0)->AliasColumn = width + 2;
    }
  }
  WideString text;
  TLastLine line;
  for (int32_t i = 0; i < count; ++i) {
    dml::AppendIndented(text, fields->GetField(i)->GetPrettyText(), line);
    if (i + 1 < count) {
      // The separator is looked up on the following item, not on the one just written, because it
      // belongs to the item it precedes. The same holds for the FROM and ORDER BY lists.
      JoinSeparator(text, dml::SeparatorOf(fields->GetField(i + 1), true), listOption, lfComma);
    }
  }
  if (DbVendor == DbVMssql && fields->TrailingToken != nullptr) {
    text += fields->TrailingToken->GetTextWithComments();
  }
  return text;
}

WideString TSelectSqlStatement::GetFromText() {
  // Tested before FromJoins, so a FROM text set by the caller is used even for a query that has no
  // joins at all.
  if (!Texts().FromClauseText.empty()) return Texts().FromClauseText;
  WideString text;
  if (FromJoins == nullptr) return text;
  for (int32_t i = 0; i < FromJoins->GetCount(); ++i) {
    text += FromJoins->GetJoin(i)->GetAsText();
    if (i + 1 < FromJoins->GetCount()) text += dml::SeparatorOf(FromJoins->GetJoin(i + 1), false);
  }
  return text;
}

// Reads the joins only and ignores FromClauseText, so a caller who replaces the FROM text sees it
// in GetFromText but not here.
WideString TSelectSqlStatement::GetFromPrettyText() {
  WideString text;
  if (FromJoins == nullptr) return text;
  const uint8_t listOption = FmtOpt()->FromListOption();
  const uint8_t lfComma = FmtOpt()->LfComma;
  const int32_t count = FromJoins->GetCount();
  for (int32_t i = 0; i < count; ++i) {
    text += FromJoins->GetJoin(i)->GetPrettyText();
    if (i + 1 == count) break;
    const WideString separator = dml::SeparatorOf(FromJoins->GetJoin(i + 1), true);
    // With both options at 0 the comma ends the line and the next join starts a new one. Every
    // other combination goes through JoinSeparator, which falls back to a bare separator when the
    // options place no break.
    if (listOption == 0 && lfComma == 0) {
      text += separator;
      text += LineBreak;
    } else {
      JoinSeparator(text, separator, listOption, lfComma);
    }
  }
  return text;
}

WideString TSelectSqlStatement::GetIntoText() {
  return dml::OverrideOr(Texts().IntoText, Clauses().IntoExpression, false);
}

WideString TSelectSqlStatement::GetIntoPrettyText() {
  // The two forms of the INTO clause have an override each. Setting IntoText does not change this
  // form; IntoPrettyText must be set as well.
  return dml::OverrideOr(Texts().IntoPrettyText, Clauses().IntoExpression, true);
}

WideString TSelectSqlStatement::GetStartWithText() {
  return dml::OverrideOr(Texts().StartWithText, Clauses().StartWithCondition, false);
}

WideString TSelectSqlStatement::GetConnectByText() {
  return dml::OverrideOr(Texts().ConnectByText, Clauses().ConnectByCondition, false);
}

WideString TSelectSqlStatement::GetGroupByText() {
  return dml::OverrideOr(Texts().GroupByText, GroupBy, false);
}

WideString TSelectSqlStatement::GetHavingText() {
  if (!Texts().HavingText.empty()) return Texts().HavingText;
  if (HavingCondition == nullptr) return {};
  // With comments asked for, the condition's pretty text is taken instead of its plain one, so the
  // rebuilt statement follows the WithComments flag of the query.
  return WithCommentsOf(this) ? HavingCondition->GetPrettyText() : HavingCondition->GetAsText();
}

namespace {

// Serves the plain and the pretty getter, which differ only in the text asked of each item; the
// list options and the separators apply to both. A null list gives an empty text, which the
// composing code takes as no ORDER BY.
WideString OrderByItemsText(TLzOrderByList* List, bool Pretty) {
  WideString text;
  if (List == nullptr) return text;
  const uint8_t listOption = FmtOpt()->OrderByListOption();
  const uint8_t lfComma = FmtOpt()->LfComma;
  for (int32_t i = 0; i < List->GetCount(); ++i) {
    TLzOrderBy* item = List->GetOrderBy(i);
    text += Pretty ? item->GetPrettyText() : item->GetAsText();
    if (i + 1 < List->GetCount()) {
      JoinSeparator(text, dml::SeparatorOf(List->GetOrderBy(i + 1), true), listOption, lfComma);
    }
  }
  return text;
}

}  // namespace

WideString TSelectSqlStatement::GetOrderByText() {
  if (!Texts().OrderByText.empty()) return Texts().OrderByText;
  return OrderByItemsText(OrderByList, false);
}

// Goes straight to the list: OrderByText is honoured by GetOrderByText only.
WideString TSelectSqlStatement::GetOrderByPrettyText() { return OrderByItemsText(OrderByList, true); }

WideString TSelectSqlStatement::GetForUpdateText() {
  return dml::OverrideOr(Texts().ForUpdateText, ForUpdate, true);
}

WideString TSelectSqlStatement::GetDistinctText() {
  return dml::OverrideOr(Texts().DistinctText, Distinct, true);
}

WideString TSelectSqlStatement::GetTopText() {
  return dml::OverrideOr(Texts().TopText, TopClause, false);
}

WideString TSelectSqlStatement::GetLimitText() {
  return dml::OverrideOr(Texts().LimitText, LimitClause, true);
}

WideString TSelectSqlStatement::GetComputeText() {
  return dml::OverrideOr(Texts().ComputeText, Clauses().ComputeClause, false);
}

WideString TSelectSqlStatement::GetComputePrettyText() {
  // The order of preference is the reverse of the getters that look at their override first: the
  // clause object wins here, and ComputeText is used only when there is none.
  return Clauses().ComputeClause != nullptr ? Clauses().ComputeClause->GetPrettyText()
                                            : Texts().ComputeText;
}

WideString TSelectSqlStatement::GetOptionClauseText() {
  return dml::OverrideOr(Texts().OptionClauseText, Clauses().OptionClause, true);
}

WideString TSelectSqlStatement::GetForClauseText() {
  return dml::OverrideOr(Texts().ForClauseText, Clauses().ForClause, false);
}

WideString TSelectSqlStatement::GetFetchFirstText() {
  if (!Texts().FetchFirstText.empty()) return Texts().FetchFirstText;
  WideString text;
  // The clause is a generic node whose words sit in slots 1 to 5. WalkTrailingClauses goes over
  // the same range, so a change to the slots has to be made in both places, or text and walk would
  // no longer agree.
  if (Clauses().FetchFirstClause != nullptr)
    AppendSlots(text, Clauses().FetchFirstClause, 1, 5, true);
  return text;
}

WideString TSelectSqlStatement::GetOptimizeForText() {
  if (!Texts().OptimizeForText.empty()) return Texts().OptimizeForText;
  WideString text;
  if (Clauses().OptimizeForClause != nullptr)
    AppendSlots(text, Clauses().OptimizeForClause, 1, 4, false);
  return text;
}

WideString TSelectSqlStatement::GetIsolationClauseText() {
  if (!Texts().IsolationClauseText.empty()) return Texts().IsolationClauseText;
  WideString text;
  if (Clauses().IsolationClause != nullptr) {
    // The last slot is worked out by IsolationLastSlot, 2 or 7, and the walk asks the same helper,
    // so both cover the same words. The lookup reads slot 3 of the clause, hence the null test
    // before it.
    AppendSlots(text, Clauses().IsolationClause, 1, IsolationLastSlot(Clauses().IsolationClause),
                false);
  }
  return text;
}

WideString TSelectSqlStatement::GetSubqueryRestrictionText() {
  if (!Texts().SubqueryRestrictionText.empty()) return Texts().SubqueryRestrictionText;
  WideString text;
  for (int32_t i = 0; i < KeywordCount(Clauses().SubqueryRestriction); ++i) {
    if (i > 0) text += u' ';
    text += KeywordAt(Clauses().SubqueryRestriction, i)->GetTextWithComments();
  }
  return text;
}

// ---- rebuilt text --------------------------------------------------------------------------

namespace {

// The locking clauses and the DB2 options after a query body: for DB2 in the
// order the source has them, else FOR UPDATE, OPTIMIZE FOR, isolation.
void AppendLockingClauses(TSelectSqlStatement* S, WideString& Text) {
  TLz_SelectStmt* raw = S->RawSelect();
  // Only with a raw node is there an option list to take the order from; a DB2 query without one
  // falls through to the fixed order below.
  if (S->DbVendor == DbVDB2 && raw != nullptr) {
    const int32_t count = raw->Db2OptionList() ? raw->Db2OptionList()->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
      auto* option = AsNode(raw->Db2OptionList()->GetItem(i));
      if (option == nullptr) continue;
      if (option->NodeKind == nkForUpdateClause) {
        EnsureLineBreakInPlace(Text);
        Text += S->GetForUpdateText();
      } else if (option->NodeKind == nkDummy) {
        // Two kinds of option arrive as dummy nodes, isolation and OPTIMIZE FOR, and the token in
        // slot 1 tells them apart. The option decides only the place; the words come from the
        // getters, so texts set by the caller are used here too.
        EnsureLineBreakInPlace(Text);
        Text += IsIsolationOption(option) ? S->GetIsolationClauseText() : S->GetOptimizeForText();
      }
    }
    // Ends the DB2 case. Going on would write the same clauses a second time in the fixed order.
    return;
  }
  for (const WideString& clause :
       {S->GetForUpdateText(), S->GetOptimizeForText(), S->GetIsolationClauseText()}) {
    if (!dml::Present(clause)) continue;
    EnsureLineBreakInPlace(Text);
    Text += clause;
  }
}

// The text of a query that could not be read: its source, so that nothing
// the caller did not remove vanishes from a rebuilt statement.
WideString SourceTextOf(TSelectSqlStatement* S) {
  // A statement with tokens of its own answers from them; the steps below are for nested queries,
  // whose tokens belong to an enclosing list.
  if (S->SourceTokens != nullptr && S->SourceTokens->Count() > 0) return S->GetRawText();
  // A nested query in parentheses spans its first to its last parenthesis.
  TLz_SelectStmt* raw = S->RawSelect();
  const int32_t parens = raw != nullptr ? raw->ParenthesisCount() : 0;
  TSourceToken* first = parens > 0 ? KeywordAt(raw, 0) : nullptr;
  // The parentheses are the first keyword tokens of the node, openings before closings. With two
  // pairs they are 0, 1, 2 and 3, so the outermost closing one is 2 * 2 - 1 = 3.
  TSourceToken* last = parens > 0 ? KeywordAt(raw, 2 * parens - 1) : nullptr;
  // The loop indexes one token list from first to last, so both tokens must be in the same list
  // and in ascending order. If either condition fails, the text is taken from the parse tree
  // instead.
  if (first != nullptr && last != nullptr && first->OwnerList != nullptr &&
      first->OwnerList == last->OwnerList && first->PosInList <= last->PosInList) {
    WideString text;
    for (int32_t i = first->PosInList; i <= last->PosInList; ++i) {
      text += first->OwnerList->GetToken(i)->GetTokenText().View();
    }
    return text;
  }
  return expr_detail::SourceText(S->GetParseTreeRoot());
}


// Writes a query that is neither a set operation nor a VALUES clause; ComposeText sorts those out
// first. The sequence of the steps is the clause order of the output, so a new clause has to be
// put in at its place in the grammar.
void ComposePlainText(TSelectSqlStatement* S, WideString& Text) {
  if (S->WithClause != nullptr) {
    Text += S->WithClause->GetAsText();
    EnsureLineBreakInPlace(Text);
  }
  // All parentheses open here, but they close at two places: the inner ones before ORDER BY, the
  // outer ones at the very end. With one of each the result has the shape "((Select ...) Order by
  // ...)".
  Repeat(Text, u'(', S->ParenCount + S->InnerParenCount);
  Text += u"Select ";
  if (S->DbVendor == DbVOracle && !S->OracleHint().empty()) {
    Text += S->OracleHint();
    // A line comment hint would swallow the select list, and a blank after
    // it would join the comment and grow with every rebuild.
    if (EndsInLineComment(S->OracleHint())) {
      Text += LineBreak;
    } else {
      Text += u' ';
    }
  }
  const WideString distinct = S->GetDistinctText();
  if (!distinct.empty()) {
    Text += distinct;
    Text += u' ';
  }
  if (S->Clauses().SelectOptions != nullptr) {
    EnsureLineBreakInPlace(Text);
    Text += S->Clauses().SelectOptions->GetAsText();
    Text += u' ';
  }
  const WideString top = S->GetTopText();
  if (dml::Present(top)) {
    Text += top;
    Text += u' ';
  }
  Text += S->GetSelectListText();
  const WideString into = S->GetIntoText();
  if (dml::Present(into)) {
    Text += LineBreak;
    Text += S->BulkCollect ? u"bulk collect into " : u"into ";
    Text += into;
  }
  const WideString from = S->GetFromText();
  if (!from.empty()) {
    EnsureLineBreakInPlace(Text);
    Text += u"From ";
    Text += from;
  }
  const WideString where = S->GetWhereClauseText();
  // A WHERE text that consists of blanks counts as absent, so the keyword is not left standing
  // without a condition.
  if (!TrimChar(where, u' ').empty()) {
    EnsureLineBreakInPlace(Text);
    Text += u"Where ";
    Text += where;
  }
  AppendClause(Text, u"start with ", S->GetStartWithText());
  const WideString connectBy = S->GetConnectByText();
  if (dml::Present(connectBy)) {
    EnsureLineBreakInPlace(Text);
    Text += u"connect by ";
    TLz_SelectStmt* raw = S->RawSelect();
    auto* hierarchy = raw != nullptr
                          ? NodeCast<TLz_hierarchial_query_clause>(raw->HierarchicalClause())
                          : nullptr;
    // NOCYCLE is not part of the connect-by text, so it is read from the grammar's node. Without a
    // raw node there is nothing to read it from and the word is left out.
    if (hierarchy != nullptr && hierarchy->NocycleToken != nullptr) Text += u"nocycle ";
    Text += connectBy;
  }
  const WideString groupBy = S->GetGroupByText();
  const WideString having = S->GetHavingText();
  const auto appendGroupBy = [&] {
    if (!dml::Present(groupBy)) return;
    EnsureLineBreakInPlace(Text);
    Text += groupBy;
  };
  const auto appendHaving = [&] {
    if (!dml::Present(having)) return;
    EnsureLineBreakInPlace(Text);
    Text += u"Having ";
    Text += having;
  };
  // Both present: in the order of the source; either alone: as it is.
  if (S->GroupByBeforeHaving || !dml::Present(groupBy) || !dml::Present(having)) {
    appendGroupBy();
    appendHaving();
  } else {
    appendHaving();
    appendGroupBy();
  }
  // Everything after this point applies to the parenthesised query as a whole, so the inner group
  // must be closed before ORDER BY is written.
  Repeat(Text, u')', S->InnerParenCount);
  AppendClause(Text, u"Order by ", S->GetOrderByText());
  // The empty keyword is deliberate: the texts of COMPUTE and FETCH FIRST bring their own leading
  // words, while START WITH, ORDER BY and LIMIT get theirs from here.
  AppendClause(Text, u"", S->GetComputeText());
  AppendClause(Text, u"limit ", S->GetLimitText());
  AppendClause(Text, u"", S->GetFetchFirstText());
  AppendLockingClauses(S, Text);
  for (const WideString& clause :
       {S->GetForClauseText(), S->GetOptionClauseText(), S->GetSubqueryRestrictionText()}) {
    if (!dml::Present(clause)) continue;
    EnsureLineBreakInPlace(Text);
    Text += clause;
  }
  Repeat(Text, u')', S->ParenCount);
}

// Declared ahead because of a cycle: ComposeText finishes its set operations through the functions
// below, and these call it again for the right operand.
void ComposeText(TSelectSqlStatement* S, WideString& Text);

// An operand's text, written straight into the set operation's: a chain of
// set operations costs its length, not its length times its depth.
void AppendOperandText(TSelectSqlStatement* Operand, WideString& Text) {
  if (Operand == nullptr) return;
  // What GetText answers for a text not parsed yet.
  if (!Operand->SqlText.empty() && !Operand->Parsed) {
    // The text the caller gave is copied as it stands and not parsed, so an operand that was
    // replaced by text appears in the result exactly as written.
    Text += Operand->SqlText;
    return;
  }
  ComposeText(Operand, Text);
}

// A set operation's text up to its left operand.
void ComposeSetOperationTextStart(TSelectSqlStatement* S, WideString& Text) {
  if (S->WithClause != nullptr) {
    Text += S->WithClause->GetAsText();
    EnsureLineBreakInPlace(Text);
  }
  Repeat(Text, u'(', S->ParenCount + S->InnerParenCount);
}

// The rest of a set operation's text; the left operand's text began at
// Before.
void ComposeSetOperationTextEnd(TSelectSqlStatement* S, size_t Before, WideString& Text) {
  // Nothing was written when the left operand is absent or empty; then the buffer still ends with
  // the opening parentheses or the WITH clause, and a break would be out of place.
  if (Text.size() > Before) EnsureLineBreakInPlace(Text);
  Text += SetOperatorText(S);
  Text += LineBreak;
  AppendOperandText(S->RightStmt, Text);
  Repeat(Text, u')', S->InnerParenCount);
  const WideString orderBy = S->GetOrderByText();
  if (dml::Present(orderBy)) {
    Text += LineBreak;
    Text += u"Order by ";
    Text += orderBy;
  }
  AppendClause(Text, u"", S->GetFetchFirstText());
  // The outer group closes here, ahead of COMPUTE, the locking clauses, FOR and OPTION. In
  // ComposePlainText it closes after them, so the two orders must not be merged carelessly.
  Repeat(Text, u')', S->ParenCount);
  const WideString compute = S->GetComputeText();
  if (dml::Present(compute)) {
    Text += LineBreak;
    Text += compute;
  }
  AppendLockingClauses(S, Text);
  for (const WideString& clause : {S->GetForClauseText(), S->GetOptionClauseText()}) {
    if (!dml::Present(clause)) continue;
    Text += LineBreak;
    Text += clause;
  }
}

// Appends the query's rebuilt text. Every form starts with text of its own,
// so the line-break tests on the buffer see only the query's own text. The
// left operands of a chain of set operations are written in a loop.
void ComposeText(TSelectSqlStatement* S, WideString& Text) {
  // Holds the set operations whose end is still to be written, each with the buffer size at which
  // its left operand began. For "a union b minus c" the minus is stored first, then the union; a
  // is written, and going back through the list adds "union b" and then "minus c".
  std::vector<std::pair<TSelectSqlStatement*, size_t>> open;
  while (true) {
    // A statement with neither tokens nor text of its own (a nested query)
    // has nothing to parse: parsing would only reset what its analysis read.
    const bool canParse = (S->SourceTokens != nullptr && S->SourceTokens->Count() > 0) ||
                          !TrimChar(S->SqlText, u' ').empty();
    // Parsing happens on demand, so asking for the text can change the state of the statement. The
    // Parsed test that follows catches a parse that failed.
    if (!S->Parsed && canParse) ParseStatement(S, nullptr, false);
    if (!S->Parsed) {
      // Leaves the loop, not the function: the set operations collected so far still get their
      // operators and right operands after an operand that could not be read.
      Text += SourceTextOf(S);
      break;
    }
    if (IsSetOperation(S->SetOperator)) {
      ComposeSetOperationTextStart(S, Text);
      open.emplace_back(S, Text.size());
      TSelectSqlStatement* left = S->LeftStmt;
      // A missing left operand ends the descent; the operation itself is already in open, so its
      // operator and right side are still written.
      if (left == nullptr) break;
      // What GetText answers for a text not parsed yet.
      if (!left->SqlText.empty() && !left->Parsed) {
        Text += left->SqlText;
        break;
      }
      S = left;
      continue;
    }
    if (S->ValueClause != nullptr) {
      Repeat(Text, u'(', S->ParenCount);
      Text += S->ValueClause->GetAsText();
      Repeat(Text, u')', S->ParenCount);
    } else {
      ComposePlainText(S, Text);
    }
    // Reached by the innermost query only. The delimiters of the enclosing set operations are
    // written in the loop below, each after the end of its own operation.
    if (S->DelimiterToken != nullptr) Text += dml::PlainTextOf(S->DelimiterToken);
    break;
  }
  // Innermost first: each right operand has to follow the complete text of the operation that
  // forms its left side.
  for (auto o = open.rbegin(); o != open.rend(); ++o) {
    ComposeSetOperationTextEnd(o->first, o->second, Text);
    if (o->first->DelimiterToken != nullptr) Text += dml::PlainTextOf(o->first->DelimiterToken);
  }
}

}  // namespace

void TSelectSqlStatement::RebuildText() {
  // Composed in a local buffer and moved over at the end, so the former text stays in place if
  // composing throws.
  WideString text;
  ComposeText(this, text);
  RebuiltText() = std::move(text);
}

// ---- XML -----------------------------------------------------------------------------------

namespace {

void AppendXml(TSelectSqlStatement* S, WideString& Xml);

// The trailing clauses as elements, each on a line of its own.
void AppendClauseElements(WideString& Xml,
                          std::initializer_list<std::pair<const char16_t*, WideString>> Clauses) {
  for (const auto& [tag, text] : Clauses) {
    if (!dml::Present(text)) continue;
    EnsureLineBreakInPlace(Xml);
    AppendElement(Xml, tag, text);
  }
}

// A set operation's XML up to its left operand.
void AppendSetOperationXmlStart(TSelectSqlStatement* S, WideString& Xml) {
  // Set operations get the selectstmt element in every case, while AppendPlainXml adds it only
  // when needed. The opening tags written here are closed by AppendSetOperationXmlEnd, in reverse
  // order, so the two functions must be changed together.
  Xml += u"<selectstmt>";
  if (S->WithClause != nullptr) {
    Xml += S->WithClause->GetAsXml();
    EnsureLineBreakInPlace(Xml);
  }
  Xml += FullSelectOpen(S->ParenCount);
  Xml += LineBreak;
  if (S->InnerParenCount > 0) {
    Xml += FullSelectOpen(S->InnerParenCount);
    Xml += LineBreak;
    Xml += LineBreak;
  }
}

// The rest of a set operation's XML; the left operand's XML began at Before.
void AppendSetOperationXmlEnd(TSelectSqlStatement* S, size_t Before, WideString& Xml) {
  if (Xml.size() > Before) EnsureLineBreakInPlace(Xml);
  AppendElement(Xml, u"setopclause", SetOperatorText(S));
  Xml += LineBreak;
  // Only right operands recurse. A long chain grows along its left operands, which AppendXml
  // handles in a loop, so its length does not use up the call stack.
  if (S->RightStmt != nullptr) AppendXml(S->RightStmt, Xml);
  if (S->InnerParenCount > 0) Xml += u"</fullselectstmt>";
  // The text decides whether the clause counts as present, but the element is built from the list,
  // so both are needed.
  if (dml::Present(S->GetOrderByText()) && S->OrderByList != nullptr) {
    EnsureLineBreakInPlace(Xml);
    Xml += S->OrderByList->GetAsXml();
  }
  const WideString fetchFirst = S->GetFetchFirstText();
  if (dml::Present(fetchFirst)) {
    EnsureLineBreakInPlace(Xml);
    AppendElement(Xml, u"fetchfirstclause", fetchFirst);
  }
  Xml += u"</fullselectstmt>";
  AppendClauseElements(Xml, {{u"computeclause", S->GetComputeText()},
                             {u"forupdateclause", S->GetForUpdateText()},
                             {u"mssqlforclause", S->GetForClauseText()},
                             {u"mssqloptionclause", S->GetOptionClauseText()}});
  EnsureLineBreakInPlace(Xml);
  Xml += u"</selectstmt>";
}

void AppendPlainXml(TSelectSqlStatement* S, WideString& Xml) {
  // The clauses after the query proper; with them or a WITH clause the query
  // is wrapped in a selectstmt element.
  WideString trailing;
  AppendClauseElements(trailing, {{u"computeclause", S->GetComputeText()},
                                  {u"forupdateclause", S->GetForUpdateText()},
                                  {u"mssqlforclause", S->GetForClauseText()},
                                  {u"mssqloptionclause", S->GetOptionClauseText()},
                                  {u"optimizeforclause", S->GetOptimizeForText()},
                                  {u"isolationclause", S->GetIsolationClauseText()},
                                  {u"subqueryrestriction", S->GetSubqueryRestrictionText()}});
  // Has to be known before the first tag goes out, which is why the trailing clauses are built in
  // a buffer of their own first and appended much later.
  const bool wrapped = !trailing.empty() || S->WithClause != nullptr;
  if (wrapped) {
    Xml += u"<selectstmt>";
    if (S->WithClause != nullptr) {
      Xml += S->WithClause->GetAsXml();
      EnsureLineBreakInPlace(Xml);
    }
  }
  Xml += FullSelectOpen(S->ParenCount);
  Xml += LineBreak;
  if (S->InnerParenCount > 0) {
    Xml += FullSelectOpen(S->InnerParenCount);
    Xml += LineBreak;
  }
  Xml += u"<subselectstmt>";
  // Remembers the size so that the line break below is written only if a DISTINCT or TOP element
  // was added in between.
  const size_t start = Xml.size();
  const WideString distinct = S->GetDistinctText();
  if (!distinct.empty()) AppendElement(Xml, u"distinctclause", distinct);
  const WideString top = S->GetTopText();
  if (dml::Present(top)) AppendElement(Xml, u"topclause", top);
  if (Xml.size() > start) Xml += LineBreak;
  AppendNodeElement(Xml, u"selectclause", S->GetFields());
  const WideString into = S->GetIntoText();
  if (dml::Present(into)) {
    Xml += LineBreak;
    AppendElement(Xml, u"intoclause", (S->BulkCollect ? u"bulk collect into " : u"into ") + into);
  }
  if (!S->GetFromText().empty()) {
    EnsureLineBreakInPlace(Xml);
    if (S->FromJoins != nullptr) {
      AppendNodeElement(Xml, u"fromclause", S->FromJoins);
    } else {
      Xml += u"<fromclause><joinlist></joinlist></fromclause>";  // a FROM text set by hand
    }
  }
  // As for CONNECT BY, GROUP BY and HAVING, the text decides whether the element appears and the
  // clause object supplies its content. With a text set by the caller and no object,
  // AppendNodeElement writes the element empty.
  if (!TrimChar(S->GetWhereClauseText(), u' ').empty()) {
    EnsureLineBreakInPlace(Xml);
    AppendNodeElement(Xml, u"whereclause", S->WhereCondition);
  }
  const WideString startWith = S->GetStartWithText();
  if (dml::Present(startWith)) {
    EnsureLineBreakInPlace(Xml);
    AppendElement(Xml, u"startwithclause", startWith);
  }
  if (dml::Present(S->GetConnectByText())) {
    EnsureLineBreakInPlace(Xml);
    AppendNodeElement(Xml, u"connectbyclause", S->Clauses().ConnectByCondition);
  }
  if (dml::Present(S->GetGroupByText())) {
    EnsureLineBreakInPlace(Xml);
    AppendNodeElement(Xml, u"groupbyclause", S->GroupBy);
  }
  if (dml::Present(S->GetHavingText())) {
    EnsureLineBreakInPlace(Xml);
    AppendNodeElement(Xml, u"havingclause", S->HavingCondition);
  }
  Xml += u"</subselectstmt>";
  if (S->InnerParenCount > 0) Xml += u"</fullselectstmt>";
  if (dml::Present(S->GetOrderByText()) && S->OrderByList != nullptr) {
    EnsureLineBreakInPlace(Xml);
    Xml += S->OrderByList->GetAsXml();
  }
  const WideString limit = S->GetLimitText();
  if (dml::Present(limit)) {
    EnsureLineBreakInPlace(Xml);
    // LIMIT has no element of its own: its escaped text stands directly inside fullselectstmt,
    // after a blank.
    Xml += u' ';
    Xml += XmlEscape(limit);
  }
  const WideString fetchFirst = S->GetFetchFirstText();
  if (dml::Present(fetchFirst)) {
    EnsureLineBreakInPlace(Xml);
    AppendElement(Xml, u"fetchfirstclause", fetchFirst);
  }
  Xml += u"</fullselectstmt>";
  // Without a wrapper the XML is complete at this point, and trailing is known to be empty.
  if (!wrapped) return;
  if (!trailing.empty()) {
    EnsureLineBreakInPlace(Xml);
    // Goes in unescaped, because its elements were already escaped when they were built.
    Xml += trailing;
  }
  EnsureLineBreakInPlace(Xml);
  Xml += u"</selectstmt>";
}

// Appends the query's XML; operands write into their set operation's buffer.
// The left operands of a chain of set operations are written in a loop.
void AppendXml(TSelectSqlStatement* S, WideString& Xml) {
  std::vector<std::pair<TSelectSqlStatement*, size_t>> open;
  // Reads the model as it stands: no statement is parsed here, in contrast to ComposeText. The
  // loop stops at the first operand that is no set operation, or at null.
  for (; S != nullptr && IsSetOperation(S->SetOperator); S = S->LeftStmt) {
    AppendSetOperationXmlStart(S, Xml);
    open.emplace_back(S, Xml.size());
  }
  if (S == nullptr) {
    // A set operation whose left operand could not be read.
  } else if (S->ValueClause != nullptr) {
    Xml += FullSelectOpen(S->ParenCount);
    Xml += LineBreak;
    Xml += S->ValueClause->GetAsXml();
    Xml += u"</fullselectstmt>";
  } else {
    AppendPlainXml(S, Xml);
  }
  for (auto o = open.rbegin(); o != open.rend(); ++o) AppendSetOperationXmlEnd(o->first, o->second, Xml);
}

}  // namespace

WideString TSelectSqlStatement::GetAsXml() {
  WideString xml;
  AppendXml(this, xml);
  return xml;
}

// ---- walk ----------------------------------------------------------------------------------

namespace {

void WalkTrailingClauses(TSelectSqlStatement* S, TLzVisitorAbs* Visitor) {
  TLz_SelectStmt* raw = S->RawSelect();
  if (S->LimitClause != nullptr) {
    // The LIMIT keyword is passed to the visitor ahead of the clause. When the clause has no
    // LimitToken, its first keyword takes that place.
    WalkItem(S->LimitClause->LimitToken != nullptr ? S->LimitClause->LimitToken : KeywordAt(S->LimitClause, 0),
             Visitor);
    S->LimitClause->Iterate(Visitor);
  }
  WalkItem(S->Clauses().ComputeClause, Visitor);
  WalkSlots(S->Clauses().FetchFirstClause, 1, 5, Visitor);
  const auto walkIsolation = [&] {
    if (S->Clauses().IsolationClause != nullptr) {
      WalkSlots(S->Clauses().IsolationClause, 1, IsolationLastSlot(S->Clauses().IsolationClause),
                Visitor);
    }
  };
  // The same order as in AppendLockingClauses: DB2 options as the source has them, otherwise FOR
  // UPDATE, OPTIMIZE FOR and isolation. A visitor that collects tokens depends on getting them in
  // the order of the text.
  if (S->DbVendor == DbVDB2 && raw != nullptr && raw->Db2OptionList() != nullptr) {
    for (int32_t i = 0; i < raw->Db2OptionList()->Count(); ++i) {
      auto* option = AsNode(raw->Db2OptionList()->GetItem(i));
      if (option == nullptr) continue;
      if (option->NodeKind == nkForUpdateClause) {
        WalkItem(S->ForUpdate, Visitor);
      } else if (IsIsolationOption(option)) {
        walkIsolation();
      } else {
        WalkSlots(S->Clauses().OptimizeForClause, 1, 4, Visitor);
      }
    }
  } else {
    WalkItem(S->ForUpdate, Visitor);
    WalkSlots(S->Clauses().OptimizeForClause, 1, 4, Visitor);
    walkIsolation();
  }
  // The raw node must have a FOR clause too; one that exists in the model alone is not walked.
  if (raw != nullptr && raw->ForClause() != nullptr) WalkItem(S->Clauses().ForClause, Visitor);
}

}  // namespace

// Its WITH clause is walked before the query itself.
TLz_Node* TSelectSqlStatement::WalkedAheadOfItself() const { return WithClause; }

void TSelectSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_SelectStmt* raw = RawSelect();
  // A query the grammar did not accept (one inside PL/SQL, whose unit walks
  // it) keeps its own tokens, as the other statements do.
  if (raw == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  // A visitor that has stopped gets no PreVisit and no PostVisit from this query.
  if (!Visitor->Continue) return;
  if (!Parsed) {
    // Not read into the model (yet): the grammar's node holds all of it.
    WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      raw->Iterate(Visitor);
      Visitor->PostVisit(this);
    });
    return;
  }
  // Must come before the WITH clause is walked below, since IterateSetOperations walks the WITH
  // clause of each operation itself and it would be visited twice.
  if (IsSetOperation(SetOperator)) {
    IterateSetOperations(Visitor);
    return;
  }
  // Outside the frame, so the visitor is done with the WITH clause before it gets PreVisit for the
  // query. This agrees with WalkedAheadOfItself.
  if (WithClause != nullptr) WithClause->Iterate(Visitor);
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The keyword tokens of the raw node start with the parentheses. With ParenCount 1 and
    // InnerParenCount 2, opening is 3: tokens 0 to 2 open, 3 and 4 close the inner group and 5
    // closes the outer one. The walks of the closings further down are based on this numbering.
    const int32_t opening = ParenCount + InnerParenCount;
    const auto walkKeywords = [&](TLz_Node* Node, int32_t From, int32_t Count) {
      for (int32_t i = From; i < From + Count; ++i) WalkItem(KeywordAt(Node, i), Visitor);
    };
    const auto walkOrderBy = [&] {
      if (OrderByList == nullptr) return;
      walkKeywords(raw->OrderByClause, 0, 2);
      OrderByList->Iterate(Visitor);
    };
    if (ValueClause != nullptr) {
      walkKeywords(raw, 0, ParenCount);
      ValueClause->Iterate(Visitor);
      walkKeywords(raw, 2 * ParenCount, ParenCount);
      WalkItem(DelimiterToken, Visitor);
    } else {
      walkKeywords(raw, 0, opening);
      WalkItem(raw->SelectKeyword() != nullptr ? raw->SelectKeyword() : raw->SelectToken, Visitor);
      WalkItem(Distinct, Visitor);
      WalkItem(Clauses().SelectOptions, Visitor);
      WalkItem(TopClause, Visitor);
      GetFields()->Iterate(Visitor);
      if (Clauses().IntoExpression != nullptr) {
        // BULK COLLECT INTO is three keyword tokens, a plain INTO is one.
        walkKeywords(raw->IntoClause(), 0, BulkCollect ? 3 : 1);
        Clauses().IntoExpression->Iterate(Visitor);
      }
      if (FromJoins != nullptr && FromJoins->GetCount() > 0) {
        walkKeywords(raw->FromClause, 0, 1);
        FromJoins->Iterate(Visitor);
      }
      if (WhereCondition != nullptr) {
        // WHERE, or WHERE CURRENT OF: the cursor's words are part of the text.
        walkKeywords(raw->WhereClause, 0, KeywordCount(raw->WhereClause));
        WhereCondition->Iterate(Visitor);
      }
      // Walked as one grammar node, so START WITH and CONNECT BY are not walked again through the
      // conditions kept in Clauses().
      WalkItem(raw->HierarchicalClause(), Visitor);
      const auto walkHaving = [&] {
        if (HavingCondition == nullptr) return;
        walkKeywords(raw->HavingClause, 0, 1);
        HavingCondition->Iterate(Visitor);
      };
      // HAVING goes first only if both clauses exist and the source has them that way round, the
      // same rule as in ComposePlainText.
      if (GroupBy != nullptr && HavingCondition != nullptr && !GroupByBeforeHaving) {
        walkHaving();
        GroupBy->Iterate(Visitor);
      } else {
        WalkItem(GroupBy, Visitor);
        walkHaving();
      }
      // Placed between the body and ORDER BY, where the inner parentheses close in the text as
      // well.
      walkKeywords(raw, opening, InnerParenCount);
      walkOrderBy();
      WalkTrailingClauses(this, Visitor);
      WalkItem(Clauses().OptionClause, Visitor);
      walkKeywords(Clauses().SubqueryRestriction, 0, KeywordCount(Clauses().SubqueryRestriction));
      walkKeywords(raw, opening + InnerParenCount, ParenCount);
      WalkItem(DelimiterToken, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// Set operations chain tens of thousands deep, each the left operand of the
// next: the walk goes down the left operands in a loop, keeping each set
// operation's frame open, and walks the rest of each, innermost first, as a
// recursion would. A failure abandons its own set operation's walk only.
void TSelectSqlStatement::IterateSetOperations(TLzVisitorAbs* Visitor) {
  const auto walkKeywords = [&](TLz_Node* Node, int32_t From, int32_t Count) {
    for (int32_t i = From; i < From + Count; ++i) WalkItem(KeywordAt(Node, i), Visitor);
  };
  // The operations whose frame is open, outermost first. For "a union b minus c" the visitor gets
  // PreVisit of the minus, PreVisit of the union, a, UNION, b, PostVisit of the union, MINUS, c
  // and PostVisit of the minus.
  std::vector<TSelectSqlStatement*> open;
  bool abandoned = false;  // the innermost open frame failed before its operand
  TSelectSqlStatement* s = this;
  while (s != nullptr && IsSetOperation(s->SetOperator) && s->RawSelect() != nullptr &&
         Visitor->Continue) {
    if (s->WithClause != nullptr) s->WithClause->Iterate(Visitor);
    // A refused frame is not put into open, so it is not left later either. The statement is still
    // a set operation, so the test after the loop does not walk it, while the enclosing ones go
    // on.
    if (!s->EnterWalk(Visitor)) break;
    // Stored before the first call that can throw. This pairs every successful EnterWalk with the
    // LeaveWalk at the end, also when PreVisit fails.
    open.push_back(s);
    try {
      Visitor->PreVisit(s);
      walkKeywords(s->RawSelect(), 0, s->ParenCount + s->InnerParenCount);
    } catch (...) {
      abandoned = true;
      break;
    }
    s = s->LeftStmt;
  }
  // Walks the innermost left operand. If s is still a set operation, the loop ended early, and
  // calling Iterate on it would start the descent anew.
  if (!abandoned && s != nullptr && !IsSetOperation(s->SetOperator)) s->Iterate(Visitor);
  for (auto o = open.rbegin(); o != open.rend(); ++o) {
    TSelectSqlStatement* q = *o;
    // The first element from the back is the innermost operation, the only one that abandoned can
    // refer to. Its remaining parts are skipped, but its frame is still closed below.
    if (!abandoned || o != open.rbegin()) {
      try {
        TLz_SelectStmt* raw = q->RawSelect();
        const int32_t opening = q->ParenCount + q->InnerParenCount;
        WalkItem(raw->SetOperatorToken, Visitor);
        WalkItem(raw->AllToken, Visitor);
        WalkItem(q->RightStmt, Visitor);
        walkKeywords(raw, opening, q->InnerParenCount);
        if (q->OrderByList != nullptr) {
          walkKeywords(raw->OrderByClause, 0, 2);
          q->OrderByList->Iterate(Visitor);
        }
        WalkTrailingClauses(q, Visitor);
        WalkItem(q->Clauses().OptionClause, Visitor);
        walkKeywords(raw, opening + q->InnerParenCount, q->ParenCount);
        Visitor->PostVisit(q);
      } catch (...) {
        // Abandon this set operation's walk only.
      }
    }
    // Outside the try block, so that the frame is closed after a failure as well and the next
    // operation finds the visitor in its own frame.
    q->LeaveWalk(Visitor);
  }
}

// ---- layout --------------------------------------------------------------------------------

void TSelectSqlStatement::AppendIndentedText(TLz_Node* Target) {
  TCustomSqlStatement::AppendIndentedText(Target);
  // Adds one blank behind the text of a query with outer parentheses, on top of what the base
  // class appends.
  if (ParenCount > 0) Target->Format().ComposedText += u' ';
}

namespace {

// The keyword tokens of a query node begin with its parentheses: the
// openings, the inner closings, the outer closings.
TSourceToken* ParenToken(TSelectSqlStatement* S, int32_t Index) {
  return KeywordAt(S->RawSelect(), Index);
}

// The output column after an opening parenthesis, 0 without one.
int32_t ColumnAfterParen(TSelectSqlStatement* S, int32_t Index) {
  // Index is -1 when the query has no parentheses, as the callers pass a count minus one; the
  // result is then column 0.
  TSourceToken* paren = Index >= 0 ? ParenToken(S, Index) : nullptr;
  if (paren == nullptr) return 0;
  // The 1 stands for the parenthesis itself: one in column 4 with 1 blank after it gives 4 + 1 + 1
  // = 6 as the column where the text goes on.
  return S->TokenColumn(paren, true) + SpacesAfter(paren) + 1;
}

// Where the clauses of the body start (after every opening parenthesis),
// and where those after the body start (after the outer ones).
int32_t IndentA(TSelectSqlStatement* S) {
  return ColumnAfterParen(S, S->ParenCount + S->InnerParenCount - 1);
}
int32_t IndentB(TSelectSqlStatement* S) {
  return S->ParenCount > 0 ? ColumnAfterParen(S, S->ParenCount - 1) : 0;
}

}  // namespace

void TSelectSqlStatement::MarkLineBreaks() {
  TLz_SelectStmt* raw = RawSelect();
  if (raw == nullptr) return;
  const bool spaceInside = FmtOpt()->SpaceInsideSetOperandParentheses != 0;
  const int32_t opening = ParenCount + InnerParenCount;
  for (int32_t i = 0; i < opening; ++i) {
    // Only the last opening parenthesis can get a blank after it; the ones before it stay tight.
    // This must be done before the columns are measured further down, because SpacesAfter is part
    // of that sum.
    if (TSourceToken* paren = ParenToken(this, i))
      paren->SetSpaceAfter(i + 1 == opening && spaceInside ? 1 : 0);
  }
  // The closing groups: inner ones first, then the outer ones.
  const auto markClosing = [&](int32_t From, int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) {
      TSourceToken* paren = ParenToken(this, From + i);
      if (paren == nullptr) continue;
      // The last parenthesis of a group keeps its blanks, since they separate it from what follows
      // the group.
      if (i + 1 < Count) paren->SetSpaceAfter(0);
      if (i == 0 && spaceInside) paren->RequestSpaceBefore(1);
    }
  };
  markClosing(opening, InnerParenCount);
  markClosing(opening + InnerParenCount, ParenCount);

  // The body starts a line after a WITH clause; the columns after its
  // parentheses are measured from there, not from the end of the clause.
  if (WithClause != nullptr && !IsSetOperation(SetOperator)) {
    if (TSourceToken* end = WithClause->EndToken()) end->SetLineBreakAfter(1);
  }
  // The columns are worked out only after the spacing inside the parentheses and the break after
  // the WITH clause are set, as both change the result. Clauses of the body are indented by a,
  // those behind the inner parentheses by b.
  const int32_t a = IndentA(this);
  const int32_t b = IndentB(this);
  TSourceToken* orderKeyword = OrderByList != nullptr ? KeywordAt(raw->OrderByClause, 0) : nullptr;
  TSourceToken* limitKeyword = LimitClause != nullptr ? LimitClause->LimitToken : nullptr;
  if (IsSetOperation(SetOperator)) {
    TSourceToken* op = raw->SetOperatorToken;
    // The operator stands on a line of its own. With ALL, the break after it moves behind the ALL
    // token, so that both words stay together.
    BreakAt(op, a);
    if (raw->AllToken != nullptr) {
      if (op != nullptr) op->SetLineBreakAfter(0);
      raw->AllToken->SetLineBreakAfter(1);
    } else if (op != nullptr) {
      op->SetLineBreakAfter(1);
    }
    BreakAt(orderKeyword, b);
    BreakAt(limitKeyword, b);
    for (TLz_Node* clause :
         {Clauses().ComputeClause, static_cast<TLz_Node*>(ForUpdate), Clauses().ForClause,
          static_cast<TLz_Node*>(Clauses().FetchFirstClause),
          static_cast<TLz_Node*>(Clauses().OptionClause)}) {
      BreakAt(FirstTokenOf(clause), b);
    }
    return;
  }
  TLzFieldList* fields = GetFields();
  // When the items start on the line of the SELECT keyword, a block comment directly before the
  // first one must not push it to the next line. The comment keeps its place and gets at least one
  // blank after it.
  if (FmtOpt()->SelectItemInNewLine() == 0 && fields->Count() > 0) {
    TSourceToken* first = fields->StartToken();
    TSourceToken* before =
        first != nullptr && first->OwnerList != nullptr
            ? first->OwnerList->GetSolidToken(first->PosInList, -1, true)
            : nullptr;
    if (before != nullptr && before->TokenType == ttBlockComment) {
      before->SetLineBreakAfter(0);
      if (SpacesAfter(before) == 0) before->SetSpaceAfter(1);
    }
  }
  if (FromJoins != nullptr && FromJoins->GetCount() > 0) BreakAt(KeywordAt(raw->FromClause, 0), a);
  if (Clauses().IntoExpression != nullptr) BreakAt(KeywordAt(raw->IntoClause(), 0), a);
  if (WhereCondition != nullptr) BreakAt(KeywordAt(raw->WhereClause, 0), a);
  if (auto* h = NodeCast<TLz_hierarchial_query_clause>(raw->HierarchicalClause())) {
    if (h->StartWithFirst) {
      BreakAt(h->StartKeyword, a);
      BreakAt(h->ConnectToken, a);
    } else {
      BreakAt(h->ConnectToken, a);
      if (h->StartWithCondition != nullptr) BreakAt(h->StartKeyword, a);
    }
  }
  if (GroupBy != nullptr) BreakAt(GroupBy->GroupToken, a);
  if (HavingCondition != nullptr) BreakAt(KeywordAt(raw->HavingClause, 0), a);
  BreakAt(orderKeyword, b);
  BreakAt(limitKeyword, b);
  for (TLz_Node* clause :
       {Clauses().ComputeClause, static_cast<TLz_Node*>(Clauses().FetchFirstClause),
        static_cast<TLz_Node*>(ForUpdate), Clauses().ForClause,
        static_cast<TLz_Node*>(Clauses().OptionClause)}) {
    BreakAt(FirstTokenOf(clause), b);
  }
  if (TSourceToken* t = FirstTokenOf(Clauses().OptimizeForClause)) t->SetLineBreakBefore(1);
  BreakAt(FirstTokenOf(Clauses().IsolationClause), b);
  BreakAt(FirstTokenOf(Clauses().SubqueryRestriction), b);
}

void TSelectSqlStatement::AlignKeywords() {
  TLz_SelectStmt* raw = RawSelect();
  if (raw == nullptr) return;
  // Tells on which side of a keyword the padding goes: after it when KeywordAlign is 0, otherwise
  // before it. Padding FROM to a width of 6 takes 2 blanks on that side.
  const bool padAfter = FmtOpt()->KeywordAlign() == 0;
  TSourceToken* orderKeyword = OrderByList != nullptr ? KeywordAt(raw->OrderByClause, 0) : nullptr;
  TSourceToken* limitKeyword = LimitClause != nullptr ? LimitClause->LimitToken : nullptr;
  if (IsSetOperation(SetOperator)) {
    constexpr int32_t width = 6;
    PadToWidth(orderKeyword, width, padAfter);
    PadToWidth(limitKeyword, width, padAfter);
    for (TLz_Node* clause :
         {Clauses().ComputeClause, static_cast<TLz_Node*>(ForUpdate), Clauses().ForClause,
          static_cast<TLz_Node*>(Clauses().FetchFirstClause),
          static_cast<TLz_Node*>(Clauses().OptionClause)}) {
      PadToWidth(FirstTokenOf(clause), width, padAfter);
    }
    return;
  }
  int32_t width = 6;
  const bool hasFrom = FromJoins != nullptr && FromJoins->GetCount() > 0;
  if (FmtOpt()->AlignJoinWithFromItem != 0 && hasFrom) {
    // The width is measured on the first join of the FROM clause only. It needs a loop of its own,
    // since the padding below must start from the final value.
    TLzJoin* first = FromJoins->GetJoin(0);
    for (int32_t i = 0; i < first->JoinItems.GetCount(); ++i)
      width = std::max(width, first->JoinItems.GetJoinItem(i)->GetJoinKeywordWidth());
    for (int32_t i = 0; i < first->JoinItems.GetCount(); ++i) {
      TLzJoinItem* item = first->JoinItems.GetJoinItem(i);
      TSourceToken* last = KeywordAt(item, KeywordCount(item) - 1);
      // With a width of 10 from "inner join", a "left join" of 9 gets 1 more blank after its last
      // word. Blanks already there are kept and added to.
      if (last != nullptr) last->SetSpaceAfter(SpacesAfter(last) + width - item->GetJoinKeywordWidth());
    }
  }
  // Each parenthesis pair takes two keyword tokens, so only a count above that means there is a
  // SELECT keyword to pad. With one pair the third token is the first that can be one.
  if (KeywordCount(raw) > 2 * (ParenCount + InnerParenCount)) {
    PadToWidth(raw->SelectKeyword(), width, padAfter);
  }
  if (hasFrom) PadToWidth(KeywordAt(raw->FromClause, 0), width, padAfter);
  if (Clauses().IntoExpression != nullptr)
    PadToWidth(KeywordAt(raw->IntoClause(), 0), width, padAfter);
  if (WhereCondition != nullptr) PadToWidth(KeywordAt(raw->WhereClause, 0), width, padAfter);
  if (GroupBy != nullptr) PadToWidth(GroupBy->GroupToken, width, padAfter);
  if (HavingCondition != nullptr) PadToWidth(KeywordAt(raw->HavingClause, 0), width, padAfter);
  PadToWidth(orderKeyword, width, padAfter);
  PadToWidth(limitKeyword, width, padAfter);
}

// Set operations chain tens of thousands deep: Layout runs the operands'
// calls on its own stack.
bool TSelectSqlStatement::CollectChildLayouts(std::vector<TLzLayoutCall>& Calls) {
  TLz_SelectStmt* raw = RawSelect();
  // False tells that nothing was collected; the children of a plain query are laid out by
  // LayoutChildren directly.
  if (raw == nullptr || !IsSetOperation(SetOperator)) return false;
  const TLzFmtOpt& opt = *FmtOpt();
  // The first opening parenthesis serves as the offset token for the WITH clause and the left
  // operand; without parentheses there is none.
  TSourceToken* first = ParenCount + InnerParenCount > 0 ? KeywordAt(raw, 0) : nullptr;
  const auto add = [&](TLz_Node* Child, bool NewLine, int32_t Indent, TSourceToken* Offset) {
    if (Child != nullptr) Calls.push_back({Child, this, NewLine, Indent, 0, Offset, 0});
  };
  add(WithClause, false, 0, first);
  add(LeftStmt, false, 0, first);
  // The right operand begins a new line, in the column where the operator was put by
  // MarkLineBreaks.
  add(RightStmt, true, IndentA(this), nullptr);
  if (OrderByList != nullptr) {
    // Either the items go to a line of their own, indented by one step, or they follow the keyword
    // and are aligned relative to it.
    if (opt.OrderByClauseInNewLine != 0) {
      add(OrderByList, true, opt.IndentSize(), nullptr);
    } else {
      add(OrderByList, false, 0, KeywordAt(raw->OrderByClause, 0));
    }
  }
  const int32_t b = IndentB(this);
  for (TLz_Node* clause : {static_cast<TLz_Node*>(LimitClause), Clauses().ComputeClause,
                           static_cast<TLz_Node*>(ForUpdate), Clauses().ForClause,
                           static_cast<TLz_Node*>(Clauses().FetchFirstClause),
                           static_cast<TLz_Node*>(Clauses().OptionClause)}) {
    add(clause, true, b, nullptr);
  }
  return true;
}

void TSelectSqlStatement::LayoutChildren() {
  TLz_SelectStmt* raw = RawSelect();
  if (raw == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const int32_t a = IndentA(this);
  const int32_t indent = opt.IndentSize();
  TSourceToken* orderKeyword = KeywordAt(raw->OrderByClause, 0);
  const auto layoutOrderBy = [&] {
    if (OrderByList == nullptr) return;
    if (opt.OrderByClauseInNewLine != 0) {
      LayoutChild(OrderByList, this, true, indent, nullptr);
    } else {
      LayoutChild(OrderByList, this, false, 0, orderKeyword);
    }
  };
  // Runs the list made by CollectChildLayouts instead of repeating it, so a set operation is laid
  // out the same way whichever of the two is used. It returns before the steps below, which are
  // for a plain query.
  if (IsSetOperation(SetOperator)) {
    std::vector<TLzLayoutCall> calls;
    CollectChildLayouts(calls);
    for (const TLzLayoutCall& c : calls) {
      c.Node->Layout(c.Parent, c.NewLine, c.Indent, c.Shift, c.OffsetToken, c.ContextFlag);
    }
    return;
  }
  LayoutChild(WithClause, this, false, 0, nullptr);
  LayoutChild(ValueClause, this, false, 0, nullptr);
  const bool itemsInNewLine = opt.SelectItemInNewLine() != 0;
  const bool modifierInNewLine = opt.SelectModifierInNewLine != 0;
  for (TLz_Node* modifier : {static_cast<TLz_Node*>(Distinct), static_cast<TLz_Node*>(TopClause)}) {
    // Both options are needed: DISTINCT and TOP move to a new line only if the select items do so
    // as well.
    if (modifierInNewLine && itemsInNewLine) {
      LayoutChild(modifier, this, true, a + indent, nullptr);
    } else {
      LayoutChild(modifier, this, false, 0, nullptr);
    }
  }
  LayoutChild(Clauses().SelectOptions, this, false, 0, nullptr);
  TLzFieldList* fields = GetFields();
  if (Distinct != nullptr && modifierInNewLine) {
    // With DISTINCT on a line of its own, the select items start in its column. That column is
    // final only after the modifiers were laid out, so this has to follow the loop above.
    LayoutChild(fields, this, true, TokenColumn(Distinct->StartToken(), true), KeywordAt(raw, 0), 2);
  } else {
    LayoutChild(fields, this, itemsInNewLine, a + indent, KeywordAt(raw, 0), 2);
  }
  if (opt.IntoClauseInNewLine != 0) {
    LayoutChild(Clauses().IntoExpression, this, true, indent, nullptr);
  } else {
    LayoutChild(Clauses().IntoExpression, this, false, 0, nullptr);
  }
  TSourceToken* fromKeyword = KeywordAt(raw->FromClause, 0);
  if (FromJoins != nullptr && FromJoins->GetCount() > 0) {
    LayoutChild(FromJoins, this, opt.FromClauseInNewLine() != 0, a + indent, fromKeyword, 3);
    if (opt.AlignJoinWithFromItem != 0 && fromKeyword != nullptr) {
      for (int32_t j = 0; j < FromJoins->GetCount(); ++j) {
        TLzJoin* join = FromJoins->GetJoin(j);
        for (int32_t i = 0; i < join->JoinItems.GetCount(); ++i) {
          TLzJoinItem* item = join->JoinItems.GetJoinItem(i);
          TSourceToken* start = item->StartToken();
          if (start == nullptr) continue;
          // Compares the blanks that the layout of the joins has just set, so it has to come after
          // that call. A join item with 8 blanks under a FROM with 2 gives a shift of 6; zero or
          // less leaves the item alone.
          const int32_t shift = SpacesBefore(start) - SpacesBefore(fromKeyword);
          if (shift > 0) IndentTokens(start, item->EndToken(), false, shift, shift, false);
        }
      }
    }
  }
  if (WhereCondition != nullptr) {
    TSourceToken* whereKeyword = KeywordAt(raw->WhereClause, 0);
    TSourceToken* next = whereKeyword != nullptr && whereKeyword->OwnerList != nullptr
                             ? whereKeyword->OwnerList->GetSolidToken(whereKeyword->PosInList, 1, true)
                             : nullptr;
    // A comment right after WHERE forces the condition onto the next line whatever the option
    // says, because behind a line comment it would be commented out.
    const bool commentAfter = next != nullptr && IsCommentToken(next);
    if (opt.WhereClauseInNewLine != 0 || commentAfter) {
      LayoutChild(WhereCondition, this, true, indent, nullptr);
    } else {
      LayoutChild(WhereCondition, this, false, 0, whereKeyword);
    }
    // Applies only while the condition is meant to share the line with WHERE; with the option for
    // a new line set, AND and OR keep the indent of the condition.
    if (opt.AndOrUnderWhere != 0 && opt.WhereClauseInNewLine == 0) OutdentAndOr(WhereCondition, 4);
  }
  if (raw->HierarchicalClause() != nullptr) {
    LayoutChild(raw->HierarchicalClause(), this, false, 0, raw->HierarchicalClause()->StartToken());
  }
  LayoutChild(GroupBy, this, false, 0, nullptr);
  if (opt.HavingClauseInNewLine != 0) {
    LayoutChild(HavingCondition, this, true, indent, nullptr);
  } else {
    LayoutChild(HavingCondition, this, false, 0, KeywordAt(raw->HavingClause, 0));
  }
  layoutOrderBy();
  if (LimitClause != nullptr) LayoutChild(LimitClause, this, false, 0, LimitClause->LimitToken);
  // No new line is asked for here: the breaks and columns of these clauses are set on their first
  // tokens by MarkLineBreaks.
  for (TLz_Node* clause :
       {Clauses().ComputeClause, static_cast<TLz_Node*>(Clauses().FetchFirstClause),
        static_cast<TLz_Node*>(ForUpdate), Clauses().ForClause,
        static_cast<TLz_Node*>(Clauses().OptionClause),
        static_cast<TLz_Node*>(Clauses().OptimizeForClause),
        static_cast<TLz_Node*>(Clauses().IsolationClause), Clauses().SubqueryRestriction}) {
    LayoutChild(clause, this, false, 0, nullptr);
  }
}

// ---- an item of a WITH clause ------------------------------------------------------------

WideString TCommonTableExpression::GetAsText() {
  // A replacement text stands for the whole item, its name, columns and AS included.
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString text;
  if (Name != nullptr) text += Name->GetAsText();
  // The parentheses belong to the column list and are written only with it, giving "t(a, b) as
  // ..." or "t as ...".
  if (ColumnList != nullptr) {
    text += dml::PlainTextOf(LeftParen);
    text += GetTokenOrNodeListPrettyText(ColumnList, false);
    text += dml::PlainTextOf(RightParen);
  }
  text += u' ';
  text += dml::PlainTextOf(AsToken);
  text += u' ';
  if (Query != nullptr) text += Query->GetAsText();
  return text;
}

WideString TCommonTableExpression::GetPrettyText() {
  WideString text;
  if (Name != nullptr) text += Name->GetPrettyText();
  if (ColumnList != nullptr) {
    if (LeftParen != nullptr) text += LeftParen->GetTextWithComments();
    text += GetTokenOrNodeListPrettyText(ColumnList, false);
    if (RightParen != nullptr) text += RightParen->GetTextWithComments();
  }
  // Here AS starts a new line, while GetAsText keeps the item's head on one line. The query is
  // then added with AppendIndented, not as a plain append.
  EnsureLineBreakInPlace(text);
  if (AsToken != nullptr) text += AsToken->GetTextWithComments();
  text += u' ';
  if (Query != nullptr) dml::AppendIndented(text, Query->GetPrettyText());
  return text;
}

void TCommonTableExpression::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkItem(Name, Visitor);
    // Same condition as in the text getters, so parentheses are visited exactly when they are
    // written.
    if (ColumnList != nullptr) {
      WalkItem(LeftParen, Visitor);
      IterateTokenOrNodeList(ColumnList, Visitor);
      WalkItem(RightParen, Visitor);
    }
    WalkItem(AsToken, Visitor);
    WalkItem(Query, Visitor);
    Visitor->PostVisit(this);
  });
}

void TCommonTableExpression::MarkLineBreaks() {
  // Without the AS token there is nothing to attach a break or blank to.
  if (AsToken == nullptr) return;
  if (FmtOpt()->CteBodyInNewLine != 0) {
    AsToken->SetLineBreakBefore(1);
  } else {
    AsToken->RequestSpaceBefore(1);
  }
  AsToken->SetSpaceAfter(1);
}

void TCommonTableExpression::LayoutChildren() {
  // The query is laid out relative to the name of the item; an item without a name passes no
  // offset token.
  LayoutChild(Query, this, false, 0, Name != nullptr ? Name->StartToken() : nullptr);
}

}  // namespace lz
