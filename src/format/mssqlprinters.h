// The SQL Server printers: the statement wrapper's, and the frame every
// SQL Server statement printer composes in.
#pragma once

#include <string_view>

#include "format/lzcustompp.h"
#include "parse/mssql/mssqlsqlstatement.h"

namespace lz {

// A wrapper answers the formatted text of the statement it made; nothing
// before it is analysed.
class _TMssqlStmtPP : public TCustomPP {
  LZ_CLASS(_TMssqlStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The printer of a SQL Server statement whose class has none of its own:
// its parts (TMssqlStatement::Compose), each token with the comments in
// front of it.
class TMssqlStatementPP : public TCustomPP {
  LZ_CLASS(TMssqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The frame of a SQL Server statement printer: an owner of another class
// than T answers "Owner class should be <T>, error classtype:<class>"; a
// statement not parsed yet is parsed, and answers nothing while it still
// is not; its tokens are then written with their comments, and
// Compose(statement) gives the text. A statement without a root of its own
// kinds answers nothing.
template <class T, class F>
WideString MssqlStatementPrettyText(const TCustomPP& Printer, F&& Compose) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return WrongOwnerText(T::StaticClassName(), Printer.Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return WideString();
  s->Format().WithComments = true;
  return Compose(s);
}

// The same frame, the parts written into a formatting emitter as a text of
// their own (TMssqlStatement::WriteParts); false for an owner of another
// class than T (whose message GetPrettyText gives). The statement's tokens
// are read with their comments while it writes, after too unless
// ClearComments.
template <class T>
bool WriteMssqlStatementPretty(const TCustomPP& Printer, TLzEmitter& E, bool ClearComments) {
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
