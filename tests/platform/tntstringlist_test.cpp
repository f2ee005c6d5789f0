#include "platform/tntstringlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lzerrors.h"

namespace lz {
namespace tntstringlist_test {

namespace fs = std::filesystem;

std::vector<WideString> Lines(const TTntStringList& list) {
  std::vector<WideString> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

TTntStringList ListOf(std::initializer_list<WideStringView> lines) {
  TTntStringList list;
  for (WideStringView line : lines) list.Add(WideString(line));
  return list;
}

// Runs f, expects exception E and returns its message.
template <class E, class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "no exception";
  return {};
}

// ---- lines and text --------------------------------------------------------------

TEST(TntStringList, SetTextSplitsOnEveryKindOfBreak) {
  struct Case {
    WideString text;
    std::vector<WideString> lines;
  };
  const std::vector<Case> cases = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\n\r\n", {u"a", u""}},
      {u"\r\n", {u""}},
      {u"\n\n", {u"", u""}},
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb\r", {u"a", u"b"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\r\nb", {u"a", u"", u"b"}},
      {u"  x \t\r\n\ty", {u"  x \t", u"\ty"}},
      {u"\r\r\n\n", {u"", u"", u""}},
      {u"\n\r\n\rx\r", {u"", u"", u"", u"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TTntStringList list = ListOf({u"old line"});
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines);
    // Each line keeps the break that ended it.
    if (!c.text.empty() && IsLineBreakChar(c.text.back())) {
      EXPECT_EQ(WideToUtf8(list.TextAsSet()), WideToUtf8(c.text));
    }
  }
}

// A script is searched for its breaks many units at a time: a break at
// every place of such a step and across two of them, between units that
// only look like breaks in part (a CR or LF in one byte of a unit), splits
// as the plain reading of the text does.
TEST(TntStringList, SetTextFindsBreaksAtEveryPlaceOfALongLine) {
  const auto plainSplit = [](const WideString& text) {
    std::vector<WideString> lines;
    WideString line;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'\r' || text[i] == u'\n') {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        lines.push_back(line);
        line.clear();
      } else {
        line += text[i];
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  };
  const WideString fillers[] = {u"x", u"\u0A0D", u"\u0D0A", u"\t"};
  for (const WideString& filler : fillers) {
    for (const WideStringView brk : {u"\n", u"\r", u"\r\n", u"\n\n"}) {
      for (size_t at = 0; at < 40; ++at) {
        WideString text;
        for (size_t k = 0; k < at; ++k) text += filler;
        text += brk;
        for (size_t k = at; k < 45; ++k) text += filler;
        text += brk;
        SCOPED_TRACE(::testing::Message() << WideToUtf8(filler) << " " << at << " " << brk.size());
        TTntStringList list;
        list.SetText(text);
        EXPECT_EQ(Lines(list), plainSplit(text));
        EXPECT_EQ(WideToUtf8(list.TextAsSet()), WideToUtf8(text));
      }
    }
  }
}

TEST(TntStringList, TextEndsEveryLineWithCrLf) {
  EXPECT_EQ(TTntStringList().Text(), u"");
  EXPECT_EQ(ListOf({u""}).Text(), u"\r\n");
  EXPECT_EQ(ListOf({u"a", u"", u"b"}).Text(), u"a\r\n\r\nb\r\n");

  // An empty last line survives Text() -> SetText().
  TTntStringList copy;
  copy.SetText(ListOf({u"a", u""}).Text());
  EXPECT_EQ(Lines(copy), (std::vector<WideString>{u"a", u""}));
}

TEST(TntStringList, EditsLines) {
  TTntStringList list;
  EXPECT_EQ(list.Add(u"b"), 0);
  EXPECT_EQ(list.Add(u"d"), 1);
  list.Insert(0, u"a");
  list.Insert(2, u"c");
  list.Insert(list.Count(), u"e");
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"a", u"b", u"c", u"d", u"e"}));

  list.Delete(4);
  list.Delete(0);
  list[0] = u"B";
  list.Strings(1) += u"!";
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"B", u"c!", u"d"}));

  list.AddStrings(list);
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"B", u"c!", u"d", u"B", u"c!", u"d"}));

  TTntStringList other = ListOf({u"x"});
  list.Assign(other);
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"x"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// The list keeps a text set whole as one buffer that others may share; an
// edit must neither change the shared buffer nor lose a line.
TEST(TntStringList, SharedTextOutlivesEditsAndKeepsTheLines) {
  struct Case {
    const char* name;
    void (*edit)(TTntStringList&);
    std::vector<WideString> after;
  };
  const std::vector<Case> cases = {
      {"write a line", [](TTntStringList& l) { l[1] = u"B"; }, {u"a", u"B", u""}},
      {"add", [](TTntStringList& l) { l.Add(u"d"); }, {u"a", u"b", u"", u"d"}},
      {"insert", [](TTntStringList& l) { l.Insert(0, u"z"); }, {u"z", u"a", u"b", u""}},
      {"delete", [](TTntStringList& l) { l.Delete(0); }, {u"b", u""}},
      {"add itself", [](TTntStringList& l) { l.AddStrings(l); },
       {u"a", u"b", u"", u"a", u"b", u""}},
      {"set text", [](TTntStringList& l) { l.SetText(u"x\ny"); }, {u"x", u"y"}},
      {"clear", [](TTntStringList& l) { l.Clear(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTntStringList list;
    list.SetText(u"a\nb\r\n\r");
    const std::shared_ptr<const WideString> shared = list.SharedText();
    EXPECT_EQ(*shared, u"\uFEFFa\r\nb\r\n\r\n");
    EXPECT_EQ(list.SharedText(), shared) << "set whole, the list hands out its own buffer";
    TTntStringList copy;
    copy.Assign(list);
    c.edit(list);
    EXPECT_EQ(Lines(list), c.after);
    EXPECT_EQ(*shared, u"\uFEFFa\r\nb\r\n\r\n");
    EXPECT_EQ(Lines(copy), (std::vector<WideString>{u"a", u"b", u""}));
    EXPECT_EQ(list.SharedText()->substr(1), list.Text());
  }
}

// Takes Script as the output's writer does: with the starts after its CR LF
// breaks, unless it holds another line break.
bool TakeScanned(TTntStringList& list, WideString& script) {
  std::vector<uint32_t> starts = {1};
  const bool crLfOnly = ForEachCrLf(script, 1, [&](size_t next) {
    starts.push_back(static_cast<uint32_t>(next));
  });
  return crLfOnly && list.TakeScript(script, std::move(starts));
}

// A text taken over makes the lines SetText makes of it, and one that the
// list cannot hold as it stands is left to the caller untouched.
TEST(TntStringList, TakeScriptKeepsTheLinesSetTextWouldMake) {
  struct Case {
    WideString script;
    bool taken;
  };
  const std::vector<Case> cases = {
      {u"\uFEFF", true},
      {u"\uFEFFa", true},
      {u"\uFEFFa\r\n", true},
      {u"\uFEFF\r\n\r\nb", true},
      {u"\uFEFFa\r\n  b\r\n\r\n", true},
      {u"\uFEFFa\nb", false},
      {u"\uFEFFa\rb", false},
      {u"\uFEFFa\r", false},
      {u"\uFEFFa\r\r\n", false},
      // Breaks at every place among the four units read at a time, after
      // units below CR that break no line (the one after a tab may look
      // below CR too), and units above 0x8000 that end in CR's bits.
      {u"\uFEFFabc\r\nxyz\r\nselect a,\r\n  b\r\n", true},
      {u"\uFEFFab\tc\r\nd\te\tf\r\n\t", true},
      {u"\uFEFF\t\u000E\r\nb", true},
      {u"\uFEFF\u800D\u800A\r\n\u800D", true},
      {u"\uFEFFa\t\u000E\nb", false},
      {u"\uFEFF\t\t\t\t\t\n", false},
      {u"\uFEFFabcdefg\r", false},
      {u"\uFEFFabc\r\nd\rxyz", false},
      {u"", false},
      {u"a\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.script));
    TTntStringList want;
    want.SetText(WideStringView(c.script).substr(c.script.empty() ? 0 : 1));
    TTntStringList list = ListOf({u"old line"});
    WideString script = c.script;
    ASSERT_EQ(TakeScanned(list, script), c.taken);
    if (!c.taken) {
      EXPECT_EQ(script, c.script);
      // Without its mark a text is no script, whatever starts come with it.
      if (c.script.empty() || c.script[0] != u'\uFEFF') {
        WideString again = c.script;
        EXPECT_FALSE(list.TakeScript(again, {1}));
        EXPECT_EQ(again, c.script);
      }
      continue;
    }
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(Lines(list), Lines(want));
    EXPECT_EQ(list.Text(), want.Text());
    EXPECT_EQ(*list.SharedText(), *want.SharedText());
    // The same lines from the starts of a caller that wrote them.
    std::vector<uint32_t> starts = {1};
    for (size_t k = c.script.find(u"\r\n"); k != WideString::npos;
         k = c.script.find(u"\r\n", k + 2)) {
      starts.push_back(static_cast<uint32_t>(k + 2));
    }
    TTntStringList known = ListOf({u"old line"});
    // No starts at all are none a writer noted: the script is left.
    WideString unnoted = c.script;
    EXPECT_FALSE(known.TakeScript(unnoted, {}));
    EXPECT_EQ(unnoted, c.script);
    WideString again = c.script;
    ASSERT_TRUE(known.TakeScript(again, std::move(starts)));
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(Lines(known), Lines(want));
    EXPECT_EQ(*known.SharedText(), *want.SharedText());
  }
}

// Lines added one by one (a line may hold breaks of its own) come back the
// same once the list is one buffer.
TEST(TntStringList, LinesSurviveBecomingOneBuffer) {
  TTntStringList list = ListOf({u"one", u"", u"two\nthree", u"\r"});
  const WideString text = list.Text();
  EXPECT_EQ(*list.SharedText(), u"\uFEFF" + text);
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"one", u"", u"two\nthree", u"\r"}));
  EXPECT_EQ(list.Text(), text);
  list.Strings(2) += u"!";
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"one", u"", u"two\nthree!", u"\r"}));
}

