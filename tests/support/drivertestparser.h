// Test fixture: the Oracle parse loop over a small query grammar
// (drivertest.y), generated at build time through the same path as the
// dialect grammars, so that the driver can be tested before a dialect
// grammar is complete.
#pragma once

#include <cstdint>

#include "parse/oracle/lzparseroraclesql.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& DriverTestParseTables();
}

namespace lz::test {

class TDriverTestParser : public TLzParserOracleSql {
  LZ_CLASS(TDriverTestParser)
 public:
  explicit TDriverTestParser(TLzComponent* AOwner = nullptr)
      : TLzParserOracleSql(DriverTestParseTables(), AOwner) {
    Vendor = DbVOracle;
  }
  void RuleAction(int32_t yyrule) override;
};

}  // namespace lz::test
