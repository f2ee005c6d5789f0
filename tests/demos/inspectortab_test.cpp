// The SQL Objects Inspector tab: inspected objects, the table-renaming run,
// the objects of WHERE conditions and the explorer's report, for Oracle.
#include <gtest/gtest.h>

#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "nodes/names.h"
#include "statementstructure/lzclausemodel.h"
#include "tabfixture.h"

namespace lz::demo {
namespace inspectortab_test {

// Drives the inspection buttons of the demo form and reads back the tree tvsqlobjects and the
// memos mminspectedobjs and mmerrors. A test that needs its own script puts it in mmsqls before
// the click; the others work on the text the form opens with. The parser component belongs to the
// form and outlives a click, so several tests also look at what a run leaves on it: the current
// statement, the event handlers and the substitution flag. RenameTableToken is the one step called
// with hand-made tokens instead of a script.
class InspectorTab : public TDemoTabTest<> {
 protected:
  static std::vector<WideString> Lines(TMemo* m) {
    std::vector<WideString> v;
    for (int i = 0; i < m->Lines().Count(); ++i) v.push_back(m->Lines().Line(i));
    return v;
  }
  static std::vector<WideString> Children(QTreeWidgetItem* item) {
    std::vector<WideString> v;
    for (int i = 0; i < item->childCount(); ++i) v.push_back(FromQ(item->child(i)->text(0)));
    return v;
  }
  // Matches the whole text of direct children, case included, and returns the first hit or
  // nullptr. Callers check for nullptr before they read the node's children.
  static QTreeWidgetItem* Child(QTreeWidgetItem* item, WideStringView text) {
    for (int i = 0; i < item->childCount(); ++i) {
      if (FromQ(item->child(i)->text(0)) == text) return item->child(i);
    }
    return nullptr;
  }
};

TEST_F(InspectorTab, InspectGroupsObjectsByKindWithEveryOccurrence) {
  w().btninspect->click();
  ASSERT_EQ(w().tvsqlobjects->topLevelItemCount(), 1);
  QTreeWidgetItem* root = w().tvsqlobjects->topLevelItem(0);
  EXPECT_EQ(root->text(0), "DB Objects");
  // Comparing whole vectors fixes the order of the kinds as well as their names, so an added or
  // moved group fails here.
  EXPECT_EQ(Children(root),
            (std::vector<WideString>{u"table", u"field", u"table alias", u"function"}));
  QTreeWidgetItem* employees = Child(Child(root, u"table"), u"employees");
  ASSERT_NE(employees, nullptr);
  EXPECT_EQ(Children(employees), std::vector<WideString>{u"employees (6,10)"});
  QTreeWidgetItem* alias = Child(Child(root, u"table alias"), u"b");
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(Children(alias).size(), 4u) << "every occurrence of b";
  EXPECT_TRUE(root->isExpanded());
  EXPECT_EQ(w().CurrentStatement, w().OracleParser->GetSqlStatements()->GetStatement(0));
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(InspectorTab, EachStatementHasItsOwnObjectsNode) {
  // Three statements but two nodes: commit contributes none. The last statement is looked up
  // through GetCount, so the check of CurrentStatement holds whether or not commit is in the list.
  w().mmsqls->Lines().SetText(u"select a from t1;\r\nselect b from t2;\r\ncommit;\r\n");
  w().btninspect->click();
  EXPECT_EQ(w().tvsqlobjects->topLevelItemCount(), 2);
  TLzStatementList* list = w().OracleParser->GetSqlStatements();
  EXPECT_EQ(w().CurrentStatement, list->GetStatement(list->GetCount() - 1));
}

TEST_F(InspectorTab, RenameTableTokenByQuoting) {
  TLzTable table;
  TLz_Attr attr;
  TLzField field;
  const struct {
    TLzComponent* sender;
    const char16_t* text;
    TLzDbObjType kind;
    // The prefix goes inside the quotes or brackets, so "x" becomes "view_x" and not view_"x".
    // Both the sender's type and the token's kind must fit, otherwise the text stays.
    const char16_t* renamed;
  } cases[] = {
      {&table, u"x", dotTable, u"view_x"},    {&table, u"\"x\"", dotTable, u"\"view_x\""},
      {&attr, u"[x]", dotTable, u"[view_x]"}, {&attr, u"emp", dotTable, u"view_emp"},
      {&table, u"a", dotTableAlias, u"a"},  // not a table name
      {&field, u"x", dotTable, u"x"},       // not from a table or a name
  };
  for (const auto& c : cases) {
    // A new token for each case, since the call rewrites the token in place.
    TSourceToken token;
    token.SetTokenText(c.text);
    token.DbObjType = c.kind;
    w().RenameTableToken(c.sender, &token, nullptr);
    EXPECT_EQ(WideString(token.GetTokenText().View()), c.renamed) << WideToUtf8(c.text);
  }
}

TEST_F(InspectorTab, ReplaceTableRunRenamesOncePerRun) {
  w().mmsqls->Lines().SetText(u"select a.f from \"x\" a, y where a.f = y.g;\r\n");
  // The second click starts from the same script. A prefix applied twice, within a run or across
  // the two, would show as view_view_.
  for (int run = 0; run < 2; ++run) {
    w().btnInspectbyEvent->click();
    const auto out = Lines(w().mminspectedobjs);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], u"All tables were replaced by view_oldtablename");
    EXPECT_EQ(out[1], u"");
    const WideString text = w().mminspectedobjs->Lines().Text();
    EXPECT_NE(text.find(u"\"view_x\" a"), WideString::npos) << WideToUtf8(text);
    EXPECT_NE(text.find(u"view_y"), WideString::npos) << WideToUtf8(text);
    EXPECT_EQ(text.find(u"view_view_"), WideString::npos) << WideToUtf8(text);
    // A handler still set here would fire on the next parse that uses this component, whichever
    // button starts it.
    EXPECT_FALSE(w().OracleParser->OnTableToken) << "the event goes with the run";
    EXPECT_FALSE(w().OracleParser->OnField);
  }

