// Generated scripts of one long chain each (operators, set operations,
// joins) through parse, XML, rebuilt text and pretty print: none of these
// may grow the call stack with the length of the chain. Nesting that is
// deep by nature (parentheses) stops with a recorded error instead.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/printerfixture.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace longchains_test {

// LZ_LONG_CHAIN_FULL=1 runs the sizes that overflowed a process's stack of
// 8 MB, on such a stack (by hand, in a release build: some passes still grow
// faster than the chain).
bool FullSizes() {
  const char* full = std::getenv("LZ_LONG_CHAIN_FULL");
  return full != nullptr && full[0] == '1';
}

struct Shape {
  const char* name;
  int count;  // long enough to overflow kStack by a recursion per link
  int full;
  // The script for Count links.
  std::function<std::string(int)> make;
  // A word of the last link: it must reach the XML, the rebuilt text and the
  // formatted text.
  std::function<std::string(int)> last;
};

// The stack the passes run on: far less than a process's main thread has,
// so that a short chain shows a recursion per link.
constexpr size_t kStack = size_t{64} << 10;
constexpr size_t kProcessStack = size_t{8} << 20;

std::string Repeat(int count, const std::string& head, const std::function<std::string(int)>& link,
                   const std::string& tail) {
  std::string s = head;
  for (int i = 1; i <= count; ++i) s += link(i);
  return s + tail;
}

std::string OperatorChain(int count, const std::string& op) {
  return Repeat(
      count, "select a0", [&](int i) { return " " + op + " a" + std::to_string(i); }, " from t;\n");
}

std::string ConditionChain(int count, const std::string& op) {
  return Repeat(
      count, "select a from t where c0 = 0",
      [&](int i) { return " " + op + " c" + std::to_string(i) + " = 1"; }, ";\n");
}

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

const Shape kShapes[] = {
    {"Plus", 500, 100000, [](int n) { return OperatorChain(n, "+"); },
     [](int n) { return Numbered("a", n); }},
    {"Concat", 500, 100000, [](int n) { return OperatorChain(n, "||"); },
     [](int n) { return Numbered("a", n); }},
    {"And", 500, 100000, [](int n) { return ConditionChain(n, "and"); },
     [](int n) { return Numbered("c", n); }},
    {"Or", 500, 100000, [](int n) { return ConditionChain(n, "or"); },
     [](int n) { return Numbered("c", n); }},
    {"UnionAll", 400, 50000,
     [](int n) {
       return Repeat(
           n, "select c0 from dual",
           [](int i) { return "\nunion all select " + Numbered("c", i) + " from dual"; }, ";\n");
     },
     [](int n) { return Numbered("c", n); }},
    {"Joins", 800, 50000,
     [](int n) {
       return Repeat(
           n, "select 1 from t0",
           [](int i) {
             const std::string t = Numbered("t", i);
             return "\njoin " + t + " on " + t + ".id = t0.id";
           },
           ";\n");
     },
     [](int n) { return Numbered("t", n); }},
};

// Runs Body on a thread with a stack of Bytes: a pass that recursed once per
// link would overflow it long before the chain's end.
void RunOnStack(size_t Bytes, const std::function<void()>& Body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, Bytes), 0);
  pthread_t thread;
  auto run = [](void* body) -> void* {
    (*static_cast<const std::function<void()>*>(body))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&Body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

bool Holds(WideStringView text, const std::string& word) {
  return text.find(Utf8ToWide(word)) != WideStringView::npos;
}

class LongChainTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_P(LongChainTest, ParsesWritesXmlAndPrints) {
  const Shape& shape = GetParam();
  const int count = FullSizes() ? shape.full : shape.count;
  const std::string script = shape.make(count);
  const std::string last = shape.last(count);
  RunOnStack(FullSizes() ? kProcessStack : kStack, [&] {
    TZelkorSqlParser c{DbVOracle};
    c.SqlText.SetText(Utf8ToWide(script));
    EXPECT_EQ(c.Parse(), 0) << WideToUtf8(c.GetErrorMessages());
    TLzStatementList* statements = c.GetSqlStatements();
    ASSERT_EQ(statements->GetCount(), 1);
    TCustomSqlStatement* statement = statements->GetStatement(0);
    EXPECT_TRUE(Holds(statement->GetAsXml(), last));
    statement->RebuildText();
    EXPECT_TRUE(Holds(statement->RebuiltText(), last));
    test::AttachPrinters(statement);
    EXPECT_TRUE(Holds(statement->GetPrettyText(), last));

    EXPECT_EQ(c.PrettyPrint(), 0);
    EXPECT_TRUE(Holds(c.FormattedSqlText.Text(), last));
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, LongChainTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Parentheses nest for real: past the parser's stack the statement fails with
// a recorded error, and pretty printing keeps its text.
TEST(LongChainDepth, DeepParenthesesFailWithARecordedError) {
  const std::string script = "select " + std::string(5000, '(') + "a" + std::string(5000, ')') +
                             " from t;\n";
  RunOnStack(kStack, [&] {
    TZelkorSqlParser c{DbVOracle};
    c.SqlText.SetText(Utf8ToWide(script));
    EXPECT_EQ(c.Parse(), 1);
    EXPECT_NE(c.GetErrorMessages().find(u"stack overflow"), WideString::npos);
    EXPECT_EQ(c.PrettyPrint(), 1);
    EXPECT_TRUE(Holds(c.FormattedSqlText.Text(), std::string(5000, '(') + "a"));
  });
}

}  // namespace longchains_test
}  // namespace lz
