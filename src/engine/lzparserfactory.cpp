#include "engine/lzparserfactory.h"

#include "parse/oracle/lzlexoracle.h"

namespace lz {

TLzCustomLexer* TLzParserFactory::CreateLexer() const {
  switch (Vendor) {
    case DbVOracle:
      return new TLzLexerOracle(nullptr);
    default:
      // The SQL Server, MySQL, MS Access and DB2 lexers plug in here as
      // their dialects land.
      return nullptr;
  }
}

TLzCustomParser* TLzParserFactory::CreateParser() const {
  // The dialect grammars plug in here as they land.
  return nullptr;
}

TLzCustomParser* TLzParserFactory::CreatePlsqlParser() const { return nullptr; }

bool TLzParserFactory::HasDialect(TDbVendor Vendor) {
  switch (Vendor) {
    case DbVMssql:
    case DbVOracle:
    case DbVMysql:
    case DbVAccess:
    case DbVDB2:
      return true;
    default:
      return false;
  }
}

}  // namespace lz
