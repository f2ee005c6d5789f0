// The MySQL parser: the parse loop it shares with the DB2 parser as MySQL
// runs it (end of input, the expected-token text, keywords read again as
// names, the error code, stack overflow, bind variables read as names), its
// token names, the script's root and the statements kept as raw tokens.
#include <gtest/gtest.h>

#include <string>

#include "mysqlsqlparsetables.h"
#include "mysqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

class TParse : public test::TDriverParse<TLzParserMySQLSql> {
 public:
  explicit TParse(std::u16string_view text, bool hook = false) : TDriverParse(text, DbVMysql, hook) {}
};
using test::CountNames;

std::string RawWords(TLz_Node* node) {
  std::string words;
  for (int32_t i = 0; i < KeywordCount(node); ++i) {
    words += WideToUtf8(WideString(KeywordAt(node, i)->GetTokenText().View())) + "|";
  }
  return words;
}

TEST(MySQLParseLoop, NothingToParseAndTheEndOfInput) {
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
  }
  {
    // Accepted, the end token the loop read standing last.
    TParse p(u"select a from t");
    EXPECT_EQ(p.result, 0) << p.Reports();
    ASSERT_NE(p.parser.yylval.token, nullptr);
    EXPECT_EQ(p.parser.yylval.token->TokenCode, 0);
    EXPECT_TRUE(p.parser.yylval.token->GetTokenText().empty());
    EXPECT_EQ(p.parser.yylval.token->LineNo, -1);
  }
}

TEST(MySQLParseLoop, ExpectedTokensText) {
  {
    // ";" first where the state reduces on it; WORK has no name.
    TParse p(u"commit x");
    EXPECT_EQ(p.At(), "x");
    EXPECT_EQ(p.Expected(), "; ");
  }
  {
    // The hook reads SELECT once more as a name, which fails as well: the
    // error stands at SELECT with the same text.
    TParse p(u"commit select", true);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.hookCalls, 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.At(), "select");
    EXPECT_EQ(p.Expected(), "; ");
  }
  {
    // After a whole statement only a ";" to shift or the end fit: neither
    // has a name there.
    TParse p(u"commit work x");
    EXPECT_EQ(p.Expected(), "Unknown");
  }
  {
    // More than twenty fit after WHERE: twenty names, and no mark of a cut.
    TParse p(u"select * from t where");
    const std::string expected = p.Expected();
    EXPECT_EQ(CountNames(expected), 20) << expected;
    EXPECT_EQ(expected.find("..."), std::string::npos) << expected;
  }
}

TEST(MySQLParseLoop, KeywordsReadAgainAsNamesOnlyWithTheHook) {
  for (std::u16string_view text : {u"select a from order", u"select a from t limit select"}) {
    TParse without(text);
    EXPECT_EQ(without.result, 1) << WideToUtf8(WideString(text));
    TParse with(text, true);
    EXPECT_EQ(with.result, 0) << with.Reports();
    EXPECT_EQ(with.hookCalls, 1);
  }
}

