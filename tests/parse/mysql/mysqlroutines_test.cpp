// The MySQL routine statements over scripts the component parses: the
// grammar of CREATE FUNCTION, PROCEDURE and TRIGGER, the body statements
// their analysis makes, their rebuilt, walked and formatted texts, and a
// second analysis.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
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
#include "support/db2nodes.h"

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

  // The whole script through the pretty-print pipeline, default options.
  std::string Formatted() {
    TZelkorSqlParser f(DbVMysql);
    f.SqlText.SetText(sql);
    f.DoPrettyPrint(ofSql);
    return Lines(f.GetFormattedSqlText().Text());
  }
};

std::string Text(TCustomSqlStatement* s) { return Lines(s->GetText()); }
// The formatted text with a printer on every node, lower case: the
// printers write the words in the case the options ask.
std::string Pretty(TCustomSqlStatement* s) {
  test::AttachPrinters(s);
  std::string text = Lines(s->GetPrettyText());
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
std::string U8(TSourceToken* t) {
  return t != nullptr ? WideToUtf8(WideString(t->GetTokenText().View())) : "<nil>";
}
std::string Walked(TLz_Node* n) {
  test::TDb2WalkLog log;
  n->Iterate(&log);
  return log.tokens;
}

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

// Whatever its kind, a body statement keeps the ";" after it on its node,
// and the statement made for it ends its texts and walk with it.
TEST(MySQLRoutines, EveryKindOfBodyStatementKeepsItsSemicolon) {
  const char16_t* const statements[] = {
      u"SELECT a FROM t",          u"INSERT INTO t VALUES (1)",
      u"UPDATE t SET a = 1",       u"DELETE FROM t",
      u"CREATE TABLE t2 (a INT)",  u"CREATE DATABASE d",
      u"CREATE INDEX i ON t (a)",  u"CREATE VIEW v AS SELECT 1",
      u"DROP TABLE t2",            u"DROP INDEX i",
      u"DROP VIEW v",              u"ALTER TABLE t DROP a",
      u"COMMIT",                   u"ROLLBACK WORK",
      u"SET a = 1",                u"CALL q(1)",
      u"DECLARE x INT",            u"OPEN c",
      u"FETCH c INTO x",           u"LEAVE lbl",
      u"IF a THEN SELECT 1; END IF", u"CASE WHEN a THEN SELECT 1; END CASE",
      u"LOOP SELECT 1; END LOOP",  u"REPEAT SELECT 1; UNTIL a END REPEAT",
      u"WHILE a DO SELECT 1; END WHILE",
  };
  for (const char16_t* statement : statements) {
    const std::string what = WideToUtf8(WideString(statement));
    Script s(std::u16string(u"CREATE PROCEDURE p() lbl: BEGIN ") + statement + u"; END lbl");
    ASSERT_EQ(s.result, 0) << what << s.Errors();
    auto* p = s.First<TMySQLCreateProcedure>();
    ASSERT_NE(p, nullptr) << what;
    ASSERT_EQ(p->BodyStatements->GetCount(), 1) << what;
    TCustomSqlStatement* b = p->BodyStatements->GetStatement(0);
    EXPECT_TRUE(b->Parsed) << what;
    EXPECT_EQ(U8(b->ParseTreeRoot->StatementSemicolon()), ";") << what;
    EXPECT_EQ(U8(b->DelimiterToken), ";") << what;
    EXPECT_NE(Text(p).find(";\nEND lbl"), std::string::npos) << what << "\n" << Text(p);
    EXPECT_NE(Walked(p).find("|;|END|lbl|"), std::string::npos) << what << "\n" << Walked(p);
  }
}


// Accepted, or the token the syntax error stands at.
TEST(MySQLRoutines, GrammarAcceptsAndRejects) {
  struct Row {
    const char16_t* sql;
    const char* errorAt;  // nullptr: accepted
  };
  const Row rows[] = {
      {u"CREATE PROCEDURE p() BEGIN SELECT 1; SELECT 2; END", nullptr},
      {u"CREATE PROCEDURE p() (SELECT 1)", nullptr},
      {u"CREATE PROCEDURE p() lbl: BEGIN SELECT 1; END lbl", nullptr},
      {u"CREATE PROCEDURE p() a: BEGIN SELECT 1; END b", nullptr},
      {u"CREATE FUNCTION f(a INT, OUT b INT) RETURNS INT DETERMINISTIC SELECT a", nullptr},
      {u"CREATE FUNCTION db.f(a CHAR(3)) RETURNS VARCHAR(10) SQL SECURITY INVOKER SELECT a "
       u"UNION SELECT 'b'",
       nullptr},
      {u"CREATE TRIGGER trg BEFORE INSERT ON t1 FOR EACH ROW SET NEW.a = 1", nullptr},
      {u"CREATE TRIGGER trg AFTER DELETE ON s.t1 FOR EACH ROW BEGIN DELETE FROM t2; END",
       nullptr},
      // A body holds at least one statement, each ended by ";".
      {u"CREATE PROCEDURE p() BEGIN END", "END"},
      {u"CREATE PROCEDURE p() BEGIN SELECT 1 END", "END"},
      // An end label only after a begin label.
      {u"CREATE PROCEDURE p() BEGIN SELECT 1; END lbl", "lbl"},
      // One characteristic at most.
      {u"CREATE FUNCTION f() RETURNS INT DETERMINISTIC COMMENT 'x' SELECT 1", "COMMENT"},
      // A function's query has no ORDER BY.
      {u"CREATE FUNCTION f() RETURNS INT SELECT 1 ORDER BY 1", "ORDER"},
      {u"CREATE TRIGGER trg INSERT BEFORE ON t1 FOR EACH ROW SET NEW.a = 1", "INSERT"},
      // A block is a whole body, never a statement of one.
      {u"CREATE PROCEDURE p() BEGIN BEGIN SELECT 1; END; END", "BEGIN"},
      {u"DECLARE x INT", "DECLARE"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(WideToUtf8(r.sql));
    Script s(r.sql);
    ASSERT_EQ(s.Count(), 1);
    TCustomSqlStatement* st = s.At(0);
    if (r.errorAt == nullptr) {
      EXPECT_EQ(st->GetErrorCount(), 0) << s.Errors();
      EXPECT_TRUE(st->Parsed);
      continue;
    }
    ASSERT_GE(st->GetErrorCount(), 1);
    EXPECT_EQ(WideToUtf8(st->SyntaxError(1).TokenText), r.errorAt) << s.Errors();
    EXPECT_FALSE(st->Parsed);
  }
  // The second BEGIN, not the first.
  Script nested(u"CREATE PROCEDURE p() BEGIN BEGIN SELECT 1; END; END");
  EXPECT_EQ(nested.At(0)->SyntaxError(1).Column, 28);
}

TEST(MySQLRoutines, TheNodesOfTheHeads) {
  {
    Script s(u"CREATE FUNCTION f(a INT, OUT b INT) RETURNS INT DETERMINISTIC SELECT a");
    auto* f = s.First<TMySQLCreateFunction>();
    ASSERT_NE(f, nullptr);
    auto* root = static_cast<_TMySQLCreateFunction*>(f->OwnRoot());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->Params->Count(), 2);
    auto* first = static_cast<TLz_MySQLFuncParam*>(AsNode(root->Params->GetItem(0)));
    auto* second = static_cast<TLz_MySQLFuncParam*>(AsNode(root->Params->GetItem(1)));
    EXPECT_EQ(first->ModeToken, nullptr);
    EXPECT_EQ(first->SeparatorToken(), nullptr);
    EXPECT_EQ(U8(second->ModeToken), "OUT");
    EXPECT_EQ(U8(second->SeparatorToken()), ",");
    EXPECT_EQ(WideToUtf8(second->GetAsText()), "OUT b INT");
    EXPECT_EQ(U8(AsToken(root->Characteristic->Slot(1))), "DETERMINISTIC");
    EXPECT_EQ(root->Characteristic->Slot(2), nullptr);
    EXPECT_EQ(root->Characteristic->Slot(3), nullptr);
    ASSERT_NE(root->BodyStatement, nullptr);
    EXPECT_EQ(root->Block, nullptr);
    // A body of one statement has no ";" of its own.
    EXPECT_EQ(root->BodyStatement->StatementSemicolon(), nullptr);
    ASSERT_EQ(f->BodyStatements->GetCount(), 1);
    EXPECT_EQ(f->BodyStatements->GetStatement(0)->DelimiterToken, nullptr);
  }
  {
    Script s(u"CREATE PROCEDURE p() lbl: BEGIN SELECT 1; SELECT 2; END lbl");
    auto* root = static_cast<_TMySQLCreateProcedure*>(s.First<TMySQLCreateProcedure>()->OwnRoot());
    EXPECT_EQ(root->Params, nullptr);
    EXPECT_EQ(root->Characteristic, nullptr);
    EXPECT_EQ(root->BodyStatement, nullptr);
    ASSERT_NE(root->Block, nullptr);
    EXPECT_EQ(U8(root->Block->BeginLabel), "lbl:");
    EXPECT_EQ(U8(root->Block->EndLabel), "lbl");
    ASSERT_EQ(root->Block->Statements->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
      TLz_Node* item = AsNode(root->Block->Statements->GetItem(i));
      EXPECT_EQ(item->NodeKind, nkSelectStmt);
      EXPECT_EQ(U8(item->StatementSemicolon()), ";");
    }
  }
  {
    Script s(u"CREATE TRIGGER trg BEFORE INSERT ON t1 FOR EACH ROW SET NEW.a = 1");
    auto* root = static_cast<_TMySQLCreateTrigger*>(s.First<TMySQLCreateTrigger>()->OwnRoot());
    EXPECT_EQ(U8(root->TimeKeyword), "BEFORE");
    EXPECT_EQ(U8(root->EventKeyword), "INSERT");
    EXPECT_EQ(WideToUtf8(root->TableName->GetAsText()), "t1");
    EXPECT_NE(root->BodyStatement, nullptr);
  }
}

struct TextRow {
  const char16_t* sql;
  const char* text;    // rebuilt
  const char* pretty;  // formatted, lower case
};

TEST(MySQLRoutines, RebuiltAndFormattedTexts) {
  const TextRow rows[] = {
      // A blank before a function's ")", none before a procedure's.
      {u"CREATE FUNCTION f(a INT) RETURNS INT DETERMINISTIC SELECT a",
       "CREATE FUNCTION f(a INT )\nRETURNS INT\nDETERMINISTIC\n  Select a",
       "create function f(a int )\nreturns int\ndeterministic\n  select a"},
      {u"CREATE PROCEDURE p(IN a INT, OUT b INT) BEGIN SELECT a; SELECT b; END",
       "CREATE PROCEDURE p(IN a INT,OUT b INT)\nBEGIN\n  Select a;\n  Select b;\nEND",
       "create procedure p(in a int,out b int)\nbegin\n  select a;\n  select b;\nend"},
      {u"CREATE TRIGGER trg BEFORE INSERT ON t1 FOR EACH ROW SET NEW.a = 1",
       "CREATE TRIGGER trg BEFORE INSERT\nON t1\nFOR EACH ROW\n  SET NEW.a = 1",
       "create trigger trg before insert\non t1\nfor each row\n  set new.a = 1"},
      {u"CREATE PROCEDURE p() lbl: BEGIN SELECT 1; END lbl",
       "CREATE PROCEDURE p()\nlbl: BEGIN\n  Select 1;\nEND lbl",
       "create procedure p()\nlbl: begin\n  select 1;\nend lbl"},
      {u"create procedure p() language sql begin drop procedure q; call q(1); end",
       "create procedure p()\nlanguage sql\nbegin\n  drop procedure q;\n  call q(1);\nend",
       "create procedure p()\nlanguage sql\nbegin\n  drop procedure q;\n  call q(1);\nend"},
      // A comment stays before the word it was written before.
      {u"CREATE /* c */ FUNCTION f() RETURNS INT SELECT 1",
       "CREATE /* c */ FUNCTION f( )\nRETURNS INT\n  Select 1",
       "create /* c */ function f( )\nreturns int\n  select 1"},
  };
  for (const TextRow& r : rows) {
    SCOPED_TRACE(WideToUtf8(r.sql));
    Script s(r.sql);
    ASSERT_EQ(s.result, 0) << s.Errors();
    EXPECT_EQ(Text(s.At(0)), r.text);
    EXPECT_EQ(Pretty(s.At(0)), r.pretty);
  }
}

// The walk meets every token of the text, in source order.
TEST(MySQLRoutines, TheWalkVisitsTheTokensInOrder) {
  Script s(u"CREATE FUNCTION f(a INT, b INT) RETURNS INT DETERMINISTIC lbl: BEGIN SELECT a; "
           u"SELECT b; END lbl");
  ASSERT_EQ(s.result, 0) << s.Errors();
  EXPECT_EQ(Walked(s.At(0)),
            "CREATE|FUNCTION|f|(|a|INT|,|b|INT|)|RETURNS|INT|DETERMINISTIC|lbl:|BEGIN|SELECT|a|;|"
            "SELECT|b|;|END|lbl|");
  Script t(u"CREATE TRIGGER trg AFTER UPDATE ON t1 FOR EACH ROW BEGIN DELETE FROM t2; END");
  EXPECT_EQ(Walked(t.At(0)),
            "CREATE|TRIGGER|trg|AFTER|UPDATE|ON|t1|FOR|EACH|ROW|BEGIN|DELETE|FROM|t2|;|END|");
}

// Parsing or analysing again leaves one statement per body node, each
// listed once among the routine's children.
TEST(MySQLRoutines, AnalysingAgainKeepsOneStatementPerNode) {
  Script s(u"CREATE PROCEDURE p() BEGIN SELECT a FROM t; DELETE FROM t; END");
  auto* p = s.First<TMySQLCreateProcedure>();
  ASSERT_NE(p, nullptr);
  const int32_t children = p->GetChildNodes()->Count();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(p->Analyze(nullptr), 0);
    EXPECT_EQ(p->BodyStatements->GetCount(), 2);
    EXPECT_EQ(p->GetChildNodes()->Count(), children);
  }
  EXPECT_EQ(ParseStatement(p, nullptr, false), 0);
  EXPECT_EQ(p->BodyStatements->GetCount(), 2);
  EXPECT_EQ(Text(p), "CREATE PROCEDURE p()\nBEGIN\n  Select a\n  From t;\n  Delete from t;\nEND");
}

