/*
 * Walks the parts of CREATE FUNCTION and CREATE TRIGGER clauses and writes the text of RETURNS and
 * PREDICATES. For those two, one Compose serves both uses: with a walking emitter it hands the
 * parts to a visitor, otherwise it builds the plain or pretty text. A change to the order of parts
 * there therefore changes the text and the walk together. Each Iterate passes its list of parts to
 * PartsWalk, which sets it between PreVisit and PostVisit, and WalkFrame runs the result.
 */
#include "parse/db2/db2functionnodes.h"

#include <algorithm>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"

namespace lz {

namespace {

// What Compose lists, between the node's PreVisit and PostVisit; run in
// the node's walk frame.
template <class F>
auto PartsWalk(TLz_Node* Node, TLzVisitorAbs* Visitor, F&& Compose) {
  // Compose is held by reference, so the returned function must run while the caller's lambda is
  // still alive. That is why each Iterate keeps the lambda in a named local.
  return [Node, Visitor, &Compose] {
    Visitor->PreVisit(Node);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(Node);
  };
}

}  // namespace

void Db2SourcePart(TLzEmitter& E, TLz_Node* Node) {
  if (Node == nullptr) return;
  if (E.Walking()) {
    E.Node(Node);
  } else {
    // The trailing blanks must go because the caller adds its own spacing, such as the blank
    // before the closing parenthesis of PREDICATES.
    E.Lit(TrimTrailingWhitespace(E.Of(Node)));
  }
}

// ---- RETURNS --------------------------------------------------------------------------------

void _TDb2FunctionReturns::Compose(TLzEmitter& E) {
  E.Tok(ReturnsToken);
  if (DataType != nullptr) {
    E.BNode(DataType);
    // CAST governs the whole group: FROM and the source type are written only when its token is
    // there.
    if (CastToken != nullptr) E.BTok(CastToken).BTok(FromToken).BNode(CastFromDataType);
    if (AsToken != nullptr) E.BTok(AsToken).BTok(AsWhatToken);
  }
  const bool table = TableToken != nullptr;
  if (RowToken == nullptr && !table) return;
  E.BTok(table ? TableToken : RowToken).BTok(LeftParenToken);
  // The names of TABLE's columns padded to the longest, so that their
  // types start in one column.
  int32_t width = 0;
  // Padding is only text. In a walk the name has to reach the visitor as a token, so the pad is
  // off and the Item branch below is taken.
  const bool pad = table && !E.Walking();
  for (int32_t i = 0; pad && Columns != nullptr && i < Columns->Count(); ++i) {
    auto* column = NodeCast<TLz_DummyNode>(Columns->GetItem(i));
    // With columns id and name the width becomes 4, so id gets two blanks: after it with left
    // keyword alignment, before it otherwise.
    width = std::max(width, static_cast<int32_t>(E.Of(column ? column->Slot(1) : nullptr).size()));
  }
  const bool padRight = FmtOpt()->KeywordAlign() == kKeywordAlignLeft;
  auto columns = [&](TLzEmitter& C) {
    for (int32_t i = 0; Columns != nullptr && i < Columns->Count(); ++i) {
      auto* column = NodeCast<TLz_DummyNode>(Columns->GetItem(i));
      if (column == nullptr) continue;
      if (pad) {
        C.Lit(PadText(width, C.Of(column->Slot(1)), padRight));
      } else {
        C.Item(column->Slot(1));
      }
      C.BNode(column->Node1).BItem(column->Slot(2)).BItem(column->Slot(3));
      // A comma belongs to the column after it, so it is looked up on item i + 1. For three
      // columns, items 1 and 2 supply the two commas and nothing follows the last.
      if (i + 1 < Columns->Count()) {
        // A blank before the comma, none after it; TABLE's next column on a
        // line of its own.
        C.BTok(ItemSeparator(Columns->GetItem(i + 1)));
        if (table) C.NewLine();
      }
    }
  };
  // Without columns the blank is left out too, and only the parentheses are written.
  if (Columns != nullptr && Columns->Count() > 0) {
    E.Blank();
    E.IndentedParts(0, columns);
  }
  E.BTok(RightParenToken);
}

WideString _TDb2FunctionReturns::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString _TDb2FunctionReturns::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void _TDb2FunctionReturns::Iterate(TLzVisitorAbs* Visitor) {
  auto compose = [&](TLzEmitter& E) { Compose(E); };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

// ---- PREDICATES and its parts ---------------------------------------------------------------

void _TDb2DataFilter::Iterate(TLzVisitorAbs* Visitor) {
  // The parts are listed without blanks because this lambda is used only for walking; the node's
  // text does not come from it.
  auto compose = [&](TLzEmitter& E) { E.Tok(FilterToken).Tok(UsingToken).Node(FilterNode); };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

void _TDb2IndexExploitation::Iterate(TLzVisitorAbs* Visitor) {
  auto compose = [&](TLzEmitter& E) {
    E.Tok(SearchToken).Tok(ByToken).Tok(ExactToken).Tok(IndexToken).Tok(ExtensionToken);
    E.Tok(ExtensionNameToken);
    for (int32_t i = 0; Rules != nullptr && i < Rules->Count(); ++i) E.Item(Rules->GetItem(i));
  };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

void _TDb2ExploitationRuleItem::Iterate(TLzVisitorAbs* Visitor) {
  auto compose = [&](TLzEmitter& E) {
    E.Tok(WhenToken).Tok(KeyToken).Tok(KeyLeftParenToken).Tok(KeyNameToken);
    E.Tok(KeyRightParenToken).Tok(UseToken).Tok(SearchMethodToken).Tok(ArgsLeftParenToken);
    // The list goes straight to the emitter's visitor, which works because PartsWalk makes the
    // emitter with one.
    if (Arguments != nullptr) IterateTokenOrNodeList(Arguments, E.Visitor);
    E.Tok(ArgsRightParenToken);
  };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

void _TDb2PredicateSpecification::Compose(TLzEmitter& E) {
  E.Tok(PredicatesToken).BTok(LeftParenToken);
  // Two columns in, whatever the indent size.
  E.NewLine().Lit(u"  ").IndentedParts(0, [&](TLzEmitter& W) {
    W.Tok(WhenToken).BTok(CompOpToken).BNode(ValueNode);
    // This leaves only the inner lambda: after a constant there is no EXPRESSION part, but the
    // blocks and the closing parenthesis below are still written.
    if (ExpressionToken == nullptr) return;
    W.Blank().IndentedParts(0, [&](TLzEmitter& X) {
      X.Tok(ExpressionToken).BTok(AsToken);
      if (ExpressionNameToken != nullptr)
        X.Blank().IndentedParts(0, [&](TLzEmitter& N) { N.Tok(ExpressionNameToken); });
    });
  });
  const int32_t indent = FmtOpt()->IndentSize();
  auto block = [&](TLz_Node* Part) {
    if (Part == nullptr) return;
    // The indent is written as blanks, and the part then starts its own margin there. With an
    // indent size of 4 a block begins four columns in.
    E.NewLine().Lit(WideString(static_cast<size_t>(indent), u' '));
    E.IndentedParts(0, [&](TLzEmitter& B) { Db2SourcePart(B, Part); });
  };
  // Restores the source order: 2 puts SEARCH BY before FILTER USING, any other value the reverse.
  // An absent part is skipped by block.
  if (ExploitationFirst == kDb2ExploitationFirst) {
    block(IndexExploitation);
    block(DataFilter);
  } else {
    block(DataFilter);
    block(IndexExploitation);
  }
  E.BTok(RightParenToken);
}

WideString _TDb2PredicateSpecification::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString _TDb2PredicateSpecification::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void _TDb2PredicateSpecification::Iterate(TLzVisitorAbs* Visitor) {
  auto compose = [&](TLzEmitter& E) { Compose(E); };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

// ---- the trigger's WHEN ---------------------------------------------------------------------

void _TDb2TriggerWhen::Iterate(TLzVisitorAbs* Visitor) {
  auto compose = [&](TLzEmitter& E) {
    E.Tok(WhenKeyword).Tok(LeftParen).Node(Condition).Tok(RightParen);
  };
  WalkFrame(Visitor, PartsWalk(this, Visitor, compose));
}

// Only the condition is laid out, with the WHEN word as its anchor; a clause without a condition
// has nothing to place.
void _TDb2TriggerWhen::LayoutChildren() {
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, WhenKeyword, 0);
}

}  // namespace lz
