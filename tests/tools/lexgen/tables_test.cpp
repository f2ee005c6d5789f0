// The generated tables, run through the runtime's scanning loop, against the
// rules read directly (matcher.h) on many random texts; and the table layout
// the runtime relies on.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lexgen/lexgen.h"
#include "matcher.h"
#include "reflexer.h"

namespace lz::lexgen_test {
namespace tables_test {

using lexgen::TRulesFile;
using lexgen::TTables;

// Test actions are written "{ enter COND }" (switch the start condition and
// return the rule number), "{ skip }" (no token: scanning goes on), or left
// empty (return the rule number).
struct TActions {
  // Both vectors are indexed by rule number. Rules count from 1, so they have one element more
  // than there are rules and element 0 is unused.
  std::vector<int> Enter;  // by rule: condition index, or -1
  std::vector<bool> Skip;
};

// Reads the small action language by text search, so the same rules file drives both the table
// scan and the direct reading of the rules. A condition name that is not declared leaves -1,
// meaning no switch.
TActions ReadActions(const TRulesFile& rules) {
  TActions actions{std::vector<int>(rules.Rules.size() + 1, -1),
                   std::vector<bool>(rules.Rules.size() + 1, false)};
  for (const auto& rule : rules.Rules) {
    const std::string& code = rule.Action.Code;
    actions.Skip[rule.Number] = code.find("skip") != std::string::npos;
    size_t at = code.find("enter ");
    if (at == std::string::npos) continue;
    // The name runs from just after "enter " to the next space. In "{ enter STR }", at is 2, the
    // name begins at 8 and the space is at 11, so the length is 11 - 2 - 6 = 3. The space before
    // the closing brace is therefore required.
    std::string name = code.substr(at + 6, code.find(' ', at + 6) - at - 6);
    for (size_t k = 0; k < rules.Conditions.size(); ++k)
      if (rules.Conditions[k] == name) actions.Enter[rule.Number] = static_cast<int>(k);
  }
  return actions;
}

class TRecordingLexer : public TRefLexer {
 public:
  // Keeps a reference to the actions, so they must outlive the lexer.
  TRecordingLexer(const TLexTables& tables, std::u16string input, const TActions& actions)
      : TRefLexer(tables, std::move(input)), actions_(actions) {}

  // Returns what Action recorded and not what yylex returned, so skipped matches are in the list
  // too. The texts of this file have at most 20 characters, far below the limit of 1000 calls.
  std::vector<TToken> Run() {
    // A fault in the tables must not hang the test: every token takes at
    // least one character.
    for (int calls = 0; calls < 1000 && yylex() != 0;) ++calls;
    return tokens_;
  }

 protected:
  void Action(int32_t rule) override {
    // Recorded before the skip test, so that the comparison also covers matches that yield no
    // token.
    tokens_.push_back({rule, TokenText});
    // Each condition owns two neighbouring entry states, the even one first: condition 2 begins at
    // state 4.
    if (actions_.Enter[rule] >= 0) SetStartState(2 * actions_.Enter[rule]);
    if (!actions_.Skip[rule]) ReturnToken(rule);
  }

