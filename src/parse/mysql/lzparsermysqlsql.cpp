#include "parse/mysql/lzparsermysqlsql.h"

#include <algorithm>

#include "mysqlsqlparsetables.h"
#include "nodes/nodekinds.h"
#include "nodes/u_nodes.h"

namespace lz {

TLzParserMySQLSql::TLzParserMySQLSql(TLzComponent* AOwner)
    : TLzParserMySQLSql(MySQLSqlParseTables(), MySQLSqlTokenNames(), AOwner) {}

TLzParserMySQLSql::TLzParserMySQLSql(const TParseTables& Tables, std::span<const TRWord> Names,
                                     TLzComponent* AOwner)
    : TLzFirstErrorParser(Tables, Names, MySQLLoopRules(), /*RawTrivia=*/true, AOwner) {
  GrammarCode = 7;
  Vendor = DbVMysql;
}

std::span<const TRWord> TLzParserMySQLSql::TokenNames() { return MySQLSqlTokenNames(); }

const TLalrLoopRules& TLzParserMySQLSql::MySQLLoopRules() {
  static const TLalrLoopRules kRules =
      LoopRules(kErrorTokenCode, /*BindVariablesAsNames=*/true);
  return kRules;
}

bool TLzParserMySQLSql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(MySQLSqlTokenNames(), Code, Name);
}

bool TLzParserMySQLSql::CollectsRawTokensOf(int32_t NodeKind) const {
  return NodeKind == nkMySQLRawStmt;
}

void TLzParserMySQLSql::CollectStatementTokens(TLz_Node* Node, TSourceToken* First) {
  if (Node == nullptr || !CollectsRawTokensOf(Node->NodeKind)) return;
  // Read again from the token after First: the words the loop has read
  // since, and the blanks it passed over between them, are the statement's
  // as well.
  if (SourceTokenList != nullptr) {
    // At the end of the input the index stands past the last token.
    for (int32_t i = std::min(TokenIndex, SourceTokenList->Count()) - 1; i >= 0; --i) {
      if (SourceTokenList->GetToken(i) == First) {
        TokenIndex = i + 1;
        Lookahead = -1;
        break;
      }
    }
  }
  CollectRawTokens(Node, First);
}

}  // namespace lz
