// The first use of the library in a fresh process against the next one: a
// user who parses one script pays for every table, page and block the
// process does not hold yet. Each row starts this program again as a child
// that runs only BM_ColdStartChild (LZ_COLD_START_CHILD names its work) and
// reports its timings through a pipe:
// - parse: the first Parse() of the workload by a fresh component
//   (construction, SetText and Parse), then the next Parse() of the same
//   component (SetText and Parse); first_vs_second is the first one's rate
//   over the second's. Then, the first component freed, a third by a new
//   component (fresh_component_ms): what a process that parses one script
//   after another pays.
// - tokenize: the first script-tokenizing call (TokenizeText) into a fresh
//   list, then a second into another, each as a share of the bare lexer's
//   rate over the same text in the same process.
// For instruction counts run the child under callgrind, e.g.
//   LZ_COLD_START_CHILD=parse valgrind --tool=callgrind
//     --toggle-collect='cold_start_bench::First*' lzsql_bench
//     --benchmark_filter=BM_ColdStartChild
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "benchsupport.h"
#include "engine/lzsqlparser.h"
#include "nodes/u_nodes.h"

extern char** environ;

namespace cold_start_bench {

using TClock = std::chrono::steady_clock;

struct TTaken {
  double Seconds = 0;
  long Faults = 0;
};

template <class F>
TTaken Time(F Work) {
  const long faults = lz::bench::MinorPageFaults();
  const auto start = TClock::now();
  Work();
  const std::chrono::duration<double> took = TClock::now() - start;
  return {took.count(), lz::bench::MinorPageFaults() - faults};
}

// Out of line and named, so that callgrind can count each on its own.
[[gnu::noinline]] void ParseOnce(const std::u16string& Text, lz::TZelkorSqlParser& Component) {
  Component.SqlText.SetText(Text);
  benchmark::DoNotOptimize(Component.Parse());
}
[[gnu::noinline]] void FirstParse(const std::u16string& Text,
                                  std::unique_ptr<lz::TZelkorSqlParser>& Into) {
  Into = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
  ParseOnce(Text, *Into);
}
[[gnu::noinline]] void SecondParse(const std::u16string& Text, lz::TZelkorSqlParser& Component) {
  ParseOnce(Text, Component);
}
[[gnu::noinline]] void FreshComponentParse(const std::u16string& Text,
                                           std::unique_ptr<lz::TZelkorSqlParser>& Into) {
  Into = std::make_unique<lz::TZelkorSqlParser>(lz::DbVOracle);
  ParseOnce(Text, *Into);
}

[[gnu::noinline]] void TokenizeOnce(lz::TZelkorSqlParser& Component, const std::u16string& Text,
                                    lz::TSourceTokenList& Into) {
  Component.TokenizeText(nullptr, Text, &Into);
  benchmark::DoNotOptimize(Into.Count());
}
[[gnu::noinline]] void FirstTokenize(lz::TZelkorSqlParser& Component,
                                     const std::u16string& Text, lz::TSourceTokenList& Into) {
  TokenizeOnce(Component, Text, Into);
}
[[gnu::noinline]] void SecondTokenize(lz::TZelkorSqlParser& Component,
                                      const std::u16string& Text, lz::TSourceTokenList& Into) {
  TokenizeOnce(Component, Text, Into);
}

// The child's work: its figures on one line to the pipe.
void RunChild(const std::string& Work, int Fd) {
  const std::u16string& text = lz::bench::Workload().Text;
  const double chars = static_cast<double>(text.size());
  char line[160];
  if (Work == "parse") {
    std::unique_ptr<lz::TZelkorSqlParser> component;
    const TTaken a = Time([&] { FirstParse(text, component); });
    const TTaken b = Time([&] { SecondParse(text, *component); });
    component.reset();
    const TTaken c = Time([&] { FreshComponentParse(text, component); });
    std::snprintf(line, sizeof line, "%.9f %ld %.9f %ld %.9f %ld\n", a.Seconds, a.Faults,
                  b.Seconds, b.Faults, c.Seconds, c.Faults);
  } else {
    lz::TZelkorSqlParser component(lz::DbVOracle);
    auto first = std::make_unique<lz::TSourceTokenList>(true);
    auto second = std::make_unique<lz::TSourceTokenList>(true);
    const TTaken a = Time([&] { FirstTokenize(component, text, *first); });
    const TTaken b = Time([&] { SecondTokenize(component, text, *second); });
    const double bare = lz::bench::BareLexerRate(text);
    std::snprintf(line, sizeof line, "%.6f %ld %.6f %ld 0 0\n", chars / a.Seconds / bare,
                  a.Faults, chars / b.Seconds / bare, b.Faults);
  }
  if (write(Fd, line, std::strlen(line)) < 0) std::perror("cold start: write");
}

void BM_ColdStartChild(benchmark::State& state) {
  static bool done = false;
  if (!done) {
    done = true;
    const char* fd = std::getenv("LZ_COLD_START_FD");
    RunChild(std::getenv("LZ_COLD_START_CHILD"), fd != nullptr ? std::atoi(fd) : 1);
  }
  for (auto _ : state) {
  }
}

const bool gChildRegistered = [] {
  if (std::getenv("LZ_COLD_START_CHILD") != nullptr) {
    benchmark::RegisterBenchmark("BM_ColdStartChild", BM_ColdStartChild)->Iterations(1);
  }
  return true;
}();

// Starts this program as a child doing Work; its six figures, false when it
// failed.
bool RunInChild(const char* Work, double (&Figures)[6]) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LZ_COLD_START_", 14) != 0) env.emplace_back(*e);
  }
  env.push_back(std::string("LZ_COLD_START_CHILD=") + Work);
  env.push_back("LZ_COLD_START_FD=" + std::to_string(pipeFds[1]));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string exe = "/proc/self/exe", filter = "--benchmark_filter=^BM_ColdStartChild/";
  char* argv[] = {exe.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  close(pipeFds[0]);
  return std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf", &Figures[0], &Figures[1],
                     &Figures[2], &Figures[3], &Figures[4], &Figures[5]) == 6;
}

