#include "parse/oracle/lzlexoracle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace lzlexoracle_test {

using test::Lex;
using test::LexedToken;

struct Expected {
  int32_t code;
  const char16_t* text;
};

using test::Position;
using test::PositionIn;

class OracleLexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerOracle lexer;
};

TEST_F(OracleLexerTest, BindVariablesLoseTheirLineBreaks) {
  const auto tokens = Tokens(u":\"a\r\nb\"");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].code, 267);
  EXPECT_EQ(tokens[0].text, u":\"ab\"");
  EXPECT_EQ(tokens[0].raw, u":\"a\r\nb\"");
}

TEST_F(OracleLexerTest, SqlPlusLinesEndOpenLiteralsAtTheLineEnd) {
  const struct {
    uint8_t sqlPlus;
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {1, u"'abc\r\nx", {{262, u"'abc"}, {260, u"\r\n"}, {264, u"x"}}},
      {1, u"\"abc\nx", {{262, u"\"abc"}, {260, u"\n"}, {264, u"x"}}},
      {0, u"'abc\r\nx'", {{262, u"'abc\r\nx'"}}},
      {0, u"\"abc\r\nx\"", {{264, u"\"abc\r\nx\""}}},
      // The end of the input ends the command line as a line end does.
      {1, u"'abc", {{262, u"'abc"}}},
      {1, u"\"abc", {{262, u"\"abc"}}},
      {0, u"\"abc", {{264, u"\"abc"}}},
  };
  for (const auto& c : cases) {
    lexer.InSqlPlusCmd = c.sqlPlus;
    std::vector<std::pair<int32_t, std::u16string>> expected, actual;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    for (const LexedToken& t : Tokens(c.input)) actual.emplace_back(t.code, t.text);
    EXPECT_EQ(actual, expected) << WideToUtf8(c.input) << " in SQL*Plus: " << int{c.sqlPlus};
  }
}

TEST_F(OracleLexerTest, PositionsOfTokens) {
  const auto tokens = Tokens(u"select a\r\n  from t");
  // select, blank, a, line break, blank, from, blank, t
  ASSERT_EQ(tokens.size(), 8u);
  EXPECT_EQ(tokens[0].line, 1);
  EXPECT_EQ(tokens[0].column, 1);
  EXPECT_EQ(tokens[2].column, 8);
  EXPECT_EQ(tokens[5].text, u"from");
  EXPECT_EQ(tokens[5].line, 2);
  EXPECT_EQ(tokens[5].column, 3);
  EXPECT_EQ(tokens[5].offset, 12);
}

// A rule that looks into the next line for a longer match (the outer-join
// mark, a quoted bind variable) and gives those characters back must not
// shift the position of the tokens that follow.
TEST_F(OracleLexerTest, PositionsAfterLookingIntoTheNextLine) {
  const std::u16string inputs[] = {
      u"insert into t (\r\n  a)", u"x(\n +\n y", u"a :\"b\r\nc d\"", u"(\r\r\r+ x", u"'\n'",
  };
  for (const std::u16string& input : inputs) {
    size_t offset = 0;
    for (const LexedToken& t : Tokens(input)) {
      EXPECT_EQ((Position{t.line, t.column, t.offset}), PositionIn(input, offset))
          << WideToUtf8(input) << ", token " << WideToUtf8(t.text);
      offset += t.raw.empty() ? t.text.size() : t.raw.size();
    }
  }
}

TEST_F(OracleLexerTest, LineEndsReachTheTokensAsWritten) {
  const auto tokens = Tokens(u"a\rb\nc\r\nd\r\r\ne");
  std::vector<std::u16string> breaks;
  for (const LexedToken& t : tokens) {
    if (t.code == 260) breaks.push_back(t.text);
  }
  EXPECT_EQ(breaks, (std::vector<std::u16string>{u"\r", u"\n", u"\r\n", u"\r\r\n"}));
  EXPECT_EQ(test::SolidTexts(tokens), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
}

TEST_F(OracleLexerTest, TheEndOfInputResetsTheLexer) {
  Tokens(u"/* open");
  EXPECT_EQ(lexer.GetStartState(), 0);
  // The next text starts clean: positions from line 1 again.
  const auto tokens = Tokens(u"x");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].line, 1);
  EXPECT_EQ(tokens[0].column, 1);
}

