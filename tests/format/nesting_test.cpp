// Blocks, branches and loops nested hundreds of levels deep: the rebuilt
// text, the printers' text and the pretty print are written without
// exhausting the stack, each level one indentation step further in (MySQL
// writes a branch that opens a branch on its line). DB2's
// and MySQL's parse stacks hold a few hundred levels: they nest as deep as
// those take.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzcustompp.h"
#include "printerfixture.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace nesting_test {

constexpr int32_t kDepth = 520;
constexpr int32_t kDb2MySQLDepth = 250;

std::string Repeat(const std::string& s, int32_t n) {
  std::string r;
  for (int32_t i = 0; i < n; ++i) r += s;
  return r;
}

// The blanks before the first line holding Word.
size_t IndentOfLine(const WideString& Text, std::u16string_view Word) {
  const size_t at = Text.find(Word);
  if (at == WideString::npos) return WideString::npos;
  size_t start = Text.rfind(u'\n', at);
  start = start == WideString::npos ? 0 : start + 1;
  size_t n = 0;
  while (start + n < at && Text[start + n] == u' ') ++n;
  return n;
}

struct TNesting {
  const char* Name;
  TDbVendor Vendor;
  int32_t Depth;
  std::string Head, Open, Inner, Close, Tail;
  std::u16string_view Innermost;  // a word of the deepest statement
  size_t Step;                    // the blanks a level adds before it

  std::string Script(int32_t Levels) const {
    return Head + Repeat(Open, Levels) + Inner + Repeat(Close, Levels) + Tail;
  }
};

// A line of blanks inside a literal, a quoted name or a comment is the
// user's: the sections of a block empty the blank lines of their code only.
TEST(DeepNesting, BlankLinesInsideLiteralsOfNestedBlocksStay) {
  struct TCase {
    const char* Name;
    std::string Inner;   // a statement whose text holds Kept
    std::string Kept;    // written as it stands in every output
  };
  const TCase cases[] = {
      {"literal", "x := 'a\r\n   \r\nb';\r\n", "'a\r\n   \r\nb'"},
      {"quoted name", "\"a\r\n \t \r\nb\" := 1;\r\n", "\"a\r\n \t \r\nb\""},
      {"block comment", "/* a\r\n    \r\nb */ x := 1;\r\n", "/* a\r\n    \r\nb */"},
      {"literal of blanks only", "x := '\r\n  \r\n  ';\r\n", "'\r\n  \r\n  '"},
  };
  for (const uint8_t tabs : {0, 1}) {
    for (const int32_t levels : {1, 3}) {
      for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " levels " + std::to_string(levels) + " tabs " +
                     std::to_string(tabs));
        FmtOpt()->SetDefaults();
        FmtOpt()->UseTab = tabs;
        FmtOpt()->TabSize = 2;
        const std::string script =
            Repeat("begin\r\n", levels) + c.Inner + Repeat("end;\r\n", levels) + "/\r\n";
        const WideString kept = Utf8ToWide(c.Kept);
        TZelkorSqlParser component(DbVOracle);
        component.SqlText.SetText(Utf8ToWide(script));
        ASSERT_EQ(component.Parse(), 0);
        TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
        EXPECT_NE(s->GetText().find(kept), WideString::npos) << WideToUtf8(s->GetText());
        test::AttachPrinters(s);
        const WideString printed = StatementPrettyText(s);
        EXPECT_NE(printed.find(kept), WideString::npos) << WideToUtf8(printed);
        TZelkorSqlParser formatted(DbVOracle);
        formatted.SqlText.SetText(Utf8ToWide(script));
        ASSERT_EQ(formatted.DoPrettyPrint(ofSql), 0);
        const WideString pretty = formatted.FormattedSqlText.Text();
        EXPECT_NE(pretty.find(kept), WideString::npos) << WideToUtf8(pretty);
      }
    }
  }
  FmtOpt()->SetDefaults();
}

// The blanks before the innermost statement in the rebuilt text and in the
// printers' text of the nesting Levels deep; the pretty print is run too.
std::pair<size_t, size_t> Indents(const TNesting& c, int32_t Levels) {
  TZelkorSqlParser component(c.Vendor);
  component.SqlText.SetText(Utf8ToWide(c.Script(Levels)));
  EXPECT_EQ(component.Parse(), 0);
  TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
  const size_t text = IndentOfLine(s->GetText(), c.Innermost);
  test::AttachPrinters(s);
  const size_t printed = IndentOfLine(StatementPrettyText(s), c.Innermost);
  TZelkorSqlParser formatted(c.Vendor);
  formatted.SqlText.SetText(Utf8ToWide(c.Script(Levels)));
  EXPECT_EQ(formatted.DoPrettyPrint(ofSql), 0);
  EXPECT_NE(formatted.FormattedSqlText.Text().find(c.Innermost), WideString::npos);
  return {text, printed};
}

