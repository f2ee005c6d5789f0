// Source-code output holds the script unchanged, whatever quotes, escapes or
// interpolation characters its comments and strings hold: every generated
// literal is read back, and the C and Java output is compiled and run where
// a compiler is on the machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/codeconv.h"

namespace lz {
namespace codeconv_test {

const WideString kNasty =
    u"-- it's a \"quoted\" \\comment with $var, {$x} and ?\?= \t tab\r\n"
    u"select 'a\\b', \"Q\"\"x\", '$x \\' \\\\n' from t /* \"c\" \\ */;\r\n"
    u"update t set c = 'it''s' where d = \"x\\\"; -- end \\\r\n"
    u"select a, -- note\r\n"
    u"       'x\r\ny' b from t;\r\n";

enum class Escape { Backslash, DoubledQuote };

// The text of the literal that starts at pos (just after its opening quote);
// pos ends after the closing quote.
WideString ReadLiteral(WideStringView line, size_t& pos, WideChar quote, Escape style) {
  WideString text;
  while (pos < line.size()) {
    const WideChar c = line[pos++];
    if (style == Escape::Backslash && c == u'\\' && pos < line.size()) {
      const WideChar e = line[pos++];
      text += e == u't' ? u'\t' : e == u'n' ? u'\n' : e;
      continue;
    }
    if (c == quote) {
      if (style == Escape::DoubledQuote && pos < line.size() && line[pos] == quote) {
        text += quote;
        ++pos;
        continue;
      }
      return text;
    }
    text += c;
  }
  ADD_FAILURE() << "unterminated literal: " << WideToUtf8(line);
  return text;
}

class CodeOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(kNasty);
    c.PrettyPrint();
    for (int32_t i = 0; i < c.FormattedSqlText.Count(); ++i) sqlLines.push_back(c.FormattedSqlText[i]);
  }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  TZelkorSqlParser c{DbVOracle};
  std::vector<WideString> sqlLines;
};

TEST_F(CodeOutputTest, EveryLiteralHoldsItsLineUnchanged) {
  struct Case {
    TOutputFormat format;
    WideChar quote;
    Escape style;
  };
  const Case cases[] = {
      {ofCsharp, u'"', Escape::Backslash},   {ofCsharpsbd, u'"', Escape::Backslash},
      {ofvb, u'"', Escape::DoubledQuote},    {ofvbsbd, u'"', Escape::DoubledQuote},
      {ofjava, u'"', Escape::Backslash},     {ofjavasbf, u'"', Escape::Backslash},
      {ofvc, u'"', Escape::Backslash},       {ofpascal, u'\'', Escape::DoubledQuote},
      {ofphp, u'"', Escape::Backslash},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.format));
    TTntStringList code;
    code.SetText(c.ToLanguage(u"v", k.format));
    const WideString prefix = ExpandCodeTemplate(FmtOpt()->CodeTemplate(k.format, ctrLinePrefix), u"v");
    WideString all;
    for (int32_t i = 1; i < code.Count(); ++i) {
      const WideString& line = code[i];
      ASSERT_TRUE(line.starts_with(prefix)) << WideToUtf8(line);
      size_t pos = prefix.size();
      const WideString text = ReadLiteral(line, pos, k.quote, k.style);
      all += text;
      // In VB a line comment starts a line of its own; elsewhere the lines
      // are those of the SQL output. The suffix may end the literal with the
      // line break.
      if (k.format != ofvb) {
        ASSERT_EQ(static_cast<size_t>(code.Count()), sqlLines.size() + 1);
        const WideString& sql = sqlLines[static_cast<size_t>(i - 1)];
        EXPECT_TRUE(text == sql || text == sql + u"\n") << WideToUtf8(text) << " | " << WideToUtf8(sql);
      }
      if (k.format == ofphp) {
        // Nothing in the literal may interpolate.
        for (size_t p = prefix.size(); p < pos; ++p) {
          if (line[p] == u'$') {
            EXPECT_EQ(line[p - 1], u'\\') << WideToUtf8(line);
          }
        }
      }
    }
    EXPECT_TRUE(SameTextIgnoringBlanks(all, kNasty, true)) << WideToUtf8(all);
  }
  // Rendering escaped copies: the tokens themselves stay as read.
  const WideString plain = c.ToLanguage(u"v", ofSql);
  EXPECT_EQ(plain, c.FormattedSqlText.Text());
  TTntStringList again;
  again.SetText(c.FormattedSqlText.Text());
  ASSERT_EQ(static_cast<size_t>(again.Count()), sqlLines.size());
  for (size_t i = 0; i < sqlLines.size(); ++i) EXPECT_EQ(again[static_cast<int32_t>(i)], sqlLines[i]);
}

TEST(CodeLineEscapeTest, PerLanguage) {
  const WideString line = u"a\\b \"c\" 'd' $e ?\?= \tf";
  EXPECT_EQ(EscapeCodeLine(ofCsharp, line), u"a\\\\b \\\"c\\\" 'd' $e ?\?= \\tf");
  EXPECT_EQ(EscapeCodeLine(ofvb, line), u"a\\b \"\"c\"\" 'd' $e ?\?= \tf");
  EXPECT_EQ(EscapeCodeLine(ofpascal, line), u"a\\b \"c\" ''d'' $e ?\?= \tf");
  EXPECT_EQ(EscapeCodeLine(ofphp, line), u"a\\\\b \\\"c\\\" 'd' \\$e ?\?= \tf");
  EXPECT_EQ(EscapeCodeLine(ofvc, line), u"a\\\\b \\\"c\\\" 'd' $e ?\\?= \\tf");
  EXPECT_EQ(EscapeCodeLine(ofproc, line), line);
}

