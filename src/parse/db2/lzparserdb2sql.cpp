/*
 * Sets up the shared first-error LALR driver for DB2 with its tables, token names, loop rules and
 * the node kinds whose raw tokens are collected.
 */
#include "parse/db2/lzparserdb2sql.h"

#include "db2sqlparsetables.h"
#include "nodes/nodekinds.h"
#include "parse/db2/db2stmts.h"

namespace lz {

TLzParserdb2Sql::TLzParserdb2Sql(TLzComponent* AOwner)
    : TLzParserdb2Sql(Db2SqlParseTables(), AOwner) {}

// The public constructor delegates here, so a parser over other tables gets the same DB2 setup.
TLzParserdb2Sql::TLzParserdb2Sql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzFirstErrorParser(Tables, Db2SqlTokenNames(), Db2LoopRules(), /*RawTrivia=*/false, AOwner) {
  GrammarCode = 2;
  Vendor = DbVDB2;
  RegisterDb2DmlHooks();
}

std::span<const TRWord> TLzParserdb2Sql::TokenNames() { return Db2SqlTokenNames(); }

const TLalrLoopRules& TLzParserdb2Sql::Db2LoopRules() {
  // Built once, on the first call, so the reference handed out outlives each parser.
  static const TLalrLoopRules kRules =
      LoopRules(kErrorTokenCode, /*BindVariablesAsNames=*/false);
  return kRules;
}

bool TLzParserdb2Sql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(Db2SqlTokenNames(), Code, Name);
}

bool TLzParserdb2Sql::CollectsRawTokensOf(int32_t NodeKind) const {
  // Goes by kind alone, so a SET of plain assignments answers true too.
  return NodeKind == nkDb2SetVariableStmt || NodeKind == nkDb2DummyStmt;
}

}  // namespace lz
