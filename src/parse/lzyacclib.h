// The parser runtime: the base of every dialect parser. It holds what a
// dialect's parse loop needs from its surroundings (the token list, the
// statement being parsed, the event handlers, the error callback) and feeds
// the grammar its tokens, skipping what the grammar must not see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "nodes/u_nodes.h"
#include "parse/lzbasetype.h"
#include "parse/lzcomponent.h"

namespace lz {

class TCustomSqlStatement;

// The error callback: error type, hint, token text, line, column.
using TLzParserErrorEvent =
    std::function<bool(uint8_t, WideStringView, WideStringView, int32_t, int32_t)>;
// A bind or SQL variable: the parser, the name, the text that replaces the
// token's (empty: keep it).
using TLzVariableEvent = std::function<void(TLzComponent*, WideStringView, WideString&)>;
// Every significant token the parser reads; the handler may change the token
// or put another in its place.
using TLzParserTokenEvent = std::function<void(TLzComponent*, TSourceToken*&, TDbVendor)>;
// The syntax-error hook: the token (by reference), the vendor, the expected
// tokens, and the answers Retry, StepBack and BackToPrevState.
using TLzParserTokenErrorEvent = std::function<void(TLzComponent*, TSourceToken*&, TDbVendor,
                                                    WideStringView, uint8_t&, int32_t&, uint8_t&)>;

class TLzCustomParser : public TLzComponent {
  LZ_CLASS(TLzCustomParser)
 public:
  // Parsers are always made without owner: whoever asked for one frees it.
  explicit TLzCustomParser(TLzComponent* AOwner = nullptr);
  ~TLzCustomParser() override;

  // Prepares a parse (every dialect calls it first): -1 when the token list
  // holds nothing but blanks, line breaks and comments, else 0.
  virtual int32_t yyparse();
  // The next token code for the grammar; 0 in the base.
  virtual int32_t yylex(bool SkipTrivia);

  // The next token the grammar may see, or nil at the end of the list.
  TSourceToken* FetchNextToken(bool SkipTrivia);

  void SetOnBindVariable(TLzVariableEvent e) { OnBindVariable = std::move(e); }
  void SetOnSqlVariable(TLzVariableEvent e) { OnSqlVariable = std::move(e); }
  void SetOnParserToken(TLzParserTokenEvent e) { OnParserToken = std::move(e); }
  void SetOnParserTokenError(TLzParserTokenErrorEvent e) { OnParserTokenError = std::move(e); }
  void SetAuxTokenList(TSourceTokenList* List) { AuxTokenList = List; }

  // Nodes made while no statement is bound; freed at the next parse.
  std::vector<std::unique_ptr<TLzComponent>>& GetNodeList() { return FNodeList; }
  std::vector<TLz_Node*>& GetStatementNodes() { return FStatementNodes; }

  TLz_Node* RootNode = nullptr;
  TSourceToken* CurrentToken = nullptr;
  TSourceTokenList* SourceTokenList = nullptr;
  TLzParserErrorEvent OnError;
  TSourceTokenList* AuxTokenList = nullptr;
  TLzVariableEvent OnBindVariable;
  TLzParserTokenEvent OnParserToken;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzVariableEvent OnSqlVariable;
  int32_t ErrorRecoveryCount = 0;
  uint8_t ActionFlag = 0;
  TDbVendor Vendor = DbVMssql;
  int32_t MarkIndex = -1;
  int32_t LastTokenIndex = 0;
  int32_t Scratch[3] = {0, 0, 0};
  int32_t Lookahead = -1;
  WideString ErrorMessage;
  int32_t TokenIndex = 0;
  TCustomSqlStatement* Statement = nullptr;
  TSourceToken* PushedBackToken = nullptr;
  uint8_t GrammarCode = 0;

 private:
  std::vector<std::unique_ptr<TLzComponent>> FNodeList;
  std::vector<TLz_Node*> FStatementNodes;
};

}  // namespace lz
