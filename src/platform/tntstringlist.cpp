#include "platform/tntstringlist.h"

#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/lzerrors.h"

namespace lz {

namespace {

std::string Quoted(const std::filesystem::path& fileName) {
  std::string quoted = fileName.string();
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

}  // namespace

void TTntStringList::CheckIndex(int index, int limit) const { CheckListIndex(index, limit); }

const WideString& TTntStringList::Strings(int index) const {
  CheckIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)];
}

WideString& TTntStringList::Strings(int index) {
  CheckIndex(index, Count());
  return lines_[static_cast<std::size_t>(index)];
}

int TTntStringList::Add(WideString s) {
  lines_.push_back(std::move(s));
  return Count() - 1;
}

void TTntStringList::Insert(int index, WideString s) {
  CheckIndex(index, Count() + 1);
  lines_.insert(lines_.begin() + index, std::move(s));
}

void TTntStringList::Delete(int index) {
  CheckIndex(index, Count());
  lines_.erase(lines_.begin() + index);
}

void TTntStringList::AddStrings(const TTntStringList& other) {
  // Copies first: other may be this list.
  std::vector<WideString> added = other.lines_;
  lines_.insert(lines_.end(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
}

WideString TTntStringList::Text() const {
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

void TTntStringList::SetText(WideStringView text) {
  // Counted first: a formatted script of hundreds of MB has millions of
  // lines, and growing by doubling would hold up to twice their slots.
  // Nearly every character is above CR: one test each.
  std::size_t count = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const WideChar c = text[k];
    if (c > u'\r') continue;
    if (c == u'\n' || (c == u'\r' && (k + 1 == text.size() || text[k + 1] != u'\n'))) {
      ++count;
    }
  }
  std::vector<WideString> lines;
  lines.reserve(count + 1);
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const WideChar c = text[i];
    if (c > u'\r' || (c != u'\r' && c != u'\n')) {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    ++i;
    if (c == u'\r' && i < text.size() && text[i] == u'\n') ++i;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  lines_ = std::move(lines);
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

void TTntStringList::LoadFromFile(const std::filesystem::path& fileName) {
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

void TTntStringList::SaveToFile(const std::filesystem::path& fileName) const {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) throw EFCreateError("Cannot create file " + Quoted(fileName));
  const std::string bytes = EncodeForSave();
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file.fail()) throw EWriteError("Error writing file " + Quoted(fileName));
}

}  // namespace lz
