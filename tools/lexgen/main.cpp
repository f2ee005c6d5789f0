// lexgen: turns a dialect's lexer rules file into the automaton tables of the
// lexer runtime (parse/lextables.h) and the rule-action switch.
//
//   lexgen [--name NAME] RULES OUT.h OUT.cpp
//
// Exit status 0 on success; 1 with "file:line: message" on stderr for a fault
// in the rules file; 2 for bad arguments or files that cannot be read or
// written. The build runs it through lz_lex_tables() (cmake/LzLexGen.cmake).
//
// The rules file (UTF-8; README.md in this folder has a worked example)
// --------------------------------------------------------------------
// Three sections separated by lines holding only %%; the third is optional.
//
// 1. Definitions. Each line is one of:
//      %name Oracle          prefix of the generated names (--name overrides)
//      %class TLzLexerOracle the lexer class that owns the action switch
//      %action RuleAction    the switch's member function (default yyaction)
//      %include "header.h"   an #include line for the generated .cpp
//      %start COMMENT STR    start conditions, numbered 2, 4, 6 ... in
//                            declaration order; INITIAL is 0
//      NAME regex            a named definition, used as {NAME}
//      %{ ... %}             code copied verbatim before the action switch
//                            (%{ and %} on lines of their own)
//    Blank lines and // comment lines are ignored.
//
// 2. Rules, in priority order, numbered 1, 2, ... (at most 5120). A rule
//    starts in the first column:
//      <COND1,COND2>regex    action
//    The condition list is optional: without one (or with <*>) the rule is
//    active in every condition; INITIAL names condition 0. The regex ends at
//    the first blank outside quotes and brackets. The action is either
//      { C++ code }   spanning lines as long as its braces balance (braces in
//                     string and character literals and comments don't count),
//      one C++ statement running to the line end,
//      |              the next rule's action, or
//      nothing        the text is skipped and scanning goes on.
//    Blank lines and // comment lines between rules are ignored.
//
// 3. Code copied verbatim at the end of the generated .cpp.
//
// Regular expressions
//   x            the character x; UTF-8 up to U+00FF is its own class
//   "text"       the characters as written (escapes allowed)
//   \n \r \t \f \v \a, \xHH    escapes; \ before any other punctuation
//                makes it literal (\. \* \" \\ \/ ...)
//   [abc] [a-z]  a character class; [^...] its complement
//   .            any character but line feed
//   {NAME}       a definition
//   r* r+ r?     repetition; r{n} r{n,} r{n,m} counted repetition
//   rs  r|s  (r) concatenation, alternation, grouping
//   ^r           at the start of a rule: only at a line start
//   r/s          trailing context: the token is r, and s must follow
// Classes follow the runtime: a UTF-16 unit above U+00FF is class 255, the
// same class as U+00FF, written \xff; a literal above U+00FF is refused. No
// construct matches class 0 (the end of input): not ., not [^...]; \x00 is
// refused. A rule that can match the empty string is refused, as is trailing
// context where r can go on with text that starts like s (the runtime keeps
// one mark per rule and would cut the token at the wrong place). '$' is
// refused; /\n or /[\r\n] say the same.
//
// Generated code, for %name Oracle (all in namespace lz):
//   .h   namespace OracleLexConditions { inline constexpr int32_t INITIAL = 0,
//        COMMENT = 2, ... }  OracleLexRuleCount, OracleLexStateCount,
//        const TLexTables& OracleLexTables();
//   .cpp the nine tables, OracleLexTables(), and
//        void <class>::<action>(int32_t yyrule) { switch (yyrule) ... }
//        in which the condition names are visible unqualified.

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lexgen.h"

namespace {

int Usage() {
  std::cerr << "usage: lexgen [--name NAME] RULES OUT.h OUT.cpp\n";
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lz::lexgen;
  std::string name;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--name" && i + 1 < argc) {
      name = argv[++i];
      if (!IsIdentifier(name)) return Usage();
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 3) return Usage();
  const std::string& rulesPath = files[0];

  std::string text;
  if (!ReadFile(rulesPath, text)) {
    std::cerr << "lexgen: cannot read " << rulesPath << "\n";
    return 2;
  }
  try {
    TRulesFile rules = ParseRulesFile(text, rulesPath);
    if (!name.empty()) rules.Name = name;
    TTables tables = BuildTables(rules);
    TOutputNames names{files[1], files[2], BaseName(files[1])};
    std::string header = GenerateHeader(rules, tables, names);
    std::string source = GenerateSource(rules, tables, names);
    for (const auto& [path, content] : {std::pair{files[1], header}, std::pair{files[2], source}}) {
      if (!WriteFile(path, content)) {
        std::cerr << "lexgen: cannot write " << path << "\n";
        return 2;
      }
    }
  } catch (const EGenError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
