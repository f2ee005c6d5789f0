/*
 * Converts text between WideString and QString, passing it both ways through one filter that
 * changes nothing until the ANSI switch is on.
 */
#include "demos/demotext.h"

namespace lz::demo {

namespace {
bool g_ansi = false;

WideString Filter(WideStringView text) {
  if (!g_ansi) return WideString(text);
  // The round trip is the filter: characters the code page lacks are lost.
  return AnsiToWide(WideToAnsi(text));
}
}  // namespace

void SetAnsiControlText(bool on) { g_ansi = on; }
bool AnsiControlText() { return g_ansi; }

QString ToQ(WideStringView text) {
  const WideString t = Filter(text);
  return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
}

QString ToQ(std::string_view utf8) { return ToQ(Utf8ToWide(utf8)); }

WideString FromQ(const QString& text) { return Filter(text.toStdU16String()); }

WideString IntToWide(long long value) { return Utf8ToWide(std::to_string(value)); }

}  // namespace lz::demo
