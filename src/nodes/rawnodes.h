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

  TSourceToken* DirectionToken = nullptr;  // ASC or DESC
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
 public:
  explicit TLz_ResTarget(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkResTarget;
  }

  TLz_Node* Value = nullptr;
  bool AliasFlag = false;  // written with an alias clause
  TLz_Node* AliasClause = nullptr;
};

// One table source of a FROM list, or the target of a DML statement.
class TLz_TableRef : public TLz_Node {
  LZ_CLASS(TLz_TableRef)
 public:
  explicit TLz_TableRef(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkTableRef;
  }

  // The source, told by its node kind: a name (nkAttr), an expression,
  // a function call, a table value constructor, a query (nkSelectStmt), a
  // DB2 data-change reference, a SQL Server full-text table, OPENROWSET or
  // OPENXML.
  TLz_Node* ReferencedNode = nullptr;
  bool TableFlag = false;  // TABLE ( ... )
  TLz_List* HintList = nullptr;
  TSourceToken* TableLeftParen = nullptr;
  TSourceToken* TableRightParen = nullptr;
  TLz_Node* FurtherNode = nullptr;
  bool HintsWithWith = true;
  bool FurtherFlag = false;
  TLz_Node* AliasClause = nullptr;
  TLz_TableSample* SampleClause = nullptr;
  TLz_Node* FlashbackClause = nullptr;
  TLz_Node* OracleClause = nullptr;
  TSourceToken* OnlyToken = nullptr;  // ONLY or OUTER
  TSourceToken* TableToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* ColumnLeftParen = nullptr;
  TSourceToken* ColumnRightParen = nullptr;
  TLz_List* ColumnList = nullptr;
  TLz_MssqlPivotTable* PivotTable = nullptr;
  TLz_List* FurtherClauses = nullptr;
};

// The qualifier of a join: USING ( columns ) or ON condition.
class TLz_JoinQual : public TLz_Node {
  LZ_CLASS(TLz_JoinQual)
 public:
  explicit TLz_JoinQual(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkJoinQual;
  }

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

  TLz_List* OfList = nullptr;
  // Text1 NOWAIT or WAIT, IntValue1 the WAIT value.
  TLz_DummyNode* WaitNode = nullptr;
  // 1 FOR UPDATE OF columns [wait]; 2 three keywords; 3 FOR UPDATE [wait];
  // 4 four keywords.
  int32_t Form = 0;
};

// ---- raw DML statements -------------------------------------------------------------

class TLz_InsertStmt : public TLz_Node {
  LZ_CLASS(TLz_InsertStmt)
 public:
  explicit TLz_InsertStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkInsertStmt;
  }

  TLz_List* ValuesList = nullptr;  // one row of TLz_ResTarget
  TLz_SelectStmt* Query = nullptr;
  TLz_Node* ExecuteNode = nullptr;
  TLz_Node* ReturningClause = nullptr;
  bool IntoFlag = true;
  TLz_TableRef* TargetTable = nullptr;
  TLz_Node* ValuesNode = nullptr;  // VALUES ( ) or DEFAULT VALUES keywords
  TSourceToken* SetToken = nullptr;
  TLz_List* SetList = nullptr;
  uint8_t DefaultValues = 0;
  TLz_List* ValueRows = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;
  TLz_IncludeColumns* IncludeClause = nullptr;
  TSourceToken* SourceKeywordToken = nullptr;
  TLz_Node* TableFunctionSource = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;
  TLz_List* WithList = nullptr;
  TLz_Node* NameSource = nullptr;
};

// Keyword tokens: 0 UPDATE, 1 SET.
class TLz_UpdateStmt : public TLz_Node {
  LZ_CLASS(TLz_UpdateStmt)
 public:
  explicit TLz_UpdateStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkUpdateStmt;
  }

  TLz_List* SetList = nullptr;
  TLz_Node* WhereCondition = nullptr;
  TLz_Node* WhereClause = nullptr;
  TLz_Node* ReturningClause = nullptr;
  TLz_TableRef* TargetTable = nullptr;
  TLz_List* TargetTableList = nullptr;
  TLz_List* FromList = nullptr;
  TLz_Node* FromClause = nullptr;
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_Node* OrderByClause = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;
  TLz_IncludeColumns* IncludeClause = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;
  TLz_List* WithList = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
};

