// The FROM clause as join trees: a first table or parenthesised join, and
// the items joined to it with their join type and ON or USING condition.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "platform/lzobjlist.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TLzTable;
class TLzJoinItem;
class TLzEmitter;

// Join items in source order.
class TLzJoinItemList : public TLz_Node {
  LZ_CLASS(TLzJoinItemList)
 public:
  explicit TLzJoinItemList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {
    NodeKind = nkJoinItemList;
  }
  int32_t Add(TLzJoinItem* Item) { return FItems.Add(Item); }
  int32_t GetCount() const { return FItems.Count(); }
  TLzJoinItem* GetJoinItem(int32_t Index) const;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsXml() override;
  void LayoutChildren() override;

 private:
  TLzObjectList<TLzJoinItem> FItems;
};

// The items joined to one join's first table, in source order. A plain list,
// not a node: every FROM item of a script has one and most hold no item.
class TLzJoinItems {
 public:
  // The items are kept in the arena of Holder, the join, when it has one.
  explicit TLzJoinItems(TLz_Node* Holder) : FHolder(Holder) {}
  ~TLzJoinItems() { FItems.Release(FHolder->Arena()); }
  TLzJoinItems(const TLzJoinItems&) = delete;
  TLzJoinItems& operator=(const TLzJoinItems&) = delete;
  int32_t Add(TLzJoinItem* Item) {
    FItems.Add(FHolder->Arena(), Item);
    return GetCount() - 1;
  }
  int32_t GetCount() const { return FItems.Count(); }
  TLzJoinItem* GetJoinItem(int32_t Index) const {
    CheckListIndex(Index, GetCount());
    return FItems[Index];
  }

 private:
  TLz_Node* FHolder;
  TLzArenaArray<TLzJoinItem*> FItems;
};

class TLzJoin : public TLz_Node {
  LZ_CLASS(TLzJoin)
 public:
  explicit TLzJoin(TLzComponent* AOwner = nullptr);
  ~TLzJoin() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetAsXml() override;
  void LayoutChildren() override;
  void InitPrettyPrinter() override;  // src/format

  void SetTable(TLzTable* Value) { Table = Value; }
  void SetNestedJoin(TLzJoin* Value) { NestedJoin = Value; }
  void SetKind(uint8_t Value) { Kind = Value; }
  TLzTable* GetFirstTable();
  void AnalyzeConditions(TCustomSqlStatement* Statement);
  // Whether Node (a column or an expression over columns) names Table by its
  // name or alias, OtherTable's name and alias excepted.
  static bool ConditionRefersToTable(TLzTable* Table, TLzTable* OtherTable, TLz_Node* Node);
  // Which earlier table each item's condition depends on; answers 0.
  int32_t AssignJoinItemOrder();
  // The join's own "(" and ")" (made on first use).
  TSourceToken* GetLeftParenToken();
  TSourceToken* GetRightParenToken();

  TLzJoin* NestedJoin = nullptr;
  TLzJoinItems JoinItems{this};
  TLzTable* Table = nullptr;
  int32_t NestLevel = 0;
  uint8_t Kind = 0;  // 1 starts with a table, 2 with a nested join
  bool AliasWithAs = false;
  TLzNodeText AliasName{this};  // the alias of a parenthesised join, when it has one
  TLz_AliasClause* AliasClause = nullptr;
  TLz_Node* SourceNode = nullptr;  // the FROM item read; nil for a join built in code

  // Its arena frees a join with the blocks until it holds something of its
  // own: an alias text or its own parenthesis tokens.
  LZ_ARENA_PLAIN(TLzJoin)
 private:
  void Compose(TLzEmitter& E);
  std::unique_ptr<TSourceToken> FLeftParen, FRightParen;
};

