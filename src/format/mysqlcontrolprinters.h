// The printers of the MySQL branches and loops: each writes its statement's
// parts (the list its rebuilt text comes from) with every token's comments,
// the conditions' and the nested statements' formatted texts.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlcontrolstmts.h"

namespace lz {

#define LZ_MYSQL_CONTROL_PRINTER(Statement)                    \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_MYSQL_CONTROL_PRINTER(TMySQLIfStmt)
LZ_MYSQL_CONTROL_PRINTER(TMySQLCaseStmt)
LZ_MYSQL_CONTROL_PRINTER(TMySQLLoopStmt)
LZ_MYSQL_CONTROL_PRINTER(TMySQLRepeatStmt)
LZ_MYSQL_CONTROL_PRINTER(TMySQLWhileStmt)

#undef LZ_MYSQL_CONTROL_PRINTER

}  // namespace lz
