#include "platform/largeblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/nosparelargeblocks.h"

namespace lz {
namespace largeblock_test {

bool HugePageAligned(const TLargeBlock& Block) {
  return reinterpret_cast<uintptr_t>(Block.Bytes) % kLargeBlockBytes == 0;
}

// Whole huge pages, aligned to one, every byte writable (a spare given back
// by an earlier case may be larger than asked).
TEST(LargeBlock, IsWholeHugePagesAlignedToOne) {
  struct TCase {
    size_t Asked;
    size_t Got;
  };
  for (const TCase c : {TCase{1, kLargeBlockBytes}, TCase{kLargeBlockBytes, kLargeBlockBytes},
                        TCase{kLargeBlockBytes + 1, 2 * kLargeBlockBytes},
                        TCase{5 * kLargeBlockBytes - 4096, 5 * kLargeBlockBytes}}) {
    SCOPED_TRACE(c.Asked);
    const TLargeBlock exact = TakeLargeBlock(c.Asked);
    ASSERT_NE(exact.Bytes, nullptr);
    EXPECT_GE(exact.Size, c.Got);
    EXPECT_EQ(exact.Size % kLargeBlockBytes, 0u);
    EXPECT_TRUE(HugePageAligned(exact));
    std::memset(exact.Bytes, 0x5A, exact.Size);
    EXPECT_EQ(exact.Bytes[exact.Size - 1], std::byte{0x5A});
    GiveBackLargeBlock(exact);
  }
}

// A block given back serves the next request it is large enough for, the
// smallest such first; one that can do with less takes the largest spare
// that holds its least; a request no spare serves gets a new block.
TEST(LargeBlock, GivenBackServesTheNextRequest) {
  // Sizes no other test asks for, so that spares left by them do not serve.
  const size_t small = 37 * kLargeBlockBytes;
  const size_t large = 41 * kLargeBlockBytes;
  const TLargeBlock a = TakeLargeBlock(small);
  const TLargeBlock b = TakeLargeBlock(large);
  const size_t spare = SpareLargeBlockBytes();
  GiveBackLargeBlock(b);
  GiveBackLargeBlock(a);
  EXPECT_EQ(SpareLargeBlockBytes(), spare + a.Size + b.Size);

  const TLargeBlock fits = TakeLargeBlock(small - kLargeBlockBytes);
  EXPECT_EQ(fits.Bytes, a.Bytes);
  EXPECT_EQ(fits.Size, a.Size);
  // Larger than any spare, but content with what the spare holds.
  const TLargeBlock less = TakeLargeBlock(2 * large, large);
  EXPECT_EQ(less.Bytes, b.Bytes);
  EXPECT_EQ(less.Size, b.Size);
  EXPECT_EQ(SpareLargeBlockBytes(), spare);

  GiveBackLargeBlock(less);
  const TLargeBlock fresh = TakeLargeBlock(2 * large);
  EXPECT_NE(fresh.Bytes, b.Bytes);
  EXPECT_EQ(fresh.Size, 2 * large);
  GiveBackLargeBlock(fits);
  GiveBackLargeBlock(fresh);
}

// A block taken in steps counts as in use only the huge pages its holder
// reached; the room past them is the block's all the same (a later step
// puts it in use, writable), and giving the block back takes off what was
// in use, whatever the block holds.
TEST(LargeBlock, InStepsCountsOnlyThePagesInUse) {
  const TNoSpareLargeBlocks fresh;
  const size_t size = 43 * kLargeBlockBytes;
  const size_t before = LargeBlockBytesInUse();
  TLargeBlock block = TakeLargeBlockInSteps(size, 100);
  ASSERT_NE(block.Bytes, nullptr);
  EXPECT_EQ(block.Size, size);
  EXPECT_EQ(block.Used, kLargeBlockBytes);
  EXPECT_EQ(LargeBlockBytesInUse(), before + kLargeBlockBytes);
  std::memset(block.Bytes, 0x5A, block.Used);

  struct TCase {
    size_t Reached;
    size_t Used;
  };
  for (const TCase c : {TCase{kLargeBlockBytes, kLargeBlockBytes},  // in use already
                        TCase{kLargeBlockBytes + 1, 2 * kLargeBlockBytes},
                        TCase{10 * kLargeBlockBytes - 4096, 10 * kLargeBlockBytes},
                        TCase{3 * kLargeBlockBytes, 10 * kLargeBlockBytes},  // never less
                        TCase{2 * block.Size, block.Size}}) {  // never past the end
    SCOPED_TRACE(c.Reached);
    UseMoreOfLargeBlock(block, c.Reached);
    EXPECT_EQ(block.Used, c.Used);
    EXPECT_EQ(LargeBlockBytesInUse(), before + c.Used);
  }
  std::memset(block.Bytes, 0x5A, block.Size);
  EXPECT_EQ(block.Bytes[block.Size - 1], std::byte{0x5A});
  GiveBackLargeBlock(block);
  EXPECT_EQ(LargeBlockBytesInUse(), before);

  // A whole block is all in use at once.
  const TLargeBlock whole = TakeLargeBlock(size);
  EXPECT_EQ(whole.Used, whole.Size);
  EXPECT_EQ(LargeBlockBytesInUse(), before + whole.Size);
  GiveBackLargeBlock(whole);
  EXPECT_EQ(LargeBlockBytesInUse(), before);
}

// The spares stay within their bound: a block past it goes back to the
// system, and the bound holds whatever is given back.
TEST(LargeBlock, SparesStayWithinTheirBound) {
  const TLargeBlock huge = TakeLargeBlock(kSpareLargeBlockBytes + kLargeBlockBytes);
  const size_t spare = SpareLargeBlockBytes();
  GiveBackLargeBlock(huge);
  EXPECT_EQ(SpareLargeBlockBytes(), spare);
  GiveBackLargeBlock({});
  EXPECT_EQ(SpareLargeBlockBytes(), spare);
  EXPECT_LE(SpareLargeBlockBytes(), kSpareLargeBlockBytes);
}

}  // namespace largeblock_test
}  // namespace lz
