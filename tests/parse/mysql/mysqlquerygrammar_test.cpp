// The MySQL query grammar: the nodes a query's clauses, set operations,
// parentheses, trailing clauses, select options, table references, joins
// and index hints give.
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
#include "parse/mysql/lzparsermysqlsql.h"
#include "parse/mysql/mysqlhints.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::KeywordText;
using test::TokenText;

// A query parsed alone; a failure the actions raise is kept as its message.
class TQuery : public test::TParseFixture<TLzParserMySQLSql> {
 public:
  // The parse runs inside the constructor, so a test reads the outcome as soon as the object
  // exists. An exception thrown by a grammar action ends up in failure; if it escaped here, the
  // test would stop before it could compare the message.
  explicit TQuery(std::u16string_view text) : TParseFixture(text, DbVMysql) {
    try {
      result = Run();
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  // Null when the parse left no root or a root of another class. The tests assert Accepted()
  // before they go through this pointer.
  TLz_SelectStmt* Select() const { return dynamic_cast<TLz_SelectStmt*>(parser.RootNode); }
  // Needs a query that has a FROM clause: FromList is null for "select 1", and neither it nor the
  // root is checked here. The index counts from 0.
  TLz_Node* From(int32_t i) const { return AsNode(Select()->FromList->GetItem(i)); }
  // A syntax error shows in result and a raised failure in the message, so both kinds of rejection
  // give false.
  bool Accepted() const { return result == 0 && failure.empty(); }
  // Stays -1 when Run() throws, because the assignment is then never reached; a parse that raised
  // cannot be taken for one that returned 0.
  int32_t result = -1;
  std::string failure;
};

// A FROM item as text: a table by its name, a derived table as "(query)", a
// join as (code left right qualifier), a parenthesised join as (10 inner).
std::string JoinShape(TLz_Node* node) {
  // A missing operand becomes "-", so a wrong tree fails as a readable text comparison and not as
  // a crash.
  if (node == nullptr) return "-";
  if (auto* t = dynamic_cast<TLz_TableRef*>(node)) {
    // Tested before the name is written, so that a derived table gives a fixed word and not the
    // text of its whole query.
    if (dynamic_cast<TLz_SelectStmt*>(t->ReferencedNode) != nullptr) return "(query)";
    return test::Utf8(t->ReferencedNode->GetAsText());
  }
  auto* j = dynamic_cast<TLz_JoinExpr*>(node);
  if (j == nullptr) return "?";
  // The type is written as its bare number and the operands follow by recursion, left first: "t1
  // cross join t2 left join t3 on c" gives "(0 t1 (4 t2 t3 on c))", where the inner brackets show
  // which join took t2.
  std::string text = "(" + std::to_string(j->JoinType) + " " + JoinShape(j->LeftItem);
  // A parenthesised join has its inner join on the left and nothing on the right, which gives "(10
  // (9 t1 t2 on a))" with a single operand.
  if (j->RightItem != nullptr) text += " " + JoinShape(j->RightItem);
  if (auto* q = dynamic_cast<TLz_JoinQual*>(j->Qualifier)) {
    // Kind 2 is the ON form, with a condition; any other kind is printed from the USING list, as
    // in "using [a b]". Joins without a qualifier, such as CROSS and NATURAL, skip this and end
    // after their operands.
    text += q->QualKind == 2 ? " on " + ExprShape(q->OnCondition) : " using " + ExprShape(q->UsingList);
  }
  return text + ")";
}

TEST(MySQLQueries, ClausesPresentOrNot) {
  {
    TQuery q(u"select a from t");
    ASSERT_TRUE(q.Accepted()) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    // Clauses left out of the query are null pointers, not empty nodes or lists, so code that
    // reads them has to test the pointer first.
    EXPECT_EQ(s->DistinctClause, nullptr);
    EXPECT_EQ(s->MySQLSelectOptions(), nullptr);
    EXPECT_EQ(s->IntoTarget(), nullptr);
    EXPECT_EQ(s->FromList->Count(), 1);
    EXPECT_EQ(s->WhereCondition, nullptr);
    EXPECT_EQ(s->GroupByClause, nullptr);
    EXPECT_EQ(s->HavingCondition, nullptr);
    EXPECT_EQ(KeywordText(s), "select");
  }
  {
    TQuery q(u"select 1");
    ASSERT_TRUE(q.Accepted()) << q.Reports();
    // A query without FROM has no list at all, not a list of length 0.
    EXPECT_EQ(q.Select()->FromList, nullptr);
  }
  {
    TQuery q(u"select a into x, y from t where b = 1");
    ASSERT_TRUE(q.Accepted()) << q.Reports();
    EXPECT_EQ(ExprShape(q.Select()->IntoTarget()), "[x y]");
    EXPECT_EQ(ExprShape(q.Select()->WhereCondition), "(Comparison = b 1)");
  }
}

TEST(MySQLQueries, GroupByAndHavingInEitherOrder) {
  // Both spellings run through the same checks, so the order in which the two clauses are written
  // must not change where the tree keeps them.
  for (std::u16string_view text : {u"select a from t group by a x desc having b > 1",
                                   u"select a from t having b > 1 group by a x desc"}) {
    TQuery q(text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(text) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(KeywordText(s->GroupByClause), "group by");
    EXPECT_EQ(KeywordText(s->HavingClause), "having");
    EXPECT_EQ(ExprShape(s->HavingCondition), "(Comparison > b 1)");
    ASSERT_EQ(s->GroupByList->Count(), 1);
    auto* item = dynamic_cast<TLzGroupByItem*>(AsNode(s->GroupByList->GetItem(0)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ExprShape(item->Expression), "a");
    // In "a x desc" the item has three parts: the expression a, the word x as an alias in
    // SecondNode, and the direction in TrailingToken.
    auto* alias = dynamic_cast<TLz_AliasClause*>(item->SecondNode);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(TokenText(alias->AliasToken), "x");
    EXPECT_EQ(TokenText(item->TrailingToken), "desc");
  }
  TQuery q(u"select a from t having b");
  ASSERT_TRUE(q.Accepted()) << q.Reports();
  // HAVING alone is accepted and does not create an empty GROUP BY: both the clause and its list
  // stay null.
  EXPECT_EQ(q.Select()->GroupByClause, nullptr);
  EXPECT_EQ(q.Select()->GroupByList, nullptr);
  EXPECT_EQ(ExprShape(q.Select()->HavingCondition), "b");
}

TEST(MySQLQueries, SetOperationsShareOneLevelAndReadFromTheLeft) {
  // UNION ALL has an operator value of its own, while INTERSECT ALL keeps soIntersect and UNION
  // DISTINCT keeps soUnion; for those two only the quantifier token tells them from the plain
  // form.
  struct Row {
    std::u16string text;
    // The operator at the root, which is the last one written: "a union b intersect c" is read as
    // (a union b) intersect c, so the root is soIntersect and its left operand soUnion. If
    // INTERSECT bound tighter, the root would be soUnion.
    uint8_t outer;
    const char* quantifier;
    uint8_t left;  // the left operand's operator
  } rows[] = {
      {u"select a union select b", soUnion, "-", soNone},
      {u"select a union all select b", soUnionAll, "all", soNone},
      {u"select a union distinct select b", soUnion, "distinct", soNone},
      {u"select a intersect all select b", soIntersect, "all", soNone},
      {u"select a minus select b", soMinus, "-", soNone},
      {u"select a union select b intersect select c", soIntersect, "-", soUnion},
      {u"select a intersect select b union select c", soUnion, "-", soIntersect},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.text) << q.Reports();
    TLz_SelectStmt* s = q.Select();
    EXPECT_EQ(s->SetOperator, row.outer) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(s->AllToken), row.quantifier) << test::Utf8(row.text);
    // The left operand is itself a select node; soNone marks one that is a plain query and not a
    // set operation.
    EXPECT_EQ(dynamic_cast<TLz_SelectStmt*>(s->LeftQuery)->SetOperator, row.left)
        << test::Utf8(row.text);
  }
}

// The parentheses around a query are its first keyword tokens: those around
// the body only once trailing clauses follow them.
TEST(MySQLQueries, ParenthesisCounts) {
  struct Row {
    std::u16string text;
    // Outer counts the pairs around the whole query, inner those around the body when a trailing
    // clause follows. In "((select a from t) order by a)" the pair before ORDER BY is inner and
    // the last one is outer, giving 1 and 1.
    int32_t outer, inner;
    // The closing parentheses are listed before "select" too, although they stand after it in the
    // text. This list therefore does not follow source order, and the two counts are needed to
    // divide the pairs.
    const char* words;
  } rows[] = {
      {u"(select a from t)", 1, 0, "( ) select"},
      {u"((select a from t))", 2, 0, "( ( ) ) select"},
      {u"(select a from t) order by a", 0, 1, "( ) select"},
      {u"((select a from t) order by a)", 1, 1, "( ( ) ) select"},
      {u"(select a from t) limit 1", 0, 1, "( ) select"},
      {u"(select a from t) for update", 0, 1, "( ) select"},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.text) << q.Reports();
    EXPECT_EQ(q.Select()->OuterParenCount, row.outer) << test::Utf8(row.text);
    EXPECT_EQ(q.Select()->InnerParenCount, row.inner) << test::Utf8(row.text);
    EXPECT_EQ(KeywordText(q.Select()), row.words) << test::Utf8(row.text);
  }
}

// A trailing clause is attached once: a second one after parentheses fails,
// LIMIT as the others (the inner one would be lost from the rebuilt text).
TEST(MySQLQueries, TrailingClausesAttachedOnce) {
  struct Row {
    std::u16string text;
    // The message the grammar action raises; empty means the query has to parse. FOR UPDATE and
    // LOCK IN SHARE MODE count as the same clause, so mixing them fails under the FOR UPDATE
    // message. In the last row each ORDER BY belongs to a different query, one to the right
    // operand and one to the whole union, so nothing is doubled.
    const char* failure;
  } rows[] = {
      {u"(select a from t order by a) order by b", "Multiple ORDER BY clauses not allowed"},
      {u"(select a from t for update) lock in share mode",
       "Multiple FOR UPDATE clauses not allowed"},
      {u"(select a from t limit 1) limit 2", "Multiple LIMIT clauses not allowed"},
      {u"(select a from t limit 1) order by a", ""},
      {u"(select a from t order by a) union (select b from u order by b) order by 1", ""},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    EXPECT_EQ(q.failure, row.failure) << test::Utf8(row.text);
    // An ordinary syntax error also leaves the message empty, so the rows that should parse need
    // their result checked as well.
    if (*row.failure == 0) {
      EXPECT_EQ(q.result, 0) << test::Utf8(row.text) << q.Reports();
    }
  }
}

TEST(MySQLQueries, AcceptedAndRejectedForms) {
  // The rows fix several orders: ORDER BY before UNION needs parentheses, LIMIT comes before the
  // locking clause, and DISTINCT comes before the options, which may repeat. A quoted alias in the
  // select list needs AS, unlike a table's alias, which may be quoted without it.
  struct Row {
    std::u16string text;
    bool accepted;
  } rows[] = {
      {u"select a from t order by a union select b from u", false},
      {u"select a from t for update limit 1", false},
      {u"select high_priority distinct a", false},
      {u"select distinct high_priority high_priority a", true},
      {u"select a from t limit x", true},
      {u"select a as 'x'", true},
      {u"select a 'x'", false},
      {u"select *, a", true},
      {u"select a, *", true},
      {u"select a from t order by a limit 1 for update", true},
      {u"select a from t limit 1 lock in share mode", true},
      {u"select a from t order by a desc, b asc", true},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    EXPECT_EQ(q.Accepted(), row.accepted) << test::Utf8(row.text) << q.Reports();
  }
}

TEST(MySQLQueries, LimitForms) {
  struct Row {
    std::u16string text;
    // The comma form writes the offset first: "limit 5, 10" means 10 rows from offset 5, the same
    // as "limit 10 offset 5". Both fill the same two tokens, and only the comma or the OFFSET word
    // records which spelling was used; "-" stands for a token that is not there.
    const char *rowCount, *offset, *comma, *offsetWord;
  } rows[] = {
      {u"select a from t limit 5", "5", "-", "-", "-"},
      {u"select a from t limit 5, 10", "10", "5", ",", "-"},
      {u"select a from t limit 10 offset 5", "10", "5", "-", "offset"},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.text) << q.Reports();
    // The cast gives null for a missing clause as well as for a node of another class, so the one
    // assertion below covers both.
    auto* l = dynamic_cast<TLz_SelectLimitClause*>(q.Select()->LimitClause());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(TokenText(l->LimitToken), "limit");
    EXPECT_EQ(TokenText(l->RowCountToken), row.rowCount) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(l->OffsetToken), row.offset) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(l->CommaToken), row.comma) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(l->OffsetKeyword), row.offsetWord) << test::Utf8(row.text);
  }
}

