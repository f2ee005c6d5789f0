// The frame of the printers of the rooted statements (statementstructure/
// rootedstatement.h), the DB2 and MySQL procedural statements.
#pragma once

#include "format/statementpp.h"
#include "statementstructure/rootedstatement.h"

namespace lz {

// The frame of format/statementpp.h with the statement's parts
// (TRootedStatement::PartsText), each token with the comments in front of
// it.
template <class T>
WideString RootedStatementPrettyText(const TCustomPP& Printer) {
  return StatementPrettyText<T>(Printer, [](T* s) {
    WideString text = s->PartsText(true);
    s->Format().WithComments = false;
    return text;
  });
}

// The printer of a rooted statement of class T: its text, or the same
// written into the parent's emitter, so that the body of a statement
// nested in another is written once, not copied at each level.
template <class T>
class TRootedStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override { return RootedStatementPrettyText<T>(*this); }
  bool WriteInto(TLzEmitter& E) override { return WriteStatementPretty<T>(*this, E, true); }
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
