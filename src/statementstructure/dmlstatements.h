// The data-changing statements: INSERT, UPDATE, DELETE and MERGE, one class
// each for every vendor. Analyze reads the raw statement node its grammar
// built into the model (target, fields, joins, conditions, clauses); the
// rebuilt text, XML, walk and layout are written from the model, so edits of
// the model show in the output.
//
// As with the SELECT statement, each clause has an override text a caller may
// set: a getter answers it when it is not empty. One blank drops the clause
// from the rebuilt text. A part that is not dropped and yet writes nothing (a
// nested query whose analysis failed) is written as its source text and
// recorded as an analysis error, so that a rebuilt statement never loses a
// part silently.
//
// The forms of SQL Server (OUTPUT, EXECUTE, the MERGE WHEN clauses) and DB2
// (the MERGE WHEN items) are analysed by their dialects' nodes, through the
// hooks of TLzDmlDialectHooks, which those dialects register.
#pragma once

#include <cstdint>
#include <memory>

#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzCustomExpression;
class TLzFieldList;
class TLzJoinList;
class TLzOrderByList;
class TLzTopClause;
class TLzReturningClause;
class TLz_DummyNode;
class TLz_IncludeColumns;
class TLz_MssqlOptionClause;
class TLz_SelectLimitClause;
class TLz_InsertStmt;
class TLz_UpdateStmt;
class TLz_DeleteStmt;
class TLz_MergeStmt;
class TLz_TableRef;
class TMergeSqlStatement;
class TSelectSqlStatement;

// What the dialects analyse of the DML forms that only they know. A hook left
// empty leaves its part unread (its text, walk and XML are the node's own).
struct TLzDmlDialectHooks {
  // The SQL Server OUTPUT clause of an INSERT, UPDATE, DELETE or MERGE.
  void (*AnalyzeOutputClause)(TLz_Node* Clause, TCustomSqlStatement* Statement) = nullptr;
  // SQL Server INSERT ... EXECUTE: answers the statement the node made, if any.
  TCustomSqlStatement* (*AnalyzeInsertExecute)(TLz_Node* Node,
                                               TCustomSqlStatement* Statement) = nullptr;
  // A SQL Server MERGE WHEN clause; the hook ties it to its MERGE statement.
  void (*AnalyzeMssqlMergeWhen)(TLz_Node* Clause, TMergeSqlStatement* Statement) = nullptr;
  // A DB2 MERGE WHEN item; the hook ties it to its MERGE statement.
  void (*AnalyzeDb2MergeWhen)(TLz_Node* Item, TMergeSqlStatement* Statement) = nullptr;
};

// The one process-wide table; dialects fill it when they register.
TLzDmlDialectHooks& DmlDialectHooks();

// ---- INSERT ------------------------------------------------------------------------------

// Where the inserted values come from.
enum TLzInsertValueKind : uint8_t {
  ivkNone = 0,           // not analysed
  ivkValues = 1,         // VALUES rows (ValueRows) or one row (ValueFields)
  ivkQuery = 2,          // Query
  ivkDefaultValues = 3,  // SQL Server DEFAULT VALUES
  ivkExecute = 4,        // SQL Server EXECUTE (ExecStatement)
  ivkSetList = 5,        // MySQL INSERT ... SET (SetFields)
  ivkTableFunction = 6,  // Oracle: a word and a table function
  ivkName = 7,           // Oracle: a word and a name
};

// The clauses INSERT, UPDATE and DELETE each may have, with their
// override texts: RETURNING, the isolation clause (DB2: Slot1 WITH, Slot2 the
// level), INCLUDE, and the SQL Server TOP. A statement holds them in its
// rare part (TLzRarePart), whose fields TParts adds to these.
struct TLzDmlClauseParts {
  TLzSparseText ReturningClauseText;
  TLzSparseText IsolationClauseText;
  TLzSparseText IncludeClauseText;
  TLzReturningClause* ReturningClause = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;
  TLz_IncludeColumns* IncludeClause = nullptr;
  TLzTopClause* TopClause = nullptr;
};

