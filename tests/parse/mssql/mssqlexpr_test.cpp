// The SQL Server grammar's names, keywords accepted as names, data types and
// expressions, parsed on their own under the small root of
// support/mssqlexprtest.y: a leading keyword picks what the rest is (WHERE
// an expression, SET a BETWEEN-bound expression, SELECT a select item, TABLE
// a data type, FROM a list of names, OPEN a cursor name, ON a plain name,
// INTO a dotted alias).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "mssqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "support/exprshape.h"
#include "support/mssqlexprtestparser.h"
#include "support/parsefixture.h"

namespace lz {
namespace mssqlexpr_test {

using test::KeywordText;
using test::TMssqlExprTestParser;

std::string Utf8(WideStringView text) { return WideToUtf8(WideString(text)); }
std::string Text(TSourceToken* token) {
  return token == nullptr ? "-" : Utf8(token->GetTokenText());
}

std::string Tree(TLz_Node* node) { return test::ExprShape(node); }

class TParse : public test::TParseFixture<TMssqlExprTestParser> {
 public:
  explicit TParse(std::u16string_view text) : TParseFixture(text, DbVMssql) { Run(); }
  // The lexer reads "[" as the start of a bracketed name: Brackets turns the
  // parentheses of the text into the bracket tokens a name never holds.
  TParse(std::u16string_view text, bool Brackets) : TParseFixture(text, DbVMssql) {
    for (int32_t i = 0; Brackets && i < tokens.Count(); ++i) {
      TSourceToken* t = tokens.GetToken(i);
      if (t->TokenCode == '(' || t->TokenCode == ')') {
        t->TokenCode = t->TokenCode == '(' ? '[' : ']';
        t->SetTokenText(t->TokenCode == '[' ? u"[" : u"]");
      }
    }
    Run();
  }
  bool Failed() const { return !reports.empty() || parser.RootNode == nullptr; }
  TLzCustomExpression* Expression() const {
    return dynamic_cast<TLzCustomExpression*>(parser.RootNode);
  }
  TLz_TypeName* Type() const { return dynamic_cast<TLz_TypeName*>(parser.RootNode); }
  TLz_List* List() const { return dynamic_cast<TLz_List*>(parser.RootNode); }
  template <class T>
  T* Operand(TLz_Node* node) const {
    auto* e = dynamic_cast<TLzCustomExpression*>(node);
    return e != nullptr ? dynamic_cast<T*>(e->LeftOperand) : nullptr;
  }
};

class MssqlExprTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// How operators group, and what each form builds; "error" for a text the
// grammar refuses.
TEST_F(MssqlExprTest, OperatorsGroupByPrecedence) {
  struct TCase {
    const char16_t* text;
    const char* tree;
  };
  const TCase cases[] = {
      {u"WHERE a = b = c", "(Comparison = a (Comparison = b c))"},
      {u"WHERE a < b < c", "error"},
      // COMPARE_OP binds tighter than "<" and ">".
      {u"WHERE a > b <> c", "(Comparison > a (Comparison <> b c))"},
      {u"WHERE a <> b <> c", "(Comparison <> (Comparison <> a b) c)"},
      {u"WHERE a + b * c ^ d", "(Arithmetic + a (Arithmetic * b (BitWise ^ c d)))"},
      {u"WHERE a | b * c", "(Arithmetic * (BitWise | a b) c)"},
      {u"WHERE a - b - c", "(Arithmetic - (Arithmetic - a b) c)"},
      {u"WHERE -a + b", "(Arithmetic + (Unary - - a) b)"},
      {u"WHERE ~a * b", "(Arithmetic * (Unary ~ - a) b)"},
      {u"WHERE a OR b AND c", "(OR OR a (AND AND b c))"},
      {u"WHERE NOT a = b AND c", "(AND AND (NOT NOT - (Comparison = a b)) c)"},
      {u"WHERE NOT a LIKE b", "(NOT NOT - (Like LIKE a b))"},
      {u"WHERE a = b LIKE c", "(Comparison = a (Like LIKE b c))"},
      {u"WHERE a + b COLLATE Latin1", "(OP COLLATE (Arithmetic + a b) Latin1)"},
      {u"WHERE a LIKE b ESCAPE c", "(Like LIKE a (Escape ESCAPE b c))"},
      {u"WHERE a LIKE b ESCAPE c ESCAPE d", "error"},
      {u"WHERE x NOT LIKE 'a%' ESCAPE '!'", "(NotLike NOT x (Escape ESCAPE 'a%' '!'))"},
      {u"WHERE a BETWEEN 1 AND 2 AND c",
       "(AND AND (Between BETWEEN a (BetweenTo AND 1 2)) c)"},
      {u"WHERE a NOT BETWEEN b + 1 AND c OR d",
       "(OR OR (NotBetween NOT a (BetweenTo AND (Arithmetic + b 1) c)) d)"},
      {u"WHERE a IN (1, 2)", "(In IN a (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE a NOT IN (SELECT b)", "(NotIn NOT a (subquery - b -))"},
      {u"WHERE a IS NULL OR b IS NOT NULL",
       "(OR OR (IsNull - a -) (IsNotNull - b -))"},
      {u"WHERE a + b IS NULL", "(IsNull - (Arithmetic + a b) -)"},
      {u"WHERE x IS OF (int)", "(isoftype - x (isoftype_list -  -))"},
      {u"WHERE x IS NOT OF TYPE (int, dbo.t)", "(isoftype - x (isoftype_list -  -))"},
      {u"WHERE a >= ALL (SELECT b)", "(Comparison >= a (subquery - b -))"},
      {u"WHERE (a, b) IN (SELECT c, d)",
       "(In IN (Parenthesis - (Comma , a b) -) (subquery - c, d -))"},
      {u"WHERE (a, b) = (1, 2)",
       "(Comparison = (Parenthesis - (Comma , a b) -) (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE a = ANY (1, 2)", "(Comparison = a (Parenthesis - (Comma , 1 2) -))"},
      {u"WHERE d AT TIME ZONE 'UTC'", "(AtTimeZone AT d 'UTC')"},
      {u"WHERE EXISTS (SELECT 1) AND a *= b", "(AND AND (Exists EXISTS - 1) (Leftjoin *= a b))"},
      {u"WHERE CASE WHEN a THEN b ELSE c END", "CASE \r\n  WHEN a THEN b\r\n  ELSE c\r\nEND"},
      // Select items: "=" assigns there, and it is a comparison elsewhere.
      {u"SELECT @v = col", "(Assign = @v col)"},
      {u"WHERE @v = col", "(Comparison = @v col)"},
      {u"SET a = b + 1", "(Comparison = a (Arithmetic + b 1))"},
      {u"SET a AND b", "error"},
  };
  for (const TCase& c : cases) {
    TParse p(c.text);
    const std::string got = p.Failed() ? "error" : Tree(p.parser.RootNode);
    EXPECT_EQ(got, c.tree) << Utf8(c.text);
  }
}

// The keyword tokens a predicate gives, read back by position.
TEST_F(MssqlExprTest, PredicatesKeepTheirKeywords) {
  struct TCase {
    const char16_t* text;
    const char* keywords;
  };
  const TCase cases[] = {
      {u"WHERE x NOT LIKE 'a%' ESCAPE '!'", "NOT LIKE"},
      {u"WHERE x NOT IN (1)", "NOT IN"},
      {u"WHERE x NOT BETWEEN 1 AND 2", "NOT BETWEEN"},
      {u"WHERE x IS NOT NULL", "IS NOT NULL"},
      {u"WHERE x AT TIME ZONE 'UTC'", "AT TIME ZONE"},
      {u"WHERE EXISTS (SELECT 1)", "EXISTS"},
  };
  for (const TCase& c : cases) {
    TParse p(c.text);
    ASSERT_FALSE(p.Failed()) << Utf8(c.text);
    EXPECT_EQ(KeywordText(p.Expression()), c.keywords) << Utf8(c.text);
  }
}

// The quantifier of a quantified comparison: its kind and its word.
TEST_F(MssqlExprTest, QuantifiedComparisons) {
  struct TCase {
    const char16_t* text;
    TLzQuantifier kind;
    const char* word;
  };
  const TCase cases[] = {
      {u"WHERE a >= ALL (SELECT b)", qkAll, "ALL"},
      {u"WHERE a < some (SELECT b)", qkSome, "some"},
      {u"WHERE a = ANY (1, 2)", qkAny, "ANY"},
      {u"WHERE (a, b) = ANY (SELECT c, d)", qkAny, "ANY"},
      {u"WHERE a = (SELECT b)", qkNone, "-"},
  };
  for (const TCase& c : cases) {
    TParse p(c.text);
    ASSERT_FALSE(p.Failed()) << Utf8(c.text);
    TLzCustomExpression* e = p.Expression();
    if (c.kind == qkNone) {
      // Not a quantified comparison: a subquery compared.
      EXPECT_EQ(e->OpType, Expr_Comparison);
      continue;
    }
    EXPECT_EQ(e->QuantifierKind, c.kind) << Utf8(c.text);
    EXPECT_EQ(Text(e->QuantifierToken()), c.word) << Utf8(c.text);
  }
}

// A run of operator characters: binary between operands, postfix before a
// token that cannot begin an operand, the comparison of a quantified
// comparison before ANY, SOME or ALL.
TEST_F(MssqlExprTest, OperatorRunsAsBinaryPostfixOrQuantified) {
  struct TCase {
    const char16_t* text;
    const char* tree;
  };
  const TCase cases[] = {
      {u"WHERE a || b", "(OP || a b)"},
      {u"WHERE (a ||) = b", "(Comparison = (Parenthesis - (OP || a -) -) b)"},
      {u"WHERE a || AND b", "(AND AND (OP || a -) b)"},
      {u"WHERE || a", "(OP || - a)"},
      {u"WHERE a || ANY (SELECT b)", "(Comparison || a (subquery - b -))"},
      {u"SET a || + b", "(OP || a (Unary + - b))"},
      // THEN may be a name: after a trailing operator it is the operand.
      {u"WHERE CASE WHEN a || THEN b END", "error"},
  };
  for (const TCase& c : cases) {
    TParse p(c.text);
    const std::string got = p.Failed() ? "error" : Tree(p.parser.RootNode);
    EXPECT_EQ(got, c.tree) << Utf8(c.text);
  }
}

// The name forms: the words, the shape and the text written back.
TEST_F(MssqlExprTest, DottedNameForms) {
  struct TCase {
    const char16_t* text;
    int8_t form;
    const char* first;  // relname
    int32_t parts;
    const char* dots;  // the shape's dots, "-" for none
  };
  const TCase cases[] = {
      {u"a", kAttrFormUnset, "a", 0, "- - -"},
      {u"*", kAttrFormUnset, "*", 0, "- - -"},
      {u"a.b", kAttrFormUnset, "a", 1, "- - -"},
      {u"s.o.t.c", kAttrFormUnset, "s", 3, "- - -"},
      {u"a.b.*", kAttrFormUnset, "a", 2, "- - -"},
      {u"full.t", kAttrFormUnset, "full", 1, "- - -"},
      {u"left.full.union", kAttrFormUnset, "left", 2, "- - -"},
      {u"server..t", kAttrFormTwoDots, "server", 1, ". . -"},
      {u"server...t", kAttrFormThreeDots, "server", 1, ". . ."},
      {u"srv.db..t", kAttrFormServerDb, "srv", 1, ". . ."},
      {u"::fn", kAttrFormLeadDot, "fn", 0, ":: - -"},
      {u".t", kAttrFormLeadDot, "t", 0, ". - -"},
      {u".a.b", kAttrFormLeadDotMany, "a", 1, ". . -"},
      {u"..t", kAttrFormLeadTwoDots, "-", 1, ". . -"},
      {u"OPENDATASOURCE('p', 'c')...t", kAttrFormPrefix, "t", 0, ". . ."},
  };
  for (const TCase& c : cases) {
    TParse p(u"FROM " + std::u16string(c.text));
    ASSERT_FALSE(p.Failed()) << Utf8(c.text);
    ASSERT_EQ(p.List()->Count(), 1);
    auto* name = dynamic_cast<TLz_Attr*>(AsNode(p.List()->GetItem(0)));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->SyntaxForm, c.form) << Utf8(c.text);
    EXPECT_EQ(Text(name->relname), c.first) << Utf8(c.text);
    EXPECT_EQ(name->PartCount(), c.parts) << Utf8(c.text);
    EXPECT_EQ(Text(name->Dot1Token()) + " " + Text(name->Dot2Token()) + " " +
                  Text(name->Dot3Token()),
              c.dots)
        << Utf8(c.text);
    std::u16string written(c.text);
    std::erase(written, u' ');
    EXPECT_EQ(Utf8(name->GetAsText()), Utf8(written)) << Utf8(c.text);
  }
  // The plain forms: "." after the first word, each later one before its part.
  TParse p(u"FROM a.b.c, d");
  ASSERT_FALSE(p.Failed());
  auto* abc = dynamic_cast<TLz_Attr*>(AsNode(p.List()->GetItem(0)));
  EXPECT_EQ(Text(abc->FirstSeparator()), ".");
  EXPECT_EQ(Text(abc->Part(1)->Extra().SeparatorToken), ".");
  EXPECT_EQ(Text(AsNode(p.List()->GetItem(1))->SeparatorToken()), ",");
  // srv.db..t keeps the database word in its shape; the prefix its six tokens.
  TParse server(u"FROM srv.db..t");
  auto* sdt = dynamic_cast<TLz_Attr*>(AsNode(server.List()->GetItem(0)));
  EXPECT_EQ(Text(sdt->DatabaseNameToken()), "db");
  TParse prefixed(u"FROM OPENDATASOURCE('p', 'c')...t");
  auto* pt = dynamic_cast<TLz_Attr*>(AsNode(prefixed.List()->GetItem(0)));
  ASSERT_NE(pt->PrefixNode(), nullptr);
  EXPECT_EQ(Text(static_cast<TSourceToken*>(pt->PrefixNode()->Slot(6))), ")");
  // ::fn: the "::" is also the name's separator.
  TParse lead(u"FROM ::fn");
  auto* fn = dynamic_cast<TLz_Attr*>(AsNode(lead.List()->GetItem(0)));
  EXPECT_EQ(Text(fn->FirstSeparator()), "::");
}

// Data types: the layout code, the words kept and the text written back.
TEST_F(MssqlExprTest, DataTypeForms) {
  struct TCase {
    const char16_t* text;
    uint8_t code;
    const char* length;  // length, scale
    const char* written;
  };
  const TCase cases[] = {
      {u"decimal(10, 2)", 8, "10 2", "decimal(10,2)"},
      {u"dec(5)", 9, "5 -", "dec(5)"},
      {u"numeric", 10, "- -", "numeric"},
      {u"number(3, 1)", 11, "3 1", "number(3,1)"},
      {u"float(53)", 3, "53 -", "float(53)"},
      {u"double precision", 7, "- -", "double precision"},
      {u"integer", 13, "- -", "integer"},
      {u"bit", 21, "- -", "bit"},
      {u"int", 39, "- -", "int"},
      {u"unsigned bigint", 44, "- -", "unsigned bigint"},
      {u"smallint", 40, "- -", "smallint"},
      {u"tinyint", 42, "- -", "tinyint"},
      {u"real", 41, "- -", "real"},
      {u"varchar(max)", 47, "max -", "varchar(max)"},
      {u"nvarchar(20)", 51, "20 -", "nvarchar(20)"},
      {u"char", 46, "- -", "char"},
      {u"nchar(2)", 61, "2 -", "nchar(2)"},
      {u"varbinary(max)", 32, "max -", "varbinary(max)"},
      {u"binary varying(4)", 54, "4 -", "binary varying(4)"},
      {u"char varying(5)", 52, "5 -", "char varying(5)"},
      {u"character varying", 53, "- -", "character varying"},
      {u"national char varying(10)", 46, "10 -", "national char varying(10)"},
      {u"national character", 45, "- -", "national character"},
      {u"national text", 85, "- -", "national text"},
      {u"text", 84, "- -", "text"},
      {u"TEXT(10)", 2, "10 -", "TEXT(10)"},
      {u"ntext", 85, "- -", "ntext"},
      {u"Image", 86, "- -", "Image"},
      {u"smallmoney", 28, "- -", "smallmoney"},
      {u"money", 2, "- -", "money"},
      {u"datetime2(7)", 2, "7 -", "datetime2(7)"},
      {u"sysname(1, 2)", 2, "1 2", "sysname(1,2)"},
      {u"xml", 2, "- -", "xml"},
      {u"dbo.MyType", 100, "- -", "dbo.MyType"},
      {u"timestamp", 63, "- -", "timestamp"},
      {u"timestamp(3) with time zone", 64, "3 -", "timestamp(3) with time zone"},
      {u"timestamp(3) with local time zone", 65, "3 -", "timestamp(3) with local time zone"},
      {u"date format 'yyyy'", 66, "- -", "date format 'yyyy'"},
      {u"date", 2, "- -", "date"},
      {u"long raw", 74, "- -", "long raw"},
      {u"long", 72, "- -", "long"},
      {u"blob", 75, "- -", "blob"},
      {u"nclob", 77, "- -", "nclob"},
      {u"geography", 107, "- -", "geography"},
      {u"geometry", 106, "- -", "geometry"},
      {u"cursor", 2, "- -", "cursor"},
      // IDENTITY is no type name: no retry turns it into one here.
      {u"identity", 0, "", "error"},
  };
  for (const TCase& c : cases) {
    TParse p(u"TABLE " + std::u16string(c.text));
    if (std::string(c.written) == "error") {
      EXPECT_TRUE(p.Failed()) << Utf8(c.text);
      continue;
    }
    ASSERT_FALSE(p.Failed()) << Utf8(c.text);
    TLz_TypeName* t = p.Type();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TypeCode, c.code) << Utf8(c.text);
    EXPECT_EQ(Text(t->LengthToken) + " " + Text(t->ScaleToken), c.length) << Utf8(c.text);
    EXPECT_EQ(Utf8(t->GetAsText()), c.written) << Utf8(c.text);
    // The numbers stay tokens.
    EXPECT_EQ(t->Size1, kNoValue);
  }
  // The separator of ( p , s ); the words NATIONAL and VARYING; the schema.
  TParse dec(u"TABLE decimal(10, 2)");
  EXPECT_EQ(Text(dec.Type()->GetAltSeparatorToken()), ",");
  TParse national(u"TABLE national char varying(10)");
  EXPECT_EQ(Text(national.Type()->LeadWord1) + " " + Text(national.Type()->MidWord),
            "national varying");
  TParse zone(u"TABLE timestamp with local time zone");
  TLz_TypeName* z = zone.Type();
  EXPECT_EQ(Text(z->TrailWord1) + Text(z->TrailWord2) + Text(z->TrailWord3) + Text(z->TrailWord4),
            "withlocaltimezone");
  TParse schema(u"TABLE dbo.MyType");
  ASSERT_NE(schema.Type()->RefNode, nullptr);
  EXPECT_EQ(Utf8(schema.Type()->RefNode->GetAsText()), "dbo.MyType");
  EXPECT_EQ(Text(schema.Type()->TypeWord1), "MyType");
}

