// Raw grammar nodes of whole statements and of the select level: the sort
// item, the select-list item, the table reference, the join qualifier, the
// hierarchical and locking clauses, the raw DML and DDL statements, and the
// routines that attach trailing options to a query block. The constant and
// the query node are in nodes/u_parsenodes.h.
//
// The grammar action fills the fields right after creation; keyword and
// punctuation tokens without a field of their own go to KeywordTokens in
// source order. A raw node frees nothing it refers to: the statement that
// was parsed frees them all.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"
#include "nodes/u_parsenodes.h"

namespace lz {

class TLz_IncludeColumns;
class TLz_MssqlOptionClause;
class TLz_SelectLimitClause;
class TLz_TableSample;
class TLz_MssqlPivotTable;
class TLz_CreateIndexOption;
class TLz_MssqlOnFileGroupClause;
class TLz_CreateViewAttribute;

// One item of an ORDER BY list.
class TLz_SortGroupBy : public TLz_Node {
  LZ_CLASS(TLz_SortGroupBy)
  LZ_ARENA_PLAIN(TLz_SortGroupBy)
 public:
  explicit TLz_SortGroupBy(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkSortGroupBy;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // Lays out the sort key, unless it is a query (the statement model lays
  // those out).
  void LayoutChildren() override;
  // Binds the names of a sort key to Statement; the other forms have none.
  // Defined with the statement model (statementstructure/rawnodemodel.cpp).
  void AnalyzeSortKey(TCustomSqlStatement* Statement, uint8_t Location);

  TSourceToken* DirectionToken = nullptr;  // ASC, DESC or USING
  TSourceToken* UsingOperatorToken = nullptr;  // the operator after USING
  int32_t NullsOrder = kNoValue;           // TLzNullsOrder (nodes/dummynode.h)
  // IntValue1 the nulls order; keyword tokens NULLS and FIRST or LAST.
  TLz_DummyNode* NullsNode = nullptr;
  TLz_Node* SortKey = nullptr;  // an expression, or a query node
  // 1 sort key; 2 two keywords and a designator; 3 two keywords.
  int32_t Form = 1;
  TSourceToken* Form2Token1 = nullptr;
  TSourceToken* Form2Token2 = nullptr;
  TSourceToken* Form3Token1 = nullptr;
  TSourceToken* Form3Token2 = nullptr;
  TLz_Node* Designator = nullptr;

 private:
  WideString Text(bool Pretty);
  // A query as sort key is written by the statement model.
  bool SortKeyIsQuery() const { return SortKey != nullptr && SortKey->NodeKind == nkSelectStmt; }
  bool HasNullsPart() const { return NullsNode != nullptr && NullsNode->IntValue1 != kNullsNone; }
};

// One item of a select list, of a VALUES row or of a target list.
class TLz_ResTarget : public TLz_Node {
  LZ_CLASS(TLz_ResTarget)
  LZ_ARENA_PLAIN(TLz_ResTarget)
 public:
  explicit TLz_ResTarget(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkResTarget;
  }
  // The value, then its alias.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // Written with an alias clause: a state bit, where a field cost each
  // select-list item a word.
  bool AliasFlag() const { return ClassMark(kAliasFlagMark); }
  void SetAliasFlag(bool On) { SetClassMark(kAliasFlagMark, On); }

  TLz_Node* Value = nullptr;
  TLz_Node* AliasClause = nullptr;

