// The demo as a user meets it: errors a person can read on the tab that ran,
// boxes that fit the screen, results where they can be seen, and long runs
// that leave the window responsive and can be stopped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "demos/demomessages.h"
#include "demos/demoprogress.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace usability_test {

std::vector<WideString> LinesOf(TLines& lines) {
  std::vector<WideString> v;
  for (int i = 0; i < lines.Count(); ++i) v.push_back(lines.Line(i));
  while (!v.empty() && v.back().empty()) v.pop_back();
  return v;
}

// A script of n good Oracle statements with one bad one in the middle.
WideString ScriptWithOneBadStatement(int n) {
  WideString s;
  for (int i = 0; i < n; ++i) {
    if (i == n / 2) s += u"select a, from where t;\r\n";
    s += u"select e.last_name, d.department_name from employees e join departments d "
         u"on e.department_id = d.department_id where e.salary > " +
         IntToWide(i) + u";\r\n";
  }
  return s;
}

// ---- the text helpers ------------------------------------------------------------------

TEST(FittedText, CutTextEndsAtAWordAndSaysSo) {
  EXPECT_EQ(CutText(u"short", 10), u"short");
  const WideString cut = CutText(u"alpha, beta, gamma, delta, epsilon", 20);
  EXPECT_LE(cut.size(), 20u);
  EXPECT_EQ(cut, u"alpha, beta ...");
}

TEST(FittedText, AnErrorIsOneLineWithItsPositionAndAShortList) {
  TSyntaxError e;
  e.TokenText = u"from";
  e.Line = 3;
  e.Column = 7;
  for (int i = 0; i < 200; ++i) e.Hint += u"TOKEN" + IntToWide(i) + u" ";
  e.ErrorType = kSyntaxErrorExpected;
  const WideString line = SyntaxErrorLine(e);
  EXPECT_EQ(line.rfind(u"Error token: from(3,7) Expected token: TOKEN0 TOKEN1", 0), 0u);
  EXPECT_EQ(line.find_first_of(u"\r\n"), WideString::npos);
  EXPECT_LE(line.size(), 40 + kExpectedTokensWidth);
  EXPECT_TRUE(line.ends_with(u" ...")) << WideToUtf8(line);

  // A failure of a whole statement has no position: its text is the message.
  TSyntaxError fatal;
  fatal.TokenText = u"no SQL grammar for X yet";
  fatal.Line = fatal.Column = -1;
  EXPECT_EQ(SyntaxErrorLine(fatal), u"no SQL grammar for X yet");
}

TEST(FittedText, MessagesFitABox) {
  const struct {
    WideString text;
    WideString fitted;
  } cases[] = {
      {u"one\r\ntwo", u"one\r\ntwo"},
      // A line said again and again is said once with its count.
      {u"same\r\nsame\r\nsame\r\nother", u"same (3 times)\r\nother"},
      // Too many lines: the last one counts the rest.
      {u"1\r\n2\r\n3\r\n4\r\n5", u"1\r\n2\r\n... and 3 more lines"},
  };
  for (const auto& c : cases) EXPECT_EQ(WideToUtf8(FitMessage(c.text, 3)), WideToUtf8(c.fitted));
  const WideString wide = FitMessage(WideString(500, u'x'));
  EXPECT_LE(wide.size(), kBoxLineWidth);
}

TEST(BoxGate, ARunAsksOnceBeforeOpeningMoreThanAFewBoxes) {
  for (const bool goOn : {false, true}) {
    TFakeDialogs dialogs;
    dialogs.ConfirmAnswers.push_back(goOn);
    TBoxGate gate(dialogs);
    {
      const TBoxGate::TRun run(gate);
      for (int i = 0; i < 20; ++i) gate.ShowMessage(u"sql found");
    }
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(dialogs.Messages.size(), goOn ? 20u : static_cast<size_t>(kBoxesBeforeAsking));
    // The next run starts counting afresh.
    dialogs.Messages.clear();
    const TBoxGate::TRun run(gate);
    gate.ShowMessage(u"again");
    EXPECT_EQ(dialogs.Messages.size(), 1u);
  }
  // Outside a run (a handler called by a program) nothing is counted.
  TFakeDialogs dialogs;
  TBoxGate gate(dialogs);
  for (int i = 0; i < 20; ++i) gate.ShowMessage(u"m");
  EXPECT_EQ(dialogs.Messages.size(), 20u);
  EXPECT_TRUE(dialogs.Questions.empty());
}

