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
  explicit TMemoryStream(std::string bytes) : FData(std::move(bytes)) {}

  void Clear() {
    FData.clear();
    FPosition = 0;
  }
  // Replaces the content and goes back to the start.
  void SetBytes(std::string bytes) {
    FData = std::move(bytes);
    FPosition = 0;
  }
  void Write(std::string_view bytes) {
    FData.replace(FPosition, std::min(bytes.size(), FData.size() - FPosition), bytes);
    FPosition += bytes.size();
  }
  // Reads up to count bytes; answers how many were read.
  size_t Read(void* buffer, size_t count) {
    const size_t n = std::min(count, FData.size() - FPosition);
    FData.copy(static_cast<char*>(buffer), n, FPosition);
    FPosition += n;
    return n;
  }
  int64_t Size() const { return static_cast<int64_t>(FData.size()); }
  int64_t Position() const { return static_cast<int64_t>(FPosition); }
  void Seek(int64_t position) {
    FPosition = static_cast<size_t>(std::clamp<int64_t>(position, 0, Size()));
  }
  std::string_view Bytes() const { return FData; }

 private:
  std::string FData;
  size_t FPosition = 0;
};

}  // namespace lz
