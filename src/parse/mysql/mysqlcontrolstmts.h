// The MySQL branches and loops of a routine body: IF, the CASE statement,
// LOOP, REPEAT and WHILE. Each reads its node of mysqlcontrolnodes.h and
// makes the statements of its branches or body through the body factories;
// it owns them (those of the ELSEIF and WHEN branches too), and every
// analysis empties them first, each taken off this statement's child nodes
// before it is freed. Their texts, formatted texts and walks come from one
// list of parts per class (Compose); their printers are in
// src/format/mysqlcontrolprinters.h.
#pragma once

#include <memory>
#include <vector>

#include "parse/mysql/mysqlcontrolnodes.h"
#include "parse/mysql/mysqlsqlstatement.h"
#include "statementstructure/rootedcontrol.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// IF condition THEN ... [ELSEIF ...]... [ELSE ...] END IF: the IF condition
// is analysed as an expression of the statement, the ELSEIF conditions are
// not. The THEN statements follow THEN on its line, the later ones under
// the first; the ELSEIF and ELSE lines are two blanks in.
class TMySQLIfStmt : public TRootedIfStmt<TCustomMySQLStmt, _TMySQLIfStmt, AddMySQLStatements> {
  LZ_CLASS(TMySQLIfStmt)
 public:
  explicit TMySQLIfStmt(TDbVendor Vendor) : TRootedIfStmt(Vendor, sstMySQLIfStmt) {}
  void InitPrettyPrinter() override;
  // Line breaks before ELSE and END.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLIfStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CASE [operand] WHEN ... THEN ... [ELSE ...] END IF: neither the operand
// nor the WHEN conditions are analysed. The WHEN and ELSE lines start at
// the statement's first column.
class TMySQLCaseStmt : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLCaseStmt)
 public:
  explicit TMySQLCaseStmt(TDbVendor Vendor);
  ~TMySQLCaseStmt() override;
  void InitPrettyPrinter() override;
  void ResetAnalysis() override;
  // Line breaks before ELSE and END.
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Gives the statement the list of its ELSE branch, which it then owns.
  void SetElseStatements(std::unique_ptr<TLzStatementList> List);
  TLzStatementList* ElseStatements() const { return FElse.get(); }

  // One list per WHEN branch, in the order of the root's WhenList.
  std::vector<std::unique_ptr<TLzStatementList>> WhenStatements;

 protected:
  uint16_t OwnKind() const override { return nkMySQLCaseStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  void FreeBranches();
  std::unique_ptr<TLzStatementList> FElse;
};

// What the three loops share: the body's statements, owned.
class TCustomMySQLLoopStmt : public TRootedLoopStmt<TCustomMySQLStmt, AddMySQLStatements> {
  LZ_CLASS(TCustomMySQLLoopStmt)
 public:
  // A line break between the begin label and the loop's word, and before
  // END.
  void MarkLineBreaks() override;

 protected:
  using TRootedLoopStmt::TRootedLoopStmt;
  // Each body statement on a line of its own, a step in.
  void LayoutBody();
  // The body on the lines after the opening line, two blanks in.
  void EmitBody(TLzEmitter& E);
};

// [label] LOOP ... END LOOP [label]; the END line starts with one blank.
class TMySQLLoopStmt : public TCustomMySQLLoopStmt {
  LZ_CLASS(TMySQLLoopStmt)
 public:
  explicit TMySQLLoopStmt(TDbVendor Vendor) : TCustomMySQLLoopStmt(Vendor, sstMySQLLoopStmt) {}
  void InitPrettyPrinter() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLLoopStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label] REPEAT ... UNTIL condition END REPEAT [label]: the body is
// analysed before the condition, in the order they are written.
class TMySQLRepeatStmt : public TCustomMySQLLoopStmt {
  LZ_CLASS(TMySQLRepeatStmt)
 public:
  explicit TMySQLRepeatStmt(TDbVendor Vendor)
      : TCustomMySQLLoopStmt(Vendor, sstMySQLRepeatStmt) {}
  void InitPrettyPrinter() override;
  // Also a line break before UNTIL.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLRepeatStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label] WHILE condition DO ... END WHILE [label]: the text starts with a
// blank before WHILE, also without a label.
class TMySQLWhileStmt : public TCustomMySQLLoopStmt {
  LZ_CLASS(TMySQLWhileStmt)
 public:
  explicit TMySQLWhileStmt(TDbVendor Vendor) : TCustomMySQLLoopStmt(Vendor, sstMySQLWhileStmt) {}
  void InitPrettyPrinter() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLWhileStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
