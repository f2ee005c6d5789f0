// The Pretty print tab driven for Oracle: the options its controls set, plain
// and highlighted output, the highlight elements and their colour box, and
// the conversion list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTextBlock>
#include <QTextFragment>
#include <regex>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace prettyprinttab_test {

// Drives the tab's controls and buttons and compares the process-wide formatting options, the
// output's text and colours, and the status line. Control settings pass through ReadFormatOptions
// into FmtOpt(), the formatter works from there, and the result lands in sqloutput as plain or
// rich text. Conversion skips the first step and uses the options as they stand. Tests that set no
// input rely on the query the window starts with. This list names the elements whose highlight
// styles the fixture saves and restores.
constexpr TLzHighlightingElement kElements[] = {sfkComment_dh, sfkStandardkeyword, sfkIdentifer,
                                                sfkSymbol,     sfkSQString,        sfkNumber,
                                                sfkFunction,   sfkDatatype,        sfksqlvar};

// The options and highlight styles are the process's: every test leaves them
// as it found them.
class PrettyPrintTab : public TDemoTabTest<> {
 protected:
  void SetUp() override {
    // Copies just the TLzFmtOptValues part of the options object. The highlight styles are saved
    // one by one next to it, and both are taken before the window opens, so nothing the window
    // does gets into the saved state.
    savedOptions_ = *FmtOpt();
    for (TLzHighlightingElement e : kElements)
      savedStyles_.push_back(FmtOpt()->HighlighterAttributes(e));
    Open(dialogs_);
  }
  void TearDown() override {
    window_.reset();
    // The cast assigns the plain values alone and leaves the rest of the live object as it is; the
    // styles follow in the loop.
    static_cast<TLzFmtOptValues&>(*FmtOpt()) = savedOptions_;
    for (size_t i = 0; i < savedStyles_.size(); ++i) {
      // Position i in the saved styles belongs to position i in kElements, as SetUp filled them in
      // that order.
      FmtOpt()->HighlighterAttributes(kElements[i]).AssignColorAndStyle(savedStyles_[i]);
    }
  }
  TZelkorSqlParser& oracle() { return *w().OracleParser; }
  WideString Output() { return w().sqloutput->Lines().Text(); }
  // The text of the output shown in one colour, run by run.
  std::vector<std::pair<QString, QColor>> Runs() {
    std::vector<std::pair<QString, QColor>> runs;
    for (QTextBlock b = w().sqloutput->document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // A fragment without a colour of its own reports black, the colour of an empty brush.
        runs.emplace_back(f.text(), f.charFormat().foreground().color());
      }
    }
    return runs;
  }

  TLzFmtOptValues savedOptions_;
  std::vector<TLzHighlighterAttributes> savedStyles_;
};

TEST_F(PrettyPrintTab, ControlsAsTheWindowStartsSetTheirOptions) {
  TLzFmtOpt& o = *FmtOpt();
  o.SetDefaults();
  // These two make sure the defaults differ from what the controls should set. If they were equal,
  // the checks after the click would pass even if nothing had been read.
  ASSERT_EQ(o.AlignAliasInSelectList(), 1);
  ASSERT_NE(o.IdentifierCase(), 1);
  w().btnpp->click();
  EXPECT_EQ(o.KeywordCase(), 0);
  EXPECT_EQ(o.FunctionCase(), 0);
  EXPECT_EQ(o.IdentifierCase(), 1);
  // The values are copied into the list here, after the click, so they show what it left behind.
  for (uint8_t v : {o.KeywordAlign(),
                    o.InsertKeywordAlign,
                    o.DeleteKeywordAlign,
                    o.UpdateKeywordAlign,
                    o.VarDeclAlign,
                    o.ParamDeclAlign,
                    o.SelectColumnListOption(),
                    o.InsertColumnListOption(),
                    o.ValuesListOption(),
                    o.FromListOption(),
                    o.OrderByListOption(),
                    o.GroupByListOption(),
                    o.AssignmentListOption(),
                    o.ListOption,
                    o.ParameterListOption(),
                    o.ItemListOption(),
                    o.LfComma,
                    o.ItemListLfComma,
                    o.LfAndOr(),
                    o.SelectItemInNewLine(),
                    o.FromClauseInNewLine(),
                    o.AlignAliasInSelectList()}) {
    EXPECT_EQ(v, 0);
  }
  // The memo's text ends its last line with a line break that the formatter's text lacks.
  EXPECT_EQ(Output(), oracle().GetFormattedSqlText().Text() + u"\r\n");
  EXPECT_NE(Output().find(u"SELECT last_name,"), WideString::npos) << WideToUtf8(Output());
  // The time differs from run to run, so its form is matched, over the whole panel text.
  EXPECT_TRUE(std::regex_match(WideToUtf8(w().StatusBar1->PanelText(0)),
                               std::regex(R"(Escaped time : \d+\.\d\d sec)")))
      << WideToUtf8(w().StatusBar1->PanelText(0));
}

