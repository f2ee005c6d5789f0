// The printers of the MySQL simple body statements (parse/mysql/
// mysqlprocstmts.h): each writes its statement's parts formatted, every
// token with the comments in front of it, nested parts with their own
// formatted texts; one composition per statement serves its plain text,
// its formatted text and its walk.
#pragma once

#include "format/rootedprinter.h"
#include "parse/mysql/mysqlprocstmts.h"

namespace lz {

LZ_ROOTED_PRINTER(TMySQLReturn)
LZ_ROOTED_PRINTER(TMySQLDeclare)
LZ_ROOTED_PRINTER(TMySQLSet)
LZ_ROOTED_PRINTER(TMySQLOpenCursor)
LZ_ROOTED_PRINTER(TMySQLFetchCursor)

}  // namespace lz