// The faults the routines and their factory must not have, as rows.
TEST(MySQLRoutines, TheFactoryAndTheAnalysisLoseNothing) {
  Script s(u"CREATE PROCEDURE p(IN a INT) BEGIN SELECT a; SELECT b; END");
  auto* p = s.First<TMySQLCreateProcedure>();
  auto* root = static_cast<_TMySQLCreateProcedure*>(p->OwnRoot());
  TLz_Node* param = AsNode(root->Params->GetItem(0));

  // A node kind without a class keeps its source text.
  std::unique_ptr<TCustomSqlStatement> plain = CreateMySQLStatementForNode(p, param);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->ClassName(), "TSourceTextStatement");
  EXPECT_TRUE(plain->Parsed);
  EXPECT_EQ(WideToUtf8(plain->GetAsText()), "IN a INT");
  EXPECT_EQ(Walked(plain.get()), "IN|a|INT|");
  FreeNestedStatement(p, plain);

  // The statements made are MySQL ones whatever the parent's vendor.
  TSelectSqlStatement oracleParent(DbVOracle);
  std::unique_ptr<TCustomSqlStatement> made =
      CreateMySQLStatementForNode(&oracleParent, AsNode(root->Block->Statements->GetItem(0)));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->DbVendor, DbVMysql);
  EXPECT_EQ(U8(made->DelimiterToken), ";");
  FreeNestedStatement(&oracleParent, made);

  // A root of another kind: -1, not parsed, an analysis error; no text and
  // no token walked.
  TMySQLCreateFunction wrong(DbVMysql);
  wrong.ParseTreeRoot = root;
  EXPECT_EQ(wrong.Analyze(nullptr), -1);
  EXPECT_FALSE(wrong.Parsed);
  ASSERT_EQ(wrong.GetErrorCount(), 1);
  EXPECT_EQ(wrong.SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
  EXPECT_EQ(WideToUtf8(wrong.GetAsText()), "");
  EXPECT_EQ(Walked(&wrong), "");
  wrong.Layout(nullptr, false, 0, 0, nullptr, 0);
  wrong.ParseTreeRoot = nullptr;

  // A body statement whose analysis failed writes its source text.
  p->BodyStatements->GetStatement(0)->Parsed = false;
  EXPECT_EQ(Text(p), "CREATE PROCEDURE p(IN a INT)\nBEGIN\n  SELECT a;\n  Select b;\nEND");
  EXPECT_EQ(Walked(p), "CREATE|PROCEDURE|p|(|IN|a|INT|)|BEGIN|SELECT|a|;|SELECT|b|;|END|");

  // No root at all: own tokens, nothing to print.
  TMySQLCreateTrigger none(DbVMysql);
  EXPECT_EQ(WideToUtf8(none.GetAsText()), "");
  EXPECT_EQ(Walked(&none), "");
  none.MarkLineBreaks();
  none.LayoutChildren();
  EXPECT_EQ(Pretty(&none), "");
}