 private:
  const TActions& actions_;
  std::vector<TToken> tokens_;
};

std::string Show(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[12];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out;
}

std::string Show(const std::vector<TToken>& tokens) {
  std::string out;
  for (const auto& t : tokens) out += std::to_string(t.Rule) + ":\"" + Show(t.Text) + "\" ";
  return out;
}

// What the runtime relies on, for any rules.
void ExpectWellFormed(const TTables& t, const TRulesFile& rules) {
  const size_t n = static_cast<size_t>(t.StateCount);
  // The loop below indexes all six arrays by state, so a wrong size must end the check here, which
  // ASSERT does by returning.
  for (const auto* v :
       {&t.MarkLow, &t.MarkHigh, &t.MatchLow, &t.MatchHigh, &t.TransitionLow, &t.TransitionHigh})
    ASSERT_EQ(v->size(), n);
  EXPECT_EQ(t.EntryStateCount, static_cast<int32_t>(2 * rules.Conditions.size()));
  EXPECT_EQ(t.RuleCount, static_cast<int32_t>(rules.Rules.size()));
  for (size_t s = 0; s < n; ++s) {
    SCOPED_TRACE("state " + std::to_string(s));
    std::set<int32_t> marks;
    // Low and High are both inclusive, and Low above High means an empty range. The mark, match
    // and transition ranges all follow this form.
    for (int32_t i = t.MarkLow[s]; i <= t.MarkHigh[s]; ++i) {
      ASSERT_LT(static_cast<size_t>(i), t.MarkRules.size());
      // Strictly ascending order also rules out duplicates within one state.
      if (i > t.MarkLow[s]) {
        EXPECT_LT(t.MarkRules[i - 1], t.MarkRules[i]);
      }
      marks.insert(t.MarkRules[i]);
    }
    for (int32_t i = t.MatchLow[s]; i <= t.MatchHigh[s]; ++i) {
      ASSERT_LT(static_cast<size_t>(i), t.MatchRules.size());
      int32_t rule = t.MatchRules[i];
      ASSERT_GE(rule, 1);
      ASSERT_LE(rule, t.RuleCount);
      if (i > t.MatchLow[s]) {
        EXPECT_LT(t.MatchRules[i - 1], rule);
      }
      // The token of a plain rule is what it matched: marked where matched.
      if (!rules.Rules[rule - 1].Trail) {
        EXPECT_TRUE(marks.count(rule)) << "rule " << rule;
      }
    }
    // An entry state is where no character has been read yet. A match there would be an empty
    // token, and scanning would not move on.
    if (s < static_cast<size_t>(t.EntryStateCount)) {
      EXPECT_TRUE(marks.empty());
      EXPECT_GT(t.MatchLow[s], t.MatchHigh[s]);
    }
    // Collects the classes met so far in this state. The sets must not overlap, so that one input
    // character selects at most one next state.
    lexgen::TClassSet seen;
    std::set<int32_t> targets;
    for (int32_t i = t.TransitionLow[s]; i <= t.TransitionHigh[s]; ++i) {
      ASSERT_LT(static_cast<size_t>(i), t.Transitions.size());
      const auto& tr = t.Transitions[i];
      EXPECT_TRUE(tr.Classes.any());
      EXPECT_FALSE(tr.Classes.test(0)) << "class 0 (end of input) taken";
      EXPECT_TRUE((seen & tr.Classes).none()) << "overlapping transitions";
      seen |= tr.Classes;
      // Records with the same target have to be joined into one, with their classes united; insert
      // reports false on a repeated target.
      EXPECT_TRUE(targets.insert(tr.NextState).second) << "two records for one next state";
      EXPECT_GE(tr.NextState, t.EntryStateCount) << "an entry state is a target";
      EXPECT_LT(tr.NextState, t.StateCount);
    }
  }
}

struct TRuleSet {
  const char* Name;
  const char* Rules;
  std::u16string Alphabet;
};

// Adds the zero character so that some random texts contain one in the middle, where scanning has
// to end. It is pushed on separately because a zero inside the literal would cut the string short
// there.
std::u16string WithEndOfInput(std::u16string alphabet) {
  alphabet.push_back(u'\0');
  return alphabet;
}

// Each alphabet is kept to the characters its rules care about, plus a few that fit no rule or
// only some. Random texts drawn from it then hit ties, prefixes and condition switches often.
const std::vector<TRuleSet>& RuleSets() {
  static const std::vector<TRuleSet> sets = {
      {"longest match and ties",
       R"(%%
"if"
"i"
[a-z]+
[a-f]+
[0-9]+
[0-9]+"."[0-9]*
"."
".."
[ \t\n]+   { skip }
)",
       WithEndOfInput(u"ifaz09. \n\t")},
      {"start conditions",
       R"(%start COMMENT STR
%%
<INITIAL>"/*"       { enter COMMENT }
<COMMENT>"*/"       { enter INITIAL }
<COMMENT>[^*]+
<COMMENT>"*"
<INITIAL,COMMENT>\" { enter STR }
<STR>\"             { enter INITIAL }
<STR>[^"\n]+
[a-z]+
"*"|"/"
\n                  { skip }
)",
       u"/*ab\"\n x"},
      {"line start",
       R"(%start X
%%
^"#"[a-z]*
"#"
^[ ]+              { skip }
[ ]+
[a-z]+
\n
"%"                { enter X }
<X>^"!"[a-z]*      { enter INITIAL }
<X>"!"
)",
       u"# ab\n%!"},
      {"class 255 and negated classes",
       R"(%%
"a".
[\x80-\xfe]+
\xff+
[^a\n\x80-\xff]+
"a"
)",
       WithEndOfInput(u"a\n\r b\x80\xe9\xfe\xff\u0100\u20ac\uffff")},
      {"trailing context",
       R"(%%
[0-9]+/".."
[a-z]+/[ ]*"("
ab*/c
[0-9]+
"."
".."
[a-z]+
" "          { skip }
"("
^x/y
)",
       WithEndOfInput(u"01.abc (xy\n")},
      {"trailing context that goes on after the mark",
       // The states after "x" and "x " differ only in the mark.
       R"(%%
x/" "*"."
" "
"."
)",
       u"x ."},
      {"definitions and counted repetition",
       R"(D  [0-9]
W  [a-z]{1,3}
%%
{D}{2,3}
{D}+
{W}"-"{W}
{W}
(ab|a)(c|bc)?
"-"
)",
       u"01abc-"},
  };
  return sets;
}

