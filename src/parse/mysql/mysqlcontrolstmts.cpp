/*
 * Turns the parse nodes of MySQL's IF, CASE, LOOP, REPEAT and WHILE into statements that own what
 * stands in their branches or bodies. AnalyzeRoot fills the statement lists from the node, and
 * Compose and LayoutChildren later read those lists beside the node's keywords and conditions, so
 * analysis has to run first for the branches to appear. Node and lists are matched by position:
 * branch i of the node goes with list i of the statement. MarkLineBreaks needs the node alone, as
 * it sets its breaks on the keyword tokens.
 */
#include "parse/mysql/mysqlcontrolstmts.h"

#include <utility>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/rootedstatement.h"

namespace lz {

namespace {

// Where a condition of a procedural statement stands, for the names it
// binds.
constexpr uint8_t kProceduralCondition = 59;

// Binds the names in the condition for statement S; a node that is no TLzCustomExpression is
// passed over without an error.
void AnalyzeCondition(TLz_Node* Condition, TCustomSqlStatement* S) {
  if (auto* e = NodeCast<TLzCustomExpression>(Condition))
    e->Analyze(S, kProceduralCondition, true, nullptr);
}

// The branch's statements after one blank, the later ones under the first.
void BranchAfter(TLzEmitter& E, TLzStatementList* Body) {
  // The text already on the line decides the column: after "WHEN 1 THEN " a second statement
  // starts 12 characters in, after "ELSE " only 5.
  E.Blank().IndentedParts(0, [&](TLzEmitter& B) { ComposeStatements(B, Body); });
}

// Lead (WHEN, ELSEIF) and its condition, its later lines under its first
// character; THEN and the branch's statements.
void ConditionalBranch(TLzEmitter& E, TSourceToken* Lead, TLz_Node* Condition,
                       TSourceToken* Then, TLzStatementList* Body) {
  E.Tok(Lead).Inline(Condition).BTok(Then);
  BranchAfter(E, Body);
}

// ELSE and the branch's statements, the later ones under the first.
void ElseBranch(TLzEmitter& E, TLz_DummyNode* Else, TLzStatementList* Body) {
  E.Tok(ElseWord(Else));
  BranchAfter(E, Body);
}

// Gives nullptr for an index past the end, as happens when a text is composed before analysis has
// filled the lists. A negative index becomes a huge size_t and so fails the same test.
template <class T>
T* At(const std::vector<std::unique_ptr<T>>& Lists, int32_t Index) {
  return static_cast<size_t>(Index) < Lists.size() ? Lists[static_cast<size_t>(Index)].get()
                                                   : nullptr;
}

}  // namespace

// ---- ELSEIF ---------------------------------------------------------------------------------

void _TMySQLElseIf::LayoutChildren() {
  // Only the condition is laid out here, because the branch's statements belong to the IF
  // statement, which lays them out itself.
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, ElseIfKeyword, 0);
}

// ---- IF -------------------------------------------------------------------------------------

int32_t TMySQLIfStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // The cast is unchecked, here and in the other methods that take a root: the node must be of the
  // kind that OwnKind returns.
  auto* node = static_cast<_TMySQLIfStmt*>(Root);
  AnalyzeCondition(node->Condition, this);
  BuildBranches(node);
  return 0;
}

void TMySQLIfStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMySQLIfStmt*>(Root);
  ConditionalBranch(E, node->IfKeyword, node->Condition, node->ThenKeyword, &ThenStatements);
  // The ELSEIF branches as one block two blanks in, each on a line of its
  // own; the step runs without them too, its blanks trimmed by the next
  // line break.
  E.NewLine().Lit(u"  ").IndentedParts(0, [&](TLzEmitter& B) {
    // The index counts skipped items too, so that ElseIfAt(i) still finds the list of the branch
    // at that place in ElseIfList.
    for (int32_t i = 0; node->ElseIfList != nullptr && i < node->ElseIfList->Count(); ++i) {
      auto* branch = NodeCast<_TMySQLElseIf>(AsNode(node->ElseIfList->GetItem(i)));
      if (branch == nullptr) continue;
      if (i > 0) B.NewLine();
      ConditionalBranch(B, branch->ElseIfKeyword, branch->Condition, branch->ThenKeyword,
                        ElseIfAt(i));
    }
  });
  // The node tells whether ELSE was written; ElseStatements exists either way and may be empty.
  if (node->ElsePart != nullptr) {
    E.NewLine().Lit(u"  ").IndentedParts(
        0, [&](TLzEmitter& B) { ElseBranch(B, node->ElsePart, &ElseStatements); });
  }
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndIfKeyword);
}

