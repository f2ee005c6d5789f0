/*
 * Pushes counts below, at and above the stack's template size of four, checking that elements lie
 * in push order and pop in reverse until none is left.
 */
#include "platform/smallstack.h"

#include <gtest/gtest.h>

namespace lz {
namespace smallstack_test {

TEST(SmallStack, KeepsItsOrderWhenItGrowsPastItsPlace) {
  for (const int count : {0, 1, 4, 5, 9, 40}) {
    SCOPED_TRACE(count);
    TSmallStack<int, 4> stack;
    for (int i = 0; i < count; ++i) stack.Push(i);
    ASSERT_EQ(stack.Size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(stack.Data()[i], i);
    for (int i = count - 1; i >= 0; --i) EXPECT_EQ(stack.Pop(), i);
    EXPECT_TRUE(stack.Empty());
  }
}

}  // namespace smallstack_test
}  // namespace lz
