// The printers of the MySQL routine statements: the frame of every rooted
// statement printer (rootedprinter.h) over each class's composition, which
// its rebuilt text shares.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlroutines.h"

namespace lz {

LZ_ROOTED_PRINTER(TMySQLCreateFunction)
LZ_ROOTED_PRINTER(TMySQLCreateProcedure)
LZ_ROOTED_PRINTER(TMySQLCreateTrigger)

}  // namespace lz
