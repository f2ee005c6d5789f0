#include "parse/lzyacclib.h"
#include "statementstructure/sqlstatement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "platform/lzerrors.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"
#include "support/minitokenizer.h"

namespace lz {
namespace sqlstatement_test {

using test::MiniScript;

// Gives a statement the tokens from..to of a script, as the splitter does.
template <class S = TCustomSqlStatement>
S* Over(const MiniScript& s, int32_t from, int32_t to, S* statement) {
  for (int32_t i = from; i <= to; ++i) statement->AddToken(s[i]);
  return statement;
}

class StatementTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(StatementTest, ErrorTextAndTheHundredthSlot) {
  TCustomSqlStatement s(DbVOracle);
  s.AddSyntaxError(kSyntaxErrorExpected, u"FROM ", u"x", 1, 8);
  s.AddSyntaxError(kSyntaxErrorPrettyPrint, u"lost", u"y", 2, 1);
  s.AddSyntaxError(kSyntaxErrorAnalysis, u"bad", u"z", 3, -1);
  EXPECT_EQ(s.GetErrorMessages(),
            u"x(1,8) expected token:FROM \r\ny(2,1) pretty print error(lost)\r\n"
            u"z(3,-1) expected token:bad");
  for (int i = 4; i <= 101; ++i) s.AddSyntaxError(kSyntaxErrorExpected, u"h", u"t", i, 0);
  EXPECT_EQ(s.GetErrorCount(), 100);
  EXPECT_EQ(s.SyntaxError(100).Line, 101);
  EXPECT_EQ(s.SyntaxError(99).Line, 99);
  for (const int32_t k : {0, -1, 101}) EXPECT_THROW(s.SyntaxError(k), EListError) << k;
  // A statement without errors has no record to give.
  const TCustomSqlStatement clean(DbVOracle);
  EXPECT_THROW(clean.SyntaxError(1), EListError);
}

TEST_F(StatementTest, ErrorsLiveOnTheTopLevelStatement) {
  TCustomSqlStatement top(DbVOracle), nested(DbVOracle);
  nested.SetOwnstmt(&top);
  nested.AddSyntaxError(kSyntaxErrorAnalysis, u"inner", u"t", 1, 1);
  EXPECT_EQ(nested.GetErrorCount(), 0);
  ASSERT_EQ(top.GetErrorCount(), 1);
  EXPECT_EQ(top.SyntaxError(1).Hint, u"inner");
}

TEST_F(StatementTest, RawTextEndsBeforeTheFinalTerminator) {
  const struct {
    const char16_t* script;
    const char16_t* expected;
  } cases[] = {
      {u"SELECT 1\r\n-- c\r\n;", u"SELECT 1\r\n-- c\r\n"},
      {u"BEGIN a; b; END;", u"BEGIN a; b; END"},
      {u"select 1 -- tail", u"select 1 "},
  };
  for (const auto& c : cases) {
    MiniScript script(c.script);
    TCustomSqlStatement s(DbVOracle);
    Over(script, 0, script.Count() - 1, &s);
    EXPECT_EQ(s.GetRawText(), c.expected) << WideToUtf8(c.script);
  }
}

TEST_F(StatementTest, RawTextWithCommentsKeepsThoseAboveTheFirstStatement) {
  MiniScript script(u"-- head\r\nselect 1;\r\n-- between\r\nselect 2;");
  TCustomSqlStatement first(DbVOracle), second(DbVOracle);
  Over(script, script.Find(u"select"), script.Find(u";"), &first);
  Over(script, script.Find(u"select", 1), script.Count() - 1, &second);
  EXPECT_EQ(first.GetRawTextWithComments(), u"-- head\r\nselect 1;");
  EXPECT_EQ(second.GetRawTextWithComments(), u"select 2;");
  // Its first token brings the comment lines above it.
  EXPECT_EQ(StatementTextWithoutComments(&second), u"-- between\r\nSELECT 2;");
}

TEST_F(StatementTest, TextOfAnUnparsedStatementIsItsSqlText) {
  TCustomSqlStatement s(DbVOracle);
  s.SetSqlText(u"select 1 from dual");
  EXPECT_EQ(s.GetText(), u"select 1 from dual");
  EXPECT_EQ(s.GetSqlText(), u"select 1 from dual");
}

TEST_F(StatementTest, ParsingWithoutAGrammarIsAFatalErrorNotASuccess) {
  MiniScript script(u"select 1 from dual");
  TCustomSqlStatement s(DbVPostgresql);
  Over(script, 0, script.Count() - 1, &s);
  EXPECT_EQ(s.Parse(), -1);
  EXPECT_FALSE(s.Parsed);
  ASSERT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.SyntaxError(1).TokenText, u"fatal error 100090");
  EXPECT_EQ(s.SyntaxError(1).Line, -1);
  EXPECT_EQ(s.SyntaxError(1).Hint, u"no SQL grammar for Postgres yet");

