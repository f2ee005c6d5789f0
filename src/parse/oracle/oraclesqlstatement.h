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

// A PL/SQL unit: an anonymous block, the CREATE of a procedure, function,
// package, trigger or type, or a lone EXECUTE IMMEDIATE (the factory sets
// which). The PL/SQL parser makes one root object, the tree of the whole
// unit (plsqlnodes.h); the statement analyses it, walks it, lays it out
// and takes its text from it. Its own tokens are not walked.
class TPlsqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TPlsqlStatement)
 public:
  explicit TPlsqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
    SqlStatementType = sstplsql_block;
  }
  ~TPlsqlStatement() override;
  // Runs the PL/SQL parser over the own tokens (a vendor without one gets
  // one error). The objects of an earlier parse stay with the statement.
  int32_t DoParse() override;
  void InitPrettyPrinter() override;  // src/format
  // Analyses the root as a top-level statement of its own, then copies the
  // errors found below it (embedded SQL) to Parent, or here without one.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void LayoutChildren() override;
  // Whether the type is one of a PL/SQL unit's, for which text and layout
  // come from the root.
  bool IsPlsqlUnitType() const;

  // Made at the parse; a statement of a script frees it once the parse is
  // done. Only PL/SQL units have one, so other statements do not carry it.
  TLzCustomParser* PlsqlParser = nullptr;  // owned
};

}  // namespace lz
