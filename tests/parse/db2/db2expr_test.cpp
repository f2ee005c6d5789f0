// The DB2 grammar's expressions, names, constants and data types, parsed on
// their own under the small root of support/db2exprtest.y: a leading keyword
// picks what the rest is (WHERE an expression, SET a BETWEEN-bound
// expression, SELECT a select list, TABLE a data type, VALUES a constant,
// FROM a dotted name; ON, INTO, GROUP, CAST and FETCH one word as ident,
// alias_ident, alias_part, type_ident and var_name take it; CREATE a column
// definition, ALTER a table constraint, DROP a constraint's attributes as
// ALTER CHECK takes them).
#include <gtest/gtest.h>

#include <string>

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "nodes/rawdb2nodes.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "support/db2exprtestparser.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace db2expr_test {

using test::KeywordText;
using test::TDb2ExprTestParser;

std::string Utf8(WideStringView text) { return WideToUtf8(WideString(text)); }
std::string Text(TLzVisitedAbs* item) {
  auto* token = AsToken(item);
  return token == nullptr ? "-" : Utf8(token->GetTokenText());
}
// A select list as the shapes of its items' values.
std::string Tree(TLz_Node* node) {
  auto* list = dynamic_cast<TLz_List*>(node);
  if (list == nullptr) return test::ExprShape(node);
  std::string text = "[";
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto* item = dynamic_cast<TLz_ResTarget*>(AsNode(list->GetItem(i)));
    text += (i > 0 ? " " : "") + (item != nullptr ? test::ExprShape(item->Value) : "?");
  }
  return text + "]";
}

class TParse : public test::TExprParse<TDb2ExprTestParser> {
 public:
  explicit TParse(std::u16string_view text, bool WithHook = false)
      : TExprParse(text, DbVDB2, WithHook) {}
  // Every root here builds a node: none is a failure too.
  bool Failed() const { return result != 0 || parser.RootNode == nullptr; }
  TLz_TypeName* Type() const { return dynamic_cast<TLz_TypeName*>(parser.RootNode); }
  TLz_List* List() const { return dynamic_cast<TLz_List*>(parser.RootNode); }
};

class Db2ExprTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

using TCase = test::TTreeRow;
void ExpectTrees(const TCase* cases, size_t count) {
  test::ExpectTrees<TParse>({cases, count}, Tree);
}

// How the sixteen levels group operators; "error" for a text the grammar
// refuses.
TEST_F(Db2ExprTest, OperatorsGroupByLevel) {
  const TCase cases[] = {
      {u"WHERE a = b = c", "(Comparison = a (Comparison = b c))"},
      {u"WHERE a < b < c", "error"},
      {u"WHERE a < b > c", "error"},
      {u"WHERE a LIKE b LIKE c", "error"},
      {u"WHERE a OR b AND c", "(OR OR a (AND AND b c))"},
      {u"WHERE a CONCAT b OR c", "(Other CONCAT a (OR OR b c))"},
      {u"WHERE a OR b CONCAT c", "(Other CONCAT (OR OR a b) c)"},
      {u"WHERE a AND b NOT IN (1, 2)",
       "(AND AND a (NotIn NOT b (Parenthesis - (Comma , 1 2) -)))"},
      {u"WHERE a = b NOT IN (1, 2)",
       "(NotIn NOT (Comparison = a b) (Parenthesis - (Comma , 1 2) -))"},
      // Both NOTs are of one level, which groups to the right.
      {u"WHERE NOT a NOT IN (1)", "(NOT NOT - (NotIn NOT a (Parenthesis - 1 -)))"},
      {u"WHERE NOT a = b", "(NOT NOT - (Comparison = a b))"},
      {u"WHERE a || b = c", "(Comparison = (OP || a b) c)"},
      {u"WHERE a = b SELECTIVITY 1", "(Other SELECTIVITY (Comparison = a b) 1)"},
      {u"WHERE a OR b SELECTIVITY 0.5", "(Other SELECTIVITY (OR OR a b) 0.5)"},
      {u"WHERE a = b AT TIME ZONE c", "(Comparison = a (AtTimeZone AT b c))"},
      {u"WHERE -a AT TIME ZONE c", "(AtTimeZone AT (Unary - - a) c)"},
      {u"WHERE - a * b", "(Arithmetic * (Unary - - a) b)"},
      {u"WHERE a + b * c ^ d", "(Arithmetic + a (Arithmetic * b (Arithmetic ^ c d)))"},
      {u"WHERE a ^ b ^ c", "(Arithmetic ^ (Arithmetic ^ a b) c)"},
      {u"WHERE a - b - c", "(Arithmetic - (Arithmetic - a b) c)"},
      {u"WHERE a <> b <> c", "(Comparison <> (Comparison <> a b) c)"},
      {u"WHERE a > b <> c", "(Comparison > a (Comparison <> b c))"},
      {u"WHERE a = b LIKE c", "(Comparison = a (Like LIKE b c))"},
      // NOT LIKE is decided at NOT's level: a LIKE before it is closed.
      {u"WHERE a LIKE b NOT LIKE c", "(NotLike NOT (Like LIKE a b) c)"},
      {u"WHERE a LIKE b ESCAPE c", "(Like LIKE a (Escape ESCAPE b c))"},
      {u"WHERE x NOT LIKE 'a%' ESCAPE '!'", "(NotLike NOT x (Escape ESCAPE 'a%' '!'))"},
      {u"WHERE a + b IS NULL", "(IsNull - (Arithmetic + a b) -)"},
      {u"WHERE a = b IS NULL", "(Comparison = a (IsNull - b -))"},
      {u"WHERE a (+) = b", "(Comparison = (OuterJoin (+) a -) b)"},
      {u"WHERE a || b (+)", "(OP || a (OuterJoin (+) b -))"},
      // After BETWEEN x AND y a looser operator takes the predicate, a
      // tighter one goes on with y.
      {u"WHERE a BETWEEN 1 AND 2 AND c",
       "(AND AND (Between BETWEEN a (BetweenTo AND 1 2)) c)"},
      {u"WHERE a BETWEEN 1 AND 2 + c",
       "(Between BETWEEN a (BetweenTo AND 1 (Arithmetic + 2 c)))"},
      {u"WHERE a BETWEEN 1 AND b = c",
       "(Comparison = (Between BETWEEN a (BetweenTo AND 1 b)) c)"},
      {u"WHERE a NOT BETWEEN b + 1 AND c OR d",
       "(OR OR (NotBetween NOT a (BetweenTo AND (Arithmetic + b 1) c)) d)"},
      {u"WHERE a BETWEEN b AND c BETWEEN d AND e",
       "(Between BETWEEN (Between BETWEEN a (BetweenTo AND b c)) (BetweenTo AND d e))"},
      {u"WHERE a IN (1) IN (2)", "(In IN (In IN a (Parenthesis - 1 -)) (Parenthesis - 2 -))"},
      {u"WHERE a BETWEEN b AND c AND", "error"},
      {u"SET a = b + 1", "(Comparison = a (Arithmetic + b 1))"},
      {u"SET a AND b", "error"},
      {u"SET a LIKE b", "error"},
  };
  ExpectTrees(cases, std::size(cases));
}

