/*
 * Turns the parse nodes of CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER into statements, and
 * writes those statements back as plain or formatted text or walks them with a visitor.
 * AnalyzeRoot copies what it needs from the parse node and makes and analyses the statements of
 * the body; ClearAnalysis undoes that before another analysis. Each Compose then serves the texts
 * and the walk through one TLzEmitter, taking the words from the parse node and the body from the
 * analysed statement. So a body, a trigger's events and a returned table's columns show up only
 * after the analysis. The helpers at the top hold what the routines share: bodies, parameter lists
 * and names.
 */
#include "parse/mssql/mssqlroutinestmts.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/mssqlblockstmts.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"

namespace lz {

namespace {

// Where the names of the routines stand, for the name analysis.
constexpr uint8_t kRoutineFunctionNameLocation = 30;
constexpr uint8_t kRoutineProcNameLocation = 31;
constexpr uint8_t kRoutineTriggerTableLocation = 44;
constexpr uint8_t kRoutineTriggerNameLocation = 45;
// Where a returned table's constraints stand: as a table variable's.
constexpr uint8_t kRoutineTableConstraintLocation = 64;

// A negative count gives no blanks; cast to size_t unchecked, it would ask for a huge string.
WideString RoutineBlanks(int32_t Count) {
  return WideString(static_cast<size_t>(Count > 0 ? Count : 0), u' ');
}

// The ";" after a statement of a body: the routine writes it, as a block
// does, the statement's own text (a block's too) never holds it.
TSourceToken* BodyTerminator(TCustomSqlStatement* Statement) {
  return Statement != nullptr ? Statement->TerminatorToken : nullptr;
}

// Analyses the wrappers of a body with Routine as their parent and lists
// the statements they make in Into.
void AnalyzeBody(TCustomSqlStatement* Routine, TLz_List* Wrappers, TLzStatementList& Into) {
  // A nil list counts as an empty one. Items that are no _TMssqlStmt, and wrappers that make no
  // statement, are skipped, so Into may be shorter than Wrappers and their indexes need not match.
  for (int32_t i = 0; Wrappers != nullptr && i < Wrappers->Count(); ++i) {
    auto* wrapper = NodeCast<_TMssqlStmt>(Wrappers->GetItem(i));
    if (wrapper == nullptr) continue;
    // The routine's events go to the wrapper before its analysis, as handlers set afterwards would
    // come too late for it.
    wrapper->CopyEventsFrom(Routine);
    wrapper->Analyze(Routine);
    TCustomSqlStatement* made = wrapper->SqlStatement;
    if (made == nullptr) continue;
    // The wrapper holds the ";", so it is handed to the statement, where BodyTerminator looks for
    // it. For the last wrapper of a procedure or trigger it is nil by now: TakeLastTerminator has
    // moved that ";" to the routine's node.
    made->TerminatorToken = wrapper->StmtNodeTerminator();
    Into.Add(made);
  }
}

// A body's statements: in a walk each with its ";"; as text each on its
// own line(s), a blank line between two statements (in the formatted text
// only with BlankLineAfterStatement), the whole indented by IndentSize
// under the text so far, which ends with a line break.
void ComposeBody(TLzEmitter& E, TLzStatementList& Body, TLz_List* Wrappers) {
  // An empty body writes nothing and, in a walk, does not visit the wrapper list either.
  if (Body.GetCount() == 0) return;
  if (E.Walking()) {
    // The visitor sees the wrapper list as the frame, but inside it the analysed statements, not
    // the wrappers.
    if (Wrappers != nullptr) E.Visitor->PreVisit(Wrappers);
    for (int32_t i = 0; i < Body.GetCount(); ++i) {
      TCustomSqlStatement* s = Body.GetStatement(i);
      s->Iterate(E.Visitor);
      E.Tok(BodyTerminator(s));
    }
    if (Wrappers != nullptr) E.Visitor->PostVisit(Wrappers);
    return;
  }
  const bool pretty = E.IsPretty();
  const TLzFmtOpt& opt = *FmtOpt();
  WideString body;
  for (int32_t i = 0; i < Body.GetCount(); ++i) {
    TCustomSqlStatement* s = Body.GetStatement(i);
    // Trailing blanks go first, so that the ";" follows the statement's last word directly.
    body += TrimTrailingBlanks(pretty ? s->GetPrettyText() : s->GetAsText());
    if (TSourceToken* term = BodyTerminator(s)) body += ItemText(term, pretty);
    // Counted after the ";" is added, as the text may already end in line breaks. With none, one
    // is added here and a second for the blank line; with one, only the second; with two or more,
    // nothing.
    const int32_t breaks = TrailingLineBreakCount(body);
    if (breaks == 0) body += LineBreak;
    const bool blankLine = !pretty || opt.BlankLineAfterStatement != 0;
    if (i + 1 < Body.GetCount() && blankLine && breaks <= 1) body += LineBreak;
  }
  while (!body.empty() && (body.back() == u'\n' || body.back() == u'\r')) body.pop_back();
  // The break and the blanks of the first line are written here, and IndentText gets the same
  // width for the body. The trailing breaks are gone by now, so the routine's text does not end in
  // an empty line.
  EnsureLineBreakInPlace(E.Text);
  E.Text += RoutineBlanks(opt.IndentSize());
  E.Text += IndentText(body, opt.IndentSize());
}

// The length is in UTF-16 units of the token's own text; a nil token counts as 0.
int32_t NameLength(TSourceToken* Token) {
  return Token != nullptr ? static_cast<int32_t>(Token->GetTokenText().View().size()) : 0;
}

// The parameters of a procedure or function joined, each later one after
// its comma: in the formatted text stacked or wrapped by
// ParameterListOption and ParameterLfComma, the names padded so that the
// types of a stacked list line up.
WideString ParametersText(TLz_List* Parameters, bool Pretty) {
  // A nil list and an empty one both give an empty text, which the Compose methods use to tell
  // that there are no parameters.
  WideString text;
  if (Parameters == nullptr) return text;
  const TLzFmtOpt& opt = *FmtOpt();
  // Only formatted text can be stacked. Otherwise width and extra both stay 0, and no name is
  // widened.
  const bool stacked = Pretty && opt.ParameterListOption() == 0;
  int32_t extra = 0;
  int32_t width = 0;
  if (stacked) {
    // The columns a comma takes in front of a name when it opens the line: 1 for ",", 2 for a
    // comma and a blank, 0 when commas do not open lines.
    extra = opt.ParameterLfComma == 1 ? 1 : opt.ParameterLfComma == 2 ? 2 : 0;
    for (int32_t i = 0; i < Parameters->Count(); ++i) {
      auto* p = dynamic_cast<_TMssql_ParameterDecl*>(AsNode(Parameters->GetItem(i)));
      if (p == nullptr) continue;
      // A later name counts with the comma before it. With ParameterLfComma 2, @id first and
      // @customer second give 3 and 9 + 2 = 11, so width is 11.
      width = std::max(width, NameLength(p->ParamName) + (i == 0 ? 0 : extra));
    }
  }
  TLastLine line;
  for (int32_t i = 0; i < Parameters->Count(); ++i) {
    TLzVisitedAbs* item = Parameters->GetItem(i);
    if (i > 0) {
      const WideString comma = ItemText(ItemSeparator(item), Pretty);
      // Values above 2 keep the comma and the next parameter on the same line, even in a stacked
      // list.
      if (!stacked || opt.ParameterLfComma > 2) {
        text += comma;
      } else if (opt.ParameterLfComma == 0) {
        text += comma;
        EnsureLineBreakInPlace(text);
      } else {
        // The break comes before the comma here, so that the comma opens the new line; in the case
        // above it ends the old one.
        EnsureLineBreakInPlace(text);
        text += comma;
        if (opt.ParameterLfComma == 2) text += u' ';
      }
    }
    WideString one;
    if (auto* p = dynamic_cast<_TMssql_ParameterDecl*>(AsNode(item))) {
      // Later names are padded to width less the comma's columns, since the comma already stands
      // before them: with width 11 and extra 2, the first gets 11 and the others 9, and both types
      // start in the same column. The difference cannot be negative, as each later declaration was
      // counted with extra included.
      one = Pretty ? p->ComposeText(true, i == 0 ? width : width - extra, opt.ParamDeclAlign != 0)
                   : p->GetAsText();
    } else {
      one = ItemText(item, Pretty);
    }
    AppendHanging(text, one, line);
  }
  return text;
}

// The walk of a parameter list: the list's frame, each parameter after its
// comma.
void WalkParameters(TLzEmitter& E, TLz_List* Parameters) {
  // Without parameters the visitor does not see the list at all, not even its frame.
  if (Parameters == nullptr || Parameters->Count() == 0) return;
  E.Visitor->PreVisit(Parameters);
  for (int32_t i = 0; i < Parameters->Count(); ++i) {
    TLzVisitedAbs* item = Parameters->GetItem(i);
    // The comma is kept on the item that follows it, so it is visited before that item, as in the
    // source.
    if (i > 0) E.Tok(ItemSeparator(item));
    E.Item(item);
  }
  E.Visitor->PostVisit(Parameters);
}

// Types the last word of a routine's name as a function and records it.
void AnalyzeRoutineName(TCustomSqlStatement* Statement, TLz_Attr* Name, uint8_t Location) {
  if (Name == nullptr) return;
  // Procedures and functions both come through here, so a procedure's name is typed dotFunction
  // too: for dbo.p the word p gets it. A trigger analyses its name directly and is not typed this
  // way.
  if (TSourceToken* last = Name->GetLastToken()) last->DbObjType = dotFunction;
  Name->Analyze(Statement, Name, Location);
}

WideString NameText(TLz_Attr* Name) { return Name != nullptr ? Name->GetAsText() : WideString(); }

}  // namespace

// ---- routine options and parameters ----------------------------------------------------

void _TMssqlWithFunctionOption::Compose(TLzEmitter& E) {
  // Only the first option gets a blank before it here; a later one follows its comma. The words
  // within one option are parted by blanks, as in EXECUTE AS name.
  E.Tok(WithKeyword);
  const int32_t count = Options != nullptr ? Options->Count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TLz_Node* option = AsNode(Options->GetItem(i));
    if (option == nullptr) continue;
    if (i == 0) {
      E.Blank();
    } else {
      E.Tok(option->SeparatorToken());
    }
    for (int32_t k = 0; k < KeywordCount(option); ++k) {
      if (k > 0) E.Blank();
      E.Tok(KeywordAt(option, k));
    }
  }
}

