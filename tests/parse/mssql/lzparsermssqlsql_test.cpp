// The SQL Server parse loop over the small SQL Server grammar of
// support/mssqldrivertest.y: the keyword retry, the forced statement end,
// yacc's error recovery, the error texts, the stack limit, the value $$
// starts with and the raw-token collector.
#include "parse/mssql/lzparsermssqlsql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "mssqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlelement.h"
#include "support/mssqldrivertestparser.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace lzparsermssqlsql_test {

using test::TMssqlDriverTestParser;

struct TReport {
  uint8_t kind;
  std::string hint, token;
};

using test::Utf8;

// A node's keyword tokens' texts, joined.
std::string KeywordText(TLz_Node* node) { return test::KeywordText(node, ""); }

// The test parser over the SQL Server tokens of a text, with the
// component's keyword retry.
class TParse : public test::TParseFixture<TMssqlDriverTestParser> {
 public:
  explicit TParse(std::u16string_view text) : TParseFixture(text, DbVMssql) { UseDefaultHook(); }
  // The statements of the root: each one's first token, "error:" and the
  // first token passed over for the error production's.
  std::vector<std::string> Statements() const {
    std::vector<std::string> out;
    auto* root = NodeCast<TLz_List>(parser.RootNode);
    if (root == nullptr) return out;
    for (int32_t i = 0; i < root->Count(); ++i) {
      if (auto* wrapper = dynamic_cast<_TMssqlStmt*>(root->GetItem(i))) {
        auto* error = dynamic_cast<_TMssqlErrorStmt*>(wrapper->StmtNode);
        out.push_back(error == nullptr ? "?"
                      : error->ErrorToken == nullptr
                          ? "error:"
                          : "error:" + Utf8(error->ErrorToken->GetTokenText()));
        continue;
      }
      auto* node = dynamic_cast<TLz_DummyNode*>(root->GetItem(i));
      if (node == nullptr) {
        out.emplace_back("?");
        continue;
      }
      auto* first = static_cast<TSourceToken*>(node->Slot(1));
      std::string text = first != nullptr ? Utf8(first->GetTokenText()) : "";
      if (node->NodeKind == nkMssqlDbcc) text = "raw:" + KeywordText(node);
      out.push_back(text);
    }
    return out;
  }
  // The reports, in UTF-8.
  std::vector<TReport> Reports() const {
    std::vector<TReport> out;
    for (const test::TParseReport& r : reports)
      out.push_back({r.type, Utf8(r.hint), Utf8(r.token)});
    return out;
  }
  const TSourceToken* Token(std::u16string_view text) const {
    for (int32_t i = 0; i < tokens.Count(); ++i) {
      if (tokens.GetToken(i)->GetTokenText() == text) return tokens.GetToken(i);
    }
    return nullptr;
  }
};

class MssqlParserTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// What a parse gives: its result, its statements and its reports (kind,
// then the start of the hint, then the token text).
TEST_F(MssqlParserTest, ParsesRecoversAndReports) {
  struct TCase {
    const char16_t* text;
    int32_t result;
    std::vector<std::string> statements;
    std::vector<TReport> reports;  // hint: the start of it
  };
  const TCase cases[] = {
      // Nothing but comments: nothing to parse, no root.
      {u"-- a comment\n/* another */  ", 0, {}, {}},
      {u"SELECT a FROM t; SELECT b", 0, {"SELECT", "SELECT"}, {}},
      // A keyword the grammar cannot take is read again as a name.
      {u"SELECT table FROM t", 0, {"SELECT"}, {}},
      // ... but not IDENTITY, which the retry leaves a keyword. The
      // statement's tokens up to the error go to the error production.
      {u"DECLARE @x identity", 0, {"error:DECLARE"}, {{3, "IDENTIFIER ", "identity"}}},
      {u"DECLARE @x int", 0, {"DECLARE"}, {}},
      // A state that expects no named token.
      {u"DECLARE 1", 0, {"error:DECLARE"}, {{3, "Unknown", "1"}}},
      // A state that reduces on ";" names it first. The states popped hold
      // the first token passed over; the tokens up to the next three
      // shifted are dropped without a report.
      {u"SELECT a ) SELECT b", 0, {"error:SELECT", "SELECT"}, {{3, "; ", ")"}}},
      {u"SELECT ) ; SELECT b", 0, {"error:SELECT", "SELECT"}, {{3, "", ")"}}},
      // A statement that is complete before the error stands: the error
      // token is reduced on, and the token in error read again after it.
      {u"SELECT a FROM t ) SELECT b", 0, {"SELECT", "error:)", "SELECT"}, {{3, "", ")"}}},
      // A statement followed by CREATE or ALTER PROCEDURE, PROC or FUNCTION
      // ends there: the second routine is no statement of the first's body.
      {u"CREATE PROCEDURE p AS SELECT a CREATE PROCEDURE q AS SELECT b",
       0,
       {"CREATE", "CREATE"},
       {}},
      {u"CREATE PROC p AS SELECT a ALTER FUNCTION f AS SELECT b", 0, {"CREATE", "ALTER"}, {}},
      {u"BEGIN SELECT a; SELECT b END", 0, {"BEGIN"}, {}},
      // The end of the input in an open block: the report names the blocks
      // left open; dropping tokens then reaches the end, and the parse ends.
      {u"BEGIN SELECT CASE WHEN a THEN b",
       -1,
       {},
       {{3, "+ - ",
         "end of input\r\nCorresponding end keyword not found of: BEGIN(1,1)\r\n"
         "\r\nCorresponding end keyword not found of: CASE(1,14)\r\n"},
        {1, "abort !!! ", "error 1001"}}},
      // Statements kept as raw tokens, up to the ";" or the next statement.
      {u"DBCC CHECKDB (x) WITH y; SELECT a", 0, {"raw:DBCCCHECKDB (x) WITH y", "SELECT"}, {}},
      {u"BEGIN DBCC CHECKDB END", 0, {"BEGIN"}, {}},
      // The token after the keyword is left out only when it is a blank.
      {u"DBCC(x);", 0, {"raw:DBCC(x)"}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TParse p(c.text);
    EXPECT_EQ(p.Run(), c.result);
    const std::vector<TReport> reports = p.Reports();
    EXPECT_EQ(p.Statements(), c.statements);
    ASSERT_EQ(reports.size(), c.reports.size());
    for (size_t i = 0; i < c.reports.size(); ++i) {
      EXPECT_EQ(reports[i].kind, c.reports[i].kind);
      EXPECT_EQ(reports[i].hint.substr(0, c.reports[i].hint.size()), c.reports[i].hint)
          << reports[i].hint;
      EXPECT_EQ(reports[i].token, c.reports[i].token);
    }
  }
}

// The tokens a recovery passes over, and those dropped after it, are
// marked; the next statement's are not.
TEST_F(MssqlParserTest, TokensOfARecoveryAreMarked) {
  struct TCase {
    const char16_t* text;
    const char* marked;  // by token: 'x' marked, '.' not
  };
  const TCase cases[] = {
      // Popped: from the statement's first token up to the token in error.
      {u"SELECT a ) ) SELECT b", "xxxxx.x....."},
      // Reduced on the error token: the token in error alone.
      {u"SELECT a FROM t ) ) SELECT b", "........x.x....."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TParse p(c.text);
    EXPECT_EQ(p.Run(), 0);
    std::string marked;
    for (int32_t i = 0; i < p.tokens.Count(); ++i) {
      marked += p.tokens.GetToken(i)->TokenStatus == kTokenDroppedByRecovery ? 'x' : '.';
    }
    EXPECT_EQ(marked, c.marked);
  }
}

// The end of the input while tokens in error are dropped: every token is
// marked, and an error statement $$ holds is offered to the hook with the
// first token as its error token.
TEST_F(MssqlParserTest, TheEndOfTheInputInARecovery) {
  TParse p(u"GO )");
  std::vector<TLz_Node*> offered;
  p.parser.ErrorStatementHook = [&](TLzParserMssqlSql* parser, TLz_Node* wrapper) {
    EXPECT_EQ(parser, &p.parser);
    offered.push_back(wrapper);
  };
  EXPECT_EQ(p.Run(), -1);
  const std::vector<TReport> reports = p.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, kSyntaxErrorAbort);
  EXPECT_EQ(reports[0].hint, "abort !!! ");
  ASSERT_EQ(offered.size(), 1u);
  auto* wrapper = dynamic_cast<_TMssqlStmt*>(offered[0]);
  ASSERT_NE(wrapper, nullptr);
  auto* error = dynamic_cast<_TMssqlErrorStmt*>(wrapper->StmtNode);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->ErrorToken, p.tokens.GetToken(0));
  for (int32_t i = 0; i < p.tokens.Count(); ++i) {
    EXPECT_EQ(p.tokens.GetToken(i)->TokenStatus, kTokenDroppedByRecovery) << i;
  }
}

// A bind variable and a name the token handler gives the abort code.
TEST_F(MssqlParserTest, RecodedTokens) {
  {
    TParse p(u"SELECT x");
    p.Recode(u"x", kTcBindVar);
    EXPECT_EQ(p.Run(), 0);
    const std::vector<TReport> reports = p.Reports();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(p.Token(u"x")->TokenCode, kTcIdentifier);
  }
  {
    TParse p(u"SELECT x");
    p.Recode(u"x", TLzParserMssqlSql::kAbortTokenCode);
    p.Run();
    const std::vector<TReport> reports = p.Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].kind, kSyntaxErrorExpected);
    EXPECT_EQ(reports[0].token, "x");
  }
}

