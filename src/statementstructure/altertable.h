// ALTER TABLE for every vendor: the statement and its actions. An action
// (TLzAlterTableOption) is made by a grammar, or by hand, with its type and
// the fields that type uses; one table of rows (type and vendor to the parts
// written) drives its plain text, formatted text and walk, so the three
// cannot drift apart.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/u_nodes.h"
#include "platform/lzobjlist.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzConstraint;
class TLzConstraintList;
class TLzConstraintRefClause;
class TLzColumnDef;
class TLzEmitter;
class TLzFieldList;
class TLz_Attr;
class TLz_AttrList;
class TLz_DummyNode;
class TLz_TypeName;

// The actions of ALTER TABLE; the numbers are stored in OptionType and
// shared by every grammar.
enum TLzAlterTableOptionType : uint8_t {
  atoAddColumns = 0,           // ADD column definitions
  atoModifyColumns = 1,        // MODIFY column definitions; a second SQL Server ADD form
  atoAlterColumn = 2,          // ALTER COLUMN
  atoDropColumn = 3,           // DROP COLUMN / DROP (list)
  atoSetUnusedColumn = 4,      // Oracle SET UNUSED
  atoDropUnusedColumns = 5,    // Oracle DROP UNUSED COLUMNS
  atoDropColumnsContinue = 6,  // Oracle DROP COLUMNS CONTINUE
  atoRenameColumn = 7,         // Oracle RENAME COLUMN old TO new
  atoChangeColumn = 8,         // MySQL CHANGE [COLUMN]
  atoRename = 9,               // MySQL RENAME [TO / AS]
  atoAddConstraints = 10,      // ADD constraints (also an ADD list holding one)
  atoAddIndex = 11,            // MySQL ADD INDEX / KEY
  atoAddPrimaryKey = 12,       // MySQL ADD PRIMARY KEY
  atoAddUnique = 13,           // MySQL ADD UNIQUE
  atoAddForeignKey = 14,       // MySQL ADD FOREIGN KEY
  atoConstraintAction = 15,    // Oracle word CONSTRAINT name [state]
  atoRenameConstraint = 16,    // Oracle RENAME CONSTRAINT
  atoDropConstraint = 17,      // DROP CONSTRAINT name [CASCADE]
  atoDropPrimaryKey = 18,
  atoDropForeignKey = 19,
  atoDropUnique = 20,
  atoDropCheck = 21,             // DB2
  atoDropPartitioningKey = 22,   // DB2
  atoDropRestrictOnDrop = 23,    // DB2
  atoDropIndex = 24,             // MySQL
  atoDropKey = 25,               // MySQL
  atoAlterForeignKey = 26,       // DB2
  atoAlterCheck = 27,            // DB2
  atoCheckConstraints = 28,      // SQL Server CHECK / NOCHECK CONSTRAINT names
  atoOracleClause = 29,          // a clause node written by its own text
  atoOracleTokenClause = 30,     // a clause written by one token
  atoOracleWords = 31,           // one or two words, or RENAME TO new table
  atoTriggers = 32,              // SQL Server ENABLE / DISABLE TRIGGER names
  atoNone = 33,                  // no text; so is every type above 36
  atoAddClause = 34,             // DB2 ADD clause
  atoAddRestrictOnDrop = 35,     // DB2
  atoTableClause = 36,           // DB2 clause of up to six words
};

// One action of an ALTER TABLE. Every reference is nil unless the option's
// type uses it; all but the lists and default words the option makes belong
// to the parse tree (or to whoever built the option).
class TLzAlterTableOption : public TLz_Node {
  LZ_CLASS(TLzAlterTableOption)
 public:
  explicit TLzAlterTableOption(TLzComponent* AOwner = nullptr);
  ~TLzAlterTableOption() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  // Types the names the option holds and collects its column definitions
  // and constraints; 0, or -1 when something failed inside.
  int32_t Analyze(TCustomSqlStatement* Statement);
  // Made (not owning its items) on first use.
  TLz_AttrList* GetColumnList();
  void AddColumnDefinition(TLzColumnDef* Definition);
  void AddElements();
  void TypeObjectTokens();
  // After TypeObjectTokens: the columns the option names, filed under the
  // statement's target table.
  void FileColumnsUnderTable();

