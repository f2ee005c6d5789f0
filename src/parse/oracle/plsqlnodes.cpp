/*
 * Gives the PL/SQL statement and node types their shared behaviour: turning themselves back into
 * text, being walked by a visitor, being analyzed and being laid out. Text and walk both run
 * through Compose with an emitter in a different mode, so the order of a node's parts is described
 * once. The helpers in the plsql namespace do the same work for whole lists and tolerate a null
 * list. Constructors stamp a NodeKind on the object, and code here tests that kind before a
 * static_cast, so the stamp must agree with the C++ type.
 */
#include "parse/oracle/plsqlnodes.h"
#include "parse/oracle/plsqlparts.h"

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"

namespace lz {

// These are starting values. A derived constructor runs after this one and overwrites them with
// its own kind and statement type.
TLzPlsql_Stmt::TLzPlsql_Stmt(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkPlsqlStmt;
  SqlStatementType = sstUnknown;
}

// The label text is built from the name token on first request and kept in the label record. The
// result is a reference, so an unlabelled statement answers with a static empty string that
// outlives the call.
const WideString& TLzPlsql_Stmt::GetLabelName() {
  static const WideString kNone;
  if (!FLabel) return kNone;
  // Once Text is filled the token is no longer read, so the answer survives ClearReferences
  // setting Name to null.
  if (FLabel->Name != nullptr && FLabel->Text.empty()) {
    FLabel->Text = FLabel->Name->GetTextWithComments();
  }
  return FLabel->Text;
}

void TLzPlsql_Stmt::SetLabel(TSourceToken* Open, TSourceToken* Name, TSourceToken* Close) {
  // The record is created on first use, so a statement without a label carries just an empty
  // pointer; a second call reuses the record and replaces its three tokens.
  if (!FLabel) FLabel = std::make_unique<TLabel>();
  FLabel->Open = Open;
  FLabel->Name = Name;
  FLabel->Close = Close;
}

int32_t TLzPlsql_Stmt::ClearReferences() {
  // After this GetLabelName can answer only from text it cached earlier; a name that was not
  // requested before comes back empty.
  if (FLabel) FLabel->Name = nullptr;
  return 0;
}

WideString TLzPlsql_Stmt::GetAsText() {
  TLzEmitter e(TLzEmitter::Plain);
  WriteText(e);
  // Text is a member of a local, which C++ does not move implicitly on return; without std::move
  // the whole string would be copied.
  return std::move(e.Text);
}

void TLzPlsql_Stmt::WriteText(TLzEmitter& E) {
  // Pretty output is left to the base class; every other mode is composed from this statement's
  // parts.
  if (E.IsPretty()) {
    TCustomSqlStatement::WriteText(E);
    return;
  }
  E.InPlace([this](TLzEmitter& Part) { Compose(Part); });
}

void TLzPlsql_Stmt::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    // The visitor sees the statement before its parts and again after them, both inside the walk
    // frame. Compose supplies the parts in between, so a part added there reaches the visitor and
    // the text alike.
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

void TLzPlsql_Stmt::ComposeLabel(TLzEmitter& E) {
  // A walk passes on all three tokens without testing for a label and adds no line break. Text
  // output first requires a name token, so an unlabelled statement does not begin with an empty
  // line.
  if (E.Walking()) {
    E.Tok(LabelOpenToken()).Tok(LabelToken()).Tok(LabelCloseToken());
  } else if (LabelToken() != nullptr) {
    E.Tok(LabelOpenToken()).Tok(LabelToken()).Tok(LabelCloseToken()).NewLine();
  }
}

void TLzPlsql_Stmt::IterateLabel(TLzVisitorAbs* Visitor) {
  // A walking emitter bound to the visitor makes ComposeLabel take its walk branch, which keeps
  // the token order in one place.
  TLzEmitter e(TLzEmitter::Walk, Visitor);
  ComposeLabel(e);
}

// A leading block takes the BEGIN options, every other statement of a
// longer branch its own line; each starts a line before it is laid out, so
// its alignment columns count from there.
void plsql::LayoutBranch(TLz_Node* Parent, TLz_List* List, int32_t BaseIndent) {
  if (List == nullptr || List->Count() == 0) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const int32_t bodyIndent = BaseIndent + opt.IfBodyIndent;
  auto* first = AsNode(List->GetItem(0));
  const bool leadingBlock = first != nullptr && first->NodeKind == nkPlsqlBlock;
  // A lone statement that is not a block is handled here, with the body indent passed twice and
  // the branch flag set. With BaseIndent 2 and IfBodyIndent 2 both values are 4. A lone block goes
  // on to the loop below, which knows the BEGIN options.
  if (!leadingBlock && List->Count() == 1) {
    if (first != nullptr) {
      plsql::StartOnNewLine(first);
      first->Layout(Parent, true, bodyIndent, bodyIndent, nullptr, kPlsqlBranchLayoutFlag);
    }
    return;
  }
  for (int32_t i = 0; i < List->Count(); ++i) {
    auto* item = AsNode(List->GetItem(i));
    if (item == nullptr) continue;
    // The blank line goes between statements, so the last one gets none. Breaks already set after
    // the end token are left alone.
    if (i + 1 < List->Count() && opt.BlankLineAfterStatement != 0) {
      TSourceToken* end = item->EndToken();
      if (end != nullptr && LineBreaksAfter(end) == 0) end->SetLineBreakAfter(2);
    }
    if (i == 0 && leadingBlock) {
      const bool newLine = opt.BeginInNewLine != 0;
      // The block's indent depends on where BEGIN stands. With BaseIndent 2, BeginBlockIndent 0
      // and IfBlockIndent 1, a BEGIN on its own line gets 2 and one that stays on the current line
      // gets 3.
      const int32_t indent =
          BaseIndent + (newLine ? opt.BeginBlockIndent : opt.IfBlockIndent);
      if (newLine) plsql::StartOnNewLine(item);
      item->Layout(Parent, newLine, indent, indent, nullptr, kPlsqlBranchLayoutFlag);
    } else {
      plsql::StartOnNewLine(item);
      // Statements in a longer branch get the body indent once, then 0 and no branch flag, unlike
      // the lone statement above.
      item->Layout(Parent, true, bodyIndent, 0, nullptr, 0);
    }
  }
}

void TLzPlsql_Stmt::LayoutBranchStatements(TLz_List* List, int32_t BaseIndent) {
  plsql::LayoutBranch(this, List, BaseIndent);
}

int32_t TLzPlsql_Node::Analyze(TCustomSqlStatement* Statement) {
  // The base version merely records the statement the node belongs to and reports 0.
  SetOwnstmt(Statement);
  return 0;
}

WideString TLzPlsql_Node::GetAsText() {
  TLzEmitter e(TLzEmitter::Plain);
  WriteText(e);
  return std::move(e.Text);
}

void TLzPlsql_Node::WriteText(TLzEmitter& E) {
  // Same split as for statements: the base class handles pretty output, Compose the rest.
  if (E.IsPretty()) {
    TLz_Node::WriteText(E);
    return;
  }
  E.InPlace([this](TLzEmitter& Part) { Compose(Part); });
}

void TLzPlsql_Node::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

namespace plsql {

WideString IndentBlanks() {
  // The cast needs an IndentSize of zero or more, since size_t cannot hold a negative count. A
  // size of 2 yields two blanks.
  return WideString(static_cast<size_t>(FmtOpt()->IndentSize()), u' ');
}

void Body(TLzEmitter& E, TLz_Node* Part) {
  if (Part == nullptr) return;
  // A visitor needs the node itself, so the line break and blanks are produced for text output
  // alone.
  if (E.Walking()) {
    E.Node(Part);
    return;
  }
  E.NewLine().Lit(IndentBlanks()).Indented(Part, 0);
}

void BodyText(TLzEmitter& E, WideStringView Text) {
  // Bare text has no node to visit, so a walk skips it entirely.
  if (E.Walking()) return;
  E.NewLine().Lit(IndentBlanks()).Indented(Text, 0);
}

void StatementList(TLzEmitter& E, TLz_List* List) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0 && !E.Walking()) {
      // Tops up the breaks already at the end of the text to two, leaving an empty line between
      // items. Text ending in no break gets two, one break gets one more, and two or more get
      // nothing. The count is taken once, so the first addition does not trigger the second test.
      const int32_t breaks = TrailingLineBreakCount(E.OwnText());
      if (breaks == 0) E.Lit(LineBreak).Lit(LineBreak);
      if (breaks == 1) E.Lit(LineBreak);
    }
    E.Item(item);
  }
}

