// The XML Demo tab driven for Oracle: the script's XML as text and as a tree
// of its document nodes, a script with errors, and the documentation button.
#include <gtest/gtest.h>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace xmltab_test {

// Drives the XML tab the way a user does, by clicking its buttons and then reading what the form
// shows. A click on Button11 runs OracleParser over Memo1, and the result lands in memo2 as text
// and in TreeView1 as nodes. Dump turns that tree into indented text, so that whole trees can be
// compared in one step. Failures and opened addresses are read from the fixture's dialogs_ and
// shell_.
class XmlTab : public TDemoTabTest<> {
 protected:
  static WideString Dump(const TTreeView& tree) { return TreeText(tree); }
};

TEST_F(XmlTab, DefaultInputAsTextAndTree) {
  TZelkorSqlParser& p = *w().OracleParser;
  // Set to 1 beforehand so that the check for 0 after the click proves the handler resets it.
  p.ProcessSubstitution = 1;
  w().Button11->click();
  ASSERT_EQ(p.GetErrorCount(), 0) << WideToUtf8(SyntaxErrorText(p));
  EXPECT_EQ(p.ProcessSubstitution, 0);
  EXPECT_EQ(w().memo2->Lines().Text(), p.ToXML() + u"\r\n");

  const TTreeView& tree = *w().TreeView1;
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "xml:");
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "sqlscript:");
  // Only text nodes carry a value after the colon.
  int texts = 0;
  for (QTreeWidgetItemIterator it(const_cast<TTreeView*>(&tree)); *it; ++it) {
    const QString label = (*it)->text(0);
    if (label.startsWith("#text:")) {
      ++texts;
      // "#text:" is itself six characters long, so a longer label means that the node really
      // carries text.
      EXPECT_GT(label.size(), 6);
      EXPECT_EQ((*it)->childCount(), 0);
    } else {
      EXPECT_TRUE(label.endsWith(':')) << label.toStdString();
      EXPECT_EQ(label.count(':'), 1) << label.toStdString();
    }
  }
  EXPECT_GT(texts, 0);
  // Dump indents by two blanks a level, so 20 blanks put this text node ten levels below the top.
  EXPECT_NE(Dump(tree).find(u"sourcetoken:\n" + WideString(20, u' ') + u"#text:employees\n"),
            WideString::npos)
      << WideToUtf8(Dump(tree));

  // A second run shows the same tree, not two.
  const WideString first = Dump(tree);
  w().Button11->click();
  EXPECT_EQ(Dump(tree), first);
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(XmlTab, TextNodesKeepTheirEscapes) {
  TXmlDocument doc;
  doc.LoadFromXml(u"<?xml version=\"1.0\" ?><a k=\"v\">x &lt; y &amp; z<b><!--note--></b><c/></a>");
  w().ShowXmlTree(doc, *w().TreeView1);
  // The attribute k and the words of the comment have no line here: the tree names elements and
  // comments, and gives only text nodes their content.
  EXPECT_EQ(Dump(*w().TreeView1),
            u"xml:\n"
            u"a:\n"
            u"  #text:x &lt; y &amp; z\n"
            u"  b:\n"
            u"    #comment:\n"
            u"  c:\n");
}

TEST_F(XmlTab, ScriptWithErrorsShowsOnlyThem) {
  w().Button11->click();
  const WideString tree = Dump(*w().TreeView1);
  w().Memo1->Lines().SetText(u"select from where;");
  w().Button11->click();
  TZelkorSqlParser& p = *w().OracleParser;
  ASSERT_GT(p.GetErrorCount(), 0);
  EXPECT_EQ(w().memo2->Lines().Text(), SyntaxErrorText(p) + u"\r\n");
  EXPECT_EQ(Dump(*w().TreeView1), tree) << "the tree of the last good run stays";
}

TEST_F(XmlTab, DocumentationOpensThroughTheShell) {
  w().btnonlinexmldemo->click();
  ASSERT_EQ(shell_.Opened.size(), 1u);
  EXPECT_EQ(shell_.Opened[0].rfind(u"https://", 0), 0u);
  EXPECT_TRUE(dialogs_.Errors.empty());
}

}  // namespace xmltab_test
}  // namespace lz::demo
