#include "parse/lzfirsterrorparser.h"

#include <algorithm>

#include "nodes/u_nodes.h"

namespace lz {

TLalrLoopRules TLzFirstErrorParser::LoopRules(int32_t ErrorCode, bool BindVariablesAsNames) {
  TLalrLoopRules r;
  r.StopCode = ErrorCode;
  r.StopCodeEffect = TStopCodeEffect::SyntaxErrorWithoutHook;
  r.BindVariablesAsNames = BindVariablesAsNames;
  r.MarkLeftOutNames = false;
  return r;
}

void TLzFirstErrorParser::CollectRawTokens(TLz_Node* Node, TSourceToken* First) {
  if (Node == nullptr || !CollectsRawTokensOf(Node->NodeKind)) return;
  // A lookahead read before the action (the grammar should not) is the
  // first token of the collection, not lost.
  if (Lookahead >= 0) {
    TokenIndex = std::max(TokenIndex - 1, 0);
    Lookahead = -1;
  }
  Node->AddKeywordToken(First);
  while (yylex(!FRawTrivia) > 0) {
    TSourceToken* token = yylval.token;
    if (token->TokenType == ttSemicolon) {
      TokenIndex = TokenIndex - 1;
      LastTokenIndex = TokenIndex - 1;
      return;
    }
    Node->AddKeywordToken(token);
  }
}

}  // namespace lz
