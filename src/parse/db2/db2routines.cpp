/*
 * Turns parsed DB2 procedure, compound-block and declaration nodes into statement objects, and
 * formats them. Analysis comes first: where a node holds sub-statements or a query, AnalyzeRoot
 * makes statements of them, which this object then owns. Formatting takes one of two ways from
 * there: Compose writes the statement through an emitter, while MarkLineBreaks and LayoutChildren
 * set breaks and indents on the source tokens themselves. Both ways read keywords from the node
 * but nested statements from the analysed members, so without an analysis the nested parts are
 * absent. Nested statements are released through helpers that also take the owner, on reset and on
 * destruction.
 */
#include "parse/db2/db2routines.h"

#include "base/lzfmtopt.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// Read from the options at each call, so no indent size is kept between two runs.
int32_t Indent() { return FmtOpt()->IndentSize(); }

// An absent clause gives a null token, which BreakBefore ignores; callers can therefore pass
// optional clauses without testing them.
TSourceToken* SlotToken(TLz_DummyNode* Part, int32_t N) {
  return Part != nullptr ? AsToken(Part->Slot(N)) : nullptr;
}

void BreakBefore(TSourceToken* Token) {
  if (Token != nullptr) Token->SetLineBreakBefore(1);
}

// [label:] BEGIN [words] <body> END [label]: the body's statements as a
// block, END on a line of its own.
void ComposeBlock(TLzEmitter& E, _TDb2CustomStmt* Node, TSourceToken* Begin, TLz_DummyNode* Atomic,
                  TSourceToken* AtomicWord, TLzStatementList* Statements, TSourceToken* End) {
  if (Node->LabelToken != nullptr) E.Tok(Node->LabelToken).Blank();
  E.Tok(Begin);
  // Callers fill at most one of Atomic and AtomicWord: a procedure block passes its clause, whose
  // words are in slots 1 and 2, and a dynamic block passes a single token.
  if (Atomic != nullptr) E.BItem(Atomic->Slot(1)).BItem(Atomic->Slot(2));
  E.BTok(AtomicWord);
  // The statements come from the analysed list, not from the node's own lists.
  IndentedBlock(E, Indent(), [&](TLzEmitter& B) { ComposeStatements(B, Statements); });
  E.NewLine().Tok(End).BTok(Node->EndLabelToken);
}

// The token range a block's layout indents: from its label (BEGIN when it
// has none) to its end label (END when it has none).
void IndentBlockRange(_TDb2CustomStmt* Node, TSourceToken* Begin, TSourceToken* End) {
  // For "p: BEGIN ... END p" the range runs from the first p to the last; without labels it runs
  // from BEGIN to END. Each end is chosen on its own, so a label in front needs no end label.
  TSourceToken* first = Node->LabelToken != nullptr ? Node->LabelToken : Begin;
  TSourceToken* last = Node->EndLabelToken != nullptr ? Node->EndLabelToken : End;
  // A range with either end missing is left as it is.
  if (first != nullptr && last != nullptr)
    TLz_Node::IndentTokens(first, last, true, Indent(), 0, true);
}

}  // namespace

// ---- shared pieces --------------------------------------------------------------------------

std::unique_ptr<TSelectSqlStatement> AnalyzeDb2Query(TCustomSqlStatement* Parent, TLz_Node* Query) {
  // A cursor without a query ends here with null, so holders of the result must test it.
  if (Parent == nullptr || Query == nullptr) return nullptr;
  auto query = std::make_unique<TSelectSqlStatement>(DbVDB2);
  query->ParseTreeRoot = Query;
  // The events are copied before Analyze so that they are already in place while the query is
  // analysed.
  CopyAnalysisEvents(Parent, query.get());
  // Zero means success. After a failure the query is still returned, only without Parsed being set
  // here, so a non-null result does not prove a good analysis.
  if (query->Analyze(Parent) == 0) query->Parsed = true;
  return query;
}

