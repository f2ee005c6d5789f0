// Printers of expressions and function calls. Both carry their own list
// options (TFmtOptPP); an expression lends its options to the printer of a
// function call that is its left operand.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

class TLzCustomExpressionPP : public TFmtOptPP {
  LZ_CLASS(TLzCustomExpressionPP)
 public:
  using TFmtOptPP::TFmtOptPP;
  // Expressions nest tens of thousands deep: the nested expressions that
  // have a printer of this class are composed here on an explicit stack,
  // never by recursing through their printers.
  WideString GetPrettyText() override;
};

class TLz_FuncCallPP : public TFmtOptPP {
  LZ_CLASS(TLz_FuncCallPP)
 public:
  using TFmtOptPP::TFmtOptPP;
  WideString GetPrettyText() override;
};

// Lends Lender's options to Node's printer while Node's formatted text is
// composed, when that printer carries options; Node's own formatted text
// otherwise.
WideString PrettyTextWithOptionsOf(const TFmtOptPP& Lender, TLz_Node* Node);

}  // namespace lz
