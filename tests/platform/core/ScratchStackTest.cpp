// Working lists leased down a stack: nested leases get lists of their own, and a list comes back
// empty with the room it had.
#include <gtest/gtest.h>

#include "platform/core/ScratchStack.h"

namespace {

using engine::ScratchStack;

TEST(ScratchStackTest, NestedLeasesGetTheirOwnListsAndEveryListComesBackEmptyWithItsRoom) {
    ScratchStack<int> stack;
    const int* outerData = nullptr;
    {
        ScratchStack<int>::Lease outer(stack);
        outer->assign({1, 2, 3});
        outerData = outer->data();
        {
            ScratchStack<int>::Lease inner(stack);
            EXPECT_EQ(stack.depth(), 2u);
            EXPECT_TRUE(inner->empty());
            inner->push_back(9);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));  // untouched by the inner lease
    }
    EXPECT_EQ(stack.depth(), 0u);
    ScratchStack<int>::Lease again(stack);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), outerData);  // the same storage: nothing new was allocated
}

}  // namespace
