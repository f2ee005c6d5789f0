/*
 * Stores a token's characters either as a pointer into text held elsewhere or in a heap buffer
 * with its capacity in front. Assigning or appending non-empty text writes into an owned buffer
 * that is large enough, and otherwise allocates a new one. Lengths are checked before they are
 * narrowed to the 30-bit field.
 */
#include "nodes/tokentext.h"

#include <algorithm>

#include "platform/lzerrors.h"

namespace lz {

void TTokenText::TooLong() { throw Exception("token text too long"); }

void TTokenText::CheckLength(size_t Length) {
  if (Length > kMaxLength) TooLong();
}

// The result points past the header, so Release must step back kHeader units before delete[]. A
// capacity of 6 allocates 8 units.
char16_t* TTokenText::Allocate(size_t Capacity) {
  auto* buffer = new char16_t[Capacity + kHeader];
  const auto capacity = static_cast<uint32_t>(Capacity);
  std::memcpy(buffer, &capacity, sizeof capacity);
  return buffer + kHeader;
}

size_t TTokenText::Capacity() const {
  // Zero for borrowed text sends every non-empty write to a new buffer, so the borrowed characters
  // are never overwritten.
  if (!FOwned) return 0;
  uint32_t capacity = 0;
  std::memcpy(&capacity, FData - kHeader, sizeof capacity);
  return capacity;
}

void TTokenText::Assign(WideStringView Text) {
  if (Text.empty()) {
    if (FOwned) {
      FLength = 0;
      FPlainToken = 0;
    } else {
      Release();
    }
    return;
  }
  // Text may be a part of this very text: copy before a buffer is let go,
  // and move (not copy) within the one kept.
  if (Text.size() <= Capacity()) {
    std::memmove(const_cast<char16_t*>(FData), Text.data(), Text.size() * sizeof(char16_t));
  } else {
    CheckLength(Text.size());
    char16_t* buffer = Allocate(Text.size());
    std::copy(Text.begin(), Text.end(), buffer);
    Release();
    FData = buffer;
    FOwned = 1;
  }
  FLength = static_cast<uint32_t>(Text.size());
  FPlainToken = 0;
}

TTokenText& TTokenText::operator+=(WideStringView Text) {
  if (Text.empty()) return *this;
  const size_t length = FLength + Text.size();
  CheckLength(length);
  if (length <= Capacity()) {
    std::copy(Text.begin(), Text.end(), const_cast<char16_t*>(FData) + FLength);
  } else {
    // Half as much again spares later appends an allocation: length 10 gets capacity 15.
    char16_t* buffer = Allocate(length + length / 2);
    std::copy(begin(), end(), buffer);
    std::copy(Text.begin(), Text.end(), buffer + FLength);
    // Release zeroes FLength and frees what Text may point into, so both copies come first.
    Release();
    FData = buffer;
    FOwned = 1;
  }
  FLength = static_cast<uint32_t>(length);
  FPlainToken = 0;
  return *this;
}

bool TTokenText::ExtendBorrowed(WideStringView Next) {
  // Only characters starting exactly at the current end can join without copying.
  if (FOwned || FData == nullptr || FData + FLength != Next.data()) return false;
  CheckLength(FLength + Next.size());
  FLength = static_cast<uint32_t>(FLength + Next.size());
  FPlainToken = 0;
  return true;
}

}  // namespace lz