  TCustomSqlStatement empty(DbVOracle);
  EXPECT_EQ(empty.Parse(), -1);
  EXPECT_EQ(empty.GetErrorCount(), 0);
}

// An Oracle statement runs the Oracle parse loop: what its grammar cannot
// take is a syntax error, counted, with the tokens of its own text there.
TEST_F(StatementTest, AnOracleStatementRunsTheOracleParseLoop) {
  TCustomSqlStatement s(DbVOracle);
  s.SetSqlText(u"from dual");
  EXPECT_EQ(s.Parse(), 1);
  EXPECT_FALSE(s.Parsed);
  ASSERT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.SyntaxError(1).ErrorType, kSyntaxErrorExpected);
  EXPECT_EQ(s.SyntaxError(1).TokenText, u"from");
  EXPECT_EQ(s.SyntaxError(1).Line, 1);
  EXPECT_EQ(s.SyntaxError(1).Column, 1);
  EXPECT_GT(s.GetTextTokens()->Count(), 0);
  EXPECT_EQ(s.Parser->ClassName(), "TLzParserOracleSql");
  // A lone ";" is an empty statement: accepted, with no tree.
  TCustomSqlStatement empty(DbVOracle);
  empty.SetSqlText(u";");
  EXPECT_EQ(empty.Parse(), 0);
  EXPECT_EQ(empty.GetErrorCount(), 0);
  EXPECT_EQ(empty.GetParseTreeRoot(), nullptr);
}

// A parser that accepts anything and builds one node, as a grammar's
// node factory would: registered with the statement being parsed.
class OneNodeParser : public TLzCustomParser {
 public:
  int32_t yyparse() override {
    if (TLzCustomParser::yyparse() < 0) return 1;
    seen.clear();
    for (int32_t i = 0; i < SourceTokenList->Count(); ++i) {
      seen += SourceTokenList->GetToken(i)->TokenText;
    }
    auto* node = new TLz_List(nullptr);
    node->SetOwnstmt(Statement);
    Statement->AddChildStatement(node);
    RootNode = node;
    return 0;
  }
  // The text of the tokens the last parse was given.
  WideString seen;
};