// A reader may take a line's end from the next line's start only where no
// line holds a break of its own: so for a text set whole, and for no text
// made of lines given one by one or taken as written, which may hold one.
TEST(TntStringList, LineStartsAreOfferedOnlyForLinesWithoutBreaksOfTheirOwn) {
  struct Case {
    const char* name;
    void (*make)(TTntStringList&);
    bool offered;
  };
  const Case cases[] = {
      {"set whole", [](TTntStringList& l) { l.SetText(u"a\rb\nc\r\nd"); }, true},
      {"copied", [](TTntStringList& l) {
         TTntStringList other;
         other.SetText(u"a\nb");
         l.Assign(other);
       }, true},
      {"added", [](TTntStringList& l) { l = ListOf({u"a", u"b"}); }, false},
      {"a line written", [](TTntStringList& l) {
         l.SetText(u"a\nb");
         l[0] = u"x\ry";
       }, false},
      {"taken as written", [](TTntStringList& l) {
         WideString script = u"\uFEFFa\rb\r\nc";
         ASSERT_TRUE(l.TakeScript(script, {1, 6}));
       }, false},
      {"set again after taken", [](TTntStringList& l) {
         WideString script = u"\uFEFFa\r\n";
         ASSERT_TRUE(l.TakeScript(script, {1, 4}));
         l.SetText(u"b");
       }, true},
      {"cleared", [](TTntStringList& l) {
         l.SetText(u"a");
         l.Clear();
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTntStringList list;
    c.make(list);
    const std::shared_ptr<const WideString> text = list.SharedText();
    const std::vector<uint32_t>* starts = list.BreakFreeLineStarts(text->data());
    EXPECT_EQ(starts != nullptr, c.offered);
    // Only for the text the list holds.
    const WideString copy = *text;
    EXPECT_EQ(list.BreakFreeLineStarts(copy.data()), nullptr);
    if (starts == nullptr) continue;
    // Read through the const list, which keeps its lines in the buffer.
    const TTntStringList& held = list;
    ASSERT_EQ(starts->size(), static_cast<size_t>(held.Count()));
    for (size_t i = 0; i < starts->size(); ++i) {
      const size_t end = i + 1 < starts->size() ? (*starts)[i + 1] : text->size();
      EXPECT_EQ(WideStringView(*text).substr((*starts)[i], end - (*starts)[i]),
                held[static_cast<int>(i)] + u"\r\n");
    }
  }
}

TEST(TntStringList, IndexErrorsNameTheIndex) {
  TTntStringList list = ListOf({u"a", u"b"});
  const TTntStringList& constList = list;
  EXPECT_EQ(MessageOf<EListError>([&] { (void)constList[2]; }), "List index out of bounds (2)");
  EXPECT_EQ(MessageOf<EListError>([&] { (void)list[-1]; }), "List index out of bounds (-1)");
  EXPECT_EQ(MessageOf<EListError>([&] { list.Insert(3, u"x"); }), "List index out of bounds (3)");
  EXPECT_EQ(MessageOf<EListError>([&] { list.Delete(2); }), "List index out of bounds (2)");
  EXPECT_THROW(TTntStringList().Delete(0), EListError);
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"a", u"b"}));
}

