// Printers of PL/SQL blocks, declarations and program units. Each composes
// the formatted text of one node from its tokens, its children's formatted
// texts and the options: sections indented by IndentSize, statements one a
// line (an empty line between two with BlankLineAfterStatement), names of
// variables and parameters padded to one column.
#pragma once

#include "format/plsqlprinterparts.h"

namespace lz {

// NULL and its terminator, after the label.
LZ_PLSQL_PRINTER(TLzPlsql_NullStmtPP)

}  // namespace lz
