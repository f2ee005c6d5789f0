// BULK INSERT, UPDATETEXT, TRUNCATE TABLE and the statements held as their
// tokens (DROP of other objects, UPDATE STATISTICS, the statements the
// grammar only recognises): their parse nodes and statement classes.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlsqlstatement.h"

namespace lz {

class TLz_Attr;
class TLz_List;

// One WITH option of BULK INSERT: a word alone, word = number or string, or
// ORDER ( column [ASC|DESC], ... ) with TLz_DummyNode columns (Slot1 the
// name, Slot2 ASC or DESC). Options after the first carry their comma.
class _TMssqlBulkInsertOption : public _TMssqlElement {
  LZ_CLASS(_TMssqlBulkInsertOption)
 public:
  explicit _TMssqlBulkInsertOption(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {}
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TSourceToken* OptionNameToken = nullptr;
  TSourceToken* OptionValueToken = nullptr;
  TSourceToken* EqualToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_List* OrderColumns = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

// BULK INSERT name FROM 'file' [WITH ( options )].
class _TMssqlBulkInsert : public _TMssqlElement {
  LZ_CLASS(_TMssqlBulkInsert)
 public:
  explicit _TMssqlBulkInsert(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlBulkInsert;
  }
  TSourceToken* BulkToken = nullptr;
  TSourceToken* InsertToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* DataFileToken = nullptr;
  TSourceToken* WithToken = nullptr;  // nil without options, as the parentheses
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_List* Options = nullptr;
};

// UPDATETEXT table.column pointer offset length [data | table.column pointer].
class _TMssqlUpdateText : public _TMssqlElement {
  LZ_CLASS(_TMssqlUpdateText)
 public:
  explicit _TMssqlUpdateText(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlUpdateText;
  }
  TSourceToken* UpdateTextToken = nullptr;
  TSourceToken* DestTextPtrToken = nullptr;
  TSourceToken* SourceTextPtrToken = nullptr;  // nil without a source column
  TSourceToken* InsertedDataToken = nullptr;   // a string or a variable; nil when absent
  TSourceToken* InsertOffsetToken = nullptr;   // a number, NULL or a variable
  TSourceToken* DeleteLengthToken = nullptr;   // a number, NULL or a variable
  TLz_Attr* DestColumnName = nullptr;
  TLz_Attr* SourceColumnName = nullptr;
};

// TRUNCATE TABLE name.
class _TMssqlTruncateTable : public _TMssqlElement {
  LZ_CLASS(_TMssqlTruncateTable)
 public:
  explicit _TMssqlTruncateTable(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlTruncateTable;
  }
  TSourceToken* TruncateToken = nullptr;
  TSourceToken* TableKeywordToken = nullptr;
  TLz_Attr* TableName = nullptr;
};

// The statements held as their tokens: the node's keyword tokens are the
// statement's significant tokens, its first words included.
class _TMssqlDropDbObject : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropDbObject)
 public:
  explicit _TMssqlDropDbObject(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropDbObject;
  }
  TSourceToken* DropToken = nullptr;
  TSourceToken* ObjectTypeToken = nullptr;  // the first word of the object type
};
class _TMssqlUpdatestatistics : public _TMssqlElement {
  LZ_CLASS(_TMssqlUpdatestatistics)
 public:
  explicit _TMssqlUpdatestatistics(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlUpdateStatistics;
  }
  TSourceToken* UpdateToken = nullptr;
  TSourceToken* StatisticsToken = nullptr;
};
class _TMssqlStmtStub : public _TMssqlElement {
  LZ_CLASS(_TMssqlStmtStub)
 public:
  explicit _TMssqlStmtStub(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlStmtStub;
  }
};

// BULK INSERT: the target is a table of the statement (a "#" table a table
// token of the script); FROM and WITH start lines of their own, the options
// stand under the first one.
class TMssqlBulkInsert : public TMssqlStatement {
  LZ_CLASS(TMssqlBulkInsert)
 public:
  explicit TMssqlBulkInsert(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlBulkInsert) {}
  // FROM and WITH on indented lines, the options' parentheses on lines of
  // their own, each option on a line past the opening one.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlBulkInsert; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// UPDATETEXT: its two column names are column references; the offset and
// length, and the data or source column, start lines of their own under the
// destination column.
class TMssqlUpdateText : public TMssqlStatement {
  LZ_CLASS(TMssqlUpdateText)
 public:
  explicit TMssqlUpdateText(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlUpdatetext) {}
  // The offset, the data and the source column on indented lines.
  void MarkLineBreaks() override;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlUpdateText; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// TRUNCATE TABLE: the table is a table token of the script.
class TMssqlTruncateTable : public TMssqlStatement {
  LZ_CLASS(TMssqlTruncateTable)
 public:
  explicit TMssqlTruncateTable(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlTruncateTable) {}

  // Copied from the node by the analysis.
  TSourceToken* TruncateToken = nullptr;
  TSourceToken* TableKeywordToken = nullptr;
  TLz_Attr* TableName = nullptr;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlTruncateTable; }
  int32_t AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) override;
  void ClearAnalysis() override;
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// The tokens of a statement held as its tokens, one blank apart and none
// around a ".".
void ComposeMssqlRawTokens(TLzEmitter& E, TLz_Node* Root);

// The statements held as their tokens read nothing: their text is their
// tokens.
template <uint16_t Kind, TSqlStatementType Type>
class TMssqlRawTokenStatement : public TMssqlStatement {
 public:
  explicit TMssqlRawTokenStatement(TDbVendor Vendor) : TMssqlStatement(Vendor, Type) {}

 protected:
  bool ReadsKind(uint16_t K) const override { return K == Kind; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override { ComposeMssqlRawTokens(E, Root); }
};
// DROP of an object kind no DROP class of its own reads; the splitter may
// give it the type of the DROP it matched.
class TMssqlDropDbObject : public TMssqlRawTokenStatement<nkMssqlDropDbObject, sstMssqlDropDbObject> {
  LZ_CLASS(TMssqlDropDbObject)
 public:
  using TMssqlRawTokenStatement::TMssqlRawTokenStatement;
};
class TMssqlUpdateStatistics
    : public TMssqlRawTokenStatement<nkMssqlUpdateStatistics, sstMssqlUpdateStatistics> {
  LZ_CLASS(TMssqlUpdateStatistics)
 public:
  using TMssqlRawTokenStatement::TMssqlRawTokenStatement;
};
// A statement the grammar recognises and reads no further.
class TMssqlStmtStub : public TMssqlRawTokenStatement<nkMssqlStmtStub, sstMssqlStmtStub> {
  LZ_CLASS(TMssqlStmtStub)
 public:
  using TMssqlRawTokenStatement::TMssqlRawTokenStatement;
};

}  // namespace lz
