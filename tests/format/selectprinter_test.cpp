// The SELECT printer over Oracle queries parsed and analysed by the
// component, with printers attached to every node: each case a query, the
// options and the expected text. Every printed query parses back to the
// same tree and model and prints the same again.
#include <gtest/gtest.h>

#include <string>

#include "format/stmtprinters.h"
#include "printerfixture.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace selectprinter_test {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

using Case = test::PrintCase;

// The four tables below each instantiate this one fixture, so a new case is a new table row and
// needs no new test body.
class SelectPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Case> {};

// The body holds no expectations of its own. The row's query, option setter and text all reach the
// helper through GetParam(), so a failure points at a row, not at a line here.
TEST_P(SelectPrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  test::ExpectPrintsAndPrintsTheSameAgain(GetParam());
}

// Only the first word of a clause is right-aligned, to the six columns of SELECT: FROM gets two
// blanks before it, WHERE and ORDER one. BY then stands where the values start, so ORDER BY does
// not widen the column.
void RightAligned(TLzFmtOpt& o) { o.SetKeywordAlign(1); }
// Moves the operators of the outermost condition from the value column to the keyword column. OR
// gets one extra blank so that it ends where AND ends. Inside parentheses the operators stay under
// the condition, as the fourth row of kLineBreaks shows.
void AndOrUnderWhere(TLzFmtOpt& o) { o.AndOrUnderWhere = 1; }
// With both options the operators end at column six, like WHERE itself: three blanks before AND,
// four before OR.
void AndOrUnderRightWhere(TLzFmtOpt& o) {
  o.AndOrUnderWhere = 1;
  o.SetKeywordAlign(1);
}
// The numbers are picked so that the indent is no whole number of tabs: 5 columns at 2 per tab
// give two tabs and one blank, the "\t\t " expected before each item.
void ItemsOnTabbedLine(TLzFmtOpt& o) {
  o.SetSelectItemInNewLine(1);
  o.UseTab = 1;
  o.SetIndentSize(5);
  o.TabSize = 2;
}
// The tables then start two columns in from the margin instead of after FROM. JOIN stands level
// with the tables and ON two columns further in.
void FromListOnItsLine(TLzFmtOpt& o) { o.SetFromClauseInNewLine(1); }
// The comma opens the next line and touches its item, ",b"; the value 2 below puts a blank between
// them, ", b".
void CommaBefore(TLzFmtOpt& o) { o.SetLfComma(1); }
void CommaBeforeAndBlank(TLzFmtOpt& o) { o.SetLfComma(2); }
// The only setter here that leaves the whole select list on one line, "a,b,c", with no blank after
// the commas.
void WrappedColumns(TLzFmtOpt& o) {
  o.SetSelectColumnListOption(1);
  o.SetLfComma(3);
}
// The operator ends its line and the next condition starts in the value column; the value 2 below
// makes no break at all.
void AndOrAfter(TLzFmtOpt& o) { o.SetLfAndOr(1); }
void AndOrInLine(TLzFmtOpt& o) { o.SetLfAndOr(2); }

// With left-aligned keywords the longest one sets where values start. SELECT alone gives 6 + 1 = 7
// columns; GROUP BY or ORDER BY gives 8 + 1 = 9, hence the three blanks after SELECT. FOR UPDATE
// and START WITH do not count: their queries keep the width of 7.
const Case kQueries[] = {
    {"select a, b from t where a = 1 order by a", test::Defaults,
     "SELECT   a,\n"
     "         b\n"
     "FROM     t\n"
     "WHERE    a = 1\n"
     "ORDER BY a"},
    {"select a, b from t where a = 1 order by a", RightAligned,
     "SELECT a,\n"
     "       b\n"
     "  FROM t\n"
     " WHERE a = 1\n"
     " ORDER BY a"},
    {"select a, count(*) from t group by a", test::Defaults,
     "SELECT   a,\n"
     "         COUNT(*)\n"
     "FROM     t\n"
     "GROUP BY a"},
    {"select a, count(*) from t group by a having count(*) > 1 order by a", test::Defaults,
     "SELECT   a,\n"
     "         COUNT(*)\n"
     "FROM     t\n"
     "GROUP BY a\n"
     "HAVING   COUNT(*) > 1\n"
     "ORDER BY a"},
    {"select a, count(*) from t group by a having count(*) > 1 order by a", RightAligned,
     "SELECT a,\n"
     "       COUNT(*)\n"
     "  FROM t\n"
     " GROUP BY a\n"
     "HAVING COUNT(*) > 1\n"
     " ORDER BY a"},
    {"select a, b, sum(c) from t group by rollup (a, b)", test::Defaults,
     "SELECT   a,\n"
     "         b,\n"
     "         SUM(c)\n"
     "FROM     t\n"
     "GROUP BY ROLLUP(a,b)"},
    {"select a from t where a = 1 for update of a nowait", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a = 1\n"
     "FOR UPDATE OF a NOWAIT"},
    {"select a from t start with a = 1 connect by prior a = b", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "START WITH a = 1 CONNECT BY PRIOR a = b"},
};
// Google Test numbers the cases by their place in the table, so a row put in the middle renames
// the ones after it. The prefix must differ from those of the other instantiations of this
// fixture.
INSTANTIATE_TEST_SUITE_P(Queries, SelectPrinterTest, ::testing::ValuesIn(kQueries));

