// Printers of the data-changing statements: DELETE, INSERT, UPDATE and
// MERGE. Each clause keyword is padded to a keyword column (six, or eleven
// after DELETE FROM and INSERT INTO) and the clause bodies line up after it;
// a clause whose text is one blank is left out. One class of each serves
// every vendor; the statement's vendor picks the forms only it has. A
// statement that cannot be parsed gives an empty text.
#pragma once

#include "format/lzcustompp.h"

namespace lz {

class TDeleteSqlStatementPP : public TCustomPP {
  LZ_CLASS(TDeleteSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TInsertSqlStatementPP : public TCustomPP {
  LZ_CLASS(TInsertSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

class TUpdateSqlStatementPP : public TCustomPP {
  LZ_CLASS(TUpdateSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

// No keyword column: MERGE INTO, USING and ON start their lines, each WHEN
// branch a line of its own, VALUES under INSERT.
class TMergeSqlStatementPP : public TCustomPP {
  LZ_CLASS(TMergeSqlStatementPP)
 public:
  using TCustomPP::TCustomPP;
  WideString GetPrettyText() override;
};

}  // namespace lz
