// MS Access TRANSFORM and PARAMETERS over hand-built nodes: what the
// analysis makes, the rebuilt and formatted texts, the walks, a second
// analysis, and roots of another kind. The query, the aggregate item and
// the pivot expression are read by the SQL Server grammar, whose nodes are
// the ones the Access grammar builds for them.
#include "parse/access/accessstatements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lzsqlparser.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/rawtree.h"

namespace lz {
namespace accessstatements_test {

using test::RawTree;

std::string U8(const WideString& S) { return WideToUtf8(S); }

// The parts of TRANSFORM SUM(qty) AS total SELECT prod FROM sales GROUP BY
// prod PIVOT region: the item and the pivot expression from one query's
// select list, the query itself from the next.
class AccessTransform : public ::testing::Test {
 protected:
  void SetUp() override {
    component.SqlText.SetText(
        u"SELECT SUM(qty) AS total, region;\r\nSELECT prod FROM sales GROUP BY prod");
    component.Parse();
    TLzStatementList* statements = component.GetSqlStatements();
    ASSERT_EQ(statements->GetCount(), 2);
    auto* items = NodeCast<TLz_SelectStmt>(statements->GetStatement(0)->ParseTreeRoot);
    ASSERT_NE(items, nullptr);
    aggregate = NodeCast<TLz_ResTarget>(items->SelectList->GetItem(0));
    pivot = NodeCast<TLz_ResTarget>(items->SelectList->GetItem(1))->Value;
    query = statements->GetStatement(1)->ParseTreeRoot;
    ASSERT_NE(aggregate, nullptr);
    ASSERT_NE(query, nullptr);
  }
  _TAccessTransform* Node() {
    auto* node = tree.Make<_TAccessTransform>();
    node->TransformToken = tree.T(u"TRANSFORM");
    node->AggregateItem = aggregate;
    node->Query = query;
    node->PivotToken = tree.T(u"PIVOT");
    node->PivotExpr = pivot;
    return node;
  }

  TZelkorSqlParser component{DbVMssql};
  RawTree tree{u"/* crosstab */ TRANSFORM\r\n/* by region */ PIVOT"};
  TLz_ResTarget* aggregate = nullptr;
  TLz_Node* pivot = nullptr;
  TLz_Node* query = nullptr;
};

TEST_F(AccessTransform, AnalysisMakesTheFieldAndTheQuery) {
  TAccessTransform s(DbVAccess);
  EXPECT_EQ(s.SqlStatementType, sstAccessTransform);
  s.ParseTreeRoot = Node();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.AggregateField, nullptr);
  EXPECT_EQ(s.AggregateField->SourceNode, aggregate);
  EXPECT_EQ(U8(s.AggregateField->GetAliasName()), "total");
  EXPECT_EQ(U8(s.AggregateField->GetAsText()), "SUM(qty) AS total");
  ASSERT_NE(s.SelectStatement, nullptr);
  TSelectSqlStatement& select = *s.SelectStatement;
  EXPECT_TRUE(select.Parsed);
  EXPECT_EQ(select.DbVendor, DbVAccess);
  EXPECT_EQ(select.Ownstmt(), &s);
  EXPECT_EQ(select.GetFields()->Count(), 1);
  EXPECT_EQ(select.GetTables()->Count(), 1);
  EXPECT_NE(select.GroupBy, nullptr);
  // The pivot expression is bound to the statement.
  EXPECT_EQ(pivot->Ownstmt(), &s);
}

TEST_F(AccessTransform, TextWalkAndPrintedText) {
  TAccessTransform s(DbVAccess);
  s.ParseTreeRoot = Node();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.RebuildText();
  // The query and PIVOT each begin a line.
  EXPECT_EQ(U8(s.RebuiltText), "TRANSFORM SUM(qty) AS total\r\n" +
                                   U8(s.SelectStatement->GetAsText()) + "\r\nPIVOT region");
  EXPECT_EQ(U8(test::WalkTokens(&s)),
            "TRANSFORM SUM ( qty ) AS total SELECT prod FROM sales GROUP BY prod PIVOT region");
  // The statement, its field and its query are each a frame of the walk.
  const std::u16string log = test::WalkLog(&s);
  EXPECT_EQ(log.rfind(u"<TAccessTransform TRANSFORM <TLzField ", 0), 0u) << U8(log);
  EXPECT_NE(log.find(u"<TSelectSqlStatement "), std::u16string::npos) << U8(log);
  // The printer writes each word with the comments in front of it.
  s.InitPrettyPrinter();
  const std::string printed = U8(s.GetPrettyText());
  EXPECT_EQ(printed.rfind("/* crosstab */\r\nTRANSFORM SUM(qty) AS total\r\n", 0), 0u) << printed;
  EXPECT_NE(printed.find("/* by region */\r\nPIVOT region"), std::string::npos) << printed;
}

// Analysed again, the statement makes its query and its field anew and
// frees the first ones: none is left over, and the nodes that name the
// statement list the new query only.
TEST_F(AccessTransform, SecondAnalysisReplacesTheQueryAndTheField) {
  TAccessTransform s(DbVAccess);
  s.ParseTreeRoot = Node();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  const WideString first = s.GetText();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.SelectStatement, nullptr);
  ASSERT_NE(s.AggregateField, nullptr);
  std::vector<TSelectSqlStatement*> queries;
  TLz_List* children = s.GetChildNodes();
  for (int32_t i = 0; i < children->Count(); ++i) {
    if (auto* q = NodeCast<TSelectSqlStatement>(children->GetItem(i))) queries.push_back(q);
  }
  EXPECT_EQ(queries, std::vector<TSelectSqlStatement*>{s.SelectStatement.get()});
  EXPECT_EQ(s.GetText(), first);
  EXPECT_EQ(s.SelectStatement->GetTables()->Count(), 1);
  // A root of another kind then frees them too.
  s.ParseTreeRoot = tree.Make<_TAccessParameters>();
  EXPECT_EQ(s.Analyze(nullptr), -1);
  EXPECT_EQ(s.SelectStatement, nullptr);
  EXPECT_EQ(s.AggregateField, nullptr);
}