// Texts that are not plain ASCII, or longer than any keyword, answer as the
// case-folding comparison says: dotless i and long s fold to I and S.
TEST(OracleKeywords, FoldedAndLongTextsAnswerAsTheComparisonSays) {
  const struct {
    std::u16string text;
    bool found;
  } others[] = {
      {u"d\u0131stinct", true},
      {u"\u017Felect", true},
      {u"s\u00E9lect", false},
      {std::u16string(40, u'a'), false},
  };
  int32_t packed = 0;
  for (const auto& c : others) {
    EXPECT_EQ(TLzLexerOracle::LookupKeyword(c.text, packed), c.found) << WideToUtf8(c.text);
  }
}

// Whatever the input, the tokens' texts put together give it back, and every
// token carries the position where its text stands in the input.
TEST_F(OracleLexerTest, TokensCoverTheInputExactly) {
  const std::u16string alphabet =
      u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnQqeE\u00e9\u20ac";
  // Pieces that open, close or nest literals, so that they meet often.
  const std::u16string pieces[] = {u"/*",  u"*/",  u"/*+", u"--",   u"''",  u"'\\'", u"\"\"",
                                   u":\"", u"&x.", u"(+)", u"\r\n", u"=*/", u"=\\",  u"-----"};
  std::mt19937 rng(20261212);
  for (int round = 0; round < 6000; ++round) {
    std::u16string input;
    const size_t length = rng() % (round % 2 == 0 ? 40 : 160);
    while (input.size() < length) {
      if (rng() % 4 == 0) {
        input += pieces[rng() % std::size(pieces)];
      } else {
        input += alphabet[rng() % alphabet.size()];
      }
    }
    if (round % 7 == 0) input += u'\0';
    lexer.InSqlPlusCmd = round % 3 == 0 ? 1 : 0;
    std::u16string joined;
    for (const LexedToken& t : Tokens(input)) {
      ASSERT_EQ((Position{t.line, t.column, t.offset}), PositionIn(input, joined.size()))
          << "round " << round << ": " << WideToUtf8(input) << ", token " << WideToUtf8(t.text);
      joined += t.raw.empty() ? t.text : t.raw;
    }
    ASSERT_EQ(joined, input) << "round " << round << ": " << WideToUtf8(input);
  }
}

// Long runs on one line: each scan must not read the rest of the run again
// for every character it hands on, or a line of a few thousand characters
// takes minutes.
TEST_F(OracleLexerTest, LongRunsScanWithoutReadingTheLineAgainAndAgain) {
  const std::u16string dashes(20000, u'-');
  std::u16string slashes;
  for (int i = 0; i < 10000; ++i) slashes += u"=/";
  const struct {
    const char* what;
    std::u16string input;
    int32_t code;  // one token: the whole input; 0: a token per character but the first
  } cases[] = {
      {"dashes in a comment", u"/*" + dashes + u"*/", 257},
      {"operators in a comment", u"/*" + slashes + u" */", 257},
      {"dashes in a string", u"'" + dashes + u"\\'", 262},
      {"operators in a string", u"'" + std::u16string(20000, u'=') + u"\\'", 262},
      {"dashes in a quoted name", u"\"" + dashes + u"'\"", 264},
      // Trailing signs split off one at a time.
      {"a run of signs", u"x" + std::u16string(1500, u'+'), 0},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const auto tokens = Tokens(c.input);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
    if (c.code != 0) {
      ASSERT_EQ(tokens.size(), 1u) << c.what;
      EXPECT_EQ(tokens[0].code, c.code) << c.what;
      EXPECT_EQ(tokens[0].text, c.input) << c.what;
    } else {
      ASSERT_EQ(tokens.size(), c.input.size()) << c.what;
      EXPECT_EQ(tokens.back().code, c.input.back()) << c.what;
    }
  }
}

}  // namespace lzlexoracle_test
}  // namespace lz
