// A statement given a text of its own (SetSqlText) and parsed: it reads the
// text as the component reads a script, keeps it, and tells whether a
// grammar checked it; and the component's count of the statements of a run
// that no grammar read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "platform/widestr.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oracletree.h"

namespace lz {
namespace statementtext_test {

using TMaker = std::function<std::unique_ptr<TCustomSqlStatement>()>;

template <class T>
TMaker Of(TSqlStatementType Type = sstUnknown) {
  return [Type] {
    auto s = std::make_unique<T>(DbVOracle);
    if (Type != sstUnknown) s->SqlStatementType = Type;
    return s;
  };
}

std::string TreeOf(TCustomSqlStatement* S) {
  return S->GetParseTreeRoot() != nullptr ? test::TreeDumper().Dump(S->GetParseTreeRoot())
                                          : "no tree";
}

class StatementTextTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The text a script holds parses to the same tree when a statement of the
// class the script made for it is given it: both read the vendor's
// tokenizing pass (NOT DEFERRABLE, FOR ALL) and take a keyword the grammar
// cannot take there as a name.
TEST_F(StatementTextTest, ATextParsesAsTheSameTextInAScript) {
  const struct {
    const char16_t* text;
    TMaker make;
  } cases[] = {
      {u"create table t (a int constraint c unique not deferrable)",
       Of<TCreateTableSqlStatement>()},
      {u"create table t (a int) compress for all operations", Of<TCreateTableSqlStatement>()},
      {u"select start from t", Of<TSelectSqlStatement>()},
      {u"select a from t inner", Of<TSelectSqlStatement>()},
      {u"select a\r\n  from t\r\n  where b = 1", Of<TSelectSqlStatement>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TZelkorSqlParser script(DbVOracle);
    script.SqlText.SetText(c.text);
    ASSERT_EQ(script.Parse(), 0) << WideToUtf8(script.GetErrorMessages());
    ASSERT_EQ(script.GetSqlStatements()->GetCount(), 1);
    TCustomSqlStatement* inScript = script.GetSqlStatements()->GetStatement(0);

    std::unique_ptr<TCustomSqlStatement> alone = c.make();
    alone->SetSqlText(c.text);
    EXPECT_EQ(alone->Parse(), 0) << WideToUtf8(alone->GetErrorMessages());
    EXPECT_TRUE(alone->Parsed);
    EXPECT_EQ(TreeOf(alone.get()), TreeOf(inScript));

    // The script's statement given its own text again reads it the same.
    inScript->SetSqlText(c.text);
    EXPECT_EQ(inScript->Parse(), 0) << WideToUtf8(inScript->GetErrorMessages());
    EXPECT_EQ(TreeOf(inScript), TreeOf(alone.get()));
  }
}

// The variables a parse records go with its nodes: a statement parsed again
// lists those of its last parse alone, each with its name.
TEST_F(StatementTextTest, AParseAgainListsItsVariablesOnce) {
  TZelkorSqlParser script(DbVMssql);
  script.SqlText.SetText(u"select @a + @a_longer_variable_name from t");
  ASSERT_EQ(script.Parse(), 0) << WideToUtf8(script.GetErrorMessages());
  TCustomSqlStatement* s = script.GetSqlStatements()->GetStatement(0);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run > 0) {
      ASSERT_EQ(s->Parse(), 0) << WideToUtf8(s->GetErrorMessages());
    }
    TLzValueList* variables = s->GetSqlVariables();
    ASSERT_EQ(variables->Count(), 2);
    EXPECT_EQ(variables->GetItem(0)->Name, u"a");
    EXPECT_EQ(variables->GetItem(1)->Name, u"a_longer_variable_name");
  }
}

// The statements no grammar builds a model for keep the text they are
// given: their text, raw text and formatted text are its tokens. Only those
// a grammar reads (the transaction statements of PL/SQL) are checked.
TEST_F(StatementTextTest, StatementsKeptAsTokensKeepAGivenText) {
  const struct {
    const char16_t* text;
    TMaker make;
    const char16_t* expected;  // GetText and GetRawText
    bool checked;
  } cases[] = {
      {u"grant a to b;", Of<TUnknownSqlStatement>(sstOracleGrant), u"grant a to b", false},
      {u"commit garbage ((;", Of<TUnknownSqlStatement>(sstOracleCommit), u"commit garbage ((",
       false},
      {u"savepoint /* c */ sp1;", Of<TUnknownSqlStatement>(sstOracleSavePoint),
       u"savepoint /* c */ sp1", false},
      {u"drop type ty force;", Of<TUnknownSqlStatement>(sstOracleDropType), u"drop type ty force",
       false},
      {u"alter session set x = 'y';", Of<TAlterSessionStatement>(), u"alter session set x = 'y'",
       false},
      // A command is its line, line break included, as in a script.
      {u"prompt it is done", Of<TSqlplusCmdStatement>(), u"prompt it is done\r\n", false},
      {u"rollback /* c */ to sp1;", Of<TRollbackSqlStatement>(), u"rollback /* c */ to sp1",
       true},
      {u"lock table t in share mode;", Of<TLockTableSqlStatement>(),
       u"lock table t in share mode", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    std::unique_ptr<TCustomSqlStatement> s = c.make();
    s->SetSqlText(c.text);
    EXPECT_EQ(s->Parse(), 0) << WideToUtf8(s->GetErrorMessages());
    EXPECT_EQ(s->GetRawText(), c.expected);
    const WideString text = s->GetText();
    // A statement a grammar read without a tree keeps the text as given.
    EXPECT_TRUE(text == c.expected || text == c.text) << WideToUtf8(text);
    EXPECT_EQ(s->SyntaxChecked(), c.checked);
    // And it is read again, as often as it is parsed.
    EXPECT_EQ(s->Parse(), 0);
    EXPECT_EQ(s->GetRawText(), c.expected);
  }
  // A statement of a script given another text keeps that one.
  TZelkorSqlParser script(DbVOracle);
  script.SqlText.SetText(u"savepoint sp1;\ngrant a to b;");
  ASSERT_EQ(script.Parse(), 0);
  for (int32_t i = 0; i < 2; ++i) {
    TCustomSqlStatement* s = script.GetSqlStatements()->GetStatement(i);
    s->SetSqlText(u"commit work;");
    EXPECT_EQ(s->Parse(), 0);
    EXPECT_EQ(s->GetText(), u"commit work");
    EXPECT_EQ(s->GetRawText(), u"commit work");
  }
}

// A run answers 0 for a statement no grammar read, as for one that parsed:
// the statement says which it was, and the component counts those of the
// run, SQL*Plus commands aside. The dialects without a grammar read none
// and keep the errors they report.
TEST_F(StatementTextTest, StatementsNoGrammarReadAreToldAndCounted) {
  const struct {
    TDbVendor vendor;
    const char16_t* script;
    int32_t result;
    std::vector<bool> checked;
    int32_t unchecked;
  } cases[] = {
      {DbVOracle, u"select a from t;\ncreate user u identified by p;\ncommit;\n", 0,
       {true, false, false}, 2},
      {DbVOracle, u"grant to to to;\ncommit garbage ((;\nbegin commit; end;\n/\nset pages 0\n",
       0, {false, false, true, false, false}, 2},
      {DbVOracle, u"select from;\n", 1, {true}, 0},
      {DbVMssql, u"deny select on t to u;\nenable trigger tr on t;\n", 0, {false, false}, 2},
      // The SQL Server grammar reads queries, DML, blocks, control flow,
      // variables, cursors, routines, security, transactions, the utility
      // statements and calls by name so far; what it would take for a call is
      // told unread instead, and so is a routine whose body holds such a
      // statement (EXECUTE AS in a routine's options is no statement).
      {DbVMssql, u"grant select on t to u;\nkill 5;\ncommit;\n", 0, {true, true, true}, 0},
      {DbVMssql, u"select a from t;\n", 0, {true}, 0},
      {DbVMssql, u"create proc p with execute as 'x' as select 1\ngo\ncreate proc q as deny select on t to u\n", 1,
       {true, true, false}, 1},
      {DbVMssql, u"insert into t values (1);\ndelete t;\n", 0, {true, true}, 0},
      {DbVMssql, u"sp_who\ngo\n", 0, {true, true}, 0},
      {DbVMssql, u"declare @a int;\nset @a = 1;\nexec sp_who @a;\n", 0, {true, true, true}, 0},
      {DbVMssql, u"deny select on t to u;\nexec sp_who;\nselect a from;\n", 1,
       {false, true, true}, 1},
      {DbVGeneric, u"with c as (select 1 x) select x from c;\n", 0, {true}, 0},
      // MySQL reads its queries, data changes, DDL, routines and SET so far.
      {DbVMysql, u"select a from t;\nuse db;\ndelete from t;\n", 0,
       {true, false, true}, 1},
      // DB2 reads its queries, data changes, transactions and SQL PL
      // statements so far; the DROP of a procedure is kept as its words.
      {DbVDB2,
       u"select a from t;\ncommit;\ninsert into t values (1);\ncall p;\ndrop procedure p;\n", 0,
       {true, true, true, true, false}, 1},
      {DbVAccess, u"select a from t;\nalter table t add c text;\n", 1, {true, false}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(WideString(DbVendorNames[c.vendor])) + ": " + WideToUtf8(c.script));
    TZelkorSqlParser component(c.vendor);
    component.SqlText.SetText(c.script);
    EXPECT_EQ(component.Parse(), c.result) << WideToUtf8(component.GetErrorMessages());
    ASSERT_EQ(component.GetSqlStatements()->GetCount(), static_cast<int32_t>(c.checked.size()));
    for (size_t i = 0; i < c.checked.size(); ++i) {
      EXPECT_EQ(component.GetSqlStatements()->GetStatement(static_cast<int32_t>(i))->SyntaxChecked(),
                c.checked[i])
          << i;
    }
    EXPECT_EQ(component.GetUncheckedCount(), c.unchecked);
  }
  // A nested query is checked with the statement it is part of, and a
  // statement given a new text is not checked until it is parsed again.
  TZelkorSqlParser component(DbVOracle);
  component.SqlText.SetText(u"select a from (select b from t) x where c in (select d from u);");
  ASSERT_EQ(component.Parse(), 0);
  auto* query = dynamic_cast<TSelectSqlStatement*>(component.GetSqlStatements()->GetStatement(0));
  ASSERT_NE(query, nullptr);
  ASSERT_GT(query->ChildStatementCount(), 0);
  int32_t nested = 0;
  TLz_List* children = query->GetChildNodes();
  for (int32_t i = 0; i < children->Count(); ++i) {
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(children->GetItem(i))) {
      EXPECT_TRUE(s->SyntaxChecked());
      ++nested;
    }
  }
  EXPECT_GT(nested, 0);
  query->SetSqlText(u"select 1 from dual");
  EXPECT_FALSE(query->SyntaxChecked());
  EXPECT_EQ(query->Parse(), 0);
  EXPECT_TRUE(query->SyntaxChecked());
}

}  // namespace statementtext_test
}  // namespace lz
