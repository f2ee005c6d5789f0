/*
 * Builds, prints, formats and analyses the tree nodes for CASE, its WHEN items, RETURNING,
 * expression lists and object or array access. A parent drives its children: Iterate hands
 * keywords, separators and child nodes to the visitor in source order, the text methods join those
 * same pieces into SQL, and Analyze passes the statement and location down. Formatting is split in
 * two, with MarkLineBreaks writing breaks and blanks onto shared source tokens and LayoutChildren
 * placing the child nodes. For CASE the order of calls matters, because its XML reads a default
 * expression that Analyze fills in. A part added to a node therefore has to be added to its walk,
 * its text and its analysis alike.
 */
#include "statementstructure/lzexprnodes.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

using namespace expr_detail;

namespace {

// For keywords that a node supplies itself. The callers below pass the node as Owner and never
// delete the token themselves.
TSourceToken* MakeOwnToken(TLzComponent* Owner, WideStringView Text) {
  auto* token = new TSourceToken(Owner);
  token->SetTokenText(Text);
  return token;
}

TLzCaseWhen* WhenItem(TLz_List* List, int32_t Index) {
  return lz_cast<TLzCaseWhen>(List->GetItem(Index));
}

}  // namespace

// ---- CASE ----------------------------------------------------------------------------------

TLzCaseExpression::TLzCaseExpression(TLzComponent* AOwner) : TLzCustomExpression(AOwner) {
  // The table entry for Expr_Case describes a left and a right operand around an operator, and
  // this class fills none of them. The mark sets it apart as a class that walks, composes and
  // analyses itself.
  OpType = Expr_Case;
  SetClassMark(kOwnFormMark, true);
}

// Nil when the CASE has no ELSE part; breakAt in MarkLineBreaks relies on being able to receive
// that nil.
TSourceToken* TLzCaseExpression::ElseToken() const {
  return DefaultClause != nullptr ? AsToken(DefaultClause->Slot(1)) : nullptr;
}

TLz_Node* TLzCaseExpression::DefaultNode() const {
  return DefaultClause != nullptr ? DefaultClause->Node1 : nullptr;
}

// Both text forms come from here, so they differ only in how ItemText renders each piece. CASE x
// WHEN 1 THEN 2 ELSE 3 END becomes four lines: CASE x, then WHEN 1 THEN 2 and ELSE 3 two blanks
// in, then END. Without a WhenList the result is empty, but an empty list still gives CASE and
// END.
WideString TLzCaseExpression::Compose(bool Pretty) {
  if (WhenList == nullptr) return {};
  WideString t = ItemText(KeywordAt(this, 0), Pretty) + u" ";
  // The 5 is the width of "CASE ", the column at which the input starts.
  if (InputExpr != nullptr) t += IndentText(ItemText(InputExpr, Pretty), 5) + u" ";
  // The items are collected in a buffer of their own so that one IndentText call covers the whole
  // block, including items that span several lines.
  WideString items;
  for (int32_t i = 0; i < WhenList->Count(); ++i) {
    if (i > 0) EnsureLineBreakInPlace(items);
    items += ItemText(WhenItem(WhenList, i), Pretty);
  }
  if (!items.empty()) t = EnsureLineBreak(t) + u"  " + IndentText(items, 2);
  // The 7 is the two leading blanks plus the five characters of "ELSE ", which is the column where
  // the default expression begins.
  if (DefaultClause != nullptr) {
    t = EnsureLineBreak(t) + u"  " + ItemText(ElseToken(), Pretty) + u" " +
        IndentText(ItemText(DefaultNode(), Pretty), 7);
  }
  return EnsureLineBreak(t) + ItemText(KeywordAt(this, 1), Pretty);
}

WideString TLzCaseExpression::GetAsText() {
  // A replacement text stands for the whole expression, so none of the parts are consulted once it
  // is set.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return Compose(false);
}