// An operator after an operand is postfix or infix by the token after it.
TEST_F(Db2ExprTest, PostfixOrInfixByTheNextToken) {
  const TCase cases[] = {
      {u"WHERE a || + b", "(OP || a (Unary + - b))"},
      {u"WHERE a || * b", "(Arithmetic * (OP || a -) b)"},
      {u"WHERE a || || b", "(OP || a (OP || - b))"},
      {u"WHERE a || (b)", "(OP || a (Parenthesis - b -))"},
      {u"WHERE a || b", "(OP || a b)"},
      {u"WHERE a ||", "(OP || a -)"},
      // A word of the level of the postfix form, or looser, ends it.
      {u"WHERE a || IN (1)", "(In IN (OP || a -) (Parenthesis - 1 -))"},
      {u"WHERE a || LIKE b", "(Like LIKE (OP || a -) b)"},
      {u"WHERE a || NOT LIKE b", "(NotLike NOT (OP || a -) b)"},
      {u"WHERE a || = b", "(Comparison = (OP || a -) b)"},
      {u"WHERE a || CONCAT b", "(Other CONCAT (OP || a -) b)"},
      {u"WHERE a || order", "(OP || a order)"},
      // IS may begin a call's name, so it opens the right operand: IS NULL
      // after a postfix operator run is an error.
      {u"WHERE a || IS NULL", "error"},
      {u"WHERE a || is(b)", "(OP || a (FuncCall - is(b) -))"},
      {u"WHERE a % + b", "(Arithmetic + (Arithmetic % a -) b)"},
      {u"WHERE a % % b", "(Arithmetic % (Arithmetic % a -) b)"},
      {u"WHERE a % ^ b", "(Arithmetic % a (Unary ^ - b))"},
      {u"WHERE a % (b)", "(Arithmetic % a (Parenthesis - b -))"},
      {u"WHERE a % b", "(Arithmetic % a b)"},
      {u"WHERE a ^ + b", "(Arithmetic + (Arithmetic ^ a -) b)"},
      {u"WHERE a ^ ^ b", "(Arithmetic ^ (Arithmetic ^ a -) b)"},
      {u"WHERE a ^ % b", "(Arithmetic % (Arithmetic ^ a -) b)"},
      {u"WHERE a * b %", "(Arithmetic % (Arithmetic * a b) -)"},
      {u"WHERE % a * b", "(Arithmetic * (Unary % - a) b)"},
      {u"WHERE || a + b", "(OP || - (Arithmetic + a b))"},
      {u"WHERE || a = b", "(Comparison = (OP || - a) b)"},
      {u"SET a || + b", "(OP || a (Unary + - b))"},
      {u"SET a % ^ b", "(Arithmetic % a (Unary ^ - b))"},
  };
  ExpectTrees(cases, std::size(cases));
}

// IN, quantified and row comparisons.
TEST_F(Db2ExprTest, InQuantifiedAndRowComparisons) {
  const TCase cases[] = {
      {u"WHERE x IN (1)", "(In IN x (Parenthesis - 1 -))"},
      {u"WHERE x IN (1, 2)", "(In IN x (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE x IN (SELECT a)", "(In IN x (subquery - a -))"},
      {u"WHERE x IN y + 1 = z", "(Comparison = (In IN x (Arithmetic + y 1)) z)"},
      {u"WHERE x NOT IN (SELECT a)", "(NotIn NOT x (subquery - a -))"},
      {u"WHERE (a) = (b)", "(Comparison = (Parenthesis - a -) (Parenthesis - b -))"},
      {u"WHERE (a, b) = (c, d)",
       "(Comparison = (Parenthesis - (Comma , a b) -) (Parenthesis - (Comma , c d) -))"},
      {u"WHERE (a, b) IN (SELECT c, d)",
       "(In IN (Parenthesis - (Comma , a b) -) (subquery - c, d -))"},
      {u"WHERE (a, b) NOT IN (SELECT c, d)",
       "(NotIn NOT (Parenthesis - (Comma , a b) -) (subquery - c, d -))"},
      {u"WHERE (a, b) = ANY (SELECT c, d)",
       "(Comparison = (Parenthesis - (Comma , a b) -) (subquery - c, d -))"},
      {u"WHERE (a, b) = SOME ((1, 2), (3, 4))", "error"},
      {u"WHERE a = ANY (SELECT b)", "(Comparison = a (subquery - b -))"},
      {u"WHERE a + ANY (SELECT b)", "(Comparison + a (subquery - b -))"},
      {u"WHERE a = ALL (1, 2)", "(Comparison = a (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE a = SOME (b)", "(Comparison = a (Parenthesis - b -))"},
      // The left operand is the one the plain comparison would take.
      {u"WHERE x AND a = ANY (SELECT b)", "(AND AND x (Comparison = a (subquery - b -)))"},
      {u"WHERE x + a = ANY (SELECT b)",
       "(Comparison = (Arithmetic + x a) (subquery - b -))"},
      {u"WHERE EXISTS (SELECT 1) AND a", "(AND AND (Exists EXISTS - 1) a)"},
  };
  ExpectTrees(cases, std::size(cases));
  const test::TQuantifiedRow quantified[] = {
      {u"WHERE a = ANY (SELECT b)", qkAny, "ANY"},
      {u"WHERE a = SOME (SELECT b)", qkSome, "SOME"},
      {u"WHERE a <> ALL (SELECT b)", qkAll, "ALL"},
      {u"WHERE (a, b) = ALL (SELECT c, d)", qkAll, "ALL"},
      {u"WHERE a = (SELECT b)", qkNone, "-"},
  };
  test::ExpectQuantifiers<TParse>(quantified);
}

