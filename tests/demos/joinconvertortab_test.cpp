// The Join convertor tab: Oracle joins rewritten end to end; the SQL Server
// rewrite over Oracle-parsed queries whose comparisons are retyped as *= and
// =*, as the SQL Server grammar would give them.
#include <gtest/gtest.h>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/joinconvertor.h"
#include "demos/logger.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "tabfixture.h"

namespace lz::demo {
namespace joinconvertortab_test {

class JoinConvertorTab : public TDemoTabTest<> {
 protected:
  void SetUp() override { Open(dialogs_, nullptr); }
  // Runs the Oracle button as the event loop does.
  std::string Oracle(const char* sql) {
    w().Memo12->Lines().SetText(Utf8ToWide(sql));
    w().Guarded([this] { w().btnoracleClick(); });
    return WideToUtf8(w().Memo14->Lines().Text());
  }
};

// The rebuilt text of a statement, one clause a line, as the memo shows it.
std::string Rebuilt(const char* sql) {
  TZelkorSqlParser p(DbVOracle);
  p.SqlText.Add(Utf8ToWide(sql));
  EXPECT_EQ(p.Parse(), 0) << sql;
  return WideToUtf8(p.GetSqlStatements()->GetStatement(0)->GetAsText());
}

TEST_F(JoinConvertorTab, TheOracleSample) {
  const std::string out = WideToUtf8(w().Memo12->Lines().Text());
  EXPECT_EQ(Oracle(out.c_str()),
            "Select e.employee_id,\r\ne.last_name,\r\ne.department_id\r\n"
            "From employees e\r\njoin departments d on  e.department_id = d.department_id\r\n\r\n");
  EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(JoinConvertorTab, OracleJoinsFollowTheTerms) {
  const struct {
    const char* sql;
    const char* from;  // the text after "From "
    const char* where;  // nullptr: no WHERE clause
  } cases[] = {
      // c is linked to a first, so it is joined before b.
      {"select * from a, b, c where c.x = a.x and b.y = c.y",
       "a\r\njoin c on  c.x = a.x\r\njoin b on  b.y = c.y", nullptr},
      // Terms over one table or none stay in WHERE; two terms join the same table.
      {"select * from a, b where a.x = 1 and a.y = b.y and 1 = 1 and b.z = a.z",
       "a\r\njoin b on  a.y = b.y and  b.z = a.z", "a.x = 1 and 1 = 1"},
      // The outer-join mark names the side that may be missing.
      {"select * from a, b where a.x = b.x(+)", "a\r\nleft join b on  a.x = b.x", nullptr},
      {"select * from a, b where a.x(+) = b.x", "a\r\nright join b on  a.x = b.x", nullptr},
      // Qualifiers match names and aliases whatever their case.
      {"select * from emp E, dept where e.d = DEPT.d", "emp E\r\njoin dept on  e.d = DEPT.d", nullptr},
      {"select * from a, b", "a\r\ncross join b", nullptr},
  };
  for (const auto& c : cases) {
    const std::string out = Oracle(c.sql);
    const size_t from = out.find("From ");
    ASSERT_NE(from, std::string::npos) << c.sql << "\n" << out;
    const size_t where = out.find("Where ");
    EXPECT_EQ(out.substr(from + 5, (where == std::string::npos ? out.size() - 4 : where - 2) - from - 5),
              c.from)
        << c.sql;
    if (c.where == nullptr) {
      EXPECT_EQ(where, std::string::npos) << out;
    } else {
      EXPECT_EQ(out.substr(where + 6, out.size() - 4 - where - 6), c.where) << out;
    }
  }
}

TEST_F(JoinConvertorTab, OracleStatementsThatAreNotRewritten) {
  EXPECT_EQ(Oracle("select a from b where a.x = 1;"), Rebuilt("select a from b where a.x = 1;") + "\r\n\r\n");
  EXPECT_EQ(Oracle("delete from a where x = 1;"), Rebuilt("delete from a where x = 1;") + "\r\n\r\n");
  // Syntax errors: only the error line.
  const std::string out = Oracle("select from where");
  EXPECT_EQ(out.rfind("syntax error:", 0), 0u) << out;
}

// A rewrite must not change what a query returns: joins already written with
// JOIN words keep their ON conditions, with or without a WHERE clause.
TEST_F(JoinConvertorTab, OracleJoinsAlreadyWrittenAreKept) {
  const char* const cases[] = {
      "select * from employees e join departments d on e.department_id = d.department_id",
      "select * from employees e join departments d on e.department_id = d.department_id "
      "where e.salary > 1000",
      "select * from a left join b on a.x = b.x, c where c.y = a.y",
      "select * from a cross join b",
      "select * from a natural join b where a.x = 1",
      "select * from (a join b on a.x = b.x) join c on c.y = b.y",
  };
  for (const char* sql : cases) {
    dialogs_.Errors.clear();
    EXPECT_EQ(Oracle(sql), Rebuilt(sql) + "\r\n\r\n") << sql;
    EXPECT_TRUE(dialogs_.Errors.empty()) << sql << ": " << WideToUtf8(dialogs_.Errors.at(0));
  }
}

TEST_F(JoinConvertorTab, OracleRewritesThatFailRaiseAndWriteNothing) {
  const struct {
    const char* sql;
    const char* message;
  } cases[] = {
      {"select * from a, b where a.x = b.x or a.y = b.y", "Must be and conditon,it is:16"},
      {"select * from a, b, c where a.x = b.x", "Join table is not found(c)"},
      {"select * from a, b where a.x = 1", "Join table is not found(b)"},
  };
  for (const auto& c : cases) {
    dialogs_.Errors.clear();
    EXPECT_EQ(Oracle(c.sql), "") << c.sql;
    ASSERT_EQ(dialogs_.Errors.size(), 1u) << c.sql;
    EXPECT_EQ(WideToUtf8(dialogs_.Errors[0]), c.message);
  }
}

TEST_F(JoinConvertorTab, TheSqlServerButtonShowsTheParseErrorsOfItsComponent) {
  w().Memo13->Lines().SetText(u"select a from t where b = ((\r\n");
  w().btnmssqlserverClick();
  TZelkorSqlParser p(DbVMssql);
  w().Memo13->Lines().AssignTo(p.SqlText);
  ASSERT_GT(p.Parse(), 0);
  EXPECT_EQ(w().Memo14->Lines().Text(), u"error token in input:" + SyntaxErrorText(p) + u"\r\n");
}

TEST_F(JoinConvertorTab, TheSqlServerButtonRewritesTheOuterJoinsOfItsScript) {
  w().btnmssqlserverClick();
  EXPECT_EQ(WideToUtf8(w().Memo14->Lines().Text()),
            "Select t1.*\r\nFrom table1 t1\r\nleft outer join table2 t2 on t1.f1 = t2.f1\r\n"
            "Where t1.f2 > 10\r\n");
  EXPECT_TRUE(dialogs_.Messages.empty());
}

// ---- the SQL Server rewrite ----------------------------------------------------------------

// An Oracle query whose top-level terms listed in Retype become *= (1) or
// =* (2), the shape the SQL Server grammar gives them.
class SqlServerQuery {
 public:
  SqlServerQuery(const char* sql, std::vector<std::pair<size_t, int>> retype) : parser_(DbVOracle) {
    parser_.SqlText.Add(Utf8ToWide(sql));
    EXPECT_EQ(parser_.Parse(), 0) << sql;
    statement_ = parser_.GetSqlStatements()->GetStatement(0);
    auto* where = AsExpression(statement_->WhereCondition);
    where->FlattenLogicalTerms();
    const std::vector<TLz_Node*> terms = where->GetTermList();
    for (const auto& [term, kind] : retype) {
      auto* e = AsExpression(terms.at(term));
      e->OpType = kind == 1 ? Expr_Leftjoin : Expr_Rightjoin;
      e->OperatorToken()->SetTokenText(kind == 1 ? u"*=" : u"=*");
    }
  }
  TCustomSqlStatement* Statement() { return statement_; }
  std::string Text() { return WideToUtf8(statement_->GetAsText()); }

 private:
  TZelkorSqlParser parser_;
  TCustomSqlStatement* statement_;
};

TEST(SqlServerJoins, ConditionsBecomeOuterJoins) {
  const struct {
    const char* sql;
    std::vector<std::pair<size_t, int>> retype;
    const char* text;
  } cases[] = {
      {"select t1.* from table1 t1, table2 t2 where t1.f1 = t2.f1 and t1.f2 > 10", {{0, 1}},
       "Select t1.*\r\nFrom table1 t1\r\nleft outer join table2 t2 on t1.f1 = t2.f1\r\nWhere t1.f2 > 10"},
      // A single condition is the whole WHERE clause.
      {"select * from a, b where a.x = b.x", {{0, 2}}, "Select *\r\nFrom a\r\nright outer join b on a.x = b.x"},
      // The joined table on the left of the operator turns the direction.
      {"select * from a, b where b.x = a.x", {{0, 1}}, "Select *\r\nFrom a\r\nright outer join b on b.x = a.x"},
      // Two conditions of one direction for a table make one join.
      {"select * from a, b where a.x = b.x and a.y = b.y", {{0, 1}, {1, 1}},
       "Select *\r\nFrom a\r\nleft outer join b on a.x = b.x and a.y = b.y"},
      // A table linked to two earlier ones keeps both conditions.
      {"select * from a, b, c where a.x = b.x and a.y = c.y and b.z = c.z", {{0, 1}, {1, 1}, {2, 1}},
       "Select *\r\nFrom a\r\nleft outer join b on a.x = b.x\r\nleft outer join c on a.y = c.y and b.z = c.z"},
  };
  for (const auto& c : cases) {
    SqlServerQuery q(c.sql, c.retype);
    EXPECT_EQ(ConvertMssqlJoins(q.Statement()), TMssqlJoinRewrite::Rewritten) << c.sql;
    EXPECT_EQ(q.Text(), c.text) << c.sql;
  }
}

TEST(SqlServerJoins, AStatementThatCannotBeRewrittenIsLeftAsParsed) {
  const struct {
    const char* sql;
    std::vector<std::pair<size_t, int>> retype;
    TMssqlJoinRewrite result;
  } cases[] = {
      {"select * from a, b where a.x = b.x or a.y = 1", {{0, 1}}, TMssqlJoinRewrite::LeftAsParsed},
      {"select * from a, b where a.x = b.x", {}, TMssqlJoinRewrite::LeftAsParsed},
      // Directions that disagree for one table.
      {"select * from a, b where a.x = b.x and a.y = b.y", {{0, 1}, {1, 2}}, TMssqlJoinRewrite::LeftAsParsed},
      // No condition for c, and one condition too many for b.
      {"select * from a, b, c where a.x = b.x and a.y = b.y", {{0, 1}, {1, 1}}, TMssqlJoinRewrite::LeftAsParsed},
      // A condition between tables the query does not list.
      {"select * from a, b where a.x = b.x and p.y = q.y", {{0, 1}, {1, 1}}, TMssqlJoinRewrite::LeftAsParsed},
      {"select * from a, b, c where a.x = b.x", {{0, 1}}, TMssqlJoinRewrite::NotEnoughConditions},
  };
  for (const auto& c : cases) {
    SqlServerQuery q(c.sql, c.retype);
    const std::string before = q.Text();
    EXPECT_EQ(ConvertMssqlJoins(q.Statement()), c.result) << c.sql;
    // Nothing was blanked in WHERE, no table left FROM.
    EXPECT_EQ(q.Text(), before) << c.sql;
  }
}

}  // namespace joinconvertortab_test
}  // namespace lz::demo
