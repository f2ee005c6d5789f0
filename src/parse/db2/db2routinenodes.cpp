/*
 * Writes and walks routine parameters and routine options. For both, GetAsText, GetPrettyText and
 * Iterate run the same Compose with a different emitter, so the walk follows the order of the
 * written text and a part added to Compose is visited too.
 */
#include "parse/db2/db2routinenodes.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"

namespace lz {

// ---- the parameter ---------------------------------------------------------------------------

void TLz_Db2FuncParam::Compose(TLzEmitter& E) {
  if (ModeToken != nullptr) E.Tok(ModeToken).Blank();
  E.BTok(NameToken).BNode(DataType).BTok(AsToken).BTok(LocatorToken);
}

WideString TLz_Db2FuncParam::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString TLz_Db2FuncParam::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void TLz_Db2FuncParam::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

void TLz_Db2FuncParam::AfterLayout() {
  // A wrapped list keeps its types where the wrap leaves them.
  if (FmtOpt()->ParameterListOption() == 1 || DataType == nullptr) return;
  // Only registers the type's first token; the parent, which sees all the parameters, keeps the
  // tokens to align.
  TLz_Node* parent = GetLayoutParent();
  TSourceToken* first = DataType->StartToken();
  if (parent != nullptr && first != nullptr) parent->AddToAlign(first);
}

// ---- the routine option ----------------------------------------------------------------------

void _TDb2CreateProcedureOptionItem::Compose(TLzEmitter& E) {
  auto* words = NodeCast<TLz_DummyNode>(OptionNode);
  if (words == nullptr) {
    // The PREDICATES clause writes and walks itself.
    E.Node(OptionNode);
    return;
  }
  const int32_t kind = words->IntValue1;
  // A kind added after kDb2OptVariant must raise this upper bound, or its option is dropped from
  // text and walk alike.
  if (kind < kDb2OptSpecific || kind > kDb2OptVariant) return;
  if (kind != kDb2OptSource) {
    for (int32_t i = 1; i <= 8; ++i) E.Part(words->Slot(i));
    return;
  }
  // SOURCE [SPECIFIC] name, or SOURCE name ( types ): the types joined by
  // their commas, no blank around them.
  E.Part(words->Slot(1));
  // SOURCE f ( INT ) takes f from Node1, the parentheses from slots 4 and 5 and the type from
  // Node5. SOURCE SPECIFIC f has no Node1 and lies in slots 1 to 3.
  if (words->Node1 != nullptr) E.Blank().Node(words->Node1);
  E.Part(words->Slot(2)).Part(words->Slot(3)).Part(words->Slot(4));
  if (auto* types = NodeCast<TLz_List>(words->Node5)) E.Blank().Joined(types, true);
  E.Part(words->Slot(5));
}

WideString _TDb2CreateProcedureOptionItem::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString _TDb2CreateProcedureOptionItem::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void _TDb2CreateProcedureOptionItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
