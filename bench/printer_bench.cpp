// Speed of the printers: the formatted text of a long AND chain of
// comparisons (as generated WHERE clauses give them), beside its plain text;
// and of every statement of the workload with printers attached to all its
// nodes. "chars" counts characters of source text per second.
#include <benchmark/benchmark.h>

#include <string>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "format/lzcustompp.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/exprtree.h"

namespace printer_bench {

using namespace lz;

using bench::AttachPrinters;

// c1 = 1 AND c2 = 2 AND ... with Terms comparisons.
struct TChain {
  explicit TChain(int Terms) {
    TLzCustomExpression* e = nullptr;
    for (int i = 0; i < Terms; ++i) {
      const std::u16string n(1, static_cast<char16_t>(u'a' + i % 26));
      TLzCustomExpression* cmp = Tree.Bin(
          Expr_Comparison, [&] { return Tree.Col(n); }, u"=", [&] { return Tree.Num(u"1"); });
      if (e == nullptr) {
        e = cmp;
      } else {
        Tree.Blank();
        TSourceToken* op = Tree.Op(u"AND");
        Tree.Blank();
        e = Tree.Expr(Expr_AND, e, op, cmp);
      }
    }
    Root = e;
    Chars = Root->GetAsText().size();
    AttachPrinters(Root);
  }
  test::ExprTree Tree;
  TLzCustomExpression* Root = nullptr;
  size_t Chars = 0;
};

template <class Op>
void RunOnChain(benchmark::State& state, Op op) {
  TChain chain(static_cast<int>(state.range(0)));
  for (auto _ : state) op(chain.Root);
  state.counters["chars"] = benchmark::Counter(
      static_cast<double>(chain.Chars * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PrintCondition(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) { benchmark::DoNotOptimize(e->GetPrettyText()); });
}
BENCHMARK(BM_PrintCondition)->Arg(100)->Arg(20000);

// The plain text of the same chain, for comparison.
void BM_PrintConditionPlainText(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) { benchmark::DoNotOptimize(e->GetAsText()); });
}
BENCHMARK(BM_PrintConditionPlainText)->Arg(100)->Arg(20000);

void BM_PrintWorkload(benchmark::State& state) {
  const std::u16string& text = bench::Workload().Text;
  TZelkorSqlParser component(DbVOracle);
  component.SqlText.SetText(text);
  component.Parse();
  TLzStatementList* statements = component.GetSqlStatements();
  const size_t before = bench::HeapInUse();
  for (int32_t i = 0; i < statements->GetCount(); ++i) AttachPrinters(statements->GetStatement(i));
  const size_t printerBytes = bench::HeapInUse() - before;
  size_t outputChars = 0;
  for (auto _ : state) {
    outputChars = 0;
    for (int32_t i = 0; i < statements->GetCount(); ++i) {
      outputChars += StatementPrettyText(statements->GetStatement(i)).size();
    }
  }
  state.counters["chars"] = benchmark::Counter(
      static_cast<double>(text.size() * state.iterations()), benchmark::Counter::kIsRate);
  state.counters["output_chars"] = static_cast<double>(outputChars);
  state.counters["printer_B_per_char"] =
      static_cast<double>(printerBytes) / static_cast<double>(text.size());
  state.SetLabel(bench::Workload().Name);
}
BENCHMARK(BM_PrintWorkload)->Unit(benchmark::kMillisecond);

}  // namespace printer_bench
