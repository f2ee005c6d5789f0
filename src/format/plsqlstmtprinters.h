// Printers of the PL/SQL statements that hold no statement list (assignment
// and its target, NULL, a procedure call, an embedded SQL statement, the
// transfers of control, the cursor statements, EXECUTE IMMEDIATE and the
// tokens of a statement the grammar skipped), and of the statements the
// Oracle splitter makes: a whole PL/SQL unit and a SQL*Plus command line
// (stmtprinters.h).
//
// An embedded SQL statement is parsed when it is printed, if it was not
// yet, and printed by its own printer. The dynamic statement of EXECUTE
// IMMEDIATE is written as it stands: a literal is the user's value.
#pragma once

#include "format/plsqlprinterparts.h"

namespace lz {

LZ_PLSQL_PRINTER(TLzPlsql_AssignStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_ExprLeftSidePP)
LZ_PLSQL_PRINTER(TLzPlsql_ProcBasicStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_SqlStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_ExitStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_GotoStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_RaiseStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_ReturnStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_CloseStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_OpenStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_OpenforStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_FetchStmtPP)
// The dynamic statement as written, its later lines of code under its
// start.
LZ_PLSQL_PRINTER(TLzPlsql_ExecImmeStmtPP)
// Its tokens as written.
LZ_PLSQL_PRINTER(TLzPlsql_DummyStmtPP)
// A PL/SQL unit as its root prints; empty when the unit does not parse.
LZ_PLSQL_PRINTER(TPlsqlStatementPP)

}  // namespace lz
