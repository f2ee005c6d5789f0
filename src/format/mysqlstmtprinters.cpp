/*
 * Attaches the MySQL simple body statements to the printer classes their header declares.
 */
#include "format/mysqlstmtprinters.h"

namespace lz {

LZ_ROOTED_PRINTER_ATTACH(TMySQLReturn)
LZ_ROOTED_PRINTER_ATTACH(TMySQLDeclare)
LZ_ROOTED_PRINTER_ATTACH(TMySQLSet)
LZ_ROOTED_PRINTER_ATTACH(TMySQLOpenCursor)
LZ_ROOTED_PRINTER_ATTACH(TMySQLFetchCursor)

}  // namespace lz