void AnalyzeExpr(TLz_Node* Expr, TCustomSqlStatement* Statement, uint8_t Location) {
  if (Expr == nullptr) return;
  // Location matters to expressions alone; other PL/SQL nodes are analyzed with just the
  // statement, and a node of neither type is passed over.
  if (auto* e = NodeCast<TLzCustomExpression>(Expr)) {
    e->Analyze(Statement, Location, true, nullptr);
  } else if (auto* n = dynamic_cast<TLzPlsql_Node*>(Expr)) {
    n->Analyze(Statement);
  }
}

void AnalyzeExprList(TLz_List* List, TCustomSqlStatement* Statement, uint8_t Location) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) AnalyzeExpr(AsNode(List->GetItem(i)), Statement, Location);
}

int32_t AnalyzeStatements(TLz_List* List, TCustomSqlStatement* Parent) {
  int32_t result = 0;
  if (List == nullptr) return result;
  for (int32_t i = 0; i < List->Count(); ++i) {
    auto* node = AsNode(List->GetItem(i));
    // The shape test is what makes the static_cast below valid, so it must stay ahead of it. Null
    // items and items that are not statements are skipped.
    if (node == nullptr || node->ObjectShape() != TLzVisitedAbs::TObjectShape::Statement) continue;
    const int32_t r = static_cast<TCustomSqlStatement*>(node)->Analyze(Parent);
    // A failure does not stop the loop, so later statements are still analyzed. The last nonzero
    // result wins: 0, 3, 0, 5 returns 5, and 3, 0 returns 3.
    if (r != 0) result = r;
  }
  return result;
}

