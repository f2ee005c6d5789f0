// The loop rules of the LALR(1) driver, each against the plain loop, over
// the small query grammar of support/drivertest.y with the Oracle tokens.
// The plain loop itself is tested with the Oracle parser's tests.
#include "parse/lzlalrparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_parsenodes.h"
#include "support/drivertestparser.h"
#include "support/parsefixture.h"

namespace lz {
namespace lzlalrparser_test {

using test::TDriverTestParser;

// The test parser with the given rules over the Oracle tokens of a text.
template <class TParser>
struct TParse : test::TParseFixture<TParser> {
  TParse(std::u16string_view text, const TLalrLoopRules& rules)
      : test::TParseFixture<TParser>(text, DbVOracle, rules) {}
};
using Parse = TParse<TDriverTestParser>;

TLalrLoopRules Plain() { return TLzParserOracleSql::OracleLoopRules(); }

class LalrDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The loop is compiled twice, for the plain rules and for any: a rule that
// changes nothing these inputs show takes the general one, which must parse
// as the plain one does.
TEST_F(LalrDriverTest, TheGeneralLoopParsesAsThePlainOne) {
  TLalrLoopRules general = Plain();
  general.RecordLastShifted = true;
  ASSERT_TRUE(Plain().Plain());
  ASSERT_FALSE(general.Plain());
  for (const char16_t* text :
       {u"select a, b + 1 from t, u where not a and (b or c);;", u"SELECT from FROM t",
        u"SELECT a, where FROM select", u"SELECT a WHERE b", u"SELECT a FROM", u"SELECT ,",
        u"SELECT a FROM t; x", u"SELECT (a FROM t"}) {
    SCOPED_TRACE(WideToUtf8(text));
    Parse plain(text, Plain()), other(text, general);
    plain.UseDefaultHook();
    other.UseDefaultHook();
    EXPECT_EQ(plain.Run(), other.Run());
    EXPECT_EQ(plain.hookCalls, other.hookCalls);
    ASSERT_EQ(plain.reports.size(), other.reports.size());
    for (size_t i = 0; i < plain.reports.size(); ++i) {
      EXPECT_EQ(plain.reports[i].type, other.reports[i].type);
      EXPECT_EQ(plain.reports[i].hint, other.reports[i].hint);
      EXPECT_EQ(plain.reports[i].token, other.reports[i].token);
    }
    EXPECT_EQ(plain.parser.RootNode == nullptr, other.parser.RootNode == nullptr);
  }
}

// A non-reserved word (CAST, TRIM: typed as names by the lexer) shifted as
// its keyword is typed as a keyword, in the plain loop and the general one,
// unless the rules say otherwise; a word the keyword retry shifted as a name
// stays one.
TEST_F(LalrDriverTest, ShiftedKeywordsAreTypedAsKeywords) {
  TLalrLoopRules general = Plain();
  general.RecordLastShifted = true;
  for (const bool typed : {true, false}) {
    for (const bool plain : {true, false}) {
      SCOPED_TRACE(testing::Message() << "typed " << typed << ", plain " << plain);
      TLalrLoopRules rules = plain ? Plain() : general;
      rules.TypeShiftedKeywords = typed;
      Parse p(u"SELECT cast, trim FROM trim", rules);
      p.UseDefaultHook();
      ASSERT_EQ(p.Run(), 0);
      std::vector<TTokenType> types;
      for (int32_t i = 0; i < p.tokens.Count(); ++i) {
        const TSourceToken* t = p.tokens.GetToken(i);
        if (t->GetTokenText() == u"cast" || t->GetTokenText() == u"trim") {
          types.push_back(t->TokenType);
        }
      }
      const TTokenType shifted = typed ? ttKeyword : ttIdentifier;
      EXPECT_EQ(types, (std::vector<TTokenType>{shifted, shifted, ttIdentifier}));
      EXPECT_EQ(p.hookCalls, 1);
    }
  }
}

TEST_F(LalrDriverTest, NothingToParse) {
  TLalrLoopRules rules = Plain();
  for (const int32_t result : {0, 1}) {
    rules.NothingToParseResult = result;
    Parse p(u"-- only a comment", rules);
    EXPECT_EQ(p.Run(), result);
    EXPECT_TRUE(p.reports.empty());
  }
}

// A SQL*Plus command word among the tokens: passed over, or a syntax error.
TEST_F(LalrDriverTest, SqlPlusCommandWords) {
  TLalrLoopRules rules = Plain();
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    rules.SkipSqlPlusCommands = skip;
    Parse p(u"SELECT a b FROM t", rules);
    p.Recode(u"b", kTcSqlPlusCommand);
    EXPECT_EQ(p.Run(), skip ? 0 : 1);
    EXPECT_EQ(p.reports.size(), skip ? 0u : 1u);
  }
}

// The loop reads a script's tokens along their storage, passing over in one
// step what the list's reader passes over (trivia, tokens marked skipped or
// deleted) and the tokens of the codes it skips itself; a variable there
// takes the whole read, its handler told once. Both loops read so.
TEST_F(LalrDriverTest, ReadAlongAScriptsTokens) {
  const struct {
    uint8_t status;
    int32_t code;  // 0: the lexer's
    bool skipSqlPlus;
    int32_t result;
  } cases[] = {
      {0, 0, true, 1},
      {kTokenSkipped, 0, true, 0},
      {kTokenDeleted, 0, true, 0},
      {0, kTcBlockComment, true, 0},
      {0, kTcLineComment, true, 0},
      {0, kTcWhiteSpace, true, 0},
      {0, kTcLineBreak, true, 0},
      {0, kTcSqlPlusCommand, true, 0},
      {0, kTcSqlPlusCommand, false, 1},
  };
  TLalrLoopRules general = Plain();
  general.RecordLastShifted = true;
  for (const auto& c : cases) {
    for (const bool plain : {true, false}) {
      SCOPED_TRACE(testing::Message() << "status " << int(c.status) << ", code " << c.code
                                      << ", SQL*Plus skipped " << c.skipSqlPlus << ", plain "
                                      << plain);
      TZelkorSqlParser component(DbVOracle);
      component.SqlText.SetText(u"SELECT a x, :v FROM t");
      component.Parse();
      TSourceTokenList& list = *component.GetSourceTokenList();
      ASSERT_TRUE(list.InStorageOrder());
      for (int32_t i = 0; i < list.Count(); ++i) {
        TSourceToken* t = list[i];
        if (t->GetTokenText() != u"x") continue;
        t->TokenStatus = c.status;
        if (c.code != 0) t->TokenCode = static_cast<int16_t>(c.code);
      }
      TLalrLoopRules rules = plain ? Plain() : general;
      rules.SkipSqlPlusCommands = c.skipSqlPlus;
      TDriverTestParser parser(rules);
      int variables = 0;
      parser.SetOnBindVariable([&variables](TLzComponent*, WideStringView, WideString&) {
        ++variables;
      });
      parser.SourceTokenList = &list;
      parser.TokenIndex = 0;
      EXPECT_EQ(parser.yyparse(), c.result);
      // A syntax error at the word ends the parse before the variable.
      EXPECT_EQ(variables, c.result == 0 ? 1 : 0);
    }
  }
}

// A list that owns its tokens gains the end token (one, or one per read);
// a list of tokens owned elsewhere, such as a statement's, is left as it is
// and the end stands one past it.
TEST_F(LalrDriverTest, EndTokens) {
  TLalrLoopRules rules = Plain();
  for (const bool one : {true, false}) {
    SCOPED_TRACE(one);
    rules.OneEndTokenPerList = one;
    TZelkorSqlParser component(DbVOracle);
    TSourceTokenList owning(true);
    component.ParseStrToTokenList(nullptr, u"SELECT a FROM t", &owning, false);
    TDriverTestParser parser(rules);
    parser.SourceTokenList = &owning;
    const int32_t count = owning.Count();
    for (int run = 0; run < 2; ++run) {
      parser.TokenIndex = 0;
      ASSERT_EQ(parser.yyparse(), 0);
    }
    EXPECT_EQ(owning.Count(), count + (one ? 1 : 2));
    for (int32_t i = count; i < owning.Count(); ++i) {
      EXPECT_EQ(owning[i]->TokenCode, 0);
      EXPECT_EQ(owning[i]->PosInList, i);
    }

    Parse p(u"SELECT a FROM t", rules);
    const int32_t own = p.tokens.Count();
    ASSERT_EQ(p.Run(), 0);
    ASSERT_EQ(p.Run(), 0);
    EXPECT_EQ(p.tokens.Count(), own);
  }
}

// A stop code ends the parse, or is a syntax error with or without the hook;
// also one the grammar takes (",", which would go on here), which the plain
// loop cannot meet at a syntax error of its own.
TEST_F(LalrDriverTest, StopCodes) {
  const struct {
    TStopCodeEffect effect;
    uint8_t type;
    const char16_t* hint;
    int hookCalls;
  } cases[] = {
      {TStopCodeEffect::Abort, kSyntaxErrorAbort, u"yyparse aborted", 0},
      {TStopCodeEffect::SyntaxError, kSyntaxErrorExpected, u"* + - / AND OR , FROM ", 1},
      {TStopCodeEffect::SyntaxErrorWithoutHook, kSyntaxErrorExpected, u"* + - / AND OR , FROM ", 0},
  };
  for (const int32_t stop : {4321, int32_t{','}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "stop " << stop << ", effect " << static_cast<int>(c.effect));
      TLalrLoopRules rules = Plain();
      rules.StopCode = stop;
      rules.StopCodeEffect = c.effect;
      Parse p(u"SELECT a b FROM t", rules);
      p.UseDefaultHook();
      p.Recode(u"b", stop);
      EXPECT_EQ(p.Run(), 1);
      EXPECT_EQ(p.hookCalls, c.hookCalls);
      ASSERT_EQ(p.reports.size(), 1u);
      EXPECT_EQ(p.reports[0].type, c.type);
      EXPECT_EQ(p.reports[0].hint, c.hint);
      EXPECT_EQ(p.reports[0].token, u"b");
    }
  }
}

