// The MySQL INSERT, UPDATE and DELETE grammar: the statement nodes, their
// targets, value sources, assignments and the three DELETE forms.
#include <gtest/gtest.h>

#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "statementstructure/lzexpression.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::KeywordText;
using test::TokenText;

// Building the fixture parses the text under the MySQL dialect, and the tests then check `result`
// and read the statement node through Root. Its nodes are read while the object is in scope, and
// each text gets an object of its own.
class TDml : public test::TParseFixture<TLzParserMySQLSql> {
 public:
  explicit TDml(std::u16string_view text) : TParseFixture(text, DbVMysql) { result = Run(); }
  template <class T>
  T* Root() const {
    // Gives nullptr when the root is not of the class asked for.
    return dynamic_cast<T*>(parser.RootNode);
  }
  // -1 until the constructor has stored what Run returned; 0 means accepted.
  int32_t result = -1;
};

// A list of table references as their names, "name alias" with an alias.
std::string Tables(TLz_List* list) {
  // A null list reads "-", while an empty one would read as an empty string, so the two stay
  // apart.
  if (list == nullptr) return "-";
  std::string text;
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto* t = NodeCast<TLz_TableRef>(list->GetItem(i));
    if (i > 0) text += ", ";
    // An item that is not a plain table reference, such as a join, becomes the word "join", and
    // the loop moves on before the null pointer is used.
    if (t == nullptr) {
      text += "join";
      continue;
    }
    text += test::Utf8(t->ReferencedNode->GetAsText());
    if (auto* a = dynamic_cast<TLz_AliasClause*>(t->AliasClause)) text += " " + TokenText(a->AliasToken);
  }
  return text;
}

TEST(MySQLInsert, TargetsAndIntoWord) {
  struct Row {
    std::u16string text;
    bool into;
    // `columns` is the shape of the column list in brackets. Its items may be expressions: "b + 1"
    // becomes "(Arithmetic + b 1)". "-" stands for no list, and likewise for no alias.
    const char *words, *table, *alias, *columns;
  } rows[] = {
      {u"insert t values (1)", false, "insert", "t", "-", "-"},
      {u"insert into db.t values (1)", true, "insert into", "db.t", "-", "-"},
      {u"insert into t x (a) values (1)", true, "insert into", "t", "x", "[a]"},
      {u"insert into t as x values (1)", true, "insert into", "t", "x", "-"},
      {u"insert into t (a, b + 1) values (1, 2)", true, "insert into", "t", "-",
       "[a (Arithmetic + b 1)]"},
  };
  for (const Row& row : rows) {
    TDml d(row.text);
    ASSERT_EQ(d.result, 0) << test::Utf8(row.text) << d.Reports();
    auto* i = d.Root<TLz_InsertStmt>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->IntoFlag, row.into) << test::Utf8(row.text);
    EXPECT_EQ(KeywordText(i), row.words) << test::Utf8(row.text);
    EXPECT_EQ(test::Utf8(i->TargetTable->ReferencedNode->GetAsText()), row.table);
    // The alias is found with or without AS. In "t x (a)" the x is the alias and the parenthesis
    // still opens the column list.
    auto* alias = dynamic_cast<TLz_AliasClause*>(i->TargetTable->AliasClause);
    EXPECT_EQ(alias != nullptr ? TokenText(alias->AliasToken) : "-", row.alias) << test::Utf8(row.text);
    // The column list hangs on the target table, not on the INSERT node.
    EXPECT_EQ(ExprShape(i->TargetTable->ColumnList), row.columns) << test::Utf8(row.text);
  }
}

