// The MS Access statements of their own. For now each holds its tokens and
// its type; their models come with the grammar.
#pragma once

#include "statementstructure/stdstatements.h"

namespace lz {

LZ_PLAIN_STATEMENT(TAccessTransform, TCustomSqlStatement, sstAccessTransform)
LZ_PLAIN_STATEMENT(TAccessParameters, TCustomSqlStatement, sstAccessParameters)

}  // namespace lz
