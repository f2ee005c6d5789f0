// The SELECT statement. For now the statement a query operand of an
// expression stands in: its parse-tree root is the raw query node.
#pragma once

#include "statementstructure/sqlstatement.h"

namespace lz {

class TSelectSqlStatement : public TCustomSqlStatement {
  LZ_CLASS(TSelectSqlStatement)
 public:
  explicit TSelectSqlStatement(TDbVendor Vendor);

  // The select-list column named Name: its column token, nil when there is
  // none (aliases are matched only with MatchAliases). The select-list model
  // answers it; a query without one has no columns to offer.
  virtual TSourceToken* FindResultColumn(WideStringView Name, bool MatchAliases);

  uint8_t SetOperator = 0;  // 0 none, 1 UNION ... 7 EXCEPT ALL
  TSelectSqlStatement* LeftStmt = nullptr;
  TSelectSqlStatement* RightStmt = nullptr;
  // The query of a WITH clause item: names in it are not looked up outside it.
  bool IsWithItemQuery = false;
};

}  // namespace lz
