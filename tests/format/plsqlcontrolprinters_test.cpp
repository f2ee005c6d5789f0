// The printers of IF, the loops, FORALL and CASE: each unit is one statement
// of a block parsed by the component, printed with printers on every node
// of the tree; the printed statement, put back in a block, parses to the
// same tree and prints the same again.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "format/plsqlcontrolprinters.h"
#include "parse/oracle/plsqlnodes.h"
#include "printerfixture.h"

namespace lz {
namespace plsqlcontrolprinters_test {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

// The options go back to their defaults however a row ends.
struct DefaultOptionsAfter {
  ~DefaultOptionsAfter() { FmtOpt()->SetDefaults(); }
};

// The options of a row, set before anything is parsed or printed.
struct RowOptions {
  explicit RowOptions(OptionSetter Options) {
    FmtOpt()->SetDefaults();
    Options(*FmtOpt());
  }
};

// One statement inside a block, parsed with printers on every node.
class Unit {
 public:
  Unit(const std::string& Statement, OptionSetter Options)
      : options(Options), script("BEGIN\n" + Statement + "\nEND;\n") {
    EXPECT_EQ(script.result, 0) << Statement;
    if (script.Count() != 1) return;
    auto* block = dynamic_cast<TLzPlsql_Block*>(script.Statement(0)->GetParseTreeRoot());
    if (block == nullptr || block->Body == nullptr || block->Body->Statements.empty()) return;
    statement = block->Body->Statements[0];
    AttachPrinters(script.Statement(0));
  }
  std::string Text() { return statement != nullptr ? U8(statement->GetPrettyText()) : ""; }
  std::string Tree() { return statement != nullptr ? test::TreeDumper().Dump(statement) : ""; }

