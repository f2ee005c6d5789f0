/*
 * Sets up and frees a SELECT statement, finds its raw query node, and supplies the shared empty
 * parts read while FRareParts is unset.
 */
#include "statementstructure/selectstatement.h"

#include "nodes/u_parsenodes.h"
#include "statementstructure/lzjoin.h"

namespace lz {

TSelectSqlStatement::TSelectSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = nkSelectStatement;
  SqlStatementType = sstSelect;
}

TSelectSqlStatement::~TSelectSqlStatement() {
  // IfMade strips the flag bits and, unlike Get, does not build joins still pending; a list in the
  // arena is not deleted here.
  if (FromJoins.Owned()) delete FromJoins.IfMade();
}

const TSelectSqlStatement::TClauseTexts& TSelectSqlStatement::NoTexts() {
  static const TClauseTexts none;
  return none;
}

const TSelectSqlStatement::TRareClauses& TSelectSqlStatement::NoClauses() {
  static const TRareClauses none;
  return none;
}

TLz_SelectStmt* TSelectSqlStatement::RawSelect() const {
  // The static_cast relies on this kind check.
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkSelectStmt
             ? static_cast<TLz_SelectStmt*>(ParseTreeRoot)
             : nullptr;
}

}  // namespace lz
