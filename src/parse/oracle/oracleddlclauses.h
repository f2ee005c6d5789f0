// The Oracle clause nodes of DDL storage and indexing: constraint states with
// USING INDEX and EXCEPTIONS INTO; index properties and partitioned indexes;
// physical properties, segment attributes, logging and STORAGE; the local and
// range partitions of an index, STORE IN and key compression; the partition
// descriptions of a hash-partitioned index.
//
// Like every member of the family (oracleelement.h) a node refers to the
// tokens, sub-nodes and lists of its clause, owns none of them, and writes
// its text and walks its parts from one list of them, in source order. Each
// field is nil until the grammar action that made the node sets it; a field
// the matched form does not use stays nil and is left out of text and walk.
// GetAsText is the formatted text throughout. The only thing a node here
// owns is the nested CREATE INDEX statement that Analyze builds for
// USING INDEX ( CREATE INDEX ... ).
#pragma once

#include <cstdint>

#include "parse/oracle/oracleelement.h"

namespace lz {

class TCreateIndexSqlStatement;
class TLz_Attr;
class _TOracleKey_table_compression;
class _TOracleOn_range_partitioned_table;
class _TOracleOn_hash_partitioned_table;
class _TOracleIndex_subpartition_clause;
class _TOracleIndex_partitioning_clause;
class _TOracleStoreintablespace;
class _TOracleIndividual_hash_partitions;
class _TOracleHash_partitions_by_quantity;
class _TOraclePartitioning_storage_clause;
class _TOracleLOB_partitioning_storage;
class _TOracleSegment_attributes_clause;
class _TOraclePhysical_attributes_clause;
class _TOracleLoggingClause;
class _TOracleStorageClause;
class _TOracleUsingIndexClause;
class _TOracleExceptionsClause;

// The text and walk every class here declares: both read the class's one
// list of parts.
#define LZ_ORACLE_CLAUSE(Name, Kind)                                                           \
  LZ_CLASS(Name)                                                                               \
 public:                                                                                       \
  explicit Name(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) { NodeKind = Kind; } \
  void Iterate(TLzVisitorAbs* Visitor) override;                                               \
  WideString GetPrettyText() override;

// ---- constraint state, USING INDEX, EXCEPTIONS INTO ----------------------------------

// A run of constraint-state items, one a line: DEFERRABLE INITIALLY DEFERRED
// NOVALIDATE ...
class _TOracleConstraintState : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleConstraintState, nkOracleConstraintState)
  // _TOracleConstraintStateItem nodes, no separators; an item of another
  // class fails the text and the walk with EInvalidCast.
  TLz_List* Items = nullptr;
};

// One constraint-state item; the grammar fills exactly one form.
class _TOracleConstraintStateItem : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleConstraintStateItem, nkOracleConstraintStateItem)
  TSourceToken* QualifierToken = nullptr;  // INITIALLY of INITIALLY DEFERRED, NOT of NOT DEFERRABLE
  TSourceToken* DeferrableToken = nullptr;  // DEFERRABLE, or DEFERRED of INITIALLY DEFERRED
  TSourceToken* InitiallyToken = nullptr;   // INITIALLY of INITIALLY IMMEDIATE
  TSourceToken* ImmediateToken = nullptr;
  // A DEFERRED after InitiallyToken; no grammar form fills it (INITIALLY
  // DEFERRED uses the first two fields), text and walk still write it.
  TSourceToken* DeferredToken = nullptr;
  TSourceToken* RelyToken = nullptr;
  TSourceToken* NoRelyToken = nullptr;
  TSourceToken* EnableToken = nullptr;  // ENABLE or DISABLE
  TSourceToken* ValidateToken = nullptr;
  TSourceToken* NoValidateToken = nullptr;
  _TOracleUsingIndexClause* UsingIndexClause = nullptr;
  _TOracleExceptionsClause* ExceptionsClause = nullptr;
};

