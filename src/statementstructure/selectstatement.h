// The SELECT statement. For now the statement a query operand of an
// expression stands in: its parse-tree root is the raw query node.
#pragma once

#include "statementstructure/sqlstatement.h"

namespace lz {

class TSelectSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TSelectSqlStatement)
 public:
  explicit TSelectSqlStatement(TDbVendor Vendor);
};

}  // namespace lz
