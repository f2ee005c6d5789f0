// The db object explorer tab: the servers, databases, schemas and objects of
// the script as a tree, each with the tokens where it occurs; a click on such
// a token selects it in the input editor.
#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "process/lzexplorer.h"

namespace lz::demo {

namespace {
namespace dbexplorertab {

// A token node also holds the component and its parse count when the tree
// was built: the click checks that the script was not read again since,
// before it touches the token.
constexpr int kTokenParseCountRole = Qt::UserRole + 1;
constexpr int kTokenParserRole = Qt::UserRole + 2;

// Builds the explorer tree into one tree view, for the component whose
// tokens it shows.
class TExplorerTreeBuilder {
 public:
  TExplorerTreeBuilder(TTreeView& tree, TZelkorSqlParser& parser) : tree_(tree), parser_(parser) {}

  void AddServerNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list) {
    ForEach(list, [&](TLzDBObject* server) {
      QTreeWidgetItem* node = AddObjectNode(parent, server);
      AddDatabaseNodes(Group(node, u"Database", CountOf(server->Children.get(), dotDatabase)),
                       server->Children.get());
    });
  }

  void AddDatabaseNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list) {
    ForEach(list, [&](TLzDBObject* database) {
      QTreeWidgetItem* node = AddObjectNode(parent, database);
      AddSchemaNodes(Group(node, u"Schema", CountOf(database->Children.get(), dotSchema)),
                     database->Children.get());
    });
  }

  void AddSchemaNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list) {
    static constexpr std::pair<const char16_t*, TLzDbObjType> kGroups[] = {
        {u"Tables", dotTable},    {u"functions", dotFunction}, {u"views", dotView},
        {u"indexes", dotIndex},   {u"triggers", dotTrigger},   {u"sequences", dotSequence},
        {u"packages", dotPackage}};
    ForEach(list, [&](TLzDBObject* schema) {
      QTreeWidgetItem* node = AddObjectNode(parent, schema);
      const TLzDBObjectList* objects = schema->Children.get();
      for (const auto& [caption, kind] : kGroups) {
        const int32_t n = CountOf(objects, kind);
        if (n == 0) continue;
        QTreeWidgetItem* group = Group(node, caption, n);
        if (kind == dotTable) {
          AddTableNodes(group, objects);
        } else {
          AddObjectNodes(group, objects, kind);
        }
      }
    });
  }

  void AddTableNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list) {
    ForEach(list, [&](TLzDBObject* table) {
      if (table->ObjectKind != dotTable) return;
      QTreeWidgetItem* node = AddObjectNode(parent, table);
      // Shown for a table without fields too.
      AddFieldNodes(Group(node, u"Fields", CountOf(table->Children.get(), dotField)),
                    table->Children.get());
    });
  }

  void AddFieldNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list) {
    ForEach(list, [&](TLzDBObject* field) {
      if (field->ObjectKind == dotField) AddObjectNode(parent, field);
    });
  }

  void AddObjectNodes(QTreeWidgetItem* parent, const TLzDBObjectList* list, TLzDbObjType kind) {
    ForEach(list, [&](TLzDBObject* object) {
      if (object->ObjectKind != kind) return;
      AddObjectNodes(AddObjectNode(parent, object), object->Children.get(), kind);
    });
  }

  // One node per occurrence: its text with line and column.
  void AddTokenNodes(QTreeWidgetItem* parent, const TSourceTokenList* tokens) {
    if (!tokens) return;
    for (int32_t i = 0; i < tokens->Count(); ++i) {
      TSourceToken* t = tokens->GetToken(i);
      QTreeWidgetItem* item = tree_.AddNode(
          parent,
          t->GetTokenText() + u"(" + IntToWide(t->LineNo) + u"," + IntToWide(t->ColumnNo) + u")",
          t);
      item->setData(0, kTokenParseCountRole, QVariant::fromValue(parser_.GetParseCount()));
      item->setData(0, kTokenParserRole, QVariant::fromValue(static_cast<void*>(&parser_)));
    }
  }

  QTreeWidgetItem* Group(QTreeWidgetItem* parent, WideStringView caption, int32_t count) {
    return tree_.AddNode(parent, WideString(caption) + u"(" + IntToWide(count) + u")");
  }

 private:
  template <class F>
  static void ForEach(const TLzDBObjectList* list, F&& f) {
    if (!list) return;
    for (int32_t i = 0; i < list->GetCount(); ++i) f(list->GetObject(i));
  }

  static int32_t CountOf(const TLzDBObjectList* list, TLzDbObjType kind) {
    int32_t n = 0;
    ForEach(list, [&](const TLzDBObject* o) { n += o->ObjectKind == kind ? 1 : 0; });
    return n;
  }

  // The object's name, and first under it the tokens where it occurs.
  QTreeWidgetItem* AddObjectNode(QTreeWidgetItem* parent, const TLzDBObject* object) {
    QTreeWidgetItem* node = tree_.AddNode(parent, object->GetObjectName());
    const TSourceTokenList* tokens = object->Tokens.get();
    AddTokenNodes(Group(node, u"Tokens in script", tokens ? tokens->Count() : 0), tokens);
    return node;
  }

  TTreeView& tree_;
  TZelkorSqlParser& parser_;
};

