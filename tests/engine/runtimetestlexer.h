// A lexer over the runtime test rules: it returns the raw scan results.
#pragma once

#include "parse/lzlexlib.h"

namespace lz::test {

class TRuntimeTestLexer : public TLzCustomLexer {
 public:
  int32_t yylex() override;
  void yyaction(int32_t yyrule);
  int32_t State() const { return GetStartState(); }
  // The line the next token starts on.
  int32_t Line() const { return TokenStartLine; }

 protected:
  void RuleAction(int32_t Rule) override { yyaction(Rule); }
};

}  // namespace lz::test
