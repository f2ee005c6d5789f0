#include "engine/lzparserfactory.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "db2tokencodes.h"
#include "engine/lzsqlcmds.h"
#include "mssqltokencodes.h"
#include "parse/access/lzlexaccess.h"
#include "parse/access/lzparseraccesssql.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/db2/lzparserdb2sql.h"
#include "parse/mysql/lzparsermysqlsql.h"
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
    case DbVAccess:
      parser = new TLzParserMsaccessSql(nullptr);
      break;
    case DbVDB2:
      parser = new TLzParserdb2Sql(nullptr);
      break;
    case DbVMysql:
      parser = new TLzParserMySQLSql(nullptr);
      break;
    default:
      // The other dialect grammars plug in here as they land (and in
      // HasGrammar).
      return nullptr;
  }
  parser->Vendor = Vendor;
  return parser;
}

bool TLzParserFactory::HasGrammar(TDbVendor Vendor) {
  return Vendor == DbVOracle || Vendor == DbVMssql || Vendor == DbVAccess || Vendor == DbVDB2 ||
         Vendor == DbVMysql;
}

bool TLzParserFactory::ReadsStatement(TDbVendor Vendor, TSqlStatementType Type,
                                      const TSourceToken* First) {
  if (!HasGrammar(Vendor)) return false;
  if (Vendor == DbVAccess) {
    // The statement words MS Access shares with SQL Server start statements
    // its grammar does not have (ALTER, CREATE VIEW, SET ...).
    switch (Type) {
      case sstSelect:
      case sstInsert:
      case sstUpdate:
      case sstDelete:
      case sstCreateTable:
      case sstCreateIndex:
      case sstMssqlDropTable:
      case sstMssqlDropindex:
      case sstAccessTransform:
      case sstAccessParameters:
        return true;
      default:
        return false;
    }
  }
  if (Vendor == DbVDB2) {
    // The queries, data changes, transactions and table definitions; the
    // routines and SQL PL statements join as their rules land. DROP of
    // other objects than tables, indexes and views is not read (the
    // grammar has DROP SEQUENCE and DROP TYPE only), nor CREATE SEQUENCE,
    // whose options it does not read.
    switch (Type) {
      case sstSelect:
      case sstInsert:
      case sstUpdate:
      case sstDelete:
      case sstMerge:
      case sstCreateTable:
      case sstCreateIndex:
      case sstCreateView:
      case sstDropTable:
      case sstDropIndex:
      case sstDropView:
      case sstAlterTable:
      case sstDb2Commit:
      case sstDb2Rollback:
      case sstDb2Savepoint:
      case sstDb2Locktable:
      case sstDb2CreateProcedure:
      case sstDb2DeclareCursorStatement:
      case sstDb2StatementDeclaration:
      case sstDb2CallStmt:
      case sstDb2Set:
      case sstDb2ReturnStmt:
      case sstDb2Createfunction:
      case sstDb2CreateTrigger:
        return true;
      // CONNECT, EXECUTE, PREPARE, REFRESH TABLE and TERMINATE; not the
      // script-options comment, which is no statement of the grammar.
      case sstDb2DummyStmt:
        return First == nullptr || First->TokenCode != db2::TK_SCRIPT_OPTIONS;
      default:
        return false;
    }
  }
  if (Vendor == DbVMysql) {
    // The queries, the data changes, the DDL, the transaction statements,
    // the routines, SET and DECLARE (which the grammar refuses outside a
    // body); the other statements join as their rules land.
    switch (Type) {
      case sstSelect:
      case sstInsert:
      case sstUpdate:
      case sstDelete:
      case sstCreateTable:
      case sstCreateDatabase:
      case sstCreateIndex:
      case sstCreateView:
      case sstDropTable:
      case sstDropIndex:
      case sstDropView:
      case sstAlterTable:
      case sstCommit:
      case sstRollback:
      case sstMySQLCreateFunction:
      case sstMySQLCreateProcedure:
      case sstMySQLCreateTrigger:
      case sstMySQLSet:
      case sstMySQLDeclare:
        return true;
      default:
        return false;
    }
  }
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
    case sstMssqlCreateProcedure:
    case sstMssqlAlterProcedure:
    case sstMssqlCreateFunction:
    case sstMssqlAlterFunction:
    case sstMssqlCreateTrigger:
    case sstMssqlAlterTrigger:
    // Security, transactions and the utility statements, those held as
    // their tokens included.
    case sstMssqlGrant:
    case sstMssqlBeginTran:
    case sstMssqlBeginDistributed:
    case sstMssqlCommit:
    case sstMssqlRollback:
    case sstMssqlSaveTran:
    case sstMssqlRaiserror:
    case sstRaiserror:
    case sstMssqlStmtStub:
    case sstMssqlTruncateTable:
    case sstMssqlUpdateStatistics:
    case sstMssqlDBCC:
    case sstMssqlWaitfor:
    case sstMssqlRevoke:
    case sstRevoke:
    case sstMssqlRestore:
    case sstMssqlBackup:
    case sstMssqlReadtext:
    case sstMssqlDrop:
    case sstMssqlDropDbObject:
    case sstMssqlExec:
    case sstMssqlExecuteAs:
    case sstMssqlRevert:
      return true;
    default:
      // Every DROP (the kinds without a rule of their own are kept as
      // tokens), BACKUP and RESTORE, and the ALTER and CREATE of the object
      // kinds the grammar keeps as tokens.
      return IsMssqlDropType(Type) || IsMssqlRawTokenType(Type) || IsMssqlStubType(Type);
  }
}

