// The MySQL statements the command factory makes for script statements: the
// routines (mysqlroutines.h) and SET (mysqlprocstmts.h).
#pragma once

#include "parse/mysql/mysqlprocstmts.h"
#include "parse/mysql/mysqlroutines.h"
