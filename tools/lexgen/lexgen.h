// The scanner generator as a library: reading a rules file, building the
// scanner automaton and writing it out as C++. The command-line program
// (main.cpp, which also describes the rules-file format) and the tests drive
// it. Only the standard library is used, so the generator builds before and
// independently of the lz library whose lexers it feeds.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lz::lexgen {

// The automaton reads character classes: a UTF-16 unit up to U+00FF is its
// own class, every unit above is class 255, class 0 is the end of input.
using TClassSet = std::bitset<256>;

// The lexer runtime keeps one mark per rule number in a fixed array.
inline constexpr int kMaxRules = 5120;
inline constexpr int kEndOfInputClass = 0;
inline constexpr int kLineFeedClass = 10;

// A fault in a rules file (or in reading or writing one): "file:line: text".
class EGenError : public std::runtime_error {
 public:
  EGenError(const std::string& file, int line, const std::string& text);
  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Text() const { return text_; }

 private:
  std::string file_;
  int line_;
  std::string text_;
};

// A regular expression over character classes. Nodes are shared: a named
// definition is parsed once and referenced by every rule that uses it.
struct TRegex;
using TRegexPtr = std::shared_ptr<const TRegex>;

struct TRegex {
  enum TKind { Empty, Set, Concat, Alt, Repeat };
  TKind Kind = Empty;
  TClassSet Classes;             // Set
  std::vector<TRegexPtr> Items;  // Concat, Alt; Repeat has exactly one
  int Min = 0, Max = -1;         // Repeat: Max -1 is unbounded
};

bool Nullable(const TRegex& re);
// The classes a non-empty match can start with.
TClassSet FirstClasses(const TRegex& re);

struct TCodeBlock {
  std::string Code;
  int Line = 0;  // line of the block's first line in the rules file
};

struct TRule {
  int Number = 0;  // 1-based, in file order
  int Line = 0;
  // Indexes into TRulesFile::Conditions (0 is INITIAL); empty: every condition.
  std::vector<int> Conditions;
  bool AtLineStart = false;  // ^: only in the line-start entry states
  TRegexPtr Head;            // the token
  TRegexPtr Trail;           // trailing context that must follow; null if none
  // The action code as written ("{ ... }" or a one-line statement); empty for
  // no action. FallThrough ("|") shares the next rule's action.
  TCodeBlock Action;
  bool FallThrough = false;
};

struct TRulesFile {
  std::string FileName;
  std::string Name;       // %name: prefix of the generated C++ names
  std::string ClassName;  // %class: owner of the action switch
  std::string ActionFunction = "yyaction";
  std::vector<std::string> Includes;  // %include, as written with quotes or <>
  // Conditions[k] has the value 2k; Conditions[0] is "INITIAL".
  std::vector<std::string> Conditions{"INITIAL"};
  std::vector<TCodeBlock> Prologue;  // %{ ... %} blocks of the definitions
  std::vector<TRule> Rules;
  TCodeBlock Epilogue;  // everything after the second %%
};

// Parses a rules file (UTF-8 text). Throws EGenError on the first fault.
TRulesFile ParseRulesFile(std::string_view text, const std::string& fileName);

// Parses one regular expression as it may appear in a definition (no ^, no
// trailing context), with no named definitions. For tests and tools.
TRegexPtr ParseRegex(std::string_view text);

// The nine tables of the lexer runtime (parse/lextables.h), 0-based.
struct TTransition {
  TClassSet Classes;
  int32_t NextState = 0;
};

struct TTables {
  int32_t RuleCount = 0;
  int32_t StateCount = 0;
  int32_t EntryStateCount = 0;  // 2 * (declared conditions + 1)
  std::vector<int32_t> MarkRules, MatchRules;
  std::vector<TTransition> Transitions;
  std::vector<int32_t> MarkLow, MarkHigh;
  std::vector<int32_t> MatchLow, MatchHigh;
  std::vector<int32_t> TransitionLow, TransitionHigh;
};

// Builds the minimal automaton of the rules. Throws EGenError for rules the
// runtime cannot scan (empty matches, trailing context it cannot split).
TTables BuildTables(const TRulesFile& rules);

struct TOutputNames {
  std::string HeaderPath;     // as shown in #line directives and banners
  std::string SourcePath;     // likewise
  std::string HeaderInclude;  // how the .cpp includes the header
};

std::string GenerateHeader(const TRulesFile& rules, const TTables& tables,
                           const TOutputNames& names);
// The .cpp: the tables, the function returning them and the action switch.
// Throws EGenError when the rules file has no %class.
std::string GenerateSource(const TRulesFile& rules, const TTables& tables,
                           const TOutputNames& names);

}  // namespace lz::lexgen
