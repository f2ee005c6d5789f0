// Messages for bad grammars: each names the file and line and says what is
// wrong; warnings leave the grammar usable.
#include <gtest/gtest.h>

#include "lalrgen_test_util.h"

namespace lz::lalrgen::test {
namespace errors_test {

struct TBadGrammar {
  const char* Name;
  const char* Text;
  // Searched for as a substring, so a case may leave out the position or the end of the message
  // when only the middle matters.
  const char* Message;  // expected in the diagnostics, "file:line: level: ..."
};

TEST(LalrgenErrors, BadGrammarsAreRefusedWithAClearMessage) {
  const std::vector<TBadGrammar> cases = {
      {"mid-rule action", "%token A 300\n%%\ns : A { f(); } A ;\n",
       "test.y:3: error: rule 1 of s: an action in the middle of a rule is not supported"},
      {"undefined symbol", "%%\ns : 'a' t ;\n",
       "test.y:2: error: symbol t is used but is neither a token (declare it with %token t "
       "CODE) nor defined by rules"},
      {"code used twice", "%token A 300 B 300\n%%\ns : A B ;\n",
       "error: token code 300 given to both A and B"},
      {"named token on a character's code", "%token SEMI 59\n%%\ns : SEMI ';' ;\n",
       "error: token code 59 given to both"},
      {"token without code", "%left PLUS\n%%\ns : PLUS ;\n",
       "test.y:1: error: token PLUS has no code: declare it with %token PLUS CODE"},
      {"token redeclared", "%token A 300\n%token A 301\n%%\ns : A ;\n",
       "test.y:2: error: token A redeclared with code 301 (was 300)"},
      {"end-of-input code", "%token A 0\n%%\ns : A ;\n", "token A: code 0 is the end of input"},
      {"error token code", "%token A 256\n%%\ns : A ;\n", "token A: code 256 is the error token"},
      {"token with rules", "%token A 300\n%%\ns : A ;\nA : 'x' ;\n",
       "test.y:4: error: A is a token and cannot have rules"},
      {"no rules", "%token A 300\n%%\n", "error: the grammar has no rules"},
      {"missing %%", "%token A 300\n", "error: missing %% before the rules"},
      {"token name before its token", "%token-names \"A\" A\n%token A 300\n%%\ns : A ;\n",
       "%token-names: A is no token declared with a code before it"},
      {"token name without its token", "%token A 300\n%token-names \"A\"\n%%\ns : A ;\n",
       "%token-names: \"A\" needs the token it names after it"},
      {"unknown directive", "%tokens A 300\n%%\ns : 'a' ;\n",
       "test.y:1: error: unknown directive %tokens"},
      {"start derives nothing", "%%\ns : s 'a' ;\n",
       "error: the start symbol s derives no terminal string"},
      {"start without rules", "%start t\n%%\ns : 'a' ;\n",
       "test.y:1: error: start symbol t has no rules"},
      {"$n beyond the rule", "%%\ns : 'a' 'b' { $$ = $3; } ;\n",
       "test.y:2: error: $3 is beyond the rule's 2 symbols"},
      {"typed value", "%%\ns : 'a' { $<node>$ = 0; } ;\n",
       "error: typed value references ($<...>) are not supported"},
      {"action not closed", "%%\ns : 'a' { if (x) { y(); } ;\n",
       "test.y:2: error: action not closed: missing }"},
      {"%prec with a nonterminal", "%left '+'\n%%\ns : t 'a' %prec t ;\nt : 'b' ;\n",
       "test.y:3: error: %prec t: only a token can give a rule its precedence"},
      {"precedence twice", "%left '+'\n%right '+'\n%%\ns : 'a' ;\n",
       "test.y:2: error: precedence of '+' declared twice"},
      {"bad character literal", "%%\ns : 'ab' ;\n",
       "test.y:2: error: a character literal holds one character"},
      {"%expect mismatch",
       "%token IF 301 ELSE 302 X 303\n%%\n"
       "s : IF s | IF s ELSE s | X ;\n",
       "error: 1 shift/reduce conflicts found, %expect 0 given (run lalrgen with --report FILE "
       "for the details)"},
      {"%expect-rr mismatch", "%expect-rr 2\n%%\ns : a 'x' | b 'x' ;\na : 'y' ;\nb : 'y' ;\n",
       "test.y:1: error: 1 reduce/reduce conflicts found, %expect-rr 2 given"},
  };
  for (const TBadGrammar& c : cases) {
    TGenerated r = GenerateText(c.Text);
    // Both checks are needed: the message alone could also come from a warning that lets the
    // grammar through.
    EXPECT_FALSE(r.Ok) << c.Name;
    EXPECT_NE(r.Diag.Text().find(c.Message), std::string::npos) << c.Name << ": got\n"
                                                                << r.Diag.Text();
  }
}

// After IF s, the token ELSE can be shifted or rule 1 reduced, which is the grammar's single
// conflict. Against %expect 2 that is a mismatch, so too many expected conflicts are refused just
// like too few.
TEST(LalrgenErrors, ConflictCountMessageNamesTheReport) {
  TDiagnostics diag;
  TGeneration gen;
  // The last argument is the path of the report. With it the message points to that file; without
  // it, as in the table above, it advises running with --report.
  EXPECT_FALSE(Generate({{"g.y",
                          "%expect 2\n%token IF 301 ELSE 302 X 303\n%%\n"
                          "s : IF s | IF s ELSE s | X ;\n"}},
                        gen, diag, "build/g.report"));
  EXPECT_NE(diag.Text().find("g.y:1: error: 1 shift/reduce conflicts found, %expect 2 given (see "
                             "build/g.report)"),
            std::string::npos)
      << diag.Text();
  // The generation is complete all the same, so the report can be written.
  EXPECT_NE(WriteReport(gen).find("Conflicts: 1 shift/reduce (%expect 2)"), std::string::npos);
}

struct TWarnedGrammar {
  const char* Name;
  const char* Text;
  // As above, a substring of the diagnostics, here with the level "warning".
  const char* Message;
};

TEST(LalrgenErrors, UselessSymbolsAndRulesAreWarnings) {
  // In the case of the rule lost to conflicts, 'y' can be reduced to a or b before 'x'. The
  // earlier rule 3 wins, so rule 4 is never used. The %expect-rr 1 is needed there, or the
  // conflict itself would be an error and the generation would fail.
  const std::vector<TWarnedGrammar> cases = {
      {"unreachable nonterminal", "%%\ns : 'a' ;\nt : 'b' ;\n",
       "test.y:3: warning: nonterminal t is not reachable from the start symbol s; its rules are "
       "useless"},
      {"nonproductive nonterminal", "%%\ns : 'a' | t ;\nt : t 'b' ;\n",
       "test.y:2: warning: nonterminal t derives no terminal string; its rules are useless"},
      {"rule using a nonproductive symbol", "%%\ns : 'a' | t ;\nt : t 'b' ;\n",
       "test.y:2: warning: rule 2 (s: t) is useless: t derives no terminal string"},
      {"declared nonterminal without rules", "%nonterm u\n%%\ns : 'a' | 'b' u ;\n",
       "test.y:1: warning: nonterminal u has no rules; the rules that use it are useless"},
      {"rule lost to conflicts", "%expect-rr 1\n%%\ns : a 'x' | b 'x' ;\na : 'y' ;\nb : 'y' ;\n",
       "test.y:5: warning: rule 4 (b: 'y') is never reduced"},
      {"%prec token without precedence", "%token A 300\n%%\ns : 'a' %prec A ;\n",
       "test.y:3: warning: %prec A: the token has no precedence"},
  };
  for (const TWarnedGrammar& c : cases) {
    TGenerated r = GenerateText(c.Text);
    // The counterpart of the test for bad grammars: the text must be diagnosed and the generation
    // must succeed all the same.
    EXPECT_TRUE(r.Ok) << c.Name << ": " << r.Diag.Text();
    EXPECT_NE(r.Diag.Text().find(c.Message), std::string::npos) << c.Name << ": got\n"
                                                                << r.Diag.Text();
  }
}

TEST(LalrgenErrors, UselessRulesKeepTheirNumbersButAreNeverReduced) {
  // u has no rules, so rule 2, 'b' u, can never be completed. It stands between two useful rules
  // on purpose: if it were dropped from the numbering, 'c' would become rule 2.
  TGenerated r = GenerateText("%nonterm u\n%%\ns : 'a' | 'b' u | 'c' ;\n");
  ASSERT_TRUE(r.Ok) << r.Diag.Text();
  const TGeneration& gen = r.Gen;
  // The count includes the useless rule, since actions are selected by rule number and renumbering
  // would run the wrong ones.
  EXPECT_EQ(gen.Tables.RuleCount, 3);
  // Index 2 is rule 2 here, because the grammar's list has the added start rule at 0. The
  // generated tables have no such entry and keep rule r at r - 1.
  EXPECT_FALSE(gen.Grammar.Rules[2].Useful);
  EXPECT_TRUE(Parse(gen, "c").Accepted);
  EXPECT_EQ(Parse(gen, "c").Reductions, std::vector<int>{3});
  // Rule 2 is the only one that starts with 'b', and it takes no part in the parse, so the token
  // is refused.
  EXPECT_FALSE(Parse(gen, "b").Accepted);
}

TEST(LalrgenErrors, TokenCodesDisagreeingWithTheLexerAreRefused) {
  // '+' and 'x' are in none of the lists below, yet the first case agrees: character literals need
  // no entry, only named tokens are compared.
  const std::string grammar = "%token SELECT 301 FROM 329\n%left '+'\n%%\ns : SELECT 'x' FROM ;\n";
  struct TCase {
    const char* Name;
    const char* List;
    const char* Message;  // empty: the grammar agrees with the list
  };
  // The check runs one way, from the grammar to the list. WHERE, which the grammar does not
  // declare, is accepted, while a declared token that the list lacks is an error.
  const std::vector<TCase> cases = {
      {"same codes, more in the list", "FROM 329\nSELECT 301\nWHERE 317\n", ""},
      {"other code", "SELECT 301\nFROM 330\n",
       "test.y:1: error: token FROM has code 329 here but 330 in the lexer's codes (codes.list)"},
      {"missing", "SELECT 301\n",
       "test.y:1: error: token FROM 329 is not among the lexer's codes (codes.list)"},
      {"bad line", "SELECT 301\nFROM\n", "codes.list:2: error: expected a token name and its code"},
  };
  for (const TCase& c : cases) {
    // Generated anew for each case, so that r.Diag holds no message left over from the case
    // before.
    TGenerated r = GenerateText(grammar);
    ASSERT_TRUE(r.Ok) << r.Diag.Text();
    const bool agrees = CheckTokenCodes(r.Gen.Grammar, c.List, "codes.list", r.Diag);
    // An empty message marks the case that must agree, so the right side is true exactly when
    // agreement is expected.
    EXPECT_EQ(agrees, *c.Message == 0) << c.Name << ": " << r.Diag.Text();
    if (*c.Message != 0) {
      EXPECT_NE(r.Diag.Text().find(c.Message), std::string::npos) << c.Name << ": got\n"
                                                                  << r.Diag.Text();
    }
  }
}

}  // namespace errors_test
}  // namespace lz::lalrgen::test
