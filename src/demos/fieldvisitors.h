// Two visitors a user of the library might write over a WHERE condition:
// one that removes the conditions naming given columns, and one that tells
// whether a condition names any of them. Both take the names as typed, comma
// separated, and compare them, case ignored, with a token's text or, inside a
// dotted name, with the whole name: a listed f1 matches f1 but not a.f1.
#pragma once

#include <vector>

#include "base/lzbasevisitor.h"
#include "platform/widestr.h"
#include "process/lzvisitors.h"

namespace lz {
class TLz_Attr;
class TLz_Node;
class TLzCustomExpression;
}  // namespace lz

namespace lz::demo {

// NamesText split at every comma: each comma ends a piece, an empty one too;
// the piece after the last comma counts only when it is not empty. Pieces
// keep their blanks, so "f1, f2" lists " f2", which matches nothing.
std::vector<WideString> SplitNames(WideStringView NamesText);

// Blanks in Root the parts that name a listed column: the operand of the
// nearest AND or OR that holds the name, with that AND or OR's word (and a
// BETWEEN right around it), or the whole condition when no AND or OR holds
// it. A parenthesis or an AND or OR left empty goes the same way. Blanked
// parts get a text of two blanks, which a rebuilt statement leaves out with
// their AND or OR.
class TLzRemoveTokenVisitor : public TLzConditionCutVisitor {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzRemoveTokenVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  // Does nothing unless Root is an expression; answers 0.
  int32_t Run();
  bool Accepts() override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  // Root and ExprStack (the expressions from the root to the one being
  // walked, each marked with Tag 1 while it is on the path) come with the base.
  std::vector<WideString> Names;
  TLzCustomExpression* CurrentExpr = nullptr;
  WideString NamesText;
  TLz_Attr* CurrentAttr = nullptr;

 private:
  void DoRun();
  WideString FAttrText;  // CurrentAttr's text
};

// Whether Root names a listed column; the walk stops at the first it meets.
class TLzCheckFieldVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzCheckFieldVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  // Found; false (and no walk) unless Root is an expression.
  bool Run();
  bool Accepts() override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  std::vector<WideString> Names;
  TLz_Attr* CurrentAttr = nullptr;
  TLz_Node* Root = nullptr;
  WideString NamesText;
  // Stays true once set, for the rest of the visitor's life.
  bool Found = false;

 private:
  WideString FAttrText;  // CurrentAttr's text
};

}  // namespace lz::demo
