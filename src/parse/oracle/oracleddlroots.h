// The root nodes of the Oracle-only statements COMMENT ON, CREATE SEQUENCE,
// CREATE SYNONYM, CREATE MATERIALIZED VIEW and CREATE MATERIALIZED VIEW LOG:
// the grammar fills them, their statement classes read them. A token field
// is nil when its word is absent.
#pragma once

#include <cstdint>

#include "nodes/u_nodes.h"

namespace lz {

class TLz_Attr;
class TLz_DummyNode;

// COMMENT ON kind [name] IS 'text'. The grammar sets the kind, the words of
// its form and the one matching name.
class _TOracleCommentOnSqlStmt : public TLz_Node {
  LZ_CLASS(_TOracleCommentOnSqlStmt)
 public:
  explicit _TOracleCommentOnSqlStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkOracleCommentOnStmt;
  }
  uint8_t ObjectKind = 0;  // a TLzDbObjType: table, field, materialized view, mining model,
                           // index type or operator
  TSourceToken* CommentToken = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TSourceToken* ColumnToken = nullptr;
  TSourceToken* OperatorToken = nullptr;
  TSourceToken* IndexTypeToken = nullptr;
  TSourceToken* IsToken = nullptr;
  TSourceToken* CommentString = nullptr;
  TSourceToken* MaterializedToken = nullptr;
  TSourceToken* ViewToken = nullptr;
  TSourceToken* MiningToken = nullptr;
  TSourceToken* ModelToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_Attr* ColumnName = nullptr;
  TLz_Attr* OperatorName = nullptr;
  TLz_Attr* IndexTypeName = nullptr;
  TLz_Attr* MaterializedViewName = nullptr;
  TLz_Attr* MiningModelName = nullptr;
};

// CREATE SEQUENCE name [options]. Each option is a dummy node: Slot1 its
// first word, Slot2 the second word of INCREMENT BY and START WITH, Node1
// its value.
class _TOracleCreateSequenceStmt : public TLz_Node {
  LZ_CLASS(_TOracleCreateSequenceStmt)
 public:
  explicit _TOracleCreateSequenceStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkOracleCreateSequenceStmt;
  }
  TSourceToken* CreateToken = nullptr;
  TSourceToken* SequenceToken = nullptr;
  TLz_Attr* SequenceName = nullptr;
  TLz_List* Options = nullptr;  // nil without options
};

// CREATE [OR REPLACE] [PUBLIC] SYNONYM name FOR target.
class _TOracleCreateSynonymStmt : public TLz_Node {
  LZ_CLASS(_TOracleCreateSynonymStmt)
 public:
  explicit _TOracleCreateSynonymStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkOracleCreateSynonymStmt;
  }
  TSourceToken* CreateToken = nullptr;
  TSourceToken* OrToken = nullptr;
  TSourceToken* ReplaceToken = nullptr;
  TSourceToken* PublicToken = nullptr;
  TSourceToken* SynonymToken = nullptr;
  TSourceToken* ForToken = nullptr;
  TLz_Attr* SynonymName = nullptr;
  TLz_Attr* TargetName = nullptr;
};

class _TOracleCreateMaterializedViewStmt : public TLz_Node {
  LZ_CLASS(_TOracleCreateMaterializedViewStmt)
 public:
  explicit _TOracleCreateMaterializedViewStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkOracleCreateMaterializedViewStmt;
  }
  // Takes the parts in source order; the option nodes hand their words
  // over: of-type (Slot1 OF, Node1 the type name), prebuilt (Slot1-Slot6),
  // cache-build (Slot1 the cache word, Node1 the parallel clause, Node2 the
  // build option with Slot1 BUILD and Slot2 IMMEDIATE or DEFERRED), FOR
  // UPDATE (Slot1-Slot2) and query rewrite (Slot1-Slot3). Any may be nil.
  void Fill(TSourceToken* Create, TSourceToken* Materialized, TSourceToken* View, TLz_Attr* Name,
            TLz_Node* Alias, TLz_Node* OfType, TLz_Node* Prebuilt, TLz_Node* Physical,
            TLz_Node* CacheBuild, TLz_Node* UsingIndex, TLz_Node* Refresh, TLz_Node* ForUpdate,
            TLz_Node* QueryRewrite, TSourceToken* As, TLz_Node* Query);

  TSourceToken* CreateToken = nullptr;
  TSourceToken* MaterializedToken = nullptr;
  TSourceToken* ViewToken = nullptr;
  TLz_Attr* ViewName = nullptr;
  TLz_Node* AliasClause = nullptr;
  TSourceToken* OfToken = nullptr;
  TLz_Attr* ObjectTypeName = nullptr;
  // ON PREBUILT TABLE, then WITH or WITHOUT REDUCED PRECISION (nil in the
  // short form).
  TSourceToken* PrebuiltTokens[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  TLz_Node* PhysicalProperties = nullptr;
  TLz_Node* ParallelClause = nullptr;
  TSourceToken* CacheToken = nullptr;  // CACHE or NOCACHE
  TSourceToken* BuildToken = nullptr;
  TSourceToken* BuildWhenToken = nullptr;  // IMMEDIATE or DEFERRED
  TLz_Node* UsingIndexClause = nullptr;
  TLz_Node* RefreshClause = nullptr;
  TSourceToken* ForToken = nullptr;
  TSourceToken* UpdateToken = nullptr;
  TSourceToken* RewriteSwitchToken = nullptr;  // ENABLE or DISABLE
  TSourceToken* QueryToken = nullptr;
  TSourceToken* RewriteToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_Node* Query = nullptr;  // the raw query
};

class _TOracleCreateMaterializedViewLogStmt : public TLz_Node {
  LZ_CLASS(_TOracleCreateMaterializedViewLogStmt)
 public:
  explicit _TOracleCreateMaterializedViewLogStmt(TLzComponent* AOwner = nullptr)
      : TLz_Node(AOwner) {
    NodeKind = nkOracleCreateMaterializedViewLogStmt;
  }
  // Takes the parts in source order: the WITH option hands over Slot1
  // (WITH) and its List1, the new-values option Slot1-Slot3. Any may be nil.
  void Fill(TSourceToken* Create, TSourceToken* Materialized, TSourceToken* View,
            TSourceToken* Log, TSourceToken* On, TLz_Attr* Table, TLz_List* Options,
            TLz_Node* Parallel, TLz_Node* WithOption, TLz_Node* NewValues);

  TSourceToken* CreateToken = nullptr;
  TSourceToken* MaterializedToken = nullptr;
  TSourceToken* ViewToken = nullptr;
  TSourceToken* LogToken = nullptr;
  TSourceToken* OnToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_List* Options = nullptr;
  TLz_Node* ParallelClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TLz_List* WithList = nullptr;
  TSourceToken* IncludingToken = nullptr;  // INCLUDING or EXCLUDING
  TSourceToken* NewToken = nullptr;
  TSourceToken* ValuesToken = nullptr;
};

}  // namespace lz
