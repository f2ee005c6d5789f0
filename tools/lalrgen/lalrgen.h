// The parser generator as a library: grammar in, LALR(1) tables, conflict
// report, C++ source and a bison rendering of the grammar out. The
// command-line program (main.cpp), the benchmark and the tests drive it.
#pragma once

#include <string>
#include <vector>

#include "lalrgen/grammar.h"
#include "lalrgen/lalr.h"
#include "lalrgen/tables.h"

namespace lz::lalrgen {

struct TGeneration {
  TGrammar Grammar;
  TAutomaton Automaton;
  TResolution Resolution;
  TTables Tables;
};

// Reads the grammar files (in order, as one text), builds the automaton,
// settles the conflicts and makes the tables. Returns false when the grammar
// is unusable or its conflict counts differ from %expect / %expect-rr; diag
// says why. reportName is named in the conflict-count message (the report
// holds the details); when it is empty the message says how to get one. When
// only the counts differ, out is complete, so that the report can be
// written.
bool Generate(const std::vector<TSourceText>& files, TGeneration& out, TDiagnostics& diag,
              const std::string& reportName = {});

// Checks the grammar's named tokens against the lexer's list of token codes
// (listText: one "NAME code" line each, as tokcodes writes it; listName is
// named in the messages): every token declared with %token must be in the
// list with the same code, so that the grammar cannot drift from the lexer.
// Character tokens, error and $end are not checked. Returns false when a
// token disagrees; diag says which, at its declaration.
bool CheckTokenCodes(const TGrammar& g, const std::string& listText, const std::string& listName,
                     TDiagnostics& diag);

struct TOutputOptions {
  std::string Name;            // overrides %name
  std::string HeaderInclude;   // how the .cpp includes the .h, e.g. "OracleTables.h"
  std::string SourcePath;      // the .cpp's own path, for #line directives back to it
  bool LineDirectives = true;  // #line to the grammar file around copied code
  // The way the grammar's parser takes the gotos, which the written index
  // is made for (the loop rules of the same names): $$ cleared before each
  // reduction, and a rule without an action passing its last value up.
  bool ClearBeforeAction = false;
  bool PassTopUp = false;
};

// The name of the tables function: <Name>ParseTables, Name from the option,
// else from %name; empty when neither gives one.
std::string TablesName(const TGeneration& gen, const TOutputOptions& opt);
// The function of the token-name table (%token-names): NAMETokenNames.
std::string TokenNamesName(const TGeneration& gen, const TOutputOptions& opt);

std::string WriteHeader(const TGeneration& gen, const TOutputOptions& opt);
// The tables and the RuleAction switch. Fails (diag) when the grammar has
// actions but no %class, or no tables name is known.
bool WriteSource(const TGeneration& gen, const TOutputOptions& opt, std::string& out,
                 TDiagnostics& diag);
// The human-readable conflict report: counts, then every state with a
// conflict, its items and each choice made.
std::string WriteReport(const TGeneration& gen);
// The grammar as bison input: same token codes, precedences, start symbol
// and rules in the same order, actions dropped. A rule whose precedence comes
// from a terminal other than its last one gets an explicit %prec, since bison
// takes the last terminal's precedence only. A nonterminal declared with
// %nonterm but without rules gets the rule "x: x" after all others, which
// bison also finds useless.
std::string WriteBison(const TGrammar& g);

}  // namespace lz::lalrgen
