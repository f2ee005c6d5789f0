// The SQL Server clause nodes of a query that only this dialect reads: FOR
// BROWSE and FOR XML, which close a query, and the OPENROWSET and OPENXML
// table sources, which stand where a table name stands in FROM.
//
// The grammar fills the fields; a token field holds the word it is named for
// and is nil when the construct does not write it. The SELECT model keeps the
// FOR clause, and a table object the OPENROWSET or OPENXML node, as plain
// nodes: they reach them only through the node's own text, XML, walk and
// layout.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_Attr;
class TLz_List;
class TLz_TypeName;

// The mode and directives of FOR XML: one of RAW, AUTO, EXPLICIT and PATH,
// the element name of RAW ( 'name' ) or PATH ( 'name' ), and the directives.
// Each directive is a TLz_DummyNode with the comma before it as its
// SeparatorToken and its words in Slot1 .. Slot4: BINARY BASE64, TYPE, ROOT,
// ROOT ( 'name' ), XMLDATA, XMLSCHEMA, XMLSCHEMA ( 'uri' ), ELEMENTS,
// ELEMENTS XSINIL, ELEMENTS ABSENT.
class _TMssqlForXmlClause : public _TMssqlElement {
  LZ_CLASS(_TMssqlForXmlClause)
 public:
  explicit _TMssqlForXmlClause(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlForXmlClause;
  }
  // The mode, the element name in parentheses, then each directive after
  // its comma. Its text is the text of the tokens it visits.
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* RawToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ElementNameToken = nullptr;
  TSourceToken* AutoToken = nullptr;
  TSourceToken* ExplicitToken = nullptr;
  TSourceToken* PathToken = nullptr;
  TLz_List* DirectiveList = nullptr;  // nil without directives
};

// FOR BROWSE or FOR XML ...; the grammar attaches it to the raw query with
// AttachSelectOptions, which tells it from FOR UPDATE by its kind.
class _TMssqlForClause : public _TMssqlElement {
  LZ_CLASS(_TMssqlForClause)
 public:
  explicit _TMssqlForClause(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlForClause;
  }
  // FOR, then BROWSE or XML and the mode; its text is the text of the tokens
  // it visits, without the blanks after the last one (which, when the
  // clause ends the script, are the script's last line break).
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;

  TSourceToken* ForToken = nullptr;
  TSourceToken* BrowseToken = nullptr;            // nil for FOR XML
  TSourceToken* XmlToken = nullptr;               // nil for FOR BROWSE
  _TMssqlForXmlClause* XmlClause = nullptr;       // nil for FOR BROWSE
};

// OPENROWSET ( ... ) in one of its forms (besides OPENROWSET and the
// parentheses):
//   'provider', 'source';'user';'password', object | 'query'
//       ProviderName, ProviderComma, DataSource, FirstSemicolon, UserId,
//       SecondSemicolon, Password, CredentialsComma, ObjectName | QueryToken
//   'provider', 'provider string', object | 'query'
//       ProviderName, ProviderComma, ProviderString, ProviderStringComma,
//       ObjectName | QueryToken
//   BULK 'file', FORMATFILE = 'format file' [, name = value ...]
//       Bulk, DataFile, DataFileComma, FormatFile, FormatFileEquals,
//       FormatFileName [, BulkOptionList]
//   BULK 'file', SINGLE_BLOB | SINGLE_CLOB | SINGLE_NCLOB
//       Bulk, DataFile, DataFileComma, SingleLob
// The two ";" are given token type ttInnerSemicolon, so they end no
// statement. Each bulk option is a TLz_DummyNode: the comma before it as
// SeparatorToken, Slot1 the name, Slot2 "=", Slot3 the value.
class TMssqlOpenRowSet : public TLz_Node {
  LZ_CLASS(TMssqlOpenRowSet)
 public:
  explicit TMssqlOpenRowSet(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlOpenRowSet;
  }
  // The tokens one after the other with nothing between them but a blank
  // after BULK and after the format file name: OPENROWSET(BULK 'f',SINGLE_CLOB).
  WideString GetAsText() override { return Text(false); }
  // The same with the comments in front of the tokens.
  WideString GetPrettyText() override { return Text(true); }
  // <openrowset>, two line breaks, the plain text escaped, a line break,
  // </openrowset>.
  WideString GetAsXml() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The source, provider string, object and query under the provider name;
  // FORMATFILE under BULK, the bulk options indented below it.
  void MarkLineBreaks() override;
  // Reformats the pass-through query string with a SQL Server component of
  // its own (defined with the printers, format/mssqlclauselayout.cpp): the
  // string is rewritten only when the formatted query reads as the same
  // words, its quotes doubled again; line numbers stay off for that run.
  void LayoutChildren() override;

