// The printers of SQL Server DECLARE, SET and FETCH. OPEN, CLOSE,
// DEALLOCATE, EXECUTE AS and REVERT write their tokens with the comments in
// front of them through the common SQL Server statement printer.
#pragma once

#include "format/lzcustompp.h"
#include "parse/mssql/mssqldecl.h"

namespace lz {

// One declared variable, its name padded to AlignWidth (on the left when
// ParamDeclAlign is set).
class _TMssql_declare_varPP : public TCustomPP {
  LZ_CLASS(_TMssql_declare_varPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// DECLARE: the variables in the order PrintOrder gives, their names padded
// to one width in a stacked list, their commas placed as the parameter
// options say; or the cursor over its formatted query.
class TMssqlDeclarePP : public TCustomPP {
  LZ_CLASS(TMssqlDeclarePP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TMssqlSetPP : public TCustomPP {
  LZ_CLASS(TMssqlSetPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TMssqlFetchPP : public TCustomPP {
  LZ_CLASS(TMssqlFetchPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
