// CREATE DATABASE: one class for every vendor whose statement table starts
// it. The model is the raw node itself (TLz_CreateDatabaseStmt).
#pragma once

#include "statementstructure/sqlstatement.h"

namespace lz {

class TLz_CreateDatabaseStmt;

class TCreateDatabaseSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TCreateDatabaseSqlStatement)
 public:
  explicit TCreateDatabaseSqlStatement(TDbVendor Vendor);
  void InitPrettyPrinter() override;  // src/format

  // The inherited analysis, then the name recorded as a database of the
  // top-level statement. A root of another kind keeps the inherited result.
  int32_t Analyze(TCustomSqlStatement* Parent) override;
  // CREATE DATABASE [IF NOT EXISTS] name, then the options on a line of
  // their own indented by two, then a changed delimiter.
  void RebuildText() override;
  // The same words in the same order, between the statement's pre- and
  // post-visit.
  void Iterate(TLzVisitorAbs* Visitor) override;

 private:
  TLz_CreateDatabaseStmt* Root() const;
};

}  // namespace lz
