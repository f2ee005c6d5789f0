// The Oracle clause nodes of CREATE TABLE, CREATE INDEX, CREATE VIEW, ALTER
// TABLE and the materialized-view statements that stand apart from storage
// and partitioning: domain and XML index types, index-organized tables and
// the parallel clause, external tables, view column aliases, ENABLE and
// DISABLE, materialized-view refresh and log options, table properties and
// LOB storage.
//
// Like every member of the family (oracleelement.h) a node refers to the
// tokens and sub-nodes of its clause, owns none of them and composes its
// text and its walk from one list of its parts. A field of a node class
// that lives with the storage and index clauses (segment attributes,
// storage, USING INDEX, EXCEPTIONS INTO, an index attribute, physical
// attributes, logging) is held as a plain node. Two nodes own something:
// the external data properties the query statement their Analyze makes,
// the opaque format specification its token list.
#pragma once

#include <cstdint>
#include <memory>

#include "parse/oracle/oracleelement.h"

namespace lz {

class TSelectSqlStatement;

// ---- domain and XML indexes ------------------------------------------------------------------

// PARTITION name [PARAMETERS [(] 'string' [)]] of a LOCAL domain or XML
// index.
class _TOraclePartition_parameters_item : public _TOracleElement {
  LZ_CLASS(_TOraclePartition_parameters_item)
 public:
  explicit _TOraclePartition_parameters_item(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOraclePartitionParametersItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* PartitionToken = nullptr;
  TSourceToken* NameToken = nullptr;
  TSourceToken* ParametersToken = nullptr;  // with ParametersStringToken, or nil
  TSourceToken* LeftParenToken = nullptr;   // parenthesised form only
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ParametersStringToken = nullptr;
};

// LOCAL [( PARTITION ..., PARTITION ... )] of a domain index.
class _TOracleLocal_domain_index_clause : public _TOracleElement {
  LZ_CLASS(_TOracleLocal_domain_index_clause)
 public:
  explicit _TOracleLocal_domain_index_clause(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleLocalDomainIndexClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* LocalToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // _TOraclePartition_parameters_item nodes, each later one after its comma
  // (SeparatorToken); nil when LOCAL stands alone.
  TLz_List* Partitions = nullptr;
};

// The same LOCAL clause of an XML index.
class _TOraclelocal_XMLIndex_clause : public _TOracleElement {
  LZ_CLASS(_TOraclelocal_XMLIndex_clause)
 public:
  explicit _TOraclelocal_XMLIndex_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleLocalXmlIndexClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* LocalToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_List* Partitions = nullptr;
};

// Parallel clause: PARALLEL, PARALLEL n or NOPARALLEL.
class _TOracleParallel_clause : public _TOracleElement {
  LZ_CLASS(_TOracleParallel_clause)
 public:
  explicit _TOracleParallel_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleParallelClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* ParallelToken = nullptr;  // PARALLEL or NOPARALLEL
  TSourceToken* DegreeToken = nullptr;
};

// indextype [LOCAL ...] [parallel clause] [PARAMETERS ('string')] after
// INDEXTYPE IS. Shares its kind with the index properties.
class _TOracleDomain_index_clause : public _TOracleElement {
  LZ_CLASS(_TOracleDomain_index_clause)
 public:
  explicit _TOracleDomain_index_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleDomainIndexClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* IndextypeNameToken = nullptr;
  // PARAMETERS ( 'string' ): the four are set together or not at all.
  TSourceToken* ParametersToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ParametersStringToken = nullptr;
  _TOracleLocal_domain_index_clause* LocalClause = nullptr;
  _TOracleParallel_clause* ParallelClause = nullptr;
};

// [XDB.]XMLINDEX [LOCAL ...] [parallel clause] [PARAMETERS ('string')].
class _TOracleXMLIndex_clause : public _TOracleElement {
  LZ_CLASS(_TOracleXMLIndex_clause)
 public:
  explicit _TOracleXMLIndex_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleXmlIndexClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* XmlIndexToken = nullptr;
  TSourceToken* ParametersToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ParametersStringToken = nullptr;
  TSourceToken* SchemaToken = nullptr;  // XDB, with DotToken
  TSourceToken* DotToken = nullptr;
  _TOraclelocal_XMLIndex_clause* LocalClause = nullptr;
  _TOracleParallel_clause* ParallelClause = nullptr;
};

// ---- index-organized tables --------------------------------------------------------------------

// MAPPING TABLE or NOMAPPING.
class _TOracleMapping_table_clause : public _TOracleElement {
  LZ_CLASS(_TOracleMapping_table_clause)
 public:
  explicit _TOracleMapping_table_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleMappingTableClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* MappingToken = nullptr;  // MAPPING or NOMAPPING
  TSourceToken* TableToken = nullptr;    // nil for NOMAPPING
};

// [INCLUDING column] OVERFLOW [segment attributes].
class _TOracleIndex_org_overflow_clause : public _TOracleElement {
  LZ_CLASS(_TOracleIndex_org_overflow_clause)
 public:
  explicit _TOracleIndex_org_overflow_clause(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleIndexOrgOverflowClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* OverflowToken = nullptr;
  TSourceToken* IncludingToken = nullptr;  // with IncludingColumnToken, or nil
  TSourceToken* IncludingColumnToken = nullptr;
  TLz_Node* SegmentAttributes = nullptr;  // the segment attributes clause, or nil
};

// One item after ORGANIZATION INDEX: PCTTHRESHOLD n, a mapping table clause
// or an overflow clause.
class _TOracleIndex_org_table_clause_item : public _TOracleElement {
  LZ_CLASS(_TOracleIndex_org_table_clause_item)
 public:
  explicit _TOracleIndex_org_table_clause_item(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleIndexOrgTableClauseItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* PctThresholdToken = nullptr;
  TSourceToken* PctThresholdValueToken = nullptr;
  _TOracleMapping_table_clause* MappingTableClause = nullptr;
  _TOracleIndex_org_overflow_clause* OverflowClause = nullptr;
};

// The items after ORGANIZATION INDEX, one a line.
class _TOracleIndex_org_table_clause : public _TOracleElement {
  LZ_CLASS(_TOracleIndex_org_table_clause)
 public:
  explicit _TOracleIndex_org_table_clause(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleIndexOrgTableClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  // Each item on a line of its own.
  void LayoutChildren() override;

  TLz_List* Items = nullptr;  // _TOracleIndex_org_table_clause_item nodes, no separators
};

// ---- external tables ---------------------------------------------------------------------------

// [directory:]'location'.
class _TOracleDirectory_location : public _TOracleElement {
  LZ_CLASS(_TOracleDirectory_location)
 public:
  explicit _TOracleDirectory_location(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleDirectoryLocation;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* DirectoryNameToken = nullptr;  // with ColonToken, or nil
  TSourceToken* ColonToken = nullptr;
  TSourceToken* LocationStringToken = nullptr;
};

// The access parameters between the parentheses of ACCESS PARAMETERS, kept
// as the tokens the grammar collected: nothing parses them.
class _TOracleOpaque_format_spec : public _TOracleElement {
  LZ_CLASS(_TOracleOpaque_format_spec)
 public:
  explicit _TOracleOpaque_format_spec(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleOpaqueFormatSpec;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  // The significant tokens in source order; the list is the node's, the
  // tokens stay with the script's token list.
  TSourceTokenList RawTokens{false};
};

// DEFAULT DIRECTORY d [ACCESS PARAMETERS ( ... ) | ACCESS PARAMETERS USING
// CLOB query] LOCATION ( location, ... ).
class _TOracleExternal_data_properties : public _TOracleElement {
  LZ_CLASS(_TOracleExternal_data_properties)
 public:
  explicit _TOracleExternal_data_properties(TLzComponent* AOwner = nullptr);
  ~_TOracleExternal_data_properties() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  // Makes ClobStatement over ClobQuery (a new one on every call) and
  // analyses it under Statement: 0 without a query or when the query was
  // read, -1 when reading it failed.
  int32_t Analyze(TCustomSqlStatement* Statement) override;

