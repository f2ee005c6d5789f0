// The Join Table tab: the FROM clause of a SELECT as join trees, once as the
// join model holds it and once with each join's items under the item whose
// table their ON condition names.
#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz::demo {

namespace {

WideString JoinTypeLabel(uint8_t type) {
  switch (type) {
    case kJoinCross:
      return u"join cross";
    case kJoinNatural:
      return u"join natural";
    case kJoinInner:
      return u"join default";
    case kJoinFullOuter:
      return u"join full outer";
    case kJoinRightOuter:
      return u"join right outer";
    case kJoinLeftOuter:
      return u"join left outer";
    case kJoinFull:
      return u"join full";
    case kJoinRight:
      return u"join right";
    case kJoinLeft:
      return u"join left";
    default:
      return {};
  }
}

// A node under parent, in whichever tree parent is.
QTreeWidgetItem* JoinTreeChild(QTreeWidgetItem* parent, const WideString& text) {
  auto* item = new QTreeWidgetItem(parent);
  item->setText(0, ToQ(text));
  return item;
}

WideString JoinItemLabel(int32_t index) { return u"item" + IntToWide(index + 1); }

// The parts of a join or item the two trees show alike; Nested adds a nested
// join under a node, plain or ordered.
template <class Nested>
void AddJoinParts(QTreeWidgetItem* node, TLzJoin* join, Nested nested) {
  JoinTreeChild(node, u"Nested Level: " + IntToWide(join->NestLevel));
  JoinTreeChild(node, u"Alias: " + join->AliasName.str());
  JoinTreeChild(node, join->AliasWithAs ? u"Alias with as: true" : u"Alias with as: false");
  if (join->Kind == 0 || join->Kind == 1) {
    if (join->Table != nullptr) JoinTreeChild(node, u"Table:" + join->Table->GetAsText());
  } else if (join->Kind == 2 && join->NestedJoin != nullptr) {
    nested(JoinTreeChild(node, u"join"), join->NestedJoin);
  }
}

template <class Nested>
void AddItemParts(QTreeWidgetItem* node, TLzJoinItem* item, Nested nested) {
  JoinTreeChild(node, u"join type:" + JoinTypeLabel(item->JoinType));
  JoinTreeChild(node, item->QualifierType == 2 ? u"join qual type: on" : u"join qual type: using");
  if (item->Kind == 1) {
    JoinTreeChild(
        node, u"join table: " + (item->Table != nullptr ? item->Table->GetAsText() : WideString()));
  } else if (item->NestedJoin != nullptr) {
    nested(JoinTreeChild(node, u"join"), item->NestedJoin);
  }
  JoinTreeChild(node, u"join qual:" + (item->Condition != nullptr ? item->Condition->GetAsText()
                                                                  : WideString()));
}

}  // namespace

void Tfrmdemo::Button5Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  parser.SqlFilename.clear();
  mm1->Lines().AssignTo(parser.SqlText);
  int32_t result = 0;
  if (!RunLong(parser, u"Join Table", [&] { result = parser.Parse(); })) return;
  if (result != 0) {
    services_.Dialogs->ShowMessage(SyntaxErrorText(parser));
    return;
  }
  TLzStatementList* statements = parser.GetSqlStatements();
  if (statements->GetCount() == 0) return;
  auto* select = dynamic_cast<TSelectSqlStatement*>(statements->GetStatement(0));
  if (select == nullptr) return;
  ShowJoinTree(tv1, select->FromJoins);
  ShowOrderedJoinTree(tv2, select->FromJoins);
}

void Tfrmdemo::ShowJoinTree(TTreeView* tree, TLzJoinList* joins) {
  tree->clear();
  QTreeWidgetItem* top = tree->AddNode(nullptr, u"Join table demo");
  for (int32_t i = 0; joins != nullptr && i < joins->GetCount(); ++i)
    AddJoinNode(top, joins->GetJoin(i));
  tree->FullExpand();
}

void Tfrmdemo::ShowOrderedJoinTree(TTreeView* tree, TLzJoinList* joins) {
  tree->clear();
  QTreeWidgetItem* top = tree->AddNode(nullptr, u"Join table demo(Order according to Qual)");
  for (int32_t i = 0; joins != nullptr && i < joins->GetCount(); ++i) {
    TLzJoin* join = joins->GetJoin(i);
    join->AssignJoinItemOrder();
    AddOrderedJoinNode(top, join);
  }
  tree->FullExpand();
}

void Tfrmdemo::AddJoinNode(QTreeWidgetItem* node, TLzJoin* join) {
  AddJoinParts(node, join, [this](QTreeWidgetItem* n, TLzJoin* j) { AddJoinNode(n, j); });
  AddJoinItemsNode(node, join->JoinItems);
}

void Tfrmdemo::AddOrderedJoinNode(QTreeWidgetItem* node, TLzJoin* join) {
  AddJoinParts(node, join, [this](QTreeWidgetItem* n, TLzJoin* j) { AddOrderedJoinNode(n, j); });
  AddOrderedJoinItems(JoinTreeChild(node, u"Sub join item"), 0, join->JoinItems);
}

void Tfrmdemo::AddJoinItemsNode(QTreeWidgetItem* node, const TLzJoinItems& items) {
  QTreeWidgetItem* list = JoinTreeChild(node, u"Join item");
  for (int32_t i = 0; i < items.GetCount(); ++i) {
    AddJoinItemNode(JoinTreeChild(list, JoinItemLabel(i)), items.GetJoinItem(i));
  }
}

void Tfrmdemo::AddOrderedJoinItems(QTreeWidgetItem* node, int32_t key, const TLzJoinItems& items) {
  // An item's order index names the one item it goes under (its position +
  // 1, 0 for the first table), so every item is listed once at most and the
  // recursion ends.
  for (int32_t i = 0; i < items.GetCount(); ++i) {
    TLzJoinItem* item = items.GetJoinItem(i);
    // An item no condition ties to another (CROSS, NATURAL, USING) joins
    // all that comes before it: it goes under the first table, not nowhere.
    if ((item->OrderIndex < 0 ? 0 : item->OrderIndex) != key) continue;
    QTreeWidgetItem* child = JoinTreeChild(node, JoinItemLabel(i));
    AddOrderedJoinItemNode(child, item);
    AddOrderedJoinItems(child, i + 1, items);
  }
}

void Tfrmdemo::AddJoinItemNode(QTreeWidgetItem* node, TLzJoinItem* item) {
  AddItemParts(node, item, [this](QTreeWidgetItem* n, TLzJoin* j) { AddJoinNode(n, j); });
}

void Tfrmdemo::AddOrderedJoinItemNode(QTreeWidgetItem* node, TLzJoinItem* item) {
  AddItemParts(node, item, [this](QTreeWidgetItem* n, TLzJoin* j) { AddOrderedJoinNode(n, j); });
}

}  // namespace lz::demo
