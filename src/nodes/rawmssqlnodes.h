// Raw grammar nodes of SQL Server table sources and clauses (CONTAINSTABLE
// and FREETEXTTABLE, PIVOT and UNPIVOT, CREATE INDEX and CREATE VIEW
// options, the ON filegroup clause, EXECUTE parameters), the VALUES rows
// and table constructor, and the Oracle XMLQUERY argument part.
//
// A token field holds the word it is named for; a field is nil when the
// construct does not write its part, unless its comment says otherwise.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/rawnodes.h"

namespace lz {

class TLzTable;

// CONTAINSTABLE|FREETEXTTABLE ( table , columns , condition
// [, LANGUAGE term] [, top_n] )
class TLz_MsSQLContainFreeTableRef : public TLz_Node {
  LZ_CLASS(TLz_MsSQLContainFreeTableRef)
 public:
  explicit TLz_MsSQLContainFreeTableRef(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlContainsTableRef;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // Binds the table name and files the named columns under it, for the
  // table built from this reference. The binding operations of this file
  // are defined with the statement model (statementstructure/rawnodemodel.cpp).
  void BindTableAndColumns(TCustomSqlStatement* Statement, TLzTable* Table);

  TSourceToken* FunctionToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_Attr* TableName = nullptr;
  // A name expression, or a parenthesised list of name expressions.
  TLz_Node* ColumnPart = nullptr;
  TLz_Node* SearchCondition = nullptr;
  TLz_DummyNode* LanguagePart = nullptr;  // Slot1 LANGUAGE, Slot2 the term
  TSourceToken* TopNToken = nullptr;
  TSourceToken* Comma1 = nullptr;
  TSourceToken* Comma2 = nullptr;
  TSourceToken* Comma3 = nullptr;
  TSourceToken* Comma4 = nullptr;
};

// The parenthesised body of PIVOT or UNPIVOT.
class TLz_MssqlPivotClause : public TLz_Node {
  LZ_CLASS(TLz_MssqlPivotClause)
 public:
  explicit TLz_MssqlPivotClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlPivotClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  WideString GetAsXml() override;

  TLz_Node* AggregateFunction = nullptr;  // PIVOT
  TSourceToken* ForToken = nullptr;
  TSourceToken* InToken = nullptr;
  TSourceToken* BodyLeftParen = nullptr;
  TSourceToken* ListLeftParen = nullptr;
  TSourceToken* BodyRightParen = nullptr;
  TSourceToken* ListRightParen = nullptr;
  TLz_List* InList = nullptr;
  TLz_Node* PivotColumn = nullptr;
  TLz_Node* ValueColumn = nullptr;  // UNPIVOT

