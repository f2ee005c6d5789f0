// The Join Table tab over the Oracle component: the FROM joins as the model
// holds them and ordered by what their ON conditions name.
#include <gtest/gtest.h>

#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace jointabletab_test {

// Feeds a query to mm1, runs the Button5 handler and compares the two trees it fills: tv1 lists
// the join items in FROM order, tv2 nests an item under the one its ON condition names. Trees are
// compared as text from TreeText, two spaces of indent a level, so position in the tree shows as
// leading spaces. A syntax error goes to a message box and leaves the old trees standing, which is
// why tests look at dialogs_.Messages before they trust a tree.
class JoinTableTab : public TDemoTabTest<> {
 protected:
  void Parse(const char16_t* sql) {
    w().mm1->Lines().SetText(sql);
    w().Button5Click();
  }
  static std::string Dump(QTreeWidget* tree) { return WideToUtf8(TreeText(*tree)); }
};

TEST_F(JoinTableTab, TheDefaultInputInBothTrees) {
  w().Button5->click();
  EXPECT_TRUE(dialogs_.Messages.empty());
  // Both items sit at the same depth here. An item's number comes from its place in FROM, and tv2
  // keeps that number when it moves the item deeper.
  EXPECT_EQ(Dump(w().tv1),
            "Join table demo\n"
            "  Nested Level: 0\n"
            "  Alias: \n"
            "  Alias with as: false\n"
            "  Table:a as a_alias\n"
            "  Join item\n"
            "    item1\n"
            "      join type:join default\n"
            "      join qual type: on\n"
            "      join table: b\n"
            "      join qual:a.f1 = b.f1\n"
            "    item2\n"
            "      join type:join default\n"
            "      join qual type: on\n"
            "      join table: c\n"
            "      join qual:c.f1 = b.f1\n");
  // c's condition names b, so c is listed under b.
  EXPECT_EQ(Dump(w().tv2),
            "Join table demo(Order according to Qual)\n"
            "  Nested Level: 0\n"
            "  Alias: \n"
            "  Alias with as: false\n"
            "  Table:a as a_alias\n"
            "  Sub join item\n"
            "    item1\n"
            "      join type:join default\n"
            "      join qual type: on\n"
            "      join table: b\n"
            "      join qual:a.f1 = b.f1\n"
            "      item2\n"
            "        join type:join default\n"
            "        join qual type: on\n"
            "        join table: c\n"
            "        join qual:c.f1 = b.f1\n");
}

TEST_F(JoinTableTab, JoinTypeLabels) {
  const struct {
    const char16_t* from;
    // The child lines of item1 joined by a bar. The qualifier reads "on" only where an ON
    // condition exists; cross and natural joins, which have neither ON nor USING, show "using" and
    // an empty condition.
    const char* item;  // the item's type, qualifier and condition lines
  } cases[] = {
      {u"a cross join b", "join type:join cross|join qual type: using|join table: b|join qual:"},
      {u"a left join b on a.x = b.x",
       "join type:join left|join qual type: on|join table: b|join qual:a.x = b.x"},
      {u"a left outer join b using (x)",
       "join type:join left outer|join qual type: using|join table: b|join qual:"},
      {u"a natural join b",
       "join type:join natural|join qual type: using|join table: b|join qual:"},
      {u"a full outer join b on a.x = b.x",
       "join type:join full outer|join qual type: on|join table: b|join qual:a.x = b.x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.from));
    // The joined string is a temporary that lives until the full expression ends, so its c_str
    // stays valid throughout the call to Parse.
    Parse((u"select * from " + std::u16string(c.from)).c_str());
    ASSERT_TRUE(dialogs_.Messages.empty()) << WideToUtf8(dialogs_.Messages.front());
    // Under the root, children 0 to 3 are Nested Level, Alias, Alias with as and Table; child 4 is
    // "Join item", and its child 0 is item1.
    QTreeWidgetItem* item = w().tv1->topLevelItem(0)->child(4)->child(0);
    ASSERT_NE(item, nullptr);
    std::string lines;
    for (int i = 0; i < item->childCount(); ++i) {
      if (i > 0) lines += '|';
      lines += item->child(i)->text(0).toStdString();
    }
    EXPECT_EQ(item->text(0), "item1");
    // Only the length of the expected text is compared, so whatever follows the last listed label
    // is left open.
    EXPECT_EQ(lines.substr(0, std::string(c.item).size()), c.item) << lines;
  }
}

// An item no condition ties to an earlier one joins what comes before it:
// the ordered tree lists it under the first table instead of leaving it out.
TEST_F(JoinTableTab, ItemsNoConditionTiesHangOnTheFirstTable) {
  const struct {
    const char16_t* sql;
    // Labels are joined by a bar, with two leading spaces for each level below the first. In the
    // last case c is placed under a first, and b, whose condition names c, then nests under it,
    // giving item2 before item1.
    const char* ordered;  // the lines under "Sub join item", labels only
  } cases[] = {
      {u"select * from a cross join b", "item1"},
      {u"select * from a natural join b join c on c.x = b.x", "item1|  item2"},
      {u"select * from a join b using (x) cross join c", "item1|item2"},
      // b's condition names c, and c's names neither a nor b: c hangs on a.
      {u"select * from a join b on b.x = c.x join c on c.y = 1", "item2|  item1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.sql));
    Parse(c.sql);
    ASSERT_TRUE(dialogs_.Messages.empty());
    std::string items;
    std::string ordered = Dump(w().tv2);
    ordered = ordered.substr(ordered.find("Sub join item\n"));
    size_t at = 0;
    while ((at = ordered.find("item", at + 1)) != std::string::npos) {
      const size_t start = ordered.rfind('\n', at) + 1;
      // Keeps a hit only when "item" is the first thing on its line after the indent, which skips
      // the heading "Sub join item" and any "item" inside other text.
      if (ordered.compare(at, 4, "item") != 0 || ordered.find_first_not_of(' ', start) != at) continue;
      if (!items.empty()) items += '|';
      // First-level items are indented by four spaces in the dump. Cutting four leaves "item1"
      // bare, while a nested item at six spaces keeps two and reads "  item2".
      items += ordered.substr(start + 4, ordered.find('\n', at) - start - 4);
    }
    EXPECT_EQ(items, c.ordered) << ordered;
  }
}

TEST_F(JoinTableTab, AParenthesisedJoinIsANestedJoin) {
  Parse(u"select * from (a join b on a.x = b.x) join c on c.y = b.y");
  ASSERT_TRUE(dialogs_.Messages.empty());
  const std::string plain = Dump(w().tv1);
  // The inner join gets a node of its own with its own Nested Level line. The search stops after
  // the label, so the level's number is not fixed.
  EXPECT_NE(plain.find("  join\n    Nested Level: "), std::string::npos) << plain;
  EXPECT_NE(plain.find("join table: b\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("join table: c\n"), std::string::npos) << plain;
}

TEST_F(JoinTableTab, ASyntaxErrorOrAnotherStatementLeavesTheTrees) {
  // Fills the trees first, so that "unchanged" means kept content and not two trees that were
  // empty all along.
  w().Button5Click();
  const std::string before = Dump(w().tv1) + Dump(w().tv2);
  Parse(u"select from from where");
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(dialogs_.Messages[0], SyntaxErrorText(*w().OracleParser));
  Parse(u"delete from t where a = 1");
  // Still one message, the one from the syntax error: a statement that is no query is passed over
  // silently.
  EXPECT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(Dump(w().tv1) + Dump(w().tv2), before);
}

}  // namespace jointabletab_test
}  // namespace lz::demo
