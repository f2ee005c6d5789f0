// The statement list and the statements whose text is their own tokens: no
// grammar builds a model for them, so their parsing, analysis and text are
// simple.
#pragma once

#include <vector>

#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzStatementList : public TLz_Node {
  LZ_CLASS(TLzStatementList)
 public:
  // The parser component's list does not own its statements.
  explicit TLzStatementList(bool OwnsObjects) : TLz_Node(nullptr), FItems(OwnsObjects) {}

  int32_t Add(TCustomSqlStatement* Statement) { return FItems.Add(Statement); }
  void Clear() { FItems.Clear(); }
  int32_t GetCount() const { return FItems.Count(); }
  TCustomSqlStatement* GetStatement(int32_t Index) const { return FItems.Get(Index); }
  TSourceToken* StartToken() override;
  TSourceToken* EndToken() override;

 private:
  TLzObjectList<TCustomSqlStatement> FItems;
};

// A piece of script that starts no known statement.
class TUnknownSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TUnknownSqlStatement)
 public:
  explicit TUnknownSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {}
  int32_t DoParse() override;
  int32_t Analyze(TCustomSqlStatement*) override { return 0; }
  void RebuildText() override { RebuiltText() = GetRawText(); }
  WideString GetPrettyText() override;
};

// An Oracle SQL*Plus command line, or the "/" line that runs the buffer.
class TSqlplusCmdStatement : public TCustomSqlStatement {
  LZ_CLASS(TSqlplusCmdStatement)
 public:
  explicit TSqlplusCmdStatement(TDbVendor Vendor);
  // Attaches a TSqlplusCmdStatementPP (src/format/stmtprinters.cpp).
  void InitPrettyPrinter() override;
  int32_t DoParse() override;
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void RebuildText() override;
  WideString GetRawText() override;
  bool HasOwnXml() const override { return true; }
  WideString GetAsXml() override;
};

class TAlterSessionStatement : public TCustomSqlStatement {
  LZ_CLASS(TAlterSessionStatement)
 public:
  explicit TAlterSessionStatement(TDbVendor Vendor);
  // Attaches a TAlterSessionStatementPP (src/format/stmtprinters.cpp).
  void InitPrettyPrinter() override;
  int32_t DoParse() override;
  void RebuildText() override { RebuiltText() = GetRawText(); }
};

// COMMIT, ROLLBACK, SAVEPOINT and the like inside PL/SQL.
class TCommitSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TCommitSqlStatement)
 public:
  explicit TCommitSqlStatement(TDbVendor Vendor);
  void RebuildText() override;
  WideString GetPrettyText() override;
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void Iterate(TLzVisitorAbs* Visitor) override;
};

class TRollbackSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TRollbackSqlStatement)
 public:
  explicit TRollbackSqlStatement(TDbVendor Vendor);
  void RebuildText() override;
  WideString GetPrettyText() override;
  int32_t Analyze(TCustomSqlStatement* Parent) override;
};

class TSavepointSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TSavepointSqlStatement)
 public:
  explicit TSavepointSqlStatement(TDbVendor Vendor);
  void RebuildText() override;
  WideString GetPrettyText() override;
};

class TSetTranscationSqlStatement : public TSavepointSqlStatement {
  LZ_CLASS(TSetTranscationSqlStatement)
 public:
  explicit TSetTranscationSqlStatement(TDbVendor Vendor);
};

class TLockTableSqlStatement : public TSavepointSqlStatement {
  LZ_CLASS(TLockTableSqlStatement)
 public:
  explicit TLockTableSqlStatement(TDbVendor Vendor);
};

class TOracleCallSqlStatement : public TSavepointSqlStatement {
  LZ_CLASS(TOracleCallSqlStatement)
 public:
  explicit TOracleCallSqlStatement(TDbVendor Vendor);
  void RebuildText() override { RebuiltText() = GetSqlText(); }
  WideString GetPrettyText() override { return GetSqlText(); }
};

// Whether Statement is one of the statements above that PL/SQL holds as
// tokens (COMMIT, ROLLBACK, SAVEPOINT, SET TRANSACTION, LOCK TABLE, CALL):
// a grammar may read them, but builds no tree to write them from, so their
// text is their tokens as written.
inline bool IsKeptAsTokens(const TCustomSqlStatement* Statement) {
  switch (Statement->NodeKind) {
    case nkCommitStatement:
    case nkRollbackStatement:
    case nkSavepointStatement:
    case nkSetTransactionStatement:
    case nkLockTableStatement:
    case nkOracleCallStatement:
      return true;
    default:
      return false;
  }
}

}  // namespace lz
