// The common DDL statements: CREATE TABLE, CREATE VIEW, CREATE INDEX, DROP
// TABLE, DROP VIEW and DROP INDEX, one class each for every vendor. Analyze
// reads the raw statement node its grammar built into the model (the target
// table with its column definitions and constraints, the view's query, the
// index columns, the dropped tables); the rebuilt text is written from the
// model, the walk follows the source order of the raw node.
//
// A statement that is not analysed (its grammar failed or is missing) keeps
// the base behaviour: its text, walk and XML are its own tokens.
//
// A clause only a dialect knows how to analyse (the Oracle view alias
// clause, CREATE INDEX options) goes through DdlDialectHooks(), which that
// dialect fills; left empty, the clause is written and walked as parsed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzJoinList;
class TLz_Attr;
class TLz_CreateTableStmt;
class TLz_CreateViewSqlStatement;
class TLz_CreateIndexSqlStatement;
class TLz_DropTableStmt;
class TLz_DropViewSqlStatement;
class TLz_DropIndexSqlStatement;
class TSelectSqlStatement;

// Analyses an Oracle clause node that a common DDL statement holds (the view
// alias clause, the index properties) with the statement; leaves any other
// node as it is. Defined with the clauses, in src/parse/oracle/oracleelement.cpp.
void AnalyzeOracleClause(TLz_Node* Clause, TCustomSqlStatement* Statement);

struct TLzDdlDialectHooks {
  // Analyses a dialect clause node with the statement it stands in.
  void (*AnalyzeClause)(TLz_Node* Clause, TCustomSqlStatement* Statement) = AnalyzeOracleClause;
};

// The one process-wide table. Parses on several threads read it and nothing in
// the library writes it: a caller that puts a hook of its own in place does so
// before any parse.
TLzDdlDialectHooks& DdlDialectHooks();

// The words of a part that holds only words: its keyword tokens, or the
// tokens in the slots of a general-purpose node (the grammars build both).
std::vector<TSourceToken*> WordsOf(TLz_Node* Part);

// The temporary-table words of CREATE TABLE and DROP TABLE.
enum TLzTemporaryKind : uint8_t {
  tkNone = 0,
  tkTemporary = 1,
  tkTemp = 2,
  tkLocalTemporary = 3,
  tkLocalTemp = 4,
  tkGlobalTemporary = 5,
  tkGlobalTemp = 6,
};

// ---- CREATE TABLE ------------------------------------------------------------------------

// The MySQL LIKE forms (LikeForm).
inline constexpr int32_t kLikeFormUnread = -9999;  // not analysed as MySQL
inline constexpr int32_t kLikeFormNone = 0;
inline constexpr int32_t kLikeFormPlain = 1;   // LIKE source
inline constexpr int32_t kLikeFormParens = 2;  // ( LIKE source )

class TCreateTableSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TCreateTableSqlStatement)
 public:
  explicit TCreateTableSqlStatement(TDbVendor Vendor);
  ~TCreateTableSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  // 0 when the raw CREATE TABLE node was read; -1 without one or when reading
  // it failed. A data type that is not one is an error of type 4 on the
  // top-level statement, and the analysis goes on.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Moves the blanks the column alignment put before each data type in
  // front of the column name: the names end right-aligned, one blank
  // before their types.
  void AlignColumns() override;

  TLz_CreateTableStmt* RawCreateTable() const;
  // AS before the query: written unless the script left it out.
  bool WritesAs() const;
  // The properties clauses in their written order.
  std::vector<TLz_Node*> WrittenProperties() const;

  void SetSubQuery(TSelectSqlStatement* Query) {
    SubQuery = Query;
    if (Query != nullptr) MakeOwnWords();
  }
  void SetLikeForm(int32_t Value) { LikeForm = Value; }
  void SetLikeText(WideStringView Value) { LikeText = WideString(Value); }
  void SetTemporaryKind(uint8_t Value) { TemporaryKind = Value; }

  uint8_t TemporaryKind = tkNone;
  TSelectSqlStatement* SubQuery = nullptr;  // owned as a child statement
  int32_t LikeForm = kLikeFormUnread;
  WideString LikeText;
  TLz_Node* OnCommitClause = nullptr;  // Oracle: its four words
  TSourceToken* TextImageOnToken = nullptr;
  // Oracle: the physical properties and the table properties; the second is
  // written first when SecondPropertiesFirst.
  TLz_Node* PropertiesClause = nullptr;
  TLz_Node* SecondPropertiesClause = nullptr;
  bool SecondPropertiesFirst = false;
  // The raw AS word once read, else the statement's own "as" (nil while
  // the statement has no query).
  TSourceToken* AsToken = nullptr;
  // MySQL: IGNORE or REPLACE before AS; else the statement's own empty word.
  TSourceToken* IgnoreReplaceToken = nullptr;
  // The statement's own words, which the two above fall back to, are made
  // with the first query only: most tables are made without one. A caller
  // that sets SubQuery itself makes them through this.
  void MakeOwnWords();

 private:
  std::unique_ptr<TSourceToken> FOwnAs;
  std::unique_ptr<TSourceToken> FOwnIgnoreReplace;
};

