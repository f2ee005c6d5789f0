/*
 * Turns the parse nodes of DB2's IF, CASE, WHILE, REPEAT, LOOP and FOR into statements that hold
 * their nested statements, and gives those statements their text and layout. AnalyzeRoot comes
 * first: it analyses the condition, operand or query and fills the statement's branch or body
 * lists from the raw nodes. After that there are two separate ways out. Compose writes the text
 * anew through an emitter, with its own line breaks and blanks, while MarkLineBreaks and
 * LayoutChildren put breaks and indents on the source tokens already there. Both read the words
 * from the nodes but the nested statements from the lists, so without analysis the bodies come out
 * empty. The lists of CASE and the query of FOR are emptied again in ResetAnalysis and in the
 * destructors.
 */
#include "parse/db2/db2controlstmts.h"

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace db2ctl {

int32_t Indent() { return FmtOpt()->IndentSize(); }

// The statements of a body, each after the first on a line of its own; each
// statement's text ends with its own delimiter.
void BodyJoin(TLzEmitter& E, TLzStatementList* Body) {
  if (Body == nullptr) return;
  for (int32_t i = 0; i < Body->GetCount(); ++i) {
    // The break goes between statements and not after the last one, so three statements get two
    // breaks and the caller decides what follows the body.
    if (i > 0) E.NewLine();
    E.Node(Body->GetStatement(i));
  }
}

// A block: on a line of its own, Width blanks in, each of its later lines as
// far in.
template <class F>
void Block(TLzEmitter& E, int32_t Width, F&& Compose) {
  // The width is held at 0 or more before the cast, as a negative number turned into size_t would
  // ask for an enormous string.
  E.NewLine().Lit(WideString(static_cast<size_t>(Width > 0 ? Width : 0), u' '));
  E.IndentedParts(0, std::forward<F>(Compose));
}

void BodyBlock(TLzEmitter& E, TLzStatementList* Body) {
  db2ctl::Block(E, db2ctl::Indent(), [&](TLzEmitter& B) { db2ctl::BodyJoin(B, Body); });
}

// A condition that is not a TLzCustomExpression is left as it is. The operand of a searched CASE
// arrives here as nil and takes the same way out.
void AnalyzeCondition(TLz_Node* Condition, TCustomSqlStatement* S) {
  if (auto* e = NodeCast<TLzCustomExpression>(Condition)) e->Analyze(S, 58, true, nullptr);
}

// Works on the tokens of the statements, in source order, where BodyJoin writes new text. Indent
// is handed on for each statement; a caller that moves the whole span itself afterwards passes 0.
// A null list does nothing.
void LayoutStatements(TLzStatementList* Body, TLz_Node* Parent, int32_t Indent) {
  if (Body == nullptr) return;
  for (int32_t i = 0; i < Body->GetCount(); ++i)
    dml::LayoutChild(Body->GetStatement(i), Parent, true, Indent, nullptr);
}

// Searches backwards past statements that have no end token: if the third of three has none, the
// second one's is returned. A null Body starts the loop at -1, so it never runs and the result is
// nil, as for an empty list.
TSourceToken* LastTokenOf(TLzStatementList* Body) {
  for (int32_t i = Body != nullptr ? Body->GetCount() - 1 : -1; i >= 0; --i) {
    if (TSourceToken* end = Body->GetStatement(i)->EndToken()) return end;
  }
  return nullptr;
}

// The counterpart of LastTokenOf, searching forwards. Nil means that the list is null or empty, or
// that none of its statements has a start token.
TSourceToken* FirstTokenOf(TLzStatementList* Body) {
  for (int32_t i = 0; Body != nullptr && i < Body->GetCount(); ++i) {
    if (TSourceToken* start = Body->GetStatement(i)->StartToken()) return start;
  }
  return nullptr;
}

}  // namespace db2ctl

// ---- the nodes ------------------------------------------------------------------------------

void _TDb2CaseStmtWhenClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The emitter drives the visitor here, so the order of the calls is the order of the walk. The
    // statement nodes are left out because their statements belong to the CASE statement.
    TLzEmitter::WalkOf(Visitor,
                       [&](TLzEmitter& E) { E.Tok(WhenKeyword).Node(Condition).Tok(ThenKeyword); });
    Visitor->PostVisit(this);
  });
}

