// Integrity clauses and column attributes of CREATE TABLE and ALTER TABLE:
// one constraint of any kind, its list, the REFERENCES clause with the
// columns its analysis builds, and the column definition.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/u_nodes.h"

namespace lz {

class TLzConstraintColumnList;
class TLzEmitter;

// One referenced column after analysis.
class TLzConstraintColumn : public TLz_Node {
  LZ_CLASS(TLzConstraintColumn)
 public:
  explicit TLzConstraintColumn(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkConstraintColumn;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TLz_Attr* Column = nullptr;
  TSourceToken* TrailingToken = nullptr;
};

class TLzConstraintColumnList : public TLz_Node {
  LZ_CLASS(TLzConstraintColumnList)
 public:
  explicit TLzConstraintColumnList(bool OwnsItems = false) : TLz_Node(nullptr), Items(OwnsItems) {}
  int32_t Add(TLzConstraintColumn* Column) { return Items.Add(Column); }
  void Clear() { Items.Clear(); }
  int32_t Count() const { return Items.Count(); }
  TLzConstraintColumn* GetItem(int32_t Index) const { return Items.Get(Index); }

  void Iterate(TLzVisitorAbs* Visitor) override;
  // The columns joined by "," without blanks.
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TLzObjectList<TLzConstraintColumn> Items;
};

// REFERENCES table [(columns)] [MATCH ...] [actions].
class TLzConstraintRefClause : public TLz_Node {
  LZ_CLASS(TLzConstraintRefClause)
 public:
  explicit TLzConstraintRefClause(TLzComponent* AOwner = nullptr);
  ~TLzConstraintRefClause() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  // What its printer writes: the words in their formatted case, the
  // referenced columns joined by ", ".
  WideString GetFormattedText();
  void InitPrettyPrinter() override;  // src/format

  // Resolves the referenced table and builds ConstraintColumns from
  // ColumnList; Node and Location are accepted for symmetry with the
  // constraint's analysis.
  void Analyze(TLz_Node* Node, TCustomSqlStatement* Statement, uint8_t Location);

  void SetMatchKind(uint8_t v) { MatchKind = v; }
  void SetActionClauseKind(uint8_t v) { ActionClauseKind = v; }
  void SetFirstActionKind(uint8_t v) { FirstActionKind = v; }
  void SetSecondActionKind(uint8_t v) { SecondActionKind = v; }
  // The REFERENCES word: the source token, else the clause's own.
  TSourceToken* GetReferencesToken();

  uint8_t MatchKind = 0;
  uint8_t ActionClauseKind = 0;
  uint8_t FirstActionKind = 0;
  uint8_t SecondActionKind = 0;
  TLz_Attr* ReferencedTable = nullptr;
  TLz_List* ColumnList = nullptr;
  TLzConstraintColumnList ConstraintColumns{false};
  // Keyword tokens 0 and 1 are "(" and ")"; its List1 is ColumnList.
  TLz_DummyNode* ColumnsNode = nullptr;
  TLz_DummyNode* MatchNode = nullptr;
  TLz_DummyNode* ActionNode = nullptr;
  TSourceToken* ReferencesToken = nullptr;  // nil: the clause's own "references"
  TLz_Node* TrailingNode = nullptr;

 private:
  void Compose(TLzEmitter& E, bool ColumnsFromParse);
  std::unique_ptr<TSourceToken> FOwnReferences;
};

// Kinds of TLzConstraint.
inline constexpr uint8_t kConstraintNotNull = 1;
inline constexpr uint8_t kConstraintNull = 2;
inline constexpr uint8_t kConstraintUnique = 3;
inline constexpr uint8_t kConstraintPrimaryKey = 4;
inline constexpr uint8_t kConstraintForeignKey = 5;
inline constexpr uint8_t kConstraintCheck = 6;
inline constexpr uint8_t kConstraintDefault = 7;
inline constexpr uint8_t kConstraintReferences = 8;
inline constexpr uint8_t kConstraintKey = 9;
inline constexpr uint8_t kConstraintAutoIncrement = 10;
inline constexpr uint8_t kConstraintIndex = 11;
inline constexpr uint8_t kConstraintIdentity = 15;
inline constexpr uint8_t kConstraintCollate = 16;
inline constexpr uint8_t kConstraintRowGuidCol = 17;
inline constexpr uint8_t kConstraintNotForReplication = 18;
// [NOT] DEFERRABLE written as a column constraint: NotToken and the word in
// OptionWordToken.
inline constexpr uint8_t kConstraintDeferrability = 24;

// One column or table constraint.
//
// The words a constraint writes when the script has none of its own (NOT,
// NULL, PRIMARY, KEY, "(", ...) are the constraint's own tokens. Most
// constraints take every word from the script, so the own tokens are made
// only when a nil word field is first read (GetWord); a nil word field
// therefore stands for the own word.
class TLzConstraint : public TLz_Node {
  LZ_CLASS(TLzConstraint)
 public:
  explicit TLzConstraint(TLzComponent* AOwner = nullptr);
  ~TLzConstraint() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  void Analyze(TLz_Node* Node, TCustomSqlStatement* Statement, uint8_t Location);
  // Made (not owning its items) on first use.
  TLz_AttrList* GetAttrList();
  void SetRefClause(TLzConstraintRefClause* Clause) { RefClause = Clause; }