 private:
  WideString Text(bool Pretty);
};

// PIVOT or UNPIVOT after a table reference, with its alias.
class TLz_MssqlPivotTable : public TLz_Node {
  LZ_CLASS(TLz_MssqlPivotTable)
 public:
  explicit TLz_MssqlPivotTable(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlPivotTable;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  WideString GetAsXml() override;
  // Binds the aggregated column and the pivot column to the table the pivot
  // follows; UNPIVOT (no aggregate) binds nothing.
  void BindPivotColumns(TCustomSqlStatement* Statement, TLzTable* Table);

  TLz_Node* AliasClause = nullptr;
  TSourceToken* PivotToken = nullptr;  // PIVOT or UNPIVOT
  TLz_MssqlPivotClause* PivotClause = nullptr;

 private:
  WideString Text(bool Pretty);
};

class TLz_CreateIndexOption_Include;
class TLz_CreateIndexOption_With;
class TLz_CreateIndexOption_On;

// The option tail of CREATE INDEX: INCLUDE, WITH and ON parts, each on a line.
class TLz_CreateIndexOption : public TLz_Node {
  LZ_CLASS(TLz_CreateIndexOption)
 public:
  explicit TLz_CreateIndexOption(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateIndexOption;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;

  TLz_CreateIndexOption_Include* IncludePart = nullptr;
  TLz_CreateIndexOption_With* WithPart = nullptr;
  TLz_CreateIndexOption_On* OnPart = nullptr;
};

// ON filegroup, ON keyword, or ON scheme ( columns ).
class TLz_CreateIndexOption_On : public TLz_Node {
  LZ_CLASS(TLz_CreateIndexOption_On)
 public:
  explicit TLz_CreateIndexOption_On(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateIndexOptionOn;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  WideString GetAsXml() override;

  TSourceToken* OnToken = nullptr;
  TSourceToken* FilegroupName = nullptr;
  TSourceToken* SchemeName = nullptr;
  TSourceToken* KeywordToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* ColumnList = nullptr;

 private:
  WideString Text(bool Pretty);
};

// WITH [(] name [= value], ... [)]: each option's Slot1, Slot2 and Slot3 are
// its name, "=" and value.
class TLz_CreateIndexOption_With : public TLz_Node {
  LZ_CLASS(TLz_CreateIndexOption_With)
 public:
  explicit TLz_CreateIndexOption_With(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateIndexOptionWith;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* OptionList = nullptr;
};

// INCLUDE ( columns )
class TLz_CreateIndexOption_Include : public TLz_Node {
  LZ_CLASS(TLz_CreateIndexOption_Include)
 public:
  explicit TLz_CreateIndexOption_Include(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateIndexOptionInclude;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  WideString GetAsXml() override;

  TSourceToken* IncludeToken = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* ColumnList = nullptr;

 private:
  WideString Text(bool Pretty);
};

// WITH attributes of CREATE VIEW.
class TLz_CreateViewAttribute : public TLz_Node {
  LZ_CLASS(TLz_CreateViewAttribute)
 public:
  explicit TLz_CreateViewAttribute(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkCreateViewAttribute;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;

  TSourceToken* WithToken = nullptr;
  TLz_List* AttributeList = nullptr;  // of tokens
};

// The ON part of CREATE TABLE, constraints and indexes: 1 ON filegroup node,
// 2 ON filegroup token, 3 ON scheme ( column ), 4 keyword value.
class TLz_MssqlOnFileGroupClause : public TLz_Node {
  LZ_CLASS(TLz_MssqlOnFileGroupClause)
 public:
  explicit TLz_MssqlOnFileGroupClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlOnFileGroupClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* OnToken = nullptr;
  int32_t Form = 0;
  TLz_Node* SchemeNode = nullptr;
  TLz_Node* ColumnNode = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_Node* FilegroupNode = nullptr;
  TSourceToken* FilegroupToken = nullptr;
  TSourceToken* Form4Keyword = nullptr;
  TSourceToken* Form4Value = nullptr;

 private:
  WideString Text(bool Pretty);
};

// One parameter of EXECUTE: [@name =] value [OUTPUT].
class TLz_MssqlExecParam : public TLz_Node {
  LZ_CLASS(TLz_MssqlExecParam)
 public:
  explicit TLz_MssqlExecParam(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlExecParam;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  // After layout: with stacked parameters, hands its "=" to its layout
  // parent, which lines up the "=" signs of its parameters.
  void AfterLayout() override;

  TSourceToken* NameToken = nullptr;
  TSourceToken* EqualToken = nullptr;
  TLz_Node* Value = nullptr;
  TSourceToken* OutputToken = nullptr;

 private:
  WideString Text(bool Pretty);
};

// One row of a VALUES constructor; rows after the first carry their comma.
class TLz_RowValueExpressionListNode : public TLz_Node {
  LZ_CLASS(TLz_RowValueExpressionListNode)
 public:
  explicit TLz_RowValueExpressionListNode(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkRowValueExpressionList;
  }

  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_List* ValueList = nullptr;  // of TLz_ResTarget
};

// VALUES rows used as a table source. The field-list list is its own; the
// statement model fills it with one field list per row, and the text, walk
// and layout are those of the field lists (so they are defined with the
// statement model, statementstructure/rawnodemodel.cpp): before the rows are
// built the node writes only its parentheses and VALUES.
class TLz_TableValueConstructor : public TLz_Node {
  LZ_CLASS(TLz_TableValueConstructor)
 public:
  explicit TLz_TableValueConstructor(TLzComponent* AOwner = nullptr);
  // Frees the field lists it holds.
  ~TLz_TableValueConstructor() override;
  // Like the LIMIT clause, the walk has no frame of its own: the visitor
  // meets the tokens and the field lists, never the constructor.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // No blanks anywhere: (VALUES(1,2),(3,4)).
  WideString GetAsText() override;
  // Stacks the rows under the first one.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  // One field list per row (fields owned by this node); a new build
  // replaces the lists of an earlier one.
  void BuildRowFieldLists(TCustomSqlStatement* Statement);
  // Frees the field lists and their fields.
  void ClearFieldLists();

  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* ValuesToken = nullptr;
  TLz_List* RowList = nullptr;  // of TLz_RowValueExpressionListNode
  TLz_List* FieldLists;
};

// The argument part of Oracle XMLQUERY ( ... ).
class TLz_XmlQueryParam : public TLz_Node {
  LZ_CLASS(TLz_XmlQueryParam)
 public:
  explicit TLz_XmlQueryParam(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkXmlQueryParam;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* XQueryString = nullptr;
  TSourceToken* ReturningToken = nullptr;
  TSourceToken* ContentToken = nullptr;
  TSourceToken* PassingToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* ValueToken = nullptr;
  TLz_Node* PassedExpr = nullptr;
};

// One SQL Server table hint of WITH ( ... ) or of t ( ... ) after a table
// name. The grammar builds it in one of these shapes and puts the hints of one
// table, each after the first carrying the comma before it as its
// SeparatorToken (none when no comma was written), in the table reference's
// HintList:
//   NOLOCK                 HintToken
//   INDEX ( a , b )        IndexToken, LeftParenToken, IndexList, RightParenToken
//   INDEX = 2, INDEX = ix  IndexToken, EqualsToken, IndexValueToken
//   INDEX ix               IndexToken, IndexValueToken
class _TMssqlTableHintItem : public TLz_Node {
  LZ_CLASS(_TMssqlTableHintItem)
 public:
  explicit _TMssqlTableHintItem(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlTableHintItem;
  }
  // The hint word, or INDEX with what follows it, one blank between the
  // parts: INDEX (a,b ), INDEX = 2, INDEX ix.
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // Records the index names the hint gives as index tokens of the
  // statement: the name of INDEX = name and the names inside INDEX ( ... ),
  // when they are plain identifiers; INDEX name and a number record
  // nothing. Defined with the statement model
  // (statementstructure/rawnodemodel.cpp).
  void RecordIndexTokens(TCustomSqlStatement* Statement);

