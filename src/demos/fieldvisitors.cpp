#include "demos/fieldvisitors.h"

#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"

namespace lz::demo {

namespace {

// The text a token is matched by: inside a dotted name the whole name, so
// that a listed column never matches the last part of a qualified one.
WideStringView NameMatchText(TSourceToken* token, TLz_Attr* attr, const WideString& attrText) {
  return attr != nullptr ? WideStringView(attrText) : token->GetTokenText().View();
}

// A dotted name's text, taken once when the walk enters it.
WideString AttrMatchText(TLz_Attr* attr) { return TrimChar(attr->GetAsText(), u' '); }

}  // namespace

std::vector<WideString> SplitNames(WideStringView NamesText) {
  return TLzConditionCutVisitor::SplitAtCommas(NamesText);
}

// ---- TLzRemoveTokenVisitor --------------------------------------------------------------

int32_t TLzRemoveTokenVisitor::Run() {
  auto* root = NodeCast<TLzCustomExpression>(Root);
  if (root == nullptr) return 0;
  CurrentExpr = root;
  Names = SplitNames(NamesText);
  BeginCut();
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
    EnterExpr(e);
  } else if (auto* attr = NodeCast<TLz_Attr>(Obj)) {
    CurrentAttr = attr;
    FAttrText = AttrMatchText(attr);
  }
}

void TLzRemoveTokenVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  if (!NameListed(Names, NameMatchText(static_cast<TSourceToken*>(Obj), CurrentAttr, FAttrText))) {
    return;
  }
  CutMatch();
}

void TLzRemoveTokenVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (NodeCast<TLz_Attr>(Obj) != nullptr) {
    CurrentAttr = nullptr;
    return;
  }
  if (auto* e = NodeCast<TLzCustomExpression>(Obj)) LeaveExpr(e);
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
  if (!TLzConditionCutVisitor::NameListed(
          Names, NameMatchText(static_cast<TSourceToken*>(Obj), CurrentAttr, FAttrText))) {
    return;
  }
  Found = true;
  Continue = false;
}

}  // namespace lz::demo
