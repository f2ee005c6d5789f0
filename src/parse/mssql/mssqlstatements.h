// The SQL Server statements: each holds its tokens and its type, which the
// statement splitter gives it; a statement nested in another has no tokens
// of its own, and the statement wrapper (mssqlelement.h) makes it for its
// parse node.
#pragma once

#include "parse/mssql/mssqlblockstmts.h"
#include "parse/mssql/mssqlbroker.h"
#include "parse/mssql/mssqlbulkstmts.h"
#include "parse/mssql/mssqldecl.h"
#include "parse/mssql/mssqlroutinestmts.h"
#include "parse/mssql/mssqlstmts.h"
#include "parse/mssql/mssqlutilstmts.h"
#include "statementstructure/stdstatements.h"

namespace lz {

// The error statement, the statements kept as their words and EXECUTE are
// in mssqlstmts.h; blocks, control flow, the small batch statements and the
// transaction statements in mssqlblockstmts.h; DECLARE, SET, the cursor
// statements, EXECUTE AS and REVERT in mssqldecl.h; BULK INSERT,
// UPDATETEXT, TRUNCATE TABLE and the statements held as their tokens in
// mssqlbulkstmts.h; the conversation statements in mssqlbroker.h; the routines
// (procedures, functions, triggers) in mssqlroutinestmts.h; GRANT, RAISERROR and
// the DROP statements read in detail in mssqlutilstmts.h.

}  // namespace lz