void ClearItems(TLz_List* List) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLz_Node* node = AsNode(List->GetItem(i));
    // Statements and plain nodes have separate base classes, hence two casts. A dynamic_cast of
    // null gives null, so empty items fall through both.
    if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(node)) {
      s->ClearReferences();
    } else if (auto* n = dynamic_cast<TLzPlsql_Node*>(node)) {
      n->ClearReferences();
    }
  }
}

bool IsDeclaredName(const TSourceToken* Token, WideStringView Name) {
  // A declaration without a name token matches no name.
  if (Token == nullptr) return false;
  const WideStringView text = Token->GetTokenText();
  return text.size() == Name.size() && SameWideText(text, Name);
}

// Looks a name up in a declaration list and returns at the first match, so an earlier declaration
// hides a later one of the same name. Declarations of other kinds are ignored and lead to
// dotUnknown.
TLzDbObjType DeclaredAmong(TLz_List* Items, WideStringView Name) {
  if (Items == nullptr) return dotUnknown;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    TLz_Node* node = AsNode(Items->GetItem(i));
    if (node == nullptr) continue;
    if (node->NodeKind == nkPlsqlVarDecl) {
      auto* var = static_cast<TLzPlsql_VarDeclStmt*>(node);
      // A subtype names a type and the exception pragma no new item.
      const int32_t kind = var->DeclKind;
      // Kinds 1 and 2 are reported as local variables and kind 5 as an exception name; a variable
      // declaration of another kind is passed over even if its name matches.
      if ((kind == 1 || kind == 2 || kind == 5) && IsDeclaredName(var->NameToken, Name)) {
        return kind == 5 ? dotOracleExceptionName : dotLocalVariable;
      }
    } else if (node->NodeKind == nkPlsqlCursorDecl) {
      auto* cursor = static_cast<TLzPlsql_CursorDeclStmt*>(node);
      // A declared cursor counts as a local variable; a REF CURSOR declaration does not.
      if (cursor->IsRefCursor == 0 && IsDeclaredName(cursor->NameToken, Name)) {
        return dotLocalVariable;
      }
    }
  }
  return dotUnknown;
}

int32_t ParseEmbedded(TCustomSqlStatement* Sql, TCustomSqlStatement* Owner, bool HandEvent) {
  // A missing statement counts as success.
  if (Sql == nullptr) return 0;
  // Parsed for a script, it gives back its parser once done, as the
  // script's own statements do: a script may hold many of them.
  if (Sql->ParserComponent == nullptr && Owner != nullptr) {
    Sql->SetParserComponent(Owner->GetTopLevelStatement()->ParserComponent);
  }
  // Events are taken over before parsing starts, so that token errors raised during the parse can
  // reach the top-level statement's handler.
  if (HandEvent && Owner != nullptr) Sql->TakeEvents(Owner->GetTopLevelStatement(), evParserTokenError);
  return ParseStatement(Sql, Owner, false);
}

TlzPlsql_ProcSect* NewSection(TLz_Node* Owner) {
  // The owner's arena is preferred, and a statement without one falls back to its model arena. An
  // arena-made section gets no component owner; otherwise the section is created on the heap with
  // Owner as its component owner.
  TLzNodeArena* arena = Owner->Arena();
  if (arena == nullptr && Owner->ObjectShape() == TLzVisitedAbs::TObjectShape::Statement) {
    arena = static_cast<TCustomSqlStatement*>(Owner)->ModelArena();
  }
  if (arena != nullptr) return arena->Make<TlzPlsql_ProcSect>(nullptr);
  return new TlzPlsql_ProcSect(Owner);
}