 private:
  static constexpr uint16_t kAliasFlagMark = kClassMarkA;
};

// One table source of a FROM list, or the target of a DML statement.
class TLz_TableRef : public TLz_Node {
  LZ_CLASS(TLz_TableRef)
  LZ_ARENA_PLAIN(TLz_TableRef)
 public:
  explicit TLz_TableRef(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkTableRef;
  }
  ~TLz_TableRef() override;
  // The parts in source order: TABLE or ONLY with its parentheses, the
  // source, the Oracle clauses, the alias, the target's arguments, the
  // column list.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // The source, told by its node kind: a name (nkAttr), an expression,
  // a function call, a table value constructor, a query (nkSelectStmt), a
  // DB2 data-change reference, a SQL Server full-text table, OPENROWSET or
  // OPENXML.
  TLz_Node* ReferencedNode = nullptr;
  TLz_Node* AliasClause = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* ColumnList = nullptr;
  bool TableFlag = false;  // TABLE ( ... )
  bool HintsWithWith = true;
  // Oracle DML target written name ( expressions ): the expressions
  // (TargetArgList); the parentheses are keyword tokens. ArgListFlag tells
  // that form, NoParenListFlag 0 a column list written in parentheses.
  uint8_t NoParenListFlag = 1;
  uint8_t ArgListFlag = 0;

 private:
  // The rare part is the column list's parentheses alone (FRare below);
  // here, in the word the flags above leave.
  bool FParensOnly = false;

 public:
  // The parts of the rarer forms (hints, TABLE ( ... ), ONLY, the Oracle
  // clauses, a pivot, a column list in parentheses): most table sources
  // have none of them, so they live apart, made on first write. Each is nil
  // without its part. An INSERT target's column list sets its parentheses
  // and nothing else of the part: SetColumnParens then makes only them.
  struct TColumnParens {
    TSourceToken* ColumnLeftParen = nullptr;
    TSourceToken* ColumnRightParen = nullptr;
  };
  struct TRareParts : TColumnParens {
    TLz_List* HintList = nullptr;
    TSourceToken* TableToken = nullptr;
    TSourceToken* TableLeftParen = nullptr;
    TSourceToken* TableRightParen = nullptr;
    TSourceToken* OnlyToken = nullptr;  // ONLY or OUTER
    TLz_TableSample* SampleClause = nullptr;
    TLz_Node* FlashbackClause = nullptr;
    TLz_Node* OracleClause = nullptr;
    TLz_List* TargetArgList = nullptr;
    TLz_MssqlPivotTable* PivotTable = nullptr;
    TLz_List* FurtherClauses = nullptr;
  };
  // Made on first call (grown from the parentheses alone when only they
  // were set): in the node's arena when it has one.
  TRareParts& Rare();
  // Nil while none of the part beyond the column list's parentheses was
  // written.
  const TRareParts* RareIfMade() const {
    return FParensOnly ? nullptr : static_cast<const TRareParts*>(FRare);
  }
  // The column list's parentheses; makes no part for nil ones.
  void SetColumnParens(TSourceToken* Left, TSourceToken* Right);

  TLz_List* HintList() const { return Full() ? Full()->HintList : nullptr; }
  TSourceToken* TableToken() const { return Full() ? Full()->TableToken : nullptr; }
  TSourceToken* TableLeftParen() const { return Full() ? Full()->TableLeftParen : nullptr; }
  TSourceToken* TableRightParen() const { return Full() ? Full()->TableRightParen : nullptr; }
  TSourceToken* OnlyToken() const { return Full() ? Full()->OnlyToken : nullptr; }
  TLz_TableSample* SampleClause() const { return Full() ? Full()->SampleClause : nullptr; }
  TLz_Node* FlashbackClause() const { return Full() ? Full()->FlashbackClause : nullptr; }
  TLz_Node* OracleClause() const { return Full() ? Full()->OracleClause : nullptr; }
  TSourceToken* ColumnLeftParen() const { return FRare ? FRare->ColumnLeftParen : nullptr; }
  TSourceToken* ColumnRightParen() const { return FRare ? FRare->ColumnRightParen : nullptr; }
  TLz_List* TargetArgList() const { return Full() ? Full()->TargetArgList : nullptr; }
  TLz_MssqlPivotTable* PivotTable() const { return Full() ? Full()->PivotTable : nullptr; }
  TLz_List* FurtherClauses() const { return Full() ? Full()->FurtherClauses : nullptr; }

 private:
  const TRareParts* Full() const { return RareIfMade(); }