TEST(MySQLInsert, ValueSources) {
  {
    TDml d(u"insert into t values (1, 2), (3 as x, *)");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* i = d.Root<TLz_InsertStmt>();
    // Each parenthesised row is a node with its own parentheses and value list, and the comma
    // between rows belongs to the later one. A value may be given an alias or be a star, as the
    // second row shows.
    ASSERT_EQ(i->ValueRows->Count(), 2);
    auto* second = NodeCast<TLz_RowValueExpressionListNode>(i->ValueRows->GetItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TokenText(second->SeparatorToken()), ",");
    EXPECT_EQ(second->ValueList->Count(), 2);
    EXPECT_EQ(TokenText(second->LeftParen), "(");
    EXPECT_EQ(i->Query, nullptr);
    EXPECT_EQ(i->SetList, nullptr);
  }
  {
    TDml d(u"insert into t () values ()");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* i = d.Root<TLz_InsertStmt>();
    // Empty column parentheses leave the list null, so the parenthesis token is the only sign that
    // they were written.
    EXPECT_EQ(TokenText(i->TargetTable->ColumnLeftParen()), "(");
    EXPECT_EQ(i->TargetTable->ColumnList, nullptr);
    // Empty VALUES parentheses are kept as words on ValuesNode and make no row. This works just
    // for a single empty pair: "(1), ()" is rejected in the table further down.
    EXPECT_EQ(KeywordText(i->ValuesNode), "values ( )");
    EXPECT_EQ(i->ValueRows, nullptr);
    EXPECT_EQ(i->Query, nullptr);
  }
  {
    TDml d(u"insert into t set a = 1, b = 2");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* i = d.Root<TLz_InsertStmt>();
    EXPECT_EQ(TokenText(i->SetToken), "set");
    // SET fills SetList with assignments and leaves both the rows and the query null, so the three
    // value sources can be told apart by which pointer is set.
    EXPECT_EQ(ExprShape(i->SetList), "[(Assign = a 1) (Assign = b 2)]");
    EXPECT_EQ(i->ValueRows, nullptr);
    EXPECT_EQ(i->Query, nullptr);
  }
  {
    TDml d(u"insert into t (a) select a from u order by a limit 1");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* i = d.Root<TLz_InsertStmt>();
    ASSERT_NE(i->Query, nullptr);
    // ORDER BY and LIMIT after the SELECT belong to the query, not to the INSERT.
    EXPECT_NE(i->Query->OrderByList, nullptr);
    EXPECT_NE(i->Query->LimitClause(), nullptr);
  }
}

TEST(MySQLDml, AcceptedAndRejectedForms) {
  struct Row {
    std::u16string text;
    // Several rejections are about order or form: LIMIT must follow ORDER BY in UPDATE, and DELETE
    // takes ORDER BY and LIMIT in the single-table form but not with a second table list or USING.
    bool accepted;
  } rows[] = {
      {u"insert into t values (1), ()", false},
      // The parenthesis opens the column list.
      {u"insert into t (select a from u)", false},
      {u"insert into t select a from u union select b from v", true},
      {u"update t set a = 1 order by a limit 1", true},
      {u"update t set a = 1 limit 1 order by a", false},
      {u"update t set a = 1 for update", false},
      {u"update t set (a) = 1", false},
      {u"delete t1 from t1 join t2 on x", false},
      {u"delete from t1, t2", true},
      {u"delete t1 from t1 order by a", false},
      {u"delete from t1 using t1 limit 1", false},
      {u"delete from t limit 1", true},
      {u"delete from t where a = 1 order by a limit 1", true},
      {u"delete t", false},
  };
  for (const Row& row : rows) {
    TDml d(row.text);
    EXPECT_EQ(d.result == 0, row.accepted) << test::Utf8(row.text) << d.Reports();
  }
}

