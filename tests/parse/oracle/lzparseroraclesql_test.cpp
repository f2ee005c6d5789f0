// The Oracle parse loop, run over the small query grammar of
// support/drivertest.y: acceptance, the end token, the syntax-error hook with
// its retry, step back and undo, the error report and its expected tokens,
// and bad input (deep nesting, unknown codes, nothing to parse).
#include "parse/oracle/lzparseroraclesql.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_parsenodes.h"
#include "oracleplsqlparsetables.h"
#include "oraclesqlparsetables.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "support/drivertestparser.h"

namespace lz {
namespace lzparseroraclesql_test {

using test::TDriverTestParser;

// One statement over the Oracle tokens of a text, parsed by the test
// grammar; its errors are the statement's.
class Driver {
 public:
  explicit Driver(std::u16string_view text) : component(DbVOracle), statement(DbVOracle) {
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) statement.AddToken(tokens[i]);
    delete statement.Parser;
    parser = new TDriverTestParser;
    statement.Parser = parser;
    parser->OnError = [this](uint8_t type, WideStringView hint, WideStringView token, int32_t line,
                             int32_t column) {
      return statement.HandleParserError(type, hint, token, line, column);
    };
  }
  // The component's own hook, counting its calls.
  void UseDefaultHook() {
    statement.SetOnParserTokenError([this](TLzComponent* sender, TSourceToken*& token,
                                           TDbVendor vendor, WideStringView expected,
                                           uint8_t& retry, int32_t& step, uint8_t& back) {
      ++hookCalls;
      component.OnParserTokenError(sender, token, vendor, expected, retry, step, back);
    });
  }
  int32_t Parse() { return statement.Parse(); }
  const TSyntaxError& Error() const { return statement.SyntaxError(1); }
  TSourceTokenList* Tokens() { return statement.SourceTokens; }

  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TCustomSqlStatement statement;
  TDriverTestParser* parser;
  int hookCalls = 0;
};

WideString Repeat(std::u16string_view piece, int n) {
  WideString s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

class OracleDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(OracleDriverTest, StatementsAndTheirErrors) {
  const WideString kAfterSelect =
      u"( IDENTIFIER TABLE INDEX CASE NOT TIMESTAMP FUNCTION PACKAGE UNIQUE CONSTRAINT COUNT "
      u"CURSOR TYPE ANY ASC DESC IN LIKE NULL ...";
  const struct {
    const char16_t* text;
    bool hook;              // the component's default hook installed
    int hookCalls;          // with the hook
    const char16_t* token;  // nil: accepted
    const char16_t* hint;
    int32_t line, column;
  } cases[] = {
      {u"SELECT a FROM t", false, 0, nullptr, nullptr, 0, 0},
      {u"select a, b + 1 from t, u where not a and (b or c);;", false, 0, nullptr, nullptr, 0, 0},
      {u"SELECT a FROM t UNION SELECT (SELECT b FROM u) FROM v", false, 0, nullptr, nullptr, 0, 0},
      {u";", false, 0, nullptr, nullptr, 0, 0},
      // A keyword where a name must stand is read again as a name.
      {u"SELECT from FROM t", true, 1, nullptr, nullptr, 0, 0},
      {u"SELECT a, where FROM select", true, 2, nullptr, nullptr, 0, 0},
      // As a name it fails again before anything is shifted: reported without
      // a second call of the hook.
      {u"SELECT a WHERE b", true, 1, u"WHERE", u"* + - / AND OR , FROM ", 1, 10},
      // At the end of the input nothing can be read again.
      {u"SELECT a FROM", true, 1, u"end of input", u"IDENTIFIER ", -1, -1},
      {u"SELECT a FROM", false, 0, u"end of input", u"IDENTIFIER ", -1, -1},
      // A state that reduces on ";" names it first.
      {u"SELECT a FROM t x", false, 0, u"x", u"; , WHERE ) UNION ", 1, 17},
      // Nothing the state expects has a name.
      {u"SELECT a FROM t; x", false, 0, u"x", u"Unknown", 1, 18},
      // More than twenty names.
      {u"SELECT ,", false, 0, u",", kAfterSelect.c_str(), 1, 8},
      {u"SELECT ,", true, 1, u",", kAfterSelect.c_str(), 1, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Driver d(c.text);
    if (c.hook) d.UseDefaultHook();
    const int32_t r = d.Parse();
    EXPECT_EQ(d.hookCalls, c.hookCalls);
    if (c.token == nullptr) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(d.statement.GetErrorCount(), 0);
      continue;
    }
    EXPECT_EQ(r, 1);
    ASSERT_EQ(d.statement.GetErrorCount(), 1);
    EXPECT_EQ(d.Error().ErrorType, kSyntaxErrorExpected);
    EXPECT_EQ(d.Error().TokenText, c.token);
    EXPECT_EQ(d.Error().Hint, c.hint);
    EXPECT_EQ(d.Error().Line, c.line);
    EXPECT_EQ(d.Error().Column, c.column);
  }
}

// A keyword is read as a name only where the name is taken: when the name
// fails too, the token is the keyword it was (its case, its XML, its code).
TEST_F(OracleDriverTest, AKeywordThatFailsAsANameStaysAKeyword) {
  const struct {
    const char16_t* text;
    const char16_t* word;
    bool readAsName;
  } cases[] = {
      {u"SELECT from FROM t", u"from", true},
      {u"SELECT a WHERE b", u"WHERE", false},
      {u"update t set a = 1", u"update", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Driver d(c.text);
    d.UseDefaultHook();
    TSourceToken* word = nullptr;
    for (int32_t i = 0; i < d.Tokens()->Count(); ++i) {
      if (d.Tokens()->GetToken(i)->TokenText == c.word) word = d.Tokens()->GetToken(i);
    }
    ASSERT_NE(word, nullptr);
    const int32_t code = word->TokenCode;
    const TTokenType type = word->TokenType;
    d.Parse();
    EXPECT_EQ(d.hookCalls, 1);
    if (c.readAsName) {
      EXPECT_EQ(word->TokenCode, kTcIdentifier);
      EXPECT_EQ(word->SavedTokenCode(), code);
    } else {
      EXPECT_EQ(word->TokenCode, code);
      EXPECT_EQ(word->TokenType, type);
      EXPECT_EQ(word->SavedTokenCode(), 0);
    }
  }
}

TEST_F(OracleDriverTest, TheTreeOfAnAcceptedStatement) {
  Driver d(u"SELECT a + 1, b FROM t, u WHERE c");
  ASSERT_EQ(d.Parse(), 0);
  auto* select = dynamic_cast<TLz_SelectStmt*>(d.statement.GetParseTreeRoot());
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->SelectToken->GetTokenText(), u"SELECT");
  ASSERT_EQ(select->SelectList->Count(), 2);
  EXPECT_EQ(select->FromList->Count(), 2);
  EXPECT_NE(select->WhereCondition, nullptr);
  auto* sum = dynamic_cast<TLz_Node*>(select->SelectList->GetItem(0));
  EXPECT_EQ(sum->GetAsText(), u"a + 1");
  EXPECT_EQ(sum->Ownstmt(), &d.statement);
  EXPECT_EQ(sum->Arena(), &d.statement.GetNodeArena());
  EXPECT_EQ(sum->DbVendor, DbVOracle);
  // The comma before b is its separator.
  EXPECT_EQ(
      dynamic_cast<TLz_Node*>(select->SelectList->GetItem(1))->SeparatorToken()->GetTokenText(),
      u",");
}

// A statement's tokens are a range of the script's: the parse adds nothing
// to them, and the end it reads (here where the query is cut short) stands
// one past them, parse after parse.
TEST_F(OracleDriverTest, TheEndStandsPastAStatementsTokens) {
  Driver d(u"SELECT a FROM");
  const int32_t count = d.Tokens()->Count();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    TSourceToken* end = nullptr;
    d.statement.SetOnParserTokenError([&](TLzComponent*, TSourceToken*& token, TDbVendor,
                                          WideStringView, uint8_t&, int32_t&,
                                          uint8_t&) { end = token; });
    EXPECT_NE(d.Parse(), 0);
    EXPECT_EQ(d.Tokens()->Count(), count);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->TokenCode, 0);
    EXPECT_EQ(end->TokenType, ttUnknown);
    EXPECT_EQ(end->GetTokenText(), u"");
    EXPECT_EQ(end->LineNo, -1);
    EXPECT_EQ(end->PosInList, count);
    EXPECT_EQ(end->OwnerList, d.Tokens());
  }
}

