// The parser generator on a grammar the size of the largest dialect's (about
// 2,000 rules, a few thousand states, a few hundred thousand action
// entries): the build runs it on every grammar change, so it must take
// seconds at most.
#include <benchmark/benchmark.h>

#include <string>

#include "lalrgen/lalrgen.h"

namespace lalrgen_bench {

using namespace lz::lalrgen;

// A SQL-like grammar: an expression core with precedence levels, shared
// names, lists and a query form, then many statement kinds, each with its
// own leading keywords and its optional clauses and clause list built from a
// shared pool of clause keywords. Statements follow one another with or
// without ';', so what ends a statement or an expression is followed by
// hundreds of tokens, as in the real grammars.
std::string SyntheticGrammar(int statementKinds) {
  constexpr int kClauseWords = 80;
  std::string g;
  g += "%token IDENT 264 NUMBER 263 STRING 262\n";
  for (int k = 0; k < 3 * statementKinds; ++k) {
    g += "%token K" + std::to_string(k) + " " + std::to_string(301 + k) + "\n";
  }
  for (int k = 0; k < kClauseWords; ++k) {
    g += "%token C" + std::to_string(k) + " " + std::to_string(4000 + k) + "\n";
  }
  g += "%token OR 5000 AND 5001 NOT 5002 LIKE 5003 IS 5004 NUL 5005 SELECT 5006 FROM 5007\n";
  g += "%token WHERE 5008 CASE 5009 WHEN 5010 THEN 5011 ELSE 5012 END 5013 UMINUS 5014\n";
  g += "%left OR\n%left AND\n%right NOT\n%nonassoc '=' '<' '>' LIKE IS\n%left '+' '-'\n";
  g += "%left '*' '/' '%'\n%right UMINUS\n%left '.'\n";
  g += "%start script\n%%\n";
  g += "script : %empty | script stmt | script ';' ;\n";
  g += "expr : expr OR expr | expr AND expr | NOT expr | expr '=' expr | expr '<' expr\n"
       "     | expr '>' expr | expr LIKE expr | expr IS NUL | expr IS NOT NUL\n"
       "     | expr '+' expr | expr '-' expr | expr '*' expr | expr '/' expr | expr '%' expr\n"
       "     | '-' expr %prec UMINUS | primary ;\n";
  g += "primary : name | NUMBER | STRING | NUL | '(' expr ')' | '(' query ')'\n"
       "        | name '(' ')' | name '(' expr_list ')' | name '(' '*' ')'\n"
       "        | CASE when_list END | CASE when_list ELSE expr END | CASE expr when_list END ;\n";
  g += "when_list : WHEN expr THEN expr | when_list WHEN expr THEN expr ;\n";
  g += "expr_list : expr | expr_list ',' expr ;\n";
  g += "name : IDENT | name '.' IDENT ;\n";
  g += "name_list : name | name_list ',' name ;\n";
  g += "query : SELECT select_list FROM name_list opt_where ;\n";
  g += "select_list : '*' | expr_list ;\n";
  g += "opt_where : %empty | WHERE expr ;\n";
  g += "stmt : stmt0";
  for (int s = 1; s < statementKinds; ++s) g += "\n     | stmt" + std::to_string(s);
  g += " ;\n";
  for (int s = 0; s < statementKinds; ++s) {
    std::string n = std::to_string(s);
    auto kw = [&](int i) { return "K" + std::to_string(3 * s + i); };
    // Eight different clause words per statement, so that its optional parts
    // never compete for a word.
    auto cw = [&](int i) { return "C" + std::to_string((3 * s + 10 * i) % kClauseWords); };
    g += "stmt" + n + " : " + kw(0) + " name opt" + n + "a opt" + n + "b clauses" + n + "\n";
    g += "      | " + kw(0) + " " + kw(1) + " name '(' name_list ')' opt" + n + "a\n";
    g += "      | " + kw(2) + " query ;\n";
    g += "opt" + n + "a : %empty | " + cw(0) + " expr | " + cw(1) + " " + cw(2) + " name ;\n";
    g += "opt" + n + "b : %empty | " + cw(3) + " '(' expr_list ')' ;\n";
    g += "clauses" + n + " : clause" + n + " | clauses" + n + " ',' clause" + n + " ;\n";
    g += "clause" + n + " : " + cw(4) + " expr | " + cw(5) + " name | " + cw(6) + " NUMBER\n";
    g += "        | " + cw(7) + " '=' expr | " + cw(7) + " opt" + n + "a ;\n";
  }
  return g;
}

void GenerateOnce(benchmark::State& state, const std::string& text, bool withSource) {
  TGeneration gen;
  for (auto _ : state) {
    TDiagnostics diag;
    Generate({{"synthetic.y", text}}, gen, diag);  // the conflict counts are not declared
    if (withSource) {
      TOutputOptions opt;
      opt.Name = "Synthetic";
      std::string src;
      WriteSource(gen, opt, src, diag);
      benchmark::DoNotOptimize(src.data());
    }
  }
  state.counters["rules"] = gen.Tables.RuleCount;
  state.counters["states"] = gen.Tables.StateCount;
  state.counters["actions"] = static_cast<double>(gen.Tables.Actions.size());
  state.counters["conflicts"] = gen.Resolution.ShiftReduce + gen.Resolution.ReduceReduce;
}

// 130 statement kinds: about 2,000 rules.
void BM_LalrgenLargeGrammar(benchmark::State& state) {
  static const std::string text = SyntheticGrammar(130);
  GenerateOnce(state, text, false);
}
BENCHMARK(BM_LalrgenLargeGrammar)->Unit(benchmark::kMillisecond);

// The same with the C++ source written, as the build runs it.
void BM_LalrgenLargeGrammarWithSource(benchmark::State& state) {
  static const std::string text = SyntheticGrammar(130);
  GenerateOnce(state, text, true);
}
BENCHMARK(BM_LalrgenLargeGrammarWithSource)->Unit(benchmark::kMillisecond);

}  // namespace lalrgen_bench
