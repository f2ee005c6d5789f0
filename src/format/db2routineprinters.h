// The printers of the DB2 routine statements: the frame of every DB2
// statement printer (db2printers.h) over each class's composition.
#pragma once

#include "format/db2printers.h"
#include "parse/db2/db2routines.h"

namespace lz {

#define LZ_DB2_ROUTINE_PRINTER(Statement)                      \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_DB2_ROUTINE_PRINTER(TDb2CreateProcedure)
LZ_DB2_ROUTINE_PRINTER(TDb2ProcedureCompoundStatement)
LZ_DB2_ROUTINE_PRINTER(TDb2DynamicCompoundStatement)
LZ_DB2_ROUTINE_PRINTER(TDb2SqlProcedureStatement)
LZ_DB2_ROUTINE_PRINTER(TDb2SqlVariableDeclaration)
LZ_DB2_ROUTINE_PRINTER(TDb2ConditionDeclaration)
LZ_DB2_ROUTINE_PRINTER(TDb2ReturnCodesDeclaration)
LZ_DB2_ROUTINE_PRINTER(TDb2StatementDeclaration)
LZ_DB2_ROUTINE_PRINTER(TDb2DeclareCursorStatement)
LZ_DB2_ROUTINE_PRINTER(TDb2HandlerDeclaration)

#undef LZ_DB2_ROUTINE_PRINTER

}  // namespace lz