WideString TLzCaseExpression::GetPrettyText() { return Compose(true); }

WideString TLzCaseExpression::GetAsXml() {
  WideString x(u"<caseexpr>");
  if (InputExpr != nullptr) AppendOnNewLine(x, InputExpr->GetAsXml());
  EnsureLineBreakInPlace(x);
  // The block starts on a line of its own; what follows it is appended to
  // the same buffer, so a CASE of many branches is written in one pass.
  const size_t blockStart = x.size();
  // An empty list writes no list element at all, not an empty pair of tags.
  if (WhenList != nullptr && WhenList->Count() > 0) {
    x += u"<caseexpr_whenclauselist>";
    x += LineBreak;
    const size_t itemsStart = x.size();
    for (int32_t i = 0; i < WhenList->Count(); ++i) {
      // False for the first item only, since the opening tag has already been followed by a line
      // break.
      if (x.size() > itemsStart) EnsureLineBreakInPlace(x);
      x += u"<caseexpr_whenclauseitem>";
      AppendOnNewLine(x, WhenItem(WhenList, i)->GetAsXml());
      AppendOnNewLine(x, u"</caseexpr_whenclauseitem>");
    }
    x += u"</caseexpr_whenclauselist>";
  }
  if (DefaultExpr != nullptr) {
    // The size has grown only if the WHEN list was written. Without it the buffer still ends in
    // the break made before blockStart.
    if (x.size() > blockStart) EnsureLineBreakInPlace(x);
    x += u"<caseexpr_default>";
    x += DefaultExpr->GetAsXml();
    x += u"</caseexpr_default>";
  }
  x += u"</caseexpr>";
  return x;
}

void TLzCaseExpression::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(KeywordAt(this, 0), Visitor);
    Walk(InputExpr, Visitor);
    if (WhenList != nullptr) {
      for (int32_t i = 0; i < WhenList->Count(); ++i) Walk(WhenList->GetItem(i), Visitor);
    }
    // The walk takes the node from the clause and not DefaultExpr, so the ELSE part is visited
    // even before Analyze has run.
    if (DefaultClause != nullptr) {
      Walk(ElseToken(), Visitor);
      Walk(DefaultNode(), Visitor);
    }
    Walk(KeywordAt(this, 1), Visitor);
    Visitor->PostVisit(this);
  });
}

// The input, each WHEN item and the default are analysed as roots of their own, with top level
// true and no parent, and not as operands of the CASE.
void TLzCaseExpression::Analyze(TCustomSqlStatement* Statement, uint8_t ALocation,
                                bool /*ATopLevel*/, TLzCustomExpression* /*Parent*/) {
  if (InputExpr != nullptr) InputExpr->Analyze(Statement, ALocation, true, nullptr);
  if (WhenList != nullptr) {
    for (int32_t i = 0; i < WhenList->Count(); ++i) {
      WhenItem(WhenList, i)->Analyze(Statement, ALocation);
    }
  }
  // Cleared first, so that a second analysis after the clause was removed does not keep the
  // earlier default.
  DefaultExpr = nullptr;
  if (DefaultClause != nullptr) {
    DefaultExpr = lz_cast<TLzCustomExpression>(DefaultNode());
    if (DefaultExpr != nullptr) DefaultExpr->Analyze(Statement, ALocation, true, nullptr);
  }
}

// Writes to the source tokens directly. With CaseWhenIndent at 2, each WHEN and the ELSE start a
// line with two blanks before them; END gets the break but its blanks are left as they were.
void TLzCaseExpression::MarkLineBreaks() {
  const int32_t indent = FmtOpt()->CaseWhenIndent;
  auto breakAt = [&](TSourceToken* token) {
    if (token == nullptr) return;
    token->SetLineBreakBefore(1);
    token->SetSpaceBefore(indent);
  };
  if (WhenList != nullptr) {
    for (int32_t i = 0; i < WhenList->Count(); ++i) breakAt(WhenItem(WhenList, i)->StartToken());
  }
  breakAt(ElseToken());
  if (TSourceToken* end = KeywordAt(this, 1)) end->SetLineBreakBefore(1);
}