  std::unique_ptr<TLz_AttrList> ColumnList;  // key, index and dropped columns
  std::unique_ptr<TLzFieldList> ColumnDefinitions;  // of ADD, MODIFY, CHANGE (kind 4)
  std::unique_ptr<TLzConstraintList> Constraints;   // the constraints the option adds
  uint8_t OptionType = 0;                           // a TLzAlterTableOptionType
  bool Parenthesized = false;  // the plain text brackets the column definitions
  // DB2 DROP: 1 PRIMARY KEY, 2 FOREIGN KEY, 3 UNIQUE, 4 CHECK, 5 CONSTRAINT,
  // 6 PARTITIONING KEY, 7 RESTRICT ON DROP; 0 for any other action.
  uint8_t DropKind = 0;

  TLz_Node* ObjectName = nullptr;    // MySQL ALTER / CHANGE / DROP column, RENAME's new name
  TLz_Attr* ColumnAttr = nullptr;    // that column as a dotted name
  TLz_Attr* NewColumnAttr = nullptr;
  TLz_Node* ColumnDefinition = nullptr;  // one TLzColumnDef
  TLz_List* Elements = nullptr;          // column definitions and constraints
  TLz_List* KeyColumns = nullptr;        // MySQL key or index columns
  TLz_DummyNode* PositionClause = nullptr;        // MySQL FIRST / AFTER column (keyword tokens)
  TLz_DummyNode* ConstraintNameClause = nullptr;  // MySQL CONSTRAINT [name] (keyword tokens)
  TLzConstraintRefClause* References = nullptr;

  // Words. ActionToken and the five key words start as the option's own
  // ("add", "primary", ...); a grammar puts the source words in their place.
  TSourceToken* ColumnKeyword = nullptr;
  TSourceToken* IndexName = nullptr;
  TSourceToken* ActionToken = nullptr;
  TSourceToken* DropToken = nullptr;
  TSourceToken* AlterToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;
  TSourceToken* ForeignToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* UniqueToken = nullptr;
  TSourceToken* CheckToken = nullptr;
  TSourceToken* ConstraintActionToken = nullptr;
  TSourceToken* ConstraintToken = nullptr;
  TSourceToken* ToToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* RenameToken = nullptr;
  TSourceToken* ConstraintName = nullptr;
  TSourceToken* SecondToToken = nullptr;
  TSourceToken* NewConstraintName = nullptr;
  TSourceToken* CascadeToken = nullptr;
  TSourceToken* SetToken = nullptr;
  TSourceToken* DefaultToken = nullptr;
  TSourceToken* DefaultValue = nullptr;
  TSourceToken* DropIndexName = nullptr;
  TSourceToken* PartitioningToken = nullptr;

  // Oracle.
  TLz_Node* OracleClause = nullptr;             // type 29
  TLz_DummyNode* OracleTokenClause = nullptr;   // type 30: Slot1
  TSourceToken* SingleWord = nullptr;           // type 31 forms
  TSourceToken* SecondSingleWord = nullptr;
  TSourceToken* TableRenameToken = nullptr;
  TSourceToken* TableRenameToToken = nullptr;
  TSourceToken* NewTableName = nullptr;
  TSourceToken* FirstWord = nullptr;
  TSourceToken* SecondWord = nullptr;
  // Types 3-6: Slot1-Slot4 the words, List1 the column list, Node1 and
  // Node2 trailing clauses (their keyword tokens).
  TLz_DummyNode* ColumnClause = nullptr;
  TLz_DummyNode* RenameColumnClause = nullptr;  // Slot1-Slot5: RENAME COLUMN old TO new
  TLz_List* ConstraintElements = nullptr;
  TLz_Node* SingleConstraint = nullptr;  // a TLzConstraint
  TLz_Node* ConstraintState = nullptr;
  TLz_Node* DropTail = nullptr;  // CASCADE / KEEP INDEX / DROP INDEX

