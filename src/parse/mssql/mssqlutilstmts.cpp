/*
 * Analyses the parse nodes of GRANT, RAISERROR and the DROP statements, and writes the statements
 * back as text. In each class AnalyzeRoot casts the root to its own node type, answers -1 for
 * another type and 0 on success; Compose casts the root again and emits its tokens in script
 * order, writing nothing when the cast fails. Compose works from the node's own lists, so the text
 * hardly depends on the analysis: only RAISERROR prefers an analysed result, its ValueExpression.
 * Lists and names taken over from a node stay the node list's property, so ClearAnalysis only lets
 * go of them.
 */
#include "parse/mssql/mssqlutilstmts.h"

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"

namespace lz {

namespace {
// Where a dropped name is met: it is a table, or a view, of the script.
constexpr uint8_t kDropTableLocation = 40;
constexpr uint8_t kDropViewLocation = 41;

// Slots count from 1. A nil node gives nil, so a caller need not test for an absent clause first.
TSourceToken* SlotToken(TLz_DummyNode* Node, int32_t N) {
  return Node != nullptr ? AsToken(Node->Slot(N)) : nullptr;
}

// Analyses each name of Names at Location in Statement.
int32_t AnalyzeNames(TCustomSqlStatement* Statement, TLz_List* Names, uint8_t Location) {
  // A nil list counts as no names and succeeds.
  for (int32_t i = 0; Names != nullptr && i < Names->Count(); ++i) {
    auto* name = NodeCast<TLz_Attr>(Names->GetItem(i));
    // An entry of another type ends the walk; the names before it have been analysed by then.
    if (name == nullptr) return -1;
    name->Analyze(Statement, name, Location);
  }
  return 0;
}
}  // namespace

// ---- GRANT ---------------------------------------------------------------------------

TMssqlGrant::TMssqlGrant(TDbVendor Vendor)
    : TMssqlStatement(Vendor, sstMssqlGrant), GranteeList(std::make_unique<TLz_AttrList>(false)) {}

// Defined here because the header only declares TLz_AttrList, and unique_ptr needs the complete
// type to delete it.
TMssqlGrant::~TMssqlGrant() = default;

// The list object stays and is only emptied: AnalyzeRoot fills it without testing for nil.
void TMssqlGrant::ClearAnalysis() {
  GrantObject = nullptr;
  GranteeList->Clear();
}

int32_t TMssqlGrant::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* g = dynamic_cast<_TMssqlGrant*>(Root);
  if (g == nullptr) return -1;
  CopyNodeListToAttrList(g->Grantees, GranteeList.get());
  // GrantObject stays nil for statement permissions, which name no object.
  if (g->GrantForm == kGrantObjectPermissions && g->OnClause != nullptr)
    GrantObject = g->OnClause->Node1;
  return 0;
}

void TMssqlGrant::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* g = dynamic_cast<_TMssqlGrant*>(Root);
  if (g == nullptr) return;
  E.Tok(g->GrantToken).BTok(g->AllToken).BTok(g->PrivilegesToken);
  TLz_List* permissions = g->GrantForm == kGrantStatementPermissions ? g->StatementPermissions
                                                                     : g->ObjectPermissions;
  // GRANT ALL has a nil list in either form, so no line is opened for permissions.
  if (permissions != nullptr) {
    E.NewLine().Lit(u"  ");
    for (int32_t i = 0; i < permissions->Count(); ++i) {
      auto* p = NodeCast<TLz_DummyNode>(permissions->GetItem(i));
      if (p == nullptr) continue;
      // The comma belongs to the later item and goes before its words; the first item has none.
      if (i > 0) E.Tok(p->SeparatorToken());
      // A statement permission such as CREATE TABLE fills both slots, an object permission such as
      // SELECT only the first.
      E.Item(p->Slot(1)).BItem(p->Slot(2));
    }
  }
  if (TLz_DummyNode* on = g->OnClause) {
    TSourceToken* onWord = SlotToken(on, 1);
    // Writes the columns in their parentheses with no blank in front, so one column gives "(a) ON
    // t" before ON and "ON t(a)" after the object.
    auto columns = [&] { E.Tok(KeywordAt(on, 0)).Joined(on->List1(), true).Tok(KeywordAt(on, 1)); };
    E.NewLine().Lit(u"  ");
    if (on->IntValue1 == kGrantColumnsBeforeOn) {
      columns();
      E.BTok(onWord).BNode(on->Node1);
    } else {
      E.Tok(onWord).BNode(on->Node1);
      if (on->IntValue1 == kGrantColumnsAfterObject) columns();
    }
  }
  E.NewLine().Tok(g->ToToken).Blank().Joined(g->Grantees, true);
  if (TLz_DummyNode* w = g->WithGrantOption) E.NewLine().Item(w->Slot(1)).BItem(w->Slot(2)).BItem(w->Slot(3));
  if (TLz_DummyNode* a = g->AsClause) E.NewLine().Item(a->Slot(1)).BItem(a->Slot(2));
}

