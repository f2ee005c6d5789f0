/*
 * Lexes short texts with one DB2 lexer and checks the code, type and text of the single token each
 * yields, where the result can hang on the delimiter, the question-mark setting or the line
 * continuation, then looks up one keyword directly.
 */
#include "parse/db2/lzlexdb2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lexdriver.h"

namespace lz {
namespace lzlexdb2_test {

using test::Lex;
using test::LexedToken;

class Db2LexerTest : public ::testing::Test {
 protected:
  std::vector<LexedToken> Tokens(std::u16string_view text) { return Lex(lexer, text); }
  TLzLexerdb2 lexer;
};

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
    // The cases share the fixture's lexer, which keeps its settings, so the delimiter is set anew
    // for each: `@` comes out as a semicolon when it is the delimiter and as itself otherwise.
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

TEST(Db2Keywords, AWordWithAnUnderscoreIsFound) {
  int32_t value = 0;
  EXPECT_TRUE(TLzLexerdb2::LookupKeyword(u"DENSE_RANK", value));
  // The packed value is the code times 1000 plus the kind: 1046 * 1000 + 13.
  EXPECT_EQ(value, 1046013);
}

}  // namespace lzlexdb2_test
}  // namespace lz