  // The whole part, or its parentheses alone (FParensOnly).
  TColumnParens* FRare = nullptr;
};

// The qualifier of a join: USING ( columns ) or ON condition.
class TLz_JoinQual : public TLz_Node {
  LZ_CLASS(TLz_JoinQual)
  LZ_ARENA_PLAIN(TLz_JoinQual)
 public:
  explicit TLz_JoinQual(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkJoinQual;
  }
  // Its words (USING and the parentheses, or ON) and its list or condition.
  void Iterate(TLzVisitorAbs* Visitor) override;

  int32_t QualKind = 0;  // 1 USING, 2 ON
  TLz_List* UsingList = nullptr;
  TLz_Node* OnCondition = nullptr;
};

// START WITH ... CONNECT BY.
class TLz_hierarchial_query_clause : public TLz_Node {
  LZ_CLASS(TLz_hierarchial_query_clause)
 public:
  explicit TLz_hierarchial_query_clause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkHierarchicalClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // The composed text goes on unchanged: the clause indents itself.
  void AppendIndentedText(TLz_Node* Target) override;
  // The conditions continue under the keyword that starts their part.
  void LayoutChildren() override;

  void SetParts(TSourceToken* AStartToken, TSourceToken* AWithToken, TSourceToken* AConnectToken,
                TSourceToken* AByToken, TSourceToken* ANocycleToken, TLz_Node* AConnectByCondition,
                TLz_Node* AStartWithCondition, bool AStartWithFirst);

  TLz_Node* ConnectByCondition = nullptr;
  TLz_Node* StartWithCondition = nullptr;
  bool StartWithFirst = false;
  TSourceToken* StartKeyword = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* ConnectToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* NocycleToken = nullptr;

 private:
  WideString Text(bool Pretty);
};

// A locking clause (FOR UPDATE and its kin); its keywords are its keyword
// tokens in source order.
class TLz_for_update_clause : public TLz_Node {
  LZ_CLASS(TLz_for_update_clause)
 public:
  explicit TLz_for_update_clause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkForUpdateClause;
  }
  // Its words, the OF columns, then NOWAIT or WAIT n.
  void Iterate(TLzVisitorAbs* Visitor) override;

  TLz_List* OfList = nullptr;
  // Text1 NOWAIT or WAIT, IntValue1 the WAIT value.
  TLz_DummyNode* WaitNode = nullptr;
  // 1 FOR UPDATE OF columns [wait]; 2 three keywords; 3 FOR UPDATE [wait];
  // 4 four keywords.
  int32_t Form = 0;
};

// ---- raw DML statements -------------------------------------------------------------
//
// In the statement nodes below a field is nil (0, false) when the statement
// does not write its part, unless its comment says otherwise. Each node is
// read by its statement class; a dialect fills only the fields of its forms.

class TLz_InsertStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_InsertStmt)
  LZ_ARENA_PLAIN(TLz_InsertStmt)
 public:
  explicit TLz_InsertStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkInsertStmt;
  }

  // One VALUES row of TLz_ResTarget (the vendors without row lists).
  TLz_List* ValuesList = nullptr;
  TLz_SelectStmt* Query = nullptr;      // INSERT ... query
  TLz_Node* ExecuteNode = nullptr;      // SQL Server INSERT ... EXECUTE
  TLz_Node* ReturningClause = nullptr;  // TLzReturningClause
  bool IntoFlag = true;                 // the INTO word is written
  TLz_TableRef* TargetTable = nullptr;
  // Keyword tokens VALUES and the "(" ")" of a single row, or DEFAULT VALUES.
  TLz_Node* ValuesNode = nullptr;
  TSourceToken* SetToken = nullptr;  // MySQL INSERT ... SET
  TLz_List* SetList = nullptr;       // its assignments
  uint8_t DefaultValues = 0;         // DEFAULT VALUES is written
  // Several VALUES rows: TLz_RowValueExpressionListNode items (SQL Server,
  // MySQL) or expressions (DB2).
  TLz_List* ValueRows = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;     // DB2: Slot1 WITH, Slot2 the level
  TLz_IncludeColumns* IncludeClause = nullptr;  // DB2 INCLUDE
  TSourceToken* SourceKeywordToken = nullptr;   // Oracle: the word before the source
  TLz_Node* TableFunctionSource = nullptr;      // Oracle: a table function as source
  TLz_Node* OutputClause = nullptr;             // SQL Server OUTPUT
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;   // WITH of the common table expressions
  TSourceToken* WithToken2 = nullptr;  // the ";" written in front of WITH
  TLz_List* WithList = nullptr;        // the common table expressions
  TLz_Node* NameSource = nullptr;      // Oracle: a name as source
};

