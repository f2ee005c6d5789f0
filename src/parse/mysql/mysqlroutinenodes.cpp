/*
 * Writes, walks and lays out one routine parameter. Both texts and the walk run the same Compose,
 * so they share one order of parts.
 */
#include "parse/mysql/mysqlroutinenodes.h"

#include "base/lzfmtopt.h"

namespace lz {

void TLz_MySQLFuncParam::Compose(TLzEmitter& E) {
  // The blank goes with the mode, so a parameter without one starts directly at its name.
  if (ModeToken != nullptr) E.Tok(ModeToken).Blank();
  E.Tok(NameToken).BNode(DataType);
}

WideString TLz_MySQLFuncParam::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString TLz_MySQLFuncParam::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void TLz_MySQLFuncParam::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

void TLz_MySQLFuncParam::AfterLayout() {
  // A wrapped list keeps its types where the wrap leaves them.
  if (FmtOpt()->ParameterListOption() == 1 || DataType == nullptr) return;
  TLz_Node* parent = GetLayoutParent();
  TSourceToken* first = DataType->StartToken();
  // Only the type's first token is handed over; the parent collects these from its parameters to
  // align them.
  if (parent != nullptr && first != nullptr) parent->AddToAlign(first);
}

}  // namespace lz
