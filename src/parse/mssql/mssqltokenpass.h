// The SQL Server tokenizing pass: ";" inside OPENROWSET (...) and after
// BEGIN, BEGIN TRY, BEGIN CATCH; GO that is a name; LOCK TABLE; the words of
// a table constraint before its column list.
#pragma once

#include <memory>

#include "engine/lztokenpass.h"

namespace lz {

std::unique_ptr<TLzTokenPass> NewMssqlTokenPass(const TLzTokenPassContext& Context);

}  // namespace lz
