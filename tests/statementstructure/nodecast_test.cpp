// Telling tokens, nodes and statements apart, and a node's class by its kind,
// without asking the run-time type: each answer must agree with the class.
#include "nodes/nodeparts.h"

#include <gtest/gtest.h>

#include <memory>

#include "nodes/dummynode.h"
#include "nodes/names.h"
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

}  // namespace nodecast_test
}  // namespace lz