// USING INDEX [name | index properties | ( CREATE INDEX ... )], USING NO INDEX.
class _TOracleUsingIndexClause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleUsingIndexClause, nkOracleUsingIndexClause)
  ~_TOracleUsingIndexClause() override;
  // Builds CreateIndexStatement over CreateIndexNode (freeing the one built
  // before) and analyses it with Statement as its parent: 0 done, -1 failed;
  // 0 and nothing built when there is no nested CREATE INDEX.
  int32_t Analyze(TCustomSqlStatement* Statement) override;

  TSourceToken* UsingToken = nullptr;      // always set
  TSourceToken* NoToken = nullptr;         // NO of USING NO INDEX
  TSourceToken* IndexToken = nullptr;      // always set
  TSourceToken* LeftParenToken = nullptr;  // around a nested CREATE INDEX
  TSourceToken* RightParenToken = nullptr;
  TLz_Attr* IndexName = nullptr;        // an existing index
  TLz_Node* IndexProperties = nullptr;  // _TOracleIndexProperties
  // The grammar's node of the nested CREATE INDEX; set with the parentheses.
  // At most one of IndexName, IndexProperties and CreateIndexNode is set.
  TLz_Node* CreateIndexNode = nullptr;
  // Owned: the statement the latest Analyze built over CreateIndexNode.
  TCreateIndexSqlStatement* CreateIndexStatement = nullptr;

 private:
  void FreeCreateIndexStatement();
};

// EXCEPTIONS INTO table; all three parts always set.
class _TOracleExceptionsClause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleExceptionsClause, nkOracleExceptionsClause)
  // Makes the table name a table reference of Statement; returns 0.
  int32_t Analyze(TCustomSqlStatement* Statement) override;

  TSourceToken* ExceptionsToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TLz_Attr* TableName = nullptr;
};

// ---- index properties and partitioned indexes ----------------------------------------

// What CREATE INDEX (or USING INDEX) says after the columns: INDEXTYPE IS a
// domain or XML index clause (the first four fields), or one or two of a
// global partitioning, a local partitioning and index attributes (Clauses).
// Shares its kind with the domain index clause.
class _TOracleIndexProperties : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndexProperties, nkOracleIndexProperties)
  TSourceToken* IndextypeToken = nullptr;
  TSourceToken* IsToken = nullptr;
  TLz_Node* DomainIndexClause = nullptr;
  TLz_Node* XmlIndexClause = nullptr;
  // Global or local partitioned index and index attribute nodes, one a line.
  TLz_List* Clauses = nullptr;
};

// One index attribute; exactly one form is filled.
class _TOracleIndexAttribute : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndexAttribute, nkOracleIndexAttribute)
  TSourceToken* TablespaceToken = nullptr;
  TSourceToken* TablespaceNameToken = nullptr;
  TSourceToken* KeywordToken = nullptr;  // ONLINE, SORT, NOSORT, REVERSE, VISIBLE, INVISIBLE
  _TOraclePhysical_attributes_clause* PhysicalAttributes = nullptr;
  _TOracleLoggingClause* LoggingClause = nullptr;
  _TOracleKey_table_compression* CompressionClause = nullptr;
  TLz_Node* ParallelClause = nullptr;
};

// LOCAL [partitions]; at most one of the partition fields is set.
class _TOracleLocal_partitioned_index : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleLocal_partitioned_index, nkOracleLocalPartitionedIndex)
  TSourceToken* LocalToken = nullptr;  // always set
  _TOracleOn_range_partitioned_table* OnRangePartitions = nullptr;
  TLz_Node* OnListPartitions = nullptr;  // no grammar form fills it
  _TOracleOn_hash_partitioned_table* OnHashPartitions = nullptr;
  TLz_Node* OnCompositePartitions = nullptr;  // no grammar form fills it
};

// GLOBAL PARTITION BY RANGE ( columns ) ( partition ), or BY HASH ( columns )
// followed by individual partitions or a partition count.
class _TOracleGlobal_partitioned_index : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleGlobal_partitioned_index, nkOracleGlobalPartitionedIndex)
  TSourceToken* GlobalToken = nullptr;
  TSourceToken* PartitionToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* RangeToken = nullptr;      // the RANGE form
  TSourceToken* HashToken = nullptr;       // the HASH forms
  TSourceToken* LeftParenToken = nullptr;  // around the columns
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* PartitionsLeftParenToken = nullptr;  // around PartitionClause
  TSourceToken* PartitionsRightParenToken = nullptr;
  // TLz_Attr column names, each later one after its comma (SeparatorToken).
  TLz_List* Columns = nullptr;
  _TOracleIndex_partitioning_clause* PartitionClause = nullptr;             // RANGE
  _TOracleIndividual_hash_partitions* IndividualHashPartitions = nullptr;   // HASH ( ... )
  _TOracleHash_partitions_by_quantity* HashPartitionsByQuantity = nullptr;  // HASH PARTITIONS n
};