TEST(MySQLQueries, LockingClauses) {
  struct Row {
    std::u16string text;
    // Both clauses share one node class and one slot in the query; this number is what tells them
    // apart, 3 for FOR UPDATE and 4 for LOCK IN SHARE MODE.
    int32_t form;
    const char* words;
  } rows[] = {{u"select a from t for update", 3, "for update"},
              {u"select a from t lock in share mode", 4, "lock in share mode"}};
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.text) << q.Reports();
    auto* f = dynamic_cast<TLz_for_update_clause*>(q.Select()->ForUpdateClause());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Form, row.form);
    EXPECT_EQ(KeywordText(f), row.words);
  }
}

TEST(MySQLQueries, SelectAliasesAndSortItems) {
  {
    TQuery q(u"select a b.c, d as 'x', e as f from t order by a using <");
    ASSERT_TRUE(q.Accepted()) << q.Reports();
    // Takes the alias of select item i, counted from 0; the three items cover a dotted alias, a
    // quoted one and a plain word.
    auto alias = [&](int32_t i) {
      return dynamic_cast<TLz_AliasClause*>(
          NodeCast<TLz_ResTarget>(q.Select()->SelectList->GetItem(i))->AliasClause);
    };
    // A dotted alias is kept as a list of parts, while a single word or quoted string is kept in
    // AliasToken.
    EXPECT_EQ(ExprShape(alias(0)->AliasNameParts), "[b c]");
    EXPECT_FALSE(alias(0)->WithAs());
    EXPECT_EQ(TokenText(alias(1)->AliasToken), "'x'");
    EXPECT_TRUE(alias(1)->WithAs());
    EXPECT_EQ(TokenText(alias(2)->AliasToken), "f");
    auto* sort = NodeCast<TLz_SortGroupBy>(q.Select()->OrderByList->GetItem(0));
    // With USING the direction token holds the word "using" itself, and the operator has its own
    // token. Code that expects only ASC or DESC there would misread this form.
    EXPECT_EQ(TokenText(sort->DirectionToken), "using");
    EXPECT_EQ(TokenText(sort->UsingOperatorToken), "<");
  }
  {
    TQuery q(u"select distinctrow a");
    ASSERT_TRUE(q.Accepted()) << q.Reports();
    auto* d = dynamic_cast<TLz_SelectDistinct*>(q.Select()->DistinctClause);
    ASSERT_NE(d, nullptr);
    // DISTINCTROW gets the same form value as DISTINCT; the spelling survives only in the keyword
    // token, which a rebuilt text has to use.
    EXPECT_EQ(d->DistinctForm, dfDistinct);
    EXPECT_EQ(KeywordText(d), "distinctrow");
  }
}

