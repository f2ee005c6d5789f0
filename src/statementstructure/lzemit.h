// One composition, three outputs: the model objects list their parts once,
// and the plain text, the formatted text and the walk all come from that
// list, so the three cannot drift apart.
#pragma once

#include "base/lztext.h"
#include "nodes/u_nodes.h"

namespace lz {

// The keyword token at Index of a node; nil when it has not that many.
inline TSourceToken* KeywordAt(TLz_Node* Node, int32_t Index) {
  if (Node == nullptr || Node->KeywordTokens == nullptr) return nullptr;
  if (Index < 0 || Index >= Node->KeywordTokens->Count()) return nullptr;
  return Node->KeywordTokens->GetToken(Index);
}
inline int32_t KeywordCount(TLz_Node* Node) {
  return Node && Node->KeywordTokens ? Node->KeywordTokens->Count() : 0;
}

inline WideString TrimText(WideStringView Text) { return TrimChar(Text, u' '); }

class TLzEmitter {
 public:
  enum TMode : uint8_t { Plain, Pretty, Walk };

  TLzEmitter(TMode Mode, TLzVisitorAbs* Visitor = nullptr) : Mode(Mode), Visitor(Visitor) {}

  bool Walking() const { return Mode == Walk; }
  bool IsPretty() const { return Mode == Pretty; }

  // Text only: nothing in a walk.
  TLzEmitter& Lit(WideStringView Literal) {
    if (Mode != Walk) Text += Literal;
    return *this;
  }
  TLzEmitter& Blank() { return Lit(u" "); }
  // A token: its text (with its comments when formatting), or its walk; nil
  // writes nothing.
  TLzEmitter& Tok(TSourceToken* Token) {
    if (Token == nullptr) return *this;
    if (Mode == Walk) {
      Token->Iterate(Visitor);
    } else if (Mode == Pretty) {
      Text += Token->GetTextWithComments();
    } else {
      Text += Token->GetTokenText().View();
    }
    return *this;
  }
  // A node: its plain or formatted text, or its walk; nil writes nothing.
  TLzEmitter& Node(TLz_Node* Item) {
    if (Item == nullptr) return *this;
    if (Mode == Walk) {
      Item->Iterate(Visitor);
    } else {
      Text += Mode == Pretty ? Item->GetPrettyText() : Item->GetAsText();
    }
    return *this;
  }
  // A token or a node.
  TLzEmitter& Item(TLzVisitedAbs* Item) {
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) return Tok(t);
    return Node(dynamic_cast<TLz_Node*>(Item));
  }
  // One blank, then the item; nothing for nil.
  TLzEmitter& BTok(TSourceToken* Token) { return Token ? Blank().Tok(Token) : *this; }
  TLzEmitter& BNode(TLz_Node* N) { return N ? Blank().Node(N) : *this; }
  TLzEmitter& BItem(TLzVisitedAbs* I) { return I ? Blank().Item(I) : *this; }
  // A child's text continued under the column where the text so far ends.
  TLzEmitter& Indented(TLz_Node* Item, int32_t Extra = 0) {
    if (Item == nullptr) return *this;
    if (Mode == Walk) {
      Item->Iterate(Visitor);
    } else {
      const WideString child = Mode == Pretty ? Item->GetPrettyText() : Item->GetAsText();
      Text += IndentText(child, LastLineLength(Text) + Extra);
    }
    return *this;
  }

  TMode Mode;
  TLzVisitorAbs* Visitor;
  WideString Text;
};

}  // namespace lz
