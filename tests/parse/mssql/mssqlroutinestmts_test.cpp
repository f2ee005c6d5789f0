// The SQL Server routines as a script makes them: their rebuilt texts and
// printers, what their analysis records, a second analysis of the same
// statement, IF UPDATE(column) in a trigger, and a root of another kind.
#include "parse/mssql/mssqlroutinestmts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"

namespace lz {
namespace mssqlroutinestmts_test {

std::string Lf(WideStringView text) {
  std::string out;
  for (char c : WideToUtf8(WideString(text))) {
    if (c != '\r') out += c;
  }
  return out;
}

class MssqlRoutineStmts : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The statements of Script, read by the component.
  TLzStatementList* ReadAll(std::u16string_view Script) {
    parser = std::make_unique<TZelkorSqlParser>(DbVMssql);
    parser->SqlText.SetText(WideString(Script));
    EXPECT_EQ(parser->Parse(), 0);
    return parser->GetSqlStatements();
  }
  TCustomSqlStatement* Read(std::u16string_view Script) {
    TLzStatementList* list = ReadAll(Script);
    EXPECT_GT(list->GetCount(), 0);
    return list->GetStatement(0);
  }
  std::unique_ptr<TZelkorSqlParser> parser;
};

TEST_F(MssqlRoutineStmts, RebuiltTexts) {
  const struct {
    const char16_t* script;
    const char* text;
  } cases[] = {
      // The group number right after the name, the parameter on the next
      // line by two.
      {u"CREATE PROCEDURE p;2 @a int AS SELECT 1", "CREATE PROCEDURE p;2\n  @a int\nAS\n  Select 1"},
      {u"create proc p () as select 1", "create proc p( )\nas\n  Select 1"},
      {u"create proc p (@a int, @b int = 1 output) as print 1; print 2",
       "create proc p(\n  @a int,@b int = 1 output)\nas\n  print 1;\n  \n  print 2"},
      {u"CREATE PROC p @a int AS", "CREATE PROC p\n  @a int\nAS"},
      {u"CREATE PROC p WITH RECOMPILE, ENCRYPTION FOR REPLICATION AS RETURN",
       "CREATE PROC p\nWITH RECOMPILE,ENCRYPTION\nFOR REPLICATION\nAS\n  RETURN"},
      // The ";" after the body ends the procedure: not written in its text.
      {u"CREATE PROC p AS BEGIN PRINT 1 END;", "CREATE PROC p\nAS\n  begin\n  PRINT 1\n  \n  end"},
      // A block's ";" inside the body is written once.
      {u"CREATE PROC p AS PRINT 0 BEGIN PRINT 1 END; PRINT 2",
       "CREATE PROC p\nAS\n  PRINT 0\n  \n  begin\n  PRINT 1\n  \n  end;\n  \n  PRINT 2"},
      {u"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
       "CREATE FUNCTION f( )\nRETURNS int\nAS\n  begin\n  RETURN 1\n  \n  end"},
      {u"ALTER FUNCTION f(@a int) RETURNS TABLE WITH SCHEMABINDING, ENCRYPTION AS RETURN (SELECT @a)",
       "ALTER FUNCTION f\n(@a int)\nRETURNS TABLE\nWITH SCHEMABINDING,ENCRYPTION\nAS\n  RETURN\n    (Select @a)"},
      // The header's parts each on a line, the events joined by a comma.
      {u"CREATE TRIGGER tr ON t AFTER INSERT , UPDATE AS SELECT 1",
       "CREATE TRIGGER tr\nON t\nAFTER INSERT,UPDATE\nAS\n  Select 1"},
      {u"CREATE TRIGGER tr ON t WITH ENCRYPTION INSTEAD OF DELETE NOT FOR REPLICATION AS PRINT 1 PRINT 2",
       "CREATE TRIGGER tr\nON t\nWITH ENCRYPTION\nINSTEAD OF DELETE\nNOT FOR REPLICATION\nAS\n  PRINT 1\n  \n  "
       "PRINT 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(WideString(c.script)));
    EXPECT_EQ(Lf(Read(c.script)->GetText()), c.text);
  }
}

TEST_F(MssqlRoutineStmts, StackedParametersLineUpTheirTypes) {
  FmtOpt()->SetParameterListOption(0);
  TCustomSqlStatement* s = Read(u"CREATE PROC p @a int, @bcd int AS RETURN");
  s->InitPrettyPrinter();
  EXPECT_EQ(Lf(s->GetPrettyText()), "CREATE PROC P\n           @a   INT,\n           @bcd INT\nAS\n  RETURN");
  // Commas before the names: the later names padded one less.
  FmtOpt()->ParameterLfComma = 1;
  EXPECT_EQ(Lf(s->GetPrettyText()), "CREATE PROC P\n           @a    INT\n           ,@bcd INT\nAS\n  RETURN");
}

TEST_F(MssqlRoutineStmts, AnalysisRecordsTheParts) {
  auto* p = dynamic_cast<TMssqlCreateProcedure*>(Read(u"CREATE PROC dbo.p;2 @a int AS SELECT 1 PRINT 2"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(WideToUtf8(p->GetName()), "dbo.p");
  EXPECT_EQ(p->ProcName->GetLastToken()->DbObjType, dotFunction);
  EXPECT_EQ(WideToUtf8(WideString(p->ProcNumber->GetTokenText())), "2");
  EXPECT_EQ(p->Body.GetCount(), 2);

  auto* f = dynamic_cast<TMssqlCreateFunction*>(Read(u"CREATE FUNCTION s.f(@a int) RETURNS TABLE AS RETURN SELECT 1"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FunctionName->GetLastToken()->DbObjType, dotFunction);
  EXPECT_EQ(f->ReturnsKind, kMssqlReturnsTable);
  EXPECT_EQ(f->BodyKind, kMssqlFunctionReturn);
  ASSERT_NE(f->ReturnStmt, nullptr);
  EXPECT_TRUE(f->ReturnStmt->Parsed);
  EXPECT_EQ(f->ReturnStmt->Ownstmt(), f);

  auto* t = dynamic_cast<TMssqlCreateTrigger*>(Read(u"CREATE TRIGGER tr ON dbo.t INSTEAD OF INSERT, UPDATE AS PRINT 1"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TimingKind, kMssqlTriggerInsteadOf);
  EXPECT_EQ(t->Events.size(), 2u);
  EXPECT_EQ(WideToUtf8(WideString(t->TableToken->GetTokenText())), "t");
  EXPECT_EQ(t->Statements.GetCount(), 1);
}

// Each analysis starts afresh: the events of a trigger are not listed
// twice.
TEST_F(MssqlRoutineStmts, SecondAnalysisStartsFromEmptyLists) {
  auto* t = dynamic_cast<TMssqlCreateTrigger*>(Read(u"CREATE TRIGGER tr ON t FOR INSERT, UPDATE AS PRINT 1"));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->Events.size(), 2u);
  EXPECT_EQ(t->Analyze(nullptr), 0);
  EXPECT_EQ(t->Events.size(), 2u);
  EXPECT_EQ(t->Statements.GetCount(), 1);
  EXPECT_EQ(Lf(t->GetText()), "CREATE TRIGGER tr\nON t\nFOR INSERT,UPDATE\nAS\n  PRINT 1");

  auto* p = dynamic_cast<TMssqlCreateProcedure*>(Read(u"CREATE PROC p AS PRINT 1 PRINT 2"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Analyze(nullptr), 0);
  EXPECT_EQ(p->Body.GetCount(), 2);
}

// A function returning a table variable: its column definitions become
// fields of the statement's table, its constraints that table's, and each
// analysis reads them anew.
TEST_F(MssqlRoutineStmts, ReturnedTableIsReadAnewByEachAnalysis) {
  auto* scalar = dynamic_cast<TMssqlCreateFunction*>(Read(u"CREATE FUNCTION f() RETURNS int AS RETURN 1"));
  ASSERT_NE(scalar, nullptr);
  EXPECT_EQ(scalar->TargetTable, nullptr);
  auto* f = dynamic_cast<TMssqlCreateFunction*>(
      Read(u"CREATE FUNCTION f() RETURNS @t TABLE (a int, b int NOT NULL, PRIMARY KEY (a)) AS BEGIN RETURN END"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ReturnsKind, kMssqlReturnsTableVar);
  EXPECT_EQ(WideToUtf8(WideString(f->ReturnTableVar->GetTokenText())), "@t");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass > 0) {
      ASSERT_EQ(f->Analyze(nullptr), 0);
    }
    ASSERT_NE(f->TargetTable, nullptr);
    TLzFieldList* columns = f->TargetTable->GetColumnDefinitions();
    ASSERT_EQ(columns->Count(), 2);
    EXPECT_EQ(WideToUtf8(WideString(columns->GetField(1)->Column().ColumnNameToken->GetTokenText())), "b");
    EXPECT_EQ(columns->GetField(1)->Column().ColumnNameToken->DbObjType, dotField);
    EXPECT_EQ(f->TargetTable->GetTableConstraints()->Count(), 1);
    // The text lists the columns only.
    EXPECT_EQ(Lf(f->GetText()),
              "CREATE FUNCTION f( )\nRETURNS @t TABLE(a int,b int   NOT NULL)\nAS\n  begin\n  RETURN\n  \n  end");
  }
}

// IF UPDATE(column) in a trigger files the column under the trigger's
// table; in a procedure it links nothing.
TEST_F(MssqlRoutineStmts, UpdateTestLinksTheTriggersTable) {
  auto* t = dynamic_cast<TMssqlCreateTrigger*>(
      Read(u"CREATE TRIGGER tr ON dbo.t FOR UPDATE AS BEGIN IF UPDATE(a) OR NOT UPDATE(b) PRINT 1 END"));
  ASSERT_NE(t, nullptr);
  int linked = 0;
  for (int32_t i = 0; i < parser->GetSourceTokenList()->Count(); ++i) {
    TSourceToken* token = parser->GetSourceTokenList()->GetToken(i);
    const std::string text = WideToUtf8(WideString(token->GetTokenText()));
    if (text != "a" && text != "b") continue;
    EXPECT_EQ(token->DbObjType, dotField) << text;
    EXPECT_EQ(token->Links().Location, 44) << text;
    ++linked;
  }
  EXPECT_EQ(linked, 2);

  Read(u"CREATE PROC p AS IF UPDATE(a) PRINT 1");
  for (int32_t i = 0; i < parser->GetSourceTokenList()->Count(); ++i) {
    TSourceToken* token = parser->GetSourceTokenList()->GetToken(i);
    if (WideToUtf8(WideString(token->GetTokenText())) == "a") {
      EXPECT_NE(token->DbObjType, dotField);
    }
  }
}

// Two routines without GO between them are two statements.
TEST_F(MssqlRoutineStmts, RoutinesWithoutGoSplitApart) {
  TLzStatementList* list = ReadAll(
      u"CREATE PROC p AS SELECT 1\nCREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END\n"
      u"ALTER PROC q AS PRINT 1");
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetStatement(0)->SqlStatementType, sstMssqlCreateProcedure);
  EXPECT_EQ(list->GetStatement(1)->SqlStatementType, sstMssqlCreateFunction);
  EXPECT_EQ(list->GetStatement(2)->SqlStatementType, sstMssqlAlterProcedure);
  for (int32_t i = 0; i < list->GetCount(); ++i) EXPECT_EQ(list->GetStatement(i)->ErrorCount, 0);
}

// A root of another kind is not read as a routine's.
TEST_F(MssqlRoutineStmts, ARootOfAnotherKindGivesNothing) {
  TCustomSqlStatement* print = Read(u"PRINT 1");
  TMssqlCreateProcedure p(DbVMssql);
  TMssqlCreateFunction f(DbVMssql);
  TMssqlCreateTrigger t(DbVMssql);
  for (TMssqlStatement* s : {static_cast<TMssqlStatement*>(&p), static_cast<TMssqlStatement*>(&f),
                             static_cast<TMssqlStatement*>(&t)}) {
    SCOPED_TRACE(s->ClassName());
    s->ParseTreeRoot = print->ParseTreeRoot;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    EXPECT_EQ(s->PartsText(false), u"");
    s->ParseTreeRoot = nullptr;
  }
}

}  // namespace mssqlroutinestmts_test
}  // namespace lz
