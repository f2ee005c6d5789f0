// The printers of the DB2 branches and loops, in the frame every DB2
// statement printer shares (format/db2printers.h).
#pragma once

#include "format/db2printers.h"
#include "parse/db2/db2controlstmts.h"

namespace lz {

#define LZ_DB2_CONTROL_PRINTER(Statement)                      \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_DB2_CONTROL_PRINTER(TDb2IfStmt)
LZ_DB2_CONTROL_PRINTER(TDb2CaseStmt)
LZ_DB2_CONTROL_PRINTER(TDb2WhileStmt)
LZ_DB2_CONTROL_PRINTER(TDb2RepeatStmt)
LZ_DB2_CONTROL_PRINTER(TDb2LoopStmt)
LZ_DB2_CONTROL_PRINTER(TDb2ForStmt)

#undef LZ_DB2_CONTROL_PRINTER

}  // namespace lz