  TSourceToken* DefaultToken = nullptr;
  TSourceToken* DirectoryToken = nullptr;
  TSourceToken* DirectoryNameToken = nullptr;
  TSourceToken* LocationToken = nullptr;
  TSourceToken* LocationLeftParenToken = nullptr;
  TSourceToken* LocationRightParenToken = nullptr;
  TSourceToken* AccessLeftParenToken = nullptr;  // with OpaqueFormatSpec
  TSourceToken* AccessRightParenToken = nullptr;
  TSourceToken* AccessToken = nullptr;  // with ParametersToken, or nil
  TSourceToken* ParametersToken = nullptr;
  TSourceToken* UsingToken = nullptr;  // USING CLOB query: with ClobToken and ClobQuery
  TSourceToken* ClobToken = nullptr;
  TLz_Node* ClobQuery = nullptr;  // the raw query node
  _TOracleOpaque_format_spec* OpaqueFormatSpec = nullptr;
  // _TOracleDirectory_location nodes, each later one after its comma.
  TLz_List* Locations = nullptr;
  // Made by Analyze over ClobQuery; until then the text and the walk take
  // ClobQuery itself, so nothing of the query is lost.
  std::unique_ptr<TSelectSqlStatement> ClobStatement;
};

// ( [TYPE driver] data properties ) [REJECT LIMIT n|UNLIMITED].
class _TOracleExternal_table_clause : public _TOracleElement {
  LZ_CLASS(_TOracleExternal_table_clause)
 public:
  explicit _TOracleExternal_table_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleExternalTableClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* TypeToken = nullptr;    // with AccessDriverTypeToken, or nil
  TSourceToken* RejectToken = nullptr;  // with LimitToken and RejectLimitValueToken, or nil
  TSourceToken* LimitToken = nullptr;
  TSourceToken* RejectLimitValueToken = nullptr;
  TSourceToken* AccessDriverTypeToken = nullptr;
  _TOracleExternal_data_properties* DataProperties = nullptr;
};

// ---- view aliases, ENABLE / DISABLE, index attributes ------------------------------------------

// One item of a view's column alias list: an alias with the inline
// constraints after it, or an out-of-line constraint.
class _TOracleViewAliasItem : public _TOracleElement {
  LZ_CLASS(_TOracleViewAliasItem)
 public:
  explicit _TOracleViewAliasItem(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleViewAliasItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  // Registers the item's constraints in Statement's model; always 0.
  int32_t Analyze(TCustomSqlStatement* Statement) override;

  TSourceToken* AliasToken = nullptr;       // nil for an out-of-line constraint
  TLz_List* Constraints = nullptr;          // TLzConstraint nodes, or nil
  TLz_Node* OutOfLineConstraint = nullptr;  // a TLzConstraint, or nil
};

// ( alias item, ... ) after a view's name.
class _TOracleViewAliasClause : public _TOracleElement {
  LZ_CLASS(_TOracleViewAliasClause)
 public:
  explicit _TOracleViewAliasClause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleViewAliasClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  // Analyses each item; always 0.
  int32_t Analyze(TCustomSqlStatement* Statement) override;

  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_List* Items = nullptr;  // _TOracleViewAliasItem nodes, each later one after its comma
};

// CASCADE, CASCADE KEEP INDEX, CASCADE DROP INDEX, KEEP INDEX or DROP INDEX.
class _TOracleCascade_keepdropIndex : public _TOracleElement {
  LZ_CLASS(_TOracleCascade_keepdropIndex)
 public:
  explicit _TOracleCascade_keepdropIndex(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleCascadeKeepDropIndex;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* CascadeToken = nullptr;
  TSourceToken* KeepToken = nullptr;
  TSourceToken* DropToken = nullptr;
  TSourceToken* IndexToken = nullptr;  // with KeepToken or DropToken
};

// ENABLE|DISABLE with TABLE LOCK, ALL TRIGGERS, or [VALIDATE|NOVALIDATE]
// UNIQUE (columns) | PRIMARY KEY | CONSTRAINT name, the last three with
// their USING INDEX, EXCEPTIONS INTO and cascade parts each on a line.
class _TOracleEnable_disable_clause_item : public _TOracleElement {
  LZ_CLASS(_TOracleEnable_disable_clause_item)
 public:
  explicit _TOracleEnable_disable_clause_item(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleEnableDisableClauseItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* EnableToken = nullptr;  // ENABLE or DISABLE
  TSourceToken* TableToken = nullptr;   // TABLE LOCK
  TSourceToken* LockToken = nullptr;
  TSourceToken* AllToken = nullptr;  // ALL TRIGGERS
  TSourceToken* TriggersToken = nullptr;
  TSourceToken* ValidateToken = nullptr;  // VALIDATE or NOVALIDATE
  TSourceToken* UniqueToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;  // around Columns
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;  // PRIMARY KEY
  TSourceToken* KeyToken = nullptr;
  TSourceToken* ConstraintToken = nullptr;  // CONSTRAINT name
  TSourceToken* ConstraintNameToken = nullptr;
  TLz_Node* UsingIndexClause = nullptr;  // the USING INDEX clause, or nil
  TLz_Node* ExceptionsClause = nullptr;  // the EXCEPTIONS INTO clause, or nil
  _TOracleCascade_keepdropIndex* CascadeClause = nullptr;
  // The UNIQUE column names, each later token after its comma.
  TLz_List* Columns = nullptr;
};

// The ENABLE / DISABLE items of ALTER TABLE, one a line.
class _TOracleEnable_disable_clause : public _TOracleElement {
  LZ_CLASS(_TOracleEnable_disable_clause)
 public:
  explicit _TOracleEnable_disable_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleEnableDisableClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TLz_List* Items = nullptr;  // _TOracleEnable_disable_clause_item nodes, no separators
};

// The index attributes of CREATE INDEX, one a line.
class _TOracleIndexAttributes : public _TOracleElement {
  LZ_CLASS(_TOracleIndexAttributes)
 public:
  explicit _TOracleIndexAttributes(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleIndexAttributes;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TLz_List* Items = nullptr;  // index attribute nodes, no separators
};

// ---- materialized views -----------------------------------------------------------------------

// One refresh option; the grammar fills one alternative.
class _TOracleCreate_mv_refresh_option : public _TOracleElement {
  LZ_CLASS(_TOracleCreate_mv_refresh_option)
 public:
  explicit _TOracleCreate_mv_refresh_option(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleCreateMvRefreshOption;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* FastToken = nullptr;
  TSourceToken* CompleteToken = nullptr;
  TSourceToken* ForceToken = nullptr;
  TSourceToken* OnToken = nullptr;  // of ON DEMAND and ON COMMIT
  TSourceToken* DemandToken = nullptr;
  TSourceToken* CommitToken = nullptr;
  TSourceToken* StartToken = nullptr;
  TSourceToken* WithToken = nullptr;  // of START WITH, WITH PRIMARY KEY and WITH ROWID
  TSourceToken* NextToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* RowidToken = nullptr;
  TSourceToken* UsingToken = nullptr;  // with RollbackItems
  TLz_Node* StartWithExpression = nullptr;
  TLz_Node* NextExpression = nullptr;
  // TLz_DummyNode items, their words in their slots (DEFAULT ROLLBACK
  // SEGMENT, ROLLBACK SEGMENT name, ENFORCED CONSTRAINTS ...).
  TLz_List* RollbackItems = nullptr;
};

// NEVER REFRESH, or REFRESH and its options.
class _TOracleCreate_mv_refresh : public _TOracleElement {
  LZ_CLASS(_TOracleCreate_mv_refresh)
 public:
  explicit _TOracleCreate_mv_refresh(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleCreateMvRefresh;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* NeverToken = nullptr;
  TSourceToken* RefreshToken = nullptr;
  // _TOracleCreate_mv_refresh_option nodes only (another item fails the
  // text and the walk with EInvalidCast); nil for NEVER REFRESH.
  TLz_List* RefreshOptions = nullptr;
};

// One option of a materialized view log; the first set part is written.
class _TOracleCreatematerializedviewlog_option : public _TOracleElement {
  LZ_CLASS(_TOracleCreatematerializedviewlog_option)
 public:
  explicit _TOracleCreatematerializedviewlog_option(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleMvLogOption;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  // The physical attributes, else the logging clause, where it stands.
  void LayoutChildren() override;

  TLz_Node* PhysicalAttributes = nullptr;  // the physical attributes clause
  TLz_Node* LoggingClause = nullptr;
  TSourceToken* TablespaceToken = nullptr;  // with TablespaceNameToken
  TSourceToken* TablespaceNameToken = nullptr;
  TSourceToken* CacheToken = nullptr;  // CACHE or NOCACHE
};

// One item of the WITH list of a materialized view log; a keyword item after
// another carries the comma before it in LeadingCommaToken.
class _TOracleCreatematerializedviewlog_withoption : public _TOracleElement {
  LZ_CLASS(_TOracleCreatematerializedviewlog_withoption)
 public:
  explicit _TOracleCreatematerializedviewlog_withoption(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleMvLogWithOption;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;

  TSourceToken* ObjectToken = nullptr;  // OBJECT ID
  TSourceToken* IdToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;  // PRIMARY KEY
  TSourceToken* KeyToken = nullptr;
  TSourceToken* RowidToken = nullptr;
  TSourceToken* SequenceToken = nullptr;
  TSourceToken* LeadingCommaToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;  // around Columns
  TSourceToken* RightParenToken = nullptr;
  TLz_List* Columns = nullptr;  // column names, each later token after its comma
};

// ---- table properties and LOB storage ---------------------------------------------------------
// These write their text from the plain texts of their tokens; their
// formatted text is the same text.

// The alternative a LOB parameter holds.
enum TOracleLobParameterKind : int32_t {
  lpkNone = 0,
  lpkEnableStorageInRow = 1,
  lpkDisableStorageInRow = 2,
  lpkChunk = 3,
  lpkPctversion = 4,
  lpkFreepools = 5,
  lpkNocache = 6,
  lpkCache = 7,
};

// The parts LOB storage parameters hold, as the grammar built them.
enum TOracleLobStorageParametersKind : int32_t {
  lspNone = 0,
  lspTablespace = 1,
  lspTablespaceParameters = 2,
  lspTablespaceParametersStorage = 3,
  lspParameters = 4,
  lspParametersStorage = 5,
  lspStorage = 6,
};

// The one form a column property has: a LOB storage clause.
constexpr int32_t kColumnPropertyLobStorage = 1;

// One LOB parameter.
class _TOracleLob_parameters_item : public _TOracleElement {
  LZ_CLASS(_TOracleLob_parameters_item)
 public:
  explicit _TOracleLob_parameters_item(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleLobParametersItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  int32_t Kind = lpkNone;  // TOracleLobParameterKind; nothing is written for another value
  TSourceToken* EnableToken = nullptr;
  TSourceToken* DisableToken = nullptr;
  TSourceToken* StorageToken = nullptr;
  TSourceToken* InToken = nullptr;
  TSourceToken* RowToken = nullptr;
  TSourceToken* ChunkToken = nullptr;
  TSourceToken* ChunkValueToken = nullptr;
  TSourceToken* PctversionToken = nullptr;
  TSourceToken* PctversionValueToken = nullptr;
  TSourceToken* FreepoolsToken = nullptr;
  TSourceToken* FreepoolsValueToken = nullptr;
  TSourceToken* NocacheToken = nullptr;
  TSourceToken* CacheToken = nullptr;
};

// [TABLESPACE name] [LOB parameters] [storage clause]: without TABLESPACE
// the text starts with a blank.
class _TOracleLob_Storage_parameters_item : public _TOracleElement {
  LZ_CLASS(_TOracleLob_Storage_parameters_item)
 public:
  explicit _TOracleLob_Storage_parameters_item(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleLobStorageParametersItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  // TOracleLobStorageParametersKind; the text and the walk read the fields.
  int32_t Kind = lspNone;
  TSourceToken* TablespaceToken = nullptr;  // with TablespaceNameToken, or nil
  TSourceToken* TablespaceNameToken = nullptr;
  TLz_List* LobParameters = nullptr;  // _TOracleLob_parameters_item nodes, or nil
  TLz_Node* StorageClause = nullptr;  // the STORAGE clause, or nil
};

// LOB ( item, ... ) STORE AS [segment] [( storage parameters )].
class _TOracleLob_storage_clause : public _TOracleElement {
  LZ_CLASS(_TOracleLob_storage_clause)
 public:
  explicit _TOracleLob_storage_clause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleLobStorageClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* LobToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* ParamsLeftParenToken = nullptr;  // with StorageParameters
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ParamsRightParenToken = nullptr;
  TSourceToken* StoreToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_List* LobItems = nullptr;  // name tokens, each later one after its comma
  _TOracleLob_Storage_parameters_item* StorageParameters = nullptr;
  TSourceToken* LobSegmentNameToken = nullptr;
};

// One column property: a LOB storage clause.
class _TOraclecolumn_properties : public _TOracleElement {
  LZ_CLASS(_TOraclecolumn_properties)
 public:
  explicit _TOraclecolumn_properties(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleColumnProperties;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  int32_t Kind = 0;  // kColumnPropertyLobStorage; nothing is written for another value
  _TOracleLob_storage_clause* LobStorageClause = nullptr;
};

// The table properties: CACHE|NOCACHE, a parallel clause, or column
// properties on one line.
class _TOracleCreate_table_properties : public _TOracleElement {
  LZ_CLASS(_TOracleCreate_table_properties)
 public:
  explicit _TOracleCreate_table_properties(TLzComponent* AOwner = nullptr)
      : _TOracleElement(AOwner) {
    NodeKind = nkOracleCreateTableProperties;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* CacheToken = nullptr;
  _TOracleParallel_clause* ParallelClause = nullptr;
  TLz_List* ColumnProperties = nullptr;  // _TOraclecolumn_properties nodes, no separators
};

}  // namespace lz
