// The printers of the simple PL/SQL statements, of EXECUTE IMMEDIATE with
// its formatted dynamic statement, of a whole PL/SQL unit and of a SQL*Plus
// line; and the Oracle PL/SQL scripts printed and formatted whole.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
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
        // What the grammar skipped: its tokens exactly, comments and blanks
        // included.
        StmtCase{"x /* c */  y;", "\nx /* c */  y;"}));

// EXECUTE IMMEDIATE: a quoted dynamic statement is formatted by a component
// of its own under the opening quote; what is not one literal of a statement
// that formats stays as written.
INSTANTIATE_TEST_SUITE_P(
    ExecuteImmediate, SimpleStatementRows,
    ::testing::Values(
        // Later lines at column 19, the closing quote alone at column 18.
        StmtCase{"EXECUTE IMMEDIATE 'select 1 from dual';",
                 "EXECUTE IMMEDIATE 'SELECT 1\n"
                 "                   FROM   dual\n"
                 "                  ';"},
        StmtCase{"EXECUTE IMMEDIATE v_sql;", "EXECUTE IMMEDIATE v_sql;"},
        // A literal of several lines is one literal all the same.
        StmtCase{"EXECUTE IMMEDIATE 'select a\n  from t';",
                 "EXECUTE IMMEDIATE 'SELECT a\n"
                 "                   FROM   t\n"
                 "                  ';"},
        // Doubled quotes are one quote to the inner parse and doubled again
        // on the way back: the statement keeps its meaning.
        StmtCase{"EXECUTE IMMEDIATE 'select * from t where a = ''x''';",
                 "EXECUTE IMMEDIATE 'SELECT *\n"
                 "                   FROM   t\n"
                 "                   WHERE  a = ''x''\n"
                 "                  ';"},
        // Quotes that are not doubled: several literals joined, printed as
        // the expression they are.
        StmtCase{"EXECUTE IMMEDIATE 'select ' || c || ' from t';",
                 "EXECUTE IMMEDIATE 'select '\n"
                 "                  ||c\n"
                 "                  ||' from t';"},
        // A text that does not parse stays the literal.
        StmtCase{"EXECUTE IMMEDIATE 'not a statement at all';",
                 "EXECUTE IMMEDIATE 'not a statement at all';"},
        StmtCase{"EXECUTE IMMEDIATE ''' ''';", "EXECUTE IMMEDIATE ''' ''';"},
        // Blanks alone are no statement to lay out.
        StmtCase{"EXECUTE IMMEDIATE '   ';", "EXECUTE IMMEDIATE '   ';"},
        StmtCase{"EXECUTE IMMEDIATE s INTO a, b;", "EXECUTE IMMEDIATE s INTO a, b;"},
        // USING on the next line one blank in, the arguments by their commas.
        StmtCase{"EXECUTE IMMEDIATE s USING IN a, OUT b, IN OUT c, d;",
                 "EXECUTE IMMEDIATE s\n USING IN a,OUT b,IN OUT c,d;"},
        StmtCase{"EXECUTE IMMEDIATE s USING a RETURNING INTO r;",
                 "EXECUTE IMMEDIATE s\n USING a\nRETURNING INTO r;"}));

// Line numbers asked for the script never land inside the formatted
// literal, and are asked for again afterwards.
TEST_F(PlsqlStmtPrinterTest, DynamicSqlIsFormattedWithoutLineNumbers) {
  FmtOpt()->SetShowLineNumber(1);
  FirstStatement s("EXECUTE IMMEDIATE 'select 1 from dual';");
  EXPECT_EQ(s.Text(),
            "EXECUTE IMMEDIATE 'SELECT 1\n"
            "                   FROM   dual\n"
            "                  ';");
  EXPECT_EQ(FmtOpt()->ShowLineNumber(), 1);
}

TEST_F(PlsqlStmtPrinterTest, LineNumbersComeBackWhenTheInnerRunThrows) {
  FmtOpt()->SetShowLineNumber(1);
  FmtOpt()->Changed = 0;
  try {
    const plsqlpp::TLineNumbersOff off;
    EXPECT_EQ(FmtOpt()->ShowLineNumber(), 0);
    throw std::runtime_error("inner run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(FmtOpt()->ShowLineNumber(), 1);
  EXPECT_EQ(FmtOpt()->Changed, 0);
}

// Undoubling is exact only for one literal's body: a lone quote means the
// text is not one literal.
TEST_F(PlsqlStmtPrinterTest, QuotesGoRoundOnlyForOneLiteral) {
  struct Row {
    const char16_t* body;
    bool one;
    const char16_t* inner;
  };
  const Row rows[] = {
      {u"select 1 from dual", true, u"select 1 from dual"},
      {u"a = ''x''", true, u"a = 'x'"},
      {u"''''", true, u"''"},
      {u"select ' || c || ' from t", false, u""},
      {u"it''s'", false, u""},
  };
  for (const Row& r : rows) {
    WideString inner;
    EXPECT_EQ(plsqlpp::UndoubleQuotes(r.body, inner), r.one) << U8(r.body);
    if (!r.one) continue;
    EXPECT_EQ(inner, WideString(r.inner));
    EXPECT_EQ(plsqlpp::DoubleQuotes(inner), WideString(r.body));
  }
}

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

// A tree compared by its words: no case, and no blanks inside literals (the
// dynamic statement of EXECUTE IMMEDIATE is laid out anew).
std::string ByItsWords(const std::string& Dump) {
  std::string out;
  bool quoted = false;
  for (char ch : Dump) {
    if (ch == '\'') quoted = !quoted;
    if (quoted && (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t')) continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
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
