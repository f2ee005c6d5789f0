// The DB2 SQL PL branches and loops: IF, CASE, WHILE, REPEAT, LOOP and FOR.
// Each reads its node of db2controlnodes.h and makes the statements of its
// branches or body through the node-kind factories; it owns them, and every
// analysis empties them first, so that one set is ever held. Their printers
// are in src/format/db2controlprinters.h.
#pragma once

#include <memory>
#include <vector>

#include "parse/db2/db2controlnodes.h"
#include "parse/db2/db2sqlstatement.h"
#include "statementstructure/rootedcontrol.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TSelectSqlStatement;

// IF condition THEN ... [ELSEIF ...]... [ELSE ...] END IF: the IF condition
// is analysed as an expression of the statement, the ELSEIF conditions are
// not.
class TDb2IfStmt : public TRootedIfStmt<TCustomDb2Stmt, _TDb2IfStmt, AddDb2Statements> {
  LZ_CLASS(TDb2IfStmt)
 public:
  explicit TDb2IfStmt(TDbVendor Vendor) : TRootedIfStmt(Vendor, sstDb2IfStmt) {}
  void InitPrettyPrinter() override;
  // Line breaks before ELSE and END.
  void MarkLineBreaks() override;
  // The condition after IF; each branch's statements a step in.
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2IfStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CASE [operand] WHEN ... THEN ... [ELSE ...] END CASE: the operand is
// analysed as an expression of the statement, the WHEN values and
// conditions are not.
class TDb2CaseStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2CaseStmt)
 public:
  explicit TDb2CaseStmt(TDbVendor Vendor);
  ~TDb2CaseStmt() override;
  void InitPrettyPrinter() override;
  void ResetAnalysis() override;
  // Line breaks before the WHEN clauses' THEN (unless CaseThenInSameLine),
  // before ELSE and before END.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TDb2CaseBranches Branches;

 protected:
  uint16_t OwnKind() const override { return nkDb2CaseStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// What the four loops share: a body of statements, owned, and the label
// before the loop and after its closing words.
class TCustomDb2LoopStmt : public TRootedLoopStmt<TCustomDb2Stmt, AddDb2Statements> {
  LZ_CLASS(TCustomDb2LoopStmt)

 protected:
  using TRootedLoopStmt::TRootedLoopStmt;
  // An empty line after every body statement but the last, with
  // BlankLineAfterStatement, where none ends a line yet.
  void MarkBlankLines();
  // Each body statement on a line of its own, a step in.
  void LayoutBody();
};

// [label:] WHILE condition DO ... END WHILE [label]
class TDb2WhileStmt : public TCustomDb2LoopStmt {
  LZ_CLASS(TDb2WhileStmt)
 public:
  explicit TDb2WhileStmt(TDbVendor Vendor) : TCustomDb2LoopStmt(Vendor, sstDb2WhileStmt) {}
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2WhileStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label:] REPEAT ... UNTIL condition END REPEAT [label]
class TDb2RepeatStmt : public TCustomDb2LoopStmt {
  LZ_CLASS(TDb2RepeatStmt)
 public:
  explicit TDb2RepeatStmt(TDbVendor Vendor) : TCustomDb2LoopStmt(Vendor, sstDb2RepeatStmt) {}
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2RepeatStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label:] LOOP ... END LOOP [label]
class TDb2LoopStmt : public TCustomDb2LoopStmt {
  LZ_CLASS(TDb2LoopStmt)
 public:
  explicit TDb2LoopStmt(TDbVendor Vendor) : TCustomDb2LoopStmt(Vendor, sstDb2LoopStmt) {}
  void InitPrettyPrinter() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2LoopStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// [label:] FOR name AS [cursor CURSOR [WITH HOLD] FOR] query DO ... END FOR
// [label]: the query becomes QueryStatement, a DB2 select statement with
// this statement's analysis events, which the texts, the walk and the
// layout use instead of the query node.
class TDb2ForStmt : public TCustomDb2LoopStmt {
  LZ_CLASS(TDb2ForStmt)
 public:
  // Out of line, where the query statement's class is complete.
  explicit TDb2ForStmt(TDbVendor Vendor);
  ~TDb2ForStmt() override;
  void InitPrettyPrinter() override;
  void ResetAnalysis() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  std::unique_ptr<TSelectSqlStatement> QueryStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2ForStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  void FreeQuery();
};

}  // namespace lz