void _TDb2CaseStmtWhenClause::MarkLineBreaks() {
  if (FmtOpt()->CaseThenInSameLine == 0 && ThenKeyword != nullptr)
    ThenKeyword->SetLineBreakBefore(1);
}

void _TDb2CaseStmtWhenClause::BuildStatements(TCustomSqlStatement* Parent, TLzStatementList* Body) {
  AddDb2Statements(Parent, StatementNodes, Body);
}

// The ELSE list exists from the start, so BuildStatements can pass it on without a test. The WHEN
// lists are added one by one during analysis.
TDb2CaseBranches::TDb2CaseBranches() : Else(std::make_unique<TLzStatementList>(true)) {}
TDb2CaseBranches::~TDb2CaseBranches() = default;

// The WHEN lists must go altogether and not just be emptied, because BuildStatements appends. With
// two clauses, a second analysis would otherwise put its lists at 2 and 3 while the readers look
// at 0 and 1. The ELSE list is emptied but kept, as nothing makes it again.
void TDb2CaseBranches::Clear(TCustomSqlStatement* Parent) {
  for (auto& list : When) ClearNestedStatements(Parent, list.get());
  When.clear();
  ClearNestedStatements(Parent, Else.get());
}

void _TDb2CaseStmtBody::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; WhenClauses != nullptr && i < WhenClauses->Count(); ++i)
      Walk(WhenClauses->GetItem(i), Visitor);
    Walk(ElseWord(ElseClause), Visitor);
    Visitor->PostVisit(this);
  });
}

void _TDb2CaseStmtBody::MarkLineBreaks() {
  if (TSourceToken* word = ElseWord(ElseClause)) word->SetLineBreakBefore(1);
}

void _TDb2CaseStmtBody::BuildStatements(TCustomSqlStatement* Parent, TDb2CaseBranches& Branches) {
  for (int32_t i = 0; WhenClauses != nullptr && i < WhenClauses->Count(); ++i) {
    // The list is added before the item's kind is tested, so When[i] belongs to item i of
    // WhenClauses even if that item is no WHEN clause and its list stays empty. CaseBodyText and
    // LayoutChildren look the lists up by that index.
    Branches.When.push_back(std::make_unique<TLzStatementList>(true));
    if (auto* clause = NodeCast<_TDb2CaseStmtWhenClause>(WhenClauses->GetItem(i)))
      clause->BuildStatements(Parent, Branches.When.back().get());
  }
  AddDb2Statements(Parent, ElseNodes(ElseClause), Branches.Else.get());
}

// ---- IF -------------------------------------------------------------------------------------

int32_t TDb2IfStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2IfStmt*>(Root);
  db2ctl::AnalyzeCondition(node->Condition, this);
  BuildBranches(node);
  return 0;
}

void TDb2IfStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2IfStmt*>(Root);
  E.Tok(node->IfKeyword).BNode(node->Condition).BTok(node->ThenKeyword);
  db2ctl::BodyBlock(E, &ThenStatements);
  for (int32_t i = 0; node->ElseIfList != nullptr && i < node->ElseIfList->Count(); ++i) {
    auto* branch = NodeCast<_TDb2ElseIf>(node->ElseIfList->GetItem(i));
    if (branch == nullptr) continue;
    E.NewLine().Tok(branch->ElseIfKeyword).BNode(branch->Condition).BTok(branch->ThenKeyword);
    // The index is the branch's position in ElseIfList, and a skipped item still counts, so it
    // must not be replaced by a count of the branches written.
    db2ctl::BodyBlock(E, ElseIfAt(i));
  }
  if (node->ElseClause != nullptr) {
    E.NewLine().Tok(ElseWord(node->ElseClause));
    db2ctl::BodyBlock(E, &ElseStatements);
  }
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndIfKeyword);
}

void TDb2IfStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2IfStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (TSourceToken* word = ElseWord(node->ElseClause)) word->SetLineBreakBefore(1);
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

