/*
 * Formats CREATE PROCEDURE, CREATE FUNCTION and CREATE TRIGGER, with the parameters of the first
 * two. The printers compose text through ComposeText, while the layout half sets breaks and
 * indents on the source tokens through shared helpers. MarkLineBreaks decides where lines start
 * around parameters, options and AS; LayoutChildren lays out the parts and the body under the
 * routine. Several keywords are found by their position in the node, so a change in the order the
 * node stores them has to be matched here.
 */
#include "format/mssqlroutineprinters.h"

#include "base/lzfmtopt.h"
#include "format/mssqlprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlblockstmts.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"

namespace lz {

void _TMssql_ParameterDecl::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new _TMssql_ParameterDeclPP(this);
}

void _TMssql_opt_declaration_expr::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) {
    Format().PrettyPrinter = new _TMssql_opt_declaration_exprPP(this);
  }
}

void TMssqlCreateProcedure::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlCreateProcedurePP(this);
}

void TMssqlCreateFunction::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlCreateFunctionPP(this);
}

void TMssqlCreateTrigger::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlCreateTriggerPP(this);
}

// ---- printers ---------------------------------------------------------------------------

WideString _TMssql_ParameterDeclPP::GetPrettyText() {
  auto* p = dynamic_cast<_TMssql_ParameterDecl*>(Owner());
  if (p == nullptr) return WrongOwnerText(_TMssql_ParameterDecl::StaticClassName(), Owner());
  return p->ComposeText(true, AlignWidth, FmtOpt()->ParamDeclAlign != 0);
}

WideString _TMssql_opt_declaration_exprPP::GetPrettyText() {
  auto* o = dynamic_cast<_TMssql_opt_declaration_expr*>(Owner());
  if (o == nullptr) {
    return WrongOwnerText(_TMssql_opt_declaration_expr::StaticClassName(), Owner());
  }
  return o->ComposeText(true);
}

WideString TMssqlCreateProcedurePP::GetPrettyText() {
  return StatementPrettyText<TMssqlCreateProcedure>(
      *this, [](TMssqlCreateProcedure* S) { return S->ComposeText(true); });
}

WideString TMssqlCreateFunctionPP::GetPrettyText() {
  return StatementPrettyText<TMssqlCreateFunction>(
      *this, [](TMssqlCreateFunction* S) { return S->ComposeText(true); });
}

WideString TMssqlCreateTriggerPP::GetPrettyText() {
  return StatementPrettyText<TMssqlCreateTrigger>(
      *this, [](TMssqlCreateTrigger* S) { return S->ComposeText(true); });
}

// ---- layout -------------------------------------------------------------------------------