// A line whose only special character is one of them is escaped as that
// character asks, in every language: a line with nothing else to escape is
// still read character by character.
TEST(CodeLineEscapeTest, OneSpecialCharacterALine) {
  struct Row {
    const char16_t* line;
    // C# and Java, C, PHP, VB, Pascal; Pro*C writes every line as it stands.
    const char16_t* csharp;
    const char16_t* c;
    const char16_t* php;
    const char16_t* vb;
    const char16_t* pascal;
  };
  const Row rows[] = {
      {u"a\\b", u"a\\\\b", u"a\\\\b", u"a\\\\b", u"a\\b", u"a\\b"},
      {u"a\"b", u"a\\\"b", u"a\\\"b", u"a\\\"b", u"a\"\"b", u"a\"b"},
      {u"a'b", u"a'b", u"a'b", u"a'b", u"a'b", u"a''b"},
      {u"a$b", u"a$b", u"a$b", u"a\\$b", u"a$b", u"a$b"},
      {u"a?\?=b", u"a?\?=b", u"a?\\?=b", u"a?\?=b", u"a?\?=b", u"a?\?=b"},
      {u"a\tb", u"a\\tb", u"a\\tb", u"a\tb", u"a\tb", u"a\tb"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(WideToUtf8(r.line));
    EXPECT_EQ(EscapeCodeLine(ofCsharp, r.line), r.csharp);
    EXPECT_EQ(EscapeCodeLine(ofCsharpsbd, r.line), r.csharp);
    EXPECT_EQ(EscapeCodeLine(ofjava, r.line), r.csharp);
    EXPECT_EQ(EscapeCodeLine(ofjavasbf, r.line), r.csharp);
    EXPECT_EQ(EscapeCodeLine(ofvc, r.line), r.c);
    EXPECT_EQ(EscapeCodeLine(ofphp, r.line), r.php);
    EXPECT_EQ(EscapeCodeLine(ofvb, r.line), r.vb);
    EXPECT_EQ(EscapeCodeLine(ofvbsbd, r.line), r.vb);
    EXPECT_EQ(EscapeCodeLine(ofpascal, r.line), r.pascal);
    EXPECT_EQ(EscapeCodeLine(ofproc, r.line), r.line);
  }
}

// Runs a command; its standard output, or nothing when it failed.
bool RunCommand(const std::string& command, std::string& out) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  return pclose(pipe) == 0;
}

bool HasProgram(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Expected(const std::vector<WideString>& lines, WideStringView joint) {
  WideString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size()) text += joint;
  }
  return WideToUtf8(text);
}

class CompiledCodeTest : public CodeOutputTest {
 protected:
  // The built string is the SQL output line for line: a line comment ends
  // where it ended, and a literal keeps the line break it holds.
  void ExpectTheScript(const std::string& out) {
    EXPECT_EQ(out, Expected(sqlLines, u"\n"));
    EXPECT_NE(out.find("-- note\n"), std::string::npos) << out;
    EXPECT_NE(out.find("'x\ny'"), std::string::npos) << out;
  }
  void SetUp() override {
    CodeOutputTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("lz_code_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    CodeOutputTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::filesystem::path dir;
};

TEST_F(CompiledCodeTest, CProgramBuildsTheScript) {
  if (!HasProgram("cc")) GTEST_SKIP() << "no C compiler";
  Write("gen.c", "#include <stdio.h>\n#include <string.h>\nint main(void) {\n"
                 "  static char sql[65536] = \"\";\n" +
                     WideToUtf8(c.ToVc(u"sql")) + "  fputs(sql, stdout);\n  return 0;\n}\n");
  const std::string d = dir.string();
  std::string out;
  ASSERT_TRUE(RunCommand("cc -std=c11 -Wall -Werror -o " + d + "/gen " + d + "/gen.c 2>&1", out)) << out;
  out.clear();
  ASSERT_TRUE(RunCommand(d + "/gen", out));
  ExpectTheScript(out);
}

TEST_F(CompiledCodeTest, JavaProgramBuildsTheScript) {
  if (!HasProgram("javac") || !HasProgram("java")) GTEST_SKIP() << "no Java compiler";
  Write("Gen.java",
        "public class Gen {\n  public static void main(String[] a) throws Exception {\n" +
            WideToUtf8(c.ToJava(u"sql")) +
            "    new java.io.PrintStream(System.out, true, \"UTF-8\").print(sql);\n  }\n}\n");
  const std::string d = dir.string();
  std::string out;
  ASSERT_TRUE(RunCommand("javac -encoding UTF-8 -d " + d + " " + d + "/Gen.java 2>&1", out)) << out;
  out.clear();
  ASSERT_TRUE(RunCommand("java -cp " + d + " Gen", out));
  ExpectTheScript(out);
}

}  // namespace codeconv_test
}  // namespace lz