// Each ELSEIF has its condition laid out inside the branch first, then the branch as a child of
// the statement, then its statements. These are children of the IF statement itself, not of the
// branch node, since the statement holds them.
void TDb2IfStmt::LayoutChildren() {
  auto* node = static_cast<_TDb2IfStmt*>(OwnRoot());
  if (node == nullptr) return;
  const int32_t indent = db2ctl::Indent();
  dml::LayoutChild(node->Condition, this, false, 0, node->IfKeyword);
  db2ctl::LayoutStatements(&ThenStatements, this, indent);
  for (int32_t i = 0; node->ElseIfList != nullptr && i < node->ElseIfList->Count(); ++i) {
    auto* branch = NodeCast<_TDb2ElseIf>(node->ElseIfList->GetItem(i));
    if (branch == nullptr) continue;
    dml::LayoutChild(branch->Condition, branch, false, 0, branch->ElseIfKeyword);
    dml::LayoutChild(branch, this, true, 0, nullptr);
    db2ctl::LayoutStatements(ElseIfAt(i), this, indent);
  }
  if (node->ElseClause == nullptr) return;
  // Laid out with no indent of their own, because IndentTokens below moves the span from the first
  // to the last token by the whole step. Giving the step in both places would ask for it twice, 8
  // columns for an indent of 4.
  db2ctl::LayoutStatements(&ElseStatements, this, 0);
  TSourceToken* first = db2ctl::FirstTokenOf(&ElseStatements);
  TSourceToken* last = db2ctl::LastTokenOf(&ElseStatements);
  if (first != nullptr && last != nullptr) IndentTokens(first, last, true, indent, 0, true);
}

// ---- CASE -----------------------------------------------------------------------------------

namespace db2ctl {

// Nil when neither form is set, which the callers test before they use the body.
_TDb2CaseStmtBody* CaseBody(_TDb2CaseStmt* Node) {
  if (Node->SimpleCase != nullptr) return Node->SimpleCase;
  return Node->SearchedCase;
}

// WHEN value THEN on the clause's second line, two columns in, whatever the
// indent; the statements after THEN, each later one under the first.
void WhenClause(TLzEmitter& E, _TDb2CaseStmtWhenClause* Clause, TLzStatementList* Body) {
  E.Tok(Clause->WhenKeyword).Inline(Clause->Condition);
  E.NewLine().Lit(u"  ").Tok(Clause->ThenKeyword).Blank();
  E.IndentedParts(0, [&](TLzEmitter& B) { db2ctl::BodyJoin(B, Body); });
}

void CaseBodyText(TLzEmitter& E, _TDb2CaseStmtBody* Body, TDb2CaseBranches& Branches) {
  for (int32_t i = 0; Body->WhenClauses != nullptr && i < Body->WhenClauses->Count(); ++i) {
    auto* clause = NodeCast<_TDb2CaseStmtWhenClause>(Body->WhenClauses->GetItem(i));
    if (clause == nullptr) continue;
    if (i > 0) E.NewLine();
    // The lists are shorter than the clauses when the node has not been analysed or Branches has
    // been cleared; such a clause is then written with its words and no statements.
    db2ctl::WhenClause(
        E, clause,
        static_cast<size_t>(i) < Branches.When.size() ? Branches.When[i].get() : nullptr);
  }
  if (Body->ElseClause != nullptr) {
    E.NewLine().Tok(ElseWord(Body->ElseClause));
    // The ELSE statements two in, whatever the indent, as THEN's.
    db2ctl::Block(E, 2, [&](TLzEmitter& B) { db2ctl::BodyJoin(B, Branches.Else.get()); });
  }
}

}  // namespace db2ctl

TDb2CaseStmt::TDb2CaseStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2CaseStmt) {}

// Done here and not left to the members' own destruction, so that the nested statements are taken
// off the child nodes while this statement is still whole.
TDb2CaseStmt::~TDb2CaseStmt() { Branches.Clear(this); }

void TDb2CaseStmt::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  Branches.Clear(this);
}

int32_t TDb2CaseStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2CaseStmt*>(Root);
  node->CaseOperand = node->SimpleCase != nullptr ? node->SimpleCase->CaseOperand : nullptr;
  db2ctl::AnalyzeCondition(node->CaseOperand, this);
  if (_TDb2CaseStmtBody* body = db2ctl::CaseBody(node)) body->BuildStatements(this, Branches);
  return 0;
}

