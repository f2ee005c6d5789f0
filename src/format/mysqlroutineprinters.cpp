#include "format/mysqlroutineprinters.h"

namespace lz {

#define LZ_MYSQL_ROUTINE_ATTACH(Statement)                                               \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_MYSQL_ROUTINE_ATTACH(TMySQLCreateFunction)
LZ_MYSQL_ROUTINE_ATTACH(TMySQLCreateProcedure)
LZ_MYSQL_ROUTINE_ATTACH(TMySQLCreateTrigger)

#undef LZ_MYSQL_ROUTINE_ATTACH

}  // namespace lz