// The rare part of a DML statement and the accessors of the clauses every
// kind shares; the kind's own fields are read through FClauseParts.
template <class TParts>
class TLzDmlRareClauses {
 public:
  using TClauseParts = TParts;
  using TClauseText = TLzRareText<TParts>;
  TClauseText ReturningClauseText() { return {FClauseParts, Own(&TParts::ReturningClauseText)}; }
  TClauseText IsolationClauseText() { return {FClauseParts, Own(&TParts::IsolationClauseText)}; }
  TClauseText IncludeClauseText() { return {FClauseParts, Own(&TParts::IncludeClauseText)}; }
  TLzReturningClause* ReturningClause() const {
    return FClauseParts.Read(Own(&TParts::ReturningClause));
  }
  TLz_DummyNode* IsolationClause() const {
    return FClauseParts.Read(Own(&TParts::IsolationClause));
  }
  TLz_IncludeColumns* IncludeClause() const {
    return FClauseParts.Read(Own(&TParts::IncludeClause));
  }
  TLzTopClause* TopClause() const { return FClauseParts.Read(Own(&TParts::TopClause)); }
  void SetReturningClause(TLzReturningClause* Value) {
    FClauseParts.Set(Own(&TParts::ReturningClause), Value);
  }
  void SetIsolationClause(TLz_DummyNode* Value) {
    FClauseParts.Set(Own(&TParts::IsolationClause), Value);
  }
  void SetIncludeClause(TLz_IncludeColumns* Value) {
    FClauseParts.Set(Own(&TParts::IncludeClause), Value);
  }
  void SetTopClause(TLzTopClause* Value) { FClauseParts.Set(Own(&TParts::TopClause), Value); }

 protected:
  // A shared field as a field of TParts, which the part's reads deduce.
  template <class T>
  static constexpr T TParts::*Own(T TLzDmlClauseParts::*Field) {
    return Field;
  }

  TLzRarePart<TParts> FClauseParts;
};

// The clauses, texts and lists few inserts have beside the shared ones:
// the override texts a caller may set, and the SQL Server OUTPUT and EXECUTE.
struct TLzInsertClauseParts : TLzDmlClauseParts {
  TLzSparseText ColumnListText;
  TLzSparseText ValuesText;
  TLzSparseText TargetTableText;
  TLzSparseText ValueRowsText;
  TLz_Node* OutputClause = nullptr;
  TCustomSqlStatement* ExecStatement = nullptr;
};

