// The SQL Server grammar's statement level, queries and FROM clause, over
// the tokens the component makes of a text: the trees the rules build, the
// readings their conflicts settle, and the statement the error production
// makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlclauses.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/lzfunccall.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlquerygrammar_test {

using test::Utf8;
std::string Text(const TSourceToken* token) { return test::TokenText(token); }
// The empty separator runs the keywords together, which is why expected strings in the tests read
// like "GROUPBY" or "(())SELECT".
std::string KeywordText(TLz_Node* node) { return test::KeywordText(node, ""); }

// A compact picture of a tree: queries, set operations, FROM items and
// joins with their codes, aliases and qualifiers.
std::string Shape(TLz_Node* node);
// A null list gives an empty string, the same as an empty one. Entries are joined with ", ", so
// FROM t x, dbo.u AS y reads "t x, dbo.u y".
std::string ItemsShape(TLz_List* list) {
  std::string out;
  for (int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
    if (i > 0) out += ", ";
    out += Shape(AsNode(list->GetItem(i)));
  }
  return out;
}
// The leading blank is part of the result, so callers append it without a check. A null or
// differently typed node fails the cast and adds nothing. The alias text includes a column list,
// as in " x (a,b)".
std::string AliasShape(TLz_Node* alias) {
  auto* a = dynamic_cast<TLz_AliasClause*>(alias);
  return a == nullptr ? "" : " " + Utf8(a->GetAliasText());
}
// Tries one node type after another and recurses into the children, so the nesting of brackets in
// the result is the nesting of the tree. A null node gives "-" and a type none of the branches
// knows gives "?", so either one shows up as a mismatch in the comparison instead of a crash.
std::string Shape(TLz_Node* node) {
  if (node == nullptr) return "-";
  // The wrapper leaves no mark in the picture; a wrapper without a statement reads "-".
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) return Shape(w->StmtNode);
  if (auto* e = dynamic_cast<_TMssqlExecute*>(node)) return "exec" + std::to_string(e->ExecKind);
  if (dynamic_cast<_TMssqlErrorStmt*>(node) != nullptr) return "error";
  if (auto* s = dynamic_cast<TLz_SelectStmt*>(node)) {
    // Each set operation gets its own parentheses, so grouping can be told apart: UNION then
    // EXCEPT over three queries gives "((q1{t} 1 q1{u}) 6 q1{v})", the first pair being the left
    // operand. ALL is printed from its token, besides the operator's code, so UNION ALL reads
    // "2all" and tests both.
    if (s->SetOperator != soNone) {
      return "(" + Shape(s->LeftQuery) + " " + std::to_string(s->SetOperator) +
             (s->AllToken != nullptr ? "all " : " ") + Shape(s->RightQuery) + ")";
    }
    // Only the number of select items is shown, not their text. SELECT a, FROM t gives "q1", which
    // proves that the trailing comma adds no item.
    std::string out = "q" + std::to_string(s->SelectList != nullptr ? s->SelectList->Count() : 0);
    // A query without FROM has no braces at all, so a missing list differs from an empty one,
    // which would read "{}".
    if (s->FromList != nullptr) out += "{" + ItemsShape(s->FromList) + "}";
    return out;
  }
  if (auto* j = dynamic_cast<TLz_JoinExpr*>(node)) {
    // A parenthesized join is a node of its own: the join inside is its LeftItem and the alias
    // sits in DialectPart1. As the inner join prints its own brackets, (a JOIN b ON 1 = 1) j
    // becomes "[[a j9 b on 1 = 1]] j". This has to come before the general case, which would print
    // a join code and a right side.
    if (j->JoinType == jcParenthesized) return "[" + Shape(j->LeftItem) + "]" + AliasShape(j->DialectPart1);
    std::string out = "[" + Shape(j->LeftItem) + " j" + std::to_string(j->JoinType);
    // The hint word follows the join code after a colon, so INNER HASH JOIN reads "j9:HASH", with
    // the same code as a plain JOIN.
    if (j->HintToken != nullptr) out += ":" + Text(j->HintToken);
    out += " " + Shape(j->RightItem);
    // Kind 2 is an ON condition, printed in full; another kind prints just "using", without its
    // columns. CROSS JOIN and APPLY carry no qualifier, so nothing is added between the right item
    // and the closing bracket.
    if (auto* q = dynamic_cast<TLz_JoinQual*>(j->Qualifier))
      out += q->QualKind == 2 ? " on " + Utf8(q->OnCondition->GetAsText()) : " using";
    return out + "]";
  }
  if (auto* t = dynamic_cast<TLz_TableRef*>(node)) {
    std::string out;
    // What the reference names decides the first part of the picture. A source none of the
    // branches below knows leaves it empty, so the result starts with the alias and fails the
    // comparison.
    TLz_Node* source = t->ReferencedNode;
    if (auto* a = dynamic_cast<TLz_Attr*>(source)) {
      out = Utf8(a->GetAsText());
    } else if (auto* f = dynamic_cast<TLz_FuncCall*>(source)) {
      // Arguments are counted, not printed, and a null list counts as none: dbo.fn() gives
      // "dbo.fn(0)".
      out = Utf8(f->NameAttr->GetAsText()) + "(" + std::to_string(f->Args ? f->Args->Count() : 0) + ")";
    } else if (dynamic_cast<TLz_SelectStmt*>(source) != nullptr) {
      // These parentheses mark a derived table. Shape puts its own pair round a set operation, so
      // one used as a source would show two.
      out = "(" + Shape(source) + ")";
    } else if (dynamic_cast<TLz_MsSQLContainFreeTableRef*>(source) != nullptr) {
      out = "fulltext";
    } else if (dynamic_cast<TMssqlOpenRowSet*>(source) != nullptr) {
      out = "openrowset";
    } else if (dynamic_cast<TMssqlOpenXml*>(source) != nullptr) {
      out = "openxml";
    }
    // The suffixes come in a fixed order, alias, sample, hints, pivot, whatever the order in the
    // SQL text. Expected strings must follow this order.
    out += AliasShape(t->AliasClause);
    if (t->SampleClause() != nullptr) out += " sample";
    // The word "with" depends on HintsWithWith, which separates the two spellings: t (nolock)
    // gives "t <1>", while t WITH (NOLOCK, INDEX(ix1)) gives "t with<2>".
    if (t->HintList() != nullptr)
      out += std::string(t->HintsWithWith ? " with" : " ") + "<" + std::to_string(t->HintList()->Count()) + ">";
    // The alias after PIVOT or UNPIVOT belongs to the pivot node, not to the reference. In
    // "(q1{t}) d UNPIVOT p" d comes from the reference and p from the pivot.
    if (t->PivotTable() != nullptr) out += " " + Text(t->PivotTable()->PivotToken) + AliasShape(t->PivotTable()->AliasClause);
    return out;
  }
  return "?";
}

