// The lexer class of the build-time test: the reference scanning loop over the
// tables that lz_lex_tables() generated from sample.l, with the generated
// action switch. Test code only.
#pragma once

#include <cstdint>
#include <string>

#include "reflexer.h"
#include "samplelextables.h"

namespace lz::lexgen_test {

enum TSampleToken : int32_t {
  kComment = 257,
  kInteger,
  kNumber,
  kName,
  kDirective,
  kLineBreak,
  kRange,
  kString,
  kCompare,
  kLabel,
};

class TSampleLexer : public TRefLexer {
 public:
  explicit TSampleLexer(std::u16string input) : TRefLexer(SampleLexTables(), std::move(input)) {}

  void yyaction(int32_t yyrule);  // generated from sample.l

  std::u16string Literal;  // a comment being collected over several matches

 protected:
  void Action(int32_t rule) override { yyaction(rule); }

 private:
  void ReadString();  // defined in sample.l
};

}  // namespace lz::lexgen_test