// A statement makes its parser at its first parse: the handlers it was given
// before that are the ones the parse fires.
TEST_F(StatementTest, HandlersGivenBeforeTheFirstParseReachTheParser) {
  TCustomSqlStatement s(DbVOracle);
  std::vector<WideString> tokens;
  WideString bound;
  int hookCalls = 0;
  s.SetOnParserToken([&](TLzComponent*, TSourceToken*& t, TDbVendor) {
    tokens.emplace_back(t->GetTokenText());
  });
  s.SetOnBindVariable([&](TLzComponent*, WideStringView name, WideString&) { bound = name; });
  s.SetOnParserTokenError([&](TLzComponent*, TSourceToken*&, TDbVendor, WideStringView,
                              uint8_t&, int32_t&, uint8_t&) { ++hookCalls; });
  s.SetSqlText(u"select :b from dual");
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_EQ(bound, u"b");
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.front(), u"select");
  EXPECT_EQ(hookCalls, 0);
  s.SetSqlText(u"select , from dual");
  EXPECT_NE(s.Parse(), 0);
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(StatementTest, ReparsingFreesTheNodesOfTheEarlierParse) {
  MiniScript script(u"select 1");
  TCustomSqlStatement s(DbVOracle);
  Over(script, 0, script.Count() - 1, &s);
  delete s.Parser;
  s.Parser = new OneNodeParser;
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_TRUE(s.Parsed);
  TLz_Node* firstRoot = s.ParseTreeRoot;
  EXPECT_EQ(s.GetChildNodes()->Count(), 1);
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_NE(s.ParseTreeRoot, nullptr);
  (void)firstRoot;  // freed: only the new node is listed
  ASSERT_EQ(s.GetChildNodes()->Count(), 1);
  EXPECT_EQ(s.GetChildNodes()->GetItem(0), s.ParseTreeRoot);
  EXPECT_EQ(s.ChildStatementCount(), 1);
}

// A statement whose tree its model cannot read is told so, not passed over
// as parsed; a nested one leaves that to the statement it is part of.
class UnreadableStatement : public TCustomSqlStatement {
 public:
  using TCustomSqlStatement::TCustomSqlStatement;
  int32_t Analyze(TCustomSqlStatement*) override { return -1; }
};

TEST_F(StatementTest, ATreeTheModelCannotReadIsAnAnalysisError) {
  MiniScript script(u"  select 1");
  UnreadableStatement s(DbVOracle);
  Over(script, 0, script.Count() - 1, &s);
  delete s.Parser;
  s.Parser = new OneNodeParser;
  EXPECT_NE(s.Parse(), 0);
  EXPECT_FALSE(s.Parsed);
  ASSERT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
  EXPECT_EQ(s.SyntaxError(1).TokenText, u"select");
  EXPECT_EQ(s.SyntaxError(1).Hint, u"the statement could not be analysed");

  TCustomSqlStatement top(DbVOracle);
  UnreadableStatement nested(DbVOracle);
  EXPECT_NE(ParseStatement(&nested, &top, true), 0);
  EXPECT_EQ(top.GetErrorCount(), 0);
  EXPECT_EQ(nested.GetErrorCount(), 0);
}

// Nodes given a statement from outside its arena are listed in the order
// given, whether the statement's rare parts are made before, between or
// after them, and a node forgotten leaves the others in order; so too when
// the statement has an arena, which holds them until its rare parts are
// made.
TEST(StatementChildNodesTest, NodesGivenFromOutsideKeepTheirOrder) {
  struct TCase {
    const char* Name;
    // a-c: give that node; -a to -c: forget it; *ac.: forget those at once;
    // r: make the rare parts.
    const char* Steps;
    const char* Listed;
  };
  const TCase cases[] = {
      {"three given", "abc", "abc"},
      {"first forgotten", "ab-a", "b"},
      {"middle forgotten", "abc-b", "ac"},
      {"last forgotten", "abc-c", "ab"},
      {"only one forgotten, another given", "a-ab", "b"},
      {"rare parts made after the first", "arb", "ab"},
      {"rare parts made first", "rab", "ab"},
      {"first forgotten after the rare parts", "ar-ab", "b"},
      {"one not given forgotten", "a-b", "a"},
      {"two forgotten at once", "abc*ac.", "b"},
      {"all forgotten at once, another given", "ab*ab.c", "c"},
      {"the only one forgotten at once", "a*a.b", "b"},
      {"at once after the rare parts, one not given", "rab*bc.", "a"},
  };
  for (const bool withArena : {false, true}) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + (withArena ? ", with an arena" : ""));
    TCustomSqlStatement s(DbVOracle);
    if (withArena) s.GetNodeArena();
    std::vector<std::unique_ptr<TLz_List>> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(std::make_unique<TLz_List>(nullptr));
    auto node = [&](char Letter) { return nodes[static_cast<size_t>(Letter - 'a')].get(); };
    for (const char* step = c.Steps; *step != 0; ++step) {
      if (*step == 'r') {
        s.GetBindVariables();
      } else if (*step == '-') {
        s.ForgetChildNode(node(*++step));
      } else if (*step == '*') {
        std::vector<TLz_Node*> some;
        while (*++step != '.') some.push_back(node(*step));
        s.ForgetChildNodes(std::move(some));
      } else {
        node(*step)->SetOwnstmt(&s);
      }
    }
    std::string listed;
    TLz_List* children = s.GetChildNodes();
    for (int32_t i = 0; i < children->Count(); ++i) {
      for (char letter = 'a'; letter <= 'c'; ++letter) {
        if (children->GetItem(i) == node(letter)) listed += letter;
      }
    }
    EXPECT_EQ(listed, c.Listed);
    // Freed before the statement, as their owner would: nothing reads them.
    for (auto& n : nodes) n->SetOwnstmt(nullptr);
  }
  }
}