class TQuery : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  // Installing the default hook here, before a test calls Run, is what lets a keyword be read
  // again as a name; KeywordsAsNames counts those calls.
  explicit TQuery(std::u16string_view text) : TParseFixture(text, DbVMssql) { UseDefaultHook(); }
  // Looks through the wrapper at the root. The result is null when the root is missing or is not a
  // wrapper, so tests check it, or Select, before they use it.
  TLz_Node* Statement() const {
    auto* w = dynamic_cast<_TMssqlStmt*>(parser.RootNode);
    return w != nullptr ? w->StmtNode : nullptr;
  }
  // Null also for a statement that is no query, such as the procedure call "sp_who" makes.
  TLz_SelectStmt* Select() const { return dynamic_cast<TLz_SelectStmt*>(Statement()); }
};

class MssqlQueryGrammarTest : public ::testing::Test {
 protected:
  // The format options are reached through FmtOpt() and are not owned by the fixture, so the
  // defaults are set on both sides of a test: before it, against what ran earlier, and after it,
  // for what runs next.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// Queries and FROM items as the rules build them, each parsed without a
// report; the readings the grammar's conflicts and precedence settle are
// among them.
TEST_F(MssqlQueryGrammarTest, TreesOfQueries) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  // In the expected shapes, qN is a query with N select items, braces hold its FROM list, square
  // brackets hold a join and jN is the join's code. A changed enum value for a join or a set
  // operator therefore changes these strings too.
  const TCase cases[] = {
      {u"SELECT a FROM t", "q1{t}"},
      {u"SELECT a, b FROM t x, dbo.u AS y", "q2{t x, dbo.u y}"},
      {u"SELECT a FROM t UNION ALL SELECT b FROM u", "(q1{t} 2all q1{u})"},
      {u"SELECT a FROM t INTERSECT ALL SELECT b FROM u", "(q1{t} 4all q1{u})"},
      // One level, grouped from the left.
      {u"SELECT a FROM t UNION SELECT b FROM u EXCEPT SELECT c FROM v",
       "((q1{t} 1 q1{u}) 6 q1{v})"},
      {u"SELECT a FROM t EXCEPT SELECT b FROM u MINUS SELECT c FROM v",
       "((q1{t} 6 q1{u}) 3 q1{v})"},
      {u"SELECT a FROM a LEFT OUTER JOIN b ON a.x = b.x", "q1{[a j7 b on a.x = b.x]}"},
      {u"SELECT a FROM a RIGHT JOIN b ON 1 = 1", "q1{[a j5 b on 1 = 1]}"},
      {u"SELECT a FROM a FULL OUTER JOIN b ON 1 = 1", "q1{[a j6 b on 1 = 1]}"},
      {u"SELECT a FROM a INNER HASH JOIN b ON 1 = 1", "q1{[a j9:HASH b on 1 = 1]}"},
      {u"SELECT a FROM a JOIN b USING (x)", "q1{[a j9 b using]}"},
      {u"SELECT a FROM a CROSS APPLY f(a.x)", "q1{[a j11 f(1)]}"},
      {u"SELECT a FROM a OUTER APPLY f(a.x) g", "q1{[a j12 f(1) g]}"},
      {u"SELECT a FROM (a JOIN b ON 1 = 1) j", "q1{[[a j9 b on 1 = 1]] j}"},
      // A JOIN before the ON of the one before it nests to the right ...
      {u"SELECT a FROM a JOIN b JOIN c ON x ON y", "q1{[a j9 [b j9 c on x] on y]}"},
      // ... joins with their ON group from the left ...
      {u"SELECT a FROM a JOIN b ON x JOIN c ON y", "q1{[[a j9 b on x] j9 c on y]}"},
      // ... and so do those without one.
      {u"SELECT a FROM a CROSS JOIN b JOIN c ON x", "q1{[[a j0 b] j9 c on x]}"},
      {u"SELECT a FROM a CROSS APPLY f(1) CROSS APPLY g(2)", "q1{[[a j11 f(1)] j11 g(1)]}"},
      {u"SELECT * FROM dbo.fn(1) f", "q1{dbo.fn(1) f}"},
      {u"SELECT * FROM dbo.fn() f", "q1{dbo.fn(0) f}"},
      {u"SELECT * FROM (SELECT a FROM t) d", "q1{(q1{t}) d}"},
      {u"SELECT * FROM t TABLESAMPLE SYSTEM (10 PERCENT) REPEATABLE (5)", "q1{t sample}"},
      {u"SELECT * FROM t PIVOT (sum(x) FOR c IN (a, b)) p", "q1{t PIVOT p}"},
      {u"SELECT * FROM (SELECT a FROM t) d UNPIVOT (v FOR c IN (a, b)) p",
       "q1{(q1{t}) d UNPIVOT p}"},
      {u"SELECT * FROM CONTAINSTABLE(t, *, 'x', 10) c", "q1{fulltext c}"},
      {u"SELECT * FROM OPENROWSET(BULK 'f', SINGLE_CLOB) AS b", "q1{openrowset b}"},
      {u"SELECT * FROM OPENROWSET('p', 's', dbo.t) r", "q1{openrowset r}"},
      {u"SELECT * FROM OPENROWSET(BULK 'f', FORMATFILE = 'x', FIRSTROW = 2)", "q1{openrowset}"},
      {u"SELECT * FROM OPENXML(@d, '/r', 2) WITH (a int 'x', b int) x", "q1{openxml x}"},
      {u"SELECT * FROM OPENXML(@d, @p) WITH (dbo.t)", "q1{openxml}"},
      {u"WITH c (x) AS (SELECT a FROM t) SELECT x FROM c", "q1{c}"},
      {u";WITH c AS (SELECT a FROM t), d AS (SELECT b FROM u) SELECT x FROM c, d", "q1{c, d}"},
      {u"SELECT a, FROM t", "q1{t}"},
      {u"SELECT * FROM t WITH (NOLOCK, INDEX(ix1))", "q1{t with<2>}"},
      {u"SELECT * FROM t WITH (NOLOCK READPAST)", "q1{t with<2>}"},
      {u"SELECT * FROM t WITH (INDEX = 2)", "q1{t with<1>}"},
      {u"SELECT * FROM t TABLESAMPLE (10 ROWS) WITH (INDEX ix)", "q1{t sample with<1>}"},
      // A name and hint words in parentheses are the name with its hints;
      // another argument makes it a call.
      {u"SELECT * FROM t (nolock)", "q1{t <1>}"},
      {u"SELECT * FROM t (nolock, index(ix_a)) JOIN u (x) ON 1 = 1", "q1{[t <2> j9 u(1) on 1 = 1]}"},
      {u"SELECT * FROM t (nolock, 1)", "q1{t(2)}"},
      // After an alias, "(" opens its column list.
      {u"SELECT * FROM t x (a, b)", "q1{t x (a,b)}"},
  };
  for (const TCase& c : cases) {
    // Names the SQL text in each failure message, since the checks in the loop share the same
    // source lines.
    SCOPED_TRACE(Utf8(c.text));
    TQuery q(c.text);
    // The checks are EXPECT and not ASSERT so that one failing text does not stop the rest of the
    // table. Going on is possible because Shape accepts a null root.
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

TEST_F(MssqlQueryGrammarTest, TheStatementWrapperIsTheRoot) {
  TQuery q(u"SELECT 1;");
  ASSERT_EQ(q.Run(), 0);
  auto* wrapper = dynamic_cast<_TMssqlStmt*>(q.parser.RootNode);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_NE(q.Select(), nullptr);
  // The semicolon is kept on the wrapper, not on the query inside it. Without one in the text the
  // terminator stays null, as the second half of the test checks.
  EXPECT_EQ(Text(wrapper->StmtNodeTerminator()), ";");
  // Reading a statement clears the flag.
  EXPECT_FALSE(q.parser.BatchStart);

  TQuery plain(u"SELECT 1");
  ASSERT_EQ(plain.Run(), 0);
  EXPECT_EQ(dynamic_cast<_TMssqlStmt*>(plain.parser.RootNode)->StmtNodeTerminator(), nullptr);
}

TEST_F(MssqlQueryGrammarTest, TheStatementEventSeesEachStatement) {
  TQuery q(u"SELECT a FROM t");
  std::vector<std::pair<int32_t, int32_t>> seen;
  // The hook has to be set before Run. It captures the vector by reference and collects the token
  // range of each statement, so the size check afterwards proves that it was called exactly once.
  q.parser.StatementHook = [&](TLz_Node* wrapper, TSqlStatementType type, int32_t first,
                               int32_t last) {
    EXPECT_NE(dynamic_cast<_TMssqlStmt*>(wrapper), nullptr);
    EXPECT_EQ(type, sstSelect);
    seen.emplace_back(first, last);
  };
  ASSERT_EQ(q.Run(), 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 0);
  // The last index is inclusive: it is the position of the token t itself. The test looks the
  // token up by that index instead of hard-coding a position.
  EXPECT_EQ(Text(q.tokens.GetToken(seen[0].second)), "t");
  // The parser has moved on to the token just past the statement, where a following one would
  // start.
  EXPECT_EQ(q.parser.StmtStartIndex, seen[0].second + 1);
}

// Keywords the grammar takes as names need no retry as a name; one it
// cannot take there is read again as a name by the component's hook.
TEST_F(MssqlQueryGrammarTest, KeywordsAsNames) {
  struct TCase {
    const char16_t* text;
    // The exact number of hook calls expected, so a keyword that starts to need a retry, or no
    // longer needs one, fails the test even when the tree is the same.
    int retries;
  };
  const TCase cases[] = {
      {u"SELECT key FROM t", 0},
      {u"SELECT int FROM t", 0},
      {u"SELECT error FROM t", 0},
      {u"SELECT table FROM t", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TQuery q(c.text);
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(q.hookCalls, c.retries);
    // Only "q1" is compared, as the select list is the point here; the FROM part is left out.
    EXPECT_EQ(Shape(q.parser.RootNode).substr(0, 2), "q1");
  }
}

// A name alone at the start of a batch calls that procedure, unreported;
// a statement that fails inside is reported by the driver.
TEST_F(MssqlQueryGrammarTest, WhatNoRuleTakes) {
  {
    TQuery q(u"sp_who");
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(Shape(q.parser.RootNode), "exec3");
    EXPECT_EQ(q.Reports(), "");
  }
  {
    TQuery q(u"SELECT a FROM t ORDER BY");
    // The return value is ignored because the check is on the report alone.
    q.Run();
    // Searched for as a part of the reports, so that other text around it does not matter.
    EXPECT_NE(q.Reports().find("3:end of input"), std::string::npos);
  }
}

// The parentheses of a query are its first keyword tokens: the opening
// ones outermost first, then the closing ones innermost first.
TEST_F(MssqlQueryGrammarTest, ParenthesesAroundAQuery) {
  struct TCase {
    const char16_t* text;
    const char* keywords;
    // How the pairs are split: inner ones were closed before an ORDER BY was added outside them,
    // outer ones enclose the whole query. In ((SELECT a FROM t) ORDER BY a) the pair next to
    // SELECT is inner and the other outer, so 1 and 1. An OPTION clause does not turn a pair into
    // an inner one. In each case the two counts add up to the number of pairs.
    int32_t outer, inner;
  };
  const TCase cases[] = {
      {u"((SELECT a FROM t))", "(())SELECT", 2, 0},
      {u"(SELECT a FROM t) ORDER BY a", "()SELECT", 0, 1},
      {u"((SELECT a FROM t) ORDER BY a)", "(())SELECT", 1, 1},
      {u"(SELECT a FROM t) OPTION (RECOMPILE)", "()SELECT", 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TQuery q(c.text);
    ASSERT_EQ(q.Run(), 0);
    ASSERT_NE(q.Select(), nullptr);
    // The keywords do not tell which pair is inner: one pair reads "()SELECT" with either split,
    // so the two counts are checked as well.
    EXPECT_EQ(KeywordText(q.Select()), c.keywords);
    EXPECT_EQ(q.Select()->OuterParenCount, c.outer);
    EXPECT_EQ(q.Select()->InnerParenCount, c.inner);
  }
}

TEST_F(MssqlQueryGrammarTest, ASecondOrderByFails) {
  // The parentheses do not make a separate query: both ORDER BY clauses would land on the same
  // select node, and that is refused by an exception and not by a report.
  TQuery q(u"(SELECT a FROM t ORDER BY a) ORDER BY b");
  try {
    q.Run();
    // Reached only when Run returns normally, so a silently accepted second clause fails the test.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Multiple ORDER BY clauses not allowed");
  }
}

// The clauses of a query block, each where the statement model reads it.
TEST_F(MssqlQueryGrammarTest, ClausesOfAQueryBlock) {
  {
    TQuery q(u"SELECT a FROM t");
    ASSERT_EQ(q.Run(), 0);
    TLz_SelectStmt* s = q.Select();
    // A query without DISTINCT still has this node, with the form dfNone. Code that asks whether
    // DISTINCT was written must look at the form; the WHERE, GROUP BY and HAVING clauses below are
    // null when absent.
    auto* distinct = dynamic_cast<TLz_SelectDistinct*>(s->DistinctClause);
    ASSERT_NE(distinct, nullptr);
    EXPECT_EQ(distinct->DistinctForm, dfNone);
    EXPECT_EQ(KeywordText(s->FromClause), "FROM");
    EXPECT_EQ(s->WhereClause, nullptr);
    EXPECT_EQ(s->GroupByClause, nullptr);
    EXPECT_EQ(s->HavingClause, nullptr);
    // A plain query has nothing for this part to hold, so it must not have been made.
    EXPECT_EQ(s->RareIfMade(), nullptr);
  }
  {
    TQuery q(u"SELECT DISTINCT ON (a, b) c FROM t");
    ASSERT_EQ(q.Run(), 0);
    auto* distinct = dynamic_cast<TLz_SelectDistinct*>(q.Select()->DistinctClause);
    ASSERT_NE(distinct, nullptr);
    EXPECT_EQ(distinct->DistinctForm, dfDistinctOn);
    ASSERT_NE(distinct->OnList, nullptr);
    EXPECT_EQ(distinct->OnList->Count(), 2);
    // The text is built with its own spacing, so it differs from the source, which has a blank
    // before the parenthesis and one after the comma.
    EXPECT_EQ(Utf8(distinct->GetAsText()), "DISTINCT ON(a,b)");
  }
  {
    TQuery q(u"SELECT TOP (5) PERCENT WITH TIES a FROM t");
    ASSERT_EQ(q.Run(), 0);
    auto* top = dynamic_cast<TLzTopClause*>(q.Select()->TopClause());
    ASSERT_NE(top, nullptr);
    // The parentheses round the count are tokens of the TOP clause, not part of the expression, so
    // its text is just "5".
    EXPECT_EQ(Utf8(top->CountExpression->GetAsText()), "5");
    EXPECT_EQ(Text(top->LeftParenToken) + Text(top->RightParenToken) + Text(top->PercentToken) +
                  Text(top->WithToken) + Text(top->TiesToken),
              "()PERCENTWITHTIES");
  }
  {
    TQuery q(u"SELECT a, FROM t");
    ASSERT_EQ(q.Run(), 0);
    // The trailing comma is not lost: it has no item to belong to and is kept as a keyword of the
    // list itself.
    EXPECT_EQ(KeywordText(q.Select()->SelectList), ",");
  }
  {
    TQuery q(u"SELECT a INTO x FROM t WHERE CURRENT OF c GROUP BY ALL a WITH ROLLUP HAVING 1 = 1");
    ASSERT_EQ(q.Run(), 0);
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(KeywordText(s->IntoClause()), "INTO");
    EXPECT_EQ(KeywordText(s->WhereClause), "WHERECURRENTOF");
    auto* group = dynamic_cast<TLz_DummyNode*>(s->GroupByClause);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(KeywordText(group), "GROUPBY");
    // ALL, WITH and ROLLUP sit in slots 3 to 5 and are not among the clause's keywords, which are
    // only GROUP BY. Slots are read by position, so a change to their order in the grammar has to
    // be followed here.
    EXPECT_EQ(Text(AsToken(group->Slot(3))) + Text(AsToken(group->Slot(4))) +
                  Text(AsToken(group->Slot(5))),
              "ALLWITHROLLUP");
    EXPECT_EQ(KeywordText(s->HavingClause), "HAVING");
  }
  {
    TQuery q(u"SELECT a FROM t GROUP BY ROLLUP (a, (b, c)), GROUPING SETS ((a), ())");
    ASSERT_EQ(q.Run(), 0);
    ASSERT_NE(q.Select()->GroupByList, nullptr);
    // ROLLUP and GROUPING SETS each count as one item; the columns and lists inside them are not
    // flattened into the outer list.
    EXPECT_EQ(q.Select()->GroupByList->Count(), 2);
  }
  {
    TQuery q(u"SELECT a FROM t ORDER BY a DESC, b OPTION (HASH JOIN, MAXDOP 2)");
    ASSERT_EQ(q.Run(), 0);
    ASSERT_NE(q.Select()->OrderByList, nullptr);
    EXPECT_EQ(q.Select()->OrderByList->Count(), 2);
    EXPECT_EQ(KeywordText(q.Select()->OrderByClause), "ORDERBY");
    auto* option = dynamic_cast<TLz_MssqlOptionClause*>(q.Select()->OptionClause());
    ASSERT_NE(option, nullptr);
    // HASH JOIN is one hint of two words and MAXDOP 2 is the other, hence two.
    EXPECT_EQ(option->HintList->Count(), 2);
  }
  {
    TQuery q(u"SELECT a FROM t FOR UPDATE OF a, b");
    ASSERT_EQ(q.Run(), 0);
    // FOR UPDATE has an accessor of its own, apart from the ForClause that holds XML and BROWSE;
    // ForAndComputeClauses checks the opposite case.
    auto* lock = dynamic_cast<TLz_for_update_clause*>(q.Select()->ForUpdateClause());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Form, 1);
    EXPECT_EQ(KeywordText(lock), "FORUPDATEOF");
  }
}

TEST_F(MssqlQueryGrammarTest, PartsOfTableSources) {
  {
    TQuery q(u"SELECT * FROM OPENROWSET('p', 'srv'; 'u'; 'pw', 'SELECT 1')");
    ASSERT_EQ(q.Run(), 0);
    auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Select()->FromList->GetItem(0)));
    auto* o = dynamic_cast<TMssqlOpenRowSet*>(t->ReferencedNode);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Text(o->FirstSemicolonToken) + Text(o->SecondSemicolonToken), ";;");
    // Semicolons between the connection parts have their own token type, which keeps them apart
    // from one that ends a statement.
    EXPECT_EQ(o->FirstSemicolonToken->TokenType, ttInnerSemicolon);
    EXPECT_EQ(Text(o->QueryToken), "'SELECT 1'");
    // The form with a query string fills QueryToken and leaves the object name null.
    EXPECT_EQ(o->ObjectName, nullptr);
  }
  {
    TQuery q(u"SELECT * FROM dbo.fn(1) f");
    ASSERT_EQ(q.Run(), 0);
    auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Select()->FromList->GetItem(0)));
    ASSERT_NE(t, nullptr);
    auto* call = dynamic_cast<TLz_FuncCall*>(t->ReferencedNode);
    ASSERT_NE(call, nullptr);
    // Parsing also marks the name tokens: the last part of dbo.fn becomes a function, and the
    // alias token below becomes an alias.
    EXPECT_EQ(call->NameAttr->GetLastToken()->DbObjType, dotFunction);
    EXPECT_EQ(dynamic_cast<TLz_AliasClause*>(t->AliasClause)->AliasToken->DbObjType, dotAlias);
  }
  {
    TQuery q(u"SELECT a FROM a LEFT OUTER JOIN b ON a.x = b.x");
    ASSERT_EQ(q.Run(), 0);
    auto* j = dynamic_cast<TLz_JoinExpr*>(AsNode(q.Select()->FromList->GetItem(0)));
    ASSERT_NE(j, nullptr);
    ASSERT_NE(j->JoinTypeNode, nullptr);
    // LEFT and OUTER are held by a separate node, in slots 1 and 2, so the join's own keywords are
    // only JOIN.
    EXPECT_EQ(Text(AsToken(j->JoinTypeNode->Slot(1))) + Text(AsToken(j->JoinTypeNode->Slot(2))),
              "LEFTOUTER");
    EXPECT_EQ(KeywordText(j), "JOIN");
  }
  {
    TQuery q(u"SELECT * FROM t TABLESAMPLE SYSTEM (10 PERCENT) REPEATABLE (5)");
    ASSERT_EQ(q.Run(), 0);
    auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Select()->FromList->GetItem(0)));
    TLz_TableSample* s = t->SampleClause();
    ASSERT_NE(s, nullptr);
    // The tokens are joined in the order of the source, so one comparison shows that each landed
    // in its own field; two swapped tokens would change the string. SYSTEM is found in
    // MethodKeyword2.
    EXPECT_EQ(Text(s->SampleKeyword) + Text(s->MethodKeyword2) + Text(s->LeftParen1) +
                  Text(s->SizeToken) + Text(s->UnitToken) + Text(s->RightParen1) +
                  Text(s->RepeatableKeyword) + Text(s->LeftParen2) + Text(s->SeedToken) +
                  Text(s->RightParen2),
              "TABLESAMPLESYSTEM(10PERCENT)REPEATABLE(5)");
  }
}

