#include "parse/db2/lzlexdb2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace {

using test::Lex;
using test::LexedToken;
using test::Significant;

struct Expected {
  int32_t code;
  const char16_t* text;
};

class Db2LexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerdb2 lexer;
};

TEST_F(Db2LexerTest, TokensOfTheDialect) {
  const struct {
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {u"K M", {{264, u"K"}, {264, u"M"}}},
      {u"t.c( + ) t.c(+)",
       {{264, u"t"},
        {'.', u"."},
        {264, u"c"},
        {289, u"( + )"},
        {264, u"t"},
        {'.', u"."},
        {264, u"c"},
        {289, u"(+)"}}},
      {u"a < = b", {{264, u"a"}, {266, u"< ="}, {264, u"b"}}},
      {u"a-b a-1 x=-1",
       {{264, u"a-b"},
        {264, u"a"},
        {'-', u"-"},
        {263, u"1"},
        {264, u"x"},
        {'=', u"="},
        {'-', u"-"},
        {263, u"1"}}},
      {u"1..5 1.e5 0x1F",
       {{263, u"1"}, {269, u".."}, {263, u"5"}, {261, u"1.e5"}, {261, u"0x1"}, {264, u"F"}}},
      {u"lbl: :hv:ind &name &&name",
       {{279, u"lbl:"}, {267, u":hv"}, {267, u":ind"}, {264, u"&name"}, {264, u"&&name"}}},
      {u"'it''s' 'a\\'b'", {{262, u"'it''s'"}, {262, u"'a\\'b'"}}},
      {u"'\\''", {{262, u"'\\'"}, {262, u"'"}}},
      {u"N'abc' X'0A' G 'x'", {{262, u"N'abc'"}, {262, u"X'0A'"}, {262, u"G 'x'"}}},
      {u"/* a /* b */ c */ d", {{257, u"/* a /* b */ c */"}, {264, u"d"}}},
      {u"/* a /* b */+ c */ d", {{257, u"/* a /* b */+ c */"}, {264, u"d"}}},
      {u"x=/*c*/1", {{264, u"x"}, {'=', u"="}, {257, u"/*c*/"}, {263, u"1"}}},
      {u"!=--c", {{265, u"!="}, {258, u"--c"}}},
      {u"\"a\"\"b\" \"/*\" \"'\" \"N'\"",
       {{264, u"\"a\"\"b\""}, {264, u"\"/*\""}, {264, u"\"'\""}, {264, u"\"N'\""}}},
      {u"? -> t.* ||-",
       {{264, u"?"},
        {280, u"->"},
        {264, u"t"},
        {'.', u"."},
        {'*', u"*"},
        {265, u"||"},
        {'-', u"-"}}},
      {u"=:hv", {{'=', u"="}, {267, u":hv"}}},
      {u"{", {{274, u"{"}}},
      {u"CS RR rs ur ALIAS ABS select",
       {{294, u"CS"},
        {292, u"RR"},
        {293, u"rs"},
        {295, u"ur"},
        {264, u"ALIAS"},
        {264, u"ABS"},
        {301, u"select"}}},
      {u"'a\r\nb' \"c\r\nd\"", {{262, u"'a\r\nb'"}, {264, u"\"c\r\nd\""}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int32_t, std::u16string>> expected;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    EXPECT_EQ(Significant(Tokens(c.input)), expected) << WideToUtf8(c.input);
  }
}

TEST_F(Db2LexerTest, TokenConversions) {
  const struct {
    char16_t delimiter;
    const char16_t* input;
    int32_t code;
    TTokenType type;
    const char16_t* text;
  } cases[] = {
      {u'@', u"@", ';', ttSemicolon, u"@"},
      {u';', u"@", '@', ttAt, u"@"},
      {u'@', u"\\", 260, ttLineContinuation, u"\r\n"},
      {u'@', u"?", 264, ttParameterMarker, u"?"},
      {u'@', u"->", 280, ttArrow, u"->"},
      {u'@', u"(+)", 289, ttKeyword, u"(+)"},
      {u'@', u"CS", 294, ttKeyword, u"CS"},
      {u'@', u"ALIAS", 264, ttKeyword, u"ALIAS"},
      {u'@', u"action", 856, ttIdentifier, u"action"},
      {u'@', u"\"q\"", 264, ttQuotedIdentifier, u"\"q\""},
      {u'@', u"[", '[', ttLeftBracket, u"["},
      {u'@', u"%", '%', ttSymbol, u"%"},
  };
  for (const auto& c : cases) {
    lexer.DelimiterChar = c.delimiter;
    const auto tokens = Tokens(c.input);
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].code, c.code) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].text, c.text) << WideToUtf8(c.input);
  }
  // The continuation keeps its source text.
  EXPECT_EQ(Tokens(u" \\ ")[1].raw, u"\\");
  lexer.QuestionMarkAsIdentifier = 0;
  EXPECT_EQ(Tokens(u"?")[0].code, 265);
  EXPECT_EQ(Tokens(u"?")[0].type, ttOperator);
}

