// The SQL Server printers: the statement wrapper's, and the printer of a
// statement without one of its own. Each composes in the frame of
// format/statementpp.h.
#pragma once

#include <string_view>

#include "format/statementpp.h"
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

}  // namespace lz
