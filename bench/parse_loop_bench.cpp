// Speed and memory of the Oracle parse loop and the node factory, over a
// script of the small query grammar of tests/support/drivertest.y (the
// dialect grammar runs the same loop over its own tables).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement.h"
#include "support/drivertestparser.h"

namespace parse_loop_bench {

using namespace lz;

WideString MakeScript(size_t chars) {
  const WideString statement =
      u"SELECT a + b * 2, c, (d + e) / 3, (SELECT x FROM y WHERE x AND NOT z), null\r\n"
      u"  FROM t1, t2, t3\r\n"
      u" WHERE (a OR b) AND NOT c AND (d + 1) * 2 UNION SELECT k FROM u;\r\n";
  WideString out;
  while (out.size() < chars) out += statement;
  return out;
}

// The statements of a script, each over its own tokens and parsed by the
// test grammar, as the component's split gives them.
struct TScript {
  explicit TScript(size_t chars) : Text(MakeScript(chars)), Component(DbVOracle) {
    Component.ParseStrToTokenList(&Owner, Text, &Tokens, false);
    std::unique_ptr<TCustomSqlStatement> current;
    for (int32_t i = 0; i < Tokens.Count(); ++i) {
      if (!current) {
        current = std::make_unique<TCustomSqlStatement>(DbVOracle);
        delete current->Parser;
        current->Parser = new test::TDriverTestParser;
      }
      current->AddToken(Tokens[i]);
      if (Tokens[i]->TokenCode == ';') Statements.push_back(std::move(current));
    }
  }
  size_t ArenaBytes(bool Held) const {
    size_t bytes = 0;
    for (const auto& s : Statements) {
      bytes += Held ? s->GetNodeArena().Capacity() : s->GetNodeArena().Used();
    }
    return bytes;
  }
  int64_t Nodes() const {
    int64_t nodes = 0;
    for (const auto& s : Statements) nodes += s->GetNodeArena().Count();
    return nodes;
  }

  WideString Text;
  TZelkorSqlParser Component;
  TLzComponent Owner;
  TSourceTokenList Tokens{false};
  std::vector<std::unique_ptr<TCustomSqlStatement>> Statements;
};

void BM_OracleParseLoop(benchmark::State& state) {
  TScript script(static_cast<size_t>(state.range(0)));
  // The heap the parse trees of the script hold.
  const size_t heapBefore = bench::HeapInUse();
  int64_t errors = 0;
  for (const auto& s : script.Statements) errors += s->Parse();
  const size_t treeHeap = bench::HeapInUse() - heapBefore;
  for (auto _ : state) {
    for (const auto& s : script.Statements) errors += s->Parse();
  }
  if (errors != 0) state.SkipWithError("the script did not parse");
  const auto chars = static_cast<double>(script.Text.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(script.Text.size()));
  state.counters["chars"] = chars;
  state.counters["tree_heap_B_per_char"] = static_cast<double>(treeHeap) / chars;
  state.counters["node_base_bytes"] = static_cast<double>(sizeof(TLz_Node));
  state.counters["nodes_per_char"] = static_cast<double>(script.Nodes()) / chars;
  // The nodes themselves, and the blocks that hold them.
  state.counters["node_bytes_per_char"] = static_cast<double>(script.ArenaBytes(false)) / chars;
  state.counters["arena_bytes_per_char"] = static_cast<double>(script.ArenaBytes(true)) / chars;
}
BENCHMARK(BM_OracleParseLoop)->Arg(1 << 19)->Unit(benchmark::kMillisecond);

}  // namespace parse_loop_bench
