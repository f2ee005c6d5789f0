/*
 * Turns parsed CREATE FUNCTION and CREATE TRIGGER nodes into statements that each own one nested
 * statement, then writes, breaks and lays them out. AnalyzeRoot builds the nested statement from
 * the body or action node; Compose and LayoutChildren use that member and leave the part out while
 * it is null, so analysis has to come first. Compose fixes the order of the written text, while
 * MarkLineBreaks and LayoutChildren reach the node through OwnRoot and do nothing without one. The
 * nested statement is released in the destructor and again on every reset.
 */
#include "parse/db2/db2functions.h"

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "parse/db2/db2routines.h"

namespace lz {

namespace {

// A clause that was not written gives nullptr, so callers can pass an optional clause or a
// NodeCast result and test just the token.
TSourceToken* TriggerSlot(TLz_DummyNode* Node, int32_t N) {
  return Node != nullptr ? AsToken(Node->Slot(N)) : nullptr;
}

// The words of a clause kept in a carrier's first slots, one blank apart.
void TriggerWords(TLzEmitter& E, TLz_DummyNode* Clause, int32_t Count) {
  if (Clause == nullptr) return;
  E.Item(Clause->Slot(1));
  // Slots count from 1. The first went out without a blank because it opens the line; with Count
  // 3, slots 2 and 3 follow here.
  for (int32_t n = 2; n <= Count; ++n) E.BItem(Clause->Slot(n));
}

// Puts a child on a line of its own, one indent step in. A null child is skipped, so optional
// clauses can be passed unchecked.
void LayoutOnOwnLine(TLz_Node* Child, TLz_Node* Parent) {
  if (Child != nullptr) Child->Layout(Parent, true, FmtOpt()->IndentSize(), 0, nullptr, 0);
}

}  // namespace

// ---- CREATE FUNCTION ------------------------------------------------------------------------

TDb2CreateFunction::TDb2CreateFunction(TDbVendor Vendor)
    : TCustomDb2Stmt(Vendor, sstDb2Createfunction) {}

// Done here, while this object and its member are both still whole, because the helper is handed
// both.
TDb2CreateFunction::~TDb2CreateFunction() { FreeNestedStatement(this, BodyStatement); }

// AnalyzeRoot sets BodyStatement only when the node has a body, so without this a second analysis
// could keep the body of the first.
void TDb2CreateFunction::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  FreeNestedStatement(this, BodyStatement);
}

// Returns 0 on success, also for a function without a body, and -1 when a written body yields no
// statement. The cast is unchecked: Root must be a _TDb2CreateFunction.
int32_t TDb2CreateFunction::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2CreateFunction*>(Root);
  if (node->Body != nullptr) {
    BodyStatement = CreateDb2StatementForNode(this, node->Body);
    // The factory recorded why: a function without the body it was written
    // with is not read.
    if (!BodyStatement) return -1;
  }
  // The body has no ";" of its own: the function's ends the whole text. A
  // script's statement keeps the delimiter its splitter found.
  if (node->SemicolonToken != nullptr) DelimiterToken = node->SemicolonToken;
  return 0;
}

void TDb2CreateFunction::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2CreateFunction*>(Root);
  E.Tok(node->CreateToken).BTok(node->FunctionToken).BNode(node->FunctionName);
  E.BTok(node->LeftParenToken);
  // An empty list opens no block, so "(" and ")" both stay on the line of the name.
  if (node->Parameters != nullptr && node->Parameters->Count() > 0)
    IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& P) { P.Stacked(node->Parameters, true); });
  E.BTok(node->RightParenToken);
  IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& R) { R.Node(node->Returns); });
  IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& O) { O.Stacked(node->Options); });
  // Tests the built statement, not node->Body: the text comes from the nested statement, so a body
  // that was not analysed is not written.
  if (BodyStatement)
    IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& B) { B.Node(BodyStatement.get()); });
}

void TDb2CreateFunction::MarkLineBreaks() {
  auto* node = static_cast<_TDb2CreateFunction*>(OwnRoot());
  if (node == nullptr) return;
  MarkParameterBreaks(node->LeftParenToken, node->RightParenToken, node->Parameters);
}

void TDb2CreateFunction::LayoutChildren() {
  auto* node = static_cast<_TDb2CreateFunction*>(OwnRoot());
  if (node == nullptr) return;
  LayoutParameters(this, node->Parameters);
  LayoutOnOwnLine(node->Returns, this);
  // Options may be null, so the condition tests it before Count() on each pass. Each option gets
  // its own line.
  for (int32_t i = 0; node->Options != nullptr && i < node->Options->Count(); ++i)
    LayoutOnOwnLine(AsNode(node->Options->GetItem(i)), this);
  LayoutOnOwnLine(BodyStatement.get(), this);
}

// ---- CREATE TRIGGER -------------------------------------------------------------------------

TDb2CreateTrigger::TDb2CreateTrigger(TDbVendor Vendor)
    : TCustomDb2Stmt(Vendor, sstDb2CreateTrigger) {}

TDb2CreateTrigger::~TDb2CreateTrigger() { FreeNestedStatement(this, TriggeredStatement); }

void TDb2CreateTrigger::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  // Needed before a new analysis, since an action without a statement would leave the old
  // TriggeredStatement in place.
  FreeNestedStatement(this, TriggeredStatement);
}