// ( PARTITION ..., PARTITION ... ) after LOCAL; all fields always set.
class _TOracleOn_range_partitioned_table : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleOn_range_partitioned_table, nkOracleOnRangePartitionedTable)
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // _TOracleOn_range_partitioned_table_item nodes, each later one after its
  // comma (SeparatorToken).
  TLz_List* Partitions = nullptr;
};

// PARTITION [name] [segment attributes] [subpartitions] of a local index.
class _TOracleOn_range_partitioned_table_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleOn_range_partitioned_table_item, nkOracleOnRangePartitionItem)
  TSourceToken* PartitionToken = nullptr;  // always set
  TSourceToken* NameToken = nullptr;
  // Holds the partition's one _TOracleSegment_attributes_clause.
  TLz_List* PartitionAttributes = nullptr;
  _TOracleIndex_subpartition_clause* SubpartitionClause = nullptr;
};

// ---- physical properties, segment attributes, logging, storage -----------------------

// Segment attributes alone; ORGANIZATION HEAP [attributes]; ORGANIZATION
// INDEX [attributes] [index-organized table clause]; ORGANIZATION EXTERNAL
// clause; CLUSTER name ( columns ).
class _TOraclePhysical_properties : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOraclePhysical_properties, nkOraclePhysicalProperties)
  // The segment attributes, the index-organized and the external table
  // clauses, each continued under its first character.
  void LayoutChildren() override;

  TSourceToken* OrganizationToken = nullptr;
  TSourceToken* HeapToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* ExternalToken = nullptr;
  TSourceToken* ClusterToken = nullptr;
  TSourceToken* ClusterNameToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;  // around the cluster columns
  TSourceToken* RightParenToken = nullptr;
  // Name tokens, each later one after its comma (its SeparatorToken).
  TLz_List* ClusterColumns = nullptr;
  _TOracleSegment_attributes_clause* SegmentAttributes = nullptr;
  TLz_Node* TableCompression = nullptr;     // no grammar form fills it
  TLz_Node* ExternalTableClause = nullptr;  // set with ExternalToken
  TLz_Node* IndexOrgTableClause = nullptr;
};

// A run of segment attributes, one a line.
class _TOracleSegment_attributes_clause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleSegment_attributes_clause, nkOracleSegmentAttributes)
  // Each item on a line of its own.
  void LayoutChildren() override;
  // _TOracleSegment_attributes_clause_item nodes; always set, never empty.
  TLz_List* Items = nullptr;
};

// One segment attribute: physical attributes, TABLESPACE name, logging or
// table compression.
class _TOracleSegment_attributes_clause_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleSegment_attributes_clause_item, nkOracleSegmentAttributesItem)
  void LayoutChildren() override;
  TSourceToken* TablespaceToken = nullptr;
  TSourceToken* TablespaceNameToken = nullptr;
  _TOracleLoggingClause* LoggingClause = nullptr;
  _TOraclePhysical_attributes_clause* PhysicalAttributes = nullptr;
  _TOracleKey_table_compression* CompressionClause = nullptr;
};

// LOGGING, NOLOGGING or FILESYSTEM_LIKE_LOGGING.
class _TOracleLoggingClause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleLoggingClause, nkOracleLoggingClause)
  TSourceToken* LoggingToken = nullptr;  // always set
};

// A run of physical attributes, one a line.
class _TOraclePhysical_attributes_clause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOraclePhysical_attributes_clause, nkOraclePhysicalAttributes)
  // Each item on a line of its own.
  void LayoutChildren() override;
  // _TOraclePhysical_attributes_clause_item nodes; always set, never empty.
  TLz_List* Items = nullptr;
};

// PCTFREE n, PCTUSED n, INITRANS n, MAXTRANS n, or a STORAGE clause.
class _TOraclePhysical_attributes_clause_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOraclePhysical_attributes_clause_item, nkOraclePhysicalAttributesItem)
  void LayoutChildren() override;
  TSourceToken* KeywordToken = nullptr;
  TSourceToken* ValueToken = nullptr;
  _TOracleStorageClause* StorageClause = nullptr;
};

