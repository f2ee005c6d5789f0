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
    if (script.Count() > 0) root = dynamic_cast<TLzPlsql_Stmt*>(script.Statement(0)->GetParseTreeRoot());
    EXPECT_NE(root, nullptr) << U8(Text);
    if (root != nullptr) AttachPrinters(root);
  }
  std::vector<std::string> Printed() { return root != nullptr ? Lines(root->GetPrettyText()) : std::vector<std::string>{}; }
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
      {NoBreak, "a,b"},      {Wrapped, "a,b"},      {OtherListOption, "ab"},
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
      {Defaults, u"x;", "x;\r\n\r\n"},
      {Defaults, u"x;\r\n", "x;\r\n\r\n"},
      {Defaults, u"x;\r\n\r\n", "x;\r\n\r\n"},
      {NoBlankLine, u"x;", "x;\r\n"},
      {NoBlankLine, u"x;\r\n", "x;\r\n"},
  };
  for (const Row& r : rows) {
    OptionsOfRow row(r.options);
    WideString text(r.before);
    plsqlpp::SeparateStatement(text);
    EXPECT_EQ(U8(text), r.after) << U8(r.before);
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
    EXPECT_EQ(Lines(null->GetPrettyText()).back(), r.lines.back().substr(0, r.lines.back().size() - 1));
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

}  // namespace plsqlprinters_test
}  // namespace lz