// Join types of TLzJoinItem.
inline constexpr uint8_t kJoinCross = 1;
inline constexpr uint8_t kJoinNatural = 2;
inline constexpr uint8_t kJoinInner = 3;
inline constexpr uint8_t kJoinFullOuter = 4;
inline constexpr uint8_t kJoinRightOuter = 5;
inline constexpr uint8_t kJoinLeftOuter = 6;
inline constexpr uint8_t kJoinFull = 7;
inline constexpr uint8_t kJoinRight = 8;
inline constexpr uint8_t kJoinLeft = 9;
inline constexpr uint8_t kJoinCrossApply = 11;
inline constexpr uint8_t kJoinOuterApply = 12;

class TLzJoinItem : public TLz_Node {
  LZ_CLASS(TLzJoinItem)
 public:
  explicit TLzJoinItem(TLzComponent* AOwner = nullptr);
  ~TLzJoinItem() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetAsXml() override;
  // The ON word on a line of its own when the options ask for it.
  void MarkLineBreaks() override;
  void MarkSpacing() override;
  void LayoutChildren() override;
  void InitPrettyPrinter() override;  // src/format

  void SetKind(uint8_t Value) { Kind = Value; }
  void SetTable(TLzTable* Value) { Table = Value; }
  void SetNestedJoin(TLzJoin* Value) { NestedJoin = Value; }
  void SetCondition(TLz_Node* Value) { Condition = Value; }
  void SetQualifierType(uint8_t Value) { QualifierType = Value; }
  void SetJoinType(uint8_t Value) { JoinType = Value; }
  void SetOrderIndex(int32_t Value) { OrderIndex = Value; }
  TLzTable* GetFirstTable();
  void AnalyzeCondition(TCustomSqlStatement* Statement);
  WideString GetJoinKeywordText() const;
  int32_t GetJoinKeywordWidth() const;
  // USING (0), "(" (1), ")" (2) or ON (3): the qualifier node's words when
  // the condition came from the source, else the item's own.
  TSourceToken* QualifierWord(int32_t Index);

  uint8_t Kind = 0;  // 1 a table, 2 a nested join
  TLz_Node* Condition = nullptr;
  TLzJoin* NestedJoin = nullptr;
  TLzTable* Table = nullptr;
  uint8_t QualifierType = 0;  // 0 none, 1 USING, 2 ON
  uint8_t JoinType = 0;
  int32_t OrderIndex = -1;
  TSourceToken* HintToken = nullptr;
  bool ExplicitInner = false;
  // The USING or ON node Condition was read from (QualifiedCondition): its
  // words are the item's while that condition is.
  TLz_Node* QualifierNode = nullptr;
  TLz_Node* QualifiedCondition = nullptr;

  // Its arena frees a join item with the blocks until it makes words of
  // its own.
  LZ_ARENA_PLAIN(TLzJoinItem)
 private:
  void Compose(TLzEmitter& E);
  std::unique_ptr<TSourceToken> FOwnWords[4];  // using, on, (, )
};

class TLzJoinList : public TLz_Node {
  LZ_CLASS(TLzJoinList)
  LZ_ARENA_PLAIN(TLzJoinList)
 public:
  // An owning list is made on the heap.
  explicit TLzJoinList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {
    NodeKind = nkJoinList;
  }
  ~TLzJoinList() override { FItems.Release(Arena()); }
  int32_t Add(TLzJoin* Join) { return FItems.Add(Arena(), Join); }
  void Clear() { FItems.Clear(); }
  int32_t GetCount() const { return FItems.Count(); }
  TLzJoin* GetJoin(int32_t Index) const;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsXml() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  uint8_t GetListOption() override;
  uint8_t GetLfComma() override;

 private:
  TLzModelItems<TLzJoin> FItems;
};

// The join that holds a FROM item's join expression (Nested: a parenthesised
// join becomes a join of its own).
TLzJoin* BuildJoinFromFromItem(TCustomSqlStatement* Statement, TLz_Node* Node, TLzJoin* Join,
                               bool Nested);

}  // namespace lz