namespace {
// Frees a query AnalyzeDb2Query made for Parent, off Parent's child list.
void FreeDb2Query(TCustomSqlStatement* Parent, std::unique_ptr<TSelectSqlStatement>& Query) {
  // The detaching has to come before the reset, or Parent's child list could keep a pointer to a
  // destroyed query. A query owned by another statement is not taken off Parent's list.
  if (Query && Query->Ownstmt() == Parent) Parent->ForgetChildNode(Query.get());
  Query.reset();
}
}  // namespace

// ---- bodies ---------------------------------------------------------------------------------

TDb2BodyStmt::TDb2BodyStmt(TDbVendor Vendor, TSqlStatementType Type)
    : TCustomDb2Stmt(Vendor, Type), BodyStatements(std::make_unique<TLzStatementList>(true)) {}

// Cleared by hand because the helper needs the owner too, and while this object's members still
// exist.
TDb2BodyStmt::~TDb2BodyStmt() { ClearNestedStatements(this, BodyStatements.get()); }

// Only the entries go; the list object stays, so BodyStatements can be used without a null test
// after a reset.
void TDb2BodyStmt::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  ClearNestedStatements(this, BodyStatements.get());
}

// Appends to what is already there, so the list must have been emptied before a repeated analysis.
// With 2 declarations and 3 statements, all made, entries 0 and 1 are the declarations and 2 to 4
// the statements. A null list or an item that is no node is skipped, so positions here need not
// match those in the node's lists.
void TDb2BodyStmt::AddBody(TLz_List* Declarations, TLz_List* Statements) {
  for (TLz_List* list : {Declarations, Statements}) {
    if (list == nullptr) continue;
    for (int32_t i = 0; i < list->Count(); ++i) {
      if (TLz_Node* item = AsNode(list->GetItem(i)))
        AddDb2StatementForNode(this, item, BodyStatements.get());
    }
  }
}

// ---- CREATE PROCEDURE -----------------------------------------------------------------------

int32_t TDb2CreateProcedure::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // The cast checks nothing itself; it relies on the root being of the kind OwnKind names.
  auto* proc = static_cast<_TDb2CreateProcedure*>(Root);
  // The procedure's outermost block gets no statement object of its own: its contents go straight
  // into this statement's BodyStatements, and Compose and LayoutChildren handle the block's
  // keywords here.
  if (auto* body = NodeCast<_TDb2ProcedureCompoundStatement>(proc->Body))
    AddBody(body->Declarations, body->Statements);
  // Compose does not write this token; it is only recorded as the statement's delimiter.
  DelimiterToken = proc->SemicolonToken;
  return 0;
}

void TDb2CreateProcedure::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* proc = static_cast<_TDb2CreateProcedure*>(Root);
  E.Tok(proc->CreateToken).BTok(proc->ProcedureToken).BNode(proc->ProcedureName);
  E.BTok(proc->LeftParenToken);
  if (proc->Parameters != nullptr)
    IndentedBlock(E, Indent(), [&](TLzEmitter& B) { B.Stacked(proc->Parameters, true); });
  E.BTok(proc->RightParenToken);
  if (proc->Options != nullptr)
    IndentedBlock(E, Indent(), [&](TLzEmitter& B) { B.Stacked(proc->Options); });
  if (auto* body = NodeCast<_TDb2ProcedureCompoundStatement>(proc->Body)) {
    // Two indents nest here: with a size of 2, BEGIN and END stand 2 in and the statements 4 in.
    IndentedBlock(E, Indent(), [&](TLzEmitter& B) {
      ComposeBlock(B, body, body->BeginKeyword, body->AtomicClause, nullptr, BodyStatements.get(),
                   body->EndKeyword);
    });
  }
}

void TDb2CreateProcedure::MarkLineBreaks() {
  auto* proc = static_cast<_TDb2CreateProcedure*>(OwnRoot());
  if (proc == nullptr) return;
  if (auto* body = NodeCast<_TDb2ProcedureCompoundStatement>(proc->Body))
    BreakBefore(body->EndKeyword);
  MarkParameterBreaks(proc->LeftParenToken, proc->RightParenToken, proc->Parameters);
}