  // SQL Server.
  TSourceToken* AlterColumnKeyword = nullptr;  // also DB2
  TSourceToken* AlterColumnName = nullptr;
  TSourceToken* ColumnPropertyToken = nullptr;
  TLz_Node* NewDataType = nullptr;
  TLz_DummyNode* CollateClause = nullptr;  // Slot1 COLLATE, Slot2 the collation
  TLz_DummyNode* NullClause = nullptr;     // Slot1 NULL or NOT, Slot2 NULL after NOT
  TLz_List* UniqueColumns = nullptr;       // Oracle DROP UNIQUE (...)
  TLz_List* ConstraintList = nullptr;
  TSourceToken* WithToken = nullptr;
  // Dummy nodes: Slot1 COLUMN or CONSTRAINT (or nil), Slot2 the name
  // token, Node1 the name as a dotted name.
  TLz_List* DropItems = nullptr;
  TLz_DummyNode* CheckConstraintClause = nullptr;  // keyword tokens, List1 the names
  TLz_DummyNode* TriggerClause = nullptr;          // keyword tokens, List1 the triggers

  // DB2.
  TSourceToken* RestrictToken1 = nullptr;
  TSourceToken* RestrictToken2 = nullptr;
  TSourceToken* RestrictToken3 = nullptr;
  TLz_Node* Constraint = nullptr;  // a TLzConstraint
  TLz_Node* ColumnAlteration = nullptr;
  TLz_Node* AddClause = nullptr;
  TLz_Node* ConstraintAlteration = nullptr;
  TLz_DummyNode* TableOptionClause = nullptr;  // Slot1-Slot6

 private:
  struct TOwnWords;
  void Compose(TLzEmitter& E);
  std::unique_ptr<TOwnWords> FOwnWords;
};

// The actions of one ALTER TABLE, in source order.
class TLzAlterTableOptionList : public TLz_Node {
  LZ_CLASS(TLzAlterTableOptionList)
 public:
  explicit TLzAlterTableOptionList(bool OwnsObjects = false)
      : TLz_Node(nullptr), Items(OwnsObjects) {}
  int32_t Add(TLzAlterTableOption* Option) { return Items.Add(Option); }
  void Clear() { Items.Clear(); }
  int32_t Count() const { return Items.Count(); }
  TLzAlterTableOption* GetItem(int32_t Index) const { return Items.Get(Index); }

  TLzObjectList<TLzAlterTableOption> Items;
};

class TLz_alterTableStmt;

class TAlterTableStatement : public TCustomSqlStatement {
  LZ_CLASS(TAlterTableStatement)
 public:
  explicit TAlterTableStatement(TDbVendor Vendor);
  ~TAlterTableStatement() override;
  void InitPrettyPrinter() override;  // src/format

  int32_t Analyze(TCustomSqlStatement* Parent) override;
  void ResetAnalysis() override;
  void RebuildText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override {}
  void LayoutChildren() override;

  TLz_alterTableStmt* RawAlterTable() const;
  bool KeepsOwnTokens() const;
  WideString GetTableText();
  void SetOptions(TLzAlterTableOptionList* Value);

  bool Ignore = false;  // ALTER IGNORE TABLE (MySQL)
  // The actions, not owning them (they belong to the parse tree or to
  // whoever made them).
  std::unique_ptr<TLzAlterTableOptionList> Options;
  WideString TrailingClauseText;  // in place of the Oracle trailing clause's text
};

}  // namespace lz
