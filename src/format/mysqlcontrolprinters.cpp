#include "format/mysqlcontrolprinters.h"

namespace lz {

#define LZ_MYSQL_CONTROL_ATTACH(Statement)                                               \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_MYSQL_CONTROL_ATTACH(TMySQLIfStmt)
LZ_MYSQL_CONTROL_ATTACH(TMySQLCaseStmt)
LZ_MYSQL_CONTROL_ATTACH(TMySQLLoopStmt)
LZ_MYSQL_CONTROL_ATTACH(TMySQLRepeatStmt)
LZ_MYSQL_CONTROL_ATTACH(TMySQLWhileStmt)

#undef LZ_MYSQL_CONTROL_ATTACH

}  // namespace lz
