// The printer base and the printers of expressions, function calls and
// joins, over conditions and FROM items parsed by the Oracle grammar: each
// case a query, the options and the expected text; every printed text
// parses back to the same tree and prints the same again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/exprprinters.h"
#include "format/joinprinters.h"
#include "format/pptext.h"
#include "format/stmtprinters.h"
#include "printerfixture.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stdstatements.h"
#include "support/exprtree.h"

namespace lz {
namespace printers_test {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

using Case = test::PrintCase;

// ---- the printer base -----------------------------------------------------------------------

class PrinterBaseTest : public test::PrinterTest {};
// For trees and nodes put together in code instead of parsed, so these tests compare the printed
// text only and do not parse it back.
class TreePrinterTest : public test::PrinterTest {};

// A printer can be constructed on a node of the wrong class; the mismatch shows only when the text
// is asked for, and then the message comes back as the text itself. The bare base class answers
// with its own message whatever its node is.
TEST_F(PrinterBaseTest, APrinterOnANodeOfAnotherClassNamesBothClasses) {
  TDeleteSqlStatement del(DbVOracle);
  TCreateViewSqlStatement view(DbVOracle);
  TLzCustomExpression expression;
  TLz_FuncCall call;
  TLzJoin join;
  TLz_Node node;
  struct Row {
    TCustomPP* printer;
    const char* expected;
  };
  // All printers are made before the loop asks the first one for its text, and the plain node is
  // given two of them, so making the second must leave the first usable.
  const Row rows[] = {
      {new TSelectSqlStatementPP(&del),
       "Owner class should be TSelectSqlStatement, error classtype:TDeleteSqlStatement"},
      {new TLzCustomExpressionPP(&call),
       "Owner class should be TLzCustomExpression, error classtype:TLz_FuncCall"},
      {new TLz_FuncCallPP(&expression),
       "Owner class should be TLz_FuncCall, error classtype:TLzCustomExpression"},
      {new TlzJoinPP(&view),
       "Owner class should be TLzJoin, error classtype:TCreateViewSqlStatement"},
      {new TLzJoinItemPP(&join), "Owner class should be TLzJoinItem, error classtype:TLzJoin"},
      {new TLzConstraintRefClausePP(&node),
       "Owner class should be TLzConstraintRefClause, error classtype:TLz_Node"},
      {new TCustomPP(&node), "Abstract class of Pretty printer can not return pretty text"},
  };
  // The printers belong to the nodes above and go with them.
  for (const Row& row : rows) EXPECT_EQ(U8(row.printer->GetPrettyText()), row.expected);
}

// The call's printer is made while LfComma is 0 and the other printers while it is 3. Printed
// alone, the call must follow its own 0; printed as part of the comparison, it must follow the
// comparison's 3.
TEST_F(PrinterBaseTest, OptionsAreFixedAtCreationAndLentForOneComposition) {
  FmtOpt()->SetLfComma(0);
  OracleScript q(u"select 1 from t where substr(a, 1, 2) = 'x' order by 1");
  auto* where = AsExpression(q.Raw()->WhereCondition);
  // The condition is the comparison, its left operand is an expression node, and that node's left
  // operand is the call itself.
  auto* call = lz_cast<TLz_FuncCall>(AsExpression(where->LeftOperand)->LeftOperand);
  // Only the call gets a printer here, while the option is still 0. Moving this below the next
  // option change would give it 3 and leave the test nothing to tell apart.
  call->InitPrettyPrinter();
  // The rest of the tree gets printers made after the option changed.
  FmtOpt()->SetLfComma(3);
  AttachPrinters(where);
  auto* callPrinter = lz_cast<TLz_FuncCallPP>(call->GetPrettyPrinter());
  // The walk over the condition calls InitPrettyPrinter on the nodes it visits. A value of 0 here
  // shows that the call still prints with the option it was first given, not with the current 3.
  EXPECT_EQ(callPrinter->LfComma, 0);
  // With 0 a comma ends its line, and the next argument starts in column 7, the width of
  // "Substr(".
  const std::string stacked = Crlf("Substr(a,\n       1,\n       2)");
  EXPECT_EQ(U8(call->GetPrettyText()), stacked);
  // Inside the comparison the call takes the comparison's options...
  EXPECT_EQ(U8(where->GetPrettyText()), "Substr(a,1,2) = 'x'");
  // ...and has its own again afterwards.
  EXPECT_EQ(callPrinter->LfComma, 0);
  // Printing the call alone a second time would give the one-line form if the comparison's options
  // had stayed with it.
  EXPECT_EQ(U8(call->GetPrettyText()), stacked);
}

// ---- expressions and calls ------------------------------------------------------------------

class ExpressionPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The condition is not the end of the script, whose last token carries
  // the script's last line break.
  static std::string Query(const std::string& condition) {
    return "select 1 from t where " + condition + " order by 1";
  }
  // The condition's printed text with printers made under the case's options.
  static std::string Print(const std::string& condition, OptionSetter options,
                           std::string* tree = nullptr) {
    // The setters change only their own fields, so each call starts again from the defaults and
    // nothing carries over from an earlier one.
    FmtOpt()->SetDefaults();
    options(*FmtOpt());
    OracleScript q(Query(condition));
    EXPECT_EQ(q.result, 0) << condition;
    // EXPECT_EQ does not stop the function, so a failed parse can arrive here. The marker text
    // then fails the caller's comparison instead of a null query being dereferenced; the caller's
    // tree string stays empty.
    if (q.Raw() == nullptr) return "<no query>";
    // The condition is printed by itself, so its first word stands in column 0 and the expected
    // texts do not count the width of "where".
    TLz_Node* where = q.Raw()->WhereCondition;
    AttachPrinters(where);
    const std::string printed = U8(where->GetPrettyText());
    // The printed text writes the words in the case the options give them,
    // the tree keeps its input's: they are compared without case.
    if (tree != nullptr) *tree = test::Lower(test::TreeDumper().Dump(where));
    return printed;
  }
};

// The first output, line breaks included, goes back in as the condition of a new query. Equal text
// shows that the layout is stable; equal trees show that printing kept the structure, which a lost
// parenthesis could change while the text still repeats itself.
TEST_P(ExpressionPrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  const Case& c = GetParam();
  std::string tree;
  const std::string printed = Print(c.input, c.options, &tree);
  EXPECT_EQ(printed, Crlf(c.expected));
  std::string again;
  EXPECT_EQ(Print(printed, c.options, &again), printed);
  EXPECT_EQ(again, tree);
}

// The logical rows show the effect: by default AND and OR start the new line, with 1 they end the
// old one, and with 2 there is no break.
void LfAndOrAfter(TLzFmtOpt& o) { o.SetLfAndOr(1); }
void LfAndOrNone(TLzFmtOpt& o) { o.SetLfAndOr(2); }
void ArithmeticEndsLine(TLzFmtOpt& o) { o.ArithmeticOperatorSpacing = 1; }
void ArithmeticInLine(TLzFmtOpt& o) { o.ArithmeticOperatorSpacing = 2; }
// With 3 the arguments stay on one line, with 1 the comma starts the new line, and with 2 it
// starts the line and is followed by a blank.
void NoCommaBreaks(TLzFmtOpt& o) { o.SetLfComma(3); }
void CommaBefore(TLzFmtOpt& o) { o.SetLfComma(1); }
void CommaBeforeAndBlank(TLzFmtOpt& o) { o.SetLfComma(2); }
void CallListWrapped(TLzFmtOpt& o) { o.FuncCallListOption = 1; }
// Both options get a value beyond those the other setters use, so a single row with an AND and a
// plus covers the two fallbacks.
void OutOfRange(TLzFmtOpt& o) {
  o.SetLfAndOr(7);
  o.ArithmeticOperatorSpacing = 9;
}

// In the row mixing OR and AND, the nested AND starts in column 4, under the b that follows " OR
// ". In the parenthesized row the opening parenthesis moves the inner OR one column to the right.
const Case kLogical[] = {
    {"a = 1 and b = 2", test::Defaults, "a = 1\nAND b = 2"},
    {"a = 1 and b = 2", LfAndOrAfter, "a = 1 AND\nb = 2"},
    {"a = 1 and b = 2", LfAndOrNone, "a = 1 AND b = 2"},
    // OR ends in the column where AND ends.
    {"a = 1 or b = 2 and c = 3", test::Defaults, "a = 1\n OR b = 2\n    AND c = 3"},
    {"(a = 1 or b = 2) and c = 3", test::Defaults, "(a = 1\n  OR b = 2)\nAND c = 3"},
    {"not a = 1", test::Defaults, "NOT a = 1"},
    // An option value out of range keeps the words on the line.
    {"a = 1 and b + 1 = 2", OutOfRange, "a = 1 AND b + 1 = 2"},
};
// Each row becomes a test of its own, numbered by its place in the array, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Logical, ExpressionPrinterTest, ::testing::ValuesIn(kLogical));

// By default a binary plus starts a new line indented by two, while || starts one in column 0 and
// a leading minus causes no break. Commas in value lists do not break, unlike those between the
// arguments of substr.
const Case kOperators[] = {
    {"a + b > 0", test::Defaults, "a\n  + b > 0"},
    {"a + b > 0", ArithmeticEndsLine, "a +\n  b > 0"},
    {"a + b * c > 0", ArithmeticInLine, "a + b * c > 0"},
    {"a || b = c", test::Defaults, "a\n||b = c"},
    {"-a = b", test::Defaults, "-a = b"},
    {"a not between 1 and 2", test::Defaults, "a NOT BETWEEN 1 AND 2"},
    {"a not /* why */ in (1, 2)", test::Defaults, "a NOT /* why */ IN (1,2)"},
    {"a is not null", test::Defaults, "a IS NOT NULL"},
    {"a is null and b like 'x%' escape '!'", test::Defaults,
     "a IS NULL\nAND b LIKE 'x%' ESCAPE '!'"},
    {"a(+) = b", test::Defaults, "a (+) = b"},
    {"(a, b) in ((1, 2), (3, 4))", test::Defaults, "(a,b) IN ((1,2),(3,4))"},
};
INSTANTIATE_TEST_SUITE_P(Operators, ExpressionPrinterTest, ::testing::ValuesIn(kOperators));

// In the wrapped Greatest row each argument takes 11 columns with its comma. Three make 33, so the
// fourth still fits the rule; it brings the count to 44, and the break comes before the fifth. The
// count leaves out "Greatest(", with which three arguments would already reach 42.
const Case kCalls[] = {
    {"substr(a, 1, 2) = 'x'", test::Defaults, "Substr(a,\n       1,\n       2) = 'x'"},
    {"substr(a, 1, 2) = 'x'", NoCommaBreaks, "Substr(a,1,2) = 'x'"},
    {"substr(a, 1, 2) = 'x'", CommaBefore, "Substr(a\n       ,1\n       ,2) = 'x'"},
    {"substr(a, 1, 2) = 'x'", CommaBeforeAndBlank, "Substr(a\n       , 1\n       , 2) = 'x'"},
    {"substr(a, 1, 2) = 'x'", CallListWrapped, "Substr(a,1,2) = 'x'"},
    // The search/result pairs after the first start lines of their own.
    {"decode(a, 1, 'x', 2, 'y') = 'x'", test::Defaults, "Decode(a,1,'x',\n        2,'y') = 'x'"},
    {"count(distinct a) > count(*)", test::Defaults, "COUNT(DISTINCT a) > COUNT(*)"},
    {"row_number() over (partition by a order by b desc) = 1", test::Defaults,
     "Row_number()\n  OVER(PARTITION BY a ORDER BY b DESC) = 1"},
    {"cast(a as number) = trim(both 'x' from b)", test::Defaults,
     "CAST(a AS NUMBER) = TRIM(BOTH 'x' FROM b)"},
    // Arguments past 40 columns wrap before the next one.
    {"greatest(aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd, eeeeeeeeee) = 1", CallListWrapped,
     "Greatest(aaaaaaaaaa,bbbbbbbbbb,cccccccccc,dddddddddd,\n         eeeeeeeeee) = 1"},
    {"case when a = 1 then substr(b, 1) else c end = 1", NoCommaBreaks,
     "CASE \n  WHEN a = 1 THEN Substr(b,1)\n  ELSE c\nEND = 1"},
};
INSTANTIATE_TEST_SUITE_P(Calls, ExpressionPrinterTest, ::testing::ValuesIn(kCalls));

// Nine names have eight commas between them. The breaks follow the fourth and the eighth, which
// leaves x9 on a line of its own.
TEST_F(TreePrinterTest, CommaChainBreaksAfterEveryFourthComma) {
  test::ExprTree t;
  TLzCustomExpression* chain = t.CommaChain(9);
  AttachPrinters(chain);
  EXPECT_EQ(U8(chain->GetPrettyText()), Crlf("x1,x2,x3,x4,\nx5,x6,x7,x8,\nx9"));
}

// Attaching the printers and composing the text both have to cope with the full depth of the
// chain.
TEST_F(TreePrinterTest, DeepConditionsPrintWithoutRecursion) {
  test::ExprTree t;
  // Far deeper than a recursion per level would survive.
  std::vector<std::u16string> names(30000, u"c");
  TLzCustomExpression* chain = t.AndChain(names);
  AttachPrinters(chain);
  const WideString text = chain->GetPrettyText();
  // 30000 conditions are joined by 29999 ANDs, each starting a new line. Counting only the line
  // feed counts each CR LF once.
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 29999);
  // Ten characters cover the first two lines: "c" and "AND c" are six, and their two CR LF pairs
  // are four.
  EXPECT_EQ(text.substr(0, 10), u"c\r\nAND c\r\n");
}