// The explorer's servers under one top node.
void ShowExplorerTree(TZelkorSqlParser& parser, const TLzDBObjectList* servers, TTreeView& tree) {
  TExplorerTreeBuilder builder(tree, parser);
  builder.AddServerNodes(builder.Group(nullptr, u"Servers", servers ? servers->GetCount() : 0),
                         servers);
}

}  // namespace dbexplorertab
}  // namespace

void Tfrmdemo::tsdbexplorerShow() { treeviewdbexplorer->clear(); }

void Tfrmdemo::btndbexplorerClick() {
  mmdbexplorer->Lines().Clear();
  treeviewdbexplorer->clear();
  TZelkorSqlParser& parser = GetSelectedParser();
  parser.SqlFilename.clear();
  redbexplorer->Lines().AssignTo(parser.SqlText);
  int32_t result = 0;
  TLzScriptExplorer explorer(nullptr);
  explorer.MakeXml = false;  // the tree is all this tab shows
  if (!RunLong(parser, u"explorer", [&] {
        result = parser.Parse();
        if (result != 0) return;
        explorer.SqlStatements = parser.GetSqlStatements();
        explorer.Explore();
      })) {
    return;
  }
  if (parser.GetErrorCount() > 0) mmdbexplorer->Lines().Add(SyntaxErrorText(parser));
  if (result != 0) return;
  dbexplorertab::ShowExplorerTree(parser, explorer.ServerTree.get(), *treeviewdbexplorer);
  treeviewdbexplorer->FullExpand();
}

void Tfrmdemo::treeviewdbexplorerClick() {
  const QTreeWidgetItem* item = treeviewdbexplorer->Selected();
  auto* token = static_cast<TSourceToken*>(TTreeView::Data(item));
  if (!token) return;
  auto* parser =
      static_cast<TZelkorSqlParser*>(item->data(0, dbexplorertab::kTokenParserRole).value<void*>());
  // A script read since the tree was built freed its tokens: the node is
  // stale and the click changes nothing.
  if (!parser ||
      parser->GetParseCount() !=
          item->data(0, dbexplorertab::kTokenParseCountRole).value<uint64_t>()) {
    return;
  }

  const WideString text = token->GetTokenText();
  QTextBlock line = redbexplorer->document()->findBlockByNumber(token->LineNo - 1);
  if (!line.isValid()) return;
  // A little before the token, never before its line: the search finds this
  // occurrence and not an earlier one of the same text.
  const int column = std::max(0, token->ColumnNo - static_cast<int>(text.size()) - 1);
  if (redbexplorer->FindText(text, line.position() + column, true) >= 0) {
    redbexplorer->setFocus();
  }
}

}  // namespace lz::demo