// Blanks at the end of a line belong to the expected text, as after SELECT when the items start on
// the next line, or after a hint. A hint moves the first item to a new line even under the default
// options.
const Case kLineBreaks[] = {
    {"select a from t where a = 1 and b = 2 or c = 3", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a = 1\n"
     "       AND b = 2\n"
     "        OR c = 3"},
    {"select a from t where a = 1 and b = 2 or c = 3", AndOrUnderWhere,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a = 1\n"
     "AND b = 2\n"
     " OR c = 3"},
    {"select a from t where a = 1 and b = 2 or c = 3", AndOrUnderRightWhere,
     "SELECT a\n"
     "  FROM t\n"
     " WHERE a = 1\n"
     "   AND b = 2\n"
     "    OR c = 3"},
    {"select a from t where (a = 1 and b = 2)", AndOrUnderWhere,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  (a = 1\n"
     "        AND b = 2)"},
    {"select a from t where a = 1 and b = 2", AndOrAfter,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a = 1 AND\n"
     "       b = 2"},
    {"select a from t where a = 1 and b = 2", AndOrInLine,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a = 1 AND b = 2"},
    {"select a, b, c from t", CommaBefore,
     "SELECT a\n"
     "       ,b\n"
     "       ,c\n"
     "FROM   t"},
    {"select a, b, c from t", CommaBeforeAndBlank,
     "SELECT a\n"
     "       , b\n"
     "       , c\n"
     "FROM   t"},
    {"select a, b, c from t", WrappedColumns, "SELECT a,b,c\nFROM   t"},
    {"select a, b from t", ItemsOnTabbedLine,
     "SELECT \n"
     "\t\t a,\n"
     "\t\t b\n"
     "FROM   t"},
    {"select /*+ full(t) */ a, b from t", test::Defaults,
     "SELECT /*+ full(t) */ \n"
     "       a,\n"
     "       b\n"
     "FROM   t"},
};
INSTANTIATE_TEST_SUITE_P(LineBreaks, SelectPrinterTest, ::testing::ValuesIn(kLineBreaks));

// A nested query is laid out from the column where its SELECT lands. In the first row that is 7
// for WHERE, 5 for "a IN " and 2 for the parentheses, so FROM is indented by 14. An ORDER BY
// outside a parenthesised query still widens the column inside it, while one after a set operation
// leaves the operands at 7. UNION, MINUS and INTERSECT are followed by a blank, UNION ALL is not.
const Case kNested[] = {
    {"select a from t where a in ((select b from u where c = 1))", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a IN ((SELECT b\n"
     "              FROM   u\n"
     "              WHERE  c = 1))"},
    {"select a from t where exists (select 1 from u where u.b = t.a) and a > 0", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  EXISTS (SELECT 1\n"
     "               FROM   u\n"
     "               WHERE  u.b = t.a)\n"
     "       AND a > 0"},
    {"select x.a from (select a from t where a > 1) x", test::Defaults,
     "SELECT x.a\n"
     "FROM   (SELECT a\n"
     "        FROM   t\n"
     "        WHERE  a > 1) x"},
    {"select (select max(b) from u) m from t", test::Defaults,
     "SELECT (SELECT MAX(b)\n"
     "        FROM   u) m\n"
     "FROM   t"},
    {"(select a from t) order by a", test::Defaults,
     "(SELECT   a\n"
     " FROM     t)\n"
     "ORDER BY a"},
    {"select a from t union select b from u", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "UNION \n"
     "SELECT b\n"
     "FROM   u"},
    {"select a from t union all select b from u order by 1", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "UNION ALL\n"
     "SELECT b\n"
     "FROM   u\n"
     "ORDER BY 1"},
    {"with x as (select a from t) select a from x union select b from u", test::Defaults,
     "WITH x\n"
     "     AS (SELECT a\n"
     "         FROM   t)\n"
     "SELECT a\n"
     "FROM   x\n"
     "UNION \n"
     "SELECT b\n"
     "FROM   u"},
    {"(select a from t minus select a from u) intersect select a from v", test::Defaults,
     "(SELECT a\n"
     " FROM   t\n"
     " MINUS \n"
     " SELECT a\n"
     " FROM   u)\n"
     "INTERSECT \n"
     "SELECT a\n"
     "FROM   v"},
    {"select a from t where a > all (select b from u) and (a, b) not in (select c, d from v)",
     test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a > ALL (SELECT b\n"
     "                FROM   u)\n"
     "       AND (a,b) NOT IN (SELECT c,\n"
     "                                d\n"
     "                         FROM   v)"},
    // The locking clause follows the parentheses: they close before it.
    {"(select a from t) for update", test::Defaults,
     "(SELECT a\n"
     " FROM   t)\n"
     "FOR UPDATE"},
    {"select a from t where a in (select b from u union select c from v)", test::Defaults,
     "SELECT a\n"
     "FROM   t\n"
     "WHERE  a IN (SELECT b\n"
     "             FROM   u\n"
     "             UNION \n"
     "             SELECT c\n"
     "             FROM   v)"},
};
INSTANTIATE_TEST_SUITE_P(Nested, SelectPrinterTest, ::testing::ValuesIn(kNested));

// ON and USING stand two columns in from their JOIN, and a further AND lines up with the condition
// after ON. Decode keeps each search value on a line with its result, whereas Substr puts each
// argument on its own line.
const Case kJoinsAndCalls[] = {
    {"select t1.a, t3.c from t1 left outer join t2 on t1.x = t2.x and t1.y = t2.y "
     "join t3 using (z)",
     test::Defaults,
     "SELECT t1.a,\n"
     "       t3.c\n"
     "FROM   t1\n"
     "       LEFT OUTER JOIN t2\n"
     "         ON t1.x = t2.x\n"
     "            AND t1.y = t2.y\n"
     "       JOIN t3\n"
     "         USING(z)"},
    {"select a from t1 join t2 on t1.x = t2.x, t3", FromListOnItsLine,
     "SELECT a\n"
     "FROM   \n"
     "  t1\n"
     "  JOIN t2\n"
     "    ON t1.x = t2.x,\n"
     "  t3"},
    {"select case when a = 1 then 'x' else decode(b, 1, 'y', 2, 'z', 'w') end c, "
     "substr(d, 1, 2) from t",
     test::Defaults,
     "SELECT CASE \n"
     "         WHEN a = 1 THEN 'x'\n"
     "         ELSE Decode(b,1,'y',\n"
     "                      2,'z',\n"
     "                      'w')\n"
     "       END c,\n"
     "       Substr(d,\n"
     "              1,\n"
     "              2)\n"
     "FROM   t"},
    {"select a from (t1 join t2 using (x)) j, t3", test::Defaults,
     "SELECT a\n"
     "FROM   (t1\n"
     "        JOIN t2\n"
     "          USING(x)) j,\n"
     "       t3"},
};
INSTANTIATE_TEST_SUITE_P(JoinsAndCalls, SelectPrinterTest, ::testing::ValuesIn(kJoinsAndCalls));

// ---- what is not composed -------------------------------------------------------------------

class SelectPrinterFallbackTest : public test::PrinterTest {};

// For cases a table row cannot express: a statement without a parse before printing, one edited
// after its parse, and one that fails to parse.
TEST_F(SelectPrinterFallbackTest, AStatementGivenTextIsParsedWhenPrinted) {
  TSelectSqlStatement s(DbVOracle);
  s.SetSqlText(u"select a from t where b = 1");
  s.InitPrettyPrinter();
  // Checked before the text is asked for, so that the parse seen afterwards can only come from
  // GetPrettyText.
  EXPECT_FALSE(s.Parsed);
  EXPECT_EQ(U8(s.GetPrettyText()), Crlf("SELECT a\nFROM   t\nWHERE  b = 1"));
  EXPECT_TRUE(s.Parsed);
  // A query leaves its comment mode as it found it; a set operation leaves
  // it on, for the getters its operands' printers read.
  EXPECT_FALSE(s.FormatIfMade()->WithComments);
  TSelectSqlStatement u(DbVOracle);
  u.SetSqlText(u"select a from t union select b from u;");
  ASSERT_EQ(u.Parse(), 0);
  // Attached after the explicit parse, because the nodes that are to receive printers exist only
  // from then on.
  AttachPrinters(&u);
  EXPECT_EQ(U8(u.GetPrettyText()), Crlf("SELECT a\nFROM   t\nUNION \nSELECT b\nFROM   u"));
  EXPECT_TRUE(u.FormatIfMade()->WithComments);
}

TEST_F(SelectPrinterFallbackTest, AClauseOfOneBlankIsNotWritten) {
  const struct {
    const char* query;
    // The edits capture nothing, so the lambdas convert to plain function pointers. Each runs
    // between attaching the printers and printing.
    void (*edit)(TSelectSqlStatement*);
    const char* expected;
  } cases[] = {
      {"select a from t where a = 1 group by a having count(*) > 1 order by a",
       [](TSelectSqlStatement* s) {
         // One blank suppresses the clause; its parsed form is left alone, which is why the column
         // keeps the width of 9 that GROUP BY and ORDER BY gave it.
         s->MutableTexts().HavingText = u" ";
         s->MutableTexts().OrderByText = u" ";
         s->MutableTexts().GroupByText = u" ";
       },
       // The clauses still widen the keyword column.
       "SELECT   a\nFROM     t\nWHERE    a = 1"},
      // On a set operation too: ORDER BY alone would not parse.
      {"select a from t union select b from u order by 1 for update",
       [](TSelectSqlStatement* s) {
         s->MutableTexts().OrderByText = u" ";
         s->MutableTexts().ForUpdateText = u" ";
       },
       "SELECT a\nFROM   t\nUNION \nSELECT b\nFROM   u"},
  };
  for (const auto& c : cases) {
    OracleScript q(std::string(c.query) + ";");
    auto* s = lz_cast<TSelectSqlStatement>(q.Statement(0));
    // An unparsed statement would be parsed during printing, after the edit, and the case would no
    // longer test what it says. A failure here ends the whole test, so later cases do not run.
    ASSERT_TRUE(s->Parsed) << c.query;
    AttachPrinters(s);
    c.edit(s);
    EXPECT_EQ(U8(s->GetPrettyText()), Crlf(c.expected)) << c.query;
  }
}

TEST_F(SelectPrinterFallbackTest, AStatementThatDoesNotParseKeepsItsInputText) {
  // The faulty statement stands between two good ones, so the count of 3 also shows that the fault
  // does not swallow its neighbours.
  OracleScript q(u"select a from t;\r\nselect b from where c = ;\r\nselect c from u;");
  ASSERT_EQ(q.Count(), 3);
  TCustomSqlStatement* broken = q.Statement(1);
  AttachPrinters(broken);
  // Without a printer a node's pretty text is its plain text, so the empty result below means
  // something only if a printer is attached.
  ASSERT_NE(broken->GetPrettyPrinter(), nullptr);
  // The printer itself has no text for it...
  EXPECT_EQ(U8(broken->GetPrettyText()), "");
  // Asking for the text has not turned the statement into a parsed one.
  EXPECT_FALSE(broken->Parsed);
  // ...and whoever writes it into a larger text puts its input there.
  EXPECT_EQ(U8(StatementPrettyText(broken)), "select b from where c = ;");
}

}  // namespace selectprinter_test
}  // namespace lz
