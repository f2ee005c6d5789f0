/*
 * Attaches the MySQL function, procedure and trigger statements to their printers.
 */
#include "format/mysqlroutineprinters.h"

namespace lz {

LZ_ROOTED_PRINTER_ATTACH(TMySQLCreateFunction)
LZ_ROOTED_PRINTER_ATTACH(TMySQLCreateProcedure)
LZ_ROOTED_PRINTER_ATTACH(TMySQLCreateTrigger)

}  // namespace lz