void TDb2CreateProcedure::LayoutChildren() {
  auto* proc = static_cast<_TDb2CreateProcedure*>(OwnRoot());
  if (proc == nullptr) return;
  LayoutParameters(this, proc->Parameters);
  // The null test sits in the loop condition, so a procedure without options never reaches Count.
  for (int32_t i = 0; proc->Options != nullptr && i < proc->Options->Count(); ++i) {
    if (TLz_Node* option = AsNode(proc->Options->GetItem(i)))
      option->Layout(this, true, Indent(), 0, nullptr, 0);
  }
  if (auto* body = NodeCast<_TDb2ProcedureCompoundStatement>(proc->Body)) {
    // The statements are laid out before the whole block is indented, so the indent is applied to
    // their finished layout.
    LayoutStatements(this, BodyStatements.get());
    IndentBlockRange(body, body->BeginKeyword, body->EndKeyword);
  }
}

// ---- compound statements --------------------------------------------------------------------

int32_t TDb2ProcedureCompoundStatement::AnalyzeRoot(TLz_Node* Root,
                                                    TCustomSqlStatement* /*Parent*/) {
  auto* block = static_cast<_TDb2ProcedureCompoundStatement*>(Root);
  // A nested block fills its list just as the procedure does for its outermost one.
  AddBody(block->Declarations, block->Statements);
  return 0;
}

void TDb2ProcedureCompoundStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* block = static_cast<_TDb2ProcedureCompoundStatement*>(Root);
  ComposeBlock(E, block, block->BeginKeyword, block->AtomicClause, nullptr, BodyStatements.get(),
               block->EndKeyword);
}

void TDb2ProcedureCompoundStatement::MarkLineBreaks() {
  if (auto* block = static_cast<_TDb2ProcedureCompoundStatement*>(OwnRoot()))
    BreakBefore(block->EndKeyword);
}

void TDb2ProcedureCompoundStatement::LayoutChildren() {
  // Unlike the procedure's own body, the range from BEGIN to END is not indented here; only the
  // statements inside are laid out.
  if (OwnRoot() != nullptr) LayoutStatements(this, BodyStatements.get());
}

int32_t TDb2DynamicCompoundStatement::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* block = static_cast<_TDb2DynamicCompoundStatement*>(Root);
  AddBody(block->Declarations, block->Statements);
  return 0;
}

void TDb2DynamicCompoundStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* block = static_cast<_TDb2DynamicCompoundStatement*>(Root);
  // ATOMIC is a single token in this node, so it goes in as the word and the clause stays null.
  ComposeBlock(E, block, block->BeginKeyword, nullptr, block->AtomicKeyword, BodyStatements.get(),
               block->EndKeyword);
}

void TDb2DynamicCompoundStatement::MarkLineBreaks() {
  auto* block = static_cast<_TDb2DynamicCompoundStatement*>(OwnRoot());
  if (block == nullptr) return;
  BreakBefore(block->EndKeyword);
  // Blank lines between the statements are marked for this kind of block only; the procedure block
  // marks just its END.
  MarkBlankLinesBetween(BodyStatements.get());
}

void TDb2DynamicCompoundStatement::LayoutChildren() {
  if (OwnRoot() == nullptr) return;
  // Entries are used without a null test, so nothing may put a null statement into BodyStatements.
  for (int32_t i = 0; i < BodyStatements->GetCount(); ++i)
    BodyStatements->GetStatement(i)->Layout(this, true, Indent(), 0, nullptr, 0);
}

// ---- the body statement wrapper -------------------------------------------------------------

TDb2SqlProcedureStatement::~TDb2SqlProcedureStatement() {
  FreeNestedStatement(this, WrappedStatement);
}

void TDb2SqlProcedureStatement::ResetAnalysis() {
  FreeNestedStatement(this, WrappedStatement);
  TCustomDb2Stmt::ResetAnalysis();
}

int32_t TDb2SqlProcedureStatement::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // The assignment expects WrappedStatement to be empty: an old one has to go through
  // FreeNestedStatement in ResetAnalysis first. A statement that could not be made still gives 0,
  // so the members below test for null or pass the null on.
  WrappedStatement =
      CreateDb2StatementForNode(this, static_cast<_TDb2SqlProcedureStatement*>(Root)->Statement);
  return 0;
}

