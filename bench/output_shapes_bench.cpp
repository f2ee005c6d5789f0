// The outputs written after the parse over scripts that grow by one item: a
// long list the pretty print must wrap, CASE branches, GROUP BY items, CTEs
// and a routine's parameters in the rebuilt text (GetText) and the printers'
// text, the XML of a call with many arguments, nested blocks (PL/SQL BEGIN
// ... END, IF, loops, DECLARE blocks, procedures declared in procedures; DB2,
// MySQL and SQL Server branches and loops) in all three outputs; each at four sizes N,
// 4N, 16N and 64N (the branches, the procedures and the DB2 and MySQL rows no deeper than
// their parsers' stacks take). A nesting's text is indented once per level, so that it
// grows as N squared: its rows report the growth of the time per character
// written too ("growth_per_char_64N"), which a text written once, not
// re-indented at each level, keeps near 1. The counters "growth_4N" .. "growth_64N" are
// time(kN)/time(kN/4) in CPU time of the output alone (the pretty print
// with its parse): 4 is linear, 16 quadratic; keep each at most 6.
// "chars/s" is the speed at 64N.
//
// And the workload repeated 4 and 16 times, pretty-printed: "rate_ratio" is
// the rate per character of the smaller over that of the larger, which a
// print that stays linear keeps near 1 (keep it at most 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

#include "base/lzfmtopt.h"
#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "format/lzcustompp.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace output_shapes_bench {

using namespace lz;

std::u16string Num(int32_t i) {
  const std::string s = std::to_string(i);
  return std::u16string(s.begin(), s.end());
}

// "prefix0, prefix1, ..." with n items.
std::u16string List(int32_t n, std::u16string_view prefix, std::u16string_view suffix = u"") {
  std::u16string s;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) s += u", ";
    s.append(prefix).append(Num(i)).append(suffix);
  }
  return s;
}

enum class TOutput { PrettyPrint, Rebuilt, Printed, Xml };

struct TShape {
  const char* Name;
  TOutput Output;
  int32_t N;  // the smallest size
  std::function<std::u16string(int32_t)> Make;
  TDbVendor Vendor = DbVOracle;
  bool Tabs = false;  // tabs for leading blanks
};

std::u16string CallArgs(int32_t n) { return u"select f(" + List(n, u"") + u") from dual;\n"; }

std::u16string IndexPartitions(int32_t n) {
  return u"create index ix on t (a) local (" + List(n, u"partition p") + u");\n";
}

std::u16string CaseWhens(int32_t n) {
  std::u16string s = u"select case";
  for (int32_t i = 0; i < n; ++i) s += u" when a = " + Num(i) + u" then " + Num(i);
  return s + u" else 0 end from t;\n";
}

std::u16string GroupBy(int32_t n) {
  return u"select a, count(*) from t group by " + List(n, u"c") + u";\n";
}

std::u16string Ctes(int32_t n) {
  std::u16string s = u"with q0 as (select 1 a from dual)";
  for (int32_t i = 1; i < n; ++i) s += u", q" + Num(i) + u" as (select a from q" + Num(i - 1) + u")";
  return s + u" select a from q" + Num(n - 1) + u";\n";
}

std::u16string ProcedureParams(int32_t n) {
  return u"create or replace procedure p (" + List(n, u"a", u" in number") +
         u") is\nbegin\n  null;\nend;\n/\n";
}

std::u16string Repeat(std::u16string_view s, int32_t n) {
  std::u16string r;
  for (int32_t i = 0; i < n; ++i) r += s;
  return r;
}

std::u16string NestedBlocks(int32_t n) {
  return Repeat(u"begin\n", n) + u"null;\n" + Repeat(u"end;\n", n) + u"/\n";
}

