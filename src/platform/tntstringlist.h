// The wide string list that holds scripts and outputs: one WideString per
// line, with text conversion (lines joined by CR LF) and loading and saving
// of files in UTF-16, UTF-8 or the ANSI code page.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "platform/widestr.h"

namespace lz {

class TTntStringList {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }

  // Index errors raise EListError.
  const WideString& Strings(int index) const;
  WideString& Strings(int index);
  const WideString& operator[](int index) const { return Strings(index); }
  WideString& operator[](int index) { return Strings(index); }

  int Add(WideString s);                 // returns the index of the new line
  void Insert(int index, WideString s);  // 0 <= index <= Count()
  void Delete(int index);
  void Clear() { lines_.clear(); }
  void AddStrings(const TTntStringList& other);
  void Assign(const TTntStringList& other) { lines_ = other.lines_; }

  // Every line followed by CR LF; an empty list gives an empty text.
  WideString Text() const;
  // Splits on CR LF, a lone CR or a lone LF. A break at the very end does not
  // start another line, so Text() and SetText() round-trip.
  void SetText(WideStringView text);

  // A byte-order mark selects UTF-16 LE (FF FE), UTF-16 BE (FE FF) or UTF-8
  // (EF BB BF); without one the bytes are ANSI text in DefaultCodePage().
  // EFOpenError if the file cannot be opened, EReadError for unreadable or
  // malformed content (UTF-16 with an odd number of bytes).
  void LoadFromFile(const std::filesystem::path& fileName);
  void LoadFromStream(std::istream& stream);
  void LoadFromBytes(std::string_view bytes);

  // Writes FF FE and Text() as UTF-16 LE. EFCreateError if the file cannot be
  // created, EWriteError if writing fails.
  void SaveToFile(const std::filesystem::path& fileName) const;
  void SaveToStream(std::ostream& stream) const;
  // The bytes SaveToFile writes: FF FE, then Text() as UTF-16 LE.
  std::string SaveToBytes() const { return EncodeForSave(); }

 private:
  void CheckIndex(int index, int limit) const;
  void LoadBytes(std::string_view bytes, std::string_view source);
  std::string EncodeForSave() const;

  std::vector<WideString> lines_;
};

}  // namespace lz