// ---- RAISERROR -----------------------------------------------------------------------

int32_t TMssqlRaiserror::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* r = dynamic_cast<_TMssqlRaiserror*>(Root);
  if (r == nullptr) return -1;
  // Only values after a message number make a chain; for the other forms ValueExpression stays
  // nil.
  if (r->ValueList != nullptr) ValueExpression = MakeCommaExpr(this, r->ValueList);
  return 0;
}

void TMssqlRaiserror::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* r = dynamic_cast<_TMssqlRaiserror*>(Root);
  if (r == nullptr) return;
  E.Tok(r->RaiserrorToken);
  switch (r->RaiserrorForm) {
    case kRaiserrorCall:
      E.Blank().Tok(r->LeftParenToken);
      E.IndentedParts(0, [&](TLzEmitter& Arguments) { Arguments.Joined(r->ArgumentList, true); });
      E.Tok(r->RightParenToken);
      break;
    case kRaiserrorVariables:
      E.BTok(r->FirstOperandToken).BTok(r->SecondOperandToken);
      break;
    // Takes kRaiserrorNumber, and also a form left at 0.
    default:
      E.BTok(r->FirstOperandToken);
      // The formatted text sets the comma apart from the number.
      if (E.IsPretty()) {
        E.BTok(r->CommaToken);
      } else {
        // Gives "50001," where the formatted text has "50001 ,".
        E.Tok(r->CommaToken);
      }
      // Without an analysis there is no chain yet, and the values come straight from the node's
      // list.
      if (ValueExpression != nullptr) {
        E.Inline(ValueExpression);
      } else if (r->ValueList != nullptr) {
        E.Blank().IndentedParts(0, [&](TLzEmitter& Values) { Values.Joined(r->ValueList, true); });
      }
      break;
  }
  // Tested after the switch, so WITH and its options follow whichever form was written.
  if (r->WithToken != nullptr) E.BTok(r->WithToken).Blank().Joined(r->OptionList, true);
}

// ---- DROP TABLE, DROP VIEW -----------------------------------------------------------

int32_t TMssqlDropTable::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* d = dynamic_cast<_TMssqlDropTable*>(Root);
  // A name that fails returns before FirstTableName is set.
  if (d == nullptr || AnalyzeNames(this, d->TableNames, kDropTableLocation) != 0) return -1;
  if (d->TableNames != nullptr && d->TableNames->Count() > 0)
    FirstTableName = AsNode(d->TableNames->GetItem(0));
  return 0;
}

void TMssqlDropTable::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* d = dynamic_cast<_TMssqlDropTable*>(Root);
  if (d == nullptr) return;
  E.Tok(d->DropToken).BTok(d->TableKeywordToken).Blank().Joined(d->TableNames, true);
}

int32_t TMssqlDropView::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* d = dynamic_cast<_TMssqlDropView*>(Root);
  if (d == nullptr) return -1;
  return AnalyzeNames(this, d->ViewNames, kDropViewLocation);
}

