// The statement model's table, field and WITH-clause objects, as far as name
// resolution and object-token recording read them: a table's kind, name,
// alias and subquery; a WITH clause's item names. Their building from the
// raw tree, texts, XML and walks grow on these classes.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

class TSelectSqlStatement;
class TLzJoin;
class TLzJoinItem;
class TLzFieldList;
class TLzConstraintList;
class TLzColumnDef;
class TLzEmitter;

// The first item of a list by a key of its name. Name lookups run while the
// list is being built (a join condition names the tables before it, a WITH
// item the items before it), so the items are taken in as the list grows
// and every item is read once; a list that shrank is taken in anew.
// The join a table is the first table of. A query whose FROM items are all
// plain tables makes its joins when they are first read; each of its tables
// remembers the query until then, so that reading the table's join makes
// them as well and a caller never sees nil for a join the query has.
class TLzTableJoin {
 public:
  TLzTableJoin() = default;
  TLzTableJoin(const TLzTableJoin&) = delete;
  TLzTableJoin& operator=(const TLzTableJoin&) = delete;
  TLzTableJoin& operator=(TLzJoin* Join) {
    FValue = reinterpret_cast<uintptr_t>(Join);
    return *this;
  }
  operator TLzJoin*() const { return Get(); }
  TLzJoin* operator->() const { return Get(); }
  TLzJoin* Get() const { return (FValue & kWaits) != 0 ? Make() : reinterpret_cast<TLzJoin*>(FValue); }
  // The query whose joins are made on first read (the low bit tags it: a
  // statement is never at an odd address).
  void WaitFor(TSelectSqlStatement* Query) { FValue = reinterpret_cast<uintptr_t>(Query) | kWaits; }

 private:
  static constexpr uintptr_t kWaits = 1;
  TLzJoin* Make() const;
  mutable uintptr_t FValue = 0;
};

class TLzFirstByName {
 public:
  // Takes in items [taken, Count): KeysOf(i, Take) calls Take(key) for every
  // key of item i; a key already held keeps its earlier item.
  template <class F>
  void Update(int32_t Count, F&& KeysOf) {
    if (Count < FTaken) {
      FFirst.clear();
      FTaken = 0;
    }
    for (; FTaken < Count; ++FTaken) {
      const int32_t item = FTaken;
      KeysOf(item, [this, item](WideString Key) { FFirst.emplace(std::move(Key), item); });
    }
  }
  // The first item with the key, or -1.
  int32_t Find(const WideString& Key) const {
    const auto it = FFirst.find(Key);
    return it == FFirst.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<WideString, int32_t> FFirst;
  int32_t FTaken = 0;
};

// Kinds of TLzTable.
inline constexpr uint8_t kTableName = 1;
inline constexpr uint8_t kTableExpression = 2;
inline constexpr uint8_t kTableFunction = 3;
inline constexpr uint8_t kTableSubquery = 4;
inline constexpr uint8_t kTableDataChange = 6;
inline constexpr uint8_t kTableFullText = 7;
inline constexpr uint8_t kTableOpenRowset = 8;
inline constexpr uint8_t kTableOpenXml = 9;
inline constexpr uint8_t kTableValues = 10;

// One table reference of a statement.
class TLzTable : public TLz_Node {
  LZ_CLASS(TLzTable)
 public:
  explicit TLzTable(TLzComponent* AOwner = nullptr);
  ~TLzTable() override;
  // The full name (prefix and table name).
  WideString GetName() const override { return const_cast<TLzTable*>(this)->GetFullName(); }

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  TLz_Node* GetSourceNode() override { return SourceNode ? SourceNode : this; }
  // The raw node the object was read from; nil for one built in code.
  TLz_Node* SourceNode = nullptr;
  bool WritesOwnText() const override { return true; }
  // Only the core (name, expression, call, query, ...) is laid out.
  void LayoutChildren() override;

