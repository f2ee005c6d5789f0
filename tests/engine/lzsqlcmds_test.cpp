// The statement-start tables and their matcher.
#include "engine/lzsqlcmds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "splitfixture.h"
#include "support/minitokenizer.h"

namespace lz {
namespace lzsqlcmds_test {

using test::SplitRunner;

// The first solid token of a script tokenized for the vendor.
struct FirstToken {
  // Raw: the vendor's keyword codes without the tokenizing passes.
  FirstToken(TDbVendor vendor, std::u16string_view script, bool raw = false)
      : runner(vendor), mini(script) {
    TSourceTokenList* list = mini.list.get();
    if (raw) {
      const auto words = test::VendorWords(vendor);
      for (int32_t i = 0; i < list->Count(); ++i) {
        const auto k = words.find(WideLowerCase(list->GetToken(i)->TokenText));
        if (k != words.end()) list->GetToken(i)->TokenCode = k->second;
      }
    } else {
      runner.Split(script);
      list = runner.GetSourceTokenList();
    }
    for (int32_t i = 0; i < list->Count() && token == nullptr; ++i) {
      if (list->GetToken(i)->IsSolid()) token = list->GetToken(i);
    }
  }
  SplitRunner runner;
  test::MiniScript mini;
  TSourceToken* token = nullptr;
};

TSqlStatementType Find(TLzSqlCmds& cmds, TDbVendor vendor, const TSourceToken* token) {
  switch (vendor) {
    case DbVMssql:
      return cmds.FindMssqlCmd(token);
    case DbVAccess:
      return cmds.FindAccessCmd(token);
    case DbVDB2:
      return cmds.FindDb2Cmd(token);
    case DbVMysql:
      return cmds.FindMysqlCmd(token);
    default:
      return cmds.FindOracleCmd(token);
  }
}

TEST(SqlCmds, TablesHoldTheirRowsInMatchingOrder) {
  TLzSqlCmds cmds;
  cmds.InitMssqlCmds();
  cmds.InitAccessCmds();
  cmds.InitOracleCmds();
  cmds.InitDb2Cmds();
  cmds.InitMysqlCmds();
  const struct {
    const char* name;
    const std::vector<TLzSqlCmd>& rows;
    size_t count;
    int maxWords;
  } tables[] = {
      {"SQL Server", cmds.MssqlCmds(), 209, 4}, {"MS Access", cmds.AccessCmds(), 126, 4},
      {"Oracle", cmds.OracleCmds(), 143, 6},    {"DB2", cmds.Db2Cmds(), 117, 4},
      {"MySQL", cmds.MysqlCmds(), 128, 6},
  };
  for (const auto& t : tables) {
    EXPECT_EQ(t.rows.size(), t.count) << t.name;
    std::set<int32_t> closedGroups;
    for (size_t r = 0; r < t.rows.size(); ++r) {
      const TLzSqlCmd& row = t.rows[r];
      // Rows of one first keyword are adjacent.
      if (r > 0 && t.rows[r - 1].TokenCode != row.TokenCode) {
        EXPECT_TRUE(closedGroups.insert(t.rows[r - 1].TokenCode).second) << t.name << " row " << r;
        EXPECT_EQ(closedGroups.count(row.TokenCode), 0u) << t.name << " row " << r;
      }
      bool ended = false;
      for (int k = 0; k < 6; ++k) {
        const WideStringView w = row.Words[static_cast<size_t>(k)];
        if (ended) {
          EXPECT_TRUE(w.empty()) << t.name << " row " << r;
        }
        if (w.empty() || w == u" ") ended = true;
        if (k >= t.maxWords) {
          EXPECT_TRUE(w.empty()) << t.name << " row " << r;
        }
        EXPECT_EQ(std::u16string(w), WideLowerCase(w)) << t.name << " row " << r;
      }
      // An open row comes before the rows that continue its words. (DB2's
      // SET CONNECTION comes before the bare open SET on purpose: a lone SET
      // at the end of a script begins nothing.)
      for (size_t later = 0; later < r; ++later) {
        const TLzSqlCmd& before = t.rows[later];
        if (before.TokenCode != row.TokenCode) continue;
        size_t k = 0;
        while (k < 6 && !row.Words[k].empty() && row.Words[k] == before.Words[k]) ++k;
        EXPECT_FALSE(k > 0 && k < 6 && row.Words[k] == u" " && !before.Words[k].empty())
            << t.name << ": open row " << r << " after its continuation " << later;
      }
    }
  }
  EXPECT_EQ(cmds.MssqlCmds().size() + cmds.OracleCmds().size() + cmds.Db2Cmds().size() +
                cmds.MysqlCmds().size(),
            597u);
}

TEST(SqlCmds, MatcherCases) {
  const struct {
    TDbVendor vendor;
    std::u16string_view script;
    TSqlStatementType expected;
    bool raw = false;
  } cases[] = {
      // Identifiers begin nothing, whatever follows them.
      {DbVOracle, u"x table t", sstInvalid},
      {DbVOracle, u"Alter /* c */\r\n  TABLE t", sstAlterTable},
      {DbVOracle, u"ALTER", sstInvalid},
      {DbVMssql, u"UPDATE", sstUpdate},
      {DbVMssql, u"update statistics t", sstMssqlUpdateStatistics},
      {DbVMssql, u"update t set a = 1", sstUpdate},
      // CLOSE ALL SYMMETRIC KEYS fails at its second word: the open row stands.
      {DbVMssql, u"close all x", sstMssqlClose},
      {DbVMssql, u"close all symmetric keys", sstMssqlCloseSymmetricKey},
      {DbVMssql, u"create unique nonclustered index i on t(a)", sstCreateIndex},
      {DbVMssql, u"alter proc p", sstMssqlAlterProcedure},
      {DbVMssql, u"alter procedure p", sstMssqlAlterProcedure},
      {DbVMssql, u"exec as user = 'u'", sstMssqlExecuteAs},
      {DbVMssql, u"exec sp_who", sstMssqlExec},
      {DbVMssql, u"exec", sstMssqlExec},
      {DbVMssql, u"begin tran", sstMssqlBeginTran},
      {DbVMssql, u"begin transaction", sstMssqlBeginTran},
      {DbVMssql, u"begin select 1 end", sstInvalid},
      // The ALTER SERVICE row ends after one word and wins at once.
      {DbVMssql, u"alter service master key", sstMssqlAlterService},
      {DbVMssql, u"kill 52", sstMssqlKill},
      {DbVMssql, u"lock table t in share mode", sstSybaseLockTable},
      {DbVAccess, u"lock table t", sstInvalid},
      {DbVAccess, u"parameters x text;", sstAccessParameters},
      {DbVAccess, u"create join index i", sstInvalid},
      {DbVAccess, u"print 'x'", sstInvalid},
      {DbVOracle, u"create or replace package body p", sstOracleCreatePackageBody},
      {DbVOracle, u"create or replace package p", sstplsql_createpackage},
      {DbVOracle, u"create materialized view log on t", sstOracleCreateMaterializedViewLog},
      {DbVOracle, u"create materialized view v", sstOracleCreateMaterializedView},
      {DbVOracle, u"create restore point p", sstOracleCreateRestorePoint},
      {DbVOracle, u"drop materialized view log on t", sstOracleDropMaterializedView},
      // (SET at the start of an Oracle line is a SQL*Plus command.)
      {DbVOracle, u"set constraints all deferred", sstOracleSetConstraint, true},
      {DbVOracle, u"begin null; end;", sstInvalid},
      {DbVOracle, u"declare x int; begin null; end;", sstInvalid},
      {DbVDB2, u"declare c1 cursor for select 1", sstDb2Declarecursor},
      {DbVDB2, u"declare x integer", sstDb2StatementDeclaration},
      {DbVDB2, u"declare global temporary table t", sstDb2Declareglobaltemporarytable},
      // GLOBAL matched a second word, so "*" no longer stands for any token.
      {DbVDB2, u"declare global x", sstInvalid},
      {DbVDB2, u"set current degree = '1'", sstDb2Setcurrentdegree},
      {DbVDB2, u"set current default transform group x", sstDb2Set},
      {DbVDB2, u"set x = 1", sstDb2Set},
      {DbVDB2, u"set connection c", sstDb2Setconnection},
      {DbVDB2, u"set", sstInvalid},
      {DbVDB2, u"create unique index i on t(a)", sstCreateIndex},
      {DbVDB2, u"create index extension e", sstDb2Createindexextension},
      {DbVDB2, u"drop sequence s", sstDb2Drop},
      {DbVDB2, u"drop view v", sstDropView},
      {DbVDB2, u"drop index i force", sstDropIndex},
      {DbVDB2, u"create or replace view v", sstCreateView},
      {DbVDB2, u"create or replace force view v", sstCreateView},
      {DbVDB2, u"create force view v", sstCreateView},
      {DbVDB2, u"drop table t", sstDropTable},
      {DbVMysql, u"create definer = current_user trigger t", sstMySQLCreateTrigger},
      {DbVMysql, u"create definer = x trigger t", sstMySQLCreateTrigger},
      {DbVMysql, u"create or replace algorithm = merge view v", sstMySQLCreateView},
      {DbVMysql, u"show session status", sstMySQLShowStatus},
      {DbVMysql, u"show global status", sstMySQLShowStatus},
      {DbVMysql, u"set autocommit = 0", sstMySQLSetAutoCommit},
      {DbVMysql, u"set @x = 1", sstMySQLSet},
      // Words the lexer hands on as names begin statements all the same.
      {DbVMysql, u"grant select on t to u", sstMySQLGrant},
      {DbVMysql, u"revoke select on t from u", sstMySQLRevoke},
      {DbVMysql, u"optimize table t", sstMySQLOptimizeTable},
      {DbVMysql, u"unlock tables", sstMySQLUnlockTable},
      {DbVMysql, u"describe t", sstMySQLDescribe},
      {DbVMysql, u"load data infile 'f' into table t", sstMySQLLoadDataInfile},
      {DbVMysql, u"kill 42", sstMySQLKill},
      {DbVMysql, u"analyze table t", sstMySQLAnalyzeTable},
      // A quoted name is no word; a name that is no such word begins nothing.
      {DbVMysql, u"`grant` select", sstInvalid},
      {DbVMysql, u"dual", sstInvalid},
  };
  for (const auto& c : cases) {
    FirstToken first(c.vendor, c.script, c.raw);
    ASSERT_NE(first.token, nullptr) << WideToUtf8(c.script);
    TLzSqlCmds cmds;
    EXPECT_EQ(EnumName(Find(cmds, c.vendor, first.token)), EnumName(c.expected))
        << EnumName(c.vendor) << ": " << WideToUtf8(c.script);
  }
}

TEST(SqlCmds, ATableIsFilledOnceAndOnlyWhenSearched) {
  FirstToken first(DbVMssql, u"select 1");
  TLzSqlCmds cmds;
  EXPECT_TRUE(cmds.MssqlCmds().empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cmds.FindMssqlCmd(first.token), sstSelect);
  EXPECT_EQ(cmds.FillCount(), 1);
  EXPECT_TRUE(cmds.OracleCmds().empty());
}

// A scan that starts at the group of the token's code answers as the scan
// over the whole table: the early stop only ever ends a group.
TEST(SqlCmds, MatchOverTheWholeTableAgreesWithTheGroupScan) {
  FirstToken first(DbVMssql, u"drop table t close master key begin try create view v");
  TLzSqlCmds cmds;
  cmds.InitMssqlCmds();
  const auto& rows = cmds.MssqlCmds();
  TSourceTokenList* list = first.runner.GetSourceTokenList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    const TSourceToken* t = list->GetToken(i);
    EXPECT_EQ(TLzSqlCmds::MatchCmd(t, rows.data(), static_cast<int32_t>(rows.size())),
              cmds.FindMssqlCmd(t))
        << WideToUtf8(t->TokenText);
  }
}

}  // namespace lzsqlcmds_test
}  // namespace lz
