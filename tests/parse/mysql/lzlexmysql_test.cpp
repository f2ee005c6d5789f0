/*
 * Checks how the MySQL lexer cuts a text into tokens, and which code and type each token gets. A
 * text goes through Lex with the fixture's lexer, and most tables compare what Significant leaves
 * of the result, pairs of code and text without the blanks and line ends. Other tests look at the
 * raw tokens, where blanks count, to show that the texts joined together give back the input. The
 * keyword table is checked by itself for order, lookup and packing. Random texts and very long
 * runs cover what the fixed rows can't.
 */
#include "parse/mysql/lzlexmysql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace {

using test::Lex;
using test::LexedToken;
using test::Significant;

// One expected token. Some single characters, such as '=' and '.', are expected under their own
// character value as the code, while others, such as "?", get a number.
struct Expected {
  int32_t code;
  const char16_t* text;
};

// All rows of one test go through the same lexer object, so a row also shows that nothing is
// carried over from the text before it, such as an unclosed comment.
class MysqlLexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerMySQL lexer;
};

TEST_F(MysqlLexerTest, TokensOfTheDialect) {
  // The rows fix where a token ends. In "x:=5" the colon goes to "x:" and leaves "=" alone, while
  // "@v:=5" gives ":=" whole. "0x1F" stops after "0x1", and "1e" without digits is "1" and "e". "<
  // =" is one token with its blank inside. "# note" is a comment, but "#x" is not.
  const struct {
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {u"`a``b` \"c\"\"d\" [e f]", {{264, u"`a``b`"}, {264, u"\"c\"\"d\""}, {264, u"[e f]"}}},
      {u"a=/*c*/1", {{264, u"a"}, {'=', u"="}, {257, u"/*c*/"}, {263, u"1"}}},
      // The run "<>-" is longer than the comparison: its trailing sign splits off.
      {u"x<>-1", {{264, u"x"}, {265, u"<>"}, {'-', u"-"}, {263, u"1"}}},
      {u"a=-1", {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}}},
      {u"a||-b", {{264, u"a"}, {265, u"||"}, {'-', u"-"}, {264, u"b"}}},
      {u"@v:=5", {{275, u"@v"}, {268, u":="}, {263, u"5"}}},
      {u"x:=5", {{282, u"x:"}, {'=', u"="}, {263, u"5"}}},
      {u":p ? ?p", {{267, u":p"}, {264, u"?"}, {275, u"?p"}}},
      {u"@ @@", {{'@', u"@"}, {'@', u"@"}, {'@', u"@"}}},
      {u"@@global.x", {{275, u"@@global"}, {'.', u"."}, {264, u"x"}}},
      {u"t.* 1..5",
       {{264, u"t"}, {'.', u"."}, {'*', u"*"}, {263, u"1"}, {269, u".."}, {263, u"5"}}},
      {u"1.5e-3 .5 1. 1e 0x1F",
       {{261, u"1.5e-3"},
        {261, u".5"},
        {261, u"1."},
        {263, u"1"},
        {264, u"e"},
        {263, u"0x1"},
        {264, u"F"}}},
      {u"'it''s' 'a\\'b' '\\'x",
       {{262, u"'it''s'"}, {262, u"'a\\'b'"}, {262, u"'\\'"}, {264, u"x"}}},
      {u"N'abc' x'0f'", {{262, u"N'abc'"}, {262, u"x'0f'"}}},
      {u"# note\n#x a--b", {{258, u"# note"}, {264, u"#x"}, {264, u"a"}, {258, u"--b"}}},
      {u"#\n", {{265, u"#"}}},
      {u"<= < = ! = <=>", {{266, u"<="}, {266, u"< ="}, {266, u"! ="}, {265, u"<=>"}}},
      {u"/* a /* b */ c */ /**/ /*/ x */",
       {{257, u"/* a /* b */ c */"}, {257, u"/**/"}, {257, u"/*/ x */"}}},
      {u"END$ $", {{264, u"END$"}, {'$', u"$"}}},
      {u"\\ { }", {{274, u"\\"}, {274, u"{"}, {274, u"}"}}},
      {u"analyze ACTION select", {{264, u"analyze"}, {871, u"ACTION"}, {301, u"select"}}},
      {u"'a\r\nb' \"c\nd\"", {{262, u"'a\r\nb'"}, {264, u"\"c\nd\""}}},
      {u"]", {{']', u"]"}}},
  };
  for (const auto& c : cases) {
    // The rows hold pointers, and comparing those would compare addresses. Copying them into
    // strings gives the same pair type that Significant returns, so whole lists can be compared.
    std::vector<std::pair<int32_t, std::u16string>> expected;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    EXPECT_EQ(Significant(Tokens(c.input)), expected) << WideToUtf8(c.input);
  }
}

