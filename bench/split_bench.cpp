// Reading, tokenizing and splitting a script through the parser component,
// in characters of source text per second.
#include <benchmark/benchmark.h>

#include "benchsupport.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/lzsqlparser.h"
#include "platform/tntstringlist.h"

namespace split_bench {

class Splitter : public lz::TZelkorSqlParser {
 public:
  using lz::TZelkorSqlParser::TZelkorSqlParser;
  int32_t Run() { return GetRawSqlStatements(); }
};

void BM_TokenizeAndSplit(benchmark::State& state) {
  const lz::WideString& script = lz::bench::Workload().Text;
  const auto vendor = static_cast<lz::TDbVendor>(state.range(0));
  Splitter component(vendor);
  component.SqlText.SetText(script);
  int64_t statements = 0;
  for (auto _ : state) {
    if (component.Run() < 0) {
      state.SkipWithError("the script could not be split");
      break;
    }
    statements += component.GetSqlStatements()->GetCount();
  }
  // What the component holds on the heap after a run: the script's lines,
  // its input stream, the tokens and the statements.
  const size_t withScript = mallinfo2().uordblks;
  component.SqlText.SetText(u" ");
  component.Run();
  const size_t withoutScript = mallinfo2().uordblks;
  const double held = withScript > withoutScript ? double(withScript - withoutScript) : 0.0;
  state.SetLabel(std::string(lz::EnumName(vendor)));
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(script.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.counters["bytes/char"] = benchmark::Counter(held / static_cast<double>(script.size()));
  state.counters["statements"] = benchmark::Counter(
      static_cast<double>(statements) / static_cast<double>(std::max<int64_t>(state.iterations(), 1)));
}
BENCHMARK(BM_TokenizeAndSplit)
    ->Arg(lz::DbVOracle)
    ->Arg(lz::DbVMssql)
    ->Arg(lz::DbVMysql)
    ->Unit(benchmark::kMillisecond);

}  // namespace split_bench
