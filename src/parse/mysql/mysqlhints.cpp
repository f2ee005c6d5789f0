/*
 * Turns MySQL select and index hints back into text and walks their parts for a visitor. Both jobs
 * take the parts in the same order, so a part added to one belongs at the same place in the other.
 */
#include "parse/mysql/mysqlhints.h"

#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"

namespace lz {

_TMySQLSelectHints::_TMySQLSelectHints(TLzComponent* AOwner) : _TMySQLElement(AOwner) {
  NodeKind = nkMySQLSelectHints;
}

WideString _TMySQLSelectHints::GetPrettyText() {
  WideString text;
  // A nil option list counts as zero, giving empty text.
  const int32_t count = Options != nullptr ? Options->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    // The blank goes before each option but the first, so three options get two blanks and none
    // trails.
    if (i > 0) text += u' ';
    text += ItemText(Options->GetItem(i), true);
  }
  return text;
}

void _TMySQLSelectHints::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    const int32_t count = Options != nullptr ? Options->Count() : 0;
    for (int32_t i = 0; i < count; ++i) Walk(Options->GetItem(i), Visitor);
    Visitor->PostVisit(this);
  });
}

_TMySQLIndexHint::_TMySQLIndexHint(TLzComponent* AOwner) : _TMySQLElement(AOwner) {
  NodeKind = nkMySQLIndexHint;
}

// Pretty selects the formatting of the parts only; the layout is the same either way, with no
// blank before the parenthesis, as in USE INDEX(.
WideString _TMySQLIndexHint::Text(bool Pretty) {
  WideString text = ItemText(ActionToken, Pretty) + u" " + ItemText(IndexToken, Pretty);
  if (ForClause != nullptr) {
    for (int32_t n = 1; n <= 3; ++n) {
      // Slots count from 1, and an empty one is skipped together with its blank.
      if (TLzVisitedAbs* word = ForClause->Slot(n)) text += u" " + ItemText(word, Pretty);
    }
  }
  text += ItemText(LeftParenToken, Pretty);
  text += Pretty ? GetExprListPrettyText(IndexNames) : GetExprListText(IndexNames);
  text += ItemText(RightParenToken, Pretty);
  return text;
}

void _TMySQLIndexHint::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(ActionToken, Visitor);
    Walk(IndexToken, Visitor);
    // The FOR clause's words, not the clause itself.
    if (ForClause != nullptr) {
      for (int32_t n = 1; n <= 3; ++n) Walk(ForClause->Slot(n), Visitor);
    }
    Walk(LeftParenToken, Visitor);
    IterateNodeList(IndexNames, Visitor, true);
    Walk(RightParenToken, Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
