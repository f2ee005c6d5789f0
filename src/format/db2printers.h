// The DB2 statement printers: one per statement class, all in one frame.
#pragma once

#include "format/lzcustompp.h"
#include "parse/db2/db2stmts.h"

namespace lz {

// The frame of a DB2 statement printer: an owner of another class than T
// answers "Owner class should be <T>, error classtype:<class>"; a statement
// not parsed yet is parsed, and answers nothing while it still is not; its
// parts (TCustomDb2Stmt::PartsText) are then written, each token with the
// comments in front of it. A statement without a root of its class's kind
// answers nothing.
template <class T>
WideString Db2StatementPrettyText(const TCustomPP& Printer) {
  auto* s = dynamic_cast<T*>(Printer.Owner());
  if (s == nullptr) return WrongOwnerText(T::StaticClassName(), Printer.Owner());
  if (!s->Parsed) ParseStatement(s, nullptr, false);
  if (!s->Parsed || s->OwnRoot() == nullptr) return WideString();
  s->Format().WithComments = true;
  WideString text = s->PartsText(true);
  s->Format().WithComments = false;
  return text;
}

#define LZ_DB2_PRINTER(Statement)                                                            \
  class Statement##PP : public TCustomPP {                                                   \
    LZ_CLASS(Statement##PP)                                                                  \
   public:                                                                                   \
    using TCustomPP::TCustomPP;                                                              \
    WideString GetPrettyText() override { return Db2StatementPrettyText<Statement>(*this); } \
  };

LZ_DB2_PRINTER(TDb2CallStmt)
LZ_DB2_PRINTER(TDb2SetVariableStatement)
LZ_DB2_PRINTER(TDb2SignalStatement)
LZ_DB2_PRINTER(TDb2DummyStmt)
LZ_DB2_PRINTER(TDb2OpenCursorStmt)
LZ_DB2_PRINTER(TDb2CloseCursorStmt)
LZ_DB2_PRINTER(TDb2FetchCursorStmt)
LZ_DB2_PRINTER(TDb2IterateStmt)
LZ_DB2_PRINTER(TDb2LeaveStmt)
LZ_DB2_PRINTER(TDb2GotoStmt)
LZ_DB2_PRINTER(TDb2ReturnStmt)

#undef LZ_DB2_PRINTER

}  // namespace lz