void TDb2SqlProcedureStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2SqlProcedureStatement*>(Root);
  if (node->LabelToken != nullptr) E.Tok(node->LabelToken).Blank();
  E.Node(WrappedStatement.get());
}

// Differs from Compose, which keeps label and statement on one line: here the statement's first
// token gets the break. Without a label there is nothing to separate and no break is set.
void TDb2SqlProcedureStatement::MarkLineBreaks() {
  auto* node = static_cast<_TDb2SqlProcedureStatement*>(OwnRoot());
  if (node != nullptr && node->LabelToken != nullptr && WrappedStatement)
    BreakBefore(WrappedStatement->StartToken());
}

void TDb2SqlProcedureStatement::LayoutChildren() {
  // No indent of its own, unlike a handler's statement, since the wrapper adds no level.
  if (OwnRoot() != nullptr) dml::LayoutChild(WrappedStatement.get(), this, false, 0, nullptr);
}

// ---- declarations ---------------------------------------------------------------------------

void TDb2SqlVariableDeclaration::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2SqlVariableDeclaration*>(Root);
  E.Tok(node->DeclareKeyword);
  if (node->Names != nullptr) E.Blank().Joined(node->Names, true);
  E.BNode(node->DataType);
  // In "DECLARE a,b INT DEFAULT 0" slot 1 is the word DEFAULT and Node1 the value 0.
  if (TLz_DummyNode* d = node->DefaultClause) E.BItem(d->Slot(1)).BNode(d->Node1);
}

void TDb2ConditionDeclaration::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2ConditionDeclaration*>(Root);
  E.Tok(node->DeclareKeyword).BTok(node->ConditionName).BTok(node->ConditionKeyword);
  E.BTok(node->ForKeyword);
  if (TLz_DummyNode* v = node->ConditionValue)
    E.BItem(v->Slot(1)).BItem(v->Slot(2)).BItem(v->Slot(3));
}

void TDb2ReturnCodesDeclaration::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2ReturnCodesDeclaration*>(Root);
  E.Tok(node->DeclareKeyword);
  // The keyword that is set selects the form: SQLSTATE brings CHAR and a length in parentheses,
  // SQLCODE only its type word.
  if (node->SqlStateKeyword != nullptr) {
    E.BTok(node->SqlStateKeyword).BTok(node->CharKeyword).BTok(node->LeftParen);
    E.BTok(node->Length).BTok(node->RightParen);
  }
  if (node->SqlCodeKeyword != nullptr) E.BTok(node->SqlCodeKeyword).BTok(node->IntKeyword);
  // The default's later lines stay under its first character.
  if (TLz_DummyNode* d = node->DefaultClause) E.BItem(d->Slot(1)).Inline(d->Node1);
}

void TDb2ReturnCodesDeclaration::LayoutChildren() {
  auto* node = static_cast<_TDb2ReturnCodesDeclaration*>(OwnRoot());
  if (node == nullptr || node->DefaultClause == nullptr) return;
  // The word in front of the default is passed along, as FOR is for a cursor's query.
  dml::LayoutChild(node->DefaultClause->Node1, this, false, 0, SlotToken(node->DefaultClause, 1));
}

void TDb2StatementDeclaration::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2StatementDeclaration*>(Root);
  E.Tok(node->DeclareKeyword);
  if (node->Names != nullptr) E.Blank().Joined(node->Names, true);
  E.BTok(node->StatementKeyword);
}

// Constructor and destructor are defined here because the header only forward-declares
// TSelectSqlStatement, and the unique_ptr member needs the complete type to delete it.
TDb2DeclareCursorStatement::TDb2DeclareCursorStatement(TDbVendor Vendor)
    : TCustomDb2Stmt(Vendor, sstDb2DeclareCursorStatement) {}

TDb2DeclareCursorStatement::~TDb2DeclareCursorStatement() { FreeDb2Query(this, SelectStatement); }

void TDb2DeclareCursorStatement::ResetAnalysis() {
  TCustomDb2Stmt::ResetAnalysis();
  FreeDb2Query(this, SelectStatement);
}

