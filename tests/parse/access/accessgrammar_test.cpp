// The MS Access parser and grammar: the parse loop's rules, the grouping of
// operators, and the nodes queries, data changes and table definitions give.
#include <gtest/gtest.h>

#include <string>

#include "accesstokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/access/accessnodes.h"
#include "parse/access/lzparseraccesssql.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "parse/mssql/mssqlutilnodes.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::TokenShape;

// Constructing one runs the whole parse, so a test only reads result, the reports and the tree
// from it. The script text must therefore be complete when the object is made. What has to change
// between two parses is changed on the object, followed by another Run.
class TParse : public test::TParseFixture<TLzParserMsaccessSql> {
 public:
  explicit TParse(std::u16string_view text, bool hook = false)
      : TParseFixture(text, DbVAccess) {
    // The hook has to be in place before Run, because the parse happens inside this constructor
    // and a handler set afterwards would see none of it.
    if (hook) UseDefaultHook();
    result = Run();
  }
  TLz_Node* Root() const { return parser.RootNode; }
  // Gives null both when the parse left no root and when the root is of another kind, so a caller
  // checks the pointer before reading through it.
  template <class T>
  T* RootAs() const {
    return dynamic_cast<T*>(parser.RootNode);
  }
  TLz_SelectStmt* Select() const { return RootAs<TLz_SelectStmt>(); }
  // The WHERE condition of "SELECT a FROM t WHERE <condition>".
  std::string Where() const {
    // A missing select gives a text that equals no expected shape, so a failed parse shows up as a
    // plain mismatch and not as a null dereference.
    TLz_SelectStmt* s = Select();
    return s == nullptr ? "no select" : ExprShape(s->WhereCondition);
  }
  // Holds the value of the constructor's parse only. A test that calls Run again has to use what
  // that call returns, since this field keeps the first value.
  int32_t result = -1;
};

// Reads the hint of the first report only, and gives an empty text when nothing was reported, so
// it may be called after a parse that succeeded.
std::string Expected(const TParse& p) {
  return p.reports.empty() ? "" : WideToUtf8(p.reports[0].hint);
}

TEST(AccessParseLoop, ErrorsEmptyInputBindVariablesAndKeywordsAsNames) {
  {
    TParse p(u"select a from");
    EXPECT_EQ(p.result, 1);
    // Stops the test here if there is no report, since the next line indexes the first one.
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(WideToUtf8(p.reports[0].token), "end of input");
    // Names end with a blank; the keywords the table names are upper-cased.
    EXPECT_EQ(Expected(p).rfind("( IDENTIFIER ", 0), 0u) << Expected(p);
  }
  {
    // Only blanks and comments: nothing to parse, nothing reported.
    TParse p(u"  /* nothing */ -- here\n");
    // Empty input also returns 1, the value a syntax error gives. Only the empty report list tells
    // the two apart, so both are checked.
    EXPECT_EQ(p.result, 1);
    EXPECT_TRUE(p.reports.empty());
  }
  {
    // A bind variable reads as a name.
    TParse p(u"select a from t where x = :v");
    EXPECT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(p.Where(), "(Comparison = x :v)");
  }
  {
    // A column named by a keyword the grammar cannot take there is read
    // again as a name, once.
    TParse p(u"select text from t", true);
    EXPECT_EQ(p.result, 0) << p.Reports();
    // Result 0 together with a single call shows that the word was refused once, handed to the
    // hook, and accepted on the second reading.
    EXPECT_EQ(p.hookCalls, 1);
  }
  {
    // Two names side by side make no condition, so the parse fails even with the hook's help.
    // Exactly one report is expected, which means the attempt to read the keyword again must not
    // report the same failure twice.
    TParse p(u"select a from t where text text", true);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.reports.size(), 1u);
  }
  {
    // Where only words without a name in the table fit: "Unknown".
    TParse p(u"transform sum(x) select a from t group by a");
    // The query ends after GROUP BY without the PIVOT part that the complete crosstab in the last
    // test has.
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(Expected(p), "Unknown");
  }
}