// A list that owns its tokens frees the end token too; the parser does not.
TEST_F(OracleDriverTest, AnOwningListKeepsTheEndToken) {
  TZelkorSqlParser component(DbVOracle);
  TSourceTokenList list(true);
  component.ParseStrToTokenList(nullptr, u"SELECT a FROM t", &list, false);
  {
    TDriverTestParser parser;
    parser.SourceTokenList = &list;
    EXPECT_EQ(parser.yyparse(), 0);
  }
  EXPECT_EQ(list.GetToken(list.Count() - 1)->TokenCode, 0);
}

TEST_F(OracleDriverTest, NothingToParse) {
  for (const char16_t* text : {u"", u"-- only a comment\r\n/* and another */  "}) {
    SCOPED_TRACE(WideToUtf8(text));
    Driver d(text);
    d.parser->SourceTokenList = d.Tokens();
    bool reported = false;
    d.parser->OnError = [&](uint8_t, WideStringView, WideStringView, int32_t, int32_t) {
      return reported = true;
    };
    const int32_t count = d.Tokens()->Count();
    EXPECT_EQ(d.parser->yyparse(), 1);
    EXPECT_FALSE(reported);
    EXPECT_EQ(d.Tokens()->Count(), count);  // no end token
  }
  TDriverTestParser unbound;
  EXPECT_EQ(unbound.yyparse(), 1);
}