// Stacked parameters break after their commas; a procedure's body
// statements are parted by blank lines, a trigger's are not.
TEST(MySQLRoutines, TheLayoutOfParametersAndBodies) {
  Script p(u"CREATE PROCEDURE p(a INT, b INT, c INT) BEGIN SELECT a; SELECT b; SELECT c; END");
  EXPECT_EQ(p.Formatted(),
            "CREATE PROCEDURE p(a INT,\n                   b INT,\n                   c INT)\n"
            "BEGIN\n  SELECT a;\n\n  SELECT b;\n\n  SELECT c;\nEND\n");
  Script t(u"CREATE TRIGGER trg AFTER UPDATE ON t1 FOR EACH ROW BEGIN DELETE FROM t2; "
           u"DELETE FROM t3; DELETE FROM t4; END");
  EXPECT_EQ(t.Formatted(),
            "CREATE TRIGGER trg AFTER UPDATE\nON t1\nFOR EACH ROW\nBEGIN\n  DELETE FROM t2;\n"
            "  DELETE FROM t3;\n  DELETE FROM t4;\nEND\n");
}

TEST(MySQLRoutines, APrinterOfAnotherClassNamesIt) {
  TMySQLCreateProcedure p(DbVMysql);
  TMySQLCreateFunctionPP printer(&p);
  EXPECT_EQ(WideToUtf8(printer.GetPrettyText()),
            "Owner class should be TMySQLCreateFunction, error classtype:TMySQLCreateProcedure");
}

