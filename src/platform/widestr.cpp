#include "platform/widestr.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "platform/codepage.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf16(WideString& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<WideChar>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<WideChar>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<WideChar>(0xDC00 + (cp & 0x3FF)));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Reads the code point starting at text[i] and advances i past it; an
// unpaired surrogate reads as U+FFFD.
char32_t NextCodePoint(WideStringView text, std::size_t& i) {
  char32_t c = text[i++];
  if (!IsSurrogate(c)) return c;
  if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
    char32_t low = text[i++];
    return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
  }
  return kReplacement;
}

// ---- code page 1252 -------------------------------------------------------------
// Bytes 0x00-0x7F and 0xA0-0xFF are the same code in Unicode; only the row
// 0x80-0x9F differs. The five bytes the page leaves unassigned map to the C1
// control of the same code, so that any byte string survives a round trip.
constexpr std::array<WideChar, 32> kCp1252Row80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

WideChar Cp1252ToWide(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kCp1252Row80[b - 0x80];
  return b;
}

// The byte for a code point, or '?' when the page has none.
char WideToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t k = 0; k < kCp1252Row80.size(); ++k) {
    if (kCp1252Row80[k] == cp) return static_cast<char>(0x80 + k);
  }
  return '?';
}

void CheckCodePage(int codePage) {
  if (codePage == kCodePage1252 || codePage == kCodePageUtf8 || CodePageAvailable(codePage)) return;
  throw EConvertError("Code page " + std::to_string(codePage) + " is not supported");
}

int g_defaultCodePage = kCodePage1252;

// Page 0 names the system's ANSI code page.
int ResolveCodePage(int codePage) { return codePage == 0 ? g_defaultCodePage : codePage; }

// ---- case mapping --------------------------------------------------------------
// A run of case pairs: the upper-case units first, first+stride, ... last, and
// their lower-case partners at unit + delta. Unicode simple case mapping for
// ASCII, Latin-1, Latin Extended-A/B, Greek and Coptic, Cyrillic (with the
// supplement), Armenian, Latin Extended Additional and fullwidth Latin.
// Deliberate exception: MICRO SIGN (U+00B5) has no upper case here, so that
// upper-casing 8-bit Latin-1 text keeps it representable in code page 1252.
struct CasePairs {
  char16_t first;
  char16_t last;
  int32_t delta;
  int32_t stride;
};

