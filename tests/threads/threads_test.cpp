// Components on separate threads: two components that parse and format at the
// same time give what they give one after the other. The CI runs this program
// under ThreadSanitizer too, which reports any state the two runs share and
// write (scripts/test).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/sqlstatement.h"

namespace lz {
namespace threads_test {

// Every Oracle case of the SQL tests, dealt out between the scripts: the
// grammars, the analyses and the printers of each kind of statement run on
// both threads.
std::vector<WideString> OracleScripts(size_t Count) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(LZ_SQL_CASES_DIR) / "oracle")) {
    if (entry.path().extension() == ".sql") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<WideString> scripts(Count);
  // Names of two words, which the capital-for-each-word case splits.
  for (size_t k = 0; k < Count; ++k) scripts[k] = u"select 1 from orderlines;\n";
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    scripts[i % Count] += Utf8ToWide(bytes) + u"\n";
  }
  return scripts;
}

// What a user reads from a component: the statements with their kinds,
// errors and rebuilt texts, the script's XML, and the script formatted as
// SQL, as HTML and as Java under a variable name of the caller's.
WideString Work(const WideString& Script, WideStringView Variable) {
  TZelkorSqlParser parser(DbVOracle);
  parser.SqlText.SetText(Script);
  WideString out = Utf8ToWide(std::to_string(parser.Parse())) + u" errors\n";
  TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    out += Utf8ToWide(EnumName(s->SqlStatementType)) + u" " +
           Utf8ToWide(std::to_string(s->GetErrorCount())) + (s->SyntaxChecked() ? u" checked\n" : u"\n") +
           s->GetText() + u"\n";
  }
  out += parser.GetErrorMessages() + parser.ToXML();
  parser.PrettyPrint();
  out += parser.GetFormattedSqlText().Text() + parser.GetErrorMessages();
  parser.DoPrettyPrint(ofhtml);
  out += parser.GetFormattedSqlText().Text();
  out += parser.ToJava(Variable);
  return out;
}

class ThreadsTest : public ::testing::Test {
 protected:
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(ThreadsTest, TwoComponentsOnTwoThreadsGiveWhatTheyGiveOneAfterTheOther) {
  const std::vector<WideString> scripts = OracleScripts(2);
  const WideString variables[2] = {u"first", u"second"};
  // Names split into words take the word list's lock, which orders the two
  // threads' work: the first round has no such names, so that the sanitizer
  // sees any other state they share.
  for (const bool splitNames : {false, true}) {
    SCOPED_TRACE(splitNames ? "names split into words" : "names in lower case");
    // The options are set before any thread formats and read by both.
    TLzFmtOpt& options = *FmtOpt();
    options.SetDefaults();
    options.SetKeywordCase(kCaseUpper);
    options.TableNameCase = splitNames ? kCaseCapEachWord : kCaseLower;
    options.MaxLineWidth = 60;

    WideString serial[2];
    for (int k = 0; k < 2; ++k) serial[k] = Work(scripts[k], variables[k]);
    ASSERT_NE(serial[0], serial[1]);
    ASSERT_NE(serial[0].find(u"String first = "), WideString::npos);
    for (const WideString& out : serial) {
      ASSERT_NE(out.find(splitNames ? u"FROM   OrderLines" : u"FROM   orderlines"),
                WideString::npos);
    }

    WideString parallel[2];
    std::latch start(2);
    std::vector<std::thread> threads;
    for (int k = 0; k < 2; ++k) {
      threads.emplace_back([&, k] {
        start.arrive_and_wait();
        parallel[k] = Work(scripts[k], variables[k]);
      });
    }
    for (std::thread& t : threads) t.join();
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(parallel[k] == serial[k]) << "script " << k;
  }
}

}  // namespace threads_test
}  // namespace lz
