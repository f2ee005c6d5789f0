#include "parse/oracle/plsqlnodes.h"

#include "nodes/nodekinds.h"
#include "nodes/u_nodes.h"

namespace lz {

TLzPlsql_Stmt::TLzPlsql_Stmt(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkPlsqlStmt;
  SqlStatementType = sstUnknown;
}

const WideString& TLzPlsql_Stmt::GetLabelName() {
  if (LabelToken != nullptr && LabelName.empty()) LabelName = LabelToken->GetTextWithComments();
  return LabelName;
}

TLzPlsql_Decl::TLzPlsql_Decl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlDecl; }
TlzPlsql_ProcSect::TlzPlsql_ProcSect(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlProcSect; }
TLzPlsql_opt_declaration_expr::TLzPlsql_opt_declaration_expr(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlDeclarationExpr; }
TLzPlsql_ExprLeftSide::TLzPlsql_ExprLeftSide(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlExprLeftSide; }
TLzPlsql_CursorParamDecl::TLzPlsql_CursorParamDecl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlCursorParamDecl; }
TLzPlSql_bounds_clause::TLzPlSql_bounds_clause(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlBoundsClause; }
TLzPlsql_Exceptionhandler::TLzPlsql_Exceptionhandler(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlExceptionHandler; }
TLzPlsql_ParameterDecl::TLzPlsql_ParameterDecl(TLzComponent* AOwner) : TLzPlsql_Node(AOwner) { NodeKind = nkPlsqlParameterDecl; }

TLzPlsql_Block::TLzPlsql_Block(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlBlock;
  SqlStatementType = sstplsql_block;
}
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
TLzPlsql_SubProgram::TLzPlsql_SubProgram(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlSubProgram;
  SqlStatementType = sstPlsql_ProcedureDecl;
}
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
TLzPlsql_CaseStmt::TLzPlsql_CaseStmt(TDbVendor Vendor) : TLzPlsql_Stmt(Vendor) {
  NodeKind = nkPlsqlCaseStmt;
  SqlStatementType = sstPlsql_CaseStmt;
}

TLzPlsql_DummyStmt::TLzPlsql_DummyStmt(TDbVendor Vendor)
    : TLzPlsql_Stmt(Vendor), Tokens(new TSourceTokenList(false)) {
  NodeKind = nkPlsqlDummyStmt;
  SqlStatementType = sstPlsql_DummyStmt;
}

TLzPlsql_DummyStmt::~TLzPlsql_DummyStmt() { delete Tokens; }

}  // namespace lz
