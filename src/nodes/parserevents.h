// The events a dialect parser fires, which the parser component and the
// statements hand on to it.
#pragma once

#include <cstdint>
#include <functional>

#include "base/lzbasetype.h"
#include "base/lzcomponent.h"

namespace lz {

class TSourceToken;

// The error callback: error type, hint, token text, line, column.
using TLzParserErrorEvent =
    std::function<bool(uint8_t, WideStringView, WideStringView, int32_t, int32_t)>;
// A bind or SQL variable: the parser, the name, the text that replaces the
// token's (empty: keep it).
using TLzVariableEvent = std::function<void(TLzComponent*, WideStringView, WideString&)>;
// Every significant token the parser reads; the handler may change the token
// or put another in its place.
using TLzParserTokenEvent = std::function<void(TLzComponent*, TSourceToken*&, TDbVendor)>;
// The syntax-error hook: the token (by reference), the vendor, the expected
// tokens, and the answers Retry, StepBack and BackToPrevState.
using TLzParserTokenErrorEvent = std::function<void(TLzComponent*, TSourceToken*&, TDbVendor,
                                                    WideStringView, uint8_t&, int32_t&, uint8_t&)>;

}  // namespace lz