// Keyword tokens: 0 UPDATE, 1 SET.
class TLz_UpdateStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_UpdateStmt)
  LZ_ARENA_PLAIN(TLz_UpdateStmt)
 public:
  explicit TLz_UpdateStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkUpdateStmt;
  }

  TLz_List* SetList = nullptr;  // the assignments (expressions)
  TLz_Node* WhereCondition = nullptr;
  TLz_Node* WhereClause = nullptr;      // keyword tokens WHERE ...
  TLz_Node* ReturningClause = nullptr;  // TLzReturningClause
  TLz_TableRef* TargetTable = nullptr;  // Oracle, DB2
  // TLz_TableRef and TLz_JoinExpr items (SQL Server, MS Access, MySQL), in
  // place of TargetTable.
  TLz_List* TargetTableList = nullptr;
  TLz_List* FromList = nullptr;
  TLz_Node* FromClause = nullptr;  // keyword token 0 FROM
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_Node* OrderByClause = nullptr;         // List1 the TLz_SortGroupBy items
  TLz_DummyNode* IsolationClause = nullptr;  // DB2: Slot1 WITH, Slot2 the level
  TLz_IncludeColumns* IncludeClause = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;
  TLz_List* WithList = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
};

class TLz_DeleteStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_DeleteStmt)
  LZ_ARENA_PLAIN(TLz_DeleteStmt)
 public:
  explicit TLz_DeleteStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkDeleteStmt;
  }

  TLz_Node* WhereCondition = nullptr;
  TLz_Node* WhereClause = nullptr;
  TLz_Node* OrderByClause = nullptr;
  TLz_Node* ReturningClause = nullptr;
  uint8_t NoFrom = 0;  // DELETE without FROM
  TLz_TableRef* TargetTable = nullptr;
  TLz_List* FromList = nullptr;
  TLz_List* TargetTableList = nullptr;  // MySQL: the tables deleted from
  TLz_List* JoinList = nullptr;         // MySQL: the sources after FROM or USING
  TLz_Node* FromClause = nullptr;
  TSourceToken* DeleteToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;
  TLz_IncludeColumns* IncludeClause = nullptr;
  TLz_List* AssignmentList = nullptr;  // DB2
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;
  TLz_List* WithList = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
  TLz_List* ColumnList = nullptr;  // MS Access: DELETE columns FROM ...
};

// ---- raw DDL statements -------------------------------------------------------------

