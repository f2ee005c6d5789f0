// Generated scripts of the shapes that grow by one construct per item (set
// operations, condition and operator chains, comment lines, nesting, CASE branches, long
// lists, many statements, joins, CTEs), each through parse, XML and pretty
// print at two sizes, N and 4N. The counter "growth" is time(4N)/time(N) in
// CPU time, which a busy machine disturbs less than wall time: 4 is linear, 16
// is quadratic; keep it at most 6. "chars/s" is the speed at 4N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "engine/lzsqlparser.h"

namespace shapes_bench {

std::u16string Num(int32_t i) {
  const std::string s = std::to_string(i);
  return std::u16string(s.begin(), s.end());
}

struct TShape {
  const char* Name;
  int32_t N;  // the smaller size; the larger is 4N
  std::function<std::u16string(int32_t)> Make;
};

const TShape kShapes[] = {
    {"union_all", 1000,
     [](int32_t n) {
       std::u16string s;
       for (int32_t i = 0; i < n; ++i) {
         if (i > 0) s += u"\nunion all ";
         s += u"select " + Num(i) + u" from dual";
       }
       return s + u";\n";
     }},
    {"and_chain", 1000,
     [](int32_t n) {
       std::u16string s = u"select a from t where ";
       for (int32_t i = 0; i < n; ++i) {
         if (i > 0) s += u" and ";
         s += u"a" + Num(i) + u" = " + Num(i);
       }
       return s + u";\n";
     }},
    {"plus_chain", 25000,
     [](int32_t n) {
       std::u16string s = u"select ";
       for (int32_t i = 0; i < n; ++i) s += (i > 0 ? u" + a" : u"a") + Num(i);
       return s + u" from t;\n";
     }},
    {"comment_lines", 5000,
     [](int32_t n) {
       std::u16string s;
       for (int32_t i = 0; i < n; ++i) s += u"-- comment line " + Num(i) + u"\n";
       return s + u"select a from t;\n";
     }},
    {"nested_parens", 100,
     [](int32_t n) {
       return u"select " + std::u16string(static_cast<size_t>(n), u'(') + u"1" +
              std::u16string(static_cast<size_t>(n), u')') + u" from dual;\n";
     }},
    {"case_when", 1000,
     [](int32_t n) {
       std::u16string s = u"select case";
       for (int32_t i = 0; i < n; ++i) s += u" when a = " + Num(i) + u" then " + Num(i);
       return s + u" else 0 end from t;\n";
     }},
    {"select_list", 2000,
     [](int32_t n) {
       std::u16string s = u"select ";
       for (int32_t i = 0; i < n; ++i) s += (i > 0 ? u", c" : u"c") + Num(i);
       return s + u" from t;\n";
     }},
    {"order_by", 2000,
     [](int32_t n) {
       std::u16string s = u"select a from t order by ";
       for (int32_t i = 0; i < n; ++i) s += (i > 0 ? u", c" : u"c") + Num(i);
       return s + u";\n";
     }},
    {"tiny_statements", 1000,
     [](int32_t n) {
       std::u16string s;
       for (int32_t i = 0; i < n; ++i) s += u"select " + Num(i) + u" from dual;\n";
       return s;
     }},
    {"joins", 500,
     [](int32_t n) {
       std::u16string s = u"select * from t0";
       for (int32_t i = 1; i <= n; ++i) {
         s += u"\njoin t" + Num(i) + u" on t" + Num(i) + u".a = t" + Num(i - 1) + u".a";
       }
       return s + u";\n";
     }},
    {"ctes", 500,
     [](int32_t n) {
       std::u16string s = u"with q0 as (select 1 a from dual)";
       for (int32_t i = 1; i < n; ++i) {
         s += u",\nq" + Num(i) + u" as (select a from q" + Num(i - 1) + u")";
       }
       return s + u"\nselect a from q" + Num(n - 1) + u";\n";
     }},
};

enum class TPhase { Parse, Xml, PrettyPrint };

// One run of a phase over a fresh text; the CPU seconds it took.
double RunPhase(lz::TZelkorSqlParser& component, const std::u16string& text, TPhase phase) {
  component.SqlText.SetText(text);
  const std::clock_t start = std::clock();
  switch (phase) {
    case TPhase::Parse: benchmark::DoNotOptimize(component.Parse()); break;
    case TPhase::Xml: benchmark::DoNotOptimize(component.ToXML()); break;
    case TPhase::PrettyPrint: benchmark::DoNotOptimize(component.DoPrettyPrint(lz::ofSql)); break;
  }
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Each iteration runs both sizes; the fastest run of each gives the ratio, so
// that a stray slow run does not read as growth.
void BM_Shape(benchmark::State& state, const TShape& shape, TPhase phase) {
  int32_t n = shape.N;
  // The test suite's smoke run only checks that every shape goes through.
  if (std::getenv("LZ_BENCH_SMOKE") != nullptr) n = std::max(2, n / 100);
  const std::u16string small = shape.Make(n);
  const std::u16string large = shape.Make(4 * n);
  lz::TZelkorSqlParser component(lz::DbVOracle);
  double bestSmall = std::numeric_limits<double>::max();
  double bestLarge = std::numeric_limits<double>::max();
  for (auto _ : state) {
    bestSmall = std::min(bestSmall, RunPhase(component, small, phase));
    const double t = RunPhase(component, large, phase);
    bestLarge = std::min(bestLarge, t);
    state.SetIterationTime(t);
  }
  state.counters["growth"] = bestLarge / bestSmall;
  state.counters["chars/s"] = static_cast<double>(large.size()) / bestLarge;
  state.counters["chars"] = static_cast<double>(large.size());
  state.counters["N"] = n;
  // A layout that grows the text beyond its indentation shows here.
  if (phase == TPhase::PrettyPrint) {
    state.counters["output_chars"] = static_cast<double>(component.FormattedSqlText.Text().size());
  }
}

const bool kRegistered = [] {
  const std::pair<TPhase, const char*> phases[] = {
      {TPhase::Parse, "parse"}, {TPhase::Xml, "xml"}, {TPhase::PrettyPrint, "prettyprint"}};
  for (const TShape& shape : kShapes) {
    for (const auto& [phase, phaseName] : phases) {
      const std::string name = std::string("BM_Shape/") + shape.Name + "/" + phaseName;
      benchmark::RegisterBenchmark(name.c_str(), BM_Shape, shape, phase)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace shapes_bench