constexpr CasePairs kCasePairs[] = {
    {0x0041, 0x005A, +32, 1},     // Aa .. Zz
    {0x00C0, 0x00D6, +32, 1},     // Àà .. Öö
    {0x00D8, 0x00DE, +32, 1},     // Øø .. Þþ
    {0x0100, 0x012E, +1, 2},      // Āā .. Įį
    {0x0132, 0x0136, +1, 2},      // Ĳĳ .. Ķķ
    {0x0139, 0x0147, +1, 2},      // Ĺĺ .. Ňň
    {0x014A, 0x0176, +1, 2},      // Ŋŋ .. Ŷŷ
    {0x0178, 0x0178, -121, 1},    // Ÿÿ
    {0x0179, 0x017D, +1, 2},      // Źź .. Žž
    {0x0181, 0x0181, +210, 1},    // Ɓɓ
    {0x0182, 0x0184, +1, 2},      // Ƃƃ .. Ƅƅ
    {0x0186, 0x0186, +206, 1},    // Ɔɔ
    {0x0187, 0x0187, +1, 1},      // Ƈƈ
    {0x0189, 0x018A, +205, 1},    // Ɖɖ .. Ɗɗ
    {0x018B, 0x018B, +1, 1},      // Ƌƌ
    {0x018E, 0x018E, +79, 1},     // Ǝǝ
    {0x018F, 0x018F, +202, 1},    // Əə
    {0x0190, 0x0190, +203, 1},    // Ɛɛ
    {0x0191, 0x0191, +1, 1},      // Ƒƒ
    {0x0193, 0x0193, +205, 1},    // Ɠɠ
    {0x0194, 0x0194, +207, 1},    // Ɣɣ
    {0x0196, 0x0196, +211, 1},    // Ɩɩ
    {0x0197, 0x0197, +209, 1},    // Ɨɨ
    {0x0198, 0x0198, +1, 1},      // Ƙƙ
    {0x019C, 0x019C, +211, 1},    // Ɯɯ
    {0x019D, 0x019D, +213, 1},    // Ɲɲ
    {0x019F, 0x019F, +214, 1},    // Ɵɵ
    {0x01A0, 0x01A4, +1, 2},      // Ơơ .. Ƥƥ
    {0x01A6, 0x01A6, +218, 1},    // Ʀʀ
    {0x01A7, 0x01A7, +1, 1},      // Ƨƨ
    {0x01A9, 0x01A9, +218, 1},    // Ʃʃ
    {0x01AC, 0x01AC, +1, 1},      // Ƭƭ
    {0x01AE, 0x01AE, +218, 1},    // Ʈʈ
    {0x01AF, 0x01AF, +1, 1},      // Ưư
    {0x01B1, 0x01B2, +217, 1},    // Ʊʊ .. Ʋʋ
    {0x01B3, 0x01B5, +1, 2},      // Ƴƴ .. Ƶƶ
    {0x01B7, 0x01B7, +219, 1},    // Ʒʒ
    {0x01B8, 0x01B8, +1, 1},      // Ƹƹ
    {0x01BC, 0x01BC, +1, 1},      // Ƽƽ
    {0x01C4, 0x01C4, +2, 1},      // Ǆǆ
    {0x01C7, 0x01C7, +2, 1},      // Ǉǉ
    {0x01CA, 0x01CA, +2, 1},      // Ǌǌ
    {0x01CD, 0x01DB, +1, 2},      // Ǎǎ .. Ǜǜ
    {0x01DE, 0x01EE, +1, 2},      // Ǟǟ .. Ǯǯ
    {0x01F1, 0x01F1, +2, 1},      // Ǳǳ
    {0x01F4, 0x01F4, +1, 1},      // Ǵǵ
    {0x01F6, 0x01F6, -97, 1},     // Ƕƕ
    {0x01F7, 0x01F7, -56, 1},     // Ƿƿ
    {0x01F8, 0x021E, +1, 2},      // Ǹǹ .. Ȟȟ
    {0x0220, 0x0220, -130, 1},    // Ƞƞ
    {0x0222, 0x0232, +1, 2},      // Ȣȣ .. Ȳȳ
    {0x023A, 0x023A, +10795, 1},  // Ⱥⱥ
    {0x023B, 0x023B, +1, 1},      // Ȼȼ
    {0x023D, 0x023D, -163, 1},    // Ƚƚ
    {0x023E, 0x023E, +10792, 1},  // Ⱦⱦ
    {0x0241, 0x0241, +1, 1},      // Ɂɂ
    {0x0243, 0x0243, -195, 1},    // Ƀƀ
    {0x0244, 0x0244, +69, 1},     // Ʉʉ
    {0x0245, 0x0245, +71, 1},     // Ʌʌ
    {0x0246, 0x024E, +1, 2},      // Ɇɇ .. Ɏɏ
    {0x2C7E, 0x2C7F, -10815, 1},  // Ȿȿ .. Ɀɀ
    {0x0370, 0x0372, +1, 2},      // Ͱͱ .. Ͳͳ
    {0x0376, 0x0376, +1, 1},      // Ͷͷ
    {0x037F, 0x037F, +116, 1},    // Ϳϳ
    {0x0386, 0x0386, +38, 1},     // Άά
    {0x0388, 0x038A, +37, 1},     // Έέ .. Ίί
    {0x038C, 0x038C, +64, 1},     // Όό
    {0x038E, 0x038F, +63, 1},     // Ύύ .. Ώώ
    {0x0391, 0x03A1, +32, 1},     // Αα .. Ρρ
    {0x03A3, 0x03AB, +32, 1},     // Σσ .. Ϋϋ
    {0x03CF, 0x03CF, +8, 1},      // Ϗϗ
    {0x03D8, 0x03EE, +1, 2},      // Ϙϙ .. Ϯϯ
    {0x03F7, 0x03F7, +1, 1},      // Ϸϸ
    {0x03F9, 0x03F9, -7, 1},      // Ϲϲ
    {0x03FA, 0x03FA, +1, 1},      // Ϻϻ
    {0x03FD, 0x03FF, -130, 1},    // Ͻͻ .. Ͽͽ
    {0x0400, 0x040F, +80, 1},     // Ѐѐ .. Џџ
    {0x0410, 0x042F, +32, 1},     // Аа .. Яя
    {0x0460, 0x0480, +1, 2},      // Ѡѡ .. Ҁҁ
    {0x048A, 0x04BE, +1, 2},      // Ҋҋ .. Ҿҿ
    {0x04C0, 0x04C0, +15, 1},     // Ӏӏ
    {0x04C1, 0x04CD, +1, 2},      // Ӂӂ .. Ӎӎ
    {0x04D0, 0x052E, +1, 2},      // Ӑӑ .. Ԯԯ
    {0x0531, 0x0556, +48, 1},     // Աա .. Ֆֆ
    {0x1E00, 0x1E94, +1, 2},      // Ḁḁ .. Ẕẕ
    {0x1EA0, 0x1EFE, +1, 2},      // Ạạ .. Ỿỿ
    {0xFF21, 0xFF3A, +32, 1},     // Ａａ .. Ｚｚ
};

