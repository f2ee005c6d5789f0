// The printers of the MySQL branches and loops: each writes its statement's
// parts (the list its rebuilt text comes from) with every token's comments,
// the conditions' and the nested statements' formatted texts.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlcontrolstmts.h"

namespace lz {

LZ_ROOTED_PRINTER(TMySQLIfStmt)
LZ_ROOTED_PRINTER(TMySQLCaseStmt)
LZ_ROOTED_PRINTER(TMySQLLoopStmt)
LZ_ROOTED_PRINTER(TMySQLRepeatStmt)
LZ_ROOTED_PRINTER(TMySQLWhileStmt)

}  // namespace lz