TEST_F(Db2LexerTest, NothingOfTheTextIsLostOrCut) {
  const std::u16string quoted = u"\"" + std::u16string(300, u'q') + u"\"";
  const struct {
    std::u16string input;
    std::vector<std::pair<int32_t, std::u16string>> expected;
  } cases[] = {
      {quoted + u" x", {{264, quoted}, {264, u"x"}}},
      {u"y 'open string", {{264, u"y"}, {262, u"'open string"}}},
      {u"x \"open", {{264, u"x"}, {264, u"\"open"}}},
      {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
      {std::u16string(u"'a\0b'", 5), {{262, std::u16string(u"'a\0b'", 5)}}},
      {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Significant(Tokens(c.input)), c.expected) << WideToUtf8(c.input);
  }
  const std::u16string big = u"'" + std::u16string(3 << 20, u'x') + u"' y";
  const auto tokens = Tokens(big);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text.size(), (3u << 20) + 2);
}

TEST(Db2Keywords, EveryWordIsFoundInAnyCase) {
  const auto table = Db2Keywords();
  ASSERT_EQ(table.size(), 553u);
  for (size_t i = 1; i < table.size(); ++i) {
    ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
        << WideToUtf8(table[i].Word) << " is out of order";
  }
  for (const TLexKeyword& k : table) {
    std::u16string mixed(k.Word);
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TLzLexerdb2::LookupKeyword(form, packed)) << WideToUtf8(form);
      EXPECT_EQ(packed, k.Code * 1000 + k.Kind);
    }
  }
  int32_t value = 0;
  for (const char16_t* miss : {u"K", u"M", u"ABS", u"AAA", u"ZZZ", u""}) {
    EXPECT_FALSE(TLzLexerdb2::LookupKeyword(miss, value)) << WideToUtf8(miss);
  }
  EXPECT_TRUE(TLzLexerdb2::LookupKeyword(u"DENSE_RANK", value));
  EXPECT_EQ(value, 1046013);
  int kinds[3] = {0, 0, 0};
  for (const TLexKeyword& k : table) ++kinds[k.Kind - 11];
  EXPECT_EQ(kinds[0], 152);
  EXPECT_EQ(kinds[1], 255);
  EXPECT_EQ(kinds[2], 146);
}

TEST_F(Db2LexerTest, TokensCoverTheInputExactly) {
  lexer.DelimiterChar = u'@';
  test::ExpectTokensCoverRandomTexts(
      lexer, u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnGgXxeE\u00e9\u20ac",
      {u"/*", u"*/", u"--", u"''", u"'\\'", u"\"\"", u"\r\n", u"=*/", u"-----", u"+++++", u"|||",
       u"(+)", u"a-b", u"=\\", u"G '"},
      6000, 20261214);
}

TEST_F(Db2LexerTest, LongRunsSplitIntoTheirTokens) {
  std::u16string inComment;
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
      {"at signs", u"1" + std::u16string(80000, u'@'), 80001},
      {"bars", u"1" + std::u16string(80000, u'|'), 40001},
      {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
      {"operators in a string", u"'" + std::u16string(80000, u'=') + u"\\'", 1},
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
TEST(Db2LexerRuns, SplitAtOnceAsOneTokenPerScan) {
  TLzLexerdb2 atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

}  // namespace
}  // namespace lz