// STORAGE ( item ... ), the items stacked under the first one. Each item is
// a TLz_DummyNode whose Slot1 .. Slot3 hold its tokens: the keyword (INITIAL,
// NEXT, MINEXTENTS, MAXEXTENTS, PCTINCREASE, FREELISTS, FREELIST, OPTIMAL,
// BUFFER_POOL, ENCRYPT), then the value (GROUPS for FREELIST GROUPS), then
// the size unit (the count of FREELIST GROUPS); IntValue1 the keyword's code,
// which the clause does not read. An item of another class fails the text and
// the layout with EInvalidCast.
class _TOracleStorageClause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleStorageClause, nkOracleStorageClause)
  // Every item after the first starts a line.
  void MarkLineBreaks() override;
  // The later items start in the column of the first.
  void LayoutChildren() override;

  TSourceToken* StorageToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_List* Items = nullptr;  // at least one item, no separators
};

// ---- local and range index partitions, STORE IN, compression -------------------------

// STORE IN ( tablespaces ) [ ( partitions ) ] after LOCAL.
class _TOracleOn_hash_partitioned_table : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleOn_hash_partitioned_table, nkOracleOnHashPartitionedTable)
  _TOracleStoreintablespace* StoreInClause = nullptr;  // always set
  TSourceToken* LeftParenToken = nullptr;              // nil in the STORE IN-only form
  TSourceToken* RightParenToken = nullptr;
  // _TOracleOn_range_partitioned_table_item nodes, each later one after its
  // comma; nil in the STORE IN-only form.
  TLz_List* Partitions = nullptr;
};

// The subpartitions of a local index partition: STORE IN ( ... ) or
// ( SUBPARTITION ..., ... ).
class _TOracleIndex_subpartition_clause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndex_subpartition_clause, nkOracleIndexSubpartitionClause)
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  _TOracleStoreintablespace* StoreInClause = nullptr;  // the STORE IN form
  // _TOracleOn_index_subpartition_clause_item nodes, each later one after its
  // comma; the list form.
  TLz_List* Subpartitions = nullptr;
};

// SUBPARTITION [name] [TABLESPACE name] [compression].
class _TOracleOn_index_subpartition_clause_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleOn_index_subpartition_clause_item, nkOracleIndexSubpartitionItem)
  TSourceToken* SubpartitionToken = nullptr;  // always set
  TSourceToken* NameToken = nullptr;
  TSourceToken* TablespaceToken = nullptr;
  TSourceToken* TablespaceNameToken = nullptr;  // set with TablespaceToken
  _TOracleKey_table_compression* CompressionClause = nullptr;
};

// STORE IN ( tablespace, ... ); all fields always set.
class _TOracleStoreintablespace : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleStoreintablespace, nkOracleStoreInTablespace)
  TSourceToken* StoreToken = nullptr;
  TSourceToken* InToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // Name tokens, each later one after its comma (its SeparatorToken).
  TLz_List* Tablespaces = nullptr;
};

// COMPRESS [n], NOCOMPRESS, COMPRESS FOR ALL | DIRECT_LOAD OPERATIONS.
class _TOracleKey_table_compression : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleKey_table_compression, nkOracleKeyCompression)
  TSourceToken* CompressToken = nullptr;  // COMPRESS or NOCOMPRESS; always set
  TSourceToken* PrefixLengthToken = nullptr;
  // The FOR ... OPERATIONS forms; written in sentence order, OPERATIONS last.
  TSourceToken* ForToken = nullptr;
  TSourceToken* AllToken = nullptr;
  TSourceToken* OperationsToken = nullptr;  // set with ForToken
  TSourceToken* DirectLoadToken = nullptr;
};

// PARTITION [name] VALUES LESS THAN values [segment attributes], the
// partition of GLOBAL PARTITION BY RANGE.
class _TOracleIndex_partitioning_clause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndex_partitioning_clause, nkOracleIndexPartitioningClause)
  TSourceToken* PartitionToken = nullptr;  // always set
  TSourceToken* NameToken = nullptr;
  TSourceToken* ValuesToken = nullptr;
  TSourceToken* LessToken = nullptr;
  TSourceToken* ThanToken = nullptr;
  // TLz_Const values, each later one after its comma; no parentheses.
  TLz_List* BoundValues = nullptr;
  _TOracleSegment_attributes_clause* SegmentAttributes = nullptr;
};

