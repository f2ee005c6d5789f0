// Raw grammar nodes shared by the dialect grammars: dotted names, constants
// and the query node. Only the fields the node factory and the parse loop
// fill are here; the analyses and texts of these nodes grow on them.
#pragma once

#include <cstdint>

#include "nodes/names.h"
#include "nodes/u_nodes.h"

namespace lz {

// A constant: a number, string, NULL, a date or interval literal and the like.
class TLz_Const : public TLz_Node {
  LZ_CLASS(TLz_Const)
 public:
  explicit TLz_Const(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 32; }
  void Iterate(TLzVisitorAbs* Visitor) override;

  uint16_t ConstKind = 0;
  TSourceToken* ValueToken = nullptr;
};

// A query: one SELECT, or two queries joined by a set operator.
class TLz_SelectStmt : public TLz_Node {
  LZ_CLASS(TLz_SelectStmt)
 public:
  explicit TLz_SelectStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 300; }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* SelectToken = nullptr;
  TLz_List* SelectList = nullptr;
  TLz_List* FromList = nullptr;
  TLz_Node* WhereCondition = nullptr;
  uint8_t SetOperator = 0;  // 0 none
  TSourceToken* SetOperatorToken = nullptr;
  TLz_Node* LeftQuery = nullptr;
  TLz_Node* RightQuery = nullptr;
};

}  // namespace lz
