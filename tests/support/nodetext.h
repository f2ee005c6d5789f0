// Test helpers: tokens, nodes and their keyword tokens as UTF-8 text, for
// rows that compare what a grammar built with the words expected.
#pragma once

#include <string>

#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "platform/widestr.h"

namespace lz::test {

inline std::string Utf8(WideStringView text) { return WideToUtf8(WideString(text)); }

// A token's text; "-" for a part that is not there.
inline std::string TokenText(const TSourceToken* token) {
  return token == nullptr ? "-" : Utf8(token->GetTokenText());
}

// A token's text or a node's plain text; "-" for a part that is not there.
inline std::string ItemText(TLzVisitedAbs* item) {
  if (item == nullptr) return "-";
  if (TSourceToken* t = AsToken(item)) return TokenText(t);
  return Utf8(AsNode(item)->GetAsText());
}

// A node's keyword tokens, Joiner between two. Blanks and comments a
// builder kept among them are left out when SolidOnly is set.
inline std::string KeywordText(const TLz_Node* node, const char* Joiner = " ",
                               bool SolidOnly = false) {
  std::string text;
  bool first = true;
  for (int32_t i = 0; node != nullptr && i < KeywordCount(node); ++i) {
    TSourceToken* t = KeywordAt(node, i);
    if (SolidOnly && !t->IsSolid()) continue;
    if (!first) text += Joiner;
    first = false;
    text += TokenText(t);
  }
  return text;
}

}  // namespace lz::test
