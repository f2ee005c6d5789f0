// Blocks, branches and loops nested hundreds of levels deep: the rebuilt
// text, the printers' text and the pretty print are written without
// exhausting the stack, each level one indentation step further in. DB2's
// and MySQL's parse stacks hold a few hundred levels: they nest as deep as
// those take.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzcustompp.h"
#include "printerfixture.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace nesting_test {

constexpr int32_t kDepth = 520;
constexpr int32_t kDb2MySQLDepth = 250;

std::string Repeat(const std::string& s, int32_t n) {
  std::string r;
  for (int32_t i = 0; i < n; ++i) r += s;
  return r;
}

// The blanks before the first line holding Word.
size_t IndentOfLine(const WideString& Text, std::u16string_view Word) {
  const size_t at = Text.find(Word);
  if (at == WideString::npos) return WideString::npos;
  size_t start = Text.rfind(u'\n', at);
  start = start == WideString::npos ? 0 : start + 1;
  size_t n = 0;
  while (start + n < at && Text[start + n] == u' ') ++n;
  return n;
}

struct TNesting {
  const char* Name;
  TDbVendor Vendor;
  std::string Script;
  std::u16string_view Innermost;  // the deepest statement's first word
  size_t Indent;                  // its blanks in the rebuilt and printed texts
};

TEST(DeepNesting, TextAndPrintAreWrittenOneStepInPerLevel) {
  FmtOpt()->SetDefaults();
  const TNesting cases[] = {
      {"blocks", DbVOracle,
       Repeat("begin\n", kDepth) + "nothing;\n" + Repeat("end;\n", kDepth) + "/\n", u"nothing",
       2 * (kDepth - 1)},
      {"ifs", DbVOracle,
       "begin\n" + Repeat("if a = 1 then\n", kDepth) + "nothing;\n" + Repeat("end if;\n", kDepth) +
           "end;\n/\n",
       u"nothing", 2 * kDepth},
      {"db2 ifs", DbVDB2,
       "create procedure p (in a int)\nlanguage sql\nbegin\n" +
           Repeat("if a = 1 then\n", kDb2MySQLDepth) + "set innermost = 2;\n" +
           Repeat("end if;\n", kDb2MySQLDepth) + "end\n@\n",
       u"set innermost", 2 * (kDb2MySQLDepth + 1)},
      {"mysql ifs", DbVMysql,
       "create procedure p (a int)\nbegin\n" + Repeat("if a = 1 then\n", kDb2MySQLDepth) +
           "select innermost;\n" + Repeat("end if;\n", kDb2MySQLDepth) + "end$\n",
       u"select innermost", 2 * (kDb2MySQLDepth + 1)},
  };
  for (const TNesting& c : cases) {
    SCOPED_TRACE(c.Name);
    TZelkorSqlParser component(c.Vendor);
    component.SqlText.SetText(Utf8ToWide(c.Script));
    ASSERT_EQ(component.Parse(), 0);
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    EXPECT_EQ(IndentOfLine(s->GetText(), c.Innermost), c.Indent);
    test::AttachPrinters(s);
    EXPECT_EQ(IndentOfLine(StatementPrettyText(s), c.Innermost), c.Indent);
    TZelkorSqlParser printed(c.Vendor);
    printed.SqlText.SetText(Utf8ToWide(c.Script));
    ASSERT_EQ(printed.DoPrettyPrint(ofSql), 0);
    EXPECT_NE(printed.FormattedSqlText.Text().find(c.Innermost), WideString::npos);
  }
}

}  // namespace nesting_test
}  // namespace lz
