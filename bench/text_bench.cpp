// Case-insensitive comparison sits on the lexers' keyword search path.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/widestr.h"

namespace text_bench {

// Times one comparison per iteration, walking through neighbouring pairs of a fixed word list that
// mixes pairs differing only in case, such as select and SELECT, with unequal ones.
void BM_CompareTextInvariant(benchmark::State& state) {
  const std::vector<std::u16string> words = {u"select",         u"SELECT", u"from",  u"Col_Length",
                                             u"COLUMNPROPERTY", u"where",  u"Group", u"BY"};
  size_t i = 0;
  for (auto _ : state) {
    const auto& a = words[i % words.size()];
    // The modulo wraps the last word round to the first.
    const auto& b = words[(i + 1) % words.size()];
    benchmark::DoNotOptimize(lz::CompareTextInvariant(a, b));
    ++i;
  }
}
BENCHMARK(BM_CompareTextInvariant);

}  // namespace text_bench