  // Back to an empty DDL target before a new analysis.
  void Reset();
  void SetAliasWithAs(bool WithAs);
  void SetJoin(TLzJoin* Value) { Join = Value; }
  void SetJoinItem(TLzJoinItem* Value) { JoinItem = Value; }
  bool IsSimpleTable() const { return Kind == kTableName; }

  // The last part of the name.
  WideString GetObjectName();
  // PrefixText, else the qualifier text of the name.
  WideString GetPrefix();
  // NameText, else by kind.
  WideString GetTableName();
  // GetPrefix "." GetTableName, then the database link of a name as written.
  WideString GetFullName();
  // Empty when AliasText is " "; AliasText; else the alias clause's alias.
  WideString GetAliasName();
  // Empty when AliasText is " "; AliasText; else the alias clause's text.
  WideString GetAliasText();
  // The resolved table token of a kind-1 name.
  TSourceToken* GetNameToken() const;
  void SetAliasToken(TSourceToken* Token) { AliasToken = Token; }
  // Column definitions and table constraints of a CREATE TABLE target, made
  // on first use (most tables are FROM items and never have them).
  TLzFieldList* GetColumnDefinitions();
  TLzConstraintList* GetTableConstraints();
  // The SQL Server hints' plain text: each hint's text, one blank and the
  // next hint's comma between them; empty without hints.
  WideString GetHintsText();
  WideString GetHintsPrettyText();
  // The hints stand after the name as their own words, without parentheses.
  bool UnbracketedHints() const;

  // Texts a caller sets in place of the source's: one word for the three
  // until one is set.
  TLzNodeTextRef NameText() { return {FTexts, TLzNodeTexts::kName}; }
  TLzNodeTextView NameText() const { return {FTexts, TLzNodeTexts::kName}; }
  TLzNodeTextRef PrefixText() { return {FTexts, TLzNodeTexts::kPrefix}; }
  TLzNodeTextView PrefixText() const { return {FTexts, TLzNodeTexts::kPrefix}; }
  // " ": no alias is written.
  TLzNodeTextRef AliasText() { return {FTexts, TLzNodeTexts::kAlias}; }
  TLzNodeTextView AliasText() const { return {FTexts, TLzNodeTexts::kAlias}; }
  TLzTableJoin Join;
  TLzJoinItem* JoinItem = nullptr;
  TSourceToken* AliasToken = nullptr;
  TLz_AliasClause* AliasClause = nullptr;
  // The parentheses around the reference, read from its source (they are
  // rare, and the source holds them anyway): nil for a table built in code.
  TSourceToken* LeftParenToken() const { return Enclosed ? SourceParen(false) : nullptr; }
  TSourceToken* RightParenToken() const { return Enclosed ? SourceParen(true) : nullptr; }
  TLz_Attr* NameAttr = nullptr;
  // The call of a table function, the expression of a table expression or
  // the query of a subquery: a table has one of them, so the three share a
  // word, whose low bits, which an object's alignment keeps clear, tell
  // which it holds. Each reads nil while the word holds another or none;
  // setting one replaces whichever was held, and setting nil clears only
  // its own.
  TLz_Node* FunctionCall() const { return static_cast<TLz_Node*>(Held(kHoldsCall)); }
  void SetFunctionCall(TLz_Node* Call) { Hold(kHoldsCall, Call); }
  TLz_Node* Expression() const { return static_cast<TLz_Node*>(Held(kHoldsExpression)); }
  void SetExpression(TLz_Node* Node) { Hold(kHoldsExpression, Node); }
  TSelectSqlStatement* Subquery() const {
    return static_cast<TSelectSqlStatement*>(Held(kHoldsQuery));
  }
  void SetSubquery(TSelectSqlStatement* Query) { Hold(kHoldsQuery, Query); }
  TCustomSqlStatement* OwnerStatement = nullptr;
  // The walk depth at which the object inspection put the table in scope.
  int32_t ScopeDepth = 0;
  uint8_t Kind = 0;
  bool TableWrapper = false;
  // The source reference (nkTableRef) has parentheses around the table.
  bool Enclosed = false;

