// Raw grammar nodes of clauses that hang off the statement nodes: LIMIT,
// the raw MERGE, SQL Server OPTION, the raw CREATE DATABASE, MySQL
// GROUP_CONCAT arguments and table options, the table sample, a WITH-list
// item, the DB2 VALUES clause, data-change table reference and INCLUDE list.
//
// A token field holds the word it is named for; a field is nil when the
// construct does not write its part, unless its comment says otherwise.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/rawnodes.h"

namespace lz {

// LIMIT count, LIMIT offset , count, or LIMIT count OFFSET offset. The LIMIT
// keyword is the statement's to write. Its walk meets the tokens only: the
// clause itself is never entered by a visitor.
class TLz_SelectLimitClause : public TLz_Node {
  LZ_CLASS(TLz_SelectLimitClause)
 public:
  explicit TLz_SelectLimitClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkSelectLimitClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  WideString GetAsXml() override;

  TSourceToken* OffsetToken = nullptr;
  TSourceToken* RowCountToken = nullptr;
  TSourceToken* OffsetKeyword = nullptr;
  TSourceToken* LimitToken = nullptr;
  TSourceToken* CommaToken = nullptr;

 private:
  WideString Text(bool Pretty);
};

// The raw MERGE statement. Its two WHEN parts are its own.
class TLz_MergeStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_MergeStmt)
 public:
  explicit TLz_MergeStmt(TLzComponent* AOwner = nullptr);

  TSourceToken* MergeToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TSourceToken* OnToken = nullptr;
  // Slot1..3 WHEN MATCHED THEN; Node1 the update part (Slot1 UPDATE, Slot2
  // SET, List1 the SET list, Slot3 DELETE, Node1 the DELETE condition).
  // Made by the constructor.
  TLz_DummyNode* WhenMatched;
  // Slot1..4 WHEN NOT MATCHED THEN; Node1 the insert part (Slot1..6 INSERT
  // ( ) VALUES ( ), List1 the columns, Node6 the values). Made by the
  // constructor.
  TLz_DummyNode* WhenNotMatched;
  TLz_Node* SourceName = nullptr;
  TLz_SelectStmt* UsingQuery = nullptr;
  TLz_Node* SourceAlias = nullptr;
  TLz_TableRef* TargetTable = nullptr;
  TLz_TableRef* SourceTable = nullptr;
  TLz_Node* OnCondition = nullptr;
  TLz_List* Db2WhenList = nullptr;
  TLz_DummyNode* Db2ElsePart = nullptr;
  bool MatchedFirst = true;
  TLz_List* MssqlWhenList = nullptr;
  TLz_Node* TopClause = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_MssqlOptionClause* OptionClause = nullptr;
};

// OPTION ( hints ): each hint's Slot1 is its keyword, Slot2 an optional
// second token.
class TLz_MssqlOptionClause : public TLz_Node {
  LZ_CLASS(TLz_MssqlOptionClause)
 public:
  explicit TLz_MssqlOptionClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlOptionClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* OptionToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* HintList = nullptr;

 private:
  WideString Text(bool Pretty);
};

class TLz_CreateDatabaseStmt : public TLz_StatementNode {
  LZ_CLASS(TLz_CreateDatabaseStmt)
 public:
  explicit TLz_CreateDatabaseStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkCreateDatabaseStmt;
  }

  TSourceToken* CreateToken = nullptr;
  TSourceToken* DatabaseToken = nullptr;
  TSourceToken* IfToken = nullptr;
  TSourceToken* NotToken = nullptr;
  TSourceToken* ExistsToken = nullptr;
  TSourceToken* NameToken = nullptr;
  TLz_Node* CreateOption1 = nullptr;
  TLz_Node* CreateOption2 = nullptr;
};

// The argument part of GROUP_CONCAT ( ... ); no text of its own.
class TLz_MySQLGroupConcat : public TLz_Node {
  LZ_CLASS(TLz_MySQLGroupConcat)
 public:
  explicit TLz_MySQLGroupConcat(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* DistinctToken = nullptr;
  TSourceToken* OrderToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* OrderTrailingToken = nullptr;
  TSourceToken* SeparatorKeyword = nullptr;
  TSourceToken* SeparatorString = nullptr;
  TLz_List* OrderByList = nullptr;
  TLz_List* ExprList = nullptr;
};

// One table option of MySQL CREATE TABLE: name [=] value. Its two parts are
// its own.
class TLz_MySQLCreateTableOption : public TLz_Node {
  LZ_CLASS(TLz_MySQLCreateTableOption)
 public:
  explicit TLz_MySQLCreateTableOption(TLzComponent* AOwner = nullptr);
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  // Slot1..3 the words of the name.
  TLz_DummyNode* NamePart() { return Part(FNamePart); }
  // Slot1 the value; or Slot1 "(", List1 the items, Slot2 ")".
  TLz_DummyNode* ValuePart() { return Part(FValuePart); }
  TSourceToken* EqualToken = nullptr;

