#include "format/mysqlstmtprinters.h"

namespace lz {

#define LZ_MYSQL_STMT_ATTACH(Statement)                                                  \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }

LZ_MYSQL_STMT_ATTACH(TMySQLReturn)
LZ_MYSQL_STMT_ATTACH(TMySQLDeclare)
LZ_MYSQL_STMT_ATTACH(TMySQLSet)
LZ_MYSQL_STMT_ATTACH(TMySQLOpenCursor)
LZ_MYSQL_STMT_ATTACH(TMySQLFetchCursor)

#undef LZ_MYSQL_STMT_ATTACH

}  // namespace lz
