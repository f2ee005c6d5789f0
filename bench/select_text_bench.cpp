// Speed of what a query writes from its model: the rebuilt text and the XML
// of every SELECT statement of the workload, parsed and analysed once.
#include <benchmark/benchmark.h>

#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace select_text_bench {

using namespace lz;

// Sets up and times two ways of writing SELECT statements back out. Each benchmark function builds
// its own TParsedQueries before its timed loop, so reading and parsing the workload stay outside
// the measurement. Queries borrows pointers from Component's statement list, so Component must
// stay alive and must not parse again while they are used. Both loops add up the sizes of the
// returned texts, and Report turns that sum into counters.
struct TParsedQueries {
  TParsedQueries() : Text(bench::WorkloadQueries()), Component(DbVOracle) {
    Component.SqlText.SetText(Text);
    Component.Parse();
    TLzStatementList* list = Component.GetSqlStatements();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
      auto* s = dynamic_cast<TSelectSqlStatement*>(list->GetStatement(i));
      // The cast gives null for any other kind of statement, so that test has to come before
      // Parsed is read.
      if (s != nullptr && s->Parsed) Queries.push_back(s);
    }
  }
  WideString Text;
  TZelkorSqlParser Component;
  std::vector<TSelectSqlStatement*> Queries;
};

void Report(benchmark::State& state, const TParsedQueries& q, size_t written) {
  const auto chars = static_cast<double>(q.Text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(q.Text.size()));
  state.counters["chars"] = chars;
  state.counters["queries"] = static_cast<double>(q.Queries.size());
  // The sum covers all iterations, hence the second division: 50000 written over 10 iterations of
  // a 2000-character script gives 2.5.
  state.counters["written_per_char"] =
      static_cast<double>(written) / chars / static_cast<double>(state.iterations());
}

void BM_SelectRebuiltText(benchmark::State& state) {
  TParsedQueries q;
  if (q.Queries.empty()) state.SkipWithError("no query of the workload was analysed");
  size_t written = 0;
  for (auto _ : state) {
    for (TSelectSqlStatement* s : q.Queries) written += s->GetText().size();
  }
  Report(state, q, written);
}
BENCHMARK(BM_SelectRebuiltText)->Unit(benchmark::kMillisecond);

void BM_SelectXml(benchmark::State& state) {
  TParsedQueries q;
  if (q.Queries.empty()) state.SkipWithError("no query of the workload was analysed");
  size_t written = 0;
  for (auto _ : state) {
    for (TSelectSqlStatement* s : q.Queries) written += s->GetAsXml().size();
  }
  Report(state, q, written);
}
BENCHMARK(BM_SelectXml)->Unit(benchmark::kMillisecond);

}  // namespace select_text_bench