void TLzCaseExpression::LayoutChildren() {
  TLzFmtOpt* opt = FmtOpt();
  if (InputExpr != nullptr) InputExpr->Layout(this, false, 0, 0, KeywordAt(this, 0), 0);
  if (WhenList != nullptr) {
    for (int32_t i = 0; i < WhenList->Count(); ++i) {
      WhenItem(WhenList, i)->Layout(this, false, 0, 0, nullptr, 0);
    }
  }
  if (TLz_Node* fallback = DefaultNode()) {
    // A CASE nested in the ELSE part is not tied to the ELSE token but gets an offset:
    // IndentSize() 2 and CaseWhenIndent 2 give 4. TLzCaseWhen treats a nested CASE result the same
    // way, so change both together.
    if (dynamic_cast<TLzCaseExpression*>(fallback) != nullptr) {
      fallback->Layout(this, true, opt->IndentSize() + opt->CaseWhenIndent, 0, nullptr, 0);
    } else {
      fallback->Layout(this, false, 0, 0, ElseToken(), 0);
    }
  }
}

// ---- WHEN item -----------------------------------------------------------------------------

TLzCaseWhen::TLzCaseWhen(TLzComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkCaseWhen; }

// The loop has to run in the destructor body, because the list itself is released only afterwards,
// as a member.
TLzCaseWhen::~TLzCaseWhen() {
  if (!FExtraNodes) return;
  // Nodes the node factory made in bulk die with their statement.
  for (int32_t i = 0; i < FExtraNodes->Count(); ++i) {
    TLzVisitedAbs* item = FExtraNodes->GetItem(i);
    // Pooled nodes and nodes with an owner are released elsewhere; deleting them here would free
    // them twice.
    if (item != nullptr && !item->InPool() && item->Owner() == nullptr) delete item;
  }
}

// The item keeps ownership of the returned list, so callers add to it but must not delete it.
TLz_List* TLzCaseWhen::GetExtraNodes() {
  if (!FExtraNodes) FExtraNodes = std::make_unique<TLz_List>(nullptr);
  return FExtraNodes.get();
}

WideString TLzCaseWhen::Compose(bool Pretty) {
  // Both sides are required. A branch of a CASE statement has no result and so yields an empty
  // text here.
  if (ConditionExpr == nullptr || ResultExpr == nullptr) return {};
  WideString t =
      ItemText(KeywordAt(this, 0), Pretty) + u" " + IndentText(ItemText(ConditionExpr, Pretty), 5);
  // The option affects the pretty form alone; the plain text keeps THEN on the line where the
  // condition ends.
  if (Pretty && FmtOpt()->CaseThenInSameLine == 0) {
    t = EnsureLineBreak(t) + ItemText(KeywordAt(this, 1), Pretty) + u" ";
  } else {
    // The length is read before the append, and the 1 counts the blank in front of THEN. After
    // "WHEN a = 1", which is 10 long, THEN stands at offset 11.
    t += u" " + IndentText(ItemText(KeywordAt(this, 1), Pretty), LastLineLength(t) + 1) + u" ";
  }
  // Further lines of the result line up under its first character: "WHEN a = 1 THEN " is 16 long,
  // so they are indented by 16.
  t += IndentText(ItemText(ResultExpr, Pretty), LastLineLength(t));
  return t;
}

WideString TLzCaseWhen::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  return Compose(false);
}

WideString TLzCaseWhen::GetPrettyText() { return Compose(true); }

