// Speed of the statement operations that walk a statement with a visitor:
// its text as written (comments and blanks included) and the inspection of
// the objects it names, over every statement of the workload, parsed once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace visitors_bench {

using namespace lz;

// Times two operations over the parsed statements of the workload, whatever their kind. Each
// benchmark function parses the script for itself before its timed loop and then visits the same
// statements in every iteration. Statements holds pointers from Component's list, so they are good
// only while Component lives and does not parse again. Report gives the speed in characters of the
// whole script, including those of statements left out because they were not parsed.
struct TParsedScript {
  TParsedScript() : Component(DbVOracle) {
    Component.SqlText.SetText(bench::Workload().Text);
    Component.Parse();
    TLzStatementList* list = Component.GetSqlStatements();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
      if (list->GetStatement(i)->Parsed) Statements.push_back(list->GetStatement(i));
    }
  }
  TZelkorSqlParser Component;
  std::vector<TCustomSqlStatement*> Statements;
};

void Report(benchmark::State& state, const TParsedScript& s) {
  const auto chars = static_cast<int64_t>(bench::Workload().Text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * chars);
  state.counters["chars"] = static_cast<double>(chars);
  state.counters["statements"] = static_cast<double>(s.Statements.size());
}

void BM_TextByVisitor(benchmark::State& state) {
  TParsedScript s;
  if (s.Statements.empty()) state.SkipWithError("no statement of the workload was parsed");
  size_t written = 0;
  for (auto _ : state) {
    for (TCustomSqlStatement* stmt : s.Statements) written += stmt->GetTextByVisitor().size();
  }
  // The sum goes into no counter here, so this keeps the compiler from treating it as unused.
  benchmark::DoNotOptimize(written);
  Report(state, s);
}
BENCHMARK(BM_TextByVisitor)->Unit(benchmark::kMillisecond);

void BM_InspectDBObjects(benchmark::State& state) {
  TParsedScript s;
  if (s.Statements.empty()) state.SkipWithError("no statement of the workload was parsed");
  size_t records = 0;
  for (auto _ : state) {
    for (TCustomSqlStatement* stmt : s.Statements) {
      // The list stays with the statement between iterations; emptying it first keeps records of
      // an earlier pass out of this count.
      stmt->GetInspectedObjects()->Clear();
      stmt->InspectDBObjects();
      records += static_cast<size_t>(stmt->GetInspectedObjects()->Count());
    }
  }
  Report(state, s);
  // An average per statement and pass: 1800 records over 3 iterations of 200 statements give 3.
  // The max keeps the divisor at 1 or more when there are no statements.
  state.counters["records_per_statement"] =
      static_cast<double>(records) / static_cast<double>(state.iterations()) /
      static_cast<double>(std::max<size_t>(s.Statements.size(), 1));
}
BENCHMARK(BM_InspectDBObjects)->Unit(benchmark::kMillisecond);

}  // namespace visitors_bench
