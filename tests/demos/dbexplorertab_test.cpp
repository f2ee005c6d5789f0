// The db object explorer tab driven for Oracle: the tree of servers,
// databases, schemas, objects and their tokens, and a click on a token node.
#include <gtest/gtest.h>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace dbexplorertab_test {

// Drives the explorer page of the demo window by pressing its button and reading the tree it
// fills. Each test starts from the script in redbexplorer, either the default one or its own, and
// then compares the tree as text, looks up single nodes by label, or clicks a node and checks the
// editor's selection. The tree has to be built before a node can be found, and a node pointer is
// good only until the tree is next cleared or rebuilt.
class DbExplorerTab : public TDemoTabTest<> {
 protected:
  TTreeView& tree() { return *w().treeviewdbexplorer; }

  WideString Dump() { return TreeText(tree()); }
  // Searches at every depth for the whole label. Token labels carry their line and column, so they
  // tell repeated names apart; for a label that occurs more than once, such as "Tokens in
  // script(0)", the first match is returned, and nullptr if there is none.
  QTreeWidgetItem* Find(const char* label) {
    const auto found =
        tree().findItems(QString::fromUtf8(label), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }
  // The handler takes no argument, so the item must be made current before it is called.
  void Click(QTreeWidgetItem* item) {
    tree().setCurrentItem(item);
    w().treeviewdbexplorerClick();
  }
  QString Selection() { return w().redbexplorer->textCursor().selectedText(); }
};

// A number after a group is its child count, while a pair after a token is its line and column,
// both from 1. The script qualifies no name, so employees hangs under the three default levels.
// Fields come in order of first occurrence: last_name at 1,8 up to employee_id at 4,7.
TEST_F(DbExplorerTab, DefaultInputTree) {
  w().btndbexplorer->click();
  EXPECT_EQ(WideToUtf8(Dump()),
            "Servers(1)\n"
            "  defaultServer\n"
            "    Tokens in script(0)\n"
            "    Database(1)\n"
            "      defaultDatabase\n"
            "        Tokens in script(0)\n"
            "        Schema(1)\n"
            "          defaultSchema\n"
            "            Tokens in script(0)\n"
            "            Tables(1)\n"
            "              employees\n"
            "                Tokens in script(3)\n"
            "                  employees(1,37)\n"
            "                  employees(3,6)\n"
            "                  employees(7,6)\n"
            "                Fields(4)\n"
            "                  last_name\n"
            "                    Tokens in script(1)\n"
            "                      last_name(1,8)\n"
            "                  job_id\n"
            "                    Tokens in script(3)\n"
            "                      job_id(1,18)\n"
            "                      job_id(2,7)\n"
            "                      job_id(2,22)\n"
            "                  salary\n"
            "                    Tokens in script(3)\n"
            "                      salary(1,25)\n"
            "                      salary(5,5)\n"
            "                      salary(6,9)\n"
            "                  employee_id\n"
            "                    Tokens in script(2)\n"
            "                      employee_id(4,7)\n"
            "                      employee_id(8,7)\n");
  EXPECT_TRUE(Find("Servers(1)")->isExpanded());
  EXPECT_TRUE(Find("employee_id")->isExpanded());
  EXPECT_EQ(w().mmdbexplorer->Lines().Text(), u"");
}

TEST_F(DbExplorerTab, GroupsOnlyForKindsPresentButFieldsAlways) {
  w().redbexplorer->Lines().SetText(
      u"create view v1 as select a from t1;\n"
      u"create sequence s1;\n"
      u"select s1.nextval from srv1.db1.sch1.t2;");
  w().btndbexplorer->click();
  const WideString dump = Dump();
  // The blanks and line breaks in these strings pin the nesting depth as well as the label.
  // Servers(2) counts defaultServer, which holds t1, and srv1 from the qualified name.
  for (const char16_t* present :
       {u"Servers(2)", u"      t1\n", u"views(1)", u"sequences(1)", u"  srv1\n",
        u"Tables(1)\n              t2\n                Tokens in script(1)\n"
        u"                  t2(3,38)\n                Fields(0)\n"}) {
    EXPECT_NE(dump.find(present), WideString::npos) << WideToUtf8(present) << "\n"
                                                    << WideToUtf8(dump);
  }
  // The open parenthesis limits the match to group labels.
  for (const char16_t* absent : {u"functions(", u"indexes(", u"triggers(", u"packages("}) {
    EXPECT_EQ(dump.find(absent), WideString::npos) << WideToUtf8(absent);
  }
}

TEST_F(DbExplorerTab, ScriptWithErrorsBuildsNoTree) {
  // Fills the tree from the default script first, so that the zero count below proves the failed
  // run emptied it.
  w().btndbexplorer->click();
  w().redbexplorer->Lines().SetText(u"select from where;");
  w().btndbexplorer->click();
  TZelkorSqlParser& p = *w().OracleParser;
  ASSERT_GT(p.GetErrorCount(), 0);
  EXPECT_EQ(w().mmdbexplorer->Lines().Text(), SyntaxErrorText(p) + u"\r\n");
  EXPECT_EQ(tree().topLevelItemCount(), 0);
}

TEST_F(DbExplorerTab, ClickSelectsThatOccurrence) {
  w().btndbexplorer->click();
  QTextDocument* doc = w().redbexplorer->document();
  const struct {
    const char* node;
    int line, column, length;
  } cases[] = {
      {"employees(1,37)", 1, 37, 9},
      // Its column is smaller than its length: the search starts at the top.
      {"last_name(1,8)", 1, 8, 9},
      // The second of two on one line.
      {"job_id(2,22)", 2, 22, 6},
      {"job_id(2,7)", 2, 7, 6},
      {"employees(7,6)", 7, 6, 9},
  };
  for (const auto& c : cases) {
    QTreeWidgetItem* item = Find(c.node);
    ASSERT_NE(item, nullptr) << c.node;
    Click(item);
    // Blocks and positions count from 0, lines and columns from 1: employees(1,37) starts at 0 +
    // 37 - 1 = 36.
    EXPECT_EQ(w().redbexplorer->SelStart(),
              doc->findBlockByNumber(c.line - 1).position() + c.column - 1)
        << c.node;
    EXPECT_EQ(w().redbexplorer->SelLength(), c.length) << c.node;
  }
  // A group node carries no token: the selection stays.
  Click(Find("Fields(4)"));
  // This is the word selected by the last case of the loop, so that case must stay last or this
  // text change with it.
  EXPECT_EQ(Selection(), "employees");

  // Counted from the start of its line, the search passes the "a" of the
  // "and" that ends the line before.
  w().redbexplorer->Lines().SetText(u"select a\nfrom t1\nwhere 1 = 1 and\na = 1;");
  w().btndbexplorer->click();
  ASSERT_NE(Find("a(4,1)"), nullptr) << WideToUtf8(Dump());
  Click(Find("a(4,1)"));
  EXPECT_EQ(w().redbexplorer->SelStart(), doc->findBlockByNumber(3).position());
  EXPECT_EQ(Selection(), "a");
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(DbExplorerTab, NodesOfAScriptReadAgainChangeNothing) {
  w().btndbexplorer->click();
  QTreeWidgetItem* stale = Find("employee_id(8,7)");
  ASSERT_NE(stale, nullptr);
  // Another tab runs the same component on a shorter script.
  TZelkorSqlParser& p = *w().OracleParser;
  // Parsing directly, without the tab's button, leaves the old nodes in the tree, so the pointer
  // taken above can still be clicked.
  p.SqlText.SetText(u"select 1 from dual;");
  p.Parse();
  // Drops any selection, so a length of 0 after the click means that the click selected nothing.
  w().redbexplorer->moveCursor(QTextCursor::Start);
  Click(stale);
  EXPECT_EQ(w().redbexplorer->SelLength(), 0);
}

TEST_F(DbExplorerTab, ShowingTheTabClearsTheTree) {
  w().btndbexplorer->click();
  ASSERT_GT(tree().topLevelItemCount(), 0);
  w().PageControl1->setCurrentWidget(w().tsdbexplorer);
  EXPECT_EQ(tree().topLevelItemCount(), 0);
  EXPECT_EQ(w().StatusBar1->PanelText(0), u"");
}

}  // namespace dbexplorertab_test
}  // namespace lz::demo
