// The printers of the simple PL/SQL statements, of EXECUTE IMMEDIATE with
// its dynamic statement as written, of a whole PL/SQL unit and of a SQL*Plus
// line; and the Oracle PL/SQL scripts printed and formatted whole.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/plsqlstmtprinters.h"
#include "format/stmtprinters.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"
#include "printerfixture.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace plsqlstmtprinters_test {

using test::Crlf;
using test::OptionSetter;
using test::U8;

// The library writes CR LF; the expectations are written with LF.
std::string Lf(WideStringView s) {
  std::string out;
  for (char ch : U8(s)) {
    if (ch != '\r') out += ch;
  }
  return out;
}

class PlsqlStmtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The first statement of a block's body, printed with a printer on every
// node of the unit.
struct FirstStatement {
  explicit FirstStatement(const std::string& Body) : script("BEGIN\n" + Body + "\nEND;\n/\n") {
    unit = script.Count() > 0 ? script.Statement(0) : nullptr;
    auto* block =
        unit != nullptr ? dynamic_cast<TLzPlsql_Block*>(unit->GetParseTreeRoot()) : nullptr;
    if (block != nullptr && block->StatementItems != nullptr &&
        block->StatementItems->Count() > 0) {
      statement = AsNode(block->StatementItems->GetItem(0));
    }
    test::AttachPrinters(unit);
  }
  std::string Text() { return statement != nullptr ? Lf(statement->GetPrettyText()) : "<none>"; }

  test::OracleScript script;
  TCustomSqlStatement* unit = nullptr;
  TLz_Node* statement = nullptr;
};

struct StmtCase {
  const char* body;
  const char* expected;
};
std::ostream& operator<<(std::ostream& os, const StmtCase& c) { return os << c.body; }

class SimpleStatementRows : public PlsqlStmtPrinterTest,
                            public ::testing::WithParamInterface<StmtCase> {};

