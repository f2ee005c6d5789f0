// The MS Access statements of their own: each holds its tokens and its
// type, which the statement splitter gives it.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TAccessTransform, TCustomSqlStatement, sstAccessTransform)
LZ_PLAIN_STATEMENT(TAccessParameters, TCustomSqlStatement, sstAccessParameters)

}  // namespace lz
