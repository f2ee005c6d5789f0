// Telling tokens, nodes and statements apart, and a node's class by its kind,
// without asking the run-time type: each answer must agree with the class.
#include "nodes/nodeparts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlelement.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace nodecast_test {

TEST(NodeCastTest, TokensNodesAndStatementsAreToldApart) {
  TSourceToken token;
  TSourceTokenList tokens(false);
  TLz_DummyNode dummy;
  TLz_List list;
  TUnknownSqlStatement statement(DbVOracle);
  TSelectSqlStatement query(DbVOracle);
  struct Case {
    const char* Name;
    TLzVisitedAbs* Item;
    bool Token, Node, Statement;
  };
  const Case cases[] = {
      {"token", &token, true, false, false},        {"token list", &tokens, false, false, false},
      {"node", &dummy, false, true, false},         {"list", &list, false, true, false},
      {"statement", &statement, false, true, true}, {"query statement", &query, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(AsToken(c.Item) != nullptr, c.Token);
    EXPECT_EQ(AsNode(c.Item) != nullptr, c.Node);
    EXPECT_EQ(NodeCast<TCustomSqlStatement>(c.Item) != nullptr, c.Statement);
  }
  EXPECT_EQ(AsToken(nullptr), nullptr);
  EXPECT_EQ(AsNode(nullptr), nullptr);
  EXPECT_EQ(NodeCast<TLz_List>(static_cast<TLz_Node*>(nullptr)), nullptr);
}

// Kinds the grammar gives a node after it is made, and subclasses that keep
// their base's kind, still answer for the class they are.
TEST(NodeCastTest, KindsAnswerForTheirClassOnly) {
  TLz_DummyNode plain;
  TLz_DummyNode twoTokens;
  twoTokens.NodeKind = nkArgTwoTokens;
  TLz_DummyNode tokenNodeToken;
  tokenNodeToken.NodeKind = nkArgTokenNodeToken;
  TLzCustomExpression expression;
  TLzCaseExpression caseExpression;
  TLz_List list;
  TSelectSqlStatement query(DbVOracle);

  for (TLz_Node* dummy : {&plain, &twoTokens, &tokenNodeToken}) {
    EXPECT_EQ(NodeCast<TLz_DummyNode>(dummy), dummy);
    EXPECT_EQ(NodeCast<TLz_List>(dummy), nullptr);
  }
  EXPECT_EQ(NodeCast<TLzCustomExpression>(&expression), &expression);
  EXPECT_EQ(NodeCast<TLzCustomExpression>(&caseExpression), &caseExpression);
  EXPECT_EQ(NodeCast<TLzCustomExpression>(&list), nullptr);
  EXPECT_EQ(NodeCast<TLz_List>(&list), &list);
  EXPECT_EQ(NodeCast<TLz_DummyNode>(&list), nullptr);
  EXPECT_EQ(NodeCast<TSelectSqlStatement>(&query), &query);
  EXPECT_EQ(NodeCast<TSelectSqlStatement>(&expression), nullptr);
  EXPECT_EQ(NodeCast<TLz_Attr>(&query), nullptr);
}

// The SQL Server nodes are told from the shared model's nodes a wrapper may
// hold beside them by a mark their base sets, whatever kind a subclass gives
// itself; the wrapper by its kind.
TEST(NodeCastTest, SqlServerNodesAreToldFromSharedNodes) {
  _TMssqlElement element;
  _TMssqlBlock block;
  _TMssqlErrorStmt error;
  _TMssqlStmt wrapper;
  TLz_SelectStmt query;
  TLz_InsertStmt insert;
  TLz_List list;
  TLzCustomExpression expression;
  struct Case {
    const char* Name;
    TLz_Node* Node;
    bool Element, Wrapper;
  };
  const Case cases[] = {
      {"element", &element, true, false}, {"block", &block, true, false},
      {"error", &error, true, false},     {"wrapper", &wrapper, true, true},
      {"query", &query, false, false},    {"insert", &insert, false, false},
      {"list", &list, false, false},      {"expression", &expression, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(NodeCast<_TMssqlElement>(c.Node) != nullptr, c.Element);
    EXPECT_EQ(NodeCast<_TMssqlStmt>(c.Node) != nullptr, c.Wrapper);
  }
}

// Any component, not only a walked one, is asked whether it is a statement.
TEST(NodeCastTest, StatementOfAnyComponent) {
  TLzComponent component;
  TSourceToken token;
  TLz_List list;
  TUnknownSqlStatement statement(DbVOracle);
  TSelectSqlStatement query(DbVOracle);
  EXPECT_EQ(StatementOf(nullptr), nullptr);
  EXPECT_EQ(StatementOf(&component), nullptr);
  EXPECT_EQ(StatementOf(&token), nullptr);
  EXPECT_EQ(StatementOf(&list), nullptr);
  EXPECT_EQ(StatementOf(&statement), &statement);
  EXPECT_EQ(StatementOf(&query), &query);
}

// A node that must be of a class passes nil through and raises for another.
TEST(NodeCastTest, KindCastRaisesForAnotherClass) {
  TLz_List list;
  TLzCustomExpression expression;
  EXPECT_EQ(KindCast<TLzCustomExpression>(static_cast<TLz_Node*>(nullptr)), nullptr);
  EXPECT_EQ(KindCast<TLzCustomExpression>(static_cast<TLz_Node*>(&expression)), &expression);
  EXPECT_THROW(KindCast<TLzCustomExpression>(static_cast<TLz_Node*>(&list)), std::exception);
}

}  // namespace nodecast_test
}  // namespace lz
