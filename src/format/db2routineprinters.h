// The printers of the DB2 routine statements: the frame of every DB2
// statement printer (db2printers.h) over each class's composition.
#pragma once

#include "format/db2printers.h"
#include "format/rootedprinter.h"
#include "parse/db2/db2routines.h"

namespace lz {

LZ_ROOTED_PRINTER(TDb2CreateProcedure)
LZ_ROOTED_PRINTER(TDb2ProcedureCompoundStatement)
LZ_ROOTED_PRINTER(TDb2DynamicCompoundStatement)
LZ_ROOTED_PRINTER(TDb2SqlProcedureStatement)
LZ_ROOTED_PRINTER(TDb2SqlVariableDeclaration)
LZ_ROOTED_PRINTER(TDb2ConditionDeclaration)
LZ_ROOTED_PRINTER(TDb2ReturnCodesDeclaration)
LZ_ROOTED_PRINTER(TDb2StatementDeclaration)
LZ_ROOTED_PRINTER(TDb2DeclareCursorStatement)
LZ_ROOTED_PRINTER(TDb2HandlerDeclaration)

}  // namespace lz
