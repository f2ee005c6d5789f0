// An in-memory byte stream: what the parser component hands its lexer (the
// script as UTF-16 LE after an FF FE mark) and what it writes output into.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lz {

class TMemoryStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : FData(std::move(bytes)), FBytes(FData) {}
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;

  void Clear() {
    FData.clear();
    FBytes = FData;
    FPosition = 0;
  }
  // Replaces the content and goes back to the start.
  void SetBytes(std::string bytes) {
    FData = std::move(bytes);
    FBytes = FData;
    FPosition = 0;
  }
  // Reads bytes held elsewhere, without a copy, until the next change of
  // content; the holder keeps them alive that long. A script of hundreds of
  // megabytes is then not held twice while it is tokenized.
  void SetView(std::string_view bytes) {
    FData.clear();
    FBytes = bytes;
    FPosition = 0;
  }
  void Write(std::string_view bytes) {
    if (FBytes.data() != FData.data()) FData.assign(FBytes);  // a view becomes a copy
    FData.replace(FPosition, std::min(bytes.size(), FData.size() - FPosition), bytes);
    FBytes = FData;
    FPosition += bytes.size();
  }
  // Reads up to count bytes; answers how many were read.
  size_t Read(void* buffer, size_t count) {
    const size_t n = std::min(count, FBytes.size() - FPosition);
    FBytes.copy(static_cast<char*>(buffer), n, FPosition);
    FPosition += n;
    return n;
  }
  int64_t Size() const { return static_cast<int64_t>(FBytes.size()); }
  int64_t Position() const { return static_cast<int64_t>(FPosition); }
  void Seek(int64_t position) {
    FPosition = static_cast<size_t>(std::clamp<int64_t>(position, 0, Size()));
  }
  std::string_view Bytes() const { return FBytes; }

 private:
  std::string FData;
  std::string_view FBytes = FData;
  size_t FPosition = 0;
};

}  // namespace lz