WideString TLzCaseWhen::GetAsXml() {
  // The condition element is written even when there is no condition, whereas the result element
  // is left out when there is no result.
  WideString x = u"<caseexpr_whenclauseitemcondition>" +
                 (ConditionExpr != nullptr ? ConditionExpr->GetAsXml() : WideString()) +
                 u"</caseexpr_whenclauseitemcondition>";
  if (ResultExpr != nullptr) {
    x += LineBreak;
    x += u"<caseexpr_whenclauseitemresult>" + ResultExpr->GetAsXml() +
         u"</caseexpr_whenclauseitemresult>";
  }
  return x;
}

void TLzCaseWhen::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(KeywordAt(this, 0), Visitor);
    Walk(ConditionExpr, Visitor);
    Walk(KeywordAt(this, 1), Visitor);
    Walk(ResultExpr, Visitor);
    Visitor->PostVisit(this);
  });
}

// Each side is tested by itself, so a branch that has only a condition is still analysed, unlike
// in Compose and the layout.
void TLzCaseWhen::Analyze(TCustomSqlStatement* Statement, uint8_t ALocation) {
  if (ConditionExpr != nullptr) ConditionExpr->Analyze(Statement, ALocation, true, nullptr);
  if (ResultExpr != nullptr) ResultExpr->Analyze(Statement, ALocation, true, nullptr);
}

void TLzCaseWhen::MarkLineBreaks() {
  TLzFmtOpt* opt = FmtOpt();
  if (ConditionExpr == nullptr || ResultExpr == nullptr || opt->CaseThenInSameLine != 0) return;
  if (TSourceToken* then = KeywordAt(this, 1)) {
    then->SetLineBreakBefore(1);
    // The THEN indent is added to that of WHEN: 2 and 2 put four blanks before THEN.
    then->SetSpaceBefore(opt->CaseWhenIndent + opt->CaseThenIndent);
  }
}

void TLzCaseWhen::LayoutChildren() {
  if (ConditionExpr == nullptr || ResultExpr == nullptr) return;
  TLzFmtOpt* opt = FmtOpt();
  TSourceToken* start = StartToken();
  // Condition and result are both laid out relative to the item's first token, except for a result
  // that is itself a CASE.
  ConditionExpr->Layout(this, false, 0, 0, start, 0);
  if (dynamic_cast<TLzCaseExpression*>(ResultExpr) != nullptr) {
    ResultExpr->Layout(this, true, opt->IndentSize() + opt->CaseWhenIndent, 0, nullptr, 0);
  } else {
    ResultExpr->Layout(this, false, 0, 0, start, 0);
  }
}

// ---- RETURNING -----------------------------------------------------------------------------

TLzReturningClause::TLzReturningClause(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      ReturningToken(MakeOwnToken(this, u"returning ")),
      IntoToken(MakeOwnToken(this, u"into ")),
      BulkToken(MakeOwnToken(this, u"bulk")),
      CollectToken(MakeOwnToken(this, u"collect")) {
  NodeKind = nkReturningClause;
}

// The four keyword tokens exist in every clause, and IntoForm decides which are used: 1 takes
// INTO, 2 takes BULK, COLLECT and INTO, and another value takes none while the targets are still
// visited. GetAsText and GetPrettyText repeat this choice, so a new form has to be added in all
// three.
void TLzReturningClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ReturningToken, Visitor);
    IterateNodesWithSeparators(ReturnedList, Visitor);
    if (IntoForm == 1) {
      Walk(IntoToken, Visitor);
    } else if (IntoForm == 2) {
      Walk(BulkToken, Visitor);
      Walk(CollectToken, Visitor);
      Walk(IntoToken, Visitor);
    }
    IterateNodesWithSeparators(TargetList, Visitor);
    Visitor->PostVisit(this);
  });
}

WideString TLzReturningClause::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString t = ItemText(ReturningToken, false) + u" " + GetListTextWithSeparators(ReturnedList);
  if (IntoForm == 1) {
    t += u" " + ItemText(IntoToken, false);
  } else if (IntoForm == 2) {
    t += u" " + ItemText(BulkToken, false) + u" " + ItemText(CollectToken, false) + u" " +
         ItemText(IntoToken, false);
  }
  return t + u" " + GetListTextWithSeparators(TargetList);
}

