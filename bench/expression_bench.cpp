// Speed of the expression operations that run over whole conditions: the
// text, the visitor walk, the XML and the flattening of a long AND chain of
// comparisons, as generated WHERE clauses give them, over hand-built trees.
// "chars" counts the characters of the condition's text per second.
#include <benchmark/benchmark.h>

#include <string>

#include "benchsupport.h"
#include "statementstructure/lzexpression.h"
#include "support/exprtree.h"

namespace expression_bench {

using namespace lz;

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
  }
  test::ExprTree Tree;
  TLzCustomExpression* Root = nullptr;
  size_t Chars = 0;
};

class TCountingVisitor : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Obj) override {
    Current = Obj;
    ++Count;
  }
  size_t Count = 0;
};

template <class Op>
void RunOnChain(benchmark::State& state, Op op) {
  const size_t before = bench::HeapInUse();
  TChain chain(static_cast<int>(state.range(0)));
  const size_t treeBytes = bench::HeapInUse() - before;
  for (auto _ : state) op(chain.Root);
  state.counters["chars"] = benchmark::Counter(
      static_cast<double>(chain.Chars * state.iterations()), benchmark::Counter::kIsRate);
  state.counters["tree_bytes_per_char"] =
      static_cast<double>(treeBytes) / static_cast<double>(chain.Chars);
  state.counters["expression_bytes"] = static_cast<double>(sizeof(TLzCustomExpression));
}

void BM_ExpressionText(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) { benchmark::DoNotOptimize(e->GetAsText()); });
}
BENCHMARK(BM_ExpressionText)->Arg(100)->Arg(20000);

void BM_ExpressionWalk(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) {
    TCountingVisitor visitor;
    e->Iterate(&visitor);
    benchmark::DoNotOptimize(visitor.Count);
  });
}
BENCHMARK(BM_ExpressionWalk)->Arg(100)->Arg(20000);

void BM_ExpressionXml(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) { benchmark::DoNotOptimize(e->GetAsXml()); });
}
BENCHMARK(BM_ExpressionXml)->Arg(100)->Arg(20000);

void BM_ExpressionFlatten(benchmark::State& state) {
  RunOnChain(state, [](TLzCustomExpression* e) {
    e->FlattenLogicalTerms();
    e->BuildOperandList();
    benchmark::DoNotOptimize(e->GetTermList().size());
  });
}
BENCHMARK(BM_ExpressionFlatten)->Arg(100)->Arg(20000);

}  // namespace expression_bench