TEST(MySQLParseLoop, ErrorCodeAndStackOverflowAreErrors) {
  {
    // The error code is an error at once: the hook is not asked.
    TParse p(u"select a from t", true);
    p.reports.clear();
    p.Recode(u"t", TLzParserMySQLSql::kErrorTokenCode);
    EXPECT_EQ(p.Run(), 1);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.At(), "t");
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

TEST(MySQLParseLoop, BindVariablesReachTheGrammarAsNames) {
  TParse p(u"select :v from t");
  EXPECT_EQ(p.result, 0) << p.Reports();
  const TSourceToken* v = p.tokens.GetToken(2);
  ASSERT_EQ(WideToUtf8(WideString(v->GetTokenText().View())), ":v");
  EXPECT_EQ(v->TokenCode, mysql::TK_IDENT_TOKEN);
  EXPECT_EQ(v->TokenType, ttBindVar);
}

TEST(MySQLParser, TokenNames) {
  struct Row {
    int32_t code;
    const char* name;  // nullptr: none
  } rows[] = {{40, "("},        {64, "@"},       {264, "Identifier"}, {317, "Where"},
              {353, "Minus"},   {354, "intersect"}, {882, "TRIM"},    {324, "JOIN"},
              {1044, nullptr}, {717, nullptr}};
  for (const Row& row : rows) {
    WideString name = u"unchanged";
    const bool found = TLzParserMySQLSql::GetTokenName(row.code, name);
    EXPECT_EQ(found, row.name != nullptr) << row.code;
    EXPECT_EQ(WideToUtf8(name), row.name != nullptr ? row.name : "unchanged") << row.code;
  }
  TLzParserMySQLSql parser;
  WideString name;
  EXPECT_FALSE(parser.GetSecondaryTokenName(40, name));
}

// The first statement is the root; the statements after a ";" are read but
// not reachable from it.
TEST(MySQLParser, TheFirstStatementIsTheRoot) {
  struct Row {
    std::u16string text;
    bool root;
  } rows[] = {
      {u"select 1", true},          {u"select 1;", true}, {u"select 1; select 2", true},
      {u"select 1;;select 2", true}, {u";", false},        {u"commit", false},
  };
  for (const Row& row : rows) {
    TParse p(row.text);
    ASSERT_EQ(p.result, 0) << WideToUtf8(row.text) << p.Reports();
    auto* s = dynamic_cast<TLz_SelectStmt*>(p.parser.RootNode);
    EXPECT_EQ(s != nullptr, row.root) << WideToUtf8(row.text);
    if (s != nullptr) {
      EXPECT_EQ(test::ExprShape(NodeCast<TLz_ResTarget>(s->SelectList->GetItem(0))->Value), "1");
    }
  }
}

// The statements kept as their tokens: every token from the first word up
// to the ";" or the end, blanks, comments and line breaks too (the text
// read ends in one); the loop then reads the ";".
TEST(MySQLParser, RawStatementsUpToTheSemicolon) {
  struct Row {
    std::u16string text;
    std::string words;
  } rows[] = {
      {u"set x = 1 /* c */; select 1", "set| |x| |=| |1| |/* c */|"},
      {u"show tables", "show| |tables|\r\n|"},
      {u"call p(1)", "call| |p|(|1|)|\r\n|"},
      // Both words and the blank between them.
      {u"drop  procedure p", "drop|  |procedure| |p|\r\n|"},
      {u"alter function f comment 'x'", "alter| |function| |f| |comment| |'x'|\r\n|"},
  };
  for (const Row& row : rows) {
    TParse p(row.text);
    ASSERT_EQ(p.result, 0) << WideToUtf8(row.text) << p.Reports();
    ASSERT_NE(p.parser.RootNode, nullptr);
    EXPECT_EQ(p.parser.RootNode->NodeKind, nkMySQLRawStmt);
    EXPECT_EQ(RawWords(p.parser.RootNode), row.words) << WideToUtf8(row.text);
  }
}

// The capture reads past the loop, so the states it starts in must decide
// without a lookahead: they reduce by their rule whatever follows.
TEST(MySQLParser, RawStatementStatesReduceWithoutALookahead) {
  const TParseTables& tables = MySQLSqlParseTables();
  TLzParserMySQLSql parser;
  // Walk from the start state over the words that begin each raw form.
  auto shift = [&](int32_t state, int32_t symbol) {
    int32_t action = 0;
    if (!parser.FindAction(state, symbol, action) || action <= 0) return -1;
    return action;
  };
  const int32_t starts[][2] = {{mysql::TK_SET, 0},         {mysql::TK_SHOW, 0},
                               {mysql::TK_CALL, 0},        {mysql::TK_ALTER, mysql::TK_FUNCTION},
                               {mysql::TK_ALTER, mysql::TK_PROCEDURE},
                               {mysql::TK_DROP, mysql::TK_FUNCTION},
                               {mysql::TK_DROP, mysql::TK_PROCEDURE}};
  for (const auto& words : starts) {
    int32_t state = shift(0, words[0]);
    ASSERT_GT(state, 0) << words[0];
    if (words[1] != 0) state = shift(state, words[1]);
    ASSERT_GT(state, 0) << words[1];
    EXPECT_LT(tables.DefaultAction[state], 0) << words[0] << " " << words[1];
  }
}

}  // namespace
}  // namespace lz
