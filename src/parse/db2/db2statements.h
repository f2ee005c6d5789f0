// The DB2 statements. Those declared here hold their tokens and their
// type, which the statement splitter gives them; the classes that read a
// node of their own are in db2stmts.h, db2routines.h and db2functions.h.
#pragma once

#include "parse/db2/db2functions.h"
#include "parse/db2/db2routines.h"
#include "parse/db2/db2stmts.h"
#include "statementstructure/stdstatements.h"

namespace lz {

// COMMIT, ROLLBACK, SAVEPOINT and LOCK TABLE: the grammar checks them and
// builds no node, so the statement keeps its tokens; its type is the one
// the statement-start tables found.
class TDb2TokenStatement : public TCustomSqlStatement {
  LZ_CLASS(TDb2TokenStatement)
 public:
  explicit TDb2TokenStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {}
};

}  // namespace lz