// Array bounds: one value a bracket pair, the number or none; they belong to
// the parse's nodes, so that nothing leaks.
TEST_F(MssqlExprTest, ArrayBoundsAreOwnedValues) {
  TParse p(u"TABLE int(3)()", true);
  ASSERT_FALSE(p.Failed());
  TLz_TypeName* t = p.Type();
  ASSERT_NE(t->ArrayBounds, nullptr);
  ASSERT_EQ(t->ArrayBounds->Count(), 2);
  auto* first = dynamic_cast<TLzValue*>(AsNode(t->ArrayBounds->GetItem(0)));
  auto* second = dynamic_cast<TLzValue*>(AsNode(t->ArrayBounds->GetItem(1)));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(first->Token), "3");
  EXPECT_EQ(second->Token, nullptr);
  EXPECT_EQ(Utf8(t->GetAsText()), "int[3][]");
  TParse none(u"TABLE int");
  EXPECT_EQ(none.Type()->ArrayBounds, nullptr);
}

// Keywords accepted as names, class by class; ERROR and TEXTSIZE are
// columns when written as words and system variables only after "@@".
TEST_F(MssqlExprTest, KeywordsAcceptedAsNames) {
  struct TCase {
    const char16_t* text;
    const char* result;  // the tree, "error" when refused
  };
  const TCase cases[] = {
      {u"WHERE key", "key"},          // unreserved
      {u"WHERE int + 1", "(Arithmetic + int 1)"},  // a type word
      {u"WHERE first", "first"},      // ident_keyword
      {u"WHERE tran", "tran"},        // cursor_keyword
      {u"WHERE identity", "identity"},  // plain_keyword
      {u"WHERE value", "value"},      // xml_method_name
      {u"WHERE holdlock", "holdlock"},  // hint_keyword
      {u"WHERE left(a, 1)", "(FuncCall - left(a,1) -)"},  // func_name_keyword
      {u"WHERE top", "error"},        // alias_keyword only
      {u"WHERE table", "error"},      // no class
      {u"OPEN identity", "identity"},
      {u"OPEN int", "int"},
      {u"OPEN first", "error"},
      {u"ON identity", "identity"},
      {u"ON tran", "error"},
      {u"INTO top.as", "[top as]"},
      {u"INTO t.left", "[t left]"},
      {u"WHERE @x.value", "@x.value"},
      {u"WHERE @x.value('a', 'int')", "(FuncCall - @x.value('a','int') -)"},
      // ERROR and TEXTSIZE: columns unless written with "@@".
      {u"WHERE error = @@error", "(Comparison = error @@error)"},
      {u"WHERE textsize + @@TEXTSIZE", "(Arithmetic + textsize @@TEXTSIZE)"},
      {u"WHERE @@rowcount", "@@rowcount"},
  };
  for (const TCase& c : cases) {
    TParse p(c.text);
    std::string got = "error";
    if (!p.Failed()) {
      auto* attr = dynamic_cast<TLz_Attr*>(p.parser.RootNode);
      got = attr != nullptr ? Text(attr->relname) : Tree(p.parser.RootNode);
    }
    EXPECT_EQ(got, c.result) << Utf8(c.text);
  }
  // A keyword taken as a name keeps its code; so do ERROR and TEXTSIZE
  // taken as columns, which are names, not constants.
  TParse key(u"WHERE key");
  auto* keyName = dynamic_cast<TLz_Attr*>(key.Expression()->LeftOperand);
  ASSERT_NE(keyName, nullptr);
  EXPECT_EQ(keyName->relname->TokenCode, mssql::TK_KEY);
  TParse error(u"WHERE error = @@error");
  TLzCustomExpression* e = error.Expression();
  auto* column = dynamic_cast<TLzCustomExpression*>(e->LeftOperand);
  auto* variable = dynamic_cast<TLzCustomExpression*>(e->RightOperand());
  ASSERT_NE(column, nullptr);
  ASSERT_NE(variable, nullptr);
  EXPECT_EQ(column->OpType, Expr_Attr);
  EXPECT_EQ(variable->OpType, Expr_Const);
  auto* constant = dynamic_cast<TLz_Const*>(variable->LeftOperand);
  ASSERT_NE(constant, nullptr);
  EXPECT_EQ(constant->ConstKind, 86);
}

