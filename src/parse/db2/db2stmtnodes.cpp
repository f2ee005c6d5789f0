/*
 * Writes, walks and lays out two DB2 parse nodes, SIGNAL and the WHEN item of a MERGE. Each has
 * one Compose that names its parts in source order; plain text, pretty text and the visitor walk
 * all run it with an emitter in a different mode, so a part added there reaches all three. The
 * MERGE item depends on AnalyzeAction having run first: it turns the action's node lists into the
 * field lists that Compose and LayoutChildren read.
 */
#include "parse/db2/db2stmtnodes.h"

#include <exception>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"

namespace lz {

// The field lists exist from construction on and are empty until AnalyzeAction fills them, so the
// other methods use them without a null test.
TLz_Db2MergeWhenClauseItem::TLz_Db2MergeWhenClauseItem(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      ValueFields(std::make_unique<TLzFieldList>(false)),
      SetFields(std::make_unique<TLzFieldList>(false)),
      ColumnFields(std::make_unique<TLzFieldList>(false)) {
  NodeKind = nkDb2MergeWhenClauseItem;
}

// Defined here because the header only forward-declares TLzFieldList, and unique_ptr needs the
// complete type to delete it.
TLz_Db2MergeWhenClauseItem::~TLz_Db2MergeWhenClauseItem() = default;

// ---- SIGNAL ---------------------------------------------------------------------------------

void _TDb2SignalStatement::Compose(TLzEmitter& E) {
  E.Tok(SignalToken);
  if (SqlstateToken != nullptr) {
    E.BTok(SqlstateToken).BTok(ValueToken).BTok(SqlstateValueToken);
  }
  // Nil in the SQLSTATE form, yet passed without a test: this relies on BTok writing nothing for a
  // nil token.
  E.BTok(ConditionNameToken);
  if (MessageClause != nullptr) {
    E.BItem(MessageClause->Slot(1)).BItem(MessageClause->Slot(2)).BItem(MessageClause->Slot(3));
    E.BNode(MessageClause->Node1);
  }
}

void _TDb2SignalStatement::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // In Walk mode the emitter hands each part to Visitor instead of building text, so the
    // children are visited between PreVisit and PostVisit in text order.
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// ---- MERGE WHEN item ------------------------------------------------------------------------

void TLz_Db2MergeWhenClauseItem::AnalyzeAction(TMergeSqlStatement* Merge) {
  LZ_ASSERT(OwnerStmt != nullptr, "owner stmt should be set before parse");
  // Emptied before the null test below, so an item without an action ends with empty lists, not
  // with those of an earlier run.
  SetFields->Clear();
  ColumnFields->Clear();
  ValueFields->Clear();
  if (Action == nullptr || Merge == nullptr) return;
  auto read = [&](TLz_Node* List, TLzFieldList* Into) {
    auto* items = NodeCast<TLz_List>(List);
    if (items == nullptr) return;
    for (int32_t i = 0; i < items->Count(); ++i) {
      if (auto* item = AsNode(items->GetItem(i))) Into->Add(dml::FieldFromItem(Merge, item, false));
    }
  };
  try {
    // UPDATE SET a = 1, b = 2 puts two fields in SetFields; INSERT (a, b) VALUES (1, 2) puts two
    // in ColumnFields and two in ValueFields. DELETE has no fields and takes the default branch.
    switch (Action->IntValue1) {
      case kDb2MergeUpdate:
        read(Action->Node5, SetFields.get());
        break;
      case kDb2MergeInsert:
        read(Action->Node5, ColumnFields.get());
        read(Action->Node6(), ValueFields.get());
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    // The fields read so far stay: the item's text shows what was read.
  }
}

void TLz_Db2MergeWhenClauseItem::Compose(TLzEmitter& E) {
  const bool walking = E.Walking();
  E.Tok(WhenToken);
  if (MatchCondition != nullptr) {
    // MATCHED alone fills one slot, while NOT MATCHED AND fills all three.
    E.BItem(MatchCondition->Slot(1)).BItem(MatchCondition->Slot(2)).BItem(MatchCondition->Slot(3));
    if (MatchCondition->Node1 != nullptr) {
      if (walking) {
        E.Node(MatchCondition->Node1);
      } else {
        // An expression's text may open with the blank it had in the source.
        const WideString condition = E.Of(MatchCondition->Node1);
        // Leading blanks are cut so that just one stands before the condition: " x = 1" becomes "x
        // = 1". A text of blanks only gives npos, which substr would reject with an exception, so
        // it is replaced by an empty view.
        const size_t first = condition.find_first_not_of(u' ');
        E.Blank().Indented(
            first == WideString::npos ? WideStringView() : WideStringView(condition).substr(first),
            0);
      }
    }
  }
  E.BTok(ThenToken);
  // Writes through the emitter it is given, not the outer E, because inside IndentedParts the
  // parts belong to the inner one. A walk visits the fields themselves; otherwise their list text
  // is built in the emitter's own plain or pretty style.
  auto fields = [&](TLzEmitter& A, TLzFieldList* List) {
    if (A.Walking()) {
      List->Iterate(A.Visitor);
      return;
    }
    dml::TListStyle style;
    style.Placed = false;
    style.Pretty = A.IsPretty();
    A.Indented(dml::FieldListText(List, style), 0);
  };
  if (Action != nullptr) {
    E.NewLine().Lit(u"  ").IndentedParts(0, [&](TLzEmitter& A) {
      switch (Action->IntValue1) {
        case kDb2MergeUpdate:
          A.Item(Action->Slot(1)).BItem(Action->Slot(2)).Blank();
          fields(A, SetFields.get());
          break;
        case kDb2MergeInsert:
          A.Item(Action->Slot(1)).BItem(Action->Slot(2)).Blank();
          fields(A, ColumnFields.get());
          A.BItem(Action->Slot(3)).NewLine().Item(Action->Slot(4)).BItem(Action->Slot(5)).Blank();
          fields(A, ValueFields.get());
          A.BItem(Action->Slot(6));
          break;
        case kDb2MergeDelete:
          A.Item(Action->Slot(1));
          break;
        default:
          break;
      }
    });
  }
  if (SignalAction != nullptr) E.NewLine().Node(SignalAction);
}

WideString TLz_Db2MergeWhenClauseItem::GetAsText() {
  return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
}

WideString TLz_Db2MergeWhenClauseItem::GetPrettyText() {
  return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
}

void TLz_Db2MergeWhenClauseItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

// Breaks the line before the action's first word and, for INSERT, also before VALUES in Slot4. An
// item whose action is a SIGNAL has a nil Action and returns at once.
void TLz_Db2MergeWhenClauseItem::MarkLineBreaks() {
  if (Action == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  dml::BreakAt(AsToken(Action->Slot(1)), indent);
  if (Action->IntValue1 == kDb2MergeInsert) dml::BreakAt(AsToken(Action->Slot(4)), indent);
}

void TLz_Db2MergeWhenClauseItem::LayoutChildren() {
  if (Action != nullptr) {
    if (Action->IntValue1 == kDb2MergeUpdate) {
      // Each field list is laid out with the keyword that opens its part: UPDATE or INSERT in
      // Slot1, VALUES in Slot4. Passing Slot1 for the values would tie them to the wrong line.
      dml::LayoutChild(SetFields.get(), this, false, 0, AsToken(Action->Slot(1)));
    } else if (Action->IntValue1 == kDb2MergeInsert) {
      dml::LayoutChild(ColumnFields.get(), this, false, 0, AsToken(Action->Slot(1)));
      dml::LayoutChild(ValueFields.get(), this, false, 0, AsToken(Action->Slot(4)));
    }
  }
  if (SignalAction != nullptr)
    dml::LayoutChild(SignalAction, this, true, FmtOpt()->IndentSize(), nullptr);
}

}  // namespace lz
