// Speed of the database-object explorer over the workload, parsed once: the
// tree and its XML (Explore), then the sorted flat lists (Flatten), with a
// new explorer each time.
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "process/lzexplorer.h"
#include "statementstructure/stmtlist.h"

namespace explorer_bench {

using namespace lz;

void BM_ExploreAndFlatten(benchmark::State& state) {
  TZelkorSqlParser component(DbVOracle);
  component.SqlText.SetText(bench::Workload().Text);
  component.Parse();
  int64_t tables = 0, xmlChars = 0;
  for (auto _ : state) {
    TLzScriptExplorer explorer;
    explorer.SqlStatements = component.GetSqlStatements();
    explorer.Explore();
    explorer.Flatten();
    tables = explorer.Tables->GetCount();
    xmlChars = static_cast<int64_t>(explorer.Xml.size());
  }
  const auto chars = static_cast<int64_t>(bench::Workload().Text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * chars);
  state.counters["chars"] = static_cast<double>(chars);
  state.counters["tables"] = static_cast<double>(tables);
  state.counters["xml_chars"] = static_cast<double>(xmlChars);
}
BENCHMARK(BM_ExploreAndFlatten)->Unit(benchmark::kMillisecond);

}  // namespace explorer_bench