TEST_P(SimpleStatementRows, PrintAsExpected) {
  FirstStatement s(GetParam().body);
  ASSERT_NE(s.statement, nullptr) << GetParam().body;
  EXPECT_EQ(s.Text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SimpleStatementRows,
    ::testing::Values(
        StmtCase{"x := 1;", "x := 1;"},
        // A label puts the statement on the line after it.
        StmtCase{"<<l>> x := 1;", "<<l>>\nx := 1;"},
        // The value's later lines hang under its first character.
        StmtCase{"r.a(2) := f(x) + 1;", "r.A(2) := F(x)\n            + 1;"},
        StmtCase{"p(1, 'a');", "P(1,\n  'a');"},
        StmtCase{"p;", "p;"},
        StmtCase{"EXIT;", "EXIT;"},
        StmtCase{"EXIT outer WHEN x > 1;", "EXIT outer WHEN x > 1;"},
        StmtCase{"<<l>> EXIT WHEN done;", "<<l>>\nEXIT WHEN done;"},
        StmtCase{"GOTO done;", "GOTO done;"},
        StmtCase{"RAISE;", "RAISE;"},
        StmtCase{"RAISE e_full;", "RAISE e_full;"},
        StmtCase{"RETURN;", "RETURN;"},
        StmtCase{"RETURN n * 2;", "RETURN n\n         * 2;"},
        StmtCase{"CLOSE c;", "CLOSE c;"},
        StmtCase{"OPEN c;", "OPEN c;"},
        // The parenthesis follows the cursor name directly.
        StmtCase{"OPEN c (1, 10);", "OPEN c(1, 10);"},
        StmtCase{"FETCH c INTO r;", "FETCH c INTO r;"},
        StmtCase{"FETCH c BULK COLLECT INTO a, b LIMIT 10;",
                 "FETCH c BULK COLLECT INTO a, b LIMIT 10;"},
        // The query of OPEN FOR starts its own line two blanks in.
        StmtCase{"OPEN rc FOR select a, b from t;",
                 "OPEN rc FOR\n  SELECT a,\n         b\n  FROM   t;"},
        StmtCase{"OPEN rc FOR v_sql USING a, b;", "OPEN rc FOR v_sql USING a, b;"},
        // Embedded SQL: its own printer, the ";" of the unit after it.
        StmtCase{"select count(*) into n from t;",
                 "SELECT COUNT(*)\nINTO   n\nFROM   t;"},
        StmtCase{"<<l>> delete from t where a = 1;", "<<l>>\nDELETE FROM t\nWHERE       a = 1;"},
        // What the grammar skipped: its tokens from its first word to its
        // last, the comments and blanks between them included; the blanks
        // before it are the statement list's.
        StmtCase{"x /* c */  y;", "x /* c */  y;"}));

// EXECUTE IMMEDIATE: the dynamic statement as written, a literal byte for
// byte (its value is the user's); an expression's later lines of code under
// its start.
INSTANTIATE_TEST_SUITE_P(
    ExecuteImmediate, SimpleStatementRows,
    ::testing::Values(
        StmtCase{"EXECUTE IMMEDIATE 'TRUNCATE TABLE stage_t';",
                 "EXECUTE IMMEDIATE 'TRUNCATE TABLE stage_t';"},
        StmtCase{"EXECUTE IMMEDIATE 'select 1 from dual';",
                 "EXECUTE IMMEDIATE 'select 1 from dual';"},
        StmtCase{"EXECUTE IMMEDIATE v_sql;", "EXECUTE IMMEDIATE v_sql;"},
        // A literal of several lines keeps them, blanks included.
        StmtCase{"EXECUTE IMMEDIATE 'select a  \n  from t';",
                 "EXECUTE IMMEDIATE 'select a  \n  from t';"},
        StmtCase{"EXECUTE IMMEDIATE 'select * from t where a = ''x''';",
                 "EXECUTE IMMEDIATE 'select * from t where a = ''x''';"},
        // Several literals joined: the expression's lines under its start,
        // the literals' own lines as they are.
        StmtCase{"EXECUTE IMMEDIATE 'select ' || c || ' from t';",
                 "EXECUTE IMMEDIATE 'select '\n"
                 "                  ||c\n"
                 "                  ||' from t';"},
        StmtCase{"EXECUTE IMMEDIATE 'select\n a' || c;",
                 "EXECUTE IMMEDIATE 'select\n a'\n"
                 "                  ||c;"},
        StmtCase{"EXECUTE IMMEDIATE ''' ''';", "EXECUTE IMMEDIATE ''' ''';"},
        StmtCase{"EXECUTE IMMEDIATE '   ';", "EXECUTE IMMEDIATE '   ';"},
        StmtCase{"EXECUTE IMMEDIATE s INTO a, b;", "EXECUTE IMMEDIATE s INTO a, b;"},
        // USING on the next line one blank in, the arguments by their commas.
        StmtCase{"EXECUTE IMMEDIATE s USING IN a, OUT b, IN OUT c, d;",
                 "EXECUTE IMMEDIATE s\n USING IN a,OUT b,IN OUT c,d;"},
        StmtCase{"EXECUTE IMMEDIATE s USING a RETURNING INTO r;",
                 "EXECUTE IMMEDIATE s\n USING a\nRETURNING INTO r;"}));

// An embedded statement the SQL parser cannot read prints its tokens
// without the comments between them.
TEST_F(PlsqlStmtPrinterTest, EmbeddedStatementThatDoesNotParsePrintsItsTokens) {
  FirstStatement s("update t /* why */ set where;");
  ASSERT_NE(s.statement, nullptr);
  auto* sql = dynamic_cast<TLzPlsql_SqlStmt*>(s.statement);
  ASSERT_NE(sql, nullptr);
  ASSERT_NE(sql->SqlStatement, nullptr);
  EXPECT_FALSE(sql->SqlStatement->Parsed);
  EXPECT_EQ(s.Text(), "update t set where;");
}

// ---- owner check -----------------------------------------------------------------------

// A printer on a node of another class answers only the message.
TEST_F(PlsqlStmtPrinterTest, PrinterOnAnotherClassAnswersTheOwnerMessage) {
  FirstStatement s("GOTO done;");
  ASSERT_NE(s.statement, nullptr);
  auto* block = s.unit->GetParseTreeRoot();
  struct Row {
    TCustomPP* printer;
    const char* expected;
  };
  const Row rows[] = {
      {new TLzPlsql_AssignStmtPP(s.statement),
       "Owner class should be TLzPlsql_AssignStmt, error classtype:TLzPlsql_GotoStmt"},
      {new TLzPlsql_ExecImmeStmtPP(block),
       "Owner class should be TLzPlsql_ExecImmeStmt, error classtype:TLzPlsql_Block"},
      {new TLzPlsql_DummyStmtPP(block),
       "Owner class should be TLzPlsql_DummyStmt, error classtype:TLzPlsql_Block"},
      {new TPlsqlStatementPP(block),
       "Owner class should be TPlsqlStatement, error classtype:TLzPlsql_Block"},
      {new TSqlplusCmdStatementPP(s.unit),
       "Owner class should be TSqlplusCmdStatement, error classtype:TPlsqlStatement"},
  };
  for (const Row& r : rows) EXPECT_EQ(U8(r.printer->GetPrettyText()), r.expected);
}

// ---- whole units ------------------------------------------------------------------------

// A unit's script statement prints as its root does, whatever the unit.
TEST_F(PlsqlStmtPrinterTest, UnitPrintsAsItsRoot) {
  const char* units[] = {
      "begin null; end;\n/\n",
      "declare v number; begin v := 1; end;\n/\n",
      "create or replace procedure p (a in number) is begin null; end;\n/\n",
      "create or replace function f return number is begin return 1; end;\n/\n",
      "execute immediate 'select 1 from dual';\n",
  };
  for (const char* unit : units) {
    test::OracleScript script{std::string(unit)};
    ASSERT_GE(script.Count(), 1) << unit;
    TCustomSqlStatement* s = script.Statement(0);
    ASSERT_NE(dynamic_cast<TPlsqlStatement*>(s), nullptr) << unit;
    test::AttachPrinters(s);
    ASSERT_NE(s->GetParseTreeRoot(), nullptr) << unit;
    const WideString text = s->GetPrettyText();
    EXPECT_FALSE(text.empty()) << unit;
    // ...up to its last word: the line break that ends the script is not
    // the unit's.
    std::string root = Lf(s->GetParseTreeRoot()->GetPrettyText());
    while (!root.empty() && (root.back() == '\n' || root.back() == ' ')) root.pop_back();
    EXPECT_EQ(Lf(text), root) << unit;
  }
}

// A unit whose grammar read it whole but one of whose embedded statements
// does not parse (the unit is not Parsed then) is printed: that statement
// as written, the rest by the printers.
TEST_F(PlsqlStmtPrinterTest, UnitWithAnEmbeddedStatementThatDoesNotParsePrintsTheRest) {
  struct Row {
    const char* unit;
    const char* expected;
  };
  const Row rows[] = {
      {"create procedure p is begin update t set a = 1 where b = = 1; end;\n/\n",
       "CREATE PROCEDURE p\nIS\nBEGIN\n  update t set a = 1 where b = = 1;\nEND;"},
      {"create function f return number is begin x := 1; update t set a = = 1; return x; end;"
       "\n/\n",
       "CREATE FUNCTION F\nRETURN NUMBER\nIS\nBEGIN\n  x := 1;\n\n  update t set a = = 1;\n\n"
       "  RETURN x;\nEND;"},
      {"create package body pk is procedure q is begin select a into v from t where; end; "
       "end;\n/\n",
       "CREATE PACKAGE BODY pk\nIS\n  PROCEDURE q\n  IS\n  BEGIN\n"
       "    select a into v from t where;\n  END;\nEND;"},
  };
  for (const Row& r : rows) {
    test::OracleScript script{std::string(r.unit)};
    ASSERT_GE(script.Count(), 1) << r.unit;
    TCustomSqlStatement* s = script.Statement(0);
    ASSERT_NE(dynamic_cast<TPlsqlStatement*>(s), nullptr) << r.unit;
    ASSERT_NE(s->GetParseTreeRoot(), nullptr) << r.unit;
    EXPECT_FALSE(s->Parsed) << r.unit;
    test::AttachPrinters(s);
    EXPECT_EQ(Lf(s->GetPrettyText()), r.expected) << r.unit;
  }
}

TEST_F(PlsqlStmtPrinterTest, UnitThatDoesNotParsePrintsNothing) {
  test::OracleScript script(std::string("begin if then end;\n/\n"));
  // The unit and its "/" line.
  ASSERT_EQ(script.Count(), 2);
  TCustomSqlStatement* s = script.Statement(0);
  ASSERT_NE(dynamic_cast<TPlsqlStatement*>(s), nullptr);
  ASSERT_EQ(s->GetParseTreeRoot(), nullptr);
  test::AttachPrinters(s);
  EXPECT_EQ(U8(s->GetPrettyText()), "");
  // Where a text must stand, the input stands in.
  EXPECT_EQ(Lf(StatementPrettyText(s)), "begin if then end;");
}

// ---- SQL*Plus lines ---------------------------------------------------------------------

TEST_F(PlsqlStmtPrinterTest, SqlplusLinePrintsAsWritten) {
  struct Row {
    const char* script;
    const char* expected;
  };
  const Row rows[] = {
      {"SET SERVEROUTPUT ON\nselect 1 from dual;\n", "SET SERVEROUTPUT ON"},
      // A comment on the command's line is a word of the command.
      {"SET SERVEROUTPUT ON /* kept */\nselect 1 from dual;\n", "SET SERVEROUTPUT ON /* kept */"},
      {"prompt -- shown\nselect 1 from dual;\n", "prompt -- shown"},
      {"set   linesize 200\nselect 1 from dual;\n", "set   linesize 200"},
      // A comment on the next line is not part of the command.
      {"SET SERVEROUTPUT ON\n-- next\nselect 1 from dual;\n", "SET SERVEROUTPUT ON"},
      {"begin null; end;\n/\nselect 1 from dual;\n", "/"},
  };
  for (const Row& r : rows) {
    test::OracleScript script{std::string(r.script)};
    TCustomSqlStatement* line = nullptr;
    for (int32_t i = 0; i < script.Count() && line == nullptr; ++i) {
      if (script.Statement(i)->SqlStatementType == sstSqlplusCmd) line = script.Statement(i);
    }
    ASSERT_NE(line, nullptr) << r.script;
    line->InitPrettyPrinter();
    EXPECT_EQ(Lf(line->GetPrettyText()), r.expected) << r.script;
  }
}

// ---- whole scripts -------------------------------------------------------------------

namespace fs = std::filesystem;

std::string ReadScript(const char* Name) {
  std::ifstream file(fs::path(LZ_SQL_CASES_DIR) / "oracle" / Name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Errors of the formatting itself: the output check, or a step that failed.
std::string FormatErrors(TZelkorSqlParser& c) {
  std::string out;
  for (int32_t k = 1; k <= c.GetErrorCount(); ++k) {
    const TSyntaxError& e = c.SyntaxError(k);
    if (e.ErrorType == kSyntaxErrorOutputCheck || e.ErrorType == kSyntaxErrorPrettyPrint) {
      out += U8(e.Hint) + "\n";
    }
  }
  return out;
}

std::string Formatted(const std::string& Script, std::string* Errors = nullptr) {
  TZelkorSqlParser c(DbVOracle);
  c.SqlText.SetText(Utf8ToWide(Script));
  c.PrettyPrint();
  if (Errors != nullptr) *Errors = FormatErrors(c);
  return U8(c.GetFormattedSqlText().Text());
}

std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// A unit that fails to parse, between units that parse.
const char kBrokenUnit[] = "begin\n  if then\nend;\n/\n";

// The PL/SQL scripts formatted whole pass the output check, and a unit that
// fails to parse keeps its input text, in the formatted script and where
// its printed text stands.
TEST_F(PlsqlStmtPrinterTest, ScriptsFormatAndKeepTheUnitThatDoesNotParse) {
  for (const char* name : {"plsql_script.sql", "plsql_units.sql", "plsql_blocks.sql"}) {
    SCOPED_TRACE(name);
    const std::string script = ReadScript(name);
    ASSERT_FALSE(script.empty());
    std::string errors;
    Formatted(script, &errors);
    EXPECT_EQ(errors, "");

    const std::string withBroken = script + kBrokenUnit + "select 1 from dual;\n";
    const std::string out = Formatted(withBroken, &errors);
    EXPECT_EQ(errors, "");
    // As written but for the case of its words.
    EXPECT_NE(Lower(out).find("begin\r\n  if then\r\nend;"), std::string::npos) << out;

    test::OracleScript parsed(withBroken);
    TCustomSqlStatement* broken = nullptr;
    for (int32_t i = parsed.Count() - 1; i >= 0 && broken == nullptr; --i) {
      TCustomSqlStatement* s = parsed.Statement(i);
      if (!s->Parsed && dynamic_cast<TPlsqlStatement*>(s) != nullptr) broken = s;
    }
    ASSERT_NE(dynamic_cast<TPlsqlStatement*>(broken), nullptr);
    test::AttachPrinters(broken);
    EXPECT_EQ(Lf(StatementPrettyText(broken)).rfind("begin\n  if then\nend;", 0), 0u);
  }
}

// A unit the grammar reads up to an error keeps the case its words were read
// with: here "c" is the type of a declaration "language c" until "name"
// fails, so it is written as a type name. After the error the parse goes on
// from a step that may leave $$ apart from the value on top, and rules of one
// symbol reduce there before the next push: their actions must run.
TEST_F(PlsqlStmtPrinterTest, AUnitThatFailsKeepsTheCaseOfWhatWasRead) {
  FmtOpt()->SetKeywordCase(kCaseUpper);
  const std::string out =
      Formatted("create or replace procedure p_ext (x number) as language c name \"p_ext\" "
                "library libx;\n");
  EXPECT_NE(out.find("AS LANGUAGE C name \"p_ext\" library libx;"), std::string::npos) << out;
}

// A tree compared without case; literals byte for byte all the same, since
// a case option changes no literal.
std::string ByItsWords(const std::string& Dump) {
  std::string out;
  bool quoted = false;
  for (char ch : Dump) {
    if (ch == '\'') quoted = !quoted;
    out += quoted ? ch : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

struct NamedOptions {
  const char* name;
  OptionSetter apply;
};

// Under the options the printers read, every unit of the scripts prints to
// a text that parses to the same tree and prints the same again.
TEST_F(PlsqlStmtPrinterTest, PrintedUnitsReadTheSameUnderTheOptions) {
  const NamedOptions sets[] = {
      {"indent 4", [](TLzFmtOpt& o) { o.SetIndentSize(4); }},
      {"indent 0, no blank line",
       [](TLzFmtOpt& o) {
         o.SetIndentSize(0);
         o.BlankLineAfterStatement = 0;
       }},
      {"wrapped parameters, right-aligned names",
       [](TLzFmtOpt& o) {
         o.SetParameterListOption(1);
         o.VarDeclAlign = 1;
         o.ParamDeclAlign = 1;
       }},
      {"comma first, THEN on its own line",
       [](TLzFmtOpt& o) {
         o.ParameterLfComma = 2;
         o.CaseThenInSameLine = 0;
       }},
      {"line numbers", [](TLzFmtOpt& o) { o.SetShowLineNumber(1); }},
  };
  for (const NamedOptions& set : sets) {
    for (const char* name : {"plsql_script.sql", "plsql_units.sql", "plsql_blocks.sql"}) {
      SCOPED_TRACE(std::string(set.name) + ", " + name);
      FmtOpt()->SetDefaults();
      set.apply(*FmtOpt());
      test::OracleScript script(ReadScript(name));
      for (int32_t i = 0; i < script.Count(); ++i) {
        auto* unit = dynamic_cast<TPlsqlStatement*>(script.Statement(i));
        if (unit == nullptr || unit->GetParseTreeRoot() == nullptr) continue;
        test::AttachPrinters(unit);
        const WideString text = unit->GetPrettyText();
        SCOPED_TRACE("printed as:\n" + Lf(text));
        test::OracleScript again(text);
        ASSERT_EQ(again.Count(), 1);
        auto* reread = dynamic_cast<TPlsqlStatement*>(again.Statement(0));
        ASSERT_NE(reread, nullptr);
        ASSERT_NE(reread->GetParseTreeRoot(), nullptr);
        EXPECT_EQ(ByItsWords(test::TreeDumper().Dump(reread->GetParseTreeRoot())),
                  ByItsWords(test::TreeDumper().Dump(unit->GetParseTreeRoot())));
        test::AttachPrinters(reread);
        EXPECT_EQ(Lf(reread->GetPrettyText()), Lf(text));
      }
    }
  }
}

}  // namespace plsqlstmtprinters_test
}  // namespace lz
