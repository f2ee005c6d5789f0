// Reading, tokenizing and splitting a script through the parser component,
// in characters of source text per second.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/lzsqlparser.h"
#include "platform/tntstringlist.h"

namespace {

// The shared benchmark script (LZ_BENCH_SCRIPT in the environment names
// another place for it); a generated one when it is not at hand.
lz::WideString LoadScript() {
  const char* env = std::getenv("LZ_BENCH_SCRIPT");
  const std::filesystem::path candidates[] = {env != nullptr ? env : LZ_BENCH_SCRIPT};
  for (const auto& path : candidates) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    lz::TTntStringList lines;
    lines.LoadFromFile(path);
    lz::WideString text = lines.Text();
#if defined(__SANITIZE_ADDRESS__)
    // An instrumented build gives no figures worth reading: a slice of the
    // script keeps its smoke run short.
    const size_t cut = text.find(u"\r\n", 1u << 16);
    if (cut != lz::WideString::npos) text.resize(cut + 2);
#endif
    return text;
  }
  lz::WideString script;
  while (script.size() < (1u << 20)) {
    script +=
        u"INSERT INTO tbl_customers (discount_pct, price) VALUES (96530, 97080);\r\n"
        u"UPDATE tbl_orders SET qty = 3 WHERE price > 'gamma47' AND region_code = 89593;\r\n"
        u"SELECT last_nm, price FROM tbl_staff WHERE first_nm = 'beta70' AND price IS NOT NULL;\r\n";
  }
  return script;
}

class Splitter : public lz::TZelkorSqlParser {
 public:
  using lz::TZelkorSqlParser::TZelkorSqlParser;
  int32_t Run() { return GetRawSqlStatements(); }
};

void BM_TokenizeAndSplit(benchmark::State& state) {
  static const lz::WideString script = LoadScript();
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

}  // namespace
