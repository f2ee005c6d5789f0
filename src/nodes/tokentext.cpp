#include "nodes/tokentext.h"

#include <algorithm>

#include "platform/lzerrors.h"

namespace lz {

namespace {

constexpr size_t kMaxTokenLength = (size_t{1} << 31) - 1;

void CheckLength(size_t Length) {
  if (Length > kMaxTokenLength) throw Exception("token text too long");
}

}  // namespace

void TTokenText::Assign(WideStringView Text) {
  CheckLength(Text.size());
  if (Text.empty()) {
    Release();
    return;
  }
  // Text may be a part of this very text; copy before letting go.
  auto* buffer = new char16_t[Text.size()];
  std::copy(Text.begin(), Text.end(), buffer);
  Release();
  FData = buffer;
  FLength = static_cast<uint32_t>(Text.size());
  FOwned = 1;
}

TTokenText& TTokenText::operator+=(WideStringView Text) {
  if (Text.empty()) return *this;
  const size_t length = FLength + Text.size();
  CheckLength(length);
  auto* buffer = new char16_t[length];
  std::copy(begin(), end(), buffer);
  std::copy(Text.begin(), Text.end(), buffer + FLength);
  Release();
  FData = buffer;
  FLength = static_cast<uint32_t>(length);
  FOwned = 1;
  return *this;
}

void TTokenText::Borrow(WideStringView Text) {
  CheckLength(Text.size());
  Release();
  FData = Text.data();
  FLength = static_cast<uint32_t>(Text.size());
}

bool TTokenText::ExtendBorrowed(WideStringView Next) {
  if (FOwned || FData == nullptr || FData + FLength != Next.data()) return false;
  CheckLength(FLength + Next.size());
  FLength = static_cast<uint32_t>(FLength + Next.size());
  return true;
}

}  // namespace lz
