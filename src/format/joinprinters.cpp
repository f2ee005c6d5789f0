// The join, join-item and REFERENCES-clause printers.
#include "format/joinprinters.h"

#include "format/pptext.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzjoin.h"

namespace lz {

// Composes the text of a FROM item from its table or nested join, its join items, its parentheses
// and its alias, and the text of one join item from its words, joined table and condition. Each
// node gets its printer on first need and keeps one already set. The printer finds its node again
// by casting Owner(). Words and parentheses come from the nodes' keyword tokens, with a fallback
// for nodes that have none.
void TLzJoin::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TlzJoinPP(this);
}

void TLzJoinItem::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzJoinItemPP(this);
}

void TLzConstraintRefClause::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzConstraintRefClausePP(this);
}

namespace {

// An absent token gives empty text, so callers can add optional tokens untested.
WideString JoinTok(TSourceToken* t) { return t != nullptr ? t->GetTextWithComments() : WideString(); }

}  // namespace

WideString TlzJoinPP::GetJoinItemsText() {
  auto* join = dynamic_cast<TLzJoin*>(Owner());
  if (join == nullptr) return {};
  TPPText r;
  for (int32_t i = 0; i < join->JoinItems.GetCount(); ++i) {
    if (i > 0) r.Break();
    r.Add(ItemText(join->JoinItems.GetJoinItem(i), true));
  }
  // A member of a local is not moved implicitly on return; without std::move the text would be
  // copied.
  return std::move(r.Text);
}

WideString TlzJoinPP::GetPrettyText() {
  auto* join = dynamic_cast<TLzJoin*>(Owner());
  if (join == nullptr) return WrongOwnerText(TLzJoin::StaticClassName(), Owner());
  // Without its table the item gives no text at all, join items and alias included.
  if (join->Kind <= 1 && join->Table == nullptr) return {};
  const int32_t n = join->NestLevel;
  // A join built in code has no parenthesis tokens of the script: its own
  // stand in.
  const bool own = KeywordCount(join) == 0;
  TPPText body;
  if (join->Kind <= 1) {
    body.Add(ItemText(join->Table, true));
  } else if (join->Kind == 2) {
    body.Add(ItemText(join->NestedJoin, true));
  }
  const WideString items = GetJoinItemsText();
  if (!items.empty()) body.Break().Add(items);
  if (n <= 0) {
    if (join->AliasClause != nullptr) body.Blank().Add(join->AliasClause->GetPrettyText());
    return std::move(body.Text);
  }
  TPPText t;
  // The keywords hold the n opening parentheses first, then the n closing ones: with n = 2, 0 and
  // 1 open, 2 and 3 close.
  for (int32_t i = 0; i < n; ++i) t.Add(JoinTok(own ? join->GetLeftParenToken() : KeywordAt(join, i)));
  // The lines inside the parentheses shift by their width.
  t.Fix(body.Text, n);
  for (int32_t i = 0; i < n; ++i) {
    t.Add(JoinTok(own ? join->GetRightParenToken() : KeywordAt(join, n + i)));
  }
  if (join->AliasClause != nullptr) t.Blank().Add(join->AliasClause->GetPrettyText());
  return std::move(t.Text);
}

WideString TLzJoinItemPP::GetPrettyText() {
  auto* item = dynamic_cast<TLzJoinItem*>(Owner());
  if (item == nullptr) return WrongOwnerText(TLzJoinItem::StaticClassName(), Owner());
  if (item->Kind <= 1 && item->Table == nullptr) return {};
  TPPText t;
  const int32_t words = KeywordCount(item);
  if (words == 0) {
    // An item built in code names its join type instead.
    t.Add(item->GetJoinKeywordText());
  }
  for (int32_t i = 0; i < words; ++i) {
    if (i > 0) t.Blank();
    t.Add(JoinTok(KeywordAt(item, i)));
  }
  // Counts the blank added next: after LEFT JOIN, 9 columns wide, the joined item is fixed at 10.
  const int32_t width = t.Column() + 1;
  t.Blank();
  if (item->Kind == 1) {
    t.Fix(ItemText(item->Table, true), width);
  } else {
    t.Fix(ItemText(item->NestedJoin, true), width);
  }
  if (item->Condition == nullptr) return std::move(t.Text);
  // The ON or USING part always starts a line of its own.
  if (item->QualifierType == 1) {
    t.Break().Blanks(2).Add(JoinTok(item->QualifierWord(0))).Add(JoinTok(item->QualifierWord(1)));
    t.Hang(item->Condition->GetPrettyText()).Add(JoinTok(item->QualifierWord(2)));
  } else if (item->QualifierType == 2) {
    t.Break().Blanks(2).Add(JoinTok(item->QualifierWord(3))).Blank();
    t.Hang(item->Condition->GetPrettyText());
  }
  return std::move(t.Text);
}

WideString TLzConstraintRefClausePP::GetPrettyText() {
  auto* clause = dynamic_cast<TLzConstraintRefClause*>(Owner());
  if (clause == nullptr) return WrongOwnerText(TLzConstraintRefClause::StaticClassName(), Owner());
  // The node composes this text itself, so its layout is changed there.
  return clause->GetFormattedText();
}

}  // namespace lz