TEST(MySQLUpdate, TargetsAndAssignments) {
  {
    TDml d(u"update t1 join t2 on x set a = 1 where b = 2 order by a limit 3");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* u = d.Root<TLz_UpdateStmt>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(KeywordText(u), "update set");
    // A join counts as one target holding both tables, while "update t1, t2" below gives two list
    // items.
    ASSERT_EQ(u->TargetTableList->Count(), 1);
    EXPECT_NE(NodeCast<TLz_JoinExpr>(u->TargetTableList->GetItem(0)), nullptr);
    EXPECT_EQ(ExprShape(u->WhereCondition), "(Comparison = b 2)");
    EXPECT_EQ(KeywordText(u->OrderByClause), "order by");
    ASSERT_NE(u->LimitClause, nullptr);
    EXPECT_EQ(TokenText(u->LimitClause->RowCountToken), "3");
  }
  {
    TDml d(u"update t1, t2 set t1.a = t2.b");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* u = d.Root<TLz_UpdateStmt>();
    EXPECT_EQ(Tables(u->TargetTableList), "t1, t2");
    EXPECT_EQ(ExprShape(u->SetList), "[(Assign = t1.a t2.b)]");
  }
  {
    // A parenthesised left side compares with a query, by any operator.
    TDml d(u"update t set (a, b) = (select 1, 2), (c) > (select 3)");
    ASSERT_EQ(d.result, 0) << d.Reports();
    auto* u = d.Root<TLz_UpdateStmt>();
    ASSERT_EQ(u->SetList->Count(), 2);
    auto* first = NodeCast<TLzCustomExpression>(u->SetList->GetItem(0));
    ASSERT_NE(first, nullptr);
    // A left side in parentheses makes a comparison node, not the Assign node of a plain "a = 1".
    // Code that walks SetList must handle both kinds and cannot assume that the operator is an
    // equals sign, as ">" in the second item shows.
    EXPECT_EQ(first->OpType, Expr_Comparison);
    EXPECT_EQ(TokenText(first->OperatorToken()), "=");
    EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(first->LeftOperand)->OpType, Expr_Parenthesis);
    EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(first->RightOperand())->OpType, Expr_subquery);
    auto* second = NodeCast<TLzCustomExpression>(u->SetList->GetItem(1));
    EXPECT_EQ(TokenText(second->OperatorToken()), ">");
  }
}

// The three DELETE forms: the tables deleted from, the tables the rows are
// found in, and the words that tell them apart.
TEST(MySQLDelete, ThreeForms) {
  struct Row {
    std::u16string text;
    // `targets` are the tables deleted from and `sources` those searched, "-" when the form has no
    // second list. FROM is present in all three forms, so USING and the second list are what tells
    // them apart.
    const char *targets, *sources, *from, *usingWord;
    // One flag serves both clauses, since the only row with ORDER BY also has LIMIT.
    bool orderAndLimit;
  } rows[] = {
      {u"delete from t x where a = 1 order by a limit 1", "t x", "-", "from", "-", true},
      {u"delete t1, t2 from t1, t2, t3 where x", "t1, t2", "t1, t2, t3", "from", "-", false},
      {u"delete from t1 using t1, t2 where x", "t1", "t1, t2", "from", "using", false},
  };
  for (const Row& row : rows) {
    TDml d(row.text);
    ASSERT_EQ(d.result, 0) << test::Utf8(row.text) << d.Reports();
    auto* del = d.Root<TLz_DeleteStmt>();
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(TokenText(del->DeleteToken), "delete");
    EXPECT_EQ(Tables(del->TargetTableList), row.targets) << test::Utf8(row.text);
    EXPECT_EQ(Tables(del->JoinList), row.sources) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(del->FromToken), row.from) << test::Utf8(row.text);
    EXPECT_EQ(TokenText(del->UsingToken), row.usingWord) << test::Utf8(row.text);
    EXPECT_NE(del->WhereCondition, nullptr);
    EXPECT_EQ(del->OrderByClause != nullptr, row.orderAndLimit) << test::Utf8(row.text);
    EXPECT_EQ(del->LimitClause != nullptr, row.orderAndLimit) << test::Utf8(row.text);
  }
}

}  // namespace
}  // namespace lz
