#include "parse/mysql/mysqlprocnodes.h"

#include "base/lzbasevisitor.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// The cursor's query or the handler's statement: a statement object writes
// its own texts and walk; a bare node (a node's own texts, or a statement
// that could not be made) its source text and its tokens. Extra: the
// columns after where the text so far ends under which its later lines
// continue.
void NestedPart(TLzEmitter& E, TLz_Node* Nested, int32_t Extra) {
  if (Nested == nullptr) return;
  if (E.Walking() || NodeCast<TCustomSqlStatement>(Nested) != nullptr) {
    E.Indented(Nested, Extra);
    return;
  }
  E.Indented(expr_detail::SourceText(Nested), Extra);
}

// A condition value's words, one blank apart.
void ConditionValueWords(TLzEmitter& E, TLzVisitedAbs* Value) {
  auto* v = NodeCast<TLz_DummyNode>(Value);
  if (v != nullptr) E.Item(v->Slot(1)).BItem(v->Slot(2)).BItem(v->Slot(3));
}

}  // namespace

WideString TMySQLComposedStmt::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { ComposeParts(E); });
}

WideString TMySQLComposedStmt::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { ComposeParts(E); });
}

void TMySQLComposedStmt::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [&](TLzEmitter& E) { ComposeParts(E); });
    Visitor->PostVisit(this);
  });
}

void _TMySQLReturn::ComposeParts(TLzEmitter& E) { E.Tok(ReturnToken).BNode(Expr); }

void _TMysqlDeclare::Compose(TLzEmitter& E, TLz_Node* Nested) {
  E.Tok(DeclareToken);
  switch (DeclareKind) {
    case kMySQLDeclareVariable:
      E.Blank().Joined(Names, true).BNode(DataType);
      if (DefaultClause != nullptr) E.BItem(DefaultClause->Slot(1)).BNode(DefaultClause->Node1);
      break;
    case kMySQLDeclareCondition:
      E.BTok(ConditionName).BTok(ConditionToken).BTok(ForToken);
      if (ConditionValue != nullptr) {
        E.Blank();
        ConditionValueWords(E, ConditionValue);
      }
      break;
    case kMySQLDeclareCursor:
      E.BTok(CursorName).BTok(CursorToken).BTok(ForToken);
      if (Nested != nullptr) NestedPart(E.Blank(), Nested, 0);
      break;
    case kMySQLDeclareHandler:
      E.BTok(HandlerType).BTok(HandlerToken).NewLine().Tok(ForToken);
      if (ConditionValues != nullptr) {
        E.Blank();
        for (int32_t i = 0; i < ConditionValues->Count(); ++i) {
          TLzVisitedAbs* value = ConditionValues->GetItem(i);
          if (i > 0) {
            TSourceToken* comma = ItemSeparator(value);
            if (comma != nullptr) {
              E.Tok(comma);
            } else {
              E.Lit(u",");
            }
          }
          ConditionValueWords(E, value);
        }
      }
      if (Nested != nullptr) NestedPart(E.NewLine().Lit(u"  "), Nested, 0);
      break;
    default:
      break;
  }
}

void _TMysqlSet::ComposeParts(TLzEmitter& E) {
  // A statement that ends the script without ";" took the blanks and line
  // breaks after its last word too: they are no part of it, and a text
  // that kept them would gain a line break on every round.
  int32_t count = KeywordCount(this);
  while (count > 0 && (KeywordAt(this, count - 1)->TokenType == ttWhiteSpace ||
                       KeywordAt(this, count - 1)->TokenType == ttLineBreak)) {
    --count;
  }
  if (count == 0) return;
  TSourceToken* first = KeywordAt(this, 0);
  TSourceToken* last = KeywordAt(this, count - 1);
  // Formatted, the range as the script holds it: the words under the case
  // options, every blank and comment between them once, and the comments
  // in front of the first word (a token's own text with comments would
  // repeat the comment tokens the range holds anyway).
  if (E.IsPretty() && first->OwnerList != nullptr && first->OwnerList == last->OwnerList &&
      last->PosInList - first->PosInList == count - 1) {
    E.Lit(first->OwnerList->GetRangeTextWithComments(first->PosInList, last->PosInList, 0));
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* token = KeywordAt(this, i);
    if (E.Walking()) {
      token->Iterate(E.Visitor);
    } else {
      E.Lit(token->GetTokenText().View());
    }
  }
}

void _TMysqlFetchCursor::ComposeParts(TLzEmitter& E) {
  E.Tok(FetchToken).BTok(NextToken).BTok(FromToken).BTok(CursorName).BTok(IntoToken);
  if (IntoList != nullptr) E.Blank().Joined(IntoList, true);
}

}  // namespace lz
