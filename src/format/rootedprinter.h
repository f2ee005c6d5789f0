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

// The printer class of a rooted statement class, Statement##PP: its
// formatted text is RootedStatementPrettyText<Statement>. Used in namespace
// lz.
#define LZ_ROOTED_PRINTER(Statement)                                                            \
  class Statement##PP : public TCustomPP {                                                      \
    LZ_CLASS(Statement##PP)                                                                     \
   public:                                                                                      \
    using TCustomPP::TCustomPP;                                                                 \
    WideString GetPrettyText() override { return RootedStatementPrettyText<Statement>(*this); } \
  };

// Statement::InitPrettyPrinter, which attaches a Statement##PP when the
// statement has no printer.
#define LZ_ROOTED_PRINTER_ATTACH(Statement)                                              \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }
