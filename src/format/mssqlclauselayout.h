// The SQL in a SQL Server string literal, formatted with a component of its
// own: what the layout of OPENROWSET's pass-through query writes back.
#pragma once

#include "base/lzbasetype.h"
#include "parse/mssql/mssqlstrings.h"
#include "platform/widestr.h"

namespace lz {

// Literal with the SQL it holds pretty-printed by a component of Vendor
// (line numbers off for that run), later lines indented under the first
// one's characters. False, Formatted untouched, when the SQL does not read
// without errors, no grammar read it, or the formatted text does not read
// as the same words.
bool FormatMssqlStringSql(WideStringView Literal, TDbVendor Vendor, WideString& Formatted);

}  // namespace lz
