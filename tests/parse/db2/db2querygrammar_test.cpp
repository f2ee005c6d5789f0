// The DB2 query grammar: the nodes a query's clauses, set operations,
// options, table references and joins give.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::TokenShape;

// Parses its text while being constructed, so a test reads the outcome from result and the tree
// through the accessors. Assert that result is 0 before calling From or SortItem, since both go
// through Select() without a null check.
class TQuery : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  // Read as a script's tokens are: WITH before an isolation level is the
  // token pass's.
  explicit TQuery(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    // The tokens have to be set before Run, which parses what the fixture holds at that moment.
    UseScriptTokens(text);
    result = Run();
  }
  // Null when the root is missing or is another kind of node, which is why some tests assert on it
  // before reading fields.
  TLz_SelectStmt* Select() const { return dynamic_cast<TLz_SelectStmt*>(parser.RootNode); }
  // The index counts from zero over the comma-separated FROM items, so a join counts as one item:
  // "t1 join t2 on c" is From(0) as a whole.
  TLz_Node* From(int32_t i) const { return AsNode(Select()->FromList->GetItem(i)); }
  // Gives null, not a failure, when the item at that place has another class.
  TLz_SortGroupBy* SortItem(int32_t i) const {
    return dynamic_cast<TLz_SortGroupBy*>(AsNode(Select()->OrderByList->GetItem(i)));
  }
  // Starts at a value other than 0, the success value, so a fixture that has not run cannot pass
  // for a good parse.
  int32_t result = -1;
};

// Joins the keyword tokens a node reports with single blanks, in the node's own order. That order
// need not be the source order: a query in two pairs of parentheses gives "( ( ) ) select".
std::string Words(TLz_Node* node) {
  std::string text;
  for (int32_t i = 0; i < KeywordCount(node); ++i) {
    if (i > 0) text += ' ';
    text += TokenShape(KeywordAt(node, i));
  }
  return text;
}

// Lets a test compare a clause kept in a generic node as one lower-case string. A null node or one
// of another class gives "no carrier", so the mismatch shows up as a failed comparison instead of
// a null dereference.
std::string Slots(TLz_Node* node) {
  auto* d = dynamic_cast<TLz_DummyNode*>(node);
  if (d == nullptr) return "no carrier";
  // The words in the case the parse typed them in.
  std::string text = WideToUtf8(d->GetSlotsText());
  // The detour through unsigned char is needed because tolower is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Clauses that are not written must leave null fields, and those written must fill their own field
// whatever their order. Every block has its own parse, so no tree is shared between cases.
TEST(Db2Queries, ClausePartsPresentOrNot) {
  {
    TQuery q(u"select a from t");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->WhereClause, nullptr);
    EXPECT_EQ(s->GroupByClause, nullptr);
    EXPECT_EQ(s->HavingClause, nullptr);
    EXPECT_EQ(s->IntoClause(), nullptr);
    EXPECT_EQ(Words(s->FromClause), "from");
  }
  {
    // HAVING does not depend on GROUP BY: the condition is kept while GroupByClause stays null.
    TQuery q(u"select a from t having x > 1");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(q.Select()->GroupByClause, nullptr);
    EXPECT_EQ(ExprShape(q.Select()->HavingCondition), "(Comparison > x 1)");
  }
  {
    // HAVING may also come before GROUP BY. Both clauses still land in their own fields, with two
    // items in the group list.
    TQuery q(u"select a from t having x > 1 group by a, b");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(q.Select()->GroupByList->Count(), 2);
    EXPECT_EQ(Words(q.Select()->GroupByClause), "group by");
    EXPECT_EQ(Words(q.Select()->HavingClause), "having");
  }
  {
    // Checks only that a host variable is accepted as the INTO target together with a positioned
    // WHERE.
    TQuery q(u"select a into :x from t where current of c");
    ASSERT_EQ(q.result, 0) << q.Reports();
  }
  {
    TQuery q(u"select distinct a into x, y from t where current of c");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(Words(s->DistinctClause), "distinct");
    EXPECT_EQ(ExprShape(s->IntoTarget()), "[x y]");
    // The words of WHERE CURRENT OF all belong to the clause node, and the cursor name becomes the
    // condition, so code reading WhereCondition finds a bare name here and no comparison.
    EXPECT_EQ(Words(s->WhereClause), "where current of");
    EXPECT_EQ(ExprShape(s->WhereCondition), "c");
  }
}

