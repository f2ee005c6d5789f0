#include "engine/lzparserfactory.h"

#include <memory>

#include "engine/lzsqlcmds.h"
#include "parse/access/lzlexaccess.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mssql/lzparsermssqlsql.h"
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
    case DbVMssql: {
      auto* mssql = new TLzParserMssqlSql(nullptr);
      // The raw-token collector ends a statement before the next one, as
      // the splitter's tables know them; the parser's own tables are filled
      // on its first question.
      mssql->StatementTypeOf = [cmds = std::make_shared<TLzSqlCmds>()](TSourceToken* Token) {
        return cmds->GetMssqlStatementType(Token, DbVMssql);
      };
      parser = mssql;
      break;
    }
    default:
      // The other dialect grammars plug in here as they land (and in
      // HasGrammar).
      return nullptr;
  }
  parser->Vendor = Vendor;
  return parser;
}

bool TLzParserFactory::HasGrammar(TDbVendor Vendor) {
  return Vendor == DbVOracle || Vendor == DbVMssql;
}

bool TLzParserFactory::ReadsStatement(TDbVendor Vendor, TSqlStatementType Type,
                                      const TSourceToken* /*First*/) {
  if (!HasGrammar(Vendor)) return false;
  if (Vendor != DbVMssql) return true;
  switch (Type) {
    case sstSelect:
    case sstInsert:
    case sstUpdate:
    case sstDelete:
    case sstMerge:
    case sstMssqlBulkInsert:
    case sstMssqlUpdatetext:
    case sstCreateTable:
    case sstCreateIndex:
    case sstCreateView:
    case sstAlterTable:
    case sstMssqlAlterView:
    case sstMssqlBlock:
    case sstMssqlBeginTry:
    case sstMssqlBeginCatch:
    case sstMssqlIf:
    case sstMssqlWhile:
    case sstMssqlGo:
    case sstMssqlUse:
    case sstMssqlPrint:
    case sstMssqlReturn:
    case sstMssqlBreak:
    case sstMssqlContinue:
    case sstMssqlGoto:
    case sstMssqlLabel:
    case sstMssqlDeclare:
    case sstMssqlSet:
    case sstMssqlFetch:
    case sstMssqlOpen:
    case sstMssqlClose:
    case sstMssqlDeallocate:
    case sstMssqlBeginDialog:
    case sstMssqlSendOnConversation:
    case sstMssqlEndConversation:
    case sstMssqlExec:
    case sstMssqlExecuteAs:
    case sstMssqlRevert:
      return true;
    default:
      return false;
  }
}

const TSourceToken* TLzParserFactory::FirstUnreadStatement(TDbVendor Vendor,
                                                          TSqlStatementType Type,
                                                          const TSourceTokenList* Tokens,
                                                          TLzCustomParser* Parser) {
  const TSourceToken* first = nullptr;
  int32_t at = 0;
  const int32_t count = Tokens->Count();
  for (; at < count && first == nullptr; ++at) {
    const TSourceToken* t = Tokens->GetToken(at);
    if (t->IsSolid()) first = t;
  }
  if (!ReadsStatement(Vendor, Type, first)) return first != nullptr ? first : Tokens->GetToken(0);
  if (Vendor != DbVMssql) return nullptr;
  switch (Type) {
    case sstMssqlBlock:
    case sstMssqlBeginTry:
    case sstMssqlBeginCatch:
    case sstMssqlIf:
    case sstMssqlWhile:
      break;
    default:
      return nullptr;
  }
  auto* mssql = dynamic_cast<TLzParserMssqlSql*>(Parser);
  if (mssql == nullptr || !mssql->StatementTypeOf) return nullptr;
  // Only keywords start statements; the words of a statement the grammar
  // reads are read whatever type the tables give them.
  for (; at < count; ++at) {
    TSourceToken* t = Tokens->GetToken(at);
    if (t->TokenType != ttKeyword) continue;
    const TSqlStatementType type = mssql->StatementTypeOf(t);
    if (type == sstInvalid || ReadsStatement(Vendor, type, t)) continue;
    return t;
  }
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