  // The words with a default of their own.
  enum TWord : uint8_t {
    wConstraint,
    wName,
    wNot,
    wNull,
    wUnique,
    wPrimary,
    wKey,
    wCheck,
    wLeftParen,
    wRightParen,
    wDefault,
    wReferences,
    wIdentity,
    wCollate,
    wIndex,
    wAutoIncrement,
    wForeign,
    wWordCount
  };
  // The word's field when set, else the own token (made on first use).
  TSourceToken* GetWord(TWord Word);
  // The field of the word.
  TSourceToken*& WordField(TWord Word);

  TLzConstraintRefClause* RefClause = nullptr;
  std::unique_ptr<TLz_AttrList> AttrList;
  WideString ConstraintName;
  uint8_t ConstraintKind = 0;
  bool IsTableConstraint = false;
  TLz_List* ColumnList = nullptr;
  TLz_Node* Expression = nullptr;
  TSourceToken* CollationNameToken = nullptr;
  // Word fields: nil stands for the own word.
  TSourceToken* ConstraintToken = nullptr;
  TSourceToken* NameToken = nullptr;
  TSourceToken* NotToken = nullptr;
  TSourceToken* NullToken = nullptr;
  TSourceToken* UniqueToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* CheckToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* DefaultToken = nullptr;
  TSourceToken* ReferencesToken = nullptr;
  TSourceToken* IdentityToken = nullptr;
  TSourceToken* CollateToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* AutoIncrementToken = nullptr;
  TSourceToken* ForeignToken = nullptr;
  // Optional parts: nil when absent.
  TSourceToken* OptionWordToken = nullptr;
  TSourceToken* AttributeToken = nullptr;
  TSourceToken* AttributeValueToken = nullptr;
  TSourceToken* UniqueKeyToken = nullptr;
  TSourceToken* IndexNameToken = nullptr;
  TLz_DummyNode* IndexTypeNode = nullptr;
  TSourceToken* ClusterToken = nullptr;
  TSourceToken* DefaultSuffixToken1 = nullptr;
  TSourceToken* DefaultSuffixToken2 = nullptr;
  TSourceToken* IndexWordToken1 = nullptr;
  TSourceToken* IndexWordToken2 = nullptr;
  TSourceToken* OptionToken1 = nullptr;
  TSourceToken* OptionToken2 = nullptr;
  TSourceToken* OptionToken3 = nullptr;
  TSourceToken* OptionToken4 = nullptr;
  TLz_DummyNode* NestedOptionNode = nullptr;
  TLz_Node* OnFileGroupClause = nullptr;
  TLz_DummyNode* IndexOptionsNode = nullptr;
  TLz_Node* OptionNode = nullptr;
  TLz_DummyNode* WordsNodeA = nullptr;
  TLz_DummyNode* WordsNodeB = nullptr;
  TLz_DummyNode* WordsNodeC = nullptr;
  TLz_Node* AttributesNode = nullptr;
  TLz_Node* IdentitySeed = nullptr;
  TLz_Node* IdentityIncrement = nullptr;
  TSourceToken* IdentityCommaToken = nullptr;
  TSourceToken* DefaultMiddleToken1 = nullptr;
  TSourceToken* DefaultMiddleToken2 = nullptr;
  // Written after every kind; Oracle's constraint state (DEFERRABLE, RELY,
  // ENABLE ...) stands here.
  TLz_Node* TrailingNode = nullptr;

 private:
  void Compose(TLzEmitter& E);
  void ComposeIndexOptions(TLzEmitter& E);
  void ComposeNestedWords(TLzEmitter& E);
  void SyncAttrList();
  void RegisterIndexName(TLz_Node* Node, TCustomSqlStatement* Statement);

  std::unique_ptr<TSourceToken> FOwnWords[wWordCount];
};

// The constraints of a column or of a table.
class TLzConstraintList : public TLz_Node {
  LZ_CLASS(TLzConstraintList)
 public:
  explicit TLzConstraintList(bool OwnsItems = false) : TLz_Node(nullptr), Items(OwnsItems) {}
  int32_t Add(TLzConstraint* Constraint) { return Items.Add(Constraint); }
  void Clear() { Items.Clear(); }
  int32_t Count() const { return Items.Count(); }
  // Checked to be a constraint.
  TLzConstraint* GetItem(int32_t Index) const;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TLzObjectList<TLzConstraint> Items;
};

// A column definition as the grammar built it; the table-definition model
// turns it into a column-definition field.
class TLzColumnDef : public TLz_Node {
  LZ_CLASS(TLzColumnDef)
 public:
  explicit TLzColumnDef(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkColumnDef;
  }
  void SetDataType(TLz_Node* Node) { DataType = Node; }
  void SetConstraintList(std::unique_ptr<TLzConstraintList> List) {
    ConstraintList = std::move(List);
  }

  std::unique_ptr<TLzConstraintList> ConstraintList = std::make_unique<TLzConstraintList>(false);
  TLz_Node* DataType = nullptr;
  TSourceToken* ColumnNameToken = nullptr;
  TLz_List* Constraints = nullptr;
  TSourceToken* ComputedKeywordToken = nullptr;
  TLz_Node* ComputedExpression = nullptr;
  TSourceToken* ComputedTokens[3] = {nullptr, nullptr, nullptr};
  TSourceToken* ColumnOptionToken = nullptr;
};

}  // namespace lz