// ---- the tabs --------------------------------------------------------------------------

class Usability : public TDemoTabTest<> {};

TEST_F(Usability, OneBadStatementInALargeScriptWritesAFewLines) {
  const WideString script = ScriptWithOneBadStatement(400);
  w().reinputsqlstrings->Lines().SetText(script);
  for (QRadioButton* mode : {w().rbchecksyntax, w().rbgetclause}) {
    mode->setChecked(true);
    w().BtnParse->click();
    const std::vector<WideString> out = LinesOf(w().mmsqlfile->Lines());
    ASSERT_FALSE(out.empty());
    EXPECT_LE(out.size(), 5u) << WideToUtf8(out[0]);
    EXPECT_EQ(out[0].rfind(u"Error token: ", 0), 0u) << WideToUtf8(out[0]);
    for (const WideString& line : out) EXPECT_LE(line.size(), 200u);
  }
}

TEST_F(Usability, EachTabShowsItsOwnErrors) {
  const WideString bad = u"select a, from where t;\r\n";
  // Variables: the errors, not a blank memo.
  w().Memo3->Lines().SetText(bad);
  w().btnfindvariable->click();
  ASSERT_FALSE(LinesOf(w().Memo4->Lines()).empty());
  EXPECT_EQ(LinesOf(w().Memo4->Lines())[0], SyntaxErrorLines(*w().OracleParser)[0]);

  // Events' analysis: on its own memo, not the inspector's.
  w().mmerrors->Lines().SetText(u"the inspector's");
  w().Memo5->Lines().SetText(bad);
  w().btngo2->click();
  EXPECT_EQ(LinesOf(w().Memo6->Lines())[0], SyntaxErrorLines(*w().OracleParser)[0]);
  EXPECT_EQ(LinesOf(w().mmerrors->Lines()), std::vector<WideString>{u"the inspector's"});

  // Inspector's WHERE-clause objects: a query that did not parse is not a
  // query without a where clause.
  w().mmsqls->Lines().SetText(u"select a from t where (b = ;\r\n");
  w().btnexprgetdbobj->click();
  EXPECT_EQ(LinesOf(w().mminspectedobjs->Lines()),
            std::vector<WideString>{u"The query did not parse: its where clause is not read."});
  w().mmsqls->Lines().SetText(u"select a from t;\r\n");
  w().btnexprgetdbobj->click();
  EXPECT_EQ(LinesOf(w().mminspectedobjs->Lines()), std::vector<WideString>{u"No where clause found!"});
}

TEST_F(Usability, ModifySqlSaysWhenItsStatementDidNotParse) {
  // The Function button parses a fixed query; the Modify Expr button the
  // editor's text, here one that does not parse.
  w().mminput->Lines().SetText(u"select a from where (;\r\n");
  w().Button16->click();
  const std::vector<WideString> out = LinesOf(w().mmoutput->Lines());
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[1], u"The statement did not parse, so it is not modified:");
  EXPECT_EQ(out[2].rfind(u"Error token: where(1,15) Expected token: ", 0), 0u) << WideToUtf8(out[2]);
}

TEST_F(Usability, OutputsWrapAndTheBannerIsWhole) {
  for (QPlainTextEdit* m : w().OutputMemos()) {
    EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::WidgetWidth) << m->objectName().toStdString();
  }
  for (QTextEdit* m : w().OutputRichEdits()) {
    EXPECT_EQ(m->lineWrapMode(), QTextEdit::WidgetWidth) << m->objectName().toStdString();
  }
  w().show();
  QApplication::processEvents();
  const QLabel* banner = w().Label13;
  EXPECT_TRUE(banner->wordWrap());
  EXPECT_GE(banner->height(), banner->heightForWidth(banner->width()));
}

TEST_F(Usability, InspectResultsTakeTheFreeSpace) {
  w().show();
  w().PageControl1->setCurrentWidget(w().TabSheet3);
  w().btninspect->click();
  QApplication::processEvents();
  EXPECT_GE(w().tvsqlobjects->height(), 150);
  EXPECT_GE(w().tvsqlobjects->width(), 300);
}