// The stacks hold 1,048 entries: state 0 and SELECT take two, each "(" one,
// and the innermost expression and its ")" two more.
TEST_F(MssqlParserTest, NestingBeyondTheStacksEndsTheParse) {
  for (const int depth : {1044, 1045}) {
    SCOPED_TRACE(depth);
    std::u16string text = u"SELECT " + std::u16string(static_cast<size_t>(depth), u'(') + u"a" +
                          std::u16string(static_cast<size_t>(depth), u')');
    TParse p(text);
    const bool fits = depth == 1044;
    EXPECT_EQ(p.Run(), fits ? 0 : 1);
    const std::vector<TReport> reports = p.Reports();
    if (fits) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, kSyntaxErrorFatal);
    EXPECT_EQ(reports[0].hint, "yyparse stack overflow");
    EXPECT_EQ(reports[0].token, "error 1010");
    EXPECT_EQ(reports[1].kind, kSyntaxErrorAbort);
    EXPECT_EQ(reports[1].hint, "abort !!! ");
    EXPECT_EQ(reports[1].token, "error 1001");
  }
}

// Before a rule's action runs, $$ has nil node and token slots and the
// rest of the value on top; a rule without an action passes that value up
// whole; an empty rule without one gives nil.
TEST_F(MssqlParserTest, TheValueARuleStartsWith) {
  TParse p(u"PRINT 1; EXEC 1 2; RETURN 3");
  ASSERT_EQ(p.Run(), 0);
  ASSERT_EQ(p.parser.Probed.size(), 3u);
  const TLzYYSType& listOnly = p.parser.Probed[0];
  EXPECT_EQ(listOnly.node, nullptr);
  EXPECT_EQ(listOnly.token, nullptr);
  ASSERT_NE(listOnly.type, nullptr);
  EXPECT_EQ(listOnly.option, listOnly.type);
  EXPECT_EQ(listOnly.type->StartToken(), p.Token(u"1"));

  const TLzYYSType& passed = p.parser.Probed[1];
  ASSERT_NE(passed.node, nullptr);
  EXPECT_EQ(passed.token, p.Token(u"2"));
  EXPECT_EQ(passed.type, passed.node);
  EXPECT_EQ(passed.option, passed.node);

  const TLzYYSType& empty = p.parser.Probed[2];
  EXPECT_EQ(empty.node, nullptr);
  EXPECT_EQ(empty.token, nullptr);
  EXPECT_EQ(empty.type, nullptr);
  EXPECT_EQ(empty.option, nullptr);
  EXPECT_EQ(empty.list, nullptr);
}

// The collector ends a statement before a token the command tables say
// starts one, or before BEGIN, END or ELSE.
TEST_F(MssqlParserTest, RawTokensEndBeforeTheNextStatement) {
  TParse p(u"DBCC CHECKDB x\nSELECT a");
  p.parser.StatementTypeOf = [](TSourceToken* t) {
    return t->TokenCode == mssql::TK_SELECT ? sstSelect : sstInvalid;
  };
  EXPECT_EQ(p.Run(), 0);
  const std::vector<TReport> reports = p.Reports();
  EXPECT_EQ(p.Statements(), (std::vector<std::string>{"raw:DBCCCHECKDB x\n", "SELECT"}));
  EXPECT_TRUE(reports.empty());
}

// A rule that collects raw tokens reads them itself: its state must reduce
// without reading a lookahead first.
TEST_F(MssqlParserTest, TheRawTokenRuleReducesWithoutALookahead) {
  const TParseTables& t = MssqlDriverTestParseTables();
  int checked = 0;
  for (int32_t s = 0; s < t.StateCount; ++s) {
    for (int32_t i = t.ActionLow[s]; i <= t.ActionHigh[s]; ++i) {
      const TParseAction& a = t.Actions[static_cast<size_t>(i)];
      if (a.Symbol != mssql::TK_DBCC || a.Action <= 0) continue;
      EXPECT_NE(t.DefaultAction[static_cast<size_t>(a.Action)], 0) << "state " << a.Action;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// The lines the report adds at the end of the input.
TEST_F(MssqlParserTest, UnclosedBlocks) {
  struct TCase {
    const char16_t* text;
    const char* lines;
  };
  const TCase cases[] = {
      {u"BEGIN TRAN", ""},
      {u"BEGIN TRANSACTION x", ""},
      {u"BEGIN DISTRIBUTED TRAN", ""},
      {u"BEGIN x CASE y",
       "\r\nCorresponding end keyword not found of: BEGIN(1,1)\r\n"
       "\r\nCorresponding end keyword not found of: CASE(1,9)\r\n"},
      // An END too many ends the check.
      {u"BEGIN CASE x END END END\nCASE",
       "\r\nCorresponding begin keyword not found of: END(1,22)\r\n"},
      // A BEGIN among the last two tokens opens a block.
      {u"x BEGIN", "\r\nCorresponding end keyword not found of: BEGIN(1,3)\r\n"},
      {u"x BEGIN ", "\r\nCorresponding end keyword not found of: BEGIN(1,3)\r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TParse p(c.text);
    EXPECT_EQ(Utf8(p.parser.UnclosedBlocksText()), c.lines);
  }
}

}  // namespace lzparsermssqlsql_test
}  // namespace lz
