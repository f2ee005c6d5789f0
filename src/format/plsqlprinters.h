// Printers of PL/SQL blocks, declarations and program units. Each composes
// the formatted text of one node from its tokens, its children's formatted
// texts and the options: sections indented by IndentSize, statements one a
// line (an empty line between two with BlankLineAfterStatement), names of
// variables and parameters padded to one column.
#pragma once

#include "format/plsqlprinterparts.h"

namespace lz {

// ---- blocks and declarations -------------------------------------------------------------

// The declaration section, BEGIN, the statements one section in, the
// handlers under EXCEPTION, END at the block's column.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_BlockPP)
// The label line, DECLARE, then the declarations one a line, one section
// in; plain variables padded to one column (stacked lists only).
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_DeclPP)
// The one place statements are joined into a list.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_ProcSectPP)
// WHEN ... THEN, its statements on the next line one section in.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_ExceptionhandlerPP)
// A variable's name padded to the width its declaration section gave it.
LZ_PLSQL_PRINTER(TLzPlsql_VarDeclStmtPP)
// A cursor's query on the next line, two columns in whatever IndentSize.
LZ_PLSQL_PRINTER(TLzPlsql_CursorDeclStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_CursorParamDeclPP)
LZ_PLSQL_PRINTER(TLzPlsql_opt_declaration_exprPP)
LZ_PLSQL_PRINTER(TLzPlsql_PragmaDeclStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_TableTypeDefStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_VarrayTypeDefStmtPP)
// The fields one a line, one column right of the first.
LZ_PLSQL_PRINTER(TLzPlsql_RecordTypeDefStmtPP)
LZ_PLSQL_PRINTER(TLzPlsql_FieldDeclPP)

// ---- program units -----------------------------------------------------------------------

// The header, the parameters from a parenthesis on a line of its own five
// columns in, RETURN, IS, the declarations, BEGIN, statements, EXCEPTION
// and END each on a line of their own.
LZ_PLSQL_NESTING_PRINTER(TLzPlsql_SubProgramPP)
// A parameter's name padded to the width its subprogram gave it.
LZ_PLSQL_PRINTER(TLzPlsql_ParameterDeclPP)
// A specification on one line.
LZ_PLSQL_PRINTER(TLzPlsql_ProcedureSpecStmtPP)
// The items one section in, an empty line between two.
LZ_PLSQL_PRINTER(TLzPlsql_PackagePP)
// Timing and events, REFERENCING, FOR EACH ROW and WHEN each on a line one
// section in; the body from the first column.
LZ_PLSQL_PRINTER(TLzPlsql_TriggerPP)

// ---- statements ---------------------------------------------------------------------------

// NULL and its terminator, after the label.
LZ_PLSQL_PRINTER(TLzPlsql_NullStmtPP)

}  // namespace lz