// The words in the case the parse typed them in.
std::string Lower(const WideString& text) {
  std::string s = test::Utf8(text);
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which
  // the bytes of non-ASCII UTF-8 text become where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(MySQLQueries, SelectOptions) {
  TQuery q(u"select distinct high_priority straight_join a from t");
  ASSERT_TRUE(q.Accepted()) << q.Reports();
  auto* hints = dynamic_cast<_TMySQLSelectHints*>(q.Select()->MySQLSelectOptions());
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(hints->NodeKind, nkMySQLSelectHints);
  // The options are listed in written order, and DISTINCT is not among them although it stands in
  // the same place in the query.
  EXPECT_EQ(ExprShape(hints->Options), "[high_priority straight_join]");
  EXPECT_EQ(Lower(hints->GetAsText()), "high_priority straight_join");
  EXPECT_EQ(Lower(hints->GetPrettyText()), "high_priority straight_join");

  // A comment before an option is the option's in both texts.
  TQuery commented(u"select high_priority /* c */ straight_join a from t");
  ASSERT_TRUE(commented.Accepted()) << commented.Reports();
  hints = dynamic_cast<_TMySQLSelectHints*>(commented.Select()->MySQLSelectOptions());
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(Lower(hints->GetAsText()), "high_priority /* c */ straight_join");
  EXPECT_EQ(Lower(hints->GetPrettyText()), "high_priority /* c */ straight_join");
}

