// The codes nodes carry for other code to tell them apart: node kinds, set
// operators and DISTINCT forms. Each is named here once with its fixed
// number (every dialect's grammar and statement factories share them); code
// never writes the numbers themselves (scripts/check-node-kinds checks it).
#pragma once

#include <cstdint>

namespace lz {

// TLz_Node::NodeKind. The field stays a plain 16-bit integer: a kind not
// listed (a class still to come, a test's own) is legal.
enum TLzNodeKind : uint16_t {
#define LZ_NODE_KIND(name, value) name = value,
#include "nodes/nodekinds.def"
};

// TLz_SelectStmt::SetOperator: the operation a set-operation node joins its
// two operands with.
enum TLzSetOperator : uint8_t {
  soNone = 0,
  soUnion = 1,
  soUnionAll = 2,
  soMinus = 3,
  soIntersect = 4,
  soIntersectAll = 5,
  soExcept = 6,
  soExceptAll = 7,
};

// A query node is a set operation when its code is one of the seven above;
// any other value is a query block.
constexpr bool IsSetOperation(uint8_t Code) { return Code >= soUnion && Code <= soExceptAll; }

// TLz_SelectDistinct::DistinctForm. DISTINCT ON carries a parenthesised list;
// every other form is its one keyword.
enum TLzDistinctForm : uint8_t {
  dfNone = 0,
  dfDistinct = 1,
  dfDistinctOn = 2,
  dfAll = 3,
  dfUnique = 4,
  dfDistinctRow = 5,
};

}  // namespace lz
