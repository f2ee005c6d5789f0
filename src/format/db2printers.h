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

#define LZ_DB2_PRINTER(Statement)                              \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_DB2_PRINTER(TDb2CallStmt)
LZ_DB2_PRINTER(TDb2SetVariableStatement)
LZ_DB2_PRINTER(TDb2SignalStatement)
LZ_DB2_PRINTER(TDb2DummyStmt)
LZ_DB2_PRINTER(TDb2OpenCursorStmt)
LZ_DB2_PRINTER(TDb2CloseCursorStmt)
LZ_DB2_PRINTER(TDb2FetchCursorStmt)
LZ_DB2_PRINTER(TDb2IterateStmt)
LZ_DB2_PRINTER(TDb2LeaveStmt)
LZ_DB2_PRINTER(TDb2GotoStmt)
LZ_DB2_PRINTER(TDb2ReturnStmt)

#undef LZ_DB2_PRINTER

}  // namespace lz
