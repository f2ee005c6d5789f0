// Test fixture: a parser bound directly to the tokens a component makes of
// a text in one vendor's dialect, its error reports collected.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lzsqlparser.h"
#include "platform/widestr.h"

namespace lz::test {

struct TParseReport {
  uint8_t type;
  WideString hint, token;
};

// Head followed by a parenthesised 1 nested deeper than the parse stacks
// (1,048 entries) can hold.
inline std::u16string DeeperThanTheStacks(std::u16string_view head) {
  constexpr int kDepth = 1100;
  std::u16string text(head);
  text.append(kDepth, u'(');
  text += u'1';
  text.append(kDepth, u')');
  return text;
}

template <class TParser>
class TParseFixture {
 public:
  // ParserArgs go to the parser's constructor.
  template <class... TArgs>
  TParseFixture(std::u16string_view text, TDbVendor vendor, TArgs&&... ParserArgs)
      : component(vendor), parser(std::forward<TArgs>(ParserArgs)...) {
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    parser.SourceTokenList = &tokens;
    parser.OnError = [this](uint8_t type, WideStringView hint, WideStringView token, int32_t,
                            int32_t) {
      reports.push_back({type, WideString(hint), WideString(token)});
      return true;
    };
  }
  // The component's own hook (a keyword the grammar cannot take is read
  // again as a name), counting its calls.
  void UseDefaultHook() {
    parser.SetOnParserTokenError([this](TLzComponent* sender, TSourceToken*& token,
                                        TDbVendor vendor, WideStringView expected, uint8_t& retry,
                                        int32_t& step, uint8_t& back) {
      ++hookCalls;
      component.OnParserTokenError(sender, token, vendor, expected, retry, step, back);
    });
  }
  // Gives the token with this text another code as the parser reads it.
  void Recode(std::u16string_view text, int32_t code) {
    parser.SetOnParserToken(
        [text = WideString(text), code](TLzComponent*, TSourceToken*& token, TDbVendor) {
          if (token->GetTokenText() == text) token->TokenCode = code;
        });
  }
  // The parser reads the tokens as a script's are passed (a dialect's token
  // pass may retag some), not the lexer's alone.
  void UseScriptTokens(std::u16string_view text) {
    component.TokenizeText(&tokenOwner, text, &scriptTokens);
    parser.SourceTokenList = &scriptTokens;
  }
  // The reports as "type:token;" each.
  std::string Reports() const {
    std::string out;
    for (const TParseReport& r : reports) out += std::to_string(r.type) + ":" + WideToUtf8(r.token) + ";";
    return out;
  }
  int32_t Run() {
    parser.TokenIndex = 0;
    return parser.yyparse();
  }

  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TSourceTokenList scriptTokens{false};
  TParser parser;
  std::vector<TParseReport> reports;
  int hookCalls = 0;
};

// A fixture for the rows of a parse driver: each report's place kept too,
// the result of the run, and the first report's expected tokens and token.
template <class TParser>
class TDriverParse : public TParseFixture<TParser> {
 public:
  TDriverParse(std::u16string_view text, TDbVendor vendor, bool hook)
      : TParseFixture<TParser>(text, vendor) {
    if (hook) this->UseDefaultHook();
    this->parser.OnError = [this](uint8_t type, WideStringView hint, WideStringView token,
                                  int32_t line, int32_t column) {
      this->reports.push_back({type, WideString(hint), WideString(token)});
      lines.push_back(line);
      columns.push_back(column);
      return true;
    };
    result = this->Run();
  }
  std::string Expected() const {
    return this->reports.empty() ? "" : WideToUtf8(this->reports[0].hint);
  }
  std::string At() const { return this->reports.empty() ? "" : WideToUtf8(this->reports[0].token); }
  int32_t result = -1;
  std::vector<int32_t> lines, columns;
};

// How many names an expected-token text lists (each ends with a blank).
inline int32_t CountNames(const std::string& expected) {
  int32_t names = 0;
  for (char c : expected) names += c == ' ' ? 1 : 0;
  return names;
}

}  // namespace lz::test