TEST_F(Usability, JoinTableEditorTakesReturn) {
  w().mm1->Lines().SetText(u"from a");
  w().mm1->moveCursor(QTextCursor::End);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(w().mm1, &press);
  w().mm1->insertPlainText(QStringLiteral("join b"));
  EXPECT_EQ(w().mm1->toPlainText(), QStringLiteral("from a\njoin b"));
}

TEST_F(Usability, ParserTokenErrorRecoversTheOracleQuery) {
  w().cbOnParserToken->setChecked(false);
  w().cbOnParserTokenError->setChecked(true);
  w().btngo1->click();
  ASSERT_EQ(dialogs_.Messages.size(), 1u);
  EXPECT_EQ(w().OracleParser->GetErrorCount(), 0);
  EXPECT_NE(WideLowerCase(w().Memo6->Lines().Text()).find(u"field1"), WideString::npos)
      << WideToUtf8(w().Memo6->Lines().Text());
}

TEST_F(Usability, ManyBoxesInOneClickAskFirst) {
  w().cbOnGetRawSqlStatement->setChecked(true);
  WideString script;
  for (int i = 0; i < 40; ++i) script += u"select a from t;\r\n";
  w().Memo5->Lines().SetText(script);
  w().Button7->click();
  EXPECT_EQ(dialogs_.Questions.size(), 1u);
  EXPECT_EQ(dialogs_.Messages.size(), static_cast<size_t>(kBoxesBeforeAsking));
}

// ---- long runs -------------------------------------------------------------------------

// Measures the longest time between two turns of the event loop while a
// click runs, with a timer that fires every 10 ms.
class LongRuns : public Usability {
 protected:
  qint64 LongestGap(const std::function<void()>& click) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    clock.start();
    tick.start();
    click();
    longest = std::max(longest, clock.elapsed() - last);
    return longest;
  }
};

TEST_F(LongRuns, ParsesLeaveTheEventLoopTurning) {
  const WideString script = ScriptWithOneBadStatement(3000) + u"select 1 from dual;\r\n";
  w().reinputsqlstrings->Lines().SetText(script);
  w().sqlinput->Lines().SetText(script);
  w().mmsqls->Lines().SetText(script);
  w().redbexplorer->Lines().SetText(script);
  w().Memo7->Lines().SetText(script);
  w().rbchecksyntax->setChecked(true);
  const struct {
    const char* name;
    QAbstractButton* button;
  } cases[] = {
      {"general", w().BtnParse},
      {"pretty print", w().btnpp},
      {"inspect", w().btninspect},
      {"explorer", w().btndbexplorer},
      {"visitor", w().Button1},
  };
  for (const auto& c : cases) {
    QElapsedTimer clock;
    clock.start();
    const qint64 gap = LongestGap([&] { c.button->click(); });
    EXPECT_LT(gap, 1000) << c.name << " of " << clock.elapsed() << " ms";
    EXPECT_TRUE(dialogs_.Errors.empty()) << c.name;
  }
}

// A script of about a million characters: queries joined in WHERE, as the
// join convertor reads them, which every other tab reads too. With binds,
// each compares the salary with a bind variable of its own.
WideString MegabyteScript(bool binds = false) {
  WideString s;
  for (int i = 0; s.size() < 1000000; ++i) {
    s += u"select e.last_name, d.department_name from employees e, departments d "
         u"where e.department_id = d.department_id(+) and e.salary > " +
         WideString(binds ? u":s" : u"") + IntToWide(i) + u";\r\n";
  }
  return s;
}

