// The target type of MySQL's CAST ( e AS type ) and CONVERT ( e , type ):
// a handful of words, with a length or a precision and scale, that are no
// column data type.
#pragma once

#include "nodes/u_nodes.h"
#include "parse/mysql/mysqlelement.h"

namespace lz {

class TLzEmitter;

class _TMySQLCastTypename : public _TMySQLElement {
  LZ_CLASS(_TMySQLCastTypename)
 public:
  explicit _TMySQLCastTypename(TLzComponent* AOwner = nullptr) : _TMySQLElement(AOwner) {
    NodeKind = nkMySQLCastTypeName;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // SIGNED INTEGER, CHAR, DECIMAL(10,2): the sign word and the type word one
  // blank apart, the parenthesised part without blanks.
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  // BINARY, DATE, DATETIME, TIME, CHAR, DECIMAL, or INTEGER after the sign.
  TSourceToken* TypeToken = nullptr;
  TSourceToken* SignToken = nullptr;  // SIGNED or UNSIGNED
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* LengthToken = nullptr;
  TSourceToken* CommaToken = nullptr;
  TSourceToken* ScaleToken = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

}  // namespace lz
