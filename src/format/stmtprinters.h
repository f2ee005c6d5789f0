// Printers of the statements the splitter makes from raw lines: a SQL*Plus
// command and ALTER SESSION, both written as the input holds them; and the
// printer of a query.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

class TSqlplusCmdStatementPP : public TCustomPP {
  LZ_CLASS(TSqlplusCmdStatementPP)
 public:
  using TCustomPP::TCustomPP;
  // The command line as written, up to the first line break, comment or
  // blank run that is not part of it.
  WideString GetPrettyText() override;
};

class TAlterSessionStatementPP : public TCustomPP {
  LZ_CLASS(TAlterSessionStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The printer of a query: composes the formatted query from its clause
// getters; never raises.
class TSelectSqlStatementPP : public TCustomPP {
  LZ_CLASS(TSelectSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
