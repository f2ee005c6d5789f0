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

// The same written into a formatting emitter, as a text of its own; false
// for an owner of another class than T (whose message GetPrettyText gives).
template <class T>
bool WriteRootedStatementPretty(const TCustomPP& Printer, TLzEmitter& E) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return false;
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return true;
  s->Format().WithComments = true;
  s->WriteParts(E);
  s->Format().WithComments = false;
  return true;
}

// The printer of a rooted statement of class T: its text, or the same
// written into the parent's emitter, so that the body of a statement
// nested in another is written once, not copied at each level.
template <class T>
class TRootedStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override { return RootedStatementPrettyText<T>(*this); }
  bool WriteInto(TLzEmitter& E) override { return WriteRootedStatementPretty<T>(*this, E); }
};

}  // namespace lz

// The printer class of a rooted statement class, Statement##PP: its
// formatted text is RootedStatementPrettyText<Statement>. Used in namespace
// lz.
#define LZ_ROOTED_PRINTER(Statement)                        \
  class Statement##PP : public TRootedStatementPP<Statement> { \
    LZ_CLASS(Statement##PP)                                  \
   public:                                                   \
    using TRootedStatementPP<Statement>::TRootedStatementPP; \
  };

// Statement::InitPrettyPrinter, which attaches a Statement##PP when the
// statement has no printer.
#define LZ_ROOTED_PRINTER_ATTACH(Statement)                                              \
  void Statement::InitPrettyPrinter() {                                                  \
    if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new Statement##PP(this); \
  }