 private:
  TLzNodeTexts FTexts{this};
  static constexpr uintptr_t kHoldsCall = 1;
  static constexpr uintptr_t kHoldsExpression = 2;
  static constexpr uintptr_t kHoldsQuery = 3;
  static constexpr uintptr_t kHoldsMask = 3;
  void* Held(uintptr_t What) const {
    return (FHeld & kHoldsMask) == What ? reinterpret_cast<void*>(FHeld & ~kHoldsMask) : nullptr;
  }
  void Hold(uintptr_t What, const void* Node) {
    if (Node == nullptr) {
      if ((FHeld & kHoldsMask) == What) FHeld = 0;
      return;
    }
    // Every node and statement is aligned past the mark's bits.
    assert((reinterpret_cast<uintptr_t>(Node) & kHoldsMask) == 0);
    FHeld = reinterpret_cast<uintptr_t>(Node) | What;
  }
  // The held object's address, and which of the three it is in its low
  // bits (0: none).
  uintptr_t FHeld = 0;
  TSourceToken* SourceParen(bool Right) const;

 public:

  // The rarer kinds and clauses of a table reference: made on first write,
  // as most tables are a plain name.
  struct TRareParts {
    // SQL Server hints: the list as parsed (nil without hints): hint items
    // (form 1), or the arguments of t (nolock) read as a call (form 2).
    TLz_List* HintList = nullptr;
    uint8_t HintForm = 0;
    bool HintsWithKeyword = false;
    TCustomSqlStatement* DataChangeStatement = nullptr;
    TLz_Node* DataChangeRef = nullptr;
    TLz_Node* ContainFreeRef = nullptr;
    TLz_Node* PivotTable = nullptr;
    TLz_Node* OpenRowset = nullptr;
    TLz_Node* OpenXml = nullptr;
    TLz_Node* ValuesTable = nullptr;
    TLz_Node* SampleClause = nullptr;
    TLz_Node* OracleClause = nullptr;
    TLz_Node* FlashbackClause = nullptr;
    TSourceToken* OnlyToken = nullptr;
    TLz_List* ExtraClauses = nullptr;
    // The arguments an Oracle UPDATE or DELETE target is written with after
    // its name and alias, t x (a, b); the parentheses are keyword tokens 0
    // and 1 of the source node.
    TLz_List* TargetArgs = nullptr;
    // Of a CREATE TABLE target, made on first use.
    std::unique_ptr<TLzFieldList> ColumnDefinitions;
    std::unique_ptr<TLzConstraintList> TableConstraints;
    // Made and freed where the constraint list is complete.
    TRareParts();
    ~TRareParts();
  };
  const TRareParts& Parts() const { return FParts ? *FParts : NoParts(); }
  TRareParts& MutableParts() {
    if (!FParts) {
      KeepForDestroy();
      FParts = std::make_unique<TRareParts>();
    }
    return *FParts;
  }