WideString _TMssqlWithFunctionOption::GetAsText() {
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}

WideString _TMssqlWithFunctionOption::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

// The walk runs the same Compose as the two texts, so a change to the order there changes what
// visitors meet as well.
void _TMssqlWithFunctionOption::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

// The order is fixed: VARYING with its size, the default, then the OUTPUT word. For a parameter
// written @p int = 5 OUTPUT the text is " = 5 OUTPUT", with its leading blank.
void _TMssql_opt_declaration_expr::Compose(TLzEmitter& E) {
  E.Tok(VaryingKeyword);
  if (VaryingSize != nullptr) {
    E.Item(VaryingSize->Slot(1)).Item(VaryingSize->Slot(2)).Item(VaryingSize->Slot(3));
  }
  // The "=" depends on the default: without DefaultExpr neither is written.
  if (DefaultExpr != nullptr) {
    E.Blank().Tok(EqualToken).Blank();
    E.Indented(DefaultExpr);
  }
  E.BTok(OutputKeyword);
}

// _TMssql_ParameterDecl calls this directly for its formatted text, so the leading blank described
// above must be the same in both forms.
WideString _TMssql_opt_declaration_expr::ComposeText(bool Pretty) {
  return TLzEmitter::TextOf(Pretty, [this](TLzEmitter& E) { Compose(E); });
}

