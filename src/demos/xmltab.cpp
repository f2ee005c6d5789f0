// The XML Demo tab: the script's XML as text and, read into the window's XML
// document, as a tree of its nodes; and the documentation of that XML form.
#include <utility>
#include <vector>

#include "demos/frmdemo.h"

namespace lz::demo {

namespace {
namespace xmltab {

// The maker's page about the XML form of a query.
constexpr char16_t kXmlDocumentationUrl[] = u"https://www.tovrane.example/doc/sql-query-xml.html";

}  // namespace xmltab
}  // namespace

void Tfrmdemo::Button11Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  memo2->Lines().Clear();
  parser.SqlFilename.clear();
  Memo1->Lines().AssignTo(parser.SqlText);
  parser.ProcessSubstitution = 0;
  ErrorRetryCount = 0;
  TLongRun run(this, u"Writing the script as XML...");
  // ToXML parses the script itself: that one parse gives both the errors
  // and the XML, for the text and for the tree.
  WideString xml;
  if (!RunLong(parser, u"XML", [&] { xml = parser.ToXML(); }, &run)) return;
  if (parser.GetErrorCount() > 0) {
    memo2->Lines().AddLines(SyntaxErrorLines(parser));
    return;
  }
  memo2->Lines().AddInSlices(xml, [&run](int done, int total) { return run.Step(done, total); });
  if (run.Stopped()) {
    StatusBar1->SetPanelText(0, u"Stopped: XML");
    return;
  }

  // The last tree's items, taken out of the view, are plain data, and so is
  // the document: a large script's are freed, and its DOM read, on the worker.
  std::vector<QTreeWidgetItem*> lastTree;
  while (TreeView1->topLevelItemCount() > 0) lastTree.push_back(TreeView1->takeTopLevelItem(0));
  run.OffThread([&] {
    for (QTreeWidgetItem* item : lastTree) delete item;
    XMLDocument1.Clear();
    XMLDocument1.LoadFromXml(xml);
  });
  ShowXmlTree(XMLDocument1, *TreeView1, &run);
  if (run.Stopped()) StatusBar1->SetPanelText(0, u"Stopped: XML");
}

void Tfrmdemo::ShowXmlTree(const TXmlDocument& document, TTreeView& tree, TLongRun* run) {
  if (document.DocumentNode()) AddXmlNodeToTree(tree, nullptr, *document.DocumentNode(), run);
}

void Tfrmdemo::AddXmlNodeToTree(TTreeView& tree, QTreeWidgetItem* treeNode, const TXmlNode& domNode,
                                TLongRun* run) {
  // The XML of a deeply nested expression is as deep as the expression: the
  // walk keeps its own stack instead of recursing per level.
  std::vector<std::pair<QTreeWidgetItem*, const TXmlNode*>> pending{{treeNode, &domNode}};
  int added = 0;
  while (!pending.empty()) {
    const auto [parent, node] = pending.back();
    pending.pop_back();
    // Children are added in order; their own children wait on the stack,
    // which does not change the order under any one node.
    for (const auto& child : node->ChildNodes) {
      const WideString value = child->NodeName == u"#text" ? child->Xml() : WideString();
      QTreeWidgetItem* item = tree.AddNode(parent, child->NodeName + u":" + value);
      if (!child->ChildNodes.empty()) pending.emplace_back(item, child.get());
      // A large script's tree has nodes by the hundred thousand.
      if (run != nullptr && !run->Step(++added, 0)) return;
    }
  }
}

void Tfrmdemo::btnonlinexmldemoClick() {
  // No browser or no network is the desktop's business, not the window's.
  services_.Shell->OpenUrl(xmltab::kXmlDocumentationUrl);
}

}  // namespace lz::demo