TEST(LexGenTables, ScanLikeTheRulesSay) {
  // The fixed seed gives the same sequence of texts on each run, so a failure can be repeated.
  std::mt19937 random(20240611);
  for (const auto& set : RuleSets()) {
    SCOPED_TRACE(set.Name);
    TRulesFile rules = lexgen::ParseRulesFile(set.Rules, "test.l");
    TTables tables = lexgen::BuildTables(rules);
    ExpectWellFormed(tables, rules);
    // Made once per rule set and kept for all rounds, since each lexer is given a view of it.
    TOwnedTables owned(tables);
    TActions actions = ReadActions(rules);
    int failures = 0;
    // Stops after three mismatches in a set, because one wrong table tends to fail many texts.
    for (int round = 0; round < 3000 && failures < 3; ++round) {
      std::u16string text;
      // The length is drawn once, from 0 to 20, so the empty text is tried as well.
      for (size_t length = random() % 21; length > 0; --length)
        text.push_back(set.Alphabet[random() % set.Alphabet.size()]);
      // ExpectedTokens works from the parsed rules and does not see the tables, which makes the
      // two results independent. It needs the Enter list because the condition decides which rules
      // apply next.
      std::vector<TToken> expected = ExpectedTokens(rules, actions.Enter, text);
      std::vector<TToken> scanned = TRecordingLexer(owned.View(), text, actions).Run();
      if (scanned != expected) {
        ++failures;
        ADD_FAILURE() << "text \"" << Show(text) << "\"\n  scanned:  " << Show(scanned)
                      << "\n  expected: " << Show(expected);
      }
    }
  }
}

TTables Build(const char* text) {
  return lexgen::BuildTables(lexgen::ParseRulesFile(text, "test.l"));
}

TEST(LexGenTables, StatesWithEqualFuturesAreMerged) {
  // Subset construction gives different states after "ab" and "ac".
  TTables t = Build("%%\na(b|c)d\n");
  // Two entry states for INITIAL, then one after "a", one shared by "ab" and "ac", and one after
  // the final "d". Without merging there would be four instead of three.
  EXPECT_EQ(t.StateCount, 2 + 3);
}

TEST(LexGenTables, EntryStatesComeFirstAndStaySeparate) {
  // Entry states 0 and 1 (INITIAL) are equal, and so are 2 and 3 (X); all four
  // stay, and nothing else is merged into them.
  TTables t = Build("%start X\n%%\n<X>a\n");
  ASSERT_EQ(t.EntryStateCount, 4);
  ASSERT_EQ(t.StateCount, 5);
  // No rule applies in INITIAL, so its entry states have empty transition ranges.
  for (int s : {0, 1}) EXPECT_GT(t.TransitionLow[s], t.TransitionHigh[s]);
  for (int s : {2, 3}) {
    // Equal bounds mean exactly one record, leading to the state after "a", the only state that is
    // not an entry state.
    ASSERT_EQ(t.TransitionLow[s], t.TransitionHigh[s]);
    EXPECT_EQ(t.Transitions[t.TransitionLow[s]].NextState, 4);
  }
  EXPECT_EQ(t.MatchRules[t.MatchLow[4]], 1);
}

TEST(LexGenTables, OneTransitionRecordPerNextState) {
  TTables t = Build("%%\n[ac]x\nbx\n");
  // The bounds are inclusive, so a difference of 1 means two records: one for a and c together and
  // one for b, which must stay apart because it leads to another rule.
  ASSERT_EQ(t.TransitionHigh[0] - t.TransitionLow[0], 1);
  const auto& first = t.Transitions[t.TransitionLow[0]];
  EXPECT_TRUE(first.Classes.test('a') && first.Classes.test('c'));
  EXPECT_EQ(first.Classes.count(), 2u);
}

TEST(LexGenTables, TrailingContextIsMarkedWhereTheHeadEnds) {
  // "ab/cd": marked after ab, matched after abcd; neither elsewhere.
  TTables t = Build("%%\nab/cd\n");
  // The states after a, ab, abc and abcd are numbered 2 to 5, behind the two entry states. That is
  // why the mark is expected in state 3 and the match in state 5.
  ASSERT_EQ(t.StateCount, 2 + 4);
  for (int s = 0; s < t.StateCount; ++s) {
    int marks = t.MarkHigh[s] - t.MarkLow[s] + 1;
    int matches = t.MatchHigh[s] - t.MatchLow[s] + 1;
    EXPECT_EQ(marks, s == 3 ? 1 : 0) << "state " << s;
    EXPECT_EQ(matches, s == 5 ? 1 : 0) << "state " << s;
  }
}

TEST(LexGenTables, CharacterZeroEndsTheText) {
  TRulesFile rules = lexgen::ParseRulesFile("%%\n[a-z]+\n[^a-z]\n", "test.l");
  TTables tables = lexgen::BuildTables(rules);
  TOwnedTables owned(tables);
  TActions actions = ReadActions(rules);
  // The length is given because the constructor would otherwise stop at the zero character and
  // drop "cd".
  std::u16string text(u"ab\0cd", 5);
  std::vector<TToken> scanned = TRecordingLexer(owned.View(), text, actions).Run();
  // The negated set [^a-z] must not take the zero character, and nothing after it may be scanned,
  // so "ab" is the only token.
  EXPECT_EQ(scanned, (std::vector<TToken>{{1, u"ab"}}));
}

}  // namespace tables_test
}  // namespace lz::lexgen_test