// Operators of the same rank group to the left, so the root carries the last one written: "union"
// followed by "union all" gives soUnionAll at the root. INTERSECT binds tighter, which leaves
// UNION at the root in the last row.
TEST(Db2Queries, SetOperationsReadFromTheLeft) {
  struct Row {
    std::u16string text;
    uint8_t outer;
    // Whether the root has an ALL token of its own; an ALL on an inner operation does not count,
    // as the second row shows.
    bool all;
  } rows[] = {
      {u"select a from t1 union select a from t2 union all select a from t3", soUnionAll, true},
      {u"select a from t1 union all select a from t2 union select a from t3", soUnion, false},
      {u"select a from t1 intersect all select a from t2", soIntersectAll, true},
      {u"select a from t1 except select a from t2", soExcept, false},
      {u"select a from t1 except all select a from t2", soExceptAll, true},
      // INTERSECT before UNION.
      {u"select a from t1 union select a from t2 intersect select a from t3", soUnion, false},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(s->SetOperator, row.outer) << WideToUtf8(row.text);
    EXPECT_EQ(s->AllToken != nullptr, row.all) << WideToUtf8(row.text);
  }
  // The rows look only at the root. This goes one level down and finds the first UNION as the left
  // operand, which proves the grouping.
  TQuery q(u"select a from t1 union select a from t2 union all select a from t3");
  auto* left = dynamic_cast<TLz_SelectStmt*>(q.Select()->LeftQuery);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->SetOperator, soUnion);
}

TEST(Db2Queries, ParenthesesAndOrderBy) {
  {
    TQuery q(u"((select a from t))");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(s->ParenthesisCount(), 2);
    // Both pairs of parentheses are reported ahead of SELECT, pair by pair, although the closing
    // ones stand at the end of the text.
    EXPECT_EQ(Words(s), "( ( ) ) select");
  }
  {
    // The ORDER BY stands outside the parentheses, so the pair is counted as inner, around the
    // query without its sort, and the outer count stays 0.
    TQuery q(u"(select a from t) order by a");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(s->OuterParenCount, 0);
    EXPECT_EQ(s->InnerParenCount, 1);
    EXPECT_EQ(Words(s->OrderByClause), "order by");
  }
  // A second ORDER BY on a query already sorted inside its parentheses is reported by an
  // exception, not by a nonzero result. The parse runs in the constructor, so building the
  // temporary is enough to raise it.
  EXPECT_THROW(TQuery(u"(select a from t order by a) order by a"), Exception);
}

// Covers the four kinds of sort item in one list. DirectionToken holds DESC in the first and USING
// in the second, so it must not be read as just ascending or descending.
TEST(Db2Queries, SortItems) {
  TQuery q(u"select a from t order by a desc nulls last, b using >, order of t, input sequence");
  ASSERT_EQ(q.result, 0) << q.Reports();
  ASSERT_EQ(q.Select()->OrderByList->Count(), 4);
  EXPECT_EQ(TokenShape(q.SortItem(0)->DirectionToken), "desc");
  EXPECT_EQ(q.SortItem(0)->NullsOrder, kNullsLast);
  // USING keeps its operator, and the item writes both.
  EXPECT_EQ(TokenShape(q.SortItem(1)->DirectionToken), "using");
  EXPECT_EQ(TokenShape(q.SortItem(1)->UsingOperatorToken), ">");
  EXPECT_EQ(WideToUtf8(q.SortItem(1)->GetAsText()), "b using >");
  // Form tells the special items apart: 2 for ORDER OF with a table name, 3 for INPUT SEQUENCE.
  // The text checks make sure that such an item can still be written back.
  EXPECT_EQ(q.SortItem(2)->Form, 2);
  EXPECT_EQ(WideToUtf8(q.SortItem(2)->GetAsText()), "order of t");
  EXPECT_EQ(q.SortItem(3)->Form, 3);
  EXPECT_EQ(WideToUtf8(q.SortItem(3)->GetAsText()), "input sequence");
}