// The first Parse() of a fresh process and the ones after it.
void BM_ColdStartParse(benchmark::State& state) {
  double best[6] = {1e9, 0, 1e9, 0, 1e9, 0};
  for (auto _ : state) {
    double f[6];
    if (!RunInChild("parse", f)) {
      state.SkipWithError("the child process failed");
      return;
    }
    if (f[0] < best[0]) best[0] = f[0], best[1] = f[1];
    if (f[2] < best[2]) best[2] = f[2], best[3] = f[3];
    if (f[4] < best[4]) best[4] = f[4], best[5] = f[5];
  }
  state.counters["first_ms"] = best[0] * 1e3;
  state.counters["fresh_component_ms"] = best[4] * 1e3;
  state.counters["fresh_component_faults"] = best[5];
  state.counters["second_ms"] = best[2] * 1e3;
  state.counters["first_faults"] = best[1];
  state.counters["second_faults"] = best[3];
  state.counters["first_vs_second"] = best[2] / best[0];
  state.SetLabel(lz::bench::Workload().Name);
}
BENCHMARK(BM_ColdStartParse)->Iterations(3)->Unit(benchmark::kMillisecond);

// The first script-tokenizing call into a fresh list, and the one after it,
// as shares of the bare lexer's rate.
void BM_ColdStartTokenize(benchmark::State& state) {
  double best[4] = {0, 0, 0, 0};
  for (auto _ : state) {
    double f[6];
    if (!RunInChild("tokenize", f)) {
      state.SkipWithError("the child process failed");
      return;
    }
    if (f[0] > best[0]) best[0] = f[0], best[1] = f[1];
    if (f[2] > best[2]) best[2] = f[2], best[3] = f[3];
  }
  state.counters["first_vs_lexer"] = best[0];
  state.counters["second_vs_lexer"] = best[2];
  state.counters["first_faults"] = best[1];
  state.counters["second_faults"] = best[3];
  state.SetLabel(lz::bench::Workload().Name);
}
BENCHMARK(BM_ColdStartTokenize)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace cold_start_bench
