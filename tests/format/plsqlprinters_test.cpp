// The PL/SQL printers: units parsed by the component, printers attached to
// every node of the unit's tree, and the printed lines compared with tables
// of (unit, options) -> lines; the steps the printers share (separators of
// stacked parameters, name widths, statement separation); the message of a
// printer on a node of another class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/plsqlprinterparts.h"
#include "format/plsqlprinters.h"
#include "parse/oracle/plsqlnodes.h"
#include "printerfixture.h"

namespace lz {
namespace plsqlprinters_test {

using test::AttachPrinters;
using test::OptionSetter;
using test::U8;

void Defaults(TLzFmtOpt&) {}

// The options of one row, back to their defaults when the row is done.
class OptionsOfRow {
 public:
  explicit OptionsOfRow(OptionSetter Options) {
    FmtOpt()->SetDefaults();
    Options(*FmtOpt());
  }
  ~OptionsOfRow() { FmtOpt()->SetDefaults(); }
  OptionsOfRow(const OptionsOfRow&) = delete;
  OptionsOfRow& operator=(const OptionsOfRow&) = delete;
};

// The text cut at its CR LF line breaks; a lone LF or CR is kept visible.
std::vector<std::string> Lines(WideStringView Text) {
  std::vector<std::string> lines(1);
  const std::string s = U8(Text);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else {
      lines.back() += s[i];
    }
  }
  return lines;
}

// One PL/SQL unit of an Oracle script, its tree printed by the printers.
class Unit {
 public:
  explicit Unit(WideStringView Text) : script(Text) {
    EXPECT_EQ(script.result, 0) << U8(Text);
    if (script.Count() > 0)
      root = dynamic_cast<TLzPlsql_Stmt*>(script.Statement(0)->GetParseTreeRoot());
    EXPECT_NE(root, nullptr) << U8(Text);
    if (root != nullptr) AttachPrinters(root);
  }
  // The printed unit. The last token of a script carries the script's
  // last line break, which is no part of the unit.
  WideString Text() {
    WideString text = root != nullptr ? root->GetPrettyText() : WideString();
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0)
      text.resize(text.size() - 2);
    return text;
  }
  std::vector<std::string> Printed() { return Lines(Text()); }
  // The first node of class T in the unit's walk.
  template <class T>
  T* Find() {
    Finder<T> f;
    if (root != nullptr) root->Iterate(&f);
    return f.found;
  }

  test::OracleScript script;
  TLzPlsql_Stmt* root = nullptr;

 private:
  template <class T>
  struct Finder : TLzVisitorAbs {
    void PreVisit(TLzVisitedAbs* Obj) override {
      if (found == nullptr) found = dynamic_cast<T*>(Obj);
    }
    T* found = nullptr;
  };
};

class PlsqlPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// ---- the shared steps ------------------------------------------------------------------

void Wrapped(TLzFmtOpt& o) { o.SetParameterListOption(1); }
void CommaFirst(TLzFmtOpt& o) { o.ParameterLfComma = 1; }
void CommaFirstBlank(TLzFmtOpt& o) { o.ParameterLfComma = 2; }
void NoBreak(TLzFmtOpt& o) { o.ParameterLfComma = 3; }
void OtherListOption(TLzFmtOpt& o) { o.SetParameterListOption(2); }

TEST_F(PlsqlPrinterTest, StackedParameterSeparatorFollowsTheListOptions) {
  struct Row {
    OptionSetter options;
    const char* text;  // "a", the separator, "b"
  };
  const Row rows[] = {
      {Defaults, "a,\r\nb"}, {CommaFirst, "a\r\n,b"}, {CommaFirstBlank, "a\r\n, b"},
      {NoBreak, "a,b"},      {Wrapped, "a,b"},        {OtherListOption, "ab"},
  };
  for (const Row& r : rows) {
    OptionsOfRow row(r.options);
    SCOPED_TRACE(r.text);
    TPPText list;
    list.Add(u"a");
    plsqlpp::ParamSeparator(list, u",");
    list.Add(u"b");
    EXPECT_EQ(U8(list.Text), r.text);
  }
}