TEST_F(PrettyPrintTab, EachControlFeedsItsOwnOptions) {
  // Where the chosen indexes differ, as with 3 for the comma and 2 for and/or, an option fed from
  // the wrong box shows up below.
  w().rg_caseoption->SetItemIndex(2);
  w().rgidentcase->SetItemIndex(4);
  w().rg_keywordalign->SetItemIndex(1);
  w().rg_listoption->SetItemIndex(1);
  w().rg_lf_comma->SetItemIndex(3);
  w().rg_lf_andor->SetItemIndex(2);
  w().cbselectiteminnewline->setChecked(true);
  w().cbfromclauseinnewline->setChecked(true);
  w().cbalignaliasinselectlist->setChecked(true);
  // Called directly, so the options are read without formatting anything.
  w().ReadFormatOptions();
  const TLzFmtOpt& o = *FmtOpt();
  // One control can feed many options: the keyword alignment box sets six, the list box ten, the
  // case and comma boxes two each. The name in each row tells which one failed.
  const struct {
    const char* option;
    uint8_t value, expected;
  } rows[] = {
      {"KeywordCase", o.KeywordCase(), 2},
      {"FunctionCase", o.FunctionCase(), 2},
      {"IdentifierCase", o.IdentifierCase(), 4},
      {"KeywordAlign", o.KeywordAlign(), 1},
      {"InsertKeywordAlign", o.InsertKeywordAlign, 1},
      {"DeleteKeywordAlign", o.DeleteKeywordAlign, 1},
      {"UpdateKeywordAlign", o.UpdateKeywordAlign, 1},
      {"VarDeclAlign", o.VarDeclAlign, 1},
      {"ParamDeclAlign", o.ParamDeclAlign, 1},
      {"SelectColumnListOption", o.SelectColumnListOption(), 1},
      {"InsertColumnListOption", o.InsertColumnListOption(), 1},
      {"ValuesListOption", o.ValuesListOption(), 1},
      {"FromListOption", o.FromListOption(), 1},
      {"OrderByListOption", o.OrderByListOption(), 1},
      {"GroupByListOption", o.GroupByListOption(), 1},
      {"AssignmentListOption", o.AssignmentListOption(), 1},
      {"ListOption", o.ListOption, 1},
      {"ParameterListOption", o.ParameterListOption(), 1},
      {"ItemListOption", o.ItemListOption(), 1},
      {"LfComma", o.LfComma, 3},
      {"ItemListLfComma", o.ItemListLfComma, 3},
      {"LfAndOr", o.LfAndOr(), 2},
      {"SelectItemInNewLine", o.SelectItemInNewLine(), 1},
      {"FromClauseInNewLine", o.FromClauseInNewLine(), 1},
      {"AlignAliasInSelectList", o.AlignAliasInSelectList(), 1},
  };
  for (const auto& r : rows) EXPECT_EQ(r.value, r.expected) << r.option;
}

