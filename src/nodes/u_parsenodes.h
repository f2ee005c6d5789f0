// Raw grammar nodes shared by the dialect grammars: dotted names, constants
// and the query node. The other raw nodes are in nodes/rawnodes*.h.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/names.h"
#include "nodes/u_nodes.h"

namespace lz {

// A constant: a number, string, NULL, a date or interval literal and the like.
// Its kind, chosen by the grammar, decides which tokens its text writes: one
// token, all its keyword tokens, or a keyword, an operand and a keyword.
class TLz_Const : public TLz_Node {
  LZ_CLASS(TLz_Const)
 public:
  explicit TLz_Const(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 32; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;

  // The parts of the rarer forms; most constants are one token and never
  // have them, so they live apart and are made on first write.
  struct TRareParts {
    int32_t IntPart1 = kNoValue;
    int32_t IntPart2 = kNoValue;
    int32_t IntPart3 = kNoValue;
    int32_t IntPart4 = kNoValue;
    // The keyword-operand-keyword form.
    TSourceToken* FirstToken = nullptr;
    TSourceToken* LastToken = nullptr;
    TLz_Node* Operand = nullptr;
    // Qualifier nodes of the interval kinds; their tokens are keyword tokens too.
    TLz_Node* QualifierNode1 = nullptr;
    TLz_Node* QualifierNode2 = nullptr;
  };
  TRareParts& Parts();
  // Nil while none was written.
  const TRareParts* PartsIfMade() const { return FParts.get(); }

  uint16_t ConstKind = 0;
  TSourceToken* ValueToken = nullptr;  // also keyword token 0

 private:
  WideString Text(bool Pretty);

  std::unique_ptr<TRareParts> FParts;
};

// A query: one SELECT block, or two queries joined by a set operator.
//
// Parentheses: with n the sum of the outer and inner counts, the first n
// keyword tokens are the "(" tokens, the next n the ")" tokens, and the
// SELECT keyword follows at index 2n.
class TLz_SelectStmt : public TLz_Node {
  LZ_CLASS(TLz_SelectStmt)
 public:
  explicit TLz_SelectStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = 300; }
  void Iterate(TLzVisitorAbs* Visitor) override;

  // One more pair of parentheses around the whole node.
  void EncloseInParentheses(TSourceToken* LeftParen, TSourceToken* RightParen);
  // Trailing options were attached to the parenthesised block: its
  // parentheses now enclose the block only.
  void MoveOuterParenthesesInside();
  int32_t ParenthesisCount() const { return OuterParenCount + InnerParenCount; }
  // The SELECT keyword: the keyword token after the parentheses.
  TSourceToken* SelectKeyword();

  TLz_Node* DistinctClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TLz_Node* IntoTarget = nullptr;
  TLz_Node* IntoClause = nullptr;
  TLz_List* SelectList = nullptr;
  TLz_List* FromList = nullptr;
  TLz_Node* FromClause = nullptr;  // keyword token 0 FROM
  TLz_Node* WhereCondition = nullptr;
  TLz_Node* WhereClause = nullptr;  // WHERE, or WHERE CURRENT OF
  TLz_List* GroupByList = nullptr;
  TLz_Node* GroupByClause = nullptr;
  TLz_Node* HavingCondition = nullptr;
  TLz_Node* HavingClause = nullptr;
  TLz_Node* HierarchicalClause = nullptr;
  TSourceToken* SelectToken = nullptr;
  TLz_List* OrderByList = nullptr;
  TLz_Node* OrderByClause = nullptr;
  TLz_Node* OptionClause = nullptr;
  TLz_Node* LimitClause = nullptr;
  TLz_Node* ForUpdateClause = nullptr;  // node kind 61
  TLz_Node* ForClause = nullptr;        // node kind 140
  TLz_Node* ComputeClause = nullptr;
  // 0 none, 1 UNION, 2 UNION ALL, 3 MINUS, 4 INTERSECT, 5 INTERSECT ALL,
  // 6 EXCEPT, 7 EXCEPT ALL.
  uint8_t SetOperator = 0;
  TSourceToken* AllToken = nullptr;
  TSourceToken* SetOperatorToken = nullptr;
  TLz_Node* LeftQuery = nullptr;
  TLz_Node* RightQuery = nullptr;
  bool BulkCollect = false;
  int32_t OuterParenCount = 0;
  int32_t InnerParenCount = 0;
  TLz_Node* FetchFirstClause = nullptr;
  TLz_Node* OptimizeForClause = nullptr;
  TLz_Node* IsolationClause = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithToken2 = nullptr;  // the ";" written in front of WITH
  TLz_List* WithList = nullptr;
  TLz_Node* ValueClause = nullptr;
  TLz_Node* SubqueryRestriction = nullptr;
  TLz_Node* MySQLSelectOptions = nullptr;
  TLz_List* Db2OptionList = nullptr;
};

}  // namespace lz