TEST(MySQLTableReferences, AliasesAndDerivedTables) {
  struct Row {
    std::u16string text;
    const char* alias;  // the alias word, or the dotted parts
    bool withAs;
  } rows[] = {
      {u"select 1 from t as x", "x", true},    {u"select 1 from t x", "x", false},
      {u"select 1 from t 'x'", "'x'", false},  {u"select 1 from t as 'x'", "'x'", true},
      {u"select 1 from t as x.y", "[x y]", true},
      {u"select 1 from (select b from u) v", "v", false},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.text) << q.Reports();
    auto* t = dynamic_cast<TLz_TableRef*>(q.From(0));
    ASSERT_NE(t, nullptr);
    auto* a = dynamic_cast<TLz_AliasClause*>(t->AliasClause);
    ASSERT_NE(a, nullptr) << test::Utf8(row.text);
    // A one-word alias sets AliasToken and a dotted one leaves it null, so the token decides which
    // of the two is read.
    const std::string alias =
        a->AliasToken != nullptr ? TokenText(a->AliasToken) : ExprShape(a->AliasNameParts);
    EXPECT_EQ(alias, row.alias) << test::Utf8(row.text);
    EXPECT_EQ(a->WithAs(), row.withAs) << test::Utf8(row.text);
  }
  TQuery q(u"select 1 from t1, t2");
  ASSERT_TRUE(q.Accepted()) << q.Reports();
  ASSERT_EQ(q.Select()->FromList->Count(), 2);
  // The comma belongs to the item that follows it, so the first item has none; moving or removing
  // items has to take this into account.
  EXPECT_EQ(q.From(0)->SeparatorToken(), nullptr);
  EXPECT_EQ(TokenText(q.From(1)->SeparatorToken()), ",");
}