// Two statements that open a body in turn, n deep around Inner: the first
// (Open0, closed by Close0) takes the level's number after it.
std::u16string Alternating(std::u16string_view Head, std::u16string_view Open0,
                           std::u16string_view Open1, std::u16string_view Inner,
                           std::u16string_view Close0, std::u16string_view Close1,
                           std::u16string_view Tail, int32_t n) {
  std::u16string s(Head);
  for (int32_t i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      s.append(Open0).append(Num(i)).append(u" then\n");
    } else {
      s.append(Open1);
    }
  }
  s += Inner;
  for (int32_t i = n - 1; i >= 0; --i) s += i % 2 == 0 ? Close0 : Close1;
  return s + std::u16string(Tail);
}

// IF and LOOP in turn, each with a statement of its own.
std::u16string NestedIfLoops(int32_t n) {
  return Alternating(u"begin\n", u"b := 1;\nif a = ", u"loop\n  b := 2;\n", u"null;\n",
                     u"end if;\n", u"end loop;\n", u"end;\n/\n", n);
}

std::u16string NestedDeclareBlocks(int32_t n) {
  return Repeat(u"declare\n  v number := 1;\nbegin\n", n) + u"null;\n" +
         Repeat(u"exception\n  when others then\n    null;\nend;\n", n) + u"/\n";
}

// A package body whose procedure declares a procedure, n deep.
std::u16string NestedProcedures(int32_t n) {
  return u"create or replace package body pk is\n" +
         Repeat(u"procedure q (a in number) is\n  v number;\n", n) + u"begin null; end;\n" +
         Repeat(u"begin\n  v := a;\nend;\n", n - 1) + u"end;\n/\n";
}

std::u16string Db2NestedControl(int32_t n) {
  return Alternating(u"create procedure p (in a int)\nlanguage sql\nbegin\n", u"if a = ",
                     u"while a < 1 do\n", u"set a = 2;\n", u"end if;\n", u"end while;\n",
                     u"end\n@\n", n);
}

std::u16string MySQLNestedControl(int32_t n) {
  return Alternating(u"create procedure p (a int)\nbegin\n", u"if a = ", u"repeat\n",
                     u"select 2;\n", u"end if;\n", u"until a > 1 end repeat;\n", u"end$\n", n);
}

// SQL Server's IF ... ELSE, WHILE, TRY ... CATCH and BEGIN ... END in turn,
// each opening a block, n deep in a procedure's body.
std::u16string MssqlNestedControl(int32_t n) {
  std::u16string s = u"create procedure p @a int as\nbegin\n";
  for (int32_t i = 0; i < n; ++i) {
    switch (i % 4) {
      case 0: s += u"if @a = " + Num(i) + u"\nbegin\n  set @a = 1;\n"; break;
      case 1: s += u"while @a < " + Num(i) + u"\nbegin\n"; break;
      case 2: s += u"begin try\n"; break;
      default: s += u"begin\n"; break;
    }
  }
  s += u"select 2;\n";
  for (int32_t i = n - 1; i >= 0; --i) {
    switch (i % 4) {
      case 0: s += u"end\nelse\n  set @a = 3;\n"; break;
      case 2: s += u"end try\nbegin catch\n  set @a = 4;\nend catch\n"; break;
      default: s += u"end\n"; break;
    }
  }
  return s + u"end\ngo\n";
}