// The nodes of one arena given to other statements than the arena's (the
// clause nodes of PL/SQL statement objects): each answers its own statement
// however many there are, and the statements list theirs in the order
// given; a node given again answers the last one.
TEST(StatementChildNodesTest, ArenaNodesGivenToOtherStatementsAnswerThem) {
  TCustomSqlStatement unit(DbVOracle);
  TLzNodeArena& arena = unit.GetNodeArena();
  // Owned by the unit, whose arena they are lent.
  auto* a = new TCustomSqlStatement(DbVOracle);
  auto* b = new TCustomSqlStatement(DbVOracle);
  unit.AddChildStatement(a);
  unit.AddChildStatement(b);
  std::vector<TLz_Node*> made;
  for (int i = 0; i < 500; ++i) made.push_back(arena.Make<TLz_List>(nullptr));
  for (size_t i = 0; i < made.size(); ++i) made[i]->SetOwnstmt(i % 3 == 0 ? b : a);
  made[3]->SetOwnstmt(a);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i]->Ownstmt(), i % 3 == 0 && i != 3 ? b : a);
  }
  TLz_List* ofB = b->GetChildNodes();
  ASSERT_EQ(ofB->Count(), 167);
  EXPECT_EQ(ofB->GetItem(0), made[0]);
  EXPECT_EQ(ofB->GetItem(1), made[3]);  // listed by b still: given again, not taken off
  EXPECT_EQ(ofB->GetItem(166), made[498]);
  EXPECT_EQ(a->GetChildNodes()->Count(), 334);
  // Nodes the arena made for the unit itself are not listed.
  TLz_Node* own = arena.Make<TLz_List>(nullptr);
  own->AssignArenaOwnstmt();
  EXPECT_EQ(own->Ownstmt(), &unit);
}

