// Raw grammar nodes of the DB2-only parts of CREATE TABLE and ALTER TABLE:
// key sequences and ORGANIZE BY, IN tablespaces, the partitioning key, the
// federated OPTIONS list, generated columns, materialized query table
// options, check-constraint attributes and column alterations. Their XML is
// the node base's, made from their walk.
//
// A token field holds the word it is named for; a field is nil when the
// construct does not write its part, unless its comment says otherwise.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"

namespace lz {

// column [STARTING [FROM] constant] ENDING [AT] constant
class TLz_Db2SequenceKeySpec : public TLz_Node {
  LZ_CLASS(TLz_Db2SequenceKeySpec)
 public:
  explicit TLz_Db2SequenceKeySpec(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2SequenceKeySpec;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* ColumnToken = nullptr;
  TSourceToken* StartingToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* EndingToken = nullptr;
  TSourceToken* AtToken = nullptr;
  TSourceToken* StartingConstant = nullptr;
  TSourceToken* EndingConstant = nullptr;
};

// ORGANIZE BY [DIMENSIONS] ( dimensions ), or ORGANIZE BY KEY SEQUENCE
// ( keys ) [ALLOW|DISALLOW OVERFLOW]; the dimension node tells them apart.
class TLz_Db2OrganizeBy : public TLz_Node {
  LZ_CLASS(TLz_Db2OrganizeBy)
 public:
  explicit TLz_Db2OrganizeBy(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2OrganizeBy;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* OrganizeToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* DimensionsToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* SequenceToken = nullptr;
  TSourceToken* OverflowKeyword = nullptr;  // ALLOW or DISALLOW
  TSourceToken* OverflowToken = nullptr;
  TLz_List* KeyList = nullptr;  // of TLz_Db2SequenceKeySpec
  TLz_ValueClause* DimensionNode = nullptr;

 private:
  WideString Text(bool Pretty);
};

// IN name [INDEX IN name] [LONG IN name]
class TLz_Db2InTablespace : public TLz_Node {
  LZ_CLASS(TLz_Db2InTablespace)
 public:
  explicit TLz_Db2InTablespace(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2InTablespace;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* InToken = nullptr;
  TSourceToken* IndexInToken = nullptr;
  TSourceToken* LongInToken = nullptr;
  TSourceToken* TablespaceName = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* LongToken = nullptr;
  TSourceToken* IndexTablespaceName = nullptr;
  TSourceToken* LongTablespaceName = nullptr;
};

// PARTITIONING KEY ( columns ) [USING HASHING], or a single keyword.
class TLz_Db2CreateTablePartition : public TLz_Node {
  LZ_CLASS(TLz_Db2CreateTablePartition)
 public:
  explicit TLz_Db2CreateTablePartition(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2CreateTablePartition;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* PartitioningToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* UsingToken = nullptr;
  TSourceToken* HashingToken = nullptr;
  TSourceToken* SingleKeyword = nullptr;
  TLz_List* ColumnList = nullptr;

 private:
  WideString Text(bool Pretty);
};

// OPTIONS ( [ADD|SET|DROP] name value, ... )
class TLz_Db2CreateTableOptions : public TLz_Node {
  LZ_CLASS(TLz_Db2CreateTableOptions)
 public:
  explicit TLz_Db2CreateTableOptions(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2CreateTableOptions;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* OptionsToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  // Slot1 the action keyword, Slot2 the name, Slot3 the value.
  TLz_List* OptionList = nullptr;

 private:
  WideString Text(bool Pretty);
};

// 1 [WITH] DEFAULT [value]; 2 GENERATED [ALWAYS] [BY DEFAULT] AS IDENTITY
// [( options )]; 3 GENERATED ALWAYS AS ( expression ).
class TLz_Db2GeneratedColumnSpec : public TLz_Node {
  LZ_CLASS(TLz_Db2GeneratedColumnSpec)
 public:
  explicit TLz_Db2GeneratedColumnSpec(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2GeneratedColumnSpec;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* DefaultToken = nullptr;
  TSourceToken* GeneratedToken = nullptr;
  TSourceToken* AlwaysToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* IdentityToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* AfterParenToken = nullptr;
  TLz_Node* DefaultValue = nullptr;
  TLz_Node* GenerationExpr = nullptr;
  TLz_List* IdentityOptions = nullptr;  // Slot1..3 the tokens of each option
  int32_t Form = 0;
};

// 1 three keywords; 2 DATA INITIALLY DEFERRED REFRESH DEFERRED|IMMEDIATE
// [query optimization] [maintained by].
class TLz_Db2MaterializedQueryTableOptions : public TLz_Node {
  LZ_CLASS(TLz_Db2MaterializedQueryTableOptions)
 public:
  explicit TLz_Db2MaterializedQueryTableOptions(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2MaterializedQueryOptions;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* Keyword1 = nullptr;
  TSourceToken* Keyword2 = nullptr;
  TSourceToken* Keyword3 = nullptr;  // also the first of the five of form 2
  TSourceToken* Token2 = nullptr;
  TSourceToken* Token3 = nullptr;
  TSourceToken* Token4 = nullptr;
  TSourceToken* Token5 = nullptr;
  int32_t Form = 0;
  TLz_DummyNode* QueryOptimizationPart = nullptr;  // ENABLE|DISABLE QUERY OPTIMIZATION
  TLz_DummyNode* MaintenancePart = nullptr;        // MAINTAINED BY SYSTEM|USER
};

// [NOT] ENFORCED and ENABLE|DISABLE QUERY OPTIMIZATION, in either order.
class TLz_Db2CheckConstraintAttributes : public TLz_Node {
  LZ_CLASS(TLz_Db2CheckConstraintAttributes)
 public:
  explicit TLz_Db2CheckConstraintAttributes(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2CheckConstraintAttributes;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* NotToken = nullptr;
  TSourceToken* EnforcedToken = nullptr;
  TSourceToken* EnableToken = nullptr;  // ENABLE or DISABLE
  TSourceToken* QueryToken = nullptr;
  TSourceToken* OptimizationToken = nullptr;
  int32_t Order = 1;  // 1 ENFORCED part first, 2 QUERY OPTIMIZATION part first

 private:
  WideString Text(bool Pretty);
};

// One column alteration of ALTER TABLE, as a token sequence by form.
class TLz_Db2ColumnAlteration : public TLz_Node {
  LZ_CLASS(TLz_Db2ColumnAlteration)
 public:
  explicit TLz_Db2ColumnAlteration(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  // t1 the column, t2 SET, t6 "(", t7 ")", t16 the value; the others by form.
  TSourceToken* t1 = nullptr;
  TSourceToken* t2 = nullptr;
  TSourceToken* t3 = nullptr;
  TSourceToken* t4 = nullptr;
  TSourceToken* t5 = nullptr;
  TSourceToken* t6 = nullptr;
  TSourceToken* t7 = nullptr;
  TSourceToken* t8 = nullptr;
  TSourceToken* t9 = nullptr;
  TSourceToken* t10 = nullptr;
  TSourceToken* t11 = nullptr;
  TSourceToken* t12 = nullptr;
  TSourceToken* t13 = nullptr;
  TSourceToken* t14 = nullptr;
  TSourceToken* t15 = nullptr;
  TSourceToken* t16 = nullptr;
  TSourceToken* t17 = nullptr;
  TSourceToken* t18 = nullptr;
  TSourceToken* t19 = nullptr;
  TSourceToken* t20 = nullptr;
  TLz_Node* Node = nullptr;        // form 2
  int32_t Form = 0;                // 1 .. 5
  TLz_Node* Expression = nullptr;  // form 3

 private:
  WideString Text(bool Pretty);
};

}  // namespace lz
