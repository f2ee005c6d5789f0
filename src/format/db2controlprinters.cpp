/*
 * Gives the DB2 branch and loop statements their InitPrettyPrinter, which creates the matching
 * printer when none is attached and keeps the one already there on later calls.
 */
#include "format/db2controlprinters.h"

namespace lz {

#define LZ_DB2_CONTROL_ATTACH(Statement)                                                 \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_DB2_CONTROL_ATTACH(TDb2IfStmt)
LZ_DB2_CONTROL_ATTACH(TDb2CaseStmt)
LZ_DB2_CONTROL_ATTACH(TDb2WhileStmt)
LZ_DB2_CONTROL_ATTACH(TDb2RepeatStmt)
LZ_DB2_CONTROL_ATTACH(TDb2LoopStmt)
LZ_DB2_CONTROL_ATTACH(TDb2ForStmt)

#undef LZ_DB2_CONTROL_ATTACH

}  // namespace lz
