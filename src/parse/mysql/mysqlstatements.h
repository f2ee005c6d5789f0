// The MySQL statements the command factory makes for script statements: the
// routines (mysqlroutines.h) and those that still hold only their tokens and
// their type, which the statement splitter gives them.
#pragma once

#include "parse/mysql/mysqlroutines.h"
#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TMySQLSet, TCustomSqlStatement, sstMySQLSet)

}  // namespace lz
