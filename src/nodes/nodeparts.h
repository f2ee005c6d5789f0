// A node's parts: reading a slot as a token or a node, and the one way a node
// lists its parts so that its plain text, its formatted text and its walk all
// come from that list and cannot drift apart.
#pragma once

#include <cstdint>
#include <utility>

#include "base/lztext.h"
#include "nodes/u_nodes.h"

namespace lz {

inline TSourceToken* AsToken(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }
inline TLz_Node* AsNode(TLzVisitedAbs* Item) { return dynamic_cast<TLz_Node*>(Item); }

// A token's text (with the comments in front of it when pretty), a node's
// plain or formatted text; empty for nil.
inline WideString ItemText(TSourceToken* Token, bool Pretty = false) {
  if (Token == nullptr) return WideString();
  return Pretty ? Token->GetTextWithComments() : WideString(Token->GetTokenText().View());
}
inline WideString ItemText(TLz_Node* Node, bool Pretty = false) {
  if (Node == nullptr) return WideString();
  return Pretty ? Node->GetPrettyText() : Node->GetAsText();
}
WideString ItemText(TLzVisitedAbs* Item, bool Pretty = false);
// A token's sourcetoken element or a node's XML; empty for nil.
inline WideString ItemXml(TLz_Node* Node) {
  return Node != nullptr ? Node->GetAsXml() : WideString();
}
WideString ItemXml(TLzVisitedAbs* Item);

// The keyword token at Index of a node; nil for a nil node or when it has not
// that many.
inline TSourceToken* KeywordAt(const TLz_Node* Node, int32_t Index) {
  if (Node == nullptr || Node->KeywordTokens == nullptr) return nullptr;
  if (Index < 0 || Index >= Node->KeywordTokens->Count()) return nullptr;
  return Node->KeywordTokens->GetToken(Index);
}
inline int32_t KeywordCount(const TLz_Node* Node) {
  return Node != nullptr && Node->KeywordTokens != nullptr ? Node->KeywordTokens->Count() : 0;
}

// The item's walk; nothing for nil.
inline void Walk(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  if (Item != nullptr) Item->Iterate(Visitor);
}

inline WideString TrimText(WideStringView Text) { return TrimChar(Text, u' '); }

// One composition, three outputs. A node (or model object) lists its parts
// once, in a routine that takes an emitter; run with a Plain or Pretty
// emitter it writes the text, with a Walk emitter it walks the same parts in
// the same order. Text-only steps (literals, line breaks, indentation) write
// nothing in a walk.
class TLzEmitter {
 public:
  enum TMode : uint8_t { Plain, Pretty, Walk };

  TLzEmitter(TMode Mode, TLzVisitorAbs* Visitor = nullptr) : Mode(Mode), Visitor(Visitor) {}
  static TLzEmitter ForText(bool Pretty) { return TLzEmitter(Pretty ? TLzEmitter::Pretty : Plain); }

  // The text of the parts Compose(E, Args...) lists.
  template <class F, class... A>
  static WideString TextOf(bool Pretty, F&& Compose, A&&... Args) {
    TLzEmitter e = ForText(Pretty);
    std::forward<F>(Compose)(e, std::forward<A>(Args)...);
    return std::move(e.Text);
  }
  // The walk of the parts Compose(E, Args...) lists.
  template <class F, class... A>
  static void WalkOf(TLzVisitorAbs* Visitor, F&& Compose, A&&... Args) {
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    std::forward<F>(Compose)(e, std::forward<A>(Args)...);
  }

  bool Walking() const { return Mode == Walk; }
  bool IsPretty() const { return Mode == Pretty; }

  // Text only: nothing in a walk.
  TLzEmitter& Lit(WideStringView Literal) {
    if (Mode != Walk) Text += Literal;
    return *this;
  }
  TLzEmitter& Blank() { return Lit(u" "); }
  TLzEmitter& NewLine() {
    if (Mode != Walk) EnsureLineBreakInPlace(Text);
    return *this;
  }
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
    if (Mode == Walk) {
      lz::Walk(Item, Visitor);
      return *this;
    }
    if (auto* t = AsToken(Item)) return Tok(t);
    return Node(AsNode(Item));
  }
  // One blank, then the item; nothing for nil.
  TLzEmitter& BTok(TSourceToken* Token) { return Token ? Blank().Tok(Token) : *this; }
  TLzEmitter& BNode(TLz_Node* N) { return N ? Blank().Node(N) : *this; }
  TLzEmitter& BItem(TLzVisitedAbs* I) { return I ? Blank().Item(I) : *this; }
  // The item after one blank, none at the start of the text; nil writes
  // nothing.
  TLzEmitter& Part(TLzVisitedAbs* I) {
    if (I != nullptr && Mode != Walk && !Text.empty()) Text += u' ';
    return Item(I);
  }
  // The item directly after the text so far.
  TLzEmitter& Glue(TLzVisitedAbs* I) { return Item(I); }
  // A child's text continued under the column where the text so far ends,
  // Extra columns further; a node's walk.
  TLzEmitter& Indented(TLz_Node* Item, int32_t Extra = 0) {
    if (Item == nullptr) return *this;
    if (Mode == Walk) {
      Item->Iterate(Visitor);
    } else {
      Indented(Mode == Pretty ? Item->GetPrettyText() : Item->GetAsText(), Extra);
    }
    return *this;
  }
  // Text only: a text continued under that column.
  TLzEmitter& Indented(WideStringView Child, int32_t Extra) {
    if (Mode != Walk) Text += IndentText(Child, LastLineLength(Text) + Extra);
    return *this;
  }
  // An item's text in this emitter's form.
  WideString Of(TLzVisitedAbs* I) const { return ItemText(I, Mode == Pretty); }

  TMode Mode;
  TLzVisitorAbs* Visitor;
  WideString Text;
};

}  // namespace lz
