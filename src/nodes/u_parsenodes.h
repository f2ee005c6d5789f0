// Raw grammar nodes shared by the dialect grammars: dotted names, constants
// and the query node. The other raw nodes are in nodes/rawnodes*.h.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/names.h"
#include "nodes/u_nodes.h"

namespace lz {

// TLz_Const::ConstKind of the literals every dialect grammar makes alike.
inline constexpr uint16_t kConstNumber = 62;           // with a fraction or an exponent
inline constexpr uint16_t kConstInteger = 71;          // digits only
inline constexpr uint16_t kConstKeyword = 81;          // NULL and the other value words
inline constexpr uint16_t kConstSystemVariable = 86;   // a SQL Server @@ variable
inline constexpr uint16_t kConstString = 302;          // a string literal

// A constant: a number, string, NULL, a date or interval literal and the like.
// Its kind, chosen by the grammar, decides which tokens its text writes: one
// token, all its keyword tokens, or a keyword, an operand and a keyword.
//
// Final: the bounds walk takes a constant's words (LeafWords) instead of its
// Iterate, which no class may change.
class TLz_Const final : public TLz_Node {
  LZ_CLASS(TLz_Const)
  LZ_ARENA_PLAIN(TLz_Const)
 public:
  explicit TLz_Const(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkConst; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Which tokens a constant of a kind writes: one, all its keyword tokens,
  // or a keyword, an operand and a keyword.
  enum class TShape : uint8_t { OneToken, AllKeywords, Enclosed };
  static constexpr TShape ShapeOf(uint16_t Kind) {
    switch (Kind) {
      case 10:
      case 162:
      case 163:
      case 164:
      case 165:
      case 166:
      case 167:
      case 168:
      case 357:
      case 358:
      case 363:
        return TShape::AllKeywords;
      case 356:
        return TShape::Enclosed;
      default:
        return TShape::OneToken;
    }
  }
  // The one several-word kind whose first word stands for the constant.
  static constexpr uint16_t kFirstWordStandsKind = 10;

  // Room for the words of a constant walked as a leaf.
  static constexpr int32_t kMostLeafWords = 8;
  // Nearly every constant is one word: the count of the words its walk
  // takes, put in Words, or -1 for a constant whose walk is more. Inline
  // for a constant of one word, as the bounds walk asks at nearly every
  // operand: its keywords are counted once, and the word read without
  // asking again whether there are any.
  int32_t LeafWords(TLzVisitedAbs** Words) {
    if (ShapeOf(ConstKind) != TShape::OneToken && ConstKind != kFirstWordStandsKind) {
      return LeafWordsOfSeveral(Words);
    }
    if (const TLzKeywordView keywords = KeywordTokens();
        keywords != nullptr && keywords->Count() > 0) {
      Words[0] = keywords->First();
      return 1;
    }
    if (ValueToken == nullptr) return 0;
    Words[0] = ValueToken;
    return 1;
  }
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
  // LeafWords of the kinds of several words or of an operand.
  int32_t LeafWordsOfSeveral(TLzVisitedAbs** Words);

  std::unique_ptr<TRareParts> FParts;
};

// A query: one SELECT block, or two queries joined by a set operator.
//
// Parentheses: with n the sum of the outer and inner counts, the first n
// keyword tokens are the "(" tokens, the next n the ")" tokens, and the
// SELECT keyword follows at index 2n.
class TLz_SelectStmt : public TLz_Node {
  LZ_CLASS(TLz_SelectStmt)
  LZ_ARENA_PLAIN(TLz_SelectStmt)
 public:
  explicit TLz_SelectStmt(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkSelectStmt;
  }
  ~TLz_SelectStmt() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The ";" that ended the query as a statement: kept in the rare part, as
  // most queries are nested ones that never end a statement.
  TSourceToken* StatementSemicolon() const override { return SemicolonToken(); }
  bool SetStatementSemicolon(TSourceToken* Token) override {
    if (Token != nullptr || FRare != nullptr) Rare().SemicolonToken = Token;
    return true;
  }

  // One more pair of parentheses around the whole node.
  void EncloseInParentheses(TSourceToken* LeftParen, TSourceToken* RightParen);
  // Trailing options were attached to the parenthesised block: its
  // parentheses now enclose the block only.
  void MoveOuterParenthesesInside();
  int32_t ParenthesisCount() const { return OuterParenCount + InnerParenCount; }
  // The SELECT keyword: the keyword token after the parentheses.
  TSourceToken* SelectKeyword();

