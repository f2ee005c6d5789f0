// A dialect's tokenizing pass. The component's tokenizer hands it every
// token of the script as the lexer delivers it; the pass may give that token,
// or a solid token before it, another code or type by its context, mark the
// tokens of SQL*Plus-like command lines, and tell the lexer that such a line
// runs. The passes live in their dialect folders (src/parse/<dialect>/
// *tokenpass.h). A pass derives from TLzTokenPass and has
//   static constexpr bool kSeesListedTokens  // the token is in the list
//                                            // when Token sees it (else it
//                                            // is added right after; its
//                                            // OwnerList and PosInList are
//                                            // set either way)
//   void Token(TSourceToken* T);             // inline: called for every token
//   void Finish();                           // after the script's last token
// The component runs the vendor's pass by its type (RunTokenPass), so that
// the calls are inlined into the token loop; a vendor without one leaves the
// lexer's tokens as they are.
#pragma once

#include "nodes/u_nodes.h"
#include "parse/lzlexlib.h"

namespace lz {

// What a pass works on, for one run.
struct TLzTokenPassContext {
  TSourceTokenList* List = nullptr;  // the script's tokens so far
  TLzCustomLexer* Lexer = nullptr;   // the lexer reading the script
  // Whether command lines are looked for: the component's flag, which a
  // token handler may change during the run.
  const uint8_t* DetectSqlPlusCmds = nullptr;
};

class TLzTokenPass {
 public:
  explicit TLzTokenPass(const TLzTokenPassContext& Context) : Ctx(Context) {}

 protected:
  // The solid token before T in its list; nullptr at the start.
  static TSourceToken* PrevSolid(const TSourceToken* T) {
    const TSourceTokenList* list = T->OwnerList;
    if (list == nullptr || T->PosInList <= 0 || T->PosInList - 1 >= list->Count()) return nullptr;
    return list->GetSolidToken(T->PosInList, -1, false);
  }

  TLzTokenPassContext Ctx;
};

}  // namespace lz