// Where only a name may stand, a bind variable passes as one.
TEST_F(LalrDriverTest, BindVariablesAsNames) {
  TLalrLoopRules rules = Plain();
  for (const bool asNames : {true, false}) {
    SCOPED_TRACE(asNames);
    rules.BindVariablesAsNames = asNames;
    Parse p(u"SELECT a FROM :t", rules);
    EXPECT_EQ(p.Run(), asNames ? 0 : 1);
    EXPECT_EQ(p.tokens[6]->TokenCode, asNames ? kTcIdentifier : kTcBindVar);
  }
}

TEST_F(LalrDriverTest, TheTokenErrorHookIsOfferedOrNot) {
  TLalrLoopRules rules = Plain();
  for (const bool offer : {true, false}) {
    SCOPED_TRACE(offer);
    rules.OfferTokenErrorHook = offer;
    Parse p(u"SELECT from FROM t", rules);
    p.UseDefaultHook();
    EXPECT_EQ(p.Run(), offer ? 0 : 1);
    EXPECT_EQ(p.hookCalls, offer ? 1 : 0);
  }
}

// Reductions on ";" close what a ";" would close before the error stands:
// the query is complete, the error is reported where nothing more is named.
TEST_F(LalrDriverTest, ReductionOnSemicolonBeforeTheError) {
  TLalrLoopRules rules = Plain();
  for (const bool reduce : {true, false}) {
    SCOPED_TRACE(reduce);
    rules.ReduceOnSemicolonBeforeRecovery = reduce;
    Parse p(u"SELECT a FROM t x", rules);
    EXPECT_EQ(p.Run(), 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].token, u"x");
    EXPECT_EQ(p.reports[0].hint, reduce ? u"Unknown" : u"; , WHERE ) UNION ");
    EXPECT_EQ(p.parser.RootNode != nullptr, reduce);
  }
}