// Letters whose case partner does not map back to them.
struct OneWay {
  char16_t from;
  char16_t to;
};

constexpr OneWay kUpperOnly[] = {
    {0x0131, 0x0049},  // ı → I
    {0x017F, 0x0053},  // ſ → S
    {0x01C5, 0x01C4},  // ǅ → Ǆ (title case digraphs)
    {0x01C8, 0x01C7},  // ǈ → Ǉ
    {0x01CB, 0x01CA},  // ǋ → Ǌ
    {0x01F2, 0x01F1},  // ǲ → Ǳ
    {0x03C2, 0x03A3},  // ς → Σ (final sigma)
    {0x03D0, 0x0392},  // ϐ → Β
    {0x03D1, 0x0398},  // ϑ → Θ
    {0x03D5, 0x03A6},  // ϕ → Φ
    {0x03D6, 0x03A0},  // ϖ → Π
    {0x03F0, 0x039A},  // ϰ → Κ
    {0x03F1, 0x03A1},  // ϱ → Ρ
    {0x03F5, 0x0395},  // ϵ → Ε
    {0x1E9B, 0x1E60},  // ẛ → Ṡ
};

constexpr OneWay kLowerOnly[] = {
    {0x0130, 0x0069},  // İ → i
    {0x01C5, 0x01C6},  // ǅ → ǆ
    {0x01C8, 0x01C9},  // ǈ → ǉ
    {0x01CB, 0x01CC},  // ǋ → ǌ
    {0x01F2, 0x01F3},  // ǲ → ǳ
    {0x03F4, 0x03B8},  // ϴ → θ
    {0x1E9E, 0x00DF},  // ẞ → ß (ß itself has no one-unit upper case)
};

// One direction of the mapping: disjoint spans sorted by their first unit,
// searched by bisection. Built at compile time from the tables above.
struct CaseSpan {
  char16_t first;
  char16_t last;
  int32_t delta;
  int32_t stride;
};

