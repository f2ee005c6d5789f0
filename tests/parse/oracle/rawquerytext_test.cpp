// A query's raw tree, before any analysis, gives back the text it was parsed
// from: every node the query grammar makes walks all its tokens in source
// order.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodevisitors.h"
#include "nodes/u_parsenodes.h"
#include "support/oraclegrammar.h"
#include "support/xmlcheck.h"

namespace lz {
namespace rawquerytext_test {

using test::OracleGrammar;

// The query is both the parser's input and the expected output, so a row needs no separate
// expectation.
struct QueryCase {
  const char* what;
  // Must not end in whitespace: the test trims the tree's text but not this one, so a trailing
  // blank here would fail even a perfect tree.
  const char16_t* query;
};

// Clauses accepted in either order get a row for each (START WITH and CONNECT BY, GROUP BY and
// HAVING), since a node that walked its children in one fixed order would pass one row and fail
// the other.
const QueryCase kQueries[] = {
    {"select items, aliases, DISTINCT", u"SELECT DISTINCT a, b AS x, c y, t.* FROM t"},
    {"UNIQUE and ALL", u"SELECT UNIQUE a FROM t UNION SELECT ALL b FROM u"},
    {"DISTINCT ON", u"SELECT DISTINCT ON (a, b) a FROM t"},
    {"INTO", u"SELECT a, b INTO x, y FROM t"},
    {"BULK COLLECT INTO", u"SELECT a BULK COLLECT INTO x FROM t"},
    {"WHERE", u"SELECT a FROM t WHERE a = 1 AND (b > 2 OR c IS NULL)"},
    {"WHERE CURRENT OF", u"SELECT a FROM t WHERE CURRENT OF c1"},
    {"START WITH first", u"SELECT a FROM t START WITH a = 1 CONNECT BY NOCYCLE PRIOR a = b"},
    {"CONNECT BY first", u"SELECT a FROM t CONNECT BY PRIOR a = b START WITH a = 1"},
    {"GROUP BY then HAVING", u"SELECT a, COUNT(*) FROM t GROUP BY a, b HAVING COUNT(*) > 1"},
    {"HAVING then GROUP BY",
     u"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY ROLLUP (a, b), CUBE (c), GROUPING SETS ((a), ())"},
    {"ORDER BY", u"SELECT a FROM t ORDER BY a DESC NULLS LAST, b ASC, c NULLS FIRST"},
    {"FOR UPDATE OF, NOWAIT", u"SELECT a FROM t FOR UPDATE OF a, t.b NOWAIT"},
    {"FOR UPDATE WAIT", u"SELECT a FROM t ORDER BY a FOR UPDATE WAIT 5"},
    {"FOR READ ONLY", u"SELECT a FROM t FOR READ ONLY"},
    {"joins with conditions",
     u"SELECT * FROM a JOIN b ON a.x = b.x LEFT OUTER JOIN c USING (x, y) RIGHT JOIN d ON 1 = 1"},
    {"joins without conditions", u"SELECT * FROM a CROSS JOIN b NATURAL JOIN c FULL OUTER JOIN d ON 1 = 1"},
    {"parenthesised joins", u"SELECT * FROM (a INNER JOIN b ON a.x = b.x) j, ((c JOIN d ON c.y = d.y))"},
    {"sample and partition", u"SELECT * FROM t SAMPLE BLOCK (10) SEED (1) s, u PARTITION (p1) SAMPLE (5) x"},
    {"flashback", u"SELECT * FROM t AS OF SCN 10, u VERSIONS BETWEEN TIMESTAMP x AND y"},
    {"table collections", u"SELECT * FROM TABLE (f(1)) tf, TABLE (SELECT a FROM t) tq, ONLY (v)"},
    {"query in FROM", u"SELECT s.a FROM (SELECT a FROM t WITH READ ONLY) s, (SELECT b FROM u) \"q\""},
    {"set operations", u"SELECT a FROM t UNION ALL SELECT b FROM u MINUS SELECT c FROM v INTERSECT SELECT d FROM w ORDER BY 1"},
    {"parenthesised operands", u"(SELECT a FROM t) UNION ((SELECT b FROM u)) ORDER BY 1"},
    {"parentheses around a query", u"((SELECT a FROM t))"},
    {"ORDER BY after parentheses", u"((SELECT a FROM t) ORDER BY 1)"},
    {"FOR UPDATE after parentheses", u"(SELECT a FROM t) FOR UPDATE"},
    {"restriction after ORDER BY", u"(SELECT a FROM t ORDER BY a WITH CHECK OPTION CONSTRAINT c1)"},
    {"restriction inside nested parentheses", u"((SELECT a FROM t WITH READ ONLY))"},
    {"WITH", u"WITH q AS (SELECT 1 FROM dual), r (x, y) AS (SELECT 2, 3 FROM dual) SELECT * FROM q, r"},
    {"queries in expressions",
     u"SELECT (SELECT 1 FROM dual) x FROM t WHERE a IN (SELECT b FROM u) AND EXISTS (SELECT 1 FROM v)"},
    {"line breaks kept", u"SELECT a,\r\n       b\r\n  FROM t\r\n WHERE a = 1"},
};

class RawQueryText : public ::testing::TestWithParam<QueryCase> {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  // Runs even when an ASSERT ends the body early, so later tests do not inherit changed options.
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// Once the tree exists the checks are EXPECTs, so one run reports text, token and XML mismatches
// together.
TEST_P(RawQueryText, IsTheQueryAsWritten) {
  const QueryCase& c = GetParam();
  OracleGrammar g(c.query);
  ASSERT_EQ(g.Parse(), 0) << g.Hint();
  // A null root and a root of another class both give nullptr here, and the next assertion stops
  // on either before root is used.
  auto* root = dynamic_cast<TLz_SelectStmt*>(g.statement.GetParseTreeRoot());
  ASSERT_NE(root, nullptr);
  const WideString text = root->GetAsText();
  // A token's text is followed by the blanks after it in the source.
  EXPECT_EQ(TrimTrailingWhitespace(text), WideString(c.query)) << c.what;
  // For a query in parentheses token 0 is the opening one, so the root has to cover its outer
  // parentheses and not just the SELECT inside.
  EXPECT_EQ(root->StartToken(), g.tokens.GetToken(0)) << c.what;
  // Steps back over trailing tokens that are not solid: with three tokens of which only the last
  // is not solid, last goes from 2 to 1. Index 0 is accepted without a test.
  int32_t last = g.tokens.Count() - 1;
  while (last > 0 && !g.tokens.GetToken(last)->IsSolid()) --last;
  EXPECT_EQ(root->EndToken(), g.tokens.GetToken(last)) << c.what;
  // An empty string means the checker found no error; otherwise the failure shows its message.
  EXPECT_EQ(test::XmlChecker::FragmentError(root->GetAsXml()), "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Queries, RawQueryText, ::testing::ValuesIn(kQueries),
                         [](const ::testing::TestParamInfo<QueryCase>& info) {
                           // gtest allows only letters, digits and underscores here, which rules
                           // out the labels with their spaces and commas. Names follow position
                           // (q0, q1), so a row inserted in the middle renumbers those after it.
                           return "q" + std::to_string(info.index);
                         });

}  // namespace rawquerytext_test
}  // namespace lz
