// The heap a script of short statements holds after the parse, per character
// of script: one statement object, its tokens, its nodes and its model per
// line. Two shapes: the smallest query repeated, and the workload's queries
// one a line. The first run, untimed, gives the memory; the timed runs the
// rate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"

namespace statement_memory_bench {

int32_t StatementCount() { return std::getenv("LZ_BENCH_SMOKE") != nullptr ? 1000 : 100000; }

std::u16string Lines(const std::u16string& Source, int32_t Count) {
  std::u16string out;
  size_t at = 0;
  for (int32_t i = 0; i < Count; ++i) {
    size_t end = Source.find(u'\n', at);
    if (end == std::u16string::npos) {
      if (at == 0) break;  // nothing but one line without an end
      at = 0;
      end = Source.find(u'\n');
    }
    out.append(Source, at, end - at + 1);
    at = end + 1 < Source.size() ? end + 1 : 0;
  }
  return out;
}

void RunOneLineStatements(benchmark::State& state, const std::u16string& text) {
  const double chars = static_cast<double>(text.size());
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  auto component = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
  component->SqlText.SetText(text);
  if (component->Parse() < 0) {
    state.SkipWithError("the script could not be read, tokenized or split");
    return;
  }
  const size_t held = lz::bench::HeapInUse() - heapBefore;
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / chars;
  state.counters["held_B_per_char"] = static_cast<double>(held) / chars;
  lz::TLzStatementList& statements = *component->GetSqlStatements();
  const double count = static_cast<double>(statements.GetCount());
  size_t arenas = 0;
  for (int32_t i = 0; i < statements.GetCount(); ++i) {
    arenas += statements.GetStatement(i)->GetNodeArena().Capacity();
  }
  state.counters["held_B_per_statement"] = static_cast<double>(held) / count;
  // The part of it the parse trees' node blocks take.
  state.counters["arena_B_per_statement"] = static_cast<double>(arenas) / count;
  state.counters["statements"] = count;
  for (auto _ : state) benchmark::DoNotOptimize(component->Parse());
  state.counters["chars/s"] = benchmark::Counter(chars * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_OneLineStatements_Smallest(benchmark::State& state) {
  RunOneLineStatements(state, Lines(u"select 1 from dual;\n", StatementCount()));
}
BENCHMARK(BM_OneLineStatements_Smallest)->Unit(benchmark::kMillisecond);

void BM_OneLineStatements_Queries(benchmark::State& state) {
  RunOneLineStatements(state, Lines(lz::bench::WorkloadQueries(), StatementCount()));
}
BENCHMARK(BM_OneLineStatements_Queries)->Unit(benchmark::kMillisecond);

// One Parse() of a generated script of LZ_BENCH_LARGE_MB million characters
// (the workload repeated): the rate, the heap held after it and its peak,
// per character, and the time freeing it takes beside the parse. Registered
// only when that variable is set: 100 takes several GB.
void RunLargeScript(benchmark::State& state, size_t Chars) {
  const std::u16string text = lz::bench::RepeatWorkload(Chars);
  const double chars = static_cast<double>(text.size());
  double held = 0;
  double peak = 0;
  double parseSeconds = 0;
  double freeSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto component = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
    component->SqlText.SetText(text);
    const size_t heapBefore = lz::bench::HeapInUse();
    lz::bench::ResetHeapPeak();
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    const int32_t parsed = component->Parse();
    state.PauseTiming();
    const auto parseEnd = std::chrono::steady_clock::now();
    parseSeconds += std::chrono::duration<double>(parseEnd - start).count();
    held = static_cast<double>(lz::bench::HeapInUse() - heapBefore);
    peak = static_cast<double>(lz::bench::HeapPeak() - heapBefore);
    component.reset();
    freeSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - parseEnd).count();
    state.ResumeTiming();
    if (parsed < 0) {
      state.SkipWithError("the script could not be read, tokenized or split");
      break;
    }
  }
  state.counters["chars"] = chars;
  state.counters["chars/s"] = benchmark::Counter(chars * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["held_B_per_char"] = held / chars;
  state.counters["heap_B_per_char"] = peak / chars;
  if (parseSeconds > 0) state.counters["free_share_of_parse"] = freeSeconds / parseSeconds;
}

const bool kLargeScriptRegistered = [] {
  const char* millions = std::getenv("LZ_BENCH_LARGE_MB");
  const int count = millions != nullptr ? std::atoi(millions) : 0;
  if (count <= 0) return false;
  const size_t chars = static_cast<size_t>(count) * 1000000;
  benchmark::RegisterBenchmark(("BM_LargeScript/" + std::to_string(count) + "M").c_str(),
                               [chars](benchmark::State& state) { RunLargeScript(state, chars); })
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  return true;
}();

}  // namespace statement_memory_bench
