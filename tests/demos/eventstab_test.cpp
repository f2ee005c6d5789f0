// The Event Handler tab for Oracle: tokenizer and splitter events, parser
// events on "select field1 from table", analysis events; and the component's
// own syntax-error hook, which a run of the tab must give back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace eventstab_test {

// Dialogs whose message box fails, as a handler's box may.
class TThrowingDialogs : public TFakeDialogs {
 public:
  void ShowMessage(const WideString& text) override {
    TFakeDialogs::ShowMessage(text);
    throw std::runtime_error("message box failed");
  }
};

class EventsTab : public TDemoTabTest<> {
 protected:
  TZelkorSqlParser& oracle() { return *w().OracleParser; }
  static std::vector<WideString> Lines(TMemo* m) {
    std::vector<WideString> v;
    for (int i = 0; i < m->Lines().Count(); ++i) v.push_back(m->Lines().Line(i));
    while (!v.empty() && v.back().empty()) v.pop_back();
    return v;
  }
  // The General tab's check of a script: its first output line.
  WideString GeneralCheck(const WideString& script) {
    w().rbchecksyntax->setChecked(true);
    w().reinputsqlstrings->Lines().SetText(script);
    w().BtnParse->click();
    return w().mmsqlfile->Lines().Line(0);
  }
  void Check(bool token, bool error) {
    w().cbOnParserToken->setChecked(token);
    w().cbOnParserTokenError->setChecked(error);
  }
};

const WideString kParsed = u"Check syntax successfully, no syntax error found.";
// TABLE is read as a name only through the component's own hook.
const WideString kNeedsHook = u"select table from t";

