// The MySQL query hints: the select options after SELECT [DISTINCT]
// (HIGH_PRIORITY, STRAIGHT_JOIN, ...) and one index hint after a table name
// (USE INDEX ( i ), IGNORE KEY FOR ORDER BY ( i ), ...). The grammar fills
// their fields; the select and table models write them back and walk them.
#pragma once

#include "nodes/dummynode.h"
#include "parse/mysql/mysqlelement.h"

namespace lz {

// The option words in Options, in source order (a word may repeat).
class _TMySQLSelectHints : public _TMySQLElement {
  LZ_CLASS(_TMySQLSelectHints)
 public:
  explicit _TMySQLSelectHints(TLzComponent* AOwner = nullptr);
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return GetPrettyText(); }
  // The words with the comments before them, one blank apart.
  WideString GetPrettyText() override;

  TLz_List* Options = nullptr;
};

class _TMySQLIndexHint : public _TMySQLElement {
  LZ_CLASS(_TMySQLIndexHint)
 public:
  explicit _TMySQLIndexHint(TLzComponent* AOwner = nullptr);
  void Iterate(TLzVisitorAbs* Visitor) override;
  // USE INDEX(i1,i2): the words one blank apart, the parenthesis right after
  // them. The plain text leaves the comments out, the formatted one keeps them.
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* ActionToken = nullptr;  // USE, IGNORE or FORCE
  TSourceToken* IndexToken = nullptr;   // INDEX or KEY
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // Nil, or Slot1 FOR, Slot2 JOIN, ORDER or GROUP, Slot3 BY (nil after JOIN).
  TLz_DummyNode* ForClause = nullptr;
  TLz_List* IndexNames = nullptr;  // TLz_Attr items, each later one with its ","

 private:
  WideString Text(bool Pretty);
};

}  // namespace lz
