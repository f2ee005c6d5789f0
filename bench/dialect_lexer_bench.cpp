// Tokenizing speed of every dialect lexer, in characters of source text per
// second, over the shared benchmark script (a generated one where it is not
// at hand); and the worst shapes of operator runs at two lengths: a lexer that
// is linear in its input takes four times as long for four times the text.
#include <benchmark/benchmark.h>

#include "benchsupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "nodes/u_nodes.h"
#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "platform/lzstream.h"

namespace dialect_lexer_bench {

std::string Utf16LeWithMark(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  out.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    out.push_back(static_cast<char>(c & 0xFF));
    out.push_back(static_cast<char>(c >> 8));
  }
  return out;
}

// The shared workload, which every dialect reads.
const std::u16string& Script() { return lz::bench::Workload().Text; }

template <class Lexer>
int64_t LexAll(Lexer& lexer, const std::string& bytes) {
  lz::TMemoryStream stream(bytes);
  lexer.SetInputStream(&stream);
  lexer.Reset();
  lz::TSourceToken token;
  int64_t tokens = 0;
  while (lexer.GetNextToken(&token) != 0) {
    lz::InitToken(&token, u"", lz::ttUnknown, 0, 0, -1, -1);
    ++tokens;
  }
  lexer.SetInputStream(nullptr);
  return tokens;
}

template <class Lexer>
void Run(benchmark::State& state, const std::u16string& text) {
  const std::string bytes = Utf16LeWithMark(text);
  Lexer lexer;
  int64_t tokens = 0;
  for (auto _ : state) tokens += LexAll(lexer, bytes);
  state.counters["chars/s"] =
      benchmark::Counter(static_cast<double>(text.size()) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["tokens"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

template <class Lexer>
void BM_LexScript(benchmark::State& state) {
  Run<Lexer>(state, Script());
}

// A name followed by a long run of one operator character.
template <class Lexer>
void BM_LexLongRun(benchmark::State& state) {
  Run<Lexer>(state, u"x" + std::u16string(static_cast<size_t>(state.range(0)), u'+') + u"\n");
}

// Comment openings after an operator, over and over, inside a comment.
template <class Lexer>
void BM_LexCommentRun(benchmark::State& state) {
  std::u16string text = u"/*";
  while (text.size() < static_cast<size_t>(state.range(0))) text += u"=/*";
  Run<Lexer>(state, text + u"*/\n");
}

#define LZ_LEXER_BENCHMARKS(Lexer)                                                                 \
  BENCHMARK_TEMPLATE(BM_LexScript, Lexer)->Unit(benchmark::kMillisecond);                          \
  BENCHMARK_TEMPLATE(BM_LexLongRun, Lexer)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond); \
  BENCHMARK_TEMPLATE(BM_LexCommentRun, Lexer)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)

LZ_LEXER_BENCHMARKS(lz::TLzLexerOracle);
LZ_LEXER_BENCHMARKS(lz::TLzLexerMssql);
LZ_LEXER_BENCHMARKS(lz::TLzLexerMySQL);
LZ_LEXER_BENCHMARKS(lz::TLzLexerdb2);
LZ_LEXER_BENCHMARKS(lz::TLzLexerMsaccess);

}  // namespace dialect_lexer_bench