 private:
  WideString Text(bool Pretty);
  // The part, made at its first write: in the option's arena, beside it,
  // when the option is there (a table names several options), else as its
  // child.
  TLz_DummyNode* Part(TLz_DummyNode*& Made);
  // The slot of a part; nil for a part not made.
  static TLzVisitedAbs* SlotOf(const TLz_DummyNode* Part, int32_t N) {
    return Part != nullptr ? Part->Slot(N) : nullptr;
  }
  TLz_DummyNode* FNamePart = nullptr;
  TLz_DummyNode* FValuePart = nullptr;
};

// The sample clause of a table reference, in three forms picked by DbVendor:
// SQL Server, Oracle and DB2.
class TLz_TableSample : public TLz_Node {
  LZ_CLASS(TLz_TableSample)
 public:
  explicit TLz_TableSample(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkTableSample;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* SampleKeyword = nullptr;
  TSourceToken* MethodKeyword1 = nullptr;
  TSourceToken* MethodKeyword2 = nullptr;
  TSourceToken* RepeatableKeyword = nullptr;
  TSourceToken* SizeToken = nullptr;
  TSourceToken* UnitToken = nullptr;
  TSourceToken* SeedToken = nullptr;
  TSourceToken* LeftParen1 = nullptr;
  TSourceToken* LeftParen2 = nullptr;
  TSourceToken* RightParen1 = nullptr;
  TSourceToken* RightParen2 = nullptr;
  TLz_Node* SampleExpr = nullptr;
  TLz_Node* SecondExpr = nullptr;
  TLz_Node* ThirdExpr = nullptr;
  TSourceToken* SecondPartKeyword = nullptr;
  TSourceToken* SecondPartKeyword2 = nullptr;
  TSourceToken* OracleSampleKeyword = nullptr;
  TSourceToken* OracleBlockKeyword = nullptr;
  TSourceToken* TrailingKeyword1 = nullptr;
  TSourceToken* TrailingKeyword2 = nullptr;
  TSourceToken* TrailingCloseKeyword = nullptr;

 private:
  // The parts in the order of the text; the walk visits the same.
  template <class Sink>
  void Parts(Sink&& sink);
  WideString Text(bool Pretty);
};

// One item of a WITH list: name [( columns )] AS ( query ).
class TLz_Common_table_expression : public TLz_Node {
  LZ_CLASS(TLz_Common_table_expression)
 public:
  explicit TLz_Common_table_expression(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCommonTableExpression;
  }
  // name [( columns )] AS query, in that order.
  void Iterate(TLzVisitorAbs* Visitor) override;

  TLz_Attr* Name = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_List* ColumnList = nullptr;
  TLz_SelectStmt* Query = nullptr;
};

// DB2 VALUES rows, as a query or in VALUES ... INTO. The rows are expressions.
class TLz_ValueClause : public TLz_Node {
  LZ_CLASS(TLz_ValueClause)
 public:
  explicit TLz_ValueClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkValueClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;
  // Binds the names in every row to Statement (location 11). Defined with
  // the statement model (statementstructure/rawnodemodel.cpp).
  void AnalyzeRows(TCustomSqlStatement* Statement);

  TSourceToken* ValuesToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TLz_List* RowList = nullptr;
  TLz_List* IntoList = nullptr;  // tokens and nodes
};

// FINAL, NEW or OLD TABLE ( statement ).
class TLz_DataChangeTableRef : public TLz_Node {
  LZ_CLASS(TLz_DataChangeTableRef)
 public:
  explicit TLz_DataChangeTableRef(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDataChangeTableRef;
  }

  TSourceToken* FirstKeyword = nullptr;
  TSourceToken* TableToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  uint8_t StatementKind = 0;  // 1 INSERT, 2 UPDATE, 3 DELETE
  TLz_Node* StatementNode = nullptr;
};

// INCLUDE ( columns ): each column's Slot1 is its name, Node1 its type.
class TLz_IncludeColumns : public TLz_Node {
  LZ_CLASS(TLz_IncludeColumns)
 public:
  explicit TLz_IncludeColumns(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkIncludeColumns;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }

  TSourceToken* IncludeToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* ColumnList = nullptr;

 private:
  WideString Text(bool Pretty);
};

}  // namespace lz
