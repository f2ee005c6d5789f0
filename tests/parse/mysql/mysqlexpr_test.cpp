// The MySQL grammar's expressions, primaries, calls, names and literals,
// parsed on their own under the small root of support/mysqlexprtest.y: a
// leading keyword picks what the rest is (WHERE an expression, SELECT
// select items with an optional alias word, DEFAULT a BETWEEN-bound
// expression and LIMIT an expression, either with a word after it that
// follows one elsewhere in the grammar, FROM a dotted name, VALUES a
// literal, GROUP a name list; ON, INTO, CREATE, DROP, ALTER, UPDATE and
// DELETE one word as ident, alias_ident, type_ident, param_name,
// condition_name, cursor_name and opt_ident take it).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/u_parsenodes.h"
#include "parse/mysql/mysqlcasttype.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "support/exprshape.h"
#include "support/mysqlexprtestparser.h"
#include "support/nodetext.h"
#include "support/parsefixture.h"
#include "support/rawtree.h"

namespace lz {
namespace mysqlexpr_test {

using test::TMySQLExprTestParser;

std::string Utf8(std::u16string_view text) { return WideToUtf8(WideString(text)); }
std::string Text(TLzVisitedAbs* item) {
  auto* token = AsToken(item);
  return token == nullptr ? "-" : WideToUtf8(WideString(token->GetTokenText()));
}
// A list of items as their shapes; an item with an alias is (Other alias
// value -).
std::string Tree(TLz_Node* node) { return node == nullptr ? "nil" : test::ExprShape(node); }
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class TParse : public test::TExprParse<TMySQLExprTestParser> {
 public:
  explicit TParse(std::u16string_view text, bool WithHook = false)
      : TExprParse(text, DbVMysql, WithHook) {}
  TLz_FuncCall* Call() const { return Wrapped<TLz_FuncCall>(); }
};

class MySQLExprTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

using TCase = test::TTreeRow;
void ExpectTrees(const TCase* cases, size_t count) {
  test::ExpectTrees<TParse>({cases, count}, Tree);
}

// Each consequence of the precedence levels; "error" for a text the
// grammar refuses.
TEST_F(MySQLExprTest, OperatorsGroupByLevel) {
  const TCase cases[] = {
      {u"WHERE a + b * c ^ d", "(Arithmetic + a (Arithmetic * b (Arithmetic ^ c d)))"},
      {u"WHERE a - b - c", "(Arithmetic - (Arithmetic - a b) c)"},
      {u"WHERE a ^ b ^ c", "(Arithmetic ^ (Arithmetic ^ a b) c)"},
      {u"WHERE - a * b", "(Arithmetic * (Unary - - a) b)"},
      {u"WHERE a = b = c", "(Comparison = a (Comparison = b c))"},
      {u"WHERE a := b := c", "(Comparison := a (Comparison := b c))"},
      {u"WHERE a < b < c", "error"},
      {u"WHERE a < b > c", "error"},
      {u"WHERE a <= b < c", "(Comparison < (Comparison <= a b) c)"},
      {u"WHERE a = b < c", "(Comparison = a (Comparison < b c))"},
      {u"WHERE a < b = c", "(Comparison = (Comparison < a b) c)"},
      {u"WHERE a OR b AND c XOR d", "(OR OR a (AND AND b (XOR XOR c d)))"},
      // A NOT form is judged by NOT on its left, by its second word on its
      // right.
      {u"WHERE a = b NOT LIKE c", "(NotLike NOT (Comparison = a b) c)"},
      {u"WHERE a = b LIKE c", "(Comparison = a (Comparison LIKE b c))"},
      {u"WHERE a NOT LIKE b = c", "(Comparison = (NotLike NOT a b) c)"},
      {u"WHERE a AND b NOT IN (1)", "(AND AND a (NotIn NOT b (Parenthesis - 1 -)))"},
      {u"WHERE a DIV b = c", "(Arithmetic DIV a (Comparison = b c))"},
      {u"WHERE a = b DIV c", "(Arithmetic DIV (Comparison = a b) c)"},
      {u"WHERE a + b DIV c", "(Arithmetic DIV (Arithmetic + a b) c)"},
      {u"WHERE a MOD b = c", "(Arithmetic MOD a (Comparison = b c))"},
      {u"WHERE a = b <> c", "(Comparison = a (Comparison <> b c))"},
      {u"WHERE a || b IS NULL", "(OP || a (IsNull - b -))"},
      {u"WHERE a + b IS NULL", "(IsNull - (Arithmetic + a b) -)"},
      {u"WHERE a || b = c", "(Comparison = (OP || a b) c)"},
      {u"WHERE a || b LIKE c", "(Comparison LIKE (OP || a b) c)"},
      {u"WHERE NOT a = b", "(NOT NOT - (Comparison = a b))"},
      {u"WHERE NOT a AND b", "(AND AND (NOT NOT - a) b)"},
      {u"WHERE NOT a XOR b", "(XOR XOR (NOT NOT - a) b)"},
      {u"WHERE BINARY a = b", "(Other BINARY - (Comparison = a b))"},
      {u"WHERE BINARY a XOR b", "(XOR XOR (Other BINARY - a) b)"},
      {u"WHERE ! a + b", "(OP ! - (Arithmetic + a b))"},
      {u"WHERE ! a = b", "(Comparison = (OP ! - a) b)"},
      {u"WHERE ! a || b", "(OP || (OP ! - a) b)"},
      {u"WHERE a + b COLLATE n", "(OP COLLATE (Arithmetic + a b) n)"},
      {u"WHERE a AND b COLLATE n", "(AND AND a (OP COLLATE b n))"},
      // A form that ends with a keyword or a parenthesis is complete.
      {u"WHERE a IS NULL = b", "(Comparison = (IsNull - a -) b)"},
      // One parenthesised expression is IN's bare operand, which goes on.
      {u"WHERE a IN (1, 2) + 1", "(Arithmetic + (In IN a (Parenthesis - (Comma , 1 2) -)) 1)"},
      {u"WHERE a IN (1) + 1", "(In IN a (Arithmetic + (Parenthesis - 1 -) 1))"},
      // BETWEEN's first bound ends at AND, its second before = and words.
      {u"WHERE a BETWEEN 1 AND 2 = c",
       "(Comparison = (Between BETWEEN a (BetweenTo AND 1 2)) c)"},
      {u"WHERE x BETWEEN 1 + 2 AND 3 * 4",
       "(Between BETWEEN x (BetweenTo AND (Arithmetic + 1 2) (Arithmetic * 3 4)))"},
      {u"WHERE x BETWEEN 1 AND 2 AND y",
       "(AND AND (Between BETWEEN x (BetweenTo AND 1 2)) y)"},
      {u"WHERE x BETWEEN 1 AND 2 || y",
       "(Between BETWEEN x (BetweenTo AND 1 (OP || 2 y)))"},
      {u"WHERE x NOT BETWEEN 1 AND 2 OR y",
       "(OR OR (NotBetween NOT x (BetweenTo AND 1 2)) y)"},
      {u"WHERE x BETWEEN 1 AND 2 AND", "error"},
      // IN's bare operand goes on through the arithmetic, runs and IS.
      {u"WHERE a IN b + c", "(In IN a (Arithmetic + b c))"},
      {u"WHERE a IN b IS NULL", "(In IN a (IsNull - b -))"},
      {u"WHERE a IN b = c", "(Comparison = (In IN a b) c)"},
      {u"WHERE a IN b IN c", "(In IN (In IN a b) c)"},
      {u"WHERE a IN b LIKE c", "(Comparison LIKE (In IN a b) c)"},
      // ESCAPE joins its LIKE; after the escape operand the form is at
      // ESCAPE's level.
      {u"WHERE a LIKE b ESCAPE c || d",
       "(Comparison LIKE a (Escape ESCAPE b (OP || c d)))"},
      {u"WHERE a LIKE b ESCAPE c LIKE d",
       "(Comparison LIKE (Comparison LIKE a (Escape ESCAPE b c)) d)"},
      {u"WHERE a LIKE b LIKE c", "error"},
      {u"WHERE a NOT LIKE b LIKE c", "error"},
      {u"WHERE a LIKE b NOT LIKE c", "(NotLike NOT (Comparison LIKE a b) c)"},
      {u"WHERE a REGEXP b = c", "(Comparison REGEXP a (Comparison = b c))"},
      {u"WHERE a NOT RLIKE b", "(NotLike NOT a b)"},
      // PRIOR takes a whole expression, AND and OR included.
      {u"DEFAULT PRIOR a AND b OR c", "(Other PRIOR - (OR OR (AND AND a b) c))"},
      {u"DEFAULT a AND b", "error"},
      {u"DEFAULT a LIKE b", "error"},
  };
  ExpectTrees(cases, std::size(cases));
}

// Prefix NOT of a select item binds as a sign does.
TEST_F(MySQLExprTest, NotInASelectItemTakesTheNearestOperand) {
  const TCase cases[] = {
      {u"WHERE NOT a = b", "(NOT NOT - (Comparison = a b))"},
      {u"SELECT NOT a = b", "[(Comparison = (NOT NOT - a) b)]"},
      {u"SELECT NOT a NOT LIKE b", "[(NotLike NOT (NOT NOT - a) b)]"},
      {u"SELECT a IN b = c", "[(Comparison = (In IN a b) c)]"},
      // No BETWEEN, quantifier or postfix run in a select item.
      {u"SELECT a BETWEEN 1 AND 2", "error"},
      {u"SELECT a = ANY (SELECT b)", "error"},
      {u"SELECT a ||", "error"},
  };
  ExpectTrees(cases, std::size(cases));
}

// An operator that may be postfix is infix or postfix by the token after it.
TEST_F(MySQLExprTest, PostfixOrInfixByTheNextToken) {
  const TCase cases[] = {
      {u"WHERE a || b", "(OP || a b)"},
      {u"WHERE a ||", "(OP || a -)"},
      {u"WHERE a || - 1", "(OP || a (Unary - - 1))"},
      {u"WHERE a || || b", "(OP || a (OP || - b))"},
      {u"WHERE a || (b)", "(OP || a (Parenthesis - b -))"},
      {u"WHERE a || * b", "(Arithmetic * (OP || a -) b)"},
      {u"WHERE a || NOT LIKE b", "(NotLike NOT (OP || a -) b)"},
      {u"WHERE a || LIKE b", "(Comparison LIKE (OP || a -) b)"},
      {u"WHERE a || BETWEEN 1 AND 2", "(Between BETWEEN (OP || a -) (BetweenTo AND 1 2))"},
      {u"WHERE a || MOD b", "(Arithmetic MOD (OP || a -) b)"},
      {u"WHERE a || = b", "(Comparison = (OP || a -) b)"},
      // ANY after an operator run is the quantifier of a comparison.
      {u"WHERE a || ANY (SELECT b)", "(Comparison || a (subquery - (SELECT b) -))"},
      // IS may begin a call's name, so it opens the right operand.
      {u"WHERE a || IS NULL", "error"},
      // LEFT and RIGHT may begin a name or a call: the run is infix.
      {u"WHERE a || left", "(OP || a left)"},
      {u"WHERE a || right(b, 1)", "(OP || a (FuncCall - right(b,1) -))"},
      {u"DEFAULT a ||", "(OP || a -)"},
      {u"DEFAULT a || b", "(OP || a b)"},
      // ANY is a name in a bound.
      {u"DEFAULT a || ANY", "(OP || a ANY)"},
      {u"DEFAULT 5 % NULL", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 % 3", "(Arithmetic % 5 3)"},
      {u"DEFAULT 5 % + 3", "(Arithmetic + (Arithmetic % 5 -) 3)"},
      {u"DEFAULT 5 % % 3", "(Arithmetic % (Arithmetic % 5 -) 3)"},
      {u"DEFAULT 5 % || 3", "(OP || (Arithmetic % 5 -) 3)"},
      {u"DEFAULT 5 % ^ 3", "(Arithmetic % 5 (Unary ^ - 3))"},
      {u"DEFAULT 5 % ANY", "(Arithmetic % 5 ANY)"},
      {u"DEFAULT 5 ^ NULL", "(Arithmetic ^ 5 -)"},
      {u"DEFAULT 5 ^ ^ 3", "(Arithmetic ^ (Arithmetic ^ 5 -) 3)"},
      {u"DEFAULT 5 ^ 3", "(Arithmetic ^ 5 3)"},
      {u"DEFAULT % 5 * 2", "(Arithmetic * (Unary % - 5) 2)"},
      {u"DEFAULT % 5 ^ 2", "(Unary % - (Arithmetic ^ 5 2))"},
      {u"DEFAULT a = b", "(Comparison = a b)"},
  };
  ExpectTrees(cases, std::size(cases));
  // The words that follow an expression elsewhere (a CASE, a join, a
  // column definition, a loop) end an operator run; LEFT, RIGHT, NULL and
  // SEPARATOR begin its right operand. After a bound's postfix '%' or '^'
  // all of them end it.
  const TCase words[] = {
      {u"LIMIT a || THEN", "(OP || a -)"},     {u"LIMIT a || JOIN", "(OP || a -)"},
      {u"LIMIT a || FULL", "(OP || a -)"},     {u"LIMIT a || DEFAULT", "(OP || a -)"},
      {u"LIMIT a || COMMENT", "(OP || a -)"},  {u"LIMIT a || AFTER", "(OP || a -)"},
      {u"LIMIT a || FIRST", "(OP || a -)"},    {u"LIMIT a || DO", "(OP || a -)"},
      {u"LIMIT a || LEFT THEN", "(OP || a LEFT)"},
      {u"LIMIT a || RIGHT(b) THEN", "(OP || a (FuncCall - RIGHT(b) -))"},
      {u"LIMIT a || NULL THEN", "(OP || a NULL)"},
      {u"LIMIT a || SEPARATOR THEN", "(OP || a SEPARATOR)"},
      {u"LIMIT a || LEFT", "error"},
      {u"DEFAULT a || THEN", "(OP || a -)"},
      {u"DEFAULT a || LEFT THEN", "(OP || a LEFT)"},
      {u"DEFAULT 5 % LEFT", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 % RIGHT", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 % SEPARATOR", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 % THEN", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 % FULL", "(Arithmetic % 5 -)"},
      {u"DEFAULT 5 ^ LEFT", "(Arithmetic ^ 5 -)"},
  };
  ExpectTrees(words, std::size(words));
}

// IN, quantified and row comparisons.
TEST_F(MySQLExprTest, InQuantifiedAndRowComparisons) {
  const TCase cases[] = {
      {u"WHERE a IN (1, 2, 3)", "(In IN a (Parenthesis - (Comma , 1 (Comma , 2 3)) -))"},
      {u"WHERE a IN (1)", "(In IN a (Parenthesis - 1 -))"},
      {u"WHERE a NOT IN (SELECT b)", "(NotIn NOT a (subquery - (SELECT b) -))"},
      {u"WHERE a = ANY (SELECT b)", "(Comparison = a (subquery - (SELECT b) -))"},
      {u"WHERE a + ANY (SELECT b)", "(Comparison + a (subquery - (SELECT b) -))"},
      {u"WHERE a > ALL (1, 2)", "(Comparison > a (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE a <> SOME (b)", "(Comparison <> a (Parenthesis - b -))"},
      {u"WHERE x AND a = ANY (SELECT b)", "(AND AND x (Comparison = a (subquery - (SELECT b) -)))"},
      {u"WHERE a = ANY", "error"},
      {u"WHERE (a, b) = (c, d)",
       "(Comparison = (Parenthesis - (Comma , a b) -) (Parenthesis - (Comma , c d) -))"},
      {u"WHERE (a, b) NOT IN (SELECT c)",
       "(NotIn NOT (Parenthesis - (Comma , a b) -) (subquery - (SELECT c) -))"},
      {u"WHERE (a, b) IN (SELECT c)",
       "(In IN (Parenthesis - (Comma , a b) -) (subquery - (SELECT c) -))"},
      {u"WHERE (a, b) < ALL (SELECT c)",
       "(Comparison < (Parenthesis - (Comma , a b) -) (subquery - (SELECT c) -))"},
      {u"WHERE (a, b)", "error"},
      {u"WHERE (a, b) + 1", "error"},
      {u"WHERE ((SELECT a)) = 1", "(Comparison = (subquery - ((SELECT a)) -) 1)"},
      {u"WHERE EXISTS (SELECT 1) AND a", "(AND AND (Exists EXISTS - (SELECT 1)) a)"},
  };
  ExpectTrees(cases, std::size(cases));
  const test::TQuantifiedRow quantified[] = {
      {u"WHERE a = ANY (SELECT b)", qkAny, "ANY"},
      {u"WHERE a = SOME (SELECT b)", qkSome, "SOME"},
      {u"WHERE a > ALL (1, 2)", qkAll, "ALL"},
      {u"WHERE (a, b) = ALL (SELECT c)", qkAll, "ALL"},
      {u"WHERE (a, b) = (SELECT c)", qkNone, "-"},
  };
  test::ExpectQuantifiers<TParse>(quantified);
}

// The words a keyword form keeps, in the order its text is written from,
// and its operator token.
TEST_F(MySQLExprTest, KeywordFormsKeepTheirWords) {
  const test::TOperatorWordsRow cases[] = {
      {u"WHERE a NOT LIKE b ESCAPE c", "NOT", "NOT LIKE"},
      {u"WHERE a LIKE b", "LIKE", ""},
      {u"WHERE a NOT REGEXP b", "NOT", "NOT REGEXP"},
      {u"WHERE a NOT BETWEEN 1 AND 2", "NOT", "NOT BETWEEN"},
      {u"WHERE a NOT IN (1)", "NOT", "NOT IN"},
      {u"WHERE a IS NULL", "-", "IS NULL"},
      {u"WHERE a IS NOT NULL", "-", "IS NOT NULL"},
      {u"WHERE (a, b) NOT IN (SELECT c)", "NOT", "NOT IN"},
  };
  test::ExpectOperatorWords<TParse>(cases);
  // The escape is the right operand of NOT LIKE; IS NOT NULL has no right
  // operand.
  TParse notLike(u"WHERE a NOT LIKE b ESCAPE c");
  EXPECT_EQ(Tree(notLike.parser.RootNode), "(NotLike NOT a (Escape ESCAPE b c))");
  TParse isNotNull(u"WHERE a IS NOT NULL");
  EXPECT_EQ(Tree(isNotNull.parser.RootNode), "(IsNotNull - a -)");
  // COLLATE's name is a string constant.
  TParse collate(u"WHERE a COLLATE latin1_bin");
  ASSERT_NE(collate.Expression(), nullptr);
  auto* name = dynamic_cast<TLzCustomExpression*>(collate.Expression()->RightOperand());
  ASSERT_NE(name, nullptr);
  auto* constant = dynamic_cast<TLz_Const*>(name->LeftOperand);
  ASSERT_NE(constant, nullptr);
  EXPECT_EQ(constant->ConstKind, kConstString);
  EXPECT_EQ(Text(constant->ValueToken), "latin1_bin");
}

// IS [NOT] OF tests a value against its types: at IS's level, in conditions
// only, its words and types kept for the texts.
TEST_F(MySQLExprTest, IsOfKeepsItsValueAndTypes) {
  const TCase cases[] = {
      {u"WHERE a IS OF (INT)", "(isoftype - a (isoftype_list -  -))"},
      {u"WHERE a + b IS OF (INT)", "(isoftype - (Arithmetic + a b) (isoftype_list -  -))"},
      {u"WHERE a || b IS OF (INT)", "(OP || a (isoftype - b (isoftype_list -  -)))"},
      {u"WHERE a IS OF (INT) AND b", "(AND AND (isoftype - a (isoftype_list -  -)) b)"},
      {u"WHERE a IS OF (INT) = 1", "(Comparison = (isoftype - a (isoftype_list -  -)) 1)"},
      {u"WHERE a IS OF ()", "error"},
      {u"WHERE a IS OF INT", "error"},
      {u"WHERE a IS OF (INT(1, 2))", "error"},
      {u"SELECT a IS OF (INT)", "error"},
      {u"DEFAULT a IS OF (INT)", "error"},
  };
  ExpectTrees(cases, std::size(cases));
  // The words, ONLY and the qualifiers come back in the text.
  TParse p(u"WHERE a IS NOT OF TYPE (ONLY db.t, CHAR(10) BINARY, ONLY x.INT, s.ENUM('a'), TIMESTAMP)");
  ASSERT_NE(p.Expression(), nullptr);
  EXPECT_EQ(Lower(Utf8(p.Expression()->GetAsText())),
            "a is not of type ( only db.t, char(10) binary, only x.int, s.enum('a'), timestamp )");
}

// Names, variables, calls, INTERVAL, subqueries and the other primaries.
TEST_F(MySQLExprTest, Primaries) {
  const TCase cases[] = {
      {u"WHERE db.t.c", "db.t.c"},
      {u"SELECT t.*, db.t.*", "[t.* db.t.*]"},
      {u"WHERE @v", "@v"},
      {u"WHERE @v.x", "@v.x"},
      {u"WHERE @@global.x", "@@global.x"},
      {u"WHERE full", "full"},
      {u"WHERE left.x + t.left", "(Arithmetic + left.x t.left)"},
      {u"WHERE count(*)", "(FuncCall - count(* ) -)"},
      {u"WHERE count(DISTINCT a, b)", "(FuncCall - count(DISTINCT a,b) -)"},
      {u"WHERE sum(ALL a)", "(FuncCall - sum(ALL a) -)"},
      {u"WHERE f()", "(FuncCall - f() -)"},
      {u"WHERE if(a, b, c)", "(FuncCall - if(a,b,c) -)"},
      {u"WHERE left(s, 2)", "(FuncCall - left(s,2) -)"},
      {u"WHERE db.f(x)", "(FuncCall - db.f(x) -)"},
      {u"WHERE f(x).y", "(FuncCall y f(x) -)"},
      {u"WHERE INTERVAL 1 DAY", "INTERVAL 1 DAY"},
      {u"WHERE INTERVAL (1) DAY + d", "(Arithmetic + INTERVAL (1) DAY d)"},
      {u"WHERE INTERVAL(a, b) = 1", "(Comparison = (FuncCall - INTERVAL(a,b) -) 1)"},
      {u"WHERE INTERVAL 1", "error"},
      {u"WHERE CURRENT TIMESTAMP", "(Other - CURRENT TIMESTAMP)"},
      {u"WHERE (a)", "(Parenthesis - a -)"},
      {u"WHERE ()", "error"},
      {u"WHERE (SELECT a)", "(subquery - (SELECT a) -)"},
      {u"WHERE CURSOR (SELECT a)", "(Cursor CURSOR - (SELECT a))"},
      {u"WHERE a.", "error"},
      {u"WHERE * . a", "error"},
      {u"WHERE a . * . b", "error"},
      {u"WHERE CASE WHEN a = 1 THEN b ELSE c END = d",
       "(Comparison = CASE \r\n  WHEN a = 1 THEN b\r\n  ELSE c\r\nEND d)"},
      {u"WHERE CASE a WHEN 1 THEN b WHEN 2 THEN c END",
       "CASE a \r\n  WHEN 1 THEN b\r\n  WHEN 2 THEN c\r\nEND"},
      {u"WHERE CASE a END", "error"},
      {u"WHERE CASE WHEN a THEN b END CASE", "error"},
  };
  ExpectTrees(cases, std::size(cases));
}

TEST_F(MySQLExprTest, NamesAndCallsKeepTheirParts) {
  TParse dotted(u"FROM db.t.c");
  ASSERT_NE(dotted.Name(), nullptr);
  EXPECT_EQ(Text(dotted.Name()->relname), "db");
  EXPECT_EQ(Text(dotted.Name()->FirstSeparator()), ".");
  EXPECT_EQ(WideToUtf8(dotted.Name()->GetAsText()), "db.t.c");

  TParse star(u"WHERE count(*)");
  ASSERT_NE(star.Call(), nullptr);
  EXPECT_EQ(star.Call()->StarFlag, 1);
  EXPECT_EQ(Text(star.Call()->QuantifierToken), "*");
  EXPECT_EQ(star.Call()->Args, nullptr);

  TParse distinct(u"WHERE count(DISTINCT a, b)");
  ASSERT_NE(distinct.Call(), nullptr);
  EXPECT_EQ(distinct.Call()->QuantifierFlag1, 1);
  ASSERT_NE(distinct.Call()->Args, nullptr);
  ASSERT_EQ(distinct.Call()->Args->Count(), 2);
  EXPECT_EQ(Text(AsNode(distinct.Call()->Args->GetItem(1))->SeparatorToken()), ",");

  // A keyword naming a function keeps the word among the name's keywords;
  // a called name is typed as a function.
  TParse keyword(u"WHERE if(a, b, c)");
  ASSERT_NE(keyword.Call(), nullptr);
  EXPECT_EQ(test::KeywordText(keyword.Call()->NameAttr), "if");
  TParse called(u"WHERE db.f(x)");
  ASSERT_NE(called.Call(), nullptr);
  EXPECT_EQ(Text(called.Call()->NameAttr->relname), "db");
  EXPECT_EQ(called.Call()->NameAttr->GetLastToken()->DbObjType, dotFunction);

  // The interval constant's parts.
  TParse interval(u"WHERE INTERVAL 1 + 1 DAY");
  auto* constant = interval.Wrapped<TLz_Const>();
  ASSERT_NE(constant, nullptr);
  EXPECT_EQ(constant->ConstKind, 356);
  ASSERT_NE(constant->PartsIfMade(), nullptr);
  EXPECT_EQ(Text(constant->PartsIfMade()->FirstToken), "INTERVAL");
  EXPECT_EQ(Text(constant->PartsIfMade()->LastToken), "DAY");
  EXPECT_EQ(Tree(constant->PartsIfMade()->Operand), "(Arithmetic + 1 1)");
  // An interval unit ends an operator run before it: the unit is
  // INTERVAL's.
  TParse postfix(u"WHERE INTERVAL a || DAY");
  auto* run = postfix.Wrapped<TLz_Const>();
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->PartsIfMade(), nullptr);
  EXPECT_EQ(Tree(run->PartsIfMade()->Operand), "(OP || a -)");
  EXPECT_EQ(Text(run->PartsIfMade()->LastToken), "DAY");
}

// The forms with words inside their parentheses.
TEST_F(MySQLExprTest, SpecialForms) {
  const struct {
    const char16_t* text;
    uint8_t form;
    const char* nameToken;
    const char* args;
  } cases[] = {
      {u"WHERE EXTRACT(YEAR FROM d)", 4, "EXTRACT", "[(Other FROM YEAR d)]"},
      {u"WHERE EXTRACT()", 4, "EXTRACT", "nil"},
      {u"WHERE EXTRACT('x' FROM d)", 4, "EXTRACT", "[(Other FROM 'x' d)]"},
      {u"WHERE TRIM(LEADING 'x' FROM s)", 1, "TRIM", "[(Other FROM 'x' s)]"},
      {u"WHERE TRIM(BOTH FROM s)", 1, "TRIM", "[(Other FROM BOTH s)]"},
      {u"WHERE TRIM(s)", 1, "TRIM", "[s]"},
      {u"WHERE TRIM(TRAILING - 1)", 1, "TRIM", "[(Unary - - 1)]"},
      {u"WHERE CAST(a AS DECIMAL(10, 2))", 2, "CAST", "[a AS DECIMAL(10, 2)]"},
      {u"WHERE CAST(a AS UNSIGNED INTEGER)", 2, "CAST", "[a AS UNSIGNED INTEGER]"},
      {u"WHERE CAST(a AS CHAR)", 2, "CAST", "[a AS CHAR]"},
      {u"WHERE CONVERT(a, CHAR(5))", 3, "CONVERT", "[a CHAR(5)]"},
      {u"WHERE CONVERT(a USING utf8)", 3, "CONVERT", "[(Other USING a utf8)]"},
      {u"WHERE SUBSTRING(s FROM 2 FOR 3)", 0, "-", "[(Other FROM s (Other FOR 2 3))]"},
      {u"WHERE SUBSTRING(s FROM 2)", 0, "-", "[(Other FROM s 2)]"},
      {u"WHERE SUBSTRING(s, 2, 3)", 0, "-", "[s 2 3]"},
      {u"WHERE DATE_ADD(d, INTERVAL 1 DAY)", 0, "-", "[d INTERVAL 1 DAY]"},
      {u"WHERE SUBDATE(d, 3)", 0, "-", "[d 3]"},
      {u"WHERE TIMESTAMPDIFF(MONTH, a, b)", 0, "-", "[MONTH a b]"},
      {u"WHERE GROUP_CONCAT(a)", 0, "-", "[a]"},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    ASSERT_FALSE(p.Failed()) << Utf8(c.text);
    TLz_FuncCall* call = p.Call();
    ASSERT_NE(call, nullptr) << Utf8(c.text);
    EXPECT_EQ(call->CallForm, c.form) << Utf8(c.text);
    EXPECT_EQ(Text(call->NameToken), c.nameToken) << Utf8(c.text);
    EXPECT_EQ(call->Args == nullptr ? "nil" : Tree(call->Args), c.args) << Utf8(c.text);
  }
  const char16_t* refused[] = {
      u"WHERE CAST(a AS INT)",         u"WHERE CAST(a)",
      u"WHERE CAST(a AS DECIMAL(10))", u"WHERE SUBSTRING(s, 1, 2, 3)",
      u"WHERE EXTRACT(SQL_TSI_DAY FROM d)",  u"WHERE TIMESTAMPADD(DAY_HOUR, 1, d)",
      // The cast types are their own few words, no column data types.
      u"WHERE CAST(a AS BINARY(4))", u"WHERE CAST(a AS BLOB)", u"WHERE CONVERT(a, VARBINARY(4))",
  };
  for (const char16_t* text : refused) EXPECT_TRUE(TParse(text).Failed()) << Utf8(text);
  // EXTRACT takes a plain name as its unit.
  EXPECT_FALSE(TParse(u"WHERE EXTRACT(weeks FROM d)").Failed());
}

TEST_F(MySQLExprTest, SpecialFormsKeepTheirWords) {
  TParse trim(u"WHERE TRIM(LEADING 'x' FROM s)");
  ASSERT_NE(trim.Call(), nullptr);
  EXPECT_EQ(trim.Call()->CallForm2, 2);
  EXPECT_EQ(Text(trim.Call()->QuantifierToken), "LEADING");
  TParse plain(u"WHERE TRIM(BOTH FROM s)");
  ASSERT_NE(plain.Call(), nullptr);
  EXPECT_EQ(plain.Call()->CallForm2, 0);
  EXPECT_EQ(plain.Call()->QuantifierToken, nullptr);

  // The cast type writes its parts without blanks, the sign word apart.
  const struct {
    const char16_t* text;
    const char* type;
    const char* sign;
  } casts[] = {
      {u"WHERE CAST(a AS DECIMAL ( 10 , 2 ))", "DECIMAL(10,2)", "-"},
      {u"WHERE CAST(a AS UNSIGNED INTEGER)", "UNSIGNED INTEGER", "UNSIGNED"},
      {u"WHERE CAST(a AS SIGNED)", "SIGNED", "SIGNED"},
      {u"WHERE CAST(a AS CHAR)", "CHAR", "-"},
      {u"WHERE CAST(a AS CHAR (3))", "CHAR(3)", "-"},
      {u"WHERE CAST(a AS BINARY)", "BINARY", "-"},
  };
  for (const auto& c : casts) {
    TParse p(c.text);
    ASSERT_NE(p.Call(), nullptr) << Utf8(c.text);
    auto* arg = dynamic_cast<TLz_CastArg*>(AsNode(p.Call()->Args->GetItem(0)));
    ASSERT_NE(arg, nullptr) << Utf8(c.text);
    EXPECT_EQ(Text(arg->AsPart), "AS");
    auto* type = dynamic_cast<_TMySQLCastTypename*>(AsNode(arg->TypePart));
    ASSERT_NE(type, nullptr) << Utf8(c.text);
    EXPECT_EQ(type->NodeKind, nkMySQLCastTypeName);
    EXPECT_EQ(WideToUtf8(type->GetAsText()), c.type) << Utf8(c.text);
    EXPECT_EQ(WideToUtf8(type->GetPrettyText()), c.type) << Utf8(c.text);
    EXPECT_EQ(Text(type->SignToken), c.sign) << Utf8(c.text);
  }
  // The walk meets the sign, the type and the parenthesised part in order.
  TParse decimal(u"WHERE CAST(a AS DECIMAL(10, 2))");
  auto* arg = dynamic_cast<TLz_CastArg*>(AsNode(decimal.Call()->Args->GetItem(0)));
  ASSERT_NE(arg, nullptr);
  EXPECT_EQ(Utf8(test::WalkLog(AsNode(arg->TypePart))), "<_TMySQLCastTypename DECIMAL ( 10 , 2 ) >");

  // CONVERT's type carries the comma; USING's name is a constant.
  TParse convert(u"WHERE CONVERT(a, CHAR(5))");
  ASSERT_NE(convert.Call(), nullptr);
  TLz_Node* type = AsNode(convert.Call()->Args->GetItem(1));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->NodeKind, nkMySQLCastTypeName);
  EXPECT_EQ(Text(type->SeparatorToken()), ",");