WideString _TMssql_opt_declaration_expr::GetAsText() { return ComposeText(false); }

void _TMssql_opt_declaration_expr::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

// Nil when the parameter has neither AS nor a type.
TSourceToken* _TMssql_ParameterDecl::AlignedToken() {
  if (AsKeyword != nullptr) return AsKeyword;
  return ParamType != nullptr ? ParamType->StartToken() : nullptr;
}

void _TMssql_ParameterDecl::Compose(TLzEmitter& E, bool Padded, int32_t PadWidth, bool PadLeft) {
  // The padded name is written as ready text and not as a token, so its comments must be fetched
  // here. PadText takes the opposite flag: true when the padding goes after the name.
  if (Padded && ParamName != nullptr) {
    E.Lit(PadText(PadWidth, ParamName->GetTextWithComments(), !PadLeft));
  } else {
    E.Tok(ParamName);
  }
  E.BTok(AsKeyword);
  if (ParamType != nullptr) E.Blank().Node(ParamType);
  if (ParamOptions == nullptr) return;
  // A walk must visit the options as a node of their own, with their own PreVisit and PostVisit;
  // only the texts below need to care about blanks.
  if (E.Walking()) {
    ParamOptions->Iterate(E.Visitor);
    return;
  }
  // The extras' text starts with the blank before "=" or OUTPUT; only
  // VARYING, which comes first, needs one of its own.
  if (ParamOptions->VaryingKeyword != nullptr) E.Blank();
  // Both texts come from the options' own Compose. With VARYING the result reads "@c cursor
  // VARYING OUTPUT", the blank before VARYING being the one just written.
  E.Indented(E.IsPretty() ? ParamOptions->ComposeText(true) : ParamOptions->GetAsText(), 0);
}

WideString _TMssql_ParameterDecl::ComposeText(bool Pretty, int32_t PadWidth, bool PadLeft) {
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  // Padding applies to the formatted text only; in plain text PadWidth and PadLeft have no effect.
  Compose(e, Pretty, PadWidth, PadLeft);
  return std::move(e.Text);
}

WideString _TMssql_ParameterDecl::GetAsText() { return ComposeText(false); }

void _TMssql_ParameterDecl::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // Padding is off so that the name goes out as a token, which a visitor can be given, and not
    // as literal text.
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E, false, 0, false); });
    Visitor->PostVisit(this);
  });
}

