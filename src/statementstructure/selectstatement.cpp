#include "statementstructure/selectstatement.h"

namespace lz {

TSelectSqlStatement::TSelectSqlStatement(TDbVendor Vendor) : TCustomSqlStatement(Vendor) {
  NodeKind = 326;
  SqlStatementType = sstSelect;
}

TSourceToken* TSelectSqlStatement::FindResultColumn(WideStringView /*Name*/,
                                                    bool /*MatchAliases*/) {
  return nullptr;
}

}  // namespace lz
