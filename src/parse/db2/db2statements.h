// The DB2 statements. Those declared here hold their tokens and their
// type, which the statement splitter gives them; the classes that read a
// node of their own are in db2stmts.h and db2functions.h.
#pragma once

#include "parse/db2/db2functions.h"
#include "parse/db2/db2stmts.h"
#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TDb2CreateProcedure, TCustomSqlStatement, sstDb2CreateProcedure)
LZ_PLAIN_STATEMENT(TDb2DeclareCursorStatement, TCustomSqlStatement, sstDb2DeclareCursorStatement)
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
