// PL/SQL units through the whole component: blocks, a procedure, a function
// and a package body with embedded SQL, repeated into a script of about the
// workload's size (less in the smoke run). Reported in characters a second,
// with the peak heap per character and the units that did not parse; beside
// them the units of the golden file of PL/SQL units, repeated the same way.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "platform/widestr.h"

#ifndef LZ_PLSQL_UNITS_FILE
#define LZ_PLSQL_UNITS_FILE ""
#endif

namespace plsql_units_bench {

std::u16string RepeatUnits(const std::u16string& units) {
  const size_t target = std::getenv("LZ_BENCH_SMOKE") != nullptr ? 50000 : 1500000;
  std::u16string out;
  if (units.empty()) return out;
  while (out.size() < target) out += units;
  return out;
}

const std::u16string& PlsqlScript() {
  static const std::u16string text = [] {
    const std::u16string units =
        u"declare\n  v_count number := 0;\n  cursor c(p number) is select log_id from t where log_id = p;\n"
        u"begin\n  select count(*) into v_count from t;\n  if v_count > 10 then\n"
        u"    update t set a = a + 1 where log_id = v_count;\n  else\n    v_count := v_count + 1;\n"
        u"  end if;\n  for r in c(1) loop\n    insert into log_t (log_id, msg) values (r.log_id, 'x');\n"
        u"  end loop;\nexception\n  when others then\n    raise;\nend;\n/\n"
        u"create or replace procedure p_log (p_id in number, p_msg in varchar2) is\nbegin\n"
        u"  insert into log_t (log_id, msg) values (p_id, p_msg);\nend p_log;\n/\n"
        u"create or replace function f_twice (n number) return number is\nbegin\n"
        u"  return n * 2;\nend;\n/\n"
        u"create or replace package body pk is\n  procedure a is\n  begin\n"
        u"    delete from log_t where log_id < 0;\n  end a;\nend pk;\n/\n";
    return RepeatUnits(units);
  }();
  return text;
}

// The units of the golden file of PL/SQL units (packages, nested blocks,
// control structures, types, a trigger), repeated as above.
const std::u16string& PlsqlFileScript() {
  static const std::u16string text = [] {
    const char* path = std::getenv("LZ_PLSQL_UNITS_FILE");
    std::ifstream file(path != nullptr ? path : LZ_PLSQL_UNITS_FILE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return RepeatUnits(lz::Utf8ToWide(bytes));
  }();
  return text;
}

void RunPlsqlUnits(benchmark::State& state, const std::u16string& text) {
  if (text.empty()) {
    state.SkipWithError("no units to parse");
    return;
  }
  const double chars = static_cast<double>(text.size());
  const size_t heapBefore = lz::bench::HeapInUse();
  lz::bench::ResetHeapPeak();
  auto component = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
  component->SqlText.SetText(text);
  if (component->Parse() < 0) {
    state.SkipWithError("the script could not be read, tokenized or split");
    return;
  }
  state.counters["heap_B_per_char"] =
      static_cast<double>(lz::bench::HeapPeak() - heapBefore) / chars;
  for (auto _ : state) benchmark::DoNotOptimize(component->Parse());
  int64_t withErrors = 0;
  lz::TLzStatementList& statements = *component->GetSqlStatements();
  for (int32_t i = 0; i < statements.GetCount(); ++i) {
    withErrors += statements.GetStatement(i)->GetErrorCount() > 0;
  }
  state.counters["chars/s"] = benchmark::Counter(
      chars * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["statements"] = static_cast<double>(statements.GetCount());
  state.counters["statements_with_errors"] = static_cast<double>(withErrors);
}

void BM_ComponentParsePlsqlUnits(benchmark::State& state) { RunPlsqlUnits(state, PlsqlScript()); }
BENCHMARK(BM_ComponentParsePlsqlUnits)->Unit(benchmark::kMillisecond);

void BM_ComponentParsePlsqlUnitsFile(benchmark::State& state) {
  RunPlsqlUnits(state, PlsqlFileScript());
}
BENCHMARK(BM_ComponentParsePlsqlUnitsFile)->Unit(benchmark::kMillisecond);

}  // namespace plsql_units_bench
