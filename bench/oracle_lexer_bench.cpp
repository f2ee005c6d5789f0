// Tokenizing speed of the Oracle lexer over a large generated script.
#include <benchmark/benchmark.h>

#include <string>

#include "nodes/u_nodes.h"
#include "parse/oracle/lzlexoracle.h"
#include "platform/lzstream.h"

namespace oracle_lexer_bench {

// A script of about `bytes` bytes of UTF-16 (behind its mark) mixing the token kinds of real SQL.
std::string MakeScript(size_t bytes) {
  const std::u16string statement =
      u"SELECT e.employee_id, e.last_name AS \"Name\", d.department_name, -- who\r\n"
      u"       NVL(e.commission_pct, 0) * 1.5e+2 salary_x, 'it''s ok'\r\n"
      u"  FROM employees e JOIN departments d ON d.department_id = e.department_id\r\n"
      u" WHERE e.hire_date >= :start_date AND e.salary <> 1000 /* a comment */\r\n"
      u"   AND e.last_name LIKE 'K%' || &suffix ORDER BY 1..2;\r\n";
  std::string out = "\xFF\xFE";
  while (out.size() < bytes) {
    for (char16_t c : statement) {
      out.push_back(static_cast<char>(c & 0xFF));
      out.push_back(static_cast<char>(c >> 8));
    }
  }
  return out;
}

void BM_OracleLexer(benchmark::State& state) {
  const std::string script = MakeScript(static_cast<size_t>(state.range(0)));
  lz::TLzLexerOracle lexer;
  int64_t tokens = 0;
  for (auto _ : state) {
    lz::TMemoryStream stream(script);
    lexer.SetInputStream(&stream);
    lexer.Reset();
    lz::TSourceToken token;
    while (lexer.GetNextToken(&token) != 0) {
      lz::InitToken(&token, u"", lz::ttUnknown, 0, 0, -1, -1);
      ++tokens;
    }
  }
  // Characters of source text (UTF-16 units), as every benchmark counts.
  const auto chars = static_cast<double>((script.size() - 2) / 2);
  state.counters["chars/s"] = benchmark::Counter(chars * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["tokens"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OracleLexer)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace oracle_lexer_bench
