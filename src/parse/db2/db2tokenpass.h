// The DB2 tokenizing pass: the isolation clause WITH RR / RS / CS / UR, echo
// command lines and the comment that holds script options.
#pragma once

#include <memory>

#include "engine/lztokenpass.h"

namespace lz {

std::unique_ptr<TLzTokenPass> NewDb2TokenPass(const TLzTokenPassContext& Context);

}  // namespace lz
