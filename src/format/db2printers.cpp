/*
 * Attaches a printer to each simple DB2 statement class the first time InitPrettyPrinter runs.
 */
#include "format/db2printers.h"

namespace lz {

// The class name is pasted together: TDb2CallStmt needs a printer called exactly TDb2CallStmtPP,
// declared in the header.
#define LZ_DB2_ATTACH(Statement)                                                         \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_DB2_ATTACH(TDb2CallStmt)
LZ_DB2_ATTACH(TDb2SetVariableStatement)
LZ_DB2_ATTACH(TDb2SignalStatement)
LZ_DB2_ATTACH(TDb2DummyStmt)
LZ_DB2_ATTACH(TDb2OpenCursorStmt)
LZ_DB2_ATTACH(TDb2CloseCursorStmt)
LZ_DB2_ATTACH(TDb2FetchCursorStmt)
LZ_DB2_ATTACH(TDb2IterateStmt)
LZ_DB2_ATTACH(TDb2LeaveStmt)
LZ_DB2_ATTACH(TDb2GotoStmt)
LZ_DB2_ATTACH(TDb2ReturnStmt)

#undef LZ_DB2_ATTACH

}  // namespace lz
