/*
 * Writes a MySQL cast target type as plain text, as pretty text and as a visitor walk, all from
 * the one order of parts in Compose.
 */
#include "parse/mysql/mysqlcasttype.h"

#include "nodes/nodeparts.h"

namespace lz {

void _TMySQLCastTypename::Compose(TLzEmitter& E) {
  E.Part(SignToken).Part(TypeToken);
  // DATE ends here, CHAR(10) skips the comma step, and DECIMAL(10,2) runs through to the scale.
  if (LeftParenToken == nullptr) return;
  E.Glue(LeftParenToken).Glue(LengthToken);
  if (ScaleToken != nullptr) E.Glue(CommaToken).Glue(ScaleToken);
  E.Glue(RightParenToken);
}

void _TMySQLCastTypename::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

WideString _TMySQLCastTypename::GetAsText() {
  // A replacement text wins over the composed one; GetPrettyText does not consult it.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}

WideString _TMySQLCastTypename::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

}  // namespace lz
