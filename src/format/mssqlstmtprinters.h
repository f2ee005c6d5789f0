// The printers of the SQL Server error statement, the statements kept as
// their words and EXECUTE.
#pragma once

#include "format/lzcustompp.h"
#include "parse/mssql/mssqlstmts.h"

namespace lz {

// The error statement's source text, its comments kept as written.
class TMssqlErrprStmtPP : public TCustomPP {
  LZ_CLASS(TMssqlErrprStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The words of a statement kept as its words, each with the comments in
// front of it; nothing for a statement of another type. Never parses its
// owner.
class TMssqlDummyStmtPP : public TCustomPP {
  LZ_CLASS(TMssqlDummyStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// EXECUTE: the parts with their comments; the one string the string form
// executes is written with its SQL formatted, when that SQL reads and the
// literal it makes holds the same text.
class TMssqlExecutePP : public TCustomPP {
  LZ_CLASS(TMssqlExecutePP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The SQL a string literal holds, formatted by a component of its own with
// line numbers off, in a literal of the same quotes and N; false when the
// SQL does not read, or the literal made would not hold the same SQL with
// only its layout changed.
bool FormatExecutedString(WideStringView Literal, WideString& Formatted);

}  // namespace lz
