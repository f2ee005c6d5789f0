/*
 * Attaches the MySQL branch and loop statements to the printer classes their header declares.
 */
#include "format/mysqlcontrolprinters.h"

namespace lz {

LZ_ROOTED_PRINTER_ATTACH(TMySQLIfStmt)
LZ_ROOTED_PRINTER_ATTACH(TMySQLCaseStmt)
LZ_ROOTED_PRINTER_ATTACH(TMySQLLoopStmt)
LZ_ROOTED_PRINTER_ATTACH(TMySQLRepeatStmt)
LZ_ROOTED_PRINTER_ATTACH(TMySQLWhileStmt)

}  // namespace lz