TEST(AccessParseLoop, ErrorCodeAndStackOverflowAreErrors) {
  {
    // A token a handler gives the error code is a syntax error at once.
    TParse p(u"select a from t");
    // The constructor has already parsed this text once. Clearing the reports makes the count
    // below cover the second run alone.
    p.reports.clear();
    p.Recode(u"t", TLzParserMsaccessSql::kErrorTokenCode);
    // The returned value is compared directly, because result still holds the outcome of the first
    // parse, made before the token was recoded.
    EXPECT_EQ(p.Run(), 1);
    EXPECT_EQ(p.reports.size(), 1u);
  }
  {
    // Deeper than the stacks: the parse fails, and says so as an error.
    TParse p(test::DeeperThanTheStacks(u"select "));
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(WideToUtf8(p.parser.ErrorMessage), "yyparse stack overflow");
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0].type, 1);
  }
}

// The grouping the precedence gives, and the cases it leaves open decided:
// NOT before a NOT IN takes the whole predicate; after BETWEEN x AND y a
// looser operator takes the whole predicate, a tighter one goes on with y.
TEST(AccessExpressions, GroupAsTheLevelsSay) {
  // A shape is written as (Kind operator left right), with "-" for a part that is absent. So "NOT
  // a = b" gives (NOT NOT - (Comparison = a b)), a prefix operator with no left operand, and "a IS
  // NOT NULL" gives (IsNotNull - a -), with neither an operator token nor a right operand.
  struct Row {
    std::u16string condition;
    std::string shape;  // empty: a syntax error
  } rows[] = {
      {u"a < b < c", ""},
      {u"a < b > c", ""},
      {u"a LIKE b LIKE c", ""},
      {u"a = b = c", "(Comparison = a (Comparison = b c))"},
      {u"a < b = c", "(Comparison = (Comparison < a b) c)"},
      {u"a = b LIKE c", "(Comparison = a (Like LIKE b c))"},
      {u"a = b NOT LIKE c", "(NotLike NOT (Comparison = a b) c)"},
      {u"a AND b NOT IN (1, 2)", "(AND AND a (NotIn NOT b (Parenthesis - (Comma , 1 2) -)))"},
      {u"NOT a = b", "(NOT NOT - (Comparison = a b))"},
      {u"NOT a AND b", "(AND AND (NOT NOT - a) b)"},
      {u"NOT a NOT IN (1, 2)", "(NOT NOT - (NotIn NOT a (Parenthesis - (Comma , 1 2) -)))"},
      {u"a <> b IS NULL", "(Comparison <> a (IsNull - b -))"},
      {u"a + b IS NULL", "(IsNull - (Arithmetic + a b) -)"},
      {u"- a ^ b", "(Arithmetic ^ (Unary - - a) b)"},
      {u"% a ^ b", "(Unary % - (Arithmetic ^ a b))"},
      {u"% a * b", "(Arithmetic * (Unary % - a) b)"},
      {u"a + b %", "(Arithmetic + a (Arithmetic % b -))"},
      {u"a * b %", "(Arithmetic % (Arithmetic * a b) -)"},
      {u"a % (b)", "(Arithmetic % a (Parenthesis - b -))"},
      {u"a % ^ b", "(Arithmetic % a (Unary ^ - b))"},
      {u"a % - b", "(Arithmetic - (Arithmetic % a -) b)"},
      {u"a & - b", "(OP & a (Unary - - b))"},
      {u"a & & b", "(OP & a (OP & - b))"},
      {u"a & LIKE b", "(Like LIKE (OP & a -) b)"},
      {u"a & * b", "(Arithmetic * (OP & a -) b)"},
      {u"a % IS NULL", "(IsNull - (Arithmetic % a -) -)"},
      {u"a & IS NULL", ""},
      {u"a || b", "(OP || a b)"},
      {u"a >= b", "(Comparison >= a b)"},
      {u"a << b", ""},
      {u"a := b", ""},
      {u"- 5 = x", "(Comparison = (Unary - - 5) x)"},
      {u"a BETWEEN 1 AND 2 AND b", "(AND AND (Between BETWEEN a (BetweenTo AND 1 2)) b)"},
      {u"a BETWEEN 1 AND 2 = c", "(Comparison = (Between BETWEEN a (BetweenTo AND 1 2)) c)"},
      {u"a BETWEEN 1 AND 2 + c", "(Between BETWEEN a (BetweenTo AND 1 (Arithmetic + 2 c)))"},
      {u"a NOT BETWEEN 1 AND 2", "(NotBetween NOT a (BetweenTo AND 1 2))"},
      {u"a IS NOT NULL", "(IsNotNull - a -)"},
      {u"x IN (1)", "(In IN x (Parenthesis - 1 -))"},
      {u"x IN (1, 2)", "(In IN x (Parenthesis - (Comma , 1 2) -))"},
      {u"x IN y", "(In IN x y)"},
      {u"(a, b) IN (SELECT x, y FROM t)", "(In IN (Parenthesis - (Comma , a b) -) (subquery - (SELECT x, y FROM t) -))"},
      {u"x = ANY (1, 2)", "(Comparison = x (Parenthesis - (Comma , 1 2) -))"},
      {u"x + SOME (SELECT y FROM u)", "(Comparison + x (subquery - (SELECT y FROM u) -))"},
      {u"a + b = ALL (SELECT y FROM u)", "(Comparison = (Arithmetic + a b) (subquery - (SELECT y FROM u) -))"},
      {u"a = b = ANY (SELECT y FROM u)", "(Comparison = a (Comparison = b (subquery - (SELECT y FROM u) -)))"},
      {u"d = #1/1/2000#", "(Comparison = d #1/1/2000#)"},
      {u"a.b.c = db..t", "(Comparison = a.b.c db..t)"},
      {u"@v = 1", "(Comparison = @v 1)"},
  };
  // The rows work in pairs, so a changed precedence level shows up against its neighbour. "- a ^
  // b" negates a first while "% a ^ b" takes the power first. "a = b = c" groups to the right, but
  // "a < b < c" is refused, although "a < b = c" is accepted with the "<" part on the left.
  for (const Row& row : rows) {
    SCOPED_TRACE(WideToUtf8(row.condition));
    // The condition comes last in the statement, so it is followed by the end of input and an
    // operator without a right operand cannot borrow a later word.
    TParse p(u"SELECT a FROM t WHERE " + row.condition);
    if (row.shape.empty()) {
      EXPECT_EQ(p.result, 1);
      EXPECT_EQ(p.reports.size(), 1u);
    } else {
      EXPECT_EQ(p.result, 0) << p.Reports();
      // For the BETWEEN rule, "a BETWEEN 1 AND 2 = c" must have the comparison on the outside with
      // the whole BETWEEN as its left side, whereas "a BETWEEN 1 AND 2 + c" must keep 2 + c inside
      // as the upper bound.
      EXPECT_EQ(p.Where(), row.shape);
    }
  }
}

