// The parse nodes of the two MS Access statements no other dialect has:
// TRANSFORM (a crosstab query) and PARAMETERS. The Access grammar builds
// them; TAccessTransform and TAccessParameters (accessstatements.h) read
// them.
#pragma once

#include "nodes/u_nodes.h"

namespace lz {

// TRANSFORM aggregate-item query PIVOT expression.
class _TAccessTransform : public TLz_Node {
  LZ_CLASS(_TAccessTransform)
  LZ_ARENA_PLAIN(_TAccessTransform)
 public:
  explicit _TAccessTransform(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkAccessTransform;
  }
  TSourceToken* TransformToken = nullptr;
  TSourceToken* PivotToken = nullptr;
  // The select item after TRANSFORM (a TLz_ResTarget).
  TLz_Node* AggregateItem = nullptr;
  // The query (a TLz_SelectStmt).
  TLz_Node* Query = nullptr;
  // The expression after PIVOT.
  TLz_Node* PivotExpr = nullptr;
};

// PARAMETERS name type, ...: each parameter a SQL Server variable
// declaration (_TMssql_declare_var) of the typed form, each later one
// carrying its comma as its separator.
class _TAccessParameters : public TLz_Node {
  LZ_CLASS(_TAccessParameters)
  LZ_ARENA_PLAIN(_TAccessParameters)
 public:
  explicit _TAccessParameters(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkAccessParameters;
  }
  TSourceToken* ParametersToken = nullptr;
  TLz_List* ParameterList = nullptr;
};

}  // namespace lz
