/*
 * Attaches printers to DB2 procedures, compound statements and declarations, one per statement
 * object, created when InitPrettyPrinter finds none.
 */
#include "format/db2routineprinters.h"

namespace lz {

// A statement added below needs its LZ_DB2_ROUTINE_PRINTER line in the header too, since
// Statement##PP must name a declared class.
#define LZ_DB2_ROUTINE_ATTACH(Statement)                                                 \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_DB2_ROUTINE_ATTACH(TDb2CreateProcedure)
LZ_DB2_ROUTINE_ATTACH(TDb2ProcedureCompoundStatement)
LZ_DB2_ROUTINE_ATTACH(TDb2DynamicCompoundStatement)
LZ_DB2_ROUTINE_ATTACH(TDb2SqlProcedureStatement)
LZ_DB2_ROUTINE_ATTACH(TDb2SqlVariableDeclaration)
LZ_DB2_ROUTINE_ATTACH(TDb2ConditionDeclaration)
LZ_DB2_ROUTINE_ATTACH(TDb2ReturnCodesDeclaration)
LZ_DB2_ROUTINE_ATTACH(TDb2StatementDeclaration)
LZ_DB2_ROUTINE_ATTACH(TDb2DeclareCursorStatement)
LZ_DB2_ROUTINE_ATTACH(TDb2HandlerDeclaration)

#undef LZ_DB2_ROUTINE_ATTACH

}  // namespace lz