TEST(AccessExpressions, QuantifiersConstantsCallsAndNames) {
  TParse p(u"SELECT a = b, *, t.*, COUNT(*), COUNT(DISTINCT a), f(), NULL, 'abc', 1.5, 7, "
           u"CASE WHEN a = 1 THEN 'x' END, CASE a WHEN 1 THEN 2 ELSE 3 END FROM t "
           u"WHERE x = ALL (y)");
  ASSERT_EQ(p.result, 0) << p.Reports();
  TLz_List* items = p.Select()->SelectList;
  // The indexes used below, 0 to 11, follow the order of the select list, so an item added
  // anywhere but at the end shifts those after it.
  ASSERT_EQ(items->Count(), 12);
  // Unwraps the select item to the expression it carries. The casts are unchecked, so this is
  // valid only for items that really are result targets holding an expression.
  auto value = [&](int i) {
    return static_cast<TLzCustomExpression*>(
        static_cast<TLz_ResTarget*>(AsNode(items->GetItem(i)))->Value);
  };
  // In a select list "=" assigns.
  EXPECT_EQ(value(0)->OpType, Expr_Assign);
  EXPECT_EQ(ExprShape(value(1)), "*");
  auto* star = static_cast<TLz_Attr*>(value(2)->LeftOperand);
  EXPECT_EQ(TokenShape(star->relname), "t");
  EXPECT_EQ(TokenShape(star->FirstSeparator()), ".");
  // Valid for items 3 to 5 only, the three calls. The cast is unchecked, and other items keep
  // something else in the left operand.
  auto call = [&](int i) { return static_cast<TLz_FuncCall*>(value(i)->LeftOperand); };
  EXPECT_EQ(call(3)->StarFlag, 1);
  // The star is not an argument: it is kept as a flag and a quantifier token while the argument
  // list stays null. DISTINCT also sets a flag, but its column still counts as one argument.
  EXPECT_EQ(call(3)->Args, nullptr);
  EXPECT_EQ(TokenShape(call(3)->QuantifierToken), "*");
  EXPECT_EQ(call(4)->QuantifierFlag1, 1);
  EXPECT_EQ(call(4)->Args->Count(), 1);
  EXPECT_EQ(call(5)->Args, nullptr);
  // f() has a null argument list just as COUNT(*) has, so the flags are what separates a call
  // without arguments from a call with a star.
  EXPECT_EQ(call(5)->StarFlag + call(5)->QuantifierFlag1 + call(5)->QuantifierFlag2, 0);
  // In the order of items 6 to 9: NULL, 'abc', 1.5 and 7. A number with a decimal point and a
  // whole number get different kinds.
  const uint16_t kinds[] = {kConstKeyword, kConstString, kConstNumber, kConstInteger};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(static_cast<TLz_Const*>(value(6 + i)->LeftOperand)->ConstKind, kinds[i]) << i;
  }
  auto* searched = dynamic_cast<TLzCaseExpression*>(value(10));
  ASSERT_NE(searched, nullptr);
  // A CASE with conditions after WHEN has no input expression, and without ELSE the default clause
  // is null. The second CASE has both, so the two cover either state of each field.
  EXPECT_EQ(searched->InputExpr, nullptr);
  EXPECT_EQ(searched->DefaultClause, nullptr);
  auto* simple = dynamic_cast<TLzCaseExpression*>(value(11));
  ASSERT_NE(simple, nullptr);
  EXPECT_NE(simple->InputExpr, nullptr);
  ASSERT_NE(simple->DefaultClause, nullptr);
  EXPECT_EQ(TokenShape(static_cast<TSourceToken*>(simple->DefaultClause->Slot(1))), "ELSE");
  auto* where = static_cast<TLzCustomExpression*>(p.Select()->WhereCondition);
  // The quantifier is stored on the comparison and does not appear in its shape, which reads just
  // like x = (y). It therefore needs a check of its own.
  EXPECT_EQ(where->QuantifierKind, qkAll);
  EXPECT_EQ(ExprShape(where), "(Comparison = x (Parenthesis - y -))");
}

