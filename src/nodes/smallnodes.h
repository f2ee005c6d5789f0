// Small nodes every dialect grammar builds: type names, the DISTINCT part of
// a select list, the general-purpose node, alias clauses and joins.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"

namespace lz {

// Type codes of TLz_TypeName that select a layout other than the general one.
inline constexpr uint8_t kTypeCodeEnum = 57;
inline constexpr uint8_t kTypeCodeSet = 90;
inline constexpr uint8_t kTypeCodeInterval = 70;
inline constexpr uint8_t kTypeCodeInterval2 = 71;
inline constexpr uint8_t kTypeCodePercentType = 91;
inline constexpr uint8_t kTypeCodePercentRowType = 92;
inline constexpr uint8_t kTypeCodeDottedName = 100;

// A data type as written.
class TLz_TypeName : public TLz_Node {
  LZ_CLASS(TLz_TypeName)
 public:
  explicit TLz_TypeName(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkTypeName;
  }

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  // The spacing step of the layout pass.
  void MarkSpacing() override;

  // Store the word and type it as a data type.
  void SetTypeNameToken(TSourceToken* Token);
  void SetTypeNameToken2(TSourceToken* Token);
  void SetTypeNameToken3(TSourceToken* Token);

  TSourceToken* TypeWord3 = nullptr;
  TSourceToken* TypeWord2 = nullptr;
  TSourceToken* TypeWord1 = nullptr;
  int32_t Int1 = 0, Int2 = 0;
  TLz_Node* RefNode = nullptr;    // codes 91, 92, 100
  TLz_List* ValueList = nullptr;  // codes 57, 90
  int32_t Size1 = kNoValue, Size2 = kNoValue, Size3 = kNoValue, Size4 = kNoValue, Size5 = kNoValue;
  WideString SizeText1, SizeText2;
  uint8_t TypeCode = 0;
  int32_t Int3 = kNoValue, Int4 = kNoValue, Int5 = kNoValue;
  TSourceToken* LengthToken = nullptr;
  TSourceToken* ScaleToken = nullptr;  // after the AltSeparatorToken ","
  TSourceToken* LengthUnitToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* LeftParen2 = nullptr;
  TSourceToken* RightParen2 = nullptr;
  TSourceToken* LeadWord1 = nullptr;
  TSourceToken* MidWord = nullptr;
  TSourceToken* TrailWord1 = nullptr;
  TSourceToken* TrailWord2 = nullptr;
  TSourceToken* TrailWord3 = nullptr;
  TSourceToken* TrailWord4 = nullptr;
  TSourceToken* TrailGroup1 = nullptr;
  TSourceToken* TrailGroup2 = nullptr;
  TSourceToken* TrailGroup3 = nullptr;
  TSourceToken* SizeWord = nullptr;
  TSourceToken* IntervalWord1 = nullptr;
  TSourceToken* IntervalWord2 = nullptr;
  TSourceToken* IntervalWord3 = nullptr;
  TSourceToken* IntervalWord4 = nullptr;
  TLz_List* ModifierList = nullptr;  // of TLz_DummyNode, slots 1..5
  // Oracle array bounds, "[" n "]" each: TLzValue items, the number its
  // token, none for "[]". The brackets themselves are not kept.
  TLz_List* ArrayBounds = nullptr;
  TSourceToken* AfterWord1 = nullptr;
  TSourceToken* AfterWord2 = nullptr;
  TLz_DummyNode* CharsetNode = nullptr;  // slots 1..5
  TSourceToken* LeadWord2 = nullptr;

 private:
  WideString Text(bool Pretty);
  WideString TypeText(bool Pretty);
};

// DISTINCT, ALL, DISTINCT ON (list). The keywords stand in KeywordTokens.
class TLz_SelectDistinct : public TLz_Node {
  LZ_CLASS(TLz_SelectDistinct)
  LZ_ARENA_PLAIN(TLz_SelectDistinct)
 public:
  explicit TLz_SelectDistinct(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkSelectDistinct;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  // TLzDistinctForm: dfNone when the query has no such word; dfDistinctOn
  // with OnList, every other form its one keyword.
  uint8_t DistinctForm = dfNone;
  int32_t Int1 = 0;
  TLz_List* OnList = nullptr;

 private:
  WideString Text(bool Pretty);
  TSourceToken* Keyword(int32_t Index);
};

// The alias of a table or select item.
class TLz_AliasClause : public TLz_Node {
  LZ_CLASS(TLz_AliasClause)
  LZ_ARENA_PLAIN(TLz_AliasClause)
 public:
  explicit TLz_AliasClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkAliasClause;
  }
  ~TLz_AliasClause() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  // The alias without AS, the dotted parts joined by ".".
  WideString GetAliasText();
  // AliasToken, else the last dotted part.
  TSourceToken* GetAliasToken() const;
  // AsToken, else the clause's own "as" (made on first use: most aliases
  // never write it).
  TSourceToken* GetAsToken();