void TMySQLIfStmt::MarkLineBreaks() {
  auto* node = static_cast<_TMySQLIfStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (TSourceToken* word = ElseWord(node->ElsePart)) word->SetLineBreakBefore(1);
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

void TMySQLIfStmt::LayoutChildren() {
  auto* node = static_cast<_TMySQLIfStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (node->Condition != nullptr) node->Condition->Layout(this, false, 0, 0, node->IfKeyword, 0);
  LayoutStatements(this, &ThenStatements, false);
  for (int32_t i = 0; node->ElseIfList != nullptr && i < node->ElseIfList->Count(); ++i) {
    auto* branch = NodeCast<_TMySQLElseIf>(AsNode(node->ElseIfList->GetItem(i)));
    if (branch == nullptr) continue;
    // Each branch takes two steps, first its node with the condition, then its statements from
    // this statement's own list, which keeps the source order.
    branch->Layout(this, true, 0, 0, nullptr, 0);
    LayoutStatements(this, ElseIfAt(i), false);
  }
  if (node->ElsePart != nullptr) LayoutStatements(this, &ElseStatements, false);
}

// ---- CASE -----------------------------------------------------------------------------------

TMySQLCaseStmt::TMySQLCaseStmt(TDbVendor Vendor)
    : TCustomMySQLStmt(Vendor, sstMySQLCaseStmt), FElse(std::make_unique<TLzStatementList>(true)) {}

// The branches are emptied in the destructor's body because the members are destroyed only after
// it, and their statements must first be taken off this statement's child nodes.
TMySQLCaseStmt::~TMySQLCaseStmt() { FreeBranches(); }

void TMySQLCaseStmt::SetElseStatements(std::unique_ptr<TLzStatementList> List) {
  // The old list is emptied before the assignment frees it; the other order would leave nothing to
  // take the child nodes from.
  ClearNestedStatements(this, FElse.get());
  FElse = std::move(List);
}

void TMySQLCaseStmt::FreeBranches() {
  for (auto& list : WhenStatements) ClearNestedStatements(this, list.get());
  WhenStatements.clear();
  ClearNestedStatements(this, FElse.get());
}

// AnalyzeRoot appends to WhenStatements, so without this a second analysis of two WHEN branches
// would leave four lists, and Compose would pair the branches with the two old ones.
void TMySQLCaseStmt::ResetAnalysis() {
  TCustomMySQLStmt::ResetAnalysis();
  FreeBranches();
}

int32_t TMySQLCaseStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TMysqlCaseStmt*>(Root);
  for (int32_t i = 0; node->WhenList != nullptr && i < node->WhenList->Count(); ++i) {
    // The list is added before the item's type is known, so an item that is no TLzCaseWhen still
    // gets an empty one and the later lists keep the index of their branch.
    WhenStatements.push_back(std::make_unique<TLzStatementList>(true));
    if (auto* when = NodeCast<TLzCaseWhen>(AsNode(node->WhenList->GetItem(i))))
      AddMySQLStatements(this, when->Statements, WhenStatements.back().get());
  }
  // SetElseStatements can have handed over a null list, and the next call needs one to fill.
  if (FElse == nullptr) FElse = std::make_unique<TLzStatementList>(true);
  AddMySQLStatements(this, ElseNodes(node->ElsePart), FElse.get());
  return 0;
}

void TMySQLCaseStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMysqlCaseStmt*>(Root);
  E.Tok(node->CaseKeyword).BNode(node->InputExpr);
  // The WHEN and ELSE lines at the statement's first column.
  E.NewLine();
  for (int32_t i = 0; node->WhenList != nullptr && i < node->WhenList->Count(); ++i) {
    auto* when = NodeCast<TLzCaseWhen>(AsNode(node->WhenList->GetItem(i)));
    if (when == nullptr) continue;
    // The first WHEN uses the line break written before the loop; only later ones add their own.
    if (i > 0) E.NewLine();
    ConditionalBranch(E, KeywordAt(when, 0), when->ConditionExpr, KeywordAt(when, 1),
                      At(WhenStatements, i));
  }
  // FElse is made in the constructor even for a CASE without ELSE, so ElsePart on the node has to
  // decide.
  if (node->ElsePart != nullptr) {
    E.NewLine();
    ElseBranch(E, node->ElsePart, FElse.get());
  }
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndIfKeyword);
}