namespace {

// Context flag of a list of column definitions.
constexpr int32_t kColumnListContext = 19;

// The line breaks of a parameter list in parentheses (either may be nil)
// and between its parameters.
void MarkParameterBreaks(TSourceToken* Left, TSourceToken* Right, TLz_List* Parameters) {
  const TLzFmtOpt& opt = *FmtOpt();
  if (Left != nullptr) {
    if (opt.ParamLeftParenInNewLine != 0) {
      // The spaces before a parenthesis that starts a line are that line's indent, so they are set
      // together with the break.
      Left->SetLineBreakBefore(1);
      Left->SetSpaceBefore(opt.ParamLeftParenIndent);
    }
    Left->SetSpaceAfter(opt.SpaceInsideParamParentheses != 0 ? 1 : 0);
  }
  // Starts at 1, as a separator belongs to the item it stands in front of. A null list ends the
  // loop at once, which lets a routine without parameters pass through.
  for (int32_t i = 1; Parameters != nullptr && i < Parameters->Count(); ++i) {
    TLz_Node::SetSeparatorLineBreak(ItemSeparator(Parameters->GetItem(i)), opt.ParameterListOption(),
                                    opt.ParameterLfComma, 0);
  }
  if (Right == nullptr) return;
  if (opt.ParamRightParenInNewLine != 0) {
    Right->SetLineBreakBefore(1);
    Right->SetSpaceBefore(opt.ParamRightParenIndent);
  } else {
    // On the same line the space in front of the parenthesis is inner padding, 0 or 1, to match
    // the space set behind the left one.
    Right->RequestSpaceBefore(opt.SpaceInsideParamParentheses != 0 ? 1 : 0);
  }
}

// Lays the parameters out under Routine and indents their range; their
// names line up (AfterLayout) in a stacked list.
void LayoutParameters(TLz_Node* Routine, TLz_List* Parameters) {
  if (Parameters == nullptr || Parameters->Count() == 0) return;
  const TLzFmtOpt& opt = *FmtOpt();
  // Later parameters get a shift that depends on the list and comma style; the first has no comma
  // before it and gets 0.
  const int32_t shift = TLz_Node::ListItemShift(opt.ParameterListOption() != 0, opt.ParameterLfComma);
  TLz_Node* first = nullptr;
  TLz_Node* last = nullptr;
  for (int32_t i = 0; i < Parameters->Count(); ++i) {
    TLz_Node* p = AsNode(Parameters->GetItem(i));
    if (p == nullptr) continue;
    p->Layout(Routine, false, 0, i == 0 ? 0 : shift, nullptr, 0);
    if (first == nullptr) first = p;
    last = p;
  }
  if (first == nullptr) return;
  TSourceToken* start = first->StartToken();
  // The whole range is indented after the single layouts, so that the start column is read when
  // they are done. Unlike the DECLARE layout, a list of one parameter goes through here as well.
  TLz_Node::IndentTokens(start, last->EndToken(), opt.ParameterInNewLine != 0, opt.IndentSize(),
                         Routine->TokenColumn(start, false), true);
}

// A routine body's statements: a blank line after each but the last with
// BlankLineAfterStatement, SET after SET and DECLARE after DECLARE on the
// next line with GroupSetDeclare.
void MarkBodyBreaks(TLzStatementList& Body) {
  const TLzFmtOpt& opt = *FmtOpt();
  // Follows the same rule as TMssqlBlock::MarkLineBreaks, so a change to one belongs in the other.
  // For SET, SET, SELECT with both options on and no breaks marked yet, the counts are 1 after the
  // first, 2 after the second and nothing after SELECT.
  for (int32_t i = 0; i + 1 < Body.GetCount(); ++i) {
    TCustomSqlStatement* s = Body.GetStatement(i);
    TSourceToken* end = s->EndToken();
    if (end == nullptr) continue;
    const bool grouped = opt.GroupSetDeclare != 0 &&
                         (s->SqlStatementType == sstMssqlSet || s->SqlStatementType == sstMssqlDeclare) &&
                         Body.GetStatement(i + 1)->SqlStatementType == s->SqlStatementType;
    if (grouped) {
      end->SetLineBreakAfter(1);
    } else if (opt.BlankLineAfterStatement != 0 && LineBreaksAfter(end) == 0) {
      end->SetLineBreakAfter(2);
    }
  }
}

// Each statement of a body on a line of its own, a block indented by
// BeginBlockIndent, any other statement by BlockIndent.
void LayoutBody(TLz_Node* Routine, TLzStatementList& Body) {
  const TLzFmtOpt& opt = *FmtOpt();
  for (int32_t i = 0; i < Body.GetCount(); ++i) {
    TCustomSqlStatement* s = Body.GetStatement(i);
    // A block indents its own statements by BlockIndent in TMssqlBlock::LayoutChildren, so here
    // only the place of its BEGIN and END is set, by an option of its own.
    const bool block = dynamic_cast<TMssqlBlock*>(s) != nullptr;
    s->Layout(Routine, true, block ? opt.BeginBlockIndent : opt.BlockIndent, 0, nullptr, 0);
  }
}

void BreakBefore(TSourceToken* Token) {
  // Takes null, so that callers can pass optional tokens without a test.
  if (Token != nullptr) Token->SetLineBreakBefore(1);
}

TSourceToken* SlotOf(TLz_DummyNode* Part, int32_t N) {
  // A missing part gives null, which BreakBefore then passes over.
  return Part != nullptr ? AsToken(Part->Slot(N)) : nullptr;
}

}  // namespace

void _TMssql_ParameterDecl::AfterLayout() {
  // Parameters line up unless ParameterListOption is 1; the tokens go to the routine as layout
  // parent, since the column spans the whole list.
  if (FmtOpt()->ParameterListOption() == 1) return;
  TLz_Node* parent = GetLayoutParent();
  if (parent == nullptr) return;
  if (TSourceToken* aligned = AlignedToken()) parent->AddToAlign(aligned);
}

