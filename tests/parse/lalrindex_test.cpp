// The index the parser generator writes beside each dialect's tables: made
// for the way the dialect's parser takes the gotos (so that no process
// builds it at its first parse), and the same, entry for entry, as the one
// the driver builds from the tables' records.
#include "parse/lalrindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "parse/access/lzparseraccesssql.h"
#include "accesssqlparsetables.h"
#include "parse/db2/lzparserdb2sql.h"
#include "db2sqlparsetables.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "mssqlsqlparsetables.h"
#include "parse/mysql/lzparsermysqlsql.h"
#include "mysqlsqlparsetables.h"
#include "parse/oracle/lzparseroracleplsql.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "oracleplsqlparsetables.h"
#include "oraclesqlparsetables.h"
#include "parse/lalrindexbuild.h"

namespace lz {
namespace lalrindex_test {

struct TDialectTables {
  const char* Name;
  const TParseTables& (*Tables)();
  const TLalrLoopRules& (*Rules)();
};

const TDialectTables kDialects[] = {
    {"Oracle SQL", OracleSqlParseTables, TLzParserOracleSql::OracleLoopRules},
    {"PL/SQL", OraclePlsqlParseTables, TLzParserOraclePlsql::PlsqlLoopRules},
    {"SQL Server", MssqlSqlParseTables, TLzParserMssqlSql::MssqlLoopRules},
    {"MS Access", AccessSqlParseTables, TLzParserMsaccessSql::AccessLoopRules},
    {"DB2", Db2SqlParseTables, TLzParserdb2Sql::Db2LoopRules},
    {"MySQL", MySQLSqlParseTables, TLzParserMySQLSql::MySQLLoopRules},
};

template <class T>
bool Same(std::span<const T> A, std::span<const T> B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end());
}

bool SameEntries(std::span<const TLalrTablesIndex::TEntry> A,
                 std::span<const TLalrTablesIndex::TEntry> B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                    [](const TLalrTablesIndex::TEntry& X, const TLalrTablesIndex::TEntry& Y) {
                      // A free slot's value and what follows it are never read.
                      return X.Check == Y.Check && (X.Check == -1 || (X.Value == Y.Value &&
                                                                      X.Next == Y.Next));
                    });
}

TEST(LalrIndexTest, EachDialectCarriesTheIndexItsLoopReads) {
  for (const TDialectTables& d : kDialects) {
    SCOPED_TRACE(d.Name);
    const TParseTables& tables = d.Tables();
    const TLalrLoopRules& rules = d.Rules();
    const TPrebuiltLalrIndex& built = tables.Prebuilt;
    ASSERT_NE(built.Index, nullptr);
    // Made for another way of taking the gotos, it would be built again
    // at the first parse.
    EXPECT_EQ(built.SkipPassUpStates, !rules.ClearNodeAndTokenBeforeAction);
    EXPECT_EQ(built.PassTopUp, rules.RulesWithoutActionPassTopUp);

    TLalrIndexStore store;
    BuildLalrIndex(tables, built.SkipPassUpStates, built.PassTopUp, store);
    const TLalrTablesIndex fresh = store.View();
    const TLalrTablesIndex& index = *built.Index;
    EXPECT_EQ(index.TerminalColumns, fresh.TerminalColumns);
    EXPECT_TRUE(Same(index.TerminalColumn, fresh.TerminalColumn));
    EXPECT_TRUE(Same(index.Lead, fresh.Lead));
    EXPECT_TRUE(Same(index.ActionBase, fresh.ActionBase));
    EXPECT_TRUE(Same(index.Rules, fresh.Rules));
    EXPECT_TRUE(SameEntries(index.Actions, fresh.Actions));
    EXPECT_TRUE(SameEntries(index.Gotos, fresh.Gotos));
  }
}

}  // namespace lalrindex_test
}  // namespace lz
