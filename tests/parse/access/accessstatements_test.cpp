// MS Access TRANSFORM and PARAMETERS: what the analysis makes of the parsed
// statements, their rebuilt and formatted texts and walks, a second
// analysis, and, over hand-built nodes, roots of another kind.
#include "parse/access/accessstatements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lzsqlparser.h"
#include "nodes/rawnodes.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace accessstatements_test {

using test::RawTree;

std::string U8(const WideString& S) { return WideToUtf8(S); }

// A script read by the MS Access component; its statements as T.
class AccessScript : public ::testing::Test {
 protected:
  template <class T>
  T* Statement(int32_t Index) {
    TLzStatementList* statements = component.GetSqlStatements();
    EXPECT_LT(Index, statements->GetCount());
    if (Index >= statements->GetCount()) return nullptr;
    auto* s = dynamic_cast<T*>(statements->GetStatement(Index));
    EXPECT_NE(s, nullptr) << statements->GetStatement(Index)->ClassName();
    return s;
  }
  // Parses the script; its one statement, parsed, as T.
  template <class T>
  T* Parsed(std::u16string_view Script) {
    component.SqlText.SetText(Script);
    EXPECT_EQ(component.Parse(), 0) << U8(component.GetErrorMessages());
    T* s = Statement<T>(0);
    if (s != nullptr) {
      EXPECT_TRUE(s->Parsed);
    }
    return s;
  }
  // The name the analysis filed each column token of S under, in order.
  static std::vector<std::string> FiledColumns(TCustomSqlStatement* S) {
    std::vector<std::string> columns;
    for (int32_t i = 0; i < S->SourceTokens->Count(); ++i) {
      const TSourceToken* t = S->SourceTokens->GetToken(i);
      if (t->DbObjType != dotField) continue;
      const TSourceToken* q = t->Links().QualifierToken;
      while (q != nullptr && q->DbObjType == dotTableAlias) q = q->Links().PairedToken;
      columns.push_back((q != nullptr ? U8(WideString(q->GetTokenText().View())) + "." : "") +
                        U8(WideString(t->GetTokenText().View())));
    }
    return columns;
  }

  TZelkorSqlParser component{DbVAccess};
};

using AccessTransform = AccessScript;

constexpr std::u16string_view kCrosstab =
    u"TRANSFORM SUM(qty) AS total SELECT prod FROM sales GROUP BY prod PIVOT region";

TEST_F(AccessTransform, AnalysisMakesTheFieldAndTheQuery) {
  auto* s = Parsed<TAccessTransform>(kCrosstab);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SqlStatementType, sstAccessTransform);
  _TAccessTransform* node = s->TransformNode();
  ASSERT_NE(node, nullptr);
  ASSERT_NE(s->AggregateField, nullptr);
  EXPECT_EQ(s->AggregateField->SourceNode, node->AggregateItem);
  EXPECT_EQ(U8(s->AggregateField->GetAliasName()), "total");
  EXPECT_EQ(U8(s->AggregateField->GetAsText()), "SUM(qty) AS total");
  ASSERT_NE(s->SelectStatement, nullptr);
  TSelectSqlStatement& select = *s->SelectStatement;
  EXPECT_TRUE(select.Parsed);
  EXPECT_EQ(select.DbVendor, DbVAccess);
  EXPECT_EQ(select.Ownstmt(), s);
  EXPECT_EQ(select.GetFields()->Count(), 1);
  EXPECT_NE(select.GroupBy, nullptr);
  // The aggregate and the pivot name columns of the query's table, which
  // the statement lists as its own.
  ASSERT_EQ(s->GetTables()->Count(), 1);
  EXPECT_EQ(s->GetTables()->GetItem(0), select.GetTables()->GetItem(0));
  EXPECT_EQ(FiledColumns(s), (std::vector<std::string>{"sales.qty", "sales.prod", "sales.prod",
                                                       "sales.region"}));
  EXPECT_EQ(node->PivotExpr->Ownstmt(), s);
}