  TParse concat(u"WHERE GROUP_CONCAT(DISTINCT a ORDER BY b DESC SEPARATOR ';')");
  ASSERT_NE(concat.Call(), nullptr);
  ASSERT_EQ(concat.Call()->Args->Count(), 1);
  auto* g = dynamic_cast<TLz_MySQLGroupConcat*>(AsNode(concat.Call()->Args->GetItem(0)));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Text(g->DistinctToken), "DISTINCT");
  EXPECT_EQ(Tree(g->ExprList), "[a]");
  EXPECT_EQ(Text(g->OrderToken), "ORDER");
  EXPECT_EQ(Text(g->ByToken), "BY");
  EXPECT_EQ(Tree(g->OrderByList), "[b]");
  EXPECT_EQ(Text(g->OrderTrailingToken), "DESC");
  EXPECT_EQ(Text(g->SeparatorKeyword), "SEPARATOR");
  EXPECT_EQ(Text(g->SeparatorString), "';'");
  EXPECT_EQ(Utf8(test::WalkTokens(g)), "DISTINCT a ORDER BY b DESC SEPARATOR ';'");
  TParse bare(u"WHERE GROUP_CONCAT(a, b)");
  auto* h = dynamic_cast<TLz_MySQLGroupConcat*>(AsNode(bare.Call()->Args->GetItem(0)));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Tree(h->ExprList), "[a b]");
  EXPECT_EQ(h->OrderByList, nullptr);
  EXPECT_EQ(h->SeparatorString, nullptr);
}

