#include "parse/lzyacclib.h"

#include "statementstructure/sqlstatement.h"

namespace lz {

TLzCustomParser::TLzCustomParser(TLzComponent* /*AOwner*/) : TLzComponent(nullptr) {}

TLzCustomParser::~TLzCustomParser() = default;

int32_t TLzCustomParser::yyparse() {
  RootNode = nullptr;
  MarkIndex = 0;
  LastTokenIndex = 0;
  Scratch[0] = Scratch[1] = Scratch[2] = 0;
  FStatementNodes.clear();
  FNodeList.clear();
  if (SourceTokenList == nullptr) return -1;
  for (int32_t i = 0; i < SourceTokenList->Count(); ++i) {
    const TSourceToken* t = SourceTokenList->GetToken(i);
    const bool trivia = IsBlankTokenType(t->TokenType) || t->TokenCode == kTcBlockComment ||
                        t->TokenCode == kTcLineComment;
    if (!trivia) return 0;
  }
  return -1;
}

int32_t TLzCustomParser::yylex(bool /*SkipTrivia*/) { return 0; }

TSourceToken* TLzCustomParser::FetchNextToken(bool SkipTrivia) {
  // A token the per-token handler deletes is passed over for the next one;
  // a loop rather than a nested call, so that a long run of deleted tokens
  // cannot exhaust the stack.
  while (true) {
    if (SourceTokenList == nullptr) return nullptr;
    TSourceToken* token = nullptr;
    if (PushedBackToken != nullptr) {
      token = PushedBackToken;
      PushedBackToken = nullptr;
    } else {
      int32_t i = TokenIndex;
      for (; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetToken(i);
        const bool trivia = IsBlankTokenType(t->TokenType) || t->TokenCode == kTcBlockComment ||
                            t->TokenCode == kTcLineComment;
        if ((SkipTrivia && trivia) || t->TokenStatus == kTokenDeleted ||
            t->TokenStatus == kTokenSkipped) {
          continue;
        }
        token = t;
        break;
      }
      if (token == nullptr) return nullptr;
      TokenIndex = i + 1;
    }

    // Variables: the caller may give them a new text; the statement keeps a
    // record of each.
    auto variable = [&](const TLzVariableEvent& event, bool bind) {
      WideString newText;
      const WideString name = token->TokenText.substr(token->TokenText.empty() ? 0 : 1);
      if (event) event(this, name, newText);
      if (token->TokenType == ttSqlVar && Vendor != DbVMssql) token->TokenType = ttIdentifier;
      if (Statement != nullptr) {
        auto* value = new TLzValue(Statement);
        value->SetName(name);
        value->SetValue(newText);
        value->SetToken(token);
        (bind ? Statement->GetBindVariables() : Statement->GetSqlVariables())->Add(value);
      }
      if (!newText.empty()) token->TokenText = newText;
    };
    if (token->TokenStatus != kTokenDeleted) {
      if (token->TokenType == ttBindVar) {
        variable(OnBindVariable, true);
      } else if (token->TokenType == ttSqlVar) {
        variable(OnSqlVariable, false);
      }
    }

    if (OnParserToken && !token->SkipParserEvent && token->TokenStatus != kTokenDeleted &&
        token->TokenType != ttBindVar) {
      try {
        OnParserToken(this, token, Vendor);
      } catch (...) {
        // A handler's failure does not stop the parse.
      }
    }

    if (token == nullptr || token->TokenStatus != kTokenDeleted) return token;
    if (PushedBackToken != nullptr) {
      TSourceToken* pushed = PushedBackToken;
      PushedBackToken = nullptr;
      return pushed;
    }
  }
}

}  // namespace lz