void TMySQLCaseStmt::MarkLineBreaks() {
  auto* node = static_cast<_TMysqlCaseStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (TSourceToken* word = ElseWord(node->ElsePart)) word->SetLineBreakBefore(1);
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

void TMySQLCaseStmt::LayoutChildren() {
  auto* node = static_cast<_TMysqlCaseStmt*>(OwnRoot());
  if (node == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  if (node->InputExpr != nullptr)
    node->InputExpr->Layout(this, false, 0, 0, node->CaseKeyword, 0);
  for (int32_t i = 0; node->WhenList != nullptr && i < node->WhenList->Count(); ++i) {
    // Here a WHEN item is given one indent size from the format options, whereas Compose writes it
    // at the statement's first column.
    if (TLz_Node* when = AsNode(node->WhenList->GetItem(i)))
      when->Layout(this, true, indent, 0, nullptr, 0);
  }
  if (node->ElsePart != nullptr) LayoutStatements(this, FElse.get(), false);
}

// ---- the loops ------------------------------------------------------------------------------

void TCustomMySQLLoopStmt::LayoutBody() { LayoutStatements(this, &BodyStatements, false); }

void TCustomMySQLLoopStmt::EmitBody(TLzEmitter& E) {
  // The two literal blanks already set the column for the whole block, hence the further indent of
  // 0: later statements start under the first.
  E.NewLine().Lit(u"  ").IndentedParts(0, [&](TLzEmitter& B) { ComposeStatements(B, &BodyStatements); });
}

void TCustomMySQLLoopStmt::MarkLineBreaks() {
  // The cast accepts the kinds of all three loops, so this one method serves LOOP, REPEAT and
  // WHILE.
  auto* node = NodeCast<_TMySQLCustomLoop>(OwnRoot());
  if (node == nullptr) return;
  // After a label the loop's word starts the next line: the break goes
  // before the word, where the layout indents a line, not after the label.
  if (node->BeginLabel != nullptr) {
    TSourceToken* word = nullptr;
    // Each loop class keeps its opening word in a field of its own. A node has one kind, so at
    // most one of the three casts succeeds and no later one overwrites the word.
    if (auto* loop = NodeCast<_TMySQLLoopStmt>(node)) word = loop->LoopKeyword;
    if (auto* repeat = NodeCast<_TMySQLRepeatStmt>(node)) word = repeat->RepeatKeyword;
    if (auto* loop = NodeCast<_TMySQLWhileStmt>(node)) word = loop->WhileKeyword;
    if (word != nullptr) word->SetLineBreakBefore(1);
  }
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

int32_t TMySQLLoopStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  BuildBody(static_cast<_TMySQLLoopStmt*>(Root));
  return 0;
}

void TMySQLLoopStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMySQLLoopStmt*>(Root);
  if (node->BeginLabel != nullptr) E.Tok(node->BeginLabel).Blank();
  E.Tok(node->LoopKeyword);
  EmitBody(E);
  E.NewLine().Blank().Tok(node->EndKeyword);
  E.BTok(node->EndLoopKeyword).BTok(node->EndLabel);
}

void TMySQLLoopStmt::LayoutChildren() {
  // LOOP has no condition, which leaves the body as the only child to lay out.
  if (OwnRoot() != nullptr) LayoutBody();
}

int32_t TMySQLRepeatStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TMySQLRepeatStmt*>(Root);
  // The condition follows the body in the source, so it is analysed second; WHILE does the reverse
  // for the same reason.
  BuildBody(node);
  AnalyzeCondition(node->Condition, this);
  return 0;
}

void TMySQLRepeatStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMySQLRepeatStmt*>(Root);
  if (node->BeginLabel != nullptr) E.Tok(node->BeginLabel).Blank();
  E.Tok(node->RepeatKeyword);
  EmitBody(E);
  // UNTIL goes back to the loop's own column, outside the block that EmitBody indented.
  E.NewLine().Tok(node->UntilKeyword).Inline(node->Condition);
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndRepeatKeyword).BTok(node->EndLabel);
}

void TMySQLRepeatStmt::MarkLineBreaks() {
  // The shared part sees to the label and END; UNTIL exists in this loop alone and is added
  // afterwards.
  TCustomMySQLLoopStmt::MarkLineBreaks();
  auto* node = static_cast<_TMySQLRepeatStmt*>(OwnRoot());
  if (node != nullptr && node->UntilKeyword != nullptr) node->UntilKeyword->SetLineBreakBefore(1);
}

void TMySQLRepeatStmt::LayoutChildren() {
  auto* node = static_cast<_TMySQLRepeatStmt*>(OwnRoot());
  if (node == nullptr) return;
  // Body before condition again, since UNTIL is written below the statements.
  LayoutBody();
  if (node->Condition != nullptr)
    node->Condition->Layout(this, false, 0, 0, node->UntilKeyword, 0);
}

int32_t TMySQLWhileStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TMySQLWhileStmt*>(Root);
  AnalyzeCondition(node->Condition, this);
  BuildBody(node);
  return 0;
}

void TMySQLWhileStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TMySQLWhileStmt*>(Root);
  if (node->BeginLabel != nullptr) E.Tok(node->BeginLabel).Blank();
  E.Blank().Tok(node->WhileKeyword).Inline(node->Condition).BTok(node->DoKeyword);
  EmitBody(E);
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndWhileKeyword).BTok(node->EndLabel);
}

void TMySQLWhileStmt::LayoutChildren() {
  auto* node = static_cast<_TMySQLWhileStmt*>(OwnRoot());
  if (node == nullptr) return;
  // The condition stands on the opening line and is laid out ahead of the body, with the WHILE
  // word passed as the token it follows.
  if (node->Condition != nullptr)
    node->Condition->Layout(this, false, 0, 0, node->WhileKeyword, 0);
  LayoutBody();
}

}  // namespace lz