  RowOptions options;
  OracleScript script;
  TLz_Node* statement = nullptr;
};

struct Row {
  const char* unit;
  OptionSetter options;
  const char* expected;  // "\n" for CR LF
};
std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.unit; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Printed as Expected says (given the unit as parsed); the printed text in
// a block parses to the same tree, words aside whose case a printer of
// embedded SQL chose, and prints the same again.
void ExpectPrints(const std::string& Statement, OptionSetter Options,
                  const std::function<std::string(Unit&)>& Expected) {
  DefaultOptionsAfter restore;
  Unit first(Statement, Options);
  ASSERT_NE(first.statement, nullptr) << Statement;
  const std::string text = first.Text();
  EXPECT_EQ(text, Expected(first));
  Unit again(text, Options);
  ASSERT_NE(again.statement, nullptr) << text;
  EXPECT_EQ(Lower(again.Tree()), Lower(first.Tree()));
  EXPECT_EQ(again.Text(), text);
}

std::string TrimLineEnd(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void ExpectRow(const Row& r) {
  ExpectPrints(r.unit, r.options, [&r](Unit&) { return Crlf(r.expected); });
}

const char* const kNested =
    "IF a THEN FOR i IN 1..2 LOOP WHILE b LOOP NULL; END LOOP; END LOOP; x := 1; "
    "ELSE CASE x WHEN 1 THEN LOOP EXIT; END LOOP; END CASE; END IF;";

void Defaults(TLzFmtOpt&) {}
void ThenOnNextLine(TLzFmtOpt& o) { o.CaseThenInSameLine = 0; }
void NoIndent(TLzFmtOpt& o) { o.SetIndentSize(0); }
void Indent4(TLzFmtOpt& o) { o.SetIndentSize(4); }

class ControlPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ControlPrinterTest, PrintsReparsesAndPrintsTheSameAgain) { ExpectRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    IfAndLoops, ControlPrinterTest,
    ::testing::Values(
        Row{"IF a THEN x := 1; ELSE x := 2; END IF;", Defaults,
            "IF a THEN\n  x := 1;\nELSE\n  x := 2;\nEND IF;"},
        // The ELSIF parts stand at the IF's column.
        Row{"IF a THEN x := 1; ELSIF b THEN x := 2; ELSIF c THEN x := 3; END IF;", Defaults,
            "IF a THEN\n  x := 1;\nELSIF b THEN\n  x := 2;\nELSIF c THEN\n  x := 3;\nEND IF;"},
        // Comments stay with their words; a line comment ends its line.
        Row{"IF a -- why\n THEN x := 1; ELSE x := 2; END IF;", Defaults,
            "IF a -- why\n THEN\n  x := 1;\nELSE\n  x := 2;\nEND IF;"},
        Row{"FOR i IN 1 /* lo */ .. 10 -- hi\n LOOP NULL; END /* e */ LOOP;", Defaults,
            "FOR i IN 1 /* lo */.. 10 -- hi\n LOOP\n  NULL;\nEND /* e */ LOOP;"},
        Row{"CASE x -- s\n WHEN 1 THEN y := 1; ELSE NULL; END CASE;", Defaults,
            "CASE x -- s\n  WHEN 1 THEN  y := 1;\n  ELSE NULL;\nEND CASE;"},
        Row{"LOOP EXIT; END LOOP;", Defaults, "LOOP\n  EXIT;\nEND LOOP;"},
        Row{"WHILE a < 10 LOOP a := a + 1; END LOOP;", Defaults,
            "WHILE a < 10 LOOP\n  a := a\n         + 1;\nEND LOOP;"},
        // The range token: a blank after it going up, none going down.
        Row{"FOR i IN 1..10 LOOP NULL; END LOOP;", Defaults,
            "FOR i IN 1.. 10 LOOP\n  NULL;\nEND LOOP;"},
        Row{"FOR i IN REVERSE 1..10 LOOP NULL; END LOOP;", Defaults,
            "FOR i IN REVERSE 1..10 LOOP\n  NULL;\nEND LOOP;"},
        // The query's later lines under its first character, LOOP on a line
        // of its own after it.
        Row{"FOR r IN (SELECT a, b FROM t WHERE a = 1 AND b = 2) LOOP NULL; END LOOP;", Defaults,
            "FOR r IN (SELECT a,\n"
            "                 b\n"
            "          FROM   t\n"
            "          WHERE  a = 1\n"
            "                 AND b = 2)\n"
            "LOOP\n"
            "  NULL;\n"
            "END LOOP;"},
        // A condition of several lines: its later lines three columns in.
        Row{"IF a = 1 AND b = 2 OR c = 3 THEN NULL; END IF;", Defaults,
            "IF a = 1\n   AND b = 2\n    OR c = 3 THEN\n  NULL;\nEND IF;"},
        Row{"FOR r IN c LOOP NULL; END LOOP;", Defaults, "FOR r IN c LOOP\n  NULL;\nEND LOOP;"},
        Row{"FOR r IN c(1, 2) LOOP NULL; END LOOP;", Defaults,
            "FOR r IN c(1,2) LOOP\n  NULL;\nEND LOOP;"},
        Row{"FOR r IN c() LOOP NULL; END LOOP;", Defaults, "FOR r IN c() LOOP\n  NULL;\nEND LOOP;"},
        // The label on a line of its own, and again after END LOOP.
        Row{"<<outer>> FOR i IN 1..3 LOOP NULL; END LOOP outer;", Defaults,
            "<<outer>>\nFOR i IN 1.. 3 LOOP\n  NULL;\nEND LOOP outer;"},
        Row{"<<l>> LOOP EXIT l; END LOOP;", Defaults, "<<l>>\nLOOP\n  EXIT l;\nEND LOOP;"},
        Row{"FOR i IN 1..10 LOOP NULL; END LOOP;", Indent4,
            "FOR i IN 1.. 10 LOOP\n    NULL;\nEND LOOP;"},
        // Nested bodies: each level one IndentSize further in; the WHEN branch
        // of a CASE keeps its later lines under its first character. An
        // empty line between statements holds no blanks.
        Row{kNested, Defaults,
            "IF a THEN\n"
            "  FOR i IN 1.. 2 LOOP\n"
            "    WHILE b LOOP\n"
            "      NULL;\n"
            "    END LOOP;\n"
            "  END LOOP;\n"
            "\n"
            "  x := 1;\n"
            "ELSE\n"
            "  CASE x\n"
            "    WHEN 1 THEN  LOOP\n"
            "                   EXIT;\n"
            "                 END LOOP;\n"
            "  END CASE;\n"
            "END IF;"},
        Row{kNested, NoIndent,
            "IF a THEN\n"
            "FOR i IN 1.. 2 LOOP\n"
            "WHILE b LOOP\n"
            "NULL;\n"
            "END LOOP;\n"
            "END LOOP;\n"
            "\n"
            "x := 1;\n"
            "ELSE\n"
            "CASE x\n"
            "  WHEN 1 THEN  LOOP\n"
            "               EXIT;\n"
            "               END LOOP;\n"
            "END CASE;\n"
            "END IF;"},
        Row{kNested, Indent4,
            "IF a THEN\n"
            "    FOR i IN 1.. 2 LOOP\n"
            "        WHILE b LOOP\n"
            "            NULL;\n"
            "        END LOOP;\n"
            "    END LOOP;\n"
            "\n"
            "    x := 1;\n"
            "ELSE\n"
            "    CASE x\n"
            "      WHEN 1 THEN  LOOP\n"
            "                       EXIT;\n"
            "                   END LOOP;\n"
            "    END CASE;\n"
            "END IF;"},
        Row{"IF a THEN x := 1; ELSE x := 2; END IF;", NoIndent,
            "IF a THEN\nx := 1;\nELSE\nx := 2;\nEND IF;"}));

INSTANTIATE_TEST_SUITE_P(
    Case, ControlPrinterTest,
    ::testing::Values(
        Row{"CASE x WHEN 1 THEN y := 1; END CASE;", Defaults,
            "CASE x\n  WHEN 1 THEN  y := 1;\nEND CASE;"},
        Row{"CASE x WHEN 1 THEN y := 1; END CASE;", ThenOnNextLine,
            "CASE x\n  WHEN 1\n  THEN  y := 1;\nEND CASE;"},
        // The WHEN lines are two blanks in whatever IndentSize is.
        Row{"CASE x WHEN 1 THEN y := 1; END CASE;", Indent4,
            "CASE x\n  WHEN 1 THEN  y := 1;\nEND CASE;"},
        Row{"CASE WHEN a THEN y := 1; WHEN b THEN y := 2; ELSE y := 3; END CASE;", Defaults,
            "CASE\n  WHEN a THEN  y := 1;\n  WHEN b THEN  y := 2;\n  ELSE y := 3;\nEND CASE;"},
        // The WHEN condition's later lines five columns after WHEN.
        Row{"CASE WHEN a = 1 AND b = 2 OR c = 3 THEN NULL; END CASE;", Defaults,
            "CASE\n  WHEN a = 1\n       AND b = 2\n        OR c = 3 THEN  NULL;\nEND CASE;"},
        Row{"<<c>> CASE x WHEN 1 THEN NULL; END CASE c;", Defaults,
            "<<c>>\nCASE x\n  WHEN 1 THEN  NULL;\nEND CASE c;"}));

// FORALL: its DML statement, as that statement's printer writes it, on
// the next line one indentation step in.
TEST_F(ControlPrinterTest, ForallPutsItsStatementOneStepIn) {
  struct ForallRow {
    const char* unit;
    OptionSetter options;
    const char* head;
    int32_t indent;
  };
  const ForallRow rows[] = {
      {"FORALL i IN 1..n INSERT INTO t VALUES (i);", Defaults, "FORALL i IN 1..n", 2},
      {"FORALL i IN INDICES OF v SAVE EXCEPTIONS DELETE FROM t WHERE a = v(i);", Indent4,
       "FORALL i IN INDICES OF v SAVE EXCEPTIONS", 4},
      {"FORALL i IN VALUES OF v UPDATE t SET a = 1 WHERE b = v(i);", NoIndent,
       "FORALL i IN VALUES OF v", 0},
  };
  for (const ForallRow& r : rows) {
    ExpectPrints(r.unit, r.options, [&r](Unit& u) {
      auto* forall = dynamic_cast<TLzPlsql_ForallStmt*>(u.statement);
      EXPECT_NE(forall, nullptr) << r.unit;
      if (forall == nullptr) return std::string();
      std::string lines = r.head;
      lines += "\r\n" + std::string(static_cast<size_t>(r.indent), ' ');
      for (char c : U8(forall->Statement->GetPrettyText())) {
        lines += c;
        if (c == '\n') lines += std::string(static_cast<size_t>(r.indent), ' ');
      }
      return lines;
    });
  }
}

// A CASE expression where a value stands: WHEN and ELSE two blanks in, END
// at CASE's column.
TEST_F(ControlPrinterTest, CaseExpressionPrintsItsBranchesTwoBlanksIn) {
  DefaultOptionsAfter restore;
  Unit u("x := CASE WHEN a = 1 THEN 1 WHEN b = 2 THEN 2 ELSE 3 END;", Defaults);
  auto* assign = dynamic_cast<TLzPlsql_AssignStmt*>(u.statement);
  ASSERT_NE(assign, nullptr);
  auto* c = dynamic_cast<TLzPlsql_CaseExpr*>(assign->Value);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(U8(c->GetPrettyText()),
            Crlf("CASE\n  WHEN a = 1 THEN  1\n  WHEN b = 2 THEN  2\n  ELSE 3\nEND"));
  FmtOpt()->CaseThenInSameLine = 0;
  EXPECT_EQ(U8(c->GetPrettyText()),
            Crlf("CASE\n  WHEN a = 1\n  THEN  1\n  WHEN b = 2\n  THEN  2\n  ELSE 3\nEND"));
}

// A whole block with every form, printed from its root: the text parses
// to the same tree and prints the same again under each option set.
TEST_F(ControlPrinterTest, EveryFormInOneBlockReparsesToTheSameTree) {
  const std::string unit =
      "DECLARE CURSOR c(p NUMBER) IS SELECT a FROM t WHERE b = p; BEGIN\n"
      "<<outer>> LOOP EXIT outer WHEN x > 1; END LOOP outer;\n"
      "WHILE x < 10 AND y > 0 LOOP x := x + 1; END LOOP;\n"
      "FOR i IN 1..n LOOP NULL; END LOOP;\n"
      "FOR i IN REVERSE 1..n LOOP NULL; END LOOP;\n"
      "FOR r IN (SELECT a, b FROM t WHERE a = 1 AND b = 2) LOOP NULL; END LOOP;\n"
      "FOR r IN c(1) LOOP NULL; END LOOP;\n"
      "FOR r IN c LOOP NULL; END LOOP;\n"
      "FORALL i IN 1..n SAVE EXCEPTIONS INSERT INTO t VALUES (v(i));\n"
      "IF a = 1 AND b = 2 THEN x := 1; ELSIF c THEN IF d THEN NULL; END IF; ELSE x := 3; END IF;\n"
      "CASE WHEN a = 1 OR b = 2 THEN y := CASE x WHEN 1 THEN 'a' ELSE 'b' END; "
      "ELSE FOR i IN 1..2 LOOP NULL; END LOOP; END CASE;\n"
      "<<c>> CASE x WHEN 1 THEN NULL; END CASE c;\n"
      "END;\n";
  const OptionSetter optionSets[] = {Defaults, NoIndent, Indent4, ThenOnNextLine};
  for (OptionSetter options : optionSets) {
    DefaultOptionsAfter restore;
    RowOptions set(options);
    OracleScript first(unit);
    ASSERT_EQ(first.result, 0);
    ASSERT_EQ(first.Count(), 1);
    AttachPrinters(first.Statement(0));
    TLz_Node* root = first.Statement(0)->GetParseTreeRoot();
    ASSERT_NE(dynamic_cast<TLzPlsql_Block*>(root), nullptr);
    // The script's last line break comes with its last token.
    const std::string text = TrimLineEnd(U8(root->GetPrettyText()));
    OracleScript again(text + "\n");
    ASSERT_EQ(again.result, 0) << text;
    ASSERT_EQ(again.Count(), 1) << text;
    AttachPrinters(again.Statement(0));
    TLz_Node* root2 = again.Statement(0)->GetParseTreeRoot();
    EXPECT_EQ(Lower(test::TreeDumper().Dump(root2)), Lower(test::TreeDumper().Dump(root))) << text;
    EXPECT_EQ(TrimLineEnd(U8(root2->GetPrettyText())), text);
  }
}

// A statement whose terminator is not there ends with its last word.
TEST_F(ControlPrinterTest, NoTerminatorIsInvented) {
  DefaultOptionsAfter restore;
  const char* units[] = {
      "IF a THEN x := 1; END IF;",
      "FOR i IN 1..10 LOOP NULL; END LOOP;",
      "CASE x WHEN 1 THEN y := 1; END CASE;",
  };
  for (const char* unit : units) {
    Unit u(unit, Defaults);
    auto* s = dynamic_cast<TLzPlsql_Stmt*>(u.statement);
    ASSERT_NE(s, nullptr) << unit;
    s->SemicolonToken = nullptr;
    const std::string text = u.Text();
    ASSERT_FALSE(text.empty()) << unit;
    EXPECT_NE(text.back(), ';') << text;
  }
}

// A printer on a node of another class answers only the message.
TEST_F(ControlPrinterTest, PrinterOnAnotherClassAnswersTheMessage) {
  TLzPlsql_NullStmt owner(DbVOracle);
  struct Expectation {
    TCustomPP* printer;
    const char* name;
  };
  const Expectation cases[] = {
      {new TLzPlsql_IfStmtPP(&owner), "TLzPlsql_IfStmt"},
      {new TLzPlsql_ElsifStmtPP(&owner), "TLzPlsql_ElsifStmt"},
      {new TLzPlsql_LoopStmtPP(&owner), "TLzPlsql_LoopStmt"},
      {new TLzPlsql_ForallStmtPP(&owner), "TLzPlsql_ForallStmt"},
      {new TLzPlsql_CaseStmtPP(&owner), "TLzPlsql_CaseStmt"},
      {new TLzPlsql_CaseExprPP(&owner), "TLzPlsql_CaseExpr"},
      {new TLzPlsql_CaseExprWhenClausePP(&owner), "TLzPlsql_CaseExprWhenClause"},
  };
  for (const Expectation& c : cases) {
    EXPECT_EQ(U8(c.printer->GetPrettyText()), std::string("Owner class should be ") + c.name +
                                                  ", error classtype:TLzPlsql_NullStmt");
  }
}

}  // namespace plsqlcontrolprinters_test
}  // namespace lz