// ---- CREATE PROCEDURE ------------------------------------------------------------------

TMssqlCreateProcedure::~TMssqlCreateProcedure() { Body.Clear(); }

WideString TMssqlCreateProcedure::GetName() const { return NameText(ProcName); }

// Drops the references into the parse tree and the script, which own the nodes and tokens, and the
// list of body statements.
void TMssqlCreateProcedure::ClearAnalysis() {
  ProcKeyword = nullptr;
  ProcName = nullptr;
  ForReplication = 0;
  ProcNumber = nullptr;
  Parameters = nullptr;
  CreateOrAlterToken = nullptr;
  ParamsInParens = false;
  Body.Clear();
}

// Returns 0, or -1 when Root is no procedure node or the analysis throws a std::exception. The
// body is analysed last, when the procedure's own fields are already filled.
int32_t TMssqlCreateProcedure::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlCreateProcedure*>(Root);
  if (node == nullptr) return -1;
  int32_t result = 0;
  try {
    CreateOrAlterToken = node->CreateOrAlterToken;
    ProcKeyword = node->ProcKeyword;
    ProcName = node->ProcName;
    AnalyzeRoutineName(this, ProcName, kRoutineProcNameLocation);
    ForReplication = node->ForReplication;
    ProcNumber = node->ProcNumber;
    ParamsInParens = node->ParamsInParens;
    Parameters = node->Parameters;
    AnalyzeBody(this, node->Body, Body);
  } catch (const std::exception&) {
    // What was read before the exception stays in the fields until ClearAnalysis.
    result = -1;
  }
  // Set outside the try block, so the ";" is known even when the analysis failed.
  TerminatorToken = node->StmtTerminator;
  return result;
}

void TMssqlCreateProcedure::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = dynamic_cast<_TMssqlCreateProcedure*>(Root);
  if (node == nullptr) return;
  const int32_t words = KeywordCount(node);
  // The positions shift with what was written, as absent words leave no gap. For CREATE PROC p;2
  // (@a int) AS the keyword tokens are ";", "(", ")" and AS, so parenAt is 1 and AS is at 3.
  // Without the group number "(" is at 0 and AS at 2; without parentheses as well, AS is at 0.
  TSourceToken* asWord = KeywordAt(node, words - 1);
  TSourceToken* semicolon = node->ProcNumber != nullptr ? KeywordAt(node, 0) : nullptr;
  const int32_t parenAt = node->ProcNumber != nullptr ? 1 : 0;
  TSourceToken* left = node->ParamsInParens ? KeywordAt(node, parenAt) : nullptr;
  TSourceToken* right = node->ParamsInParens ? KeywordAt(node, parenAt + 1) : nullptr;
  TLz_DummyNode* replication = node->ForReplicationNode;
  // The node is there for every procedure, so its words, not its presence, tell whether FOR
  // REPLICATION was written.
  const bool forReplication = replication != nullptr && KeywordCount(replication) > 0;
  if (E.Walking()) {
    // The walk follows the order of the source and needs no layout, so it is kept apart from the
    // text below. A word added to one must be added to the other.
    E.Tok(node->CreateOrAlterToken).Tok(node->ProcKeyword).Node(node->ProcName);
    E.Tok(semicolon).Tok(node->ProcNumber).Tok(left);
    WalkParameters(E, node->Parameters);
    E.Tok(right).Node(node->WithOption);
    for (int32_t i = 0; forReplication && i < KeywordCount(replication); ++i) {
      E.Tok(KeywordAt(replication, i));
    }
    E.Tok(asWord).Tok(node->ExternalKeyword).Tok(node->ExternalNameWord).Node(node->ExternalName);
    ComposeBody(E, Body, node->Body);
    E.Tok(node->StmtTerminator);
    return;
  }
  const bool pretty = E.IsPretty();
  E.Tok(node->CreateOrAlterToken).Blank().Tok(node->ProcKeyword);
  // The parameters stand under the routine's name in the formatted text,
  // indented by two in the plain one.
  const int32_t margin = pretty ? E.Column() : 2;
  E.Blank().Node(node->ProcName);
  E.Tok(semicolon).Tok(node->ProcNumber).Tok(left);
  const WideString params = ParametersText(node->Parameters, pretty);
  // Three cases: empty parentheses stay on the name's line as "( )"; parameters start on a new
  // line, with or without parentheses; with neither, nothing is written.
  if (left != nullptr && params.empty()) {
    E.Blank().Tok(right);
  } else if (!params.empty()) {
    if (left == nullptr) EnsureLineBreakInPlace(E.Text);
    else E.Text += LineBreak;
    E.Text += RoutineBlanks(margin);
    E.Text += IndentText(params, margin);
    E.Tok(right);
  }
  if (node->WithOption != nullptr) E.NewLine().Node(node->WithOption);
  if (forReplication) {
    E.NewLine();
    for (int32_t i = 0; i < KeywordCount(replication); ++i) {
      if (i > 0) E.Blank();
      E.Tok(KeywordAt(replication, i));
    }
  }
  E.NewLine().Tok(asWord);
  // With EXTERNAL NAME the node has no body, so ComposeBody below adds nothing.
  if (node->ExternalKeyword != nullptr) {
    E.NewLine().Tok(node->ExternalKeyword).BTok(node->ExternalNameWord).Blank().Node(node->ExternalName);
  }
  // The text ends without the procedure's own ";", which only the walk visits: whoever lists this
  // statement writes it, as ComposeBody does for its items.
  ComposeBody(E, Body, node->Body);
}