// Which words a name, an alias, a type name, a parameter takes.
TEST_F(MySQLExprTest, KeywordsAsNames) {
  const struct {
    const char16_t* text;
    bool accepted;
  } cases[] = {
      {u"ON action", true},       {u"ON date", true},         {u"ON timestamp", true},
      {u"ON handler", true},      {u"ON `select`", true},     {u"ON \"x y\"", true},
      {u"ON [x]", true},          {u"ON :v", true},           {u"ON select", false},
      {u"ON function", false},    {u"ON values", false},      {u"ON if", false},
      {u"ON left", false},        {u"INTO function", true},   {u"INTO values", true},
      {u"INTO if", true},         {u"INTO left", true},       {u"INTO handler", false},
      {u"INTO date", true},       {u"DROP handler", false},   {u"DROP date", true},
      {u"CREATE action", true},   {u"CREATE int", false},     {u"ALTER date", true},
      {u"ALTER handler", false},  {u"UPDATE handler", true},  {u"DELETE", true},
      {u"SELECT a handler", false}, {u"SELECT a date", true}, {u"SELECT a left", true},
  };
  for (const auto& c : cases) EXPECT_EQ(!TParse(c.text).Failed(), c.accepted) << Utf8(c.text);
  // The token-error hook reads a keyword once more as a name.
  TParse hooked(u"ON select", /*WithHook=*/true);
  EXPECT_FALSE(hooked.Failed());
  EXPECT_EQ(hooked.hookCalls, 1);
  // A quoted name keeps its delimiters; the empty opt_ident is nil.
  TParse quoted(u"ON `a b`");
  ASSERT_NE(quoted.Name(), nullptr);
  EXPECT_EQ(Text(quoted.Name()->relname), "`a b`");
  TParse empty(u"DELETE");
  EXPECT_EQ(empty.parser.RootNode, nullptr);
  TParse bind(u"ON :v");
  ASSERT_NE(bind.Name(), nullptr);
  EXPECT_EQ(bind.Name()->relname->TokenCode, kTcIdentifier);
}