// The hint list of t (nolock) and of WITH ( ... ), as the table model
// reads them: the parentheses, then WITH, as the reference's keywords.
TEST_F(MssqlQueryGrammarTest, TableHints) {
  struct TCase {
    const char16_t* text;
    bool withWord;
    const char* keywords;
    const char* hints;  // each hint's words
  };
  const TCase cases[] = {
      {u"SELECT * FROM t (nolock)", false, "()", "nolock;"},
      {u"SELECT * FROM t (nolock, index(ix_a))", false, "()", "nolock;index(ix_a);"},
      {u"SELECT * FROM t WITH (NOLOCK, INDEX(ix1))", true, "()WITH", "NOLOCK;INDEX(ix1);"},
      {u"SELECT * FROM t WITH (INDEX = ix)", true, "()WITH", "INDEX=ix;"},
      {u"SELECT * FROM t WITH (INDEX ix)", true, "()WITH", "INDEXix;"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TQuery q(c.text);
    ASSERT_EQ(q.Run(), 0);
    auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Select()->FromList->GetItem(0)));
    ASSERT_NE(t, nullptr);
    // Hint words in parentheses must leave the source a plain name; a call here would mean they
    // had been taken for arguments.
    EXPECT_NE(dynamic_cast<TLz_Attr*>(t->ReferencedNode), nullptr);
    EXPECT_EQ(t->HintsWithWith, c.withWord);
    EXPECT_EQ(KeywordText(t), c.keywords);
    ASSERT_NE(t->HintList(), nullptr);
    // Puts each hint together from whichever tokens are set, closed by ";". For index(ix_a) these
    // are the index word, "(", the list and ")"; for INDEX = ix they are INDEX, "=" and the value;
    // for INDEX ix the "=" is missing, which gives "INDEXix".
    std::string hints;
    for (int32_t i = 0; i < t->HintList()->Count(); ++i) {
      auto* h = dynamic_cast<_TMssqlTableHintItem*>(AsNode(t->HintList()->GetItem(i)));
      ASSERT_NE(h, nullptr);
      if (h->HintToken != nullptr) hints += Text(h->HintToken);
      if (h->IndexToken != nullptr) hints += Text(h->IndexToken);
      // The index list is read only when there is a parenthesis, as the other spellings keep their
      // single index in IndexValueToken.
      if (h->LeftParenToken != nullptr) {
        hints += Text(h->LeftParenToken);
        for (int32_t k = 0; k < h->IndexList->Count(); ++k)
          hints += Utf8(AsNode(h->IndexList->GetItem(k))->GetAsText());
        hints += Text(h->RightParenToken);
      }
      if (h->EqualsToken != nullptr) hints += Text(h->EqualsToken);
      if (h->IndexValueToken != nullptr) hints += Text(h->IndexValueToken);
      hints += ";";
    }
    EXPECT_EQ(hints, c.hints);
  }
  // The name of t (nolock) is a table's, no function's.
  TQuery q(u"SELECT * FROM t (nolock)");
  ASSERT_EQ(q.Run(), 0);
  auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Select()->FromList->GetItem(0)));
  EXPECT_NE(dynamic_cast<TLz_Attr*>(t->ReferencedNode)->GetLastToken()->DbObjType, dotFunction);
}

