// TEMPORARY stand-in (see the header).
#include "parse/mysql/mysqlsqlstatement.h"
#include "parse/mysql/mysqlcontrolstmts.h"
#include "parse/mysql/mysqlstmtnodes.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"
#include "parse/db2/db2stmtnodes.h"
namespace lz {
namespace {
TCustomSqlStatement* Make(uint16_t Kind) {
  switch (Kind) {
    case nkSelectStmt: return new TSelectSqlStatement(DbVMysql);
    case nkInsertStmt: return new TInsertSqlStatement(DbVMysql);
    case nkMySQLIfStmt: return new TMySQLIfStmt(DbVMysql);
    case nkMySQLCaseStmt: return new TMySQLCaseStmt(DbVMysql);
    case nkMySQLLoopStmt: return new TMySQLLoopStmt(DbVMysql);
    case nkMySQLRepeatStmt: return new TMySQLRepeatStmt(DbVMysql);
    case nkMySQLWhileStmt: return new TMySQLWhileStmt(DbVMysql);
    default: return new TUnknownSqlStatement(DbVMysql);
  }
}
TSourceToken* Semi(TLz_Node* Node) {
  if (auto* s = dynamic_cast<_TMySQLCustomStmt*>(Node)) return s->SemicolonToken;
  return Db2StatementSemicolon(Node);
}
}  // namespace
void AddMySQLStatementForNode(TCustomSqlStatement* Parent, TLz_Node* Node, TLzStatementList* List) {
  if (Parent == nullptr || Node == nullptr || List == nullptr) return;
  TCustomSqlStatement* s = Make(Node->NodeKind);
  List->Add(s);
  s->ParseTreeRoot = Node;
  s->DelimiterToken = Semi(Node);
  if (s->Analyze(Parent) == 0) s->Parsed = true;
}
void ClearMySQLStatements(TCustomSqlStatement* Parent, TLzStatementList* List) {
  ClearDb2Statements(Parent, List);
}
}  // namespace lz
