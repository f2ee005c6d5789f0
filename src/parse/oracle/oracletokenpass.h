// The Oracle tokenizing pass: SQL*Plus command lines and "/" lines, and the
// keywords whose code depends on their neighbour (INNER without JOIN is a
// name; NOT DEFERRABLE; FOR before ALL or DIRECT_LOAD).
#pragma once

#include <memory>

#include "engine/lztokenpass.h"

namespace lz {

std::unique_ptr<TLzTokenPass> NewOracleTokenPass(const TLzTokenPassContext& Context);

// The SQL*Plus command words, recognised at the start of a line.
bool IsSqlPlusCommandWord(WideStringView Text);

}  // namespace lz
