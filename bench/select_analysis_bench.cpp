// Speed and memory of the SELECT statement's analysis: the queries of the
// workload, each a fresh SELECT statement over its own tokens, parsed and
// read into its model. The same statements parsed only (the statement base
// reads nothing) give the cost of the analysis by difference.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/selectstatement.h"

namespace select_analysis_bench {

using namespace lz;

struct TSelectScript {
  TSelectScript() : Text(bench::WorkloadQueries()), Component(DbVOracle) {
    Component.ParseStrToTokenList(&Owner, Text, &Tokens, false);
  }
  // Fresh statements: the model objects of an analysis live as long as
  // their statement.
  template <class Statement>
  std::vector<std::unique_ptr<Statement>> Split() {
    std::vector<std::unique_ptr<Statement>> statements;
    std::unique_ptr<Statement> current;
    for (int32_t i = 0; i < Tokens.Count(); ++i) {
      if (!current) current = std::make_unique<Statement>(DbVOracle);
      current->AddToken(Tokens[i]);
      if (Tokens[i]->TokenCode == ';') statements.push_back(std::move(current));
    }
    return statements;
  }

  WideString Text;
  TZelkorSqlParser Component;
  TLzComponent Owner;
  TSourceTokenList Tokens{false};
};

template <class Statement>
void ParseFresh(benchmark::State& state) {
  TSelectScript script;
  int64_t failures = 0;
  size_t modelHeap = 0;
  size_t statementCount = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto statements = script.template Split<Statement>();
    statementCount = statements.size();
    const size_t heapBefore = bench::HeapInUse();
    state.ResumeTiming();
    for (const auto& s : statements) failures += s->Parse() != 0 || !s->Parsed;
    state.PauseTiming();
    modelHeap = bench::HeapInUse() - heapBefore;
    statements.clear();
    state.ResumeTiming();
  }
  if (failures != 0) state.SkipWithError("a query of the workload was not read");
  const auto chars = static_cast<double>(script.Text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(script.Text.size()));
  state.counters["chars"] = chars;
  state.counters["statements"] = static_cast<double>(statementCount);
  // The parse trees (and the models an analysis made), per character.
  state.counters["tree_and_model_heap_B_per_char"] = static_cast<double>(modelHeap) / chars;
}
void BM_OracleSelectAnalysis(benchmark::State& state) { ParseFresh<TSelectSqlStatement>(state); }
void BM_OracleSelectParseOnly(benchmark::State& state) { ParseFresh<TCustomSqlStatement>(state); }
BENCHMARK(BM_OracleSelectAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OracleSelectParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace select_analysis_bench
