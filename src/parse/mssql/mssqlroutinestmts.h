// The SQL Server routines: CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER
// over the nodes of mssqlroutinenodes.h. Each reads only a root of its own
// kind: any other root analyses to -1 and gives empty texts.
//
// A routine holds the statements of its body through the wrappers of the
// parse tree, which own them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parse/mssql/mssqlroutinenodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TLzField;
class TMssqlBlock;
class TMssqlReturn;

// CREATE or ALTER PROCEDURE: name, group number, parameters, options and a
// body of statements or an EXTERNAL NAME.
class TMssqlCreateProcedure : public TMssqlStatement {
  LZ_CLASS(TMssqlCreateProcedure)
 public:
  explicit TMssqlCreateProcedure(TDbVendor Vendor)
      : TMssqlStatement(Vendor, sstMssqlCreateProcedure) {}
  ~TMssqlCreateProcedure() override;
  // The procedure's name as written; empty before the analysis.
  WideString GetName() const override;
  // Attaches a TMssqlCreateProcedurePP (src/format/mssqlroutineprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlroutineprinters.cpp): the parameters stacked or
  // wrapped by ParameterListOption, AS on a line of its own, the body's
  // statements indented by BlockIndent (a block by BeginBlockIndent).
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  WideString ComposeText(bool Pretty) { return PartsText(Pretty); }

  // The analysed statements of the body in source order, not owned.
  TLzStatementList Body{false};
  TSourceToken* ProcKeyword = nullptr;
  TLz_Attr* ProcName = nullptr;
  int32_t ForReplication = 0;
  TSourceToken* ProcNumber = nullptr;
  TLz_List* Parameters = nullptr;
  TSourceToken* CreateOrAlterToken = nullptr;
  bool ParamsInParens = false;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlCreateProcedure; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CREATE or ALTER FUNCTION: a scalar function, an inline table function
// (RETURNS TABLE) or a multi-statement one (RETURNS @t TABLE (...)), whose
// returned columns and constraints are those of the statement's TargetTable
// (made for that kind only; nil for the others).
class TMssqlCreateFunction : public TMssqlStatement {
  LZ_CLASS(TMssqlCreateFunction)
 public:
  explicit TMssqlCreateFunction(TDbVendor Vendor);
  ~TMssqlCreateFunction() override;
  WideString GetName() const override;
  // Attaches a TMssqlCreateFunctionPP (src/format/mssqlroutineprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlroutineprinters.cpp).
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  WideString ComposeText(bool Pretty) { return PartsText(Pretty); }

  TLz_Attr* FunctionName = nullptr;
  // The body as a statement: the block (BodyKind 1) or the RETURN (BodyKind
  // 2), made by each analysis; the other one nil.
  std::unique_ptr<TMssqlBlock> Block;
  std::unique_ptr<TMssqlReturn> ReturnStmt;
  TLz_TypeName* ReturnType = nullptr;
  TLz_List* Parameters = nullptr;
  uint8_t ReturnsKind = kMssqlReturnsScalar;
  int32_t BodyKind = 0;
  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* AsKeyword = nullptr;
  TLz_DummyNode* ReturnsTable = nullptr;
  // The variable that names a multi-statement function's table.
  TSourceToken* ReturnTableVar = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlCreateFunction; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  // The statement the body is, by BodyKind; nil before the analysis.
  TCustomSqlStatement* BodyStatement() const;
  void ReadReturnedTable(TLz_List* Elements);
  // The returned table's column fields, owned here.
  std::vector<std::unique_ptr<TLzField>> FMadeFields;
};

// The timings of a trigger.
enum TLzMssqlTriggerTiming : int32_t {
  kMssqlTriggerFor = 0,
  kMssqlTriggerAfter = 1,
  kMssqlTriggerInsteadOf = 2,
};

// CREATE or ALTER TRIGGER name ON table ... FOR, AFTER or INSTEAD OF events
// ... AS statements.
class TMssqlCreateTrigger : public TMssqlStatement {
  LZ_CLASS(TMssqlCreateTrigger)
 public:
  explicit TMssqlCreateTrigger(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlCreateTrigger) {}
  ~TMssqlCreateTrigger() override;
  WideString GetName() const override;
  // Attaches a TMssqlCreateTriggerPP (src/format/mssqlroutineprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlroutineprinters.cpp): each header part on a
  // line of its own, the body's statements indented.
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  WideString ComposeText(bool Pretty) { return PartsText(Pretty); }

  // The analysed statements of the body in source order, not owned.
  TLzStatementList Statements{false};
  // The last token of the table's name: the columns IF UPDATE(column) names
  // in the body are filed under it.
  TSourceToken* TableToken = nullptr;
  TLz_Attr* TriggerName = nullptr;
  TLz_Attr* TableName = nullptr;
  // The event tokens (INSERT, UPDATE, DELETE), not owned.
  std::vector<TSourceToken*> Events;
  int32_t TimingKind = kMssqlTriggerFor;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlCreateTrigger; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
