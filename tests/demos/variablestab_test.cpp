// The Variables tab: the variables of every statement with the values asked
// through the input boxes, and the WHERE-clause buttons, which run on a SQL
// Server component of their own whatever dialect is selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QThread>
#include <QPushButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace variablestab_test {

// Fake dialogs that also record the caption and prompt of each input box.
class PromptDialogs : public TFakeDialogs {
 public:
  WideString InputBox(const WideString& caption, const WideString& prompt,
                      const WideString& value) override {
    // A box is a window: it opens on the window's thread, wherever the
    // component parses.
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    Prompts.push_back(WideToUtf8(caption) + " | " + WideToUtf8(prompt));
    return TFakeDialogs::InputBox(caption, prompt, value);
  }
  std::vector<std::string> Prompts;
};

class VariablesTab : public TDemoTabTest<PromptDialogs> {
 protected:
  void SetUp() override { Open(dialogs_, nullptr); }
  void SelectOracle() { w().cbdbvendor->setCurrentIndex(1); }
  std::vector<std::string> Memo4() {
    std::vector<std::string> lines;
    for (int i = 0; i < w().Memo4->Lines().Count(); ++i)
      lines.push_back(WideToUtf8(w().Memo4->Lines().Line(i)));
    return lines;
  }
  static std::vector<std::string> Lines(const WideString& text) {
    std::vector<std::string> lines;
    TTntStringList list;
    list.SetText(text);
    for (int i = 0; i < list.Count(); ++i) lines.push_back(WideToUtf8(list[i]));
    return lines;
  }
};

TEST_F(VariablesTab, OneBoxPerBindVariableAndABlockPerStatement) {
  SelectOracle();
  w().Memo3->Lines().SetText(u"select a from t where b = :x and c = :y;\r\nselect d from u;\r\n");
  dialogs_.InputAnswers = {u"1", u"2"};
  w().btnfindvariable->click();
  EXPECT_EQ(
      dialogs_.Prompts,
      (std::vector<std::string>{"Input Box for bind variable | Input value for bind variable: x",
                                "Input Box for bind variable | Input value for bind variable: y"}));
  // The second statement has none: its block is an empty line, not the
  // first statement's.
  EXPECT_EQ(Memo4(), (std::vector<std::string>{"Bind variables:", "Name: x Value:1",
                                               "Name: y Value:2", ""}));
  TLzStatementList* statements = w().OracleParser->GetSqlStatements();
  EXPECT_EQ(w().CurrentStatement, statements->GetStatement(statements->GetCount() - 1));
  EXPECT_TRUE(dialogs_.Messages.empty());

  // The handlers stay with the component: a parse from another tab asks too.
  dialogs_.Prompts.clear();
  w().OracleParser->SqlText.SetText(u"select a from t where b = :z");
  w().OracleParser->Parse();
  EXPECT_EQ(
      dialogs_.Prompts,
      (std::vector<std::string>{"Input Box for bind variable | Input value for bind variable: z"}));
}

TEST_F(VariablesTab, TheTabsHandlersLetTheParseGoToAWorkerOthersDoNot) {
  SelectOracle();
  w().Memo3->Lines().SetText(u"select a from t;\r\n");
  w().btnfindvariable->click();
  TZelkorSqlParser& oracle = *w().OracleParser;
  EXPECT_FALSE(Tfrmdemo::CallsBack(oracle));
  oracle.OnBindVariable = [](TLzComponent*, WideStringView, WideString&) {};
  EXPECT_TRUE(Tfrmdemo::CallsBack(oracle));
}

TEST_F(VariablesTab, SubstitutionPromptsComeFirstWhileThePassIsOn) {
  SelectOracle();
  w().Memo3->Lines().SetText(u"select &col from t where b = :x;\r\n");
  dialogs_.InputAnswers = {u"a", u"7"};
  w().btnfindvariableClick();
  EXPECT_EQ(
      dialogs_.Prompts,
      (std::vector<std::string>{"Input Box | Input value for substitution variable:",
                                "Input Box for bind variable | Input value for bind variable: x"}));
  EXPECT_EQ(Memo4(), (std::vector<std::string>{"Bind variables:", "Name: x Value:7"}));

  // With the pass switched off the text is read as written.
  w().OracleParser->ProcessSubstitution = 0;
  dialogs_.Prompts.clear();
  w().Memo3->Lines().SetText(u"select a from t where b = :x;\r\n");
  w().btnfindvariableClick();
  EXPECT_EQ(
      dialogs_.Prompts,
      (std::vector<std::string>{"Input Box for bind variable | Input value for bind variable: x"}));
}

