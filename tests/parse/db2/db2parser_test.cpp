// The DB2 parser: the parse loop it shares with the MySQL parser (end of
// input, the expected-token text, keywords read again as names, the error
// code, stack overflow), its token feed, its token names, the statement's
// ";" and the statements kept as raw tokens.
#include <gtest/gtest.h>

#include <string>

#include "db2tokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2stmtnodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

class TParse : public test::TDriverParse<TLzParserdb2Sql> {
 public:
  explicit TParse(std::u16string_view text, bool hook = false) : TDriverParse(text, DbVDB2, hook) {}
};
using test::CountNames;

TEST(Db2ParseLoop, NothingToParseAndTheEndOfInput) {
  {
    TParse p(u"  /* nothing */ -- here\n");
    EXPECT_EQ(p.result, 1);
    EXPECT_TRUE(p.reports.empty());
  }
  {
    TParse p(u"select a from t order");
    EXPECT_EQ(p.result, 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].type, 3);
    EXPECT_EQ(p.At(), "end of input");
    EXPECT_EQ(p.lines[0], -1);
    EXPECT_EQ(p.columns[0], -1);
    EXPECT_EQ(p.Expected(), "BY ");
    // The error stands at the end token the loop read.
    ASSERT_NE(p.parser.yylval.token, nullptr);
    EXPECT_EQ(p.parser.yylval.token->TokenCode, 0);
    EXPECT_TRUE(p.parser.yylval.token->GetTokenText().empty());
    EXPECT_EQ(p.parser.yylval.token->LineNo, -1);
  }
  {
    TParse p(u"select a from t");
    EXPECT_EQ(p.result, 0) << p.Reports();
  }
}

TEST(Db2ParseLoop, ExpectedTokensText) {
  {
    // ";" first where the state reduces on it.
    TParse p(u"commit x");
    EXPECT_EQ(p.At(), "x");
    EXPECT_EQ(p.Expected().rfind("; ", 0), 0u) << p.Expected();
  }
  {
    // Many words fit after WHERE: twenty names and no mark of the cut.
    TParse p(u"select a from t where a = 1 1");
    std::string expected = p.Expected();
    EXPECT_LE(CountNames(expected), 20) << expected;
    EXPECT_EQ(expected.find("..."), std::string::npos) << expected;
  }
  {
    TParse p(u"select a from t where a 1");
    EXPECT_NE(p.Expected().find("< "), std::string::npos) << p.Expected();
  }
  {
    // After a whole statement only a ";" to shift or the end fit: neither
    // has a name there.
    TParse p(u"commit work x");
    EXPECT_EQ(p.Expected(), "Unknown");
  }
}

TEST(Db2ParseLoop, KeywordsReadAgainAsNamesOnce) {
  {
    TParse p(u"select a from union", true);
    EXPECT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(p.hookCalls, 1);
  }
  {
    // SELECT read as a name fails too: the second error is reported
    // without asking the hook again.
    TParse p(u"commit select", true);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.hookCalls, 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.At(), "select");
  }
  {
    // Without the hook the first error stands.
    TParse p(u"select a from union");
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.At(), "union");
  }
}

TEST(Db2ParseLoop, ErrorCodeAndStackOverflowAreErrors) {
  {
    TParse p(u"select a from t", true);
    p.reports.clear();
    p.Recode(u"t", TLzParserdb2Sql::kErrorTokenCode);
    EXPECT_EQ(p.Run(), 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(WideToUtf8(p.reports[0].token), "t");
    EXPECT_EQ(p.hookCalls, 0);
  }
  {
    // Deeper than the stacks: the parse fails and records it as an error,
    // so that the statement is not counted clean.
    TParse p(test::DeeperThanTheStacks(u"select a from t where "));
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(WideToUtf8(p.parser.ErrorMessage), "yyparse stack overflow");
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].type, 1);
  }
}