// ---- files and streams ------------------------------------------------------------

class TntStringListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("lz_platform_test_" + std::to_string(random()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    SetDefaultCodePage(kCodePage1252);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(TntStringListFileTest, LoadDetectsTheByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<WideString> lines;
  };
  const std::vector<Case> cases = {
      {"utf16le",
       std::string("\xFF\xFE"
                   "a\0\r\0\n\0\xE9\0\x3D\xD8\x00\xDE",
                   14),
       {u"a", u"é\U0001F600"}},
      {"utf16be",
       std::string("\xFE\xFF"
                   "\0a\0\r\0\n\0\xE9\xD8\x3D\xDE\x00",
                   14),
       {u"a", u"é\U0001F600"}},
      {"utf8",
       "\xEF\xBB\xBF"
       "a\r\n\xC3\xA9\xF0\x9F\x98\x80",
       {u"a", u"é\U0001F600"}},
      {"utf8 malformed",
       "\xEF\xBB\xBF"
       "a\xFF",
       {u"a\uFFFD"}},
      {"ansi", "a\r\n\xE9\x80", {u"a", u"é€"}},
      // Without a mark UTF-8 is not guessed: it is read as code page 1252.
      {"utf8 without mark", "\xC3\xA9", {u"Ã©"}},
      {"empty file", "", {}},
      {"mark only", "\xFF\xFE", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = WriteFile(c.name, c.bytes);
    TTntStringList list = ListOf({u"old line"});
    list.LoadFromFile(path);
    EXPECT_EQ(Lines(list), c.lines);
  }
}

TEST_F(TntStringListFileTest, AnsiFilesFollowTheDefaultCodePage) {
  const fs::path path = WriteFile("ansi.sql", "caf\xC3\xA9");
  SetDefaultCodePage(kCodePageUtf8);
  TTntStringList list;
  list.LoadFromFile(path);
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"café"}));
}

