// The printers of the DB2 branches and loops, in the frame every DB2
// statement printer shares (format/db2printers.h).
#pragma once

#include "format/db2printers.h"
#include "format/rootedprinter.h"
#include "parse/db2/db2controlstmts.h"

namespace lz {

LZ_ROOTED_PRINTER(TDb2IfStmt)
LZ_ROOTED_PRINTER(TDb2CaseStmt)
LZ_ROOTED_PRINTER(TDb2WhileStmt)
LZ_ROOTED_PRINTER(TDb2RepeatStmt)
LZ_ROOTED_PRINTER(TDb2LoopStmt)
LZ_ROOTED_PRINTER(TDb2ForStmt)

}  // namespace lz