TEST(AccessQueries, ClausesJoinsAndSetOperations) {
  {
    TParse p(u"SELECT DISTINCTROW TOP 10 PERCENT a FROM t");
    ASSERT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(static_cast<TLz_SelectDistinct*>(p.Select()->DistinctClause)->DistinctForm,
              dfDistinctRow);
    auto* top = dynamic_cast<TLzTopClause*>(p.Select()->Rare().TopClause);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TokenShape(top->PercentToken), "PERCENT");
  }
  {
    TParse p(u"((SELECT a FROM t))");
    ASSERT_EQ(p.result, 0) << p.Reports();
    TLzKeywordTokens* words = p.Select()->GetKeywordTokens();
    // Only the first five tokens are compared, so the list may hold further keywords of the query.
    ASSERT_GE(words->Count(), 5);
    std::string order;
    for (int i = 0; i < 5; ++i) order += TokenShape(words->At(i)) + " ";
    // The list is not in source order: both opening parentheses come first, then both closing
    // ones, and only then the SELECT they enclose.
    EXPECT_EQ(order, "( ( ) ) SELECT ");
  }
  {
    TParse p(u"SELECT a FROM t UNION ALL SELECT b FROM u");
    ASSERT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(p.Select()->SetOperator, soUnionAll);
  }
  // typeNode says whether a node for the join's type words is expected. "JOIN" and "INNER JOIN"
  // both give jcInner, and only the presence of that node tells which one was written.
  struct JoinRow {
    std::u16string from;
    uint8_t type;
    bool typeNode;
  } joins[] = {
      {u"a LEFT OUTER JOIN b ON a.x = b.x", jcLeftOuter, true},
      {u"a INNER JOIN b ON a.x = b.x", jcInner, true},
      {u"a JOIN b ON a.x = b.x", jcInner, false},
      {u"a RIGHT JOIN b ON a.x = b.x", jcRight, true},
  };
  for (const JoinRow& row : joins) {
    SCOPED_TRACE(WideToUtf8(row.from));
    TParse p(u"SELECT * FROM " + row.from);
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* join = dynamic_cast<TLz_JoinExpr*>(AsNode(p.Select()->FromList->GetItem(0)));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->JoinType, row.type);
    EXPECT_EQ(join->JoinTypeNode != nullptr, row.typeNode);
  }
  {
    // FULL, INTERSECT and MINUS are no Access words.
    TParse p(u"SELECT a FROM t INTERSECT SELECT b FROM u");
    EXPECT_EQ(p.result, 1);
  }
}

