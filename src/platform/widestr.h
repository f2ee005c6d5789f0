// Wide text: the UTF-16 strings every SQL text, token and output is held in,
// conversion to and from UTF-8 and to and from the 8-bit ANSI code page,
// case mapping per UTF-16 unit and the case-insensitive comparisons.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lz {

using WideChar = char16_t;
using WideString = std::u16string;
using WideStringView = std::u16string_view;

// The line break every text routine writes: CR LF.
inline constexpr WideStringView LineBreak = u"\r\n";

// Whether any of the four UTF-16 units at P is CR or below. Texts are read
// for their line breaks many times over (line splits, widths of the last
// line); nearly every unit is above CR, and four are tested in one step.
// A lane only borrows from the next when it is below CR + 1 itself, so the
// answer is never no when one is; it may be yes for a tab or another
// control character, which the caller tests unit by unit.
// UnitsBelowCr4 gives the lanes' top bits: on a little-endian machine the
// lowest one set is the first unit below CR + 1 (lanes above it may be set
// by its borrow, never the lowest itself).
inline uint64_t UnitsBelowCr4(const WideChar* P) {
  uint64_t w;
  std::memcpy(&w, P, sizeof w);
  return (w - 0x000E000E000E000EULL) & ~w & 0x8000800080008000ULL;
}
inline bool MayHoldLineBreak4(const WideChar* P) { return UnitsBelowCr4(P) != 0; }

inline bool IsLineBreakChar(WideChar c) { return c <= u'\r' && (c == u'\r' || c == u'\n'); }

// The position of the first CR or LF of Text at or after From; the size of
// Text when there is none.
inline size_t FindLineBreakChar(WideStringView Text, size_t From = 0) {
  const WideChar* const p = Text.data();
  const size_t n = Text.size();
  size_t i = From;
  for (;;) {
    while (i + 4 <= n && !MayHoldLineBreak4(p + i)) i += 4;
    const size_t stop = i + 4 <= n ? i + 4 : n;
    for (; i < stop; ++i) {
      if (IsLineBreakChar(p[i])) return i;
    }
    if (i >= n) return n;
  }
}

// Calls AtCrLf(Next) for each CR LF of Text at or after From, in order, Next
// the position after its LF; false at a lone CR or LF.
template <class TAtCrLf>
bool ForEachCrLf(WideStringView Text, size_t From, TAtCrLf&& AtCrLf) {
  const WideChar* const p = Text.data();
  const size_t n = Text.size();
  // The unit at K is CR or below: a CR LF ends a line, a lone CR or LF
  // fails (0), and any other unit (a tab) is passed over. The position to
  // read on from.
  const auto passLow = [&](size_t k) -> size_t {
    if (p[k] == u'\r' && k + 1 < n && p[k + 1] == u'\n') {
      AtCrLf(k + 2);
      return k + 2;
    }
    return p[k] == u'\r' || p[k] == u'\n' ? 0 : k + 1;
  };
  size_t i = From;
  if constexpr (std::endian::native == std::endian::little) {
    // Formatted lines are short: the lowest lane below CR + 1 of four units
    // is found at once, where a search from each line's start would test the
    // units of that word one by one.
    while (i + 4 <= n) {
      const uint64_t low = UnitsBelowCr4(p + i);
      if (low == 0) {
        i += 4;
        continue;
      }
      i = passLow(i + static_cast<size_t>(std::countr_zero(low) >> 4));
      if (i == 0) return false;
    }
  }
  while (i < n) {
    if (p[i] > u'\r') {
      ++i;
      continue;
    }
    i = passLow(i);
    if (i == 0) return false;
  }
  return true;
}

// The position after the last CR or LF of Text; 0 when there is none.
inline size_t AfterLastLineBreakChar(WideStringView Text) {
  const WideChar* const p = Text.data();
  const size_t n = Text.size();
  size_t i = n;
  if (n < 4) {
    // Most texts measured are words and signs of a few units: their lowest
    // unit, from three reads that cover them, settles nearly all of them
    // without a search.
    if (n == 0) return 0;
    const WideChar a = p[0];
    const WideChar b = p[n / 2];
    const WideChar c = p[n - 1];
    if ((a < b ? a : b) > u'\r' && c > u'\r') return 0;
  } else {
    while (i >= 4 && !MayHoldLineBreak4(p + i - 4)) i -= 4;
    // The units left before the last test lie in the first four, which one
    // more test reads at once.
    if (i < 4 && !MayHoldLineBreak4(p)) return 0;
  }
  for (;;) {
    while (i >= 4 && !MayHoldLineBreak4(p + i - 4)) i -= 4;
    const size_t stop = i >= 4 ? i - 4 : 0;
    for (; i > stop; --i) {
      if (IsLineBreakChar(p[i - 1])) return i;
    }
    if (i == 0) return 0;
  }
}

// ---- UTF-8 <-> UTF-16 ------------------------------------------------------
// Malformed UTF-8 and unpaired surrogates become U+FFFD; nothing is dropped.
WideString Utf8ToWide(std::string_view text);
std::string WideToUtf8(WideStringView text);
// The text as UTF-16 LE bytes behind the FF FE byte-order mark.
std::string WideToUtf16LeWithBom(WideStringView text);

// ---- 8-bit text --------------------------------------------------------------
// Code pages: 1252 (Windows Western, the default ANSI code page), 65001
// (UTF-8), and the other Windows pages the C library's converter knows
// (platform/codepage.h); 0 is the default page. An unknown page raises
// EConvertError.
inline constexpr int kCodePage1252 = 1252;
inline constexpr int kCodePageUtf8 = 65001;
int DefaultCodePage();
void SetDefaultCodePage(int codePage);  // EConvertError for an unknown page
// Characters the code page cannot hold become '?'.
std::string WideToAnsi(WideStringView text, int codePage = DefaultCodePage());
WideString AnsiToWide(std::string_view text, int codePage = DefaultCodePage());

// ---- case mapping, one UTF-16 unit to one unit, locale-independent -------------
WideChar WideCharUpper(WideChar c);
WideChar WideCharLower(WideChar c);
WideString WideUpperCase(WideStringView text);
WideString WideLowerCase(WideStringView text);

// ---- case-insensitive comparison ----------------------------------------------
// Each unit folded to upper case, then compared by code: an underscore sorts
// after the letters ("COLUMNPROPERTY" < "COL_LENGTH"). Every sorted keyword
// and name table of the system is ordered by this comparison. -1, 0 or 1.
int CompareStringInvariant(WideStringView a, WideStringView b);
int CompareTextInvariant(WideStringView a, WideStringView b);
bool SameTextInvariant(WideStringView a, WideStringView b);
// Name matching of the model (the "user locale" comparison): the same
// folding, so that names compare alike everywhere. Negative, 0 or positive.
int CompareWideText(WideStringView a, WideStringView b);
bool SameWideText(WideStringView a, WideStringView b);

}  // namespace lz