class TLz_CreateTableStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_CreateTableStmt)
 public:
  explicit TLz_CreateTableStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkCreateTableStmt;
  }

  TLz_List* ColumnNameList = nullptr;  // CREATE TABLE t (a, b) AS query
  TLz_SelectStmt* AsQuery = nullptr;
  TLz_Attr* TableName = nullptr;
  // Column definitions (nkColumnDef) and table constraints (nkConstraint).
  TLz_List* ElementList = nullptr;
  uint8_t TemporaryKind = 0;            // TCreateTableSqlStatement::TemporaryKind's values
  TLz_List* TableOptionList = nullptr;  // MySQL table options
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* MySQLAsPart = nullptr;      // Slot1 AS, Slot2 IGNORE or REPLACE
  TLz_DummyNode* IfNotExistsPart = nullptr;  // IF NOT EXISTS in Slot1 .. Slot3
  TSourceToken* LikeToken = nullptr;
  TLz_Node* LikeSource = nullptr;
  TSourceToken* LikeCloseToken = nullptr;
  TLz_Node* LikeParenMark = nullptr;
  // DB2 staging table: FOR base PROPAGATE IMMEDIATE.
  TSourceToken* ForToken = nullptr;
  TLz_Attr* BaseTable = nullptr;
  TSourceToken* PropagateToken = nullptr;
  TSourceToken* ImmediateToken = nullptr;
  int32_t MySQLForm = 0;
  TLz_MssqlOnFileGroupClause* OnPart = nullptr;  // SQL Server ON filegroup
  TLz_Node* CreateKeywordsPart = nullptr;        // the words between CREATE and TABLE
  TSourceToken* TextImageOnToken = nullptr;      // SQL Server TEXTIMAGE_ON
  TSourceToken* TrailingCommaToken = nullptr;    // SQL Server: a "," before the ")"
  TLz_Node* TextImageOnPart = nullptr;
  TLz_Node* PropertiesClause = nullptr;  // Oracle: the first properties clause
  TLz_Node* OnCommitPart = nullptr;      // Oracle: the ON COMMIT part, four tokens
  TLz_Node* Db2Clause1 = nullptr;
  TLz_Node* Db2Clause2 = nullptr;
  TLz_Node* Db2Clause3 = nullptr;
  TLz_Node* Db2Clause4 = nullptr;
  TLz_Node* Db2Clause5 = nullptr;
  // DB2: WITH NO DATA or DATA INITIALLY DEFERRED ..., after AS query.
  TLz_Node* Db2QueryOptions = nullptr;
  // Oracle: the physical properties and the table properties
  // (_TOraclePhysical_properties, _TOracleCreate_table_properties), and
  // whether the table properties stand first in the text or alone, so that
  // the rebuilt text keeps their order. The temporary option (kind and
  // words) is CreateKeywordsPart.
  TLz_Node* PhysicalProperties = nullptr;
  TLz_Node* TableProperties = nullptr;
  uint8_t TablePropertiesFirst = 0;
  // Oracle: an object table, OF the type named.
  TSourceToken* OfToken = nullptr;
  TLz_Attr* OfTypeName = nullptr;
};

class TLz_DropTableStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_DropTableStmt)
 public:
  explicit TLz_DropTableStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkDropTableStmt;
  }

  TSourceToken* CascadeToken = nullptr;  // Oracle CASCADE CONSTRAINTS, PURGE
  TSourceToken* ConstraintsToken = nullptr;
  TSourceToken* PurgeToken = nullptr;
  TLz_Node* IfExistsNode = nullptr;            // MySQL: keyword tokens IF, EXISTS
  TLz_Node* RestrictOrCascade = nullptr;       // MySQL
  uint8_t TemporaryKind = 0;                   // copied from TemporaryWordNode
  TLz_DummyNode* TemporaryWordNode = nullptr;  // MySQL: the words in Slot1, Slot2
  TLz_List* TableNameList = nullptr;           // MySQL: name tokens, in place of TableName
  TLz_Attr* TableName = nullptr;
};

class TLz_alterTableStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_alterTableStmt)
 public:
  explicit TLz_alterTableStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkAlterTableStmt;
  }

  TSourceToken* AlterToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TSourceToken* IgnoreToken = nullptr;  // MySQL
  TLz_List* OptionList = nullptr;       // TLzAlterTableOption items
  // One MySQL form's table options, in place of OptionList.
  TLz_List* MySQLTableOptionList = nullptr;
  TLz_Node* OracleTrailingClause = nullptr;
};

// Keyword tokens: CREATE, VIEW, AS, then OR and REPLACE when written.
class TLz_CreateViewSqlStatement : public TLz_StatementNode {
  LZ_CLASS(TLz_CreateViewSqlStatement)
 public:
  explicit TLz_CreateViewSqlStatement(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkCreateViewStmt;
  }
  // Clears the three view-clause slots, then keeps Clause in the slot of its
  // node kind (nkOracleViewAliasClause, nkOracleViewClause24 or 25); a
  // clause of another kind is dropped.
  void SetViewClause(TLz_Node* Clause);