// The words a predicate keeps, which its text is written from by position,
// and its operator token.
TEST_F(Db2ExprTest, PredicatesKeepTheirWordsInOrder) {
  const test::TOperatorWordsRow cases[] = {
      {u"WHERE a NOT IN (1, 2)", "NOT", "NOT IN"},
      {u"WHERE a NOT LIKE b", "NOT", "NOT LIKE"},
      {u"WHERE a NOT BETWEEN 1 AND 2", "NOT", "NOT BETWEEN"},
      {u"WHERE a IS NULL", "-", "IS NULL"},
      {u"WHERE a IS NOT NULL", "-", "IS NOT NULL"},
      {u"WHERE a AT TIME ZONE 'UTC'", "AT", "AT TIME ZONE"},
      {u"WHERE x IS OF (t1)", "-", "IS OF"},
      {u"WHERE x IS NOT OF (ONLY t1, t2)", "-", "IS NOT OF"},
      {u"WHERE x IS OF DYNAMIC TYPE (t1)", "-", "IS OF DYNAMIC TYPE"},
      {u"WHERE x IS NOT OF DYNAMIC TYPE (t1)", "-", "IS NOT OF DYNAMIC TYPE"},
  };
  test::ExpectOperatorWords<TParse>(cases);
}

// IS [NOT] OF keeps one operator kind; its list's items carry the types.
TEST_F(Db2ExprTest, IsOfListsItsTypes) {
  TParse p(u"WHERE x IS NOT OF (ONLY t1, t2)");
  TLzCustomExpression* e = p.Expression();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->OpType, Expr_isoftype);
  auto* list = dynamic_cast<TLzCustomExpression*>(e->RightOperand());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->OpType, Expr_isoftype_list);
  auto* parens = dynamic_cast<TLz_DummyNode*>(list->LeftOperand);
  ASSERT_NE(parens, nullptr);
  EXPECT_EQ(Text(parens->Slot(1)), "(");
  EXPECT_EQ(Text(parens->Slot(2)), ")");
  TLz_List* types = parens->List1();
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->Count(), 2);
  auto* first = dynamic_cast<TLz_DummyNode*>(AsNode(types->GetItem(0)));
  auto* second = dynamic_cast<TLz_DummyNode*>(AsNode(types->GetItem(1)));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(first->Slot(1)), "ONLY");
  EXPECT_EQ(Text(second->Slot(1)), "-");
  auto* type = dynamic_cast<TLz_TypeName*>(second->Node1);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(Text(type->TypeWord1), "t2");
  EXPECT_EQ(Text(second->SeparatorToken()), ",");
}

// Primaries: names, constants, calls, durations, subqueries, CASE.
TEST_F(Db2ExprTest, PrimaryForms) {
  const TCase cases[] = {
      {u"WHERE t.* = 1", "(Comparison = t.* 1)"},
      {u"WHERE a.type = 1", "(Comparison = a.type 1)"},
      {u"WHERE a.b.type = 1", "error"},
      {u"WHERE a.group.c", "a.group.c"},
      {u"WHERE left.x", "left.x"},
      {u"WHERE a..b", "a..b"},
      {u"WHERE a->b", "a->b"},
      {u"WHERE type + year", "(Arithmetic + type year)"},
      {u"WHERE f(x) DAYS", "(LabelDuration - (FuncCall - f(x) -) DAYS)"},
      {u"WHERE 3 DAYS", "(LabelDuration - 3 DAYS)"},
      {u"WHERE c DAYS", "(LabelDuration - c DAYS)"},
      {u"WHERE (a + b) DAYS", "(LabelDuration - (Parenthesis - (Arithmetic + a b) -) DAYS)"},
      {u"WHERE d + 1 YEAR - 2 MONTHS",
       "(Arithmetic - (Arithmetic + d (LabelDuration - 1 YEAR)) (LabelDuration - 2 MONTHS))"},
      {u"WHERE f(x).y", "(Other . f(x) y)"},
      {u"WHERE f(x)..g(y)", "(Other .. f(x) g(y))"},
      {u"WHERE (a)..b", "(Other .. (Parenthesis - a -) b)"},
      {u"WHERE CURSOR (SELECT a)", "(Cursor CURSOR - a)"},
      {u"WHERE (SELECT a) = 1", "(Comparison = (subquery - a -) 1)"},
      {u"WHERE CASE WHEN a = 1 THEN b ELSE c END = d",
       "(Comparison = CASE \r\n  WHEN a = 1 THEN b\r\n  ELSE c\r\nEND d)"},
  };
  ExpectTrees(cases, std::size(cases));
}