// A statement of a script is made with room for its arena after itself, on
// the heap or in a run's statement blocks; it is freed whole in every
// order: unparsed, parsed once or again, lent its owner's arena before or
// after it made its own.
TEST_F(StatementTest, AStatementMadeWithRoomForItsArenaIsFreedInEveryOrder) {
  using Step = void (*)(TCustomSqlStatement* Owner, TCustomSqlStatement* S);
  const Step parse = [](TCustomSqlStatement*, TCustomSqlStatement* S) {
    S->SetSqlText(u"select a, b + 1 from t where b in (select c from u)");
    ASSERT_EQ(S->Parse(), 0);
    ASSERT_NE(S->NodeArenaIfMade(), nullptr);
    EXPECT_GT(S->NodeArenaIfMade()->Count(), 0);
    EXPECT_EQ(S->ModelArena(), S->NodeArenaIfMade());
  };
  const Step adopt = [](TCustomSqlStatement* Owner, TCustomSqlStatement* S) {
    Owner->AddChildStatement(S);
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case kCases[] = {
      {"unparsed", {}},
      {"parsed", {parse}},
      {"parsed again", {parse, parse}},
      {"adopted, then parsed", {adopt, parse}},
      {"parsed, adopted, parsed again", {parse, adopt, parse}},
  };
  for (const bool inRunBlocks : {false, true}) {
    for (const Case& test : kCases) {
      SCOPED_TRACE(std::string(test.name) +
                   (inRunBlocks ? ", in a run's blocks" : ", on the heap"));
      // Outlives every statement made in it, as a component's does.
      TLzStatementBlocks blocks;
      auto owner = std::make_unique<TCustomSqlStatement>(DbVOracle);
      owner->SetSqlText(u"select x from y");
      ASSERT_EQ(owner->Parse(), 0);
      TCustomSqlStatement* s = nullptr;
      if (inRunBlocks) {
        const TLzStatementBlocks::TScope scope(blocks);
        s = TCustomSqlStatement::NewScriptStatement<TCustomSqlStatement>(DbVOracle);
      } else {
        s = TCustomSqlStatement::NewScriptStatement<TCustomSqlStatement>(DbVOracle);
      }
      bool adopted = false;
      for (Step step : test.steps) {
        step(owner.get(), s);
        adopted = adopted || step == adopt;
      }
      if (adopted) {
        owner.reset();  // frees the statement first, then its own arena
      } else {
        delete s;
      }
    }
  }
}

// The table tokens after a statement's first go to a run in its arena, or
// on the heap for a statement made outside a script, which has none: the
// run grows, is emptied and filled again, and turns into a list when read
// (the sanitizers watch what it lets go of).
TEST_F(StatementTest, TableTokensOfAStatementWithAndWithoutAnArena) {
  const MiniScript script(u"a b c d e f g h i j k");
  std::vector<TSourceToken*> names;
  for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k"}) {
    names.push_back(script[script.Find(name)]);
    names.back()->DbObjType = dotTableTemp;
  }
  // A lone token, a first run, a run grown once and twice.
  for (const bool arena : {false, true}) {
    for (const int32_t n : {1, 2, 5, 11}) {
      SCOPED_TRACE(std::to_string(n) + (arena ? " in the arena" : " on the heap"));
      TCustomSqlStatement s(DbVOracle);
      if (arena) s.GetNodeArena();
      ASSERT_EQ(s.ModelArena() != nullptr, arena);
      const auto add = [&] {
        for (int32_t k = 0; k < n; ++k) {
          s.AddTableToken(nullptr, names[static_cast<size_t>(k)], false);
        }
      };
      add();
      EXPECT_EQ(s.TableTokenCount(), n);
      s.ResetAnalysis();
      EXPECT_EQ(s.TableTokenCount(), 0);
      add();
      EXPECT_EQ(s.TableTokenCount(), n);
      TSourceTokenList* tokens = s.GetTableTokens();
      ASSERT_EQ(tokens->Count(), n);
      for (int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(tokens->GetToken(k), names[static_cast<size_t>(k)]);
      }
    }
  }
}