  TLz_Attr* ViewName = nullptr;
  uint8_t ForceKind = 0;  // 0 none, 1 FORCE, 2 NOFORCE
  bool OrReplace = false;
  TLz_SelectStmt* Query = nullptr;
  TLz_List* ColumnAliasList = nullptr;
  TLz_Node* ColumnAliasNode = nullptr;  // keyword tokens: the list's "(" and ")"
  TLz_Node* ViewClause23 = nullptr;     // set by SetViewClause
  TLz_Node* ViewClause24 = nullptr;
  TLz_Node* ViewClause25 = nullptr;
  uint8_t CheckOption = 0;                           // a TLzSubqueryRestriction, 0 without
  WideString ConstraintName;                         // the check option's CONSTRAINT name
  TSourceToken* ForceToken = nullptr;                // FORCE or NOFORCE
  TLz_DummyNode* CheckOptionClause = nullptr;        // keyword tokens WITH, CHECK, OPTION
  TLz_DummyNode* ViewOptionsNode = nullptr;          // MySQL: three words in Slot1 .. Slot3
  TLz_CreateViewAttribute* ViewAttribute = nullptr;  // SQL Server
};

class TLz_CreateIndexSqlStatement : public TLz_StatementNode {
  LZ_CLASS(TLz_CreateIndexSqlStatement)
 public:
  explicit TLz_CreateIndexSqlStatement(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkCreateIndexStmt;
  }

  TLz_Node* IndexName = nullptr;
  TLz_Attr* TableName = nullptr;
  // Node1 the column expression, Slot1 ASC or DESC.
  TLz_List* ColumnList = nullptr;
  uint8_t IndexKind = 0;  // an ordinal of the statement's index-kind set
  TSourceToken* UniqueToken = nullptr;
  TLz_DummyNode* QualifierNode = nullptr;        // three words in Slot1 .. Slot3
  TSourceToken* ClusteredToken = nullptr;        // CLUSTERED or NONCLUSTERED
  TLz_CreateIndexOption* IndexOption = nullptr;  // SQL Server option tail
  TLz_Node* OracleIndexOption = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* ForToken = nullptr;
  TSourceToken* JoinToken = nullptr;
  TSourceToken* CreateToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_TableRef* JoinTableRef = nullptr;  // a table the statement turns into a join
};

class TLz_DropViewSqlStatement : public TLz_StatementNode {
  LZ_CLASS(TLz_DropViewSqlStatement)
 public:
  explicit TLz_DropViewSqlStatement(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkDropViewStmt;
  }

  TLz_Node* ViewName = nullptr;
  bool OptionFlag = false;  // CASCADE CONSTRAINTS
};

class TLz_DropIndexSqlStatement : public TLz_StatementNode {
  LZ_CLASS(TLz_DropIndexSqlStatement)
 public:
  explicit TLz_DropIndexSqlStatement(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkDropIndexStmt;
  }

  TLz_Node* IndexName = nullptr;
  bool OptionFlag = false;  // FORCE
};

// ---- routines of the grammar actions ------------------------------------------------

// Attaches the trailing options of a query block: an ORDER BY list, a FOR
// clause (a locking clause, nkForUpdateClause, or a SQL Server FOR clause,
// nkMssqlForClause) and a LIMIT clause. Raises Exception on a second ORDER BY list, a second
// locking clause or a second LIMIT clause; nothing is stored by the failing step. Nil Select does
// nothing.
void AttachSelectOptions(TLz_SelectStmt* Select, TLz_List* OrderByList, TLz_Node* ForClause,
                         TLz_Node* Limit, TLz_Node* Extra = nullptr);
// Attaches the DB2 option list of a query block and files its items by kind;
// each item's Tag becomes its number from 1.
void AttachDb2SelectOptions(TLz_SelectStmt* Select, TLz_List* OptionList);
// The token a name node holds in its first own field is a field.
bool NodeTokenIsField(TLz_Node* Node);

}  // namespace lz
