// The printers of the MySQL simple body statements (parse/mysql/
// mysqlprocstmts.h): each writes its statement's parts formatted, every
// token with the comments in front of it, nested parts with their own
// formatted texts; one composition per statement serves its plain text,
// its formatted text and its walk.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlprocstmts.h"

namespace lz {

#define LZ_MYSQL_STMT_PRINTER(Statement)                       \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                    \
   public:                                                     \
    using TRootedStatementPP<Statement>::TRootedStatementPP;   \
  };

LZ_MYSQL_STMT_PRINTER(TMySQLReturn)
LZ_MYSQL_STMT_PRINTER(TMySQLDeclare)
LZ_MYSQL_STMT_PRINTER(TMySQLSet)
LZ_MYSQL_STMT_PRINTER(TMySQLOpenCursor)
LZ_MYSQL_STMT_PRINTER(TMySQLFetchCursor)

#undef LZ_MYSQL_STMT_PRINTER

}  // namespace lz
