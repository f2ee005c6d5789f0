// The DB2 statements: each holds its tokens and its type, which the
// statement splitter gives it.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TDb2DummyStmt, TCustomSqlStatement, sstDb2DummyStmt)
LZ_PLAIN_STATEMENT(TDb2CallStmt, TCustomSqlStatement, sstDb2CallStmt)
LZ_PLAIN_STATEMENT(TDb2CreateFunction, TCustomSqlStatement, sstDb2Createfunction)
LZ_PLAIN_STATEMENT(TDb2CreateProcedure, TCustomSqlStatement, sstDb2CreateProcedure)
LZ_PLAIN_STATEMENT(TDb2CreateTrigger, TCustomSqlStatement, sstDb2CreateTrigger)
LZ_PLAIN_STATEMENT(TDb2DeclareCursorStatement, TCustomSqlStatement, sstDb2DeclareCursorStatement)
LZ_PLAIN_STATEMENT(TDb2ReturnStmt, TCustomSqlStatement, sstDb2ReturnStmt)
LZ_PLAIN_STATEMENT(TDb2SetVariableStatement, TCustomSqlStatement, sstDb2Set)
LZ_PLAIN_STATEMENT(TDb2StatementDeclaration, TCustomSqlStatement, sstDb2StatementDeclaration)

// COMMIT, ROLLBACK, SAVEPOINT and LOCK TABLE: the grammar checks them and
// builds no node, so the statement keeps its tokens; its type is the one
// the statement-start tables found.
class TDb2TokenStatement : public TCustomSqlStatement {
  LZ_CLASS(TDb2TokenStatement)
 public:
  explicit TDb2TokenStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {}
};

}  // namespace lz
