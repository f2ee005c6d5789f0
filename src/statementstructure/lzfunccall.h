// Function calls: the name, the arguments in the shapes the dialects write
// them (plain lists, the SQL Server CONVERT-like operand form, a MySQL CAST
// argument), the "*" or aggregate quantifier, and the analytic OVER part.
#pragma once

#include <cstdint>

#include "nodes/u_nodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TLz_Attr;
class TLz_DummyNode;
class TLz_AnalyticFunction;

// Argument shapes (TLz_FuncCall::CallForm) the node reads.
inline constexpr uint8_t kCallFormOperands = 3;  // with SQL Server: Operand1, Operand2[, Operand3]
inline constexpr uint8_t kCallFormArgsNode = 6;  // ArgsNode stands for the argument list

class TLz_FuncCall : public TLz_Node {
  LZ_CLASS(TLz_FuncCall)
 public:
  explicit TLz_FuncCall(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkFuncCall;
  }

  WideString GetName() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetAsXml() override;
  void MarkSpacing() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void InitPrettyPrinter() override;  // src/format

  // Stores the name and types its last word as a function.
  void SetFuncNameAttr(TLz_Attr* Attr);
  WideString GetFuncName() const;
  WideString GetFuncQualifier() const;
  // Whether the name's text reads DECODE, whose arguments lay out in pairs.
  bool NamesDecode() const;
  // Binds the name and the column references in the arguments to Statement.
  void Analyze(TCustomSqlStatement* Statement, TLzCustomExpression* Expression,
               uint8_t ALocation);

  // Texts a caller sets in place of the name's: one word until set.
  TLzNodeText NameOverride{this};
  TLzNodeText QualifierOverride{this};
  TLz_Attr* NameAttr = nullptr;
  TSourceToken* NameToken = nullptr;
  uint8_t StarFlag = 0;
  uint8_t QuantifierFlag1 = 0;
  uint8_t QuantifierFlag2 = 0;
  uint8_t CallForm = 0;
  uint8_t CallForm2 = 0;
  TLz_List* Args = nullptr;
  TLz_Node* ArgsOperand = nullptr;
  TLz_AnalyticFunction* AnalyticPart = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* QuantifierToken = nullptr;
  TLz_Node* Operand1 = nullptr;
  TLz_Node* Operand1Copy = nullptr;
  TSourceToken* Operand1Token1 = nullptr;
  TSourceToken* Operand1Token2 = nullptr;
  TLz_Node* Operand2 = nullptr;
  TLz_Node* Operand3 = nullptr;
  TSourceToken* TailToken1 = nullptr;
  TSourceToken* TailToken2 = nullptr;
  TLz_Node* ArgsNode = nullptr;

  // Its arena frees a call with the blocks until it holds a text of its
  // own.
  LZ_ARENA_PLAIN(TLz_FuncCall)
 private:
  bool UsesOperandForm() const;
};

// The OVER part of an analytic call, with the part some dialects write
// before OVER.
class TLz_AnalyticFunction : public TLz_Node {
  LZ_CLASS(TLz_AnalyticFunction)
 public:
  // Makes its own PARTITION, BY, OVER and parenthesis tokens; the grammars
  // put the script's tokens in their place where the script has them.
  explicit TLz_AnalyticFunction(TLzComponent* AOwner = nullptr);

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Analyze(TCustomSqlStatement* Statement, TLz_Node* Node, uint8_t ALocation);

  TSourceToken* PartitionToken;
  TSourceToken* ByToken;
  TSourceToken* OverToken;
  TSourceToken* LeftParen;
  TSourceToken* RightParen;
  TLz_List* PartitionList = nullptr;
  TLz_Node* OrderByNode = nullptr;
  TLz_DummyNode* WindowNode = nullptr;
  TLz_Node* PrefixNode = nullptr;
  TSourceToken* LeadToken1 = nullptr;
  TSourceToken* LeadToken2 = nullptr;
  TSourceToken* LeadToken3 = nullptr;
  TSourceToken* LeadCloseToken = nullptr;
  TLz_Node* LeadOrderByNode = nullptr;

 private:
  WideString Compose(bool Pretty);
};

// The argument of the MySQL CAST form: expression, AS, type.
class TLz_CastArg : public TLz_Node {
  LZ_CLASS(TLz_CastArg)
 public:
  explicit TLz_CastArg(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkCastArg; }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TLzVisitedAbs* ExprPart = nullptr;
  TLzVisitedAbs* AsPart = nullptr;
  TLzVisitedAbs* TypePart = nullptr;
};

}  // namespace lz
