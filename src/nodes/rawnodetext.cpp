// Composing the texts of raw grammar nodes.
#include "nodes/rawnodetext.h"

namespace lz::raw {

// Composes text by appending pieces to one growing string. ItemText picks the plain or formatted
// form of a token or node, TPartText joins the results, and TPartSeq::Text replays its recorded
// parts through a fresh TPartText.
WideString ItemText(TLzVisitedAbs* Item, bool Pretty) {
  if (auto* token = AsToken(Item)) {
    return Pretty ? token->GetTextWithComments() : WideString(token->GetTokenText().View());
  }
  if (auto* node = AsNode(Item)) return Pretty ? node->GetPrettyText() : node->GetAsText();
  return WideString();
}

WideString ItemXml(TLzVisitedAbs* Item) {
  if (auto* token = AsToken(Item)) return token->GetAsXml();
  if (auto* node = AsNode(Item)) return node->GetAsXml();
  return WideString();
}

int32_t KeywordCount(TLz_Node* Node) {
  return Node != nullptr && Node->KeywordTokens != nullptr ? Node->KeywordTokens->Count() : 0;
}

// A nil node or nil token list counts as 0, so the range check also guards the dereference below.
TSourceToken* KeywordAt(TLz_Node* Node, int32_t Index) {
  if (Index < 0 || Index >= KeywordCount(Node)) return nullptr;
  return Node->KeywordTokens->GetToken(Index);
}

TPartText& TPartText::Part(TLzVisitedAbs* Item) {
  if (Item == nullptr) return *this;
  // Decided before the item's text is known: a non-nil item with empty text still adds a blank.
  if (!Text.empty()) Text += u' ';
  Text += Of(Item);
  return *this;
}

TPartText& TPartText::Glue(TLzVisitedAbs* Item) {
  if (Item != nullptr) Text += Of(Item);
  return *this;
}

TPartText& TPartText::Indented(WideStringView Child, int32_t Extra) {
  // The column is measured before Child is appended; after "WHERE " with Extra 2 it is 6 + 2 = 8.
  Text += IndentText(Child, LastLineLength(Text) + Extra);
  return *this;
}

WideString TPartSeq::Text(bool Pretty) const {
  TPartText text(Pretty);
  for (const TPart& part : FParts) {
    if (part.Blank) {
      text.Part(part.Item);
    } else {
      text.Glue(part.Item);
    }
  }
  return text.Text;
}

void TPartSeq::Walk(TLzVisitorAbs* Visitor) const {
  // Needs no nil check, since Push drops nil items.
  for (const TPart& part : FParts) part.Item->Iterate(Visitor);
}

}  // namespace lz::raw
