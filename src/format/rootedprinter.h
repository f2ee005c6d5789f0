// The frame of the printers of the rooted statements (statementstructure/
// rootedstatement.h), the DB2 and MySQL procedural statements.
#pragma once

#include "format/lzcustompp.h"
#include "statementstructure/rootedstatement.h"

namespace lz {

// An owner of another class than T answers "Owner class should be <T>,
// error classtype:<class>"; a statement not parsed yet is parsed, and
// answers nothing while it still is not; its parts (TRootedStatement::
// PartsText) are then written, each token with the comments in front of
// it. A statement without a root of its class's kind answers nothing.
template <class T>
WideString RootedStatementPrettyText(const TCustomPP& Printer) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return WrongOwnerText(T::StaticClassName(), Printer.Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return WideString();
  s->Format().WithComments = true;
  WideString text = s->PartsText(true);
  s->Format().WithComments = false;
  return text;
}

}  // namespace lz
