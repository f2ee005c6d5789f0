#include "engine/lzparserfactory.h"

#include "parse/access/lzlexaccess.h"
#include "parse/db2/db2tokenpass.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mssql/mssqltokenpass.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "parse/oracle/oracletokenpass.h"

namespace lz {

TLzCustomLexer* TLzParserFactory::CreateLexer() const {
  switch (Vendor) {
    case DbVOracle:
      return new TLzLexerOracle(nullptr);
    case DbVMssql:
      return new TLzLexerMssql(nullptr);
    case DbVMysql:
      return new TLzLexerMySQL(nullptr);
    case DbVDB2:
      return new TLzLexerdb2(nullptr);
    case DbVAccess:
      return new TLzLexerMsaccess(nullptr);
    default:
      return nullptr;
  }
}

TLzCustomParser* TLzParserFactory::CreateParser() const {
  TLzCustomParser* parser = nullptr;
  switch (Vendor) {
    case DbVOracle:
      parser = new TLzParserOracleSql(nullptr);
      break;
    default:
      // The other dialect grammars plug in here as they land.
      return nullptr;
  }
  parser->Vendor = Vendor;
  return parser;
}

TLzCustomParser* TLzParserFactory::CreatePlsqlParser() const { return nullptr; }

std::unique_ptr<TLzTokenPass> TLzParserFactory::CreateTokenPass(
    const TLzTokenPassContext& Context) const {
  switch (Vendor) {
    case DbVOracle:
      return NewOracleTokenPass(Context);
    case DbVMssql:
      return NewMssqlTokenPass(Context);
    case DbVDB2:
      return NewDb2TokenPass(Context);
    default:
      return nullptr;
  }
}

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