// Function calls: the forms and what each keeps.
TEST_F(MssqlExprTest, FunctionCalls) {
  {
    TParse p(u"WHERE COUNT(*) OVER ()");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->StarFlag, 1);
    EXPECT_EQ(Text(call->QuantifierToken), "*");
    ASSERT_NE(call->AnalyticPart, nullptr);
    EXPECT_EQ(call->AnalyticPart->PartitionList, nullptr);
    EXPECT_EQ(call->AnalyticPart->OrderByNode, nullptr);
    EXPECT_EQ(Text(call->AnalyticPart->OverToken), "OVER");
  }
  {
    TParse p(u"WHERE rank() OVER (PARTITION BY a, b ORDER BY c)");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    ASSERT_NE(call->AnalyticPart, nullptr);
    EXPECT_EQ(call->AnalyticPart->PartitionList->Count(), 2);
    EXPECT_NE(call->AnalyticPart->OrderByNode, nullptr);
  }
  {
    TParse p(u"WHERE count(DISTINCT a) + sum(ALL b)");
    ASSERT_FALSE(p.Failed());
    auto* left = p.Operand<TLz_FuncCall>(p.Expression()->LeftOperand);
    auto* right = p.Operand<TLz_FuncCall>(p.Expression()->RightOperand());
    EXPECT_EQ(left->QuantifierFlag1, 1);
    EXPECT_EQ(Text(left->QuantifierToken), "DISTINCT");
    EXPECT_EQ(right->QuantifierFlag2, 1);
    EXPECT_EQ(Text(right->QuantifierToken), "ALL");
  }
  {
    // No argument list: the type, the value and the style in their places.
    TParse p(u"WHERE CONVERT(varchar(10), d, 120)");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    EXPECT_EQ(call->Args, nullptr);
    EXPECT_EQ(call->CallForm, kCallFormOperands);
    EXPECT_EQ(Utf8(call->Operand1->GetAsText()), "varchar(10)");
    EXPECT_EQ(Utf8(call->Operand2->GetAsText()), "d");
    EXPECT_EQ(Utf8(call->Operand3->GetAsText()), "120");
    EXPECT_EQ(Text(call->Operand3->SeparatorToken()), ",");
    EXPECT_EQ(Utf8(call->GetAsText()), "CONVERT(varchar(10),d,120)");
  }
  {
    TParse p(u"WHERE convert(int NOT NULL, x)");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    EXPECT_EQ(Text(call->Operand1Token2) + " " + Text(call->Operand1Token1), "NOT NULL");
    EXPECT_EQ(call->Operand3, nullptr);
  }
  {
    // The built-in forms, not calls of functions named CAST or EXTRACT.
    TParse p(u"WHERE CAST(a AS int) + EXTRACT(year FROM d)");
    ASSERT_FALSE(p.Failed());
    auto* cast = p.Operand<TLz_FuncCall>(p.Expression()->LeftOperand);
    auto* extract = p.Operand<TLz_FuncCall>(p.Expression()->RightOperand());
    EXPECT_EQ(cast->CallForm, 2);
    EXPECT_EQ(Text(cast->NameToken), "CAST");
    EXPECT_EQ(Tree(AsNode(cast->Args->GetItem(0))), "(Other AS a (Typename - int -))");
    EXPECT_EQ(extract->CallForm, 4);
    EXPECT_EQ(Tree(AsNode(extract->Args->GetItem(0))), "(Other FROM year d)");
  }
  {
    TParse p(u"WHERE CONTAINS(t.c, 'x', LANGUAGE 'en')");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    ASSERT_EQ(call->Args->Count(), 3);
    auto* language = dynamic_cast<TLz_DummyNode*>(AsNode(call->Args->GetItem(2)));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->NodeKind, nkArgTwoTokens);
    EXPECT_EQ(Utf8(call->GetAsText()), "CONTAINS(t.c,'x',LANGUAGE 'en')");
  }
  {
    // Chained method calls share one object access, calls in source order.
    TParse p(u"WHERE f(x).m1().m2(1)");
    ASSERT_FALSE(p.Failed());
    TLzCustomExpression* e = p.Expression();
    EXPECT_EQ(e->OpType, Expr_ObjectAccess);
    auto* access = dynamic_cast<TLzObjectAccess*>(e->LeftOperand);
    ASSERT_NE(access, nullptr);
    ASSERT_EQ(access->MethodCalls->Count(), 2);
    auto* m1 = dynamic_cast<TLz_FuncCall*>(AsNode(access->MethodCalls->GetItem(0)));
    auto* m2 = dynamic_cast<TLz_FuncCall*>(AsNode(access->MethodCalls->GetItem(1)));
    EXPECT_EQ(Utf8(m1->GetFuncName()), "m1");
    EXPECT_EQ(Utf8(m2->GetFuncName()), "m2");
    EXPECT_EQ(Text(m2->SeparatorToken()), ".");
    EXPECT_NE(m2->NameAttr->relname->TokenFlags() & kTokenFlagKeepCase, 0u);
    EXPECT_EQ(access->ObjectExpr->OpType, Expr_FuncCall);
  }
  {
    TParse p(u"WHERE geometry::Point(1, 2)");
    ASSERT_FALSE(p.Failed());
    auto* call = p.Operand<TLz_FuncCall>(p.Expression());
    EXPECT_EQ(Utf8(call->NameAttr->GetAsText()), "geometry::Point");
  }
}

}  // namespace mssqlexpr_test
}  // namespace lz
