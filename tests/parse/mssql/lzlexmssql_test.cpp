#include "parse/mssql/lzlexmssql.h"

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

class MssqlLexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerMssql lexer;
};

TEST_F(MssqlLexerTest, TokensOfTheDialect) {
  const struct {
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {u"a+/* c */b", {{264, u"a"}, {'+', u"+"}, {257, u"/* c */"}, {264, u"b"}}},
      {u"x!--y", {{264, u"x"}, {265, u"!"}, {258, u"--y"}}},
      {u"a*-1", {{264, u"a"}, {'*', u"*"}, {'-', u"-"}, {263, u"1"}}},
      {u"a<>-1", {{264, u"a"}, {265, u"<>"}, {'-', u"-"}, {263, u"1"}}},
      {u"a<>1 a< >1",
       {{264, u"a"}, {266, u"<>"}, {263, u"1"}, {264, u"a"}, {266, u"< >"}, {263, u"1"}}},
      {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
      {u"1..2", {{263, u"1"}, {'.', u"."}, {261, u".2"}}},
      {u"/* a /* b */ c */", {{257, u"/* a /* b */ c */"}}},
      {u"/* a /* b */ c */ d", {{257, u"/* a /* b */ c */"}, {264, u"d"}}},
      {u"/**/x", {{257, u"/**/"}, {264, u"x"}}},
      {u"'It''s'", {{262, u"'It''s'"}}},
      {u"N'x' n'y'", {{262, u"N'x'"}, {262, u"n'y'"}}},
      {u"'\\''", {{262, u"'\\'"}, {262, u"'"}}},
      // A backslash does not escape a quote.
      {u"'a\\'b", {{262, u"'a\\'"}, {264, u"b"}}},
      {u"'a\r\nb'", {{262, u"'a\r\nb'"}}},
      {u"[a]]b]", {{264, u"[a]]b]"}}},
      {u"{a}}b}", {{264, u"{a}}b}"}}},
      {u"\"a\"\"b\"", {{264, u"\"a\"\"b\""}}},
      // Openers of other literals are text inside a name.
      {u"[a'\"[{/*--]", {{264, u"[a'\"[{/*--]"}}},
      {u"\"N'\" \"'\" \"/*\"", {{264, u"\"N'\""}, {264, u"\"'\""}, {264, u"\"/*\""}}},
      {u"\"\na\"", {{264, u"\"\na\""}}},
      {u"@@rowcount @x @", {{1144, u"@@rowcount"}, {275, u"@x"}, {'@', u"@"}}},
      {u"@@ @@rowcountx", {{'@', u"@"}, {'@', u"@"}, {275, u"@@rowcountx"}}},
      {u"lbl: a::b", {{276, u"lbl:"}, {264, u"a"}, {290, u"::"}, {264, u"b"}}},
      {u"sp_who;2 $12 $1.5 0x1F",
       {{264, u"sp_who;2"}, {263, u"$12"}, {261, u"$1.5"}, {261, u"0x1F"}}},
      {u"1.5e+3 .5e2 1e", {{261, u"1.5e+3"}, {261, u".5e2"}, {263, u"1"}, {264, u"e"}}},
      {u"? K M", {{264, u"?"}, {264, u"K"}, {264, u"M"}}},
      {u":b a:=1", {{267, u":b"}, {276, u"a:"}, {'=', u"="}, {263, u"1"}}},
      {u"x*=y=*z", {{264, u"x"}, {277, u"*="}, {264, u"y"}, {278, u"=*"}, {264, u"z"}}},
      {u"<< >> ||| x=-1",
       {{270, u"<<"},
        {271, u">>"},
        {265, u"||"},
        {'|', u"|"},
        {264, u"x"},
        {'=', u"="},
        {'-', u"-"},
        {263, u"1"}}},
      {u"=:x =@v", {{'=', u"="}, {267, u":x"}, {'=', u"="}, {275, u"@v"}}},
      {u"select COALESCE absent", {{301, u"select"}, {264, u"COALESCE"}, {1033, u"absent"}}},
      {u"error @@ERROR textsize", {{1128, u"error"}, {1128, u"@@ERROR"}, {1148, u"textsize"}}},
      {u"#tmp ##g $x", {{264, u"#tmp"}, {264, u"##g"}, {264, u"$x"}}},
      {u"~ & | ^ %", {{'~', u"~"}, {'&', u"&"}, {'|', u"|"}, {'^', u"^"}, {'%', u"%"}}},
      {u"\\", {{274, u"\\"}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int32_t, std::u16string>> expected;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    EXPECT_EQ(Significant(Tokens(c.input)), expected) << WideToUtf8(c.input);
  }
}

TEST_F(MssqlLexerTest, TokenTypes) {
  const struct {
    const char16_t* input;
    TTokenType type;
  } cases[] = {
      {u"select", ttKeyword},
      {u"absent", ttIdentifier},
      {u"coalesce", ttKeyword},
      {u"x", ttIdentifier},
      {u"\"x\"", ttQuotedIdentifier},
      {u"[x]", ttBracketIdentifier},
      {u"{x}", ttBraceIdentifier},
      {u"@@rowcount", ttKeyword},
      {u"@x", ttSqlVar},
      {u"@", ttAt},
      {u"lbl:", ttKeyword},
      {u":b", ttBindVar},
      {u"'s'", ttString},
      {u"12", ttNumber},
      {u"<=", ttOperator},
      {u"<<", ttShiftLeft},
      {u">>", ttShiftRight},
      {u"(", ttLeftParen},
      {u"~", ttBitOperator},
      {u"$", ttDollar},
      {u"\\", ttKeyword},
      {u"/* c */", ttBlockComment},
      {u"-- c", ttLineComment},
      {u"?", ttOperator},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
  }
  lexer.QuestionMarkAsIdentifier = 0;
  EXPECT_EQ(Tokens(u"?")[0].code, 265);
}

TEST_F(MssqlLexerTest, NothingOfTheTextIsLostOrCut) {
  const std::u16string longName = u"[" + std::u16string(300, u'n') + u"]";
  const std::u16string longQuoted = u"\"" + std::u16string(300, u'q') + u"\"";
  const struct {
    std::u16string input;
    std::vector<std::pair<int32_t, std::u16string>> expected;
  } cases[] = {
      {longName + u" x", {{264, longName}, {264, u"x"}}},
      {longQuoted, {{264, longQuoted}}},
      // Literals open at the end of the input are delivered as they stand.
      {u"x 'open string", {{264, u"x"}, {262, u"'open string"}}},
      {u"x \"open name", {{264, u"x"}, {264, u"\"open name"}}},
      {u"x [open", {{264, u"x"}, {264, u"[open"}}},
      {u"x /* open /* comment */", {{264, u"x"}, {257, u"/* open /* comment */"}}},
      // A character 0 joins an open literal, elsewhere it is a token of its own.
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

TEST(MssqlKeywords, EveryWordIsFoundInAnyCase) {
  for (const auto& [table, count] :
       {std::pair{MssqlKeywords(), size_t{398}}, std::pair{MssqlSystemVariables(), size_t{32}}}) {
    ASSERT_EQ(table.size(), count);
    for (size_t i = 1; i < table.size(); ++i) {
      ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
          << WideToUtf8(table[i].Word) << " is out of order";
    }
  }
  for (const TLexKeyword& k : MssqlKeywords()) {
    std::u16string mixed(k.Word);
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TLzLexerMssql::LookupKeyword(form, packed)) << WideToUtf8(form);
      EXPECT_EQ(packed, k.Code * 1000 + k.Kind);
    }
  }
  for (const TLexKeyword& v : MssqlSystemVariables()) {
    for (const std::u16string& form :
         {u"@@" + std::u16string(v.Word), u"@@" + WideLowerCase(v.Word)}) {
      int32_t code = 0;
      ASSERT_TRUE(TLzLexerMssql::LookupSystemVariable(form, code)) << WideToUtf8(form);
      EXPECT_EQ(code, v.Code);
    }
  }
  int32_t value = 0;
  EXPECT_FALSE(TLzLexerMssql::LookupKeyword(u"selectx", value));
  EXPECT_FALSE(TLzLexerMssql::LookupKeyword(u"", value));
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@@", value));
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@rowcount", value));
  EXPECT_FALSE(TLzLexerMssql::LookupSystemVariable(u"@@rowcountx", value));
  int kinds[3] = {0, 0, 0};
  for (const TLexKeyword& k : MssqlKeywords()) ++kinds[k.Kind - 11];
  EXPECT_EQ(kinds[0], 218);
  EXPECT_EQ(kinds[1], 157);
  EXPECT_EQ(kinds[2], 23);
}

TEST_F(MssqlLexerTest, TokensCoverTheInputExactly) {
  test::ExpectTokensCoverRandomTexts(
      lexer, u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NnSsPpeE\u00e9\u20ac",
      {u"/*", u"*/", u"--", u"''", u"'\\'", u"\"\"", u"]]", u"}}", u"@@", u"::", u"\r\n", u"=*/",
       u"sp_x;1", u"-----", u"+++++", u"|||"},
      6000, 20261212);
}

// Long runs split into many tokens are read once, not again for every token.
TEST_F(MssqlLexerTest, LongRunsSplitIntoTheirTokens) {
  std::u16string plusMinus, inComment;
  for (int i = 0; i < 20000; ++i) plusMinus += u"+-";
  for (int i = 0; i < 20000; ++i) inComment += u"=/*";
  const struct {
    const char* what;
    std::u16string input;
    size_t tokens;
  } cases[] = {
      {"signs", u"x" + std::u16string(80000, u'+'), 80001},
      {"alternating signs", u"x" + plusMinus, 40001},
      {"bars", u"x" + std::u16string(80000, u'|'), 40001},
      {"at signs", u"1" + std::u16string(80000, u'@') + u" ", 5},
      {"nested openings", u"/*" + inComment + std::u16string(20000 * 1, u' ') + u"*/", 1},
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
TEST(MssqlLexerRuns, SplitAtOnceAsOneTokenPerScan) {
  TLzLexerMssql atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

}  // namespace
}  // namespace lz
