// Printers of the PL/SQL statements that hold branches or bodies: IF with
// its ELSIF parts, the loops, FORALL, and CASE as a statement, as a
// construct and as one WHEN branch. Their bodies come from the section
// printer, indented by IndentSize; END lines up with the first keyword.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

class TLzPlsql_IfStmtPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_IfStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// An ELSIF part: at the column of its IF, with neither label nor
// terminator of its own.
class TLzPlsql_ElsifStmtPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_ElsifStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// Every loop form: plain, WHILE, numeric FOR (REVERSE too), FOR over a
// query, over a cursor and over a cursor call.
class TLzPlsql_LoopStmtPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_LoopStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// FORALL and its bounds, the DML statement on the next line one step in.
class TLzPlsql_ForallStmtPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_ForallStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The CASE statement: its CASE construct followed by the CASE of END CASE.
class TLzPlsql_CaseStmtPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_CaseStmtPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// CASE [selector], the WHEN branches and ELSE two blanks in, END.
class TLzPlsql_CaseExprPP : public TCustomPP {
  LZ_CLASS(TLzPlsql_CaseExprPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// WHEN condition THEN, THEN on the WHEN line or the next by
// CaseThenInSameLine, the branch two blanks after THEN.
class TLzPlsql_CaseExprWhenClausePP : public TCustomPP {
  LZ_CLASS(TLzPlsql_CaseExprWhenClausePP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
