// The Oracle grammar: queries, expressions and their precedence, calls and
// type names, compared as dumped trees; syntax errors; deep nesting; and the
// grammar's keyword codes against the lexer's table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "statementstructure/sqlstatement.h"
#include "support/oraclegrammar.h"
#include "support/oracletree.h"

namespace lz {
namespace oraclegrammar_test {

using test::OracleGrammar;

// The format options reached through FmtOpt() are shared between tests, so the fixture resets them
// on both sides: SetUp shields a test from whatever ran before it, and TearDown keeps its own
// changes from reaching the next one. Where() is static because it uses no fixture state; it
// builds a fresh grammar object on each call.
class OracleGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The dump of the first select item's expression of "SELECT 1 FROM t WHERE <text>".
  static std::string Where(const std::u16string& text) {
    // The dump starts at the statement's WhereCondition; the select list and table are there to
    // make a complete query. A failed parse returns "error: " plus the hint instead of asserting,
    // so a table-driven test can expect a rejection by looking at how the string starts.
    OracleGrammar g(u"SELECT 1 FROM t WHERE " + text);
    if (g.Parse() != 0) return "error: " + g.Hint();
    auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
    return test::TreeDumper().Dump(s->WhereCondition);
  }
};

// An absent optional clause costs no node: a script of small queries would
// otherwise hold several empty ones per statement.
TEST_F(OracleGrammarTest, AbsentClausesHaveNoNodes) {
  OracleGrammar g(u"SELECT a FROM t");
  ASSERT_EQ(g.Parse(), 0);
  auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
  EXPECT_EQ(s->DistinctClause, nullptr);
  // IntoClause(), IntoTarget() and HierarchicalClause() are calls, while their neighbours here are
  // plain fields. They run before the RareIfMade() check further down, so that check also shows
  // that asking for an absent clause does not create the storage for it.
  EXPECT_EQ(s->IntoClause(), nullptr);
  EXPECT_EQ(s->IntoTarget(), nullptr);
  EXPECT_EQ(s->WhereClause, nullptr);
  EXPECT_EQ(s->WhereCondition, nullptr);
  EXPECT_EQ(s->HierarchicalClause(), nullptr);
  EXPECT_EQ(s->GroupByClause, nullptr);
  EXPECT_EQ(s->GroupByList, nullptr);
  EXPECT_EQ(s->HavingClause, nullptr);
  EXPECT_EQ(s->HavingCondition, nullptr);
  // Nor room for the rarer clauses of the query or of its table source.
  EXPECT_EQ(s->RareIfMade(), nullptr);
  EXPECT_EQ(lz_cast<TLz_TableRef>(s->FromList->GetItem(0))->RareIfMade(), nullptr);
  // Comparing the whole dump catches a stray node that the pointer checks above do not name. In
  // the header line, "setop=0 nil all=nil" is a query without a set operator and "paren=0/0" one
  // without parentheses; below it stand one select item and one table and nothing else.
  EXPECT_EQ(g.Tree(),
            "TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
            "  select:\n"
            "    List 1\n"
            "      TLz_ResTarget\n"
            "        TLzCustomExpression Expr_Attr nil\n"
            "          left:\n"
            "            TLz_Attr a\n"
            "  from:\n"
            "    List 1\n"
            "      TLz_TableRef\n"
            "        TLz_Attr t\n");

  // GROUP BY alone leaves HAVING without a node, and the other way round.
  OracleGrammar grouped(u"SELECT a FROM t GROUP BY a");
  ASSERT_EQ(grouped.Parse(), 0);
  auto* gs = lz_cast<TLz_SelectStmt>(grouped.statement.GetParseTreeRoot());
  EXPECT_NE(gs->GroupByClause, nullptr);
  EXPECT_EQ(gs->HavingClause, nullptr);
  OracleGrammar having(u"SELECT count(*) FROM t HAVING count(*) > 1");
  ASSERT_EQ(having.Parse(), 0);
  auto* hs = lz_cast<TLz_SelectStmt>(having.statement.GetParseTreeRoot());
  EXPECT_EQ(hs->GroupByClause, nullptr);
  EXPECT_NE(hs->HavingClause, nullptr);
}

// The query forms the grammar accepts, with their trees and rebuilt texts, are
// SQL cases in tests/sql/oracle; here what only a statement of its own shows.
TEST_F(OracleGrammarTest, EmptyStatementsParse) {
  // A lone ";" has no statement in front of it, and the second text has an extra ";" after a
  // complete query. Both must parse with result 0, so a script may contain empty statements
  // without being reported as wrong.
  for (const char16_t* text : {u";", u"SELECT a FROM t;;"}) {
    OracleGrammar g(text);
    EXPECT_EQ(g.Parse(), 0) << WideToUtf8(text) << ": " << g.Hint();
  }
}

// The root is the operator written last, and earlier ones sit down the LeftQuery chain: ((a UNION
// ALL b) MINUS c) INTERSECT ALL d. INTERSECT gets no higher rank than the others here; if it did,
// MINUS would be the root. The ORDER BY belongs to the whole chain, so it is found on the root and
// not on the query over w that it follows in the text.
TEST_F(OracleGrammarTest, SetOperatorsGroupToTheLeftAndTakeTrailingClauses) {
  OracleGrammar g(u"SELECT a FROM t UNION ALL SELECT b FROM u MINUS SELECT c FROM v "
                  u"INTERSECT ALL SELECT d FROM w ORDER BY 1");
  ASSERT_EQ(g.Parse(), 0) << g.Hint();
  auto* top = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
  EXPECT_EQ(top->SetOperator, soIntersectAll);
  EXPECT_NE(top->AllToken, nullptr);
  ASSERT_NE(top->OrderByList, nullptr);
  auto* minus = lz_cast<TLz_SelectStmt>(top->LeftQuery);
  EXPECT_EQ(minus->SetOperator, soMinus);
  auto* unionAll = lz_cast<TLz_SelectStmt>(minus->LeftQuery);
  EXPECT_EQ(unionAll->SetOperator, soUnionAll);
  EXPECT_NE(unionAll->AllToken, nullptr);
  // The right side of an operator is a single plain query, here the one selecting b. A set
  // operator on it would mean that the chain had grouped to the right.
  EXPECT_EQ(lz_cast<TLz_SelectStmt>(unionAll->RightQuery)->SetOperator, soNone);
}

// A subquery's restriction: its kind, and the constraint name when given.
TEST_F(OracleGrammarTest, SubqueryRestrictions) {
  // An empty name stands for a restriction without CONSTRAINT; Text1() must then read as an empty
  // string. The kind is the same with or without a name, so a reader of the tree has to look at
  // IntValue1 and Text1() separately.
  const struct {
    const char16_t* restriction;
    int32_t kind;
    const char16_t* name;
  } cases[] = {{u"WITH READ ONLY", kRestrictReadOnly, u""},
               {u"WITH READ ONLY CONSTRAINT r", kRestrictReadOnly, u"r"},
               {u"WITH CHECK OPTION", kRestrictCheckOption, u""},
               {u"WITH CHECK OPTION CONSTRAINT ck", kRestrictCheckOption, u"ck"}};
  for (const auto& c : cases) {
    // The restriction is written inside the parentheses of a FROM subquery, so it must end up on
    // the inner query. That is why the test goes through the table reference's ReferencedNode
    // instead of asking the root statement.
    OracleGrammar g(u"SELECT a FROM (SELECT a FROM t " + std::u16string(c.restriction) + u") s");
    ASSERT_EQ(g.Parse(), 0) << WideToUtf8(c.restriction) << ": " << g.Hint();
    auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
    auto* ref = lz_cast<TLz_TableRef>(s->FromList->GetItem(0));
    auto* inner = lz_cast<TLz_SelectStmt>(ref->ReferencedNode);
    auto* r = lz_cast<TLz_DummyNode>(inner->SubqueryRestriction());
    ASSERT_NE(r, nullptr) << WideToUtf8(c.restriction);
    EXPECT_EQ(r->IntValue1, c.kind) << WideToUtf8(c.restriction);
    EXPECT_EQ(WideString(r->Text1()), c.name) << WideToUtf8(c.restriction);
  }
}

TEST_F(OracleGrammarTest, ParenthesesAroundQueries) {
  {
    // Parentheses add no node of their own: the root is still the TLz_SelectStmt, with a count of
    // 2 and the four parenthesis tokens kept beside SELECT. Only the first dump line is compared,
    // since the rest is the plain query.
    OracleGrammar g(u"((SELECT a FROM t))");
    ASSERT_EQ(g.Parse(), 0);
    EXPECT_EQ(g.Tree().substr(0, g.Tree().find('\n')),
              "TLz_SelectStmt setop=0 nil all=nil paren=2/0 kw[( ( ) ) SELECT]");
  }
  {
    OracleGrammar g(u"(SELECT a FROM t) ORDER BY 1");
    ASSERT_EQ(g.Parse(), 0);
    auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
    // The ORDER BY stands outside the parentheses, so they enclose just the body and are counted
    // as inner. With nothing after them, as in the case above, they would count as outer. Code
    // that writes the text from these counts needs the difference to put the clause on the right
    // side of the ")".
    EXPECT_EQ(s->OuterParenCount, 0);
    EXPECT_EQ(s->InnerParenCount, 1);
    EXPECT_NE(s->OrderByList, nullptr);
  }
  {
    // The parenthesised query and the clause after it share one TLz_SelectStmt, which has a single
    // place for an ORDER BY. A second one is therefore refused with a message of its own instead
    // of a list of expected tokens. The FOR UPDATE case below follows the same rule.
    OracleGrammar g(u"(SELECT a FROM t ORDER BY a) ORDER BY 1");
    EXPECT_NE(g.Parse(), 0);
    EXPECT_EQ(g.Hint(), "Multiple ORDER BY clauses not allowed");
  }
  {
    OracleGrammar g(u"(SELECT a FROM t FOR UPDATE) FOR UPDATE");
    EXPECT_NE(g.Parse(), 0);
    EXPECT_EQ(g.Hint(), "Multiple FOR UPDATE clauses not allowed");
  }
  {
    // The parentheses enclose the body only and stay counted, so the text
    // written from the counts keeps them and the SELECT keyword.
    OracleGrammar g(u"(SELECT a FROM t) FOR UPDATE");
    ASSERT_EQ(g.Parse(), 0);
    EXPECT_EQ(g.Tree().substr(0, g.Tree().find('\n')),
              "TLz_SelectStmt setop=0 nil all=nil paren=0/1 kw[( ) SELECT]");
  }
  {
    // A WITH query's root is its main query.
    OracleGrammar g(u"WITH q (x) AS (SELECT 1 FROM dual) SELECT x FROM q");
    ASSERT_EQ(g.Parse(), 0);
    auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
    ASSERT_NE(s->WithList, nullptr);
    EXPECT_EQ(s->WithList->Count(), 1);
    EXPECT_NE(s->WithToken, nullptr);
  }
}

TEST_F(OracleGrammarTest, JoinsBuildTheirTypes) {
  // USING is compared through the dump because its content is a list of bare name tokens and not a
  // condition tree. The text is cut at "  from:" so that the select list plays no part in the
  // comparison.
  OracleGrammar g(u"SELECT 1 FROM a LEFT OUTER JOIN b USING (x)");
  ASSERT_EQ(g.Parse(), 0);
  EXPECT_EQ(g.Tree().substr(g.Tree().find("  from:")),
            "  from:\n"
            "    List 1\n"
            "      TLz_JoinExpr 7 LEFT OUTER kw[JOIN]\n"
            "        left:\n"
            "          TLz_TableRef\n"
            "            TLz_Attr a\n"
            "        right:\n"
            "          TLz_TableRef\n"
            "            TLz_Attr b\n"
            "        on:\n"
            "          TLz_JoinQual 1\n"
            "            using:\n"
            "              List 1\n"
            "                token x\n");
  // OUTER gives RIGHT its own expected constant here, while a bare JOIN must give the same type as
  // INNER JOIN. The ON condition is the same in each row, so the join words are all that varies.
  const struct {
    const char16_t* join;
    int type;
  } cases[] = {{u"FULL JOIN", jcFull},
               {u"RIGHT OUTER JOIN", jcRightOuter},
               {u"INNER JOIN", jcInner},
               {u"JOIN", jcInner}};
  for (const auto& c : cases) {
    OracleGrammar j(u"SELECT 1 FROM a " + std::u16string(c.join) + u" b ON a.x = b.x");
    ASSERT_EQ(j.Parse(), 0);
    auto* s = lz_cast<TLz_SelectStmt>(j.statement.GetParseTreeRoot());
    EXPECT_EQ(lz_cast<TLz_JoinExpr>(s->FromList->GetItem(0))->JoinType, c.type) << WideToUtf8(c.join);
  }
  // t1 JOIN t2 ON c1 CROSS JOIN t3: the cross join takes the first join as its left item.
  OracleGrammar k(u"SELECT 1 FROM t1 JOIN t2 ON c1 = 1 CROSS JOIN t3 CROSS JOIN t4");
  // Joins nest to the left, like the set operators: ((t1 JOIN t2) CROSS JOIN t3) CROSS JOIN t4.
  // The root is thus the last join written, and following LeftItem twice reaches the inner join
  // with its ON condition. It also shows that the condition "c1 = 1" ends at CROSS and does not
  // swallow the word.
  ASSERT_EQ(k.Parse(), 0);
  auto* s = lz_cast<TLz_SelectStmt>(k.statement.GetParseTreeRoot());
  auto* top = lz_cast<TLz_JoinExpr>(s->FromList->GetItem(0));
  EXPECT_EQ(top->JoinType, jcCross);
  EXPECT_EQ(lz_cast<TLz_JoinExpr>(top->LeftItem)->JoinType, jcCross);
  EXPECT_EQ(lz_cast<TLz_JoinExpr>(lz_cast<TLz_JoinExpr>(top->LeftItem)->LeftItem)->JoinType,
            jcInner);
}

// The precedence table, shown as the operator kinds from the top down.
std::string Shape(const std::string& dump) {
  // Reduces a dump to its operators, one per line, so a precedence case can be written as a short
  // indented outline. Lines without a TLzCustomExpression are dropped, and so are plain columns
  // and constants, which would only add leaves.
  std::string s;
  std::istringstream in(dump);
  std::string line;
  while (std::getline(in, line)) {
    auto at = line.find("TLzCustomExpression ");
    if (at == std::string::npos) continue;
    // 20 is the length of "TLzCustomExpression " with its blank, so what is left starts at the
    // kind name and is cut at the next blank. "TLzCustomExpression Expr_Comparison =" becomes
    // "Expr_Comparison".
    std::string rest = line.substr(at + 20);
    rest = rest.substr(0, rest.find(' '));
    if (rest == "Expr_Attr" || rest == "Expr_Const") continue;
    // In the dump an operand stands four columns deeper than its operator, two for the "left:"
    // label and two for the node. Halving the column gives two blanks per level: column 8 becomes
    // 4 blanks. The depth comes from the column, so dropped lines do not shift the ones below
    // them. substr(5) removes "Expr_" and relies on the kind name being at least that long.
    s += std::string(at / 2, ' ') + rest.substr(5) + "\n";
  }
  return s;
}

TEST_F(OracleGrammarTest, Precedence) {
  // Reading an outline: the root binds loosest. "PRIOR a + 1 = b" is ((PRIOR a) + 1) = b, "- a ^
  // b" is (- a) ^ b, and "a OR b DAY TO SECOND" applies the suffix to the whole OR. "a = b = c"
  // chains to the left while "a < b < c" is an error, yet "(a < b) < c" is accepted because the
  // parentheses make the first comparison an operand.
  const struct {
    const char16_t* text;
    const char* shape;  // nil: a syntax error
  } cases[] = {
      {u"a = 1 AND b = 2 OR c = 3", "OR\n  AND\n    Comparison\n    Comparison\n  Comparison\n"},
      {u"x BETWEEN 1 AND 2 AND y = 3", "AND\n  Between\n    BetweenTo\n  Comparison\n"},
      {u"a = b NOT LIKE c", "NotLike\n  Comparison\n"},
      {u"a AND b NOT LIKE c", "AND\n  NotLike\n"},
      {u"NOT a = b", "NOT\n  Comparison\n"},
      {u"PRIOR a = b AND c = d", "AND\n  Comparison\n    Other\n  Comparison\n"},
      {u"PRIOR a + 1 = b", "Comparison\n  Arithmetic\n    Other\n"},
      {u"PRIOR a DAY TO SECOND", "DayToSecond\n  Other\n"},
      {u"a + b (+) = c", "Comparison\n  OuterJoin\n    Arithmetic\n"},
      {u"a = b (+)", "Comparison\n  OuterJoin\n"},
      {u"a = b = c", "Comparison\n  Comparison\n"},
      {u"- a ^ b = 1", "Comparison\n  Arithmetic\n    Unary\n"},
      {u"- a TYPECAST NUMBER = 1", "Comparison\n  Unary\n    Other\n      Typename\n"},
      {u"a OR b DAY TO SECOND", "DayToSecond\n  OR\n"},
      {u"a + b IN (1)", "In\n  Arithmetic\n  Parenthesis\n"},
      {u"a LIKE b ESCAPE c < d", "Comparison\n  Like\n    Escape\n"},
      {u"x BETWEEN 1 AND 2 LIKE c", "Like\n  Between\n    BetweenTo\n"},
      {u"(a < b) < c", "Comparison\n  Parenthesis\n    Comparison\n"},
      {u"a < b < c", nullptr},
      {u"a LIKE b IN (1)", nullptr},
      {u"x BETWEEN 1 AND 2 < 3", nullptr},
  };
  for (const auto& c : cases) {
    std::string got = Where(c.text);
    if (c.shape == nullptr) {
      // rfind with position 0 can match nowhere but at the start, so this is a "begins with" test.
      // The hint's wording is left open: what matters here is that the text is refused.
      EXPECT_EQ(got.rfind("error", 0), 0u) << WideToUtf8(c.text);
    } else {
      EXPECT_EQ(Shape(got), c.shape) << WideToUtf8(c.text) << "\n" << got;
    }
  }
}

// The first select item's expression of "SELECT <item> FROM t", dumped.
std::string Item(const std::u16string& item) {
  // The counterpart of Where() for the select list. The two are not interchangeable, because the
  // grammar treats the places differently: "a = b" is an Expr_Assign as a select item and an
  // Expr_Comparison in a WHERE condition.
  OracleGrammar g(u"SELECT " + item + u" FROM t");
  if (g.Parse() != 0) return "error: " + g.Hint();
  auto* s = lz_cast<TLz_SelectStmt>(g.statement.GetParseTreeRoot());
  return test::TreeDumper().Dump(lz_cast<TLz_ResTarget>(s->SelectList->GetItem(0))->Value);
}

// Finds the first place where the text occurs, widens it to the whole line and strips the
// indentation. The text may stand in the middle of the line, as "s1=ONLY" does. If it is missing,
// the result is a readable marker that equals no expected line, so the comparison fails with an
// explanation.
std::string FirstLine(const std::string& dump, const std::string& of) {
  auto at = dump.find(of);
  if (at == std::string::npos) return "<" + of + " missing>";
  auto start = dump.rfind('\n', at);
  // rfind returns npos when the match is on the first line, which has no line break before it; the
  // line then starts at 0. A last line without a line break needs no such care, as substr cuts an
  // overlong count at the end of the text.
  start = start == std::string::npos ? 0 : start + 1;
  std::string line = dump.substr(start, dump.find('\n', at) - start);
  return line.substr(line.find_first_not_of(' '));
}

TEST_F(OracleGrammarTest, FunctionCallForms) {
  // COUNT(*) sets star, but COUNT(ALL *) sets all and leaves star at 0. LEADING is stored as the
  // side of TRIM, whereas in "BOTH FROM x" it is an operand of a FROM expression and side stays 0.
  // For CAST types, len and scale take the two numbers in order, so DAY(2) TO SECOND(6) gives
  // len=2 scale=6. A lower-case "partition by" marks a clause that was not written; a written one
  // shows its own spelling.
  const struct {
    const char16_t* item;
    const char* of;    // the class whose line is compared
    const char* line;  // its first line
  } cases[] = {
      {u"COUNT(*)", "TLz_FuncCall", "TLz_FuncCall form=0 side=0 star=1 distinct=0 all=0 modifier=*"},
      {u"COUNT(DISTINCT a, b)", "TLz_FuncCall", "TLz_FuncCall form=0 side=0 star=0 distinct=1 all=0 modifier=DISTINCT"},
      {u"COUNT(ALL *)", "TLz_FuncCall", "TLz_FuncCall form=0 side=0 star=0 distinct=0 all=1 modifier=ALL"},
      {u"TRIM(BOTH FROM x)", "TLz_FuncCall", "TLz_FuncCall form=1 side=0 star=0 distinct=0 all=0 modifier=nil"},
      {u"TRIM(BOTH FROM x)", "Expr_Other", "TLzCustomExpression Expr_Other FROM"},
      {u"TRIM(LEADING '0' FROM x)", "TLz_FuncCall", "TLz_FuncCall form=1 side=1 star=0 distinct=0 all=0 modifier=LEADING"},
      {u"EXTRACT(YEAR FROM d)", "TLz_Const", "TLz_Const 70 kw[YEAR]"},
      {u"EXTRACT()", "TLz_FuncCall", "TLz_FuncCall form=4 side=0 star=0 distinct=0 all=0 modifier=nil"},
      {u"CAST(a AS VARCHAR2(10 CHAR))", "TLz_TypeName", "TLz_TypeName 48 VARCHAR2 nil len=10 scale=nil unit=CHAR"},
      {u"CAST(a AS NUMBER(10, 2))", "TLz_TypeName", "TLz_TypeName 11 NUMBER nil len=10 scale=2 unit=nil"},
      {u"CAST(a AS NUMBER(*, 0))", "TLz_TypeName", "TLz_TypeName 11 NUMBER nil len=* scale=0 unit=nil"},
      {u"CAST(a AS NATIONAL CHARACTER VARYING(20))", "TLz_TypeName", "TLz_TypeName 50 CHARACTER nil len=20 scale=nil unit=nil"},
      {u"CAST(a AS INTERVAL DAY(2) TO SECOND(6))", "TLz_TypeName", "TLz_TypeName 71 nil nil len=2 scale=6 unit=nil"},
      {u"CAST(a AS DOUBLE PRECISION)", "TLz_TypeName", "TLz_TypeName 7 DOUBLE PRECISION len=nil scale=nil unit=nil"},
      {u"CAST(a AS xmltype)", "TLz_TypeName", "TLz_TypeName 2 xmltype nil len=nil scale=nil unit=nil"},
      {u"RANK() OVER (ORDER BY x)", "TLz_AnalyticFunction", "TLz_AnalyticFunction over=OVER partition=partition by within=nil"},
      {u"SUM(x) OVER (PARTITION BY a ORDER BY b ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)",
       "TLz_AnalyticFunction", "TLz_AnalyticFunction over=OVER partition=PARTITION BY within=nil"},
      {u"SUM(x) OVER (PARTITION BY a ORDER BY b ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)",
       "kw[BETWEEN", "TLz_DummyNode kw[BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW]"},
      {u"LISTAGG(n, ',') WITHIN GROUP (ORDER BY n)", "TLz_AnalyticFunction", "TLz_AnalyticFunction over=nil partition=partition by within=WITHIN"},
      {u"FIRST_VALUE(x IGNORE NULLS) OVER (ORDER BY y)", "TLz_FuncCall",
       "TLz_FuncCall form=0 side=0 star=0 distinct=0 all=0 modifier=nil IGNORE NULLS"},
      {u"XMLQUERY('/a' PASSING BY VALUE x RETURNING CONTENT)", "TLz_FuncCall", "TLz_FuncCall form=6 side=0 star=0 distinct=0 all=0 modifier=nil"},
      {u"CASE WHEN a = 1 THEN 'x' ELSE 'y' END", "TLzCaseExpression", "TLzCaseExpression kw[CASE END]"},
      {u"INTERVAL '1' DAY (2) TO SECOND (3)", "TLz_Const", "TLz_Const 165 kw[INTERVAL '1' DAY ( 2 ) TO SECOND ( 3 )]"},
      {u":a INDICATOR :b", "TLz_Const", "TLz_Const 10 kw[:a INDICATOR :b]"},
      {u"t.*", "TLz_Attr", "TLz_Attr t.*"},
      {u"app.emp@remote", "TLz_Attr", "TLz_Attr app.emp@"},
      {u"a = b", "Expr_Assign", "TLzCustomExpression Expr_Assign ="},
      {u"GREATEST(a, RIGHT)", "Expr_Attr", "TLzCustomExpression Expr_Attr nil"},
  };
  for (const auto& c : cases) {
    // The dump is kept in a variable because it is also printed on failure. Only the first line
    // holding the searched text is compared, so one item may appear in several rows, each looking
    // at a different node of its tree.
    const std::string dump = Item(c.item);
    EXPECT_EQ(FirstLine(dump, c.of), c.line) << WideToUtf8(c.item) << "\n" << dump;
  }
}

// CONNECT_BY_ROOT and PRIOR take the one value to their right.
TEST_F(OracleGrammarTest, SelectItemPrefixOperators) {
  // The prefix operator is the innermost node: (CONNECT_BY_ROOT a) || b, with DAY TO SECOND
  // applied to the whole concatenation. If the prefix took everything to its right, Other would be
  // the root of the outline.
  EXPECT_EQ(Shape(Item(u"CONNECT_BY_ROOT a || b DAY TO SECOND")),
            "DayToSecond\n  ConcatenationOP\n    Other\n");
  EXPECT_EQ(Shape(Item(u"PRIOR a || b DAY TO SECOND")), "DayToSecond\n  ConcatenationOP\n    Other\n");
  // Select items take no logical operators: the same "a AND b" that is a valid condition must be a
  // syntax error here.
  EXPECT_EQ(Item(u"a AND b").rfind("error", 0), 0u);
}

TEST_F(OracleGrammarTest, ConditionForms) {
  // A negated form is a kind of its own, Expr_NotIn, and keeps both words as keywords; for IS OF
  // TYPE the kind stays the same and the NOT shows in the keywords alone. ANY and ALL are stored
  // on the comparison as a quantifier, not as a node around the list. The blank at the end of
  // "Expr_isoftype " keeps a longer kind name from matching.
  const struct {
    const char16_t* where;
    const char* of;
    const char* line;
  } cases[] = {
      {u"a NOT IN (1, 2)", "Expr_NotIn", "TLzCustomExpression Expr_NotIn NOT kw[NOT IN]"},
      {u"a NOT IN (1, 2)", "Expr_Parenthesis", "TLzCustomExpression Expr_Parenthesis nil parens"},
      {u"a = ANY (SELECT x FROM u)", "Expr_Comparison", "TLzCustomExpression Expr_Comparison = quantifier=1 ANY"},
      {u"a >= ALL (1, 2)", "Expr_Comparison", "TLzCustomExpression Expr_Comparison >= quantifier=3 ALL"},
      {u"x IS NOT OF TYPE (ONLY t1, t2)", "Expr_isoftype ", "TLzCustomExpression Expr_isoftype nil kw[IS NOT OF TYPE]"},
      {u"x IS NOT OF TYPE (ONLY t1, t2)", "s1=ONLY", "TLz_DummyNode s1=ONLY"},
      {u"d AT TIME ZONE 'UTC' IS NULL", "Expr_IsNull", "TLzCustomExpression Expr_IsNull nil kw[IS NULL]"},
      {u"(a, b) IN ((1, 2), (3, 4))", "Expr_In", "TLzCustomExpression Expr_In IN"},
  };
  for (const auto& c : cases) {
    const std::string dump = Where(c.where);
    EXPECT_EQ(FirstLine(dump, c.of), c.line) << WideToUtf8(c.where) << "\n" << dump;
  }
  // Grouping sets occur outside a WHERE condition, so this case parses a full query instead of
  // using Where(). The empty pair of parentheses is part of the test: a set without columns must
  // be accepted.
  OracleGrammar g(u"SELECT a FROM t GROUP BY GROUPING SETS ((a), ())");
  ASSERT_EQ(g.Parse(), 0);
  EXPECT_EQ(FirstLine(g.Tree(), "Expr_GroupingSets"), "TLzCustomExpression Expr_GroupingSets GROUPING second=SETS");
}

TEST_F(OracleGrammarTest, SyntaxErrorsNameTheExpectedTokens) {
  // These pin the limits of the accepted language: a missing FROM, CONNECT BY after GROUP BY, an
  // alias after AS OF SCN, NATURAL before LEFT JOIN, a logical operator in the select list, and
  // SKIP LOCKED. Extending the grammar to take one of them means moving its text to a test that
  // accepts it.
  const char16_t* rejected[] = {
      u"SELECT a", u"SELECT a FROM t GROUP BY a CONNECT BY x = y", u"SELECT a FROM t AS OF SCN 1 x",
      u"SELECT a FROM t NATURAL LEFT JOIN u", u"SELECT a AND b FROM t", u"SELECT a FROM t FOR UPDATE SKIP LOCKED",
  };
  for (const char16_t* text : rejected) {
    OracleGrammar g(text);
    EXPECT_NE(g.Parse(), 0) << WideToUtf8(text);
  }
  OracleGrammar g(u"SELECT a FROM");
  EXPECT_NE(g.Parse(), 0);
  // The hint may list several tokens that could follow FROM, so the test looks for one of them
  // anywhere in it and does not fix the full list or its order.
  EXPECT_NE(g.Hint().find("IDENTIFIER"), std::string::npos) << g.Hint();
}

TEST_F(OracleGrammarTest, DeepNestingParsesOrFailsWithARecordedError) {
  // Repeats the opening text, adds the inner text once and closes as often as it opened: "(", "1",
  // ")" and depth 3 give "(((1)))". The parts are UTF-16 strings so the result can go straight to
  // the parser.
  auto nested = [](const std::u16string& open, const std::u16string& inner,
                   const std::u16string& close, int depth) {
    std::u16string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // Parenthesised expressions 500 deep fit the parse stacks.
  OracleGrammar parens(u"SELECT " + nested(u"(", u"1", u")", 500) + u" FROM t");
  EXPECT_EQ(parens.Parse(), 0) << parens.Hint();
  // Subqueries 500 deep (and expressions 2,000 deep) do not: a recorded error.
  for (const std::u16string& text :
       {nested(u"SELECT a FROM (", u"SELECT a FROM t", u")", 500),
        u"SELECT " + nested(u"(", u"1", u")", 2000) + u" FROM t"}) {
    OracleGrammar g(text);
    // Running out of parse stack has to look like any other failed parse: a non-zero result, at
    // least one recorded error and a hint that is not empty. Checking the return value alone would
    // let a failure without an explanation pass.
    EXPECT_NE(g.Parse(), 0);
    EXPECT_GT(g.statement.GetErrorCount(), 0);
    EXPECT_FALSE(g.Hint().empty());
  }
}

// The lines of a dump without their indentation.
std::vector<std::string> DumpLines(const std::string& dump) {
  // Dropping the indentation lets a test name nodes without counting their depth, so wrapping a
  // subtree in one more node does not upset it. The price is that nesting is no longer checked,
  // only the order of the lines. A blank line would make substr throw, as there is no first
  // non-blank character; the dump must not contain one.
  std::vector<std::string> lines;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line.substr(line.find_first_not_of(' ')));
  return lines;
}

// Each data-changing form against its tree: the lines given must appear in
// the dump in that order (a line is a node with the fields that tell it
// apart, or a field name followed by ":"; each matches the start of a dump
// line), the absent ones nowhere.
TEST_F(OracleGrammarTest, DmlStatementsBuildTheirTrees) {
  // A few rules the rows rely on: matchedfirst is 0 when NOT MATCHED is written before MATCHED,
  // but 1 when NOT MATCHED stands alone. A MERGE clause that was not written still leaves an empty
  // TLz_DummyNode. In the MERGE insert part n5 holds the columns and n6 the values; in the update
  // part n5 holds the SET list and n1 the DELETE condition. Lower-case "bulk collect" means the
  // words were not written.
  const struct {
    const char16_t* text;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
      {u"INSERT INTO t VALUES (1, 2)",
       {"TLz_InsertStmt record=nil kw[INSERT INTO]", "target:", "TLz_TableRef", "TLz_Attr t",
        "rest:", "TLz_DummyNode kw[VALUES ( )]", "values:", "List 2", "TLz_ResTarget",
        "TLz_ResTarget"},
       {"query:", "returning:", "columns:"}},
      {u"INSERT INTO t SELECT * FROM u",
       {"TLz_InsertStmt record=nil kw[INSERT INTO]", "TLz_Attr t", "rest:", "TLz_DummyNode",
        "query:", "TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]"},
       {"values:"}},
      // RIGHT stands as a column name; the list is written in parentheses.
      {u"INSERT INTO t (a, RIGHT) VALUES (1, 2)",
       {"TLz_TableRef noparen=0 arglist=0", "TLz_Attr t", "columns:", "List 2", "TLz_Attr a",
        "TLz_Attr RIGHT", "values:"},
       {}},
      {u"INSERT INTO t VALUES rec",
       {"TLz_InsertStmt record=VALUES kw[INSERT INTO]", "name:", "TLz_Attr rec"},
       {"values:", "function:"}},
      {u"INSERT INTO t VALUES make_rec(1)",
       {"TLz_InsertStmt record=VALUES kw[INSERT INTO]", "function:", "TLz_FuncCall"},
       {"values:", "name:"}},
      // A parenthesised query after the bare or the aliased name is the source.
      {u"INSERT INTO t (SELECT a FROM u)",
       {"TLz_Attr t", "query:", "TLz_SelectStmt"},
       {"columns:"}},
      {u"INSERT INTO t x (SELECT a FROM u)",
       {"TLz_Attr t", "alias:", "TLz_AliasClause x", "query:"},
       {"columns:"}},
      {u"INSERT INTO t x (a) VALUES (1)",
       {"TLz_TableRef noparen=0 arglist=0", "alias:", "TLz_AliasClause x", "columns:"},
       {}},
      {u"INSERT INTO (SELECT a FROM u) v VALUES (1) RETURNING a INTO :x",
       {"target:", "TLz_TableRef", "TLz_SelectStmt", "alias:", "TLz_AliasClause v",
        "values:", "returning:", "TLzReturningClause 1 RETURNING bulk collect INTO",
        "returned:", "into:", "TLz_Attr :x"},
       {}},
      // One set item: a parenthesised comma chain compared with a query.
      {u"UPDATE t SET (a, b) = (SELECT x, y FROM u)",
       {"TLz_UpdateStmt kw[UPDATE SET]", "set:", "List 1", "TLzCustomExpression Expr_Comparison =",
        "left:", "TLzCustomExpression Expr_Parenthesis nil parens",
        "TLzCustomExpression Expr_Comma ,", "TLz_Attr a", "TLz_Attr b",
        "right:", "TLzCustomExpression Expr_subquery nil"},
       {"where:", "returning:"}},
      // The operator of a row assignment may be any comparison operator.
      {u"UPDATE t SET (a) <> (SELECT 1 FROM u)",
       {"TLzCustomExpression Expr_Comparison <>", "TLzCustomExpression Expr_Parenthesis nil parens",
        "TLz_Attr a"},
       {}},
      {u"UPDATE t x SET a = 1 RETURNING a INTO :v",
       {"target:", "TLz_TableRef", "TLz_Attr t", "alias:", "TLz_AliasClause x",
        "set:", "TLzCustomExpression Expr_Assign =", "TLz_Attr a",
        "returning:", "TLzReturningClause 1 RETURNING bulk collect INTO",
        "into:", "TLzCustomExpression Expr_Attr nil", "TLz_Attr :v"},
       {}},
      {u"UPDATE t SET a = 1 WHERE id = 2 RETURNING a, b BULK COLLECT INTO :x, :y",
       {"set:", "where:", "TLzCustomExpression Expr_Comparison =", "returning:",
        "TLzReturningClause 2 RETURNING BULK COLLECT INTO", "returned:", "List 2",
        "into:", "List 2"},
       {}},
      // Arguments after an UPDATE or DELETE target's name.
      {u"UPDATE t x (1, 2) SET a = 1",
       {"TLz_TableRef noparen=0 arglist=1 kw[( )]", "alias:", "args:", "List 2"},
       {}},
      {u"UPDATE t SET a = 1 WHERE CURRENT OF c1", {"where:", "TLz_Attr c1"}, {}},
      {u"DELETE t WHERE x = 1",
       {"TLz_DeleteStmt DELETE from=nil nofrom=1", "target:", "TLz_Attr t", "where:"},
       {}},
      {u"DELETE FROM t", {"TLz_DeleteStmt DELETE from=FROM nofrom=0", "TLz_Attr t"}, {"where:"}},
      {u"DELETE FROM TABLE(SELECT c FROM t) x",
       {"TLz_DeleteStmt DELETE from=FROM nofrom=0", "TLz_TableRef table=TABLE", "TLz_SelectStmt",
        "alias:", "TLz_AliasClause x"},
       {}},
      {u"DELETE FROM (SELECT a FROM t) v WHERE v.a = 1 RETURNING a INTO :x",
       {"TLz_TableRef", "TLz_SelectStmt", "alias:", "TLz_AliasClause v", "where:", "returning:"},
       {}},
      // NOT MATCHED first, a query source without an alias.
      {u"MERGE INTO t USING (SELECT a FROM s) ON (t.id = s.id) WHEN NOT MATCHED THEN INSERT (a) "
       u"VALUES (1) "
       u"WHEN MATCHED THEN UPDATE SET b = 2",
       {"TLz_MergeStmt MERGE INTO USING ON matchedfirst=0",
        "target:",
        "TLz_TableRef",
        "TLz_Attr t",
        "sourcequery:",
        "TLz_SelectStmt",
        "on:",
        "TLzCustomExpression Expr_Parenthesis nil parens",
        "matched:",
        "TLz_DummyNode s1=WHEN s2=MATCHED s3=THEN",
        "n1:",
        "TLz_DummyNode s1=UPDATE s2=SET",
        "n5:",
        "List 1",
        "notmatched:",
        "TLz_DummyNode s1=WHEN s2=NOT s3=MATCHED s4=THEN",
        "n1:",
        "TLz_DummyNode s1=INSERT s2=( s3=) s4=VALUES s5=( s6=)",
        "n5:",
        "List 1",
        "n6:",
        "List 1"},
       {"sourcename:", "sourcealias:", "alias:"}},
      // UPDATE ... DELETE condition; the unwritten NOT MATCHED clause stays empty.
      {u"MERGE INTO t a USING s b ON (a.id = b.id) WHEN MATCHED THEN UPDATE SET a.v = b.v DELETE "
       u"a.v = 0",
       {"TLz_MergeStmt MERGE INTO USING ON matchedfirst=1", "target:", "TLz_Attr t",
        "alias:", "TLz_AliasClause a", "sourcename:", "TLz_Attr s",
        "sourcealias:", "TLz_AliasClause b", "matched:", "TLz_DummyNode s1=WHEN s2=MATCHED s3=THEN",
        "TLz_DummyNode s1=UPDATE s2=SET s3=DELETE", "n1:", "TLzCustomExpression Expr_Comparison =",
        "TLz_Attr a.v", "n5:", "notmatched:", "TLz_DummyNode"},
       {"sourcequery:", "s1=INSERT"}},
      // DELETE WHERE condition: the WHERE is the DELETE part's, not a
      // function named WHERE, with or without parentheses.
      {u"MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v DELETE "
       u"WHERE (t.v = 0)",
       {"TLz_DummyNode s1=UPDATE s2=SET s3=DELETE s4=WHERE", "n1:",
        "TLzCustomExpression Expr_Parenthesis nil parens", "TLzCustomExpression Expr_Comparison =",
        "TLz_Attr t.v"},
       {"Expr_FuncCall"}},
      {u"MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v DELETE "
       u"WHERE t.v = 0 AND s.w = 1",
       {"TLz_DummyNode s1=UPDATE s2=SET s3=DELETE s4=WHERE", "n1:", "TLzCustomExpression Expr_AND"},
       {"Expr_FuncCall"}},
      {u"MERGE INTO t USING s ON (t.id = s.id) WHEN NOT MATCHED THEN INSERT (t.id) VALUES (s.id)",
       {"TLz_MergeStmt MERGE INTO USING ON matchedfirst=1",
        "sourcename:", "notmatched:", "TLz_DummyNode s1=INSERT s2=( s3=) s4=VALUES s5=( s6=)"},
       {"s1=UPDATE"}},
  };
  for (const auto& c : cases) {
    OracleGrammar g(c.text);
    ASSERT_EQ(g.Parse(), 0) << WideToUtf8(c.text) << ": " << g.Hint();
    const std::string dump = g.Tree();
    const std::vector<std::string> lines = DumpLines(dump);
    // The position moves forward only and is not reset between wanted lines, which is what
    // enforces their order. Lines in between are skipped, so a row lists just the nodes that
    // matter to it.
    size_t at = 0;
    for (const std::string& want : c.lines) {
      while (at < lines.size() && lines[at].rfind(want, 0) != 0) ++at;
      // When the search runs off the end, the wanted line is missing or comes too early. ASSERT
      // leaves the whole test at that point, so later rows are not run until this one is settled.
      ASSERT_LT(at, lines.size()) << WideToUtf8(c.text) << ": no \"" << want << "\" in order\n"
                                  << dump;
      // Steps past the line just matched, so that it cannot serve twice. The row for VALUES (1, 2)
      // names TLz_ResTarget two times and therefore needs two such lines after "List 2".
      ++at;
    }
    for (const std::string& gone : c.absent) {
      // Unlike the wanted lines, an absent text is searched for anywhere in the dump, not just at
      // the start of a line. "alias:" therefore also rules out "sourcealias:", and "name:" would
      // rule out "sourcename:".
      EXPECT_EQ(dump.find(gone), std::string::npos) << WideToUtf8(c.text) << ": " << gone << "\n"
                                                    << dump;
    }
  }
}

// The statement nodes take the clause nodes themselves: the WHERE condition
// is the clause's, and the INSERT rest node keeps nothing of what moved to
// the statement, so a walk reaches each node once.
TEST_F(OracleGrammarTest, DmlNodesShareNoChild) {
  OracleGrammar update(u"UPDATE t SET a = 1 WHERE b = 2");
  ASSERT_EQ(update.Parse(), 0) << update.Hint();
  auto* u = lz_cast<TLz_UpdateStmt>(update.statement.GetParseTreeRoot());
  ASSERT_NE(u->WhereClause, nullptr);
  // The statement's WhereCondition and the clause's Node1 must be the very same node, not two
  // equal ones. Code that edits the condition through one of them is then seen through the other.
  EXPECT_EQ(lz_cast<TLz_DummyNode>(u->WhereClause)->Node1, u->WhereCondition);

  OracleGrammar insert(u"INSERT INTO t SELECT a FROM u");
  ASSERT_EQ(insert.Parse(), 0) << insert.Hint();
  auto* i = lz_cast<TLz_InsertStmt>(insert.statement.GetParseTreeRoot());
  ASSERT_NE(i->Query, nullptr);
  // ValuesNode is filled even when the source is a query: it is the node for everything after the
  // target. Its query has moved up to the statement's Query, so the child must be gone here, or a
  // walk over both would visit it twice. Slot 1 is empty too, as no VALUES was written.
  auto* rest = lz_cast<TLz_DummyNode>(i->ValuesNode);
  for (TLz_Node* n : {rest->Node1, rest->Node2, rest->Node3(), rest->Node5}) EXPECT_EQ(n, nullptr);
  EXPECT_EQ(rest->Slot(1), nullptr);
}

// What the grammar does not take fails where it goes wrong, naming what
// could stand there.
TEST_F(OracleGrammarTest, DmlFormsOutsideTheGrammarNameTheExpectedTokens) {
  // The stopping token shows how far each form is understood. With "(1), (2)" the parse ends at
  // the comma, as one row of values is all it takes. A WHERE after the MERGE update list stops it
  // as well, although the same word is accepted after DELETE.
  const struct {
    const char16_t* text;
    const char* at;        // the token the parse stops at
    const char* expected;  // the start of the expected-token list
  } cases[] = {
      {u"INSERT ALL INTO t VALUES (1) SELECT 1 FROM dual", "ALL", "INTO"},
      {u"INSERT FIRST INTO t VALUES (1) SELECT 1 FROM dual", "FIRST", "INTO"},
      {u"INSERT INTO t VALUES (1), (2)", ",", ";"},
      {u"INSERT INTO t WITH q AS (SELECT 1 FROM dual) SELECT * FROM q", "WITH", "("},
      {u"UPDATE t SET a = 1 RETURN a INTO :v", "RETURN", ";"},
      {u"DELETE FROM t RETURN a INTO :v", "RETURN", ";"},
      {u"MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED THEN UPDATE SET b = 1 WHERE b = 0",
       "WHERE", ";"},
      {u"MERGE INTO t USING s ON (t.a = s.a) WHEN NOT MATCHED THEN INSERT VALUES (1)", "VALUES",
       "("},
      {u"MERGE INTO t USING s ON (t.a = s.a) WHEN NOT MATCHED THEN INSERT (a) VALUES (1) WHERE 1 = "
       u"1",
       "WHERE", ";"},
  };
  for (const auto& c : cases) {
    OracleGrammar g(c.text);
    ASSERT_NE(g.Parse(), 0) << WideToUtf8(c.text);
    const std::string hint = g.Hint();
    EXPECT_EQ(WideToUtf8(g.statement.SyntaxError(1).TokenText), c.at)
        << WideToUtf8(c.text) << ": " << hint;
    // The hint lists the tokens that would have been accepted. Only its start is compared, so a
    // further alternative at the end of the list does not break a row, while a change of the first
    // one does.
    EXPECT_EQ(hint.rfind(c.expected, 0), 0u) << WideToUtf8(c.text) << ": " << hint;
  }
}

// Every keyword the grammar names has its code in the lexer's table.
TEST_F(OracleGrammarTest, GrammarKeywordCodesAreTheLexers) {
  std::map<std::string, int> lexer;
// The included table calls this macro once per keyword, so the include expands to a run of
// assignments that fill the map inside the function. The third argument is not needed here. Should
// a word occur twice, the later code replaces the earlier one.
#define LZ_ORACLE_KEYWORD(word, code, kind) lexer[word] = code;
#include "parse/oracle/oraclekeywords.def"
  std::ifstream in(LZ_SOURCE_DIR "/src/parse/oracle/oraclesql.y");
  ASSERT_TRUE(in.good());
  std::string line;
  // A name, one blank and a number. One %token line can declare several such pairs, which is why
  // the loop below iterates over all matches in a line. Lines that do not begin with %token are
  // not read, so a declaration continued on the next line would go unchecked.
  const std::regex token(R"(([A-Z][A-Z0-9_]*) (\d+))");
  int checked = 0;
  while (std::getline(in, line)) {
    if (line.rfind("%token", 0) != 0) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), token), end; it != end; ++it) {
      const std::string name = (*it)[1];
      const int code = std::stoi((*it)[2]);
      // The size test has to come first: for a shorter name size() - 6 would wrap around to a huge
      // value and substr would throw.
      if (name.size() > 6 && name.substr(name.size() - 6) == "_TOKEN") continue;
      if (name == "UMINUS") continue;
      // Below the keywords: the codes the tokenizing pass gives NOT and FOR.
      if (code < 300) continue;
      auto found = lexer.find(name);
      // ASSERT, not EXPECT: the next line reads through the iterator, which is not allowed when
      // the word was not found. A wrong code, by contrast, lets the loop go on, so one run reports
      // all the differing keywords up to a missing one.
      ASSERT_NE(found, lexer.end()) << name;
      EXPECT_EQ(found->second, code) << name;
      ++checked;
    }
  }
  // Without this the test would pass when nothing was compared, for instance after a change in how
  // the grammar file writes its %token lines.
  EXPECT_GT(checked, 0);
}

}  // namespace oraclegrammar_test
}  // namespace lz
