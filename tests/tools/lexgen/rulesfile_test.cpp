// Reading rules files: what the regular expressions mean, how actions are
// cut out of the text, and the faults a rules file can have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexgen/lexgen.h"
#include "matcher.h"

namespace lz::lexgen_test {
namespace rulesfile_test {

using lexgen::EGenError;
using lexgen::TClassSet;
using lexgen::TRulesFile;

// MatchEnds gives a bit mask of the positions where a match begun at 0 can end, so testing the bit
// for text.size() asks whether the whole text can be consumed. A shorter match sets a lower bit
// and does not count: for "a" on u"ab" bit 1 is set, but bit 2 is tested.
bool FullMatch(const lexgen::TRegex& re, const std::u16string& text) {
  return MatchEnds(re, text, 0) & Bit(text.size());
}

TEST(LexGenRegex, CharacterSets) {
  // Each regex here must come back as one Set node, since a class set can be compared only when
  // nothing wraps it. A single character, a bracket expression, an escape and a one-character
  // string all have to end up in that form.
  auto classes = [](const char* regex) {
    lexgen::TRegexPtr re = lexgen::ParseRegex(regex);
    EXPECT_EQ(re->Kind, lexgen::TRegex::Set) << regex;
    return re->Classes;
  };
  auto of = [](std::initializer_list<int> list) {
    TClassSet set;
    for (int c : list) set.set(c);
    return set;
  };
  auto range = [](int lo, int hi) {
    TClassSet set;
    for (int c = lo; c <= hi; ++c) set.set(c);
    return set;
  };
  // Starts at 1 because class 0 stands for the end of input, so neither '.' nor a negated set may
  // contain it.
  TClassSet all = range(1, 255);
  TClassSet notLf = all;
  notLf.reset('\n');
  struct Case {
    const char* regex;
    TClassSet expected;
  };
  // A ']' directly after '[' and a '-' at either edge of the brackets are plain members, while
  // between two characters '-' forms a range. The two bytes c3 a9 have to be decoded to the single
  // class E9 rather than give two classes.
  const std::vector<Case> cases = {
      {"a", of({'a'})},
      {"[abc]", of({'a', 'b', 'c'})},
      {"[a-c]", range('a', 'c')},
      {"[]a]", of({']', 'a'})},
      {"[a-]", of({'a', '-'})},
      {"[-a]", of({'a', '-'})},
      {R"([\]\\])", of({']', '\\'})},
      {"[^a]", all & ~of({'a'})},  // the end of input stays out of negations
      {"[^\\x01-\\xfe]", of({255})},
      {".", notLf},
      {"\\n", of({10})},
      {"\\r", of({13})},
      {"\\t", of({9})},
      {"\\f", of({12})},
      {"\\x41", of({'A'})},
      {"\\xff", of({255})},
      {"\\.", of({'.'})},
      {"\\\"", of({'"'})},
      {"\\'", of({'\''})},
      {"\\/", of({'/'})},
      {"\"*\"", of({'*'})},
      {"\xc3\xa9", of({0xE9})},  // UTF-8 é is its own class
      {"[\xc3\xa0-\xc3\xbf]", range(0xE0, 0xFF)},
      {"[\\x80-\\xff]", range(0x80, 0xFF)},
  };
  for (const auto& c : cases) EXPECT_EQ(classes(c.regex), c.expected) << c.regex;
}

TEST(LexGenRegex, Operators) {
  struct Case {
    const char* regex;
    std::vector<std::u16string> matches, nonMatches;
  };
  // Class 255 also takes in the characters above U+00FF, which is why \xff matches U+0100 and
  // U+FFFF, and '.' and [^a] match U+20AC. The zero characters are built with std::u16string(1,
  // u'\0') because a literal passed as a pointer would end at the zero and give an empty text.
  const std::vector<Case> cases = {
      {"ab|cd", {u"ab", u"cd"}, {u"abcd", u"a", u""}},
      {"a(b|c)*d", {u"ad", u"abcbd"}, {u"abc", u"a(b|c)*d"}},
      {"a+b?", {u"a", u"aab"}, {u"b", u"abb"}},
      {"\"a|b\"", {u"a|b"}, {u"a", u"b"}},
      {"\"\\n\\\"\"", {u"\n\""}, {u"\\n"}},
      {"a{3}", {u"aaa"}, {u"aa", u"aaaa"}},
      {"a{2,}", {u"aa", u"aaaaa"}, {u"a"}},
      {"(ab){1,2}c", {u"abc", u"ababc"}, {u"c", u"abababc"}},
      {"\\xff", {u"\xff", u"\u0100", u"\u20ac", u"\uffff"}, {u"\xfe"}},
      {".", {u"\r", u"\u20ac"}, {u"\n", std::u16string(1, u'\0')}},
      {"[^a]", {u"\n", u"\u20ac"}, {u"a", std::u16string(1, u'\0')}},
  };
  for (const auto& c : cases) {
    lexgen::TRegexPtr re = lexgen::ParseRegex(c.regex);
    for (const auto& m : c.matches) EXPECT_TRUE(FullMatch(*re, m)) << c.regex;
    for (const auto& m : c.nonMatches) EXPECT_FALSE(FullMatch(*re, m)) << c.regex;
  }
}

TEST(LexGenRulesFile, DirectivesDefinitionsAndConditions) {
  TRulesFile f = lexgen::ParseRulesFile(
      R"(// a comment
%name Demo
%class lz::TDemoLexer
%action RuleAction
%include "parse/demo/demolexer.h"
%include <string>
%start COMMENT
%start STR QUOTED
DIGIT   [0-9]
NUMBER  {DIGIT}+("."{DIGIT}*)?   // a comment after a definition
%{
int helper() { return 1; }
%}
%%
{NUMBER}            { return; }
<COMMENT,STR>"*/"
<*>"x"              |
^"#"/[a-z]          ReturnToken(1);
%%
// the end
)",
      "demo.l");
  EXPECT_EQ(f.Name, "Demo");
  EXPECT_EQ(f.ClassName, "lz::TDemoLexer");
  EXPECT_EQ(f.ActionFunction, "RuleAction");
  EXPECT_EQ(f.Includes, (std::vector<std::string>{"\"parse/demo/demolexer.h\"", "<string>"}));
  // INITIAL is condition 0 without being declared. The others follow in order of declaration,
  // across both %start lines, so COMMENT is 1, STR is 2 and QUOTED is 3; the rule checks below use
  // these indexes.
  EXPECT_EQ(f.Conditions, (std::vector<std::string>{"INITIAL", "COMMENT", "STR", "QUOTED"}));
  ASSERT_EQ(f.Prologue.size(), 1u);
  EXPECT_EQ(f.Prologue[0].Code, "int helper() { return 1; }\n");
  EXPECT_EQ(f.Prologue[0].Line, 12);
  ASSERT_EQ(f.Rules.size(), 4u);
  const auto& number = f.Rules[0];
  EXPECT_EQ(number.Number, 1);
  EXPECT_EQ(number.Line, 15);
  // A rule without a <...> prefix keeps an empty list, which differs from <*>: that one is
  // expanded to all the conditions, as the third rule shows.
  EXPECT_TRUE(number.Conditions.empty());
  EXPECT_TRUE(FullMatch(*number.Head, u"12.5"));
  EXPECT_EQ(number.Action.Code, "{ return; }");
  EXPECT_EQ(f.Rules[1].Conditions, (std::vector<int>{1, 2}));
  EXPECT_TRUE(f.Rules[1].Action.Code.empty());
  // An absent action and a '|' action both matter here: the first leaves the code empty with
  // FallThrough off, the second sets FallThrough so that the rule shares the action of the one
  // after it.
  EXPECT_FALSE(f.Rules[1].FallThrough);
  EXPECT_EQ(f.Rules[2].Conditions, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(f.Rules[2].FallThrough);
  const auto& hash = f.Rules[3];
  EXPECT_TRUE(hash.AtLineStart);
  EXPECT_TRUE(FullMatch(*hash.Head, u"#"));
  ASSERT_TRUE(hash.Trail);
  EXPECT_TRUE(FullMatch(*hash.Trail, u"q"));
  // An action written without braces is wrapped in them, so the stored code is a block in either
  // case.
  EXPECT_EQ(hash.Action.Code, "{ ReturnToken(1); }");
  EXPECT_EQ(f.Epilogue.Code, "// the end\n");
  EXPECT_EQ(f.Epilogue.Line, 20);
}

TEST(LexGenRulesFile, ActionsEndAtTheirBalancingBrace) {
  struct Case {
    const char* action;  // as written after the regex; must be the whole action
  };
  // Each action holds something that would mislead a plain count of braces: a brace in a string,
  // in a character literal, in a comment or in a raw string, or a digit separator that looks like
  // an opening quote.
  const std::vector<Case> cases = {
      {"{ a(); }"},
      {"{ if (x) { y(); } else { z(); } }"},
      {"{ s = \"}\\\"}\"; }"},
      {"{ c = '}'; d = '\\''; e = u'{'; }"},
      {"{ n = 1'000'000; m = '{'; }"},
      {"{ /* } */ x(); }"},
      {"{ // }\n  x();\n}"},
      {"{ r = R\"x(}\")x\"; }"},
      {"{\n  multi();\n  line();\n}"},
  };
  for (const auto& c : cases) {
    // The action is followed by a comment and then by a second rule. If the cut came too early or
    // too late, the stored code would differ or rule b would be lost, so the count of two rules
    // checks the far end of the cut.
    std::string text = std::string("%%\na   ") + c.action + "  // trailing comment\nb\n";
    TRulesFile f = lexgen::ParseRulesFile(text, "a.l");
    ASSERT_EQ(f.Rules.size(), 2u) << c.action;
    EXPECT_EQ(f.Rules[0].Action.Code, c.action);
    EXPECT_EQ(f.Rules[0].Action.Line, 2);
  }
}

TEST(LexGenRulesFile, WindowsLineEndsAreAccepted) {
  TRulesFile f = lexgen::ParseRulesFile("%start C\r\n%%\r\n<C>a  { x(); }\r\nb\r\n", "a.l");
  ASSERT_EQ(f.Rules.size(), 2u);
  EXPECT_EQ(f.Rules[0].Action.Code, "{ x(); }");
  EXPECT_EQ(f.Rules[1].Line, 4);
}

std::string ManyRules(int count) {
  std::string text = "%%\n";
  for (int i = 0; i < count; ++i) text += "a\n";
  return text;
}

TEST(LexGenRulesFile, FaultsAreReportedWithTheirLine) {
  struct Case {
    std::string text;
    int line;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"%%\na\nb*\n", 3, "can match the empty string"},
      {"%%\n(a|b?)c?  { x(); }\n", 2, "can match the empty string"},
      {"D [0-9]\n%%\n{E}+\n", 3, "unknown definition {E}"},
      {"%%\n[z-a]\n", 2, "bad character class range"},
      {"%%\na  { if (x) { y(); }\nb\n", 2, "unbalanced braces"},
      {"%%\na  { s = \"}; }\n", 2, "unterminated string literal"},
      {ManyRules(lexgen::kMaxRules + 1), lexgen::kMaxRules + 2, "too many rules"},
      {"%%\n<C>a\n", 2, "unknown start condition C"},
      {"%start C C\n%%\na\n", 1, "declared twice"},
      {"%%\n\"\xe2\x82\xac\"\n", 2, "U+20AC is above U+00FF"},
      {"%%\n\\x00\n", 2, "end of input"},
      {"%%\na$\n", 2, "'$'"},
      {"%%\na^b\n", 2, "'^'"},
      {"%%\na/b*\n", 2, "trailing context after '/' can be empty"},
      {"%%\na*/b\n", 2, "before the trailing context '/' can be empty"},
      {"%%\n(a/b)\n", 2, "inside parentheses"},
      {"%%\na/b/c\n", 2, "more than one '/'"},
      {"D a/b\n%%\na\n", 1, "only allowed in a rule"},
      {"%%\n\"abc\n", 2, "unterminated string"},
      {"%%\n[abc\n", 2, "unterminated character class"},
      {"%%\n(ab\n", 2, "missing ')'"},
      {"%%\n*a\n", 2, "nothing to repeat"},
      {"%%\na{3,2}\n", 2, "maximum is below the minimum"},
      {"%%\n\\d\n", 2, "unknown escape \\d"},
      {"%%\na   |\n", 2, "no following rule"},
      {"%%\na  { x(); } y();\n", 2, "after the action"},
      {"%%\n  a\n", 2, "indented text"},
      {"a [0-9]\n", 2, "missing '%%'"},
      {"%bogus\n%%\na\n", 1, "unknown directive %bogus"},
      {"%%\n", 2, "no rules"},
  };
  for (const auto& c : cases) {
    // Cut to 60 characters because the text from ManyRules has a line for each of more than
    // kMaxRules rules.
    SCOPED_TRACE(c.text.substr(0, 60));
    try {
      lexgen::ParseRulesFile(c.text, "bad.l");
      // Reached only when parsing did not throw. Without it a fault that went unnoticed would let
      // the case pass.
      ADD_FAILURE() << "no error";
    } catch (const EGenError& e) {
      EXPECT_EQ(e.File(), "bad.l");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(e.Text().find(c.message), std::string::npos) << e.what();
      // rfind with start position 0 can find the text only at the very beginning, so this is a
      // prefix test for "bad.l:LINE: ".
      EXPECT_EQ(std::string(e.what()).rfind("bad.l:" + std::to_string(c.line) + ": ", 0), 0u);
    }
  }
}

TEST(LexGenRulesFile, TrailingContextTheRuntimeCannotSplitIsRefused) {
  struct Case {
    const char* rule;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"[a-z]+/[a-z]", true},    // where does the name end?
      {"a(bc)*/b", true},        // "abcbc" leaves "b" + "c" ambiguous
      {"[0-9]+/\"..\"", false},  // digits cannot go on with '.'
      {"[a-z]+/[ ]*\"(\"", false}, {"ab*/c", false}, {"(a|ab)/b", true},
  };
  for (const auto& c : cases) {
    TRulesFile f = lexgen::ParseRulesFile(std::string("%%\nx\n") + c.rule + "\n", "t.l");
    if (c.refused) {
      try {
        lexgen::BuildTables(f);
        ADD_FAILURE() << c.rule << " accepted";
      } catch (const EGenError& e) {
        EXPECT_EQ(e.Line(), 3) << c.rule;
        EXPECT_NE(e.Text().find("trailing context"), std::string::npos) << e.what();
      }
    } else {
      EXPECT_NO_THROW(lexgen::BuildTables(f)) << c.rule;
    }
  }
}

}  // namespace rulesfile_test
}  // namespace lz::lexgen_test