  // A query block's parts. A set-operation node has none of them: its
  // parts are SetOperator, the two queries and the trailing clauses below.
  //
  // The DISTINCT part (TLz_SelectDistinct); nil, or of form dfNone, when no
  // word is written.
  TLz_Node* DistinctClause = nullptr;
  TLz_List* SelectList = nullptr;  // TLz_ResTarget items
  TLz_List* FromList = nullptr;    // TLz_TableRef and TLz_JoinExpr items; nil without FROM
  TLz_Node* FromClause = nullptr;  // keyword token 0 FROM
  TLz_Node* WhereCondition = nullptr;  // nil without WHERE
  TLz_Node* WhereClause = nullptr;     // keyword tokens WHERE, or WHERE CURRENT OF; nil without
  // The grouping items (TLzGroupByItem), also the GROUP BY node's List1;
  // nil without GROUP BY.
  TLz_List* GroupByList = nullptr;
  TLz_Node* GroupByClause = nullptr;    // keyword tokens GROUP, BY and trailing words; nil without
  TLz_Node* HavingCondition = nullptr;  // nil without HAVING
  TLz_Node* HavingClause = nullptr;     // keyword token 0 HAVING; nil without
  TSourceToken* SelectToken = nullptr;  // the SELECT keyword; nil on a set operation
  // Trailing clauses, on a query block or on a set operation.
  TLz_List* OrderByList = nullptr;           // TLz_SortGroupBy items; nil without ORDER BY
  TLz_Node* OrderByClause = nullptr;         // keyword tokens ORDER and BY; List1 the items
  TSourceToken* AllToken = nullptr;          // ALL after the set operator; nil without
  TSourceToken* SetOperatorToken = nullptr;  // UNION, MINUS, ...; nil on a query block
  TLz_Node* LeftQuery = nullptr;             // the operands of a set operation (TLz_SelectStmt)
  TLz_Node* RightQuery = nullptr;
  TSourceToken* WithToken = nullptr;  // WITH of a common table expression list; nil without
  TLz_List* WithList = nullptr;       // the common table expressions
  // Parenthesis pairs around the whole node and around its body only (see
  // the class comment).
  int32_t OuterParenCount = 0;
  int32_t InnerParenCount = 0;
  // TLzSetOperator: soNone for a query block; for a set operation, the
  // operator joining LeftQuery and RightQuery.
  uint8_t SetOperator = soNone;

  // The clauses of the rarer forms (dialect clauses, INTO, locking, a
  // hierarchy): most queries have none of them, so they live apart, made on
  // first write. Each is nil without its clause.
  struct TRareParts {
    TLz_Node* TopClause = nullptr;   // SQL Server and MS Access TOP
    TLz_Node* IntoTarget = nullptr;  // the INTO target (a list or one expression)
    // The INTO words (a TLz_DummyNode whose IntValue1 is a TLzIntoForm).
    TLz_Node* IntoClause = nullptr;
    TLz_Node* HierarchicalClause = nullptr;  // START WITH / CONNECT BY
    TLz_Node* OptionClause = nullptr;        // SQL Server OPTION ( ... )
    TLz_Node* LimitClause = nullptr;         // MySQL LIMIT
    TLz_Node* ForUpdateClause = nullptr;     // a locking clause, nkForUpdateClause
    TLz_Node* ForClause = nullptr;           // SQL Server FOR XML / BROWSE, nkMssqlForClause
    TLz_Node* ComputeClause = nullptr;       // SQL Server COMPUTE
    TLz_Node* FetchFirstClause = nullptr;    // DB2 FETCH FIRST
    TLz_Node* OptimizeForClause = nullptr;   // DB2 OPTIMIZE FOR
    TLz_Node* IsolationClause = nullptr;     // DB2 WITH RR / RS / CS / UR
    TSourceToken* WithToken2 = nullptr;      // the ";" written in front of WITH
    TLz_Node* ValueClause = nullptr;         // DB2 VALUES as a query
    // WITH READ ONLY / WITH CHECK OPTION (a TLz_DummyNode whose IntValue1 is
    // a TLzSubqueryRestriction).
    TLz_Node* SubqueryRestriction = nullptr;
    TLz_Node* MySQLSelectOptions = nullptr;  // MySQL words after SELECT
    TLz_List* Db2OptionList = nullptr;       // DB2 trailing options in order (each numbered in Tag)
    TSourceToken* SemicolonToken = nullptr;  // the ";" that ended it as a statement
    bool BulkCollect = false;                // INTO was BULK COLLECT INTO
  };
  // Made on first call: in the node's arena when it has one.
  TRareParts& Rare();
  // Nil while no rare part was written.
  const TRareParts* RareIfMade() const { return FRare; }

  TLz_Node* TopClause() const { return FRare ? FRare->TopClause : nullptr; }
  TLz_Node* IntoTarget() const { return FRare ? FRare->IntoTarget : nullptr; }
  TLz_Node* IntoClause() const { return FRare ? FRare->IntoClause : nullptr; }
  TLz_Node* HierarchicalClause() const { return FRare ? FRare->HierarchicalClause : nullptr; }
  TLz_Node* OptionClause() const { return FRare ? FRare->OptionClause : nullptr; }
  TLz_Node* LimitClause() const { return FRare ? FRare->LimitClause : nullptr; }
  TLz_Node* ForUpdateClause() const { return FRare ? FRare->ForUpdateClause : nullptr; }
  TLz_Node* ForClause() const { return FRare ? FRare->ForClause : nullptr; }
  TLz_Node* ComputeClause() const { return FRare ? FRare->ComputeClause : nullptr; }
  TLz_Node* FetchFirstClause() const { return FRare ? FRare->FetchFirstClause : nullptr; }
  TLz_Node* OptimizeForClause() const { return FRare ? FRare->OptimizeForClause : nullptr; }
  TLz_Node* IsolationClause() const { return FRare ? FRare->IsolationClause : nullptr; }
  TSourceToken* WithToken2() const { return FRare ? FRare->WithToken2 : nullptr; }
  TLz_Node* ValueClause() const { return FRare ? FRare->ValueClause : nullptr; }
  TLz_Node* SubqueryRestriction() const { return FRare ? FRare->SubqueryRestriction : nullptr; }
  TLz_Node* MySQLSelectOptions() const { return FRare ? FRare->MySQLSelectOptions : nullptr; }
  TLz_List* Db2OptionList() const { return FRare ? FRare->Db2OptionList : nullptr; }
  TSourceToken* SemicolonToken() const { return FRare ? FRare->SemicolonToken : nullptr; }
  bool BulkCollect() const { return FRare != nullptr && FRare->BulkCollect; }

 private:
  TRareParts* FRare = nullptr;
};

}  // namespace lz
