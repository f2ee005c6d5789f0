#include "parse/oracle/lzlexoracle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace {

using test::Lex;
using test::LexedToken;

struct Expected {
  int32_t code;
  const char16_t* text;
};

using test::Position;
using test::PositionIn;
using test::Significant;

class OracleLexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerOracle lexer;
};

TEST_F(OracleLexerTest, TokensOfTheDialect) {
  const struct {
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {u"/* a /*+ b */ c */", {{257, u"/* a /*+ b */ c */"}}},
      {u"/* a /* b */ x", {{257, u"/* a /* b */"}, {264, u"x"}}},
      {u"/*+ index(t) */", {{257, u"/*+ index(t) */"}}},
      {u"-- note\r\nx", {{258, u"-- note"}, {264, u"x"}}},
      {u"'it''s'", {{262, u"'it''s'"}}},
      {u"N'abc' q'x'", {{262, u"N'abc'"}, {262, u"q'x'"}}},
      {u"'\\'", {{262, u"'\\'"}}},
      {u"'a\r\nb'", {{262, u"'a\r\nb'"}}},
      {u"\"My Col\"", {{264, u"\"My Col\""}}},
      {u"\"a\"\"b\"", {{264, u"\"a\"\"b\""}}},
      {u"1..2", {{263, u"1"}, {269, u".."}, {263, u"2"}}},
      {u"1.5e+3 .5 7", {{261, u"1.5e+3"}, {261, u".5"}, {263, u"7"}}},
      {u"0x1F", {{261, u"0x1"}, {264, u"F"}}},
      // A number's suffix letter is f or F; a concatenation after it is its own token.
      {u"1.5f||'x'", {{261, u"1.5f"}, {283, u"||"}, {262, u"'x'"}}},
      {u"a=-1", {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}}},
      {u"a:=b", {{264, u"a"}, {268, u":="}, {264, u"b"}}},
      {u"x||y", {{264, u"x"}, {283, u"||"}, {264, u"y"}}},
      {u"a+/*c*/b", {{264, u"a"}, {'+', u"+"}, {257, u"/*c*/"}, {264, u"b"}}},
      {u"<> < > != <= >=", {{266, u"<>"}, {266, u"< >"}, {266, u"!="}, {266, u"<="}, {266, u">="}}},
      {u"<< >>", {{270, u"<<"}, {271, u">>"}}},
      {u":name : name", {{267, u":name"}, {267, u": name"}}},
      {u":\"a b\"", {{':', u":"}, {264, u"\"a b\""}}},
      {u"&tab.suffix &&x", {{264, u"&tab.suffix"}, {264, u"&&x"}}},
      {u"t.c(+)", {{264, u"t"}, {'.', u"."}, {264, u"c"}, {289, u"(+)"}}},
      {u"{", {{274, u"{"}}},
      {u"@x", {{'@', u"@"}, {264, u"x"}}},
      {u"select FROM Overriding", {{301, u"select"}, {329, u"FROM"}, {960, u"Overriding"}}},
      {u"rownum", {{264, u"rownum"}}},  // reserved, handed on as an identifier
      {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int32_t, std::u16string>> expected;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    EXPECT_EQ(Significant(Tokens(c.input)), expected) << WideToUtf8(c.input);
  }
}

TEST_F(OracleLexerTest, TokenTypes) {
  const struct {
    const char16_t* input;
    TTokenType type;
  } cases[] = {
      {u"select", ttKeyword},   {u"join", ttIdentifier},
      {u"rownum", ttKeyword},   {u"\"x\"", ttQuotedIdentifier},
      {u"x", ttIdentifier},     {u":b", ttBindVar},
      {u"'s'", ttString},       {u"12", ttNumber},
      {u"||", ttConcat},        {u"<=", ttOperator},
      {u"<<", ttShiftLeft},     {u"(", ttLeftParen},
      {u"~", ttOperator},       {u"$", ttDollar},
      {u"{", ttKeyword},        {u"/* c */", ttBlockComment},
      {u"-- c", ttLineComment},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
  }
}

TEST_F(OracleLexerTest, QuestionMarkIsAnIdentifierOnlyWhenAsked) {
  EXPECT_EQ(Tokens(u"?")[0].code, 264);
  lexer.QuestionMarkAsIdentifier = 0;
  EXPECT_EQ(Tokens(u"?")[0].code, 265);
}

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

TEST_F(OracleLexerTest, LongQuotedNamesAreKeptWhole) {
  const std::u16string name = u"\"" + std::u16string(300, u'n') + u"\"";
  const auto tokens = Tokens(name);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].text, name);
}