// Calls: their argument forms and the built-in forms.
TEST_F(Db2ExprTest, CallForms) {
  {
    TParse p(u"WHERE f(*)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->StarFlag, 1);
    EXPECT_EQ(c->Args, nullptr);
    EXPECT_EQ(Text(c->QuantifierToken), "*");
  }
  {
    TParse p(u"WHERE count(DISTINCT x)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->QuantifierFlag1, 1);
    EXPECT_EQ(c->QuantifierFlag2, 0);
    EXPECT_EQ(Text(c->QuantifierToken), "DISTINCT");
    ASSERT_NE(c->Args, nullptr);
    EXPECT_EQ(c->Args->Count(), 1);
  }
  {
    TParse p(u"WHERE sum(ALL x, y)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->QuantifierFlag2, 1);
    EXPECT_EQ(Text(c->QuantifierToken), "ALL");
    EXPECT_EQ(c->Args->Count(), 2);
  }
  {
    TParse p(u"WHERE EXTRACT(YEAR FROM d)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CallForm, 4);
    EXPECT_EQ(Text(c->NameToken), "EXTRACT");
    ASSERT_NE(c->Args, nullptr);
    ASSERT_EQ(c->Args->Count(), 1);
    EXPECT_EQ(Tree(AsNode(c->Args->GetItem(0))), "(Other FROM YEAR d)");
  }
  {
    TParse p(u"WHERE EXTRACT()");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CallForm, 4);
    EXPECT_EQ(c->Args, nullptr);
  }
  {
    TParse p(u"WHERE CAST(x AS INTEGER)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CallForm, 2);
    ASSERT_EQ(c->Args->Count(), 1);
    auto* arg = dynamic_cast<TLzCustomExpression*>(AsNode(c->Args->GetItem(0)));
    ASSERT_NE(arg, nullptr);
    EXPECT_EQ(arg->OpType, Expr_Other);
    EXPECT_EQ(Text(arg->OperatorToken()), "AS");
    auto* typed = dynamic_cast<TLzCustomExpression*>(arg->RightOperand());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->OpType, Expr_Typename);
    EXPECT_NE(dynamic_cast<TLz_TypeName*>(c->Operand2), nullptr);
  }
  {
    TParse p(u"WHERE TREAT(x AS t)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CallForm, 5);
  }
  const struct {
    const char16_t* text;
    uint8_t spec;
    const char* word;
    const char* arg;
  } trims[] = {
      {u"WHERE TRIM(BOTH 'x' FROM c)", 1, "BOTH", "(Other FROM 'x' c)"},
      {u"WHERE TRIM(LEADING c)", 1, "LEADING", "c"},
      {u"WHERE TRIM(TRAILING - c)", 1, "TRAILING", "(Unary - - c)"},
      {u"WHERE TRIM(c)", 0, "-", "c"},
  };
  for (const auto& t : trims) {
    TParse p(t.text);
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr) << Utf8(t.text);
    EXPECT_EQ(c->CallForm, 1) << Utf8(t.text);
    EXPECT_EQ(c->CallForm2, t.spec) << Utf8(t.text);
    EXPECT_EQ(Text(c->QuantifierToken), t.word) << Utf8(t.text);
    ASSERT_EQ(c->Args->Count(), 1);
    EXPECT_EQ(Tree(AsNode(c->Args->GetItem(0))), t.arg) << Utf8(t.text);
  }
}

// OVER and its window frame.
TEST_F(Db2ExprTest, OverClauseAndFrame) {
  {
    TParse p(u"WHERE f(x) OVER (ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    TLz_AnalyticFunction* over = c->AnalyticPart;
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(Text(over->OverToken), "OVER");
    EXPECT_EQ(Text(over->LeftParen), "(");
    EXPECT_EQ(Text(over->RightParen), ")");
    EXPECT_EQ(over->PartitionList, nullptr);
    ASSERT_NE(over->WindowNode, nullptr);
    EXPECT_EQ(Text(over->WindowNode->Slot(1)), "ROWS");
    auto* extent = dynamic_cast<TLz_DummyNode*>(over->WindowNode->Node1);
    ASSERT_NE(extent, nullptr);
    EXPECT_EQ(KeywordText(extent), "BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW");
  }
  {
    TParse p(u"WHERE rank() OVER (PARTITION BY a, b ORDER BY c RANGE 5 FOLLOWING)");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    TLz_AnalyticFunction* over = c->AnalyticPart;
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(Text(over->PartitionToken), "PARTITION");
    EXPECT_EQ(Text(over->ByToken), "BY");
    ASSERT_NE(over->PartitionList, nullptr);
    EXPECT_EQ(over->PartitionList->Count(), 2);
    EXPECT_NE(over->OrderByNode, nullptr);
    ASSERT_NE(over->WindowNode, nullptr);
    EXPECT_EQ(Text(over->WindowNode->Slot(1)), "RANGE");
    EXPECT_EQ(KeywordText(over->WindowNode->Node1), "5 FOLLOWING");
  }
  {
    TParse p(u"WHERE f(x) OVER ()");
    auto* c = p.Wrapped<TLz_FuncCall>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->AnalyticPart, nullptr);
    EXPECT_EQ(c->AnalyticPart->WindowNode, nullptr);
  }
  // UNBOUNDED FOLLOWING ends a frame; it cannot start one.
  EXPECT_TRUE(
      TParse(u"WHERE f(x) OVER (ROWS BETWEEN UNBOUNDED FOLLOWING AND CURRENT ROW)").Failed());
  EXPECT_FALSE(TParse(u"WHERE f(x) OVER (ROWS UNBOUNDED FOLLOWING)").Failed());
}

// Select items: "=" assigns there and compares elsewhere; aliases.
TEST_F(Db2ExprTest, SelectItems) {
  const TCase cases[] = {
      {u"SELECT a = b", "[(Assign = a b)]"},
      {u"WHERE a = b", "(Comparison = a b)"},
      {u"SELECT a CONCAT b, c", "[(Other CONCAT a b) c]"},
      {u"SELECT *", "[*]"},
      {u"SELECT t.*, - a", "[t.* (Unary - - a)]"},
      {u"SELECT a || b = c", "[(Assign = (OP || a b) c)]"},
      // CONCAT is the loosest operator of a select item.
      {u"SELECT a = b CONCAT c", "[(Other CONCAT (Assign = a b) c)]"},
      {u"SELECT a CONCAT b = c", "[(Other CONCAT a (Assign = b c))]"},
      {u"SELECT a = b = c", "[(Assign = a (Assign = b c))]"},
      {u"SELECT a < b < c", "error"},
      {u"SELECT a AND b", "error"},
  };
  ExpectTrees(cases, std::size(cases));
  const struct {
    const char16_t* text;
    const char* as;
    const char* name;
    const char* parts;
  } aliases[] = {
      {u"SELECT a AS \"x\"", "AS", "-", "\"x\""},
      {u"SELECT a AS 'x'", "AS", "'x'", "-"},
      {u"SELECT a x.y", "-", "-", "x.y"},
      {u"SELECT CLIENT ACCTNG", "-", "-", "ACCTNG"},
  };
  for (const auto& a : aliases) {
    TParse p(a.text);
    ASSERT_NE(p.List(), nullptr) << Utf8(a.text);
    auto* item = dynamic_cast<TLz_ResTarget*>(AsNode(p.List()->GetItem(0)));
    ASSERT_NE(item, nullptr) << Utf8(a.text);
    auto* alias = dynamic_cast<TLz_AliasClause*>(item->AliasClause);
    ASSERT_NE(alias, nullptr) << Utf8(a.text);
    EXPECT_EQ(Text(alias->AsToken), a.as) << Utf8(a.text);
    EXPECT_EQ(Text(alias->AliasToken), a.name) << Utf8(a.text);
    std::string parts = "-";
    if (alias->AliasNameParts != nullptr) {
      parts.clear();
      for (int32_t i = 0; i < alias->AliasNameParts->Count(); ++i)
        parts += (i > 0 ? "." : "") + Text(alias->AliasNameParts->GetItem(i));
    }
    EXPECT_EQ(parts, a.parts) << Utf8(a.text);
  }
}

// Constants: their kind, value token and words.
TEST_F(Db2ExprTest, ConstantsAndRegisters) {
  const struct {
    const char16_t* text;
    uint16_t kind;
    const char* value;
    const char* words;
  } cases[] = {
      {u"VALUES 12", 71, "12", "12"},
      {u"VALUES 1.5", 62, "1.5", "1.5"},
      {u"VALUES 'x'", 302, "'x'", "'x'"},
      {u"VALUES NULL", 81, "NULL", "NULL"},
      {u"VALUES DATE '2000-01-01'", 162, "'2000-01-01'", "DATE '2000-01-01'"},
      {u"VALUES CURRENT DATE", 357, "CURRENT", "CURRENT DATE"},
      {u"VALUES CURRENT DEFAULT TRANSFORM GROUP", 357, "CURRENT",
       "CURRENT DEFAULT TRANSFORM GROUP"},
      {u"VALUES CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION", 357, "CURRENT",
       "CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION"},
      {u"VALUES CURRENT CLIENT_ACCTNG", 357, "CURRENT", "CURRENT CLIENT_ACCTNG"},
      {u"VALUES CURRENT_TIMESTAMP", 357, "CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP"},
      {u"VALUES USER", 357, "USER", "USER"},
      {u"VALUES SESSION_USER", 357, "SESSION_USER", "SESSION_USER"},
      // Standing alone, the two-word CLIENT forms are registers.
      {u"VALUES CLIENT ACCTNG", 357, "CLIENT", "CLIENT ACCTNG"},
      {u"VALUES CLIENT WRKSTNNAME", 357, "CLIENT", "CLIENT WRKSTNNAME"},
      // A host variable with its indicator is a constant without a value.
      {u"VALUES :h INDICATOR :i", 10, "-", ":h INDICATOR :i"},
      {u"VALUES :h :i", 10, "-", ":h :i"},
      {u"VALUES NEXT VALUE FOR s", 358, "-", "NEXT VALUE FOR s"},
      {u"VALUES PREVIOUS VALUE FOR s", 358, "-", "PREVIOUS VALUE FOR s"},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    auto* constant = dynamic_cast<TLz_Const*>(p.parser.RootNode);
    ASSERT_NE(constant, nullptr) << Utf8(c.text);
    EXPECT_EQ(constant->ConstKind, c.kind) << Utf8(c.text);
    EXPECT_EQ(Text(constant->ValueToken), c.value) << Utf8(c.text);
    EXPECT_EQ(KeywordText(constant), c.words) << Utf8(c.text);
  }
}

// In an expression CLIENT is a column before the word after it is seen;
// CURRENT_DATE and the other words the lexer hands on as identifiers are
// names, not registers; a host variable alone is a name.
TEST_F(Db2ExprTest, NamesWhereConstantsMightBe) {
  EXPECT_TRUE(TParse(u"WHERE CLIENT ACCTNG = 1").Failed());
  EXPECT_TRUE(TParse(u"WHERE CLIENT APPLNAME = 1").Failed());
  EXPECT_TRUE(TParse(u"WHERE CLIENT WRKSTNNAME = 1").Failed());
  const struct {
    const char16_t* text;
    TLzOpType op;
  } cases[] = {
      {u"WHERE CURRENT DATE", Expr_Const},
      {u"WHERE CURRENT_DATE", Expr_Attr},
      {u"WHERE standard", Expr_Attr},
      {u"WHERE summary", Expr_Attr},
      {u"WHERE client", Expr_Attr},
      {u"WHERE :h", Expr_Attr},
      {u"WHERE :h INDICATOR :i", Expr_Const},
      {u"WHERE at", Expr_Attr},
      {u"WHERE concat", Expr_Attr},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    ASSERT_NE(p.Expression(), nullptr) << Utf8(c.text);
    EXPECT_EQ(p.Expression()->OpType, c.op) << Utf8(c.text);
  }
  TParse at(u"WHERE at = concat CONCAT at");
  EXPECT_EQ(Tree(at.parser.RootNode), "(Other CONCAT (Comparison = at concat) at)");
}

// Which words each name family takes.
TEST_F(Db2ExprTest, NameFamilies) {
  const struct {
    const char16_t* word;
    bool ident, aliasIdent, aliasPart, typeIdent, varName;
  } cases[] = {
      {u"col", true, true, true, true, true},
      {u":h", true, true, false, true, true},
      {u"INT", true, true, true, false, true},
      {u"DATE", true, true, true, false, true},
      {u"CHAR", true, true, true, false, true},
      {u"OUT", false, true, true, false, false},
      {u"INOUT", false, true, true, false, false},
      {u"IN", false, false, true, false, false},
      {u"YEAR", false, false, true, false, true},
      {u"DAYS", false, false, true, false, true},
      {u"AS", false, false, true, false, false},
      {u"ESCAPE", true, true, true, true, true},
      {u"SELECT", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const std::u16string w(c.word);
    EXPECT_EQ(!TParse(u"ON " + w).Failed(), c.ident) << Utf8(c.word);
    EXPECT_EQ(!TParse(u"INTO " + w).Failed(), c.aliasIdent) << Utf8(c.word);
    EXPECT_EQ(!TParse(u"GROUP " + w).Failed(), c.aliasPart) << Utf8(c.word);
    EXPECT_EQ(!TParse(u"CAST " + w).Failed(), c.typeIdent) << Utf8(c.word);
    EXPECT_EQ(!TParse(u"FETCH " + w).Failed(), c.varName) << Utf8(c.word);
  }
}

// Dotted names: the first separator is the name's, each further one is its
// part's.
TEST_F(Db2ExprTest, DottedNames) {
  TParse p(u"FROM s.t..c");
  TLz_Attr* name = p.Name();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(Text(name->relname), "s");
  EXPECT_EQ(Text(name->FirstSeparator()), ".");
  EXPECT_EQ(Utf8(name->GetAsText()), "s.t..c");
  EXPECT_EQ(Utf8(TParse(u"FROM a.type").Name()->GetAsText()), "a.type");
  EXPECT_EQ(Utf8(TParse(u"FROM user.t").Name()->GetAsText()), "user.t");
  EXPECT_EQ(Utf8(TParse(u"FROM in.group").Name()->GetAsText()), "in.group");
  EXPECT_TRUE(TParse(u"FROM a.b.type").Failed());
  EXPECT_TRUE(TParse(u"FROM a.b.group").Failed());
  // The token-error hook reads TYPE again as a name, and then it is one.
  TParse hooked(u"WHERE a.b.type = 1", true);
  EXPECT_FALSE(hooked.Failed());
  EXPECT_EQ(hooked.hookCalls, 1);
  EXPECT_EQ(Tree(hooked.parser.RootNode), "(Comparison = a.b.type 1)");
}

// Data types: the layout code, the words and the size parts.
TEST_F(Db2ExprTest, DataTypes) {
  const struct {
    const char16_t* text;
    uint8_t code;
    const char* words;  // the type words, then "(" length "," scale unit ")"
  } cases[] = {
      {u"TABLE SMALLINT", 40, "SMALLINT - - | - - - - - -"},
      {u"TABLE INTEGER", 13, "INTEGER - - | - - - - - -"},
      {u"TABLE INT", 39, "INT - - | - - - - - -"},
      {u"TABLE BIGINT", 44, "BIGINT - - | - - - - - -"},
      {u"TABLE FLOAT(53)", 3, "FLOAT - - | ( 53 - - - )"},
      {u"TABLE REAL", 41, "REAL - - | - - - - - -"},
      {u"TABLE DOUBLE PRECISION", 7, "DOUBLE PRECISION - | - - - - - -"},
      {u"TABLE DECIMAL(10, 2)", 8, "DECIMAL - - | ( 10 , 2 - )"},
      {u"TABLE DECIMAL(10)", 8, "DECIMAL - - | ( 10 - - - )"},
      {u"TABLE DECIMAL", 8, "DECIMAL - - | - - - - - -"},
      {u"TABLE DEC(5,1)", 8, "DEC - - | ( 5 , 1 - )"},
      {u"TABLE NUMERIC(5, 1)", 10, "NUMERIC - - | ( 5 , 1 - )"},
      {u"TABLE NUM(5)", 10, "NUM - - | ( 5 - - - )"},
      {u"TABLE CHAR", 46, "CHAR - - | - - - - - -"},
      {u"TABLE CHARACTER(10)", 45, "CHARACTER - - | ( 10 - - - )"},
      {u"TABLE CHAR VARYING(20)", 46, "CHAR VARYING - | ( 20 - - - )"},
      {u"TABLE VARCHAR(20)", 47, "VARCHAR - - | ( 20 - - - )"},
      {u"TABLE LONG VARCHAR", 55, "LONG VARCHAR - | - - - - - -"},
      {u"TABLE CHAR LARGE OBJECT(10 K)", 46, "CHAR LARGE OBJECT | ( 10 - - K )"},
      {u"TABLE CHARACTER LARGE OBJECT", 45, "CHARACTER LARGE OBJECT | - - - - - -"},
      {u"TABLE DATE", 62, "DATE - - | - - - - - -"},
      {u"TABLE TIME", 67, "TIME - - | - - - - - -"},
      {u"TABLE TIMESTAMP(6)", 63, "TIMESTAMP - - | ( 6 - - - )"},
      {u"TABLE BLOB(2 M)", 75, "BLOB - - | ( 2 - - M )"},
      {u"TABLE CLOB(1 M)", 76, "CLOB - - | ( 1 - - M )"},
      {u"TABLE CLOB(100)", 76, "CLOB - - | ( 100 - - - )"},
      {u"TABLE DBCLOB", 79, "DBCLOB - - | - - - - - -"},
      {u"TABLE BINARY LARGE OBJECT(1 G)", 101, "BINARY LARGE OBJECT | ( 1 - - G )"},
      {u"TABLE GRAPHIC(3)", 102, "GRAPHIC - - | ( 3 - - - )"},
      {u"TABLE VARGRAPHIC(30)", 103, "VARGRAPHIC - - | ( 30 - - - )"},
      {u"TABLE LONG VARGRAPHIC", 104, "LONG VARGRAPHIC - | - - - - - -"},
      {u"TABLE DATALINK(200)", 105, "DATALINK - - | ( 200 - - - )"},
      {u"TABLE my_type", 2, "my_type - - | - - - - - -"},
      // DOUBLE alone may name a type of the user's.
      {u"TABLE DOUBLE", 2, "DOUBLE - - | - - - - - -"},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    TLz_TypeName* t = p.Type();
    ASSERT_NE(t, nullptr) << Utf8(c.text);
    EXPECT_EQ(t->TypeCode, c.code) << Utf8(c.text);
    const std::string words = Text(t->TypeWord1) + " " + Text(t->TypeWord2) + " " +
                              Text(t->TypeWord3) + " | " + Text(t->LeftParen) + " " +
                              Text(t->LengthToken) + " " + Text(t->GetAltSeparatorToken()) + " " +
                              Text(t->ScaleToken) + " " + Text(t->LengthUnitToken) + " " +
                              Text(t->RightParen);
    EXPECT_EQ(words, c.words) << Utf8(c.text);
  }
  for (const char16_t* bad : {u"TABLE VARCHAR", u"TABLE CHAR VARYING",
                              u"TABLE VARGRAPHIC", u"TABLE INT(4)", u"TABLE DATE(4)"}) {
    EXPECT_TRUE(TParse(bad).Failed()) << Utf8(bad);
  }
}

TEST_F(Db2ExprTest, ForBitData) {
  TParse p(u"TABLE CHAR VARYING(20) FOR BIT DATA");
  TLz_TypeName* t = p.Type();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TypeCode, 46);
  EXPECT_EQ(Text(t->TrailWord1) + " " + Text(t->TrailWord2) + " " + Text(t->TrailWord3),
            "FOR BIT DATA");
  EXPECT_EQ(Text(TParse(u"TABLE VARCHAR(5)").Type()->TrailWord1), "-");
}

// Array bounds are value nodes the statement owns, like every other node of
// the parse (the sanitizers' leak check holds them to it).
TEST_F(Db2ExprTest, ArrayBoundsBelongToTheParse) {
  TParse p(u"TABLE INT[10][]");
  TLz_TypeName* t = p.Type();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->ArrayBounds, nullptr);
  ASSERT_EQ(t->ArrayBounds->Count(), 2);
  auto* first = dynamic_cast<TLzValue*>(AsNode(t->ArrayBounds->GetItem(0)));
  auto* second = dynamic_cast<TLzValue*>(AsNode(t->ArrayBounds->GetItem(1)));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(first->Token), "10");
  EXPECT_EQ(second->Token, nullptr);
  EXPECT_EQ(first->DbVendor, DbVDB2);
  EXPECT_EQ(second->DbVendor, DbVDB2);
  EXPECT_EQ(TParse(u"TABLE INT").Type()->ArrayBounds, nullptr);
}

// ---- columns and constraints

TLzConstraint* ConstraintAt(TLz_List* list, int32_t i) {
  return list != nullptr && i < list->Count() ? dynamic_cast<TLzConstraint*>(AsNode(list->GetItem(i)))
                                               : nullptr;
}

TEST_F(Db2ExprTest, ColumnDefinitions) {
  {
    TParse p(u"CREATE c INT NOT NULL PRIMARY KEY");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(Text(col->ColumnNameToken), "c");
    EXPECT_EQ(KeywordText(col), "c");
    ASSERT_NE(dynamic_cast<TLz_TypeName*>(col->DataType), nullptr);
    ASSERT_NE(col->Constraints, nullptr);
    ASSERT_EQ(col->Constraints->Count(), 2);
    EXPECT_EQ(ConstraintAt(col->Constraints, 0)->ConstraintKind, 1);
    EXPECT_EQ(Text(ConstraintAt(col->Constraints, 0)->NotToken), "NOT");
    EXPECT_EQ(ConstraintAt(col->Constraints, 1)->ConstraintKind, 4);
    EXPECT_EQ(Text(ConstraintAt(col->Constraints, 1)->KeyToken), "KEY");
    EXPECT_FALSE(ConstraintAt(col->Constraints, 1)->IsTableConstraint);
  }
  {
    TParse p(u"CREATE c INT CONSTRAINT ck CHECK (c > 0)");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    TLzConstraint* c = ConstraintAt(col->Constraints, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintKind, 6);
    EXPECT_EQ(Utf8(c->ConstraintName), "ck");
    EXPECT_EQ(Text(c->ConstraintToken), "CONSTRAINT");
    EXPECT_EQ(Text(c->NameToken), "ck");
    EXPECT_EQ(Tree(c->Expression), "(Comparison > c 0)");
    EXPECT_EQ(c->AttributesNode, nullptr);
  }
  {
    TParse p(u"CREATE c NOT NULL");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->DataType, nullptr);
    EXPECT_EQ(col->Constraints->Count(), 1);
  }
  {
    TParse p(u"CREATE year DATE");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Constraints, nullptr);
  }
  // NOT after CHECK or REFERENCES begins NOT ENFORCED.
  EXPECT_TRUE(TParse(u"CREATE c INT CHECK (c > 0) NOT NULL").Failed());
  EXPECT_FALSE(TParse(u"CREATE c INT NOT NULL CHECK (c > 0) NOT ENFORCED").Failed());
  EXPECT_TRUE(TParse(u"CREATE c INT NULL NULL NOT").Failed());
}

