/*
 * Fills a heap-based queue and drains it past its end.
 */
#include "tools/collections/PriorityQueue.h"

namespace tools {

TEST(PriorityQueue, GivesTheSmallestFirst) {
    PriorityQueue<int> queue;
    for (const int item : {5, 3, 8, 1, 3, 9, 2}) {
        queue.Enqueue(item);
    }
    // The heap's array order: 2, added last, rose past 8 and stopped below 1.
    EXPECT_EQ(queue.ToString(), "1 3 2 5 3 9 8 count = 7");
    for (const int expected : {1, 2, 3, 3, 5, 8, 9}) {
        EXPECT_TRUE(queue.IsConsistent());
        EXPECT_EQ(queue.Dequeue(), expected);
    }
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

}  // namespace tools