TEST_F(OracleLexerTest, NothingOfAnOpenConstructIsLost) {
  const struct {
    const char16_t* input;
    int32_t code;
    const char16_t* text;
  } cases[] = {
      {u"x 'open string", 262, u"'open string"},
      {u"x \"open name", 264, u"\"open name"},
      {u"x /* open comment", 257, u"/* open comment"},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    ASSERT_EQ(tokens.size(), 3u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[2].code, c.code);
    EXPECT_EQ(tokens[2].text, c.text);
  }
  // A character 0 inside a string stays in it; elsewhere it is a token of
  // its own and scanning goes on.
  const std::u16string inString = std::u16string(u"'a") + u'\0' + u"b'";
  ASSERT_EQ(Tokens(inString).size(), 1u);
  EXPECT_EQ(Tokens(inString)[0].text, inString);
  const std::u16string withNul = std::u16string(u"a") + u'\0' + u"b";
  const auto tokens = Tokens(withNul);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[1].text, std::u16string(1, u'\0'));
  EXPECT_EQ(tokens[2].text, u"b");
}

TEST_F(OracleLexerTest, AStringOfMegabytesScans) {
  const std::u16string big = u"'" + std::u16string(3 << 20, u'x') + u"' y";
  const auto tokens = Tokens(big);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text.size(), (3u << 20) + 2);
  EXPECT_EQ(tokens[2].text, u"y");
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

TEST(OracleKeywords, EveryWordIsFoundInAnyCase) {
  const auto keywords = OracleKeywords();
  ASSERT_EQ(keywords.size(), 544u);
  for (size_t i = 1; i < keywords.size(); ++i) {
    ASSERT_LT(CompareTextInvariant(keywords[i - 1].Word, keywords[i].Word), 0)
        << WideToUtf8(keywords[i].Word) << " is out of order";
  }
  for (const TOracleKeyword& k : keywords) {
    std::u16string mixed(k.Word);
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TLzLexerOracle::LookupKeyword(form, packed)) << WideToUtf8(form);
      EXPECT_EQ(UnpackTokenCode(packed), k.Code);
      EXPECT_EQ(UnpackTokenSubCode(packed), k.Kind);
    }
  }
  int32_t packed = 0;
  EXPECT_FALSE(TLzLexerOracle::LookupKeyword(u"selectx", packed));
  EXPECT_FALSE(TLzLexerOracle::LookupKeyword(u"", packed));
  // Texts that are not plain ASCII, or longer than any keyword, answer as the
  // case-folding comparison says: dotless i and long s fold to I and S.
  const struct {
    std::u16string text;
    bool found;
  } others[] = {
      {u"d\u0131stinct", true},
      {u"\u017Felect", true},
      {u"s\u00E9lect", false},
      {std::u16string(40, u'a'), false},
  };
  for (const auto& c : others) {
    EXPECT_EQ(TLzLexerOracle::LookupKeyword(c.text, packed), c.found) << WideToUtf8(c.text);
  }
  // Counts by kind, as the table was given.
  int kinds[3] = {0, 0, 0};
  for (const TOracleKeyword& k : keywords) ++kinds[k.Kind - 11];
  EXPECT_EQ(kinds[0], 189);
  EXPECT_EQ(kinds[1], 243);
  EXPECT_EQ(kinds[2], 112);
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

// A long run of one operator character after a name splits into its tokens
// from one reading of the run.
TEST_F(OracleLexerTest, LongRunsOfOneOperatorSplitIntoTheirTokens) {
  std::u16string plusMinus, inComment;
  for (int i = 0; i < 40000; ++i) plusMinus += u"+-";
  for (int i = 0; i < 20000; ++i) inComment += u"=/*";
  std::u16string lineComments, comments;
  for (int i = 0; i < 20000; ++i) lineComments += u"--=";
  for (int i = 0; i < 20000; ++i) comments += u"=/**/";
  const struct {
    const char* what;
    std::u16string input;
    size_t tokens;
  } cases[] = {
      {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
      {"at signs", u"x" + std::u16string(80000, u'@'), 80001},
      {"bars", u"x" + std::u16string(80000, u'|'), 40001},
      {"signs in turn", u"x" + plusMinus, 80001},
      {"openings in a comment", u"/*" + inComment + u"*/", 1},
      {"line comments in a string", u"'" + lineComments + u"\\'", 1},
      {"comments in a run", comments, 40000},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    EXPECT_EQ(tokens.size(), c.tokens) << c.what;
    std::u16string joined;
    for (const LexedToken& t : tokens) joined += t.text;
    EXPECT_EQ(joined, c.input) << c.what;
  }
}

// The tokens of operator runs and of comment runs are the same whether the
// rest of a run is decided at once or scanned again for every token.
TEST(OracleLexerRuns, SplitAtOnceAsOneTokenPerScan) {
  TLzLexerOracle atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

}  // namespace
}  // namespace lz
