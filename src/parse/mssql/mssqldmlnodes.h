// The SQL Server parts of the data-changing statements the grammar fills:
// the OUTPUT clause with its items and the WHEN clauses of MERGE. The
// standard INSERT, UPDATE, DELETE and MERGE statements hold them and reach
// their analysis through DmlDialectHooks(), which RegisterMssqlDmlHooks
// fills.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_AliasClause;
class TLz_Attr;
class TLz_DummyNode;
class TLz_List;
class TLzFieldList;
class TMergeSqlStatement;
class TLzEmitter;

// One item of an OUTPUT list; items after the first carry their comma as
// their separator.
class _TMssqlOutputClauseSelectItem : public _TMssqlElement {
  LZ_CLASS(_TMssqlOutputClauseSelectItem)
 public:
  explicit _TMssqlOutputClauseSelectItem(TLzComponent* AOwner = nullptr)
      : _TMssqlElement(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  void LayoutChildren() override;

  TLz_Node* Expression = nullptr;
  TLz_Node* AliasClause = nullptr;

 private:
  WideString Text(bool Pretty);
};

// OUTPUT list [INTO target [( columns )] [OUTPUT list]]. The list that has
// INTO is the Into* fields; a plain list, alone or after the INTO part, is
// OutputToken and SelectList.
class TMssqlOutputClause : public TLz_Node {
  LZ_CLASS(TMssqlOutputClause)
 public:
  explicit TMssqlOutputClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlOutputClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // Each OUTPUT on a line of its own, the INTO of the first list too; the
  // lists' separators break by the item-list options.
  void MarkLineBreaks() override;
  // Continuation lines of a list stand under its first item.
  void LayoutChildren() override;

  TSourceToken* OutputToken = nullptr;
  TLz_List* SelectList = nullptr;
  TSourceToken* IntoOutputToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* ColumnLeftParenToken = nullptr;
  TSourceToken* ColumnRightParenToken = nullptr;
  TLz_List* IntoSelectList = nullptr;
  TLz_List* IntoColumnList = nullptr;  // TLz_Attr items
  TLz_Node* IntoTarget = nullptr;      // a TLz_Attr: a table or an "@" table variable

 private:
  WideString Text(bool Pretty);
  void Compose(TLzEmitter& E);
};

// Links the columns an OUTPUT clause names to Statement: INSERTED.x and
// DELETED.x to the statement's target table, the others as ordinary column
// references; the INTO target becomes a table token of Statement with its
// column list filed under it. Statement's target table is read already.
void AnalyzeMssqlOutputClause(TLz_Node* Clause, TCustomSqlStatement* Statement);

// The action of a WHEN clause (a TLz_DummyNode): UPDATE SET (Slot1, Slot2,
// Node5 the assignments), DELETE (Slot1, IntValue1 kMergeActionDelete) or
// INSERT [( columns )] VALUES ( values ) (Slot1..Slot6 the words, Node5 the
// columns, Node6 the values; without columns Slot2, Slot3 and Node5 stay
// nil).
constexpr int32_t kMergeActionDelete = 3;

// WHEN [NOT] MATCHED [BY TARGET | BY SOURCE] [AND condition] THEN action.
class _TMssqlMergeMatchClause : public _TMssqlElement {
  LZ_CLASS(_TMssqlMergeMatchClause)
 public:
  explicit _TMssqlMergeMatchClause(TLzComponent* AOwner = nullptr);
  ~_TMssqlMergeMatchClause() override;

  // Reads the condition and the action's items into fields of Statement,
  // which OwnerStatement must be; the lists are made afresh each time.
  int32_t Analyze(TCustomSqlStatement* Statement) override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override { return GetAsText(); }
  // The action, and the VALUES of an INSERT, on lines of their own,
  // indented.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TSourceToken* WhenToken = nullptr;
  TSourceToken* NotToken = nullptr;
  TSourceToken* MatchedToken = nullptr;
  TSourceToken* ThenToken = nullptr;
  TSourceToken* AndToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* TargetToken = nullptr;
  TSourceToken* SourceToken = nullptr;
  TLz_Node* SearchCondition = nullptr;
  TLz_DummyNode* MatchedAction = nullptr;
  TLz_DummyNode* NotMatchedAction = nullptr;
  std::unique_ptr<TLzFieldList> InsertValueFields;
  std::unique_ptr<TLzFieldList> UpdateSetFields;
  std::unique_ptr<TLzFieldList> InsertColumnFields;
  TCustomSqlStatement* OwnerStatement = nullptr;  // not owned

 private:
  void Compose(TLzEmitter& E);
};

template <>
struct TNodeKinds<TMssqlOutputClause> : TOneNodeKind<nkMssqlOutputClause> {};
template <>
struct TNodeKinds<_TMssqlMergeMatchClause> : TOneNodeKind<nkMssqlMergeMatchClause> {};

// Fills the SQL Server entries of DmlDialectHooks(); any number of calls.
void RegisterMssqlDmlHooks();

}  // namespace lz