  // No table: the heading, an empty line and the statement unchanged.
  w().mmsqls->Lines().SetText(u"select 1 + 2 from dual;\r\n");
  w().btnInspectbyEvent->click();
  const auto out = Lines(w().mminspectedobjs);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[1], u"");
  EXPECT_EQ(WideLowerCase(out[2]).find(u"view_"), WideString::npos);

  // A syntax error: only the errors, and still no event afterwards.
  w().mmsqls->Lines().SetText(u"select from where (;\r\n");
  w().btnInspectbyEvent->click();
  // The memo still held the previous run's statement, so empty text proves that a failed parse
  // clears it too.
  EXPECT_EQ(w().mminspectedobjs->Lines().Text(), u"");
  EXPECT_NE(w().mmerrors->Lines().Text(), u"");
  EXPECT_FALSE(w().OracleParser->OnTableToken);
}

TEST_F(InspectorTab, WhereClauseObjects) {
  // Names come from the condition only: in the third script, t and a from the rest of the query
  // are not reported, while x is, as the qualifier of x.b. With 1 = 1 both headings appear with
  // nothing under them. A first statement that is no query gives no output, even with a WHERE
  // clause.
  const struct {
    const char16_t* script;
    std::vector<WideString> out;
  } cases[] = {
      {u"select a from t;", {u"No where clause found!"}},
      {u"delete from t where a = 1;\r\ncommit;", {}},
      {u"select a from t x where x.b = 1 and c > 2;",
       {u"table tokens:", u"x", u"field tokens:", u"b", u"c"}},
      {u"select a from t where 1 = 1;", {u"table tokens:", u"field tokens:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    w().mmsqls->Lines().SetText(c.script);
    w().btnexprgetdbobjClick();
    // Blank lines at the end are dropped before the comparison; one between the entries would
    // still fail.
    auto out = Lines(w().mminspectedobjs);
    while (!out.empty() && out.back().empty()) out.pop_back();
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(w().OracleParser->ProcessSubstitution, 0) << "the substitution pass stays off";
  }
}

TEST_F(InspectorTab, FetchDbObjectReportsOnlyErrorsOfABrokenScript) {
  w().btnFetchDBObject->click();
  auto out = Lines(w().mminspectedobjs);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], u"Tables:");
  EXPECT_NE(w().mminspectedobjs->Lines().Text().find(u"employees"), WideString::npos);

  // The first statement is valid, yet its tables must not be listed: one broken statement turns
  // the whole report into the error text.
  w().mmsqls->Lines().SetText(u"select a from t;\r\nselect from where (;\r\n");
  w().btnFetchDBObject->click();
  EXPECT_EQ(w().mminspectedobjs->Lines().Text(), SyntaxErrorText(*w().OracleParser) + u"\r\n");
  EXPECT_EQ(w().mminspectedobjs->Lines().Text().find(u"Tables:"), WideString::npos);
  // The first button still lists what the parser went on to read.
  w().btnexprgetdbobj->click();
  // This button keeps errors and results apart: the errors go to mmerrors, and the report on the
  // first statement, which has no WHERE, still goes to mminspectedobjs.
  EXPECT_EQ(w().mmerrors->Lines().Text(), SyntaxErrorText(*w().OracleParser) + u"\r\n");
  EXPECT_EQ(Lines(w().mminspectedobjs).at(0), u"No where clause found!");
}

}  // namespace inspectortab_test
}  // namespace lz::demo