// A hook may undo the parser's last step: the shift of a token, or the
// reductions that followed the last shift, and read again from further back.
TEST_F(OracleDriverTest, TheHookCanUndoTheLastStep) {
  const struct {
    const char16_t* text;  // its second bad token is deleted by the hook
    uint8_t back;
    int errors;
  } cases[] = {
      {u"SELECT a FROM FROM t", 1, 0},  // undoes a shift
      {u"SELECT a FROM FROM t", 0, 1},
      {u"SELECT a x FROM t", 1, 0},  // undoes a reduction
      {u"SELECT a x FROM t", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text) + " back " + std::to_string(c.back));
    Driver d(c.text);
    int calls = 0;
    d.statement.SetOnParserTokenError([&](TLzComponent*, TSourceToken*& token, TDbVendor,
                                          WideStringView, uint8_t& retry, int32_t& step,
                                          uint8_t& back) {
      ++calls;
      token->TokenStatus = kTokenDeleted;
      retry = 1;
      step = 3;  // the bad token, a blank, the token before
      back = c.back;
    });
    EXPECT_EQ(d.Parse(), c.errors);
    EXPECT_EQ(calls, 1);
  }
}

// The undo of the reductions since the last shift gives the entry below the
// shifted token back the value it held at the shift, also when one of those
// reductions wrote over it: here NOT b is reduced on the ")" before the error
// stands, and NOT is read again as the operator.
TEST_F(OracleDriverTest, AnUndoneReductionGivesBackTheValueItWroteOver) {
  Driver d(u"SELECT NOT b ) FROM t");
  d.statement.SetOnParserTokenError([&](TLzComponent*, TSourceToken*& token, TDbVendor,
                                        WideStringView, uint8_t& retry, int32_t& step,
                                        uint8_t& back) {
    token->TokenStatus = kTokenDeleted;
    retry = 1;
    step = 3;  // the ")", a blank, b
    back = 1;
  });
  ASSERT_EQ(d.Parse(), 0);
  auto* select = dynamic_cast<TLz_SelectStmt*>(d.statement.GetParseTreeRoot());
  ASSERT_NE(select, nullptr);
  ASSERT_EQ(select->SelectList->Count(), 1);
  auto* negation = dynamic_cast<TLzCustomExpression*>(select->SelectList->GetItem(0));
  ASSERT_NE(negation, nullptr);
  ASSERT_NE(negation->OperatorToken(), nullptr);
  EXPECT_EQ(negation->OperatorToken()->GetTokenText(), u"NOT");
}

