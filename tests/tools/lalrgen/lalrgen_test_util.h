// Helpers of the parser generator tests: generating from text or from the
// grammar files beside the tests, and a small table-driven parser over the
// generated tables in the runtime's way (default reductions before reading a
// lookahead, linear search of a state's entries).
#pragma once

#include <string>
#include <vector>

#include "lalrgen/lalrgen.h"

namespace lz::lalrgen::test {

// A grammar file of tests/tools/lalrgen/grammars/.
std::string GrammarPath(const std::string& name);
std::string ReadText(const std::string& path);

// Generates from one text; Diag holds the messages, Ok the result of
// Generate (false also for conflict counts that differ from %expect).
struct TGenerated {
  TGeneration Gen;
  TDiagnostics Diag;
  bool Ok = false;
};
TGenerated GenerateText(const std::string& text, const std::string& name = "test.y");
TGenerated GenerateFile(const std::string& grammarName);

int SymbolIndex(const TGrammar& g, const std::string& name);
int32_t Code(const TGrammar& g, const std::string& name);

// The state whose kernel holds exactly the given items, written "lhs: a . b";
// -1 when there is none.
int StateWithKernel(const TGeneration& gen, const std::vector<std::string>& items);
std::string ItemString(const TGeneration& gen, int item);

struct TParseRun {
  bool Accepted = false;
  // The parse as a bracketed tree: a reduction of a rule of length n != 1
  // makes "(" + the n values joined by blanks + ")", one of length 1 passes
  // its value on; a shifted token's value is its word.
  std::string Tree;
  std::vector<int> Reductions;  // rule numbers in order
  int ErrorState = -1;          // state and word where the parse failed
  std::string ErrorWord;
};

// Parses blank-separated words: a word is a token name or the character of a
// character literal.
TParseRun Parse(const TGeneration& gen, const std::string& input);

// The runtime's expected-token text: ";" first when the state reduces on
// ';', then the named symbols of the state's entries in table order, at most
// 20, each upper-cased and followed by a blank; "Unknown" when there is none.
std::string ExpectedTokensText(const TTables& t, int state,
                               const std::vector<std::pair<int32_t, std::string>>& names);

}  // namespace lz::lalrgen::test