TEST(Db2Queries, OptionsAndFetchFirst) {
  {
    TQuery q(u"select a from t with ur");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(Slots(s->IsolationClause()), "with ur");
    ASSERT_NE(s->Db2OptionList(), nullptr);
    // Tag is the option's place in the list, counted from 1, and not its kind: an isolation clause
    // has 1 here and 2 when it follows FOR READ ONLY.
    EXPECT_EQ(AsNode(s->Db2OptionList()->GetItem(0))->Tag(), 1);
  }
  {
    TQuery q(u"select a from t for read only with rs optimize for 10 rows");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    ASSERT_EQ(s->Db2OptionList()->Count(), 3);
    // Three options in source order get the tags 1, 2 and 3, so for index i the tag is i + 1.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(AsNode(s->Db2OptionList()->GetItem(i))->Tag(), i + 1);
    auto* forClause = dynamic_cast<TLz_for_update_clause*>(s->ForUpdateClause());
    ASSERT_NE(forClause, nullptr);
    // FOR READ ONLY shares its node class with FOR UPDATE; Form separates them, 2 for read only
    // and 1 for update.
    EXPECT_EQ(forClause->Form, 2);
    EXPECT_EQ(Slots(s->IsolationClause()), "with rs");
    EXPECT_EQ(Slots(s->OptimizeForClause()), "optimize for 10 rows");
  }
  {
    TQuery q(u"select a from t for update of c, d wait 5");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* forClause = dynamic_cast<TLz_for_update_clause*>(q.Select()->ForUpdateClause());
    ASSERT_NE(forClause, nullptr);
    EXPECT_EQ(forClause->Form, 1);
    EXPECT_EQ(forClause->OfList->Count(), 2);
    ASSERT_NE(forClause->WaitNode, nullptr);
    // The wait time is stored as a number, 5, and the word beside it as text.
    EXPECT_EQ(forClause->WaitNode->IntValue1, 5);
    EXPECT_EQ(WideToUtf8(WideString(forClause->WaitNode->Text1())), "wait");
  }
  {
    TQuery q(u"select a from t with rr use and keep exclusive locks");
    ASSERT_EQ(q.result, 0) << q.Reports();
    // The lock request belongs to the isolation clause and is no option of its own, so its words
    // follow "with rr" in the same slots.
    EXPECT_EQ(Slots(q.Select()->IsolationClause()), "with rr use and keep exclusive locks");
  }
  {
    // FETCH FIRST and the isolation clause follow ORDER BY one after the other; neither may
    // swallow the words of the other.
    TQuery q(u"select a from t order by a fetch first 5 rows only with cs");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(Slots(q.Select()->FetchFirstClause()), "fetch first 5 rows only");
    EXPECT_EQ(Slots(q.Select()->IsolationClause()), "with cs");
  }
  {
    // WITH as the start of common table expressions is no isolation clause.
    TQuery q(u"with c (x) as (select a from t), d as (select x from c) select x from d");
    ASSERT_EQ(q.result, 0) << q.Reports();
    ASSERT_NE(q.Select()->WithList, nullptr);
    EXPECT_EQ(q.Select()->WithList->Count(), 2);
    auto* cte = dynamic_cast<TLz_Common_table_expression*>(AsNode(q.Select()->WithList->GetItem(0)));
    ASSERT_NE(cte, nullptr);
    // The column list in parentheses after the name belongs to the table expression, not to the
    // query inside it.
    EXPECT_EQ(ExprShape(cte->ColumnList), "[x]");
  }
}

// VALUES has no node of its own at the root: it gives a select statement whose ValueClause is set,
// so it can stand wherever a query can, as in the two UNION cases.
TEST(Db2Queries, Values) {
  {
    TQuery q(u"values (1), (2)");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* values = dynamic_cast<TLz_ValueClause*>(q.Select()->ValueClause());
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->RowList->Count(), 2);
  }
  {
    TQuery q(u"values (1, 2), (3, 4) into x, y");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* values = dynamic_cast<TLz_ValueClause*>(q.Select()->ValueClause());
    ASSERT_NE(values, nullptr);
    // A row of several values is one parenthesised comma expression, so the list still counts
    // rows, not values. The dashes mark operands that are empty.
    EXPECT_EQ(ExprShape(AsNode(values->RowList->GetItem(0))), "(Parenthesis - (Comma , 1 2) -)");
    // INTO after VALUES is kept on the value clause.
    EXPECT_EQ(ExprShape(values->IntoList), "[x y]");
  }
  {
    TQuery q(u"values 1 union select a from t");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(q.Select()->SetOperator, soUnion);
    auto* left = dynamic_cast<TLz_SelectStmt*>(q.Select()->LeftQuery);
    ASSERT_NE(left, nullptr);
    // The left operand is a select statement too, and its value clause is what tells it from an
    // ordinary query.
    EXPECT_NE(left->ValueClause(), nullptr);
  }
  {
    TQuery q(u"select a from t union all values 1");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(q.Select()->SetOperator, soUnionAll);
  }
}

TEST(Db2Queries, Grouping) {
  TQuery q(u"select a from t group by rollup (a, (b, c)), cube (a), grouping sets ((a), ()), d");
  ASSERT_EQ(q.result, 0) << q.Reports();
  TLz_List* items = q.Select()->GroupByList;
  // Only the commas at the outer level separate items; those inside ROLLUP and GROUPING SETS stay
  // within their expressions, which leaves four.
  ASSERT_EQ(items->Count(), 4);
  // Relies on list entries being TLzGroupByItem, since the cast result is used directly.
  auto shape = [&](int32_t i) {
    return ExprShape(dynamic_cast<TLzGroupByItem*>(AsNode(items->GetItem(i)))->Expression);
  };
  EXPECT_EQ(shape(0), "(Rollup rollup (Parenthesis - (Comma , a (Parenthesis - (Comma , b c) -)) -) -)");
  EXPECT_EQ(shape(1), "(Cube cube (Parenthesis - a -) -)");
  // The empty grouping set, "()", stays in the tree as a parenthesis without an operand, the
  // second member of the comma expression.
  EXPECT_EQ(shape(2),
            "(GroupingSets grouping (Parenthesis - (Comma , (Parenthesis - a -) (Parenthesis - - -)) -) "
            "-)");
  EXPECT_EQ(shape(3), "d");
}