// ---- CREATE FUNCTION -------------------------------------------------------------------

TMssqlCreateFunction::TMssqlCreateFunction(TDbVendor Vendor)
    : TMssqlStatement(Vendor, sstMssqlCreateFunction) {}

// TargetTable is not freed here: it was made with this statement as its owner.
TMssqlCreateFunction::~TMssqlCreateFunction() {
  FreePart(Block);
  FreePart(ReturnStmt);
}

WideString TMssqlCreateFunction::GetName() const { return NameText(FunctionName); }

// Nil before the analysis, when BodyKind is 0, and also when the analysis stopped before it made
// the body.
TCustomSqlStatement* TMssqlCreateFunction::BodyStatement() const {
  if (BodyKind == kMssqlFunctionBlock) return Block.get();
  if (BodyKind == kMssqlFunctionReturn) return ReturnStmt.get();
  return nullptr;
}

void TMssqlCreateFunction::ClearAnalysis() {
  FunctionName = nullptr;
  ReturnType = nullptr;
  Parameters = nullptr;
  AsKeyword = nullptr;
  CreateKeyword = nullptr;
  ReturnsTable = nullptr;
  ReturnTableVar = nullptr;
  ReturnsKind = kMssqlReturnsScalar;
  // 0 is neither of the two kinds, so BodyStatement gives nil until the next analysis sets one.
  BodyKind = 0;
  FreePart(Block);
  FreePart(ReturnStmt);
  // The returned table is read anew by each analysis: nothing of an
  // earlier one may stay in it.
  if (TargetTable != nullptr) {
    // The table itself is kept and used again by the next analysis; only its lists are emptied.
    TargetTable->GetColumnDefinitions()->Clear();
    TargetTable->GetTableConstraints()->Clear();
  }
  // Comes after the column list is cleared, as that list points to these fields and would
  // otherwise hold freed ones.
  FMadeFields.clear();
}

// Sorts the elements between "(" and ")" into the table's columns and its constraints. TargetTable
// must exist and Elements must not be nil; the caller sees to both. Elements of any other kind are
// passed over.
void TMssqlCreateFunction::ReadReturnedTable(TLz_List* Elements) {
  TLzFieldList* columns = TargetTable->GetColumnDefinitions();
  TLzConstraintList* constraints = TargetTable->GetTableConstraints();
  for (int32_t i = 0; i < Elements->Count(); ++i) {
    TLz_Node* element = AsNode(Elements->GetItem(i));
    if (element == nullptr) continue;
    if (element->NodeKind == nkColumnDef) {
      auto* definition = lz_cast<TLzColumnDef>(element);
      auto made = std::make_unique<TLzField>(nullptr);
      // The plain pointer is taken before made is moved into FMadeFields; the move leaves the
      // field at its address, so the pointer stays good.
      TLzField* field = made.get();
      field->SetKind(kFieldColumnDef);
      TLzField::TColumnParts& column = field->MutableColumn();
      column.ColumnNameToken = definition->ColumnNameToken;
      if (definition->ColumnNameToken != nullptr) definition->ColumnNameToken->DbObjType = dotField;
      column.DataType = definition->DataType;
      if (definition->Constraints != nullptr) {
        for (int32_t k = 0; k < definition->Constraints->Count(); ++k) {
          if (auto* c = NodeCast<TLzConstraint>(AsNode(definition->Constraints->GetItem(k)))) {
            // The constraint is not copied: the field lists the same object that the column
            // definition holds.
            field->GetConstraints()->Add(c);
          }
        }
      }
      field->SourceNode = definition;
      // Compose writes the columns from these fields and not from the definitions, so each field
      // needs its comma.
      field->SetSeparatorToken(definition->SeparatorToken());
      FMadeFields.push_back(std::move(made));
      columns->Add(field);
    } else if (auto* constraint = NodeCast<TLzConstraint>(element)) {
      // Read as a table variable's constraint is, so that its columns are
      // known (and walked) as the returned table's.
      constraint->Analyze(TargetTable, this, kRoutineTableConstraintLocation);
      constraints->Add(constraint);
    }
  }
}