TEST_F(MssqlQueryGrammarTest, ForAndComputeClauses) {
  {
    TQuery q(u"SELECT a FROM t FOR XML PATH('row'), ROOT('r'), ELEMENTS XSINIL");
    ASSERT_EQ(q.Run(), 0);
    auto* f = dynamic_cast<_TMssqlForClause*>(q.Select()->ForClause());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f->ForToken) + Text(f->XmlToken), "FORXML");
    ASSERT_NE(f->XmlClause, nullptr);
    EXPECT_EQ(Text(f->XmlClause->PathToken) + Text(f->XmlClause->ElementNameToken), "PATH'row'");
    ASSERT_NE(f->XmlClause->DirectiveList, nullptr);
    // The directives are ROOT('r') and ELEMENTS XSINIL. PATH and its element name are not among
    // them, being fields of the XML clause.
    EXPECT_EQ(f->XmlClause->DirectiveList->Count(), 2);
    auto* root = dynamic_cast<TLz_DummyNode*>(AsNode(f->XmlClause->DirectiveList->GetItem(0)));
    // The comma belongs to the directive that follows it, so even the first one in the list has a
    // separator: the comma after PATH('row').
    EXPECT_EQ(Text(root->SeparatorToken()) + Text(AsToken(root->Slot(1))), ",ROOT");
  }
  {
    TQuery q(u"SELECT a FROM t ORDER BY a FOR BROWSE");
    ASSERT_EQ(q.Run(), 0);
    auto* f = dynamic_cast<_TMssqlForClause*>(q.Select()->ForClause());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f->BrowseToken), "BROWSE");
    // FOR BROWSE must not be taken for a FOR UPDATE clause as well.
    EXPECT_EQ(q.Select()->ForUpdateClause(), nullptr);
  }
  {
    TQuery q(u"SELECT a FROM t ORDER BY a COMPUTE SUM(a), MAX(b) BY a COMPUTE COUNT(a)");
    ASSERT_EQ(q.Run(), 0);
    auto* c = dynamic_cast<TLz_MssqlComputeClause*>(q.Select()->ComputeClause());
    ASSERT_NE(c, nullptr);
    // Successive COMPUTE clauses are gathered into one list under a single clause node. The first
    // has two aggregates and one BY column; the second has no BY.
    ASSERT_EQ(c->ComputeList->Count(), 2);
    auto* first = dynamic_cast<TLz_MssqlCompute*>(AsNode(c->ComputeList->GetItem(0)));
    EXPECT_EQ(first->AggregateList->Count(), 2);
    EXPECT_EQ(first->ByList->Count(), 1);
    EXPECT_EQ(KeywordText(first), "COMPUTEBY");
    EXPECT_NE(q.Select()->OrderByList, nullptr);
  }
  {
    TQuery q(u"SELECT a FROM t COMPUTE SUM(a)");
    ASSERT_EQ(q.Run(), 0);
    EXPECT_NE(q.Select()->ComputeClause(), nullptr);
    // COMPUTE is accepted without an ORDER BY, and none is made up for it.
    EXPECT_EQ(q.Select()->OrderByClause, nullptr);
  }
}

