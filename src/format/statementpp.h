// The frame of the printers of statements that compose their own parts: the
// SQL Server statements (parse/mssql) and the rooted DB2 and MySQL
// procedural statements (statementstructure/rootedstatement.h).
#pragma once

#include "format/lzcustompp.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

// An owner of another class than T answers "Owner class should be <T>,
// error classtype:<class>"; a statement not parsed yet is parsed, and
// answers nothing while it still is not; its tokens are then read with their
// comments, and Compose(statement) gives the text. A statement without a
// root of its own kinds answers nothing.
template <class T, class F>
WideString StatementPrettyText(const TCustomPP& Printer, F&& Compose) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return WrongOwnerText(T::StaticClassName(), Printer.Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return WideString();
  s->Format().WithComments = true;
  return Compose(s);
}

// The same frame, the parts written into a formatting emitter as a text of
// their own (T::WriteParts), so that the body of a statement nested in
// another is written once, not copied at each level; false for an owner of
// another class than T (whose message GetPrettyText gives). The
// statement's tokens are read with their comments while it writes, after
// too unless ClearComments.
template <class T>
bool WriteStatementPretty(const TCustomPP& Printer, TLzEmitter& E, bool ClearComments) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return false;
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return true;
  s->Format().WithComments = true;
  s->WriteParts(E);
  if (ClearComments) s->Format().WithComments = false;
  return true;
}

}  // namespace lz
