// The printers of the SQL Server routines (CREATE or ALTER PROCEDURE,
// FUNCTION and TRIGGER) and of a routine's parameters.
#pragma once

#include "format/lzcustompp.h"
#include "parse/mssql/mssqlroutinestmts.h"

namespace lz {

// One parameter, its name padded to AlignWidth (on the left when
// ParamDeclAlign is set).
class _TMssql_ParameterDeclPP : public TCustomPP {
  LZ_CLASS(_TMssql_ParameterDeclPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// VARYING, the default and OUTPUT of a parameter, with their comments.
class _TMssql_opt_declaration_exprPP : public TCustomPP {
  LZ_CLASS(_TMssql_opt_declaration_exprPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The head with the parameters under the name, stacked or wrapped by
// ParameterListOption; AS on a line of its own, the body indented by
// IndentSize, a blank line between its statements with
// BlankLineAfterStatement.
class TMssqlCreateProcedurePP : public TCustomPP {
  LZ_CLASS(TMssqlCreateProcedurePP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The head, RETURNS on a line of its own (a returned table's columns
// stacked or wrapped by ItemListOption), the options, AS and the body
// indented by IndentSize.
class TMssqlCreateFunctionPP : public TCustomPP {
  LZ_CLASS(TMssqlCreateFunctionPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The header's parts each on a line (ON, WITH ENCRYPTION, the timing with
// the events, WITH, NOT FOR REPLICATION, AS), the body indented.
class TMssqlCreateTriggerPP : public TCustomPP {
  LZ_CLASS(TMssqlCreateTriggerPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
