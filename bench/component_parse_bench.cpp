// The whole parser component over the shared workload, as users run it: read,
// tokenize, split, then parse and analyse every statement. Reported in
// characters of source text (UTF-16 units) per second, with the statements
// that did not parse and the peak heap per character of script; beside it the
// stages alone on the same text, so that a change shows where it went.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"

namespace {

using lz::bench::Workload;

// Opens the component's stages to the benchmark.
class TStagedComponent : public lz::TZelkorSqlParser {
 public:
  using lz::TZelkorSqlParser::TZelkorSqlParser;
  using lz::TCustomZelkorSqlParser::ReadInput;
  using lz::TCustomZelkorSqlParser::SplitSqlStatements;
  using lz::TCustomZelkorSqlParser::Tokenize;
};

void ReportRate(benchmark::State& state, size_t chars) {
  state.counters["chars/s"] = benchmark::Counter(
      static_cast<double>(chars) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.counters["chars"] = static_cast<double>(chars);
  state.SetLabel(Workload().Name);
}

void BM_ComponentParse(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  const double chars = static_cast<double>(text.size());
  // The first run, untimed, gives the memory: everything the component
  // holds at its peak, the script's own copy included.
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  auto component = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
  component->SqlText.SetText(text);
  if (component->Parse() < 0) {
    state.SkipWithError("the workload could not be read, tokenized or split");
    return;
  }
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / chars;
  state.counters["held_B_per_char"] =
      static_cast<double>(lz::bench::HeapInUse() - heapBefore) / chars;
  const size_t allocationsBefore = lz::bench::HeapAllocations();
  for (auto _ : state) benchmark::DoNotOptimize(component->Parse());
  // Every run parses the same text: the count of heap blocks per run.
  const double allocations =
      static_cast<double>(lz::bench::HeapAllocations() - allocationsBefore) /
      static_cast<double>(state.iterations());

  lz::TLzStatementList& statements = *component->GetSqlStatements();
  int64_t withErrors = 0;
  size_t arenas = 0;
  for (int32_t i = 0; i < statements.GetCount(); ++i) {
    lz::TCustomSqlStatement* statement = statements.GetStatement(i);
    withErrors += statement->GetErrorCount() > 0;
    arenas += statement->GetNodeArena().Capacity();
  }
  ReportRate(state, text.size());
  state.counters["statements"] = static_cast<double>(statements.GetCount());
  state.counters["statements_with_errors"] = static_cast<double>(withErrors);
  // The part of the memory the parse trees' node blocks take.
  state.counters["arena_B_per_char"] = static_cast<double>(arenas) / chars;
  state.counters["allocs_per_char"] = allocations / chars;
}
BENCHMARK(BM_ComponentParse)->Unit(benchmark::kMillisecond);

// Reading the script into the lexer's stream and tokenizing it.
void BM_ComponentTokenizeOnly(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  TStagedComponent component(lz::DbVOracle);
  component.SqlText.SetText(text);
  for (auto _ : state) {
    if (component.ReadInput() != 0) {
      state.SkipWithError("the workload could not be read");
      break;
    }
    component.Tokenize();
  }
  ReportRate(state, text.size());
  state.counters["tokens"] = static_cast<double>(component.GetSourceTokenList()->Count());
}
BENCHMARK(BM_ComponentTokenizeOnly)->Unit(benchmark::kMillisecond);

// Splitting the tokenized script into statements (the statements made).
void BM_ComponentSplitOnly(benchmark::State& state) {
  const std::u16string& text = Workload().Text;
  TStagedComponent component(lz::DbVOracle);
  component.SqlText.SetText(text);
  for (auto _ : state) {
    state.PauseTiming();
    // Reading frees the statements of the run before.
    const bool read = component.ReadInput() == 0;
    if (read) component.Tokenize();
    state.ResumeTiming();
    if (!read) {
      state.SkipWithError("the workload could not be read");
      break;
    }
    benchmark::DoNotOptimize(component.SplitSqlStatements());
  }
  ReportRate(state, text.size());
  state.counters["statements"] = static_cast<double>(component.GetSqlStatements()->GetCount());
}
BENCHMARK(BM_ComponentSplitOnly)->Unit(benchmark::kMillisecond);

}  // namespace