  TSourceToken* AliasToken = nullptr;
  TSourceToken* AsToken = nullptr;  // the source token; nil without one
  TLz_List* AliasNameParts = nullptr;
  // AS is written before the alias. A mark rather than a byte of its own,
  // which took a word of every alias.
  bool WithAs() const { return ClassMark(kWithAsMark); }
  void SetWithAs(bool On) { SetClassMark(kWithAsMark, On); }

  // What follows the alias in parentheses: a column alias list, or a
  // keyword and a second list. Few aliases have either, so these are held
  // apart, made on first write (a nil write makes nothing); nil while unset.
  TSourceToken* LeftParen() const { return FRare ? FRare->LeftParen : nullptr; }
  TSourceToken* RightParen() const { return FRare ? FRare->RightParen : nullptr; }
  TLz_List* ColumnAliasList() const { return FRare ? FRare->ColumnAliasList : nullptr; }
  TSourceToken* ListKeywordToken() const { return FRare ? FRare->ListKeywordToken : nullptr; }
  TLz_List* SecondList() const { return FRare ? FRare->SecondList : nullptr; }
  void SetLeftParen(TSourceToken* Token) {
    SetNodePartField(Arena(), FRare, &TRareParts::LeftParen, Token);
  }
  void SetRightParen(TSourceToken* Token) {
    SetNodePartField(Arena(), FRare, &TRareParts::RightParen, Token);
  }
  void SetColumnAliasList(TLz_List* List) {
    SetNodePartField(Arena(), FRare, &TRareParts::ColumnAliasList, List);
  }
  void SetListKeywordToken(TSourceToken* Token) {
    SetNodePartField(Arena(), FRare, &TRareParts::ListKeywordToken, Token);
  }
  void SetSecondList(TLz_List* List) {
    SetNodePartField(Arena(), FRare, &TRareParts::SecondList, List);
  }

 private:
  struct TRareParts {
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    TLz_List* ColumnAliasList = nullptr;
    TSourceToken* ListKeywordToken = nullptr;
    TLz_List* SecondList = nullptr;
    // The clause's own "as" (GetAsToken), owned: its node then runs its
    // destructor.
    TSourceToken* OwnAsToken = nullptr;
  };
  static constexpr uint16_t kWithAsMark = kClassMarkA;
  // Made on first call: in the node's arena when it has one.
  TRareParts& Rare();

  TRareParts* FRare = nullptr;
};

// TLz_JoinExpr::JoinType, the grammar's join code; the join model maps it to
// the kind of its join item. Each OUTER form is its plain form plus
// kJoinOuterStep.
enum TLzJoinCode : uint8_t {
  jcCross = 0,
  jcNatural = 1,
  jcFull = 3,
  jcLeft = 4,
  jcRight = 5,
  jcFullOuter = 6,
  jcLeftOuter = 7,
  jcRightOuter = 8,
  jcInner = 9,           // JOIN, or INNER JOIN
  jcParenthesized = 10,  // ( join ): LeftItem alone, the parentheses its keyword tokens
  jcCrossApply = 11,
  jcOuterApply = 12,
};
inline constexpr uint8_t kJoinOuterStep = jcFullOuter - jcFull;

// A join of a FROM list as the grammar builds it.
class TLz_JoinExpr : public TLz_Node {
  LZ_CLASS(TLz_JoinExpr)
  LZ_ARENA_PLAIN(TLz_JoinExpr)
 public:
  explicit TLz_JoinExpr(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkJoinExpr;
  }
  // The parts in source order: ( join ) alias, or the left item, the join
  // words, the right item and the qualifier.
  void Iterate(TLzVisitorAbs* Visitor) override;

  uint8_t JoinType = jcCross;    // TLzJoinCode
  TLz_Node* LeftItem = nullptr;  // a table reference or a nested join
  TLz_Node* RightItem = nullptr;  // likewise; nil for jcParenthesized
  TLz_Node* Item3 = nullptr;
  TLz_Node* Qualifier = nullptr;  // ON condition or USING list (TLz_JoinQual); nil without
  TLz_Node* DialectPart1 = nullptr;  // the alias of a parenthesised join; nil without
  TLz_Node* DialectPart2 = nullptr;
  TLz_Node* DialectPart3 = nullptr;
  TLz_Node* DialectPart4 = nullptr;
  TLz_Node* DialectPart5 = nullptr;
  // Slot1 and Slot2 the join-type words (LEFT, OUTER), IntValue1 the join
  // code; nil for joins without such words.
  TLz_DummyNode* JoinTypeNode = nullptr;
  TSourceToken* HintToken = nullptr;
};

}  // namespace lz
