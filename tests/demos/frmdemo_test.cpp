// The demo window: its tabs and controls, the dialect list, and the General
// tab driven for Oracle as a user would, with the dialogs replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace frmdemo_test {

// Tests set controls on the window, click BtnParse and read the result back through Output or
// OutputLines. Message and file boxes go to dialogs_, whose queues must be filled before the click
// that needs an answer.
class DemoWindow : public TDemoTabTest<> {
 protected:
  void SetUp() override { Open(dialogs_, nullptr); }
  void TearDown() override {
    // The window goes first, so that nothing in it can still be using the files when they are
    // deleted.
    window_.reset();
    for (const auto& f : cleanup_) std::filesystem::remove_all(f);
  }

  // Returns a path at which nothing exists yet; the test creates the file or folder if it needs
  // one. The process id keeps test processes running at the same time apart, and the path is
  // registered before use, so it is removed even when the test fails. Asking twice for one name
  // deletes what the first call's path held.
  std::filesystem::path TempPath(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() /
             ("lzdemo_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(p);
    cleanup_.push_back(p);
    return p;
  }
  void SelectDialect(const char* text) {
    // findText gives -1 for a missing entry and compares exactly by default, so the text must have
    // the list's own spelling, such as "MSaccess". A failed ASSERT leaves this helper but not the
    // calling test, which goes on with the dialect selected before.
    const int i = w().cbdbvendor->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    w().cbdbvendor->setCurrentIndex(i);
  }
  void SetInput(const WideString& script) { w().reinputsqlstrings->Lines().SetText(script); }
  // Checks the script's syntax in the selected dialect, expecting no error,
  // then pretty prints it to the screen: the output.
  WideString CheckThenPrettyPrint(const WideString& script) {
    // The script is set once and parsed twice. The check's result is only an EXPECT, so the pretty
    // print still runs after a failed check and its output is returned. The output must be
    // directed to the screen, or Output would not hold the formatted text.
    SetInput(script);
    w().rbchecksyntax->setChecked(true);
    w().BtnParse->click();
    EXPECT_EQ(OutputLines(),
              (std::vector<WideString>{u"Check syntax successfully, no syntax error found."}));
    w().rbprettyprint->setChecked(true);
    w().BtnParse->click();
    return Output();
  }
  // Text ends each line with CR LF, the last one too, so expected values need the trailing "\r\n".
  // OutputLines gives the same content without line ends.
  WideString Output() { return w().mmsqlfile->Lines().Text(); }
  std::vector<WideString> OutputLines() {
    std::vector<WideString> v;
    for (int i = 0; i < w().mmsqlfile->Lines().Count(); ++i) v.push_back(w().mmsqlfile->Lines().Line(i));
    return v;
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The output of a run that found errors: its error lines and nothing else.
  void ExpectErrorReport(TZelkorSqlParser& p) {
    // The expected lines come from the component's own errors, so p must be the one that the last
    // click used, with no other parse in between. The whole output is compared, so an extra line
    // fails as well.
    WideString expected;
    for (const WideString& line : SyntaxErrorLines(p)) expected += line + u"\r\n";
    EXPECT_EQ(WideToUtf8(Output()), WideToUtf8(expected));
  }

  std::vector<std::filesystem::path> cleanup_;
};

// ---- the window ---------------------------------------------------------------------------

TEST_F(DemoWindow, FourteenTabsWithPerformanceShownFirst) {
  // The two arrays run in parallel: entry i of each describes the tab at position i, so a new tab
  // needs an entry in both and a new count below.
  const char* captions[] = {"General", "Pretty print", "db object explorer", "XML Demo", "Modify SQL",
                            "SQL Objects Inspector", "Join Table", "Variables", "Event Handler",
                            "Parse tree visitor", "Build SQL", "Expression", "Join convertor",
                            "Performance"};
  const char* sheets[] = {"TabSheet1", "ts2", "tsdbexplorer", "tsxml", "TabSheet2", "TabSheet3", "TabSheet4",
                          "TabSheet5", "TabSheet6", "tsvisitor", "tsbuildsql", "tsModifyExpr",
                          "tsjoinconvertor", "TabSheet7"};
  // This must be an ASSERT, because widget(i) is null for a missing page and the loop dereferences
  // it.
  ASSERT_EQ(w().PageControl1->count(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(w().PageControl1->tabText(i), QString::fromLatin1(captions[i]));
    EXPECT_EQ(w().PageControl1->widget(i)->objectName(), QString::fromLatin1(sheets[i]));
  }
  EXPECT_EQ(w().PageControl1->currentWidget(), w().TabSheet7);
  EXPECT_EQ(w().windowTitle(), "Zelkor SQL Parser Demo");
  EXPECT_EQ(w().size(), QSize(901, 647));
}

TEST_F(DemoWindow, EveryControlIsThereByName) {
  const char* names[] = {
      "Label1", "cbdbvendor", "Label13", "PageControl1", "StatusBar1",
      // General
      "rbReadfromfile", "rbreadfromstrings", "rbSavetofile", "rbSavetostrings", "edinputsqlfile",
      "btninputfile", "edoutputsqlfile", "rbchecksyntax", "rbprettyprint", "rbgetclause", "BtnParse",
      "reinputsqlstrings", "mmsqlfile", "GroupBox2", "GroupBox3", "GroupBox4",
      // Pretty print
      "Label9", "Label11", "sqlinput", "sqloutput", "rg_caseoption", "rgidentcase", "rg_keywordalign",
      "rg_listoption", "rg_lf_comma", "rg_lf_andor", "cbselectiteminnewline", "cbfromclauseinnewline",
      "cbalignaliasinselectlist", "btnpp", "btnpp_rtf", "btnTolang", "cmblanguages", "lbelements",
      "cbelement", "cbstylebold", "cbstyleitalic", "cbstyleunderline", "cbstylestrikeout", "GroupBox1",
      // explorer, XML
      "Label21", "Label20", "treeviewdbexplorer", "redbexplorer", "mmdbexplorer", "btndbexplorer",
      "TreeView1", "Memo1", "Button11", "memo2", "btnonlinexmldemo",
      // Modify SQL, inspector, join table
      "Label2", "mminput", "mmoutput", "Button16", "Button17", "Button18", "Button19", "Button20",
      "Button21", "Button22", "Button23", "Label6", "mmsqls", "tvsqlobjects", "btninspect", "mmerrors",
      "btnInspectbyEvent", "mminspectedobjs", "btnFetchDBObject", "btnexprgetdbobj", "Label7", "mm1",
      "tv1", "tv2", "Button5",
      // Variables, events
      "Memo3", "btnfindvariable", "Memo4", "Memo15", "Label18", "edvars", "btnremovevarinwhere",
      "Label19", "edfields", "btnremovefieldinwhereclause", "btnisfieldinexpr", "Label10",
      "cbOnTokenlizerToken", "cbOnGetRawSqlStatement", "Button7", "Label3", "cbOnParserToken",
      "cbOnParserTokenError", "btngo1", "cbonstatementfield", "cbonstatementtable", "btngo2", "Memo5",
      "Memo6", "GroupBox5", "GroupBox6", "GroupBox7",
      // visitor, build SQL, expression, join convertor, performance
      "Label8", "Memo7", "Memo8", "Button1", "Label12", "mmbuildsql", "btnbuildsql", "Memo9",
      "btnexprvisit", "rgexprvisit", "Memo11", "TreeView2", "btnflattenexpr", "Label4", "Memo10",
      "Label5", "ednewexprvalue", "btnsetnewvalue", "Label14", "Label15", "Label16", "Memo12",
      "btnoracle", "Label17", "Memo13", "btnmssqlserver", "Memo14", "Label22", "edsqlfile", "Button2",
      "btnPerformance"};
  // findChild searches all descendants by object name, so a control is found on whichever sheet it
  // sits, provided its object name is set. Sheets need not have been shown for this.
  for (const char* n : names) {
    EXPECT_NE(w().findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
  }
}

TEST_F(DemoWindow, InitialContentsAsTheUserFindsThem) {
  EXPECT_EQ(w().reinputsqlstrings->Lines().Text(), u"/* input test sql here */\r\nSelect first_name from emp;\r\n");
  EXPECT_EQ(w().sqlinput->Lines().Count(), 8);
  EXPECT_TRUE(w().rbreadfromstrings->isChecked());
  EXPECT_TRUE(w().rbSavetostrings->isChecked());
  EXPECT_TRUE(w().rbchecksyntax->isChecked());
  EXPECT_EQ(w().rgidentcase->ItemIndex(), 1);
  EXPECT_EQ(w().rgexprvisit->ItemIndex(), 2);
  EXPECT_EQ(w().cmblanguages->count(), 21);
  // An index of -1 means that no language is selected although the list is filled.
  EXPECT_EQ(w().cmblanguages->currentIndex(), -1);
  EXPECT_TRUE(w().cbonstatementfield->isChecked());
  // isVisibleTo asks whether the tree would show if its sheet did. Plain isVisible would be false
  // for any control on a sheet that is not in front and would prove nothing.
  EXPECT_FALSE(w().TreeView2->isVisibleTo(w().tsModifyExpr));
  // The highlight elements, the first one selected and shown.
  ASSERT_EQ(w().lbelements->count(), 9);
  EXPECT_EQ(w().lbelements->item(0)->text(), "comment");
  EXPECT_EQ(w().lbelements->item(8)->text(), "Variable");
  EXPECT_EQ(w().lbelements->ItemIndex(), 0);
  // Addresses are compared, not values: the list entry refers to the shared format options
  // themselves, so a change made through the list changes those options.
  EXPECT_EQ(w().lbelements->Object(1), &FmtOpt()->HighlighterAttributes(sfkStandardkeyword));
}

TEST_F(DemoWindow, DialectListPicksTheComponentAndVendor) {
  ASSERT_EQ(w().cbdbvendor->count(), 5);
  EXPECT_EQ(w().cbdbvendor->currentText(), "MSSQL");
  const struct {
    const char* text;
    TDbVendor vendor;
  } entries[] = {{"MSSQL", DbVMssql}, {"Oracle", DbVOracle}, {"MySQL", DbVMysql}, {"MSaccess", DbVAccess},
                 {"DB2", DbVDB2}};
  // The position in the list decides the vendor, so the table must follow the list's order. Both
  // the vendor and the component chosen for it are checked, as they could disagree.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w().cbdbvendor->itemText(i), entries[i].text);
    w().cbdbvendor->setCurrentIndex(i);
    EXPECT_EQ(w().SelectedVendor(), entries[i].vendor);
    EXPECT_EQ(w().GetSelectedParser().GetDbVendor(), entries[i].vendor);
  }
  // With no entry selected the generic component is the fallback, so GetSelectedParser returns a
  // usable reference in this case too.
  w().cbdbvendor->setCurrentIndex(-1);
  EXPECT_EQ(&w().GetSelectedParser(), w().GenericParser.get());
}

TEST_F(DemoWindow, ActivationKeepsTheUsersDialect) {
  SelectDialect("DB2");
  // Activation happens again each time the window regains the focus, so FormActivate must be
  // repeatable: it may neither add the five entries a second time nor reset the choice.
  w().FormActivate();  // as after a message box
  w().FormActivate();
  EXPECT_EQ(w().cbdbvendor->count(), 5);
  EXPECT_EQ(w().cbdbvendor->currentText(), "DB2");
  // A list that lost its entries is filled again from the first.
  w().cbdbvendor->clear();
  w().FormActivate();
  EXPECT_EQ(w().cbdbvendor->count(), 5);
  EXPECT_EQ(w().cbdbvendor->currentText(), "MSSQL");
  EXPECT_EQ(w().OpenDialog1InitialDir(), FromQ(QCoreApplication::applicationDirPath()) + u"/test");
}

TEST_F(DemoWindow, ShowingTheWindowActivatesIt) {
  // A window of its own is built here to see the state before any activation. It receives pointers
  // to the fixture's services, which outlive it because it is a local of the test.
  Tfrmdemo fresh(TDemoServices{&dialogs_, &shell_, &logger_});
  EXPECT_EQ(fresh.cbdbvendor->count(), 0) << "empty until activated";
  fresh.show();
  fresh.activateWindow();
  // Activation arrives through the event loop and may need several rounds. The limit of 50 makes a
  // window that is never activated fail below instead of hanging the test.
  for (int i = 0; i < 50 && fresh.cbdbvendor->count() == 0; ++i) {
    QApplication::processEvents();
  }
  EXPECT_EQ(fresh.cbdbvendor->count(), 5);
}

TEST_F(DemoWindow, ShowingASheetClearsTheStatusBar) {
  const int count = w().PageControl1->count();
  for (int i = 0; i < count; ++i) {
    // Clicking the tab that is already current would not show its sheet anew, so the test first
    // moves to the next tab. The modulo sends the last tab on to the first: with 14 tabs, 13 goes
    // to 0.
    if (w().PageControl1->currentIndex() == i) w().PageControl1->tabButton((i + 1) % count)->click();
    // The text is planted before the click, since an empty panel afterwards proves something only
    // if it was filled before.
    w().StatusBar1->SetPanelText(0, u"left by the last sheet");
    w().PageControl1->tabButton(i)->click();
    EXPECT_EQ(w().PageControl1->currentIndex(), i);
    EXPECT_EQ(w().StatusBar1->PanelText(0), u"") << i;
  }
  // The fake records errors instead of showing them, so this tells whether showing one of the
  // sheets reported a failure.
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(DemoWindow, HighlightElementStyleAndColourFollowTheControls) {
  TLzHighlighterAttributes& keyword = FmtOpt()->HighlighterAttributes(sfkStandardkeyword);
  // The attributes belong to the shared format options and not to the window, so a change would
  // outlast this test. The copy is put back at the end, and the checks in between are EXPECTs so
  // that a failed one does not skip that step.
  const TLzHighlighterAttributes saved = keyword;
  w().lbelements->SetItemIndex(1);
  // The click handler is called directly after the selection is set; it loads the style boxes from
  // the element now selected, which is index 1, the keyword.
  w().lbelementsClick();
  EXPECT_EQ(w().cbstylebold->isChecked(), keyword.StyleBold);
  // The box is set to the opposite of the current value because setChecked emits no signal when
  // nothing changes, and the attribute would then not be written.
  w().cbstyleitalic->setChecked(!keyword.StyleItalic);
  EXPECT_EQ(keyword.StyleItalic, w().cbstyleitalic->isChecked());
  w().cbelement->SetSelected(clFuchsia);
  w().cbelementChange();
  EXPECT_EQ(keyword.Foreground(), clFuchsia);
  keyword.AssignColorAndStyle(saved);
}

TEST_F(DemoWindow, ScreenshotShowsEveryTabCaption) {
  // The window has to be shown and its events processed first: until then isVisible is false for
  // the tab buttons and their layout may not be final.
  w().show();
  QApplication::processEvents();
  const QPixmap shot = w().grab();
  ASSERT_FALSE(shot.isNull());
  // The name is relative, so the picture lands in the working directory of the test run.
  EXPECT_TRUE(shot.save(QStringLiteral("demo_window.png")));
  EXPECT_EQ(w().size(), QSize(901, 647));
  // Every caption is inside the window and wide enough for its text.
  for (int i = 0; i < w().PageControl1->count(); ++i) {
    QAbstractButton* b = w().PageControl1->tabButton(i);
    EXPECT_TRUE(b->isVisible()) << i;
    // A button's position is relative to its parent, so its corner is mapped to window coordinates
    // before the whole rectangle is tested.
    EXPECT_TRUE(w().rect().contains(QRect(b->mapTo(&w(), QPoint(0, 0)), b->size()))) << i;
    // A button narrower than the advance width of its text would cut the caption off.
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << i;
  }
  // The General tab after a run, for whoever looks at the pictures.
  SelectDialect("Oracle");
  w().PageControl1->setCurrentWidget(w().TabSheet1);
  w().BtnParse->click();
  QApplication::processEvents();
  EXPECT_TRUE(w().grab().save(QStringLiteral("demo_general.png")));
}

// ---- the General tab ----------------------------------------------------------------------

TEST_F(DemoWindow, RadioButtonsSwitchInputAndOutputControls) {
  // click is used rather than setChecked because it also emits the clicked signal, as a user's
  // click does. Each choice is made in both directions, so that controls disabled by one button
  // are seen to be enabled again by the other.
  w().rbReadfromfile->click();
  EXPECT_TRUE(w().edinputsqlfile->isEnabled());
  EXPECT_TRUE(w().btninputfile->isEnabled());
  EXPECT_FALSE(w().reinputsqlstrings->isEnabled());
  w().rbreadfromstrings->click();
  EXPECT_FALSE(w().edinputsqlfile->isEnabled());
  EXPECT_FALSE(w().btninputfile->isEnabled());
  EXPECT_TRUE(w().reinputsqlstrings->isEnabled());
  w().rbSavetofile->click();
  EXPECT_TRUE(w().edoutputsqlfile->isEnabled());
  EXPECT_FALSE(w().mmsqlfile->isEnabled());
  w().rbSavetostrings->click();
  EXPECT_FALSE(w().edoutputsqlfile->isEnabled());
  EXPECT_TRUE(w().mmsqlfile->isEnabled());
}

TEST_F(DemoWindow, ChooseSetsTheOutputNameEvenWhenCancelled) {
  // The first answer stands for a cancelled dialog, the second for a chosen file. After the cancel
  // the input name is still empty, so the output name becomes ".fmt"; after the choice it is
  // "/data/a.sql" with ".fmt" appended.
  dialogs_.FileAnswers = {std::nullopt, WideString(u"/data/a.sql")};
  // The handler is called directly, so the test does not depend on the button being enabled; click
  // does nothing on a disabled button.
  w().btninputfileClick();
  EXPECT_EQ(w().edoutputsqlfile->text(), ".fmt");
  w().btninputfileClick();
  EXPECT_EQ(w().edinputsqlfile->text(), "/data/a.sql");
  EXPECT_EQ(w().edoutputsqlfile->text(), "/data/a.sql.fmt");
  // Both calls open a dialog, and the size has to be right before an element is read.
  ASSERT_EQ(dialogs_.OpenedIn.size(), 2u);
  EXPECT_EQ(dialogs_.OpenedIn[0], w().OpenDialog1InitialDir());
}

TEST_F(DemoWindow, CheckSyntaxOracleGoodAndBadScripts) {
  SelectDialect("Oracle");
  // p is the window's own component, so after a click its error count and texts describe the run
  // that produced the output.
  TZelkorSqlParser& p = *w().OracleParser;
  for (const char16_t* script :
       {u"/* input test sql here */\r\nSelect first_name from emp;\r\n",
        u"select from where ( ;\r\nupdate set = ;\r\n"}) {
    SetInput(script);
    w().BtnParse->click();
    EXPECT_TRUE(w().mmsqlfile->isEnabled());
    if (p.GetErrorCount() == 0) {
      EXPECT_EQ(Output(), u"Check syntax successfully, no syntax error found.\r\n");
    } else {
      ExpectErrorReport(p);
    }
  }
  // The component still holds the state of the last script in the loop, so the bad script must
  // stay last.
  EXPECT_GT(p.GetErrorCount(), 0) << "the bad script has errors";
  EXPECT_TRUE(dialogs_.Errors.empty());
}

// A check that found no error says what it did not check: the statements no
// grammar reads, each with its number, line and type; with errors, they
// follow the error lines. Every statement of a dialect without a grammar is
// one of them.
TEST_F(DemoWindow, CheckSyntaxSaysWhichStatementsWereNotChecked) {
  SelectDialect("Oracle");
  SetInput(u"select a from t;\r\ngrant to to to;\r\n/\r\ncommit garbage ((;\r\n");
  w().BtnParse->click();
  EXPECT_EQ(OutputLines(), (std::vector<WideString>{
                               u"No syntax error found in the statements checked.",
                               u"2 statement(s) not checked (no grammar reads them):",
                               u"Statement 2 (line 2, sstOracleGrant): not checked",
                               u"Statement 4 (line 4, sstOracleCommit): not checked",
                           }));

  SelectDialect("MSSQL");
  // The select in the middle is checked and therefore not listed, yet it keeps its number, so the
  // two reported statements are 1 and 3 and not 1 and 2.
  SetInput(u"deny select on t to u;\r\nselect a from t;\r\nenable trigger tr on t;\r\n");
  w().BtnParse->click();
  EXPECT_EQ(OutputLines(), (std::vector<WideString>{
                               u"No syntax error found in the statements checked.",
                               u"2 statement(s) not checked (no grammar reads them):",
                               u"Statement 1 (line 1, sstMssqlDeny): not checked",
                               u"Statement 3 (line 3, sstMssqlEnableTrigger): not checked",
                           }));
}

TEST_F(DemoWindow, PrettyPrintOracleToTheScreen) {
  SelectDialect("Oracle");
  TZelkorSqlParser& p = *w().OracleParser;
  w().rbprettyprint->setChecked(true);
  w().BtnParse->click();
  if (p.GetErrorCount() == 0) {
    // The screen must show exactly the component's formatted text; the search for the column name
    // guards against both being empty.
    EXPECT_EQ(Output(), p.GetFormattedSqlText().Text());
    EXPECT_NE(WideLowerCase(Output()).find(u"first_name"), WideString::npos);
  } else {
    ExpectErrorReport(p);
  }
  // An output file name left in the component would belong to a run that saves to a file, not to
  // one that writes to the screen.
  EXPECT_TRUE(p.OutputSqlFilename.empty());
}

// SQL Server and the generic vendor, which reads as SQL Server: a query is
// checked and pretty printed, its bracketed name and variable as written.
TEST_F(DemoWindow, SqlServerQueriesAreCheckedAndPrettyPrinted) {
  // The list's first entry, then none: the generic component.
  for (int entry : {0, -1}) {
    SCOPED_TRACE(entry);
    // Index 0 is MSSQL and -1 selects nothing, which leads to the generic component. One expected
    // text serves both, so they have to format alike.
    w().cbdbvendor->setCurrentIndex(entry);
    // The layout is compared in full. "SELECT TOP 5 " takes 13 columns, so b is indented by 13
    // blanks to stand under the first column, and FROM and WHERE are padded to the 7 columns of
    // "SELECT ".
    EXPECT_EQ(CheckThenPrettyPrint(
                  u"select top 5 [first name], b from dbo.t with (nolock) where c = @x\r\n"),
              u"SELECT TOP 5 [first name],\r\n"
              u"             b\r\n"
              u"FROM   dbo.t WITH (nolock)\r\n"
              u"WHERE  c = @x\r\n")
        << WideToUtf8(Output());
  }
}

// MS Access: a query with its own words is checked and pretty printed, its
// bracketed name and date literal as written.
TEST_F(DemoWindow, AccessQueriesAreCheckedAndPrettyPrinted) {
  w().cbdbvendor->setCurrentIndex(3);
  // The index is a position in the list, so its text is checked before use; a reordered list then
  // stops here and not with a puzzling result from another dialect.
  ASSERT_EQ(FromQ(w().cbdbvendor->currentText()), DbVendorNames[DbVAccess]);
  const WideString out = CheckThenPrettyPrint(
      u"select distinctrow top 5 [first name], b from t where d > #2020-01-31#\r\n");
  // Only the dialect's own words are searched for, so the test does not depend on the line layout.
  // The keyword is expected in capitals, the quoted name and the date literal unchanged.
  EXPECT_NE(out.find(u"DISTINCTROW"), WideString::npos) << WideToUtf8(out);
  EXPECT_NE(out.find(u"[first name]"), WideString::npos) << WideToUtf8(out);
  EXPECT_NE(out.find(u"#2020-01-31#"), WideString::npos) << WideToUtf8(out);
}

// DB2: a query with its own clauses is checked and pretty printed, its
// special register and isolation clause kept.
TEST_F(DemoWindow, Db2QueriesAreCheckedAndPrettyPrinted) {
  w().cbdbvendor->setCurrentIndex(4);
  ASSERT_EQ(FromQ(w().cbdbvendor->currentText()), DbVendorNames[DbVDB2]);
  const WideString out = CheckThenPrettyPrint(
      u"select a, current date from t where b > 1 fetch first 5 rows only with ur\r\n");
  // The output is raised to upper case as a whole, so the search does not depend on how the
  // formatter writes keywords. Each phrase must still stand on one line with single blanks.
  const WideString upper = WideUpperCase(out);
  for (const char16_t* word : {u"CURRENT DATE", u"FETCH FIRST 5 ROWS ONLY", u"WITH UR"}) {
    EXPECT_NE(upper.find(word), WideString::npos) << WideToUtf8(out);
  }
}

// MySQL: a query with an index hint and a LIMIT is checked and pretty
// printed, both kept.
TEST_F(DemoWindow, MySQLQueriesAreCheckedAndPrettyPrinted) {
  w().cbdbvendor->setCurrentIndex(2);
  ASSERT_EQ(FromQ(w().cbdbvendor->currentText()), DbVendorNames[DbVMysql]);
  const WideString out = CheckThenPrettyPrint(
      u"select a, b from t use index (i1) where b like 'x%' order by a limit 5, 10\r\n");
  // Raising the case changes the literal as well, which is why 'x%' is looked for as 'X%'. LIMIT
  // is followed by two blanks, filling the 7 columns that "SELECT " takes.
  const WideString upper = WideUpperCase(out);
  for (const char16_t* word : {u"USE INDEX (I1)", u"LIMIT  5, 10", u"LIKE 'X%'"}) {
    EXPECT_NE(upper.find(word), WideString::npos) << WideToUtf8(out);
  }
}

TEST_F(DemoWindow, PrettyPrintOracleToAFile) {
  SelectDialect("Oracle");
  TZelkorSqlParser& p = *w().OracleParser;
  const auto out = TempPath("out.sql");
  w().rbprettyprint->setChecked(true);
  // click also enables the file name box, which is then filled with a path where no file exists
  // yet.
  w().rbSavetofile->click();
  w().edoutputsqlfile->setText(QString::fromStdString(out.string()));
  w().BtnParse->click();
  // Loading the file makes sense only if the run created it, so a missing file ends the test.
  ASSERT_TRUE(std::filesystem::exists(out));
  TTntStringList written;
  written.LoadFromFile(out);
  // The query laid out over lines: its words, blanks and line breaks aside.
  WideString words;
  // Dropping blanks and line breaks makes the search independent of the layout: however the query
  // is broken up, it reads selectfirst_namefromemp.
  for (char16_t ch : WideLowerCase(written.Text())) {
    if (ch != u' ' && ch != u'\r' && ch != u'\n') words += ch;
  }
  EXPECT_NE(words.find(u"selectfirst_namefromemp"), WideString::npos) << WideToUtf8(written.Text());
  if (p.GetErrorCount() == 0) {
    // When the text goes to a file, the output control shows where it was saved instead of the
    // SQL.
    EXPECT_EQ(Output(), u"Formatted SQL were saved to " + Utf8ToWide(out.string()) + u"\r\n");
  } else {
    ExpectErrorReport(p);
  }
  EXPECT_TRUE(p.OutputSqlFilename.empty()) << "the output name never outlives a run";
}

TEST_F(DemoWindow, PrettyPrintToAFileThatCannotBeWrittenSaysSo) {
  SelectDialect("Oracle");
  // The output name is that of an existing folder. Opening a folder for writing as a file fails
  // whatever rights the user has, which a read-only file would not guarantee.
  const auto dir = TempPath("a_folder");
  std::filesystem::create_directories(dir);
  w().rbprettyprint->setChecked(true);
  w().rbSavetofile->click();
  w().edoutputsqlfile->setText(QString::fromStdString(dir.string()));
  w().BtnParse->click();
  // The check is that success is not claimed; the wording of the failure is left open.
  EXPECT_EQ(Output().find(u"Formatted SQL were saved to"), WideString::npos) << WideToUtf8(Output());
}

TEST_F(DemoWindow, PrettyPrintOfAMissingInputFileWritesNoOutput) {
  SelectDialect("Oracle");
  const auto out = TempPath("never.sql");
  w().rbReadfromfile->click();
  // TempPath deletes whatever has that name, so the input file is certain to be absent.
  w().edinputsqlfile->setText(QString::fromStdString(TempPath("absent.sql").string()));
  w().rbprettyprint->setChecked(true);
  w().rbSavetofile->click();
  w().edoutputsqlfile->setText(QString::fromStdString(out.string()));
  w().BtnParse->click();
  // A failed read must not leave even an empty output file behind, and the output has to name the
  // cause.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_NE(Output().find(u"does not exists!"), WideString::npos) << WideToUtf8(Output());
}

TEST_F(DemoWindow, MissingFileNamesStopWithAMessage) {
  SelectDialect("Oracle");
  // Old text is planted so that the last check can tell a cleared output from one that was empty
  // all along.
  w().mmsqlfile->Lines().SetText(u"old");
  w().rbReadfromfile->click();
  // No input file name has been entered, so this run stops at the first message. The second run
  // reads from the editor and gets past that check, then stops at the cleared output name.
  w().BtnParse->click();
  w().rbreadfromstrings->click();
  w().rbSavetofile->click();
  w().edoutputsqlfile->clear();
  w().BtnParse->click();
  ASSERT_EQ(dialogs_.Messages.size(), 2u);
  EXPECT_EQ(dialogs_.Messages[0], u"Input file is not specified!");
  EXPECT_EQ(dialogs_.Messages[1], u"output file is not specified!");
  EXPECT_EQ(Output(), u"") << "the output was cleared before the check";
}

TEST_F(DemoWindow, FileInputThenEditorInput) {
  SelectDialect("Oracle");
  TZelkorSqlParser& p = *w().OracleParser;
  const auto missing = TempPath("missing.sql");
  w().rbReadfromfile->click();
  w().edinputsqlfile->setText(QString::fromStdString(missing.string()));
  w().BtnParse->click();
  // A missing file still yields a report of at least two lines: the fatal error and then its
  // cause.
  ASSERT_GT(w().mmsqlfile->Lines().Count(), 1);
  EXPECT_EQ(w().mmsqlfile->Lines().Line(0), u"Fatal error !");
  EXPECT_NE(Output().find(u"does not exists!"), WideString::npos);

  const auto file = TempPath("in.sql");
  TTntStringList script;
  // The table name file_table does not occur in the editor's text, and first_name does not occur
  // in the file, so each name shows which source was read.
  script.SetText(u"select a from file_table;");
  script.SaveToFile(file);
  w().edinputsqlfile->setText(QString::fromStdString(file.string()));
  w().BtnParse->click();
  EXPECT_EQ(p.SqlFilename, Utf8ToWide(file.string()));
  EXPECT_NE(p.SqlText.Text().find(u"file_table"), WideString::npos);

  w().rbreadfromstrings->click();
  w().BtnParse->click();
  // The file name of the previous run has to be emptied when the input comes from the editor;
  // otherwise the component would still refer to the file.
  EXPECT_TRUE(p.SqlFilename.empty());
  EXPECT_NE(p.SqlText.Text().find(u"first_name"), WideString::npos) << "the editor's text, not the file";
}

TEST_F(DemoWindow, GetAllPartsOracle) {
  SelectDialect("Oracle");
  TZelkorSqlParser& p = *w().OracleParser;
  w().rbgetclause->setChecked(true);
  w().BtnParse->click();
  if (p.GetErrorCount() == 0) {
    // Here it is enough that something is described; the exact first lines for the statement kinds
    // are compared in StatementPartsDescribeTheDmlStatements.
    EXPECT_GT(w().mmsqlfile->Lines().Count(), 0);
  } else {
    ExpectErrorReport(p);
  }
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(DemoWindow, StatementPartsShowUnknownStatementsWithTheirText) {
  TZelkorSqlParser& p = *w().OracleParser;
  p.SqlText.SetText(u"select a from t;");
  // The script is parsed without the button, and ShowStatementParts then reads the statements from
  // the component it is given, so the selected dialect plays no part.
  p.ParseScript();
  w().ShowStatementParts(p);
  TLzStatementList* list = p.GetSqlStatements();
  ASSERT_GT(list->GetCount(), 0);
  for (int i = 0; i < list->GetCount(); ++i) {
    TCustomSqlStatement* s = list->GetStatement(i);
    // Statements of a known kind are described by their parts instead, so they are passed over.
    // For an unknown one its text must follow the heading line directly.
    if (s->SqlStatementType != sstUnknown) continue;
    EXPECT_NE(Output().find(u"---unknown sql statement:------------------\r\n" + s->GetSqlText()), WideString::npos)
        << WideToUtf8(Output());
  }
}

// Each statement kind is described by its parts; a lone statement's output
// starts with the lines given (a line break, the description's first, ...).
TEST_F(DemoWindow, StatementPartsDescribeTheDmlStatements) {
  SelectDialect("Oracle");
  const struct {
    const char16_t* sql;
    std::vector<WideString> first;
  } cases[] = {
      {u"select distinct e.a x from emp e where e.b = 1 order by 1",
       {u"Select set type: none", u"Select distinct:DISTINCT", u"select clause:"}},
      {u"select a from t where b = :v",
       {u"Parameters(bind variable):", u"Name: v Value:", u"Select distinct:"}},
      {u"select a from t union select b from u",
       {u"", u"Select set type: union", u"left statement: Select set type: none"}},
      {u"delete from emp where a = 1",
       {u"", u"table: emp", u"where clause: a = 1", u"returning clause: "}},
      {u"insert into emp (a, b) values (1, 2)",
       {u"", u"table: emp", u"columns: a,b", u"values: 1,2", u"returning clause: "}},
      {u"update emp set a = 1 where b = 2",
       {u"", u"table: emp", u"set clause: a = 1", u"where clause: b = 2"}},
  };
  // The choice holds for all cases, so each needs only its own script and a click.
  w().rbgetclause->setChecked(true);
  for (const auto& c : cases) {
    SetInput(c.sql);
    w().BtnParse->click();
    const std::vector<WideString> out = OutputLines();
    // The loop indexes out by the expected lines, so a shorter output has to stop here. Longer
    // output is fine, since only the beginning is compared.
    ASSERT_GE(out.size(), c.first.size()) << WideToUtf8(Output());
    for (size_t i = 0; i < c.first.size(); ++i) {
      // An empty first line comes from the line break that opens the union, delete, insert and
      // update descriptions. For the plain query with :v the bind variable is listed before the
      // select parts, with nothing after "Value:".
      EXPECT_EQ(WideToUtf8(out[i]), WideToUtf8(c.first[i])) << WideToUtf8(c.sql) << " line " << i;
    }
  }
  EXPECT_EQ(w().StatusBar1->PanelText(0), u"");
}

TEST(DemoStart, StartUpLineIsInTheLogFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("lzdemo_start_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Only the path is needed: no program has to exist there, as the log takes its folder and the
  // start of its name from it.
  const auto program = dir / "zelkordemo";
  std::filesystem::path file;
  {
    // The inner scope destroys the logger before the file is read, so that anything it still
    // buffers has been written. The name is copied out first, because the logger is gone
    // afterwards.
    TLogger logger;
    StartLogging(logger, program);
    file = logger.FileName();
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("Application <" + program.string() + "> started"), std::string::npos);
  EXPECT_EQ(file.parent_path(), dir);
  // rfind with position 0 can match only at the start, so this tests for the prefix and leaves the
  // rest of the name open.
  EXPECT_EQ(file.filename().string().rfind("zelkordemo_", 0), 0u);
  std::filesystem::remove_all(dir);
}

}  // namespace frmdemo_test
}  // namespace lz::demo