void TMssqlDropView::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* d = dynamic_cast<_TMssqlDropView*>(Root);
  if (d == nullptr) return;
  E.Tok(d->DropToken).BTok(d->ViewKeywordToken).Blank();
  // A name written on several lines keeps its later lines under its first.
  E.IndentedParts(0, [&](TLzEmitter& Names) { Names.Joined(d->ViewNames, true); });
}

// ---- DROP INDEX ----------------------------------------------------------------------

int32_t TMssqlDropIndex::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* d = dynamic_cast<_TMssqlDropIndex*>(Root);
  if (d == nullptr) return -1;
  // These point at the node's own lists, so a change made through them also shows in Compose.
  IndexItems = d->IndexItems;
  Options = d->Options;
  return 0;
}

void TMssqlDropIndex::ClearAnalysis() {
  IndexItems = nullptr;
  Options = nullptr;
}

void TMssqlDropIndex::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* d = dynamic_cast<_TMssqlDropIndex*>(Root);
  if (d == nullptr) return;
  E.Tok(d->DropToken).BTok(d->JoinToken).BTok(d->IndexKeywordToken);
  // Each index on a line of its own, its comma at the end of the line
  // before the next one; each option likewise, every token after a blank.
  TLz_List* items = d->IndexItems;
  for (int32_t i = 0; items != nullptr && i < items->Count(); ++i) {
    auto* item = dynamic_cast<_TMssqlDropIndexItem*>(AsNode(items->GetItem(i)));
    if (item == nullptr) continue;
    if (i > 0) {
      E.NewLine().Node(item->IndexName);
    } else {
      E.BNode(item->IndexName);
    }
    // ON is written only together with a table name; an index given as table.index has neither.
    if (item->TableName != nullptr) E.BTok(item->OnToken).BNode(item->TableName);
    // Item i writes the comma held by item i + 1. With two indexes, i = 0 writes the comma of item
    // 1 after a blank, and i = 1 finds no next item and writes none.
    if (i + 1 < items->Count()) E.BItem(ItemSeparator(items->GetItem(i + 1)));
  }
  // The parentheses and options belong to WITH, so without it the statement ends here.
  if (d->WithToken == nullptr) return;
  E.NewLine().Tok(d->WithToken).Tok(d->LeftParenToken);
  TLz_List* options = d->Options;
  for (int32_t i = 0; options != nullptr && i < options->Count(); ++i) {
    TLz_Node* option = AsNode(options->GetItem(i));
    if (option == nullptr) continue;
    if (i > 0) E.NewLine();
    for (int32_t k = 0; k < KeywordCount(option); ++k) E.BTok(KeywordAt(option, k));
    // Taken from the next option as with the indexes, but set without a blank before it.
    if (i + 1 < options->Count()) E.Item(ItemSeparator(options->GetItem(i + 1)));
  }
  E.NewLine().Tok(d->RightParenToken);
}

// ---- DROP PROCEDURE ------------------------------------------------------------------

TMssqlDropProcedure::TMssqlDropProcedure(TDbVendor Vendor)
    : TMssqlStatement(Vendor, sstMssqlDropProcedure),
      ProcedureNames(std::make_unique<TLz_AttrList>(false)) {}

// Out of line for the same reason as the destructor of TMssqlGrant.
TMssqlDropProcedure::~TMssqlDropProcedure() = default;

void TMssqlDropProcedure::ClearAnalysis() { ProcedureNames->Clear(); }

int32_t TMssqlDropProcedure::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement*) {
  auto* d = dynamic_cast<_TMssqlDropProcedure*>(Root);
  if (d == nullptr) return -1;
  // Analyze is not called on these names, unlike those of DROP TABLE and DROP VIEW.
  CopyNodeListToAttrList(d->ProcedureNames, ProcedureNames.get());
  return 0;
}

void TMssqlDropProcedure::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* d = dynamic_cast<_TMssqlDropProcedure*>(Root);
  if (d == nullptr) return;
  // Reads the node's list, not the copy in the field of the same name, so clearing the analysis
  // does not change the text.
  E.Tok(d->DropToken).BTok(d->ProcKeywordToken).Blank().Joined(d->ProcedureNames, true);
}

}  // namespace lz
