// The Performance tab: a script file split, then parsed statement by
// statement, with the log lines of each step read back from the log file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/lztext.h"
#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "demos/logger.h"
#include "tabfixture.h"

namespace lz::demo {
namespace performancetab_test {

// Runs the tab's button handlers on small SQL scripts and checks the scripted dialogs' messages
// and the log against exact lists. The window logs through the fixture's logger, whose file lies
// in a folder made for the test, and LogLines reads that file back. SetUp attaches the file before
// it opens the window. A run splits the script and logs each raw statement, then parses them one
// by one, so an error in one statement leaves the next one to be parsed.
class PerformanceTab : public TDemoTabTest<> {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder.
    // Leftovers under the same name are removed first, since the logger appends.
    dir_ = std::filesystem::temp_directory_path() / ("lzdemo_perf_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A fixed clock that moves on a millisecond per line.
    logger_.SetClock([this] { return now_ += std::chrono::milliseconds(1); });
    logger_.AttachFile(dir_ / "zelkordemo");
    Open(dialogs_);
  }
  void TearDown() override {
    // The window holds a pointer to the logger, so it goes first. The log is closed before its
    // folder is removed, as some systems refuse to delete an open file.
    window_.reset();
    logger_.Close();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path Script(const std::string& name, const std::string& text) {
    const std::filesystem::path p = dir_ / name;
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // when its path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // The log's lines without their time stamps.
  std::vector<std::string> LogLines() {
    // Logged lines are queued for a writer thread, so without the flush the file could lack the
    // last ones.
    logger_.Flush();
    std::ifstream in(logger_.FileName(), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Just the sample's length counts: 23 characters of stamp and two blanks, 25 in all. A
      // shorter line is kept and marked, because substr past its end would throw.
      const size_t stamp = std::string("2026-12-13 10:00:00.000  ").size();
      lines.push_back(line.size() < stamp ? "<no stamp>" + line : line.substr(stamp));
    }
    return lines;
  }
  WideString LogName() { return Utf8ToWide(logger_.FileName().string()); }

  std::chrono::system_clock::time_point now_ = std::chrono::system_clock::now();
  std::filesystem::path dir_;
};

TEST_F(PerformanceTab, AMissingFileStopsBeforeAnythingIsLogged) {
  for (const char* name : {"", "  ", "no-such-file.sql"}) {
    dialogs_.Messages.clear();
    w().edsqlfile->setText(QString::fromUtf8(name));
    w().btnPerformance->click();
    EXPECT_EQ(dialogs_.Messages,
              (std::vector<WideString>{u"File not exists: " + TrimChar(Utf8ToWide(name), u' ')}));
  }
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(PerformanceTab, SplitThenParseEachStatement) {
  const std::filesystem::path file =
      Script("three.sql", "select a from t;\nselect from from;\nupdate t set a = 1;\n");
  w().edsqlfile->setText(QStringLiteral("  ") + QString::fromStdString(file.string()) +
                         QStringLiteral(" "));
  w().btnPerformanceClick();
  EXPECT_EQ(dialogs_.Messages,
            (std::vector<WideString>{u"Start,log file is: " + LogName(),
                                     u"parse done, please check log file:\r\n" + LogName()}));
  // Positions are line and column, both from 1: the first statement has 16 characters, so its
  // semicolon stands at (1,16).
  const std::string first = "sstSelect, start token: select(1,1), end token: ;(1,16)";
  const std::string second = "sstSelect, start token: select(2,1), end token: ;(2,17)";
  const std::string third = "sstUpdate, start token: update(3,1), end token: ;(3,19)";
  // The split logs the faulty second statement like the others. The parse step then repeats each
  // statement's line before its result, and the blank entry follows a success but not an error.
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"database engine: DbVOracle", "File: " + file.string(),
                                      "Start to get raw statement...", first, second, third,
                                      "Start to parse statement...", first, "parse done", " ",
                                      second, "ERROR  parse error", third, "parse done", " "}));
  // The component keeps the file's name for the next run.
  EXPECT_EQ(w().OracleParser->SqlFilename, Utf8ToWide(file.string()));
}

TEST_F(PerformanceTab, AFailedSplitIsLoggedAndNothingIsParsed) {
  const std::filesystem::path file = Script("empty.sql", "");
  w().edsqlfile->setText(QString::fromStdString(file.string()));
  w().btnPerformanceClick();
  // The start message still comes first, then the failure.
  ASSERT_EQ(dialogs_.Messages.size(), 2u);
  EXPECT_EQ(dialogs_.Messages[1],
            u"get raw statement error:, please check log file:\r\n" + LogName());
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Start to get raw statement...");
  EXPECT_EQ(lines[3],
            "ERROR  get raw statement error:" + WideToUtf8(SyntaxErrorText(*w().OracleParser)));
}

TEST_F(PerformanceTab, BrowseStartsInTheProgramFolder) {
  // Answers are used up in order: the first click gets a name, the second a cancelled dialog.
  dialogs_.FileAnswers = {u"/tmp/chosen.sql", std::nullopt};
  w().Button2Click();
  w().Button2Click();  // cancelled: the name stays
  EXPECT_EQ(w().edsqlfile->text(), "/tmp/chosen.sql");
  ASSERT_EQ(dialogs_.OpenedIn.size(), 2u);
  EXPECT_EQ(dialogs_.OpenedIn[0], FromQ(QCoreApplication::applicationDirPath()));
}

TEST(PerformanceNames, ValueNamesOrUnknown) {
  EXPECT_EQ(Tfrmdemo::DbVendorName(DbVMssql), u"DbVMssql");
  EXPECT_EQ(Tfrmdemo::DbVendorName(DbVDB2), u"DbVDB2");
  EXPECT_EQ(Tfrmdemo::DbVendorName(static_cast<TDbVendor>(200)), u"unknown sqltype");
  EXPECT_EQ(Tfrmdemo::SqlStatementTypeName(sstSelect), u"sstSelect");
  EXPECT_EQ(Tfrmdemo::SqlStatementTypeName(static_cast<TSqlStatementType>(30000)),
            u"unknown sqltype");
}

}  // namespace performancetab_test
}  // namespace lz::demo
