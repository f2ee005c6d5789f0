// The one header a program that parses and formats scripts includes: the
// parser component (TZelkorSqlParser), the statements it splits a script
// into and their syntax errors, a query's model (TSelectSqlStatement), the
// formatting options (FmtOpt()) and their case values, the output formats
// (TOutputFormat) and the UTF-16 text conversions. A program that needs more
// (a statement class of its own dialect, the visitors, the printers)
// includes those headers beside it.
#pragma once

#include "base/lzbasetype.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "platform/widestr.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
