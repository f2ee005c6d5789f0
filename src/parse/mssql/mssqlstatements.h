// The SQL Server statements: each holds its tokens and its type, which the
// statement splitter gives it; a statement nested in another has no tokens
// of its own, and the statement wrapper (mssqlelement.h) makes it for its
// parse node.
#pragma once

#include "parse/mssql/mssqlblockstmts.h"
#include "parse/mssql/mssqlstmts.h"
#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TMssqlCreateProcedure, TCustomSqlStatement, sstMssqlCreateProcedure)
LZ_PLAIN_STATEMENT(TMssqlCreateTrigger, TCustomSqlStatement, sstMssqlCreateTrigger)
LZ_PLAIN_STATEMENT(TMssqlCreateFunction, TCustomSqlStatement, sstMssqlCreateFunction)
LZ_PLAIN_STATEMENT(TMssqlGrant, TCustomSqlStatement, sstMssqlGrant)
LZ_PLAIN_STATEMENT(TMssqlTruncateTable, TCustomSqlStatement, sstMssqlTruncateTable)
LZ_PLAIN_STATEMENT(TMssqlBeginDialog, TCustomSqlStatement, sstMssqlBeginDialog)
LZ_PLAIN_STATEMENT(TMssqlBulkInsert, TCustomSqlStatement, sstMssqlBulkInsert)
LZ_PLAIN_STATEMENT(TMssqlClose, TCustomSqlStatement, sstMssqlClose)
LZ_PLAIN_STATEMENT(TMssqlDeallocate, TCustomSqlStatement, sstMssqlDeallocate)
LZ_PLAIN_STATEMENT(TMssqlDeclare, TCustomSqlStatement, sstMssqlDeclare)
LZ_PLAIN_STATEMENT(TMssqlDropDbObject, TCustomSqlStatement, sstMssqlDropDbObject)
LZ_PLAIN_STATEMENT(TMssqlDropIndex, TCustomSqlStatement, sstMssqlDropindex)
LZ_PLAIN_STATEMENT(TMssqlDropProcedure, TCustomSqlStatement, sstMssqlDropProcedure)
LZ_PLAIN_STATEMENT(TMssqlDropTable, TCustomSqlStatement, sstMssqlDropTable)
LZ_PLAIN_STATEMENT(TMssqlDropView, TCustomSqlStatement, sstMssqlDropView)
LZ_PLAIN_STATEMENT(TMssqlEndConversation, TCustomSqlStatement, sstMssqlEndConversation)
LZ_PLAIN_STATEMENT(TMssqlExecuteAs, TCustomSqlStatement, sstMssqlExecuteAs)
LZ_PLAIN_STATEMENT(TMssqlFetch, TCustomSqlStatement, sstMssqlFetch)
LZ_PLAIN_STATEMENT(TMssqlOpen, TCustomSqlStatement, sstMssqlOpen)
LZ_PLAIN_STATEMENT(TMssqlRaiserror, TCustomSqlStatement, sstRaiserror)
LZ_PLAIN_STATEMENT(TMssqlRevert, TCustomSqlStatement, sstMssqlRevert)
LZ_PLAIN_STATEMENT(TMssqlSendOnConversation, TCustomSqlStatement, sstMssqlSendOnConversation)
LZ_PLAIN_STATEMENT(TMssqlSet, TCustomSqlStatement, sstMssqlSet)
LZ_PLAIN_STATEMENT(TMssqlUpdateText, TCustomSqlStatement, sstMssqlUpdatetext)
LZ_PLAIN_STATEMENT(TMssqlUpdateStatistics, TCustomSqlStatement, sstMssqlUpdateStatistics)
// A statement the grammar recognises and reads no further.
LZ_PLAIN_STATEMENT(TMssqlStmtStub, TCustomSqlStatement, sstMssqlStmtStub)
// The error statement, the statements kept as their words and EXECUTE are
// in mssqlstmts.h; blocks, control flow, the small batch statements and the
// transaction statements in mssqlblockstmts.h.

}  // namespace lz