// A run's statement blocks hand out aligned blocks in order, pass over a
// chunk too small for a block, and hand out the same memory again after a
// reset; a scope makes them the ones statements are made in on this thread
// until it closes, the outer ones then again.
TEST(StatementBlocks, HandOutAlignedBlocksAndReuseThemAfterAReset) {
  TLzStatementBlocks blocks;
  std::vector<void*> first;
  for (const size_t size : {1u, 100u, 600u, 10000u, 24u}) {
    void* block = blocks.Take(size);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
    first.push_back(block);
  }
  EXPECT_EQ(static_cast<char*>(first[1]) - static_cast<char*>(first[0]),
            static_cast<std::ptrdiff_t>(alignof(std::max_align_t)));
  const size_t capacity = blocks.Capacity();
  EXPECT_GE(capacity, 1u + 100u + 600u + 10000u + 24u);
  blocks.Reset();
  std::vector<void*> again;
  for (const size_t size : {1u, 100u, 600u, 10000u, 24u}) again.push_back(blocks.Take(size));
  EXPECT_EQ(again, first);
  EXPECT_EQ(blocks.Capacity(), capacity);

  EXPECT_EQ(TLzStatementBlocks::Current(), nullptr);
  TLzStatementBlocks inner;
  {
    const TLzStatementBlocks::TScope outerScope(blocks);
    {
      const TLzStatementBlocks::TScope innerScope(inner);
      EXPECT_EQ(TLzStatementBlocks::Current(), &inner);
    }
    EXPECT_EQ(TLzStatementBlocks::Current(), &blocks);
  }
  EXPECT_EQ(TLzStatementBlocks::Current(), nullptr);
}

// A statement given text tokenizes it at every parse; the parser must see the
// text once, not the tokens of every earlier parse before it.
TEST_F(StatementTest, ATextIsReadAfreshAtEveryParse) {
  TCustomSqlStatement s(DbVOracle);
  delete s.Parser;
  auto* parser = new OneNodeParser;
  s.Parser = parser;
  const struct {
    const char16_t* text;  // nil: parse the text of the step before again
    const char16_t* seen;
  } steps[] = {
      {u"select 1", u"select 1\r\n"},
      {nullptr, u"select 1\r\n"},
      {u"select 2 from t", u"select 2 from t\r\n"},
  };
  for (const auto& step : steps) {
    if (step.text != nullptr) s.SetSqlText(step.text);
    EXPECT_EQ(s.Parse(), 0);
    EXPECT_EQ(parser->seen, step.seen);
    EXPECT_EQ(s.GetTextTokens()->GetToken(0)->PosInList, 0);
  }
}

TEST_F(StatementTest, ParserVariablesAreRecordedOnTheStatement) {
  MiniScript script(u"x @v y");
  TCustomSqlStatement s(DbVOracle);
  Over(script, 0, script.Count() - 1, &s);
  TLzCustomParser parser;
  parser.SourceTokenList = s.SourceTokens;
  parser.Statement = &s;
  parser.Vendor = DbVOracle;
  parser.SetOnSqlVariable([](TLzComponent*, WideStringView name, WideString& text) {
    if (name == u"v") text = u"42";
  });
  EXPECT_EQ(parser.FetchNextToken(true)->TokenText, u"x");
  TSourceToken* v = parser.FetchNextToken(true);
  EXPECT_EQ(v->TokenText, u"42");
  EXPECT_EQ(v->TokenType, ttIdentifier);  // not SQL Server: a name
  ASSERT_EQ(s.GetSqlVariables()->Count(), 1);
  EXPECT_EQ(s.GetSqlVariables()->GetItem(0)->Name, u"v");
  EXPECT_EQ(s.GetSqlVariables()->GetItem(0)->Value, u"42");
  // A handler that deletes a token hands the grammar the next one.
  parser.SetOnParserToken([](TLzComponent*, TSourceToken*& t, TDbVendor) {
    if (t->TokenText == u"y") t->TokenStatus = kTokenDeleted;
  });
  EXPECT_EQ(parser.FetchNextToken(true), nullptr);
}

// However long the run of tokens a handler deletes, the grammar gets the
// next token that stays.
TEST_F(StatementTest, ALongRunOfDeletedTokensIsPassedOver) {
  TSourceTokenList list(true);
  for (int i = 0; i < 200000; ++i) {
    auto* t = new TSourceToken;
    t->TokenText = u"x";
    t->TokenType = ttIdentifier;
    t->TokenCode = kTcIdentifier;
    list.Add(t);
  }
  list.GetToken(list.Count() - 1)->TokenText = u"kept";
  TLzCustomParser parser;
  parser.SourceTokenList = &list;
  parser.SetOnParserToken([](TLzComponent*, TSourceToken*& t, TDbVendor) {
    if (t->TokenText == u"x") t->TokenStatus = kTokenDeleted;
  });
  TSourceToken* next = parser.FetchNextToken(true);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->TokenText, u"kept");
  EXPECT_EQ(parser.FetchNextToken(true), nullptr);
}