TEST_F(VariablesTab, OneMessagePerSqlVariableAndTheirListing) {
  // No grammar in this build reads SQL variables yet: the Oracle lexer's
  // words that start with "v_" are made SQL variables here, as a dialect
  // with them would read them.
  SelectOracle();
  w().OracleParser->OnTokenlizerToken = [](TCustomZelkorSqlParser*, TSourceToken* t) {
    if (t->GetTokenText().View().starts_with(u"v_")) t->TokenType = ttSqlVar;
  };
  w().Memo3->Lines().SetText(u"select a from t where b = v_one and c = v_two;\r\n");
  w().btnfindvariableClick();
  EXPECT_EQ(dialogs_.Messages,
            (std::vector<WideString>{u"Variable _one is found", u"Variable _two is found"}));
  EXPECT_EQ(Memo4(), (std::vector<std::string>{"", "", "sql variables:", "v_one", "v_two"}));
}

TEST_F(VariablesTab, AFatalResultShowsOnlyTheErrors) {
  SelectOracle();
  w().Memo3->Lines().Clear();
  w().btnfindvariableClick();
  const std::vector<std::string> errors = Lines(SyntaxErrorText(*w().OracleParser));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(Memo4(), errors);
}

// The WHERE-clause buttons parse with SQL Server: the component's errors come
// first, then (for the removals) the first statement as rebuilt. Names that
// the script does not hold leave the statement as it is.
TEST_F(VariablesTab, WhereButtonsShowTheSqlServerErrorsThenTheStatement) {
  SelectOracle();
  TZelkorSqlParser mssql(DbVMssql);
  w().Memo15->Lines().AssignTo(mssql.SqlText);
  mssql.Parse();
  ASSERT_GT(mssql.GetSqlStatements()->GetCount(), 0);
  std::vector<std::string> expected =
      mssql.GetErrorCount() > 0 ? Lines(SyntaxErrorText(mssql)) : std::vector<std::string>{};
  for (const std::string& line : Lines(mssql.GetSqlStatements()->GetStatement(0)->GetAsText())) {
    expected.push_back(line);
  }
  w().edvars->setText(QStringLiteral("@zz"));
  w().btnremovevarinwhereClick();
  EXPECT_EQ(Memo4(), expected);
  w().edfields->setText(QStringLiteral("zz"));
  w().btnremovefieldinwhereclauseClick();
  EXPECT_EQ(Memo4(), expected);
  EXPECT_TRUE(dialogs_.Errors.empty());
}

// With a WHERE that SQL Server reads, the buttons change it: the variable or
// the column named goes with its comparison, and the field check answers.
TEST_F(VariablesTab, WhereButtonsChangeTheSqlServerCondition) {
  w().Memo15->Lines().SetText(u"select a from t where b = @x and c = 1\r\n");
  const struct {
    QPushButton* button;
    QLineEdit* edit;
    const char* names;
    std::vector<std::string> shown;
  } cases[] = {
      {w().btnremovevarinwhere, w().edvars, "@x", {"Select a", "From t", "Where c = 1"}},
      {w().btnremovefieldinwhereclause, w().edfields, "c", {"Select a", "From t", "Where b = @x"}},
      {w().btnisfieldinexpr, w().edfields, "c", {"Found"}},
      {w().btnisfieldinexpr, w().edfields, "zz", {"Not Found"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names);
    c.edit->setText(QString::fromUtf8(c.names));
    c.button->click();
    EXPECT_EQ(Memo4(), c.shown);
  }
  EXPECT_TRUE(dialogs_.Errors.empty());
}

// SQL Server reads its @ variables: one message each, and the listing.
TEST_F(VariablesTab, SqlServerVariablesAreFoundAndListed) {
  w().cbdbvendor->setCurrentIndex(0);
  ASSERT_EQ(w().SelectedVendor(), DbVMssql);
  w().Memo3->Lines().SetText(u"select a from t where b = @one and c = @two;\r\n");
  w().btnfindvariableClick();
  EXPECT_EQ(dialogs_.Messages,
            (std::vector<WideString>{u"Variable one is found", u"Variable two is found"}));
  EXPECT_EQ(Memo4(), (std::vector<std::string>{"", "", "sql variables:", "@one", "@two"}));
}

TEST_F(VariablesTab, IsFieldInExpressionWithoutAWhereShowsOnlyTheErrors) {
  w().Memo15->Lines().SetText(u"select a from z\r\n");
  TZelkorSqlParser mssql(DbVMssql);
  mssql.SqlText.SetText(u"select a from z\r\n");
  mssql.Parse();
  w().btnisfieldinexprClick();
  EXPECT_EQ(Memo4(), mssql.GetErrorCount() > 0 ? Lines(SyntaxErrorText(mssql))
                                               : std::vector<std::string>{});
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(VariablesTab, TheSheetsOfTheseTabsSayNothingIsMissing) {
  for (QWidget* sheet : {w().TabSheet4, w().TabSheet5, w().TabSheet7}) {
    w().StatusBar1->SetPanelText(0, u"x");
    w().PageControl1->setCurrentWidget(sheet);
    w().PageShown(w().PageControl1->currentIndex());
    EXPECT_EQ(w().StatusBar1->PanelText(0), u"") << sheet->objectName().toStdString();
  }
}

}  // namespace variablestab_test
}  // namespace lz::demo