// The first name gets the width, the later ones the width less what their
// leading separator takes; a wrapped list measures nothing.
TEST_F(PlsqlPrinterTest, NamesAreMeasuredToEndInOneColumn) {
  struct Row {
    OptionSetter options;
    bool active;
    int32_t first, later;
  };
  const Row rows[] = {
      {Defaults, true, 3, 3},
      {CommaFirst, true, 4, 3},
      {CommaFirstBlank, true, 5, 3},
      {Defaults, false, 0, 0},
  };
  for (const Row& r : rows) {
    OptionsOfRow row(r.options);
    plsqlpp::TNameAlign align(r.active);
    align.Measure(1);  // a
    align.Measure(3);  // bbb
    align.Measure(2);  // cc
    EXPECT_EQ(align.WidthFor(0), r.first);
    EXPECT_EQ(align.WidthFor(2), r.later);
  }
  // The first name alone sets the width when it is the longest.
  OptionsOfRow row(CommaFirst);
  plsqlpp::TNameAlign align(true);
  align.Measure(6);
  align.Measure(3);
  EXPECT_EQ(align.WidthFor(0), 6);
  EXPECT_EQ(align.WidthFor(1), 5);

  EXPECT_EQ(U8(plsqlpp::PadName(3, u"a", 0)), "a  ");
  EXPECT_EQ(U8(plsqlpp::PadName(3, u"a", 1)), "  a");
  EXPECT_EQ(U8(plsqlpp::PadName(1, u"abc", 0)), "abc");
}

void NoBlankLine(TLzFmtOpt& o) { o.BlankLineAfterStatement = 0; }

// The line breaks a statement's text already ends with count towards the
// separation; nothing is added after two.
TEST_F(PlsqlPrinterTest, StatementsAreSeparatedByALineOrAnEmptyLine) {
  struct Row {
    OptionSetter options;
    const char16_t* before;
    const char* after;
  };
  const Row rows[] = {
      {Defaults, u"x;", "x;\r\n\r\n"},         {Defaults, u"x;\r\n", "x;\r\n\r\n"},
      {Defaults, u"x;\r\n\r\n", "x;\r\n\r\n"}, {NoBlankLine, u"x;", "x;\r\n"},
      {NoBlankLine, u"x;\r\n", "x;\r\n"},
  };
  for (const Row& r : rows) {
    OptionsOfRow row(r.options);
    TPPText text;
    text.Add(r.before);
    plsqlpp::SeparateStatement(text);
    EXPECT_EQ(U8(text.Text), r.after) << U8(r.before);
  }
}

// ---- the printer of NULL, the example of the pattern ---------------------------------

TEST_F(PlsqlPrinterTest, NullStatementWritesItsLabelLineAndOnlyItsOwnTerminator) {
  struct Row {
    const char16_t* unit;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      // Unlabelled, NULL is read as a call.
      {u"BEGIN <<here>> NULL; END;", {"<<here>>", "NULL;"}},
      // A comment trails the token before it.
      {u"BEGIN <<here>> /* c */ NULL; END;", {"<<here>> /* c */", "NULL;"}},
  };
  for (const Row& r : rows) {
    Unit u(r.unit);
    auto* null = u.Find<TLzPlsql_NullStmt>();
    ASSERT_NE(null, nullptr) << U8(r.unit);
    EXPECT_EQ(Lines(null->GetPrettyText()), r.lines) << U8(r.unit);
    // Without its terminator the statement ends with NULL.
    TSourceToken* terminator = null->SemicolonToken;
    null->SemicolonToken = nullptr;
    EXPECT_EQ(Lines(null->GetPrettyText()).back(),
              r.lines.back().substr(0, r.lines.back().size() - 1));
    null->SemicolonToken = terminator;
  }
}

TEST_F(PlsqlPrinterTest, PrinterOnANodeOfAnotherClassAnswersTheOwnerMessage) {
  Unit u(u"BEGIN GOTO x; END;");
  auto* go = u.Find<TLzPlsql_GotoStmt>();
  ASSERT_NE(go, nullptr);
  auto* printer = new TLzPlsql_NullStmtPP(go);
  EXPECT_EQ(U8(printer->GetPrettyText()),
            "Owner class should be TLzPlsql_NullStmt, error classtype:TLzPlsql_GotoStmt");
}

// ---- (unit, options) -> lines --------------------------------------------------------

struct UnitCase {
  const char16_t* unit;
  OptionSetter options;
  std::vector<std::string> lines;
};