TEST_F(StatementTest, WhereClauseText) {
  TCustomSqlStatement s(DbVOracle);
  EXPECT_EQ(s.GetWhereClauseText(), u"");
  TLzValue condition(nullptr);
  condition.SetValue(u"c1");
  s.SetWhereCondition(&condition);
  EXPECT_TRUE(s.HasWhereCondition());
  EXPECT_EQ(s.GetWhereClauseText(), u"c1");
  MiniScript script(u"current of");
  s.SetCurrentKeywordToken(script[0]);
  s.SetOfKeywordToken(script[2]);
  EXPECT_EQ(s.GetWhereClauseText(), u"current of c1");
  EXPECT_EQ(s.GetWhereClausePrettyText(), u"current of c1");
  s.WhereClauseText() = u"x = 1";  // an override wins
  EXPECT_EQ(s.GetWhereClauseText(), u"x = 1");
}

TEST_F(StatementTest, CannotFormat) {
  TCustomSqlStatement s(DbVOracle);
  EXPECT_TRUE(s.CannotFormat());  // not parsed
  s.Parsed = true;
  EXPECT_FALSE(s.CannotFormat());
  s.AddSyntaxError(kSyntaxErrorOutputCheck, u"", u"", 0, 0);
  EXPECT_FALSE(s.CannotFormat());
  s.AddSyntaxError(kSyntaxErrorExpected, u"", u"", 0, 0);
  EXPECT_TRUE(s.CannotFormat());
}

// ---- token-text statements ---------------------------------------------------------------

TEST_F(StatementTest, SqlPlusCommands) {
  MiniScript slash(u"/");
  TSqlplusCmdStatement run(DbVOracle);
  Over(slash, 0, 0, &run);
  EXPECT_EQ(run.GetRawText(), u"/");
  EXPECT_EQ(run.Parse(), 0);  // nothing to parse: no tree, so no analysis
  EXPECT_EQ(run.Analyze(nullptr), 0);
  EXPECT_EQ(slash[0]->TokenType, ttSlashCommand);

  MiniScript prompt(u"prompt a ]]> b -- c");
  TSqlplusCmdStatement cmd(DbVOracle);
  Over(prompt, 0, prompt.Count() - 1, &cmd);
  EXPECT_EQ(cmd.SqlStatementType, sstSqlplusCmd);
  EXPECT_EQ(cmd.GetRawText(), u"prompt a ]]> b ");
  EXPECT_EQ(cmd.GetAsXml(),
            u"<TSqlplusCmdStatement><![CDATA[prompt a ]]]]><![CDATA[> b -- c]]>"
            u"</TSqlplusCmdStatement>");
}

TEST_F(StatementTest, UnknownStatementsPrettyText) {
  MiniScript script(u"foo  a /* c */\r\n\r\n\r\nb\r\nbar; x");
  TUnknownSqlStatement s(DbVOracle);
  Over(script, 0, script.Count() - 1, &s);
  EXPECT_EQ(s.Parse(), 0);
  // An empty line shrinks to one line break, a comment stays in its place,
  // and the text ends before the ";".
  EXPECT_EQ(s.GetPrettyText(), u"foo  a /* c */\r\nb\r\nbar");
}