// Through the component: a statement too deep for the stacks is not
// counted clean.
TEST(Db2ParseLoop, AStatementTooDeepCountsAnError) {
  const std::u16string deep = test::DeeperThanTheStacks(u"select a from t where ");
  TZelkorSqlParser component(DbVDB2);
  component.SqlText.SetText(deep + u";\nselect b from u;\n");
  EXPECT_NE(component.Parse(), 0);
  ASSERT_EQ(component.GetSqlStatements()->GetCount(), 2);
  EXPECT_EQ(component.GetSqlStatements()->GetStatement(0)->GetErrorCount(), 1);
  EXPECT_EQ(component.GetSqlStatements()->GetStatement(1)->GetErrorCount(), 0);
  EXPECT_NE(WideToUtf8(component.GetErrorMessages()).find("yyparse stack overflow"),
            std::string::npos)
      << WideToUtf8(component.GetErrorMessages());
}

TEST(Db2ParseLoop, BindVariablesKeepTheirCode) {
  TParse p(u":h");
  p.parser.TokenIndex = 0;
  EXPECT_EQ(p.parser.yylex(true), db2::TK_BIND_TOKEN);
  EXPECT_EQ(p.parser.yylval.token->TokenCode, db2::TK_BIND_TOKEN);
}

TEST(Db2Parser, TokenNames) {
  struct Row {
    int32_t code;
    const char* name;  // nullptr: none
  } rows[] = {{62, ">"},         {60, "<"},           {45, "-"},         {64, "@"},
              {354, "intersect"}, {264, "Identifier"}, {1176, nullptr}, {265, nullptr}};
  for (const Row& row : rows) {
    WideString name = u"unchanged";
    const bool found = TLzParserdb2Sql::GetTokenName(row.code, name);
    EXPECT_EQ(found, row.name != nullptr) << row.code;
    EXPECT_EQ(WideToUtf8(name), row.name != nullptr ? row.name : "unchanged") << row.code;
  }
  TLzParserdb2Sql parser;
  WideString name;
  EXPECT_FALSE(parser.GetSecondaryTokenName(62, name));
}

TEST(Db2Parser, RootAndTheStatementsSemicolon) {
  for (std::u16string_view text : {u"commit", u"commit;", u"commit work ;"}) {
    TParse p(text);
    EXPECT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(p.parser.RootNode, nullptr);
  }
  {
    TParse p(u"select 1 from t;");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* s = dynamic_cast<TLz_SelectStmt*>(p.parser.RootNode);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->SemicolonToken(), nullptr);
    EXPECT_EQ(WideToUtf8(WideString(s->SemicolonToken()->GetTokenText())), ";");
  }
  {
    TParse p(u"select 1 from t");
    auto* s = dynamic_cast<TLz_SelectStmt*>(p.parser.RootNode);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SemicolonToken(), nullptr);
  }
}

// A statement kept as raw tokens: from its first word up to the ";", which
// the loop reads next.
TEST(Db2Parser, RawTokensUpToTheSemicolon) {
  TParse p(u"connect to x ;");
  TSourceToken* connect = p.tokens.GetToken(0);
  auto* kept = p.parser.NewNode<_TDb2DummyStmt>();
  auto* other = p.parser.NewNode<TLz_DummyNode>();

  // As in an action reduced before a lookahead was read.
  p.parser.TokenIndex = 1;
  p.parser.Lookahead = -1;
  p.parser.CollectRawTokens(other, connect);
  EXPECT_EQ(p.parser.TokenIndex, 1);
  EXPECT_EQ(KeywordCount(other), 0);

  p.parser.CollectRawTokens(kept, connect);
  std::string words;
  for (int32_t i = 0; i < KeywordCount(kept); ++i) {
    words += WideToUtf8(WideString(KeywordAt(kept, i)->GetTokenText())) + "|";
  }
  EXPECT_EQ(words, "connect|to|x|");
  EXPECT_EQ(p.parser.yylex(true), ';');
}

}  // namespace
}  // namespace lz