// The type can't be worked out from the code. The three quoted names share code 264 above but have
// three types here, and "analyze" is a keyword with code 264 while "action" is an identifier with
// a code of its own.
TEST_F(MysqlLexerTest, TokenTypes) {
  const struct {
    const char16_t* input;
    TTokenType type;
  } cases[] = {
      {u"`a`", ttIdentifier},
      {u"\"a\"", ttQuotedIdentifier},
      {u"[a]", ttBracketIdentifier},
      {u":p", ttBindVar},
      {u"?", ttOperator},
      {u"@v", ttSqlVar},
      {u"analyze", ttKeyword},
      {u"action", ttIdentifier},
      {u"select", ttKeyword},
      {u"$", ttDollar},
      {u"{", ttKeyword},
      {u"x:", ttKeyword},
      {u"%", ttSymbol},
      {u"]", ttRightBracket},
      {u"||", ttOperator},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    // Blanks would count here, so each input is exactly one token. The ASSERT also guards the
    // access to tokens[0].
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
  }
}

// Unclosed strings, names and comments run to the end of the text as one token. A NUL stays inside
// a quoted name but is a token of its own outside. Those texts are built with an explicit length,
// because a plain literal would end at the NUL.
TEST_F(MysqlLexerTest, NothingOfTheTextIsLostOrCut) {
  const std::u16string quoted = u"\"" + std::u16string(300, u'q') + u"\"";
  const std::u16string back = u"`" + std::u16string(300, u'b') + u"`";
  const struct {
    std::u16string input;
    std::vector<std::pair<int32_t, std::u16string>> expected;
  } cases[] = {
      {quoted + back, {{264, quoted}, {264, back}}},
      {u"x 'open string", {{264, u"x"}, {262, u"'open string"}}},
      {u"x `open", {{264, u"x"}, {264, u"`open"}}},
      {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
      {u"'a\\", {{262, u"'a\\"}}},
      {std::u16string(u"`a\0b`", 5), {{264, std::u16string(u"`a\0b`", 5)}}},
      {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Significant(Tokens(c.input)), c.expected) << WideToUtf8(c.input);
  }
  const std::u16string big = u"'" + std::u16string(3 << 20, u'x') + u"' y";
  const auto tokens = Tokens(big);
  // The string, the blank and "y". The string keeps its 3145728 characters and both quotes,
  // 3145730 in all.
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text.size(), (3u << 20) + 2);
}

TEST(MysqlKeywords, EveryWordIsFoundInAnyCase) {
  const auto table = MysqlKeywords();
  ASSERT_EQ(table.size(), 341u);
  for (size_t i = 1; i < table.size(); ++i) {
    // Strictly less, so a word listed twice fails as well as one out of order.
    ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
        << WideToUtf8(table[i].Word) << " is out of order";
  }
  for (const TLexKeyword& k : table) {
    std::u16string mixed(k.Word);
    // Lowers every second character: a word held as SELECT is looked up as "sElEcT".
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TLzLexerMySQL::LookupKeyword(form, packed)) << WideToUtf8(form);
      // The lookup returns code and kind in one number: code 301 with kind 11 would be 301011.
      EXPECT_EQ(packed, k.Code * 1000 + k.Kind);
    }
  }
  int32_t value = 0;
  for (const char16_t* miss :
       {u"INT5", u"END$", u"SQL_", u"DAYHOUR", u"TRUNCATE", u"AAA", u"ZZZ", u""}) {
    EXPECT_FALSE(TLzLexerMySQL::LookupKeyword(miss, value)) << WideToUtf8(miss);
  }
  int kinds[3] = {0, 0, 0};
  // The kinds run from 11 to 13, so subtracting 11 gives the index. The three counts add up to the
  // table's 341 words.
  for (const TLexKeyword& k : table) ++kinds[k.Kind - 11];
  EXPECT_EQ(kinds[0], 122);
  EXPECT_EQ(kinds[1], 170);
  EXPECT_EQ(kinds[2], 49);
}

TEST_F(MysqlLexerTest, TokensCoverTheInputExactly) {
  test::ExpectTokensCoverRandomTexts(
      lexer, u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnXxeE\u00e9\u20ac",
      {u"/*", u"*/", u"--", u"# ", u"''", u"'\\'", u"\"\"", u"``", u"\r\n", u"=*/", u"-----",
       u"+++++", u"|||", u"@@"},
      6000, 20261213);
}

// The counts follow from the input: "x" and 80000 plus signs make 80001 tokens, and "1", 80000 at
// signs and a blank make 80002. The minus signs form one comment that takes the trailing blank
// with it. The nested text opens 20001 comments and closes one, so it stays a single token to its
// end.
TEST_F(MysqlLexerTest, LongRunsSplitIntoTheirTokens) {
  std::u16string inComment;
  for (int i = 0; i < 20000; ++i) inComment += u"=/*";
  const struct {
    const char* what;
    std::u16string input;
    size_t tokens;
  } cases[] = {
      {"signs", u"x" + std::u16string(80000, u'-') + u" ", 2},  // a line comment
      {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
      {"at signs", u"1" + std::u16string(80000, u'@') + u" ", 80002},
      {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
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
TEST(MysqlLexerRuns, SplitAtOnceAsOneTokenPerScan) {
  // Two lexers of the same class, set up alike here, so that neither way of splitting can touch
  // the other's state.
  TLzLexerMySQL atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

}  // namespace
}  // namespace lz
