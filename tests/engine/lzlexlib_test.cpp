#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtimetestlexer.h"
#include "runtimetestlextables.h"
#include "support/lexdriver.h"

namespace lz::test {

int32_t TRuntimeTestLexer::yylex() { return ScanWith(RuntimeTestLexTables()); }

namespace lzlexlib_test {

struct Scan {
  int32_t value;
  std::u16string text;
};

std::vector<Scan> ScanAll(TRuntimeTestLexer& lexer, std::u16string_view text,
                          bool withMark = true) {
  TMemoryStream stream(withMark ? Utf16LeWithMark(text) : Utf16LeWithMark(text).substr(2));
  lexer.SetInputStream(&stream);
  lexer.Reset();
  std::vector<Scan> out;
  for (int32_t v = lexer.yylex(); v != 0; v = lexer.yylex()) out.push_back({v, lexer.TokenText});
  lexer.SetInputStream(nullptr);
  return out;
}

std::vector<int32_t> Values(const std::vector<Scan>& scans) {
  std::vector<int32_t> v;
  for (const Scan& s : scans) v.push_back(s.value);
  return v;
}

TEST(LexerRuntime, LineStartRulesOnlyAtTheStartOfALine) {
  TRuntimeTestLexer lexer;
  EXPECT_EQ(Values(ScanAll(lexer, u"#a #b\n#c")), (std::vector<int32_t>{401, 259, 402, 260, 401}));
}

TEST(LexerRuntime, LongestMatchAndTheLowerRuleOnTies) {
  TRuntimeTestLexer lexer;
  // "ab" ties between rules 3 and 4 (3 wins); "abc" is longer for rule 4;
  // "key" ties between rule 4 and the packed keyword (rule 4 comes first).
  EXPECT_EQ(Values(ScanAll(lexer, u"ab abc key")), (std::vector<int32_t>{403, 259, 404, 259, 404}));
}

TEST(LexerRuntime, PackedValuesUnpackToCodeAndKind) {
  EXPECT_EQ(UnpackTokenCode(301 * 1000 + 12), 301);
  EXPECT_EQ(UnpackTokenSubCode(301 * 1000 + 12), 12);
  EXPECT_EQ(UnpackTokenCode(10000), 10000);
  EXPECT_EQ(UnpackTokenSubCode(10000), -1);
}

TEST(LexerRuntime, StartConditionsAndTheEndOfInput) {
  TRuntimeTestLexer lexer;
  // An action that returns nothing lets the scan go on in the new condition.
  EXPECT_EQ(Values(ScanAll(lexer, u"a'b'")), (std::vector<int32_t>{404, 404, 405}));
  ScanAll(lexer, u"a'");  // ends inside QUOTE
  EXPECT_EQ(lexer.State(), 0);
  EXPECT_EQ(lexer.Line(), 1);
}

TEST(LexerRuntime, TheFirstCharacterIsTakenForTheMark) {
  TRuntimeTestLexer lexer;
  // Without a mark the first character is dropped all the same.
  EXPECT_EQ(Values(ScanAll(lexer, u"xab", false)), (std::vector<int32_t>{403}));
}

TEST(LexerRuntime, CharactersNoRuleTakesAreTokensOfTheirOwn) {
  TRuntimeTestLexer lexer;
  const auto scans = ScanAll(lexer, u"a?b");
  ASSERT_EQ(scans.size(), 3u);
  EXPECT_EQ(scans[1].value, kTcStrayChar);
  EXPECT_EQ(scans[1].text, u"?");
}

// Lines are read up to LF, CR LF or a CR alone; a lone byte after the last
// character is no character. Every character reaches a token; a line-start
// rule applies after a line feed.
TEST(LexerRuntime, LinesEndAtEveryKindOfBreakAndALoneLastByteIsDropped) {
  const struct {
    std::string bytes;
    std::u16string text;  // what the tokens hold, put together
    int32_t lineStarts;   // tokens of the line-start rule
  } cases[] = {
      {Utf16LeWithMark(u"#a\n#b\r\n#c\r#d\r"), u"#a\n#b\r\n#c\r#d\r", 3},
      {Utf16LeWithMark(u"\r\n\r#a"), u"\r\n\r#a", 0},
      {Utf16LeWithMark(u"\r\n\r\n#a"), u"\r\n\r\n#a", 1},
      {Utf16LeWithMark(u"ab\r") + "x", u"ab\r", 0},
      {Utf16LeWithMark(u"ab") + "x", u"ab", 0},
      {"\xFF", u"", 0},
  };
  for (const auto& c : cases) {
    TRuntimeTestLexer lexer;
    TMemoryStream stream(c.bytes);
    lexer.SetInputStream(&stream);
    lexer.Reset();
    std::u16string text;
    int32_t lineStarts = 0;
    for (int32_t v = lexer.yylex(); v != 0; v = lexer.yylex()) {
      text += lexer.TokenText;
      lineStarts += v == 401;
    }
    lexer.SetInputStream(nullptr);
    EXPECT_EQ(text, c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(lineStarts, c.lineStarts) << testing::PrintToString(c.bytes);
  }
}

}  // namespace lzlexlib_test
}  // namespace lz::test
