// The statement model's table, field and WITH-clause objects, as far as name
// resolution and object-token recording read them: a table's kind, name,
// alias and subquery; a WITH clause's item names. Their building from the
// raw tree, texts, XML and walks grow on these classes.
#pragma once

#include <cstdint>

#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"

namespace lz {

class TSelectSqlStatement;

// Kinds of TLzTable.
inline constexpr uint8_t kTableName = 1;
inline constexpr uint8_t kTableExpression = 2;
inline constexpr uint8_t kTableFunction = 3;
inline constexpr uint8_t kTableSubquery = 4;
inline constexpr uint8_t kTableDataChange = 6;
inline constexpr uint8_t kTableFullText = 7;

// One table reference of a statement.
class TLzTable : public TLz_Node {
  LZ_CLASS(TLzTable)
 public:
  explicit TLzTable(TLzComponent* AOwner = nullptr);
  // The full name (prefix and table name).
  WideString GetName() const override { return const_cast<TLzTable*>(this)->GetFullName(); }

  // The last part of the name.
  WideString GetObjectName();
  // PrefixText, else the qualifier text of the name.
  WideString GetPrefix();
  // NameText, else by kind.
  WideString GetTableName();
  WideString GetFullName();
  // Empty when AliasText is " "; AliasText; else the alias clause's alias.
  WideString GetAliasName();
  // The resolved table token of a kind-1 name.
  TSourceToken* GetNameToken() const;
  void SetAliasToken(TSourceToken* Token) { AliasToken = Token; }

  WideString NameText;
  WideString PrefixText;
  WideString AliasText;  // " ": no alias is written
  TSourceToken* AliasToken = nullptr;
  TLz_AliasClause* AliasClause = nullptr;
  uint8_t Kind = 0;
  TLz_Attr* NameAttr = nullptr;
  TSelectSqlStatement* Subquery = nullptr;
  TCustomSqlStatement* OwnerStatement = nullptr;
};

// The tables of a statement, in order.
class TLzTableList : public TLz_Node {
  LZ_CLASS(TLzTableList)
 public:
  explicit TLzTableList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {}
  int32_t Add(TLzTable* Table) { return FItems.Add(Table); }
  void Clear() { FItems.Clear(); }
  int32_t Count() const { return FItems.Count(); }
  TLzTable* GetItem(int32_t Index) const { return FItems.Get(Index); }

 private:
  TLzObjectList<TLzTable> FItems;
};

// One column reference or select-list item of a statement.
class TLzField : public TLz_Node {
  LZ_CLASS(TLzField)
 public:
  explicit TLzField(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
};

// One item of a WITH clause.
class TCommonTableExpression : public TLz_Node {
  LZ_CLASS(TCommonTableExpression)
 public:
  explicit TCommonTableExpression(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  // The last token of the item's name; nil without a name.
  TSourceToken* GetNameToken();

  TLz_Attr* Name = nullptr;
};

// A WITH clause: its items in order.
class TLzCTE : public TLz_Node {
  LZ_CLASS(TLzCTE)
 public:
  explicit TLzCTE(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner), Items(false) {}

  TSourceToken* WithToken = nullptr;
  TSourceToken* SemicolonToken = nullptr;
  TLzObjectList<TCommonTableExpression> Items;  // owned by the statement
};

}  // namespace lz
