// The statement factories: what a token begins, judged by its neighbours and
// by the statement being collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lzsqlcmds.h"
#include "parse/mssql/mssqlstatements.h"
#include "splitfixture.h"

namespace lz {
namespace lzsqlcmdfactory_test {

// A script with the vendor's keyword codes, without the tokenizing passes;
// "lbl" stands for a SQL Server label and "<<" for a PL/SQL label start.
struct Script {
  // Every token whose lower-cased text is in the vendor's word table gets that table's code, so
  // keywords match in any case. A token with no entry, such as a name or a number, keeps the code
  // MiniScript gave it.
  Script(TDbVendor vendor, std::u16string_view text) : mini(text) {
    // Plain auto makes a copy, so the entries added below stay with this script and do not reach
    // the scripts of other cases.
    auto words = test::VendorWords(vendor);
    // The label code is given by text, so a case can put a label anywhere by writing lbl, as
    // "select 1 lbl" does, instead of relying on a pass that would recognise a real one.
    words[u"lbl"] = mssql::TK_LABEL_TOKEN;
    words[u"<<"] = kTcShiftLeft;
    for (int32_t i = 0; i < mini.Count(); ++i) {
      TSourceToken* t = mini[i];
      const auto k = words.find(WideLowerCase(t->TokenText));
      if (k != words.end()) t->TokenCode = k->second;
    }
  }
  // The count n starts at 0, so Token(u"select", 1) is the second SELECT of "select 1 union select
  // 2". A negative index from Find becomes nullptr, which lets a caller tell a mistyped case from
  // a factory result.
  TSourceToken* Token(std::u16string_view text, int n = 0) {
    const int32_t i = mini.Find(text, n);
    return i < 0 ? nullptr : mini[i];
  }
  // Left public because the tests also walk the token list directly: Marked reads each token's
  // status and the last test takes the first token.
  test::MiniScript mini;
};

// Each row hands a single token to NewSqlStatement, with the state and current statement set by
// hand. The splitter never runs over the script, so a row shows how the factory judges that token
// from its neighbours and the given context, not how the whole text is split.
TEST(StatementFactories, ContextRules) {
  const struct {
    TDbVendor vendor;
    // The text need not contain the start of the current statement. In "set ansi_nulls on" the
    // SELECT that SET is said to follow exists only as the type in the current column.
    std::u16string_view script;
    std::u16string_view judged;  // the token judged: its text, n-th occurrence
    // Counts from 0. With "select" and 1, "select * from (select 1) x" judges the SELECT inside
    // the parentheses.
    int nth;
    uint8_t state;                // 0 between statements, 2 inside one
    // Independent of the state. The ALTER EVENT SESSION row has state 2 with no current statement,
    // and the ENABLE TRIGGER row on its own has state 0 with an ALTER TABLE still given, so
    // neither value may be derived from the other.
    TSqlStatementType current;    // the current statement's type; sstUnknown: none
    std::string_view expectedClass;  // empty: no statement
    // Compared only when a class is expected; rows without a statement carry sstInvalid as filler.
    // It is needed next to the class because one class serves several types: TMssqlStmtStub is
    // expected both for sstMssqlKill and for sstMssqlCreateLogin.
    TSqlStatementType expectedType;
  } cases[] = {
      // Top level "(": a query only when SELECT follows the parentheses.
      {DbVMssql, u"((select 1))", u"(", 0, 0, sstUnknown, "TSelectSqlStatement", sstSelect},
      {DbVMssql, u"(1)", u"(", 0, 0, sstUnknown, "", sstInvalid},
      // SELECT inside a statement.
      {DbVMssql, u"select 1 union all select 2", u"select", 1, 2, sstSelect, "", sstInvalid},
      {DbVMssql, u"select 1 union select 2", u"select", 1, 2, sstSelect, "", sstInvalid},
      {DbVMssql, u"select * from (select 1) x", u"select", 1, 2, sstSelect, "", sstInvalid},
      {DbVMssql, u"return select 1", u"select", 0, 2, sstMssqlReturn, "", sstInvalid},
      {DbVMssql, u"create view v as select 1", u"select", 0, 2, sstCreateView, "", sstInvalid},
      {DbVMssql, u"declare c cursor for select 1", u"select", 0, 2, sstMssqlDeclare, "",
       sstInvalid},
      {DbVMssql, u"grant select, update on t to u", u"select", 0, 2, sstMssqlGrant, "",
       sstInvalid},
      {DbVMssql, u"deny select on t to u", u"select", 0, 2, sstMssqlDeny, "", sstInvalid},
      {DbVMssql, u"select 1 select 2", u"select", 1, 2, sstSelect, "TSelectSqlStatement",
       sstSelect},
      {DbVMssql, u"insert into t select 1", u"select", 0, 2, sstInsert, "TSelectSqlStatement",
       sstSelect},
      // DELETE, UPDATE, INSERT as parts of the statement being collected.
      {DbVMssql, u"alter table t add foreign key (a) references r on delete set null", u"delete",
       0, 2, sstAlterTable, "", sstInvalid},
      {DbVMssql, u"alter table t add foreign key (a) references r on delete set null", u"set", 0,
       2, sstAlterTable, "", sstInvalid},
      {DbVMssql, u"merge t using s on 1 = 1 when matched then delete", u"delete", 0, 2, sstMerge,
       "", sstInvalid},
      {DbVMssql, u"merge t using s on 1 = 1 when matched then update set a = 1", u"update", 0, 2,
       sstMerge, "", sstInvalid},
      {DbVMssql, u"merge t using s on 1 = 1 when matched then update set a = 1", u"set", 0, 2,
       sstMerge, "", sstInvalid},
      {DbVMssql, u"merge t using s on 1 = 1 when not matched then insert values (1)", u"insert",
       0, 2, sstMerge, "", sstInvalid},
      {DbVMssql, u"create trigger tr on t after insert, update, delete as", u"insert", 0, 2,
       sstMssqlCreateTrigger, "", sstInvalid},
      {DbVMssql, u"create trigger tr on t after insert, update, delete as", u"update", 0, 2,
       sstMssqlCreateTrigger, "", sstInvalid},
      {DbVMssql, u"create trigger tr on t after insert, update, delete as", u"delete", 0, 2,
       sstMssqlCreateTrigger, "", sstInvalid},
      {DbVMssql, u"if update(c) print 1", u"update", 0, 2, sstMssqlIf, "", sstInvalid},
      {DbVMssql, u"bulk insert t from 'f'", u"insert", 0, 2, sstMssqlBulkInsert, "", sstInvalid},
      {DbVMssql, u"select 1 update t set a = 1", u"update", 0, 2, sstSelect,
       "TUpdateSqlStatement", sstUpdate},
      // MERGE as a join hint of a query.
      {DbVMssql, u"select 1 option (merge join)", u"merge", 0, 2, sstSelect, "", sstInvalid},
      {DbVMssql, u"select 1 merge t using s on 1 = 1", u"merge", 0, 2, sstSelect,
       "TMergeSqlStatement", sstMerge},
      // GRANT, EXECUTE AS, SET, EXEC.
      {DbVMssql, u"grant select on t to u with grant option", u"grant", 1, 2, sstMssqlGrant, "",
       sstInvalid},
      {DbVMssql, u"create procedure p with execute as owner as", u"execute", 0, 2,
       sstMssqlCreateProcedure, "", sstInvalid},
      {DbVMssql, u"execute as user = 'u'", u"execute", 0, 0, sstUnknown, "TMssqlExecuteAs",
       sstMssqlExecuteAs},
      {DbVMssql, u"set ansi_nulls on", u"set", 0, 2, sstSelect, "TMssqlSet", sstMssqlSet},
      {DbVMssql, u"alter table t alter column c set default 1", u"set", 0, 2, sstAlterTable, "",
       sstInvalid},
      {DbVMssql, u"grant exec on p to u", u"exec", 0, 2, sstMssqlGrant, "", sstInvalid},
      {DbVMssql, u"exec p", u"exec", 0, 0, sstUnknown, "TMssqlExecute", sstMssqlExec},
      // ENABLE TRIGGER inside ALTER TABLE, and on its own.
      {DbVMssql, u"alter table t enable trigger all", u"enable", 0, 2, sstAlterTable, "",
       sstInvalid},
      {DbVMssql, u"enable trigger tr on t", u"enable", 0, 0, sstAlterTable,
       "TUnknownSqlStatement", sstMssqlEnableTrigger},
      // Labels start a statement even inside one.
      {DbVMssql, u"select 1 lbl", u"lbl", 0, 2, sstSelect, "TMssqlLabel", sstMssqlLabel},
      {DbVMssql, u"foo", u"foo", 0, 0, sstUnknown, "", sstInvalid},
      // The class table.
      {DbVMssql, u"alter view v as", u"alter", 0, 0, sstUnknown, "TCreateViewSqlStatement",
       sstCreateView},
      {DbVMssql, u"alter procedure p as", u"alter", 0, 0, sstUnknown, "TMssqlCreateProcedure",
       sstMssqlAlterProcedure},
      {DbVMssql, u"while 1 = 1", u"while", 0, 0, sstUnknown, "TMssqlIfElse", sstMssqlWhile},
      {DbVMssql, u"drop rule r", u"drop", 0, 0, sstUnknown, "TMssqlDropDbObject",
       sstMssqlDropRule},
      {DbVMssql, u"drop table t", u"drop", 0, 0, sstUnknown, "TMssqlDropTable",
       sstMssqlDropTable},
      {DbVMssql, u"raiserror('x', 16, 1)", u"raiserror", 0, 0, sstUnknown, "TMssqlRaiserror",
       sstRaiserror},
      {DbVMssql, u"begin try", u"begin", 0, 0, sstUnknown, "TMssqlBlock", sstMssqlBeginTry},
      {DbVMssql, u"dbcc checkdb", u"dbcc", 0, 0, sstUnknown, "TMssqlDummyStmt", sstMssqlDBCC},
      {DbVMssql, u"kill 52", u"kill", 0, 0, sstUnknown, "TMssqlStmtStub", sstMssqlKill},
      {DbVMssql, u"create login l", u"create", 0, 0, sstUnknown, "TMssqlStmtStub",
       sstMssqlCreateLogin},
      {DbVMssql, u"backup log d", u"backup", 0, 0, sstUnknown, "TMssqlDummyStmt",
       sstMssqlBackupLog},
      {DbVMssql, u"begin distributed tran", u"begin", 0, 0, sstUnknown, "TMssqlBeginTran",
       sstMssqlBeginDistributed},
      {DbVMssql, u"shutdown", u"shutdown", 0, 0, sstUnknown, "TUnknownSqlStatement",
       sstMssqlShutdown},
      // A privilege of REVOKE is no statement of its own.
      {DbVMssql, u"revoke select, insert on t from u", u"select", 0, 2, sstMssqlRevoke, "",
       sstInvalid},
      {DbVMssql, u"revoke select, insert on t from u", u"insert", 0, 2, sstMssqlRevoke, "",
       sstInvalid},
      {DbVMssql, u"revoke exec on p from u", u"exec", 0, 2, sstMssqlRevoke, "", sstInvalid},
      // WITH XMLNAMESPACES belongs to the query it prefixes, with or without
      // an AS in its declarations.
      {DbVMssql, u"with xmlnamespaces ('u' as x) select 1", u"with", 0, 0, sstUnknown,
       "TSelectSqlStatement", sstSelect},
      {DbVMssql, u"with xmlnamespaces (default 'u') select 1", u"with", 0, 0, sstUnknown,
       "TSelectSqlStatement", sstSelect},
      {DbVMssql, u"with xmlnamespaces ('u' as x), c as (select 1) select * from c", u"with", 0, 0,
       sstUnknown, "TSelectSqlStatement", sstSelect},
      // SET opens an option list after "(", as in ADD TARGET ... (SET ...).
      {DbVMssql, u"alter event session s on server add target f (set filename = 'x')", u"set", 0,
       2, sstUnknown, "", sstInvalid},
      // MS Access.
      {DbVAccess, u"transform sum(x) select a from t pivot b", u"select", 0, 2,
       sstAccessTransform, "", sstInvalid},
      {DbVAccess, u"transform sum(x)", u"transform", 0, 0, sstUnknown, "TAccessTransform",
       sstAccessTransform},
      {DbVAccess, u"parameters x text", u"parameters", 0, 0, sstUnknown, "TAccessParameters",
       sstAccessParameters},
      {DbVAccess, u"alter view v as", u"alter", 0, 0, sstUnknown, "TUnknownSqlStatement",
       sstMssqlAlterView},
      {DbVAccess, u"deny select on t to u", u"select", 0, 2, sstMssqlDeny,
       "TSelectSqlStatement", sstSelect},
      // Oracle.
      {DbVOracle, u"begin null; end;", u"begin", 0, 0, sstUnknown, "TPlsqlStatement",
       sstplsql_block},
      {DbVOracle, u"declare x int;", u"declare", 0, 0, sstUnknown, "TPlsqlStatement",
       sstplsql_block},
      {DbVOracle, u"<< l >> null;", u"<", 0, 0, sstUnknown, "", sstInvalid},
      {DbVOracle, u"create or replace package body p is", u"create", 0, 0, sstUnknown,
       "TPlsqlStatement", sstplsql_createpackage},
      {DbVOracle, u"create or replace procedure p is", u"create", 0, 0, sstUnknown,
       "TPlsqlStatement", sstplsql_createprocedure},
      {DbVOracle, u"procedure p is", u"procedure", 0, 0, sstUnknown, "TPlsqlStatement",
       sstplsql_createprocedure},
      {DbVOracle, u"create materialized view log on t", u"create", 0, 0, sstUnknown,
       "TOracleCreateMaterializedViewLogStmt", sstOracleCreateMaterializedViewLog},
      {DbVOracle, u"create restore point p", u"create", 0, 0, sstUnknown, "TUnknownSqlStatement",
       sstOracleCreateRestorePoint},
      {DbVOracle, u"grant select on t to u", u"grant", 0, 0, sstUnknown, "TUnknownSqlStatement",
       sstOracleGrant},
      {DbVOracle, u"alter session set x = 1", u"alter", 0, 0, sstUnknown,
       "TAlterSessionStatement", sstAlterSession},
      {DbVOracle, u"create view v as select 1 from dual", u"create", 0, 0, sstUnknown,
       "TCreateViewSqlStatement", sstCreateView},
      {DbVOracle, u"with x as (select 1 from dual) select * from x", u"with", 0, 0, sstUnknown,
       "TSelectSqlStatement", sstSelect},
      // DB2.
      {DbVDB2, u"values (1, 2)", u"values", 0, 0, sstUnknown, "TSelectSqlStatement", sstSelect},
      {DbVDB2, u"call p", u"call", 0, 0, sstUnknown, "TDb2CallStmt", sstDb2CallStmt},
      {DbVDB2, u"set x = 1", u"set", 0, 0, sstUnknown, "TDb2SetVariableStatement", sstDb2Set},
      {DbVDB2, u"declare c1 cursor for select 1", u"declare", 0, 0, sstUnknown,
       "TDb2DeclareCursorStatement", sstDb2DeclareCursorStatement},
      {DbVDB2, u"connect to db", u"connect", 0, 0, sstUnknown, "TDb2DummyStmt", sstDb2DummyStmt},
      // MySQL.
      {DbVMysql, u"with x as (select 1) select * from x", u"with", 0, 0, sstUnknown, "",
       sstInvalid},
      {DbVMysql, u"drop table t", u"drop", 0, 0, sstUnknown, "TDropTableSqlStatement",
       sstDropTable},
      {DbVMysql, u"create view v as select 1", u"create", 0, 0, sstUnknown,
       "TCreateViewSqlStatement", sstCreateView},
      {DbVMysql, u"create user u", u"create", 0, 0, sstUnknown, "TUnknownSqlStatement",
       sstMySQLCreateUser},
      {DbVMysql, u"create procedure p() begin end", u"create", 0, 0, sstUnknown,
       "TMySQLCreateProcedure", sstMySQLCreateProcedure},
  };
  for (const auto& c : cases) {
    // Built anew for each row, since the factory writes marks into the tokens it looks at and a
    // shared script would carry them into the next row.
    Script script(c.vendor, c.script);
    TSourceToken* token = script.Token(c.judged, c.nth);
    // A judged text that is not in the script is an error in the table. ASSERT leaves the whole
    // test here, so the rows after it are not run.
    ASSERT_NE(token, nullptr) << WideToUtf8(c.script);
    std::unique_ptr<TCustomSqlStatement> current;
    // The current statement is a bare TUnknownSqlStatement that only has its type set, whatever
    // the row says. A rule that looks at the current statement's class, or at members filled in
    // while tokens are collected, would not see a realistic statement here.
    if (c.current != sstUnknown) {
      current = std::make_unique<TUnknownSqlStatement>(c.vendor);
      current->SqlStatementType = c.current;
    }
    // A fresh factory for each row, because the object keeps results between calls, such as
    // FoundStatementType, and no row should depend on the one before it.
    TLzSqlCmds cmds;
    // NewSqlStatement returns a raw pointer that the caller owns, hence the unique_ptr. The
    // current statement is only lent through get() and stays owned by this loop.
    std::unique_ptr<TCustomSqlStatement> made(
        cmds.NewSqlStatement(token, c.vendor, c.state, current.get()));
    const std::string what = std::string(EnumName(c.vendor)) + ": " + WideToUtf8(c.script) +
                             " judging " + WideToUtf8(c.judged);
    // A null result is the expected answer for a token that continues the current statement or
    // begins nothing. The row must end here, as the checks below read through the pointer.
    if (c.expectedClass.empty()) {
      EXPECT_EQ(made, nullptr) << what;
      continue;
    }
    ASSERT_NE(made, nullptr) << what;
    EXPECT_EQ(made->ClassName(), c.expectedClass) << what;
    // The names are compared instead of the enum values, so a failure prints which types differ
    // and not two bare numbers.
    EXPECT_EQ(EnumName(made->SqlStatementType), EnumName(c.expectedType)) << what;
    EXPECT_EQ(made->DbVendor, c.vendor) << what;
  }
}

// The texts of the tokens marked as belonging to the statement just made.
std::u16string Marked(const Script& script) {
  // Joined in script order with nothing put between the tokens, so a blank shows up only if the
  // blank itself was marked. That is how "select,updateont" for GRANT differs from " into t
  // select" for INSERT.
  std::u16string text;
  for (int32_t i = 0; i < script.mini.Count(); ++i) {
    if (script.mini[i]->TokenStatus == kTokenInNewStatement) text += script.mini[i]->TokenText;
  }
  return text;
}

// Pins how far the factory reads ahead when it makes a statement. INSERT, for instance, marks the
// tokens up to and including the VALUES, SELECT or EXEC that supplies its rows, blanks and
// comments included, so that this keyword is not later taken as the start of another statement.
TEST(StatementFactories, MarkedTokensAfterInsertGrantAndWith) {
  const struct {
    TDbVendor vendor;
    std::u16string_view script;
    std::u16string_view judged;
    // The judged token is not part of this text: "insert into t select 1" gives " into t select".
    // The GRANT rows end with the object's name, so TO and the grantee stay unmarked, and in
    // "grant all on t; select 1" nothing from the semicolon on is marked.
    std::u16string_view marked;
  } cases[] = {
      {DbVMssql, u"insert into t (a, b) values (1, 2)", u"insert", u" into t (a, b) values"},
      {DbVMssql, u"insert into t select 1", u"insert", u" into t select"},
      {DbVMssql, u"insert into t -- x\r\n exec p", u"insert", u" into t -- x\r\n exec"},
      {DbVMssql, u"insert t default", u"insert", u" t default"},
      {DbVMssql, u"grant select, update on t to u", u"grant", u"select,updateont"},
      {DbVMssql, u"grant all on t; select 1", u"grant", u"allont"},
      {DbVOracle, u"with x as (select 1 from dual) select * from x", u"with",
       u" x as (select 1 from dual) select"},
      {DbVMssql, u"with a as (select 1), b as (select 2) insert into t select * from b", u"with",
       u" a as (select 1), b as (select 2) insert into t select"},
      {DbVDB2, u"with a (x) as (values 1) delete from t", u"with", u" a (x) as (values 1) delete"},
  };
  for (const auto& c : cases) {
    Script script(c.vendor, c.script);
    TLzSqlCmds cmds;
    // State 0 and no current statement, so each judged token stands where a new statement may
    // begin.
    std::unique_ptr<TCustomSqlStatement> made(
        cmds.NewSqlStatement(script.Token(c.judged), c.vendor, 0, nullptr));
    ASSERT_NE(made, nullptr) << WideToUtf8(c.script);
    EXPECT_EQ(Marked(script), c.marked) << WideToUtf8(c.script);
  }
}

// WITH does not say what kind of statement it opens. The factory has to read past the
// parenthesised queries to the first keyword outside them, and that keyword picks the class; the
// first block checks the statement made for it, the table checks where the search stops.
TEST(StatementFactories, TheWithLookAhead) {
  {
    // Both SELECTs of the WITH list stand in parentheses and are passed over, so INSERT is the
    // first keyword at depth 0 and decides the class. The SELECT after "into t" belongs to that
    // INSERT.
    Script script(DbVMssql, u"with a as (select 1), b as (select 2) insert into t select * from b");
    TLzSqlCmds cmds;
    std::unique_ptr<TCustomSqlStatement> made(
        cmds.NewSqlStatement(script.Token(u"with"), DbVMssql, 0, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassName(), "TInsertSqlStatement");
    EXPECT_EQ(static_cast<TInsertSqlStatement*>(made.get())->IsWithQuery, 1);
    // The same counter the UPDATE and INSERT test below works with: 1 while the statement may
    // still take a keyword of its own, 0 once it has.
    EXPECT_EQ(made->Mark, 1);
    // The type found by the look-ahead is also left on the factory object, so it is readable after
    // the call and lasts longer than the statement.
    EXPECT_EQ(cmds.FoundStatementType, sstInsert);
  }
  // Where the look-ahead finds the query, and the tokens it gives it; an
  // empty type: no statement and nothing marked.
  const struct {
    TDbVendor vendor;
    std::u16string_view script;
    // Held as text and not as an enum value, so that an empty string can stand for a null result.
    std::string_view expectedType;
    // Shows the depth count at work. In "with c as (select 1 a; select 2) select 3" the semicolon
    // and the second SELECT are at depth 1 and are skipped, so the marks run on to the third
    // SELECT at depth 0. With the semicolon after the closing parenthesis the search ends there
    // instead and this text is empty.
    std::u16string_view marked;
  } cases[] = {
      {DbVOracle, u"with x", "", u""},
      // A ")" that closes a parenthesis opened before the AS leaves the depth at 0.
      {DbVOracle, u"with x as y) select 1 from dual) select 2 from dual", "sstSelect",
       u" x as y) select"},
      {DbVMssql, u"with xmlnamespaces ('u' as p), c as (select 1 a) update c set a = 2",
       "sstUpdate", u" xmlnamespaces ('u' as p), c as (select 1 a) update"},
      // The search ends with the statement: at a ";" outside parentheses, at
      // GO, and before any AS when one of them comes first.
      {DbVMssql, u"with c as (select 1 a);\r\nselect 2", "", u""},
      {DbVMssql, u"with c as (select 1 a)\r\ngo\r\nselect 2", "", u""},
      {DbVMssql, u"with c (select 1 a)\r\ngo\r\nselect a as b from t", "", u""},
      {DbVMssql, u"with c;\r\nselect a as b from t", "", u""},
      {DbVMssql, u"with c as (select 1 a; select 2) select 3", "sstSelect",
       u" c as (select 1 a; select 2) select"},
  };
  for (const auto& c : cases) {
    Script script(c.vendor, c.script);
    TLzSqlCmds cmds;
    // Calls the WITH look-ahead directly, without the state and current statement that
    // NewSqlStatement takes, so only the script decides the outcome.
    std::unique_ptr<TCustomSqlStatement> made(
        cmds.NewCteStatement(script.Token(u"with"), c.vendor));
    EXPECT_EQ(made ? std::string(EnumName(made->SqlStatementType)) : "", c.expectedType)
        << WideToUtf8(c.script);
    // Checked for rows without a statement as well: a search that fails must leave no marks
    // behind, or tokens would count as part of a statement that was never made.
    EXPECT_EQ(Marked(script), c.marked) << WideToUtf8(c.script);
  }
}

// The steps share one script and one factory, and each call changes Mark on the statement passed
// in, so their order matters. Mark is 1 while the statement still has a SET or EXEC to take; the
// first such keyword brings it to 0 and yields nothing, the next one begins a statement.
TEST(StatementFactories, UpdateTakesItsSetOnceAndInsertItsExec) {
  // Each keyword comes twice, the first belonging to the statement before it and the second
  // standing alone: "set a = 1" is the UPDATE's own, "set b = 2" is not.
  Script script(DbVMssql, u"update t set a = 1 set b = 2 insert into t exec p exec q");
  TLzSqlCmds cmds;
  std::unique_ptr<TCustomSqlStatement> update(
      cmds.NewSqlStatement(script.Token(u"update"), DbVMssql, 0, nullptr));
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->Mark, 1);
  // A null result here means the SET was absorbed by the UPDATE. The call has a second effect,
  // checked next: it uses up the Mark.
  EXPECT_EQ(cmds.NewSqlStatement(script.Token(u"set", 0), DbVMssql, 2, update.get()), nullptr);
  EXPECT_EQ(update->Mark, 0);
  // The same call as before except for the token. With Mark now at 0 the UPDATE cannot claim this
  // SET, so it becomes a statement although the state is still 2, inside one.
  std::unique_ptr<TCustomSqlStatement> set(
      cmds.NewSqlStatement(script.Token(u"set", 1), DbVMssql, 2, update.get()));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->ClassName(), "TMssqlSet");

