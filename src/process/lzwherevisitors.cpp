// Removing the conditions that use given SQL variables from the WHERE
// clauses of a statement.
#include "nodes/nodeparts.h"
#include "process/lzvisitors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// A removed part: rebuilt text leaves out a node whose text is blank.
constexpr WideStringView kBlankText = u"  ";

bool IsAndOr(const TLzCustomExpression* e) { return e->OpType == Expr_AND || e->OpType == Expr_OR; }

// Nothing but blanks and control characters.
bool IsBlankText(WideStringView Text) {
  for (const char16_t c : Text) {
    if (c > u' ') return false;
  }
  return true;
}

}  // namespace

// ---- TLzWhereClauseVisitor -------------------------------------------------------------

int32_t TLzWhereClauseVisitor::Run() {
  if (Statement == nullptr) return 0;
  FCondition = nullptr;
  Statement->Iterate(this);
  return 0;
}

void TLzWhereClauseVisitor::PreVisit(TLzVisitedAbs* Obj) {
  // A condition whose walk failed is left without its PostVisit.
  if (FCondition != nullptr && Depth <= FConditionDepth) FCondition = nullptr;
  auto* e = NodeCast<TLzCustomExpression>(Obj);
  if (e == nullptr || e->Location != 4 || FCondition != nullptr) return;
  // One rewrite per condition, from its outermost expression: the rewrite
  // walks everything inside it, nested queries' conditions included.
  TLzModifyVar2Visitor modify;
  modify.Root = e;
  modify.VarNames = VarNames;
  modify.Run();
  FCondition = e;
  FConditionDepth = Depth;
}

void TLzWhereClauseVisitor::PostVisit(TLzVisitedAbs* Obj) {
  if (Obj == FCondition) FCondition = nullptr;
}

// ---- TLzConditionCutVisitor ------------------------------------------------------------

std::vector<WideString> TLzConditionCutVisitor::SplitAtCommas(WideStringView Text) {
  std::vector<WideString> names;
  WideString piece;
  for (const char16_t c : Text) {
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

bool TLzConditionCutVisitor::NameListed(const std::vector<WideString>& Names, WideStringView Text) {
  for (const WideString& name : Names) {
    if (CompareWideText(name, Text) == 0) return true;
  }
  return false;
}

void TLzConditionCutVisitor::BeginCut() {
  ExprStack.clear();
  FBlank.clear();
}

void TLzConditionCutVisitor::EnterExpr(TLzCustomExpression* E) {
  E->SetTag(1);
  ExprStack.push_back(E);
}

bool TLzConditionCutVisitor::OnPath(TLz_Node* Node, size_t Above) const {
  if (Node == nullptr || Node->Tag() != 1) return false;
  // An operand on the path was pushed right after the expression that holds
  // it; only entries left by a failed walk can stand between them.
  if (Above + 1 < ExprStack.size() && ExprStack[Above + 1] == Node) return true;
  for (size_t i = Above + 2; i < ExprStack.size(); ++i) {
    if (ExprStack[i] == Node) return true;
  }
  return false;
}

void TLzConditionCutVisitor::Blank(TLz_Node* Node) {
  // Blanking twice changes nothing, and an expression's SetAsText is costly.
  if (Node == nullptr || TLzCustomExpression::RemovedByCaller(Node)) return;
  Node->SetAsText(kBlankText);
}

void TLzConditionCutVisitor::CutAndOr(size_t Index) {
  TLzCustomExpression* e = ExprStack[Index];
  if (OnPath(e->LeftOperand, Index)) Blank(e->LeftOperand);
  if (OnPath(e->RightOperand(), Index)) Blank(e->RightOperand());
  if (e->OperatorToken() != nullptr) e->OperatorToken()->SetTokenText(u"");
  if (Index > 0 && ExprStack[Index - 1]->OpType == Expr_Between) Blank(ExprStack[Index - 1]);
}

void TLzConditionCutVisitor::CutMatch() {
  for (size_t i = ExprStack.size(); i-- > 0;) {
    if (IsAndOr(ExprStack[i])) {
      CutAndOr(i);
      return;
    }
  }
  Blank(Root);
}

bool TLzConditionCutVisitor::TextBlank(TLz_Node* Node) const {
  TLzCustomExpression* e = AsExpression(Node);
  if (e == nullptr) return IsBlankText(Node->GetAsText());
  if (TLzCustomExpression::RemovedByCaller(e) || FBlank.count(e) != 0) return true;
  if (!TLzCustomExpression::IsLeafNode(e)) {
    // An expression's text holds the text of every operand it does not
    // leave out, so it can only be blank when all of them are: that spares
    // composing the text of every level of a long condition.
    for (TLz_Node* operand : {e->LeftOperand, e->RightOperand()}) {
      if (operand == nullptr) continue;
      TLzCustomExpression* o = AsExpression(operand);
      if (o != nullptr ? !(TLzCustomExpression::RemovedByCaller(o) || FBlank.count(o) != 0)
                       : !IsBlankText(operand->GetAsText())) {
        return false;
      }
    }
  }
  return IsBlankText(e->GetAsText());
}

void TLzConditionCutVisitor::LeaveExpr(TLzCustomExpression* E) {
  if (ExprStack.empty()) return;
  // Entries above this one were left without their PostVisit (their walk
  // failed): take them off first.
  if (ExprStack.back() != E) {
    size_t at = ExprStack.size();
    while (at > 0 && ExprStack[at - 1] != E) --at;
    if (at == 0) return;
    while (ExprStack.size() > at) {
      ExprStack.back()->SetTag(0);
      ExprStack.pop_back();
    }
  }
  if (ExprStack.size() > 1 && TextBlank(E)) {
    FBlank.insert(E);
    const size_t below = ExprStack.size() - 2;
    TLzCustomExpression* b = ExprStack[below];
    if (b->OpType == Expr_Parenthesis) {
      Blank(b);
    } else if (IsAndOr(b)) {
      CutAndOr(below);
    }
  }
  E->SetTag(0);
  ExprStack.pop_back();
}

// ---- TLzModifyVar2Visitor --------------------------------------------------------------

int32_t TLzModifyVar2Visitor::Run() {
  auto* root = NodeCast<TLzCustomExpression>(Root);
  if (root == nullptr) return 0;
  NameList = SplitAtCommas(VarNames);
  BeginCut();
  // Marked here, pushed by its own PreVisit.
  root->SetTag(1);
  root->Iterate(this);
  return 0;
}

bool TLzModifyVar2Visitor::Accepts() { return AsToken(Current) != nullptr; }

void TLzModifyVar2Visitor::PreVisit(TLzVisitedAbs* Obj) {
  if (auto* e = NodeCast<TLzCustomExpression>(Obj)) EnterExpr(e);
}

void TLzModifyVar2Visitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  if (!Accepts()) return;
  auto* token = static_cast<TSourceToken*>(Obj);
  if (token->TokenType != ttSqlVar) return;
  if (token->TokenStatus != kTokenDeleted && !NameListed(NameList, token->GetTokenText().View())) {
    return;
  }
  CutMatch();
}

void TLzModifyVar2Visitor::PostVisit(TLzVisitedAbs* Obj) {
  if (auto* e = NodeCast<TLzCustomExpression>(Obj)) LeaveExpr(e);
}

}  // namespace lz
