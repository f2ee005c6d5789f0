// lalrgen: a dialect's grammar files in, LALR(1) parse tables and the rule
// action switch out. The grammar format is described in README.md.
//
//   lalrgen [options] GRAMMAR...
//     --name NAME      the tables function is NAMEParseTables (else %name)
//     --header FILE    write the C++ header
//     --source FILE    write the C++ source (tables and RuleAction)
//     --report FILE    write the conflict report (also when the counts are wrong)
//     --bison FILE     write the grammar as bison input, for the cross-check
//     --no-lines       no #line directives in the source
//     --token-codes FILE  check the %token codes against the lexer's list
//                      (NAME code lines, written by tools/tokcodes)
//     --clear-before-action, --pass-top-up
//                      the written index is for a parse loop with these
//                      rules (TLalrLoopRules: ClearNodeAndTokenBeforeAction,
//                      RulesWithoutActionPassTopUp)
#include <fstream>
#include <iostream>
#include <sstream>

#include "lalrgen/lalrgen.h"

namespace {

using namespace lz::lalrgen;

int Usage() {
  std::cerr << "usage: lalrgen [--name NAME] [--header FILE] [--source FILE] [--report FILE]\n"
               "               [--bison FILE] [--no-lines] [--token-codes FILE]\n"
               "               [--clear-before-action] [--pass-top-up] GRAMMAR...\n";
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) std::cerr << "lalrgen: error: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  TOutputOptions opt;
  std::string header, source, report, bison, tokenCodes;
  std::vector<std::string> grammars;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--name") {
      ok = value(opt.Name);
    } else if (arg == "--header") {
      ok = value(header);
    } else if (arg == "--source") {
      ok = value(source);
    } else if (arg == "--report") {
      ok = value(report);
    } else if (arg == "--bison") {
      ok = value(bison);
    } else if (arg == "--token-codes") {
      ok = value(tokenCodes);
    } else if (arg == "--no-lines") {
      opt.LineDirectives = false;
    } else if (arg == "--clear-before-action") {
      opt.ClearBeforeAction = true;
    } else if (arg == "--pass-top-up") {
      opt.PassTopUp = true;
    } else if (!arg.empty() && arg[0] == '-') {
      ok = false;
    } else {
      grammars.push_back(arg);
    }
    if (!ok) return Usage();
  }
  if (grammars.empty()) return Usage();

  std::vector<TSourceText> files;
  for (const std::string& path : grammars) {
    TSourceText f{path, {}};
    if (!ReadFile(path, f.Text)) {
      std::cerr << "lalrgen: error: cannot read " << path << "\n";
      return 1;
    }
    files.push_back(std::move(f));
  }

  TDiagnostics diag;
  TGeneration gen;
  bool ok = Generate(files, gen, diag, report);
  if (ok && !tokenCodes.empty()) {
    std::string list;
    if (!ReadFile(tokenCodes, list)) {
      std::cerr << "lalrgen: error: cannot read " << tokenCodes << "\n";
      return 1;
    }
    ok = CheckTokenCodes(gen.Grammar, list, tokenCodes, diag);
  }
  bool built = !gen.Grammar.Rules.empty() && !gen.Automaton.States.empty();
  bool written = true;
  if (built && !report.empty()) written &= WriteFile(report, WriteReport(gen));
  if (ok && !bison.empty()) written &= WriteFile(bison, WriteBison(gen.Grammar));
  if (ok && !source.empty()) {
    opt.SourcePath = source;
    if (!header.empty()) {
      size_t slash = header.find_last_of("/\\");
      opt.HeaderInclude = slash == std::string::npos ? header : header.substr(slash + 1);
    }
    std::string text;
    if (WriteSource(gen, opt, text, diag)) {
      written &= WriteFile(source, text);
    } else {
      ok = false;
    }
  }
  if (ok && !header.empty()) {
    if (TablesName(gen, opt).empty()) {
      diag.Error(grammars.front(), 0, "no tables name: give %name or --name");
      ok = false;
    } else {
      written &= WriteFile(header, WriteHeader(gen, opt));
    }
  }
  std::cerr << diag.Text();
  return ok && written ? 0 : 1;
}
