// Printers of the PL/SQL statements that hold branches or bodies: IF with
// its ELSIF parts, the loops, FORALL, and CASE as a statement, as a
// construct and as one WHEN branch. Their bodies come from the section
// printer, indented by IndentSize; END lines up with the first keyword.
#pragma once

#include "format/plsqlprinterparts.h"

namespace lz {

// IF condition THEN, its section, the ELSIF parts and ELSE at the IF's
// column, END IF.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_IfStmtPP)
// An ELSIF part: at the column of its IF, with neither label nor terminator
// of its own.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_ElsifStmtPP)
// Every loop form: plain, WHILE, numeric FOR (REVERSE too), FOR over a
// query, over a cursor and over a cursor call.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_LoopStmtPP)
// FORALL and its bounds, the DML statement on the next line one step in.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_ForallStmtPP)
// The CASE statement: its CASE construct followed by the CASE of END CASE.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_CaseStmtPP)
// CASE [selector], the WHEN branches and ELSE two blanks in, END.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_CaseExprPP)
// WHEN condition THEN, THEN on the WHEN line or the next by
// CaseThenInSameLine, the branch two blanks after THEN.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_CaseExprWhenClausePP)

}  // namespace lz
