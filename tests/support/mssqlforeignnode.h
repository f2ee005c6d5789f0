// Test fixture: a SQL Server parse node of a kind the statement classes under
// test do not read, for their checks of the root they are given.
#pragma once

#include "parse/mssql/mssqlelement.h"

namespace lz::test {

class ForeignMssqlNode : public _TMssqlElement {
 public:
  explicit ForeignMssqlNode(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlContinue;
  }
};

}  // namespace lz::test
