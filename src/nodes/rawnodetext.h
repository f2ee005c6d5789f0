// What the texts, XML and walks of the raw grammar nodes share: reading a
// slot as a token or a node, and composing parts with the blanks between
// them. Internal to the raw node units.
#pragma once

#include <cstdint>
#include <vector>

#include "base/lztext.h"
#include "nodes/u_nodes.h"

namespace lz::raw {

inline TSourceToken* AsToken(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }
inline TLz_Node* AsNode(TLzVisitedAbs* Item) { return dynamic_cast<TLz_Node*>(Item); }

// A token's text (with the comments in front of it when pretty), a node's
// plain or formatted text; empty for nil.
WideString ItemText(TLzVisitedAbs* Item, bool Pretty);
// A token's sourcetoken element or a node's XML; empty for nil.
WideString ItemXml(TLzVisitedAbs* Item);
// The keyword token at Index of a node, nil when it has not that many.
TSourceToken* KeywordAt(TLz_Node* Node, int32_t Index);
int32_t KeywordCount(TLz_Node* Node);

inline void Walk(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  if (Item != nullptr) Item->Iterate(Visitor);
}

// A text made of parts, plain or formatted.
class TPartText {
 public:
  explicit TPartText(bool Pretty) : Pretty(Pretty) {}

  // The part after one blank (none at the start of the text); nil writes
  // nothing.
  TPartText& Part(TLzVisitedAbs* Item);
  // The part directly after the text so far.
  TPartText& Glue(TLzVisitedAbs* Item);
  TPartText& Lit(WideStringView Literal) {
    Text += Literal;
    return *this;
  }
  TPartText& NewLine() {
    Text = EnsureLineBreak(Text);
    return *this;
  }
  // A child's text continued under the column where the text so far ends,
  // Extra columns further.
  TPartText& Indented(WideStringView Child, int32_t Extra);
  WideString Of(TLzVisitedAbs* Item) const { return ItemText(Item, Pretty); }

  bool Pretty;
  WideString Text;
};

// Parts whose text and walk follow one order: a node lists its parts once
// and both its text and its walk come from that list.
class TPartSeq {
 public:
  // After one blank (none at the start); nil is skipped.
  TPartSeq& Add(TLzVisitedAbs* Item) { return Push(Item, true); }
  // Directly after what came before.
  TPartSeq& Glue(TLzVisitedAbs* Item) { return Push(Item, false); }
  WideString Text(bool Pretty) const;
  void Walk(TLzVisitorAbs* Visitor) const;

 private:
  struct TPart {
    TLzVisitedAbs* Item;
    bool Blank;
  };
  TPartSeq& Push(TLzVisitedAbs* Item, bool Blank) {
    if (Item != nullptr) FParts.push_back({Item, Blank});
    return *this;
  }
  std::vector<TPart> FParts;
};

}  // namespace lz::raw