  // Its arena frees a table with the blocks until it holds something of
  // its own: a text, its rare parts, column definitions or constraints.
  LZ_ARENA_PLAIN(TLzTable)
 private:
  static const TRareParts& NoParts();
  std::unique_ptr<TRareParts> FParts;
  WideString CoreText(bool Pretty);
};

// A nested SELECT over a raw query node, analysed with Statement as parent
// and owned by it.
TSelectSqlStatement* NewNestedSelect(TCustomSqlStatement* Statement, TLz_Node* Root,
                                     TLz_Node* Parent, uint8_t Location);

// A new table for a raw table reference (nkTableRef), owned by the
// statement and listed in its Tables; nil for any other node.
TLzTable* BuildTableFromReference(TCustomSqlStatement* Statement, TLz_Node* Node);
// Whether the text begins with a SQL Server table-hint word.
bool IsMssqlTableHintName(WideStringView Text);
// Records the index names a table's SQL Server hints give as index tokens of
// Statement: hint items of the grammar's list (form 1), or the arguments of
// t (nolock, index(a)) read as a call (form 2), where INDEX ( names ) gives
// each plain name. Defined with the raw nodes' analyses
// (statementstructure/rawnodemodel.cpp).
void AnalyzeMssqlTableHints(TCustomSqlStatement* Statement, TLz_List* Hints, uint8_t Form);

// Kinds of TLzField.
inline constexpr uint8_t kFieldName = 1;
inline constexpr uint8_t kFieldExpression = 2;
inline constexpr uint8_t kFieldSubquery = 3;
inline constexpr uint8_t kFieldColumnDef = 4;

// One column reference or select-list item of a statement, or a column
// definition. Final: a field list's walk takes each field's walk inline,
// as the walks of a statement's lists run for nearly every field.
class TLzField final : public TLz_Node {
  LZ_CLASS(TLzField)
 public:
  explicit TLzField(TLzComponent* AOwner = nullptr);
  ~TLzField() override;
  WideString GetName() const override { return const_cast<TLzField*>(this)->GetFullName(); }

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  TLz_Node* GetSourceNode() override { return SourceNode ? SourceNode : this; }
  // The raw node the object was read from; nil for one built in code.
  TLz_Node* SourceNode = nullptr;
  bool WritesOwnText() const override { return true; }
  void LayoutChildren() override;
  // Lines up aliases and data types through the layout parent.
  void AfterLayout() override;
  uint8_t GetListOption() override;

  void SetAliasName(WideStringView Text) { AliasText() = WideString(Text); }
  void SetPrefix(WideStringView Text) { PrefixText() = WideString(Text); }
  void SetAliasWithAs(bool WithAs);
  WideString GetFieldName();
  WideString GetPrefix();
  WideString GetFullName();
  WideString GetAliasName();
  int32_t GetExpressionTextLength();
  // The column constraints of a column definition, made on first use.
  TLzConstraintList* GetConstraints();
  int32_t ConstraintCount() const;

  // Texts a caller or an analysis sets in place of the source's: one word
  // for the three until one is set.
  TLzNodeTextRef NameText() { return {FTexts, TLzNodeTexts::kName}; }
  TLzNodeTextView NameText() const { return {FTexts, TLzNodeTexts::kName}; }
  TLzNodeTextRef PrefixText() { return {FTexts, TLzNodeTexts::kPrefix}; }
  TLzNodeTextView PrefixText() const { return {FTexts, TLzNodeTexts::kPrefix}; }
  // " ": no alias name is reported.
  TLzNodeTextRef AliasText() { return {FTexts, TLzNodeTexts::kAlias}; }
  TLzNodeTextView AliasText() const { return {FTexts, TLzNodeTexts::kAlias}; }

 private:
  TLzNodeTexts FTexts{this};

 public:
  TLz_AliasClause* AliasClause = nullptr;
  int32_t ExpressionWidth = 0;
  int32_t AliasColumn = 0;

  // What the field is (kField...; 0 until it is built). In the low bits of
  // the held word, which an object's alignment keeps clear, rather than a
  // byte of its own, which took a word of every field.
  uint8_t Kind() const { return static_cast<uint8_t>(FHeld & kKindMask); }
  void SetKind(uint8_t AKind) { FHeld = (FHeld & ~kKindMask) | (AKind & kKindMask); }

  // The name of a column reference, the expression of a computed item or
  // the query of a subquery item: a field has one of them, so the three
  // share a word, and two state marks tell which it holds. Each reads nil
  // while the word holds another or none; setting one replaces whichever
  // was held, and setting nil clears only its own.
  TLz_Attr* Attr() const { return static_cast<TLz_Attr*>(Held(kHoldsAttr)); }
  void SetAttr(TLz_Attr* Name) { Hold(kHoldsAttr, Name); }
  TLz_Node* Expression() const { return static_cast<TLz_Node*>(Held(kHoldsExpression)); }
  void SetExpression(TLz_Node* Node) { Hold(kHoldsExpression, Node); }
  // Nil too for a field not of kFieldSubquery.
  TSelectSqlStatement* Subquery() const {
    return Kind() == kFieldSubquery ? static_cast<TSelectSqlStatement*>(Held(kHoldsQuery))
                                    : nullptr;
  }
  void SetSubquery(TSelectSqlStatement* Query) { Hold(kHoldsQuery, Query); }

