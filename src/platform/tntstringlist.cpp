#include "platform/tntstringlist.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/lzerrors.h"

namespace lz {

namespace {

std::string Quoted(const std::string& fileName) {
  std::string quoted = fileName;
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

WideString DecodeUtf16(std::string_view bytes, bool bigEndian) {
  WideString out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<WideChar>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
  }
  return out;
}

// Reads the whole stream; EReadError if the stream fails before its end.
std::string ReadAll(std::istream& stream, std::string_view source) {
  std::string bytes;
  char buffer[16384];
  while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad()) throw EReadError("Read error in " + std::string(source));
  return bytes;
}

// FindLineBreakChar for a whole script: its lines are tens of units, and
// every script set is read for its breaks, so sixteen units are tested a step
// where the machine compares eight at once. (A token's text is short: there
// the four-unit test of FindLineBreakChar costs less to start.)
[[gnu::always_inline]] inline std::size_t FindLineBreakInScript(WideStringView Text,
                                                                std::size_t From = 0) {
#if defined(__SSE2__)
  const WideChar* const p = Text.data();
  const std::size_t n = Text.size();
  std::size_t i = From;
  const __m128i lf = _mm_set1_epi16(u'\n');
  const __m128i cr = _mm_set1_epi16(u'\r');
  const auto breaksIn = [&](std::size_t at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    return _mm_or_si128(_mm_cmpeq_epi16(v, lf), _mm_cmpeq_epi16(v, cr));
  };
  for (; i + 16 <= n; i += 16) {
    // Each unit's answer is all ones or none, which packing to bytes keeps:
    // bit k of the mask is unit i + k.
    const auto mask =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(breaksIn(i), breaksIn(i + 8))));
    if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
  }
  return FindLineBreakChar(Text, i);
#else
  return FindLineBreakChar(Text, From);
#endif
}

constexpr WideChar kByteOrderMark = u'\uFEFF';

// The lines ForEach gives, one after the other in the form the lexer reads
// (a byte-order mark, each line ended by CR LF), Size characters in all;
// each line's start goes to Starts unless it is nil.
template <class F>
WideString JoinLines(std::size_t Size, std::size_t Count, F&& ForEach,
                     std::vector<uint32_t>* Starts) {
  WideString buffer;
  buffer.reserve(Size);
  buffer += kByteOrderMark;
  if (Starts != nullptr) Starts->reserve(Count);
  ForEach([&](WideStringView line) {
    if (Starts != nullptr) Starts->push_back(static_cast<uint32_t>(buffer.size()));
    buffer += line;
    buffer += LineBreak;
  });
  return buffer;
}

// Calls f with each line of text and the break that ended it: split on CR
// LF, a lone CR or a lone LF; a break at the very end starts no other line,
// and a last line without a break is given Last.
template <class F>
void ForEachLine(WideStringView text, TTntStringList::TBreak Last, F&& f) {
  using TBreak = TTntStringList::TBreak;
  std::size_t start = 0;
  for (;;) {
    std::size_t i = FindLineBreakInScript(text, start);
    if (i == text.size()) break;
    const WideChar c = text[i];
    TBreak kind = c == u'\n' ? TBreak::Lf : TBreak::Cr;
    const std::size_t end = i;
    ++i;
    if (c == u'\r' && i < text.size() && text[i] == u'\n') {
      ++i;
      kind = TBreak::CrLf;
    }
    f(text.substr(start, end - start), kind);
    start = i;
  }
  if (start < text.size()) f(text.substr(start), Last);
}

}  // namespace

void TTntStringList::CheckIndex(int index, int limit) const { CheckListIndex(index, limit); }

WideStringView TTntStringList::LineOfText(std::size_t index) const {
  const std::size_t start = starts_[index];
  const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_->size();
  return WideStringView(*text_).substr(start, end - LineBreak.size() - start);
}

WideString TTntStringList::Strings(int index) const {
  CheckIndex(index, Count());
  if (text_) return WideString(LineOfText(static_cast<std::size_t>(index)));
  return lines_[static_cast<std::size_t>(index)];
}

