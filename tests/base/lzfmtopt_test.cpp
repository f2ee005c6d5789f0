/*
 * Checks the process-wide formatting options and the features that read them: defaults and the
 * Changed flag, HTML and RTF markup of highlight styles, templates that wrap SQL in a host
 * language, and the dictionary splitter behind per-word capitals. Tests on the fixture work on the
 * one object FmtOpt() returns, so whatever they set is also what free functions such as ChangeCase
 * and WrapWithCodeTemplate see. The word tests add a small dictionary of their own and point
 * DictionaryFile at it before the first lookup.
 */
#include "base/lzfmtopt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/lztext.h"

namespace lz {
namespace lzfmtopt_test {

// Every test starts and ends with the default options of the process.
class FmtOptTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // A reference to the shared object, not a copy: setting opt.DictionaryFile below is what makes
  // the free function ChangeCase use another dictionary.
  TLzFmtOpt& opt = *FmtOpt();
};

TEST_F(FmtOptTest, DefaultsAndTheChangedFlag) {
  EXPECT_EQ(opt.Changed, 0);  // although the font and template setters ran
  EXPECT_EQ(opt.KeywordCase(), kCaseUpper);
  EXPECT_EQ(opt.FunctionCase(), kCaseInitCap);
  EXPECT_EQ(opt.IdentifierCase(), kCaseNoChange);
  EXPECT_EQ(opt.TableNameCase, opt.IdentifierCase());
  EXPECT_EQ(opt.AlignAliasInSelectList(), 1);
  EXPECT_EQ(opt.FunctionArgListOption, 1);
  EXPECT_EQ(opt.JoinOnInNewLine, 1);
  EXPECT_EQ(opt.CaseWhenIndent, 2);
  EXPECT_EQ(opt.BlockIndent, 4);
  EXPECT_EQ(opt.IndentSize(), 2);
  EXPECT_EQ(opt.MaxLineWidth, 999);
  EXPECT_EQ(opt.LineNumberRightMargin, 2);
  EXPECT_EQ(opt.InputQuoteChar, u'"');
  EXPECT_EQ(opt.FontName(), "Courier New");
  EXPECT_EQ(opt.FontSize(), 10);
  EXPECT_EQ(opt.FontSizeCode, 2);
  EXPECT_EQ(opt.CodeVariableName(), u"varname1");
  EXPECT_EQ(opt.DictionaryFile, u"english.dic");

  // One option goes through a reporting setter and one is written straight to its field.
  // SetDefaults must bring both back and also clear the flag that the setter raised.
  opt.SetKeywordCase(kCaseLower);
  opt.TabSize = 8;
  opt.SetDefaults();
  EXPECT_EQ(opt.KeywordCase(), kCaseUpper);
  EXPECT_EQ(opt.TabSize, 2);
  EXPECT_EQ(opt.Changed, 0);
}

TEST_F(FmtOptTest, ReportingSettersFlagOnlyRealChanges) {
  // Storing the value already held is no change, so the flag stays 0.
  opt.SetKeywordCase(opt.KeywordCase());
  EXPECT_EQ(opt.Changed, 0);
  opt.SetKeywordCase(kCaseLower);
  EXPECT_EQ(opt.Changed, 1);

  // The setter above left the flag at 1, so it is cleared by hand; otherwise the checks below
  // could not tell which call raised it.
  opt.Changed = 0;
  opt.SetLfComma(2);  // plain setter
  EXPECT_EQ(opt.Changed, 0);
  opt.SetCSharpStringLinePrefix(opt.CSharpStringLinePrefix());
  EXPECT_EQ(opt.Changed, 0);
  opt.SetCSharpStringLinePrefix(u"x");
  EXPECT_EQ(opt.Changed, 1);
}

TEST_F(FmtOptTest, IndentSizeIsClamped) {
  // The size is held within 0 to 30: 45 is stored as 30 and -3 as 0. Going from the default 2 to
  // 30 is still a change, so the flag rises.
  opt.SetIndentSize(45);
  EXPECT_EQ(opt.IndentSize(), 30);
  EXPECT_EQ(opt.Changed, 1);
  opt.SetIndentSize(-3);
  EXPECT_EQ(opt.IndentSize(), 0);
}

TEST_F(FmtOptTest, FontSizeSetsTheStylesAndTheHtmlSizeCode) {
  const struct {
    // Sizes 8, 10 to 11 and 12 to 13 give codes 1, 2 and 3; the others tried give 4, even 9, which
    // lies between two listed sizes. Each row differs from the size before it, starting from the
    // default 10, so each call is a real change and must raise the flag.
    int size, code;
  } cases[] = {{11, 2}, {8, 1}, {13, 3}, {20, 4}, {9, 4}, {10, 2}, {12, 3}, {15, 4}};
  for (const auto& c : cases) {
    opt.Changed = 0;
    opt.SetFontSize(c.size);
    EXPECT_EQ(opt.FontSizeCode, c.code) << c.size;
    EXPECT_EQ(opt.Changed, 1);
    // The size and the font name are options of the whole, but the setters pass them on to the
    // styles of the single elements; one element is looked at for each.
    EXPECT_EQ(opt.HighlighterAttributes(sfkNumber).Size, c.size);
  }
  opt.SetFontName("Consolas");
  EXPECT_EQ(opt.HighlighterAttributes(sfkUserCustomized).fontname, "Consolas");
}

TEST_F(FmtOptTest, PrefixedNames) {
  EXPECT_FALSE(opt.IsPrefixedName(u"tmp_orders"));
  // The list is split at commas, and a name matches if it starts with one of the entries, in
  // either case: "TMP_ORDERS" by "tmp_", "xvalue" by "x". In "ordertmp_" the prefix stands at the
  // end and does not count.
  opt.CasePrefixList = u"tmp_,x";
  EXPECT_TRUE(opt.IsPrefixedName(u"TMP_ORDERS"));
  EXPECT_TRUE(opt.IsPrefixedName(u"xvalue"));
  EXPECT_FALSE(opt.IsPrefixedName(u"ordertmp_"));
}

TEST_F(FmtOptTest, AssignCopiesOnlyTheLayoutBasics) {
  TLzFmtOpt other;
  other.SetIndentSize(7);
  other.SetLfComma(1);
  other.SetLfAndOr(2);
  other.SetKeywordAlign(1);
  // Set to a value other than the default, so that the last check shows the keyword case staying
  // behind while the four layout options are copied.
  other.SetKeywordCase(kCaseLower);
  opt.Assign(other);
  EXPECT_EQ(opt.IndentSize(), 7);
  EXPECT_EQ(opt.LfComma, 1);
  EXPECT_EQ(opt.LfAndOr(), 2);
  EXPECT_EQ(opt.KeywordAlign(), 1);
  EXPECT_EQ(opt.KeywordCase(), kCaseUpper);
}

TEST_F(FmtOptTest, TabsForHtmlAndRtf) {
  // The count gives the number of blanks: three entities for HTML, three plain spaces for RTF.
  opt.TabSpaceCount = 3;
  EXPECT_EQ(opt.GetHtmlTab(), u"&nbsp;&nbsp;&nbsp;");
  EXPECT_EQ(opt.GetRtfTab(), u"   ");
}

// ---- highlight styles ------------------------------------------------------------

TEST_F(FmtOptTest, HtmlAndRtfMarkupOfTheDefaultStyles) {
  // The same style is written in two ways: ofhtml gives a span with inline CSS, ofhtml2 a font tag
  // with nested style tags. A colour without a name, as for functions, appears as #RRGGBB.
  const struct {
    TLzHighlightingElement element;
    const char16_t* span;
    const char16_t* fontStart;
    const char16_t* fontEnd;
  } cases[] = {
      {sfkStandardkeyword, u"<span style=\"color: blue; \">", u"<font color = \"blue\">",
       u"</font>"},
      {sfkIdentifer, u"<span style=\"color: maroon; \">", u"<font color = \"maroon\">", u"</font>"},
      {sfkFunction, u"<span style=\"color: #FF0080; font-weight: bold; \">",
       u"<font color = \"#FF0080\"><b>", u"</b></font>"},
      {sfkDatatype, u"<span style=\"color: fuchsia; font-style: italic; \">",
       u"<font color = \"fuchsia\"><i>", u"</i></font>"},
  };
  for (const auto& c : cases) {
    const TLzHighlighterAttributes& a = opt.HighlighterAttributes(c.element);
    EXPECT_EQ(a.GetHtmlStart(ofhtml), c.span) << a.Name;
    // The span holds colour and style together, so its end is the same for each element, while the
    // font form must close just the tags it opened.
    EXPECT_EQ(a.GetHtmlEnd(ofhtml), u"</span>");
    EXPECT_EQ(a.GetHtmlStart(ofhtml2), c.fontStart) << a.Name;
    EXPECT_EQ(a.GetHtmlEnd(ofhtml2), c.fontEnd) << a.Name;
  }
  // RTF counts font sizes in half points, so the default size 10 becomes \fs20. The run opens with
  // \plain, which resets the character formatting before it; that is why the end markup below can
  // be empty.
  EXPECT_EQ(opt.HighlighterAttributes(sfkComment_dh).GetRtfStart(ofrtf),
            u"\\plain \\f0\\i\\fs20\\cf12 ");
  EXPECT_EQ(opt.HighlighterAttributes(sfkFunction).GetRtfStart(ofrtf),
            u"\\plain \\f0\\b\\fs20\\cf4 ");
  EXPECT_EQ(opt.HighlighterAttributes(sfkComment_dh).GetRtfEnd(ofrtf), u"");
  EXPECT_EQ(opt.HighlighterAttributes(sfkComment_dh).Name, "Comment_dh");
}

TEST(HighlighterAttributes, FontTagsCloseInReverseOrder) {
  TLzHighlighterAttributes a(sfkNumber);
  // With clNone no colour is written, neither a font tag nor a CSS colour, which leaves the style
  // tags alone to be compared.
  a.SetColorAndStyle(clNone, true, true, true, true);
  EXPECT_EQ(a.GetHtmlFontStart(), u"<b><i><u><strike>");
  EXPECT_EQ(a.GetHtmlFontEnd(), u"</strike></u></i></b>");
  EXPECT_EQ(a.GetHtmlSpanStart(),
            u"<span style=\"font-weight: bold; font-style: italic; text-decoration: underline; "
            u"text-decoration: line-through; \">");
  EXPECT_EQ(a.GetStyles(), kFontBold | kFontItalic | kFontUnderline | kFontStrikeout);
}

TEST(HighlighterAttributes, ColoursFromAndToText) {
  using A = TLzHighlighterAttributes;
  // Six hex digits are read with or without "#", names in either case, and whatever is neither
  // gives black.
  EXPECT_EQ(A::ColorFromText(u"ff0000"), clRed);
  EXPECT_EQ(A::ColorFromText(u"#FF0000"), clRed);
  EXPECT_EQ(A::ColorFromText(u"Navy"), clNavy);
  EXPECT_EQ(A::ColorFromText(u"nocolour"), clBlack);
  EXPECT_EQ(A::ColorFromText(u"#12345"), clBlack);  // five digits: not hex, no such name
  // A colour that has a name is written by name, another as two hex digits each for red, green and
  // blue, with leading zeros kept: 0x0C gives "0C".
  EXPECT_EQ(A::ColorToHtml(RGB(0xFF, 0x00, 0xFF)), u"fuchsia");
  EXPECT_EQ(A::ColorToHtml(RGB(0x12, 0xAB, 0x0C)), u"#12AB0C");
  EXPECT_EQ(A::ColorToHtml(clNone), u"#000000");
  EXPECT_EQ(A::ColorToHtml(clWindow), u"white");
}

TEST(HighlighterAttributes, ChangeNotification) {
  TLzHighlighterAttributes a(sfkNumber), b(sfkSymbol);
  int changes = 0;
  a.OnChange = [&](TLzHighlighterAttributes* sender) {
    EXPECT_EQ(sender, &a);
    ++changes;
  };
  a.SetForeground(clRed);
  // The second call stores the same colour and must not notify again.
  a.SetForeground(clRed);
  EXPECT_EQ(changes, 1);
  b.SetForeground(clBlue);
  b.StyleItalic = true;
  a.Assign(b);
  EXPECT_EQ(changes, 2);  // one notice for the whole copy
  EXPECT_EQ(a.Name, "Symbol");
  EXPECT_TRUE(a.StyleItalic);
  // After the copy both hold the same colour and style, so nothing changes and no notice is sent.
  a.AssignColorAndStyle(b);
  EXPECT_EQ(changes, 2);
}

// ---- code templates ----------------------------------------------------------------

TEST_F(FmtOptTest, CodeTemplatesWrapEveryLine) {
  // Two lines are enough to show both line forms: each line but the last carries the line break of
  // the host language inside its literal or after it ("\n", vbCrLf, #10), and the last goes
  // without.
  const WideString sql = u"select a\r\nfrom t";
  const struct {
    int format;
    const char16_t* expected;
  } cases[] = {
      {1, u"String q = \"\";\r\nq = q +\"select a\"+\"\\n\";\r\nq = q +\"from t\";\r\n"},
      {2,
       u"StringBuilder  q = new StringBuilder();\r\nq.Append(\"select a\\n\");\r\n"
       u"q.Append(\"from t\");\r\n"},
      {3, u"q = \"\"\r\nq = q & \"select a\" & vbCrLf\r\nq = q & \"from t\"\r\n"},
      {8, u"q := ''\r\n+'select a'#10\r\n+'from t';\r\n"},
      {9, u"$q = \"\";\r\n$q .= \"select a\\n\";\r\n$q .= \"from t\" ;\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapWithCodeTemplate(c.format, sql, u"q"), c.expected) << c.format;
  }
  // Empty SQL gives empty text, without even the declaration of the variable.
  EXPECT_EQ(WrapWithCodeTemplate(1, u"", u"q"), u"");
  // The stored templates keep their placeholders; the variable name and the line break are filled
  // in when a text is wrapped.
  EXPECT_EQ(opt.VbStringBuilderDeclaration(),
            u"Dim  %varname% As new System.Text.StringBuilder%linebreak%");
  EXPECT_EQ(opt.JavaStringBufferLineSuffix(), u"\\n\");");
  EXPECT_EQ(opt.CStrcatDeclaration(), u"strcat(%varname%, \"\");%linebreak%");
}

// ---- word builder -----------------------------------------------------------------

class WordBuilderTest : public FmtOptTest {
 protected:
  void SetUp() override {
    // The base class goes first: SetDefaults puts DictionaryFile back to its default name and
    // would undo the assignment below.
    FmtOptTest::SetUp();
    dic =
        std::filesystem::temp_directory_path() /
        ("lz_words_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dic");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a lookup can open it. The words get the indexes customer 0, n 1, number 2, order 3,
    // orders 4, zz 5.
    std::ofstream(dic) << "-- fixture\ncustomer\nn\nnumber\norder\norders\n\nzz\n";
    opt.DictionaryFile = Utf8ToWide(dic.string());
  }
  void TearDown() override {
    std::filesystem::remove(dic);
    FmtOptTest::TearDown();
  }
  std::filesystem::path dic;
};

TEST_F(WordBuilderTest, SplitsIntoTheLongestWords) {
  TLzWordBuilder& wb = opt.WordBuilder();
  // The builder belongs to the shared options, so its pieces are cleared first and the counts
  // below cover this split alone.
  wb.Pieces.Clear();
  // At "ordersnumber" both "order" and "orders" fit, and the longer one is taken, which leaves
  // "number" as the third word.
  EXPECT_EQ(wb.SplitWords(u"customerordersnumber"), 3);
  ASSERT_EQ(wb.Pieces.Count(), 3);
  EXPECT_EQ(wb.Pieces[1], u"orders");
  EXPECT_EQ(wb.Words.Count(), 6);  // comment and empty line skipped, "n" kept
  int32_t lo = 0, hi = 0;
  EXPECT_FALSE(wb.FindWord(u'n', u'x', lo, hi));  // a one-letter word is not indexed
  // Words are looked up by their first two letters, and lo and hi are the first and last index of
  // the matching range, both included: order at 3, orders at 4.
  ASSERT_TRUE(wb.FindWord(u'o', u'r', lo, hi));
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 4);

  wb.Pieces.Clear();
  // The result counts dictionary words, not pieces: without a match each character becomes a piece
  // of its own, here three, and the result is 0.
  EXPECT_EQ(wb.SplitWords(u"xq7"), 0);
  EXPECT_EQ(wb.Pieces.Text(), u"x\r\nq\r\n7\r\n");
}

TEST(WordBuilder, CompareWord) {
  const struct {
    const char16_t *word, *text;
    // 0 means equal, 1 that the word is a shorter beginning of the text, 2 that the word sorts
    // after the text ("orders" after "order", "orz" after "ordering"), -1 that it sorts before it.
    // An empty word gives -1, not 1.
    int expected;
  } cases[] = {{u"order", u"order", 0},  {u"order", u"orders", 1}, {u"orders", u"order", 2},
               {u"orz", u"ordering", 2}, {u"ora", u"order", -1},   {u"", u"x", -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(TLzWordBuilder::CompareWord(c.word, c.text), c.expected)
        << WideToUtf8(c.word) << " / " << WideToUtf8(c.text);
  }
}

TEST_F(WordBuilderTest, CapitalForEachWordUsesTheDictionary) {
  EXPECT_EQ(ChangeCase(u"CustomerOrdersNumber", kCaseCapEachWord, ttIdentifier),
            u"CustomerOrdersNumber");
  EXPECT_EQ(ChangeCase(u"customerordersnumber", kCaseCapEachWord, ttIdentifier),
            u"CustomerOrdersNumber");
  // With no word found the whole name ends in lower case; its own capitals are not kept.
  EXPECT_EQ(ChangeCase(u"XQ7", kCaseCapEachWord, ttIdentifier), u"xq7");
  // The brackets stay outside the split: "orders" gets its capital, and the left-over "x" stays
  // small.
  EXPECT_EQ(ChangeCase(u"[ordersx]", kCaseCapEachWord, ttBracketIdentifier), u"[Ordersx]");
  // NotFound tells of a missing dictionary file, not of a missing word, so it is still false after
  // "XQ7".
  EXPECT_FALSE(opt.WordBuilder().NotFound);
}

// A case change never turns a name into another: the dotted capital I and
// the dotless small i, whose case does not map back, keep their form; other
// letters change as asked.
TEST(ChangeCaseTest, CharactersWhoseCaseDoesNotMapBackKeepTheirForm) {
  const struct {
    const char16_t* text;
    uint8_t option;
    const char16_t* changed;
  } cases[] = {
      {u"x\u0130y", kCaseInitCap, u"X\u0130y"},
      {u"x\u0130y", kCaseLower, u"x\u0130y"},
      {u"x\u0131y", kCaseUpper, u"X\u0131Y"},
      {u"caf\u00e9", kCaseUpper, u"CAF\u00c9"},
      {u"CAF\u00c9", kCaseInitCap, u"Caf\u00e9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideToUtf8(ChangeCase(c.text, c.option, ttIdentifier)), WideToUtf8(c.changed))
        << WideToUtf8(c.text);
  }
}

TEST_F(FmtOptTest, MissingDictionaryLeavesTheTextInLowerCaseAndSaysSo) {
  opt.DictionaryFile = u"/nonexistent/words.dic";
  EXPECT_EQ(ChangeCase(u"CustomerOrder", kCaseCapEachWord, ttIdentifier), u"customerorder");
  EXPECT_TRUE(opt.WordBuilder().NotFound);
}

TEST_F(FmtOptTest, ShippedDictionaryIsFoundByItsDefaultName) {
  // DictionaryFile keeps its default "english.dic" here, so this test needs that file to be found
  // at run time and to hold the three words.
  EXPECT_EQ(ChangeCase(u"customerordernumber", kCaseCapEachWord, ttIdentifier),
            u"CustomerOrderNumber");
}

}  // namespace lzfmtopt_test
}  // namespace lz
