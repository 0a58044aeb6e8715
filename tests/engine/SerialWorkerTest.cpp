/*
 * Checks that the worker runs tasks singly and in the order given, that AwaitIdle returns only
 * when they are done, and that Close ends the intake.
 */
#include <atomic>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>

#include "engine/core/SerialWorker.h"

namespace engine {
namespace {

TEST(SerialWorker, RunsOneTaskAtATimeInOrderAndTakesNoneOnceClosed) {
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    SerialWorker worker;
    for (int task = 0; task < 50; ++task) {
        worker.Run([&, task] {
            // Adds one if another task was still in progress; the sleep gives an overlap time to
            // show.
            overlaps += running++ > 0;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            const std::lock_guard lock(mutex);
            order.push_back(task);
            --running;
        });
    }
    worker.AwaitIdle();
    EXPECT_EQ(order.size(), 50U);  // Idle means done, not merely started.
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(overlaps, 0);

    worker.Run([&] { order.push_back(50); });
    // Closing refuses new tasks but still runs the one accepted just before, so 0 to 50 make 51
    // entries.
    worker.Close();
    EXPECT_FALSE(worker.Run([&] { order.push_back(51); }));
    worker.AwaitIdle();
    EXPECT_EQ(order.back(), 50);
    EXPECT_EQ(order.size(), 51U);
}

}  // namespace
}  // namespace engine
