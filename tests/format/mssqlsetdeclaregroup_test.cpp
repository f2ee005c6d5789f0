// The grouping of SQL Server SET and DECLARE statements before the
// statements are separated: a run of SETs, or of DECLAREs, is kept on
// consecutive lines, and only statements of those classes take part.
#include <gtest/gtest.h>

#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/mssql/mssqldecl.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace mssqlsetdeclaregroup_test {

class MssqlSetDeclareGroup : public ::testing::Test {
 protected:
  void SetUp() override { saved = FmtOpt()->GroupSetDeclare; }
  void TearDown() override { FmtOpt()->GroupSetDeclare = saved; }

  // The line breaks the layout leaves after each statement of Sql; Retype
  // gives statement i the type Retype[i] first, when not 0.
  std::vector<int32_t> BreaksAfter(const char16_t* Sql, std::vector<TSqlStatementType> Retype = {}) {
    TZelkorSqlParser c(DbVMssql);
    c.SqlText.SetText(Sql);
    c.Parse();
    TLzStatementList* statements = c.GetSqlStatements();
    for (size_t i = 0; i < Retype.size(); ++i) {
      if (Retype[i] != 0) statements->GetStatement(static_cast<int32_t>(i))->SqlStatementType = Retype[i];
    }
    c.LayOutStatements();
    std::vector<int32_t> breaks;
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      TSourceToken* end = statements->GetStatement(i)->EndToken();
      breaks.push_back(end != nullptr ? LineBreaksAfter(end) : -1);
    }
    return breaks;
  }
  uint8_t saved = 1;
};

TEST_F(MssqlSetDeclareGroup, RunsOfOneKindKeepTogether) {
  const char16_t* sql = u"SET NOCOUNT ON SET XACT_ABORT ON DECLARE @a int DECLARE @b int SELECT 1";
  // Each statement's own layout ends it with a blank line; in a run, all
  // but the last keep only their line break.
  FmtOpt()->GroupSetDeclare = 1;
  EXPECT_EQ(BreaksAfter(sql), (std::vector<int32_t>{1, 2, 1, 2, 2}));
  FmtOpt()->GroupSetDeclare = 0;
  EXPECT_EQ(BreaksAfter(sql), (std::vector<int32_t>{2, 2, 2, 2, 2}));
}

// A statement of another class that has the type of a SET or DECLARE is
// neither grouped nor continues a run.
TEST_F(MssqlSetDeclareGroup, OnlyTheSetAndDeclareModelsTakePart) {
  FmtOpt()->GroupSetDeclare = 1;
  const auto breaks = BreaksAfter(u"SET NOCOUNT ON SELECT 1 SELECT 2 SET ANSI_NULLS ON",
                                  {TSqlStatementType(0), sstMssqlSet, sstMssqlSet});
  EXPECT_EQ(breaks, (std::vector<int32_t>{2, 2, 2, 2}));
}

}  // namespace mssqlsetdeclaregroup_test
}  // namespace lz