TEST_F(Db2ExprTest, ReferencesClause) {
  TParse p(u"CREATE c INT REFERENCES t (a) ON UPDATE CASCADE ON DELETE SET NULL");
  auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
  ASSERT_NE(col, nullptr);
  TLzConstraint* c = ConstraintAt(col->Constraints, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ConstraintKind, 8);
  TLzConstraintRefClause* r = c->RefClause;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Text(r->ReferencesToken), "REFERENCES");
  EXPECT_EQ(Utf8(r->ReferencedTable->GetAsText()), "t");
  ASSERT_NE(r->ColumnList, nullptr);
  EXPECT_EQ(r->ColumnList->Count(), 1);
  EXPECT_EQ(r->ColumnsNode->List1(), r->ColumnList);
  EXPECT_EQ(r->MatchKind, 0);
  EXPECT_NE(r->MatchNode, nullptr);
  EXPECT_EQ(r->ActionClauseKind, 3);
  EXPECT_EQ(r->FirstActionKind, 3);
  EXPECT_EQ(r->SecondActionKind, 2);
  std::string slots;
  for (int32_t i = 1; i <= 8; ++i) slots += (i > 1 ? " " : "") + Text(r->ActionNode->Slot(i));
  EXPECT_EQ(slots, "ON UPDATE CASCADE - ON DELETE SET NULL");

  const struct {
    const char16_t* text;
    uint8_t clause, onDelete, onUpdate;
  } actions[] = {
      {u"CREATE c INT REFERENCES t", 0, 0, 0},
      {u"CREATE c INT REFERENCES t ON DELETE RESTRICT", 1, 1, 0},
      {u"CREATE c INT REFERENCES t ON UPDATE NO ACTION", 2, 0, 0},
      {u"CREATE c INT REFERENCES t ON DELETE SET DEFAULT ON UPDATE RESTRICT", 3, 4, 1},
  };
  for (const auto& a : actions) {
    TParse q(a.text);
    auto* qc = dynamic_cast<TLzColumnDef*>(q.parser.RootNode);
    ASSERT_NE(qc, nullptr) << Utf8(a.text);
    TLzConstraintRefClause* qr = ConstraintAt(qc->Constraints, 0)->RefClause;
    EXPECT_EQ(qr->ActionClauseKind, a.clause) << Utf8(a.text);
    EXPECT_EQ(qr->FirstActionKind, a.onDelete) << Utf8(a.text);
    EXPECT_EQ(qr->SecondActionKind, a.onUpdate) << Utf8(a.text);
  }
}