WideString& TTntStringList::Strings(int index) {
  CheckIndex(index, Count());
  if (text_) Split();
  return lines_[static_cast<std::size_t>(index)];
}

void TTntStringList::Split() {
  std::vector<WideString> lines;
  lines.reserve(starts_.size());
  for (std::size_t i = 0; i < starts_.size(); ++i) lines.emplace_back(LineOfText(i));
  lines_ = std::move(lines);
  text_.reset();
  starts_ = {};
  breakFree_ = false;
}

int TTntStringList::Add(WideString s) {
  if (text_) Split();
  lines_.push_back(std::move(s));
  return Count() - 1;
}

void TTntStringList::Insert(int index, WideString s) {
  CheckIndex(index, Count() + 1);
  if (text_) Split();
  lines_.insert(lines_.begin() + index, std::move(s));
  for (TLineBreakNote& note : breaks_) {
    if (note.Line >= static_cast<uint32_t>(index)) ++note.Line;
  }
}

void TTntStringList::Delete(int index) {
  CheckIndex(index, Count());
  if (text_) Split();
  lines_.erase(lines_.begin() + index);
  const auto line = static_cast<uint32_t>(index);
  std::erase_if(breaks_, [line](const TLineBreakNote& note) { return note.Line == line; });
  for (TLineBreakNote& note : breaks_) {
    if (note.Line > line) --note.Line;
  }
}

void TTntStringList::Clear() {
  lines_.clear();
  text_.reset();
  starts_ = {};
  breaks_ = {};
  common_ = TBreak::CrLf;
  breakFree_ = false;
}