TEST_F(TntStringListFileTest, OddLengthUtf16IsAReadError) {
  for (const std::string& bytes : {std::string("\xFF\xFE"
                                               "a",
                                               3),
                                   std::string("\xFE\xFF\0a\0", 5)}) {
    const fs::path path = WriteFile("odd.sql", bytes);
    TTntStringList list;
    const std::string message = MessageOf<EReadError>([&] { list.LoadFromFile(path); });
    EXPECT_NE(message.find("odd number of bytes"), std::string::npos) << message;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
  }
}

TEST_F(TntStringListFileTest, OpenErrorsNameTheFile) {
  TTntStringList list;
  const fs::path missing = dir_ / "missing.sql";
  std::string message = MessageOf<EFOpenError>([&] { list.LoadFromFile(missing); });
  EXPECT_NE(message.find(missing.string()), std::string::npos) << message;

  message = MessageOf<EFOpenError>([&] { list.LoadFromFile(dir_); });
  EXPECT_NE(message.find(dir_.string()), std::string::npos) << message;

  const fs::path unwritable = dir_ / "no such dir" / "out.sql";
  message = MessageOf<EFCreateError>([&] { list.SaveToFile(unwritable); });
  EXPECT_NE(message.find(unwritable.string()), std::string::npos) << message;
}

TEST_F(TntStringListFileTest, SaveWritesUtf16LeWithMark) {
  const fs::path path = dir_ / "out.sql";
  ListOf({u"a", u"\U0001F600"}).SaveToFile(path);
  EXPECT_EQ(ReadFile(path), std::string("\xFF\xFE"
                                        "a\0\r\0\n\0\x3D\xD8\x00\xDE\r\0\n\0",
                                        16));

  TTntStringList().SaveToFile(path);  // overwrites
  EXPECT_EQ(ReadFile(path), "\xFF\xFE");
}

