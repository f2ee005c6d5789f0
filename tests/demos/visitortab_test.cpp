// The Parse tree visitor tab driven for Oracle: literals of statements with
// a WHERE clause become "?", other statements are shown as they are.
#include <gtest/gtest.h>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace visitortab_test {

class VisitorTab : public TDemoTabTest<> {
 protected:
  std::string Run(const char* sql) {
    w().Memo7->Lines().SetText(Utf8ToWide(sql));
    w().Button1Click();
    return WideToUtf8(w().Memo8->Lines().Text());
  }
  static std::string Rebuilt(const char* sql) {
    TZelkorSqlParser p(DbVOracle);
    p.SqlText.SetText(Utf8ToWide(sql));
    p.Parse();
    std::string text;
    for (int32_t i = 0; i < p.GetSqlStatements()->GetCount(); ++i) {
      text += WideToUtf8(p.GetSqlStatements()->GetStatement(i)->GetAsText()) + "\r\n";
    }
    return text;
  }
};

TEST_F(VisitorTab, LiteralsOfStatementsWithAWhereClauseBecomePlaceholders) {
  // The tab's sample.
  const std::string sample = Run("Select empno, ename\r\nfrom emp\r\nwhere empno = 'sales'\r\n");
  EXPECT_EQ(sample, Rebuilt("Select empno, ename\r\nfrom emp\r\nwhere empno = ?\r\n"));
  EXPECT_EQ(sample.find("sales"), std::string::npos);

  // Without WHERE nothing is masked; each statement is shown in turn.
  EXPECT_EQ(Run("select 'a' from t;\r\nselect x from t where y = 'b' and \"Q\" = 1;"),
            Rebuilt("select 'a' from t;\r\nselect x from t where y = ? and \"Q\" = 1;"));
  EXPECT_EQ(w().CurrentStatement, w().OracleParser->GetSqlStatements()->GetStatement(1));
}

TEST_F(VisitorTab, ErrorsAreListedBeforeTheStatements) {
  const std::string out = Run("select from where a = 'x'");
  EXPECT_EQ(out.rfind(WideToUtf8(SyntaxErrorText(*w().OracleParser)), 0), 0u) << out;
}

}  // namespace visitortab_test
}  // namespace lz::demo
