// The MySQL statements of their own. For now each holds its tokens and its
// type: the statement splitter creates them, and their models come with the
// grammar.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TMySQLCreateFunction, TCustomSqlStatement, sstMySQLCreateFunction)
LZ_PLAIN_STATEMENT(TMySQLCreateProcedure, TCustomSqlStatement, sstMySQLCreateProcedure)
LZ_PLAIN_STATEMENT(TMySQLCreateTrigger, TCustomSqlStatement, sstMySQLCreateTrigger)
LZ_PLAIN_STATEMENT(TMySQLSet, TCustomSqlStatement, sstMySQLSet)

}  // namespace lz
