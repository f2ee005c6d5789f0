// Small builders every dialect grammar's actions share: keyword tokens on a
// node, list items after their separators, a number token's value and the
// kind-checked cast of a node an action made. They link nodes and tokens and
// copy no text, so that the actions stay cheap.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/u_parsenodes.h"
#include "nodes/u_nodes.h"
#include "parse/lzyacclib.h"
#include "platform/lzerrors.h"

namespace lz::grammar {

// Appends Token, when given, to Node's keyword tokens: printers read them
// back by position, so the order of the calls is the order of the text.
inline void Kw(TLz_Node* Node, TSourceToken* Token) {
  if (Token != nullptr) Node->AddKeywordToken(Token);
}
template <class... T>
void Kws(TLz_Node* Node, T*... Tokens) {
  (Kw(Node, Tokens), ...);
}

// A constant of Kind with its value token, which is its keyword too when
// given. Where the arena has room its path calls nothing, so that the node's
// keyword state is the one it was made with rather than loaded back after a
// call; NewConstInNewRoom does the whole work elsewhere.
inline TLz_Const* MakeConst(TLzCustomParser* P, uint16_t Kind, TSourceToken* Value) {
  TLz_Const* c = P->TryNewNode<TLz_Const>();
  if (c == nullptr) [[unlikely]] return P->NewConstInNewRoom(Kind, Value);
  c->ConstKind = Kind;
  c->ValueToken = Value;
  Kw(c, Value);
  return c;
}

// The separator written before a list item or a further name part.
inline void SetSep(TLz_Node* Item, TSourceToken* Sep) { Item->SetSeparatorToken(Sep); }
inline void SetSep(TSourceToken* Item, TSourceToken* Sep) {
  Item->MutableExtra().SeparatorToken = Sep;
}

// A list item after its separator, the list checked for a query item.
template <class T>
TLz_List* Append(TLzCustomParser* P, TLz_List* List, TSourceToken* Sep, T* Item) {
  SetSep(Item, Sep);
  return P->AppendToList(List, Item, true);
}

// A number token's value; 0 when its text is not a plain number.
inline int32_t TokenInt(const TSourceToken* Token) {
  if (Token == nullptr) return 0;
  const WideStringView text = Token->GetTokenText().View();
  if (text.empty()) return 0;
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(value);
}

// The token in a carrier's slot N.
inline TSourceToken* SlotToken(TLz_DummyNode* Node, int32_t N) {
  return static_cast<TSourceToken*>(Node->Slot(N));
}

}  // namespace lz::grammar