// ---- hash partitions of a global index ------------------------------------------------

// PARTITIONS n [STORE IN (...)] [compression] [OVERFLOW STORE IN (...)].
class _TOracleHash_partitions_by_quantity : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleHash_partitions_by_quantity, nkOracleHashPartitionsByQuantity)
  TSourceToken* PartitionsToken = nullptr;
  TSourceToken* QuantityToken = nullptr;
  // STORE IN, compression and OVERFLOW STORE IN nodes, one a line, no
  // separators; nil when nothing follows the count.
  TLz_List* Options = nullptr;
};

// OVERFLOW STORE IN ( tablespace, ... ).
class _TOracleOverflowstoreintablespace : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleOverflowstoreintablespace, nkOracleOverflowStoreIn)
  TSourceToken* OverflowToken = nullptr;
  _TOracleStoreintablespace* StoreInClause = nullptr;
};

// ( PARTITION ..., PARTITION ... ) of a hash-partitioned index.
class _TOracleIndividual_hash_partitions : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndividual_hash_partitions, nkOracleIndividualHashPartitions)
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // _TOracleIndividual_hash_partition_item nodes, each later one after its
  // comma.
  TLz_List* Partitions = nullptr;
};

// PARTITION [name] [storage clauses].
class _TOracleIndividual_hash_partition_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleIndividual_hash_partition_item, nkOracleIndividualHashPartitionItem)
  TSourceToken* PartitionToken = nullptr;
  TSourceToken* NameToken = nullptr;
  _TOraclePartitioning_storage_clause* StorageClause = nullptr;
};

// The storage clauses of one hash partition, one a line.
class _TOraclePartitioning_storage_clause : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOraclePartitioning_storage_clause, nkOraclePartitioningStorage)
  // _TOraclePartitioning_storage_clause_item nodes, no separators.
  TLz_List* StorageItems = nullptr;
};

// One storage clause of a hash partition; the item holds one form: TABLESPACE
// name; OVERFLOW [TABLESPACE name]; compression; LOB storage; VARRAY item
// STORE AS [SECUREFILE | BASICFILE] LOB segment.
class _TOraclePartitioning_storage_clause_item : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOraclePartitioning_storage_clause_item, nkOraclePartitioningStorageItem)
  TSourceToken* TablespaceToken = nullptr;
  TSourceToken* TablespaceNameToken = nullptr;
  TSourceToken* OverflowToken = nullptr;
  TSourceToken* VarrayToken = nullptr;
  TSourceToken* VarrayItemToken = nullptr;
  TSourceToken* StoreToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TSourceToken* LobToken = nullptr;
  TSourceToken* LobSegmentNameToken = nullptr;
  TSourceToken* LobFileKindToken = nullptr;  // SECUREFILE or BASICFILE
  _TOracleKey_table_compression* CompressionClause = nullptr;
  _TOracleLOB_partitioning_storage* LobStorage = nullptr;
};

// LOB ( item ) STORE AS [SECUREFILE | BASICFILE] [segment] [( TABLESPACE name )].
class _TOracleLOB_partitioning_storage : public _TOracleElement {
  LZ_ORACLE_CLAUSE(_TOracleLOB_partitioning_storage, nkOracleLobPartitioningStorage)
  TSourceToken* LobToken = nullptr;  // LOB to AS always set
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* LobItemToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* StoreToken = nullptr;
  TSourceToken* AsToken = nullptr;
  // The parenthesised TABLESPACE part: these four set together or not at all.
  TSourceToken* TablespaceLeftParenToken = nullptr;
  TSourceToken* TablespaceRightParenToken = nullptr;
  TSourceToken* TablespaceToken = nullptr;
  TSourceToken* TablespaceNameToken = nullptr;
  TSourceToken* LobSegmentNameToken = nullptr;
  TSourceToken* LobFileKindToken = nullptr;  // SECUREFILE or BASICFILE
};

#undef LZ_ORACLE_CLAUSE

}  // namespace lz