void LayoutEach(TLz_List* List, TLz_Node* Parent, int32_t Indent) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (auto* node = AsNode(List->GetItem(i))) {
      // The break must be set before Layout, which is told that the node starts a line.
      StartOnNewLine(node);
      node->Layout(Parent, true, Indent, 0, nullptr, 0);
    }
  }
}

void StartOnNewLine(TLz_Node* Node) {
  TSourceToken* start = Node->StartToken();
  // Adds a break only where there is none, so an existing blank line is not reduced to a single
  // break. Node must not be null; callers here check that first.
  if (start != nullptr && LineBreaksBefore(start) == 0) start->SetLineBreakBefore(1);
}

}  // namespace plsql

// Plain nodes take a component owner instead of a vendor and have no statement type to set.
TLzPlsql_Decl::TLzPlsql_Decl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlDecl; }
TlzPlsql_ProcSect::TlzPlsql_ProcSect(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlProcSect; }
TLzPlsql_opt_declaration_expr::TLzPlsql_opt_declaration_expr(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlDeclarationExpr; }
TLzPlsql_ExprLeftSide::TLzPlsql_ExprLeftSide(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlExprLeftSide; }
TLzPlsql_CursorParamDecl::TLzPlsql_CursorParamDecl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlCursorParamDecl; }
TLzPlSql_bounds_clause::TLzPlSql_bounds_clause(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlBoundsClause; }
TLzPlsql_Exceptionhandler::TLzPlsql_Exceptionhandler(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlExceptionHandler; }
TLzPlsql_ParameterDecl::TLzPlsql_ParameterDecl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlParameterDecl; }

