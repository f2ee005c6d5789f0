/*
 * Runs short Access SQL texts through one lexer and compares the tokens that come back with lists
 * of codes, texts and types. The dialect cases go through Significant, which drops the white
 * space, so the lists hold what remains; other cases take the raw tokens and count the blanks too.
 * The keyword table is checked on its own, first for order and then by looking up its words. The
 * last tests use random texts and very long runs, where joined token texts must give back the
 * input.
 */
#include "parse/access/lzlexaccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace {

using test::Lex;
using test::LexedToken;
using test::Significant;

// The code is either a token number such as 264 or, for a single-character token such as '=', the
// character itself.
struct Expected {
  int32_t code;
  const char16_t* text;
};

// Every Tokens call in a test goes through the same lexer object, so the cases also show that one
// text leaves nothing behind that changes the tokens of the next.
class AccessLexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerMsaccess lexer;
};

TEST_F(AccessLexerTest, TokensOfTheDialect) {
  const struct {
    const char16_t* input;
    std::vector<Expected> expected;
  } cases[] = {
      {u"select a from t where x=1",
       {{301, u"select"},
        {264, u"a"},
        {329, u"from"},
        {264, u"t"},
        {317, u"where"},
        {264, u"x"},
        {'=', u"="},
        {263, u"1"}}},
      {u"'it''s' N'x'", {{262, u"'it''s'"}, {262, u"N'x'"}}},
      {u"'a\\'b' '\\'", {{262, u"'a\\'b'"}, {262, u"'\\'"}}},
      {u"[a b] \"c\"\"d\"", {{264, u"[a b]"}, {264, u"\"c\"\"d\""}}},
      {u"#1/2/2000# #12:30 am#", {{264, u"#1/2/2000#"}, {264, u"#12:30 am#"}}},
      {u"1..2 1.5e3 1. a.5",
       {{263, u"1"},
        {269, u".."},
        {263, u"2"},
        {261, u"1.5e3"},
        {261, u"1."},
        {264, u"a"},
        {261, u".5"}}},
      {u"t.*", {{264, u"t"}, {'.', u"."}, {'*', u"*"}}},
      {u"a=:b a*@b",
       {{264, u"a"}, {'=', u"="}, {267, u":b"}, {264, u"a"}, {'*', u"*"}, {275, u"@b"}}},
      {u"a<>b a< >b a!=b",
       {{264, u"a"},
        {266, u"<>"},
        {264, u"b"},
        {264, u"a"},
        {266, u"< >"},
        {264, u"b"},
        {264, u"a"},
        {266, u"!="},
        {264, u"b"}}},
      {u"x||y x|||y",
       {{264, u"x"},
        {265, u"||"},
        {264, u"y"},
        {264, u"x"},
        {265, u"||"},
        {265, u"|"},
        {264, u"y"}}},
      {u"a=--c\na~--c\na =/*c*/ b",
       {{264, u"a"},
        {'=', u"="},
        {258, u"--c"},
        {264, u"a"},
        {265, u"~"},
        {258, u"--c"},
        {264, u"a"},
        {'=', u"="},
        {257, u"/*c*/"},
        {264, u"b"}}},
      {u"/* a /* b */ c */ /* a /* b *+*/ c */",
       {{257, u"/* a /* b */ c */"}, {257, u"/* a /* b *+*/ c */"}}},
      {u"a?b", {{264, u"a"}, {264, u"?"}, {264, u"b"}}},
      {u"1abc 12e5x 12e5", {{264, u"1abc"}, {264, u"12e5x"}, {261, u"12e5"}}},
      {u"a=-1 <=> <<",
       {{264, u"a"}, {'=', u"="}, {'-', u"-"}, {263, u"1"}, {265, u"<=>"}, {270, u"<<"}}},
      {u"[a'\"[/*--]", {{264, u"[a'\"[/*--]"}}},
      {u"\"\nx\" [\ny]", {{264, u"\"\nx\""}, {264, u"[\ny]"}}},
      {u"TRANSFORM alphanumberic Select",
       {{529, u"TRANSFORM"}, {532, u"alphanumberic"}, {301, u"Select"}}},
      {u"{ \\", {{274, u"{"}, {274, u"\\"}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int32_t, std::u16string>> expected;
    for (const Expected& e : c.expected) expected.emplace_back(e.code, e.text);
    EXPECT_EQ(Significant(Tokens(c.input)), expected) << WideToUtf8(c.input);
  }
}

// The type is finer than the code: x, [x], "x" and ? all have code 264 in the dialect cases, yet
// four different types here.
TEST_F(AccessLexerTest, TokenTypes) {
  const struct {
    const char16_t* input;
    TTokenType type;
  } cases[] = {
      {u"select", ttKeyword},
      {u"x", ttIdentifier},
      {u"[x]", ttBracketIdentifier},
      {u"\"x\"", ttQuotedIdentifier},
      {u"#1/2/2000#", ttIdentifier},
      {u"?", ttOperator},
      {u":b", ttBindVar},
      {u"@b", ttSqlVar},
      {u"%", ttSymbol},
      {u"[", ttBracketIdentifier},
      {u"]", ttRightBracket},
      {u"{", ttKeyword},
      {u"'s'", ttString},
      {u"1.5", ttNumber},
      {u"<>", ttOperator},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    ASSERT_EQ(tokens.size(), 1u) << WideToUtf8(c.input);
    EXPECT_EQ(tokens[0].type, c.type) << WideToUtf8(c.input);
  }
}

TEST_F(AccessLexerTest, NothingOfTheTextIsLostOrCut) {
  // The bracketed name is 302 characters long and must come back whole as one token.
  const std::u16string bracket = u"[" + std::u16string(300, u'b') + u"]";
  const struct {
    std::u16string input;
    std::vector<std::pair<int32_t, std::u16string>> expected;
  } cases[] = {
      {bracket + u" x", {{264, bracket}, {264, u"x"}}},
      {u"x 'ab", {{264, u"x"}, {262, u"'ab"}}},
      {u"x [open", {{264, u"x"}, {264, u"[open"}}},
      {u"x /* open", {{264, u"x"}, {257, u"/* open"}}},
      {std::u16string(u"[a\0b]", 5), {{264, std::u16string(u"[a\0b]", 5)}}},
      {std::u16string(u"a\0b", 3), {{264, u"a"}, {274, std::u16string(1, u'\0')}, {264, u"b"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Significant(Tokens(c.input)), c.expected) << WideToUtf8(c.input);
  }
  // 3 << 20 is 3145728, so the string token with its two quotes has 3145730 characters. The three
  // tokens are the string, the blank and y, as Significant is not used here.
  const std::u16string big = u"'" + std::u16string(3 << 20, u'x') + u"' y";
  const auto tokens = Tokens(big);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text.size(), (3u << 20) + 2);
}

TEST(AccessKeywords, EveryWordIsFoundInAnyCase) {
  const auto table = AccessKeywords();
  ASSERT_EQ(table.size(), 124u);
  for (size_t i = 1; i < table.size(); ++i) {
    // The comparison is strict, so a word entered twice fails as surely as one out of order.
    ASSERT_LT(CompareTextInvariant(table[i - 1].Word, table[i].Word), 0)
        << WideToUtf8(table[i].Word) << " is out of order";
  }
  for (const TLexKeyword& k : table) {
    EXPECT_EQ(k.Kind, 12) << WideToUtf8(k.Word);
    std::u16string mixed(k.Word);
    // Lowering the even positions turns a word such as SELECT into sElEcT.
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = WideCharLower(mixed[i]);
    for (const std::u16string& form : {std::u16string(k.Word), WideLowerCase(k.Word), mixed}) {
      int32_t packed = 0;
      ASSERT_TRUE(TLzLexerMsaccess::LookupKeyword(form, packed)) << WideToUtf8(form);
      // Code and kind travel in one number: code 301 with kind 12 packs as 301012.
      EXPECT_EQ(packed, k.Code * 1000 + k.Kind);
    }
  }
  int32_t value = 0;
  // The misses are a near spelling, words towards both ends of the alphabet and the empty text.
  for (const char16_t* miss : {u"ALPHANUMERIC", u"AAA", u"ZZZ", u""}) {
    EXPECT_FALSE(TLzLexerMsaccess::LookupKeyword(miss, value)) << WideToUtf8(miss);
  }
}

TEST_F(AccessLexerTest, TokensCoverTheInputExactly) {
  test::ExpectTokensCoverRandomTexts(
      lexer, u"abcXYZ_#$019 \t\r\n'\"/*-+=<>!|:;.,()&?@%^~`[]{}\\NneE\u00e9\u20ac",
      {u"/*", u"*/", u"--", u"''", u"'\\'", u"\"\"", u"\r\n", u"=*/", u"-----", u"+++++", u"|||",
       u"#1/2#", u"#-", u"@@"},
      6000, 20261215);
}

TEST_F(AccessLexerTest, LongRunsSplitIntoTheirTokens) {
  std::u16string inComment;
  for (int i = 0; i < 20000; ++i) inComment += u"=/*";
  // Plus and at signs give a token each, so x and 80000 signs make 80001, and the bracket and
  // blank around the at signs make 80002. Bars pair up: 80000 of them are 40000 tokens, and x is
  // one more. The nested openings with a single closing stay one comment.
  const struct {
    const char* what;
    std::u16string input;
    size_t tokens;
  } cases[] = {
      {"plus signs", u"x" + std::u16string(80000, u'+'), 80001},
      {"at signs", u"(" + std::u16string(80000, u'@') + u" ", 80002},
      {"bars", u"x" + std::u16string(80000, u'|'), 40001},
      {"nested openings", u"/*" + inComment + std::u16string(20000, u' ') + u"*/", 1},
  };
  for (const auto& c : cases) {
    const auto tokens = Tokens(c.input);
    EXPECT_EQ(tokens.size(), c.tokens) << c.what;
    // A right count could still hide lost or doubled characters, so the texts are joined and
    // compared as well.
    std::u16string joined;
    for (const LexedToken& t : tokens) joined += t.text;
    EXPECT_EQ(joined, c.input) << c.what;
  }
}

// The tokens of operator runs and of comment runs are the same whether the
// rest of a run is decided at once or scanned again for every token.
TEST(AccessLexerRuns, SplitAtOnceAsOneTokenPerScan) {
  TLzLexerMsaccess atOnce, oneByOne;
  test::ExpectRunsSplitAsOneByOne(atOnce, oneByOne, u"!#$%&*+-./:<=>?@^|~`*/-+=@|# ax1:'\"\\r\\n",
                                  5000, 20261216);
}

}  // namespace
}  // namespace lz
