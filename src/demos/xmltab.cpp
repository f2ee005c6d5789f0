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
  const int32_t result = parser.Parse();
  if (parser.GetErrorCount() > 0) {
    memo2->Lines().Clear();
    memo2->Lines().Add(SyntaxErrorText(parser));
  }
  if (result != 0) return;
  memo2->Lines().Add(parser.ToXML());

  TreeView1->clear();
  XMLDocument1.Clear();
  XMLDocument1.LoadFromXml(parser.ToXML());
  ShowXmlTree(XMLDocument1, *TreeView1);
}

void Tfrmdemo::ShowXmlTree(const TXmlDocument& document, TTreeView& tree) {
  if (document.DocumentNode()) AddXmlNodeToTree(tree, nullptr, *document.DocumentNode());
}

void Tfrmdemo::AddXmlNodeToTree(TTreeView& tree, QTreeWidgetItem* treeNode,
                                const TXmlNode& domNode) {
  // The XML of a deeply nested expression is as deep as the expression: the
  // walk keeps its own stack instead of recursing per level.
  std::vector<std::pair<QTreeWidgetItem*, const TXmlNode*>> pending{{treeNode, &domNode}};
  while (!pending.empty()) {
    const auto [parent, node] = pending.back();
    pending.pop_back();
    // Children are added in order; their own children wait on the stack,
    // which does not change the order under any one node.
    for (const auto& child : node->ChildNodes) {
      const WideString value = child->NodeName == u"#text" ? child->Xml() : WideString();
      QTreeWidgetItem* item = tree.AddNode(parent, child->NodeName + u":" + value);
      if (!child->ChildNodes.empty()) pending.emplace_back(item, child.get());
    }
  }
}

void Tfrmdemo::btnonlinexmldemoClick() {
  // No browser or no network is the desktop's business, not the window's.
  services_.Shell->OpenUrl(xmltab::kXmlDocumentationUrl);
}

}  // namespace lz::demo
