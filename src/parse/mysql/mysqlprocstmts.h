// The MySQL simple body statements over the nodes of mysqlprocnodes.h:
// RETURN, DECLARE, the statements kept as their tokens (TMySQLSet: SET,
// SHOW, CALL, ALTER and DROP of a routine, COMMIT and ROLLBACK in a body),
// OPEN, CLOSE, ITERATE and LEAVE (TMySQLOpenCursor) and FETCH. Each writes
// its texts and walk from its node's parts (printers in
// format/mysqlstmtprinters.h); DECLARE owns the statement it makes of a
// cursor's query or a handler's statement.
#pragma once

#include <memory>

#include "parse/mysql/mysqlprocnodes.h"
#include "parse/mysql/mysqlsqlstatement.h"

namespace lz {

class TSelectSqlStatement;

// RETURN expression; the expression is read as it stands, not analysed.
class TMySQLReturn : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLReturn)
 public:
  explicit TMySQLReturn(TDbVendor Vendor) : TCustomMySQLStmt(Vendor, sstMySQLReturn) {}
  void InitPrettyPrinter() override;
  // The expression placed after RETURN.
  void LayoutChildren() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLReturn; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// DECLARE in its four forms. A cursor's query becomes CursorStatement, a
// handler's statement HandlerStatement; each is made again at every
// analysis. One that could not be made or analysed is recorded as an
// analysis error, and the declaration writes and walks that part's source
// tokens instead.
class TMySQLDeclare : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLDeclare)
 public:
  explicit TMySQLDeclare(TDbVendor Vendor);
  ~TMySQLDeclare() override;
  void InitPrettyPrinter() override;
  // The inherited reset, then the nested statements freed, off this
  // statement's child nodes first.
  void ResetAnalysis() override;
  // A handler's FOR starts a line.
  void MarkLineBreaks() override;
  // The nested statement on a new line, indented.
  void LayoutChildren() override;

  std::unique_ptr<TSelectSqlStatement> CursorStatement;
  std::unique_ptr<TCustomSqlStatement> HandlerStatement;

 protected:
  uint16_t OwnKind() const override { return nkMySQLDeclare; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;

 private:
  // The nested statement when it was made and analysed; nil otherwise.
  TCustomSqlStatement* Nested() const;
};

// A statement kept as its tokens: they write it as it stands.
class TMySQLSet : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLSet)
 public:
  explicit TMySQLSet(TDbVendor Vendor) : TCustomMySQLStmt(Vendor, sstMySQLSet) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLRawStmt; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// OPEN cursor, CLOSE cursor, ITERATE label or LEAVE label: the keyword
// tells them apart.
class TMySQLOpenCursor : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLOpenCursor)
 public:
  explicit TMySQLOpenCursor(TDbVendor Vendor) : TCustomMySQLStmt(Vendor, sstMySQLOpenCursor) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLOpenCursor; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

class TMySQLFetchCursor : public TCustomMySQLStmt {
  LZ_CLASS(TMySQLFetchCursor)
 public:
  explicit TMySQLFetchCursor(TDbVendor Vendor) : TCustomMySQLStmt(Vendor, sstMySQLFetchCursor) {}
  void InitPrettyPrinter() override;

 protected:
  uint16_t OwnKind() const override { return nkMySQLFetchCursor; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