// The statements an Oracle script keeps as tokens write each comment once,
// in its place, however a comment stands among their words.
TEST_F(StatementTest, UnknownStatementsOfAScriptWriteEachCommentOnce) {
  const struct {
    const char16_t* script;
    const char16_t* pretty;
  } cases[] = {
      {u"savepoint /* c1 */ sp1 -- c2\n;", u"savepoint /* c1 */ sp1 -- c2\r\n"},
      {u"rollback /* c */ to sp1;", u"rollback /* c */ to sp1"},
      {u"lock table t /* c */ in share mode;", u"lock table t /* c */ in share mode"},
      {u"grant /* a */ r /* b */ to u;", u"grant /* a */ r /* b */ to u"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    TZelkorSqlParser component(DbVOracle);
    component.SqlText.SetText(c.script);
    ASSERT_EQ(component.Parse(), 0);
    ASSERT_EQ(component.GetSqlStatements()->GetCount(), 1);
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    ASSERT_NE(dynamic_cast<TUnknownSqlStatement*>(s), nullptr);
    EXPECT_EQ(s->GetPrettyText(), c.pretty);
  }
}

// Their text is their tokens as written, comments in their places; the
// lines after the first keep their indentation from the first token's
// column on, so that a unit that indents the text again does not add to
// the input's.
TEST_F(StatementTest, TransactionStatements) {
  const struct {
    const char16_t* script;
    const char16_t* text;
    const char16_t* pretty;
  } cases[] = {
      {u"commit /* done */ work;", u"commit /* done */ work;", u"commit /* done */ work"},
      {u"rollback to s1;", u"rollback to s1;", u"rollback to s1"},
      {u"savepoint -- why\r\n  s1 /* c */ ;", u"savepoint -- why\r\n  s1 /* c */ ;",
       u"savepoint -- why\r\n  s1 /* c */ "},
      {u"  rollback -- why\r\n      to s1;", u"rollback -- why\r\n    to s1;",
       u"rollback -- why\r\n    to s1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    MiniScript script(c.script);
    int32_t first = 0;
    while (script[first]->TokenType == ttWhiteSpace) ++first;
    std::unique_ptr<TCustomSqlStatement> s;
    const WideStringView word = script[first]->TokenText.View();
    if (word == u"commit") s = std::make_unique<TCommitSqlStatement>(DbVOracle);
    if (word == u"rollback") s = std::make_unique<TRollbackSqlStatement>(DbVOracle);
    if (word == u"savepoint") s = std::make_unique<TSavepointSqlStatement>(DbVOracle);
    ASSERT_NE(s, nullptr);
    Over(script, first, script.Count() - 1, s.get());
    s->RebuildText();
    EXPECT_EQ(s->RebuiltText(), c.text);
    EXPECT_EQ(s->GetPrettyText(), c.pretty);
  }
  EXPECT_EQ(TCommitSqlStatement(DbVOracle).NodeKind, nkCommitStatement);
  EXPECT_EQ(TLockTableSqlStatement(DbVOracle).SqlStatementType, sstLockTable);
  EXPECT_EQ(TSetTranscationSqlStatement(DbVOracle).NodeKind, nkSetTransactionStatement);
  EXPECT_EQ(TOracleCallSqlStatement(DbVOracle).SqlStatementType, sstOracleCall);
}

TEST_F(StatementTest, StatementLists) {
  TLzStatementList empty(false);
  EXPECT_EQ(empty.GetCount(), 0);
  EXPECT_EQ(empty.StartToken(), nullptr);
  EXPECT_EQ(empty.EndToken(), nullptr);

  MiniScript script(u"a; b");
  TLzStatementList owning(true);
  auto* first = Over(script, 0, 1, new TUnknownSqlStatement(DbVOracle));
  first->TerminatorToken = script[1];
  owning.Add(first);
  owning.Add(Over(script, 3, 3, new TUnknownSqlStatement(DbVOracle)));
  EXPECT_EQ(owning.GetCount(), 2);
  EXPECT_EQ(owning.EndToken(), script[3]);
  EXPECT_EQ(owning.GetStatement(0)->EndToken(), script[1]);
  EXPECT_THROW(owning.GetStatement(2), EListError);
}

}  // namespace sqlstatement_test
}  // namespace lz