void TTntStringList::AddStrings(const TTntStringList& other) {
  // Copies first: other may be this list.
  std::vector<WideString> added;
  added.reserve(static_cast<std::size_t>(other.Count()));
  for (int i = 0; i < other.Count(); ++i) added.push_back(other.Strings(i));
  // The lines keep their breaks; an empty list takes the other's common one.
  const auto offset = static_cast<uint32_t>(Count());
  if (offset == 0 && breaks_.empty()) common_ = other.common_;
  std::vector<TLineBreakNote> notes;
  auto next = other.breaks_.begin();
  for (uint32_t i = 0; i < static_cast<uint32_t>(other.Count()); ++i) {
    TBreak kind = other.common_;
    if (next != other.breaks_.end() && next->Line == i) kind = (next++)->Break;
    if (kind != common_) notes.push_back({offset + i, kind});
  }
  if (text_) Split();
  lines_.insert(lines_.end(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  breaks_.insert(breaks_.end(), notes.begin(), notes.end());
}

WideString TTntStringList::Text() const {
  if (text_) return text_->substr(1);
  std::size_t size = 0;
  for (const WideString& line : lines_) size += line.size() + LineBreak.size();
  WideString text;
  text.reserve(size);
  for (const WideString& line : lines_) {
    text += line;
    text += LineBreak;
  }
  return text;
}

TTntStringList::TBreak TTntStringList::LineBreakOf(int index) const {
  const auto line = static_cast<uint32_t>(index);
  const auto it = std::lower_bound(
      breaks_.begin(), breaks_.end(), line,
      [](const TLineBreakNote& note, uint32_t at) { return note.Line < at; });
  return it != breaks_.end() && it->Line == line ? it->Break : common_;
}

WideString TTntStringList::TextAsSet() const {
  if (!HasOtherThanCrLf()) return Text();
  WideString out;
  std::size_t size = 0;
  for (int i = 0; i < Count(); ++i) size += (text_ ? LineOfText(static_cast<std::size_t>(i)).size()
                                                   : lines_[static_cast<std::size_t>(i)].size()) +
                                            LineBreak.size();
  out.reserve(size);
  auto note = breaks_.begin();
  for (int i = 0; i < Count(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    out += text_ ? LineOfText(index) : WideStringView(lines_[index]);
    TBreak kind = common_;
    if (note != breaks_.end() && note->Line == index) kind = (note++)->Break;
    out += BreakText(kind);
  }
  return out;
}

void TTntStringList::SetText(WideStringView text) {
  // One read of the text finds its breaks: the position after each line's
  // break is kept, and the lines are then copied from those positions,
  // which become the lines' starts in the buffer (four bytes a line, where
  // the text holds two a character: their room grown by doubling is small
  // beside it). A text past what the starts can hold is read apart.
  if (text.size() >= UINT32_MAX) {
    SetLongText(text);
    return;
  }
  std::vector<uint32_t> starts;
  std::size_t lfs = 0;
  std::size_t crs = 0;
  for (std::size_t k = FindLineBreakInScript(text); k < text.size();
       k = FindLineBreakInScript(text, k + 1)) {
    if (text[k] == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') {
      ++k;
    } else {
      ++(text[k] == u'\n' ? lfs : crs);
    }
    starts.push_back(static_cast<uint32_t>(k + 1));
  }
  const std::size_t breaks = starts.size();
  const std::size_t crLfs = breaks - lfs - crs;
  const TBreak common = lfs > crLfs && lfs >= crs   ? TBreak::Lf
                        : crs > crLfs && crs > lfs ? TBreak::Cr
                                                   : TBreak::CrLf;
  const std::size_t breakChars = breaks + crLfs;
  const std::size_t count = breaks + (starts.empty() || starts.back() < text.size() ? !text.empty() : 0);
  const std::size_t size = 1 + text.size() - breakChars + count * LineBreak.size();
  // Past what the line starts can hold: a WideString per line.
  if (size > UINT32_MAX) {
    SetLongText(text);
    return;
  }
  // The lines another break ended than most are noted.
  std::vector<TLineBreakNote> notes;
  WideString buffer;
  buffer.reserve(size);
  buffer += kByteOrderMark;
  std::size_t from = 0;
  uint32_t line = 0;
  for (uint32_t& at : starts) {
    const std::size_t after = at;
    const TBreak kind = text[after - 1] == u'\r'                      ? TBreak::Cr
                        : after >= 2 && text[after - 2] == u'\r' ? TBreak::CrLf
                                                                 : TBreak::Lf;
    if (kind != common) notes.push_back({line, kind});
    ++line;
    at = static_cast<uint32_t>(buffer.size());
    buffer.append(text.substr(from, after - BreakText(kind).size() - from));
    buffer += LineBreak;
    from = after;
  }
  if (from < text.size()) {
    starts.push_back(static_cast<uint32_t>(buffer.size()));
    buffer.append(text.substr(from));
    buffer += LineBreak;
  }
  lines_ = {};
  text_ = std::make_shared<WideString>(std::move(buffer));
  starts_ = std::move(starts);
  breaks_ = std::move(notes);
  common_ = common;
  // Split at every break: what is left of a line holds none.
  breakFree_ = true;
}

void TTntStringList::SetLongText(WideStringView text) {
  // Counted first: a text this long has millions of lines, and growing by
  // doubling would hold up to twice their room.
  std::size_t count = 0;
  std::size_t lfs = 0;
  std::size_t crs = 0;
  for (std::size_t k = FindLineBreakInScript(text); k < text.size();
       k = FindLineBreakInScript(text, k + 1)) {
    if (text[k] == u'\n') {
      if (k == 0 || text[k - 1] != u'\r') ++lfs;
      ++count;
    } else if (k + 1 == text.size() || text[k + 1] != u'\n') {
      ++crs;
      ++count;
    }
  }
  const std::size_t crLfs = count - lfs - crs;
  const TBreak common = lfs > crLfs && lfs >= crs   ? TBreak::Lf
                        : crs > crLfs && crs > lfs ? TBreak::Cr
                                                   : TBreak::CrLf;
  if (!text.empty() && text.back() != u'\r' && text.back() != u'\n') ++count;
  std::vector<TLineBreakNote> notes;
  std::vector<WideString> lines;
  lines.reserve(count);
  ForEachLine(text, common, [&](WideStringView l, TBreak kind) {
    if (kind != common) notes.push_back({static_cast<uint32_t>(lines.size()), kind});
    lines.emplace_back(l);
  });
  Clear();
  lines_ = std::move(lines);
  breaks_ = std::move(notes);
  common_ = common;
}

std::shared_ptr<const WideString> TTntStringList::SharedText() {
  if (text_) return text_;
  std::size_t size = 1;
  for (const WideString& line : lines_) size += line.size() + LineBreak.size();
  std::vector<uint32_t> starts;
  const bool keep = size <= UINT32_MAX;
  WideString buffer = JoinLines(
      size, lines_.size(),
      [&](auto&& add) {
        for (const WideString& line : lines_) add(line);
      },
      keep ? &starts : nullptr);
  auto shared = std::make_shared<WideString>(std::move(buffer));
  if (keep) {
    lines_ = {};
    text_ = shared;
    starts_ = std::move(starts);
    // A line given alone may hold a break: it is not searched for one.
    breakFree_ = false;
  }
  return shared;
}

bool TTntStringList::TakeScript(WideString& Script, std::vector<uint32_t>&& LineStarts) {
  if (Script.empty() || Script[0] != kByteOrderMark ||
      Script.size() > UINT32_MAX - LineBreak.size() || LineStarts.empty()) {
    return false;
  }
  TakeLines(Script, std::move(LineStarts));
  return true;
}

void TTntStringList::TakeLines(WideString& Script, std::vector<uint32_t>&& Starts) {
  // The start after a last line break is no line's.
  if (Starts.back() < Script.size()) {
    Script += LineBreak;
  } else {
    Starts.pop_back();
  }
  lines_ = {};
  // A text of its own, not a const one: the last holder of an output's text
  // may write the next output into it.
  text_ = std::make_shared<WideString>(std::move(Script));
  starts_ = std::move(Starts);
  breaks_ = {};
  common_ = TBreak::CrLf;
  breakFree_ = false;
  Script = WideString();
}

void TTntStringList::LoadBytes(std::string_view bytes, std::string_view source) {
  auto startsWith = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
  if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
    const bool bigEndian = bytes[0] == '\xFE';
    const std::string_view body = bytes.substr(2);
    if (body.size() % 2 != 0) {
      throw EReadError("UTF-16 text in " + std::string(source) + " has an odd number of bytes (" +
                       std::to_string(bytes.size()) + " with the byte-order mark)");
    }
    SetText(DecodeUtf16(body, bigEndian));
  } else if (startsWith("\xEF\xBB\xBF")) {
    SetText(Utf8ToWide(bytes.substr(3)));
  } else {
    SetText(AnsiToWide(bytes, DefaultCodePage()));
  }
}

void TTntStringList::LoadFromBytes(std::string_view bytes) { LoadBytes(bytes, "stream"); }

void TTntStringList::LoadFromStream(std::istream& stream) {
  LoadBytes(ReadAll(stream, "stream"), "stream");
}

void TTntStringList::LoadFromFile(const std::string& fileName) {
  const std::string name = "file " + Quoted(fileName);
  std::error_code ec;
  std::ifstream file;
  if (!std::filesystem::is_directory(fileName, ec)) {
    file.open(fileName, std::ios::binary);
  }
  if (!file.is_open()) throw EFOpenError("Cannot open file " + Quoted(fileName));
  LoadBytes(ReadAll(file, name), name);
}

std::string TTntStringList::EncodeForSave() const { return WideToUtf16LeWithBom(Text()); }

void TTntStringList::SaveToStream(std::ostream& stream) const {
  const std::string bytes = EncodeForSave();
  if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw EWriteError("Stream write error");
  }
}

void TTntStringList::SaveToFile(const std::string& fileName) const {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) throw EFCreateError("Cannot create file " + Quoted(fileName));
  const std::string bytes = EncodeForSave();
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file.fail()) throw EWriteError("Error writing file " + Quoted(fileName));
}

}  // namespace lz
