// The Build SQL tab: the checks built from the ground up, their captions and
// their mismatch blocks.
#include <gtest/gtest.h>

#include "base/lztext.h"
#include "demos/buildsqlchecks.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "fakeservices.h"

namespace lz::demo {
namespace buildsqltab_test {

TEST(BuildSqlChecks, TheElementChecksRenderTheirExpectedText) {
  const struct {
    const char* name;
    bool (*check)(WideString&, TDbVendor);
  } cases[] = {
      {"basic element", &BuildBasicElements}, {"field constraint", &BuildFieldConstraints},
      {"table constraint", &BuildTableConstraints}, {"field", &BuildFields}, {"table", &BuildTables},
  };
  for (const auto& c : cases) {
    WideString output;
    EXPECT_TRUE(c.check(output, DbVMssql)) << c.name << ":\n" << WideToUtf8(output);
    EXPECT_EQ(output.find(u"error"), WideString::npos) << c.name;
  }
}

// A statement check compares what the pretty printer makes of the built
// text. Where the vendor's printer rejects it, the check fails although the
// model built the expected SQL: the output holds the printer's errors, the
// built text and the expected one.
TEST(BuildSqlChecks, StatementChecksCompareThePrettyPrintedText) {
  for (size_t i = 5; i < kBuildSqlChecks.size(); ++i) {
    const TBuildSqlCheck& check = kBuildSqlChecks[i];
    const std::string name = WideToUtf8(check.Caption);
    WideString output;
    const bool ok = check.Run(output, check.Vendor);
    const size_t mismatch = output.find(u"build sql error:");
    // The SQL Server grammar reads every statement these checks build.
    if (check.Vendor == DbVMssql) {
      EXPECT_TRUE(ok) << name << ":\n" << WideToUtf8(output);
    }
    if (ok) {
      EXPECT_EQ(mismatch, WideString::npos) << name;
      continue;
    }
    ASSERT_NE(mismatch, WideString::npos) << name;
    ASSERT_EQ(output.rfind(u"pp error:\r\n", 0), 0u) << name << ":\n" << WideToUtf8(output);
    // The built text follows the printer's error lines.
    TTntStringList lines;
    lines.SetText(WideStringView(output).substr(0, mismatch));
    WideString built;
    for (int k = 1; k < lines.Count(); ++k) {
      // The printer's reports: a statement it does not read, or the syntax
      // error of one it reads.
      const WideString& line = lines.Strings(k);
      if (line.rfind(u"fatal error", 0) == 0 || line.find(u") expected token:") != WideString::npos)
        continue;
      built += line;
    }
    while (!built.empty() && built.back() == u'*') built.pop_back();
    const WideString expected = output.substr(mismatch + 16);
    EXPECT_TRUE(SameTextIgnoringBlanks(built, expected, false))
        << name << "\nbuilt:\n" << WideToUtf8(built) << "\nexpected:\n" << WideToUtf8(expected);
  }
}

TEST(BuildSqlChecks, APrettyPrintThatFailsKeepsTheText) {
  WideString output;
  PrettyPrintSql(u"select from", DbVOracle, output);
  TZelkorSqlParser p(DbVOracle);
  p.SqlText.SetText(u"select from");
  p.PrettyPrint();
  EXPECT_EQ(WideToUtf8(output), WideToUtf8(u"pp error:\r\n" + SyntaxErrorText(p) + u"\r\nselect from"));

  PrettyPrintSql(u"select a from b", DbVOracle, output);
  EXPECT_EQ(output.rfind(u"pp error:", 0), WideString::npos) << WideToUtf8(output);
  EXPECT_TRUE(SameTextIgnoringBlanks(output, u"select a from b", false)) << WideToUtf8(output);
}

TEST(BuildSqlTab, GoListsEveryCheckUnderItsCaption) {
  TFakeDialogs dialogs;
  TFakeShell shell;
  TLogger logger;
  Tfrmdemo w(TDemoServices{&dialogs, &shell, &logger});
  w.mmbuildsql->Lines().SetText(u"old\r\n");
  w.btnbuildsqlClick();
  std::vector<std::string> lines;
  for (int i = 0; i < w.mmbuildsql->Lines().Count(); ++i) lines.push_back(WideToUtf8(w.mmbuildsql->Lines().Line(i)));
  const char* captions[] = {"basic element:", "field constraint:", "table constraint", "field", "table",
                            "alter table", "select", "delete", "update", "insert", "myql insert", "create table",
                            "mysql create table"};
  ASSERT_EQ(lines.at(0), captions[0]);
  std::vector<size_t> at;
  size_t from = 0;
  for (const char* caption : captions) {
    auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), caption);
    ASSERT_NE(it, lines.end()) << caption;
    at.push_back(static_cast<size_t>(it - lines.begin()));
    from = at.back() + 1;
  }
  // The element checks pass: their lines hold the renderings only.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(at[0]) + 1,
                                     lines.begin() + static_cast<std::ptrdiff_t>(at[1])),
            (std::vector<std::string>{"", "sales", "sales.emp", "(x+y-z)+1"}));
  for (size_t i = at[0]; i < at[5]; ++i) {
    EXPECT_EQ(lines[i].find("error"), std::string::npos) << lines[i];
  }
}

}  // namespace buildsqltab_test
}  // namespace lz::demo