TEST_F(LongRuns, EveryOtherTabLeavesTheEventLoopTurningOnAMegabyte) {
  const WideString script = MegabyteScript();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "lz-demo-megabyte.sql";
  {
    std::ofstream out(file, std::ios::binary);
    out << WideToUtf8(script);
  }
  for (TMemo* m : {w().mminput, w().mm1, w().Memo9, w().Memo12, w().Memo5, w().Memo1})
    m->Lines().SetText(script);
  w().sqlinput->Lines().SetText(script);
  // Every statement asks for its bind variable's value: the stub answers.
  w().Memo3->Lines().SetText(MegabyteScript(true));
  w().edsqlfile->setText(QString::fromStdString(file.string()));
  w().cbOnTokenlizerToken->setChecked(false);
  w().cbOnGetRawSqlStatement->setChecked(false);
  w().cbonstatementfield->setChecked(false);
  w().cbonstatementtable->setChecked(false);
  w().cmblanguages->setCurrentIndex(1);
  const struct {
    const char* name;
    QAbstractButton* button;
  } cases[] = {
      {"modify joinlist", w().Button17}, {"modify expr", w().Button16},
      {"join table", w().Button5},       {"expression", w().btnexprvisit},
      {"join convertor", w().btnoracle}, {"events", w().Button7},
      {"analysis", w().btngo2},          {"performance", w().btnPerformance},
      {"convert to language", w().btnTolang}, {"pretty print rich text", w().btnpp_rtf},
      {"XML", w().Button11},             {"find variables", w().btnfindvariable},
  };
  for (const auto& c : cases) {
    QElapsedTimer clock;
    clock.start();
    const qint64 gap = LongestGap([&] { c.button->click(); });
    std::cout << c.name << ": " << clock.elapsed() << " ms, longest gap " << gap << " ms\n";
    EXPECT_LT(gap, 1000) << c.name << " of " << clock.elapsed() << " ms";
    EXPECT_TRUE(dialogs_.Errors.empty()) << c.name;
  }
  std::filesystem::remove(file);
}

TEST_F(LongRuns, StopEndsTheRun) {
  WideString script;
  for (int i = 0; i < 4000; ++i) script += u"select a, b from t where c = " + IntToWide(i) + u";\r\n";
  w().Memo1->Lines().SetText(script);
  w().memo2->Lines().SetText(u"before");
  QTimer stopper;
  stopper.setSingleShot(true);
  QObject::connect(&stopper, &QTimer::timeout, [] {
    if (TLongRun* run = TLongRun::Current()) run->Stop();
  });
  stopper.start(20);
  QElapsedTimer clock;
  clock.start();
  w().Button11->click();
  EXPECT_EQ(w().StatusBar1->PanelText(0), u"Stopped: XML");
  EXPECT_EQ(w().TreeView1->topLevelItemCount(), 0);
  EXPECT_EQ(TLongRun::Current(), nullptr);
  // The window goes on working after a stop.
  w().Memo1->Lines().SetText(u"select a from t;\r\n");
  w().Button11->click();
  EXPECT_GT(w().TreeView1->topLevelItemCount(), 0);
}

}  // namespace usability_test
}  // namespace lz::demo

namespace lz::demo {
namespace usability_test {

// The pictures of docs/: every tab at the window's default size after a first
// run of its main button, with the default dialect and with Oracle. Written
// only when LZ_DEMO_SHOTS names a folder.
TEST_F(Usability, ScreenshotsOfEveryTab) {
  const char* folder = std::getenv("LZ_DEMO_SHOTS");
  if (folder == nullptr) GTEST_SKIP() << "LZ_DEMO_SHOTS is not set";
  for (const char* dialect : {"default", "oracle"}) {
    Open(dialogs_, std::string_view(dialect) == "oracle" ? "Oracle" : nullptr);
    w().show();
    QAbstractButton* const runs[] = {w().BtnParse,     w().btnpp,       w().btndbexplorer,
                                     w().Button11,     w().Button18,    w().btninspect,
                                     w().Button5,      w().btnfindvariable, w().btngo2,
                                     w().Button1,      w().btnbuildsql, w().btnexprvisit,
                                     w().btnoracle,    nullptr};
    for (int i = 0; i < w().PageControl1->count(); ++i) {
      w().PageControl1->setCurrentIndex(i);
      QApplication::processEvents();
      if (runs[i] != nullptr) runs[i]->click();
      QApplication::processEvents();
      const QString name = QStringLiteral("%1/demo-%2-%3.png")
                               .arg(QString::fromUtf8(folder), QString::fromLatin1(dialect))
                               .arg(i + 1, 2, 10, QLatin1Char('0'));
      // A palette of 256 colours keeps the pictures small and the text sharp.
      const QImage shot = w().grab().toImage().convertToFormat(
          QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
      EXPECT_TRUE(shot.save(name)) << name.toStdString();
    }
  }
}

}  // namespace usability_test
}  // namespace lz::demo
