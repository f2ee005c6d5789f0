// The printers of the MySQL routine statements: the frame of every rooted
// statement printer (rootedprinter.h) over each class's composition, which
// its rebuilt text shares.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlroutines.h"

namespace lz {

#define LZ_MYSQL_ROUTINE_PRINTER(Statement)                    \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_MYSQL_ROUTINE_PRINTER(TMySQLCreateFunction)
LZ_MYSQL_ROUTINE_PRINTER(TMySQLCreateProcedure)
LZ_MYSQL_ROUTINE_PRINTER(TMySQLCreateTrigger)

#undef LZ_MYSQL_ROUTINE_PRINTER

}  // namespace lz
