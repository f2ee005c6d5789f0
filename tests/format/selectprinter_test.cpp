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
namespace {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

struct Case {
  const char* query;
  OptionSetter options;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.query; }

// One query printed under the options, and what re-parsing must keep.
struct Printed {
  std::string text;
  std::string tree;
  std::string xml;
};

Printed Print(const std::string& query, OptionSetter options) {
  FmtOpt()->SetDefaults();
  options(*FmtOpt());
  OracleScript q(query);
  Printed p;
  EXPECT_EQ(q.result, 0) << query;
  if (q.Count() == 0) return p;
  TCustomSqlStatement* s = q.Statement(0);
  EXPECT_TRUE(s->Parsed) << query;
  AttachPrinters(s);
  p.text = U8(s->GetPrettyText());
  // Printing writes words in the case the options give them: the tree is
  // read afterwards.
  p.tree = test::TreeDumper().Dump(s->GetParseTreeRoot());
  p.xml = U8(s->GetAsXml());
  return p;
}

class SelectPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SelectPrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  const Case& c = GetParam();
  const Printed first = Print(c.query, c.options);
  EXPECT_EQ(first.text, Crlf(c.expected));
  const Printed again = Print(first.text, c.options);
  EXPECT_EQ(again.text, first.text);
  EXPECT_EQ(again.tree, first.tree);
  EXPECT_EQ(again.xml, first.xml);
}

void RightAligned(TLzFmtOpt& o) { o.SetKeywordAlign(1); }

const Case kQueries[] = {
    {"select a, b from t where a = 1 order by a", test::Defaults, ""},
    {"select a, b from t where a = 1 order by a", RightAligned, ""},
};
INSTANTIATE_TEST_SUITE_P(Queries, SelectPrinterTest, ::testing::ValuesIn(kQueries));

// ---- what is not composed -------------------------------------------------------------------

class SelectPrinterFallbackTest : public test::PrinterTest {};

TEST_F(SelectPrinterFallbackTest, AStatementThatDoesNotParseKeepsItsInputText) {
  OracleScript q(u"select a from t;\r\nselect b from where c = ;\r\nselect c from u;");
  ASSERT_EQ(q.Count(), 3);
  TCustomSqlStatement* broken = q.Statement(1);
  AttachPrinters(broken);
  ASSERT_NE(broken->GetPrettyPrinter(), nullptr);
  // The printer itself has no text for it...
  EXPECT_EQ(U8(broken->GetPrettyText()), "");
  EXPECT_FALSE(broken->Parsed);
  // ...and whoever writes it into a larger text puts its input there.
  EXPECT_EQ(U8(StatementPrettyText(broken)), "select b from where c = ;");
}

}  // namespace
}  // namespace lz
