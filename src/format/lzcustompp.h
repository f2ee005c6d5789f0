// The printer base: a node's formatted text is composed by the printer
// attached to it, created with the node as owner and freed with it.
//
// A printer builds a new string from the node's tokens, its children's
// formatted texts and the formatting options; it sets no spacing on tokens.
// Printers never raise: a printer attached to a node of another class
// answers a message naming both classes.
#pragma once

#include <cstdint>
#include <string_view>

#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;

class TCustomPP : public TLzComponent {
  LZ_CLASS(TCustomPP)
 public:
  explicit TCustomPP(TLz_Node* AOwner) : TLzComponent(AOwner) {}
  // The formatted text of the owner node. Every printer class answers its
  // own; the base only says that it has none.
  virtual WideString GetPrettyText();
  // Writes the owner's formatted text straight into a formatting emitter,
  // as a part of its own; false when the printer does not (the text of
  // GetPrettyText is then written).
  virtual bool WriteInto(TLzEmitter& /*E*/) { return false; }

  // The node the printer composes the text of.
  TLz_Node* Node() const { return dynamic_cast<TLz_Node*>(Owner()); }
  // The width to which the printer pads the name it writes first; parent
  // printers set it on their children's printers.
  int32_t AlignWidth = 0;
};

// A printer with its own copy of the list options, so that a parent printer
// can lend it its own for one composition (SaveOptions, set, compose,
// RestoreOptions). The values are the global options at creation.
class TFmtOptPP : public TCustomPP {
  LZ_CLASS(TFmtOptPP)
 public:
  explicit TFmtOptPP(TLz_Node* AOwner);
  void SaveOptions();
  void RestoreOptions();
  // Gives this printer the values of Lender.
  void TakeOptionsOf(const TFmtOptPP& Lender);

  uint8_t SavedLfComma = 0;
  uint8_t SavedLfAndOr = 0;
  uint8_t SavedListOption = 0;
  // 0 line break after the comma, 1 before it, 2 before it with a blank
  // after the comma, 3 none.
  uint8_t LfComma = 0;
  // 0 line break before AND/OR, 1 after it, 2 none.
  uint8_t LfAndOr = 0;
  // 0 stacked, 1 wrapped.
  uint8_t ListOption = 0;
};

// "Owner class should be <Expected>, error classtype:<actual class>".
WideString WrongOwnerText(std::string_view Expected, const TLzComponent* Owner);

// The formatted text of a statement written inside another text (a
// subquery, an operand of a set operation). A statement that cannot be
// parsed gives no formatted text of its own; its input text stands in, so
// that the enclosing text never loses it.
WideString StatementPrettyText(TCustomSqlStatement* Statement);

// The input text of a statement: its own tokens as written, or the tokens
// of its parse tree when it has none of its own (a subquery).
WideString StatementInputText(TCustomSqlStatement* Statement);

}  // namespace lz
