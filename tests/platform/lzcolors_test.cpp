/*
 * Checks that colours are packed with red in the low byte, then green, then blue, and that named
 * and system colours come out in that form. The first test pins RGB to literal numbers, which lets
 * the other two state their expected values through RGB.
 */
#include "platform/lzcolors.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace lzcolors_test {

TEST(Colors, RgbPutsRedInTheLowByte) {
  constexpr TColor c = RGB(0x12, 0x34, 0x56);
  EXPECT_EQ(c, 0x563412);
  EXPECT_EQ(GetRValue(c), 0x12);
  EXPECT_EQ(GetGValue(c), 0x34);
  EXPECT_EQ(GetBValue(c), 0x56);
  EXPECT_EQ(RGB(255, 255, 255), clWhite);
}

TEST(Colors, NamedColorsAreInTheSameForm) {
  struct Case {
    TColor named;
    TColor rgb;
  };
  const std::vector<Case> cases = {
      {clBlack, RGB(0, 0, 0)},       {clMaroon, RGB(128, 0, 0)},    {clGreen, RGB(0, 128, 0)},
      {clOlive, RGB(128, 128, 0)},   {clNavy, RGB(0, 0, 128)},      {clPurple, RGB(128, 0, 128)},
      {clTeal, RGB(0, 128, 128)},    {clGray, RGB(128, 128, 128)},  {clSilver, RGB(192, 192, 192)},
      {clRed, RGB(255, 0, 0)},       {clLime, RGB(0, 255, 0)},      {clYellow, RGB(255, 255, 0)},
      {clBlue, RGB(0, 0, 255)},      {clFuchsia, RGB(255, 0, 255)}, {clAqua, RGB(0, 255, 255)},
      {clWhite, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.named, c.rgb) << std::hex << c.named;
}

// A system colour with no default resolves to black, while values that are not system colours,
// clNone and clDefault among them, come back unchanged.
TEST(Colors, ColorToRgbResolvesSystemColorsOnly) {
  struct Case {
    TColor color;
    TColor rgb;
  };
  const std::vector<Case> cases = {
      {clWindow, clWhite},
      {clWindowText, clBlack},
      {clBtnFace, RGB(240, 240, 240)},
      {clHighlight, RGB(0, 120, 215)},
      {clHighlightText, clWhite},
      {clGrayText, RGB(109, 109, 109)},
      {static_cast<TColor>(0x80000063u), clBlack},  // no default for this index
      {clNone, clNone},
      {clDefault, clDefault},
      {clRed, clRed},
      {RGB(1, 2, 3), RGB(1, 2, 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
  // Holds only while TColor is signed: system colours have the top bit set, as in 0x80000063.
  EXPECT_LT(clWindow, 0);
}

}  // namespace lzcolors_test
}  // namespace lz
