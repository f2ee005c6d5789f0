#include "base/lztext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/lzfmtopt.h"

namespace lz {
namespace lztext_test {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(TextTest, ChangeCaseByOptionAndTokenType) {
  const struct {
    const char16_t* text;
    uint8_t option;
    uint8_t type;
    const char16_t* expected;
  } cases[] = {
      {u"[order details]", kCaseUpper, ttBracketIdentifier, u"[ORDER DETAILS]"},
      {u"\"My Col\"", kCaseLower, ttQuotedIdentifier, u"\"my col\""},
      {u"[\"x\"]", kCaseUpper, ttBracketIdentifier, u"[\"X\"]"},
      // Blanks inside the brackets, and a name left open at the end of a
      // script (its line break read with it): only the name changes.
      {u"[a  ]", kCaseUpper, ttBracketIdentifier, u"[A  ]"},
      {u"[abc\r\n", kCaseUpper, ttBracketIdentifier, u"[ABC\r\n"},
      {u"\"abc ", kCaseLower, ttQuotedIdentifier, u"\"abc "},
      {u"@count", kCaseInitCap, ttSqlVar, u"@Count"},
      {u"@COUNT", kCaseLower, ttSqlVar, u"@count"},
      {u"sELECT", kCaseUpper, ttKeyword, u"SELECT"},
      {u"GetDate", kCaseInitCap, ttIdentifier, u"Getdate"},
      {u"ÄÖÜ", kCaseLower, ttIdentifier, u"äöü"},
      {u"MiXeD", kCaseNoChange, ttIdentifier, u"MiXeD"},
      {u"MiXeD", 5, ttIdentifier, u"MiXeD"},
      {u"", kCaseUpper, ttIdentifier, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangeCase(c.text, c.option, c.type), c.expected) << WideToUtf8(c.text);
  }
}

TEST_F(TextTest, CaseOptionChosenByTokenKind) {
  TLzFmtOpt& opt = *FmtOpt();
  opt.SetKeywordCase(kCaseLower);
  opt.SetFunctionCase(kCaseUpper);
  opt.DatatypeCase = kCaseInitCap;
  opt.TableNameCase = 10;  // distinct markers to see which setting is taken
  opt.ColumnNameCase = 11;
  opt.AliasCase = 12;
  opt.SetIdentifierCase(13);
  opt.QuotedIdentifierCase = 14;
  opt.VariableCase = 15;
  opt.PrefixedNameCase = 16;
  opt.CasePrefixList = u"tmp_";
  const struct {
    uint8_t type, object;
    uint32_t flags;
    const char16_t* text;
    uint8_t expected;
  } cases[] = {
      {ttKeyword, dotFunction, 0, u"count", kCaseLower},
      {ttIdentifier, dotFunction, 0, u"f", kCaseUpper},
      {ttIdentifier, dotFunction, 1, u"f", kCaseLower},
      {ttIdentifier, dotFunction, 4, u"f", kCaseNoChange},
      {ttIdentifier, dotFunction, 0, u"tmp_f", 16},
      {ttIdentifier, dotDatatype, 0, u"int", kCaseInitCap},
      {ttIdentifier, dotTable, 0, u"t", 10},
      {ttIdentifier, dotTable, 0, u"TMP_t", 16},
      {ttIdentifier, dotField, 0, u"c", 11},
      {ttIdentifier, dotTableAlias, 0, u"a", 12},
      {ttIdentifier, dotFieldAlias, 0, u"a", 12},
      {ttIdentifier, dotUnknown, 0, u"x", 13},
      // A name in double quotes is kept as written, whatever it names.
      {ttQuotedIdentifier, dotTable, 0, u"\"t\"", kCaseNoChange},
      {ttQuotedIdentifier, dotFunction, 0, u"\"f\"", kCaseNoChange},
      {ttQuotedIdentifier, dotField, 0, u"\"c\"", kCaseNoChange},
      {ttQuotedIdentifier, dotAlias, 0, u"\"a\"", kCaseNoChange},
      {ttQuotedIdentifier, dotUnknown, 0, u"\"x\"", kCaseNoChange},
      {ttBracketIdentifier, dotUnknown, 0, u"[tmp_x]", 14},
      {ttBracketIdentifier, dotTable, 0, u"[t]", 10},
      {ttSqlVar, dotUnknown, 0, u"@v", 15},
      {ttNumber, dotUnknown, 0, u"1", kCaseNoChange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaseOptionFor(c.type, c.object, c.flags, c.text), c.expected)
        << WideToUtf8(c.text) << " type " << int(c.type);
  }
  opt.SetFunctionCase(kCaseNoChange);
  EXPECT_EQ(CaseOptionFor(ttIdentifier, dotFunction, 1, u"f"), kCaseNoChange);
}

// The render loop leaves names alone while PlainNamesKeepCase holds: it must
// hold only where CaseOptionFor changes no such name, and any option or
// prefix that would change one must end it.
TEST_F(TextTest, PlainNamesKeepCaseOnlyWhileNoOptionCasesThem) {
  TLzFmtOpt& opt = *FmtOpt();
  ASSERT_TRUE(PlainNamesKeepCase());
  for (size_t object = 0; object < kDbObjTypeCount; ++object) {
    if (object == dotFunction || object == dotDatatype) continue;
    EXPECT_EQ(CaseOptionFor(ttIdentifier, static_cast<uint8_t>(object), 0, u"tmp_x"), kCaseNoChange)
        << "object " << object;
  }
  const std::function<void()> casers[] = {
      [&] { opt.SetIdentifierCase(kCaseUpper); }, [&] { opt.TableNameCase = kCaseUpper; },
      [&] { opt.ColumnNameCase = kCaseLower; },   [&] { opt.AliasCase = kCaseInitCap; },
      [&] { opt.CasePrefixList = u"tmp_"; },
  };
  for (size_t k = 0; k < std::size(casers); ++k) {
    opt.SetDefaults();
    casers[k]();
    EXPECT_FALSE(PlainNamesKeepCase()) << "setting " << k;
  }
}

TEST_F(TextTest, LineBreaksAndBlanks) {
  EXPECT_EQ(NormalizeLineBreaks(u"\r\r\n\n"), u"\r\n\r\n\r\n");
  EXPECT_EQ(NormalizeLineBreaks(u"\n"), u"\r\n");
  EXPECT_EQ(NormalizeLineBreaks(u" "), u" ");
  EXPECT_EQ(NormalizeLineBreaks(u"\r\n  x"), u"\r\n");
  EXPECT_EQ(NormalizeLineBreaks(u""), u"");

  EXPECT_EQ(EnsureLineBreak(u"a"), u"a\r\n");
  EXPECT_EQ(EnsureLineBreak(u"a\r\n  "), u"a\r\n");
  EXPECT_EQ(EnsureLineBreak(u"a\r"), u"a\r\r\n");
  EXPECT_EQ(EnsureLineBreak(u""), u"");
  // In place, and with a piece after it, as EnsureLineBreak gives it.
  for (const std::u16string_view text : {u"a", u"a\r\n  ", u"a\r", u"", u"  ", u"a\n\x01"}) {
    std::u16string inPlace(text);
    EnsureLineBreakInPlace(inPlace);
    EXPECT_EQ(inPlace, EnsureLineBreak(text));
    std::u16string appended(text);
    AppendOnNewLine(appended, u"<b/>");
    EXPECT_EQ(appended, EnsureLineBreak(text) + u"<b/>");
  }

  EXPECT_EQ(LastLineLength(u"ab\r\ncde"), 3);
  EXPECT_EQ(LastLineLength(u"abc"), 3);
  EXPECT_EQ(TrailingBlankCount(u"a \t "), 3);
  EXPECT_EQ(TrailingSpaceCount(u"a \t "), 1);
  EXPECT_EQ(TrailingLineBreakCount(u"a\r\n \r\n "), 2);
  EXPECT_EQ(LineFeedCount(u"\n\na\n"), 3);
  EXPECT_EQ(TrimTrailingBlanks(u"a\r\n \t"), u"a\r\n");
  EXPECT_EQ(TrimTrailingWhitespace(u"a\r\n \t"), u"a");
  EXPECT_EQ(TrimLeadingBlanks(u"   a", 2), u" a");
  EXPECT_EQ(TrimLeadingBlanks(u"\t a", 5), u"a");
  EXPECT_EQ(TrimLeadingBlanks(u"\x01\x01" u"b", 2), u"\x01\x01" u"b");
  EXPECT_EQ(TrimChar(u" \"x\" ", u'"'), u"x");
  EXPECT_EQ(TrimChar(u"\"\"", u'"'), u"");
  EXPECT_EQ(JoinWithSpace(u"", u"b"), u"b");
  EXPECT_EQ(JoinWithSpace(u"a\r\n", u"b"), u"a\r\n b");
  EXPECT_EQ(PadText(4, u"ab", true), u"ab  ");
  EXPECT_EQ(PadText(4, u"ab", false), u"  ab");
  EXPECT_EQ(PadText(1, u"ab", false), u"ab");
}

TEST_F(TextTest, IndentingAndTabs) {
  EXPECT_EQ(IndentText(u"a\r\nb\r\n", 4), u"a\r\n    b\r\n");
  EXPECT_EQ(IndentText(u"a\r\nb", -2), u"a\r\nb");
  FmtOpt()->TabSize = 2;
  EXPECT_EQ(BlanksToTabs(u"     x\r\n\t y\r\nz"), u"\t\t x\r\n\t y\r\nz");
  FmtOpt()->UseTab = 1;
  EXPECT_EQ(IndentText(u"a\r\nb\r\n", 4), u"a\r\n\t\tb\r\n");  // the last break is kept
  FmtOpt()->TabSize = 0;
  EXPECT_EQ(BlanksToTabs(u"   x"), u"   x");
  EXPECT_EQ(OutdentLines(u"a\r\n    b\r\n  c", 3), u"a\r\n b\r\nc");
  EXPECT_EQ(OutdentLines(u"   a", 3), u"   a");
}

// Re-indenting shifts the lines of the code only: the lines of a literal, a
// quoted name or a comment are the user's, neither shifted nor trimmed.
TEST_F(TextTest, IndentingLeavesLiteralsAndCommentsAlone) {
  struct Row {
    const char16_t* text;
    const char16_t* indented;  // by 2
  };
  const Row rows[] = {
      {u"a = 'x\r\n  y  '\r\nb", u"a = 'x\r\n  y  '\r\n  b"},
      {u"'it''s\r\n x'\r\nb", u"'it''s\r\n x'\r\n  b"},
      {u"\"n\r\n m\"\r\nb", u"\"n\r\n m\"\r\n  b"},
      {u"/* a\r\n   b */\r\nc", u"/* a\r\n   b */\r\n  c"},
      {u"/* it's */\r\nb", u"/* it's */\r\n  b"},
      // A quote in a line comment opens nothing; its line break is code.
      {u"-- it's\r\nb\r\nc", u"-- it's\r\n  b\r\n  c"},
      {u"a - b / c\r\nd", u"a - b / c\r\n  d"},
      // The end of a text left inside a literal or a comment keeps its blanks.
      {u"x\r\n'a\r\n  ", u"x\r\n  'a\r\n  "},
      {u"x -- c  ", u"x -- c  "},
      {u"x /* c\r\n  ", u"x /* c\r\n  "},
      {u"x  \r\n", u"x  \r\n"},
      {u"x\r\n  ", u"x\r\n"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(IndentText(r.text, 2), r.indented) << WideToUtf8(r.text);
  }
  FmtOpt()->TabSize = 2;
  FmtOpt()->UseTab = 1;
  EXPECT_EQ(IndentText(u"  a\r\n'x\r\n    y'\r\n  b", 4), u"\ta\r\n\t\t'x\r\n    y'\r\n\t\t\tb");
}

// Only the code's blank lines are emptied: those inside a literal, a quoted
// name or a comment are the user's. The first line is never emptied.
TEST_F(TextTest, EmptyingBlankLinesLeavesLiteralsAndCommentsAlone) {
  struct Row {
    const char16_t* text;
    const char16_t* emptied;
  };
  const Row rows[] = {
      {u"a\r\n  \r\n\t\r\nb", u"a\r\n\r\n\r\nb"},
      {u"  \r\nb", u"  \r\nb"},
      {u"x := 'a\r\n   \r\nb';\r\n  \r\ny", u"x := 'a\r\n   \r\nb';\r\n\r\ny"},
      {u"'it''s\r\n  \r\n'", u"'it''s\r\n  \r\n'"},
      {u"\"a\r\n \t \r\nb\" := 1", u"\"a\r\n \t \r\nb\" := 1"},
      {u"/* a\r\n    \r\nb */\r\n  \r\nc", u"/* a\r\n    \r\nb */\r\n\r\nc"},
      // A line comment ends at its line break: the next lines are code.
      {u"-- it's\r\n  \r\nb", u"-- it's\r\n\r\nb"},
      {u"x\r\n'open\r\n  \r\n", u"x\r\n'open\r\n  \r\n"},
  };
  for (const Row& r : rows) {
    WideString text = r.text;
    EmptyBlankLines(text, 0);
    EXPECT_EQ(WideToUtf8(text), WideToUtf8(r.emptied)) << WideToUtf8(r.text);
  }
  // Read from From on as code: the text before it is not looked at.
  WideString text = u"'  \r\n  \r\nx";
  EmptyBlankLines(text, 1);
  EXPECT_EQ(WideToUtf8(text), WideToUtf8(u"'  \r\n\r\nx"));
}

// The appending forms write what the copying ones give, and touch nothing
// of the text before the piece: a piece of blanks alone leaves the text's
// own trailing blanks.
TEST_F(TextTest, AppendingFormsMatchTheCopyingOnes) {
  struct Row {
    const char16_t* text;
    const char16_t* piece;
    int32_t count;
  };
  const Row rows[] = {
      {u"", u"a\r\nb", 3},      {u"x ", u"a\r\nb  ", 2}, {u"x  ", u"  ", 4},
      {u"x\r\n", u"'a\r\nb'", 2}, {u"x", u"", 1},          {u"x", u"a\r\n", 0},
  };
  for (const bool tabs : {false, true}) {
    FmtOpt()->TabSize = 2;
    FmtOpt()->UseTab = tabs ? 1 : 0;
    for (const Row& r : rows) {
      SCOPED_TRACE(WideToUtf8(r.text) + "|" + WideToUtf8(r.piece));
      std::u16string appended(r.text);
      AppendIndentedText(appended, r.piece, r.count);
      EXPECT_EQ(appended, r.text + IndentText(r.piece, r.count));
    }
  }
  FmtOpt()->UseTab = 0;
  // The separator of a list item by the list and comma options, as the old
  // join gave it: after a text that ends with blanks, before a line break.
  struct Sep {
    uint8_t listOption, lfComma;
    const char16_t* joined;
    bool written;
  };
  const Sep seps[] = {
      {1, 0, u"a  ,", true},       {0, 0, u"a  ,\r\n", true}, {0, 1, u"a  \r\n,", true},
      {0, 2, u"a  \r\n, ", true}, {0, 3, u"a  ,", true},      {0, 4, u"a  ", false},
      {2, 0, u"a  ", false},
  };
  for (const Sep& k : seps) {
    std::u16string text = u"a  ";
    EXPECT_EQ(AppendListSeparator(text, u",", k.listOption, k.lfComma), k.written);
    EXPECT_EQ(text, k.joined) << int(k.listOption) << " " << int(k.lfComma);
  }
}

// The tracked last line follows a text through appends, trims of its end
// and a new text assigned whole.
TEST_F(TextTest, LastLineIsTrackedThroughAppendsAndTrims) {
  std::u16string text;
  TLastLine line;
  const auto check = [&] { EXPECT_EQ(line.Length(text), LastLineLength(text)) << WideToUtf8(text); };
  check();
  text += u"select a,";
  check();
  text += u" b\r\n  from";
  check();
  text += u" t   ";
  check();
  EnsureLineBreakInPlace(text);
  check();
  text += u"where";
  check();
  text.resize(3);  // back before the last line break
  check();
  text = std::u16string(40, u'x') + u"\r\nyz";
  check();
  text += u"\r\n";
  check();
}

TEST_F(TextTest, QuotesSplittingAndReplacing) {
  EXPECT_EQ(StripQuotes(u"[\"x\"]"), u"x");
  EXPECT_EQ(StripQuotes(u" \" \" "), u"");
  EXPECT_EQ(StripQuotes(u"\""), u"\"");
  EXPECT_EQ(SplitText(u"a,,b", u",", false), (std::vector<WideString>{u"a", u"b"}));
  EXPECT_EQ(SplitText(u"a,,b", u",", true), (std::vector<WideString>{u"a", u"", u"b"}));
  EXPECT_EQ(SplitText(u"a,", u",", true), (std::vector<WideString>{u"a"}));
  EXPECT_EQ(SplitText(u"a", u"", true), (std::vector<WideString>{u"a"}));
  EXPECT_EQ(ReplaceTextW(u"aXbxc", u"x", u"-", kReplaceAll), u"aXb-c");
  EXPECT_EQ(ReplaceTextW(u"aXbxc", u"x", u"-", kReplaceAll | kReplaceIgnoreCase), u"a-b-c");
  EXPECT_EQ(ReplaceTextW(u"aXbxc", u"x", u"-", kReplaceIgnoreCase), u"a-bxc");
  EXPECT_EQ(ReplaceTextW(u"abc", u"", u"-", kReplaceAll), u"abc");
  EXPECT_TRUE(StartsWithText(u"TMP", u"tmp_x"));
  EXPECT_FALSE(StartsWithText(u"", u"tmp_x"));
  EXPECT_TRUE(SameTextIgnoringBlanks(u"a b\r\n\tC", u"AB c", true));
  EXPECT_FALSE(SameTextIgnoringBlanks(u"a b", u"a c", false));
  EXPECT_EQ(CopyLeftAnsi(u"caf\u00e9s", 4), "caf\xe9");
}

TEST_F(TextTest, RtfEscaping) {
  EXPECT_EQ(EscapeRtfText("{a\\b}", false, false), "\\{a\\\\b\\}");
  EXPECT_EQ(EscapeRtfText("{", true, false), "{");
  EXPECT_EQ(EscapeRtfText("caf\xe9\r\n", false, false), "caf\\'e9\r\n");
  EXPECT_EQ(EscapeRtfText("\x95\xa0", false, true), "\\bullet \\~");
  EXPECT_EQ(EscapeRtfText("\x95\xa0", false, false), "\\'95\\'a0");
  EXPECT_EQ(RtfHexEscape(0x0f), "'0f");

  // Characters outside Windows-1252 are kept as Unicode escapes.
  EXPECT_EQ(EscapeRtfWideText(u"caf\u00e9 {\u20ac}", false, false), "caf\\'e9 \\{\\'80\\}");
  EXPECT_EQ(EscapeRtfWideText(u"\u0416\u4e2d", false, false), "\\u1046?\\u20013?");
  EXPECT_EQ(EscapeRtfWideText(u"\uffe5", false, false), "\\u-27?");
  EXPECT_EQ(EscapeRtfWideText(u"\U0001F600", false, false), "\\u-10179?\\u-8704?");
}

// XML 1.0 holds no control character but tab, LF and CR, no lone half of a
// surrogate pair and no U+FFFE or U+FFFF, not even as a reference.
TEST_F(TextTest, XmlHoldsOnlyCharactersXmlCanHold) {
  const struct {
    WideString text;
    WideString escaped;  // the CDATA section holds the same characters unescaped
  } cases[] = {
      {u"a<b&'c\"", u"a&lt;b&amp;&apos;c&quot;"},
      {WideString(u"a\0b", 3), u"a\uFFFDb"},
      {u"\x01\x1f\t\n\r", u"\uFFFD\uFFFD\t\n\r"},
      {u"\xD83D\xDE00", u"\xD83D\xDE00"},  // a pair stays
      {u"\xD83Dx\xDE00", u"\uFFFDx\uFFFD"},
      {WideString(1, u'\xD83D'), u"\uFFFD"},
      {u"\uFFFE\uFFFF\uFFFD", u"\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(XmlEscape(k.text), k.escaped) << WideToUtf8(k.escaped);
  }
  EXPECT_EQ(XmlCData(WideString(u"<\0]]>\xDE00", 6)),
            u"<![CDATA[<\uFFFD]]]]><![CDATA[>\uFFFD]]>");
}

TEST_F(TextTest, NoFormatMarkersAndIndentBlanks) {
  EXPECT_EQ(FirstCommentWord(u"  -- begin_no_format here"), u"begin_no_format");
  EXPECT_TRUE(IsNoFormatMarker(u"--BEGIN_NO_FORMAT", true, true));
  EXPECT_TRUE(IsNoFormatMarker(u"-- end_no_format\r\n", true, false));
  EXPECT_FALSE(IsNoFormatMarker(u"-- end_no_format", false, false));
  EXPECT_FALSE(IsNoFormatMarker(u"/* begin_no_format */", true, true));

  EXPECT_EQ(MakeIndentBlanks(3, ofhtml), u"&nbsp;&nbsp;&nbsp;");
  EXPECT_EQ(MakeIndentBlanks(2, ofhtmlkeeplayout2modifycase), u"&nbsp;&nbsp;");
  EXPECT_EQ(MakeIndentBlanks(2, ofSql), u"  ");
  EXPECT_EQ(MakeIndentBlanks(0, ofrtf), u"");
  EXPECT_EQ(MakeIndentBlanks(2, ofrtf), u"\\plain\\f0\\fs20   ");
}

// Parts nested in parts, written two ways: each part's text made apart and
// appended to its parent's by the routines that re-indent a text already
// built, and the whole written once through TIndentFrames. Both must give
// the same text, whatever the pieces hold: literals, quoted names and
// comments across line breaks, a q-quote with an odd number of quotes, a
// line comment or a pair that a later piece completes, blank lines.
namespace nesting {

enum class TKind { Piece, Break, Shift, Hang, Plain, Section };

struct TPart {
  TKind Kind = TKind::Piece;
  WideString Text;  // a piece
  int32_t N = 0;    // a shift, or a hang's columns further
  std::vector<TPart> Parts;
};

// The parts' text made apart: what the nesting routines did before.
WideString Apart(const std::vector<TPart>& Parts);

void AppendApart(WideString& Out, const TPart& P) {
  switch (P.Kind) {
    case TKind::Piece:
      Out += P.Text;
      break;
    case TKind::Break:
      EnsureLineBreakInPlace(Out);
      break;
    case TKind::Shift:
      AppendIndentedText(Out, Apart(P.Parts), P.N);
      break;
    case TKind::Hang:
      AppendIndentedText(Out, Apart(P.Parts), LastLineLength(Out) + P.N);
      break;
    case TKind::Plain:
      Out += Apart(P.Parts);
      break;
    case TKind::Section: {
      const size_t from = Out.size();
      Out.append(static_cast<size_t>(P.N), u' ');
      AppendIndentedText(Out, Apart(P.Parts), P.N);
      EmptyBlankLines(Out, from);
      break;
    }
  }
}

WideString Apart(const std::vector<TPart>& Parts) {
  WideString out;
  for (const TPart& p : Parts) AppendApart(out, p);
  return out;
}

// The same written in place.
struct TInPlace {
  WideString Text;
  TIndentFrames Frames;
  TLastLine Line;

  void Put(WideStringView S) {
    if (Frames.Active()) {
      Frames.Put(Text, S);
    } else {
      Text += S;
    }
  }
  void Write(const std::vector<TPart>& Parts) {
    for (const TPart& p : Parts) Write(p);
  }
  void Nest(int32_t Shift, const TPart& P, bool Empties) {
    if (Frames.Open(Text, Shift, Empties)) {
      Write(P.Parts);
      Frames.Close(Text);
      return;
    }
    WideString x = IndentText(Apart(P.Parts), Shift);
    if (Empties) EmptyBlankLines(x, 0);
    Put(x);
  }
  void Write(const TPart& P) {
    switch (P.Kind) {
      case TKind::Piece:
        Put(P.Text);
        break;
      case TKind::Break:
        if (Frames.Active()) {
          Frames.EnsureLineBreak(Text);
        } else {
          EnsureLineBreakInPlace(Text);
        }
        break;
      case TKind::Shift:
        Nest(P.N, P, false);
        break;
      case TKind::Hang:
        Nest(Frames.Column(Text, Line) + P.N, P, false);
        break;
      case TKind::Plain:
        Frames.OpenPlain(Text);
        Write(P.Parts);
        Frames.Close(Text);
        break;
      case TKind::Section:
        Put(WideString(static_cast<size_t>(P.N), u' '));
        Nest(P.N, P, true);
        break;
    }
  }
};

// A fixed pseudo-random source, so that a failure shows again.
struct TDraw {
  uint32_t State;
  uint32_t Next(uint32_t Below) {
    State = State * 1664525u + 1013904223u;
    return (State >> 8) % Below;
  }
};

const char16_t* const kPieces[] = {
    u"begin",      u"x := 1;",   u"\r\n",       u"\r",    u"\n",         u"  ",
    u" ",          u"\t",        u"'a\r\n  b'", u"'open", u"close'",     u"\"q\r\n r\"",
    u"-- it's",    u"--",        u"-",          u"/",     u"*",          u"/* c ' \r\n d */",
    u"*/",         u"q'[it's]'", u"''",         u"end;",  u"\r\n  \r\n", u"\x01",
    u"a\r\n\r\nb",
};

// Blank lines inside literals, quoted names and comments, which the
// sections keep, among the pieces above but the lone CR and LF: a lone CR
// and a lone LF with blanks between, in a section, become a CR LF once the
// section empties the line, which the writing in place does not read as a
// line break of the code.
const char16_t* const kLiteralLinePieces[] = {
    u"begin",         u"x := 1;",        u"\r\n",         u"  ",
    u" ",             u"\t",             u"'a\r\n  b'",    u"'open",
    u"close'",        u"\"q\r\n r\"",     u"-- it's",      u"--",
    u"-",             u"/",              u"*",            u"*/",
    u"''",            u"end;",           u"\r\n  \r\n",   u"'a\r\n  \r\nb'",
    u"'\r\n\t\r\n'",   u"/* \r\n  \r\n */", u"\"\r\n \r\n\"",
};

template <size_t N>
std::vector<TPart> Draw(TDraw& D, int32_t Depth, const char16_t* const (&Pieces)[N]) {
  std::vector<TPart> parts(D.Next(5));
  for (TPart& p : parts) {
    const uint32_t k = Depth < 5 ? D.Next(12) : 0;
    if (k < 6) {
      p.Kind = TKind::Piece;
      p.Text = Pieces[D.Next(N)];
    } else if (k == 6) {
      p.Kind = TKind::Break;
    } else {
      p.Kind = k == 7   ? TKind::Shift
               : k == 8 ? TKind::Hang
               : k == 9 ? TKind::Plain
                        : TKind::Section;
      p.N = static_cast<int32_t>(D.Next(4));
      p.Parts = Draw(D, Depth + 1, Pieces);
    }
  }
  return parts;
}

}  // namespace nesting

TEST_F(TextTest, PartsWrittenInPlaceReadAsPartsIndentedApart) {
  // Tab sizes of 4, of 3 (a shift of 3 makes a whole tab) and of 0 (no
  // tab stops: the blanks stay blanks, the tabs go first).
  struct TTabs {
    uint8_t Use;
    int32_t Size;
    uint32_t Seed;
  };
  for (const bool literalLines : {false, true}) {
    for (const TTabs tabs : {TTabs{0, 4, 7}, TTabs{1, 4, 8}, TTabs{1, 3, 9}, TTabs{1, 0, 10}}) {
      FmtOpt()->UseTab = tabs.Use;
      FmtOpt()->TabSize = tabs.Size;
      nesting::TDraw draw{tabs.Seed};
      for (int32_t round = 0; round < 3000; ++round) {
        const std::vector<nesting::TPart> parts =
            literalLines ? nesting::Draw(draw, 0, nesting::kLiteralLinePieces)
                         : nesting::Draw(draw, 0, nesting::kPieces);
        nesting::TInPlace in;
        in.Write(parts);
        ASSERT_FALSE(in.Frames.Active());
        ASSERT_EQ(WideToUtf8(in.Text), WideToUtf8(nesting::Apart(parts)))
            << "round " << round << " tabs " << int{tabs.Use} << " tab size " << tabs.Size
            << " literal lines " << literalLines;
      }
    }
  }
}

TEST_F(TextTest, AMarkPutsBackTheTextAndTheReading) {
  // The blanks at the end that a line break after the mark trims come back.
  WideString text = u"a";
  TIndentFrames frames;
  ASSERT_TRUE(frames.Open(text, 2));
  frames.Put(text, u"b\r\n  ");
  const TIndentFrames::TMark mark = frames.Mark(text);
  frames.EnsureLineBreak(text);
  frames.Put(text, u"'open\r\n");
  frames.Restore(text, mark);
  frames.Put(text, u"c\r\nd");
  frames.Close(text);
  EXPECT_EQ(text, u"ab\r\n    c\r\n  d");
}

TEST_F(TextTest, AMarkPutsBackTheBlanksATabbedLineRewrote) {
  // A part opened in the blanks that lead a line: the rewriting of that
  // run into tabs, taken back, must leave the part where it started, or
  // its end would trim the blanks before it.
  FmtOpt()->UseTab = 1;
  FmtOpt()->TabSize = 4;
  WideString text = u"a";
  TIndentFrames frames;
  ASSERT_TRUE(frames.Open(text, 4));
  frames.Put(text, u"b\r\n  ");
  ASSERT_TRUE(frames.Open(text, 0));
  const TIndentFrames::TMark mark = frames.Mark(text);
  frames.Put(text, u"x");
  frames.Restore(text, mark);
  frames.Close(text);
  frames.Put(text, u"y");
  frames.Close(text);
  EXPECT_EQ(text, u"ab\r\n\t  y");
}

}  // namespace lztext_test
}  // namespace lz
