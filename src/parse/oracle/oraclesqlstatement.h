// The Oracle-only statements and the PL/SQL unit statement: each holds its
// tokens and its type, which the statement splitter gives it.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

// The base of the Oracle-only statements.
class TCustomOracleSqlStmt : public TCustomSqlStatement {
  LZ_CLASS(TCustomOracleSqlStmt)
 public:
  explicit TCustomOracleSqlStmt(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {}
};

class TLz_Attr;
class TLz_List;
class TSelectSqlStatement;

// The Oracle-only statements below read their root node (oracleddlroots.h)
// in Analyze; a root of another kind analyses to -1 and writes no text.
#define LZ_ORACLE_DDL_STATEMENT_OPS                         \
  int32_t Analyze(TCustomSqlStatement* Parent) override;    \
  void ResetAnalysis() override { TCustomSqlStatement::ResetAnalysis(); } \
  void RebuildText() override;                              \
  void Iterate(TLzVisitorAbs* Visitor) override;

class TOracleCommentOnSqlStmt : public TCustomOracleSqlStmt {
  LZ_CLASS(TOracleCommentOnSqlStmt)
 public:
  explicit TOracleCommentOnSqlStmt(TDbVendor Vendor) : TCustomOracleSqlStmt(Vendor) {
    SqlStatementType = sstOracleComment;
  }
  LZ_ORACLE_DDL_STATEMENT_OPS
  WideString GetPrettyText() override;

  TLz_Attr* ObjectName = nullptr;  // table, column or materialized view; nil for other kinds
  WideString CommentText;          // the string as written, quotes included
  uint8_t ObjectKind = 0;          // a TLzDbObjType
};

class TOracleCreateSequenceStmt : public TCustomOracleSqlStmt {
  LZ_CLASS(TOracleCreateSequenceStmt)
 public:
  explicit TOracleCreateSequenceStmt(TDbVendor Vendor) : TCustomOracleSqlStmt(Vendor) {
    SqlStatementType = sstOracleCreateSequence;
  }
  LZ_ORACLE_DDL_STATEMENT_OPS
  WideString GetPrettyText() override;
  void MarkLineBreaks() override;

  TLz_Attr* SequenceName = nullptr;
  TLz_List* SequenceOptions = nullptr;  // the root's options
};

class TOracleCreateSynonymStmt : public TCustomOracleSqlStmt {
  LZ_CLASS(TOracleCreateSynonymStmt)
 public:
  explicit TOracleCreateSynonymStmt(TDbVendor Vendor) : TCustomOracleSqlStmt(Vendor) {
    SqlStatementType = sstOracleCreateSynonym;
  }
  LZ_ORACLE_DDL_STATEMENT_OPS

  TLz_Attr* SynonymName = nullptr;
  TLz_Attr* TargetName = nullptr;
  bool IsPublic = false;
};

class TOracleCreateMaterializedViewStmt : public TCustomOracleSqlStmt {
  LZ_CLASS(TOracleCreateMaterializedViewStmt)
 public:
  explicit TOracleCreateMaterializedViewStmt(TDbVendor Vendor) : TCustomOracleSqlStmt(Vendor) {
    SqlStatementType = sstOracleCreateMaterializedView;
  }
  LZ_ORACLE_DDL_STATEMENT_OPS
  WideString GetPrettyText() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TSelectSqlStatement* SubQuery = nullptr;  // a child statement, made by Analyze
};

class TOracleCreateMaterializedViewLogStmt : public TCustomOracleSqlStmt {
  LZ_CLASS(TOracleCreateMaterializedViewLogStmt)
 public:
  explicit TOracleCreateMaterializedViewLogStmt(TDbVendor Vendor) : TCustomOracleSqlStmt(Vendor) {
    SqlStatementType = sstOracleCreateMaterializedViewLog;
  }
  LZ_ORACLE_DDL_STATEMENT_OPS
  WideString GetPrettyText() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
};

#undef LZ_ORACLE_DDL_STATEMENT_OPS

// A PL/SQL unit: an anonymous block, or the CREATE of a procedure, function,
// package, trigger or type (the factory sets which).
LZ_PLAIN_STATEMENT(TPlsqlStatement, TCustomSqlStatement, sstplsql_block)

}  // namespace lz