TEST_F(PrettyPrintTab, ErrorsShowOnlyTheirLine) {
  w().sqlinput->Lines().SetText(u"select from where;");
  w().btnpp->click();
  ASSERT_GT(oracle().GetErrorCount(), 0);
  // The two buttons put different words before the same error text, and neither opens an error
  // box.
  EXPECT_EQ(Output(), u"error token in input:" + SyntaxErrorText(oracle()) + u"\r\n");
  w().btnpp_rtf->click();
  EXPECT_EQ(Output(), u"syntax error:" + SyntaxErrorText(oracle()) + u"\r\n");
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(PrettyPrintTab, ChangedKeywordColourShowsInTheRichText) {
  // The order matters: the list click loads the element's colour into the box, and the box's
  // change handler then stores the new choice in the element selected in the list.
  w().lbelements->SetItemIndex(1);  // "Keyword"
  w().lbelementsClick();
  w().cbelement->SetSelected(clFuchsia);
  w().cbelementChange();
  w().btnpp_rtf->click();
  EXPECT_FALSE(w().sqloutput->PlainText());
  const QColor fuchsia(255, 0, 255);
  // Without this flag the loop would also pass on an output with no keyword run in it.
  bool keywordSeen = false;
  for (const auto& [text, colour] : Runs()) {
    if (text == "SELECT" || text == "FROM" || text == "WHERE") {
      keywordSeen = true;
      EXPECT_EQ(colour, fuchsia) << text.toStdString();
    } else if (text.trimmed() == "employees") {
      // An identifier keeps its own colour, so the change reached the keyword element and not the
      // whole text.
      EXPECT_NE(colour, fuchsia);
    }
  }
  EXPECT_TRUE(keywordSeen) << w().sqloutput->toPlainText().toStdString();
  EXPECT_TRUE(std::regex_match(WideToUtf8(w().StatusBar1->PanelText(0)),
                               std::regex(R"(Escaped time : \d+\.\d\d sec)")));

  // Plain text again: one colour for everything.
  w().btnpp->click();
  EXPECT_TRUE(w().sqloutput->PlainText());
  for (const auto& [text, colour] : Runs()) EXPECT_NE(colour, fuchsia) << text.toStdString();
}

TEST_F(PrettyPrintTab, ElementColourAndTheColourBox) {
  const struct {
    const char* what;
    TColor colour;
    bool custom;  // shown as the custom entry
    TColor kept;  // the element's colour once the box's selection is stored
  } cases[] = {
      {"a colour of the box", clFuchsia, false, clFuchsia},
      {"a colour no entry holds", RGB(1, 2, 3), true, RGB(1, 2, 3)},
      {"a system colour, stored as its RGB value", clBtnFace, false, ColorToRGB(clBtnFace)},
  };
  // A reference to the live style, so the loop sets the colour behind the window's back and later
  // reads what the box stored.
  TLzHighlighterAttributes& number = FmtOpt()->HighlighterAttributes(sfkNumber);
  for (const auto& c : cases) {
    number.SetForeground(c.colour);
    w().lbelements->SetItemIndex(5);  // "Number"
    w().lbelementsClick();
    // Entry 0 is the custom one. RGB(1, 2, 3) matches no other entry and lands there, while
    // clBtnFace has an entry of its own.
    EXPECT_EQ(w().cbelement->currentIndex() == 0, c.custom) << c.what;
    EXPECT_EQ(w().cbelement->Selected(), ColorToRGB(c.colour)) << c.what;
    // Storing an unchanged selection still alters a system colour: clBtnFace goes in and its RGB
    // value comes out, since the box hands back RGB.
    w().cbelementChange();
    EXPECT_EQ(number.Foreground(), c.kept) << c.what;
  }
}

TEST_F(PrettyPrintTab, ConversionByTheSelectedEntry) {
  // Conversion reads no control: the case of the last pretty print (the
  // defaults here) holds.
  FmtOpt()->SetDefaults();
  // A case the conversion should ignore. Had it been read, the keywords would not stay upper case
  // as checked below.
  w().rg_caseoption->SetItemIndex(1);
  // Entry -1 is no selection. It and the entries without a conversion give an empty output, not an
  // error.
  const struct {
    int entry;
    const char* shows;  // nullptr: the output stays empty
  } cases[] = {
      {-1, nullptr},      {0, nullptr},    {1, "var"},    {2, "var"},
      {3, "var"},         {4, "var"},      {5, "var"},    {6, "var"},
      {7, "var"},         {8, "var"},      {9, "var"},    {10, "EXEC SQL"},
      {11, "EXEC SQL"},   {12, nullptr},   {13, nullptr}, {14, nullptr},
      {15, nullptr},      {16, nullptr},   {17, nullptr}, {18, "SELECT last_name"},
      {19, "<sqlscript"}, {20, "Tables:"},
  };
  for (const auto& c : cases) {
    // Old text is put in first, so an empty output proves that the click cleared it.
    w().sqloutput->Lines().SetText(u"old");
    w().cmblanguages->setCurrentIndex(c.entry);
    w().btnTolang->click();
    const WideString out = Output();
    if (!c.shows) {
      EXPECT_EQ(out, u"") << c.entry;
      continue;
    }
    EXPECT_NE(out.find(Utf8ToWide(c.shows)), WideString::npos) << c.entry << "\n"
                                                               << WideToUtf8(out);
    EXPECT_EQ(out.find(u"select "), WideString::npos) << c.entry << " keywords stay upper case";
  }
  // The embedded-SQL forms use no variable.
  for (int entry : {10, 11}) {
    // Entries 10 and 11 are converted again to check what is absent, as the table can name just
    // one text that is present.
    w().cmblanguages->setCurrentIndex(entry);
    w().btnTolang->click();
    EXPECT_EQ(Output().find(u"var"), WideString::npos) << entry;
  }
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(PrettyPrintTab, ConversionOfAScriptWithErrorsShowsThem) {
  w().sqlinput->Lines().SetText(u"select from where;");
  w().cmblanguages->setCurrentIndex(1);
  w().btnTolang->click();
  ASSERT_GT(oracle().GetErrorCount(), 0);
  // Here the error text stands alone, without the words the two print buttons put before it.
  EXPECT_EQ(Output(), SyntaxErrorText(oracle()) + u"\r\n");
}

}  // namespace prettyprinttab_test
}  // namespace lz::demo
