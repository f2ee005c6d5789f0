// The platform pieces of the demo that need no window: the RTF reader, the
// XML document, the logger and the timer text.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/lzfmtopt.h"
#include "demos/demotext.h"
#include "demos/intervaltimer.h"
#include "demos/logger.h"
#include "demos/rtfreader.h"
#include "demos/xmldom.h"

namespace lz::demo {
namespace platform_test {

// Checks four helpers on their own: LoadRtf filling a QTextDocument, TXmlDocument building a node
// tree, TLogger writing its file, and the timer and control text conversions. The RTF tests wrap a
// body with RtfOf, load it, and flatten the result with Runs for formats or BlockText for
// characters. The logger tests work on real files in a folder per test, because queued lines reach
// the disk by a flush, a close, destruction or the writer thread.
struct Run {
  QString text;
  QTextCharFormat format;
};

// A fragment is a stretch of one character format within a block, so a change of format or a new
// block starts a new run. Empty blocks add none.
std::vector<Run> Runs(const QTextDocument& doc) {
  std::vector<Run> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) runs.push_back({it.fragment().text(), it.fragment().charFormat()});
  }
  return runs;
}

// The blocks joined by \n, every character as the document holds it.
std::u16string BlockText(const QTextDocument& doc) {
  // Built from the blocks because toPlainText would turn a no-break space into a plain blank and
  // hide the difference one of the cases looks for.
  std::u16string out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) out += u'\n';
    out += b.text().toStdU16String();
  }
  return out;
}

// The header the library writes, then runs in its highlight form.
std::string RtfOf(const std::string& body) {
  // The colour table opens with an empty entry, so \cf1 is blue and \cf2 is red.
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}"
      "{\\f1\\fnil\\fcharset0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
      "\r\n\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0";
  // The last brace closes the header's outer group, so a body has to balance its own braces.
  return rtf + body + "}";
}

