#include "base/lzbasevisitor.h"

#include "base/lzcomponent.h"

namespace lz {

// Out of line so that TLzComponent is complete where OwnedObjects is freed.
TLzVisitorAbs::~TLzVisitorAbs() = default;

}  // namespace lz