void TMssqlCreateProcedure::MarkLineBreaks() {
  auto* node = dynamic_cast<_TMssqlCreateProcedure*>(OwnRoot());
  if (node == nullptr) return;
  // AS is taken as the last keyword, because the number of keywords before it varies with the
  // parentheses and the procedure number.
  TSourceToken* asWord = KeywordAt(node, KeywordCount(node) - 1);
  if (asWord != nullptr) {
    asWord->SetLineBreakBefore(1);
    if (Body.GetCount() > 0) asWord->SetLineBreakAfter(1);
  }
  // A procedure number puts one keyword ahead of the parentheses, so they sit at 1 and 2 instead
  // of 0 and 1.
  const int32_t parenAt = node->ProcNumber != nullptr ? 1 : 0;
  // Without parentheses both tokens are null, and MarkParameterBreaks then handles only the
  // commas.
  TSourceToken* left = node->ParamsInParens ? KeywordAt(node, parenAt) : nullptr;
  TSourceToken* right = node->ParamsInParens ? KeywordAt(node, parenAt + 1) : nullptr;
  MarkParameterBreaks(left, right, node->Parameters);
  if (node->ForReplicationNode != nullptr) BreakBefore(KeywordAt(node->ForReplicationNode, 0));
  BreakBefore(node->ExternalKeyword);
  MarkBodyBreaks(Body);
}

void TMssqlCreateProcedure::LayoutChildren() {
  auto* node = dynamic_cast<_TMssqlCreateProcedure*>(OwnRoot());
  if (node == nullptr) return;
  LayoutParameters(this, node->Parameters);
  if (node->WithOption != nullptr) node->WithOption->Layout(this, true, 0, 0, nullptr, 0);
  LayoutBody(this, Body);
}

void TMssqlCreateFunction::MarkLineBreaks() {
  auto* node = dynamic_cast<_TMssqlCreateFunction*>(OwnRoot());
  if (node == nullptr) return;
  if (ReturnsKind == kMssqlReturnsTableVar && TargetTable != nullptr) {
    TLzConstraintList* constraints = TargetTable->GetTableConstraints();
    for (int32_t i = 0; i < constraints->Count(); ++i) BreakBefore(constraints->GetItem(i)->StartToken());
  }
  // A function's parentheses are not optional in T-SQL, so they are read at the fixed positions 1
  // and 2, without the test CREATE PROCEDURE makes. The keyword at 3 starts the next line.
  MarkParameterBreaks(KeywordAt(node, 1), KeywordAt(node, 2), node->Parameters);
  BreakBefore(KeywordAt(node, 3));
  BreakBefore(node->AsKeyword);
  if (node->WithOptions != nullptr) BreakBefore(node->WithOptions->WithKeyword);
}

void TMssqlCreateFunction::LayoutChildren() {
  auto* node = dynamic_cast<_TMssqlCreateFunction*>(OwnRoot());
  if (node == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  LayoutParameters(this, node->Parameters);
  if (ReturnType != nullptr) ReturnType->Layout(this, false, 0, 0, nullptr, 0);
  if (ReturnsKind == kMssqlReturnsTableVar && TargetTable != nullptr) {
    // The returned table's columns and constraints as a table variable's.
    TargetTable->GetColumnDefinitions()->Layout(this, true, opt.IndentSize(), 0, nullptr,
                                                kColumnListContext);
    TLzConstraintList* constraints = TargetTable->GetTableConstraints();
    if (constraints->Count() > 0) constraints->Layout(this, true, opt.IndentSize(), 0, nullptr, 0);
  }
  if (node->WithOptions != nullptr) node->WithOptions->Layout(this, true, 0, 0, nullptr, 0);
  // BodyKind picks the one body to lay out, and the matching statement must exist; with any other
  // kind no body is laid out here. The indents are those of LayoutBody: BeginBlockIndent for a
  // block, BlockIndent for a statement.
  if (BodyKind == kMssqlFunctionBlock && Block) {
    Block->Layout(this, true, opt.BeginBlockIndent, 0, nullptr, 0);
  } else if (BodyKind == kMssqlFunctionReturn && ReturnStmt) {
    ReturnStmt->Layout(this, true, opt.BlockIndent, 0, nullptr, 0);
  }
}

void TMssqlCreateTrigger::MarkLineBreaks() {
  auto* node = dynamic_cast<_TMssqlCreatetrigger*>(OwnRoot());
  if (node == nullptr) return;
  BreakBefore(node->OnKeyword);
  // Slot 1 of each optional part holds the token its line starts with; a part that is not there
  // gives null and no break.
  BreakBefore(SlotOf(node->EncryptionOption, 1));
  BreakBefore(SlotOf(node->Timing, 1));
  BreakBefore(SlotOf(node->WithOption, 1));
  BreakBefore(SlotOf(node->NotForReplication, 1));
  BreakBefore(node->AsKeyword);
  MarkBodyBreaks(Statements);
}

void TMssqlCreateTrigger::LayoutChildren() {
  if (TriggerName != nullptr) TriggerName->Layout(this, false, 0, 0, nullptr, 0);
  // MarkLineBreaks sets no break after AS for a trigger; the first statement gets its new line
  // here.
  LayoutBody(this, Statements);
}

}  // namespace lz
