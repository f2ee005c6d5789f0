// The SQL a SQL Server string literal holds, as the server runs it: what
// EXECUTE of a string and OPENROWSET's pass-through query read, and what
// their layout writes back.
#pragma once

#include "platform/widestr.h"

namespace lz {

// The text of a quoted literal ('...', "..." or [...], with or without N):
// the N and the quotes dropped, each doubled closing quote made one; false
// for no quoted literal.
bool UnquoteMssqlStringSql(WideStringView Literal, WideString& Sql);
// The literal holding Sql with the N and the quotes of Literal: each
// closing quote of Sql doubled.
WideString RequoteMssqlStringSql(WideStringView Literal, WideStringView Sql);

}  // namespace lz