TEST(RtfReader, RunsKeepTheirColourStyleAndSize) {
  QTextDocument doc;
  // \fs counts half points, so 20 gives 10 points and 24 gives 12. \plain drops the bold of the
  // first run. One blank after a control word belongs to the word, so the two before x leave one
  // in the text.
  LoadRtf(doc, RtfOf("\\plain \\f0\\b\\fs20\\cf1 SELECT\\plain \\f0\\i\\ul\\strike\\fs24\\cf2  x"));
  const auto runs = Runs(doc);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "SELECT");
  EXPECT_EQ(runs[0].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(runs[0].format.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(runs[0].format.fontPointSize(), 10.0);
  EXPECT_TRUE(runs[0].format.fontFamilies().toStringList().contains("Courier New"));
  EXPECT_EQ(runs[1].text, " x");
  EXPECT_NE(runs[1].format.fontWeight(), QFont::Bold);
  EXPECT_TRUE(runs[1].format.fontItalic());
  EXPECT_TRUE(runs[1].format.fontUnderline());
  EXPECT_TRUE(runs[1].format.fontStrikeOut());
  EXPECT_EQ(runs[1].format.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(runs[1].format.fontPointSize(), 12.0);
}

TEST(RtfReader, EscapesLinesAndUnicode) {
  struct Case {
    const char* body;
    const char16_t* text;  // blocks joined by \n
  };
  const Case cases[] = {
      {"a\\line b\\par c", u"a\nb\nc"},
      {"caf\\'e9 \\'80", u"caf\u00e9 \u20ac"},       // code page 1252
      {"\\u8364?x\\u-3?y", u"\u20acx\ufffdy"},       // replacement char skipped; signed form
      {"\\{x\\}\\\\", u"{x}\\"},
      {"a\\tab b\\bullet c\\~d", u"a\tb\u2022c\u00a0d"},
      {"a\r\nb{\\*\\unknown skipped}{\\info hidden}\\zzz c", u"abc"},
      {"\\uc0\\u233 x", u"\u00e9x"},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    LoadRtf(doc, RtfOf(c.body));
    EXPECT_EQ(BlockText(doc), std::u16string(c.text)) << c.body;
  }
}

TEST(RtfReader, MalformedInputEndsQuietly) {
  // An unclosed group, surplus closing braces, a hex escape cut short, empty input and a lone
  // backslash. What text results is left open; the load just may not throw.
  for (const char* rtf : {"{\\rtf1 abc", "{\\rtf1 a}}}b", "{\\rtf1 \\'4", "", "{\\rtf1 \\"}) {
    QTextDocument doc;
    EXPECT_NO_THROW(LoadRtf(doc, rtf)) << rtf;
  }
}

TEST(RtfReader, ALongTextReadInSlicesIsTheSameAndAStopEndsIt) {
  std::string body;
  // Long enough for the reader to call back more than once; with a short text the slicing would go
  // untested.
  for (int i = 0; i < 3000; ++i) {
    body += "\\plain \\f0\\b\\cf1 SELECT\\plain \\f0\\cf2  column_" + std::to_string(i) + " \\par ";
  }
  const std::string rtf = RtfOf(body);
  QTextDocument whole, sliced, stopped;
  LoadRtf(whole, rtf);
  std::vector<int> done;
  // The callback gets the amount read and the total, and its result says whether to go on.
  LoadRtf(sliced, rtf, [&](int d, int total) {
    EXPECT_EQ(total, static_cast<int>(rtf.size()));
    done.push_back(d);
    return true;
  });
  EXPECT_EQ(BlockText(sliced), BlockText(whole));
  EXPECT_EQ(Runs(sliced).size(), Runs(whole).size());
  EXPECT_GT(done.size(), 1u);
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  // The load is not an edit to undo; edits after it are.
  EXPECT_FALSE(sliced.isUndoAvailable());
  EXPECT_TRUE(sliced.isUndoRedoEnabled());

  // Refusing at the first call ends the load, but the blocks read up to then stay in the document.
  LoadRtf(stopped, rtf, [](int, int) { return false; });
  EXPECT_GT(stopped.blockCount(), 1);
  EXPECT_LT(stopped.blockCount(), whole.blockCount());
}

TEST(RtfReader, ReadsTheLibrarysHighlightRuns) {
  // A run as the formatting options write it for the keyword element.
  TLzHighlighterAttributes a(sfkStandardkeyword);
  a.StyleBold = true;
  const std::string start = WideToUtf8(a.GetRtfStart(ofrtf));
  std::string table = "{\\colortbl;";
  // Colours 1 up to the element's ordinal plus one are all the same green, so the check does not
  // hang on which of these indexes the library writes for the element.
  for (int i = 0; i <= static_cast<int>(sfkStandardkeyword); ++i) table += "\\red0\\green128\\blue0;";
  QTextDocument doc;
  LoadRtf(doc, "{\\rtf1\\ansi" + table + "}" + start + "SELECT}");
  const auto runs = Runs(doc);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(runs[0].format.foreground().color(), QColor(0, 128, 0));
}

TEST(XmlDom, TreeOfDeclarationElementsTextAndSpecialNodes) {
  TXmlDocument doc;
  doc.LoadFromXml(
      u"<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"oracle\">\r\n  <a x=\"1\">t &amp; &lt;u&gt;</a>"
      u"<![CDATA[x]]><!--c--><b/></sqlscript>");
  ASSERT_TRUE(doc.Active());
  const TXmlNode* d = doc.DocumentNode();
  // The declaration counts as a node beside the root; the line break between them does not.
  ASSERT_EQ(d->ChildNodes.size(), 2u);
  EXPECT_EQ(d->ChildNodes[0]->NodeName, u"xml");
  const TXmlNode* root = d->ChildNodes[1].get();
  EXPECT_EQ(root->NodeName, u"sqlscript");
  ASSERT_EQ(root->Attributes.size(), 1u);
  EXPECT_EQ(root->Attributes[0].second, u"oracle");
  ASSERT_EQ(root->ChildNodes.size(), 4u);  // white space between elements dropped
  EXPECT_EQ(root->ChildNodes[0]->NodeName, u"a");
  EXPECT_EQ(root->ChildNodes[0]->ChildNodes[0]->NodeName, u"#text");
  // Entities stay as written in the source, which lets Xml() give the element back unchanged.
  EXPECT_EQ(root->ChildNodes[0]->ChildNodes[0]->NodeValue, u"t &amp; &lt;u&gt;");
  EXPECT_EQ(root->ChildNodes[1]->NodeName, u"#cdata-section");
  EXPECT_EQ(root->ChildNodes[2]->NodeName, u"#comment");
  EXPECT_EQ(root->ChildNodes[3]->Xml(), u"<b/>");
  EXPECT_EQ(root->ChildNodes[0]->Xml(), u"<a x=\"1\">t &amp; &lt;u&gt;</a>");
}

TEST(XmlDom, MalformedXmlRaisesAndLeavesNoTree) {
  TXmlDocument doc;
  // A good document is loaded first, so that the last check shows the failed load dropped the old
  // tree too.
  doc.LoadFromXml(u"<a/>");
  EXPECT_THROW(doc.LoadFromXml(u"<a><b></a>"), EXmlParseError);
  EXPECT_FALSE(doc.Active());
}

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("lzdemo_log_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    // A missing or empty file gives an empty string, so a test may poll before the writer has
    // created the file.
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
};

TEST_F(LoggerTest, FileIsNamedAfterTheProgramAndTheDay) {
  std::tm tm{};
  // A tm counts years from 1900 and months from 0, so month 2 is March.
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 7;
  tm.tm_hour = 12;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  EXPECT_EQ(TLogger::LogFileName("/opt/demo/zelkordemo", when), "/opt/demo/zelkordemo_2026-03-07.Log");
  EXPECT_EQ(TLogger::LogFileName("/opt/demo/zelkordemo.exe", when), "/opt/demo/zelkordemo_2026-03-07.Log");
}

TEST_F(LoggerTest, StartLineIsAppendedAndFlushedAtClose) {
  const auto program = dir_ / "zelkordemo";
  {
    TLogger logger;
    StartLogging(logger, program);
    logger.Log("first run");
  }  // destruction writes what is queued
  {
    TLogger logger;
    StartLogging(logger, program);
    // Closing does not end the logger's use: a line logged afterwards still reaches the file at
    // the next flush.
    logger.Close();
    logger.Log("after close");
    logger.Flush();
  }
  const auto file = TLogger::LogFileName(program, std::chrono::system_clock::now());
  const std::string text = Read(file);
  const std::string start = "Application <" + program.string() + "> started";
  // The same start line is looked for twice, with the first run's line between the two. A file
  // opened afresh by the second logger would hold just one.
  const auto first = text.find(start);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(start, first + 1), std::string::npos) << "appended, not overwritten";
  EXPECT_LT(text.find("first run"), text.find(start, first + 1));
  EXPECT_NE(text.find("after close"), std::string::npos);
}

TEST_F(LoggerTest, WriterThreadWritesWithoutAFlush) {
  TLogger logger;
  logger.AttachFile(dir_ / "prog");
  logger.Log("queued line");
  const auto file = logger.FileName();
  // Waits at most 100 times 50 ms, five seconds, and stops as soon as the line is there. No flush
  // is called, so the thread alone can have written it.
  for (int i = 0; i < 100 && Read(file).find("queued line") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(Read(file).find("queued line"), std::string::npos);
}

TEST(IntervalTimer, ElapsedTextHasTwoDecimals) {
  // Binary floating point holds 0.125 exactly, so this is a true tie, and it goes to the even
  // digit: 0.12, not 0.13.
  EXPECT_EQ(ElapsedTimeText(0.125), "Escaped time : 0.12 sec");
  EXPECT_EQ(ElapsedTimeText(3.0), "Escaped time : 3.00 sec");
  TIntervalTimer t;
  t.Start();
  t.Stop();
  const double e = t.ElapsedTime();
  EXPECT_GE(e, 0.0);
  EXPECT_EQ(t.ElapsedTime(), e) << "stopped timers keep their time";
}

TEST(ControlText, AnsiEmulationLosesWhatTheCodePageLacksOnlyWhenOn) {
  const WideString text = u"caf\u00e9 \u4e2d";
  EXPECT_EQ(FromQ(ToQ(text)), text);
  SetAnsiControlText(true);
  EXPECT_EQ(FromQ(ToQ(text)), u"caf\u00e9 ?");
  // The switch outlives the test, so it is put back before other tests convert text.
  SetAnsiControlText(false);
}

}  // namespace platform_test
}  // namespace lz::demo
