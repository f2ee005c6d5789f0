// The Oracle-only statements and the PL/SQL unit statement: each holds its
// tokens and its type, which the statement splitter gives it.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

// The base of the Oracle-only statements.
class TCustomOracleSqlStmt : public TCustomSqlStatement {
  LZ_CLASS(TCustomOracleSqlStmt)
 public:
  explicit TCustomOracleSqlStmt(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {}
};

LZ_PLAIN_STATEMENT(TOracleCommentOnSqlStmt, TCustomOracleSqlStmt, sstOracleComment)
LZ_PLAIN_STATEMENT(TOracleCreateMaterializedViewStmt, TCustomOracleSqlStmt,
                   sstOracleCreateMaterializedView)
LZ_PLAIN_STATEMENT(TOracleCreateMaterializedViewLogStmt, TCustomOracleSqlStmt,
                   sstOracleCreateMaterializedViewLog)
LZ_PLAIN_STATEMENT(TOracleCreateSequenceStmt, TCustomOracleSqlStmt, sstOracleCreateSequence)
LZ_PLAIN_STATEMENT(TOracleCreateSynonymStmt, TCustomOracleSqlStmt, sstOracleCreateSynonym)

// A PL/SQL unit: an anonymous block, or the CREATE of a procedure, function,
// package, trigger or type (the factory sets which).
LZ_PLAIN_STATEMENT(TPlsqlStatement, TCustomSqlStatement, sstplsql_block)

}  // namespace lz
