// The build-time path: sample.l, turned into tables and an action switch by
// lz_lex_tables() and compiled in, scanning a UTF-16 text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "samplelexer.h"
#include "samplelextables.h"

namespace lz::lexgen_test {
namespace generated_test {

struct TScanned {
  int32_t Code;
  std::u16string Text;
  bool operator==(const TScanned&) const = default;
};

// Collects tokens until yylex returns 0, which is not stored. The limit of 1000 ends the loop if
// the lexer keeps returning tokens without reaching the end, so a broken table fails the
// comparison instead of hanging the test.
std::vector<TScanned> ScanAll(std::u16string text) {
  TSampleLexer lexer(std::move(text));
  std::vector<TScanned> tokens;
  for (int32_t code; (code = lexer.yylex()) != 0 && tokens.size() < 1000;)
    tokens.push_back({code, lexer.TokenText});
  return tokens;
}

TEST(LexGenGenerated, ScansWithTheGeneratedTablesAndActions) {
  std::vector<TScanned> tokens =
      ScanAll(u"/* a*b */x1 = 12..34 3.5 'q s' #no\n#dir x\nlab: a::b \u20ac\u00e9 <= <>\n");
  // Blanks leave no token. The same characters give different tokens by context: 12 before ".." is
  // an integer while 34 is a number, and '#' opens a directive at the start of a line but stands
  // alone before "no". "lab:" is one label, whereas "a::b" splits into four tokens. The two
  // letters above ASCII form a name.
  std::vector<TScanned> expected = {
      {kComment, u"/* a*b */"},
      {kName, u"x1"},
      {'=', u"="},
      {kInteger, u"12"},
      {kRange, u".."},
      {kNumber, u"34"},
      {kNumber, u"3.5"},
      {kString, u"'q s'"},
      {'#', u"#"},
      {kName, u"no"},
      {kLineBreak, u"\n"},
      {kDirective, u"#dir x"},
      {kLineBreak, u"\n"},
      {kLabel, u"lab:"},
      {kName, u"a"},
      {':', u":"},
      {':', u":"},
      {kName, u"b"},
      {kName, u"\u20ac\u00e9"},
      {kCompare, u"<="},
      {kCompare, u"<>"},
      {kLineBreak, u"\n"},
  };
  EXPECT_EQ(tokens, expected);
}

TEST(LexGenGenerated, HeaderNamesTheConditionsAndCounts) {
  // The conditions are two numbers apart, which leaves room for a second start state per
  // condition, as in TRefLexer, where AtLineStart is added to the condition.
  EXPECT_EQ(SampleLexConditions::INITIAL, 0);
  EXPECT_EQ(SampleLexConditions::COMMENT, 2);
  const TLexTables& tables = SampleLexTables();
  EXPECT_EQ(tables.RuleCount, SampleLexRuleCount);
  EXPECT_EQ(tables.StateCount, SampleLexStateCount);
  EXPECT_EQ(tables.MarkLow.size(), static_cast<size_t>(SampleLexStateCount));
}

}  // namespace generated_test
}  // namespace lz::lexgen_test