WideString TLzReturningClause::GetPrettyText() {
  WideString t = ItemText(ReturningToken, true) + u" " + GetListPrettyTextAligned(ReturnedList, 0);
  if (IntoForm == 1) {
    t += u" " + ItemText(IntoToken, true);
  } else if (IntoForm == 2) {
    t += u" " + ItemText(BulkToken, true) + u" " + ItemText(CollectToken, true) + u" " +
         ItemText(IntoToken, true);
  }
  return t + u" " + GetListPrettyTextAligned(TargetList, 0);
}

// ---- expression list -----------------------------------------------------------------------

TLzCustomExpression* TLzExpressionList::GetExpression(int32_t Index) const {
  // Items is used without a nil test, so Index must lie below Count(), which is 0 for a nil list.
  return lz_cast<TLzCustomExpression>(Items->GetItem(Index));
}

void TLzExpressionList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      // A separator belongs to the item after it: in a, b the comma hangs on b. The first item's
      // separator is therefore not visited.
      if (i > 0) {
        if (auto* node = AsNode(Items->GetItem(i))) Walk(node->SeparatorToken(), Visitor);
      }
      Walk(Items->GetItem(i), Visitor);
    }
    Visitor->PostVisit(this);
  });
}

void TLzExpressionList::MarkLineBreaks() {
  TLzFmtOpt* opt = FmtOpt();
  // Starts at the second item, as the first has no separator in front of it to break at.
  for (int32_t i = 1; i < Count(); ++i) {
    auto* node = AsNode(Items->GetItem(i));
    if (node != nullptr && node->SeparatorToken() != nullptr) {
      SetSeparatorLineBreak(node->SeparatorToken(), opt->ItemListOption(), opt->ItemListLfComma, 0);
    }
  }
}