// Recovery through the error productions: one report per run of errors, the
// tokens in error dropped up to one the grammar takes, and the parse goes on.
TEST_F(LalrDriverTest, RecoveryWithTheErrorToken) {
  const struct {
    const char16_t* text;
    bool recover;
    int32_t result;
    std::vector<const char16_t*> reportedAt;
  } cases[] = {
      {u"SELECT a b FROM t; ", false, 1, {u"b"}},
      // The statement is an error, its tokens are dropped up to the ";".
      {u"SELECT a b FROM t; ", true, 0, {u"b"}},
      {u"SELECT a b FROM t", true, 0, {u"b"}},
      // A ";" shifted ends the run: the next error is reported again.
      {u"SELECT a b; x", true, 0, {u"b", u"x"}},
      // In parentheses, up to the ")".
      {u"SELECT (a b c) + 1 FROM t", true, 0, {u"b"}},
      // No ")" comes: the second recovery at the end of the input fails.
      {u"SELECT (a b", true, 1, {u"b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text) + (c.recover ? " recover" : ""));
    TLalrLoopRules rules = Plain();
    rules.RecoverWithErrorToken = c.recover;
    Parse p(c.text, rules);
    EXPECT_EQ(p.Run(), c.result);
    ASSERT_EQ(p.reports.size(), c.reportedAt.size());
    for (size_t i = 0; i < c.reportedAt.size(); ++i) {
      EXPECT_EQ(p.reports[i].type, kSyntaxErrorExpected);
      EXPECT_EQ(p.reports[i].token, c.reportedAt[i]);
    }
  }
}

// A dialect's own recovery: here the token in error is discarded and the
// parse goes on in the same state, or the recovery gives up with a result.
class TDiscardingParser : public TDriverTestParser {
 public:
  using TDriverTestParser::TDriverTestParser;
  int32_t giveUpWith = 0;  // 0: discard

 protected:
  bool RecoverAtErrorToken(TRecoveryPoint& At) override {
    if (giveUpWith != 0 || Lookahead == 0) {
      At.FailResult = giveUpWith != 0 ? giveUpWith : 1;
      return false;
    }
    Lookahead = -1;
    At.Push = false;
    return true;
  }
};

TEST_F(LalrDriverTest, ADialectsOwnRecovery) {
  const struct {
    const char16_t* text;
    int32_t giveUpWith;
    int32_t result;
  } cases[] = {
      {u"SELECT a b c FROM t", 0, 0},
      {u"SELECT a b c FROM t", -1, -1},
      {u"SELECT a b", 0, 1},  // nothing to discard at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text) + " " + std::to_string(c.giveUpWith));
    TLalrLoopRules rules = Plain();
    rules.RecoverWithErrorToken = true;
    TParse<TDiscardingParser> p(c.text, rules);
    p.parser.giveUpWith = c.giveUpWith;
    EXPECT_EQ(p.Run(), c.result);
    // One run of errors, one report.
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].token, u"b");
  }
}