TEST_F(AccessTransform, TextWalkAndPrintedText) {
  auto* s = Parsed<TAccessTransform>(
      u"/* crosstab */ TRANSFORM SUM(qty) AS total SELECT prod FROM sales GROUP BY prod\r\n"
      u"/* by region */ PIVOT region");
  ASSERT_NE(s, nullptr);
  // The query and PIVOT each begin a line; the comment is put back after
  // the word it followed.
  EXPECT_EQ(U8(s->GetText()), "TRANSFORM SUM(qty) AS total\r\n" +
                                  U8(s->SelectStatement->GetAsText()) +
                                  " /* by region */\r\nPIVOT region");
  EXPECT_EQ(U8(test::WalkTokens(s)),
            "TRANSFORM SUM ( qty ) AS total SELECT prod FROM sales GROUP BY prod PIVOT region");
  // The statement, its field and its query are each a frame of the walk.
  const std::u16string log = test::WalkLog(s);
  EXPECT_EQ(log.rfind(u"<TAccessTransform TRANSFORM <TLzField ", 0), 0u) << U8(log);
  EXPECT_NE(log.find(u"<TSelectSqlStatement "), std::u16string::npos) << U8(log);
  // The printer writes each word with the comments in front of it.
  s->InitPrettyPrinter();
  const std::string printed = U8(s->GetPrettyText());
  EXPECT_EQ(printed.rfind("/* crosstab */\r\nTRANSFORM SUM(qty) AS total\r\n", 0), 0u) << printed;
  EXPECT_NE(printed.find("\r\n/* by region */\r\nPIVOT region"), std::string::npos) << printed;
}

// The XML is the walk's: the statement's words, the field, and the query
// standing for its subtree with XML of its own, once.
TEST_F(AccessTransform, XmlHoldsTheQuerysOwnXmlOnce) {
  auto* s = Parsed<TAccessTransform>(kCrosstab);
  ASSERT_NE(s, nullptr);
  const WideString xml = s->GetAsXml();
  EXPECT_EQ(test::XmlChecker::FragmentError(xml), "") << U8(xml);
  const WideString query = s->SelectStatement->GetAsXml();
  ASSERT_FALSE(query.empty());
  const size_t at = xml.find(query);
  EXPECT_NE(at, WideString::npos) << U8(xml);
  EXPECT_EQ(xml.find(query, at + 1), WideString::npos) << U8(xml);
  EXPECT_NE(xml.find(u"PIVOT"), WideString::npos) << U8(xml);
}

// The component's pretty print puts the query and PIVOT on lines of their
// own, whatever the source's lines.
TEST_F(AccessTransform, LayoutBreaksBeforeTheQueryAndPivot) {
  component.SqlText.SetText(kCrosstab);
  ASSERT_EQ(component.Parse(), 0);
  component.PrettyPrint();
  const std::string out = U8(component.GetFormattedSqlText().Text());
  EXPECT_EQ(out.rfind("TRANSFORM SUM(qty) AS total\r\nSELECT prod\r\n", 0), 0u) << out;
  EXPECT_NE(out.find("\r\nPIVOT region"), std::string::npos) << out;
}

// Analysed again, the statement makes its query and its field anew and
// frees the first ones: none is left over, and the nodes that name the
// statement list the new query only.
TEST_F(AccessTransform, SecondAnalysisReplacesTheQueryAndTheField) {
  auto* s = Parsed<TAccessTransform>(kCrosstab);
  ASSERT_NE(s, nullptr);
  const WideString first = s->GetText();
  ASSERT_EQ(ParseStatement(s, nullptr, true), 0);
  ASSERT_NE(s->SelectStatement, nullptr);
  ASSERT_NE(s->AggregateField, nullptr);
  std::vector<TSelectSqlStatement*> queries;
  TLz_List* children = s->GetChildNodes();
  for (int32_t i = 0; i < children->Count(); ++i) {
    if (auto* q = NodeCast<TSelectSqlStatement>(children->GetItem(i))) queries.push_back(q);
  }
  EXPECT_EQ(queries, std::vector<TSelectSqlStatement*>{s->SelectStatement.get()});
  EXPECT_EQ(s->GetText(), first);
  EXPECT_EQ(s->GetTables()->Count(), 1);
  EXPECT_EQ(FiledColumns(s), (std::vector<std::string>{"sales.qty", "sales.prod", "sales.prod",
                                                       "sales.region"}));
  // A root of another kind then frees them too, and the tables they held.
  RawTree tree(u"x");
  s->ParseTreeRoot = tree.Make<_TAccessParameters>();
  EXPECT_EQ(s->Analyze(nullptr), -1);
  EXPECT_EQ(s->SelectStatement, nullptr);
  EXPECT_EQ(s->AggregateField, nullptr);
  EXPECT_EQ(s->GetTables()->Count(), 0);
}