TEST(MySQLTableReferences, IndexHints) {
  TQuery q(u"select 1 from t x use index (i1, i2) ignore key for order by (i3)"
           u" force index for join (i)");
  ASSERT_TRUE(q.Accepted()) << q.Reports();
  auto* t = dynamic_cast<TLz_TableRef*>(q.From(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(TokenText(dynamic_cast<TLz_AliasClause*>(t->AliasClause)->AliasToken), "x");
  ASSERT_NE(t->HintList(), nullptr);
  // The expected texts are normalised, not copied from the source: "use index (i1, i2)" loses the
  // blank before the parenthesis and the one after the comma. The three hints stay separate list
  // items in written order.
  const char* texts[] = {"use index(i1,i2)", "ignore key for order by(i3)",
                         "force index for join(i)"};
  ASSERT_EQ(t->HintList()->Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    auto* h = dynamic_cast<_TMySQLIndexHint*>(AsNode(t->HintList()->GetItem(i)));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->NodeKind, nkMySQLIndexHint);
    EXPECT_EQ(Lower(h->GetAsText()), texts[i]);
    EXPECT_EQ(Lower(h->GetPrettyText()), texts[i]);
  }
  auto* second = dynamic_cast<_TMySQLIndexHint*>(AsNode(t->HintList()->GetItem(1)));
  // The FOR clause node holds only its own words; the index names in parentheses are outside it.
  EXPECT_EQ(Lower(second->ForClause->GetSlotsText()), "for order by");
}

TEST(MySQLTableReferences, AcceptedAndRejectedForms) {
  // Parentheses in FROM must hold a query or a join, so a lone "(t1)" fails. CROSS JOIN takes no
  // ON, a plain JOIN must have a qualifier, and index hints do not follow a derived table.
  struct Row {
    std::u16string text;
    bool accepted;
  } rows[] = {
      {u"select 1 from t use index ()", false},
      {u"select 1 from (select b from u) v use index (i)", false},
      {u"select 1 from (select b from u)", true},
      {u"select 1 from (t1)", false},
      {u"select 1 from (t1 join t2 on a)", true},
      {u"select 1 from ((t1 join t2 on a))", true},
      {u"select 1 from (t1 join t2 on a) j", true},
      {u"select 1 from t1 cross join t2 on a", false},
      {u"select 1 from t1 natural left join t2", false},
      {u"select 1 from t1 join t2", false},
      {u"select 1 from t1 inner outer join t2 on a", false},
  };
  for (const Row& row : rows) {
    TQuery q(row.text);
    EXPECT_EQ(q.Accepted(), row.accepted) << test::Utf8(row.text) << q.Reports();
  }
}

TEST(MySQLTableReferences, JoinTypesAndNesting) {
  struct Row {
    std::u16string from;
    // The number comes from the exact words: OUTER changes it, so LEFT is 4 and LEFT OUTER 7,
    // RIGHT 5 and 8, FULL 3 and 6, while JOIN and INNER JOIN are both 9. Code that tests for a
    // left join by number has to accept both values.
    std::string shape;
  } rows[] = {
      {u"t1 cross join t2", "(0 t1 t2)"},
      {u"t1 natural join t2", "(1 t1 t2)"},
      {u"t1 join t2 on a", "(9 t1 t2 on a)"},
      {u"t1 inner join t2 using (a, b)", "(9 t1 t2 using [a b])"},
      {u"t1 left join t2 on a", "(4 t1 t2 on a)"},
      {u"t1 left outer join t2 on a", "(7 t1 t2 on a)"},
      {u"t1 right join t2 on a", "(5 t1 t2 on a)"},
      {u"t1 right outer join t2 on a", "(8 t1 t2 on a)"},
      {u"t1 full join t2 on a", "(3 t1 t2 on a)"},
      {u"t1 full outer join t2 on a", "(6 t1 t2 on a)"},
      // LEFT and RIGHT take the right operand of CROSS and NATURAL joins.
      {u"t1 cross join t2 left join t3 on c", "(0 t1 (4 t2 t3 on c))"},
      {u"t1 natural join t2 right join t3 on c", "(1 t1 (5 t2 t3 on c))"},
      // The other join words end them.
      {u"t1 cross join t2 join t3 on c", "(9 (0 t1 t2) t3 on c)"},
      {u"t1 natural join t2 cross join t3", "(0 (1 t1 t2) t3)"},
      // A join waiting for its qualifier takes the next join; the
      // qualifiers pair from the inside out.
      {u"t1 join t2 join t3 on a on b", "(9 t1 (9 t2 t3 on a) on b)"},
      {u"t1 join t2 on a join t3 on b", "(9 (9 t1 t2 on a) t3 on b)"},
      {u"(t1 join t2 on a)", "(10 (9 t1 t2 on a))"},
      {u"((t1 join t2 on a))", "(10 (10 (9 t1 t2 on a)))"},
  };
  for (const Row& row : rows) {
    TQuery q(u"select 1 from " + row.from);
    ASSERT_TRUE(q.Accepted()) << test::Utf8(row.from) << q.Reports();
    // However many tables are joined, the chain is one FROM item; only a comma starts another.
    ASSERT_EQ(q.Select()->FromList->Count(), 1) << test::Utf8(row.from);
    EXPECT_EQ(JoinShape(q.From(0)), row.shape) << test::Utf8(row.from);
  }
  // A comma binds weaker than every join.
  TQuery q(u"select 1 from t1, t2 join t3 on a");
  ASSERT_TRUE(q.Accepted()) << q.Reports();
  ASSERT_EQ(q.Select()->FromList->Count(), 2);
  // The join takes only t2 and t3, and t1 stays an item of its own. If the comma bound tighter, t1
  // would be inside the join.
  EXPECT_EQ(JoinShape(q.From(1)), "(9 t2 t3 on a)");
  // The join-type words are reached through the join-type node.
  TQuery typed(u"select 1 from t1 left outer join t2 on a");
  auto* j = dynamic_cast<TLz_JoinExpr*>(typed.From(0));
  ASSERT_NE(j, nullptr);
  // "left outer" is kept on the separate type node, and the join's own keyword list has just
  // "join", so a rebuilt text needs both.
  EXPECT_EQ(Lower(j->JoinTypeNode->GetSlotsText()), "left outer");
  EXPECT_EQ(KeywordText(j), "join");
}

}  // namespace
}  // namespace lz