// Recovery as yacc's: until three tokens are shifted after an error, a
// token in error is dropped and marked instead of recovered from; the
// recovery reports (the default one does not).
TEST_F(LalrDriverTest, RecoveryAsYaccs) {
  const struct {
    const char16_t* text;
    int32_t result;
    std::vector<const char16_t*> dropped;
  } cases[] = {
      // b is taken by the error token; c comes before three shifts.
      {u"SELECT (a b c) + 1 FROM t", 0, {u"c"}},
      // d, only one shift after the error, starts a recovery of its own
      // (the statement is an error), which drops the rest.
      {u"SELECT (a b) d e FROM t", 0, {u"e", u"FROM", u"t"}},
      // The end of the input while dropping ends the parse.
      {u"SELECT (a b c", 1, {u"c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TLalrLoopRules rules = Plain();
    rules.RecoverAsYacc = true;
    Parse p(c.text, rules);
    EXPECT_EQ(p.Run(), c.result);
    std::vector<WideString> dropped;
    for (int32_t i = 0; i < p.tokens.Count(); ++i) {
      if (p.tokens[i]->TokenStatus == kTokenDroppedByRecovery) {
        dropped.emplace_back(p.tokens[i]->GetTokenText());
      }
    }
    EXPECT_EQ(dropped, std::vector<WideString>(c.dropped.begin(), c.dropped.end()));
    EXPECT_TRUE(p.reports.empty() || c.result != 0);
  }
}

TEST_F(LalrDriverTest, LeftOutNames) {
  TLalrLoopRules rules = Plain();
  for (const bool mark : {true, false}) {
    SCOPED_TRACE(mark);
    rules.MarkLeftOutNames = mark;
    Parse p(u"SELECT ,", rules);
    EXPECT_EQ(p.Run(), 1);
    ASSERT_EQ(p.reports.size(), 1u);
    const WideString& hint = p.reports[0].hint;
    EXPECT_EQ(hint.ends_with(u"NULL ..."), mark) << WideToUtf8(hint);
    EXPECT_EQ(hint.ends_with(u"NULL "), !mark) << WideToUtf8(hint);
  }
}

TEST_F(LalrDriverTest, TheLastShiftedToken) {
  TLalrLoopRules rules = Plain();
  for (const bool record : {true, false}) {
    SCOPED_TRACE(record);
    rules.RecordLastShifted = record;
    Parse p(u"SELECT a FROM t -- done", rules);
    ASSERT_EQ(p.Run(), 0);
    EXPECT_EQ(p.parser.LastTokenIndex, record ? 6 : 0);  // t
  }
}

// An action that writes nothing leaves in $$ what the last step put there,
// or nothing in the node and token slots.
TEST_F(LalrDriverTest, ClearedValueBeforeAnAction) {
  TLalrLoopRules rules = Plain();
  for (const bool clear : {true, false}) {
    SCOPED_TRACE(clear);
    rules.ClearNodeAndTokenBeforeAction = clear;
    Parse p(u"SELECT a FROM t", rules);
    ASSERT_EQ(p.Run(), 0);
    // The last reduction, statement_list: statement, writes nothing.
    ASSERT_NE(p.parser.RootNode, nullptr);
    EXPECT_EQ(p.parser.yyval.node, clear ? nullptr : p.parser.RootNode);
  }
}

// The loop calls the actions the tables list; tables that list none lead
// every action to the parser's RuleAction, which then sees each reduction
// that runs one, in both loops.
template <bool kTableActions>
class TRuleActionCounter : public TDriverTestParser {
 public:
  explicit TRuleActionCounter(const TLalrLoopRules& Rules)
      : TDriverTestParser(kTableActions ? DriverTestParseTables() : WithoutActions(), Rules) {}
  void RuleAction(int32_t yyrule) override {
    ++calls;
    TDriverTestParser::RuleAction(yyrule);
  }
  int32_t calls = 0;

 private:
  static const TParseTables& WithoutActions() {
    static const TParseTables tables = [] {
      TParseTables t = DriverTestParseTables();
      t.RuleActions = {};
      return t;
    }();
    return tables;
  }
};

TEST_F(LalrDriverTest, ActionsThroughTheTablesOrRuleAction) {
  TLalrLoopRules general = Plain();
  general.ClearNodeAndTokenBeforeAction = true;
  ASSERT_FALSE(DriverTestParseTables().RuleActions.empty());
  for (const TLalrLoopRules& rules : {Plain(), general}) {
    SCOPED_TRACE(rules.Plain());
    const char16_t* text = u"SELECT a, b + 1 FROM t WHERE NOT (a OR b)";
    TParse<TRuleActionCounter<true>> listed(text, rules);
    TParse<TRuleActionCounter<false>> virtualOnly(text, rules);
    ASSERT_EQ(listed.Run(), 0);
    ASSERT_EQ(virtualOnly.Run(), 0);
    EXPECT_EQ(listed.parser.calls, 0);
    EXPECT_GT(virtualOnly.parser.calls, 0);
    ASSERT_NE(listed.parser.RootNode, nullptr);
    ASSERT_NE(virtualOnly.parser.RootNode, nullptr);
    EXPECT_EQ(listed.parser.RootNode->NodeKind, virtualOnly.parser.RootNode->NodeKind);
  }
}

// A token that starts a statement closes the one before it, as a ";" would.
TEST_F(LalrDriverTest, AStatementClosedBeforeItsNextToken) {
  TLalrLoopRules rules = Plain();
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close);
    rules.CloseStatementsBeforeLookahead = close;
    Parse p(u"SELECT a FROM t NOT", rules);
    p.parser.StatementStartCode = p.tokens[8]->TokenCode;
    EXPECT_EQ(p.Run(), 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].hint, close ? u"Unknown" : u"; , WHERE ) UNION ");
    EXPECT_EQ(p.parser.RootNode != nullptr, close);
  }
}

