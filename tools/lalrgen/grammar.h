// The grammar model of the parser generator and the reader of grammar files.
// The file format is described in README.md beside this file. Only the
// standard library is used: the generator builds before the lz library whose
// parsers it feeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lz::lalrgen {

// One input file. Several files are read as if concatenated in the given
// order (a dialect may split its grammar by subject); diagnostics still name
// the file and line a construct came from.
struct TSourceText {
  std::string Name;
  std::string Text;
};

struct TDiagnostic {
  enum TLevel { Warning, Error };
  TLevel Level = Error;
  std::string File;  // empty for whole-grammar messages
  int Line = 0;
  std::string Message;

  // "file:line: error: message", the form editors and IDEs jump to.
  std::string Format() const;
};

class TDiagnostics {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  void Warning(const std::string& file, int line, const std::string& message);
  bool HasErrors() const { return ErrorCount_ > 0; }
  const std::vector<TDiagnostic>& Items() const { return Items_; }
  // All messages, one a line.
  std::string Text() const;

 private:
  std::vector<TDiagnostic> Items_;
  int ErrorCount_ = 0;
};

enum class TAssoc : uint8_t { None, Left, Right, NonAssoc };

inline constexpr int32_t kEndCode = 0;
inline constexpr int32_t kErrorCode = 256;

struct TSymbol {
  std::string Name;  // as written: NAME, 'c' (canonical spelling), error, $end, $accept
  bool Terminal = false;
  // Terminals: the token code. Nonterminals: -1 for $accept, -2 for the
  // start symbol, then -3, -4, ... in order of first appearance.
  int32_t Code = 0;
  int Prec = 0;  // precedence level, 0 for none; later declaration lines bind tighter
  TAssoc Assoc = TAssoc::None;
  std::string File;  // where it was declared or first used
  int Line = 0;
  bool Useful = true;  // nonterminals: productive and reachable from the start symbol
};

struct TRule {
  int Number = 0;  // 0 is $accept: start $end; the grammar's rules count from 1
  int Lhs = 0;     // symbol index
  std::vector<int> Rhs;
  int Prec = 0;  // 0: the rule has no precedence
  TAssoc Assoc = TAssoc::None;
  int PrecSymbol = -1;  // the terminal that gave the precedence, -1 for none
  bool ExplicitPrec = false;
  bool HasAction = false;
  std::string Action;  // the action's C++ text with $$ and $n already replaced
  std::string File;
  int Line = 0;
  int ActionLine = 0;
  bool Useful = true;  // false when it uses a useless symbol or its lhs is useless
};

struct TCodeBlock {
  std::string Code;
  std::string File;
  int Line = 0;  // line of the block's first character
};

// A grammar after reading and checking. Symbols are indexed: the terminals
// first, sorted by code (so index order is code order: $end is 0), then the
// nonterminals by their number: $accept, the start symbol, the others in
// order of first appearance.
struct TGrammar {
  std::vector<std::string> Files;
  std::vector<TSymbol> Symbols;
  int TerminalCount = 0;
  int AcceptSymbol = 0;      // index of $accept
  int StartSymbol = 0;       // index of the start symbol
  int ErrorSymbol = 0;       // index of error
  std::vector<TRule> Rules;  // Rules[0] is the augmented rule
  int ExpectSr = 0;          // %expect; 0 when not given
  int ExpectRr = 0;          // %expect-rr; 0 when not given
  std::string ExpectFile;    // where %expect (else %expect-rr) was given, for messages
  int ExpectLine = 0;
  std::string ClassName;  // %class: qualified class whose RuleAction is generated
  std::string Name;       // %name: the tables function is <Name>ParseTables
  std::string Namespace = "lz";
  std::vector<std::string> Includes;  // %include operands, "file" or <file>
  // %token-names: the name the error report gives a token code, as written
  // (a quoted string), and the code, in the order given (the first entry of
  // a code wins; a later one of the same code is kept but never read).
  struct TTokenName {
    std::string Text;
    int64_t Code = 0;
  };
  std::vector<TTokenName> TokenNames;
  std::vector<TCodeBlock> Prologue;   // %{ ... %} blocks
  std::vector<TCodeBlock> Epilogue;   // everything after the second %%

  bool IsTerminal(int symbol) const { return symbol < TerminalCount; }
  int NonterminalCount() const { return static_cast<int>(Symbols.size()) - TerminalCount; }
  int RuleCount() const { return static_cast<int>(Rules.size()) - 1; }  // without rule 0
  // "lhs: a b c" (rule 0 included), the form the report and comments use.
  std::string RuleText(int rule) const;
};

// Reads and checks a grammar. Errors and warnings go to diag; the grammar is
// usable only when diag has no errors afterwards.
TGrammar ReadGrammar(const std::vector<TSourceText>& files, TDiagnostics& diag);

}  // namespace lz::lalrgen
