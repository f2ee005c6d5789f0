/*
 * Runs tables of inputs and expected results through the text functions: UTF-8 and code page
 * conversion, case mapping, comparison and the search for line breaks. Where a table would be too
 * long, the answer comes from a rule or from a plain loop written in the test. The loops over
 * tables put the row's name or value in a SCOPED_TRACE, so a failure tells which row it was. The
 * default code page is state shared between tests, and the code page fixture resets it.
 */
#include "platform/widestr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lzerrors.h"

namespace lz {
namespace widestr_test {

constexpr WideChar kFFFD = 0xFFFD;

// Spells text by unit value, for lone surrogates and other units a literal cannot show. Each value
// is cut to 16 bits, so a character above U+FFFF must be given as its two surrogates.
WideString Units(std::initializer_list<unsigned> units) {
  WideString s;
  for (unsigned u : units) s.push_back(static_cast<WideChar>(u));
  return s;
}

// ---- UTF-8 <-> UTF-16 ---------------------------------------------------------

struct Utf8Case {
  const char* name;
  // A std::string, not a char pointer, so that a NUL inside the text counts: the row with three
  // bytes passes its length, since a plain literal would end at the NUL.
  std::string utf8;
  WideString wide;
};

// The rows sit on the edges of each encoded length, where a wrong limit shows first. U+FFFF is the
// last three-byte character; F0 90 80 80 is U+10000, and taking away 0x10000 leaves 0, hence D800
// DC00. F4 8F BF BF is U+10FFFF, which leaves 0xFFFFF: ten one bits for each half, hence DBFF
// DFFF.
TEST(Utf8, RoundTripsValidText) {
  const std::vector<Utf8Case> cases = {
      {"empty", "", u""},
      {"ascii", "SELECT * FROM t\r\n", u"SELECT * FROM t\r\n"},
      {"nul inside", std::string("a\0b", 3), WideString(u"a\0b", 3)},
      {"two bytes", "caf\xC3\xA9", u"café"},
      {"three bytes", "\xE2\x82\xAC 10", u"€ 10"},
      {"cjk", "\xE6\x97\xA5\xE6\x9C\xAC", u"日本"},
      {"four bytes", "\xF0\x9D\x84\x9E", u"\U0001D11E"},
      {"last one-byte", "\x7F", Units({0x7F})},
      {"first two-byte", "\xC2\x80", Units({0x80})},
      {"last two-byte", "\xDF\xBF", Units({0x7FF})},
      {"first three-byte", "\xE0\xA0\x80", Units({0x800})},
      {"before surrogates", "\xED\x9F\xBF", Units({0xD7FF})},
      {"after surrogates", "\xEE\x80\x80", Units({0xE000})},
      {"U+FFFF", "\xEF\xBF\xBF", Units({0xFFFF})},
      {"first four-byte", "\xF0\x90\x80\x80", Units({0xD800, 0xDC00})},
      {"last code point", "\xF4\x8F\xBF\xBF", Units({0xDBFF, 0xDFFF})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
  }
}

// How many replacements a row expects depends on how far the bytes could still have begun a valid
// character. E2 82 is a good start of three bytes, so with z after it the two count as one. In E0
// 80 AF the 80 may not follow E0, so E0 ends alone and the two continuation bytes are strays:
// three in all.
TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  // One U+FFFD per maximal invalid subsequence; the text around it is kept.
  const std::vector<Utf8Case> cases = {
      {"stray continuation", "a\x80z", Units({'a', kFFFD, 'z'})},
      {"two stray continuations", "\x80\xBF", Units({kFFFD, kFFFD})},
      {"overlong NUL", "\xC0\x80", Units({kFFFD, kFFFD})},
      {"overlong two-byte", "\xC1\xBF", Units({kFFFD, kFFFD})},
      {"overlong three-byte", "\xE0\x80\xAF", Units({kFFFD, kFFFD, kFFFD})},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", Units({kFFFD, kFFFD, kFFFD, kFFFD})},
      {"encoded high surrogate", "\xED\xA0\x80", Units({kFFFD, kFFFD, kFFFD})},
      {"encoded low surrogate", "\xED\xBF\xBF", Units({kFFFD, kFFFD, kFFFD})},
      {"above U+10FFFF", "\xF4\x90\x80\x80", Units({kFFFD, kFFFD, kFFFD, kFFFD})},
      {"invalid lead F5", "\xF5\x80", Units({kFFFD, kFFFD})},
      {"invalid lead FF", "x\xFFy", Units({'x', kFFFD, 'y'})},
      {"five-byte form", "\xF8\x88\x80\x80\x80", Units({kFFFD, kFFFD, kFFFD, kFFFD, kFFFD})},
      {"truncated at end", "a\xE2\x82", Units({'a', kFFFD})},
      {"truncated four-byte at end", "\xF0\x9F\x98", Units({kFFFD})},
      {"truncated before ascii", "\xE2\x82z", Units({kFFFD, 'z'})},
      {"truncated before lead", "\xC3\xE2\x82\xAC", Units({kFFFD, 0x20AC})},
      {"lead alone", "\xC3", Units({kFFFD})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
  }
}

TEST(Utf8, UnpairedSurrogatesEncodeAsReplacementCharacter) {
  const std::string kRepl = "\xEF\xBF\xBD";
  EXPECT_EQ(WideToUtf8(Units({0xD800})), kRepl);
  EXPECT_EQ(WideToUtf8(Units({'a', 0xDC00, 'b'})), "a" + kRepl + "b");
  EXPECT_EQ(WideToUtf8(Units({0xDC00, 0xD800})), kRepl + kRepl);
  // A high surrogate followed by a valid pair: only the first is unpaired.
  EXPECT_EQ(WideToUtf8(Units({0xD800, 0xD800, 0xDC00})), kRepl + "\xF0\x90\x80\x80");
  EXPECT_EQ(WideToUtf8(Units({'x', 0xDBFF})), "x" + kRepl);
}

// ---- 8-bit text ------------------------------------------------------------------

class CodePageTest : public ::testing::Test {
 protected:
  // The default page outlives a test, and the first test of the fixture expects 1252 at its start.
  // Resetting here rather than at the end of a test body also covers a test that a fatal failure
  // leaves early.
  void TearDown() override { SetDefaultCodePage(kCodePage1252); }
};

TEST_F(CodePageTest, DefaultIs1252AndOnlyKnownPagesAreAccepted) {
  EXPECT_EQ(DefaultCodePage(), kCodePage1252);
  SetDefaultCodePage(kCodePageUtf8);
  EXPECT_EQ(DefaultCodePage(), kCodePageUtf8);
  EXPECT_EQ(AnsiToWide("caf\xC3\xA9"), u"café");
  EXPECT_EQ(WideToAnsi(u"café"), "caf\xC3\xA9");

  try {
    SetDefaultCodePage(12345);
    FAIL() << "code page 12345 accepted";
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("12345"), std::string::npos) << e.what();
  }
  // A refused page leaves the former default in force.
  EXPECT_EQ(DefaultCodePage(), kCodePageUtf8);
  EXPECT_THROW(WideToAnsi(u"a", 12345), EConvertError);
  // Page 0 is the default page.
  EXPECT_EQ(AnsiToWide("caf\xC3\xA9", 0), u"café");
}

// The other Windows pages, single-byte and double-byte, both ways; what a
// page cannot hold becomes '?'.
TEST_F(CodePageTest, OtherWindowsPagesConvertBothWays) {
  struct Case {
    int page;
    WideString text;
    std::string bytes;
  };
  const Case cases[] = {
      {1251, u"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {437, u"é│", "\x82\xB3"},
      {936, u"中文", "\xD6\xD0\xCE\xC4"},
      {932, u"日本", "\x93\xFA\x96\x7B"},
      {949, u"한", "\xC7\xD1"},
      {950, u"中", "\xA4\xA4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(WideToAnsi(u"a " + c.text, c.page), "a " + c.bytes);
    EXPECT_EQ(AnsiToWide("a " + c.bytes, c.page), u"a " + c.text);
  }
  EXPECT_EQ(WideToAnsi(u"x\u4E2Dy\U0001F600z", 1251), "x?y?z");
  EXPECT_EQ(WideToAnsi(u"\u0416", 936), "\xA7\xA8");  // Cyrillic exists in GBK
  // The literal is split because b is a hex digit and would be read as part of the escape. FF FF
  // is no character of this page, and each of the two bytes gives its own question mark.
  EXPECT_EQ(AnsiToWide("a\xFF\xFF" "b", 936), u"a??b");
  SetDefaultCodePage(1251);
  EXPECT_EQ(WideToAnsi(u"Я"), "\xDF");
}

TEST_F(CodePageTest, Cp1252TypographicRow) {
  // 0x80-0x9F without the five unassigned bytes.
  const std::string bytes =
      "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
      "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F";
  const WideString wide = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
  EXPECT_EQ(AnsiToWide(bytes, kCodePage1252), wide);
  EXPECT_EQ(WideToAnsi(wide, kCodePage1252), bytes);

  // The five bytes without a character pass as the control characters of the same value, so no
  // byte is lost on the way to wide text.
  const std::string unassigned = "\x81\x8D\x8F\x90\x9D";
  EXPECT_EQ(AnsiToWide(unassigned, kCodePage1252), Units({0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

TEST_F(CodePageTest, Cp1252EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const WideString wide = AnsiToWide(all, kCodePage1252);
  // Fatal, because a text shorter than 0xA0 units would make the substr below throw.
  ASSERT_EQ(wide.size(), all.size());
  // From 0xA0 up, byte and character have the same value. The no-break space and the soft hyphen
  // are given by number, being easily lost in a literal.
  EXPECT_EQ(wide.substr(0xA0), Units({0xA0}) + u"¡¢£¤¥¦§¨©ª«¬" + Units({0xAD}) +
                                   u"®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                                   u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
  EXPECT_EQ(WideToAnsi(wide, kCodePage1252), all);
}

TEST_F(CodePageTest, Cp1252UnmappableCharactersBecomeQuestionMarks) {
  struct Case {
    const char* name;
    WideString wide;
    std::string ansi;
  };
  // U+0080 and U+009F get question marks because the bytes 80 and 9F belong to € and Ÿ. In the
  // last row the z must survive: a lone high surrogate may not take the next unit with it.
  const std::vector<Case> cases = {
      {"cjk", u"a日b", "a?b"},
      {"latin extended", u"Ā", "?"},
      {"C1 control whose byte is taken", Units({0x80, 0x9F}), "??"},
      {"non-BMP character is one '?'", u"x\U0001F600y", "x?y"},
      {"unpaired surrogate", Units({0xD800, 'z'}), "?z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WideToAnsi(c.wide, kCodePage1252), c.ansi);
  }
}

// ---- case mapping -----------------------------------------------------------------

struct PairRange {
  // Both ends belong to the range. With a stride of 2 the two cases alternate, as U+0100 and
  // U+0101; with 1 they are two separate runs.
  unsigned upperFirst;
  unsigned upperLast;
  unsigned lowerFirst;
  unsigned stride;
};

TEST(CaseMapping, PairedRangesMapBothWays) {
  const std::vector<PairRange> ranges = {
      {0x0041, 0x005A, 0x0061, 1},  // ASCII
      {0x00C0, 0x00D6, 0x00E0, 1},  // Latin-1 À..Ö
      {0x00D8, 0x00DE, 0x00F8, 1},  // Latin-1 Ø..Þ
      {0x0100, 0x012E, 0x0101, 2},  // Latin Extended-A
      {0x0132, 0x0136, 0x0133, 2}, {0x0139, 0x0147, 0x013A, 2},
      {0x014A, 0x0176, 0x014B, 2}, {0x0178, 0x0178, 0x00FF, 1},  // Ÿ ÿ
      {0x0179, 0x017D, 0x017A, 2}, {0x0182, 0x0184, 0x0183, 2},  // Latin Extended-B
      {0x01A0, 0x01A4, 0x01A1, 2}, {0x01CD, 0x01DB, 0x01CE, 2},
      {0x01DE, 0x01EE, 0x01DF, 2}, {0x01F8, 0x021E, 0x01F9, 2},
      {0x0222, 0x0232, 0x0223, 2}, {0x0246, 0x024E, 0x0247, 2},
      {0x0386, 0x0386, 0x03AC, 1},                               // Greek Ά
      {0x0388, 0x038A, 0x03AD, 1},                               // Έ Ή Ί
      {0x038C, 0x038C, 0x03CC, 1},                               // Ό
      {0x038E, 0x038F, 0x03CD, 1},                               // Ύ Ώ
      {0x0391, 0x03A1, 0x03B1, 1},                               // Α..Ρ
      {0x03A3, 0x03AB, 0x03C3, 1},                               // Σ..Ϋ
      {0x03D8, 0x03EE, 0x03D9, 2}, {0x0400, 0x040F, 0x0450, 1},  // Cyrillic Ѐ..Џ
      {0x0410, 0x042F, 0x0430, 1},                               // А..Я
      {0x0460, 0x0480, 0x0461, 2}, {0x048A, 0x04BE, 0x048B, 2},
      {0x04C0, 0x04C0, 0x04CF, 1},  // Ӏ ӏ
      {0x04C1, 0x04CD, 0x04C2, 2}, {0x04D0, 0x04FE, 0x04D1, 2},
      {0x0531, 0x0556, 0x0561, 1},                               // Armenian
      {0x1E00, 0x1E94, 0x1E01, 2},                               // Latin Extended Additional
      {0x1EA0, 0x1EFE, 0x1EA1, 2}, {0xFF21, 0xFF3A, 0xFF41, 1},  // fullwidth Latin
  };
  for (const auto& r : ranges) {
    for (unsigned u = r.upperFirst; u <= r.upperLast; u += r.stride) {
      const auto upper = static_cast<WideChar>(u);
      // The partner lies as far from lowerFirst as u does from upperFirst: for U+0104 in the row
      // from U+0100, 0x0101 + 4 = 0x0105.
      const auto lower = static_cast<WideChar>(r.lowerFirst + (u - r.upperFirst));
      SCOPED_TRACE(::testing::Message() << std::hex << "U+" << u);
      EXPECT_EQ(WideCharLower(upper), lower);
      EXPECT_EQ(WideCharUpper(lower), upper);
      EXPECT_EQ(WideCharUpper(upper), upper);
      EXPECT_EQ(WideCharLower(lower), lower);
    }
  }
}

TEST(CaseMapping, SpecialLetters) {
  struct Case {
    const char* name;
    WideChar c;
    WideChar upper;
    WideChar lower;
  };
  // Letters that do not simply pair, and units without case. ς goes up to Σ, but Σ comes down to
  // σ. ß would need two units in upper case, and the mapping is unit for unit, so it stays.
  const std::vector<Case> cases = {
      {"sharp s has no one-unit upper case", u'ß', u'ß', u'ß'},
      {"micro sign stays in Latin-1", u'µ', u'µ', u'µ'},
      {"y diaeresis", u'ÿ', u'Ÿ', u'ÿ'},
      {"final sigma", u'ς', u'Σ', u'ς'},
      {"capital sigma", u'Σ', u'Σ', u'σ'},
      {"dotless i", u'ı', u'I', u'ı'},
      {"dotted capital I", u'İ', u'İ', u'i'},
      {"title case dz", u'ǅ', u'Ǆ', u'ǆ'},
      {"iota with dialytika and tonos", u'ΐ', u'ΐ', u'ΐ'},
      {"multiplication sign", u'×', u'×', u'×'},
      {"division sign", u'÷', u'÷', u'÷'},
      {"underscore", u'_', u'_', u'_'},
      {"digit", u'7', u'7', u'7'},
      {"high surrogate", 0xD801, 0xD801, 0xD801},
      {"replacement character", 0xFFFD, 0xFFFD, 0xFFFD},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WideCharUpper(c.c), c.upper);
    EXPECT_EQ(WideCharLower(c.c), c.lower);
  }
}

TEST(CaseMapping, IsConsistentOverAllUnits) {
  // Mapping twice changes nothing, and a mapped letter maps back, except for
  // the letters whose partner belongs to another letter. A broken table entry
  // (wrong stride, overlapping ranges, wrong delta) shows up here.
  const WideString upperOneWay = u"ıſǅǈǋǲςϐϑϕϖϰϱϵẛ";
  const WideString lowerOneWay = u"İǅǈǋǲϴẞ";
  // Wider than a unit, as a 16-bit counter would wrap from FFFF to 0 and never end. The checks are
  // fatal so that one bad table entry does not report thousands of units.
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    const auto c = static_cast<WideChar>(u);
    const WideChar upper = WideCharUpper(c);
    const WideChar lower = WideCharLower(c);
    ASSERT_EQ(WideCharUpper(upper), upper) << std::hex << "U+" << u;
    ASSERT_EQ(WideCharLower(lower), lower) << std::hex << "U+" << u;
    if (upper != c && upperOneWay.find(c) == WideString::npos) {
      ASSERT_EQ(WideCharLower(upper), c) << std::hex << "U+" << u;
    }
    if (lower != c && lowerOneWay.find(c) == WideString::npos) {
      ASSERT_EQ(WideCharUpper(lower), c) << std::hex << "U+" << u;
    }
  }
}

TEST(CaseMapping, StringsKeepTheirLength) {
  // Each unit is mapped without regard to its neighbours, so the last sigma of ΣΊΣΥΦΟΣ comes down
  // as σ, not as the final form ς, and the surrogate pair passes through.
  const WideString mixed = u"Straße ΣΊΣΥΦΟΣ σίσυφος Ёлка Ḁḁ ｓｑｌ \U0001D11E ÿ_1";
  const WideString upper = WideUpperCase(mixed);
  const WideString lower = WideLowerCase(mixed);
  EXPECT_EQ(upper, u"STRAßE ΣΊΣΥΦΟΣ ΣΊΣΥΦΟΣ ЁЛКА ḀḀ ＳＱＬ \U0001D11E Ÿ_1");
  EXPECT_EQ(lower, u"straße σίσυφοσ σίσυφος ёлка ḁḁ ｓｑｌ \U0001D11E ÿ_1");
  EXPECT_EQ(upper.size(), mixed.size());
  EXPECT_EQ(lower.size(), mixed.size());
}

// ---- comparison --------------------------------------------------------------------

TEST(Compare, FoldsCaseAndOrdersByUnitCode) {
  struct Case {
    WideString a;
    WideString b;
    int expected;
  };
  // Case is folded upwards: '_' is 0x5F, after Z at 0x5A but before a at 0x61. In COLUMNPROPERTY
  // against COL_LENGTH the fourth units are U, 0x55, and '_', so the answer is -1; folding down
  // would compare u, 0x75, and turn it round. U+1F600 starts with the unit D83D and so comes after
  // a.
  const std::vector<Case> cases = {
      // The sorted name tables rely on '_' sorting after the letters.
      {u"COLUMNPROPERTY", u"COL_LENGTH", -1},
      {u"col_length", u"ColumnProperty", 1},
      {u"A_B", u"AZB", 1},
      {u"select", u"SELECT", 0},
      {u"", u"", 0},
      {u"", u"a", -1},
      {u"abc", u"ABCD", -1},
      {u"abd", u"ABC", 1},
      {u"Z", u"a", 1},
      {u"ÄÖÜÿ", u"äöüŸ", 0},
      {u"ΣΊΣΥΦΟΣ", u"σίσυφος", 0},
      {u"ПРИВЕТ", u"привет", 0},
      {u"Ａｂ", u"ａＢ", 0},
      {u"a", u"\u4E00", -1},
      {u"\U0001F600", u"a", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << '"' << WideToUtf8(c.a) << "\" vs \"" << WideToUtf8(c.b) << '"');
    EXPECT_EQ(CompareStringInvariant(c.a, c.b), c.expected);
    EXPECT_EQ(CompareStringInvariant(c.b, c.a), -c.expected);
    EXPECT_EQ(CompareTextInvariant(c.a, c.b), c.expected);
    EXPECT_EQ(SameTextInvariant(c.a, c.b), c.expected == 0);
    const int wide = CompareWideText(c.a, c.b);
    // The result is cut down to its sign: this function is not held to exactly -1, 0 and 1, as the
    // others are.
    EXPECT_EQ((wide > 0) - (wide < 0), c.expected);
    EXPECT_EQ(SameWideText(c.a, c.b), c.expected == 0);
  }
}

// ---- line-break search --------------------------------------------------------------

// The searches test four units in one step: every unit that may upset that
// step (the other control characters around CR and LF, units with the top
// bit set, whose lanes borrow or carry differently) at every position of
// texts shorter and longer than one step, against a search unit by unit.
TEST(LineBreakSearch, AgreesWithAPlainSearchAtEveryPosition) {
  // None of these is a line break, so the one placed in the text is the sole answer. 0x0C differs
  // from CR in the lowest bit, and 0x800D is CR with the top bit set.
  const std::vector<WideChar> fillers = {u'a', u'\t', 0x0B, 0x0C, 0x0E, 0x1D,
                                         0x8000, 0x800D, 0xFFFF, 0};
  const auto first = [](WideStringView t, size_t from) {
    for (size_t i = from; i < t.size(); ++i) {
      if (t[i] == u'\r' || t[i] == u'\n') return i;
    }
    return t.size();
  };
  // Answers the index after the last break, so 0 is free to mean none: a break at index 0 gives 1.
  // Counting i down to 1 and reading i - 1 keeps the unsigned index from wrapping.
  const auto afterLast = [](WideStringView t) {
    for (size_t i = t.size(); i > 0; --i) {
      if (t[i - 1] == u'\r' || t[i - 1] == u'\n') return i;
    }
    return size_t{0};
  };
  for (const WideChar filler : fillers) {
    // Up to eleven units gives two whole steps of four and every remainder from none to three.
    for (size_t n = 0; n <= 11; ++n) {
      for (size_t at = 0; at <= n; ++at) {
        for (const WideChar brk : {u'\r', u'\n'}) {
          WideString text(n, filler);
          if (at < n) text[at] = brk;
          SCOPED_TRACE(::testing::Message() << "filler " << unsigned(filler) << " size " << n
                                            << " break at " << at);
          EXPECT_EQ(AfterLastLineBreakChar(text), afterLast(text));
          for (size_t from = 0; from <= n; ++from) {
            EXPECT_EQ(FindLineBreakChar(text, from), first(text, from));
          }
        }
      }
    }
  }
}

// The CR LF scan from every position of texts holding a CR LF, a lone CR or
// a lone LF among the units that may upset its four-unit step, against a
// scan unit by unit: the same starts after each CR LF, the same refusal.
TEST(LineBreakSearch, CrLfScanAgreesWithAPlainScanFromEveryPosition) {
  const std::vector<WideChar> fillers = {u'a', u'\t', 0x0B, 0x0C, 0x0E, 0x8000, 0x800D, 0xFFFF, 0};
  const auto plain = [](WideStringView t, size_t from, std::vector<size_t>& starts) {
    for (size_t i = from; i < t.size(); ++i) {
      if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
        starts.push_back(i + 2);
        // Steps over the LF just matched; the next round would otherwise take it for a lone one
        // and refuse the text.
        ++i;
      } else if (t[i] == u'\r' || t[i] == u'\n') {
        return false;
      }
    }
    return true;
  };
  for (const WideChar filler : fillers) {
    for (size_t n = 2; n <= 11; ++n) {
      for (size_t at = 0; at + 1 < n; ++at) {
        for (const WideStringView brk : {u"\r\n", u"\r\u0000", u"\n\u0000"}) {
          WideString text(n, filler);
          text[at] = brk[0];
          if (brk[1] != 0) text[at + 1] = brk[1];
          // A start between the two units sees a lone LF: with CR LF at 3 and from 4, the answer
          // is false.
          for (size_t from = 0; from <= n; ++from) {
            SCOPED_TRACE(::testing::Message() << "filler " << unsigned(filler) << " size " << n
                                              << " break at " << at << " from " << from);
            std::vector<size_t> want, got;
            const bool wanted = plain(text, from, want);
            EXPECT_EQ(ForEachCrLf(text, from, [&](size_t next) { got.push_back(next); }), wanted);
            if (wanted) {
              EXPECT_EQ(got, want);
            }
          }
        }
      }
    }
  }
}

}  // namespace widestr_test
}  // namespace lz