TEST_F(Db2ExprTest, DefaultsAndGeneratedColumns) {
  const struct {
    const char16_t* text;
    int32_t form;
    const char* value;
  } cases[] = {
      {u"CREATE c INT WITH DEFAULT 0", 1, "0"},
      {u"CREATE c INT WITH DEFAULT", 1, "-"},
      {u"CREATE c INT DEFAULT - 1", 1, "(Unary - - 1)"},
      {u"CREATE c INT WITH DEFAULT NULL", 1, "NULL"},
      {u"CREATE c INT GENERATED ALWAYS AS IDENTITY", 2, "-"},
      {u"CREATE c INT GENERATED ALWAYS AS (a + b)", 3, "(Arithmetic + a b)"},
      {u"CREATE c INT GENERATED ALWAYS AS (INTEGER a)", 3, "a"},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr) << Utf8(c.text);
    TLzConstraint* k = ConstraintAt(col->Constraints, 0);
    EXPECT_EQ(k->ConstraintKind, 21) << Utf8(c.text);
    auto* g = dynamic_cast<TLz_Db2GeneratedColumnSpec*>(k->OptionNode);
    ASSERT_NE(g, nullptr) << Utf8(c.text);
    EXPECT_EQ(g->Form, c.form) << Utf8(c.text);
    EXPECT_EQ(Tree(c.form == 3 ? g->GenerationExpr : g->DefaultValue), c.value) << Utf8(c.text);
  }
  TParse p(u"CREATE c INT GENERATED BY DEFAULT AS IDENTITY (START WITH 1, INCREMENT BY 1)");
  auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
  ASSERT_NE(col, nullptr);
  auto* g = dynamic_cast<TLz_Db2GeneratedColumnSpec*>(ConstraintAt(col->Constraints, 0)->OptionNode);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Form, 2);
  EXPECT_EQ(Text(g->ByToken) + " " + Text(g->DefaultToken) + " " + Text(g->AlwaysToken), "BY DEFAULT -");
  ASSERT_NE(g->IdentityOptions, nullptr);
  ASSERT_EQ(g->IdentityOptions->Count(), 2);
  auto* second = dynamic_cast<TLz_DummyNode*>(AsNode(g->IdentityOptions->GetItem(1)));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(second->SeparatorToken()), ",");
  EXPECT_EQ(Text(second->Slot(1)) + " " + Text(second->Slot(2)) + " " + Text(second->Slot(3)),
            "INCREMENT BY 1");
  EXPECT_EQ(Utf8(g->GetAsText()),
            "GENERATED BY DEFAULT AS IDENTITY ( START WITH 1, INCREMENT BY 1 )");
}