// The body section exists from construction on, though it starts without a component owner.
TLzPlsql_Block::TLzPlsql_Block(TDbVendor Vendor)
    : TLzPlsql_Stmt(Vendor), Body(new TlzPlsql_ProcSect(nullptr)) {
  NodeKind = nkPlsqlBlock;
  SqlStatementType = sstplsql_block;
}
// DeclaredAmong relies on this kind to cast a list item to this type.
TLzPlsql_VarDeclStmt::TLzPlsql_VarDeclStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlVarDecl;
  SqlStatementType = sstPlsql_VarDecl;
}
TLzPlsql_NullStmt::TLzPlsql_NullStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlNullStmt;
  SqlStatementType = sstPlsql_NullStmt;
}
TLzPlsql_ProcBasicStmt::TLzPlsql_ProcBasicStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlProcBasicStmt;
  SqlStatementType = sstPlsql_ProcBasicStmt;
}
TLzPlsql_AssignStmt::TLzPlsql_AssignStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlAssignStmt;
  SqlStatementType = sstPlsql_AssignStmt;
}
TLzPlsql_SqlStmt::TLzPlsql_SqlStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlSqlStmt;
  SqlStatementType = sstPlsql_SqlStmt;
}
// DeclaredAmong casts to this type on the strength of this kind, as it does for variable
// declarations.
TLzPlsql_CursorDeclStmt::TLzPlsql_CursorDeclStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCursorDecl;
  SqlStatementType = sstPlsql_CursorDecl;
}
TLzPlsql_ExitStmt::TLzPlsql_ExitStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlExitStmt;
  SqlStatementType = sstPlsql_ExitStmt;
}
TLzPlsql_GotoStmt::TLzPlsql_GotoStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlGotoStmt;
  SqlStatementType = sstPlsql_GotoStmt;
}
TLzPlsql_RaiseStmt::TLzPlsql_RaiseStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlRaiseStmt;
  SqlStatementType = sstPlsql_RaiseStmt;
}
TLzPlsql_ReturnStmt::TLzPlsql_ReturnStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlReturnStmt;
  SqlStatementType = sstPlsql_ReturnStmt;
}
TLzPlsql_CloseStmt::TLzPlsql_CloseStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCloseStmt;
  SqlStatementType = sstPlsql_CloseStmt;
}
TLzPlsql_OpenStmt::TLzPlsql_OpenStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlOpenStmt;
  SqlStatementType = sstPlsql_OpenStmt;
}
TLzPlsql_OpenforStmt::TLzPlsql_OpenforStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlOpenforStmt;
  SqlStatementType = sstPlsql_OpenforStmt;
}
TLzPlsql_FetchStmt::TLzPlsql_FetchStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlFetchStmt;
  SqlStatementType = sstPlsql_FetchStmt;
}
TLzPlsql_ElsifStmt::TLzPlsql_ElsifStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlElsifStmt;
  SqlStatementType = sstPlsql_ElsifStmt;
}
TLzPlsql_IfStmt::TLzPlsql_IfStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlIfStmt;
  SqlStatementType = sstPlsql_IfStmt;
}
TLzPlsql_LoopStmt::TLzPlsql_LoopStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlLoopStmt;
  SqlStatementType = sstPlsql_LoopStmt;
}
TLzPlsql_ForallStmt::TLzPlsql_ForallStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlForallStmt;
  SqlStatementType = sstPlsql_ForallStmt;
}
TLzPlsql_ExecImmeStmt::TLzPlsql_ExecImmeStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlExecImmeStmt;
  SqlStatementType = sstPlsql_ExecImmeStmt;
}
// A subprogram starts out typed as a procedure declaration.
TLzPlsql_SubProgram::TLzPlsql_SubProgram(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlSubProgram;
  SqlStatementType = sstPlsql_ProcedureDecl;
}
// The subprogram constructor has already set its own kind and type; both are replaced here.
TLzPlsql_ProcedureSpecStmt::TLzPlsql_ProcedureSpecStmt(TDbVendor Vendor) : TLzPlsql_SubProgram(Vendor) {
  NodeKind = nkPlsqlProcedureSpec;
  SqlStatementType = sstPlsql_ProcedureSpec;
}
TLzPlsql_Package::TLzPlsql_Package(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlPackage;
  SqlStatementType = sstplsql_createpackage;
}
TLzPlsql_PragmaDeclStmt::TLzPlsql_PragmaDeclStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlPragmaDecl;
  SqlStatementType = sstPlsql_PragmaDecl;
}
TLzPlsql_PipeRowStmt::TLzPlsql_PipeRowStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCloseStmt;
  SqlStatementType = sstPlsql_PipeRowStmt;
}
TLzPlsql_Trigger::TLzPlsql_Trigger(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlTrigger;
  SqlStatementType = sstplsql_createtrigger;
}
TLzPlsql_CreateType::TLzPlsql_CreateType(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCreateType;
  SqlStatementType = sstplsql_createtype;
}
TLzPlsql_AttributeDatatype::TLzPlsql_AttributeDatatype(TLzComponent* AOwner)
    : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlAttributeDatatype;
}
TLzPlsql_ElementSpec::TLzPlsql_ElementSpec(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlElementSpec;
}
TLzPlSql_TableTypeDef_IndexBy::TLzPlSql_TableTypeDef_IndexBy(TLzComponent* AOwner)
    : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlTableTypeIndexBy;
}
TLzPlsql_FieldDecl::TLzPlsql_FieldDecl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlFieldDecl;
}
TLzPlsql_TableTypeDefStmt::TLzPlsql_TableTypeDefStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlTableTypeDef;
  SqlStatementType = sstPlsql_TableTypeDef;
}
TLzPlsql_VarrayTypeDefStmt::TLzPlsql_VarrayTypeDefStmt(TDbVendor Vendor)
    : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlVarrayTypeDef;
  SqlStatementType = sstPlsql_VarrayTypeDef;
}
TLzPlsql_RecordTypeDefStmt::TLzPlsql_RecordTypeDefStmt(TDbVendor Vendor)
    : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlRecordTypeDef;
  SqlStatementType = sstPlsql_RecordTypeDef;
}
TLzPlsql_CaseExprWhenClause::TLzPlsql_CaseExprWhenClause(TLzComponent* AOwner)
    : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlCaseWhenClause;
}
TLzPlsql_CaseExpr::TLzPlsql_CaseExpr(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) {
  NodeKind = nkPlsqlCaseExpr;
}
// CASE exists in two forms: this one is a statement with a vendor and statement type, while the
// CASE expression and its WHEN clause are plain nodes.
TLzPlsql_CaseStmt::TLzPlsql_CaseStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCaseStmt;
  SqlStatementType = sstPlsql_CaseStmt;
}

TLzPlsql_DummyStmt::TLzPlsql_DummyStmt(TDbVendor Vendor)
    : TLzPlsql_Stmt(Vendor), Tokens(new TSourceTokenList(false)) {
  NodeKind = nkPlsqlDummyStmt;
  SqlStatementType = sstPlsql_DummyStmt;
}

// The token list is allocated in the constructor and belongs to this statement, so nothing else
// may delete it.
TLzPlsql_DummyStmt::~TLzPlsql_DummyStmt() { delete Tokens; }

}  // namespace lz