TEST_F(LalrDriverTest, RawTokens) {
  using TRules = TLzLalrParser::TRawTokenRules;
  const struct {
    const char16_t* text;
    TRules rules;
    const char16_t* taken;  // the texts of the tokens taken, joined by "|"
    const char16_t* next;   // the token the grammar reads next
  } cases[] = {
      {u"a (b) c) d", {.CloseParenEnds = true}, u"a|(|b|)|c", u")"},
      {u"a (b) c) d", {.CloseParenEnds = false}, u"a|(|b|)|c|)|d", nullptr},
      {u"a b; c", {.TakeSemicolon = true}, u"a|b|;", u"c"},
      {u"a b; c", {.TakeSemicolon = false}, u"a|b", u";"},
      {u"a /* x */b;", {.TakeTrivia = true}, u"a| |/* x */|b|;", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Parse p(c.text, Plain());
    TSourceTokenList raw(false);
    p.parser.CollectRawTokens(&raw, c.rules);
    WideString taken;
    for (int32_t i = 0; i < raw.Count(); ++i) {
      if (i > 0) taken += u"|";
      taken += raw[i]->GetTokenText();
    }
    EXPECT_EQ(taken, c.taken);
    TSourceToken* next = p.parser.FetchNextToken(true);
    if (c.next == nullptr) {
      EXPECT_EQ(next, nullptr);
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->GetTokenText(), c.next);
    }
  }
}

}  // namespace lzlalrparser_test
}  // namespace lz
