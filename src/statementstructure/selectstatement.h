// The SELECT statement: the one model of a query for every vendor. It stands
// for a top-level query, every subquery, each operand of a set operation and
// the query of a WITH item. Analyze reads a raw query node (TLz_SelectStmt)
// into the clause objects; the text, XML, walk and layout are written from
// those objects, so a caller's edits of the model show in the output.
//
// Each clause has an override text a caller may set: a getter answers it when
// it is not empty, else the text made from the clause object. One blank drops
// the clause from the rebuilt text.
#pragma once

#include <memory>
#include <type_traits>

#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzCustomExpression;
class TLzGroupBy;
class TLzOrderByList;
class TLzForUpdate;
class TLz_SelectDistinct;
class TLzTopClause;
class TLzJoinList;
class TLz_SelectLimitClause;
class TLz_MssqlOptionClause;
class TLz_DummyNode;
class TLz_ValueClause;
class TLz_SelectStmt;
class TSelectSqlStatement;

// A query's FROM clause as joins, made when first read: a query whose FROM
// items are all plain table references gets its joins and their list only
// when its text, XML, walk or layout, or a caller, asks for them, as most
// queries of a script never are. Reads as the list pointer it stands for.
class TLzFromJoins {
 public:
  explicit TLzFromJoins(TSelectSqlStatement* Owner) : FOwner(Owner) {}
  TLzFromJoins(const TLzFromJoins&) = delete;
  TLzFromJoins& operator=(const TLzFromJoins&) = delete;
  TLzFromJoins& operator=(TLzJoinList* List);
  operator TLzJoinList*() const { return Get(); }
  TLzJoinList* operator->() const { return Get(); }
  // The list, made first when it waits to be.
  TLzJoinList* Get() const { return Pending() ? Make() : IfMade(); }
  // The list as it is, without making it.
  TLzJoinList* IfMade() const { return reinterpret_cast<TLzJoinList*>(FBits & ~kFlags); }
  // Whether the list is to be made from the FROM items on first read.
  bool Pending() const { return (FBits & kPending) != 0; }
  void SetPending(bool Value) { FBits = (FBits & ~kPending) | (Value ? kPending : 0); }
  // Whether the list is on the heap, the query's to free; one in the arena
  // goes with it. Known without reading the list, which a script's
  // teardown would otherwise fetch for each query only to learn this.
  bool Owned() const { return (FBits & kOwned) != 0; }

 private:
  // The list's pointer with the waiting flag and the owned flag in its low
  // bits: every query holds one, and a script holds a query per line.
  static constexpr uintptr_t kPending = 1;
  static constexpr uintptr_t kOwned = 2;
  static constexpr uintptr_t kFlags = kPending | kOwned;
  TLzJoinList* Make() const;
  mutable uintptr_t FBits = 0;
  TSelectSqlStatement* FOwner;
};

class TSelectSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TSelectSqlStatement)
 public:
  explicit TSelectSqlStatement(TDbVendor Vendor);
  ~TSelectSqlStatement() override;

  // ---- analysis (selectanalysis.cpp) ------------------------------------------------
  // 0 when the raw query node was read; -1 without one, or when reading it
  // failed (what was read so far stays attached).
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  // Analyze's two halves for a set operation: up to the left operand, made
  // but not read (1; 0 when the query is no set operation and was read
  // whole, -1 on failure), and from the right operand on.
  int32_t AnalyzeStart(TCustomSqlStatement* Parent);
  int32_t AnalyzeSetOperationEnd(TCustomSqlStatement* Scope);
  void ResetAnalysis() override;
  // The result column of this query a name refers to: the column's last
  // name token, or with MatchAliases the alias token; nil when none.
  virtual TSourceToken* FindResultColumn(WideStringView Name, bool MatchAliases);

  // ---- text, XML, walk and layout (selecttext.cpp) ----------------------------------------
  void RebuildText() override;
  WideString GetAsXml() override;
  // Its XML stands for it in a parse-tree dump.
  bool HasOwnXml() const override { return true; }
  TLz_Node* WalkedAheadOfItself() const override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void IterateSetOperations(TLzVisitorAbs* Visitor);
  void InitPrettyPrinter() override;
  void AppendIndentedText(TLz_Node* Target) override;
  void MarkLineBreaks() override;
  void AlignKeywords() override;
  bool CollectChildLayouts(std::vector<TLzLayoutCall>& Calls) override;
  void LayoutChildren() override;

  // The clause getters.
  WideString GetSelectListText();
  WideString GetSelectListPrettyText();
  WideString GetFromText();
  WideString GetFromPrettyText();
  WideString GetIntoText();
  WideString GetIntoPrettyText();
  WideString GetStartWithText();
  WideString GetConnectByText();
  WideString GetGroupByText();
  WideString GetHavingText();
  WideString GetOrderByText();
  WideString GetOrderByPrettyText();
  WideString GetForUpdateText();
  WideString GetDistinctText();
  WideString GetTopText();
  WideString GetLimitText();
  WideString GetComputeText();
  WideString GetComputePrettyText();
  WideString GetOptionClauseText();
  WideString GetForClauseText();
  WideString GetFetchFirstText();
  WideString GetOptimizeForText();
  WideString GetIsolationClauseText();
  WideString GetSubqueryRestrictionText();

  // Setters keep the reference only.
  void SetGroupBy(TLzGroupBy* Value) { GroupBy = Value; }
  void SetHavingCondition(TLzCustomExpression* Value) { HavingCondition = Value; }
  void SetLeftStmt(TSelectSqlStatement* Value) { LeftStmt = Value; }
  void SetRightStmt(TSelectSqlStatement* Value) { RightStmt = Value; }
  void SetOrderByList(TLzOrderByList* Value) { OrderByList = Value; }
  void SetForUpdate(TLzForUpdate* Value) { ForUpdate = Value; }
  void SetDistinct(TLz_SelectDistinct* Value) { Distinct = Value; }
  void SetTop(TLzTopClause* Value) { TopClause = Value; }
  void SetFromJoins(TLzJoinList* Value) { FromJoins = Value; }
  void SetSelectOptions(TLz_Node* Value) { SetClause(&TRareClauses::SelectOptions, Value); }
  void SetValueClause(TLz_ValueClause* Value) { ValueClause = Value; }
  void SetSubqueryRestriction(TLz_Node* Value) {
    SetClause(&TRareClauses::SubqueryRestriction, Value);
  }

  // The clauses few queries have: made when the first is set.
  struct TRareClauses {
    TLzCustomExpression* IntoExpression = nullptr;
    TLzCustomExpression* StartWithCondition = nullptr;
    TLzCustomExpression* ConnectByCondition = nullptr;
    TLz_Node* ComputeClause = nullptr;
    TLz_MssqlOptionClause* OptionClause = nullptr;
    TLz_DummyNode* FetchFirstClause = nullptr;
    TLz_DummyNode* OptimizeForClause = nullptr;
    TLz_DummyNode* IsolationClause = nullptr;
    TLz_Node* SubqueryRestriction = nullptr;
    TLz_Node* ForClause = nullptr;  // SQL Server FOR XML / FOR BROWSE, nkMssqlForClause
    TLz_Node* SelectOptions = nullptr;  // MySQL, written after DISTINCT
  };
  const TRareClauses& Clauses() const { return FRareParts ? FRareParts->Clauses : NoClauses(); }
  TRareClauses& MutableClauses() { return MutableRareParts().Clauses; }
  // Sets one of them, making the part only for a clause that is there.
  template <class T>
  void SetClause(T* TRareClauses::*Field, std::type_identity_t<T*> Value) {
    if (Value != nullptr || FRareParts) MutableClauses().*Field = Value;
  }

  // The override texts of the clauses, each empty until a caller sets it;
  // made on first write, as most statements never have one.
  struct TClauseTexts {
    TLzSparseText SelectListText;
    TLzSparseText FromClauseText;
    TLzSparseText IntoPrettyText;
    TLzSparseText ConnectByText;
    TLzSparseText StartWithText;
    TLzSparseText GroupByText;
    TLzSparseText HavingText;
    TLzSparseText ForUpdateText;
    TLzSparseText DistinctText;
    TLzSparseText TopText;
    TLzSparseText LimitText;
    TLzSparseText OrderByText;
    TLzSparseText ComputeText;
    TLzSparseText OptionClauseText;
    TLzSparseText FetchFirstText;
    TLzSparseText IntoText;
    TLzSparseText OptimizeForText;
    TLzSparseText IsolationClauseText;
    TLzSparseText SubqueryRestrictionText;
    TLzSparseText ForClauseText;
  };
  const TClauseTexts& Texts() const { return FRareParts ? FRareParts->Texts : NoTexts(); }
  TClauseTexts& MutableTexts() { return MutableRareParts().Texts; }

  // The raw query node, nil when the root is something else.
  TLz_SelectStmt* RawSelect() const;

  TLzGroupBy* GroupBy = nullptr;
  TLzCustomExpression* HavingCondition = nullptr;
  TSelectSqlStatement* RightStmt = nullptr;
  TSelectSqlStatement* LeftStmt = nullptr;
  TLzOrderByList* OrderByList = nullptr;
  TLzForUpdate* ForUpdate = nullptr;
  TLz_SelectDistinct* Distinct = nullptr;
  TLzTopClause* TopClause = nullptr;
  // Owned, or in the model arena; does not own its joins. Nil for a query
  // without FROM; made on first read when every FROM item is a table, and
  // only then does each of those tables know its join.
  TLzFromJoins FromJoins{this};
  TLz_SelectLimitClause* LimitClause = nullptr;
  TLz_ValueClause* ValueClause = nullptr;
  bool GroupByBeforeHaving = true;
  // TLzSetOperator, copied from the raw query node: soNone for a plain
  // query, else the operator joining LeftStmt and RightStmt.
  uint8_t SetOperator = soNone;
  // Parentheses around the whole statement, its ORDER BY included, and
  // those around the query body only.
  int32_t ParenCount = 0;
  int32_t InnerParenCount = 0;
  bool BulkCollect = false;
  // The query of a WITH item, or a top-level query that starts with WITH:
  // names in it are not looked up in an enclosing statement.
  bool IsCteQuery = false;

 private:
  static const TClauseTexts& NoTexts();
  static const TRareClauses& NoClauses();
  void ClearReadTexts();
  // The rare clauses and the override texts, made together on first write:
  // one pointer in every query instead of two.
  struct TRareQueryParts {
    TRareClauses Clauses;
    TClauseTexts Texts;
  };
  TRareQueryParts& MutableRareParts() {
    if (!FRareParts) FRareParts = std::make_unique<TRareQueryParts>();
    return *FRareParts;
  }
  std::unique_ptr<TRareQueryParts> FRareParts;
};

}  // namespace lz
