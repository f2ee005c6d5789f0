// The SQL Server statements of blocks and control flow (BEGIN ... END, TRY
// and CATCH blocks, IF ... ELSE and WHILE), the small batch statements
// (USE, GO, PRINT, RETURN), the flow-control words (CONTINUE, BREAK, GOTO,
// labels) and the transaction statements and WAITFOR.
//
// A block and an IF hold the statements of their body and branches through
// the wrappers of the parse tree, which own them, and write them straight
// into their own text (ComposesInPlace), so that a nesting is written once,
// not re-indented at each level.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TLzCustomExpression;

// BEGIN ... END, BEGIN TRY ... END TRY, BEGIN CATCH ... END CATCH. Like
// every statement its text ends before its ";": the block or IF around it
// writes that, as it does for its other statements.
class TMssqlBlock : public TMssqlStatement {
  LZ_CLASS(TMssqlBlock)
 public:
  explicit TMssqlBlock(TDbVendor Vendor);
  ~TMssqlBlock() override;
  // Attaches a TMssqlBlockPP (src/format/mssqlblockprinters.cpp).
  void InitPrettyPrinter() override;
  // Layout (src/format/mssqlblockprinters.cpp): a line for BEGIN, one after
  // it (or after its ";", TRY or CATCH), one before END, blank lines between
  // the body's statements; the body indented by BlockIndent.
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // The block's text; Pretty: as its printer writes it, with the format
  // options.
  WideString ComposeText(bool Pretty);

  // The statements of the body in source order, not owned.
  TLzStatementList Body{false};
  // Laid out as the branch of an IF or WHILE (context flag 71).
  bool InBranch = false;
  // Analysed as the statement of a block, a branch or a body.
  bool Nested = false;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlBlock; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
  bool ComposesInPlace() const override { return true; }
};

// IF ... [ELSE ...] and WHILE. The branches are statements their wrappers
// own; a ";" after the last branch is the IF's own terminator.
class TMssqlIfElse : public TMssqlStatement {
  LZ_CLASS(TMssqlIfElse)
 public:
  explicit TMssqlIfElse(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlIf) {}
  // Attaches a TMssqlIfElsePP (src/format/mssqlblockprinters.cpp).
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  WideString ComposeText(bool Pretty);

  // The condition, or in the UPDATE(column) form the chain of those tests.
  TLzCustomExpression* Condition = nullptr;
  _TMssqlStmt* ThenStmt = nullptr;
  _TMssqlStmt* ElseStmt = nullptr;
  bool HasElse = false;
  bool IsWhile = false;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlIfElse; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
  bool ComposesInPlace() const override { return true; }
};

// USE [database]: the database name is recorded on the top-level statement.
class TMssqlUse : public TMssqlStatement {
  LZ_CLASS(TMssqlUse)
 public:
  explicit TMssqlUse(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlUse) {}
  TSourceToken* DatabaseToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlUse; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override { DatabaseToken = nullptr; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// GO.
class TMssqlGo : public TMssqlStatement {
  LZ_CLASS(TMssqlGo)
 public:
  explicit TMssqlGo(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlGo) {}
  int32_t RepeatCount = 1;
  TSourceToken* CountToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlGo; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// PRINT values: the values as one comma chain.
class TMssqlPrint : public TMssqlStatement {
  LZ_CLASS(TMssqlPrint)
 public:
  explicit TMssqlPrint(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlPrint) {}
  void LayoutChildren() override;
  TLzCustomExpression* PrintExpr = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlPrint; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override { PrintExpr = nullptr; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// RETURN [value]; a query returned stands on a line of its own.
class TMssqlReturn : public TMssqlStatement {
  LZ_CLASS(TMssqlReturn)
 public:
  explicit TMssqlReturn(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlReturn) {}
  void LayoutChildren() override;
  TLzCustomExpression* ReturnExpr = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlReturn; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override { ReturnExpr = nullptr; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CONTINUE and BREAK: their word.
class TMssqlContinue : public TMssqlStatement {
  LZ_CLASS(TMssqlContinue)
 public:
  explicit TMssqlContinue(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlContinue) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlContinue; }
};
class TMssqlBreak : public TMssqlStatement {
  LZ_CLASS(TMssqlBreak)
 public:
  explicit TMssqlBreak(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlBreak) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlBreak; }
};

// GOTO label. Its analysis keeps "GOTO label" as the statement's SQL text.
class TMssqlGoTo : public TMssqlStatement {
  LZ_CLASS(TMssqlGoTo)
 public:
  explicit TMssqlGoTo(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlGoto) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlGoTo; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// A label (a name and its colon). Its analysis keeps the label's words,
// without trailing blanks, as the statement's SQL text.
class TMssqlLabel : public TMssqlStatement {
  LZ_CLASS(TMssqlLabel)
 public:
  explicit TMssqlLabel(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlLabel) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlLabel; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// WAITFOR: the word and the two after it; later raw tokens are not written.
class TMssqlWaitFor : public TMssqlStatement {
  LZ_CLASS(TMssqlWaitFor)
 public:
  explicit TMssqlWaitFor(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlWaitfor) {}
  TSourceToken* WaitforToken = nullptr;
  TSourceToken* WaitKindToken = nullptr;
  TSourceToken* WaitValueToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlWaitFor; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// BEGIN [DISTRIBUTED] TRAN[SACTION] [name [WITH MARK ['description']]]. The
// mark is written only after a name.
class TMssqlBeginTran : public TMssqlStatement {
  LZ_CLASS(TMssqlBeginTran)
 public:
  explicit TMssqlBeginTran(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlBeginTran) {}
  TSourceToken* TransactionNameToken = nullptr;
  bool WithMark = false;
  bool Distributed = false;
  TSourceToken* MarkDescriptionToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlBeginTran; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// SAVE [TRAN | TRANSACTION] [name].
class TMssqlSaveTran : public TMssqlStatement {
  LZ_CLASS(TMssqlSaveTran)
 public:
  explicit TMssqlSaveTran(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlSaveTran) {}
  // The node's form: 3 TRAN, 4 TRANSACTION, 5 SAVE alone.
  int32_t TranForm = 0;
  TSourceToken* SavepointNameToken = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlSaveTran; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// COMMIT and ROLLBACK [WORK | TRAN | TRANSACTION] [name].
class TMssqlEndTran : public TMssqlStatement {
  LZ_CLASS(TMssqlEndTran)
 public:
  TSourceToken* WorkToken = nullptr;
  TSourceToken* TranToken = nullptr;
  TSourceToken* TransactionNameToken = nullptr;

 protected:
  TMssqlEndTran(TDbVendor Vendor, TSqlStatementType Type, uint16_t Kind)
      : TMssqlStatement(Vendor, Type), FKind(Kind) {}
  bool ReadsKind(uint16_t Kind) const override { return Kind == FKind; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  uint16_t FKind;
};
class TMssqlCommit : public TMssqlEndTran {
  LZ_CLASS(TMssqlCommit)
 public:
  explicit TMssqlCommit(TDbVendor Vendor) : TMssqlEndTran(Vendor, sstMssqlCommit, nkMssqlCommit) {}
};
class TMssqlRollback : public TMssqlEndTran {
  LZ_CLASS(TMssqlRollback)
 public:
  explicit TMssqlRollback(TDbVendor Vendor)
      : TMssqlEndTran(Vendor, sstMssqlRollback, nkMssqlRollback) {}
};

}  // namespace lz
