/*
 * Binds the shared LALR driver to the generated Access tables, token names and loop rules; the
 * public constructor delegates to the protected one, which does the set-up.
 */
#include "parse/access/lzparseraccesssql.h"

#include "accesssqlparsetables.h"

namespace lz {

TLzParserMsaccessSql::TLzParserMsaccessSql(TLzComponent* AOwner)
    : TLzParserMsaccessSql(AccessSqlParseTables(), AOwner) {}

TLzParserMsaccessSql::TLzParserMsaccessSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzLalrParser(Tables, AccessSqlTokenNames(), AccessLoopRules(), AOwner) {
  GrammarCode = 8;
  Vendor = DbVAccess;
}

std::span<const TRWord> TLzParserMsaccessSql::TokenNames() { return AccessSqlTokenNames(); }

const TLalrLoopRules& TLzParserMsaccessSql::AccessLoopRules() {
  // Built on the first call and kept until exit, so the reference passed to the base constructor,
  // before this object's own part exists, does not dangle.
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.StopCode = kErrorTokenCode;
    r.StopCodeEffect = TStopCodeEffect::SyntaxErrorWithoutHook;
    r.BindVariablesAsNames = true;
    r.MarkLeftOutNames = false;
    return r;
  }();
  return kRules;
}

bool TLzParserMsaccessSql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(AccessSqlTokenNames(), Code, Name);
}

}  // namespace lz