TEST(DeepNesting, TextAndPrintAreWrittenOneStepInPerLevel) {
  FmtOpt()->SetDefaults();
  const TNesting cases[] = {
      {"blocks", DbVOracle, kDepth, "", "begin\n", "nothing;\n", "end;\n", "/\n", u"nothing", 2},
      {"ifs", DbVOracle, 120, "begin\n", "if a = 1 then\n", "nothing;\n", "end if;\n", "end;\n/\n",
       u"nothing", 2},
      {"db2 ifs", DbVDB2, kDb2MySQLDepth, "create procedure p (in a int)\nlanguage sql\nbegin\n",
       "if a = 1 then\n", "set innermost = 2;\n", "end if;\n", "end\n@\n", u"innermost", 2},
      {"mysql ifs", DbVMysql, kDb2MySQLDepth, "create procedure p (a int)\nbegin\n",
       "if a = 1 then\n", "select innermost;\n", "end if;\n", "end$\n", u"innermost", 0},
  };
  for (const TNesting& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto [text, printed] = Indents(c, c.Depth);
    const auto [textAbove, printedAbove] = Indents(c, c.Depth - 1);
    EXPECT_EQ(text, textAbove + c.Step);
    EXPECT_EQ(printed, printedAbove + c.Step);
  }
}

// The blanks before each line of the pretty print of Script at width Width.
std::vector<size_t> LineIndents(TDbVendor Vendor, const std::string& Script, int32_t Width) {
  FmtOpt()->SetDefaults();
  FmtOpt()->MaxLineWidth = Width;
  TZelkorSqlParser formatted(Vendor);
  formatted.SqlText.SetText(Utf8ToWide(Script));
  EXPECT_EQ(formatted.DoPrettyPrint(ofSql), 0);
  FmtOpt()->SetDefaults();
  std::vector<size_t> indents;
  const WideString text = formatted.FormattedSqlText.Text();
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(u'\n', start);
    if (end == WideString::npos) end = text.size();
    size_t n = 0;
    while (start + n < end && text[start + n] == u' ') ++n;
    indents.push_back(n);
    start = end + 1;
  }
  return indents;
}

// Levels nested past the width: each wrap goes under the nearest level at
// least ten columns left of the wrapped word, found among levels whose
// columns every wrap inside them moves; a level with no room left moves
// back left, so that the lines cycle through the last few columns.
TEST(DeepNesting, LevelsPastTheWidthWrapUnderTheNearestLevelLeftOfThem) {
  const TNesting blocks{"blocks", DbVOracle, 24, "", "begin\n", "null;\n", "end;\n", "/\n",
                        u"", 0};
  EXPECT_EQ(LineIndents(DbVOracle, blocks.Script(blocks.Depth), 40),
            (std::vector<size_t>{0,  4,  8,  12, 16, 20, 24, 28, 32, 36, 28, 32, 36, 28, 32, 36, 28,
                                 32, 36, 28, 32, 36, 28, 32, 36, 32, 28, 36, 32, 28, 36, 32, 28, 36,
                                 32, 28, 36, 32, 28, 36, 32, 28, 24, 20, 16, 12, 8,  4,  0,  0,  0}));
  // IF and LOOP in turn, with a statement each: the words of a statement
  // wrap too, under the level their line stands on.
  std::string ifLoops = "begin\n";
  for (int32_t i = 0; i < 16; ++i) {
    ifLoops += i % 2 == 0 ? "b := 1;\nif a = " + std::to_string(i) + " then\n"
                          : std::string("loop\n  b := 2;\n");
  }
  ifLoops += "null;\n";
  for (int32_t i = 15; i >= 0; --i) ifLoops += i % 2 == 0 ? "end if;\n" : "end loop;\n";
  ifLoops += "end;\n/\n";
  EXPECT_EQ(LineIndents(DbVOracle, ifLoops, 40),
            (std::vector<size_t>{
                0,  4,  0,  4,  6,  10, 0,  10, 0,  10, 12, 16, 0,  16, 0,  16, 18, 22, 0,
                22, 0,  22, 24, 28, 0,  28, 0,  28, 28, 30, 34, 34, 0,  34, 34, 0,  34, 34,
                34, 36, 36, 36, 0,  36, 36, 0,  36, 36, 36, 36, 38, 38, 38, 38, 0,  38, 38,
                38, 0,  38, 38, 38, 38, 38, 34, 34, 34, 34, 0,  34, 34, 34, 30, 30, 30, 30,
                30, 30, 36, 36, 34, 34, 30, 28, 24, 22, 18, 16, 12, 10, 6,  4,  0,  0,  0}));
}

}  // namespace nesting_test
}  // namespace lz