int32_t TDb2DeclareCursorStatement::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // A query whose analysis fails does not fail the cursor: the result is 0 either way, and the
  // query's own Parsed tells the difference.
  SelectStatement = AnalyzeDb2Query(this, static_cast<_TDb2DeclareCursorStatement*>(Root)->Query);
  return 0;
}

void TDb2DeclareCursorStatement::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2DeclareCursorStatement*>(Root);
  E.Tok(node->DeclareKeyword).BTok(node->CursorName).BTok(node->CursorKeyword);
  E.BTok(node->WithKeyword).BTok(node->HoldKeyword);
  if (TLz_DummyNode* r = node->ReturnClause) {
    // The first word follows a new line and takes no blank; the later ones each bring their own.
    E.NewLine().Item(r->Slot(1)).BItem(r->Slot(2)).BItem(r->Slot(3)).BItem(r->Slot(4));
  }
  E.NewLine().Tok(node->ForKeyword);
  // The query's later lines under its first character.
  E.Inline(SelectStatement.get());
}

// Sets the same two breaks Compose writes, before the return clause and before FOR; with no return
// clause only the second is set.
void TDb2DeclareCursorStatement::MarkLineBreaks() {
  auto* node = static_cast<_TDb2DeclareCursorStatement*>(OwnRoot());
  if (node == nullptr) return;
  BreakBefore(SlotToken(node->ReturnClause, 1));
  BreakBefore(node->ForKeyword);
}

void TDb2DeclareCursorStatement::LayoutChildren() {
  auto* node = static_cast<_TDb2DeclareCursorStatement*>(OwnRoot());
  if (node != nullptr) dml::LayoutChild(SelectStatement.get(), this, false, 0, node->ForKeyword);
}

TDb2HandlerDeclaration::~TDb2HandlerDeclaration() { FreeNestedStatement(this, HandlerStatement); }

void TDb2HandlerDeclaration::ResetAnalysis() {
  FreeNestedStatement(this, HandlerStatement);
  TCustomDb2Stmt::ResetAnalysis();
}

int32_t TDb2HandlerDeclaration::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  // As with the wrapper, the old statement must already have been freed by ResetAnalysis.
  HandlerStatement =
      CreateDb2StatementForNode(this, static_cast<_TDb2HandlerDeclaration*>(Root)->Body);
  return 0;
}

void TDb2HandlerDeclaration::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = static_cast<_TDb2HandlerDeclaration*>(Root);
  E.Tok(node->DeclareKeyword).BTok(node->HandlerType).BTok(node->HandlerKeyword);
  E.BTok(node->ForKeyword);
  if (TLz_List* conditions = node->Conditions) {
    E.NewLine();
    // A later condition after a blank and its comma, none after the comma.
    for (int32_t i = 0; i < conditions->Count(); ++i) {
      TLzVisitedAbs* item = conditions->GetItem(i);
      // The comma is looked up from the condition that follows it, so the first has none: a, b and
      // c come out as "a ,b ,c".
      if (i > 0) E.BTok(ItemSeparator(item));
      auto* c = NodeCast<TLz_DummyNode>(item);
      if (c != nullptr) E.Item(c->Slot(1)).BItem(c->Slot(2)).BItem(c->Slot(3));
    }
  }
  if (TLz_DummyNode* g = node->GeneralCondition) E.NewLine().Item(g->Slot(1)).BItem(g->Slot(2));
  IndentedBlock(E, Indent(), [&](TLzEmitter& B) { B.Node(HandlerStatement.get()); });
}

void TDb2HandlerDeclaration::MarkLineBreaks() {
  auto* node = static_cast<_TDb2HandlerDeclaration*>(OwnRoot());
  if (node == nullptr) return;
  // The count is tested before item 0 is read. Only the first condition gets a break, as the
  // others stay on its line.
  if (node->Conditions != nullptr && node->Conditions->Count() > 0)
    BreakBefore(SlotToken(NodeCast<TLz_DummyNode>(node->Conditions->GetItem(0)), 1));
  BreakBefore(SlotToken(node->GeneralCondition, 1));
}

void TDb2HandlerDeclaration::LayoutChildren() {
  if (OwnRoot() != nullptr) dml::LayoutChild(HandlerStatement.get(), this, true, Indent(), nullptr);
}

}  // namespace lz