class TLz_DeleteStmt : public TLz_Node {
  LZ_CLASS(TLz_DeleteStmt)
 public:
  explicit TLz_DeleteStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDeleteStmt;
  }

  TLz_Node* WhereCondition = nullptr;
  TLz_Node* WhereClause = nullptr;
  TLz_Node* OrderByClause = nullptr;
  TLz_Node* ReturningClause = nullptr;
  uint8_t NoFrom = 0;  // DELETE without FROM
  TLz_TableRef* TargetTable = nullptr;
  TLz_List* FromList = nullptr;
  TLz_List* TargetTableList = nullptr;
  TLz_List* JoinList = nullptr;
  TLz_Node* FromClause = nullptr;
  TSourceToken* DeleteToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_DummyNode* IsolationClause = nullptr;
  TLz_IncludeColumns* IncludeClause = nullptr;
  TLz_List* AssignmentList = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;
  TLz_List* WithList = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
  TLz_List* ColumnList = nullptr;
};

// ---- raw DDL statements -------------------------------------------------------------

class TLz_CreateTableStmt : public TLz_Node {
  LZ_CLASS(TLz_CreateTableStmt)
 public:
  explicit TLz_CreateTableStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateTableStmt;
  }

  TLz_List* ColumnNameList = nullptr;  // CREATE TABLE t (a, b) AS query
  TLz_SelectStmt* AsQuery = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_List* ElementList = nullptr;  // column definitions and table constraints
  uint8_t TemporaryKind = 0;
  TLz_List* TableOptionList = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* MySQLAsPart = nullptr;      // Slot1 AS, Slot2 IGNORE or REPLACE
  TLz_DummyNode* IfNotExistsPart = nullptr;  // Slot1 .. Slot3
  TSourceToken* LikeToken = nullptr;
  TLz_Node* LikeSource = nullptr;
  TSourceToken* LikeCloseToken = nullptr;
  TLz_Node* LikeParenMark = nullptr;
  int32_t MySQLForm = 0;
  TLz_MssqlOnFileGroupClause* OnPart = nullptr;
  TLz_Node* CreateKeywordsPart = nullptr;
  TSourceToken* TextImageOnToken = nullptr;
  TLz_Node* TextImageOnPart = nullptr;
  TLz_Node* PropertiesClause = nullptr;
  TLz_Node* OnCommitPart = nullptr;
  TLz_Node* Db2Clause1 = nullptr;
  TLz_Node* Db2Clause2 = nullptr;
  TLz_Node* Db2Clause3 = nullptr;
  TLz_Node* Db2Clause4 = nullptr;
  TLz_Node* Db2Clause5 = nullptr;
};

class TLz_DropTableStmt : public TLz_Node {
  LZ_CLASS(TLz_DropTableStmt)
 public:
  explicit TLz_DropTableStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDropTableStmt;
  }

  TSourceToken* CascadeToken = nullptr;
  TSourceToken* ConstraintsToken = nullptr;
  TSourceToken* PurgeToken = nullptr;
  TLz_Node* IfExistsNode = nullptr;  // keyword tokens IF, EXISTS
  TLz_Node* RestrictOrCascade = nullptr;
  uint8_t TemporaryKind = 0;
  TLz_DummyNode* TemporaryWordNode = nullptr;  // Slot1, Slot2
  TLz_List* TableNameList = nullptr;
  TLz_Attr* TableName = nullptr;
};

class TLz_alterTableStmt : public TLz_Node {
  LZ_CLASS(TLz_alterTableStmt)
 public:
  explicit TLz_alterTableStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkAlterTableStmt;
  }

  TSourceToken* AlterToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TSourceToken* IgnoreToken = nullptr;
  TLz_List* OptionList = nullptr;
  TLz_List* MySQLTableOptionList = nullptr;
  TLz_Node* OracleTrailingClause = nullptr;
};

