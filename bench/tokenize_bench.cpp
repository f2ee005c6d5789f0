// The component's tokenizing of the workload (the bare lexers' scan of the
// same text is in dialect_lexer_bench.cpp): characters per second, and the
// peak heap per character of script while the tokens are held.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_nodes.h"
#include "parse/oracle/lzlexoracle.h"
#include "platform/lzstream.h"

namespace tokenize_bench {

using lz::bench::Workload;

// Opens the component's read, tokenize and split run to the benchmark.
class TTokenizingComponent : public lz::TZelkorSqlParser {
 public:
  using lz::TCustomZelkorSqlParser::GetRawSqlStatements;
  using lz::TZelkorSqlParser::TZelkorSqlParser;
};

void ReportChars(benchmark::State& state, size_t chars) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["chars"] = static_cast<double>(chars);
}

void ReportMemory(benchmark::State& state, size_t chars, size_t heapBefore) {
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / static_cast<double>(chars);
  state.counters["rss_B_per_char"] =
      static_cast<double>(lz::bench::RssPeak()) / static_cast<double>(chars);
}

// Reads, tokenizes and splits a script of the workload's statements through
// the component; the memory is that of the tokenized script.
void RunComponent(benchmark::State& state, const std::u16string& text) {
  TTokenizingComponent component(lz::DbVOracle);
  size_t tokens = 0;
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  lz::bench::ResetRssPeak();
  for (auto _ : state) {
    state.PauseTiming();
    component.SqlText.SetText(text);
    state.ResumeTiming();
    benchmark::DoNotOptimize(component.GetRawSqlStatements());
    tokens = static_cast<size_t>(component.GetSourceTokenList()->Count());
  }
  ReportChars(state, text.size());
  ReportMemory(state, text.size(), heapBefore);
  state.counters["held_B_per_char"] =
      static_cast<double>(lz::bench::HeapInUse() - heapBefore) / static_cast<double>(text.size());
  size_t extras = 0;
  for (int32_t i = 0; i < component.GetSourceTokenList()->Count(); ++i)
    extras += component.GetSourceTokenList()->GetToken(i)->HasExtra();
  state.counters["extras"] = static_cast<double>(extras);
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["token_size_B"] = sizeof(lz::TSourceToken);
}

void BM_WorkloadComponentTokenize(benchmark::State& state) {
  RunComponent(state, Workload().Text);
  state.SetLabel(Workload().Name);
}
BENCHMARK(BM_WorkloadComponentTokenize)->Unit(benchmark::kMillisecond);

void BM_WorkloadParseStrToTokenList(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  lz::TZelkorSqlParser component(lz::DbVOracle);
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  for (auto _ : state) {
    lz::TSourceTokenList list(true);
    component.ParseStrToTokenList(nullptr, text, &list, false);
    benchmark::DoNotOptimize(list.Count());
  }
  ReportChars(state, text.size());
  ReportMemory(state, text.size(), heapBefore);
  state.SetLabel(Workload().Name);
}
BENCHMARK(BM_WorkloadParseStrToTokenList)->Unit(benchmark::kMillisecond);

// The tokens of the workload's queries after the whole component's run
// (read, tokenize, split, parse and analyse): what a token and its extra
// part take, how many tokens the analysis gave an extra part, and the bytes
// per character the token blocks hold. extras_per_token counts the tokens
// with links or the whole extra; after a parse nearly all hold links only.
void BM_ParsedScriptTokens(benchmark::State& state) {
  const std::u16string text = lz::bench::WorkloadQueries();
  lz::TZelkorSqlParser component(lz::DbVOracle);
  for (auto _ : state) {
    component.SqlText.SetText(text);
    benchmark::DoNotOptimize(component.Parse());
  }
  const lz::TSourceTokenList& list = *component.GetSourceTokenList();
  size_t extras = 0;
  for (int32_t i = 0; i < list.Count(); ++i) extras += list.GetToken(i)->HasExtra();
  const double tokens = static_cast<double>(list.Count());
  ReportChars(state, text.size());
  state.counters["tokens_per_char"] = tokens / static_cast<double>(text.size());
  state.counters["token_B"] = sizeof(lz::TSourceToken);
  state.counters["token_links_B"] = sizeof(lz::TSourceTokenLinks);
  state.counters["token_extra_B"] = sizeof(lz::TSourceTokenExtra);
  state.counters["extras_per_token"] = tokens > 0 ? static_cast<double>(extras) / tokens : 0;
  state.counters["token_pool_B_per_char"] =
      static_cast<double>(list.PoolBytes()) / static_cast<double>(text.size());
  state.SetLabel(Workload().Name + " queries");
}
BENCHMARK(BM_ParsedScriptTokens)->Unit(benchmark::kMillisecond);

// A script of LZ_BENCH_HUGE_MB megabytes (characters) of the workload's
// statements, tokenized once: the memory goal on a large script. Registered
// only when asked for, as it takes seconds and gigabytes.
void BM_HugeComponentTokenize(benchmark::State& state) {
  const std::u16string text = lz::bench::RepeatWorkload(static_cast<size_t>(state.range(0)) << 20);
  RunComponent(state, text);
}

const bool gHugeRegistered = [] {
  if (const char* mb = std::getenv("LZ_BENCH_HUGE_MB")) {
    benchmark::RegisterBenchmark("BM_HugeComponentTokenize", BM_HugeComponentTokenize)
        ->Arg(std::atoi(mb))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace tokenize_bench
