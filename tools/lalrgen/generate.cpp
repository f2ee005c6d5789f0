/*
 * Turns grammar files into parse tables and checks the result against what the runtime can hold
 * and what the grammar declares. Generate runs reading, automaton, conflict resolution and table
 * making in that order, each step using the results of those before it in the same TGeneration. It
 * stops early only when reading fails; later faults are collected so that one run reports them
 * together. CheckTokenCodes is a separate check that compares a grammar's terminals with a list of
 * the lexer's codes.
 */
#include <cstdint>
#include <map>
#include <sstream>

#include "lalrgen/lalrgen.h"

namespace lz::lalrgen {

bool Generate(const std::vector<TSourceText>& files, TGeneration& out, TDiagnostics& diag,
              const std::string& reportName) {
  // Clears what an earlier call left in out, so a failed run cannot show old tables.
  out = TGeneration{};
  out.Grammar = ReadGrammar(files, diag);
  if (diag.HasErrors()) return false;
  const TGrammar& g = out.Grammar;
  out.Automaton = BuildAutomaton(g);
  out.Resolution = Resolve(g, out.Automaton);
  out.Tables = MakeTables(g, out.Automaton, out.Resolution);

  // ReadGrammar reports an error when it gets no files, so at this point there is a first one.
  const std::string& file = g.Files.front();
  // The runtime keeps states and rules in 16-bit fields.
  if (out.Tables.StateCount > INT16_MAX || out.Tables.RuleCount > INT16_MAX) {
    diag.Error(file, 0,
               "the grammar has " + std::to_string(out.Tables.RuleCount) + " rules and " +
                   std::to_string(out.Tables.StateCount) +
                   " states; the parse tables hold at most 32767 of each");
  }

  // The runtime keeps a rule's length in 8 bits.
  for (size_t r = 1; r < g.Rules.size(); ++r) {
    if (g.Rules[r].Rhs.size() > UINT8_MAX) {
      diag.Error(g.Rules[r].File, g.Rules[r].Line,
                 "rule " + std::to_string(r) + " has " + std::to_string(g.Rules[r].Rhs.size()) +
                     " symbols; a rule holds at most 255");
    }
  }

  // Marks the rules that still have a reduce decision in some state after conflicts are resolved.
  std::vector<char> reduced(g.Rules.size(), 0);
  for (const TResolvedState& s : out.Resolution.States) {
    for (const TDecision& d : s.Decisions) {
      if (d.Kind == TDecision::Reduce) reduced[d.Value] = 1;
    }
  }
  for (size_t r = 1; r < g.Rules.size(); ++r) {
    // Useless rules are left out because reading the grammar has already warned about them or
    // their left side.
    if (g.Rules[r].Useful && !reduced[r]) {
      diag.Warning(g.Rules[r].File, g.Rules[r].Line,
                   "rule " + std::to_string(r) + " (" + g.RuleText(static_cast<int>(r)) +
                       ") is never reduced: every conflict it takes part in goes against it");
    }
  }

  const TResolution& res = out.Resolution;
  std::string where =
      reportName.empty() ? "run lalrgen with --report FILE for the details" : "see " + reportName;
  const std::string& expectFile = g.ExpectFile.empty() ? file : g.ExpectFile;
  // Any difference is an error, also fewer conflicts than declared, so the declared count has to
  // follow each change of the grammar.
  if (res.ShiftReduce != g.ExpectSr) {
    diag.Error(expectFile, g.ExpectLine,
               std::to_string(res.ShiftReduce) + " shift/reduce conflicts found, %expect " +
                   std::to_string(g.ExpectSr) + " given (" + where + ")");
  }
  if (res.ReduceReduce != g.ExpectRr) {
    diag.Error(expectFile, g.ExpectLine,
               std::to_string(res.ReduceReduce) + " reduce/reduce conflicts found, %expect-rr " +
                   std::to_string(g.ExpectRr) + " given (" + where + ")");
  }
  return !diag.HasErrors();
}

bool CheckTokenCodes(const TGrammar& g, const std::string& listText, const std::string& listName,
                     TDiagnostics& diag) {
  const size_t errorsBefore = diag.Items().size();
  std::map<std::string, int32_t> codes;
  std::istringstream lines(listText);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream fields(line);
    std::string name;
    int64_t code = 0;
    // A blank line yields no name and is passed over; text after the code is ignored.
    if (!(fields >> name)) continue;
    if (!(fields >> code) || code < 0 || code > INT32_MAX) {
      diag.Error(listName, number, "expected a token name and its code");
      continue;
    }
    // emplace keeps the first code when a name is listed twice.
    codes.emplace(name, static_cast<int32_t>(code));
  }
  for (int i = 0; i < g.TerminalCount; ++i) {
    const TSymbol& s = g.Symbols[i];
    // Character literals, $end and error are not looked up in the list.
    if (s.Name.empty() || s.Name[0] == '\'' || s.Name[0] == '$' || s.Name == "error") continue;
    auto it = codes.find(s.Name);
    if (it == codes.end()) {
      diag.Error(s.File, s.Line,
                 "token " + s.Name + " " + std::to_string(s.Code) +
                     " is not among the lexer's codes (" + listName +
                     "): add it to the keyword table or to parse/lexcodes.def");
    } else if (it->second != s.Code) {
      diag.Error(s.File, s.Line,
                 "token " + s.Name + " has code " + std::to_string(s.Code) + " here but " +
                     std::to_string(it->second) + " in the lexer's codes (" + listName + ")");
    }
  }
  return diag.Items().size() == errorsBefore;
}

}  // namespace lz::lalrgen
