#include "engine/lzparserfactory.h"

#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "parse/oracle/lzparseroraclesql.h"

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
      // The other dialect grammars plug in here as they land (and in
      // HasGrammar).
      return nullptr;
  }
  parser->Vendor = Vendor;
  return parser;
}

bool TLzParserFactory::HasGrammar(TDbVendor Vendor) { return Vendor == DbVOracle; }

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