void TLzExpressionList::LayoutChildren() {
  TLzFmtOpt* opt = FmtOpt();
  const int32_t shift = ListItemShift(opt->ItemListOption() != 0, opt->ItemListLfComma);
  for (int32_t i = 0; i < Count(); ++i) {
    if (auto* node = AsNode(Items->GetItem(i))) {
      // Only items that follow a separator are shifted; the first one keeps offset 0.
      node->Layout(this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
    }
  }
}

// ---- object and array access ---------------------------------------------------------------

TLzObjectAccess::TLzObjectAccess(TLzComponent* AOwner)
    : TLz_Node(AOwner), MethodCalls(new TLz_List(this)) {
  NodeKind = nkObjectAccess;
}

// For o.f(1).x the visitor meets o, the dot, f(1), the dot and x, each dot being held by the part
// that follows it.
void TLzObjectAccess::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ObjectExpr, Visitor);
    for (int32_t i = 0; i < MethodCalls->Count(); ++i) {
      auto* call = AsNode(MethodCalls->GetItem(i));
      // An entry that is no node is passed over together with its separator; GetAsText does the
      // same.
      if (call == nullptr) continue;
      Walk(call->SeparatorToken(), Visitor);
      Walk(call, Visitor);
    }
    if (MemberAttr != nullptr) {
      Walk(MemberAttr->SeparatorToken(), Visitor);
      Walk(MemberAttr, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

WideString TLzObjectAccess::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString t = ObjectExpr != nullptr ? ObjectExpr->GetAsText() : WideString();
  for (int32_t i = 0; i < MethodCalls->Count(); ++i) {
    auto* call = AsNode(MethodCalls->GetItem(i));
    if (call == nullptr) continue;
    t += TokenTextOf(call->SeparatorToken());
    t += call->GetAsText();
  }
  if (MemberAttr != nullptr) {
    t += TokenTextOf(MemberAttr->SeparatorToken());
    t += MemberAttr->GetAsText();
  }
  return t;
}

void TLzObjectAccess::LayoutChildren() {
  if (ObjectExpr != nullptr) ObjectExpr->Layout(this, false, 0, 0, nullptr, 0);
}

void TLzObjectAccess::Analyze(TCustomSqlStatement* Statement, TLzCustomExpression* /*Expression*/,
                              uint8_t ALocation) {
  if (ObjectExpr != nullptr) ObjectExpr->Analyze(Statement, ALocation, true, nullptr);
  for (int32_t i = 0; i < MethodCalls->Count(); ++i) {
    if (auto* call = NodeCast<TLz_FuncCall>(MethodCalls->GetItem(i))) {
      // Calls are analysed without an owning expression, unlike the lone call in
      // AnalyzeExprOperand, which receives its owner. The member comes last and is given this
      // access node.
      call->Analyze(Statement, nullptr, ALocation);
    }
  }
  if (MemberAttr != nullptr) MemberAttr->Analyze(Statement, this, ALocation);
}

void TLzArrayAccess::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(BaseNode, Visitor);
    Walk(FirstIndex, Visitor);
    Walk(SecondIndex, Visitor);
    if (Member != nullptr) {
      Walk(MemberSeparatorToken, Visitor);
      Walk(Member, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

WideString TLzArrayAccess::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  auto text = [](TLz_Node* n) { return n != nullptr ? n->GetAsText() : WideString(); };
  // The indexes are appended directly to the base, so any brackets have to come from the index
  // nodes' own text.
  WideString t = text(BaseNode) + text(FirstIndex) + text(SecondIndex);
  if (Member != nullptr) t += WideString(TokenTextOf(MemberSeparatorToken)) + text(Member);
  return t;
}

// ---- operands and lists --------------------------------------------------------------------

bool expr_detail::AnalyzeExprOperand(TLz_Node* Node, TLzCustomExpression* Owner,
                                     TCustomSqlStatement* Statement) {
  // The result tells the caller whether the operand was dealt with; on false nothing was analysed.
  // The location is read from Owner, so Owner->Location must be set before this is called.
  if (auto* call = NodeCast<TLz_FuncCall>(Node)) {
    call->Analyze(Statement, Owner, Owner->Location);
  } else if (auto* access = NodeCast<TLzObjectAccess>(Node)) {
    access->Analyze(Statement, Owner, Owner->Location);
  } else if (auto* array = NodeCast<TLzArrayAccess>(Node)) {
    // TLzArrayAccess::Analyze has an empty body, yet the operand still counts as handled and true
    // is returned.
    array->Analyze(Statement, Owner, Owner->Location);
  } else {
    return false;
  }
  return true;
}

void AnalyzeListItems(TLz_List* List, TCustomSqlStatement* Statement, TLz_Node* /*Node*/,
                      uint8_t Location) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    // Each entry must be an expression, because the cast result is used without a test. A nil list
    // is simply skipped.
    lz_cast<TLzCustomExpression>(List->GetItem(i))->Analyze(Statement, Location, true, nullptr);
  }
}

void AnalyzeExprList(TLz_List* List, TCustomSqlStatement* Statement, uint8_t Location) {
  AnalyzeListItems(List, Statement, nullptr, Location);
}

void CopyNodeListToAttrList(TLz_List* List, TLz_AttrList* AttrList) {
  if (List == nullptr || AttrList == nullptr) return;
  // The attributes are appended after whatever AttrList already holds, and the source list is left
  // unchanged.
  for (int32_t i = 0; i < List->Count(); ++i) AttrList->Add(lz_cast<TLz_Attr>(List->GetItem(i)));
}

void SetAttrDbObjType(TLz_Attr* Attr, TLzDbObjType ObjType) {
  if (Attr == nullptr) return;
  // Only the last token is marked: for s.t that is t, while s keeps its type.
  if (TSourceToken* last = Attr->GetLastToken()) last->DbObjType = ObjType;
}

}  // namespace lz