TEST(AccessDataChanges, InsertUpdateDelete) {
  {
    TParse p(u"INSERT INTO t (a, b) VALUES (1, 'x')");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* i = p.RootAs<TLz_InsertStmt>();
    ASSERT_NE(i, nullptr);
    // Counts the values within the single row, here 1 and 'x', and not the number of rows.
    EXPECT_EQ(i->ValuesList->Count(), 2);
    EXPECT_EQ(i->TargetTable->ColumnList->Count(), 2);
  }
  {
    // VALUES after the target is the row, not an alias of the table.
    TParse p(u"INSERT INTO t VALUES (1)");
    ASSERT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(p.RootAs<TLz_InsertStmt>()->TargetTable->AliasClause, nullptr);
  }
  {
    TParse p(u"DELETE a.* FROM a WHERE x = 1");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* d = p.RootAs<TLz_DeleteStmt>();
    ASSERT_NE(d, nullptr);
    // The a.* between DELETE and FROM is kept as a list of select items, the same node kind a
    // SELECT uses.
    ASSERT_NE(d->ColumnList, nullptr);
    EXPECT_EQ(ExprShape(static_cast<TLz_ResTarget*>(AsNode(d->ColumnList->GetItem(0)))->Value),
              "a.*");
  }
  {
    TParse p(u"UPDATE t SET (a) = (SELECT b FROM u)");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* u = p.RootAs<TLz_UpdateStmt>();
    ASSERT_NE(u, nullptr);
    // The assignment stays one comparison, with the parenthesised column on the left and the
    // subquery on the right, whereas "=" in a select list becomes Expr_Assign.
    EXPECT_EQ(ExprShape(AsNode(u->SetList->GetItem(0))),
              "(Comparison = (Parenthesis - a -) (subquery - (SELECT b FROM u) -))");
  }
}