// The splitter ends a routine at "$" or at the ";" after the END of its
// body, never at the END of a CASE expression inside it.
TEST(MySQLRoutines, TheSplitterKeepsARoutineWhole) {
  Script s(u"CREATE PROCEDURE p() BEGIN SET x = CASE WHEN a THEN 1 ELSE 2 END; SELECT 1; END$\n"
           u"SELECT 2;\n"
           u"CREATE PROCEDURE q() BEGIN SET y = CASE b WHEN 1 THEN 2 END; END;\nSELECT 3");
  ASSERT_EQ(s.Count(), 4) << s.Errors();
  auto* p = dynamic_cast<TMySQLCreateProcedure*>(s.At(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->BodyStatements->GetCount(), 2);
  auto* q = dynamic_cast<TMySQLCreateProcedure*>(s.At(2));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->BodyStatements->GetCount(), 1);
  EXPECT_EQ(s.At(3)->SqlStatementType, sstSelect);
  // A body without BEGIN ends at "$" as well.
  Script f(u"CREATE FUNCTION f() RETURNS INT SELECT 1 $\nSELECT 2;");
  ASSERT_EQ(f.Count(), 2) << f.Errors();
  EXPECT_EQ(f.At(0)->GetErrorCount(), 0) << f.Errors();
  EXPECT_EQ(f.At(1)->SqlStatementType, sstSelect);
}

}  // namespace mysqlroutines_test
}  // namespace lz
