// The Expression tab driven for Oracle: the three walks of a WHERE condition,
// the operand tree and its editor, and the tree after another tab parsed.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "statementstructure/lzexpression.h"
#include "tabfixture.h"

namespace lz::demo {
namespace expressiontab_test {

class ExpressionTab : public TDemoTabTest<> {
 protected:
  static std::vector<std::string> LinesOf(TLines& lines) {
    std::vector<std::string> v;
    for (int i = 0; i < lines.Count(); ++i) v.push_back(WideToUtf8(lines.Line(i)));
    return v;
  }
  void SetQuery(const char* sql) { w().Memo9->Lines().SetText(Utf8ToWide(sql)); }
  // The tree's items, depth first, as "label" with two blanks per level.
  std::vector<std::string> TreeLines() {
    std::vector<std::string> v;
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
      v.push_back(std::string(static_cast<size_t>(depth * 2), ' ') + item->text(0).toStdString());
      for (int i = 0; i < item->childCount(); ++i) add(item->child(i), depth + 1);
    };
    for (int i = 0; i < w().TreeView2->topLevelItemCount(); ++i) add(w().TreeView2->topLevelItem(i), 0);
    return v;
  }
};

TEST_F(ExpressionTab, TheWalkListsEveryNodeInTheChosenOrder) {
  SetQuery("select f1 from t1 where a + b = c");
  const struct {
    int mode;
    std::vector<std::string> nodes;
  } cases[] = {
      {0, {"=", "+", "a", "b", "c"}},
      {1, {"a", "+", "b", "=", "c"}},
      {2, {"a", "b", "+", "c", "="}},
  };
  for (const auto& c : cases) {
    w().rgexprvisit->SetItemIndex(c.mode);
    w().btnexprvisitClick();
    EXPECT_EQ(LinesOf(w().Memo11->Lines()), c.nodes) << "mode " << c.mode;
  }
  EXPECT_EQ(w().CurrentStatement, w().OracleParser->GetSqlStatements()->GetStatement(0));
}

TEST_F(ExpressionTab, ParenthesesAndTheSampleCondition) {
  SetQuery("select f1 from t1 where (a = 1) and f2 > 2");
  w().rgexprvisit->SetItemIndex(0);
  w().btnexprvisitClick();
  EXPECT_EQ(LinesOf(w().Memo11->Lines()),
            (std::vector<std::string>{"and", "( ) ", "=", "a", "1", ">", "f2", "2"}));

  // The tab's own sample, walked in its start mode.
  w().Memo9->Lines().SetText(u"select f1 from t1\r\nwhere f1>1 and f2>20 or f3+f4 = 30\r\n");
  w().rgexprvisit->SetItemIndex(2);
  w().btnexprvisitClick();
  EXPECT_EQ(LinesOf(w().Memo11->Lines()),
            (std::vector<std::string>{"f1", "1", ">", "f2", "20", ">", "and", "f3", "f4", "+", "30", "=",
                                      "or"}));
}

TEST_F(ExpressionTab, NothingIsWalkedWithoutAWhereClauseOrAfterErrors) {
  SetQuery("select f1 from t1");
  w().btnexprvisitClick();
  EXPECT_EQ(w().Memo11->Lines().Count(), 0);

  SetQuery("select f1 from where a = 1");
  w().sqloutput->Lines().SetText(u"the Pretty print tab's");
  w().btnexprvisitClick();
  // The errors show where the walk would have: not on another tab.
  EXPECT_EQ(w().Memo11->Lines().Text(), SyntaxErrorText(*w().OracleParser) + u"\r\n");
  EXPECT_EQ(w().sqloutput->Lines().Text(), u"the Pretty print tab's\r\n");
}

TEST_F(ExpressionTab, LabelsAreCutAfterTwentyCharacters) {
  const struct {
    const char16_t* text;
    const char16_t* label;
  } cases[] = {
      {u"abcdefghij = klmnopq", u"abcdefghij = klmnopq"},
      {u"abcdefghij = klmnopqr", u"abcdefghij = klmnopq..."},
      {u"a", u"a"},
  };
  for (const auto& c : cases) {
    TLzCustomExpression e;
    e.ReparseOnSetText = false;
    e.SetAsText(c.text);
    EXPECT_EQ(WideToUtf8(Tfrmdemo::ExpressionNodeLabel(&e)), WideToUtf8(c.label));
  }
}

TEST_F(ExpressionTab, TheOperandTreeAndItsEditor) {
  SetQuery("select f1 from t1 where f1 > 1 and f2 in (1, 2) and f3 = 3");
  w().btnflattenexprClick();
  // A list operand shows its items.
  EXPECT_EQ(TreeLines(), (std::vector<std::string>{"f1 > 1 and f2 in (1,...", "  f1 > 1", "    f1", "    1",
                                                   "  f2 in (1,2)", "    f2", "    (1,2)", "      1,2",
                                                   "        1", "        2", "  f3 = 3", "    f3", "    3"}));

  // The root is followed by no operator.
  w().TreeView2->setCurrentItem(w().TreeView2->topLevelItem(0));
  w().TreeView2Click();
  EXPECT_EQ(LinesOf(w().Memo10->Lines()), (std::vector<std::string>{"f1 > 1 and f2 in (1,2) and f3 = 3(Expr_Unknown)"}));
  w().TreeView2->setCurrentItem(w().TreeView2->topLevelItem(0)->child(0));
  w().TreeView2Click();
  EXPECT_EQ(LinesOf(w().Memo10->Lines()), (std::vector<std::string>{"f1 > 1(Expr_AND)"}));

  // A single blank removes the operand with its AND.
  w().ednewexprvalue->setText(QStringLiteral(" "));
  w().btnsetnewvalueClick();
  EXPECT_EQ(TreeLines(), (std::vector<std::string>{"f2 in (1,2) and f3 =...", "  f2 in (1,2)", "    f2",
                                                   "    (1,2)", "      1,2", "        1", "        2", "  f3 = 3",
                                                   "    f3", "    3"}));
  const WideString statement = w().Memo9->Lines().Text();
  EXPECT_NE(statement.find(u"Where f2 in (1,2) and f3 = 3"), WideString::npos) << WideToUtf8(statement);
  EXPECT_EQ(statement.find(u"f1 > 1"), WideString::npos) << WideToUtf8(statement);

  // A value that does not parse leaves the tree empty.
  w().TreeView2->setCurrentItem(w().TreeView2->topLevelItem(0)->child(1));
  w().ednewexprvalue->setText(QStringLiteral("f3 = = 3"));
  w().btnsetnewvalueClick();
  EXPECT_EQ(w().TreeView2->topLevelItemCount(), 0);
  ASSERT_EQ(w().Memo10->Lines().Count(), 1);
  EXPECT_EQ(WideToUtf8(w().Memo10->Lines().Line(0)).rfind("Illegal: ", 0), 0u);
}

// The tree's items point into the component's statements; another tab's
// parse frees them, and the tab must notice before it reads them.
TEST_F(ExpressionTab, TheTreeIsDroppedOnceItsComponentParsedAgain) {
  SetQuery("select f1 from t1 where f1 > 1 and f2 = 2");
  w().btnflattenexprClick();
  ASSERT_GT(w().TreeView2->ItemCount(), 0);
  w().TreeView2->setCurrentItem(w().TreeView2->topLevelItem(0)->child(1));
  w().Memo10->Lines().SetText(u"before\r\n");

  // The General tab parses with the same (Oracle) component.
  w().reinputsqlstrings->Lines().SetText(u"select x from y;\r\n");
  w().BtnParseClick();

  w().TreeView2Click();
  EXPECT_EQ(w().TreeView2->ItemCount(), 0);
  EXPECT_EQ(w().CurrentStatement, nullptr);
  EXPECT_EQ(w().Memo10->Lines().Text(), u"before\r\n");
  w().ednewexprvalue->setText(QStringLiteral("f2 = 3"));
  w().btnsetnewvalueClick();
  EXPECT_EQ(w().Memo10->Lines().Text(), u"before\r\n");

  // A parse of another component leaves the tree alone.
  w().btnflattenexprClick();
  w().cbdbvendor->setCurrentIndex(w().cbdbvendor->findText(QStringLiteral("DB2")));
  w().BtnParseClick();
  w().TreeView2->setCurrentItem(w().TreeView2->topLevelItem(0)->child(1));
  w().TreeView2Click();
  EXPECT_EQ(LinesOf(w().Memo10->Lines()), (std::vector<std::string>{"f2 = 2(Expr_Unknown)"}));
}

}  // namespace expressiontab_test
}  // namespace lz::demo
