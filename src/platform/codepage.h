// 8-bit text in the Windows code pages a user may name besides 1252 and
// UTF-8: the single-byte pages (874, 1250-1258, the OEM pages such as 437
// and 850) and the East Asian double-byte ones (932, 936, 949, 950), through
// the C library's converter.
#pragma once

#include <string>
#include <string_view>

#include "platform/widestr.h"

namespace lz {

// Whether the converter knows the page.
bool CodePageAvailable(int codePage);
// A character the page cannot hold becomes '?'. EConvertError for a page the
// converter does not know.
std::string WideToCodePage(WideStringView text, int codePage);
// A byte sequence the page does not define becomes '?'.
WideString CodePageToWide(std::string_view bytes, int codePage);

}  // namespace lz