const TShape kShapes[] = {
    {"wrapped_call_args/prettyprint", TOutput::PrettyPrint, 2500, CallArgs},
    {"wrapped_index_partitions/prettyprint", TOutput::PrettyPrint, 1250, IndexPartitions},
    {"case_when/rebuilt", TOutput::Rebuilt, 800, CaseWhens},
    {"case_when/printed", TOutput::Printed, 800, CaseWhens},
    {"group_by/rebuilt", TOutput::Rebuilt, 1250, GroupBy},
    {"group_by/printed", TOutput::Printed, 1250, GroupBy},
    {"ctes/rebuilt", TOutput::Rebuilt, 500, Ctes},
    {"ctes/printed", TOutput::Printed, 500, Ctes},
    {"procedure_params/rebuilt", TOutput::Rebuilt, 500, ProcedureParams},
    {"procedure_params/printed", TOutput::Printed, 500, ProcedureParams},
    {"call_args/xml", TOutput::Xml, 300, CallArgs},
    {"nested_blocks/rebuilt", TOutput::Rebuilt, 8, NestedBlocks},
    {"nested_blocks/printed", TOutput::Printed, 8, NestedBlocks},
    {"nested_blocks/prettyprint", TOutput::PrettyPrint, 8, NestedBlocks},
    {"nested_if_loops/rebuilt", TOutput::Rebuilt, 4, NestedIfLoops},
    {"nested_if_loops/printed", TOutput::Printed, 4, NestedIfLoops},
    {"nested_if_loops/prettyprint", TOutput::PrettyPrint, 4, NestedIfLoops},
    {"nested_declare_blocks/rebuilt", TOutput::Rebuilt, 8, NestedDeclareBlocks},
    {"nested_declare_blocks/printed", TOutput::Printed, 8, NestedDeclareBlocks},
    {"nested_procedures/rebuilt", TOutput::Rebuilt, 4, NestedProcedures},
    {"nested_procedures/printed", TOutput::Printed, 4, NestedProcedures},
    {"db2_nested_control/rebuilt", TOutput::Rebuilt, 4, Db2NestedControl, DbVDB2},
    {"db2_nested_control/printed", TOutput::Printed, 4, Db2NestedControl, DbVDB2},
    {"db2_nested_control/prettyprint", TOutput::PrettyPrint, 4, Db2NestedControl, DbVDB2},
    {"mysql_nested_control/rebuilt", TOutput::Rebuilt, 4, MySQLNestedControl, DbVMysql},
    {"mysql_nested_control/printed", TOutput::Printed, 4, MySQLNestedControl, DbVMysql},
    {"mssql_nested_control/rebuilt", TOutput::Rebuilt, 4, MssqlNestedControl, DbVMssql},
    {"mssql_nested_control/printed", TOutput::Printed, 4, MssqlNestedControl, DbVMssql},
    {"generic_nested_control/rebuilt", TOutput::Rebuilt, 4, MssqlNestedControl, DbVGeneric},
    {"generic_nested_control/printed", TOutput::Printed, 4, MssqlNestedControl, DbVGeneric},
    {"nested_blocks_tabs/rebuilt", TOutput::Rebuilt, 8, NestedBlocks, DbVOracle, true},
    {"nested_blocks_tabs/printed", TOutput::Printed, 8, NestedBlocks, DbVOracle, true},
    {"nested_blocks_tabs/prettyprint", TOutput::PrettyPrint, 8, NestedBlocks, DbVOracle, true},
    {"mssql_nested_control_tabs/printed", TOutput::Printed, 4, MssqlNestedControl, DbVMssql,
     true},
};

double Seconds(std::clock_t start) {
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The CPU seconds of one output of the text; Written counts what it wrote.
double RunOutput(TZelkorSqlParser& component, const std::u16string& text, TOutput output,
                 size_t& Written) {
  component.SqlText.SetText(text);
  if (output == TOutput::PrettyPrint) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(component.DoPrettyPrint(ofSql));
    const double t = Seconds(start);
    Written = component.FormattedSqlText.Text().size();
    return t;
  }
  component.Parse();
  TLzStatementList* statements = component.GetSqlStatements();
  if (output == TOutput::Printed) {
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      bench::AttachPrinters(statements->GetStatement(i));
    }
  }
  Written = 0;
  const std::clock_t start = std::clock();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    switch (output) {
      case TOutput::Rebuilt: Written += s->GetText().size(); break;
      case TOutput::Printed: Written += StatementPrettyText(s).size(); break;
      case TOutput::Xml: Written += s->GetAsXml().size(); break;
      case TOutput::PrettyPrint: break;
    }
  }
  return Seconds(start);
}