template <std::size_t N>
constexpr std::array<CaseSpan, N> SortSpans(std::array<CaseSpan, N> spans) {
  std::sort(spans.begin(), spans.end(),
            [](const CaseSpan& a, const CaseSpan& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < N; ++k) {
    // Not a constant expression: a table edit that makes spans overlap fails to compile.
    if (spans[k - 1].last >= spans[k].first) throw "case spans overlap";
  }
  return spans;
}

constexpr std::size_t kPairCount = std::size(kCasePairs);

constexpr auto kToLower = [] {
  std::array<CaseSpan, kPairCount + std::size(kLowerOnly)> spans{};
  std::size_t n = 0;
  for (const CasePairs& p : kCasePairs) spans[n++] = {p.first, p.last, p.delta, p.stride};
  for (const OneWay& w : kLowerOnly) spans[n++] = {w.from, w.from, w.to - w.from, 1};
  return SortSpans(spans);
}();

constexpr auto kToUpper = [] {
  std::array<CaseSpan, kPairCount + std::size(kUpperOnly)> spans{};
  std::size_t n = 0;
  for (const CasePairs& p : kCasePairs) {
    spans[n++] = {static_cast<char16_t>(p.first + p.delta), static_cast<char16_t>(p.last + p.delta),
                  -p.delta, p.stride};
  }
  for (const OneWay& w : kUpperOnly) spans[n++] = {w.from, w.from, w.to - w.from, 1};
  return SortSpans(spans);
}();

template <std::size_t N>
WideChar MapCase(const std::array<CaseSpan, N>& spans, WideChar c) {
  auto it = std::upper_bound(spans.begin(), spans.end(), c,
                             [](WideChar v, const CaseSpan& s) { return v < s.first; });
  if (it == spans.begin()) return c;
  const CaseSpan& s = *--it;
  if (c > s.last || (c - s.first) % s.stride != 0) return c;
  return static_cast<WideChar>(c + s.delta);
}

int CompareFolded(WideStringView a, WideStringView b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const WideChar ua = WideCharUpper(a[i]);
    const WideChar ub = WideCharUpper(b[i]);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// ---- UTF-8 <-> UTF-16 ------------------------------------------------------------

// Each maximal prefix of a valid sequence that cannot be completed becomes one
// U+FFFD and decoding resumes at the byte that broke it (the usual practice,
// so that one bad byte never swallows the good text after it).
WideString Utf8ToWide(std::string_view text) {
  WideString out;
  out.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    }
    int trail;
    char32_t cp;
    // The range allowed for the first trail byte excludes overlong forms,
    // surrogates (ED A0-BF) and code points above U+10FFFF.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      cp = lead & 0x0F;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      cp = lead & 0x07;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      out.push_back(static_cast<WideChar>(kReplacement));
      continue;
    }
    bool complete = true;
    for (int k = 0; k < trail; ++k) {
      if (i >= n) {
        complete = false;
        break;
      }
      const auto b = static_cast<unsigned char>(text[i]);
      if (b < lo || b > hi) {
        complete = false;
        break;
      }
      lo = 0x80;
      hi = 0xBF;
      cp = (cp << 6) | (b & 0x3F);
      ++i;
    }
    AppendUtf16(out, complete ? cp : kReplacement);
  }
  return out;
}

std::string WideToUtf16LeWithBom(WideStringView text) {
  std::string bytes;
  bytes.reserve(2 + 2 * text.size());
  bytes += "\xFF\xFE";
  for (WideChar c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::string WideToUtf8(WideStringView text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendUtf8(out, NextCodePoint(text, i));
  return out;
}

// ---- 8-bit text ------------------------------------------------------------------

int DefaultCodePage() { return g_defaultCodePage; }

void SetDefaultCodePage(int codePage) {
  CheckCodePage(codePage);
  g_defaultCodePage = codePage;
}

// A character outside the page is one '?', also when it takes a surrogate pair.
std::string WideToAnsi(WideStringView text, int codePage) {
  codePage = ResolveCodePage(codePage);
  if (codePage == kCodePageUtf8) return WideToUtf8(text);
  if (codePage != kCodePage1252) return WideToCodePage(text, codePage);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(WideToCp1252(NextCodePoint(text, i)));
  return out;
}

WideString AnsiToWide(std::string_view text, int codePage) {
  codePage = ResolveCodePage(codePage);
  if (codePage == kCodePageUtf8) return Utf8ToWide(text);
  if (codePage != kCodePage1252) return CodePageToWide(text, codePage);
  WideString out;
  out.reserve(text.size());
  for (char ch : text) out.push_back(Cp1252ToWide(static_cast<unsigned char>(ch)));
  return out;
}

// ---- case mapping ------------------------------------------------------------------

WideChar WideCharUpper(WideChar c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<WideChar>(c - 32) : c;
  return MapCase(kToUpper, c);
}

WideChar WideCharLower(WideChar c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<WideChar>(c + 32) : c;
  return MapCase(kToLower, c);
}

WideString WideUpperCase(WideStringView text) {
  WideString out(text);
  for (WideChar& c : out) c = WideCharUpper(c);
  return out;
}

WideString WideLowerCase(WideStringView text) {
  WideString out(text);
  for (WideChar& c : out) c = WideCharLower(c);
  return out;
}

// ---- comparison ---------------------------------------------------------------------

int CompareStringInvariant(WideStringView a, WideStringView b) { return CompareFolded(a, b); }
int CompareTextInvariant(WideStringView a, WideStringView b) { return CompareFolded(a, b); }
bool SameTextInvariant(WideStringView a, WideStringView b) {
  return a.size() == b.size() && CompareFolded(a, b) == 0;
}

int CompareWideText(WideStringView a, WideStringView b) { return CompareFolded(a, b); }
bool SameWideText(WideStringView a, WideStringView b) {
  return a.size() == b.size() && CompareFolded(a, b) == 0;
}

}  // namespace lz
