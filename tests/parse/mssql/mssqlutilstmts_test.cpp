// GRANT, RAISERROR and the DROP statements read in detail, parsed by the
// SQL Server grammar: their texts and formatted texts, what their analysis
// records, a second analysis, and the root check every one of them makes.
#include "parse/mssql/mssqlutilstmts.h"

#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"
#include "support/mssqlforeignnode.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlutilstmts_test {

// Turns the library's wide strings into UTF-8, so that the tables can hold plain literals and a
// failure prints readable text.
std::string U8(const WideString& S) { return WideToUtf8(S); }

// Each test gets its own parser. The statement that Parsed returns is reached through the
// component's statement list, so the tests finish with one statement before they parse the next
// text.
class MssqlUtilStatements : public ::testing::Test {
 protected:
  // The format options are shared by the tests, not held by the fixture. They are reset before a
  // test, so that it does not depend on what ran earlier, and again after it, so that it leaves
  // nothing behind.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The first statement of Sql, parsed and analysed.
  template <class T>
  T* Parsed(std::u16string_view Sql) {
    component.SqlText.SetText(Sql);
    component.Parse();
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function must
    // return one. A statement of another class comes back as null, which callers check with
    // ASSERT_NE before they use it.
    EXPECT_EQ(component.GetErrorCount(), 0);
    auto* s = dynamic_cast<T*>(component.GetSqlStatements()->GetStatement(0));
    EXPECT_NE(s, nullptr);
    return s;
  }
  static std::string Pretty(TCustomSqlStatement* S) {
    // The printer has to be set up before the formatted text is asked for.
    S->InitPrettyPrinter();
    return U8(S->GetPrettyText());
  }
  TZelkorSqlParser component{DbVMssql};
};

// GetText and the formatted text are held to the same string. The privileges go on an indented
// line of their own, while ALL stays on the GRANT line. Columns keep the place they were written
// in: "ON t (a, b)" gives "ON t(a,b)", but "SELECT (a, b) ON t" puts "(a,b)" in front of ON on the
// next line.
TEST_F(MssqlUtilStatements, GrantTexts) {
  struct TCase {
    const char16_t* sql;
    const char* text;
  };
  const TCase cases[] = {
      {u"GRANT CREATE TABLE, CREATE VIEW TO u", "GRANT\r\n  CREATE TABLE,CREATE VIEW\r\nTO u"},
      {u"GRANT ALL TO u", "GRANT ALL\r\nTO u"},
      {u"GRANT ALL PRIVILEGES ON t TO u", "GRANT ALL PRIVILEGES\r\n  ON t\r\nTO u"},
      {u"GRANT SELECT, INSERT ON t TO u1, u2 WITH GRANT OPTION",
       "GRANT\r\n  SELECT,INSERT\r\n  ON t\r\nTO u1,u2\r\nWITH GRANT OPTION"},
      {u"GRANT SELECT ON t (a, b) TO u AS r", "GRANT\r\n  SELECT\r\n  ON t(a,b)\r\nTO u\r\nAS r"},
      {u"GRANT SELECT (a, b) ON t TO u", "GRANT\r\n  SELECT\r\n  (a,b) ON t\r\nTO u"},
  };
  for (const TCase& c : cases) {
    // Adds the row's SQL to each failure below, including those raised inside Parsed.
    SCOPED_TRACE(U8(c.sql));
    auto* s = Parsed<TMssqlGrant>(c.sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetText()), c.text);
    EXPECT_EQ(Pretty(s), c.text);
  }
}

// A second analysis starts from an empty grantee list.
TEST_F(MssqlUtilStatements, GrantAnalysedTwiceKeepsItsGranteesOnce) {
  auto* s = Parsed<TMssqlGrant>(u"GRANT SELECT ON dbo.t TO u1, u2");
  ASSERT_NE(s, nullptr);
  // Parsing has already analysed the statement once. If the second analysis did not empty the
  // list, it would hold 4 names and not 2.
  ASSERT_EQ(s->GranteeList->Count(), 2);
  ASSERT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(s->GranteeList->Count(), 2);
  // The object is still set after the second analysis, with its schema in front.
  ASSERT_NE(s->GrantObject, nullptr);
  EXPECT_EQ(U8(s->GrantObject->GetAsText()), "dbo.t");
}

// The comma after the number stays as written; the formatted text sets it
// apart from the number.
TEST_F(MssqlUtilStatements, RaiserrorTexts) {
  struct TCase {
    const char16_t* sql;
    const char* text;
    const char* pretty;
  };
  // Inside the parentheses the blanks after the commas go: "16, 1" becomes "16,1". Only the row
  // with a comma after the number has a formatted text that differs from its text, which is why
  // the table has two columns.
  const TCase cases[] = {
      {u"RAISERROR ('msg', 16, 1) WITH NOWAIT", "RAISERROR ('msg',16,1) WITH NOWAIT",
       "RAISERROR ('msg',16,1) WITH NOWAIT"},
      {u"RAISERROR 50001 'msg'", "RAISERROR 50001 'msg'", "RAISERROR 50001 'msg'"},
      {u"RAISERROR 50001, 'msg'", "RAISERROR 50001, 'msg'", "RAISERROR 50001 , 'msg'"},
      {u"RAISERROR @msg @sev", "RAISERROR @msg @sev", "RAISERROR @msg @sev"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    auto* s = Parsed<TMssqlRaiserror>(c.sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetText()), c.text);
    EXPECT_EQ(Pretty(s), c.pretty);
  }
  // The variables of the second form stay tokens: no expression is made.
  EXPECT_EQ(Parsed<TMssqlRaiserror>(u"RAISERROR @msg @sev")->ValueExpression, nullptr);
}