  TSourceToken* OpenRowSetToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ProviderNameToken = nullptr;
  TSourceToken* DataSourceToken = nullptr;
  TSourceToken* UserIdToken = nullptr;
  TSourceToken* PasswordToken = nullptr;
  TSourceToken* FirstSemicolonToken = nullptr;
  TSourceToken* SecondSemicolonToken = nullptr;
  TSourceToken* ProviderCommaToken = nullptr;
  TSourceToken* CredentialsCommaToken = nullptr;
  TSourceToken* ProviderStringToken = nullptr;
  TSourceToken* ProviderStringCommaToken = nullptr;
  TLz_Attr* ObjectName = nullptr;
  TSourceToken* QueryToken = nullptr;  // the pass-through query string
  TSourceToken* BulkToken = nullptr;
  TSourceToken* DataFileToken = nullptr;
  TSourceToken* DataFileCommaToken = nullptr;
  TSourceToken* FormatFileToken = nullptr;
  TSourceToken* FormatFileEqualsToken = nullptr;
  TSourceToken* FormatFileNameToken = nullptr;
  TLz_List* BulkOptionList = nullptr;
  TSourceToken* SingleLobToken = nullptr;  // SINGLE_BLOB, SINGLE_CLOB or SINGLE_NCLOB

 private:
  WideString Text(bool Pretty);
};

// One column of OPENXML ... WITH ( column type [ 'pattern' ], ... ). The
// widths are set by the OPENXML node before it composes its text.
class _TMssqlSchemaDeclarationItem : public _TMssqlElement {
  LZ_CLASS(_TMssqlSchemaDeclarationItem)
 public:
  explicit _TMssqlSchemaDeclarationItem(TLzComponent* AOwner = nullptr)
      : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlSchemaDeclarationItem;
  }
  // The name padded to NameWidth, a blank, the type, and the pattern after
  // the type padded to TypeWidth when there is one.
  WideString GetAsText() override { return Text(false); }
  WideString GetPrettyText() override { return Text(true); }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // In a stacked list the type's first token is aligned with the others'.
  void AfterLayout() override;

  TSourceToken* ColumnNameToken = nullptr;
  TSourceToken* ColumnPatternToken = nullptr;  // optional
  TLz_TypeName* DataType = nullptr;
  int32_t NameWidth = 0;
  int32_t TypeWidth = 0;

 private:
  WideString Text(bool Pretty);
};

// OPENXML ( handle , pattern [, flags] ) [ WITH ( schema items | table ) ].
// The schema items after the first carry their comma as SeparatorToken.
class TMssqlOpenXml : public TLz_Node {
  LZ_CLASS(TMssqlOpenXml)
 public:
  explicit TMssqlOpenXml(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkMssqlOpenXml;
  }
  // The call on one line; the WITH part on the next after three blanks, the
  // schema items one a line under the first, names and types padded to the
  // widest.
  WideString GetAsText() override { return GetPrettyText(); }
  WideString GetPrettyText() override;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;
  // The schema items (or the table) laid out, later items under the first.
  void LayoutChildren() override;
  // In a stacked, aligned list the names end one blank before the types'
  // common column.
  void AlignColumns() override;

  TSourceToken* OpenXmlToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* DocHandleToken = nullptr;
  TSourceToken* RowPatternToken = nullptr;  // a string or a variable
  TSourceToken* FlagsToken = nullptr;       // a number or a variable, optional
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* FirstCommaToken = nullptr;
  TSourceToken* SecondCommaToken = nullptr;  // nil without flags
  TSourceToken* WithToken = nullptr;         // nil without WITH
  TSourceToken* WithLeftParenToken = nullptr;
  TSourceToken* WithRightParenToken = nullptr;
  TLz_List* SchemaDeclarationList = nullptr;  // of _TMssqlSchemaDeclarationItem; nil for a table
  TLz_Attr* TableName = nullptr;              // WITH ( table )
};

}  // namespace lz
