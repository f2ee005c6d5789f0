// The nodes built beside expressions for constructs of more than two parts:
// CASE with its WHEN items, RETURNING ... INTO, expression lists, and the
// object and array accesses.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "statementstructure/lzexpression.h"

namespace lz {

class TLz_Attr;
class TLz_DummyNode;
class TLzCaseWhen;

// CASE [input] WHEN ... THEN ... [ELSE ...] END. Keyword tokens: 0 CASE, 1 END.
class TLzCaseExpression : public TLzCustomExpression {
  LZ_CLASS(TLzCaseExpression)
 public:
  explicit TLzCaseExpression(TLzComponent* AOwner = nullptr);

  bool HasOwnForm() const override { return true; }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // CASE and its input on the first line, each WHEN item and the ELSE part
  // on a line of its own two blanks in, END on the last line.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // Holds the ELSE part once the expression was analysed.
  WideString GetAsXml() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* Statement, uint8_t ALocation, bool ATopLevel,
               TLzCustomExpression* Parent) override;

  void SetInputExpr(TLzCustomExpression* e) { InputExpr = e; }
  void SetDefaultClause(TLz_DummyNode* Clause) { DefaultClause = Clause; }
  TSourceToken* ElseToken() const;
  TLz_Node* DefaultNode() const;

  TLzCustomExpression* InputExpr = nullptr;
  TLz_DummyNode* DefaultClause = nullptr;  // Slot1 ELSE, Node1 the default expression
  TLzCustomExpression* DefaultExpr = nullptr;
  TLz_List* WhenList = nullptr;  // of TLzCaseWhen

 private:
  WideString Compose(bool Pretty);
};

// WHEN condition THEN result. Keyword tokens: 0 WHEN, 1 THEN.
class TLzCaseWhen : public TLz_Node {
  LZ_CLASS(TLzCaseWhen)
 public:
  explicit TLzCaseWhen(TLzComponent* AOwner = nullptr);
  ~TLzCaseWhen() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* Statement, uint8_t ALocation);

  void SetConditionExpr(TLzCustomExpression* e) { ConditionExpr = e; }
  void SetResultExpr(TLzCustomExpression* e) { ResultExpr = e; }
  // Further nodes of the branch, owned by the item; made on first use.
  TLz_List* GetExtraNodes();

  TLzCustomExpression* ResultExpr = nullptr;
  TLzCustomExpression* ConditionExpr = nullptr;
  // In a branch of a CASE statement (no result), the branch's statement
  // nodes; nil in a CASE expression.
  TLz_List* Statements = nullptr;

 private:
  WideString Compose(bool Pretty);
  std::unique_ptr<TLz_List> FExtraNodes;
};

// RETURNING list INTO targets (or BULK COLLECT INTO).
class TLzReturningClause : public TLz_Node {
  LZ_CLASS(TLzReturningClause)
 public:
  explicit TLzReturningClause(TLzComponent* AOwner = nullptr);

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TLz_List* ReturnedList = nullptr;
  TLz_List* TargetList = nullptr;
  int32_t IntoForm = 1;  // 1 INTO, 2 BULK COLLECT INTO
  TSourceToken* ReturningToken;
  TSourceToken* IntoToken;
  TSourceToken* BulkToken;
  TSourceToken* CollectToken;
};

// A view of a list of expressions, which it does not own.
class TLzExpressionList : public TLz_Node {
  LZ_CLASS(TLzExpressionList)
 public:
  explicit TLzExpressionList(TLz_List* List) : TLz_Node(nullptr), Items(List) {}

  int32_t Count() const { return Items != nullptr ? Items->Count() : 0; }
  TLzCustomExpression* GetExpression(int32_t Index) const;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TLz_List* Items;
};

// Method calls and a member on an object expression.
class TLzObjectAccess : public TLz_Node {
  LZ_CLASS(TLzObjectAccess)
 public:
  explicit TLzObjectAccess(TLzComponent* AOwner = nullptr);

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* Statement, TLzCustomExpression* Expression, uint8_t ALocation);

  TLzCustomExpression* ObjectExpr = nullptr;
  TLz_Attr* MemberAttr = nullptr;
  TLz_List* MethodCalls;  // of TLz_FuncCall, each after its "."; owned
};

// A subscripted collection element.
class TLzArrayAccess : public TLz_Node {
  LZ_CLASS(TLzArrayAccess)
 public:
  explicit TLzArrayAccess(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkArrayAccess;
  }

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  void Analyze(TCustomSqlStatement*, TLzCustomExpression*, uint8_t) {}

  TLz_Node* FirstIndex = nullptr;
  TLz_Node* SecondIndex = nullptr;
  TSourceToken* MemberSeparatorToken = nullptr;
  TLz_Node* BaseNode = nullptr;
  TLz_Node* Member = nullptr;
};

template <>
struct TNodeKinds<TLzCaseWhen> : TOneNodeKind<nkCaseWhen> {};

}  // namespace lz