TEST_F(EventsTab, ParserEventsOnTheFixedQuery) {
  ASSERT_EQ(GeneralCheck(kNeedsHook), kParsed);
  const WideString generalBefore = GeneralCheck(u"select field1 from table");

  // No box: the query fails and the error line is shown.
  Check(false, false);
  w().btngo1->click();
  EXPECT_EQ(w().Memo6->Lines().Text(), SyntaxErrorText(oracle()) + u"\r\n");
  EXPECT_GT(oracle().GetErrorCount(), 0);
  EXPECT_TRUE(dialogs_.Messages.empty());

  // OnParserToken: TABLE after FROM is a name, and the query formats.
  Check(true, false);
  w().btngo1->click();
  EXPECT_EQ(oracle().GetErrorCount(), 0);
  EXPECT_EQ(w().Memo6->Lines().Text(), oracle().GetFormattedSqlText().Text() + u"\r\n");
  EXPECT_NE(WideLowerCase(w().Memo6->Lines().Text()).find(u"field1"), WideString::npos);

  // OnParserTokenError: its box shows the error token and the expected
  // tokens, and six runs in a row behave alike.
  Check(false, true);
  std::vector<WideString> outputs;
  for (int run = 0; run < 6; ++run) {
    dialogs_.Messages.clear();
    w().btngo1->click();
    ASSERT_FALSE(dialogs_.Messages.empty());
    EXPECT_EQ(dialogs_.Messages[0].rfind(u" error token: ", 0), 0u);
    EXPECT_NE(dialogs_.Messages[0].find(u" \r\n expected token: "), WideString::npos);
    outputs.push_back(w().Memo6->Lines().Text() + u"|" +
                      IntToWide(static_cast<long long>(dialogs_.Messages.size())));
  }
  for (const auto& o : outputs) EXPECT_EQ(o, outputs[0]);

  // The component has its own hook again: the General tab reads as before.
  EXPECT_TRUE(oracle().OnParserTokenError);
  EXPECT_EQ(GeneralCheck(kNeedsHook), kParsed);
  EXPECT_EQ(GeneralCheck(u"select field1 from table"), generalBefore);
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(EventsTab, TableAfterFromIsReadAsAName) {
  const struct {
    const char16_t* script;
    TDbVendor vendor;
    bool renamed;
  } cases[] = {
      {u"select a from table", DbVOracle, true},
      {u"select a from /* c */ TABLE", DbVOracle, true},
      {u"select a from table(f)", DbVOracle, false},  // Oracle's table collection
      {u"select a from table(f)", DbVMssql, true},
      {u"select table from t", DbVOracle, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    TSourceTokenList tokens(true);
    oracle().ParseStrToTokenList(nullptr, c.script, &tokens, true);
    TSourceToken* table = nullptr;
    for (int i = 0; i < tokens.Count(); ++i) {
      if (WideLowerCase(WideString(tokens.GetToken(i)->GetTokenText().View())) == u"table") {
        table = tokens.GetToken(i);
      }
    }
    ASSERT_NE(table, nullptr);
    const int32_t code = table->TokenCode;
    w().DemoParserToken(nullptr, table, c.vendor);
    EXPECT_EQ(table->TokenCode, c.renamed ? kTcIdentifier : code);
  }
}

TEST_F(EventsTab, EveryGoGivesTheHookBack) {
  for (QPushButton* go : {w().Button7, w().btngo1, w().btngo2}) {
    go->click();
    EXPECT_EQ(GeneralCheck(kNeedsHook), kParsed) << go->objectName().toStdString();
  }
  // Also when the run ends by an exception: here the report's box fails.
  TThrowingDialogs failing;
  Open(failing);
  w().cbOnTokenlizerToken->setChecked(true);
  w().Button7->click();
  EXPECT_EQ(failing.Errors, std::vector<WideString>{u"message box failed"});
  ASSERT_EQ(failing.Messages.size(), 1u);
  EXPECT_EQ(failing.Messages[0].rfind(u" keywords: ", 0), 0u);
  EXPECT_EQ(GeneralCheck(kNeedsHook), kParsed);
  window_.reset();  // before the dialogs it uses
}

TEST_F(EventsTab, TokenizerCountsAndSplitterBoxes) {
  w().cbOnTokenlizerToken->setChecked(true);
  w().Button7->click();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  const WideString& report = dialogs_.Messages[0];
  // Memo5: four lines, each ending in a line break; names last_name, name,
  // salary, "Annual Salary", commission_pct and employees.
  EXPECT_EQ(
      report.rfind(u" keywords: 3 \r\n identifier: 6 \r\n lzstring: 0 \r\n number: 1 \r\n", 0), 0u)
      << WideToUtf8(report);
  EXPECT_NE(report.find(u" return: 4 \r\n whitespace: "), WideString::npos) << WideToUtf8(report);
  EXPECT_NE(report.find(u" \r\n unknown char: "), WideString::npos);
  EXPECT_EQ(w().Memo6->Lines().Text(), u"");

  // Counted again from 0 in the next run.
  dialogs_.Messages.clear();
  w().Memo5->Lines().SetText(u"select a\r\nfrom t\r\nwhere b = 1;\r\n");
  w().Button7->click();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_NE(dialogs_.Messages[0].find(u" return: 3 \r\n"), WideString::npos)
      << WideToUtf8(dialogs_.Messages[0]);

  // One "sql found" box per statement.
  dialogs_.Messages.clear();
  w().cbOnTokenlizerToken->setChecked(false);
  w().cbOnGetRawSqlStatement->setChecked(true);
  w().Memo5->Lines().SetText(u"select a from t;\r\nselect b from u;\r\n");
  w().Button7->click();
  EXPECT_EQ(dialogs_.Messages, (std::vector<WideString>{u"sql found", u"sql found"}));

  // A syntax error: the messages in Memo6.
  dialogs_.Messages.clear();
  w().cbOnGetRawSqlStatement->setChecked(false);
  w().Memo5->Lines().SetText(u"select from where (;\r\n");
  w().Button7->click();
  EXPECT_EQ(w().Memo6->Lines().Text(), SyntaxErrorText(oracle()) + u"\r\n");
}

TEST_F(EventsTab, AnalysisEventsListTablesAndFields) {
  w().btngo2->click();
  EXPECT_EQ(Lines(w().Memo6), (std::vector<WideString>{
                                  u"Table", u"employees(employees)", u"------------", u"Field",
                                  u"last_name(employees)", u"name(employees)", u"salary(employees)",
                                  u"\"Annual Salary\"(employees)", u"commission_pct(employees)"}));
  EXPECT_FALSE(oracle().OnTableToken);
  EXPECT_FALSE(oracle().OnField);
  EXPECT_FALSE(w().TableTokenLines) << "the lists live for one run";

  w().cbonstatementfield->setChecked(false);
  w().cbonstatementtable->setChecked(false);
  w().btngo2->click();
  EXPECT_EQ(Lines(w().Memo6), (std::vector<WideString>{u"Table", u"------------", u"Field"}));
}

}  // namespace eventstab_test
}  // namespace lz::demo