int32_t TMssqlCreateFunction::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlCreateFunction*>(Root);
  if (node == nullptr) return -1;
  int32_t result = 0;
  try {
    FunctionName = node->FunctionName;
    AnalyzeRoutineName(this, FunctionName, kRoutineFunctionNameLocation);
    Parameters = node->Parameters;
    ReturnType = node->ReturnType;
    ReturnsKind = node->ReturnsKind;
    BodyKind = node->BodyKind;
    CreateKeyword = node->CreateKeyword;
    AsKeyword = node->AsKeyword;
    ReturnsTable = node->ReturnsTable;
    // ReturnsTable is also set for a plain RETURNS TABLE, which has no columns of its own, so the
    // kind must be checked too.
    if (ReturnsTable != nullptr && ReturnsKind == kMssqlReturnsTableVar) {
      // Only a function that returns a table variable has a table of its
      // own: made with its first such analysis, owned by the statement.
      if (TargetTable == nullptr) TargetTable = new TLzTable(this);
      if (TLz_List* elements = ReturnsTable->List1()) ReadReturnedTable(elements);
      // For RETURNS @t TABLE ( ... ) the keyword tokens are @t, TABLE, "(" and ")" at 0 to 3; for
      // RETURNS TABLE the word TABLE is at 0.
      ReturnTableVar = KeywordAt(ReturnsTable, 0);
    }
    const auto analyse = [&](TCustomSqlStatement* Body) {
      // The root and the handlers must be in place before Analyze runs. A handler the function
      // does not have leaves the body's own untouched, and Parsed is set only when the analysis
      // returns 0.
      Body->ParseTreeRoot = node->Body;
      const TLzStatementEvents& events = Events();
      if (events.OnTableToken) Body->SetOnTableToken(events.OnTableToken);
      if (events.OnField) Body->SetOnField(events.OnField);
      if (Body->Analyze(this) == 0) Body->Parsed = true;
    };
    if (BodyKind == kMssqlFunctionBlock) {
      // The member owns the block before it is analysed, so BodyStatement finds it even if the
      // analysis throws.
      Block = std::make_unique<TMssqlBlock>(DbVendor);
      analyse(Block.get());
    } else if (BodyKind == kMssqlFunctionReturn) {
      ReturnStmt = std::make_unique<TMssqlReturn>(DbVendor);
      analyse(ReturnStmt.get());
    }
  } catch (const std::exception&) {
    result = -1;
  }
  TerminatorToken = node->StmtTerminator;
  return result;
}

