/*
 * Sets up the LALR driver for Oracle SQL with its tables, token names and loop rules; the names
 * also serve the PL/SQL parser.
 */
#include "parse/oracle/lzparseroraclesql.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>
#include "base/lztext.h"
#include "oraclesqlparsetables.h"

namespace lz {

// Delegates so that GrammarCode is set in one place, whichever tables are used.
TLzParserOracleSql::TLzParserOracleSql(TLzComponent* AOwner)
    : TLzParserOracleSql(OracleSqlParseTables(), AOwner) {}

TLzParserOracleSql::TLzParserOracleSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzLalrParser(Tables, OracleSqlTokenNames(), OracleLoopRules(), AOwner) {
  GrammarCode = 1;
}

std::span<const TRWord> TLzParserOracleSql::TokenNames() { return OracleSqlTokenNames(); }

const TLalrLoopRules& TLzParserOracleSql::OracleLoopRules() {
  // One shared rule set, built on the first call and returned by reference from then on.
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.StopCode = kAbortTokenCode;
    r.StopCodeEffect = TStopCodeEffect::Abort;
    r.ActionsMayEndParse = false;
    return r;
  }();
  return kRules;
}

bool TLzParserOracleSql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(OracleSqlTokenNames(), Code, Name);
}

}  // namespace lz
