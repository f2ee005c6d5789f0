// The MySQL routine statements: CREATE FUNCTION, CREATE PROCEDURE and
// CREATE TRIGGER. Each reads its root (mysqlroutinenodes.h) whenever it
// writes, walks or lays itself out; its analysis makes the body's statements
// through the factories of mysqlsqlstatement.h and owns them, and each
// analysis starts from none, so that analysing again leaves one set.
#pragma once

#include <memory>

#include "parse/mysql/mysqlroutinenodes.h"
#include "parse/mysql/mysqlsqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// What the three share: the body, its text, walk and layout. A routine
// writes no terminator of its own, and walks none.
class TMySQLRoutineStmt : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLRoutineStmt)
 public:
  ~TMySQLRoutineStmt() override;
  // The inherited reset, then the body's statements freed (off this
  // statement's child nodes first).
  void ResetAnalysis() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // One statement per statement node of the body, in source order; owned.
  std::unique_ptr<TLzStatementList> BodyStatements;

 protected:
  TMySQLRoutineStmt(TDbVendor Vendor, TSqlStatementType Type);
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  bool EndsWithDelimiter() const override { return false; }
  // [label ]BEGIN on a line, the body's statements indented by two blanks,
  // END[ label] on a line; the statements alone for a body of one.
  void ComposeBody(TLzEmitter& E, _TMySQLRoutine* Root);
  // The line breaks of the block's words.
  void MarkBlockBreaks(_TMySQLRoutine* Root);
};

class TMySQLCreateFunction : public TMySQLRoutineStmt {
  LZ_CLASS(TMySQLCreateFunction)
 public:
  explicit TMySQLCreateFunction(TDbVendor Vendor)
      : TMySQLRoutineStmt(Vendor, sstMySQLCreateFunction) {}
  // Attaches a TMySQLCreateFunctionPP (src/format/mysqlroutineprinters.cpp).
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLCreateFunction; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TMySQLCreateProcedure : public TMySQLRoutineStmt {
  LZ_CLASS(TMySQLCreateProcedure)
 public:
  explicit TMySQLCreateProcedure(TDbVendor Vendor)
      : TMySQLRoutineStmt(Vendor, sstMySQLCreateProcedure) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLCreateProcedure; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TMySQLCreateTrigger : public TMySQLRoutineStmt {
  LZ_CLASS(TMySQLCreateTrigger)
 public:
  explicit TMySQLCreateTrigger(TDbVendor Vendor)
      : TMySQLRoutineStmt(Vendor, sstMySQLCreateTrigger) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLCreateTrigger; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
