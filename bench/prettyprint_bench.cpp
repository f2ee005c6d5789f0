// The component's pretty print of the workload: plain SQL (with the output
// check, which reads the output again), HTML and C#, and plain SQL of the
// workload's queries alone; characters of script
// per second, peak heap per character and the rate as a share of the bare
// lexer's. And the page faults of a print pass after pass over the workload
// repeated.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"

namespace prettyprint_bench {

using lz::bench::Workload;

// The bare lexer over the same text in the same run: a rate as a share of
// its rate reads straight off, whatever the machine.
void ReportShareOfLexerRate(benchmark::State& state, const std::u16string& text,
                            std::chrono::duration<double> timed,
                            lz::TDbVendor vendor = lz::DbVOracle) {
  const double lexerRate = lz::bench::BareLexerRate(text, vendor);
  state.counters["lexer_chars/s"] = lexerRate;
  if (lexerRate > 0 && timed.count() > 0) {
    state.counters["share_of_lexer_rate"] = static_cast<double>(text.size()) *
                                            static_cast<double>(state.iterations()) /
                                            timed.count() / lexerRate;
  }
}

void RunPrettyPrint(benchmark::State& state, lz::TOutputFormat format,
                    const std::u16string& text = Workload().Text,
                    const std::string& name = Workload().Name,
                    lz::TDbVendor vendor = lz::DbVOracle) {
  lz::TZelkorSqlParser component(vendor);
  const size_t heapBefore = lz::bench::HeapInUse();
  // One print before the timed ones: every timed print then starts as a
  // user's next print does, with the last output held, so neither the peak
  // nor the rate depends on how many prints the run happens to time (a run
  // of one print would miss the held output and pay a fresh component's
  // first blocks).
  component.SqlText.SetText(text);
  benchmark::DoNotOptimize(component.DoPrettyPrint(format));
  lz::bench::ResetHeapPeak();
  size_t outputChars = 0;
  std::chrono::duration<double> printing{0};
  for (auto _ : state) {
    state.PauseTiming();
    component.SqlText.SetText(text);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(component.DoPrettyPrint(format));
    printing += std::chrono::steady_clock::now() - start;
    outputChars = component.FormattedSqlText.Text().size();
  }
  const double chars = static_cast<double>(text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["chars"] = chars;
  state.counters["output_chars"] = static_cast<double>(outputChars);
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / chars;
  // A print whose output failed its own check gives back the input: its
  // rate would not be a print's.
  state.counters["errors"] = static_cast<double>(component.GetErrorCount());
  ReportShareOfLexerRate(state, text, printing, vendor);
  state.SetLabel(name);
}

void BM_WorkloadPrettyPrintSql(benchmark::State& state) { RunPrettyPrint(state, lz::ofSql); }
BENCHMARK(BM_WorkloadPrettyPrintSql)->Unit(benchmark::kMillisecond);

// The workload's queries alone, as the component's parse is measured too.
void BM_QueriesPrettyPrintSql(benchmark::State& state) {
  static const std::u16string queries = lz::bench::WorkloadQueries();
  RunPrettyPrint(state, lz::ofSql, queries, Workload().Name + " queries");
}
BENCHMARK(BM_QueriesPrettyPrintSql)->Unit(benchmark::kMillisecond);

// The same queries read and printed as MS Access.
void BM_AccessQueriesPrettyPrintSql(benchmark::State& state) {
  static const std::u16string queries = lz::bench::WorkloadQueries();
  RunPrettyPrint(state, lz::ofSql, queries, Workload().Name + " queries", lz::DbVAccess);
}
BENCHMARK(BM_AccessQueriesPrettyPrintSql)->Unit(benchmark::kMillisecond);

void BM_WorkloadPrettyPrintHtml(benchmark::State& state) { RunPrettyPrint(state, lz::ofhtml); }
BENCHMARK(BM_WorkloadPrettyPrintHtml)->Unit(benchmark::kMillisecond);

void BM_WorkloadPrettyPrintCsharp(benchmark::State& state) { RunPrettyPrint(state, lz::ofCsharp); }
BENCHMARK(BM_WorkloadPrettyPrintCsharp)->Unit(benchmark::kMillisecond);

// The plain SQL print of the workload repeated 4 times (about 6 MB of text)
// and 16 times (about 25 MB), pass after pass on one component: the page
// faults of the first pass, which fills fresh memory, and the most of a
// pass after it, which should fill again what the pass before held. Large
// buffers that go back to the system after a pass are faulted in again by
// the next.
void BM_PrettyPrintPassFaults(benchmark::State& state) {
  const auto times = static_cast<size_t>(state.range(0));
  const std::u16string& once = Workload().Text;
  std::u16string text;
  text.reserve(once.size() * times);
  for (size_t i = 0; i < times; ++i) text += once;
  lz::TZelkorSqlParser component(lz::DbVOracle);
  long first = -1;
  long later = 0;
  for (auto _ : state) {
    const long before = lz::bench::MinorPageFaults();
    component.SqlText.SetText(text);
    benchmark::DoNotOptimize(component.DoPrettyPrint(lz::ofSql));
    const long faults = lz::bench::MinorPageFaults() - before;
    if (first < 0) {
      first = faults;
    } else {
      later = std::max(later, faults);
    }
  }
  const double chars = static_cast<double>(text.size());
  state.counters["chars"] = chars;
  state.counters["first_pass_faults"] = static_cast<double>(first);
  state.counters["later_pass_faults"] = static_cast<double>(later);
  // A fault a 4 KB page: the fresh bytes a later pass filled, per character.
  state.counters["later_fault_B_per_char"] = static_cast<double>(later) * 4096 / chars;
  state.counters["errors"] = static_cast<double>(component.GetErrorCount());
  state.SetLabel(Workload().Name);
}
BENCHMARK(BM_PrettyPrintPassFaults)->Arg(4)->Arg(16)->Iterations(3)->Unit(benchmark::kMillisecond);

// The output check alone, over the plain SQL output of the workload: it
// reads the output once with the Oracle lexer, so its rate in characters of
// output is read against the bare lexer's over the same text. The output's
// lines are joined and made a script again each time, as a caller's check
// of the output does.
void BM_WorkloadOutputCheck(benchmark::State& state) {
  lz::TZelkorSqlParser component(lz::DbVOracle);
  component.SqlText.SetText(Workload().Text);
  component.DoPrettyPrint(lz::ofSql);
  const std::u16string output = component.FormattedSqlText.Text();
  lz::WideString message;
  int32_t result = 0;
  std::chrono::duration<double> checking{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    result = component.VerifyFormattedSql(message);
    checking += std::chrono::steady_clock::now() - start;
  }
  const double chars = static_cast<double>(output.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * output.size()));
  state.counters["output_chars"] = chars;
  // 0: the output reads as the input.
  state.counters["result"] = result;
  ReportShareOfLexerRate(state, output, checking);
  state.SetLabel(Workload().Name);
}
BENCHMARK(BM_WorkloadOutputCheck)->Unit(benchmark::kMillisecond);

}  // namespace prettyprint_bench
