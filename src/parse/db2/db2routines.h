// The DB2 routine statements: CREATE PROCEDURE, the two compound statements,
// the six declarations and the wrapper of a body statement. Each reads its
// node of db2routinenodes.h; the statements a body holds are made through
// the node-kind factories of db2sqlstatement.h and owned here, and each
// analysis starts from none, so that analysing again leaves one set.
//
// A part that is missing (a sub-statement whose making failed) writes
// nothing and is not walked; a root of another kind fails the analysis as
// TCustomDb2Stmt says.
#pragma once

#include <cstdint>
#include <memory>

#include "parse/db2/db2routinenodes.h"
#include "parse/db2/db2sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TSelectSqlStatement;

// The query of a cursor or a RETURN as a statement of Parent, with
// Parent's analysis events, analysed with Parent as its parent.
std::unique_ptr<TSelectSqlStatement> AnalyzeDb2Query(TCustomSqlStatement* Parent, TLz_Node* Query);

// A statement holding a body list, which it owns and empties on reset.
class TDb2BodyStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2BodyStmt)
 public:
  ~TDb2BodyStmt() override;
  void ResetAnalysis() override;

  // One statement per declaration, then one per statement of the body, in
  // source order.
  std::unique_ptr<TLzStatementList> BodyStatements;

 protected:
  TDb2BodyStmt(TDbVendor Vendor, TSqlStatementType Type);
  // The declarations, then the statements, made into BodyStatements.
  void AddBody(TLz_List* Declarations, TLz_List* Statements);
};

// CREATE PROCEDURE: the parameters and the options each in a block, then
// the body as a block, whose statements are those of BodyStatements.
class TDb2CreateProcedure : public TDb2BodyStmt {
  LZ_CLASS(TDb2CreateProcedure)
 public:
  explicit TDb2CreateProcedure(TDbVendor Vendor) : TDb2BodyStmt(Vendor, sstDb2CreateProcedure) {}
  // Attaches a TDb2CreateProcedurePP (src/format/db2routineprinters.cpp).
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2CreateProcedure; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label:] BEGIN [[NOT] ATOMIC] ... END [label]: a block nested in a body.
class TDb2ProcedureCompoundStatement : public TDb2BodyStmt {
  LZ_CLASS(TDb2ProcedureCompoundStatement)
 public:
  explicit TDb2ProcedureCompoundStatement(TDbVendor Vendor)
      : TDb2BodyStmt(Vendor, sstDb2ProcedureCompoundStatement) {}
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2ProcedureCompoundStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label:] BEGIN ATOMIC ... END [label]: a function's body, a trigger's
// action; its statements are not wrapped.
class TDb2DynamicCompoundStatement : public TDb2BodyStmt {
  LZ_CLASS(TDb2DynamicCompoundStatement)
 public:
  explicit TDb2DynamicCompoundStatement(TDbVendor Vendor)
      : TDb2BodyStmt(Vendor, sstDb2DynamicCompoundStatement) {}
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2DynamicCompoundStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// A body statement: its label and a blank, the statement, the ";" after it.
class TDb2SqlProcedureStatement : public TCustomDb2Stmt {
  LZ_CLASS(TDb2SqlProcedureStatement)
 public:
  explicit TDb2SqlProcedureStatement(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2SqlProcedureStatement) {}
  ~TDb2SqlProcedureStatement() override;
  void InitPrettyPrinter() override;
  // The wrapped statement freed, then the inherited reset.
  void ResetAnalysis() override;
  // A labelled statement starts on the line after its label.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // Made from the node's statement by the analysis, owned.
  std::unique_ptr<TCustomSqlStatement> WrappedStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2SqlProcedureStatement; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE a,b type [DEFAULT expression]
class TDb2SqlVariableDeclaration : public TCustomDb2Stmt {
  LZ_CLASS(TDb2SqlVariableDeclaration)
 public:
  explicit TDb2SqlVariableDeclaration(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2SqlVariableDeclaration) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2SqlVariableDeclaration; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE name CONDITION FOR value
class TDb2ConditionDeclaration : public TCustomDb2Stmt {
  LZ_CLASS(TDb2ConditionDeclaration)
 public:
  explicit TDb2ConditionDeclaration(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2ConditionDeclaration) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2ConditionDeclaration; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE SQLSTATE CHAR ( 5 ) ... or DECLARE SQLCODE INT ...: a default's
// later lines under its first character.
class TDb2ReturnCodesDeclaration : public TCustomDb2Stmt {
  LZ_CLASS(TDb2ReturnCodesDeclaration)
 public:
  explicit TDb2ReturnCodesDeclaration(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2ReturnCodesDeclaration) {}
  void InitPrettyPrinter() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2ReturnCodesDeclaration; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE a,b STATEMENT
class TDb2StatementDeclaration : public TCustomDb2Stmt {
  LZ_CLASS(TDb2StatementDeclaration)
 public:
  explicit TDb2StatementDeclaration(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2StatementDeclaration) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2StatementDeclaration; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE name CURSOR [WITH HOLD], WITH RETURN ... on a line of its own,
// FOR and the query on the next, the query's later lines under its first.
class TDb2DeclareCursorStatement : public TCustomDb2Stmt {
  LZ_CLASS(TDb2DeclareCursorStatement)
 public:
  explicit TDb2DeclareCursorStatement(TDbVendor Vendor);
  ~TDb2DeclareCursorStatement() override;
  void InitPrettyPrinter() override;
  // The inherited reset, then SelectStatement freed.
  void ResetAnalysis() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The cursor's query, made by the analysis, owned.
  std::unique_ptr<TSelectSqlStatement> SelectStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2DeclareCursorStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE type HANDLER FOR, the conditions on the next line, the handler's
// statement on the line after, indented.
class TDb2HandlerDeclaration : public TCustomDb2Stmt {
  LZ_CLASS(TDb2HandlerDeclaration)
 public:
  explicit TDb2HandlerDeclaration(TDbVendor Vendor)
      : TCustomDb2Stmt(Vendor, sstDb2HandlerDeclaration) {}
  ~TDb2HandlerDeclaration() override;
  void InitPrettyPrinter() override;
  // HandlerStatement freed, then the inherited reset.
  void ResetAnalysis() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // The handler's statement (a TDb2SqlProcedureStatement), made by the
  // analysis, owned.
  std::unique_ptr<TCustomSqlStatement> HandlerStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2HandlerDeclaration; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
