// The Build SQL checks of the demo: SQL built from the ground up with the
// object model instead of being parsed. Each check builds tokens, nodes,
// clauses or statements step by step, renders every step as text, and
// compares the whole with the SQL the construction must give (blanks and
// case aside). Statement checks compare the pretty-printed text.
#pragma once

#include <array>

#include "base/lzbasetype.h"
#include "platform/widestr.h"

namespace lz {
class TLzComponent;
class TLz_AliasClause;
}  // namespace lz

namespace lz::demo {

// Each takes the text to show and the vendor of the statements it builds
// (and of their pretty print); true when the rendering matches.
bool BuildBasicElements(WideString& Output, TDbVendor Vendor);
bool BuildFieldConstraints(WideString& Output, TDbVendor Vendor);
bool BuildTableConstraints(WideString& Output, TDbVendor Vendor);
bool BuildFields(WideString& Output, TDbVendor Vendor);
bool BuildTables(WideString& Output, TDbVendor Vendor);
bool BuildAlterTable(WideString& Output, TDbVendor Vendor);
bool BuildSelect(WideString& Output, TDbVendor Vendor);
bool BuildDelete(WideString& Output, TDbVendor Vendor);
bool BuildUpdate(WideString& Output, TDbVendor Vendor);
bool BuildInsert(WideString& Output, TDbVendor Vendor);
bool BuildMysqlInsert(WideString& Output, TDbVendor Vendor);
bool BuildCreateTable(WideString& Output, TDbVendor Vendor);
bool BuildMysqlCreateTable(WideString& Output, TDbVendor Vendor);

// A new alias clause owned by Owner that writes Alias, with AS when WithAs.
// An alias override (SetAliasName) only renames what GetAliasName reports;
// the clause is what a field or table writes.
TLz_AliasClause* NewAliasClause(TLzComponent* Owner, WideStringView Alias, bool WithAs = false);

// Text pretty-printed by a fresh component of the vendor; when that fails,
// "pp error:", the component's errors and the text itself.
void PrettyPrintSql(const WideString& Text, TDbVendor Vendor, WideString& Output);

struct TBuildSqlCheck {
  const char16_t* Caption;
  bool (*Run)(WideString& Output, TDbVendor Vendor);
  TDbVendor Vendor;
};

// The checks in the order the tab runs them.
extern const std::array<TBuildSqlCheck, 13> kBuildSqlChecks;

}  // namespace lz::demo