// Keyword tokens: CREATE, VIEW, AS, then OR and REPLACE when written.
class TLz_CreateViewSqlStatement : public TLz_Node {
  LZ_CLASS(TLz_CreateViewSqlStatement)
 public:
  explicit TLz_CreateViewSqlStatement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateViewStmt;
  }
  // Clears the three view-clause slots, then keeps Clause in the slot of its
  // node kind (23, 24 or 25); a clause of another kind is dropped.
  void SetViewClause(TLz_Node* Clause);

  TLz_Attr* ViewName = nullptr;
  uint8_t ForceKind = 0;
  bool OrReplace = false;
  TLz_SelectStmt* Query = nullptr;
  TLz_List* ColumnAliasList = nullptr;
  TLz_Node* ColumnAliasNode = nullptr;
  TLz_Node* ViewClause23 = nullptr;
  TLz_Node* ViewClause24 = nullptr;
  TLz_Node* ViewClause25 = nullptr;
  uint8_t CheckOption = 0;
  WideString ConstraintName;
  TSourceToken* ForceToken = nullptr;
  TLz_DummyNode* CheckOptionClause = nullptr;
  TLz_DummyNode* ViewOptionsNode = nullptr;
  TLz_CreateViewAttribute* ViewAttribute = nullptr;
};

class TLz_CreateIndexSqlStatement : public TLz_Node {
  LZ_CLASS(TLz_CreateIndexSqlStatement)
 public:
  explicit TLz_CreateIndexSqlStatement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateIndexStmt;
  }

  TLz_Node* IndexName = nullptr;
  TLz_Attr* TableName = nullptr;
  // Node1 the column expression, Slot1 ASC or DESC.
  TLz_List* ColumnList = nullptr;
  uint8_t IndexKind = 0;
  TSourceToken* UniqueToken = nullptr;
  TLz_DummyNode* QualifierNode = nullptr;
  TSourceToken* ClusteredToken = nullptr;
  TLz_CreateIndexOption* IndexOption = nullptr;
  TLz_Node* OracleIndexOption = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* ForToken = nullptr;
  TSourceToken* JoinToken = nullptr;
  TSourceToken* CreateToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_TableRef* JoinTableRef = nullptr;
};

class TLz_DropViewSqlStatement : public TLz_Node {
  LZ_CLASS(TLz_DropViewSqlStatement)
 public:
  explicit TLz_DropViewSqlStatement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDropViewStmt;
  }

  TLz_Node* ViewName = nullptr;
  bool OptionFlag = false;  // CASCADE CONSTRAINTS
};

class TLz_DropIndexSqlStatement : public TLz_Node {
  LZ_CLASS(TLz_DropIndexSqlStatement)
 public:
  explicit TLz_DropIndexSqlStatement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDropIndexStmt;
  }

  TLz_Node* IndexName = nullptr;
  bool OptionFlag = false;  // FORCE
};

// ---- routines of the grammar actions ------------------------------------------------

// Attaches the trailing options of a query block: an ORDER BY list, a FOR
// clause (a locking clause, nkForUpdateClause, or a SQL Server FOR clause,
// nkMssqlForClause) and a LIMIT clause. Raises Exception on a second ORDER BY list or a second
// locking clause; nothing is stored by the failing step. Nil Select does
// nothing.
void AttachSelectOptions(TLz_SelectStmt* Select, TLz_List* OrderByList, TLz_Node* ForClause,
                         TLz_Node* Limit, TLz_Node* Extra = nullptr);
// Attaches the DB2 option list of a query block and files its items by kind;
// each item's Tag becomes its number from 1.
void AttachDb2SelectOptions(TLz_SelectStmt* Select, TLz_List* OptionList);
// The token a name node holds in its first own field is a field.
bool NodeTokenIsField(TLz_Node* Node);

}  // namespace lz
