// The string-literal masking visitor over statements the Oracle component
// parsed.
#include <gtest/gtest.h>

#include "demos/parsetreevisitor.h"
#include "engine/lzsqlparser.h"

namespace lz::demo {
namespace parsetreevisitor_test {

TEST(ParseTreeVisitor, PutsAPlaceholderWhereEachLiteralStood) {
  const struct {
    const char16_t* sql;
    const char* masked;  // the statement's text after the run
  } cases[] = {
      {u"Select empno, ename\r\nfrom emp\r\nwhere empno = 'sales'", "empno = ?"},
      {u"select a from t where b = 'x' and c = 'it''s'", "b = ? and c = ?"},
      // A quoted identifier is no literal.
      {u"select \"Col\" from t where b = 'x'", "\"Col\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.sql));
    TZelkorSqlParser parser(DbVOracle);
    parser.SqlText.Add(c.sql);
    ASSERT_EQ(parser.Parse(), 0);
    TLzParseTreeVisitor visitor;
    visitor.Statement = parser.GetSqlStatements()->GetStatement(0);
    EXPECT_EQ(visitor.Run(), 0);
    const std::string text = WideToUtf8(visitor.Statement->GetAsText());
    EXPECT_NE(text.find(c.masked), std::string::npos) << text;
    EXPECT_EQ(text.find('\''), std::string::npos) << text;
    // Nothing is left to change the second time.
    EXPECT_EQ(visitor.Run(), 0);
    EXPECT_EQ(WideToUtf8(visitor.Statement->GetAsText()), text);
  }
}

TEST(ParseTreeVisitor, WithoutLiteralsOrWithoutAStatementNothingChanges) {
  TZelkorSqlParser parser(DbVOracle);
  parser.SqlText.Add(u"select a from t where b = 1 and c = :v");
  ASSERT_EQ(parser.Parse(), 0);
  TCustomSqlStatement* statement = parser.GetSqlStatements()->GetStatement(0);
  const WideString before = statement->GetAsText();
  TLzParseTreeVisitor visitor;
  EXPECT_EQ(visitor.Run(), 0);
  visitor.Statement = statement;
  EXPECT_EQ(visitor.Run(), 0);
  EXPECT_EQ(statement->GetAsText(), before);
}

}  // namespace parsetreevisitor_test
}  // namespace lz::demo
