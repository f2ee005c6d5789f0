/*
 * Prints a SQL Server statement through its wrapper, which passes the call on, or from its parts
 * when its class does not override InitPrettyPrinter with a printer of its own.
 */
#include "format/mssqlprinters.h"

#include "parse/mssql/mssqlelement.h"

namespace lz {

void _TMssqlStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new _TMssqlStmtPP(this);
}

void TMssqlStatement::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlStatementPP(this);
}

WideString _TMssqlStmtPP::GetPrettyText() {
  auto* wrapper = dynamic_cast<_TMssqlStmt*>(Owner());
  if (wrapper == nullptr) return WrongOwnerText(_TMssqlStmt::StaticClassName(), Owner());
  // A wrapper that made no statement prints as empty text.
  return wrapper->SqlStatement ? wrapper->SqlStatement->GetPrettyText() : WideString();
}

WideString TMssqlStatementPP::GetPrettyText() {
  return StatementPrettyText<TMssqlStatement>(
      *this, [](TMssqlStatement* S) { return S->PartsText(true); });
}

}  // namespace lz