  // What only a column definition, a subquery item or a SQL Server
  // "alias = expression" item has: made on first write, as most fields are
  // select-list items and column references.
  struct TColumnParts {
    TSourceToken* ColumnNameToken = nullptr;
    TLz_Node* DataType = nullptr;
    // A computed column's expression.
    TLz_Node* ComputedExpression = nullptr;
    TSourceToken* ComputedKeywordToken = nullptr;
    TSourceToken* ComputedTokens[3] = {nullptr, nullptr, nullptr};
    TSourceToken* ColumnOptionToken = nullptr;
    TSourceToken* AssignAliasToken = nullptr;
    TSourceToken* AssignOperatorToken = nullptr;
    std::unique_ptr<TLzConstraintList> Constraints;  // made on first use
    // Made and freed where the constraint list is complete.
    TColumnParts();
    ~TColumnParts();
  };
  const TColumnParts& Column() const { return FColumn ? *FColumn : NoColumnParts(); }
  TColumnParts& MutableColumn() {
    if (!FColumn) {
      KeepForDestroy();
      FColumn = std::make_unique<TColumnParts>();
    }
    return *FColumn;
  }

  // Its arena frees a field with the blocks until it holds something of
  // its own: a text, its column parts or its constraints.
  LZ_ARENA_PLAIN(TLzField)
 private:
  // Which of the three the word holds: kHeldLow and kHeldHigh as the low
  // and high bit of kHolds... (0: none). The node base's layout marks take
  // the other free ones.
  static constexpr uint16_t kHeldLow = kClassMarkA;
  static constexpr uint16_t kHeldHigh = kClassMarkJ;
  static constexpr uint8_t kHoldsAttr = 1;
  static constexpr uint8_t kHoldsExpression = 2;
  static constexpr uint8_t kHoldsQuery = 3;
  static constexpr uintptr_t kKindMask = 7;
  static_assert(kFieldColumnDef <= kKindMask);
  uint8_t Holds() const {
    return static_cast<uint8_t>((ClassMark(kHeldLow) ? 1 : 0) | (ClassMark(kHeldHigh) ? 2 : 0));
  }
  void* Held(uint8_t What) const {
    return Holds() == What ? reinterpret_cast<void*>(FHeld & ~kKindMask) : nullptr;
  }
  void Hold(uint8_t What, const void* Node) {
    if (Node == nullptr && Holds() != What) return;
    if (Node == nullptr) What = 0;
    // Every node and statement is aligned past the kind's bits.
    assert((reinterpret_cast<uintptr_t>(Node) & kKindMask) == 0);
    FHeld = reinterpret_cast<uintptr_t>(Node) | (FHeld & kKindMask);
    SetClassMark(kHeldLow, (What & 1) != 0);
    SetClassMark(kHeldHigh, (What & 2) != 0);
  }
  // The held object's address, and the kind in the bits its alignment
  // keeps clear.
  uintptr_t FHeld = 0;
  static const TColumnParts& NoColumnParts();
  std::unique_ptr<TColumnParts> FColumn;
  void ComposeColumnDef(TLzEmitter& E);
};

// Inline: a statement makes a field for nearly every item of its lists.
inline TLzField::TLzField(TLzComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkField; }

// The fields of one clause, written as a comma list.
class TLzFieldList : public TLz_Node {
  LZ_CLASS(TLzFieldList)
  LZ_ARENA_PLAIN(TLzFieldList)
 public:
  // An owning list is made on the heap.
  explicit TLzFieldList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {}
  ~TLzFieldList() override {
    FItems.Release(Arena());
    FAlignTokens.Release(Arena());
  }
  int32_t Add(TLzField* Field) { return FItems.Add(Arena(), Field); }
  // Room for Capacity fields, so that adding that many grows nothing.
  void Reserve(int32_t Capacity) { FItems.Reserve(Arena(), Capacity); }
  void Clear() { FItems.Clear(); }
  int32_t GetCount() const { return FItems.Count(); }
  int32_t Count() const { return FItems.Count(); }
  TLzField* GetField(int32_t Index) const;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  void AddToAlign(TSourceToken* Token) override { FAlignTokens.Add(Arena(), Token); }
  void AlignColumns() override;
  uint8_t GetListOption() override;
  uint8_t GetLfComma() override;