// A syntax error names the tokens the state expects by the grammar's names.
TEST_F(MySQLExprTest, ErrorsNameTheExpectedTokens) {
  const struct {
    const char16_t* text;
    const char* reports;
    const char* hint;
  } cases[] = {
      {u"WHERE a IS", "3:end of input;", "NOT NULL "},
      {u"WHERE a NOT", "3:end of input;", "IN LIKE "},
      {u"WHERE a = ANY 1", "3:1;", "( "},
  };
  for (const auto& c : cases) {
    TParse p(c.text);
    EXPECT_TRUE(p.Failed()) << Utf8(c.text);
    EXPECT_EQ(p.Reports(), c.reports) << Utf8(c.text);
    ASSERT_EQ(p.reports.size(), 1u) << Utf8(c.text);
    EXPECT_EQ(WideToUtf8(p.reports[0].hint), c.hint) << Utf8(c.text);
  }
}

TEST_F(MySQLExprTest, LiteralsAndNameLists) {
  const struct {
    const char16_t* text;
    uint16_t kind;
  } literals[] = {
      {u"VALUES 42", kConstInteger}, {u"VALUES 4.2", kConstNumber}, {u"VALUES 1e3", kConstNumber},
      {u"VALUES 'x'", kConstString}, {u"VALUES NULL", kConstKeyword},
  };
  for (const auto& c : literals) {
    TParse p(c.text);
    auto* constant = dynamic_cast<TLz_Const*>(p.parser.RootNode);
    ASSERT_NE(constant, nullptr) << Utf8(c.text);
    EXPECT_EQ(constant->ConstKind, c.kind) << Utf8(c.text);
    EXPECT_EQ(Text(constant->ValueToken), Utf8(c.text).substr(7)) << Utf8(c.text);
    EXPECT_EQ(test::KeywordText(constant), Utf8(c.text).substr(7)) << Utf8(c.text);
  }
  TParse list(u"GROUP a, @b, c");
  auto* names = dynamic_cast<TLz_List*>(list.parser.RootNode);
  ASSERT_NE(names, nullptr);
  ASSERT_EQ(names->Count(), 3);
  EXPECT_EQ(Text(names->GetItem(1)), "@b");
  EXPECT_EQ(Text(AsToken(names->GetItem(0))->Extra().SeparatorToken), "-");
  EXPECT_EQ(Text(AsToken(names->GetItem(1))->Extra().SeparatorToken), ",");
  EXPECT_EQ(Text(AsToken(names->GetItem(2))->Extra().SeparatorToken), ",");
}

