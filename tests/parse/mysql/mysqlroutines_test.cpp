// The MySQL routine statements over scripts the component parses: the
// grammar of CREATE FUNCTION, PROCEDURE and TRIGGER, the body statements
// their analysis makes, their rebuilt, walked and formatted texts, and a
// second analysis.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/mysqlroutineprinters.h"
#include "format/printerfixture.h"
#include "parse/mysql/mysqlroutines.h"
#include "parse/mysql/mysqlsqlstatement.h"
#include "platform/widestr.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace mysqlroutines_test {

// CR LF as "\n", so that the expected texts read as lines.
std::string Lines(WideStringView Text) {
  std::string out;
  for (char c : WideToUtf8(WideString(Text))) {
    if (c != '\r') out += c;
  }
  return out;
}

class Script {
 public:
  explicit Script(std::u16string_view text) : c(DbVMysql), sql(text) {
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(text);
    result = c.Parse();
  }
  ~Script() { FmtOpt()->SetDefaults(); }
  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* At(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }
  template <class T>
  T* First() {
    return dynamic_cast<T*>(At(0));
  }
  std::string Errors() {
    std::string all;
    for (int32_t i = 0; i < Count(); ++i) all += WideToUtf8(At(i)->GetErrorMessages()) + "|";
    return all;
  }

  TZelkorSqlParser c;
  std::u16string sql;
  int32_t result = 0;
};

std::string Text(TCustomSqlStatement* s) { return Lines(s->GetText()); }

std::vector<std::string> BodyClasses(TMySQLRoutineStmt* r) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < r->BodyStatements->GetCount(); ++i)
    names.emplace_back(r->BodyStatements->GetStatement(i)->ClassName());
  return names;
}

TEST(MySQLRoutines, ProcedureBodyGivesOneStatementPerNode) {
  Script s(u"CREATE PROCEDURE p() BEGIN SELECT a FROM t; UPDATE t SET a = 1; END");
  ASSERT_EQ(s.result, 0) << s.Errors();
  auto* p = s.First<TMySQLCreateProcedure>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(BodyClasses(p), (std::vector<std::string>{"TSelectSqlStatement", "TUpdateSqlStatement"}));
  for (int32_t i = 0; i < 2; ++i) {
    TCustomSqlStatement* b = p->BodyStatements->GetStatement(i);
    EXPECT_TRUE(b->Parsed);
    EXPECT_EQ(b->Ownstmt(), p);
    ASSERT_NE(b->DelimiterToken, nullptr);
    EXPECT_EQ(WideToUtf8(WideString(b->DelimiterToken->GetTokenText().View())), ";");
  }
}

}  // namespace mysqlroutines_test
}  // namespace lz
