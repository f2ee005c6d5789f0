// The Expression tab: the WHERE condition of the first statement walked as a
// binary tree in the chosen order, and the (hidden) tree of its operands with
// an editor for the selected one.
//
// The tree's items and CurrentStatement point into statements of the
// component that parsed them, which frees them at its next parse, whichever
// tab starts it. The tab remembers that component's parse count when it
// builds the tree and drops both before it reads them once the count moved.
#include <QLineEdit>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "statementstructure/lzexpression.h"

namespace lz::demo {

namespace {

// The walk's callback: the node as the memo lists it, one line each.
WideString WalkedNodeText(TLz_Node* node, bool isLeaf) {
  if (isLeaf) return node->GetAsText();
  auto* e = AsPlainExpression(node);
  if (e == nullptr) return node->GetAsText();
  if (e->OpType == Expr_Parenthesis) return u"( ) ";
  if (e->OperatorToken() != nullptr) return WideString(e->OperatorToken()->GetTokenText());
  return WideString(OpTypeNames[e->OpType]);
}

void AddOperandNodes(TTreeView* view, QTreeWidgetItem* parent, TLzCustomExpression* expression) {
  expression->BuildOperandList();
  TLz_List* operands = expression->GetOperandList();
  for (int32_t i = 0; i < operands->Count(); ++i) {
    auto* operand = dynamic_cast<TLz_Node*>(operands->GetItem(i));
    if (operand == nullptr) continue;
    QTreeWidgetItem* item = view->AddNode(parent, Tfrmdemo::ExpressionNodeLabel(operand), operand);
    if (operand->NodeKind == nkExpression) {
      if (auto* e = AsExpression(operand)) AddOperandNodes(view, item, e);
    } else if (auto* list = dynamic_cast<TLz_List*>(operand)) {
      for (int32_t k = 0; k < list->Count(); ++k) {
        auto* element = dynamic_cast<TLz_Node*>(list->GetItem(k));
        if (element == nullptr) continue;
        QTreeWidgetItem* child = view->AddNode(item, Tfrmdemo::ExpressionNodeLabel(element), element);
        if (auto* e = AsExpression(element)) AddOperandNodes(view, child, e);
      }
    }
  }
}

void ShowExpressionTree(TLzCustomExpression* expression, TTreeView* view) {
  QTreeWidgetItem* root = view->AddNode(nullptr, Tfrmdemo::ExpressionNodeLabel(expression),
                                          static_cast<TLz_Node*>(expression));
  AddOperandNodes(view, root, expression);
  view->FullExpand();
}

}  // namespace

WideString Tfrmdemo::ExpressionNodeLabel(TLz_Node* node) {
  WideString text = node->GetAsText();
  if (text.size() > 20) text = text.substr(0, 20) + u"...";
  return text;
}

bool Tfrmdemo::ExpressionTreeIsCurrent() {
  if (exprTreeParser_ != nullptr && exprTreeParser_->GetParseCount() == exprTreeParseCount_) return true;
  // The statements the tree was built from are gone (or there is no tree).
  TreeView2->clear();
  if (exprTreeStatement_ != nullptr && CurrentStatement == exprTreeStatement_) CurrentStatement = nullptr;
  exprTreeParser_ = nullptr;
  exprTreeStatement_ = nullptr;
  return false;
}

TZelkorSqlParser& Tfrmdemo::ParseExpressionInput(int32_t& result) {
  TZelkorSqlParser& parser = GetSelectedParser();
  parser.SqlFilename.clear();
  parser.SqlText.Clear();
  Memo9->Lines().AssignTo(parser.SqlText);
  result = -1;
  if (!RunLong(parser, u"Expression", [&] { result = parser.Parse(); })) return parser;
  if (parser.GetErrorCount() > 0) {
    Memo11->Lines().Clear();
    Memo11->Lines().AddLines(SyntaxErrorLines(parser));
  }
  return parser;
}

void Tfrmdemo::btnexprvisitClick() {
  Memo11->Lines().Clear();
  int32_t result = 0;
  TZelkorSqlParser& parser = ParseExpressionInput(result);
  // The parse freed whatever the tree showed, if it came from this component.
  ExpressionTreeIsCurrent();
  TLzStatementList* statements = parser.GetSqlStatements();
  if (result != 0 || statements->GetCount() == 0) return;
  CurrentStatement = statements->GetStatement(0);
  auto* condition = AsExpression(CurrentStatement->WhereCondition);
  if (condition == nullptr) return;
  std::vector<WideString> lines;
  const TLzExprWalkCallback show = [&lines](TLz_Node* node, bool isLeaf) {
    lines.push_back(WalkedNodeText(node, isLeaf));
    return true;
  };
  switch (rgexprvisit->ItemIndex()) {
    case 0: condition->PreOrderTraverse(show); break;
    case 1: condition->InOrderTraverse(show); break;
    case 2: condition->PostOrderTraverse(show); break;
    default: break;
  }
  Memo11->Lines().AddLines(lines);
}

void Tfrmdemo::btnflattenexprClick() {
  int32_t result = 0;
  TZelkorSqlParser& parser = ParseExpressionInput(result);
  ExpressionTreeIsCurrent();
  TLzStatementList* statements = parser.GetSqlStatements();
  if (result < 0 || statements->GetCount() == 0) return;
  CurrentStatement = statements->GetStatement(0);
  auto* condition = AsExpression(CurrentStatement->WhereCondition);
  if (condition == nullptr) return;
  TreeView2->clear();
  ShowExpressionTree(condition, TreeView2);
  exprTreeParser_ = &parser;
  exprTreeParseCount_ = parser.GetParseCount();
  exprTreeStatement_ = CurrentStatement;
}

void Tfrmdemo::TreeView2Click() {
  if (!ExpressionTreeIsCurrent()) return;
  QTreeWidgetItem* selected = TreeView2->Selected();
  auto* node = selected != nullptr ? static_cast<TLz_Node*>(TTreeView::Data(selected)) : nullptr;
  if (node == nullptr) return;
  Memo10->Lines().Clear();
  Memo10->Lines().Add(node->GetAsText() + u"(" + WideString(OpTypeNames[node->OperandOperator]) + u")");
}

void Tfrmdemo::btnsetnewvalueClick() {
  if (!ExpressionTreeIsCurrent()) return;
  QTreeWidgetItem* selected = TreeView2->Selected();
  auto* node = selected != nullptr ? static_cast<TLz_Node*>(TTreeView::Data(selected)) : nullptr;
  if (node == nullptr) return;
  node->SetAsText(FromQ(ednewexprvalue->text()));
  auto* root = AsExpression(static_cast<TLz_Node*>(TTreeView::Data(TreeView2->topLevelItem(0))));
  if (root == nullptr) return;
  Memo10->Lines().Clear();
  const WideString text = root->GetAsText();
  Memo10->Lines().Add(text);
  const bool ok = root->ParseNewText(text);
  TreeView2->clear();
  if (ok) {
    ShowExpressionTree(root, TreeView2);
  } else {
    Memo10->Lines().Clear();
    Memo10->Lines().Add(u"Illegal: " + root->GetAsText());
  }
  // Only the statement the tree belongs to is known to be alive here.
  if (CurrentStatement != nullptr && CurrentStatement == exprTreeStatement_) {
    Memo9->Lines().Clear();
    Memo9->Lines().Add(CurrentStatement->GetAsText());
  }
}

}  // namespace lz::demo