void TDb2CaseStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2CaseStmt*>(Root);
  E.Tok(node->CaseKeyword);
  if (node->SimpleCase != nullptr) E.BNode(node->SimpleCase->CaseOperand);
  if (_TDb2CaseStmtBody* body = db2ctl::CaseBody(node)) {
    // With an indent of 4, WHEN and ELSE stand at column 4, THEN at 6 and the first statement
    // after it at 11, that is 6 plus the four letters and a blank. The ELSE statements stand at 6,
    // and END CASE is back at the column of CASE.
    db2ctl::Block(E, db2ctl::Indent(),
                  [&](TLzEmitter& B) { db2ctl::CaseBodyText(B, body, Branches); });
  }
  E.NewLine().Tok(node->EndKeyword).BTok(node->EndCaseKeyword);
}

void TDb2CaseStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2CaseStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
  // The body is never laid out as a node of its own (the statement holds
  // its statements): its words are marked here.
  _TDb2CaseStmtBody* body = db2ctl::CaseBody(node);
  if (body == nullptr) return;
  body->MarkLineBreaks();
  for (int32_t i = 0; body->WhenClauses != nullptr && i < body->WhenClauses->Count(); ++i) {
    if (auto* clause = NodeCast<_TDb2CaseStmtWhenClause>(body->WhenClauses->GetItem(i)))
      clause->MarkLineBreaks();
  }
}

void TDb2CaseStmt::LayoutChildren() {
  auto* node = static_cast<_TDb2CaseStmt*>(OwnRoot());
  if (node == nullptr) return;
  const int32_t indent = db2ctl::Indent();
  if (node->SimpleCase != nullptr)
    dml::LayoutChild(node->SimpleCase->CaseOperand, this, false, 0, node->CaseKeyword);
  _TDb2CaseStmtBody* body = db2ctl::CaseBody(node);
  if (body == nullptr) return;
  // The body's clauses and statements are laid out here, as the statement
  // holds the statements; the body then moves a step in as one block.
  TSourceToken* first = nullptr;
  TSourceToken* last = nullptr;
  for (int32_t i = 0; body->WhenClauses != nullptr && i < body->WhenClauses->Count(); ++i) {
    auto* clause = NodeCast<_TDb2CaseStmtWhenClause>(body->WhenClauses->GetItem(i));
    if (clause == nullptr) continue;
    dml::LayoutChild(clause->Condition, clause, false, 0, clause->WhenKeyword);
    dml::LayoutChild(clause, this, true, 0, nullptr);
    if (first == nullptr) first = clause->WhenKeyword;
    // THEN closes the span for the moment, so that a clause whose statements have no end token is
    // still covered. The last token of its statements, if there is one, takes its place below.
    last = clause->ThenKeyword;
    if (static_cast<size_t>(i) < Branches.When.size()) {
      db2ctl::LayoutStatements(Branches.When[i].get(), this, indent);
      if (TSourceToken* end = db2ctl::LastTokenOf(Branches.When[i].get())) last = end;
    }
  }
  if (TSourceToken* word = ElseWord(body->ElseClause)) {
    // As with THEN, the word itself ends the span when the ELSE part has no statement with an end
    // token.
    last = word;
    db2ctl::LayoutStatements(Branches.Else.get(), this, indent);
    if (TSourceToken* end = db2ctl::LastTokenOf(Branches.Else.get())) last = end;
  }
  // The statements were already given one step by LayoutStatements and now move with the block, so
  // with an indent of 4 the clause words are given 4 and the statements 8.
  if (first != nullptr && last != nullptr) IndentTokens(first, last, true, indent, 0, true);
}

// ---- the loops ------------------------------------------------------------------------------

void TCustomDb2LoopStmt::MarkBlankLines() {
  if (FmtOpt()->BlankLineAfterStatement == 0) return;
  // The last statement is left out, so no empty line comes before the loop's closing words. Three
  // statements are marked after the first and the second; a body of one or none is not marked.
  for (int32_t i = 0; i + 1 < BodyStatements.GetCount(); ++i) {
    TSourceToken* end = BodyStatements.GetStatement(i)->EndToken();
    // Two breaks make one empty line. A token that already has a break after it keeps its own.
    if (end != nullptr && LineBreaksAfter(end) == 0) end->SetLineBreakAfter(2);
  }
}

