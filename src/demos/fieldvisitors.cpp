#include "demos/fieldvisitors.h"

#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"

namespace lz::demo {

namespace {

// A removed part: the rebuilt text leaves out a node whose text is blank.
constexpr WideStringView kRemovedText = u"  ";

bool IsAndOrExpr(const TLzCustomExpression* e) {
  return e->OpType == Expr_AND || e->OpType == Expr_OR;
}

// Blanks and control characters count as nothing, as a trim drops them.
bool TextIsBlank(WideStringView text) {
  for (const char16_t c : text) {
    if (c > u' ') return false;
  }
  return true;
}

bool NameListed(const std::vector<WideString>& names, WideStringView text) {
  for (const WideString& name : names) {
    if (CompareWideText(name, text) == 0) return true;
  }
  return false;
}

// The text a token is matched by: inside a dotted name the whole name, so
// that a listed column never matches the last part of a qualified one.
WideStringView NameMatchText(TSourceToken* token, TLz_Attr* attr, const WideString& attrText) {
  return attr != nullptr ? WideStringView(attrText) : token->GetTokenText().View();
}

// A dotted name's text, taken once when the walk enters it.
WideString AttrMatchText(TLz_Attr* attr) { return TrimChar(attr->GetAsText(), u' '); }

void BlankOut(TLz_Node* node) {
  // Blanking twice changes nothing, and an expression's new text is parsed.
  if (node == nullptr || TLzCustomExpression::RemovedByCaller(node)) return;
  node->SetAsText(kRemovedText);
}

}  // namespace

std::vector<WideString> SplitNames(WideStringView NamesText) {
  std::vector<WideString> names;
  WideString piece;
  for (const char16_t c : NamesText) {
    if (c == u',') {
      names.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) names.push_back(piece);
  return names;
}

// ---- TLzRemoveTokenVisitor --------------------------------------------------------------

int32_t TLzRemoveTokenVisitor::Run() {
  auto* root = NodeCast<TLzCustomExpression>(Root);
  if (root == nullptr) return 0;
  CurrentExpr = root;
  Names = SplitNames(NamesText);
  ExprStack.clear();
  FBlank.clear();
  DoRun();
  return 0;
}

void TLzRemoveTokenVisitor::DoRun() {
  // The root is marked and pushed by its own PreVisit, as every expression.
  CurrentExpr->Iterate(this);
}

bool TLzRemoveTokenVisitor::Accepts() { return AsToken(Current) != nullptr; }

void TLzRemoveTokenVisitor::PreVisit(TLzVisitedAbs* Obj) {
  if (auto* e = NodeCast<TLzCustomExpression>(Obj)) {
    e->Tag = 1;
    ExprStack.push_back(e);
  } else if (auto* attr = NodeCast<TLz_Attr>(Obj)) {
    CurrentAttr = attr;
    FAttrText = AttrMatchText(attr);
  }
}

bool TLzRemoveTokenVisitor::OnPath(TLz_Node* Node, size_t Above) const {
  // An operand on the path was pushed right after the expression that holds
  // it, so only the next entry can be it.
  return Node != nullptr && Node->Tag == 1 && Above + 1 < ExprStack.size() &&
         ExprStack[Above + 1] == Node;
}

void TLzRemoveTokenVisitor::CutAndOr(size_t Index) {
  TLzCustomExpression* e = ExprStack[Index];
  if (OnPath(e->LeftOperand, Index)) BlankOut(e->LeftOperand);
  if (OnPath(e->RightOperand, Index)) BlankOut(e->RightOperand);
  if (e->OperatorToken != nullptr) e->OperatorToken->SetTokenText(u"");
  if (Index > 0 && ExprStack[Index - 1]->OpType == Expr_Between) BlankOut(ExprStack[Index - 1]);
}

void TLzRemoveTokenVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  if (!NameListed(Names, NameMatchText(static_cast<TSourceToken*>(Obj), CurrentAttr, FAttrText))) {
    return;
  }
  for (size_t i = ExprStack.size(); i-- > 0;) {
    if (IsAndOrExpr(ExprStack[i])) {
      CutAndOr(i);
      return;
    }
  }
  BlankOut(Root);
}

bool TLzRemoveTokenVisitor::TextBlank(TLzCustomExpression* E) const {
  if (TLzCustomExpression::RemovedByCaller(E)) return true;
  // An expression writes every operand it does not leave out, so it can only
  // be blank when each operand is: that spares composing the text of every
  // level of a long condition.
  for (TLz_Node* operand : {E->LeftOperand, E->RightOperand}) {
    if (operand == nullptr || TLzCustomExpression::RemovedByCaller(operand)) continue;
    if (AsExpression(operand) != nullptr ? FBlank.count(operand) == 0
                                         : !TextIsBlank(operand->GetAsText())) {
      return false;
    }
  }
  return TextIsBlank(E->GetAsText());
}

void TLzRemoveTokenVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (NodeCast<TLz_Attr>(Obj) != nullptr) {
    CurrentAttr = nullptr;
    return;
  }
  auto* e = NodeCast<TLzCustomExpression>(Obj);
  if (e == nullptr || ExprStack.empty()) return;
  // Entries above this one were left without their PostVisit (their walk
  // failed): take them off first.
  if (ExprStack.back() != e) {
    size_t at = ExprStack.size();
    while (at > 0 && ExprStack[at - 1] != e) --at;
    if (at == 0) return;
    while (ExprStack.size() > at) {
      ExprStack.back()->Tag = 0;
      ExprStack.pop_back();
    }
  }
  if (ExprStack.size() > 1 && TextBlank(e)) {
    FBlank.insert(e);
    const size_t below = ExprStack.size() - 2;
    TLzCustomExpression* b = ExprStack[below];
    if (b->OpType == Expr_Parenthesis) {
      BlankOut(b);
    } else if (IsAndOrExpr(b)) {
      CutAndOr(below);
    }
  }
  e->Tag = 0;
  ExprStack.pop_back();
}

// ---- TLzCheckFieldVisitor ---------------------------------------------------------------

bool TLzCheckFieldVisitor::Run() {
  auto* root = NodeCast<TLzCustomExpression>(Root);
  if (root == nullptr) return false;
  Names = SplitNames(NamesText);
  root->Iterate(this);
  return Found;
}

bool TLzCheckFieldVisitor::Accepts() { return AsToken(Current) != nullptr && Continue; }

void TLzCheckFieldVisitor::PreVisit(TLzVisitedAbs* Obj) {
  if (auto* attr = NodeCast<TLz_Attr>(Obj)) {
    CurrentAttr = attr;
    FAttrText = AttrMatchText(attr);
  }
}

void TLzCheckFieldVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (NodeCast<TLz_Attr>(Obj) != nullptr) CurrentAttr = nullptr;
}

void TLzCheckFieldVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  if (!NameListed(Names, NameMatchText(static_cast<TSourceToken*>(Obj), CurrentAttr, FAttrText))) {
    return;
  }
  Found = true;
  Continue = false;
}

}  // namespace lz::demo