// The statement model reads the trees: the tables of the wrapper's
// statement, with the hint lists handed to them.
TEST_F(MssqlQueryGrammarTest, TheStatementModelReadsTheTrees) {
  struct TCase {
    const char16_t* text;
    const char* tables;  // each table's name, its hints and whether WITH was written
  };
  const TCase cases[] = {
      {u"SELECT a FROM t (nolock) JOIN u WITH (NOLOCK) ON t.x = u.x", "t<1>|u<1,with>|"},
      {u"SELECT DISTINCT ON (a) b FROM dbo.fn(1) f", "dbo.fn(1)|"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TQuery q(c.text);
    ASSERT_EQ(q.Run(), 0);
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(q.parser.RootNode);
    ASSERT_NE(wrapper, nullptr);
    // Parsing gives only the tree. The statement model is built from it here, so SqlStatement is
    // read after this call.
    wrapper->Analyze(nullptr);
    ASSERT_NE(wrapper->SqlStatement, nullptr);
    EXPECT_EQ(wrapper->SqlStatement->SqlStatementType, sstSelect);
    std::string tables;
    for (int32_t i = 0; i < wrapper->SqlStatement->GetTables()->Count(); ++i) {
      TLzTable* t = wrapper->SqlStatement->GetTables()->GetItem(i);
      // Each table ends with "|", so the string also shows how many there are and in what order. A
      // table without hints has no angle brackets, as with dbo.fn(1), whose name includes the
      // call's arguments.
      tables += Utf8(t->GetTableName());
      if (TLz_List* hints = t->Parts().HintList) {
        tables += "<" + std::to_string(hints->Count()) +
                  (t->Parts().HintsWithKeyword ? ",with>" : ">");
      }
      tables += "|";
    }
    EXPECT_EQ(tables, c.tables);
  }
}


// Every statement of the SQL Server query case file reads without a report
// to a wrapped query: the forms the grammar reads, kept beside the cases the
// component will run round once it parses SQL Server.
TEST_F(MssqlQueryGrammarTest, TheQueryCaseFileReads) {
  // The file is read from the source tree through LZ_SOURCE_DIR, not from the working directory.
  // In binary mode line ends are not translated, so the file needs plain line feeds: a carriage
  // return would be the last character of a line and hide the semicolon looked for below.
  std::ifstream in(std::filesystem::path(LZ_SOURCE_DIR) / "tests" / "sql" / "mssql" / "queries.sql",
                   std::ios::binary);
  ASSERT_TRUE(in) << "tests/sql/mssql/queries.sql";
  std::string statement;
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    // Only lines that begin with "--" in the first column are dropped; a comment further along a
    // line stays in the statement and is parsed with it.
    if (line.rfind("--", 0) == 0) continue;
    statement += line + "\n";
    // A statement ends where ";" is the very last character of a line. One inside a line does not
    // split it, and a blank after the ";" would join the statement to the next one.
    if (line.empty() || line.back() != ';') continue;
    SCOPED_TRACE(statement);
    TQuery q(Utf8ToWide(statement));
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_NE(q.Select(), nullptr);
    statement.clear();
    ++count;
  }
  // Guards against a file that is cut up wrongly or read only in part. The number has to change
  // along with the statements in the file. Text after the last closing semicolon is neither parsed
  // nor counted.
  EXPECT_EQ(count, 19);
}

}  // namespace mssqlquerygrammar_test
}  // namespace lz