TEST_F(MssqlUtilStatements, DropTableAndViewRecordTheirNames) {
  auto* table = Parsed<TMssqlDropTable>(u"DROP TABLE t1, t2");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(U8(table->GetText()), "DROP TABLE t1,t2");
  // Both names count as tables, and FirstTableName is the first one written.
  EXPECT_EQ(table->TableTokenCount(), 2);
  ASSERT_NE(table->FirstTableName, nullptr);
  EXPECT_EQ(U8(table->FirstTableName->GetAsText()), "t1");

  auto* view = Parsed<TMssqlDropView>(u"DROP VIEW view_a, view_b");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(U8(view->GetText()), "DROP VIEW view_a,view_b");
  EXPECT_EQ(view->GetViewTokens()->Count(), 2);
  // View names go to a list of their own and must not be counted as tables.
  EXPECT_EQ(view->TableTokenCount(), 0);
}

// A second analysis starts from an empty name list.
TEST_F(MssqlUtilStatements, DropProcedureAnalysedTwiceHoldsTwoNames) {
  auto* s = Parsed<TMssqlDropProcedure>(u"DROP PROCEDURE p1, p2");
  ASSERT_NE(s, nullptr);
  // The second run after the one made while parsing. The list must again hold 2 names, and the
  // text must not repeat them.
  ASSERT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(s->ProcedureNames->Count(), 2);
  EXPECT_EQ(U8(s->GetText()), "DROP PROCEDURE p1,p2");
  // Its formatted text is its text.
  EXPECT_EQ(Pretty(s), "DROP PROCEDURE p1,p2");
}

// Items are joined by a blank, a comma and a line break, so the second starts a new line. The
// options open on the WITH line, and the closing parenthesis stands alone on the last one.
TEST_F(MssqlUtilStatements, DropIndexTexts) {
  struct TCase {
    const char16_t* sql;
    const char* text;
  };
  const TCase cases[] = {
      {u"DROP INDEX t1.ix1, t2.ix2", "DROP INDEX t1.ix1 ,\r\nt2.ix2"},
      {u"DROP INDEX ix ON t WITH (ONLINE = ON, MAXDOP = 2)",
       "DROP INDEX ix ON t\r\nWITH( ONLINE = ON,\r\n MAXDOP = 2\r\n)"},
      {u"DROP JOIN INDEX ix", "DROP JOIN INDEX ix"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    auto* s = Parsed<TMssqlDropIndex>(c.sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetText()), c.text);
    EXPECT_EQ(Pretty(s), c.text);
    // The item list is set for all three forms: table.index, index ON table, and JOIN INDEX.
    EXPECT_NE(s->IndexItems, nullptr);
  }
}

// Every class over a root of another kind, and without a root: -1, no
// text.
TEST(MssqlUtilStatementRoots, ARootOfAnotherKindIsNotRead) {
  test::RawTree tree(u"x");
  auto* foreign = tree.Make<test::ForeignMssqlNode>();
  // The foreign node carries a real token, so a class that read it regardless could return "x"
  // instead of an empty text.
  foreign->AddKeywordToken(tree.T(u"x"));
  const auto check = [&](TCustomSqlStatement& s, const char* name) {
    SCOPED_TRACE(name);
    // The root is put in place by hand, with no parser involved. The texts are asked for after the
    // failed analysis, so they too must cope with a root of the wrong kind.
    s.ParseTreeRoot = foreign;
    EXPECT_EQ(s.Analyze(nullptr), -1);
    EXPECT_EQ(U8(s.GetText()), "");
    s.InitPrettyPrinter();
    EXPECT_EQ(U8(s.GetPrettyText()), "");
  };
  TMssqlGrant grant(DbVMssql);
  check(grant, "grant");
  TMssqlRaiserror raiserror(DbVMssql);
  check(raiserror, "raiserror");
  TMssqlDropTable table(DbVMssql);
  check(table, "drop table");
  TMssqlDropView view(DbVMssql);
  check(view, "drop view");
  TMssqlDropIndex index(DbVMssql);
  check(index, "drop index");
  TMssqlDropProcedure procedure(DbVMssql);
  check(procedure, "drop procedure");
  // No root is assigned here, so the analysis must answer -1 before it reads anything through the
  // root.
  TMssqlDropProcedure none(DbVMssql);
  EXPECT_EQ(none.Analyze(nullptr), -1);
  EXPECT_EQ(U8(none.GetText()), "");
}

}  // namespace mssqlutilstmts_test
}  // namespace lz
