// Colours as the formatter's output options and the demo store them: the
// platform form with red in the low byte, then green, then blue. A negative
// value (high bit set, index in the low byte) names a system colour that
// ColorToRGB resolves.
#pragma once

#include <cstdint>

namespace lz {

using TColor = int32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor SystemColor(uint8_t index) { return static_cast<TColor>(0x80000000u | index); }
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clGrayText = SystemColor(17);

// A colour that is not a system colour (clNone, clDefault included) comes back
// unchanged. System colours resolve to fixed defaults, independent of any
// desktop theme, so that output is the same on every machine; an index
// without a default gives black.
constexpr TColor ColorToRGB(TColor color) {
  if (color >= 0) return color;
  switch (color & 0xFF) {
    case 5:  // window
      return clWhite;
    case 8:  // window text
      return clBlack;
    case 13:  // highlight
      return RGB(0, 120, 215);
    case 14:  // highlight text
      return clWhite;
    case 15:  // button face
      return RGB(240, 240, 240);
    case 17:  // gray text
      return RGB(109, 109, 109);
    default:
      return clBlack;
  }
}

}  // namespace lz