void Indent0(TLzFmtOpt& o) { o.SetIndentSize(0); }
void Indent4(TLzFmtOpt& o) { o.SetIndentSize(4); }
void RightAligned(TLzFmtOpt& o) { o.VarDeclAlign = 1; }
void ParamsRightAligned(TLzFmtOpt& o) { o.ParamDeclAlign = 1; }

// Each unit printed as its lines; the printed text parses again and prints
// the same.
void CheckUnits(const std::vector<UnitCase>& Cases) {
  for (const UnitCase& c : Cases) {
    SCOPED_TRACE(U8(c.unit));
    OptionsOfRow row(c.options);
    Unit u(c.unit);
    EXPECT_EQ(u.Printed(), c.lines);
    const WideString printed = u.Text();
    Unit again(printed);
    EXPECT_EQ(U8(again.Text()), U8(printed));
  }
}

TEST_F(PlsqlPrinterTest, BlocksPrintTheirSectionsOnLinesOfTheirOwn) {
  CheckUnits({
      {u"DECLARE v NUMBER; BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  v  NUMBER;", "BEGIN", "  NULL;", "END;"}},
      // An empty line between two statements; its blanks come from the
      // section's indentation.
      {u"BEGIN x := 1; y := 2; END;", Defaults, {"BEGIN", "  x := 1;", "", "  y := 2;", "END;"}},
      {u"BEGIN x := 1; y := 2; END;", NoBlankLine, {"BEGIN", "  x := 1;", "  y := 2;", "END;"}},
      {u"DECLARE v NUMBER; BEGIN NULL; END;",
       Indent0,
       {"DECLARE", "v  NUMBER;", "BEGIN", "NULL;", "END;"}},
      {u"BEGIN BEGIN NULL; END; END;",
       Indent4,
       {"BEGIN", "    BEGIN", "        NULL;", "    END;", "END;"}},
      {u"BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; WHEN e1 THEN x := 1; y := 2; END;",
       Defaults,
       {"BEGIN", "  NULL;", "EXCEPTION", "  WHEN OTHERS THEN", "    NULL;", "  WHEN e1 THEN",
        "    x := 1;", "", "    y := 2;", "END;"}},
      // Labels stand on their own line; a block's label is its declaration
      // section's.
      {u"<<outer>> DECLARE v NUMBER; BEGIN <<inner>> NULL; END outer;",
       Defaults,
       {"<<outer>>", "DECLARE", "  v  NUMBER;", "BEGIN", "  <<inner>>", "  NULL;", "END outer;"}},
  });
}

TEST_F(PlsqlPrinterTest, PlainVariablesEndTheirNamesInOneColumn) {
  const char16_t* unit = u"DECLARE a NUMBER; bbb NUMBER; BEGIN NULL; END;";
  CheckUnits({
      {unit, Defaults, {"DECLARE", "  a    NUMBER;", "  bbb  NUMBER;", "BEGIN", "  NULL;", "END;"}},
      {unit,
       RightAligned,
       {"DECLARE", "    a  NUMBER;", "  bbb  NUMBER;", "BEGIN", "  NULL;", "END;"}},
      // The width is measured as for stacked parameters with a leading
      // comma and a blank, though declarations have no commas.
      {unit,
       CommaFirstBlank,
       {"DECLARE", "  a      NUMBER;", "  bbb  NUMBER;", "BEGIN", "  NULL;", "END;"}},
      {unit, Wrapped, {"DECLARE", "  a  NUMBER;", "  bbb  NUMBER;", "BEGIN", "  NULL;", "END;"}},
      // Only plain variables take part; the others keep their own width.
      {u"DECLARE a NUMBER; c CONSTANT NUMBER := 1; e EXCEPTION; bbb NUMBER NOT NULL DEFAULT 0; "
       u"BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  a    NUMBER;", "  c  CONSTANT NUMBER := 1;", "  e  EXCEPTION;",
        "  bbb  NUMBER NOT NULL DEFAULT 0;", "BEGIN", "  NULL;", "END;"}},
  });
}

