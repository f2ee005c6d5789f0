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
#include "statementstructure/stmtlist.h"

namespace lz {
namespace {

// The size a case runs at: the environment variable LZ_LONG_CHAIN_PERCENT
// scales it (for trying other sizes by hand, in a release build too).
int Scaled(int n) {
  const char* percent = std::getenv("LZ_LONG_CHAIN_PERCENT");
  const int p = percent != nullptr ? std::atoi(percent) : 100;
  return p > 0 ? static_cast<int>(static_cast<int64_t>(n) * p / 100) : n;
}

struct Shape {
  const char* name;
  int count;
  // The script for Count links.
  std::function<std::string(int)> make;
  // A word of the last link: it must reach the XML, the rebuilt text and the
  // formatted text.
  std::function<std::string(int)> last;
};

// The stack the passes run on: far less than a process's main thread has.
constexpr size_t kStack = size_t{1} << 18;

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
    {"Plus", Scaled(2000), [](int n) { return OperatorChain(n, "+"); },
     [](int n) { return Numbered("a", n); }},
    {"Concat", Scaled(2000), [](int n) { return OperatorChain(n, "||"); },
     [](int n) { return Numbered("a", n); }},
    {"And", Scaled(2000), [](int n) { return ConditionChain(n, "and"); },
     [](int n) { return Numbered("c", n); }},
    {"Or", Scaled(2000), [](int n) { return ConditionChain(n, "or"); },
     [](int n) { return Numbered("c", n); }},
    {"UnionAll", Scaled(2000),
     [](int n) {
       return Repeat(
           n, "select c0 from dual",
           [](int i) { return "\nunion all select " + Numbered("c", i) + " from dual"; }, ";\n");
     },
     [](int n) { return Numbered("c", n); }},
    {"Joins", Scaled(2000),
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
  const std::string script = shape.make(shape.count);
  const std::string last = shape.last(shape.count);
  RunOnStack(kStack, [&] {
    TZelkorSqlParser c{DbVOracle};
    c.SqlText.SetText(Utf8ToWide(script));
    EXPECT_EQ(c.Parse(), 0) << WideToUtf8(c.GetErrorMessages());
    TLzStatementList* statements = c.GetSqlStatements();
    ASSERT_EQ(statements->GetCount(), 1);
    TCustomSqlStatement* statement = statements->GetStatement(0);
    EXPECT_TRUE(Holds(statement->GetAsXml(), last));
    statement->RebuildText();
    EXPECT_TRUE(Holds(statement->RebuiltText, last));

    EXPECT_EQ(c.PrettyPrint(), 0);
    EXPECT_TRUE(Holds(c.FormattedSqlText.Text(), last));
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, LongChainTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