// The tables and columns of the query are found as a SELECT's are.
TEST_F(AccessTransform, InspectedObjectsHoldTheQuerysTable) {
  TAccessTransform s(DbVAccess);
  s.ParseTreeRoot = Node();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.InspectDBObjects();
  std::vector<std::string> found;
  TLzObjectList<TLzInspectDBObj>* objects = s.GetInspectedObjects();
  for (int32_t i = 0; i < objects->Count(); ++i) {
    const TLzInspectDBObj* o = objects->Get(i);
    found.push_back(std::string(EnumName(o->ObjKind)) + " " + U8(o->Name));
  }
  EXPECT_NE(std::find(found.begin(), found.end(), "dotTable sales"), found.end())
      << testing::PrintToString(found);
  EXPECT_NE(std::find(found.begin(), found.end(), "dotField prod"), found.end())
      << testing::PrintToString(found);
}

// A part the analysis never made is written as parsed: an aggregate item
// that is no select item makes no field, and its tokens are still written.
TEST_F(AccessTransform, PartsNotAnalysedAreWrittenAsParsed) {
  TAccessTransform s(DbVAccess);
  _TAccessTransform* node = Node();
  node->AggregateItem = pivot;  // not a select item: no field
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(s.AggregateField, nullptr);
  ASSERT_NE(s.SelectStatement, nullptr);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText), "TRANSFORM region\r\n" + U8(s.SelectStatement->GetAsText()) +
                                   "\r\nPIVOT region");
}

// ---- PARAMETERS ----------------------------------------------------------------------------

// PARAMETERS p1 TEXT, p2 INTEGER as the grammar builds it: typed
// declarations, the second carrying its comma.
_TAccessParameters* Parameters(RawTree& Tree) {
  auto* node = Tree.Make<_TAccessParameters>();
  node->ParametersToken = Tree.T(u"PARAMETERS");
  auto declare = [&](std::u16string_view Name, std::u16string_view Type) {
    auto* var = Tree.Make<_TMssql_declare_var>();
    var->VarName = Tree.T(Name);
    var->DataType = Tree.P({Tree.T(Type)});
    return var;
  };
  node->ParameterList =
      Tree.List({declare(u"p1", u"TEXT"), declare(u"p2", u"INTEGER")}, {Tree.T(u",")});
  return node;
}

TEST(AccessParameters, RebuiltAsWrittenAndWalkedWithItsComma) {
  RawTree tree(u"PARAMETERS p1 TEXT, /* count */ p2 INTEGER");
  TAccessParameters s(DbVAccess);
  EXPECT_EQ(s.SqlStatementType, sstAccessParameters);
  s.ParseTreeRoot = Parameters(tree);
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.RebuildText();
  EXPECT_EQ(U8(s.RebuiltText), "PARAMETERS p1 TEXT, p2 INTEGER");
  EXPECT_EQ(U8(test::WalkTokens(&s)), "PARAMETERS p1 TEXT , p2 INTEGER");
  s.InitPrettyPrinter();
  EXPECT_EQ(U8(s.GetPrettyText()), "PARAMETERS p1 TEXT, /* count */ p2 INTEGER");
}

// Each class reads its own kind only: no root or another kind analyses to
// -1, and the statement writes nothing and walks only itself.
TEST(AccessStatements, RootMissingOrOfAnotherKind) {
  RawTree tree(u"PARAMETERS p1 TEXT, p2 INTEGER");
  auto* transform = tree.Make<_TAccessTransform>();
  transform->TransformToken = tree.T(u"PARAMETERS");
  _TAccessParameters* parameters = Parameters(tree);
  struct Case {
    const char* name;
    std::unique_ptr<TMssqlStatement> statement;
    TLz_Node* root;
  };
  Case cases[] = {
      {"transform, no root", std::make_unique<TAccessTransform>(DbVAccess), nullptr},
      {"transform over parameters", std::make_unique<TAccessTransform>(DbVAccess), parameters},
      {"parameters, no root", std::make_unique<TAccessParameters>(DbVAccess), nullptr},
      {"parameters over transform", std::make_unique<TAccessParameters>(DbVAccess), transform},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMssqlStatement& s = *c.statement;
    s.ParseTreeRoot = c.root;
    EXPECT_EQ(s.Analyze(nullptr), -1);
    EXPECT_EQ(U8(s.GetText()), "");
    s.InitPrettyPrinter();
    EXPECT_EQ(U8(s.GetPrettyText()), "");
    EXPECT_EQ(U8(test::WalkTokens(&s)), "");
  }
}

}  // namespace accessstatements_test
}  // namespace lz
