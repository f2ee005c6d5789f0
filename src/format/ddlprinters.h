// Printers of the definition statements: CREATE TABLE, VIEW and INDEX, DROP
// TABLE, VIEW and INDEX, ALTER TABLE and CREATE DATABASE. There is no keyword column: the
// words of a statement are joined by single blanks, and its parenthesised
// lists stand on lines of their own at a fixed indentation (two blanks for
// the columns of a table and the query of a view, six for the columns of an
// index). A statement that cannot be parsed gives an empty text.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

// The columns stacked one a line under the list options (ItemListOption,
// ItemListLfComma), their names measured so that, with AlignListItems, they
// end in one column; the table constraints follow the columns.
class TCreateTableSqlStatementPP : public TCustomPP {
  LZ_CLASS(TCreateTableSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// AS alone on its line, the query under it indented by two.
class TCreateViewSqlStatementPP : public TCustomPP {
  LZ_CLASS(TCreateViewSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The opening parenthesis ends the first line, the columns follow one a
// line indented by six, the closing parenthesis after the last.
class TCreateIndexSqlStatementPP : public TCustomPP {
  LZ_CLASS(TCreateIndexSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TDropTableSqlStatementPP : public TCustomPP {
  LZ_CLASS(TDropTableSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TDropViewSqlStatementPP : public TCustomPP {
  LZ_CLASS(TDropViewSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TDropIndexSqlStatementPP : public TCustomPP {
  LZ_CLASS(TDropIndexSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// The actions start on the line after the table name, one a line.
class TAlterTableStatementPP : public TCustomPP {
  LZ_CLASS(TAlterTableStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// CREATE DATABASE [IF NOT EXISTS] name on the first line, the character
// set and collation on the next, indented by two. Attached for every vendor:
// a statement whose tree is not a CREATE DATABASE node prints its own
// tokens.
class TMySQLCreateDatbaseSqlStatementPP : public TCustomPP {
  LZ_CLASS(TMySQLCreateDatbaseSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