// The text an expression writes parses to the same tree.
TEST_F(MySQLExprTest, WrittenTextParsesAgain) {
  const char16_t* texts[] = {
      u"WHERE a + b * c ^ d",
      u"WHERE a NOT LIKE b ESCAPE c",
      u"WHERE a NOT BETWEEN 1 AND 2 OR b IS NOT NULL",
      u"WHERE (a, b) NOT IN (SELECT c)",
      u"WHERE a = ANY (SELECT b)",
      u"WHERE a || NOT LIKE b",
      u"WHERE INTERVAL a || DAY",
      u"WHERE db.t.c COLLATE x = @v.y",
      u"WHERE count(DISTINCT a, b) + count(*) + f(x).y",
      u"WHERE INTERVAL 1 DAY + INTERVAL(a, b) + CURRENT TIMESTAMP",
      u"WHERE EXTRACT(YEAR FROM d) + TRIM(LEADING 'x' FROM s) + TRIM(BOTH FROM s)",
      u"WHERE CAST(a AS DECIMAL(10,2)) + CONVERT(a, CHAR(5)) + CONVERT(a USING utf8)",
      u"WHERE SUBSTRING(s FROM 2 FOR 3) + TIMESTAMPDIFF(MONTH, a, b)",
      u"WHERE GROUP_CONCAT(DISTINCT a ORDER BY b DESC SEPARATOR ';')",
      u"WHERE BINARY a = b AND NOT c XOR EXISTS (SELECT 1)",
      u"WHERE CASE a || WHEN b THEN c || ELSE d END + 1",
      u"WHERE a IS NOT OF TYPE (ONLY db.t, CHAR(10) BINARY) AND b IS OF (INT)",
  };
  for (const char16_t* text : texts) {
    TParse first(text);
    ASSERT_NE(first.Expression(), nullptr) << Utf8(text);
    const WideString written = u"WHERE " + first.Expression()->GetAsText();
    TParse second(written);
    ASSERT_NE(second.Expression(), nullptr) << WideToUtf8(written);
    // Rebuilt text may change the case of words.
    EXPECT_EQ(Lower(Tree(second.parser.RootNode)), Lower(Tree(first.parser.RootNode)))
        << WideToUtf8(written);
  }
}

}  // namespace mysqlexpr_test
}  // namespace lz
