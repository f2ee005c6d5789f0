// Test fixture: a lexer that replays the tokens of the test tokenizer with a
// vendor's keyword codes, so that the component's passes and splitters run
// for a vendor whose own lexer is not at hand.
#pragma once

#include <map>
#include <string>

#include "parse/lzlexlib.h"
#include "support/minitokenizer.h"

namespace lz::test {

class ReplayLexer : public TLzCustomLexer {
 public:
  // Words are looked up in lower case; a word found gets the code and the
  // keyword type. Delimiter, when set, is delivered as ";" type.
  ReplayLexer(std::u16string_view text, const std::map<std::u16string, int32_t>& keywords,
              char16_t Delimiter = 0)
      : script(text), keywords(keywords), delimiter(Delimiter) {}

  int32_t GetNextToken(TSourceToken* Token) override {
    if (next >= script.Count()) return 0;
    const TSourceToken* t = script[next++];
    Token->TokenText = t->TokenText;
    Token->TokenType = t->TokenType;
    Token->LineNo = t->LineNo;
    Token->ColumnNo = t->ColumnNo;
    Token->TokenCode = t->TokenCode;
    const auto k = keywords.find(WideLowerCase(t->TokenText));
    if (k != keywords.end()) {
      Token->TokenCode = k->second;
      Token->TokenType = ttKeyword;
    }
    if (delimiter != 0 && t->TokenText.size() == 1 && t->TokenText[0] == delimiter) {
      Token->TokenType = ttSemicolon;
      Token->TokenCode = delimiter;
    }
    return Token->TokenCode;
  }

 protected:
  void RuleAction(int32_t) override {}

 private:
  MiniScript script;
  std::map<std::u16string, int32_t> keywords;
  char16_t delimiter;
  int32_t next = 0;
};

}  // namespace lz::test
