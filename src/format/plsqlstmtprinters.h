// Printers of the PL/SQL statements that hold no statement list (assignment
// and its target, NULL, a procedure call, an embedded SQL statement, the
// transfers of control, the cursor statements, EXECUTE IMMEDIATE and the
// tokens of a statement the grammar skipped), and of the statements the
// Oracle splitter makes: a whole PL/SQL unit and a SQL*Plus command line
// (stmtprinters.h).
//
// An embedded SQL statement is parsed when it is printed, if it was not
// yet, and printed by its own printer. The quoted text of EXECUTE IMMEDIATE
// is formatted by a component of its own.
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
// The quoted dynamic statement formatted on lines of its own, under the
// opening quote; anything else as written.
LZ_PLSQL_PRINTER(TLzPlsql_ExecImmeStmtPP)
// Its tokens as written.
LZ_PLSQL_PRINTER(TLzPlsql_DummyStmtPP)
// A PL/SQL unit as its root prints; empty when the unit does not parse.
LZ_PLSQL_PRINTER(TPlsqlStatementPP)

namespace plsqlpp {

// The text between the quotes of a SQL literal with its doubled quotes made
// single; false when a quote stands alone in it, so that the text is not
// one literal ('a' || x || 'b').
bool UndoubleQuotes(WideStringView Body, WideString& Text);
// Every quote of Text doubled, for writing it back between quotes.
WideString DoubleQuotes(WideStringView Text);

// The quoted dynamic statement Literal formatted: the opening quote, the
// statement laid out by a component of its own with its later lines one
// column in, the closing quote alone on the last line. Literal as it is
// when it is not one quoted literal, does not parse, or does not read back
// as the same text.
WideString FormatDynamicSql(WideStringView Literal);

// Line numbers off while it lives, as they were afterwards: a text formatted
// to be written inside another carries none.
class TLineNumbersOff {
 public:
  TLineNumbersOff();
  ~TLineNumbersOff();
  TLineNumbersOff(const TLineNumbersOff&) = delete;
  TLineNumbersOff& operator=(const TLineNumbersOff&) = delete;

 private:
  uint8_t Saved_;
  uint8_t SavedChanged_;
};

}  // namespace plsqlpp

}  // namespace lz