// ---- joins ----------------------------------------------------------------------------------

class JoinPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The first FROM item's printed text.
  static std::string Print(const std::string& from) {
    OracleScript q("select 1 from " + from + " where 1 = 1");
    EXPECT_EQ(q.result, 0) << from;
    if (q.Raw() == nullptr || q.Raw()->FromList == nullptr) return "<no from list>";
    auto* item = dynamic_cast<TLz_Node*>(q.Raw()->FromList->GetItem(0));
    // The printer works on the statement model's join, not on the raw FROM item, so the join is
    // built first and the printers are attached to the result.
    TLzJoin* join = BuildJoinFromFromItem(q.Statement(), item, nullptr, false);
    if (join == nullptr) return "<no join>";
    AttachPrinters(join);
    return U8(join->GetPrettyText());
  }
};

// The joins are printed under the defaults that SetUp restored, since this Print takes no options.
// The second pass compares text only, not trees.
TEST_P(JoinPrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  const Case& c = GetParam();
  const std::string printed = Print(c.input);
  EXPECT_EQ(printed, Crlf(c.expected));
  EXPECT_EQ(Print(printed), printed);
}

// A nested join is laid out from where its own text begins: after "JOIN (" its lines start in
// column 6 and its ON in column 8. A second condition after ON starts in column 5, under the
// first.
const Case kJoins[] = {
    {"t1 join t2 on t1.a = t2.a", test::Defaults, "t1\nJOIN t2\n  ON t1.a = t2.a"},
    {"t1 left outer join t2 on t1.a = t2.a and t1.b = t2.b", test::Defaults,
     "t1\nLEFT OUTER JOIN t2\n  ON t1.a = t2.a\n     AND t1.b = t2.b"},
    {"t1 join t2 using (a, b) cross join t3", test::Defaults,
     "t1\nJOIN t2\n  USING(a,b)\nCROSS JOIN t3"},
    {"t1 join (t2 join t3 on t2.b = t3.b) on t1.a = t2.a", test::Defaults,
     "t1\nJOIN (t2\n      JOIN t3\n        ON t2.b = t3.b)\n  ON t1.a = t2.a"},
    {"((t1 join t2 on t1.a = t2.a))", test::Defaults, "((t1\n  JOIN t2\n    ON t1.a = t2.a))"},
};
INSTANTIATE_TEST_SUITE_P(Joins, JoinPrinterTest, ::testing::ValuesIn(kJoins));