  std::unique_ptr<TCustomSqlStatement> insert(
      cmds.NewSqlStatement(script.Token(u"insert"), DbVMssql, 0, nullptr));
  ASSERT_NE(insert, nullptr);
  // The EXEC that fills the table is marked; the next one starts a statement.
  EXPECT_EQ(script.Token(u"exec", 0)->TokenStatus, kTokenInNewStatement);
  // Set by hand so that the next call starts from a known value, whatever the factory left in Mark
  // when it read ahead to the EXEC.
  insert->Mark = 1;
  EXPECT_EQ(cmds.NewSqlStatement(script.Token(u"exec", 0), DbVMssql, 2, insert.get()), nullptr);
  EXPECT_EQ(insert->Mark, 0);
  // With Mark back at 0, "exec q" is no longer taken as the source of the INSERT's rows and starts
  // its own statement.
  std::unique_ptr<TCustomSqlStatement> exec(
      cmds.NewSqlStatement(script.Token(u"exec", 1), DbVMssql, 2, insert.get()));
  ASSERT_NE(exec, nullptr);
  EXPECT_EQ(exec->ClassName(), "TMssqlExecute");
}

// Tests the type lookup on its own. Its sstInvalid does not mean that no statement begins: "exec
// p" gives sstInvalid here, while NewSqlStatement makes a TMssqlExecute for the same text in the
// first test. A caller that relies on this lookup alone would miss EXEC and labels.
TEST(StatementFactories, GetMssqlStatementType) {
  const struct {
    // The first token is the one judged, so a script must start with it, without a leading blank.
    // For "(select 1)" that is the parenthesis, and the answer comes from the SELECT behind it;
    // "(1)" has none and gives sstInvalid.
    std::u16string_view script;
    TSqlStatementType expected;
  } cases[] = {
      {u"exec p", sstInvalid},
      {u"execute p", sstInvalid},
      {u"lbl", sstInvalid},
      {u"execute as user = 'u'", sstMssqlExecuteAs},
      {u"(select 1)", sstSelect},
      {u"(1)", sstInvalid},
      {u"create table t (a int)", sstCreateTable},
  };
  for (const auto& c : cases) {
    Script script(DbVMssql, c.script);
    TLzSqlCmds cmds;
    EXPECT_EQ(EnumName(cmds.GetMssqlStatementType(script.mini[0], DbVMssql)),
              EnumName(c.expected))
        << WideToUtf8(c.script);
  }
}

}  // namespace lzsqlcmdfactory_test
}  // namespace lz
