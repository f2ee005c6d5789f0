// The DB2 statements of SQL PL that carry little structure: CALL, SET,
// SIGNAL, VALUES INTO, the statement kept as its tokens, the cursor
// statements OPEN, CLOSE and FETCH, and ITERATE, LEAVE, GOTO and RETURN.
// Each reads its node of db2stmtnodes.h; what it keeps after analysis is
// that node, which its texts and walk read each time.
#pragma once

#include <memory>

#include "parse/db2/db2sqlstatement.h"
#include "parse/db2/db2stmtnodes.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TSelectSqlStatement;

// CALL name [( arguments )]: the arguments are analysed as expressions of
// the statement; the procedure's name is not recorded.
class TDb2CallStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2CallStmt)
 public:
  explicit TDb2CallStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2CallStmt) {}
  // Attaches a TDb2CallStmtPP (src/format/db2printers.cpp).
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2CallStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// SET assignments (analysed as expressions of the statement), or SET
// INTEGRITY / SET CURRENT REFRESH held as tokens.
class TDb2SetVariableStatement : public TCustomDb2Stmt {
  LZ_CLASS(TDb2SetVariableStatement)
 public:
  explicit TDb2SetVariableStatement(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2Set) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2SetVariableStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// SIGNAL / RESIGNAL; the message expression is not analysed.
class TDb2SignalStatement : public TCustomDb2Stmt {
  LZ_CLASS(TDb2SignalStatement)
 public:
  explicit TDb2SignalStatement(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2SignalStatement) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2SignalStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// VALUES row INTO targets. It has no printer: its formatted text is its own
// composition, never the plain text asked back of the printer frame.
class TDb2ValuesIntoStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2ValuesIntoStmt)
 public:
  explicit TDb2ValuesIntoStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2ValuesInto) {}
  WideString GetPrettyText() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2ValuesIntoStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// A statement kept as its tokens (CONNECT, REFRESH TABLE, TERMINATE, ...).
class TDb2DummyStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2DummyStmt)
 public:
  explicit TDb2DummyStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2DummyStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2DummyStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// OPEN cursor [USING ...]; the cursor and the variables stay tokens.
class TDb2OpenCursorStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2OpenCursorStmt)
 public:
  explicit TDb2OpenCursorStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2OpenCursorStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2OpenCursorStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// CLOSE cursor [WITH RELEASE]
class TDb2CloseCursorStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2CloseCursorStmt)
 public:
  explicit TDb2CloseCursorStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2CloseCursorStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2CloseCursorStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// FETCH [FROM] cursor INTO ... | USING DESCRIPTOR ...: INTO and USING start
// lines of their own.
class TDb2FetchCursorStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2FetchCursorStmt)
 public:
  explicit TDb2FetchCursorStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2FetchCursorStmt) {}
  void InitPrettyPrinter() override;
  // A line break before INTO.
  void MarkLineBreaks() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2FetchCursorStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// ITERATE, LEAVE and GOTO: the keyword and the label, not resolved.
class TDb2IterateStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2IterateStmt)
 public:
  explicit TDb2IterateStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2IterateStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2IterateStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TDb2LeaveStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2LeaveStmt)
 public:
  explicit TDb2LeaveStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2LeaveStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2LeaveStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TDb2GotoStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2GotoStmt)
 public:
  explicit TDb2GotoStmt(TDbVendor Vendor) : TCustomDb2Stmt(Vendor, sstDb2GotoStmt) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkDb2GotoStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// RETURN [value | query]: the value is analysed as an expression of the
// statement; a query becomes QueryStatement, which the texts, the walk and
// the layout use instead of the query node.
class TDb2ReturnStmt : public TCustomDb2Stmt {
  LZ_CLASS(TDb2ReturnStmt)
 public:
  explicit TDb2ReturnStmt(TDbVendor Vendor);
  ~TDb2ReturnStmt() override;
  void InitPrettyPrinter() override;
  // The inherited reset, then QueryStatement freed.
  void ResetAnalysis() override;
  // The value, then the query, placed after RETURN.
  void LayoutChildren() override;

  // Made by the analysis of a root with a query, owned; not listed among
  // the statement's child nodes once it is freed.
  std::unique_ptr<TSelectSqlStatement> QueryStatement;

 protected:
  uint16_t OwnKind() const override { return nkDb2ReturnStmt; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// Fills the DB2 entry of DmlDialectHooks(); any number of calls.
void RegisterDb2DmlHooks();

}  // namespace lz
