// The Oracle-only clause nodes: one base class and the members that stand
// outside DDL (flashback, PX_GRANULE, KEEP (DENSE_RANK ...), and the
// REFERENCING clause of a trigger).
//
// A member refers to the tokens and sub-nodes of its clause in a fixed
// order, owns none of them, composes its text from them and walks them in
// that same order. The grammar action that makes a member fills it; nothing
// changes it afterwards.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;

class _TOracleElement : public TLz_Node {
  LZ_CLASS(_TOracleElement)
 public:
  explicit _TOracleElement(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}

  // The formatted text, unless a member composes a plain one of its own.
  WideString GetAsText() override { return GetPrettyText(); }
  virtual int32_t ClearReferences() { return 0; }
  // Binds names or a nested statement to the statement that owns the tree;
  // 0 done, -1 failed. The base does nothing.
  virtual int32_t Analyze(TCustomSqlStatement* /*Statement*/) { return 0; }
};

// AS OF SCN|TIMESTAMP expr, VERSIONS BETWEEN SCN|TIMESTAMP expr AND expr.
class TLz_FlashbackClause : public _TOracleElement {
  LZ_CLASS(TLz_FlashbackClause)
 public:
  explicit TLz_FlashbackClause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkFlashbackClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* AsToken = nullptr;
  TSourceToken* OfToken = nullptr;
  TSourceToken* ScnToken = nullptr;
  TSourceToken* TimestampToken = nullptr;
  TSourceToken* VersionsToken = nullptr;
  TSourceToken* BetweenToken = nullptr;
  TSourceToken* AndToken = nullptr;
  TSourceToken* MinValueToken = nullptr;
  TSourceToken* MaxValueToken = nullptr;
  TLz_Node* FirstExpression = nullptr;
  TLz_Node* SecondExpression = nullptr;

 private:
  WideString Text(bool Pretty);
};

// PX_GRANULE(expr, name, name).
class TLz_PxGranuleClause : public _TOracleElement {
  LZ_CLASS(TLz_PxGranuleClause)
 public:
  explicit TLz_PxGranuleClause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkPxGranuleClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // The first argument, its later lines kept under its first character.
  void LayoutChildren() override;

  TSourceToken* PxGranuleToken = nullptr;
  TSourceToken* FirstNameToken = nullptr;
  TSourceToken* SecondNameToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* FirstCommaToken = nullptr;
  TSourceToken* SecondCommaToken = nullptr;
  TLz_Node* Expression = nullptr;

 private:
  WideString Text(bool Pretty);
};

// KEEP ( DENSE_RANK FIRST|LAST ORDER BY items ). OrderBy is the grammar's
// ORDER BY node: keyword tokens ORDER and BY, the sort items its List1.
class TLz_KeepDenseRankClause : public _TOracleElement {
  LZ_CLASS(TLz_KeepDenseRankClause)
 public:
  explicit TLz_KeepDenseRankClause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkKeepDenseRankClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // Each sort item, its later lines kept under its first character.
  void LayoutChildren() override;

  TSourceToken* KeepToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* DenseRankToken = nullptr;
  TSourceToken* FirstLastToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_DummyNode* OrderBy = nullptr;

 private:
  WideString Text(bool Pretty);
  TLz_List* SortItems() const;
};

// REFERENCING OLD|NEW|PARENT [AS] name ... of a trigger. Each item is a
// general-purpose node: the word in Slot1, AS in Slot2, the name in Node1.
class TLz_OracleReferencingClause : public _TOracleElement {
  LZ_CLASS(TLz_OracleReferencingClause)
 public:
  explicit TLz_OracleReferencingClause(TLzComponent* AOwner = nullptr) : _TOracleElement(AOwner) {
    NodeKind = nkOracleReferencingClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // The correlation names, each where it stands.
  void LayoutChildren() override;

  TSourceToken* ReferencingToken = nullptr;
  TLz_List* Items = nullptr;

 private:
  WideString Text(bool Pretty);
};

}  // namespace lz
