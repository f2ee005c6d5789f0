/*
 * Writes, breaks and lays out MySQL's CREATE FUNCTION, CREATE PROCEDURE and CREATE TRIGGER from
 * the root node each statement reads. Analysis fills BodyStatements from that root; each Compose
 * then writes its own head and leaves the rest to ComposeBody, which takes the statements from the
 * list and not from the nodes, so analysis has to come first. MarkLineBreaks sets breaks on the
 * source tokens instead of writing text.
 */
#include "parse/mysql/mysqlroutines.h"

#include "base/lzfmtopt.h"

namespace lz {

namespace {

// The body is indented by two blanks whatever the formatting options say.
constexpr int32_t kBodyIndent = 2;

// Optional words, such as a label, come as null tokens: they are passed over here so that callers
// need no test.
void BreakBefore(TSourceToken* Token) {
  if (Token != nullptr) Token->SetLineBreakBefore(1);
}

// The node of Root when it is a function's or a procedure's root.
_TMySQLParamRoutine* ParamRoutine(TLz_Node* Root) {
  if (Root == nullptr) return nullptr;
  // The kind is checked before the cast because every other root, a trigger's among them, has to
  // give null.
  if (Root->NodeKind != nkMySQLCreateFunction && Root->NodeKind != nkMySQLCreateProcedure)
    return nullptr;
  return static_cast<_TMySQLParamRoutine*>(Root);
}

// name(params) with "(" directly after the name; a function writes a blank
// before ")", a procedure none.
void ComposeHead(TLzEmitter& E, TSourceToken* Create, TSourceToken* Routine,
                 _TMySQLParamRoutine* Node, bool BlankBeforeRight) {
  E.Tok(Create).BTok(Routine).BNode(Node->RoutineName);
  E.Tok(Node->LeftParen).Joined(Node->Params);
  if (BlankBeforeRight) E.Blank();
  E.Tok(Node->RightParen);
}

// The characteristic on a line of its own, its words one blank apart.
void ComposeCharacteristic(TLzEmitter& E, TLz_DummyNode* Characteristic) {
  if (Characteristic == nullptr) return;
  // Slot 1 opens the line: it is the same word MarkLineBreaks sets its break before.
  E.NewLine().Item(Characteristic->Slot(1));
  E.BItem(Characteristic->Slot(2)).BItem(Characteristic->Slot(3));
}

}  // namespace

// The list exists from construction on, so the methods below pass it along without a null test.
TMySQLRoutineStmt::TMySQLRoutineStmt(TDbVendor Vendor, TSqlStatementType Type)
    : TCustomMySQLStmt(Vendor, Type), BodyStatements(std::make_unique<TLzStatementList>(true)) {}

// The call needs both this statement and its list, so it runs here, while both are still whole.
TMySQLRoutineStmt::~TMySQLRoutineStmt() { ClearNestedStatements(this, BodyStatements.get()); }

void TMySQLRoutineStmt::ResetAnalysis() {
  TCustomMySQLStmt::ResetAnalysis();
  // AnalyzeRoot only adds to the list, so what an earlier analysis left has to go first.
  ClearNestedStatements(this, BodyStatements.get());
}

// Root is cast unchecked and must be a routine's node. A single body statement is taken before a
// block; with neither, the list stays empty. The 0 returned says nothing about failures, which the
// factories record on this statement.
int32_t TMySQLRoutineStmt::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* routine = static_cast<_TMySQLRoutine*>(Root);
  if (routine->BodyStatement != nullptr) {
    AddMySQLStatementForNode(this, routine->BodyStatement, BodyStatements.get());
  } else if (routine->Block != nullptr) {
    AddMySQLStatements(this, routine->Block->Statements, BodyStatements.get());
  }
  return 0;
}