void TCustomDb2LoopStmt::LayoutBody() {
  db2ctl::LayoutStatements(&BodyStatements, this, db2ctl::Indent());
}

namespace db2ctl {

// The label before a loop; the closing words and the label after them.
template <class F>
void LoopText(TLzEmitter& E, _TDb2CustomStmt* Node, TSourceToken* Keyword, F&& Middle,
              TSourceToken* End, TSourceToken* EndWord) {
  // The label is tested because the blank after it would otherwise be written even without a
  // label. The closing label needs no test, as its blank is part of BTok.
  if (Node->LabelToken != nullptr) E.Tok(Node->LabelToken).Blank();
  E.Tok(Keyword);
  // Middle writes to the same emitter through the caller's capture, so it has to run exactly here,
  // between the opening keyword and END.
  Middle();
  E.NewLine().Tok(End).BTok(EndWord).BTok(Node->EndLabelToken);
}

}  // namespace db2ctl

int32_t TDb2WhileStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2WhileStmt*>(Root);
  db2ctl::AnalyzeCondition(node->Condition, this);
  BuildBody(node);
  return 0;
}

void TDb2WhileStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2WhileStmt*>(Root);
  db2ctl::LoopText(
      E, node, node->WhileKeyword,
      [&] {
        E.Inline(node->Condition).BTok(node->DoKeyword);
        db2ctl::BodyBlock(E, &BodyStatements);
      },
      node->EndKeyword, node->EndWhileKeyword);
}

void TDb2WhileStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2WhileStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
  MarkBlankLines();
}

void TDb2WhileStmt::LayoutChildren() {
  auto* node = static_cast<_TDb2WhileStmt*>(OwnRoot());
  if (node == nullptr) return;
  dml::LayoutChild(node->Condition, this, false, 0, node->WhileKeyword);
  LayoutBody();
}

// The body is analysed before the condition, in the order they are written.
int32_t TDb2RepeatStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2RepeatStmt*>(Root);
  BuildBody(node);
  db2ctl::AnalyzeCondition(node->Condition, this);
  return 0;
}

void TDb2RepeatStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2RepeatStmt*>(Root);
  db2ctl::LoopText(
      E, node, node->RepeatKeyword,
      [&] {
        db2ctl::BodyBlock(E, &BodyStatements);
        // Written outside the body's block, so UNTIL returns to the column of the loop and does
        // not line up with the statements.
        E.NewLine().Tok(node->UntilKeyword).Inline(node->Condition);
      },
      node->EndKeyword, node->EndRepeatKeyword);
}

// Only UNTIL starts a line: END stays where the condition leaves it, and the
// body gets no empty lines.
void TDb2RepeatStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2RepeatStmt*>(OwnRoot());
  if (node != nullptr && node->UntilKeyword != nullptr) node->UntilKeyword->SetLineBreakBefore(1);
}

void TDb2RepeatStmt::LayoutChildren() {
  auto* node = static_cast<_TDb2RepeatStmt*>(OwnRoot());
  if (node == nullptr) return;
  LayoutBody();
  // The condition is placed against UNTIL, not REPEAT, and after the body, which comes before it
  // in the source.
  dml::LayoutChild(node->Condition, this, false, 0, node->UntilKeyword);
}

int32_t TDb2LoopStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  BuildBody(static_cast<_TDb2LoopStmt*>(Root));
  return 0;
}

void TDb2LoopStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2LoopStmt*>(Root);
  db2ctl::LoopText(
      E, node, node->LoopKeyword, [&] { db2ctl::BodyBlock(E, &BodyStatements); }, node->EndKeyword,
      node->EndLoopKeyword);
}

void TDb2LoopStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2LoopStmt*>(OwnRoot());
  if (node == nullptr) return;
  // A labelled LOOP moves to a line below its label here, whereas Compose keeps the two on one
  // line. Without a label LOOP is the statement's first word and gets no break from here.
  if (node->LabelToken != nullptr && node->LoopKeyword != nullptr)
    node->LoopKeyword->SetLineBreakBefore(1);
  MarkBlankLines();
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

