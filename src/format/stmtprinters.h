// Printers of statements: SELECT; and those the splitter makes from raw
// lines, a SQL*Plus command and ALTER SESSION, both written as the input
// holds them.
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

// A SELECT statement: a set operation of two queries, a VALUES row list, or
// a query with its clauses, each clause keyword padded to a keyword column
// and the clause bodies lined up after it. A statement that cannot be parsed
// gives an empty text.
class TSelectSqlStatementPP : public TCustomPP {
  LZ_CLASS(TSelectSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