// Printers keep the width they were given last: a wrapped list gives them 0,
// so a tree printed stacked and then wrapped loses its padding.
TEST_F(PlsqlPrinterTest, AWrappedListTakesTheWidthsBackFromAnEarlierPrint) {
  Unit block(u"DECLARE a NUMBER; bbb NUMBER; BEGIN NULL; END;");
  Unit procedure(u"PROCEDURE p(a NUMBER, bbb NUMBER) IS BEGIN NULL; END;");
  EXPECT_EQ(block.Printed()[1], "  a    NUMBER;");
  EXPECT_EQ(procedure.Printed()[1], "     (a    NUMBER,");
  OptionsOfRow row(Wrapped);
  EXPECT_EQ(block.Printed()[1], "  a  NUMBER;");
  EXPECT_EQ(procedure.Printed()[1], "     (a  NUMBER,bbb  NUMBER)");
}

TEST_F(PlsqlPrinterTest, DeclarationsOfCursorsTypesAndPragmas) {
  CheckUnits({
      // The query two columns in whatever IndentSize; the parameters under
      // the first one.
      {u"DECLARE CURSOR c(a NUMBER, b IN VARCHAR2 := 'q') IS SELECT a FROM t; BEGIN NULL; END;",
       Indent4,
       {"DECLARE", "    CURSOR c(a NUMBER,", "             b IN VARCHAR2 := 'q') IS ",
        "      SELECT a", "      FROM   t;", "BEGIN", "    NULL;", "END;"}},
      {u"DECLARE TYPE rc IS REF CURSOR RETURN t%ROWTYPE; BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  TYPE rc IS REF CURSOR RETURN t%ROWTYPE;", "BEGIN", "  NULL;", "END;"}},
      {u"DECLARE TYPE r IS RECORD (f1 NUMBER, f2 VARCHAR2(5) NOT NULL := 'a'); BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  TYPE r IS RECORD(f1 NUMBER,",
        "                   f2 VARCHAR2(5) NOT NULL := 'a');", "BEGIN", "  NULL;", "END;"}},
      {u"DECLARE TYPE tt IS TABLE OF NUMBER NOT NULL INDEX BY PLS_INTEGER; TYPE va IS VARRAY(10) "
       u"OF "
       u"NUMBER; TYPE vb IS VARYING ARRAY(5) OF DATE; BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  TYPE tt IS TABLE OF NUMBER NOT NULL INDEX BY PLS_INTEGER;",
        "  TYPE va IS VARRAY(10) OF NUMBER;", "  TYPE vb IS VARYING ARRAY(5) OF DATE;", "BEGIN",
        "  NULL;", "END;"}},
      {u"DECLARE e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20001); PRAGMA AUTONOMOUS_TRANSACTION; "
       u"SUBTYPE s IS NUMBER(2) NOT NULL; BEGIN NULL; END;",
       Defaults,
       {"DECLARE", "  e  EXCEPTION;", "  PRAGMA EXCEPTION_INIT(e,-20001);",
        "  PRAGMA AUTONOMOUS_TRANSACTION;", "  SUBTYPE s IS NUMBER(2) NOT NULL;", "BEGIN",
        "  NULL;", "END;"}},
  });
}

