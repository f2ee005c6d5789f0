// Speed and memory of the Oracle grammar over the workload, its queries alone
// and all its statements (the INSERTs and UPDATEs beside them): each
// statement over its own tokens, parsed into its raw tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "statementstructure/sqlstatement.h"

namespace oracle_grammar_bench {

using namespace lz;

// Tokenizes the script once and splits the tokens into statements, so that the benchmark below can
// parse each one again and again without the cost of lexing.
struct TStatements {
  explicit TStatements(std::u16string Script) : Text(std::move(Script)), Component(DbVOracle) {
    Component.ParseStrToTokenList(&Owner, Text, &Tokens, false);
    std::unique_ptr<TCustomSqlStatement> current;
    // A statement runs up to and including its ';' token. Tokens after the last ';' are dropped
    // with current: "a; b; c" gives two statements.
    for (int32_t i = 0; i < Tokens.Count(); ++i) {
      if (!current) {
        current = std::make_unique<TCustomSqlStatement>(DbVOracle);
        // Deleted first, since overwriting the raw pointer would lose the parser that the
        // statement already holds.
        delete current->Parser;
        current->Parser = new TLzParserOracleSql;
      }
      current->AddToken(Tokens[i]);
      if (Tokens[i]->TokenCode == ';') Statements.push_back(std::move(current));
    }
  }
  int64_t Nodes() const {
    int64_t nodes = 0;
    for (const auto& s : Statements) nodes += s->GetNodeArena().Count();
    return nodes;
  }

  // Members are destroyed in reverse order, so the statements go before the token list and the
  // owner their tokens came from.
  WideString Text;
  TZelkorSqlParser Component;
  TLzComponent Owner;
  TSourceTokenList Tokens{false};
  std::vector<std::unique_ptr<TCustomSqlStatement>> Statements;
};

void BM_OracleGrammar(benchmark::State& state, const std::u16string& Script) {
  TStatements q(Script);
  const size_t heapBefore = bench::HeapInUse();
  int64_t errors = 0;
  // This untimed first parse gives the heap growth of the trees alone, as the tokens were
  // allocated before heapBefore was read. It adds one per failing statement, however many errors
  // that has.
  for (const auto& s : q.Statements) errors += s->Parse() != 0;
  const size_t treeHeap = bench::HeapInUse() - heapBefore;
  state.counters["statements_with_errors"] = static_cast<double>(errors);
  for (auto _ : state) {
    for (const auto& s : q.Statements) s->Parse();
  }
  if (errors != 0) state.SkipWithError("a statement of the workload did not parse");
  const auto chars = static_cast<double>(q.Text.size());
  // Items are characters: 10 iterations over 1,000 characters count as 10,000.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(q.Text.size()));
  state.counters["chars"] = chars;
  state.counters["statements"] = static_cast<double>(q.Statements.size());
  state.counters["tree_heap_B_per_char"] = static_cast<double>(treeHeap) / chars;
  // Nodes are counted after the timed loop, while the heap figure dates from the first parse.
  state.counters["nodes_per_char"] = static_cast<double>(q.Nodes()) / chars;
}
void BM_OracleGrammarQueries(benchmark::State& state) {
  BM_OracleGrammar(state, bench::WorkloadQueries());
}
BENCHMARK(BM_OracleGrammarQueries)->Unit(benchmark::kMillisecond);
void BM_OracleGrammarWorkload(benchmark::State& state) {
  BM_OracleGrammar(state, bench::Workload().Text);
}
BENCHMARK(BM_OracleGrammarWorkload)->Unit(benchmark::kMillisecond);

}  // namespace oracle_grammar_bench
