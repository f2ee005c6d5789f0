// The clause objects the statements fill besides tables, fields and joins:
// ORDER BY items and clause, GROUP BY, FOR UPDATE and TOP. (The WITH clause
// TLzCTE is in lzclausemodel.h.)
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TSelectSqlStatement;
class TLzEmitter;

// One ORDER BY item.
class TLzOrderBy : public TLz_Node {
  LZ_CLASS(TLzOrderBy)
 public:
  explicit TLzOrderBy(TLzComponent* AOwner = nullptr);
  ~TLzOrderBy() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  TLz_Node* GetSourceNode() override { return SourceNode ? SourceNode : this; }
  // The raw node the object was read from; nil for one built in code.
  TLz_Node* SourceNode = nullptr;
  // The sort key (or the ORDER OF designator), on the item's line.
  void LayoutChildren() override;

  void SetExpression(TLz_Node* Value) { Expression = Value; }
  void SetKeyKind(uint8_t Value) { KeyKind = Value; }
  void SetSubquery(TSelectSqlStatement* Value) { Subquery = Value; }
  void SetSortOrder(uint8_t Value) { SortOrder = Value; }
  // The own "asc" and "desc" (made on first use).
  TSourceToken* GetAscToken();
  TSourceToken* GetDescToken();
  // Words written after the sort order of an item built in code (its keyword
  // tokens); made on first use.
  TLz_DummyNode* GetExtraTokens();

  TLz_Node* Expression = nullptr;
  uint8_t SortOrder = 0;  // 0 none, 1 ASC, 2 DESC
  uint8_t KeyKind = 0;    // 0 none, 1 expression, 2 subquery
  TSelectSqlStatement* Subquery = nullptr;
  int32_t Form = 1;  // 1 sort key, 2 ORDER OF designator, 3 INPUT SEQUENCE
  TSourceToken* OrderToken = nullptr;
  TSourceToken* OfToken = nullptr;
  TSourceToken* InputToken = nullptr;
  TSourceToken* SequenceToken = nullptr;
  TLz_Node* Designator = nullptr;

  // Its arena frees a sort key with the blocks until it makes tokens of
  // its own.
  LZ_ARENA_PLAIN(TLzOrderBy)
 private:
  void Compose(TLzEmitter& E);
  std::unique_ptr<TSourceToken> FAsc, FDesc;
  std::unique_ptr<TLz_DummyNode> FExtraTokens;
};

class TLzOrderByList : public TLz_Node {
  LZ_CLASS(TLzOrderByList)
  LZ_ARENA_PLAIN(TLzOrderByList)
 public:
  // An owning list is made on the heap.
  explicit TLzOrderByList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {}
  ~TLzOrderByList() override { FItems.Release(Arena()); }
  int32_t Add(TLzOrderBy* Item) { return FItems.Add(Arena(), Item); }
  int32_t GetCount() const { return FItems.Count(); }
  TLzOrderBy* GetOrderBy(int32_t Index) const;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsXml() override;
  // The separators and the items by the ORDER BY list options.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 private:
  TLzModelItems<TLzOrderBy> FItems;
};

class TLzGroupByItem : public TLz_Node {
  LZ_CLASS(TLzGroupByItem)
 public:
  explicit TLzGroupByItem(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkGroupByItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void LayoutChildren() override;
  void AnalyzeExpression(TCustomSqlStatement* Statement);

  TSourceToken* TrailingToken = nullptr;
  TLz_Node* Expression = nullptr;
  TLz_Node* SecondNode = nullptr;

  LZ_ARENA_PLAIN(TLzGroupByItem)
};

class TLzGroupBy : public TLz_Node {
  LZ_CLASS(TLzGroupBy)
 public:
  explicit TLzGroupBy(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  TLz_Node* GetSourceNode() override { return SourceNode ? SourceNode : this; }
  // The raw node the object was read from; nil for one built in code.
  TLz_Node* SourceNode = nullptr;
  // The separators and the items by the GROUP BY list options; the items'
  // later lines then follow the first item, or start one indent in on a new
  // line when the items go on a line of their own.
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void AnalyzeItems(TCustomSqlStatement* Statement);
  WideString GetItemsText();
  WideString GetItemsPrettyText();

  TSourceToken* GroupToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* ModifierToken = nullptr;
  TSourceToken* SuffixToken1 = nullptr;
  TSourceToken* SuffixToken2 = nullptr;
  TLz_List* Items = nullptr;  // of TLzGroupByItem

  LZ_ARENA_PLAIN(TLzGroupBy)
 private:
  WideString ItemsText(bool Pretty);
};

class TLzForUpdate : public TLz_Node {
  LZ_CLASS(TLzForUpdate)
 public:
  explicit TLzForUpdate(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  TLz_Node* GetSourceNode() override { return SourceNode ? SourceNode : this; }
  // The raw node the object was read from; nil for one built in code.
  TLz_Node* SourceNode = nullptr;
  void SetForm(uint8_t Value) { Form = Value; }
  void SetColumns(TLz_Node* Value) { Columns = Value; }
  void SetWaitValue(int32_t Value) { WaitValue = Value; }
  void SetWaitMode(uint8_t Value) { WaitMode = Value; }
  void AnalyzeColumns(TCustomSqlStatement* Statement);

  int32_t WaitValue = 0;
  TLz_Node* Columns = nullptr;
  uint8_t Form = 0;      // 0 OF columns, 1 three words, 2 FOR UPDATE, 3 four words
  uint8_t WaitMode = 0;  // 0 none, 1 NOWAIT, 2 WAIT n

 private:
  void Compose(TLzEmitter& E);
};

class TLzTopClause : public TLz_Node {
  LZ_CLASS(TLzTopClause)
 public:
  explicit TLzTopClause(TLzComponent* AOwner = nullptr);
  ~TLzTopClause() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // A query count becomes a SELECT of the clause's own, analysed with
  // Statement as parent.
  void Analyze(TCustomSqlStatement* Statement);

  TLz_Node* CountExpression = nullptr;
  TLz_Node* CountQuery = nullptr;
  std::unique_ptr<TSelectSqlStatement> CountSubquery;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* PercentToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* TiesToken = nullptr;
  TSourceToken* TopToken = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

// The count of a TOP clause from the grammar's count node: form 1 a plain
// count, 2 a parenthesised expression, 3 a parenthesised query (IntValue1
// the form, Node1 the count, Slot1 and Slot2 the parentheses).
void CopyTopCount(TLzTopClause* Clause, TLz_DummyNode* CountNode);

}  // namespace lz