TEST(AccessDefinitions, TablesConstraintsTypesAndIndexes) {
  {
    TParse p(u"CREATE TABLE t (a TEXT, b VARCHAR(10) NOT NULL, c NUMERIC(10, 2), "
             u"CONSTRAINT pk PRIMARY KEY (a))");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* c = p.RootAs<TLz_CreateTableStmt>();
    ASSERT_NE(c, nullptr);
    TLz_List* elements = c->ElementList;
    // Three columns and the table constraint share one list in source order, so the constraint is
    // element 3.
    ASSERT_EQ(elements->Count(), 4);
    // Gives null for an element that is not a column, such as the constraint at index 3.
    auto column = [&](int i) { return dynamic_cast<TLzColumnDef*>(AsNode(elements->GetItem(i))); };
    for (int i = 0; i < 3; ++i) EXPECT_NE(column(i), nullptr) << i;
    EXPECT_EQ(static_cast<TLz_TypeName*>(column(0)->DataType)->TypeCode, 84);
    ASSERT_NE(column(1)->Constraints, nullptr);
    EXPECT_EQ(static_cast<TLzConstraint*>(AsNode(column(1)->Constraints->GetItem(0)))->ConstraintKind,
              kConstraintNotNull);
    auto* numeric = static_cast<TLz_TypeName*>(column(2)->DataType);
    EXPECT_EQ(numeric->TypeCode, 10);
    EXPECT_EQ(TokenShape(numeric->LengthToken), "10");
    EXPECT_EQ(TokenShape(numeric->ScaleToken), "2");
    // This is the comma inside NUMERIC(10, 2), between length and scale. The comma in front of the
    // column is held separately, as the column's SeparatorToken, and is checked in the loop below.
    EXPECT_EQ(TokenShape(numeric->GetAltSeparatorToken()), ",");
    auto* pk = dynamic_cast<TLzConstraint*>(AsNode(elements->GetItem(3)));
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->ConstraintKind, kConstraintPrimaryKey);
    EXPECT_TRUE(pk->IsTableConstraint);
    EXPECT_EQ(WideToUtf8(pk->ConstraintName), "pk");
    // An element holds the comma in front of it: the last one has a comma although none follows
    // it. The first has nothing before it, so the loop starts at 1.
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(TokenShape(AsNode(elements->GetItem(i))->SeparatorToken()), ",") << i;
    }
  }
  // Parentheses after a type depend on the type word: VARCHAR(10) and NUMERIC(10, 2) are accepted
  // above, while TEXT(50) and DECIMAL(10, 2) are refused. CHECK and DEFAULT on a column are syntax
  // errors too.
  for (std::u16string bad : {u"CREATE TABLE t (a TEXT(50))", u"CREATE TABLE t (a DECIMAL(10, 2))",
                             u"CREATE TABLE t (a INT CHECK (a > 0))",
                             u"CREATE TABLE t (a INT DEFAULT 0)"}) {
    TParse p(bad);
    EXPECT_EQ(p.result, 1) << WideToUtf8(bad);
  }
  {
    // DOUBLE is a word names may use, not a type word: a type of that name.
    TParse p(u"CREATE TABLE t (a DOUBLE)");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* a = dynamic_cast<TLzColumnDef*>(
        AsNode(p.RootAs<TLz_CreateTableStmt>()->ElementList->GetItem(0)));
    EXPECT_EQ(static_cast<TLz_TypeName*>(a->DataType)->TypeCode, 2);
  }
  // The two actions may come in either order, and both orders must give the same three kinds
  // below.
  for (std::u16string actions : {u"ON DELETE SET NULL ON UPDATE SET NULL",
                                 u"ON UPDATE SET NULL ON DELETE SET NULL"}) {
    SCOPED_TRACE(WideToUtf8(actions));
    TParse p(u"CREATE TABLE t (a INT REFERENCES u (x) " + actions + u")");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* a = dynamic_cast<TLzColumnDef*>(
        AsNode(p.RootAs<TLz_CreateTableStmt>()->ElementList->GetItem(0)));
    auto* ref = static_cast<TLzConstraint*>(AsNode(a->Constraints->GetItem(0)))->RefClause;
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->ActionClauseKind, 3);
    EXPECT_EQ(ref->FirstActionKind, 3);
    EXPECT_EQ(ref->SecondActionKind, 3);
  }
  {
    TParse p(u"DROP TABLE a, b");
    ASSERT_EQ(p.result, 0) << p.Reports();
    // Access has no node class of its own here: DROP TABLE builds the SQL Server node, just as
    // PARAMETERS below uses that dialect's variable declaration.
    auto* d = p.RootAs<_TMssqlDropTable>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->TableNames->Count(), 2);
    EXPECT_EQ(TokenShape(AsNode(d->TableNames->GetItem(1))->SeparatorToken()), ",");
  }
  {
    // CREATE INDEX is checked and builds nothing.
    TParse p(u"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)");
    EXPECT_EQ(p.result, 0) << p.Reports();
    // A null root can thus go with result 0, so code that reads the tree has to test the root and
    // not rely on the result alone. DROP INDEX, in contrast, does leave a root.
    EXPECT_EQ(p.Root(), nullptr);
  }
  {
    TParse p(u"DROP INDEX i");
    EXPECT_EQ(p.result, 0) << p.Reports();
    EXPECT_NE(p.Root(), nullptr);
  }
}

TEST(AccessTransformParameters, Nodes) {
  {
    TParse p(u"TRANSFORM SUM(qty) AS total SELECT prod FROM sales GROUP BY prod PIVOT region");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* t = p.RootAs<_TAccessTransform>();
    ASSERT_NE(t, nullptr);
    // The aggregate is an ordinary select item, so "AS total" is parsed as it would be in a select
    // list.
    EXPECT_NE(dynamic_cast<TLz_ResTarget*>(t->AggregateItem), nullptr);
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(t->Query), nullptr);
    EXPECT_EQ(ExprShape(t->PivotExpr), "region");
    EXPECT_EQ(TokenShape(t->PivotToken), "PIVOT");
  }
  {
    TParse p(u"PARAMETERS p1 TEXT, p2 INTEGER");
    ASSERT_EQ(p.result, 0) << p.Reports();
    auto* params = p.RootAs<_TAccessParameters>();
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->ParameterList->Count(), 2);
    auto* second = dynamic_cast<_TMssql_declare_var*>(AsNode(params->ParameterList->GetItem(1)));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TokenShape(second->VarName), "p2");
    // As with table elements, the comma belongs to the parameter that follows it, so p2 carries
    // it.
    EXPECT_EQ(TokenShape(second->SeparatorToken()), ",");
  }
}

}  // namespace
}  // namespace lz