// Each iteration runs the four sizes; the fastest run of each gives the
// ratios, so that a stray slow run does not read as growth.
void BM_OutputShape(benchmark::State& state, const TShape& shape) {
  const uint8_t useTab = FmtOpt()->UseTab;
  FmtOpt()->UseTab = shape.Tabs ? 1 : useTab;
  int32_t n = shape.N;
  // The test suite's smoke run only checks that every shape goes through.
  if (std::getenv("LZ_BENCH_SMOKE") != nullptr) n = std::max(2, n / 100);
  std::array<std::u16string, 4> texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = shape.Make(n << (2 * k));
  TZelkorSqlParser component(shape.Vendor);
  std::array<double, 4> best;
  best.fill(std::numeric_limits<double>::max());
  size_t written = 0;
  for (auto _ : state) {
    double total = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
      const double t = RunOutput(component, texts[k], shape.Output, written);
      best[k] = std::min(best[k], t);
      total += t;
    }
    state.SetIterationTime(total);
  }
  double worst = 0;
  const char* names[] = {"growth_4N", "growth_16N", "growth_64N"};
  for (size_t k = 1; k < best.size(); ++k) {
    const double g = best[k] / std::max(best[k - 1], 1e-6);
    state.counters[names[k - 1]] = g;
    worst = std::max(worst, g);
  }
  state.counters["max_growth"] = worst;
  // What the output costs per character written, 64N against 16N.
  std::array<size_t, 4> sizes{};
  for (size_t k = 2; k < texts.size(); ++k) RunOutput(component, texts[k], shape.Output, sizes[k]);
  state.counters["growth_per_char_64N"] =
      sizes[2] > 0 && sizes[3] > 0
          ? (best[3] / static_cast<double>(sizes[3])) /
                std::max(best[2] / static_cast<double>(sizes[2]), 1e-12)
          : 0.0;
  state.counters["chars/s"] = static_cast<double>(texts.back().size()) / best.back();
  state.counters["chars"] = static_cast<double>(texts.back().size());
  state.counters["written"] = static_cast<double>(written);
  state.counters["N"] = n;
  FmtOpt()->UseTab = useTab;
  if (component.GetErrorCount() != 0) state.SkipWithError("the script did not parse");
}

// The print rate per character of the workload repeated 4 times (about 6 MB
// of text) against 16 times (about 25 MB).
void BM_OutputShapeRepeatedWorkload(benchmark::State& state) {
  const std::u16string& once = bench::Workload().Text;
  std::array<std::u16string, 2> texts;
  const int32_t times[] = {4, 16};
  for (size_t k = 0; k < texts.size(); ++k) {
    texts[k].reserve(once.size() * static_cast<size_t>(times[k]));
    for (int32_t i = 0; i < times[k]; ++i) texts[k] += once;
  }
  TZelkorSqlParser component(DbVOracle);
  std::array<double, 2> best;
  best.fill(std::numeric_limits<double>::max());
  size_t written = 0;
  for (auto _ : state) {
    double total = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
      const double t = RunOutput(component, texts[k], TOutput::PrettyPrint, written);
      best[k] = std::min(best[k], t);
      total += t;
    }
    state.SetIterationTime(total);
  }
  const double rate4 = static_cast<double>(texts[0].size()) / best[0];
  const double rate16 = static_cast<double>(texts[1].size()) / best[1];
  state.counters["chars/s_x4"] = rate4;
  state.counters["chars/s_x16"] = rate16;
  state.counters["rate_ratio"] = rate4 / rate16;
  state.counters["chars_x16"] = static_cast<double>(texts[1].size());
  state.SetLabel(bench::Workload().Name);
}

const bool kRegistered = [] {
  for (const TShape& shape : kShapes) {
    const std::string name = std::string("BM_OutputShape/") + shape.Name;
    benchmark::RegisterBenchmark(name.c_str(), BM_OutputShape, shape)
        ->UseManualTime()
        ->Iterations(2)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_OutputShape/workload_repeated/prettyprint",
                               BM_OutputShapeRepeatedWorkload)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace output_shapes_bench
