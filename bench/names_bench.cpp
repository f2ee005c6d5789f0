// Speed of name resolution: the analysis of the names of a select list and
// WHERE clause against the FROM tables of their statement, over hand-built
// name trees (one statement per 20 names, as a query of that size gives).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "nodes/names.h"
#include "statementstructure/selectstatement.h"
#include "support/nametree.h"

namespace names_bench {

using namespace lz;

constexpr std::u16string_view kNames[] = {
    u"e.empno", u"e.ename", u"d.dname",  u"sal",   u"hr.emp.comm", u"deptno",   u"e.mgr",
    u"d.loc",   u"job",     u"hiredate", u"x.y",   u"e.deptno",    u"d.deptno", u"ename",
    u"e.sal",   u"comm",    u"loc",      u"dname", u"mgr",         u"empno"};

struct TBatch {
  TBatch() {
    for (int s = 0; s < 50; ++s) {
      auto stmt = std::make_unique<TSelectSqlStatement>(DbVOracle);
      Tree.AddTables(stmt.get(), u"emp e, dept d");
      for (std::u16string_view name : kNames) {
        Names.push_back({stmt.get(), Tree.Name(name, false, DbVOracle)});
        Chars += name.size();
      }
      Statements.push_back(std::move(stmt));
    }
  }
  test::NameTree Tree;
  std::vector<std::unique_ptr<TSelectSqlStatement>> Statements;
  std::vector<std::pair<TSelectSqlStatement*, TLz_Attr*>> Names;
  size_t Chars = 0;
};

void BM_AnalyzeNames(benchmark::State& state) {
  size_t chars = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto batch = std::make_unique<TBatch>();
    state.ResumeTiming();
    for (auto& [stmt, attr] : batch->Names) attr->Analyze(stmt, nullptr, 22);
    state.PauseTiming();
    chars += batch->Chars;
    batch.reset();
    state.ResumeTiming();
  }
  state.counters["chars"] =
      benchmark::Counter(static_cast<double>(chars), benchmark::Counter::kIsRate);
  state.counters["attr_bytes"] = static_cast<double>(sizeof(TLz_Attr));
  state.counters["token_extra_bytes"] = static_cast<double>(sizeof(TSourceTokenExtra));
}
BENCHMARK(BM_AnalyzeNames);

}  // namespace names_bench