void TMssqlCreateFunction::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = dynamic_cast<_TMssqlCreateFunction*>(Root);
  if (node == nullptr) return;
  // Unlike a procedure's, these positions are fixed, as FUNCTION, both parentheses and RETURNS are
  // present in every function.
  TSourceToken* functionWord = KeywordAt(node, 0);
  TSourceToken* left = KeywordAt(node, 1);
  TSourceToken* right = KeywordAt(node, 2);
  TSourceToken* returnsWord = KeywordAt(node, 3);
  TLz_DummyNode* table = node->ReturnsTable;
  // The columns come from TargetTable, which only the analysis makes, so its presence is part of
  // the test; columns is nil whenever this is false.
  const bool tableVar =
      table != nullptr && node->ReturnsKind == kMssqlReturnsTableVar && TargetTable != nullptr;
  TLzFieldList* columns = tableVar ? TargetTable->GetColumnDefinitions() : nullptr;
  TCustomSqlStatement* body = BodyStatement();
  if (E.Walking()) {
    E.Tok(node->CreateKeyword).Tok(functionWord).Node(node->FunctionName).Tok(left);
    WalkParameters(E, node->Parameters);
    E.Tok(right).Tok(returnsWord);
    if (table != nullptr && !tableVar) E.Tok(KeywordAt(table, 0));
    if (tableVar) {
      E.Tok(KeywordAt(table, 0)).Tok(KeywordAt(table, 1)).Tok(KeywordAt(table, 2));
      for (int32_t i = 0; i < columns->Count(); ++i) {
        TLz_Node* field = columns->GetField(i);
        if (i > 0) E.Tok(field->SeparatorToken());
        E.Node(field);
      }
      // The text lists the columns only; the walk meets the constraints too.
      TLzConstraintList* constraints = TargetTable->GetTableConstraints();
      for (int32_t i = 0; i < constraints->Count(); ++i) {
        TLz_Node* constraint = constraints->GetItem(i);
        // Constraints are visited after all the columns, each with the comma kept on it, so even
        // the first one has its comma visited.
        E.Tok(constraint->SeparatorToken()).Node(constraint);
      }
      E.Tok(KeywordAt(table, 3));
    }
    E.Node(node->ReturnType).Node(node->WithOptions).Tok(node->AsKeyword);
    if (body != nullptr) body->Iterate(E.Visitor);
    E.Tok(node->StmtTerminator);
    return;
  }
  const bool pretty = E.IsPretty();
  E.Tok(node->CreateKeyword).Blank().Tok(functionWord);
  // Used by the formatted text alone, to put "(" on its own line under the function's name; the
  // plain text starts that line without blanks.
  const int32_t margin = E.Column();
  E.Blank().Node(node->FunctionName);
  const WideString params = ParametersText(node->Parameters, pretty);
  // Parentheses are written even without parameters, as "( )" after the name.
  if (params.empty()) {
    E.Tok(left).Blank().Tok(right);
  } else {
    E.NewLine();
    if (pretty) E.Text += RoutineBlanks(margin);
    E.Tok(left).Indented(params, 0).Tok(right);
  }
  E.NewLine().Tok(returnsWord);
  if (node->ReturnType != nullptr) E.Blank().Indented(node->ReturnType);
  if (table != nullptr && !tableVar) E.BTok(KeywordAt(table, 0));
  if (tableVar) {
    E.BTok(KeywordAt(table, 0)).BTok(KeywordAt(table, 1)).Tok(KeywordAt(table, 2));
    E.IndentedParts(0, [&](TLzEmitter& Joined) {
      const TLzFmtOpt& opt = *FmtOpt();
      const bool stacked = pretty && opt.ItemListOption() == 0;
      // The same reckoning as in ParametersText, but ruled by the item list options. With
      // ItemListLfComma 2 and the columns id and amount the lengths are 2 and 6 + 2 = 8, so id is
      // given 8 and amount 6.
      const int32_t extra =
          stacked ? (opt.ItemListLfComma == 1 ? 1 : opt.ItemListLfComma == 2 ? 2 : 0) : 0;
      int32_t width = 0;
      for (int32_t i = 0; stacked && i < columns->Count(); ++i) {
        const auto length =
            static_cast<int32_t>(columns->GetField(i)->GetFieldName().size()) + (i == 0 ? 0 : extra);
        width = std::max(width, length);
      }
      for (int32_t i = 0; i < columns->Count(); ++i) {
        TLzField* field = columns->GetField(i);
        if (i > 0) {
          // A field without a separator token still gets a literal comma, so the columns never run
          // together.
          const WideString comma =
              field->SeparatorToken() != nullptr ? ItemText(field->SeparatorToken(), pretty) : u",";
          if (!stacked || opt.ItemListLfComma > 2) {
            Joined.Text += comma;
          } else if (opt.ItemListLfComma == 0) {
            Joined.Text += comma;
            EnsureLineBreakInPlace(Joined.Text);
          } else {
            EnsureLineBreakInPlace(Joined.Text);
            Joined.Text += comma;
            if (opt.ItemListLfComma == 2) Joined.Text += u' ';
          }
        }
        // Has to be set before the field is written on the next line, to count for that text.
        if (stacked) field->ExpressionWidth = i == 0 ? width : width - extra;
        Joined.Indented(field);
      }
    });
    E.Tok(KeywordAt(table, 3));
  }
  if (node->WithOptions != nullptr) E.NewLine().Node(node->WithOptions);
  if (node->AsKeyword != nullptr) E.NewLine().Tok(node->AsKeyword);
  if (body != nullptr) {
    // The body is one statement, so it is indented here directly and does not go through
    // ComposeBody.
    const int32_t indent = FmtOpt()->IndentSize();
    EnsureLineBreakInPlace(E.Text);
    E.Text += RoutineBlanks(indent);
    E.Text += IndentText(pretty ? body->GetPrettyText() : body->GetAsText(), indent);
  }
}

// ---- CREATE TRIGGER --------------------------------------------------------------------

TMssqlCreateTrigger::~TMssqlCreateTrigger() { Statements.Clear(); }

WideString TMssqlCreateTrigger::GetName() const { return NameText(TriggerName); }

void TMssqlCreateTrigger::ClearAnalysis() {
  Statements.Clear();
  // Each analysis reads the events anew: none may stay twice.
  Events.clear();
  TableToken = nullptr;
  TriggerName = nullptr;
  TableName = nullptr;
  // AnalyzeRoot changes this only for a word it knows, so a trigger without one counts as FOR.
  TimingKind = kMssqlTriggerFor;
}