// ---- CREATE VIEW -------------------------------------------------------------------------

class TCreateViewSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TCreateViewSqlStatement)
 public:
  explicit TCreateViewSqlStatement(TDbVendor Vendor);
  ~TCreateViewSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  // Forgets the query: it is a child statement, freed by the next parse.
  void ResetAnalysis() override;
  void RebuildText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TLz_CreateViewSqlStatement* RawCreateView() const;

  uint8_t ForceKind = 0;  // 0 none, 1 FORCE, 2 NOFORCE
  bool OrReplace = false;
  TLz_List* ColumnAliases = nullptr;
  TSelectSqlStatement* Query = nullptr;  // owned as a child statement
  // 0 none, 1 WITH READ ONLY, 2 WITH CHECK OPTION, 3 WITH CASCADED CHECK
  // OPTION, 4 WITH LOCAL CHECK OPTION.
  uint8_t CheckOption = 0;
  WideString ConstraintName;
  TLz_Node* AliasClause = nullptr;  // Oracle view alias clause
  TLz_Attr* ViewName = nullptr;
  TLz_Node* ViewOptions = nullptr;  // three words after FORCE/NOFORCE
};

// ---- CREATE INDEX ------------------------------------------------------------------------

// Bits of IndexKinds besides the raw kind ordinal.
inline constexpr uint8_t kIndexKindClustered = 3;
inline constexpr uint8_t kIndexKindNonClustered = 4;

class TCreateIndexSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TCreateIndexSqlStatement)
 public:
  explicit TCreateIndexSqlStatement(TDbVendor Vendor);
  ~TCreateIndexSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  // The index columns go to Fields.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TLz_CreateIndexSqlStatement* RawCreateIndex() const;
  bool HasIndexKind(uint8_t Bit) const { return (IndexKinds & (1u << Bit)) != 0; }

  uint8_t IndexKinds = 0;          // bit n: index-kind ordinal n
  TLzTable* IndexTable = nullptr;  // owned as a component
  std::unique_ptr<TLzJoinList> Joins;
  TLz_Node* IndexName = nullptr;
};

// ---- DROP TABLE, DROP VIEW, DROP INDEX ---------------------------------------------------

class TDropTableSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TDropTableSqlStatement)
 public:
  explicit TDropTableSqlStatement(TDbVendor Vendor);
  ~TDropTableSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  // The dropped tables go to Tables.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void RebuildText() override;
  // The tokens as written, not the rebuilt text.
  WideString GetAsText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;

  TLz_DropTableStmt* RawDropTable() const;

  void SetCascade(bool Value) { Cascade = Value; }
  void SetRestrict(bool Value) { Restrict = Value; }
  void SetIfExists(bool Value) { IfExists = Value; }
  void SetTemporaryKind(uint8_t Value) { TemporaryKind = Value; }

  uint8_t TemporaryKind = tkNone;
  bool Restrict = false;  // MySQL
  bool Cascade = false;   // MySQL
  TLz_Node* NameNode = nullptr;
  bool IfExists = false;
};

class TDropViewSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TDropViewSqlStatement)
 public:
  explicit TDropViewSqlStatement(TDbVendor Vendor);
  ~TDropViewSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;

  bool CascadeConstraints = false;
  WideString ViewNameText;
  TLz_Node* ViewNameNode = nullptr;
};

class TDropIndexSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TDropIndexSqlStatement)
 public:
  explicit TDropIndexSqlStatement(TDbVendor Vendor);
  ~TDropIndexSqlStatement() override;
  void InitPrettyPrinter() override;  // src/format

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  WideString GetAsXml() override;
  bool HasOwnXml() const override { return Parsed; }
  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;

  bool Force = false;
  WideString IndexNameText;
  TLz_Node* IndexNameNode = nullptr;
};

}  // namespace lz