namespace {
// By token code, whether a row of the SQL Server statement table begins with
// it: StatementTypeOf answers no statement for a token of any other code.
std::span<const int32_t> MssqlRowStarts() {
  static const std::vector<int32_t> starts = [] {
    TLzSqlCmds cmds;
    const std::span<const int32_t> rows = cmds.MssqlRowStarts(false);
    return std::vector<int32_t>(rows.begin(), rows.end());
  }();
  return starts;
}
}  // namespace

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
  bool routine = false;
  switch (Type) {
    case sstMssqlBlock:
    case sstMssqlBeginTry:
    case sstMssqlBeginCatch:
    case sstMssqlIf:
    case sstMssqlWhile:
      break;
    case sstMssqlCreateProcedure:
    case sstMssqlAlterProcedure:
    case sstMssqlCreateFunction:
    case sstMssqlAlterFunction:
    case sstMssqlCreateTrigger:
    case sstMssqlAlterTrigger:
      routine = true;
      break;
    default:
      return nullptr;
  }
  auto* reader = dynamic_cast<TLzParserMssqlSql*>(Parser);
  if (reader == nullptr || !reader->StatementTypeOf) return nullptr;
  // Only keywords start statements, and only those that begin a row of the
  // tables; the words of a statement the grammar reads are read whatever
  // type the tables give them.
  const std::span<const int32_t> rowStarts = MssqlRowStarts();
  const TSourceToken* lastSolid = nullptr;
  // The walk steps through the tokens that lie side by side in the list's
  // blocks: a block's statement holds most of a batch.
  while (at < count) {
    const TSourceTokenList::TStorageRun run = Tokens->StorageRun(at);
    const int32_t n = run.Count > 0 ? run.Count : 1;
    TSourceToken* t = run.Count > 0 ? run.First : Tokens->GetToken(at);
    for (int32_t k = 0;; t = TSourceTokenList::SlotAfter(t)) {
      const TSourceToken* before = lastSolid;
      if (t->IsSolid()) lastSolid = t;
      const int32_t code = t->TokenCode;
      if (t->TokenType == ttKeyword && code >= 0 &&
          static_cast<size_t>(code) < rowStarts.size() &&
          rowStarts[static_cast<size_t>(code)] >= 0 &&
          // EXECUTE AS after WITH or a comma in a routine's head is an option.
          !(routine && (code == mssql::TK_EXEC || code == mssql::TK_EXECUTE) &&
            before != nullptr &&
            (before->TokenCode == mssql::TK_WITH || before->TokenType == ttComma))) {
        const TSqlStatementType type = reader->StatementTypeOf(t);
        if (type != sstInvalid && !ReadsStatement(Vendor, type, t)) return t;
      }
      if (++k == n) break;
    }
    at += n;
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
