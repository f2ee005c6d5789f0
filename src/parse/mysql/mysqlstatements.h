// The MySQL statements of their own: each holds its tokens and its type,
// which the statement splitter gives it.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TMySQLCreateFunction, TCustomSqlStatement, sstMySQLCreateFunction)
LZ_PLAIN_STATEMENT(TMySQLCreateProcedure, TCustomSqlStatement, sstMySQLCreateProcedure)
LZ_PLAIN_STATEMENT(TMySQLCreateTrigger, TCustomSqlStatement, sstMySQLCreateTrigger)
LZ_PLAIN_STATEMENT(TMySQLSet, TCustomSqlStatement, sstMySQLSet)

}  // namespace lz