  TSourceToken* HintToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // The number or name after INDEX = or INDEX.
  TSourceToken* IndexValueToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  // The expressions inside INDEX ( ... ), each after the first with its comma.
  TLz_List* IndexList = nullptr;

 private:
  WideString Text(bool Pretty);
};

// One COMPUTE of a query: COMPUTE aggregates [BY expressions] or COMPUTE BY
// expressions. Its keyword tokens are COMPUTE and then, when written, BY.
// Each aggregate is a TLz_DummyNode: Slot1 the function name (nil for a bare
// parenthesised expression), Node1 the argument, keyword tokens "(" and ")",
// the comma before it as its SeparatorToken. The BY expressions after the
// first carry their comma as SeparatorToken.
class TLz_MssqlCompute : public TLz_Node {
  LZ_CLASS(TLz_MssqlCompute)
 public:
  explicit TLz_MssqlCompute(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlCompute;
  }
  // "compute" and "by" in lower case and literal commas, the aggregates'
  // function names as written; continuation lines under the first.
  WideString GetAsText() override;
  // The tokens as written, with their comments.
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The aggregates' arguments laid out from COMPUTE, the BY expressions
  // from BY.
  void LayoutChildren() override;
  // The COMPUTE keyword, and BY (nil without a BY list).
  TSourceToken* ComputeToken() const;
  TSourceToken* ByToken() const;

  TLz_List* AggregateList = nullptr;  // nil for COMPUTE BY list
  TLz_List* ByList = nullptr;         // nil without BY
};

// The COMPUTE part of a query: one TLz_MssqlCompute per COMPUTE keyword, in
// source order. The SELECT statement keeps it and analyses it.
class TLz_MssqlComputeClause : public TLz_Node {
  LZ_CLASS(TLz_MssqlComputeClause)
 public:
  explicit TLz_MssqlComputeClause(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlElement;
  }
  // The items' texts, each after the first on a line of its own.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  void LayoutChildren() override;
  // Analyses the aggregates' arguments and the BY expressions of every item
  // into the SELECT statement; always 0. Defined with the statement model
  // (statementstructure/rawnodemodel.cpp).
  int32_t Analyze(TCustomSqlStatement* Statement);

  TLz_List* ComputeList = nullptr;  // of TLz_MssqlCompute, never empty
};

}  // namespace lz