// The options that keep their words: LOGGED/COMPACT, LINKTYPE, INLINE
// LENGTH, COMPRESS SYSTEM DEFAULT.
TEST_F(Db2ExprTest, WordOptions) {
  {
    TParse p(u"CREATE c BLOB(1 M) NOT LOGGED COMPACT INLINE LENGTH 100 COMPRESS SYSTEM DEFAULT");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Constraints->Count(), 3);
    TLzConstraint* logged = ConstraintAt(col->Constraints, 0);
    EXPECT_EQ(logged->ConstraintKind, 19);
    EXPECT_EQ(Text(logged->OptionToken1) + " " + Text(logged->OptionToken3) + " " +
                  Text(logged->OptionToken2) + " " + Text(logged->OptionToken4),
              "NOT LOGGED - COMPACT");
    TLzConstraint* inlined = ConstraintAt(col->Constraints, 1);
    EXPECT_EQ(inlined->ConstraintKind, 22);
    EXPECT_EQ(Text(inlined->WordsNodeB->Slot(3)), "100");
    TLzConstraint* compress = ConstraintAt(col->Constraints, 2);
    EXPECT_EQ(compress->ConstraintKind, 23);
    EXPECT_EQ(Text(compress->WordsNodeC->Slot(2)), "SYSTEM");
  }
  {
    TParse p(
        u"CREATE c DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS "
        u"WRITE PERMISSION BLOCKED RECOVERY NO ON UNLINK RESTORE");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    TLzConstraint* link = ConstraintAt(col->Constraints, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ConstraintKind, 20);
    TLz_DummyNode* words = link->NestedOptionNode;
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(Text(words->Slot(1)) + " " + Text(words->Slot(5)), "LINKTYPE CONTROL");
    auto* options = dynamic_cast<TLz_DummyNode*>(words->Node1);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Text(options->Slot(5)), "FS");
    EXPECT_EQ(Text(dynamic_cast<TLz_DummyNode*>(options->Node1)->Slot(1)), "BLOCKED");
    EXPECT_EQ(Text(dynamic_cast<TLz_DummyNode*>(options->Node2)->Slot(5)), "RESTORE");
  }
  {
    TParse p(u"CREATE c DATALINK LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS");
    auto* col = dynamic_cast<TLzColumnDef*>(p.parser.RootNode);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(Text(ConstraintAt(col->Constraints, 0)->NestedOptionNode->Slot(7)), "DB2OPTIONS");
  }
}

