// The SELECT printer over queries parsed by the Oracle grammar.
#include <gtest/gtest.h>

#include <string>

#include "format/stmtprinters.h"
#include "printerfixture.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace {

using test::AttachPrinters;
using test::Crlf;
using test::OracleScript;
using test::U8;

class SelectPrinterTest : public test::PrinterTest {};

TEST_F(SelectPrinterTest, AStatementThatDoesNotParseKeepsItsInputText) {
  OracleScript q(u"select a from t;\r\nselect b from where c = ;\r\nselect c from u;");
  ASSERT_EQ(q.Count(), 3);
  TCustomSqlStatement* broken = q.Statement(1);
  broken->Format().PrettyPrinter = new TSelectSqlStatementPP(broken);
  // The printer itself has no text for it...
  EXPECT_EQ(U8(broken->GetPrettyText()), "");
  EXPECT_FALSE(broken->Parsed);
  // ...and whoever writes it into a larger text puts its input there.
  EXPECT_EQ(U8(StatementPrettyText(broken)), "select b from where c = ;");
}

}  // namespace
}  // namespace lz