class TInsertSqlStatement : public TCustomSqlStatement,
                            public TLzDmlRareClauses<TLzInsertClauseParts> {
  LZ_CLASS(TInsertSqlStatement)
 public:
  explicit TInsertSqlStatement(TDbVendor Vendor);
  ~TInsertSqlStatement() override;

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void InitPrettyPrinter() override;  // src/format
  WideString GetAsXml() override;
  // Without a tree the generic dump stands for it: its own form falls back
  // to that dump, which would ask it again.
  bool HasOwnXml() const override { return ParseTreeRoot != nullptr; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  TLz_InsertStmt* RawInsert() const;

  WideString GetTargetTableText();
  WideString GetColumnListText();
  WideString GetValuesText();
  WideString GetValuesPrettyText();
  WideString GetValueRowsText();
  WideString GetValueRowsPrettyText();
  WideString GetSetListPrettyText();
  WideString GetIncludeClauseText();
  WideString GetIsolationClauseText();
  WideString GetReturningClauseText();

  // The override texts few inserts have, and the SQL Server OUTPUT and
  // EXECUTE, in the rare part with the clauses every DML kind shares.
  TClauseText ColumnListText() { return {FClauseParts, &TClauseParts::ColumnListText}; }
  TClauseText ValuesText() { return {FClauseParts, &TClauseParts::ValuesText}; }
  TClauseText TargetTableText() { return {FClauseParts, &TClauseParts::TargetTableText}; }
  TClauseText ValueRowsText() { return {FClauseParts, &TClauseParts::ValueRowsText}; }
  TLz_Node* OutputClause() const { return FClauseParts.Read(&TClauseParts::OutputClause); }
  TCustomSqlStatement* ExecStatement() const {
    return FClauseParts.Read(&TClauseParts::ExecStatement);
  }
  void SetOutputClause(TLz_Node* Value) { FClauseParts.Set(&TClauseParts::OutputClause, Value); }
  void SetExecStatement(TCustomSqlStatement* Value) {
    FClauseParts.Set(&TClauseParts::ExecStatement, Value);
  }
  // The MySQL SET assignments (not owning them), made on first use in the
  // model arena (NewModelList): few inserts have them.
  TLzFieldList* SetFields();

  // The items of a single VALUES row; does not own them.
  TLzHeldList<TLzFieldList> ValueFields;
  TSelectSqlStatement* Query = nullptr;  // owned as a child statement
  uint8_t ValueKind = ivkNone;
  bool IntoPresent = true;
  // Set when the statement follows a WITH clause.
  uint8_t IsWithQuery = 0;
  // The VALUES rows of SQL Server, MySQL and DB2, one field list each; the
  // row lists are the statement's own.
  TLzObjectList<TLzFieldList> ValueRows{true};

 private:
  TLzFieldList* FSetFields = nullptr;
};

// ---- UPDATE and DELETE ---------------------------------------------------------------------

// A model list (not owning its items) that few statements of a kind have,
// made on first use: until then one word where a held list takes a list's
// room in every statement. Its count reads 0 and clearing it makes nothing.
// The analysis makes it in the statement's model arena (Made); any other
// writer through the pointer it reads as gets one of the list's own.
template <class T>
class TLzRareHeldList {
 public:
  TLzRareHeldList() = default;
  ~TLzRareHeldList() {
    if (Owned()) delete List();
  }
  TLzRareHeldList(const TLzRareHeldList&) = delete;
  TLzRareHeldList& operator=(const TLzRareHeldList&) = delete;
  T* get() const {
    if (FBits == 0) FBits = reinterpret_cast<uintptr_t>(new T(false)) | kOwned;
    return List();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  T* Made(TCustomSqlStatement* Statement) {
    if (FBits == 0) FBits = reinterpret_cast<uintptr_t>(Statement->NewModelList<T>());
    return List();
  }
  int32_t GetCount() const {
    const T* list = List();
    return list != nullptr ? list->GetCount() : 0;
  }
  void Clear() {
    if (T* list = List()) list->Clear();
  }
  // Before a parse clears the model arena, which holds a list Made.
  void Reset() {
    if (Owned()) {
      List()->Clear();
    } else {
      FBits = 0;
    }
  }

 private:
  static constexpr uintptr_t kOwned = 1;
  bool Owned() const { return (FBits & kOwned) != 0; }
  T* List() const { return reinterpret_cast<T*>(FBits & ~kOwned); }
  mutable uintptr_t FBits = 0;
};

// The clauses and texts few updates and deletes have beside the shared
// ones: the override texts a caller may set (UPDATE's and DELETE's own among
// them), ORDER BY (owned as a child statement), LIMIT and OPTION.
struct TLzUpdateDeleteClauseParts : TLzDmlClauseParts {
  TLzSparseText FromJoinsText;
  TLzSparseText OrderByText;
  TLzSparseText LimitText;
  TLzSparseText OptionClauseText;
  TLzSparseText TargetText;           // UPDATE
  TLzSparseText SetClauseText;        // UPDATE
  TLzSparseText TargetTableText;      // DELETE
  TLzSparseText TargetTablesText;     // DELETE
  TLzSparseText MySQLJoinTablesText;  // DELETE
  TLzSparseText FromJoinsPrettyText;  // DELETE
  TLzSparseText FieldsText;           // DELETE
  TLzOrderByList* OrderByList = nullptr;
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
};

// What UPDATE and DELETE share: their FROM list and target list, the clauses
// after the WHERE condition (isolation, RETURNING, ORDER BY, LIMIT, OPTION),
// INCLUDE, and the SQL Server OUTPUT and TOP; each clause with its override
// text and its getter.
class TLzUpdateDeleteClauses : public TLzDmlRareClauses<TLzUpdateDeleteClauseParts> {
 public:
  TLzUpdateDeleteClauses();
  ~TLzUpdateDeleteClauses();
  TLzUpdateDeleteClauses(const TLzUpdateDeleteClauses&) = delete;
  TLzUpdateDeleteClauses& operator=(const TLzUpdateDeleteClauses&) = delete;

  WideString GetFromJoinsText();
  WideString GetOrderByText();
  WideString GetOrderByPrettyText();
  WideString GetLimitText();
  WideString GetOptionClauseText();
  WideString GetIncludeClauseText();
  WideString GetReturningClauseText();
  WideString GetIsolationClauseText();

  TClauseText FromJoinsText() { return {FClauseParts, &TClauseParts::FromJoinsText}; }
  TClauseText OrderByText() { return {FClauseParts, &TClauseParts::OrderByText}; }
  TClauseText LimitText() { return {FClauseParts, &TClauseParts::LimitText}; }
  TClauseText OptionClauseText() { return {FClauseParts, &TClauseParts::OptionClauseText}; }
  TLzOrderByList* OrderByList() const { return FClauseParts.Read(&TClauseParts::OrderByList); }
  TLz_SelectLimitClause* LimitClause() const {
    return FClauseParts.Read(&TClauseParts::LimitClause);
  }
  TLz_MssqlOptionClause* OptionClause() const {
    return FClauseParts.Read(&TClauseParts::OptionClause);
  }
  // In place: SQL Server statements nested in a batch often have one.
  TLz_Node* OutputClause() const { return FOutputClause; }
  void SetOrderByList(TLzOrderByList* Value) {
    FClauseParts.Set(&TClauseParts::OrderByList, Value);
  }
  void SetLimitClause(TLz_SelectLimitClause* Value) {
    FClauseParts.Set(&TClauseParts::LimitClause, Value);
  }
  void SetOptionClause(TLz_MssqlOptionClause* Value) {
    FClauseParts.Set(&TClauseParts::OptionClause, Value);
  }
  void SetOutputClause(TLz_Node* Value) { FOutputClause = Value; }

  // The second FROM list (UPDATE ... FROM, DELETE ... FROM), or for a MySQL
  // DELETE the tables after FROM or USING; does not own its joins.
  TLzRareHeldList<TLzJoinList> FromJoins;
  // The targets of the multi-table forms; does not own its joins.
  TLzRareHeldList<TLzJoinList> TargetTables;
  // Set when the statement follows a WITH clause.
  uint8_t IsWithQuery = 0;

 protected:
  TLz_Node* FOutputClause = nullptr;
};

// ---- UPDATE ------------------------------------------------------------------------------

class TUpdateSqlStatement : public TCustomSqlStatement, public TLzUpdateDeleteClauses {
  LZ_CLASS(TUpdateSqlStatement)
 public:
  explicit TUpdateSqlStatement(TDbVendor Vendor);
  ~TUpdateSqlStatement() override;

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void InitPrettyPrinter() override;  // src/format
  WideString GetAsXml() override;
  // Without a tree the generic dump stands for it: its own form falls back
  // to that dump, which would ask it again.
  bool HasOwnXml() const override { return ParseTreeRoot != nullptr; }
  TLz_Node* WalkedAheadOfItself() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  TLz_UpdateStmt* RawUpdate() const;
  // A FROM list or a list of several targets: name resolution and the object
  // inspection then see every table of the statement, not its target alone.
  bool HasJoinList() const;

  WideString GetTargetText();
  WideString GetTargetTablesText();
  WideString GetTargetTablesPrettyText();
  WideString GetSetClauseText();
  WideString GetSetClausePrettyText();
  WideString GetFromJoinsPrettyText();

  TClauseText TargetText() { return {FClauseParts, &TClauseParts::TargetText}; }
  TClauseText SetClauseText() { return {FClauseParts, &TClauseParts::SetClauseText}; }
};

// ---- DELETE ------------------------------------------------------------------------------

class TDeleteSqlStatement : public TCustomSqlStatement, public TLzUpdateDeleteClauses {
  LZ_CLASS(TDeleteSqlStatement)
 public:
  explicit TDeleteSqlStatement(TDbVendor Vendor);
  ~TDeleteSqlStatement() override;

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void InitPrettyPrinter() override;  // src/format
  WideString GetAsXml() override;
  // Without a tree the generic dump stands for it: its own form falls back
  // to that dump, which would ask it again.
  bool HasOwnXml() const override { return ParseTreeRoot != nullptr; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  TLz_DeleteStmt* RawDelete() const;

  WideString GetTargetTableText();
  WideString GetTargetTablesText();
  WideString GetMySQLJoinTablesText();
  WideString GetFromJoinsPrettyText();
  WideString GetFieldsText();
  WideString GetFieldsPrettyText();
  WideString GetAccessFieldsText();

  void SetHasFrom(bool Value) { HasFrom = Value; }

  bool HasFrom = true;
  TClauseText TargetTableText() { return {FClauseParts, &TClauseParts::TargetTableText}; }
  TClauseText TargetTablesText() { return {FClauseParts, &TClauseParts::TargetTablesText}; }
  TClauseText MySQLJoinTablesText() { return {FClauseParts, &TClauseParts::MySQLJoinTablesText}; }
  TClauseText FromJoinsPrettyText() { return {FClauseParts, &TClauseParts::FromJoinsPrettyText}; }
  TClauseText FieldsText() { return {FClauseParts, &TClauseParts::FieldsText}; }
  bool HasUsing = false;
};

// ---- MERGE -------------------------------------------------------------------------------

// Three families by vendor: SQL Server (WHEN clause nodes, TOP, OUTPUT,
// OPTION), DB2 (WHEN items and ELSE) and the others (a USING query, at most
// one WHEN MATCHED THEN UPDATE with its DELETE part and one WHEN NOT MATCHED
// THEN INSERT).
class TMergeSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TMergeSqlStatement)
 public:
  explicit TMergeSqlStatement(TDbVendor Vendor);
  ~TMergeSqlStatement() override;

  // 0 when the raw MERGE node was read; -1 without one or when reading it
  // failed, leaving the statement not parsed.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void InitPrettyPrinter() override;  // src/format
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TLz_MergeStmt* RawMerge() const;

  TSelectSqlStatement* SourceStatement = nullptr;  // owned as a child statement
  std::unique_ptr<TLzFieldList> InsertValues;
  std::unique_ptr<TLzFieldList> UpdateFields;
  std::unique_ptr<TLzFieldList> InsertColumns;
  bool MatchedFirst = true;
  TLzTable* MergeTargetTable = nullptr;  // also TargetTable
  TLzTable* SourceTable = nullptr;       // also an Oracle source with its alias
  TSourceToken* DeleteToken = nullptr;
  // The WHERE between DELETE and its condition; nil when the condition
  // follows DELETE directly.
  TSourceToken* DeleteWhereToken = nullptr;
  TLzCustomExpression* DeleteCondition = nullptr;

 private:
  // The source a grammar gives as a name or a query and an alias, as a
  // table reference, so that it is read as the source table. Made on first
  // need.
  std::unique_ptr<TLz_TableRef> FNamedSource;
};

}  // namespace lz