TEST_F(Db2ExprTest, TableConstraintsAndAttributes) {
  {
    TParse p(u"ALTER CONSTRAINT pk PRIMARY KEY (a, b)");
    auto* c = dynamic_cast<TLzConstraint*>(p.parser.RootNode);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintKind, 4);
    EXPECT_TRUE(c->IsTableConstraint);
    EXPECT_EQ(Utf8(c->ConstraintName), "pk");
    ASSERT_NE(c->ColumnList, nullptr);
    EXPECT_EQ(c->ColumnList->Count(), 2);
    EXPECT_EQ(Text(c->LeftParenToken) + Text(c->RightParenToken), "()");
  }
  {
    TParse p(u"ALTER FOREIGN KEY (a) REFERENCES s.t (b) ON DELETE CASCADE NOT ENFORCED");
    auto* c = dynamic_cast<TLzConstraint*>(p.parser.RootNode);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintKind, 5);
    ASSERT_NE(c->RefClause, nullptr);
    EXPECT_EQ(c->RefClause->ActionClauseKind, 1);
    EXPECT_EQ(c->RefClause->FirstActionKind, 2);
    auto* a = dynamic_cast<TLz_Db2CheckConstraintAttributes*>(c->AttributesNode);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a->NotToken) + " " + Text(a->EnforcedToken), "NOT ENFORCED");
  }
  {
    TParse p(u"ALTER FOREIGN KEY (a)");
    auto* c = dynamic_cast<TLzConstraint*>(p.parser.RootNode);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RefClause, nullptr);
  }
  const TCase dependencies[] = {
      {u"ALTER CHECK (a DETERMINED BY b)", "(DeterminedBy DETERMINED a b)"},
      {u"ALTER CHECK ((a) DETERMINED BY (b))",
       "(DeterminedBy DETERMINED (Parenthesis - a -) (Parenthesis - b -))"},
      {u"ALTER CHECK ((a, b) DETERMINED BY (c, d)) ENFORCED",
       "(DeterminedBy DETERMINED (Parenthesis - (Comma , a b) -) (Parenthesis - (Comma , c d) -))"},
      {u"ALTER CHECK (a > 0 OR b IS NULL)", "(OR OR (Comparison > a 0) (IsNull - b -))"},
      // A lone name in parentheses opens a functional dependency.
      {u"ALTER CHECK ((a) > 0)", "error"},
  };
  for (const TCase& d : dependencies) {
    TParse p(d.text);
    auto* c = dynamic_cast<TLzConstraint*>(p.parser.RootNode);
    EXPECT_EQ(p.Failed() || c == nullptr ? "error" : Tree(c->Expression), d.tree) << Utf8(d.text);
  }
  TParse by(u"ALTER CHECK (a DETERMINED BY b)");
  auto* e = dynamic_cast<TLzCustomExpression*>(dynamic_cast<TLzConstraint*>(by.parser.RootNode)->Expression);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->SecondOperatorToken()), "BY");

  const struct {
    const char16_t* text;
    int32_t order;
    const char* words;
  } attributes[] = {
      {u"DROP ENFORCED", 1, "- ENFORCED - - -"},
      {u"DROP NOT ENFORCED ENABLE QUERY OPTIMIZATION", 1, "NOT ENFORCED ENABLE QUERY OPTIMIZATION"},
      {u"DROP DISABLE QUERY OPTIMIZATION", 1, "- - DISABLE QUERY OPTIMIZATION"},
      {u"DROP ENABLE QUERY OPTIMIZATION NOT ENFORCED", 2, "NOT ENFORCED ENABLE QUERY OPTIMIZATION"},
  };
  for (const auto& a : attributes) {
    TParse p(a.text);
    auto* attrs = dynamic_cast<TLz_Db2CheckConstraintAttributes*>(p.parser.RootNode);
    ASSERT_NE(attrs, nullptr) << Utf8(a.text);
    EXPECT_EQ(attrs->Order, a.order) << Utf8(a.text);
    EXPECT_EQ(Text(attrs->NotToken) + " " + Text(attrs->EnforcedToken) + " " + Text(attrs->EnableToken) +
                  " " + Text(attrs->QueryToken) + " " + Text(attrs->OptimizationToken),
              a.words)
        << Utf8(a.text);
  }
}

}  // namespace db2expr_test
}  // namespace lz