// The tables and columns of the query, and those the aggregate and the
// pivot name, are found as a SELECT's are.
TEST_F(AccessTransform, InspectedObjectsHoldTheQuerysTableAndColumns) {
  auto* s = Parsed<TAccessTransform>(kCrosstab);
  ASSERT_NE(s, nullptr);
  s->InspectDBObjects();
  std::vector<std::string> found;
  TLzObjectList<TLzInspectDBObj>* objects = s->GetInspectedObjects();
  for (int32_t i = 0; i < objects->Count(); ++i) {
    const TLzInspectDBObj* o = objects->Get(i);
    found.push_back(std::string(EnumName(o->ObjKind)) + " " + U8(o->Name));
  }
  for (const char* expected :
       {"dotTable sales", "dotField prod", "dotField qty", "dotField region"}) {
    EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end())
        << expected << " in " << testing::PrintToString(found);
  }
}

// A part the analysis never made is written as parsed: an aggregate item
// that is no select item makes no field, and its tokens are still written.
TEST_F(AccessTransform, PartsNotAnalysedAreWrittenAsParsed) {
  auto* s = Parsed<TAccessTransform>(kCrosstab);
  ASSERT_NE(s, nullptr);
  _TAccessTransform* node = s->TransformNode();
  node->AggregateItem = node->PivotExpr;
  ASSERT_EQ(ParseStatement(s, nullptr, true), 0);
  EXPECT_EQ(s->AggregateField, nullptr);
  ASSERT_NE(s->SelectStatement, nullptr);
  EXPECT_EQ(U8(s->GetText()),
            "TRANSFORM region\r\n" + U8(s->SelectStatement->GetAsText()) + "\r\nPIVOT region");
}

// ---- PARAMETERS ----------------------------------------------------------------------------

using AccessParameters = AccessScript;

TEST_F(AccessParameters, RebuiltAsWrittenAndWalkedWithItsComma) {
  auto* s = Parsed<TAccessParameters>(u"PARAMETERS p1 TEXT, p2 INTEGER");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SqlStatementType, sstAccessParameters);
  ASSERT_NE(s->ParametersNode(), nullptr);
  EXPECT_EQ(s->ParametersNode()->ParameterList->Count(), 2);
  EXPECT_EQ(U8(s->GetText()), "PARAMETERS p1 TEXT, p2 INTEGER");
  EXPECT_EQ(U8(test::WalkTokens(s)), "PARAMETERS p1 TEXT , p2 INTEGER");
}

TEST_F(AccessParameters, CommentsStayInTheTexts) {
  auto* s = Parsed<TAccessParameters>(u"PARAMETERS p1 TEXT, /* count */ p2 INTEGER -- last");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(U8(s->GetText()), "PARAMETERS p1 TEXT, /* count */ p2 INTEGER -- last\r\n");
  s->InitPrettyPrinter();
  EXPECT_EQ(U8(s->GetPrettyText()).rfind("PARAMETERS p1 TEXT, /* count */ p2 INTEGER", 0), 0u)
      << U8(s->GetPrettyText());
}

// Each class reads its own kind only: no root or another kind analyses to
// -1, and the statement writes nothing and walks nothing.
TEST(AccessStatements, RootMissingOrOfAnotherKind) {
  RawTree tree(u"PARAMETERS p1 TEXT");
  auto* transform = tree.Make<_TAccessTransform>();
  transform->TransformToken = tree.T(u"PARAMETERS");
  auto* parameters = tree.Make<_TAccessParameters>();
  parameters->ParametersToken = tree.T(u"PARAMETERS");
  auto* var = tree.Make<_TMssql_declare_var>();
  var->VarName = tree.T(u"p1");
  var->DataType = tree.P({tree.T(u"TEXT")});
  parameters->ParameterList = tree.List({var});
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