void TDb2LoopStmt::LayoutChildren() {
  if (OwnRoot() != nullptr) LayoutBody();
}

TDb2ForStmt::TDb2ForStmt(TDbVendor Vendor) : TCustomDb2LoopStmt(Vendor, sstDb2ForStmt) {}

TDb2ForStmt::~TDb2ForStmt() { FreeQuery(); }

// Shared by the destructor and ResetAnalysis, and does nothing when there is no query. The query
// must leave the child nodes before it is freed, or the list would keep a dangling pointer; the
// owner test limits this to a query that belongs to this statement.
void TDb2ForStmt::FreeQuery() {
  // Its analysis listed it among this statement's child nodes.
  if (QueryStatement && QueryStatement->Ownstmt() == this) ForgetChildNode(QueryStatement.get());
  QueryStatement.reset();
}

void TDb2ForStmt::ResetAnalysis() {
  TCustomDb2LoopStmt::ResetAnalysis();
  FreeQuery();
}

int32_t TDb2ForStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = static_cast<_TDb2ForStmt*>(Root);
  if (node->Query != nullptr) {
    // Always a DB2 query, whatever the statement's vendor.
    QueryStatement = std::make_unique<TSelectSqlStatement>(DbVDB2);
    // The query was already parsed as part of the loop, so its statement is given the finished
    // node, which has to be in place before Analyze.
    QueryStatement->ParseTreeRoot = node->Query;
    // The handlers must be passed on before Analyze, which is when the query's fields and tables
    // can be reported. Only those that are set are copied.
    const TLzStatementEvents& events = Events();
    if (events.OnStatementField) QueryStatement->SetOnStatementField(events.OnStatementField);
    if (events.OnStatementTable) QueryStatement->SetOnStatementTable(events.OnStatementTable);
    if (events.OnTableToken) QueryStatement->SetOnTableToken(events.OnTableToken);
    if (events.OnField) QueryStatement->SetOnField(events.OnField);
    // A query whose analysis fails just stays unmarked: the body is still built below and the loop
    // itself still returns 0.
    if (QueryStatement->Analyze(this) == 0) QueryStatement->Parsed = true;
  }
  BuildBody(node);
  return 0;
}

void TDb2ForStmt::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2ForStmt*>(Root);
  // With an indent of 2 and FOR at column 0, the cursor line and the query stand at 2, DO and the
  // body at 4, and END FOR at 0.
  const int32_t indent = db2ctl::Indent();
  db2ctl::LoopText(
      E, node, node->ForKeyword,
      [&] {
        E.BTok(node->LoopName).BTok(node->AsKeyword);
        // The cursor's name decides the form. In the cursor form WITH and HOLD may still be nil,
        // and BTok is called for them all the same.
        if (node->CursorName != nullptr) {
          db2ctl::Block(E, indent, [&](TLzEmitter& C) {
            C.Tok(node->CursorName).BTok(node->CursorKeyword);
            C.BTok(node->WithKeyword).BTok(node->HoldKeyword).BTok(node->CursorForKeyword);
          });
        }
        // The query a step in, and DO and the body a step further, the body
        // at the column of DO.
        db2ctl::Block(E, indent, [&](TLzEmitter& Q) {
          Q.Node(QueryStatement.get());
          db2ctl::Block(Q, indent, [&](TLzEmitter& D) {
            D.Tok(node->DoKeyword).NewLine();
            db2ctl::BodyJoin(D, &BodyStatements);
          });
        });
      },
      node->EndKeyword, node->EndForKeyword);
}

void TDb2ForStmt::MarkLineBreaks() {
  auto* node = static_cast<_TDb2ForStmt*>(OwnRoot());
  if (node == nullptr) return;
  if (node->DoKeyword != nullptr) node->DoKeyword->SetLineBreakBefore(1);
  MarkBlankLines();
}

void TDb2ForStmt::LayoutChildren() {
  if (OwnRoot() == nullptr) return;
  // Goes through the query's own statement and not through node->Query, since that statement is
  // what AnalyzeRoot analysed and what Compose writes.
  dml::LayoutChild(QueryStatement.get(), this, true, 0, nullptr);
  LayoutBody();
}

}  // namespace lz