// Both nodes have a kind but no table, and the item is not part of the join, so each printer has
// to cope with the missing table by itself.
TEST_F(TreePrinterTest, AJoinWithoutATableWritesNothing) {
  TLzJoin join;
  join.Kind = 1;
  TLzJoinItem item;
  item.Kind = 0;
  join.InitPrettyPrinter();
  item.InitPrettyPrinter();
  EXPECT_EQ(join.GetPrettyText(), u"");
  EXPECT_EQ(item.GetPrettyText(), u"");
}

}  // namespace printers_test
}  // namespace lz

namespace lz {
namespace printers_test {

// ---- the composing buffer -------------------------------------------------------------------

TEST_F(PrinterBaseTest, TheComposingBufferBreaksAndShiftsAsTheTextOperationsDo) {
  // Each case holds a function, not a finished text, so nothing is composed until the loop calls
  // it and a case can set its own options first.
  const struct {
    const char* name;
    WideString (*compose)();
    const char* expected;
  } cases[] = {
      {"break of an empty text", [] { return TPPText().Break().Text; }, ""},
      {"break of a line", [] { return TPPText().Add(u"a ").Break().Text; }, "a \r\n"},
      {"break after a line break drops the blanks after it",
       [] { return TPPText().Add(u"a\r\n  ").Break().Text; }, "a\r\n"},
      {"fix shifts the later lines and drops trailing blanks",
       [] { return TPPText().Add(u"x ").Fix(u"a\r\nb\r\nc  ", 2).Text; }, "x a\r\n  b\r\n  c"},
      {"fix by a negative count shifts nothing", [] { return TPPText().Fix(u"a\r\nb", -3).Text; },
       "a\r\nb"},
      {"hang starts the later lines under the first",
       [] { return TPPText().Add(u"abc ").Hang(u"x\r\ny").Text; }, "abc x\r\n    y"},
      {"fix with tabs",
       [] {
         // A shift of 5 columns with tabs of 2 is written as two tabs and one blank for the
         // remaining column.
         FmtOpt()->UseTab = 1;
         FmtOpt()->TabSize = 2;
         return TPPText().Fix(u"a\r\nb", 5).Text;
       },
       "a\r\n\t\t b"},
      {"indent with tabs",
       [] {
         FmtOpt()->UseTab = 1;
         FmtOpt()->TabSize = 2;
         // The indent size follows the same division as the shift above: 5 columns become two tabs
         // and a blank.
         FmtOpt()->SetIndentSize(5);
         return TPPText().Indent().Text;
       },
       "\t\t "},
  };
  for (const auto& c : cases) {
    // The tab cases change the global options, so they are reset before each case; otherwise the
    // result of a case would depend on its place in the table.
    FmtOpt()->SetDefaults();
    EXPECT_EQ(U8(c.compose()), c.expected) << c.name;
  }
}

}  // namespace printers_test
}  // namespace lz
