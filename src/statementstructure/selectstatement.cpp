#include "statementstructure/selectstatement.h"

#include "nodes/u_parsenodes.h"
#include "statementstructure/lzjoin.h"

namespace lz {

TSelectSqlStatement::TSelectSqlStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor), FromJoins(new TLzJoinList(false)) {
  NodeKind = nkSelectStatement;
  SqlStatementType = sstSelect;
}

TSelectSqlStatement::~TSelectSqlStatement() { delete FromJoins; }

TLz_SelectStmt* TSelectSqlStatement::RawSelect() const {
  return ParseTreeRoot != nullptr && ParseTreeRoot->NodeKind == nkSelectStmt
             ? static_cast<TLz_SelectStmt*>(ParseTreeRoot)
             : nullptr;
}

}  // namespace lz