// A parse that stops without a syntax error still records why, so that the
// statement does not count as parsed without errors.
TEST_F(OracleDriverTest, DeepNestingFailsWithARecordedError) {
  const struct {
    WideString text;
    const char16_t* hint;  // nil: accepted
  } cases[] = {
      {u"SELECT " + Repeat(u"(", 500) + u"a" + Repeat(u")", 500) + u" FROM t", nullptr},
      {u"SELECT " + Repeat(u"(", 1100) + u"a" + Repeat(u")", 1100) + u" FROM t",
       u"yyparse stack overflow"},
      {u"SELECT " + Repeat(u"NOT ", 1100) + u"a FROM t", u"yyparse stack overflow"},
      {u"SELECT " + Repeat(u"(", 100000) + u"a", u"yyparse stack overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text.substr(0, 30)));
    Driver d(c.text);
    if (c.hint == nullptr) {
      EXPECT_EQ(d.Parse(), 0);
      continue;
    }
    EXPECT_EQ(d.Parse(), 1);
    ASSERT_EQ(d.statement.GetErrorCount(), 1);
    EXPECT_EQ(d.Error().ErrorType, kSyntaxErrorAbort);
    EXPECT_EQ(d.Error().Hint, c.hint);
    EXPECT_EQ(d.parser->ErrorMessage, c.hint);
    EXPECT_EQ(d.statement.GetParseTreeRoot(), nullptr);
  }
}

TEST_F(OracleDriverTest, TokenCodesTheTablesNeverSaw) {
  const struct {
    int32_t code;
    const char16_t* hint;
    uint8_t type;
  } cases[] = {
      {TLzParserOracleSql::kAbortTokenCode, u"yyparse aborted", kSyntaxErrorAbort},
      {9999, u"* + - / AND OR , FROM ", kSyntaxErrorExpected},
      {-7, u"* + - / AND OR , FROM ", kSyntaxErrorExpected},  // read as the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Driver d(u"SELECT a b FROM t");
    d.statement.SetOnParserToken([&](TLzComponent*, TSourceToken*& token, TDbVendor) {
      if (token->GetTokenText() == u"b") token->TokenCode = c.code;
    });
    EXPECT_EQ(d.Parse(), 1);
    ASSERT_EQ(d.statement.GetErrorCount(), 1);
    EXPECT_EQ(d.Error().ErrorType, c.type);
    EXPECT_EQ(d.Error().Hint, c.hint);
  }
}

// A handler that fails inside the parse ends it: the statement records the
// failure, frees what the parse had built, and parses again afterwards.
TEST_F(OracleDriverTest, AFailureInsideTheParseIsAFatalError) {
  Driver d(u"SELECT a + b, c + :x FROM t");
  bool fail = true;
  d.statement.SetOnBindVariable([&](TLzComponent*, WideStringView, WideString& text) {
    if (fail) throw std::runtime_error("no value for x");
    text = u"1";
  });
  EXPECT_EQ(d.Parse(), -1);
  ASSERT_EQ(d.statement.GetErrorCount(), 1);
  EXPECT_EQ(d.Error().TokenText, u"fatal error 100090");
  EXPECT_EQ(d.Error().Hint, u"no value for x");
  EXPECT_EQ(d.parser->yyvs, nullptr);
  fail = false;
  EXPECT_EQ(d.Parse(), 0);
  EXPECT_EQ(d.statement.GetErrorCount(), 0);
}

// At the end of the input a retry has nothing after the error to read, but
// it may step back over the end and the tokens before it: here the comma
// the hook deletes, undoing its shift.
TEST_F(OracleDriverTest, ARetryAtTheEndStepsBack) {
  for (const int step : {1, 2}) {
    SCOPED_TRACE(step);
    Driver d(u"SELECT a FROM t,");
    d.statement.SetOnParserTokenError([&](TLzComponent*, TSourceToken*& token, TDbVendor,
                                          WideStringView, uint8_t& retry, int32_t& stepBack,
                                          uint8_t& back) {
      ASSERT_EQ(token->TokenCode, 0);
      if (TSourceToken* comma = token->GetSolidNeighbour(-1, false)) comma->TokenStatus = kTokenDeleted;
      retry = 1;
      stepBack = step;
      back = 1;
    });
    // A step back over the end alone reads nothing again: the error stands.
    EXPECT_EQ(d.Parse(), step == 1 ? 1 : 0);
  }
}

TEST_F(OracleDriverTest, AFailingHookCountsAsDeclined) {
  Driver d(u"SELECT from FROM t");
  d.statement.SetOnParserTokenError([](TLzComponent*, TSourceToken*&, TDbVendor, WideStringView,
                                       uint8_t& retry, int32_t&, uint8_t&) {
    retry = 1;
    throw std::runtime_error("hook failed");
  });
  EXPECT_EQ(d.Parse(), 1);
  EXPECT_EQ(d.Error().TokenText, u"from");
}

TEST_F(OracleDriverTest, RawTokensUpToTheClosingParenthesis) {
  const struct {
    const char16_t* text;
    const char16_t* taken;  // the texts of the tokens taken, joined by "|"
    const char16_t* next;   // the token the grammar reads next
  } cases[] = {
      {u"a (b, c) d) e", u"a|(|b|,|c|)|d", u")"},
      {u"a -- note\r\nb; c", u"a|b|;", u"c"},
      {u"a (b", u"a|(|b", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Driver d(c.text);
    d.parser->SourceTokenList = d.Tokens();
    d.parser->TokenIndex = 0;
    TSourceTokenList raw(false);
    d.parser->CollectRawTokens(&raw);
    WideString taken;
    for (int32_t i = 0; i < raw.Count(); ++i) {
      if (i > 0) taken += u"|";
      taken += raw[i]->GetTokenText();
    }
    EXPECT_EQ(taken, c.taken);
    TSourceToken* next = d.parser->FetchNextToken(true);
    if (c.next == nullptr) {
      EXPECT_EQ(next, nullptr);
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->GetTokenText(), c.next);
    }
  }
}

TEST_F(OracleDriverTest, TokenNames) {
  WideString name;
  EXPECT_TRUE(TLzParserOracleSql::GetTokenName(264, name));
  EXPECT_EQ(name, u"Identifier");
  EXPECT_TRUE(TLzParserOracleSql::GetTokenName(354, name));
  EXPECT_EQ(name, u"intersect");
  EXPECT_TRUE(TLzParserOracleSql::GetTokenName(64, name));
  EXPECT_EQ(name, u"@");
  EXPECT_FALSE(TLzParserOracleSql::GetTokenName(';', name));
  EXPECT_FALSE(TLzParserOracleSql::GetTokenName(0, name));
  TLzParserOracleSql parser;
  EXPECT_EQ(parser.GrammarCode, 1);
  EXPECT_FALSE(parser.GetSecondaryTokenName(264, name));
}

// The parse loop reads actions and gotos from an index made from the tables'
// records, in which the rows of all states share one array: in every state a
// symbol answers the first record that names it, and any other symbol (one a
// neighbouring row holds, a code no action takes, a code out of range)
// answers nothing. Every grammar the library runs is checked.
class TTablesParser : public TLzParserOracleSql {
 public:
  explicit TTablesParser(const TParseTables& Tables) : TLzParserOracleSql(Tables, nullptr) {}
};

// Tables whose action index runs past 2^16 slots, where an entry's check
// (the low 16 bits of its row's offset) repeats and a row at an offset of
// low bits 0xffff would read the free slots after it as its own: every state
// shifts on codes 1 to 3, each row of three packing right after the one
// before, so that the last row would lie at 65535 unless the packing steps
// past it. Kept for the process: the index is kept by the tables' address.
const TParseTables& WideParseTables() {
  constexpr int32_t kStates = 65536 / 3 + 1;
  static const std::vector<TParseAction> actions = [] {
    std::vector<TParseAction> a;
    for (int32_t s = 0; s < kStates; ++s) {
      // Rows no two states share.
      a.push_back({1, static_cast<int16_t>(1 + s % (kStates - 1))});
      a.push_back({2, static_cast<int16_t>(1 + s / (kStates - 1))});
      a.push_back({3, 1});
    }
    return a;
  }();
  const auto byState = [](int32_t First) {
    std::vector<int32_t> v(kStates);
    for (int32_t s = 0; s < kStates; ++s) v[static_cast<size_t>(s)] = 3 * s + First;
    return v;
  };
  static const std::vector<int32_t> low = byState(0), high = byState(2);
  static const std::vector<int32_t> noGotosLow(kStates, 0), noGotosHigh(kStates, -1),
      defaults(kStates, 0);
  static const TParseTables tables{.StateCount = kStates,
                                   .RuleCount = 0,
                                   .Actions = actions,
                                   .ActionLow = low,
                                   .ActionHigh = high,
                                   .Gotos = {},
                                   .GotoLow = noGotosLow,
                                   .GotoHigh = noGotosHigh,
                                   .DefaultAction = defaults,
                                   .Rules = {}};
  return tables;
}

TEST(ParseTableLookup, AnswersWhatTheRecordsSay) {
  for (const TParseTables* t : {&OracleSqlParseTables(), &OraclePlsqlParseTables(),
                                &DriverTestParseTables(), &WideParseTables()}) {
    const TTablesParser parser(*t);
    std::set<int32_t> terminals = {-1, 99999}, nonterminals = {0, 1, -99999};
    int32_t highestCode = 0, deepest = 0;
    for (const TParseAction& a : t->Actions) highestCode = std::max(highestCode, a.Symbol);
    for (const TParseGoto& g : t->Gotos) deepest = std::max(deepest, -g.Nonterminal);
    for (const TParseRule& r : t->Rules) deepest = std::max(deepest, -r.LhsSymbol);
    for (int32_t code = 0; code <= highestCode + 1; ++code) terminals.insert(code);
    for (int32_t n = 1; n <= deepest + 1; ++n) nonterminals.insert(-n);
    for (int32_t s = 0; s < t->StateCount; ++s) {
      std::map<int32_t, int32_t> actions, gotos;
      for (int32_t i = t->ActionLow[s]; i <= t->ActionHigh[s]; ++i) {
        actions.emplace(t->Actions[static_cast<size_t>(i)].Symbol,
                        t->Actions[static_cast<size_t>(i)].Action);
      }
      for (int32_t i = t->GotoLow[s]; i <= t->GotoHigh[s]; ++i) {
        gotos.emplace(t->Gotos[static_cast<size_t>(i)].Nonterminal,
                      t->Gotos[static_cast<size_t>(i)].NextState);
      }
      for (int32_t symbol : terminals) {
        int32_t action = 12345;
        const auto record = actions.find(symbol);
        ASSERT_EQ(parser.FindAction(s, symbol, action), record != actions.end())
            << "state " << s << ", symbol " << symbol;
        if (record != actions.end()) {
          ASSERT_EQ(action, record->second);
        }
      }
      for (int32_t symbol : nonterminals) {
        int32_t next = 12345;
        const auto record = gotos.find(symbol);
        ASSERT_EQ(parser.FindGoto(s, symbol, next), record != gotos.end())
            << "state " << s << ", nonterminal " << symbol;
        if (record != gotos.end()) {
          ASSERT_EQ(next, record->second);
        }
      }
    }
    int32_t out = 0;
    EXPECT_FALSE(parser.FindAction(-1, 0, out));
    EXPECT_FALSE(parser.FindAction(t->StateCount, 0, out));
    EXPECT_FALSE(parser.FindGoto(t->StateCount, -1, out));
  }
}

}  // namespace lzparseroraclesql_test
}  // namespace lz