TEST_F(TntStringListFileTest, SaveThenLoadRoundTrips) {
  WideString loneSurrogate = u"x";
  loneSurrogate.push_back(0xDC00);
  const TTntStringList original = ListOf({u"SELECT 'é€' FROM t", u"", u"\tΣίσυφος ёлка 日本",
                                          u"\U0001D11E\U0001F600", loneSurrogate, u""});
  const fs::path path = dir_ / "round trip.sql";
  original.SaveToFile(path);
  TTntStringList loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(Lines(loaded), Lines(original));

  std::stringstream stream;
  original.SaveToStream(stream);
  TTntStringList fromStream;
  fromStream.LoadFromStream(stream);
  EXPECT_EQ(Lines(fromStream), Lines(original));
}

TEST(TntStringList, StreamErrors) {
  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(ListOf({u"a"}).SaveToStream(failed), EWriteError);

  std::istringstream odd(
      std::string("\xFF\xFE"
                  "abc",
                  5));
  TTntStringList list;
  EXPECT_THROW(list.LoadFromStream(odd), EReadError);
}

std::string W8(WideStringView s) { return WideToUtf8(WideString(s)); }

// The list keeps the break most lines had and notes the lines another one
// ended, keeps the notes with their lines through edits, and gives the text
// with those breaks back.
TEST(InputBreakNotes, TheListNotesTheBreaksOtherThanTheCommonOne) {
  using TBreak = TTntStringList::TBreak;
  TTntStringList l;
  l.SetText(u"a\r\nb\nc\rd\r\ne\r\nf");
  ASSERT_EQ(l.Count(), 6);
  EXPECT_EQ(W8(l.Text()), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
  EXPECT_EQ(l.CommonLineBreak(), TBreak::CrLf);
  const auto& notes = l.OtherLineBreaks();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].Line, 1u);
  EXPECT_EQ(notes[0].Break, TBreak::Lf);
  EXPECT_EQ(notes[1].Line, 2u);
  EXPECT_EQ(notes[1].Break, TBreak::Cr);
  EXPECT_EQ(l.LineBreakOf(2), TBreak::Cr);
  EXPECT_EQ(l.LineBreakOf(3), TBreak::CrLf);
  EXPECT_EQ(W8(l.TextAsSet()), "a\r\nb\nc\rd\r\ne\r\nf\r\n");
  // The same, the list in lines.
  l.Strings(0) = u"A";
  l.Insert(0, u"zz");
  EXPECT_EQ(W8(l.TextAsSet()), "zz\r\nA\r\nb\nc\rd\r\ne\r\nf\r\n");
  l.Delete(2);
  EXPECT_EQ(W8(l.TextAsSet()), "zz\r\nA\r\nc\rd\r\ne\r\nf\r\n");
  TTntStringList copy;
  copy.Add(u"x");
  copy.AddStrings(l);
  EXPECT_EQ(W8(copy.TextAsSet()), "x\r\nzz\r\nA\r\nc\rd\r\ne\r\nf\r\n");
  // An LF script notes only its other lines.
  l.SetText(u"a\nb\r\nc\nd\n");
  EXPECT_EQ(l.CommonLineBreak(), TBreak::Lf);
  ASSERT_EQ(l.OtherLineBreaks().size(), 1u);
  EXPECT_EQ(l.OtherLineBreaks()[0].Line, 1u);
  EXPECT_EQ(W8(l.TextAsSet()), "a\nb\r\nc\nd\n");
  EXPECT_EQ(W8(l.Text()), "a\r\nb\r\nc\r\nd\r\n");
  copy.Clear();
  copy.AddStrings(l);
  EXPECT_EQ(W8(copy.TextAsSet()), "a\nb\r\nc\nd\n");
  l.Clear();
  EXPECT_FALSE(l.HasOtherThanCrLf());
  l.SetText(u"a\r\nb\r\n");
  EXPECT_FALSE(l.HasOtherThanCrLf());
}

}  // namespace tntstringlist_test
}  // namespace lz