  TSourceToken* TrailingToken = nullptr;
  // Filled by the row value constructor; the list itself never reads them.
  TSourceToken* RowToken1 = nullptr;
  TSourceToken* RowToken2 = nullptr;

 private:
  TLzModelItems<TLzField> FItems;
  // The fields' aliases and data types to line up, in the arena: in the
  // formatting part they would make the arena run this list's destructor
  // when the script is freed, over nodes gone cold by then.
  TLzArenaArray<TSourceToken*> FAlignTokens;
};

// Fills Field from a select-list expression (nkExpression) or a query
// (nkSelectStmt); any other node leaves it unchanged.
void BuildFieldFromSelectItem(TCustomSqlStatement* Statement, TLz_Node* Node, TLzField* Field);

// One column of a table definition, registered on Table (the statement's
// target): a column-definition field owned by the table, its name token
// typed as a field and filed under the table's last name token, the field
// appended to the table's column definitions. Definition (nkColumnDef)
// also gives the data type, checked (a type written "null" or "default",
// or none in Oracle, is an error of type 4 on the statement), the
// constraints, analysed for the table, and the computed part. OnField fires
// exactly once per column, after the column is filed.
TLzField* AddColumnDefinitionField(TCustomSqlStatement* Statement, TLzTable* Table,
                                   TLzColumnDef* Definition);
// A bare column name of a table definition, as in CREATE TABLE t (a, b) AS
// query: the same without data type or constraints.
TLzField* AddColumnNameField(TCustomSqlStatement* Statement, TLzTable* Table,
                             TSourceToken* NameToken);

// One item of a WITH clause.
class TCommonTableExpression : public TLz_Node {
  LZ_CLASS(TCommonTableExpression)
 public:
  explicit TCommonTableExpression(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  // The last token of the item's name; nil without a name.
  TSourceToken* GetNameToken();
  // Texts, walk and layout are in selecttext.cpp.
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TLz_Attr* Name = nullptr;
  TLz_List* ColumnList = nullptr;
  TSourceToken* AsToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSelectSqlStatement* Query = nullptr;  // owned by the statement's children
};

// A WITH clause: its items in order.
class TLzCTE : public TLz_Node {
  LZ_CLASS(TLzCTE)
 public:
  explicit TLzCTE(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner), Items(false) {
    NodeKind = nkCte;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The items one a line, continued under the first: "with " or ";with ".
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  void LayoutChildren() override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* SemicolonToken = nullptr;
  TLzObjectList<TCommonTableExpression> Items;  // owned by the statement
  // The items by name as a table reference and as a column qualifier name
  // them (name resolution's), made on first use.
  TLzFirstByName& ReferenceIndex() {
    if (!FReferenceIndex) FReferenceIndex = std::make_unique<TLzFirstByName>();
    return *FReferenceIndex;
  }
  TLzFirstByName& QualifierIndex() {
    if (!FQualifierIndex) FQualifierIndex = std::make_unique<TLzFirstByName>();
    return *FQualifierIndex;
  }

 private:
  std::unique_ptr<TLzFirstByName> FReferenceIndex;
  std::unique_ptr<TLzFirstByName> FQualifierIndex;
};

}  // namespace lz