int32_t TDb2CreateTrigger::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2CreateTrigger*>(Root);
  // A WHEN clause alone triggers no statement.
  if (node->Action != nullptr && node->Action->Statement != nullptr) {
    TriggeredStatement = CreateDb2StatementForNode(this, node->Action->Statement);
    // A written statement that cannot be built fails the whole trigger, before the delimiter is
    // touched.
    if (!TriggeredStatement) return -1;
  }
  if (node->SemicolonToken != nullptr) DelimiterToken = node->SemicolonToken;
  return 0;
}

// The three activation slots have room for NO CASCADE BEFORE, the five granularity slots for FOR
// EACH ROW MODE DB2SQL.
void TDb2CreateTrigger::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2CreateTrigger*>(Root);
  E.Tok(node->CreateKeyword).BTok(node->TriggerKeyword).BNode(node->TriggerName);
  IndentedBlock(E, FmtOpt()->IndentSize(),
           [&](TLzEmitter& C) { TriggerWords(C, node->ActivationTime, 3); });
  IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& C) {
    TLz_DummyNode* event = node->TriggerEvent;
    if (event != nullptr) {
      C.Item(event->Slot(1));
      // Slot 2 is written only along with a list, the shape of UPDATE OF a, b; a lone event word
      // ends after slot 1.
      if (event->List1() != nullptr) {
        C.BItem(event->Slot(2)).Blank();
        C.Joined(event->List1());
      }
    }
    // Inside the event's block, so ON and the table stay on the event's line.
    C.BTok(node->OnKeyword).BNode(node->TableName);
  });
  if (TLz_DummyNode* referencing = node->Referencing) {
    IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& C) {
      C.Item(referencing->Slot(1)).Blank();
      // Every item after the first under the first.
      C.IndentedParts(0, [&](TLzEmitter& I) {
        TLz_List* items = referencing->List1();
        for (int32_t i = 0; items != nullptr && i < items->Count(); ++i) {
          auto* item = NodeCast<TLz_DummyNode>(items->GetItem(i));
          if (item == nullptr) continue;
          if (i > 0) I.NewLine();
          I.Item(item->Slot(1));
          if (item->Node1 != nullptr) Db2SourcePart(I.Blank(), item->Node1);
        }
      });
    });
  }
  IndentedBlock(E, FmtOpt()->IndentSize(),
           [&](TLzEmitter& C) { TriggerWords(C, node->Granularity, 5); });
  // The WHEN clause belongs to the action but is written independently of its statement, so either
  // can appear alone.
  _TDb2TriggerWhen* when = node->Action != nullptr ? node->Action->WhenClause : nullptr;
  if (when != nullptr)
    IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& C) { Db2SourcePart(C, when); });
  if (TriggeredStatement)
    IndentedBlock(E, FmtOpt()->IndentSize(), [&](TLzEmitter& C) { C.Node(TriggeredStatement.get()); });
}

void TDb2CreateTrigger::MarkLineBreaks() {
  auto* node = static_cast<_TDb2CreateTrigger*>(OwnRoot());
  if (node == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  for (TLz_DummyNode* clause : {node->ActivationTime, node->Granularity}) {
    if (TSourceToken* first = TriggerSlot(clause, 1)) {
      first->SetLineBreakBefore(1);
      first->SetSpaceBefore(indent);
    }
  }
  if (TLz_DummyNode* referencing = node->Referencing) {
    // Only the break is set here; the indent comes from LayoutChildren, which moves this word
    // together with its items.
    if (TSourceToken* word = TriggerSlot(referencing, 1)) word->SetLineBreakBefore(1);
    TLz_List* items = referencing->List1();
    // Starts at 1 because the first item stays on the REFERENCING line: of three items, the second
    // and third get breaks.
    for (int32_t i = 1; items != nullptr && i < items->Count(); ++i) {
      if (TSourceToken* first = TriggerSlot(NodeCast<TLz_DummyNode>(items->GetItem(i)), 1))
        first->SetLineBreakBefore(1);
    }
  }
}

void TDb2CreateTrigger::LayoutChildren() {
  auto* node = static_cast<_TDb2CreateTrigger*>(OwnRoot());
  if (node == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  if (TLz_DummyNode* referencing = node->Referencing) {
    TLz_List* items = referencing->List1();
    auto* firstItem = items != nullptr && items->Count() > 0
                          ? NodeCast<TLz_DummyNode>(items->GetItem(0))
                          : nullptr;
    auto* lastItem = items != nullptr && items->Count() > 0
                         ? NodeCast<TLz_DummyNode>(items->GetItem(items->Count() - 1))
                         : nullptr;
    TSourceToken* first = TriggerSlot(firstItem, 1);
    // The range must reach the end of the last item, which is the end of Node1 if it has one and
    // otherwise its first word.
    TSourceToken* last = lastItem != nullptr && lastItem->Node1 != nullptr
                             ? lastItem->Node1->EndToken()
                             : TriggerSlot(lastItem, 1);
    if (first != nullptr && last != nullptr) {
      // The order matters. The later items are first brought to the first item's column, read
      // while REFERENCING is not yet indented; then the whole clause moves by the indent, which
      // keeps the items in line.
      IndentTokens(first, last, false, 0, TokenColumn(first, true), true);
      if (TSourceToken* word = TriggerSlot(referencing, 1))
        IndentTokens(word, last, true, indent, 0, true);
    }
  }
  if (node->Action != nullptr) LayoutOnOwnLine(node->Action->WhenClause, this);
  LayoutOnOwnLine(TriggeredStatement.get(), this);
}

}  // namespace lz
