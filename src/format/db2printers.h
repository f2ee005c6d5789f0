// The DB2 statement printers: one per statement class, all in one frame.
#pragma once

#include "format/lzcustompp.h"
#include "format/rootedprinter.h"
#include "parse/db2/db2stmts.h"

namespace lz {

// The frame of a DB2 statement printer: that of every rooted statement.
template <class T>
WideString Db2StatementPrettyText(const TCustomPP& Printer) {
  return RootedStatementPrettyText<T>(Printer);
}

LZ_ROOTED_PRINTER(TDb2CallStmt)
LZ_ROOTED_PRINTER(TDb2SetVariableStatement)
LZ_ROOTED_PRINTER(TDb2SignalStatement)
LZ_ROOTED_PRINTER(TDb2DummyStmt)
LZ_ROOTED_PRINTER(TDb2OpenCursorStmt)
LZ_ROOTED_PRINTER(TDb2CloseCursorStmt)
LZ_ROOTED_PRINTER(TDb2FetchCursorStmt)
LZ_ROOTED_PRINTER(TDb2IterateStmt)
LZ_ROOTED_PRINTER(TDb2LeaveStmt)
LZ_ROOTED_PRINTER(TDb2GotoStmt)
LZ_ROOTED_PRINTER(TDb2ReturnStmt)

}  // namespace lz
