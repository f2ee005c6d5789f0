// Printers of a FROM item (a table or a parenthesised join with the items
// joined to it), of one join item, and of a REFERENCES clause.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

class TlzJoinPP : public TCustomPP {
  LZ_CLASS(TlzJoinPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
  // The texts of the owner's join items, each later one on a new line.
  WideString GetJoinItemsText();
};

class TLzJoinItemPP : public TCustomPP {
  LZ_CLASS(TLzJoinItemPP)
 public:
  using TCustomPP::TCustomPP;
  // The join words, the joined table, and the ON or USING part on a line of
  // its own indented by two blanks.
  WideString GetPrettyText() override;
};

class TLzConstraintRefClausePP : public TCustomPP {
  LZ_CLASS(TLzConstraintRefClausePP)
 public:
  using TCustomPP::TCustomPP;
  // The clause's formatted text.
  WideString GetPrettyText() override;
};

}  // namespace lz
