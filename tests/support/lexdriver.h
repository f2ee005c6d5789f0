// Test fixture: runs a dialect lexer over a text the way the script
// tokenizer does (UTF-16 LE behind an FF FE mark) and collects the tokens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/lzlexlib.h"
#include "nodes/u_nodes.h"
#include "platform/lzstream.h"

namespace lz::test {

struct LexedToken {
  int32_t code;
  TTokenType type;
  std::u16string text;
  std::u16string raw;  // RawText when the lexer kept one
  int32_t line, column, offset;
};

inline std::string Utf16LeWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// Every token of the text, up to the end of input.
inline std::vector<LexedToken> Lex(TLzCustomLexer& lexer, std::u16string_view text) {
  TMemoryStream stream(Utf16LeWithMark(text));
  lexer.SetInputStream(&stream);
  lexer.Reset();
  std::vector<LexedToken> tokens;
  while (true) {
    TSourceToken token;
    InitToken(&token, u"", ttUnknown, 0, 0, -1, -1);
    const int32_t code = lexer.GetNextToken(&token);
    if (code == 0) break;
    tokens.push_back({code, token.TokenType, token.TokenText, WideString(token.GetRawText()),
                      token.LineNo, token.ColumnNo, token.CharOffset});
  }
  lexer.SetInputStream(nullptr);
  return tokens;
}

// The texts of the tokens that are not blanks, line breaks or comments.
inline std::vector<std::u16string> SolidTexts(const std::vector<LexedToken>& tokens) {
  std::vector<std::u16string> texts;
  for (const LexedToken& t : tokens) {
    if (IsSolidTokenType(t.type)) texts.push_back(t.text);
  }
  return texts;
}

}  // namespace lz::test