// The join type keeps whether OUTER was written: "left outer join" gives jcLeftOuter and "left
// join" gives jcLeft. Code that looks for left joins has to accept both.
TEST(Db2Queries, JoinTypes) {
  struct Row {
    std::u16string from;
    int32_t type;
    // 1 stands for USING with a column list and 2 for ON with a condition.
    int32_t qualifier;  // 0 none
  } rows[] = {
      {u"t1 left outer join t2 on c", jcLeftOuter, 2},
      {u"t1 left join t2 on c", jcLeft, 2},
      {u"t1 full outer join t2 on c", jcFullOuter, 2},
      {u"t1 right join t2 on c", jcRight, 2},
      {u"t1 join t2 using (c, d)", jcInner, 1},
      {u"t1 inner join t2 on c", jcInner, 2},
      {u"t1 cross join t2", jcCross, 0},
      {u"t1 natural join t2", jcNatural, 0},
  };
  for (const Row& row : rows) {
    TQuery q(u"select a from " + row.from);
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* join = dynamic_cast<TLz_JoinExpr*>(q.From(0));
    ASSERT_NE(join, nullptr) << WideToUtf8(row.from);
    EXPECT_EQ(join->JoinType, row.type) << WideToUtf8(row.from);
    auto* qual = dynamic_cast<TLz_JoinQual*>(join->Qualifier);
    // A join without a qualifier has no TLz_JoinQual, and that case is mapped to 0 to match cross
    // and natural joins in the rows.
    EXPECT_EQ(qual != nullptr ? qual->QualKind : 0, row.qualifier) << WideToUtf8(row.from);
  }
  // JOIN and INNER JOIN both give jcInner; only JoinTypeNode, null for the plain form, records
  // that INNER was written.
  TQuery q(u"select a from t1 inner join t2 on c");
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(q.From(0))->JoinTypeNode, nullptr);
  TQuery plain(u"select a from t1 join t2 on c");
  EXPECT_EQ(dynamic_cast<TLz_JoinExpr*>(plain.From(0))->JoinTypeNode, nullptr);
}

TEST(Db2Queries, TableReferences) {
  {
    TQuery q(u"select a from s.t x (c1, c2) tablesample bernoulli (10) repeatable (3), (select b from u) as y");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* t = dynamic_cast<TLz_TableRef*>(q.From(0));
    ASSERT_NE(t, nullptr);
    auto* alias = dynamic_cast<TLz_AliasClause*>(t->AliasClause);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(ExprShape(alias->ColumnAliasList()), "[c1 c2]");
    ASSERT_NE(t->Rare().SampleClause, nullptr);
    // The text is put together with a blank between tokens, so "(10)" in the source comes back as
    // "( 10 )".
    EXPECT_EQ(WideToUtf8(t->Rare().SampleClause->GetAsText()),
              "tablesample bernoulli ( 10 ) repeatable ( 3 )");
    auto* sub = dynamic_cast<TLz_TableRef*>(q.From(1));
    ASSERT_NE(sub, nullptr);
    // A query in parentheses is an ordinary table reference whose referenced node is the select
    // statement.
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(sub->ReferencedNode), nullptr);
  }
  {
    TQuery q(u"select a from table (select b from u) x, table (f(1)) y, only (v), outer (w) z");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* fn = dynamic_cast<TLz_TableRef*>(q.From(1));
    ASSERT_NE(fn, nullptr);
    EXPECT_TRUE(fn->TableFlag);
    EXPECT_EQ(TokenShape(fn->Rare().TableToken), "table");
    auto* only = dynamic_cast<TLz_TableRef*>(q.From(2));
    // OnlyToken serves both ONLY and OUTER in front of a parenthesised table, so a reader must
    // look at the word and not just test for null.
    EXPECT_EQ(TokenShape(only->Rare().OnlyToken), "only");
    auto* outer = dynamic_cast<TLz_TableRef*>(q.From(3));
    EXPECT_EQ(TokenShape(outer->Rare().OnlyToken), "outer");
    EXPECT_NE(outer->AliasClause, nullptr);
  }
  {
    TQuery q(u"select a from (t1 join t2 on c) j");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* join = dynamic_cast<TLz_JoinExpr*>(q.From(0));
    ASSERT_NE(join, nullptr);
    // Parentheses give the join the type jcParenthesized, where the same join without them has
    // jcInner.
    EXPECT_EQ(join->JoinType, jcParenthesized);
    EXPECT_NE(join->DialectPart1, nullptr);
  }
}

}  // namespace
}  // namespace lz