TEST_F(PlsqlPrinterTest, ProgramUnitsPrintTheirHeadersAndBodies) {
  const char16_t* procedure = u"PROCEDURE p(a IN NUMBER, b IN NUMBER) IS BEGIN NULL; END;";
  CheckUnits({
      {procedure,
       Defaults,
       {"PROCEDURE p", "     (a  IN NUMBER,", "      b  IN NUMBER)", "IS", "BEGIN", "  NULL;",
        "END;"}},
      // The comma first: the first name one wider, so the IN words line up.
      {procedure,
       CommaFirst,
       {"PROCEDURE p", "     (a   IN NUMBER", "      ,b  IN NUMBER)", "IS", "BEGIN", "  NULL;",
        "END;"}},
      {procedure,
       Wrapped,
       {"PROCEDURE p", "     (a  IN NUMBER,b  IN NUMBER)", "IS", "BEGIN", "  NULL;", "END;"}},
      {u"CREATE OR REPLACE PROCEDURE p(a OUT NUMBER, bb IN OUT NOCOPY NUMBER, c NUMBER := 1) AS "
       u"BEGIN NULL; END p;",
       ParamsRightAligned,
       {"CREATE OR REPLACE PROCEDURE p", "     ( a  OUT NUMBER,", "      bb  IN OUT NOCOPY NUMBER,",
        "       c  NUMBER := 1)", "AS", "BEGIN", "  NULL;", "END p;"}},
      // The declarations of a subprogram all get the longest variable name's
      // width.
      {u"FUNCTION F(x NUMBER) RETURN NUMBER IS y NUMBER; zz NUMBER; BEGIN RETURN x; EXCEPTION WHEN "
       u"OTHERS "
       u"THEN RETURN 0; END F;",
       Defaults,
       {"FUNCTION F", "     (x  NUMBER)", "RETURN NUMBER", "IS", "  y   NUMBER;", "  zz  NUMBER;",
        "BEGIN", "  RETURN x;", "EXCEPTION", "  WHEN OTHERS THEN", "    RETURN 0;", "END F;"}},
      {u"CREATE OR REPLACE PACKAGE pk AUTHID CURRENT_USER AS PROCEDURE p(a NUMBER, b NUMBER); "
       u"PROCEDURE q; END pk;",
       Defaults,
       {"CREATE OR REPLACE PACKAGE pk", "AUTHID CURRENT_USER", "AS",
        "  PROCEDURE p(a  NUMBER,b  NUMBER);", "", "  PROCEDURE q;", "END pk;"}},
      {u"CREATE PACKAGE BODY pk IS v NUMBER; PROCEDURE q IS BEGIN NULL; END; BEGIN v := 1; v := 2; "
       u"END pk;",
       Defaults,
       {"CREATE PACKAGE BODY pk", "IS", "  v  NUMBER;", "", "  PROCEDURE q", "  IS", "  BEGIN",
        "    NULL;", "  END;", "BEGIN", "  v := 1;", "", "  v := 2;", "END pk;"}},
      {u"CREATE OR REPLACE TRIGGER trg BEFORE INSERT OR UPDATE OF a, b ON t FOR EACH ROW BEGIN "
       u"NULL; END;",
       Defaults,
       {"CREATE OR REPLACE TRIGGER trg", "  BEFORE INSERT OR UPDATE OF a,b ON t", "  FOR EACH ROW",
        "BEGIN", "  NULL;", "END;"}},
      // A condition of several lines continues at the column measured on
      // the WHEN text alone.
      {u"CREATE TRIGGER trg AFTER UPDATE ON t REFERENCING OLD AS o NEW AS n FOR EACH ROW "
       u"WHEN (n.a > 0 AND n.b < 1) BEGIN NULL; END;",
       Defaults,
       {"CREATE TRIGGER trg", "  AFTER UPDATE ON t", "  REFERENCING OLD AS o NEW AS n",
        "  FOR EACH ROW", "  WHEN ( n.a > 0", "       AND n.b < 1 )", "BEGIN", "  NULL;", "END;"}},
      // No terminator is invented.
      {u"CREATE PROCEDURE p IS BEGIN NULL; END p",
       Defaults,
       {"CREATE PROCEDURE p", "IS", "BEGIN", "  NULL;", "END p"}},
      {u"CREATE TRIGGER trg AFTER LOGON ON DATABASE BEGIN NULL; END;",
       Indent4,
       {"CREATE TRIGGER trg", "    AFTER LOGON ON DATABASE", "BEGIN", "    NULL;", "END;"}},
  });
}

// A printer on a node of another class answers only the message; three
// classes are written in it as they were first named.
TEST_F(PlsqlPrinterTest, PrintersOnTheWrongClassNameTheirOwnerClass) {
  Unit u(u"BEGIN GOTO x; END;");
  auto* go = u.Find<TLzPlsql_GotoStmt>();
  ASSERT_NE(go, nullptr);
  struct Row {
    TCustomPP* printer;
    const char* expected;
  };
  const Row rows[] = {
      {new TLzPlsql_BlockPP(go), "TLzPlsql_Block"},
      {new TLzPlsql_VarDeclStmtPP(go), "TLzPlsql_VarDeclStmt"},
      {new TLzPlsql_SubProgramPP(go), "TLzPlsql_SubProgram"},
      {new TLzPlsql_ProcSectPP(go), "TLzPlsql_ProcSect"},
      {new TLzPlsql_PragmaDeclStmtPP(go), "TLzPlsql_PragmaDeclstmt"},
      {new TLzPlsql_TriggerPP(go), "TLzPlsql_trigger"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(U8(r.printer->GetPrettyText()), std::string("Owner class should be ") + r.expected +
                                                  ", error classtype:TLzPlsql_GotoStmt");
  }
}

}  // namespace plsqlprinters_test
}  // namespace lz
