// Large pages asked for a chunk: a request only, which must leave what the
// chunk holds as it was, whatever its start and size.
#include "platform/hugepages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lz {
namespace hugepages_test {

TEST(HugePages, ChunkKeepsWhatItHolds) {
  struct TCase {
    size_t Offset;  // from a large page's start
    size_t Size;
  };
  // Too small for one large page, one whole page off its boundary, and
  // several pages with ragged ends.
  const TCase cases[] = {{0, 4096}, {100, kHugePageBytes}, {0, kHugePageBytes},
                         {12345, 3 * kHugePageBytes + 777}};
  for (const TCase& c : cases) {
    const size_t room = c.Offset + c.Size + kHugePageBytes;
    auto raw = std::make_unique<std::byte[]>(room);
    const auto base = reinterpret_cast<uintptr_t>(raw.get());
    auto* bytes = reinterpret_cast<std::byte*>(
        ((base + kHugePageBytes - 1) & ~uintptr_t{kHugePageBytes - 1}) + c.Offset);
    for (size_t i = 0; i < c.Size; ++i) bytes[i] = static_cast<std::byte>(i * 31 + 7);
    AdviseHugePages(bytes, c.Size);
    size_t differing = 0;
    for (size_t i = 0; i < c.Size; ++i) {
      if (bytes[i] != static_cast<std::byte>(i * 31 + 7)) ++differing;
    }
    EXPECT_EQ(differing, 0u) << "offset " << c.Offset << ", size " << c.Size;
  }
}

}  // namespace hugepages_test
}  // namespace lz