void TMySQLRoutineStmt::ComposeBody(TLzEmitter& E, _TMySQLRoutine* Root) {
  TLz_MySQLBlock* block = Root->Block;
  // BEGIN and END depend on the block alone, not on the list: a block without statements still
  // gets both lines.
  if (block != nullptr) {
    E.NewLine();
    // The blank belongs to the label, so that without one BEGIN starts its line.
    if (block->BeginLabel != nullptr) E.Tok(block->BeginLabel).Blank();
    E.Tok(block->BeginKeyword);
  }
  IndentedBlock(E, kBodyIndent, [&](TLzEmitter& B) { ComposeStatements(B, BodyStatements.get()); });
  if (block != nullptr) E.NewLine().Tok(block->EndKeyword).BTok(block->EndLabel);
}

// Each of the four words gets a break of its own, whereas ComposeBody keeps a label and its BEGIN
// on one line.
void TMySQLRoutineStmt::MarkBlockBreaks(_TMySQLRoutine* Root) {
  if (TLz_MySQLBlock* block = Root->Block) {
    BreakBefore(block->BeginLabel);
    BreakBefore(block->BeginKeyword);
    BreakBefore(block->EndKeyword);
    BreakBefore(block->EndLabel);
  }
}

void TMySQLRoutineStmt::MarkLineBreaks() {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return;
  if (root->NodeKind == nkMySQLCreateTrigger) {
    auto* trigger = static_cast<_TMySQLCreateTrigger*>(root);
    BreakBefore(trigger->OnKeyword);
    BreakBefore(trigger->ForKeyword);
  } else if (_TMySQLParamRoutine* routine = ParamRoutine(root)) {
    if (root->NodeKind == nkMySQLCreateFunction)
      BreakBefore(static_cast<_TMySQLCreateFunction*>(root)->ReturnsKeyword);
    // The characteristic is optional and has to be tested before its slot is read; BreakBefore
    // tests only the token.
    if (routine->Characteristic != nullptr)
      BreakBefore(AsToken(routine->Characteristic->Slot(1)));
    MarkParameterBreaks(routine->LeftParen, routine->RightParen, routine->Params);
  }
  MarkBlockBreaks(static_cast<_TMySQLRoutine*>(root));
}

void TMySQLRoutineStmt::LayoutChildren() {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return;
  // A trigger's statements are not parted by blank lines.
  const bool trigger = root->NodeKind == nkMySQLCreateTrigger;
  // ParamRoutine's answer is used untested: a root that is not a trigger's must be a function's or
  // a procedure's.
  if (!trigger) LayoutParameters(this, ParamRoutine(root)->Params);
  LayoutStatements(this, BodyStatements.get(), !trigger);
}

// ---- the three statements -------------------------------------------------------------------

void TMySQLCreateFunction::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* f = static_cast<_TMySQLCreateFunction*>(Root);
  ComposeHead(E, f->CreateKeyword, f->FunctionKeyword, f, /*BlankBeforeRight=*/true);
  // RETURNS stands between the parameters and the characteristic, on a line of its own as
  // MarkLineBreaks has it.
  E.NewLine().Tok(f->ReturnsKeyword).BNode(f->ReturnType);
  ComposeCharacteristic(E, f->Characteristic);
  ComposeBody(E, f);
}

void TMySQLCreateProcedure::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* p = static_cast<_TMySQLCreateProcedure*>(Root);
  ComposeHead(E, p->CreateKeyword, p->ProcedureKeyword, p, /*BlankBeforeRight=*/false);
  ComposeCharacteristic(E, p->Characteristic);
  ComposeBody(E, p);
}

// The head takes three lines, for example CREATE TRIGGER t BEFORE INSERT, then ON c, then FOR EACH
// ROW. The second and third start at the two words MarkLineBreaks marks for a trigger.
void TMySQLCreateTrigger::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* t = static_cast<_TMySQLCreateTrigger*>(Root);
  E.Tok(t->CreateKeyword).BTok(t->TriggerKeyword).BNode(t->TriggerName);
  E.BTok(t->TimeKeyword).BTok(t->EventKeyword);
  E.NewLine().Tok(t->OnKeyword).BNode(t->TableName);
  E.NewLine().Tok(t->ForKeyword).BTok(t->EachKeyword).BTok(t->RowKeyword);
  ComposeBody(E, t);
}

}  // namespace lz
