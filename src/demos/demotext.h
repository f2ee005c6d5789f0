// Text between the library and the window's controls. The library speaks
// UTF-16 and so does Qt, so text passes unchanged; the 8-bit path of the
// original toolkit (everything through the ANSI code page, '?' for what it
// cannot hold) stays available behind one switch, off by default because it
// loses characters.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/widestr.h"

namespace lz::demo {

// When on, every text shown in or read from a control goes through the
// ANSI code page (DefaultCodePage()).
void SetAnsiControlText(bool on);
bool AnsiControlText();

QString ToQ(WideStringView text);
QString ToQ(std::string_view utf8);
inline QString ToQ(const char* utf8) { return ToQ(std::string_view(utf8)); }
WideString FromQ(const QString& text);

// Decimal text of an integer, as the handlers write numbers.
WideString IntToWide(long long value);

}  // namespace lz::demo