int32_t TMssqlCreateTrigger::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = dynamic_cast<_TMssqlCreatetrigger*>(Root);
  if (node == nullptr) return -1;
  int32_t result = 0;
  try {
    TriggerName = node->TriggerName;
    if (TriggerName != nullptr) TriggerName->Analyze(this, TriggerName, kRoutineTriggerNameLocation);
    TableName = node->TableName;
    if (TableName != nullptr) {
      // The last word of the name is the table's own: for dbo.orders it is orders.
      TableToken = TableName->GetLastToken();
      if (TableToken != nullptr) TableToken->MutableLinks().Location = kRoutineTriggerTableLocation;
      TableName->Analyze(this, TableName, kRoutineTriggerTableLocation);
    }
    if (node->Timing != nullptr) {
      // Slot 1 alone decides the kind: INSTEAD is enough, and the OF in slot 2 is not looked at.
      if (TSourceToken* word = AsToken(node->Timing->Slot(1))) {
        const WideStringView text = word->GetTokenText().View();
        if (SameTextInvariant(text, u"for")) {
          TimingKind = kMssqlTriggerFor;
        } else if (SameTextInvariant(text, u"after")) {
          TimingKind = kMssqlTriggerAfter;
        } else if (SameTextInvariant(text, u"instead")) {
          TimingKind = kMssqlTriggerInsteadOf;
        }
      }
    }
    for (int32_t i = 0; node->Events != nullptr && i < node->Events->Count(); ++i) {
      // The tokens are gathered here because Compose takes the events from this list and not from
      // the node.
      if (TSourceToken* event = AsToken(node->Events->GetItem(i))) Events.push_back(event);
    }
    AnalyzeBody(this, node->Statements, Statements);
  } catch (const std::exception&) {
    result = -1;
  }
  TerminatorToken = node->StmtTerminator;
  return result;
}

void TMssqlCreateTrigger::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = dynamic_cast<_TMssqlCreatetrigger*>(Root);
  if (node == nullptr) return;
  // Gives nil for a part that was not written, so the walk can name the slots of optional parts
  // without testing each part first.
  const auto slot = [](TLz_DummyNode* Part, int32_t N) {
    return Part != nullptr ? AsToken(Part->Slot(N)) : nullptr;
  };
  if (E.Walking()) {
    E.Tok(node->CreateKeyword).Tok(node->TriggerKeyword).Node(node->TriggerName);
    E.Tok(node->OnKeyword).Node(node->TableName);
    E.Tok(slot(node->EncryptionOption, 1)).Tok(slot(node->EncryptionOption, 2));
    E.Tok(slot(node->Timing, 1)).Tok(slot(node->Timing, 2));
    for (size_t i = 0; i < Events.size(); ++i) {
      // The events are bare tokens and not nodes, so their commas are found in the tokens' Extra
      // data.
      if (i > 0) E.Tok(Events[i]->Extra().SeparatorToken);
      E.Tok(Events[i]);
    }
    E.Tok(slot(node->WithOption, 1)).Tok(slot(node->WithOption, 2));
    for (int32_t k = 1; k <= 3; ++k) E.Tok(slot(node->NotForReplication, k));
    E.Tok(node->AsKeyword);
    ComposeBody(E, Statements, node->Statements);
    E.Tok(node->StmtTerminator);
    return;
  }
  // Plain and formatted text share this layout, each clause on its own line; the two differ only
  // in how the emitter writes each piece and in the body.
  E.Tok(node->CreateKeyword).BTok(node->TriggerKeyword).Blank().Node(node->TriggerName);
  E.NewLine().Tok(node->OnKeyword).Blank().Node(node->TableName);
  if (node->EncryptionOption != nullptr) {
    E.NewLine().Tok(slot(node->EncryptionOption, 1)).BTok(slot(node->EncryptionOption, 2));
  }
  if (node->Timing != nullptr) E.NewLine().Tok(slot(node->Timing, 1)).BTok(slot(node->Timing, 2));
  for (size_t i = 0; i < Events.size(); ++i) {
    if (i == 0) {
      E.Blank();
    } else {
      // An event without a recorded comma gets a literal one, so that INSERT and UPDATE stay
      // apart.
      TSourceToken* comma = Events[i]->Extra().SeparatorToken;
      if (comma != nullptr) E.Tok(comma);
      else E.Lit(u",");
    }
    E.Tok(Events[i]);
  }
  if (node->WithOption != nullptr) {
    E.NewLine().Tok(slot(node->WithOption, 1)).BTok(slot(node->WithOption, 2));
  }
  if (node->NotForReplication != nullptr) {
    E.NewLine().Tok(slot(node->NotForReplication, 1));
    E.BTok(slot(node->NotForReplication, 2)).BTok(slot(node->NotForReplication, 3));
  }
  E.NewLine().Tok(node->AsKeyword);
  // As with a procedure, the trigger's own ";" is left to whoever lists the statement.
  ComposeBody(E, Statements, node->Statements);
}

}  // namespace lz
